#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"

namespace velmora {

ENGINE_ENUM(SkillEndType, Immediately, Delay);

struct SkillNodeData_SkillEnd : SkillNodeData {
    SkillNodeData_SkillEnd()
        : SkillNodeData(SkillNodeType::SkillEnd, {.onlyOnce = true, .startTime = 2, .playTimeLength = 0.5f}) {}

    SkillEndType skillEndType = SkillEndType::Immediately;

    ENGINE_DERIVED_FIELDS(SkillNodeData, skillEndType);
};

/// Ends the use, at once or after its length. A skill that has one never ends by its planned length.
class BattleSkillNode_SkillEnd : public BattleSkillNodeOf<SkillNodeData_SkillEnd> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override { return Advance(deltaTime); }
    void Destroy() override;
};

} // namespace velmora
