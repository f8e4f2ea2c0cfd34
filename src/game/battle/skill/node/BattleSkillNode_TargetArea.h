#pragma once

#include "engine/core/Curve.h"
#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/battle/skill/node/Placement.h"
#include "game/utility/SerializableValues.h"

namespace engine {
struct Material;
}

namespace velmora {

struct SkillNodeData_TargetArea : PlacedNodeData {
    SkillNodeData_TargetArea()
        : PlacedNodeData(SkillNodeType::TargetArea,
                         {.onlyOnce = true, .playTimeType = PlayTimeType::DontUse, .playTimeLength = 0.5f}) {}

    float GetPlayTimeLength(const Unit&) override { return playTimeLength; }

    std::string prefabPath;
    bool attachBattleObject = false;
    /// The radius within which it is scattered.
    ParamField<float> randomOffset{1};
    /// Zero, and so invisible, unless the file says otherwise.
    Vec3 createScale;
    float createForwardAmount = 0;
    /// How it fills; the battle configuration's curve when there is none.
    std::optional<sAnimationCurve> curve;
    bool usePreEndTrigger = false;
    float preEndTime = 0;
    std::string preEndTrigger;
    /// The end trigger is raised whatever this says.
    bool useEndTrigger = false;
    std::string endTrigger;

    ENGINE_DERIVED_FIELDS(PlacedNodeData, prefabPath, attachBattleObject, randomOffset, createScale,
                          createForwardAmount, curve, usePreEndTrigger, preEndTime, preEndTrigger, useEndTrigger,
                          endTrigger);
};

/// A warning on the ground that fills up and then raises a trigger, handing itself over as the battle object
/// so that other nodes can strike where it lay.
class BattleSkillNode_TargetArea : public BattleSkillNodeOf<SkillNodeData_TargetArea> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override;
    void Destroy() override;

    /// What lies on the ground; none when it could not be placed.
    ObjectHandle Marker() const { return marker_; }

private:
    Vec3 DrawPosition(ObjectHandle anchor) const;
    void ShowProgress();
    void RaiseHere(const std::string& name);

    ObjectHandle marker_;
    Curve curve_;
    std::vector<std::shared_ptr<Material>> mats_;
    bool preEndTriggerInvoked_ = false;
};

} // namespace velmora
