/*
 * Fills in the device's preferences and carries them to the engine. A graphics preset is first
 * copied into the separate fields, and `RefreshGraphicSettings` then applies those fields, so
 * presets and settings made by hand take the same path. Filling in defaults changes only the
 * record: stored graphics and sound take effect through the two refresh methods. The battle speed
 * is only a choice kept here, which the static methods turn into factors from the game
 * configuration.
 */
#include "game/record/LocalSettings.h"

#include "engine/core/Screen.h"
#include "engine/platform/System.h"
#include "engine/render/Graphics.h"
#include "game/data/GameConfigData.h"
#include "game/data/Locale.h"
#include "game/record/Amounts.h"
#include "game/record/RecordLinks.h"
#include "game/utility/Format.h"
#include "game/utility/VLUtility_Collections.h"

namespace velmora {

namespace {

// One row for each setting from `Low` to `Best`, in the order of the enumerators. `Custom` has no
// row: its index 4 lies past the table, and that is how `SetGraphicSettingMenu` knows to keep the
// fields. A new setting placed before `Custom` needs a row of its own.
struct GraphicPreset {
    ShadowType shadows;
    bool dof, bloom, sharpen;
    int frameRate;
    TargetDPIType density;
};

/// By GraphicSettingType.
constexpr std::array<GraphicPreset, 4> kGraphicPresets{{
    {ShadowType::None, false, false, false, 30, TargetDPIType::Low},
    {ShadowType::Medium, true, false, false, 30, TargetDPIType::Medium},
    {ShadowType::High, true, false, true, 60, TargetDPIType::High},
    {ShadowType::High, true, true, true, 60, TargetDPIType::High},
}};

/// By TargetDPIType.
constexpr std::array<float, 3> kTargetDotsPerInch{200, 250, 320};

// Any value other than `X2` and `X3`, `Count` included, gets the factor for normal speed.
float BySpeed(BattleSpeedType speed, float x1, float x2, float x3) {
    return speed == BattleSpeedType::X3 ? x3 : speed == BattleSpeedType::X2 ? x2 : x1;
}

} // namespace

LocalSettings::LocalSettings()
    : language(Locale::GetSystemLanguage()), voiceLanguage(Locale::GetSystemVoiceLanguage()) {
    // The maps start out empty, so this gives a record that was never read from storage its sound
    // and alarm entries too.
    AfterRead();
}

void LocalSettings::AfterRead() {
    for (const SoundType type : {SoundType::BGM, SoundType::UI, SoundType::Voice, SoundType::SFX}) {
        // `try_emplace` leaves an existing entry alone, so stored choices survive and a second run
        // changes nothing.
        soundMuteDic.try_emplace(type, false);
        soundVolumeDic.try_emplace(type, 1.f);
    }
    for (int alarm = 0; alarm < ToInt(PushAlarmType::Count); ++alarm)
        pushAlarmDic.try_emplace(static_cast<PushAlarmType>(alarm), true);
}

GraphicSettingType LocalSettings::DetectDeviceSpec() {
    // Taking the longer side gives the same answer in portrait and in landscape.
    return DetectDeviceSpec(System::MemoryMegabytes(), std::max(Screen::displaySize.x, Screen::displaySize.y));
}

// The weaker of the two values decides: 12288 megabytes with a side of 1600 gives `Medium`. The
// memory limits belong to the lower preset, so exactly 8192 with a side of 2560 is still `High`,
// while the pixel limits belong to the higher one.
GraphicSettingType LocalSettings::DetectDeviceSpec(int memory, int side) {
    if (memory <= 4096 || side < 1280)
        return GraphicSettingType::Low;
    if (memory <= 6144 || side < 1920)
        return GraphicSettingType::Medium;
    return memory > 8192 && side >= 2560 ? GraphicSettingType::Best : GraphicSettingType::High;
}

void LocalSettings::SetGraphicSettingMenu(GraphicSettingType preset) {
    graphicSettingType = preset;
    // The cast turns a negative value into a huge index, so this one comparison keeps out
    // everything that has no row.
    if (const auto index = static_cast<size_t>(preset); index < kGraphicPresets.size()) {
        const GraphicPreset& details = kGraphicPresets[index];
        shadowType = details.shadows;
        dof = details.dof;
        bloom = details.bloom;
        sharpen = details.sharpen;
        tragetFrameRate = details.frameRate;
        currentTargetDPI = details.density;
    }
    RefreshGraphicSettings();
}

void LocalSettings::RefreshGraphicSettings() {
    // The 3-D view is scaled as a share of the window, which stays right when the window is resized.
    downSamplingRatio = GetCurrentDownSamplingRation(currentTargetDPI);
    Time::SetTargetFrameRate(tragetFrameRate);
    // The shadow type doubles as the quality level, from 0 for `None` to 3 for `High`. The clamp
    // keeps a value outside the enumerators from reaching the engine.
    Graphics::qualityLevel = std::clamp(ToInt(shadowType), ToInt(ShadowType::None), ToInt(ShadowType::High));
    Graphics::renderScale = downSamplingRatio;
    RecordLinks::RefreshPostProcessing();
}

// `High` asks for 320 dots per inch: a screen of 400 is drawn at 0.8, and one of 240 would come to
// 1.33 and is held at 1. A preset outside the table also gives 1.
float LocalSettings::GetCurrentDownSamplingRation(TargetDPIType preset) {
    const auto index = static_cast<size_t>(preset);
    // A screen coarser than the preset is drawn at full size, never above it.
    return index < kTargetDotsPerInch.size() ? std::min(kTargetDotsPerInch[index] / Screen::dpi, 1.f) : 1;
}

void LocalSettings::SetVolume(SoundType type, float volume) {
    // The clamped volume is stored and the same value is passed on, so 1.4 is both kept and played
    // as 1.
    RecordLinks::SetSoundVolume(type, soundVolumeDic[type] = Clamp01(volume));
}

void LocalSettings::SetMute(SoundType type, bool mute) {
    RecordLinks::SetSoundMute(type, soundMuteDic[type] = mute);
}

// Sends only the types that have an entry; `AfterRead` sees to it that the four it lists do.
void LocalSettings::RefreshSoundSettings() const {
    for (const auto& [type, mute] : soundMuteDic)
        RecordLinks::SetSoundMute(type, mute);
    for (const auto& [type, volume] : soundVolumeDic)
        RecordLinks::SetSoundVolume(type, volume);
}

void LocalSettings::SetNextGameSpeedType() {
    int next = ToInt(battleSpeed_other);
    AddClamped(next, 1);
    battleSpeed_other =
        battleSpeed_other == BattleSpeedType::X2 ? BattleSpeedType::X1 : static_cast<BattleSpeedType>(next);
}

float LocalSettings::GetGameSpeed(BattleSpeedType speed) {
    const GameConfigData& config = GameConfigData::Instance();
    return BySpeed(speed, config.timeScale1X, config.timeScale2X, config.timeScale3X);
}

float LocalSettings::GetSoundSpeed(BattleSpeedType speed) {
    const GameConfigData& config = GameConfigData::Instance();
    return BySpeed(speed, config.soundSpeed1X, config.soundSpeed2X, config.soundSpeed3X);
}

float LocalSettings::GetSkillSpeedMul(BattleSpeedType speed) {
    return BySpeed(speed, 1, GameConfigData::Instance().skillSpeed3, 1);
}

// Battle speeds, auto-skill flags and the render scale are not part of this text, so it can't
// serve to compare two records in full.
std::string LocalSettings::ToString() const {
    std::string text = Format("{0}, {1}, {2}, ", language, voiceLanguage, graphicSettingType);
    text += Format("frame : {0}, {1}, {2}, ", tragetFrameRate, currentTargetDPI, shadowType);
    text += Format("dof : {0}, bloom : {1}, sharpen : {2}, ", dof, bloom, sharpen);
    text += Format("useSoundOptimization : {0}, isMiniChattingOn : {1}, ", useSoundOptimization, isMiniChattingOn);
    DictionaryExtensions::ToString(soundMuteDic, text);
    DictionaryExtensions::ToString(soundVolumeDic, text);
    DictionaryExtensions::ToString(unlockAniShowDic, text);
    DictionaryExtensions::ToString(pushAlarmDic, text);
    return text;
}

} // namespace velmora
