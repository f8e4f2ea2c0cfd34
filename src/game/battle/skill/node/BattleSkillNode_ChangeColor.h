#pragma once

#include "engine/core/Curve.h"
#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/utility/SerializableValues.h"

namespace velmora {

struct SkillNodeData_ChangeColor : SkillNodeData {
    /// All but `custom` take their colour and curve from the battle configuration.
    ENGINE_NESTED_ENUM(ChangeColorType, custom, hit, poison, heal, count);

    SkillNodeData_ChangeColor()
        : SkillNodeData(SkillNodeType::ChangeColor, {.destroyWithSkillEnd = false,
                                                     .destroyWithUnitDead = false,
                                                     .triggerType = TriggerType::OnTrigger,
                                                     .startTime = 1,
                                                     .startTriggerName = "OnHit",
                                                     .playTimeLength = 0.2f}) {}

    float GetPlayTimeLength(const Unit&) override { return NodeTimeOr(0); }

    ChangeColorType colorType = ChangeColorType::custom;
    Color color;
    /// The strength of the tint by seconds.
    sAnimationCurve curve;

    ENGINE_DERIVED_FIELDS(SkillNodeData, colorType, color, curve);
};

/// Tints its target's model along a curve, and restores its colours at the end.
class BattleSkillNode_ChangeColor : public BattleSkillNodeOf<SkillNodeData_ChangeColor> {
public:
    static constexpr std::string_view ColorKey = "_colorParam";

    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override;
    void Destroy() override;

private:
    /// The tint for the time played; past the end, the model's own colours.
    void Tint(SceneUnitInfo& scene) const;

    Color color_;
    Curve curve_;
};

} // namespace velmora
