/*
 * Fires missiles and looks after them until the last has gone. Init picks prefab, triggers,
 * options and scripts by awaken state, fills in the skill's parameters and then builds the spawn
 * script, which is stepped from Update. Fire turns a position and direction into a missile in the
 * shared list, and Update moves the missiles there and removes those that are over. The node ends
 * only when the spawn script is done and the list is empty.
 */
#include "game/battle/skill/node/BattleSkillNode_Missile.h"

#include "game/battle/Battle.h"
#include "game/battle/movement/VirtualCatMoveAgent.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/Placement.h"
#include "game/battle/unit/Unit.h"
#include "game/data/BattleConfigData.h"
#include "game/services/ResourceManager.h"

namespace velmora {
namespace {

/// A missile that hits as it is fired is still seen for this long.
constexpr float kShortestMissileLife = 0.1f;

} // namespace

void BattleSkillNode_Missile::Init() {
    if (nodeData.nodeTargetType == SkillNodeData::NodeTargetType::SubTargetFilter)
        Fail("a missile node cannot be aimed by a sub-target filter");
    source_ = GetTargetUnit();

    // A skill without this parameter, or with a value that is no int, counts as state 0 and gets
    // the plain version.
    const SkillParamData* awaken = skill->FindParam("skillAwakenState");
    const int state = awaken ? awaken->As<int>().value_or(0) : 0;
    const auto choose = [&](const auto& plain, bool hasFirst, const auto& first, bool hasSecond,
                            const auto& second) -> auto& {
        // Each part is chosen on its own, and there is no step down from second to first: in state
        // 2 without a second version the plain one is used, even if a first exists.
        return state == 1 && hasFirst ? first : state == 2 && hasSecond ? second : plain;
    };
    const SkillNodeData_Missile& d = nodeData;
    prefabPath = choose(d.defaultPrefabPath, d.isDiffPrefabAscension, d.ascensionPrefabPath, d.isDiffPrefabAscension2,
                        d.ascension2PrefabPath);
    // This points into the node data instead of copying, and must be set before Resolve, which
    // reads the cycle time through it.
    triggers = &choose(d.missileDefaultTrigger, d.isDiffTriggerAscension, d.missileAscensionTrigger,
                       d.isDiffTriggerAscension2, d.missileAscension2Trigger);
    Resolve(choose(d.missileDefaultOption, d.isDiffOptionAscension, d.missileAscensionOption, d.isDiffOptionAscension2,
                   d.missileAscension2Option));
    const MissileScript& script = choose(d.missileDefaultScript, d.isDiffScriptAscension, d.missileAscensionScript,
                                         d.isDiffScriptAscension2, d.missileAscension2Script);
    missileObjectType_ = script.missileObjectType;
    missileSpawn_ = MakeMissileSpawn(script.missileSpawnType, *this);
}

void BattleSkillNode_Missile::Resolve(const MissileOption& option) {
    // The member's present value goes in as the fallback, so the defaults in the header matter.
    const auto take = [&](auto& value, const auto& field) { value = skill->GetParamValue(field, value); };
    take(missileCount, option.missileCount);
    take(missileFirstSpawnTime, option.missileFirstSpawnTime);
    take(missileSpawnInterval, option.missileSpawnInterval);
    take(missileScale, option.misslieScale);
    take(missileMoveDistance, option.missileMoveDistance);
    take(missileMoveSpeed, option.missileMoveSpeed);
    take(missileOffset, option.missileOffset);
    take(missileOffsetY, option.missileOffsetY);
    take(missilePierceCount, option.missilePierceCount);
    take(missileLifeTime, option.missileLifeTime);
    take(trajectoryCount, option.trajectoryCount);
    take(trajectoryRotRange, option.trajectoryRotRange);
    take(isUseLifeTime, option.isUseLifeTime);
    take(isShowCollider, option.isShowCollider);
    take(sendTriggerOnCycleTime, triggers->sendTriggerOnCycleTime);
}

bool BattleSkillNode_Missile::IsFinished() const {
    // An empty list alone is not enough, since it is also empty before the first volley and may be
    // between volleys.
    return missileSpawn_->IsDone() && missileObjectList.empty();
}

bool BattleSkillNode_Missile::ShouldStopFiring() const {
    if (!BattleConfigData::Instance().isStopSkillWhenMove && !skill->skillData->abortSkillWhenMove)
        return false;
    // A battle may have no move agent, so the pointer is tested before use.
    const auto& squad = GetBattle().moveAgent;
    return skill->isAborted || skill->CantUseByCC() || (squad && squad->isMoving) || isSystemAbort_;
}

bool BattleSkillNode_Missile::Update(float deltaTime) {
    if (IsFinished())
        return false;
    // This stops further firing only; missiles already in flight go on, unless the system abort
    // removes them below.
    if (ShouldStopFiring())
        missileSpawn_->AbortMissileSpawn();
    // Spawning comes first, so a missile fired in this step is also moved in it.
    missileSpawn_->Update(deltaTime);
    for (const auto& missile : missileObjectList)
        missile->Update(deltaTime);
    // A missile that finishes after 0.04 seconds stays listed until its `aliveTime` exceeds 0.1.
    // Destroy is called before the entry is erased, while the script still exists.
    std::erase_if(missileObjectList, [&](const auto& missile) {
        const bool isOver = isSystemAbort_ || (missile->IsFinished() && missile->aliveTime > kShortestMissileLife);
        if (isOver)
            missile->Destroy();
        return isOver;
    });
    return true;
}

void BattleSkillNode_Missile::Destroy() {
    destroyed = true;
    // The list is emptied before the missiles are destroyed, so the member never holds a destroyed
    // one.
    for (const auto& missile : std::exchange(missileObjectList, {}))
        missile->Destroy();
}

std::optional<Vec3> BattleSkillNode_Missile::SpawnPoint() const {
    const ObjectHandle body = Placement::Body(source_);
    return body ? std::optional(body->Position()) : std::nullopt;
}

void BattleSkillNode_Missile::Fire(Vec3 position, Vec3 direction) {
    const ObjectHandle object = ResourceManager::Instance->CreateMissileObject(GetBattleType(), prefabPath);
    // Without an object nothing is listed and no shoot trigger is raised.
    if (!object)
        return;
    Placement::ChooseLook(*object, *skill);
    object->SetRotation(LookRotation(direction));
    // From the origin along x, with an offset of 2 and a height of 1, the missile starts at (2, 1,
    // 0).
    object->SetPosition(position + direction * missileOffset + kUp * missileOffsetY);
    object->SetLocalScale(Vec3(missileScale));
    missileObjectList.push_back(MakeMissileObject(missileObjectType_, object, *this));
    // The trigger needs the battle object of the new missile, so it is raised after the missile is
    // listed.
    if (triggers->sendTriggerOnShoot)
        Raise(triggers->sendTriggerOnShootName, unitBase, missileObjectList.back()->battleObject);
}

} // namespace velmora
