/*
 * Fills each channel's sound groups and a shared map from clip name to clip, keeping only the
 * clips that the sound file table asks for. LoadSound takes in one type at a time and finds the
 * row of each loaded clip by name. ReloadSound goes the other way, from the table's rows to the
 * clips, when the scene or the optimization setting changes. Both end in AddClip, which writes to
 * the group and the name map together, and UnloadClip takes a clip out of both.
 */
#include "engine/audio/AudioClip.h"
#include "engine/scene/Scenes.h"
#include "game/data/AudioData.h"
#include "game/data/DM.h"
#include "game/data/Defines.h"
#include "game/data/GameConfigData.h"
#include "game/data/SoundTables.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"
#include "game/utility/StringExtensions.h"

#include <chrono>

namespace velmora {
namespace {

// A battle-only row needs the battle scene. With optimization on, a row marked useOptimization is
// refused in either scene, even if it is battle-only.
bool IsWanted(const SoundFileData& row, bool inBattleScene, bool optimization) {
    return (inBattleScene || !row.battleUseOnly) && !(optimization && row.useOptimization);
}

// Types other than BGM and UI get the effects list. Dots in a key become folders, so "a.b" loads
// "AudioClip/a/b". Keys that yield no clip are left out, so callers can read a clip's name without
// a check.
std::vector<SoundManager::Clip> ListedClips(SoundType type) {
    const AudioData& lists = AudioData::Instance();
    const AudioData::ClipMap& list = type == SoundType::BGM  ? lists.bgmAudioClipMap
                                     : type == SoundType::UI ? lists.uiAudioClipMap
                                                             : lists.sfxAudioClipMap;
    std::vector<SoundManager::Clip> clips;
    for (const std::string& key : list | std::views::keys)
        if (const auto clip = Resources::Load<AudioClip>("AudioClip/" + StringExtensions::Replace(key, ".", "/")))
            clips.push_back(clip);
    return clips;
}

} // namespace

std::string SoundManager::FolderOf(SoundType type) {
    const bool hasFolder = type == SoundType::BGM || type == SoundType::UI || type == SoundType::SFX;
    return hasFolder ? "AudioClip/" + EnumName(type) : "AudioClip";
}

void SoundManager::LoadSound(SoundType type) {
    const GameConfigData& config = GameConfigData::Instance();
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Clip> clips =
        config.useLegacyResourceLoad ? Resources::LoadAll<AudioClip>(FolderOf(type)) : ListedClips(type);
    if (config.debugLoadSound)
        Log::Error("LoadSound {}: {:.3f} s, (useLegacyResourceLoad: {})", EnumName(type),
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                   config.useLegacyResourceLoad);
    if (clips.empty())
        Debug(LogLevel::Error, "failed to load audio files: {}", EnumName(type));

    // Every scene except the main one counts as battle here.
    const bool inBattleScene = Scenes::Active()->name != Defines::MainSceneName;
    for (const Clip& clip : clips) {
        const SoundFileData* row = DM::Instance->soundFileData.GetSoundFileData(clip->name);
        if (row && IsWanted(*row, inBattleScene, VelmoraManager::settings.useSoundOptimization))
            AddClip(type, *row, clip, LogLevel::Error);
    }
}

// Music is not stopped, while the other three types are silenced before their clips are taken
// away. Only battle-only rows are loaded here; a wanted row without that mark is left as it is.
void SoundManager::ReloadSound(bool isBattleScene, bool optimization) {
    for (const SoundType type : {SoundType::SFX, SoundType::UI, SoundType::Voice})
        StopSound(type);
    for (const SoundFileData& row : DM::Instance->soundFileData.dataList) {
        if (!IsWanted(row, isBattleScene, optimization))
            UnloadClip(row);
        else if (row.battleUseOnly)
            LoadClip(row);
    }
}

void SoundManager::LoadClip(const SoundFileData& row) {
    const std::string path = FolderOf(row.category) + "/" + row.fileName;
    if (const Clip clip = Resources::Load<AudioClip>(path))
        AddClip(row.category, row, clip, LogLevel::Warning);
    else
        Debug(LogLevel::Error, "{} does not exist!", path);
}

// The first row of a group creates it and fixes its loop flag; later rows only add their clip. A
// name already in the map keeps its earlier clip, and `ifKnown` sets how loudly that is logged.
void SoundManager::AddClip(SoundType type, const SoundFileData& row, const Clip& clip, LogLevel ifKnown) {
    auto& groups = ChannelOf(type).groups;
    groups.try_emplace(row.soundGroupId, SoundGroupData{row.soundGroupId, row.loop}).first->second.AddClip(clip);
    if (!nameClipDic_.emplace(clip->name, clip).second)
        Debug(ifKnown, "nameClipDic already contains {}", clip->name);
}

void SoundManager::UnloadClip(const SoundFileData& row) {
    const auto loaded = nameClipDic_.find(row.fileName);
    if (loaded == nameClipDic_.end()) {
        Debug(LogLevel::Warning, "nameClipDic does not contain file {}!", row.fileName);
    } else if (SoundGroupData* group = FindGroup(row.category, row.soundGroupId)) {
        // The group has to let go first, because erasing the entry would invalidate the `loaded`
        // iterator that this line reads the clip through.
        group->RemoveClip(*loaded->second);
        nameClipDic_.erase(loaded);
    } else {
        Debug(LogLevel::Error, "soundDic does not contain key {}!", row.soundGroupId);
    }
}

} // namespace velmora
