/*
 * Runs the settings window from opening to closing, with its tab switching and the volume and
 * alarm controls of the Game tab. The handlers write straight into the shared
 * VelmoraManager::settings, and SaveAndRefresh then stores them and redraws the shown tab from
 * them. Language choices go into the changed fields as well, which Init first sets equal to the
 * current ones. On closing, the two pairs are compared to decide whether to ask the player to
 * quit.
 */
#include "game/screens/account/ui_setting_popup.h"

#include "engine/platform/System.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Slider.h"
#include "game/data/Locale.h"
#include "game/record/SaveData.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"

namespace velmora {

ENGINE_COMPONENT(ui_setting_popup);

void ui_setting_popup::Init(const UIWindowInfo&) {
    const LocalSettings& settings = VelmoraManager::settings;
    // tabType already starts as Game, so without force SelectTab would return early and leave the
    // pages and tab highlights unset.
    SelectTab(SettingTabType::Game, true);

    const auto setUp = [&](Handle<Slider> slider, SoundType type, void (ui_setting_popup::*onValueChanged)(float)) {
        // The stored volume goes in before the listener is added, so filling the slider does not
        // run its handler, which would save the settings and redraw the tab.
        slider->SetValue(settings.soundVolumeDic.at(type));
        // The member pointer is captured by value, because it is a parameter of setUp and is gone
        // once that call returns.
        slider->onValueChanged.Add([this, onValueChanged](float volume) { (this->*onValueChanged)(volume); });
    };
    setUp(code_slider_bgm, SoundType::BGM, &ui_setting_popup::OnValueChanged_code_slider_bgm);
    setUp(code_slider_sound_effect, SoundType::SFX, &ui_setting_popup::OnValueChanged_code_slider_sound_effect);
    setUp(code_slider_voice, SoundType::Voice, &ui_setting_popup::OnValueChanged_code_slider_voice);

    code_text_version->text = GetVersionInfo();
    // Equal pairs mean "no change" to TryRestartOrQuitGame2. This has to run before a language can
    // be picked, or it would wipe out the pick.
    currentLanguage = changedLanguage = settings.language;
    currentVoiceLanguage = changedVoiceLanguage = settings.voiceLanguage;
    code_obj_restart->SetActive(false);
}

void ui_setting_popup::OnClosed() {
    ui_base::OnClosed();
    TryRestartOrQuitGame2();
}

// Compares the final choice with the one at opening, not the number of picks: Korean, then
// English, then Korean again ends with equal fields and no prompt.
void ui_setting_popup::TryRestartOrQuitGame2() const {
    if (changedLanguage == currentLanguage && changedVoiceLanguage == currentVoiceLanguage)
        return;
    LocalSettings& settings = VelmoraManager::settings;
    settings.language = changedLanguage;
    settings.voiceLanguage = changedVoiceLanguage;
    SaveData::SaveLocalSetting(settings);
    UIManager::Instance->OpenConfirmPopup_Ok("", Locale::Get("ui.confirm.language.change"), [] { System::Quit(); });
}

// Picking the tab already shown does nothing, unless force asks for a full redraw.
void ui_setting_popup::SelectTab(SettingTabType tab, bool force) {
    if (tab == tabType && !force)
        return;
    // RefreshAll switches on tabType, so the field must change before the call below.
    tabType = tab;
    const auto show = [tab](SettingTabType own, ObjectHandle page, ObjectHandle on, ObjectHandle off) {
        page->SetActive(own == tab);
        on->SetActive(own == tab);
        off->SetActive(own != tab);
    };
    show(SettingTabType::Game, code_obj_game, code_obj_game_on, code_obj_game_off);
    show(SettingTabType::Graphic, code_obj_graphic, code_obj_graphic_on, code_obj_graphic_off);
    show(SettingTabType::Language, code_obj_language, code_obj_language_on, code_obj_language_off);
    show(SettingTabType::Info, code_obj_info, code_obj_information_on, code_obj_information_off);
    RefreshAll();
}

// A tab that is hidden is not kept up to date; it catches up when SelectTab shows it.
void ui_setting_popup::RefreshAll() {
    switch (tabType) {
    case SettingTabType::Game: RefreshGame(); break;
    case SettingTabType::Graphic: RefreshGraphic(); break;
    case SettingTabType::Language:
        ListLanguages();
        ListVoiceLanguages();
        break;
    case SettingTabType::Info: RefreshInfo(); break;
    }
}

// Stores the whole settings object, so a handler must write its change before calling this.
void ui_setting_popup::SaveAndRefresh() {
    SaveData::SaveLocalSetting(VelmoraManager::settings);
    RefreshAll();
}

// Leaves the sliders alone, so a redraw started by a slider's own handler cannot set that slider
// and run the handler again.
void ui_setting_popup::RefreshGame() {
    const auto& alarms = VelmoraManager::settings.pushAlarmDic;
    code_obj_switch_warehouse_on->SetActive(alarms.at(PushAlarmType::LocalWarehouse));
    code_obj_switch_deco_on->SetActive(alarms.at(PushAlarmType::LocalDeco));
    code_obj_switch_blacksmith_on->SetActive(alarms.at(PushAlarmType::LocalBlackSmith));
    code_obj_switch_fruitgarden_on->SetActive(alarms.at(PushAlarmType::LocalFruitGarden));
    code_obj_switch_recommend_me_on->SetActive(false);
}

void ui_setting_popup::ToggleAlarm(PushAlarmType alarm) {
    // A reference into the dictionary, so the flip below changes the stored entry itself.
    bool& isOn = VelmoraManager::settings.pushAlarmDic.at(alarm);
    isOn = !isOn;
    SaveAndRefresh();
}

void ui_setting_popup::OnValueChanged_code_slider_bgm(float volume) {
    VelmoraManager::settings.SetVolume(SoundType::BGM, volume);
    SaveAndRefresh();
}

// One slider drives two sound types, but Init fills it from SFX alone. With SFX at 0.4 and UI at
// 0.9 it opens at 0.4, and moving it to 0.5 sets both to 0.5.
void ui_setting_popup::OnValueChanged_code_slider_sound_effect(float volume) {
    VelmoraManager::settings.SetVolume(SoundType::SFX, volume);
    VelmoraManager::settings.SetVolume(SoundType::UI, volume);
    SaveAndRefresh();
}

void ui_setting_popup::OnValueChanged_code_slider_voice(float volume) {
    VelmoraManager::settings.SetVolume(SoundType::Voice, volume);
    SaveAndRefresh();
}

void ui_setting_popup::OnClick_code_btn_close() {
    Close();
}

void ui_setting_popup::OnClick_code_btn_tab_game() {
    SelectTab(SettingTabType::Game);
}

void ui_setting_popup::OnClick_code_btn_tab_graphic() {
    SelectTab(SettingTabType::Graphic);
}

void ui_setting_popup::OnClick_code_btn_tab_language() {
    SelectTab(SettingTabType::Language);
}

void ui_setting_popup::OnClick_code_btn_tab_information() {
    SelectTab(SettingTabType::Info);
}

void ui_setting_popup::OnClick_code_btn_switch_warehouse() {
    ToggleAlarm(PushAlarmType::LocalWarehouse);
}

void ui_setting_popup::OnClick_code_btn_switch_deco() {
    ToggleAlarm(PushAlarmType::LocalDeco);
}

void ui_setting_popup::OnClick_code_btn_switch_blacksmith() {
    ToggleAlarm(PushAlarmType::LocalBlackSmith);
}

void ui_setting_popup::OnClick_code_btn_switch_fruitgarden() {
    ToggleAlarm(PushAlarmType::LocalFruitGarden);
}

} // namespace velmora
