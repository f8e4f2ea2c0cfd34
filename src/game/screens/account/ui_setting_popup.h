#pragma once

#include "game/record/LocalSettings.h"
#include "game/ui/ui_base.h"

namespace velmora {

ENGINE_ENUM(SettingTabType, Game, Graphic, Language, Info);

/// The settings window: volumes and alarms, graphics, languages, and the account's actions, each on a tab. Every change
/// is applied and stored at once. Other windows keep the texts they show, so a change of language ends, when the window
/// closes, in a prompt to quit.
class ui_setting_popup : public ui_base {
public:
    UI_CONTROLS(code_text_title, code_obj_restart, code_obj_game, code_obj_game_on, code_obj_game_off, code_obj_graphic,
                code_obj_graphic_on, code_obj_graphic_off, code_obj_language, code_obj_language_on,
                code_obj_language_off, code_obj_info, code_obj_information_on, code_obj_information_off);
    UI_BUTTONS(code_btn_close, code_btn_tab_game, code_btn_tab_graphic, code_btn_tab_language,
               code_btn_tab_information);

    // The Game tab.
    UI_CONTROLS(code_slider_bgm, code_slider_sound_effect, code_slider_voice, code_obj_switch_warehouse_on,
                code_obj_switch_deco_on, code_obj_switch_blacksmith_on, code_obj_switch_fruitgarden_on,
                code_btn_switch_recommend_me, code_obj_switch_recommend_me_on, code_text_refreshing_recommend_me,
                code_btn_help, code_obj_game_features);
    UI_BUTTONS(code_btn_switch_warehouse, code_btn_switch_deco, code_btn_switch_blacksmith,
               code_btn_switch_fruitgarden);

    // The Graphic tab. The numbers in the resolution buttons' names are not their densities.
    UI_CONTROLS(code_obj_switch_dof_on, code_obj_switch_dof_off, code_obj_switch_bloom_on, code_obj_switch_bloom_off,
                code_obj_switch_sharpen_on, code_obj_switch_sharpen_off);
    UI_BUTTONS(code_btn_graphic_option_low, code_btn_graphic_option_medium, code_btn_graphic_option_high,
               code_btn_graphic_option_very_high, code_btn_graphic_option_custom, code_btn_maximum_frame_30,
               code_btn_maximum_frame_60, code_btn_resolution_250, code_btn_resolution_280, code_btn_resolution_320,
               code_btn_shadow_none, code_btn_shadow_low, code_btn_shadow_medium, code_btn_shadow_high,
               code_btn_switch_dof, code_btn_switch_bloom, code_btn_switch_sharpen);

    // The Language tab. Its two buttons are the templates of its lists.
    UI_CONTROLS(code_obj_content_lang, code_obj_content_voice_lang);
    UI_BUTTONS(code_btn_language, code_btn_voice);

    // The Info tab.
    UI_CONTROLS(code_text_version, code_text_server, code_obj_google_account_none, code_obj_google_account_on,
                code_obj_apple_account_none, code_obj_apple_account_on, code_btn_cafe, code_btn_insta, code_btn_survey);
    UI_BUTTONS(code_btn_server, code_btn_google_account, code_btn_apple_account, code_btn_review, code_btn_coupon,
               code_btn_customer_help, code_btn_user_agreement, code_btn_personal_information, code_btn_user_id,
               code_btn_logout, code_btn_withdraw);

    SettingTabType tabType = SettingTabType::Game;
    /// The languages in force when the window opened, and those chosen in it.
    DeviceLanguage currentLanguage{}, currentVoiceLanguage{};
    DeviceLanguage changedLanguage{}, changedVoiceLanguage{};

    void Init(const UIWindowInfo& info) override;
    void OnClosed() override;

    void SelectTab(SettingTabType tab, bool force = false);
    /// Redraws the tab that is shown.
    void RefreshAll();

    void OnValueChanged_code_slider_bgm(float volume);
    void OnValueChanged_code_slider_sound_effect(float volume);
    void OnValueChanged_code_slider_voice(float volume);

    void SelectLanguage(Handle<Button> button, DeviceLanguage language);
    void SelectVoiceLanguage(Handle<Button> button, DeviceLanguage language);
    /// Gives the window the fonts and labels of the language now in force.
    void RefreshLanguage();

    void RefreshAuthMapping();
    static std::string GetVersionInfo();

private:
    void SaveAndRefresh();
    void TryRestartOrQuitGame2() const;

    void RefreshGame();
    void ToggleAlarm(PushAlarmType alarm);

    void RefreshGraphic();
    void SelectPreset(GraphicSettingType preset);
    template <class T> void SelectDetail(T LocalSettings::*detail, T value);
    void ToggleEffect(bool LocalSettings::*effect);
    void ApplyGraphics(GraphicSettingType preset);

    void ListLanguages();
    void ListVoiceLanguages();

    void RefreshInfo();
};

} // namespace velmora
