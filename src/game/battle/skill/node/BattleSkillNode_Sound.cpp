/*
 * Plays a sound or a caster's voice for the life of the node and can silence the music meanwhile.
 * Init works out the length before it checks the effects volume, so a muted node still takes its
 * full time but touches neither sound nor music. Destroy undoes what Init began.
 */
#include "game/battle/skill/node/BattleSkillNode_Sound.h"

#include "engine/audio/AudioClip.h"
#include "game/battle/unit/Unit.h"
#include "game/data/DM.h"
#include "game/data/SoundTables.h"
#include "game/record/LocalSettings.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"

namespace velmora {

float SkillNodeData_Sound::GetPlayTimeLength(const Unit&) {
    if (playTimeType == PlayTimeType::SoundTime) {
        // The clip is loaded just to read its length; a missing one gives 0.
        const auto clip = Resources::Load<AudioClip>(audioClipPath);
        return clip ? clip->Length() : 0;
    }
    // Infinity is a long but finite length.
    return playTimeType == PlayTimeType::Infinity ? 999 : NodeTimeOr(0);
}

void BattleSkillNode_Sound::Init() {
    playTimeLength = nodeData.GetPlayTimeLength(*unitBase);
    LocalSettings& settings = VelmoraManager::settings;
    if (settings.soundVolumeDic[SoundType::SFX] <= 0)
        return;

    if (nodeData.unitSkillUseRandomVoice) {
        SoundManager::Instance->PlayUnitVoice(unitBase->packetData->strId, "skill");
    } else {
        const auto& files = DM::Instance->soundFileData.fileNameDataDic;
        const auto file = files.find(nodeData.FileName());
        if (file == files.end())
            Fail("there is no sound file \"{}\"", nodeData.FileName());
        const float pitch = nodeData.applyBattleSpeed ? LocalSettings::GetSoundSpeed(settings.battleSpeed_other) : 1;
        soundPlayData_ = SoundManager::Instance->PlaySound(file->second->soundGroupId, kZero, pitch);
    }
    // Nothing is saved here, because Destroy takes the music volume to restore from the settings.
    if (nodeData.hideBGM)
        SoundManager::Instance->SetVolume(SoundType::BGM, 0);
}

void BattleSkillNode_Sound::Destroy() {
    // The manager may already be gone, and then there is nothing left to stop or restore.
    if (std::exchange(destroyed, true) || !SoundManager::Instance)
        return;
    SoundManager::Instance->StopSound(soundPlayData_);
    if (nodeData.hideBGM)
        SoundManager::Instance->SetVolume(SoundType::BGM, VelmoraManager::settings.soundVolumeDic[SoundType::BGM]);
}

} // namespace velmora
