/*
 * Moves a missile object, finds the units it touches and raises the node's triggers for them. An
 * update runs Move, then the cycle trigger, then TestHits, so hits are judged at the new position.
 * Subclasses replace Move to change the path or OnHit to change who counts as struck. Both feed
 * the distance and hit totals that IsFinished compares with the node's limits, so a new Move must
 * return the distance it covered.
 */
#include "game/battle/skill/node/MissileObjectScript.h"

#include "engine/core/Random.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleObject.h"
#include "game/battle/interactable/BattleInteractAgent.h"
#include "game/battle/interactable/BattleInteractable.h"
#include "game/battle/skill/node/BattleSkillNode_Missile.h"
#include "game/battle/skill/node/Placement.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"
#include "game/services/ResourceManager.h"
#include "game/utility/SceneUtility.h"

namespace velmora {
namespace {

constexpr std::string_view kDebugCirclePath = "SkillCollider/dummyCircle";
// How long a unit that was touched is left alone before it can be hit again.
constexpr float kRepeatHitTime = 1;
// Multiplying by this drops the height, which leaves a position or direction on the ground.
constexpr Vec3 kGroundPlane{1, 0, 1};

/// Curves toward the nearest opponent.
class MissileObjectScript_FollowNearby : public MissileObjectScript {
public:
    using MissileObjectScript::MissileObjectScript;

private:
    static constexpr float kTrackingRange = 5;
    static constexpr float kRadiansPerSecond = 5;

    // Turns toward the nearest living opponent, then takes the plain step along the new heading.
    // The turn is capped so that the path curves: at a deltaTime of 0.02 it is at most 5 radians x
    // 0.02, about 5.7 degrees. With nobody in range it flies straight on.
    float Move(float deltaTime) override {
        const Vec3 position = obj->Position();
        std::optional<Vec3> toNearest;
        // Starting from the squared range makes this the range limit too: a unit 5 or more away is
        // not chosen.
        float best = kTrackingRange * kTrackingRange;
        for (const Unit* unit : Opponents()) {
            const Vec3 offset = (unit->Postion() - position) * kGroundPlane;
            if (unit->IsAlive() && SqrLength(offset) < best) {
                best = SqrLength(offset);
                toNearest = offset;
            }
        }
        if (toNearest) {
            const Vec3 heading = Normalized(obj->Forward() * kGroundPlane);
            const float maxTurn = kRadiansPerSecond * kRadToDeg * deltaTime;
            obj->SetForward(AngleAxis(Clamp(SignedAngle(heading, *toNearest, kUp), -maxTurn, maxTurn), kUp) * heading);
        }
        return MissileObjectScript::Move(deltaTime);
    }
};

/// After each hit it heads for another opponent, and ignores all others on the way.
class MissileObjectScript_Bounce : public MissileObjectScript {
public:
    using MissileObjectScript::MissileObjectScript;

private:
    static constexpr float kTrackingRange = 10;

    // Before the first bounce everyone touched is struck; after it, only the chosen target is.
    // Touching others then neither raises the trigger nor uses up a pierce.
    void OnHit(const std::vector<Unit*>& units) override {
        std::vector<Unit*> struck = units;
        if (currentTarget_.WasSet())
            std::erase_if(struck, [&](const Unit* unit) { return currentTarget_ != unit; });
        if (struck.empty())
            return;
        MissileObjectScript::OnHit(struck);
        if (!IsFinished())
            HeadForAnother(struck);
    }

    void HeadForAnother(const std::vector<Unit*>& struck) {
        std::vector<Unit*> choices = Opponents();
        std::erase_if(choices, [&](Unit* unit) {
            return !unit->IsAlive() || std::ranges::count(struck, unit) > 0 ||
                   SqrLength(unit->Postion() - obj->Position()) > kTrackingRange * kTrackingRange;
        });
        // With nobody to go to, it keeps its heading and its old target.
        if (choices.empty())
            return;
        currentTarget_ = choices[Random::Range(0, static_cast<int>(choices.size()))];
        obj->SetForward(Normalized(currentTarget_->Postion() - obj->Position()));
        // Leaves just the tracking range still to fly, enough to reach a target that stands still.
        // A move distance of 30 sets 20, and one of 6 sets -4; both leave 10.
        movedDistance = skillNode_.missileMoveDistance - kTrackingRange;
        // Lets the next target be hit even if it was touched a moment ago. TestHits records the
        // units of the present hit after OnHit returns, so those stay protected.
        alreadyHitUnits_.clear();
    }

