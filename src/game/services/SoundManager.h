#pragma once

#include "game/data/Enums.h"
#include "game/services/SoundGroupData.h"

#include <deque>
#include <map>

namespace engine {
struct AudioMixerGroup;
class AudioSource;
} // namespace engine

namespace velmora {

struct SoundFileData;

/// One play of a sound. Once it `isReturned` its source may be playing something else.
struct SoundPlayData {
    SoundType type = SoundType::None;
    Handle<AudioSource> audioSource;
    std::string groupId;
    bool isReturned = false;
};

/// Plays music, interface sounds, voices and effects from a fixed pool of sources for each. A burst of one
/// sound is thinned out and softened, so that a hundred hits in a frame do not drown the rest.
class SoundManager : public Component {
public:
    enum class VoiceClipCategory { none = -1, idle, levelUp, randomBox, skill, starUp, townTalk, victory };
    static constexpr std::array<std::string_view, 7> VoiceClipCategoryName{
        "etc_idle_character", "levelup", "randomBox.dialog", "skill", "starup", "town_talk.interaction", "victory"};
    static constexpr int LevelUpVoiceCount = 3;
    static constexpr int SkillVoiceCount = 2;
    static constexpr int TownTalkVoiceCount = 6;

    using Clip = std::shared_ptr<AudioClip>;

    static inline Handle<SoundManager> Instance;

    /// By SoundType; an empty entry leaves its sources on the default output.
    std::array<std::shared_ptr<AudioMixerGroup>, 4> mixerGroups;

    /// None when nothing plays. With no source free, an important sound takes that of the oldest.
    std::shared_ptr<SoundPlayData> PlaySound(const std::string& groupId, Vec3 position = kZero, float pitch = 1,
                                             bool spatial = false, bool important = true);
    /// The click of a window's button.
    void PlaySound(const std::string& uiName, const std::string& buttonName);
    std::shared_ptr<SoundPlayData> PlaySound(SoundType type, const Clip& clip, Vec3 position, float pitch, bool spatial,
                                             bool important, const std::string& groupId, bool loop);
    void StopSound(SoundType type);
    void StopSound(SoundType type, const std::string& groupId);
    /// Accepts none, and a sound that has ended.
    void StopSound(const std::shared_ptr<SoundPlayData>& sound);
    /// Of the sounds that are playing now.
    void SetVolume(SoundType type, float volume);
    void SetMute(SoundType type, bool mute);
    /// The oldest first.
    const std::vector<std::shared_ptr<SoundPlayData>>& ActiveSounds(SoundType type) const;
    int GetDuplicateSoundCount(SoundType type, const std::string& clipName) const;

    Clip GetAudioClip(const std::string& groupId);
    void ReloadSound(bool isBattleScene, bool optimization);
    void ClearMemory();
    static std::string DirectoryAudioRootPath() { return "Resources/AudioClip"; }

    /// Takes the voice language from the settings and forgets the voices loaded so far.
    void LoadVoice();
    void LoadUnitVoice(const std::string& unitId, VoiceClipCategory category);
    /// The length of the clip in seconds; 0 when none plays. Index -1 picks one at random.
    float PlayUnitVoice(const std::string& unitId, const std::string& clipName, int index = -1);
    void UnloadUnitVoiceAll();
    /// -1 while voices are off, else 0.
    int PlayVoiceToChannel(const Clip& clip);
    void RefreshUnitTownVoice(std::string unitId);
    void PlayDialogVoice(const std::string& textId);

    void StartChangeBGM() { isChangingBGM_ = true; }
    bool IsChangingBGM() const { return isChangingBGM_; }
    void CompleteChangeBGM() { isChangingBGM_ = false; }

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    /// All that belongs to one SoundType.
    struct Channel {
        std::vector<Handle<AudioSource>> sources;
        std::deque<Handle<AudioSource>> idle;
        std::vector<std::shared_ptr<SoundPlayData>> active;
        std::map<std::string, SoundGroupData> groups;
    };
    /// By hero and clip name.
    using Voices = std::map<std::string, std::map<std::string, std::vector<Clip>>>;

    /// Logs only while the configuration's `debugSound` is on.
    template <class... Args>
    static void Debug(LogLevel level, fmt::format_string<const Args&...> format, const Args&... args) {
        if (IsDebug())
            Log::Write(level, fmt::format(format, args...));
    }
    static bool IsDebug();
    static std::string FolderOf(SoundType type);

    Channel& ChannelOf(SoundType type) { return channels_.at(ToInt(type)); }
    void CreateSources(SoundType type, int count);
    void LoadSound(SoundType type);
    void LoadClip(const SoundFileData& row);
    void UnloadClip(const SoundFileData& row);
    void AddClip(SoundType type, const SoundFileData& row, const Clip& clip, LogLevel ifKnown);
    /// None for an unknown group.
    static SoundType TypeOfGroup(const std::string& groupId);
    SoundGroupData* FindGroup(SoundType type, const std::string& groupId);
    void StopSoundsIf(SoundType type, const std::function<bool(const SoundPlayData&)>& matches);
    void ReturnSound(std::shared_ptr<SoundPlayData> sound);
    std::string VoicePath(const std::string& unitId, std::string_view word) const;
    std::vector<Clip>* FindVoices(const std::string& unitId, const std::string& clipName);

    std::array<Channel, 4> channels_;
    std::map<std::string, Clip> nameClipDic_;
    std::map<std::string, int> frameSoundCount_;
    float clearDupleSoundTime_ = 0;
    std::string currentVoiceLanguageShort_ = "kr";
    Voices unitVoiceDic_;
    Voices unitTownVoiceDic_;
    std::map<std::string, Clip> dialogClips_;
    bool isChangingBGM_ = false;
};

} // namespace velmora
