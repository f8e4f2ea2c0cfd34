/*
 * Plays sounds through a fixed number of audio sources for each sound type. A group id leads to a
 * type, the type to a channel, and the group found there to a clip; the play then takes an idle
 * source and records the sound as active. ReturnSound is the way back to the idle list, whether a
 * sound was stopped, displaced or found finished in OnLateUpdate. Plays are also counted by group
 * over a short window, which limits repeats and makes them fainter.
 */
#include "game/services/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/data/DM.h"
#include "game/data/GameConfigData.h"
#include "game/data/SoundTables.h"
#include "game/services/VelmoraManager.h"
#include "game/utility/VLUtility_Math.h"

namespace velmora {

bool SoundManager::IsDebug() {
    return GameConfigData::Instance().debugSound;
}

void SoundManager::OnCreate() {
    if (!Instance)
        Instance = this;

    const GameConfigData& config = GameConfigData::Instance();
    CreateSources(SoundType::BGM, config.BGMChannelCount);
    CreateSources(SoundType::UI, config.UIChannelCount);
    CreateSources(SoundType::Voice, config.VoiceChannelCount);
    CreateSources(SoundType::SFX, config.SFXChannelCount);
    for (const SoundType type : {SoundType::BGM, SoundType::UI, SoundType::SFX})
        LoadSound(type);
    LoadVoice();
}

void SoundManager::CreateSources(SoundType type, int count) {
    Channel& channel = ChannelOf(type);
    // Each source enters two lists: `sources` serves muting and clearing, which must reach all of
    // them, while `idle` gives one up for each play and gets it back afterwards.
    for (int i = 0; i < count; ++i) {
        const ObjectHandle object = SceneObject::Create(fmt::format("{}_AudioSource_{}", EnumName(type), i), Object());
        const Handle<AudioSource> source = object->AddComponent<AudioSource>();
        source->group = mixerGroups[ToInt(type)];
        object->SetActive(false);
        channel.sources.push_back(source);
        channel.idle.push_back(source);
    }
}

void SoundManager::OnLateUpdate() {
    for (const SoundType type : {SoundType::BGM, SoundType::UI, SoundType::Voice, SoundType::SFX})
        StopSoundsIf(type, [](const SoundPlayData& sound) { return !sound.audioSource->IsPlaying(); });

    // Unscaled time keeps the window the same length when the game is slowed. It runs from the
    // last clearing, not from a group's first play: with a limit of 3, a group can play three
    // times just before the clearing and three times just after.
    clearDupleSoundTime_ += Time::UnscaledDelta();
    if (clearDupleSoundTime_ > GameConfigData::Instance().SoundDuplicationCheckTime) {
        clearDupleSoundTime_ = 0;
        frameSoundCount_.clear();
    }
}

SoundType SoundManager::TypeOfGroup(const std::string& groupId) {
    Debug(LogLevel::Warning, "PlaySound {}", groupId);
    const SoundFileDataContainer& files = DM::Instance->soundFileData;
    // An empty or unknown id ends as None, for which FindGroup gives null, so nothing is played.
    if (groupId.empty() || !files.groupIdDataDic.contains(groupId)) {
        Debug(LogLevel::Warning, "soundGroupId {} does not exist!", groupId);
        return SoundType::None;
    }
    const SoundType type = files.GetSoundTypeFromGroupId(groupId);
    if (type == SoundType::None)
        Debug(LogLevel::Warning, "soundGroupId {}'s soundType == none", groupId);
    return type;
}

SoundGroupData* SoundManager::FindGroup(SoundType type, const std::string& groupId) {
    if (type == SoundType::None)
        return nullptr;
    auto& groups = ChannelOf(type).groups;
    const auto found = groups.find(groupId);
    return found != groups.end() ? &found->second : nullptr;
}

SoundManager::Clip SoundManager::GetAudioClip(const std::string& groupId) {
    const SoundType type = TypeOfGroup(groupId);
    const SoundGroupData* group = FindGroup(type, groupId);
    // This error is for a group that the table knows but whose channel has not got it. An id
    // without a type was already reported by TypeOfGroup.
    if (!group && type != SoundType::None)
        Debug(LogLevel::Error, "{} does not exist, check data table!", groupId);
    return group ? group->GetSound() : nullptr;
}

std::shared_ptr<SoundPlayData> SoundManager::PlaySound(const std::string& groupId, Vec3 position, float pitch,
                                                       bool spatial, bool important) {
    const SoundType type = TypeOfGroup(groupId);
    const SoundGroupData* group = FindGroup(type, groupId);
    const Clip clip = group ? group->GetSound() : nullptr;
    return clip ? PlaySound(type, clip, position, pitch, spatial, important, groupId, group->isLoop) : nullptr;
}

void SoundManager::PlaySound(const std::string& uiName, const std::string& buttonName) {
    PlaySound(DM::Instance->soundUseData.GetSoundGroupId(uiName, buttonName));
}

std::shared_ptr<SoundPlayData> SoundManager::PlaySound(SoundType type, const Clip& clip, Vec3 position, float pitch,
                                                       bool spatial, bool important, const std::string& groupId,
                                                       bool loop) {
    const GameConfigData& config = GameConfigData::Instance();
    Channel& channel = ChannelOf(type);
    // Asking for the music that is already playing lets it run on instead of starting it again.
    // The caller gets null then, so null does not mean silence.
    if (type == SoundType::BGM && !channel.active.empty() && channel.active.front()->groupId == groupId)
        return nullptr;

    // A group's first play in the window creates its count at zero. The reference lets the
    // increase below reach the map, and the attenuation uses the increased count.
    int& plays = frameSoundCount_[groupId];
    if (plays >= config.MaxPlaysPerTimePerGroup) {
        Debug(LogLevel::Warning, "[SKIPPED] {} played too many times this frame", groupId);
        return nullptr;
    }
    // Counted before a source is sought, so a request that finds none still uses up one of the
    // group's plays.
    ++plays;

    // New sounds join at the back of `active`, so the front is the oldest. An important sound ends
    // that one and takes over its source; any other sound is dropped when no source is idle.
    if (channel.idle.empty() && important && !channel.active.empty())
        ReturnSound(channel.active.front());
    if (channel.idle.empty())
        return nullptr;
    AudioSource& source = *channel.idle.front();
    channel.idle.pop_front();

    constexpr float kFaintestRepeat = 0.1f;
    // The factor shrinks with each repeat but stops at a tenth. With a configured 0.5, the fourth
    // play in a window would come to 0.0625 and is raised to 0.1.
    const float attenuation = std::max(VLUtility::Pow(config.duplicateSoundAttenuation, plays), kFaintestRepeat);
    source.clip = clip;
    source.volume = Clamp01(VelmoraManager::settings.soundVolumeDic.at(type)) * attenuation;
    source.pitch = pitch;
    source.spatialBlend = spatial ? 1 : 0;
    source.loop = loop;
    source.Owner().SetPosition(position);
    // The object is inactive while its source is idle, so it is activated before Play.
    source.Owner().SetActive(true);
    source.Play();
    return channel.active.emplace_back(std::make_shared<SoundPlayData>(SoundPlayData{type, &source, groupId}));
}

void SoundManager::StopSound(SoundType type) {
    StopSoundsIf(type, [](const SoundPlayData&) { return true; });
}

void SoundManager::StopSound(SoundType type, const std::string& groupId) {
    StopSoundsIf(type, [&](const SoundPlayData& sound) { return sound.groupId == groupId; });
}

void SoundManager::StopSound(const std::shared_ptr<SoundPlayData>& sound) {
    if (sound)
        ReturnSound(sound);
}

// Walks backwards because ReturnSound erases from the same list. Removing index 1 of three moves
// index 2 down to 1, and that sound has already been visited; a forward walk would skip it.
void SoundManager::StopSoundsIf(SoundType type, const std::function<bool(const SoundPlayData&)>& matches) {
    const auto& active = ChannelOf(type).active;
    for (size_t i = active.size(); i-- > 0;)
        if (matches(*active[i]))
            ReturnSound(active[i]);
}

// Taken by value, since callers pass an element of `active` itself and the erase below would
// otherwise destroy the sound while it is still in use.
void SoundManager::ReturnSound(std::shared_ptr<SoundPlayData> sound) {
    // A caller may keep a sound after its source has gone back. Without this test, a late stop
    // would cut off whatever the source plays now and list the source as idle twice.
    if (std::exchange(sound->isReturned, true))
        return;
    sound->audioSource->Stop();
    sound->audioSource->Owner().SetActive(false);
    Channel& channel = ChannelOf(sound->type);
    std::erase(channel.active, sound);
    channel.idle.push_back(sound->audioSource);
}

void SoundManager::SetVolume(SoundType type, float volume) {
    // Reaches only the sounds that are playing now; a later play takes its volume from the
    // settings.
    for (const auto& sound : ActiveSounds(type))
        sound->audioSource->volume = volume;
}

void SoundManager::SetMute(SoundType type, bool mute) {
    // Idle sources are set too, so the mute also holds for sounds that start later, as PlaySound
    // leaves it alone.
    for (const Handle<AudioSource>& source : ChannelOf(type).sources)
        source->mute = mute;
}

const std::vector<std::shared_ptr<SoundPlayData>>& SoundManager::ActiveSounds(SoundType type) const {
    return channels_.at(ToInt(type)).active;
}

int SoundManager::GetDuplicateSoundCount(SoundType type, const std::string& clipName) const {
    if (type == SoundType::None || type == SoundType::count) {
        Debug(LogLevel::Error, "no tracks: {}", EnumName(type));
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(ActiveSounds(type), [&](const auto& sound) {
        // ClearMemory can take the clip from a source whose sound is still listed as active, hence
        // the test for null.
        return sound->audioSource->clip && sound->audioSource->clip->name == clipName;
    }));
}

void SoundManager::ClearMemory() {
    // The sources let go of their clips before the unload, so that they do not hold on to them.
    // Music is left out and keeps its clip.
    for (const SoundType type : {SoundType::UI, SoundType::Voice, SoundType::SFX})
        for (const Handle<AudioSource>& source : ChannelOf(type).sources)
            source->clip = nullptr;
    Resources::UnloadUnused<AudioClip>();
}

} // namespace velmora