    Handle<Unit> currentTarget_;
};

/// Circles the caster at the distance at which it was fired.
class MissileObjectScript_Orbit : public MissileObjectScript {
public:
    // Takes radius and angle from where the missile was placed, so the first step does not jump.
    // An offset of 3 in x and 4 in z gives radius 5 and an angle of about 0.93.
    MissileObjectScript_Orbit(ObjectHandle object, BattleSkillNode_Missile& node) : MissileObjectScript(object, node) {
        const Vec3 offset = (object->Position() - node.unitBase->Postion()) * kGroundPlane;
        radius_ = Length(offset);
        angle_ = std::atan2(offset.z, offset.x);
    }

private:
    float Move(float deltaTime) override {
        const ObjectHandle center = Placement::Body(skillNode_.unitBase);
        if (!center)
            return 0;
        // The speed is read as radians per second here. At speed 2, a deltaTime of 0.1 and radius
        // 5, the turn is 0.2 and the arc returned is 1, so the distance limit still works in
        // lengths.
        const float turn = skillNode_.missileMoveSpeed * deltaTime;
        angle_ -= turn;
        // The caster gives the centre on the ground, while the missile keeps its own height.
        obj->SetPosition(center->Position() * kGroundPlane +
                         Vec3(radius_ * std::cos(angle_), obj->Position().y, radius_ * std::sin(angle_)));
        return radius_ * turn;
    }

