/*
 * Holds the factor and length of a slowdown. The node itself only keeps time and offers the factor
 * through GetTimeScale; it does not change the game's speed here.
 */
#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"

namespace velmora {

struct SkillNodeData_TimeScale : SkillNodeData {
    SkillNodeData_TimeScale() : SkillNodeData(SkillNodeType::TimeScale, {.startTime = 0.8f, .playTimeLength = 1}) {}

    float GetPlayTimeLength(const Unit&) override { return NodeTimeOr(0.1f); }

    // A factor on the speed of time, so 0.5 is half speed.
    float timeScale = 0.5f;

    ENGINE_DERIVED_FIELDS(SkillNodeData, timeScale);
};

/// Slows the game while it plays. Only heroes may do so.
class BattleSkillNode_TimeScale : public BattleSkillNodeOf<SkillNodeData_TimeScale> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override;
    float GetTimeScale() const override { return nodeData.timeScale; }
};

} // namespace velmora
