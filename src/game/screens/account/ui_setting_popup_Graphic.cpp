/*
 * Draws the Graphic tab and turns its clicks into changes of the shared settings. A click picks a
 * whole preset, sets one detail or flips one effect; the last two make the preset Custom. These
 * paths meet in ApplyGraphics, which hands the preset to the settings, then saves and redraws.
 * RefreshGraphic reads the buttons' state back from the settings, so a click that changes several
 * values still shows correctly.
 */
#include "game/screens/account/ui_setting_popup.h"
#include "game/services/VelmoraManager.h"

namespace velmora {
namespace {

/// Of one option's buttons, checks the one that stands for its value.
template <class T> void CheckOption(T current, std::initializer_list<std::pair<Handle<Button>, T>> choices) {
    // If no button stands for the current value, they all end up unchecked. T is deduced from
    // current alone, since the nested braces at the call give the compiler nothing to deduce from.
    for (const auto& [button, value] : choices)
        button->Owner().Find("bg/code_obj_check")->SetActive(value == current);
}

// The two objects are opposites, so exactly one of them is switched on after the call.
void ShowSwitch(bool isOn, ObjectHandle on, ObjectHandle off) {
    on->SetActive(isOn);
    off->SetActive(!isOn);
}

} // namespace

// Redraws every option, not just the one clicked, because one click can change more than one:
// turning bloom on may also turn sharpen on and moves the preset check to Custom.
void ui_setting_popup::RefreshGraphic() {
    const LocalSettings& settings = VelmoraManager::settings;
    CheckOption(settings.graphicSettingType, {{code_btn_graphic_option_low, GraphicSettingType::Low},
                                              {code_btn_graphic_option_medium, GraphicSettingType::Medium},
                                              {code_btn_graphic_option_high, GraphicSettingType::High},
                                              {code_btn_graphic_option_very_high, GraphicSettingType::Best},
                                              {code_btn_graphic_option_custom, GraphicSettingType::Custom}});
    // The literals convert to the type of the setting, so a new frame rate needs a pair here as
    // well as its own click handler.
    CheckOption(settings.tragetFrameRate, {{code_btn_maximum_frame_30, 30}, {code_btn_maximum_frame_60, 60}});
    CheckOption(settings.currentTargetDPI, {{code_btn_resolution_250, TargetDPIType::Low},
                                            {code_btn_resolution_280, TargetDPIType::Medium},
                                            {code_btn_resolution_320, TargetDPIType::High}});
    CheckOption(settings.shadowType, {{code_btn_shadow_none, ShadowType::None},
                                      {code_btn_shadow_low, ShadowType::Low},
                                      {code_btn_shadow_medium, ShadowType::Medium},
                                      {code_btn_shadow_high, ShadowType::High}});
    ShowSwitch(settings.dof, code_obj_switch_dof_on, code_obj_switch_dof_off);
    ShowSwitch(settings.bloom, code_obj_switch_bloom_on, code_obj_switch_bloom_off);
    ShowSwitch(settings.sharpen, code_obj_switch_sharpen_on, code_obj_switch_sharpen_off);
}

// Details must already be in the settings when this is called with Custom, as SelectDetail and
// ToggleEffect see to. The settings take the preset before the save, so what is stored includes
// whatever that call changed.
void ui_setting_popup::ApplyGraphics(GraphicSettingType preset) {
    VelmoraManager::settings.SetGraphicSettingMenu(preset);
    SaveAndRefresh();
}

// A second tap on the preset in force is ignored, so it causes no save and no redraw.
void ui_setting_popup::SelectPreset(GraphicSettingType preset) {
    if (preset != VelmoraManager::settings.graphicSettingType)
        ApplyGraphics(preset);
}

// T is deduced from both arguments, so they must agree: the literal 30 works because the frame
// rate is an int. The body is defined here and not in the header, so a call from another source
// file would not find it to instantiate.
template <class T> void ui_setting_popup::SelectDetail(T LocalSettings::*detail, T value) {
    // std::exchange writes the new value and returns the old one. Going from 30 to 60 compares 30
    // with 60 and applies Custom; tapping 60 again compares 60 with 60 and does nothing.
    if (std::exchange(VelmoraManager::settings.*detail, value) != value)
        ApplyGraphics(GraphicSettingType::Custom);
}

// Depth of field and bloom build on the sharpening pass: either turns it on, and both go off with it.
void ui_setting_popup::ToggleEffect(bool LocalSettings::*effect) {
    LocalSettings& settings = VelmoraManager::settings;
    settings.*effect = !(settings.*effect);
    // Tests the value after the flip. With all three off, turning dof on also turns sharpen on;
    // turning sharpen off then clears dof and bloom. Turning dof off again leaves sharpen as it
    // is.
    if (settings.*effect)
        settings.sharpen = true;
    else if (effect == &LocalSettings::sharpen)
        settings.dof = settings.bloom = false;
    // Runs on each toggle without comparing, since a flip always changes something.
    ApplyGraphics(GraphicSettingType::Custom);
}

void ui_setting_popup::OnClick_code_btn_graphic_option_low() {
    SelectPreset(GraphicSettingType::Low);
}

void ui_setting_popup::OnClick_code_btn_graphic_option_medium() {
    SelectPreset(GraphicSettingType::Medium);
}

void ui_setting_popup::OnClick_code_btn_graphic_option_high() {
    SelectPreset(GraphicSettingType::High);
}

// This button stands for the value Best, the same pairing that RefreshGraphic uses for its check
// mark.
void ui_setting_popup::OnClick_code_btn_graphic_option_very_high() {
    SelectPreset(GraphicSettingType::Best);
}

void ui_setting_popup::OnClick_code_btn_graphic_option_custom() {
    SelectPreset(GraphicSettingType::Custom);
}

void ui_setting_popup::OnClick_code_btn_maximum_frame_30() {
    SelectDetail(&LocalSettings::tragetFrameRate, 30);
}

void ui_setting_popup::OnClick_code_btn_maximum_frame_60() {
    SelectDetail(&LocalSettings::tragetFrameRate, 60);
}

void ui_setting_popup::OnClick_code_btn_resolution_250() {
    SelectDetail(&LocalSettings::currentTargetDPI, TargetDPIType::Low);
}

void ui_setting_popup::OnClick_code_btn_resolution_280() {
    SelectDetail(&LocalSettings::currentTargetDPI, TargetDPIType::Medium);
}

void ui_setting_popup::OnClick_code_btn_resolution_320() {
    SelectDetail(&LocalSettings::currentTargetDPI, TargetDPIType::High);
}

void ui_setting_popup::OnClick_code_btn_shadow_none() {
    SelectDetail(&LocalSettings::shadowType, ShadowType::None);
}

void ui_setting_popup::OnClick_code_btn_shadow_low() {
    SelectDetail(&LocalSettings::shadowType, ShadowType::Low);
}

void ui_setting_popup::OnClick_code_btn_shadow_medium() {
    SelectDetail(&LocalSettings::shadowType, ShadowType::Medium);
}

void ui_setting_popup::OnClick_code_btn_shadow_high() {
    SelectDetail(&LocalSettings::shadowType, ShadowType::High);
}

void ui_setting_popup::OnClick_code_btn_switch_dof() {
    ToggleEffect(&LocalSettings::dof);
}

void ui_setting_popup::OnClick_code_btn_switch_bloom() {
    ToggleEffect(&LocalSettings::bloom);
}

void ui_setting_popup::OnClick_code_btn_switch_sharpen() {
    ToggleEffect(&LocalSettings::sharpen);
}

} // namespace velmora