    float radius_;
    float angle_;
};

/// Stays on the caster, like an aura.
class MissileObjectScript_FollowParent : public MissileObjectScript {
public:
    using MissileObjectScript::MissileObjectScript;

private:
    float Move(float) override {
        const ObjectHandle caster = Placement::Body(skillNode_.unitBase);
        // Without a caster each update counts as a distance of 1, so a missile limited by distance
        // still runs out.
        if (!caster)
            return 1;
        // Only the caster's own movement counts as distance, so one that stands still uses up
        // none.
        const float distance = Distance(obj->Position(), caster->Position());
        obj->SetPosition(caster->Position());
        return distance;
    }
};

} // namespace

MissileObjectScript::MissileObjectScript(ObjectHandle object, BattleSkillNode_Missile& node)
    : obj(object), battleObject(std::make_shared<BattleObject>(*node.unitBase, node.prefabPath, object)),
      skillNode_(node) {
    // The debug circle exists only in the skill editor; elsewhere debugObject_ stays empty and
    // TestHits skips it.
    if (node.isShowCollider && node.GetBattleType() == BattleType::skillEditor)
        debugObject_ = ResourceManager::Instance->CreateColliderObject(node.GetBattleType(), kDebugCirclePath);
    VLUtility::ClearParticles(object);
}

void MissileObjectScript::Update(float deltaTime) {
    movedDistance += Move(deltaTime);
    aliveTime += deltaTime;
    if (skillNode_.triggers->sendTriggerOnCycle) {
        cycleTime_ += deltaTime;
        if (cycleTime_ > skillNode_.sendTriggerOnCycleTime) {
            // Restarts from 0 and drops the excess, so a cycle lasts a little over its setting:
            // with 0.5 and a deltaTime of 0.2 it raises at 0.6.
            cycleTime_ = 0;
            skillNode_.Raise(skillNode_.triggers->sendTriggerOnCycleName, skillNode_.unitBase, battleObject);
        }
    }
    TestHits();
}

bool MissileObjectScript::IsFinished() const {
    // Either lifetime or distance limits the missile, not both; the pierce count applies in both
    // cases. As the test is for more than that count, 0 allows one hit and 2 allow three.
    const bool isSpent = skillNode_.isUseLifeTime ? aliveTime > skillNode_.missileLifeTime
                                                  : movedDistance > skillNode_.missileMoveDistance;
    return isSpent || hitCount > skillNode_.missilePierceCount;
}

void MissileObjectScript::Destroy() {
    // Raised triggers share this object and may keep it after the missile is gone, so it is marked
    // as dead.
    battleObject->Kill();
    ResourceManager::Instance->ReturnColliderObj(skillNode_.GetBattleType(), kDebugCirclePath, debugObject_);
}

float MissileObjectScript::Move(float deltaTime) {
    const float distance = skillNode_.missileMoveSpeed * deltaTime;
    obj->SetPosition(obj->Position() + obj->Forward() * distance);
    return distance;
}

// Hands out the manager's own list, chosen by the caster's team. Copy it before changing it, as
// the bounce does.
const std::vector<Unit*>& MissileObjectScript::Opponents() const {
    const UnitManager& units = *skillNode_.GetBattle().unitManager;
    return skillNode_.unitBase->IsPlayerTeam() ? units.enemyUnitArray : units.allyUnitArray;
}

// Collects everyone in reach first and calls OnHit once with the whole group, so no trigger is
// raised while the unit lists are being walked. Reach is the missile's scale plus the unit's
// radius: 0.5 and 0.4 touch at 0.9.
void MissileObjectScript::TestHits() {
    const Vec3 point = obj->Position() * kGroundPlane;
    if (debugObject_) {
        debugObject_->SetPosition(point);
        debugObject_->SetLocalScale(obj->LocalScale());
    }
    const auto test = [&](Unit& unit) {
        const float reach = skillNode_.missileScale + unit.unitStatus->sizeRadius;
        if (SqrLength(unit.Postion() - point) > reach * reach)
            return;
        const auto lastHit = alreadyHitUnits_.find(&unit);
        // Times are measured on the missile's own clock: a unit recorded at 2.0 can be hit again
        // from 3.0.
        if (lastHit == alreadyHitUnits_.end() || aliveTime - lastHit->second >= kRepeatHitTime)
            hitUnitList_.push_back(&unit);
    };

    hitUnitList_.clear();
    for (Unit* unit : Opponents())
        if (unit->unitData->isTargetable)
            test(*unit);
    const auto& field = skillNode_.GetBattle().interactAgent;
    // Interactable objects can be hit only by missiles of the player's team, and only if they
    // accept skills.
    if (field && skillNode_.unitBase->IsPlayerTeam())
        for (const auto& object : field->BattleInteractableList())
            if (object->data->isCanUseSkill)
                test(*object->unit);

    if (hitUnitList_.empty())
        return;
    OnHit(hitUnitList_);
    // Must come after OnHit, since a bounce clears these records. Everyone touched is recorded,
    // including units that OnHit passed over.
    for (Unit* unit : hitUnitList_)
        alreadyHitUnits_[unit] = aliveTime;
}

void MissileObjectScript::OnHit(const std::vector<Unit*>& units) {
    if (!skillNode_.triggers->sendTriggerOnHit)
        return;
    // The limit is checked before each unit, so a group cannot exceed it: with a pierce count of 1
    // and three units, the first two are hit and the third is not.
    for (size_t i = 0; i < units.size() && !IsFinished(); ++i) {
        ++hitCount;
        skillNode_.Raise(skillNode_.triggers->sendTriggerOnHitName, units[i], battleObject);
    }
}

// A new missile type needs a case here, as a type without one ends in Fail.
std::unique_ptr<MissileObjectScript> MakeMissileObject(MissileObjectType type, ObjectHandle object,
                                                       BattleSkillNode_Missile& node) {
    switch (type) {
    case MissileObjectType::Straight: return std::make_unique<MissileObjectScript>(object, node);
    case MissileObjectType::Nearby: return std::make_unique<MissileObjectScript_FollowNearby>(object, node);
    case MissileObjectType::Bounce: return std::make_unique<MissileObjectScript_Bounce>(object, node);
    case MissileObjectType::Orbit: return std::make_unique<MissileObjectScript_Orbit>(object, node);
    case MissileObjectType::FollowParent: return std::make_unique<MissileObjectScript_FollowParent>(object, node);
    }
    Fail("Need to implement node : {}", EnumName(type));
}

} // namespace velmora
