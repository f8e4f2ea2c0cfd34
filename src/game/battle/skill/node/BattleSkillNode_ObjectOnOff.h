/*
 * Settings and running node for a timed change to an object on a model. The settings are read as
 * data, with controlType choosing the kind of change, while the node acts in Init and Destroy.
 * Update does nothing but count time through Advance, and obj_ is the one piece of state the node
 * adds to its base.
 */
#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/battle/unit/SceneUnitInfo.h"

namespace velmora {

ENGINE_ENUM(ObjectControlType, OnOff, CreateDestroy, Create, Destroy);
ENGINE_ENUM(ObjectOnOffType, On, Off);

struct SkillNodeData_ObjectOnOff : SkillNodeData {
    SkillNodeData_ObjectOnOff()
        : SkillNodeData(SkillNodeType::ObjectOnOff, {.onlyOnce = true, .startTime = 1.5f, .playTimeLength = 1}) {}

    float GetPlayTimeLength(const Unit&) override { return NodeTimeOr(1); }

    ObjectControlType controlType = ObjectControlType::OnOff;
    /// The end gives the opposite state, whatever `onOffAtEnd` says.
    ObjectOnOffType onOffAtStart = ObjectOnOffType::Off;
    ObjectOnOffType onOffAtEnd = ObjectOnOffType::On;
    std::string onOffObjPath;
    std::string createObjPrefabPath;
    std::string changeObjectName;
    UnitMarkerType createOriginType = UnitMarkerType::UnitPosition;
    Vec3 createPosition;
    Vec3 createRotEuler;
    // Starts at kOne because a default Vec3 is zero, which would shrink a created object to
    // nothing.
    Vec3 createScale = kOne;

    // Each setting above is named here, and a new one has to be added for the macro to know of it.
    ENGINE_DERIVED_FIELDS(SkillNodeData, controlType, onOffAtStart, onOffAtEnd, onOffObjPath, createObjPrefabPath,
                          changeObjectName, createOriginType, createPosition, createRotEuler, createScale);
};

/// Switches a part of the caster's model on or off, puts an object on the model, or takes one away.
class BattleSkillNode_ObjectOnOff : public BattleSkillNodeOf<SkillNodeData_ObjectOnOff> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override { return Advance(deltaTime); }
    void Destroy() override;

private:
    void Switch(SceneUnitInfo& scene);
    void Create(SceneUnitInfo& scene);
    void FindToDestroy(SceneUnitInfo& scene);

    ObjectHandle obj_;
};

} // namespace velmora
