#pragma once

#include <map>

#include "game/data/Enums.h"
#include "game/utility/DeviceLanguage.h"

namespace velmora {

ENGINE_ENUM(GraphicSettingType, Low, Medium, High, Best, Custom);
ENGINE_ENUM(ShadowType, None, Low, Medium, High);
ENGINE_ENUM(TargetDPIType, Low, Medium, High);
ENGINE_ENUM(BattleSpeedType, X1, X2, X3, Count);
ENGINE_ENUM(PushAlarmType, LocalWarehouse, LocalDeco, Server, LocalBlackSmith, LocalFruitGarden, Count);

/// The preferences that belong to the device and not to the account: languages, graphics, volumes and battle speed.
/// Whoever changes one stores the record with `SaveData::SaveLocalSetting`.
struct LocalSettings {
    LocalSettings();

    DeviceLanguage language;
    DeviceLanguage voiceLanguage; ///< `Unknown` turns voices off.
    GraphicSettingType graphicSettingType = GraphicSettingType::High;
    int tragetFrameRate = 30;
    TargetDPIType currentTargetDPI = TargetDPIType::High;
    ShadowType shadowType = ShadowType::Medium;
    bool dof = true, bloom = false, sharpen = true;
    std::map<SoundType, bool> soundMuteDic;
    std::map<SoundType, float> soundVolumeDic;
    bool useSoundOptimization = false;
    std::map<std::string, bool> unlockAniShowDic;
    bool isMiniChattingOn = true;
    BattleSpeedType battleSpeed_adventure = BattleSpeedType::X1;
    BattleSpeedType battleSpeed_controlAdventure = BattleSpeedType::X2;
    BattleSpeedType battleSpeed_other = BattleSpeedType::X1; ///< The speed of every battle.
    bool autoSkill_adventure = false, autoSkill_controlAdventure = true, autoSkill_other = false;
    std::map<PushAlarmType, bool> pushAlarmDic;

    ENGINE_FIELDS(language, voiceLanguage, graphicSettingType, tragetFrameRate, currentTargetDPI, shadowType, dof,
                  bloom, sharpen, soundMuteDic, soundVolumeDic, useSoundOptimization, unlockAniShowDic,
                  isMiniChattingOn, battleSpeed_adventure, battleSpeed_controlAdventure, battleSpeed_other,
                  autoSkill_adventure, autoSkill_controlAdventure, autoSkill_other, pushAlarmDic);

    /// Gives every sound type and alarm that lacks an entry its default.
    void AfterRead();

    static GraphicSettingType DetectDeviceSpec();
    /// The preset for a device with that much memory, in megabytes, and that many pixels on its longer side.
    static GraphicSettingType DetectDeviceSpec(int memory, int side);
    void AutoDetectAndSetGraphics() { SetGraphicSettingMenu(DetectDeviceSpec()); }
    /// Takes the preset's details, or for `Custom` keeps those set by hand, and applies them.
    void SetGraphicSettingMenu(GraphicSettingType preset);
    void RefreshGraphicSettings();
    /// The render scale that brings the 3-D view down to the preset's density.
    static float GetCurrentDownSamplingRation(TargetDPIType preset);

    void SetVolume(SoundType type, float volume);
    void SetMute(SoundType type, bool mute);
    void RefreshSoundSettings() const;

    BattleSpeedType GetBattleSpeedType() const { return battleSpeed_other; }
    void SetBattleSpeedType(BattleSpeedType speed) { battleSpeed_other = speed; }
    /// Alternates between normal and double speed.
    void SetNextGameSpeedType();
    static float GetGameSpeed(BattleSpeedType speed);
    static float GetSoundSpeed(BattleSpeedType speed);
    static float GetSkillSpeedMul(BattleSpeedType speed);

    std::string ToString() const;

    // Worked out by RefreshGraphicSettings, and not stored.
    float downSamplingRatio = 1;
};

} // namespace velmora
