#pragma once

#include "game/battle/skill/SkillNodeData.h"

namespace velmora {

ENGINE_ENUM(MissileSpawnType, Circle, Circle_Random, Target);
ENGINE_ENUM(MissileObjectType, Straight, Nearby, Bounce, Orbit, FollowParent);

/// The numbers of a missile node.
struct MissileOption {
    /// The number of volleys.
    ParamField<int> missileCount{1};
    ParamField<float> missileFirstSpawnTime{0};
    ParamField<float> missileSpawnInterval{0.5f};
    /// Also the radius within which a missile hits.
    ParamField<float> misslieScale{1};
    ParamField<float> missileMoveDistance{1};
    /// Radians a second for missiles that orbit.
    ParamField<float> missileMoveSpeed{1};
    ParamField<float> missileOffset{0};
    ParamField<float> missileOffsetY{0};
    /// A missile ends when its hits exceed this, so 0 hits one unit.
    ParamField<int> missilePierceCount{1};
    ParamField<float> missileLifeTime{1};
    /// Missiles in a volley.
    ParamField<int> trajectoryCount{1};
    ParamField<int> trajectoryRotRange{360};
    /// Ends a missile by its age instead of by the way it has gone.
    ParamField<bool> isUseLifeTime{false};
    ParamField<bool> isShowCollider{false};

    ENGINE_FIELDS(missileCount, missileFirstSpawnTime, missileSpawnInterval, misslieScale, missileMoveDistance,
                  missileMoveSpeed, missileOffset, missileOffsetY, missilePierceCount, missileLifeTime, trajectoryCount,
                  trajectoryRotRange, isUseLifeTime, isShowCollider);
};

/// Which moments of its missiles a node reports, and by what names.
struct MissileTrigger {
    bool sendTriggerOnMissileStart = false;
    std::string sendTriggerOnMissileStartName;
    bool sendTriggerOnShoot = false;
    std::string sendTriggerOnShootName;
    bool sendTriggerOnHit = false;
    std::string sendTriggerOnHitName;
    bool sendTriggerOnCycle = false;
    ParamField<float> sendTriggerOnCycleTime{1};
    std::string sendTriggerOnCycleName;
    bool sendTriggerOnMissileEnd = false;
    std::string sendTriggerOnMissileEndName;

    ENGINE_FIELDS(sendTriggerOnMissileStart, sendTriggerOnMissileStartName, sendTriggerOnShoot, sendTriggerOnShootName,
                  sendTriggerOnHit, sendTriggerOnHitName, sendTriggerOnCycle, sendTriggerOnCycleTime,
                  sendTriggerOnCycleName, sendTriggerOnMissileEnd, sendTriggerOnMissileEndName);
};

struct MissileScript {
    MissileSpawnType missileSpawnType = MissileSpawnType::Circle;
    MissileObjectType missileObjectType = MissileObjectType::Straight;

    ENGINE_FIELDS(missileSpawnType, missileObjectType);
};

/// A missile node has four parts: template, numbers, triggers and pattern. Each may have a version of its own
/// for the states 1 and 2 of the skill parameter "skillAwakenState".
struct SkillNodeData_Missile : SkillNodeData {
    SkillNodeData_Missile()
        : SkillNodeData(SkillNodeType::Missile,
                        {.onlyOnce = true, .playTimeType = PlayTimeType::DontUse, .playTimeLength = 0.5f}) {}

    float GetPlayTimeLength(const Unit&) override { return playTimeLength; }

    std::string defaultPrefabPath, ascensionPrefabPath, ascension2PrefabPath;
    bool isDiffPrefabAscension = false, isDiffPrefabAscension2 = false;
    MissileOption missileDefaultOption, missileAscensionOption, missileAscension2Option;
    bool isDiffOptionAscension = false, isDiffOptionAscension2 = false;
    MissileTrigger missileDefaultTrigger, missileAscensionTrigger, missileAscension2Trigger;
    bool isDiffTriggerAscension = false, isDiffTriggerAscension2 = false;
    MissileScript missileDefaultScript, missileAscensionScript, missileAscension2Script;
    bool isDiffScriptAscension = false, isDiffScriptAscension2 = false;

    ENGINE_DERIVED_FIELDS(SkillNodeData, defaultPrefabPath, isDiffPrefabAscension, ascensionPrefabPath,
                          isDiffPrefabAscension2, ascension2PrefabPath, missileDefaultOption, isDiffOptionAscension,
                          missileAscensionOption, isDiffOptionAscension2, missileAscension2Option,
                          missileDefaultTrigger, isDiffTriggerAscension, missileAscensionTrigger,
                          isDiffTriggerAscension2, missileAscension2Trigger, missileDefaultScript,
                          isDiffScriptAscension, missileAscensionScript, isDiffScriptAscension2,
                          missileAscension2Script);
};

} // namespace velmora
