#pragma once

#include "game/battle/skill/node/SkillNodeData_Missile.h"

namespace velmora {

class BattleObject;
class BattleSkillNode_Missile;

/// One missile in flight. It hits the opposing units within its radius, each at most once a second, and is
/// finished by distance, age or hits. It flies straight unless a subclass says otherwise.
class MissileObjectScript {
public:
    MissileObjectScript(ObjectHandle object, BattleSkillNode_Missile& node);
    virtual ~MissileObjectScript() = default;

    void Update(float deltaTime);
    bool IsFinished() const;
    void Destroy();

    ObjectHandle obj;
    std::shared_ptr<BattleObject> battleObject;
    float movedDistance = 0;
    float aliveTime = 0;
    int hitCount = 0;

protected:
    /// Returns the distance moved.
    virtual float Move(float deltaTime);
    virtual void OnHit(const std::vector<Unit*>& units);
    const std::vector<Unit*>& Opponents() const;

    BattleSkillNode_Missile& skillNode_;
    /// The missile's age at its last contact with each unit.
    std::unordered_map<Handle<Unit>, float> alreadyHitUnits_;

private:
    void TestHits();

    float cycleTime_ = 0;
    ObjectHandle debugObject_;
    std::vector<Unit*> hitUnitList_;
};

std::unique_ptr<MissileObjectScript> MakeMissileObject(MissileObjectType type, ObjectHandle object,
                                                       BattleSkillNode_Missile& node);

} // namespace velmora
