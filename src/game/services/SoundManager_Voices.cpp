/*
 * Loads the heroes' voice clips in the chosen language and plays them, and dialog lines, on the
 * voice channel. LoadVoice has to come first: it fixes the language used in paths and makes an
 * empty slot for each hero and clip name. LoadUnitVoice fills those slots and PlayUnitVoice picks
 * from them, both through FindVoices. Town voices are kept in a map of their own, replaced one
 * unit at a time. Playback goes through PlayVoiceToChannel, which stays silent while voices are
 * off.
 */
#include "engine/audio/AudioClip.h"
#include "game/data/DM.h"
#include "game/data/GameConfigData.h"
#include "game/data/SoundTables.h"
#include "game/data/UnitTables.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"
#include "game/utility/Format.h"
#include "game/utility/StringExtensions.h"
#include "game/utility/VLUtility_Random.h"

namespace velmora {
namespace {

using VoiceCategory = SoundManager::VoiceClipCategory;

// The Unknown language doubles as the setting for no voices.
bool AreVoicesOff() {
    return VelmoraManager::settings.voiceLanguage == DeviceLanguage::Unknown;
}

/// The files of a category, given what their paths begin with.
std::vector<std::string> VoiceFiles(VoiceCategory category, const std::string& stem) {
    // This category has a single file without a number. The others are numbered from 01, so a
    // level-up stem "x" gives "x.01", "x.02" and "x.03".
    if (category == VoiceCategory::randomBox)
        return {stem};
    const int count = category == VoiceCategory::levelUp ? SoundManager::LevelUpVoiceCount
                      : category == VoiceCategory::skill ? SoundManager::SkillVoiceCount
                                                         : 1;
    std::vector<std::string> paths;
    for (int number = 1; number <= count; ++number)
        paths.push_back(fmt::format("{}.{:02}", stem, number));
    return paths;
}

} // namespace

// Any language but English and Japanese, Unknown included, falls back to "kr". A change of
// language reaches the paths only through this call, since VoicePath reads the stored code and not
// the settings.
void SoundManager::LoadVoice() {
    const DeviceLanguage language = VelmoraManager::settings.voiceLanguage;
    currentVoiceLanguageShort_ = language == DeviceLanguage::English    ? "en"
                                 : language == DeviceLanguage::Japanese ? "jp"
                                                                        : "kr";
    unitVoiceDic_.clear();
    for (const UnitData& unit : DM::Instance->unitData.dataList)
        if (unit.unitType == UnitType::hero)
            for (const std::string& clipName : DM::Instance->voice.clipNames)
                unitVoiceDic_[unit.strId][clipName] = {};
}

// The unit's id appears twice: in "en", unit "abc" with word "skill" gives
// "AudioClip/VOICE/en/abc/cv.abc.skill".
std::string SoundManager::VoicePath(const std::string& unitId, std::string_view word) const {
    return fmt::format("AudioClip/VOICE/{0}/{1}/cv.{1}.{2}", currentVoiceLanguageShort_, unitId, word);
}

// Looks up without inserting, so an unknown hero or clip name gives null and adds no slot. The
// pointer leads into the map and is good only until LoadVoice clears it.
std::vector<SoundManager::Clip>* SoundManager::FindVoices(const std::string& unitId, const std::string& clipName) {
    const auto hero = unitVoiceDic_.find(unitId);
    return hero != unitVoiceDic_.end() && hero->second.contains(clipName) ? &hero->second[clipName] : nullptr;
}

void SoundManager::LoadUnitVoice(const std::string& unitId, VoiceClipCategory category) {
    // The category is used as an index into VoiceClipCategoryName, so `none`, which is -1, must
    // not get past this point.
    if (category < VoiceCategory::idle || category > VoiceCategory::victory) {
        Log::Error("no category set");
        return;
    }
    // Town voices are loaded by RefreshUnitTownVoice.
    if (category == VoiceCategory::townTalk)
        return;
    const std::string word(VoiceClipCategoryName[ToInt(category)]);
    const std::vector<std::string> paths = VoiceFiles(category, VoicePath(unitId, word));
    if (GameConfigData::Instance().debugVoice)
        Log::Error(Join("\n", paths));
    // Load results are stored unchecked, and PlayUnitVoice tests the chosen clip before using it.
    if (std::vector<Clip>* voices = FindVoices(unitId, word))
        for (const std::string& path : paths)
            voices->push_back(Resources::Load<AudioClip>(path));
}

float SoundManager::PlayUnitVoice(const std::string& unitId, const std::string& clipName, int index) {
    const std::vector<Clip>* voices = FindVoices(unitId, clipName);
    if (AreVoicesOff() || !voices || voices->empty())
        return 0;
    // An index outside the list, other than -1, falls back to the first clip: with three clips, 2
    // plays the third, while 3 and -2 play the first. The check for an empty list above makes that
    // fallback and the random pick possible.
    const bool isListed = index >= 0 && index < std::ssize(*voices);
    const Clip clip = index == -1 ? VLUtility::Random(*voices) : (*voices)[isListed ? index : 0];
    if (!clip) {
        Log::Error("no voice clip ({}) of {}!!!", clipName, unitId);
        return 0;
    }
    PlayVoiceToChannel(clip);
    return clip->Length();
}

int SoundManager::PlayVoiceToChannel(const Clip& clip) {
    // Arguments are evaluated even when debug logging is off, so the clip goes through Require on
    // every call, also while voices are off.
    Debug(LogLevel::Warning, "PlaySoundToChannel {}", Require(clip).name);
    if (AreVoicesOff())
        return -1;
    PlaySound(SoundType::Voice, clip, kZero, 1, false, true, "", false);
    return 0;
}

// Only the lists are emptied; the heroes and clip names stay, so LoadUnitVoice can fill them again
// without another LoadVoice. The clips must be dropped before UnloadUnused, or the map would still
// be holding them.
void SoundManager::UnloadUnitVoiceAll() {
    for (auto& hero : unitVoiceDic_ | std::views::values)
        for (std::vector<Clip>& clips : hero | std::views::values)
            clips.clear();
    Resources::UnloadUnused<AudioClip>();
}

// Numbers here have three digits, from 001 to 006. Files that fail to load are skipped, so a
// clip's place in the list need not match its number. The result replaces the unit's earlier
// entry, under the id without "npc_".
void SoundManager::RefreshUnitTownVoice(std::string unitId) {
    unitId = StringExtensions::Replace(unitId, "npc_", "");
    const std::string word(VoiceClipCategoryName[ToInt(VoiceCategory::townTalk)]);
    std::vector<Clip> clips;
    for (int number = 1; number <= TownTalkVoiceCount; ++number) {
        const std::string path = fmt::format("{}.{:03}", VoicePath(unitId, word), number);
        if (GameConfigData::Instance().debugVoice)
            Log::Error(path);
        if (const Clip clip = Resources::Load<AudioClip>(path))
            clips.push_back(clip);
        else
            Log::Error("no clip: {}", path);
    }
    unitTownVoiceDic_[unitId] = {{word, clips}};
}

void SoundManager::PlayDialogVoice(const std::string& textId) {
    if (AreVoicesOff())
        return;
    if (dialogClips_.empty()) {
        if (GameConfigData::Instance().debugVoice)
            Log::Error("dialog voice not loaded");
        return;
    }
    // A new line cuts off the voice still playing, so two never overlap. Once any dialog clips are
    // present, `textId` must be among them, because `at` throws for an unknown key.
    StopSound(SoundType::Voice);
    PlayVoiceToChannel(dialogClips_.at(textId));
    Debug(LogLevel::Info, "PlayDialogVoice: {}", textId);
}

} // namespace velmora
