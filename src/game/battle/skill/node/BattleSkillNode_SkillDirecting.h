#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"

namespace velmora {

struct SkillNodeData_SkillDirecting : SkillNodeData {
    SkillNodeData_SkillDirecting()
        : SkillNodeData(SkillNodeType::SkillDirecting,
                        {.onlyOnce = true, .triggerType = TriggerType::SkillStarting, .playTimeLength = 1.4f}) {}

    float GetPlayTimeLength(const Unit&) override { return playTimeLength; }

    /// All of these are stored only.
    std::string aniName;
    float startUnitAniTime = 0;
    float unitAniPlayTimeLength = 2;
    std::string cameraAniName = "rotation_01";
    std::string materialPath;
    std::string materialLinePath;
    std::string materialThunderPath;
    std::string attachPrefabPath;
    float speedMul = 1;
    float fadeInTime = 0.3f;
    float fadeOutTime = 0.3f;

    ENGINE_DERIVED_FIELDS(SkillNodeData, aniName, startUnitAniTime, unitAniPlayTimeLength, cameraAniName, materialPath,
                          materialLinePath, materialThunderPath, attachPrefabPath, speedMul, fadeInTime, fadeOutTime);
};

/// Marks its caster as being in the spotlight: effects that start meanwhile go on the bright layer. Its time
/// runs only after OnStarted; until then it lasts as long as the use.
class BattleSkillNode_SkillDirecting : public BattleSkillNodeOf<SkillNodeData_SkillDirecting> {
public:
    explicit BattleSkillNode_SkillDirecting(SkillNodeArgs args);

    bool Update(float deltaTime) override { return Advance(started_ ? deltaTime : 0); }
    void Destroy() override;
    void OnStarted();

private:
    void SetSpotlight(bool on);

    bool started_ = false;
};

} // namespace velmora
