#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"

namespace velmora {

struct SoundPlayData;

struct SkillNodeData_Sound : SkillNodeData {
    SkillNodeData_Sound()
        : SkillNodeData(SkillNodeType::Sound, {.destroyWithSkillEnd = false,
                                               .destroyWithUnitDead = false,
                                               .onlyOnce = true,
                                               .playTimeType = PlayTimeType::SoundTime}) {}

    float GetPlayTimeLength(const Unit&) override;

    /// Its last part names a row of the sound-file table, whose group is played.
    std::string audioClipPath;
    bool applyBattleSpeed = true;
    bool unitSkillUseRandomVoice = false;
    bool hideBGM = false;

    ENGINE_DERIVED_FIELDS(SkillNodeData, audioClipPath, applyBattleSpeed, unitSkillUseRandomVoice, hideBGM);

    std::string FileName() const { return audioClipPath.substr(audioClipPath.find_last_of("/\\") + 1); }
};

/// Plays a sound or one of the caster's skill voices. The sound stops when the node ends.
class BattleSkillNode_Sound : public BattleSkillNodeOf<SkillNodeData_Sound> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override { return Advance(deltaTime); }
    void Destroy() override;

private:
    std::shared_ptr<SoundPlayData> soundPlayData_;
};

} // namespace velmora
