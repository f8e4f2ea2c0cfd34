#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/utility/VLRandom.h"

namespace velmora {

struct SkillNodeData_Dialog : SkillNodeData {
    SkillNodeData_Dialog() : SkillNodeData(SkillNodeType::Dialog, {.onlyOnce = true, .playTimeLength = 2}) {}

    float GetPlayTimeLength(const Unit&) override { return playTimeLength; }

    std::string dialogStringKey;
    float showRatio = 0.2f;
    float showDelayTimeMin = 0.1f;
    float showDelayTimeMax = 1.1f;

    ENGINE_DERIVED_FIELDS(SkillNodeData, dialogStringKey, showRatio, showDelayTimeMin, showDelayTimeMax);
};

/// Stands for a line of speech. It shows nothing, but takes its time and one draw of the shared generator.
class BattleSkillNode_Dialog : public BattleSkillNodeOf<SkillNodeData_Dialog> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override {
        playTimeLength = nodeData.playTimeLength;
        VLRandom::Range(0.f, 1.f);
    }
    bool Update(float deltaTime) override { return Advance(deltaTime); }
};

} // namespace velmora
