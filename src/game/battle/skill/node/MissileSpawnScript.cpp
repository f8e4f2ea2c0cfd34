/*
 * Spreads a missile node's volleys over time and turns each into calls of the node's Fire.
 * MakeMissileSpawn picks the pattern; Update counts down the wait and, when it runs out, hands the
 * spawn point and the volley's number to the pattern's SpawnMissileObject, which chooses the
 * directions. The base class alone keeps the count, the wait and the abort flag, and raises the
 * start and end triggers.
 */
#include "game/battle/skill/node/MissileSpawnScript.h"

#include "engine/core/Random.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/SkillSaveData.h"
#include "game/battle/skill/node/BattleSkillNode_Missile.h"
#include "game/battle/targeting/BattleTarget.h"
#include "game/battle/unit/Unit.h"

namespace velmora {
namespace {

/// Evenly around the direction that the skill's target had at the start; each volley is turned further.
class MissileSpawnScript_Circle : public MissileSpawnScript {
public:
    explicit MissileSpawnScript_Circle(BattleSkillNode_Missile& node) : MissileSpawnScript(node) {
        // The direction is fixed here, so later volleys do not follow a target that moves.
        const Handle<Unit> target = node.skill->targetUnitBase;
        if (const std::optional<Vec3> from = node.SpawnPoint(); from && target)
            baseDir_ = Normalized(target->Postion() - *from);
    }

private:
    void SpawnMissileObject(Vec3 from, int volley, int missiles) override {
        // The stored count, so that a card which adds volleys does not change the pattern.
        const SkillParamData* stored = skillNode_.skill->skillSaveData->FindParam("missileCount");
        const int volleys = stored ? stored->As<int>().value_or(0) : skillNode_.missileCount;
        // In whole degrees: with a stored count of 2 and 3 missiles, volley 0 goes to 0, 120 and
        // 240, and volley 1 to 180, 300 and 420. Volley 2, if a card adds it, turns by 360 and
        // repeats volley 0.
        const int volleyTurn = volleys == 0 ? 0 : 360 / volleys * volley;
        for (int i = 0; i < missiles; ++i)
            skillNode_.Fire(from, AngleAxis(static_cast<float>(360 / missiles * i + volleyTurn), kUp) * baseDir_);
    }

    Vec3 baseDir_;
};

class MissileSpawnScript_Circle_Random : public MissileSpawnScript {
public:
    using MissileSpawnScript::MissileSpawnScript;

private:
    void SpawnMissileObject(Vec3 from, int, int missiles) override {
        for (int i = 0; i < missiles; ++i)
            skillNode_.Fire(from, AngleAxis(Random::Range(0.f, 360.f), kUp) * kRight);
    }
};

/// At a target that the skill's use filter picks anew for each volley.
class MissileSpawnScript_Target : public MissileSpawnScript {
public:
    using MissileSpawnScript::MissileSpawnScript;

private:
    void SpawnMissileObject(Vec3 from, int, int missiles) override {
        BattleSkill& skill = *skillNode_.skill;
        std::vector<Unit*> candidates;
        if (skill.targetUnitBase && skill.targetUnitBase->interactable)
            candidates.push_back(skill.targetUnitBase.Get());
        SkillUseableType reason;
        const Unit* target =
            BattleTarget::GetUseSkillTargetUnit(*skill.battle, *skill.unitBase, candidates, nullptr, skill, reason);
        // Without a target nothing is fired, yet the volley is spent, as Update has already
        // counted it.
        for (int i = 0; target && i < missiles; ++i)
            skillNode_.Fire(from, Normalized(target->Postion() - from));
    }
};

} // namespace

MissileSpawnScript::MissileSpawnScript(BattleSkillNode_Missile& node)
    : skillNode_(node), waitingTime_(node.missileFirstSpawnTime) {
    if (node.triggers->sendTriggerOnMissileStart)
        node.Raise(node.triggers->sendTriggerOnMissileStartName, node.unitBase);
}

// A count of 0 or less is done from the start: no volley is fired and Update does not raise the
// end trigger.
bool MissileSpawnScript::IsDone() const {
    return spawnedMissileCount_ >= skillNode_.missileCount;
}

void MissileSpawnScript::Update(float deltaTime) {
    if (IsDone())
        return;
    waitingTime_ -= deltaTime;
    if (waitingTime_ >= 0)
        return;
    // The overshoot is dropped: at an interval of 0.5 and steps of 0.2, the wait goes 0.3, 0.1,
    // -0.1, so volleys come 0.6 apart.
    waitingTime_ = skillNode_.missileSpawnInterval;
    const int volley = spawnedMissileCount_;
    // After an abort the count jumps to its end, which makes IsDone true, while this volley still
    // fires under its own number.
    spawnedMissileCount_ = isAborted_ ? skillNode_.missileCount : volley + 1;
    if (const std::optional<Vec3> from = skillNode_.SpawnPoint())
        SpawnMissileObject(*from, volley, std::max(1, skillNode_.trajectoryCount));
    if (IsDone() && skillNode_.triggers->sendTriggerOnMissileEnd)
        skillNode_.Raise(skillNode_.triggers->sendTriggerOnMissileEndName, skillNode_.unitBase);
}

std::unique_ptr<MissileSpawnScript> MakeMissileSpawn(MissileSpawnType type, BattleSkillNode_Missile& node) {
    switch (type) {
    case MissileSpawnType::Circle: return std::make_unique<MissileSpawnScript_Circle>(node);
    case MissileSpawnType::Circle_Random: return std::make_unique<MissileSpawnScript_Circle_Random>(node);
    case MissileSpawnType::Target: return std::make_unique<MissileSpawnScript_Target>(node);
    }
    Fail("Need to implement node : {}", EnumName(type));
}

} // namespace velmora
