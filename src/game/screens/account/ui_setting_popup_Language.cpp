/*
 * Builds the text and voice language lists from their template buttons and applies a pick. Opening
 * the tab clears each list and copies the template once per available language. A pick moves the
 * mark, updates both the settings and the changed field read on closing, and saves. A text
 * language also rebuilds the data tables and rewrites this window's labels, while a voice language
 * needs neither.
 */
#include "game/data/DM.h"
#include "game/data/FontConfigData.h"
#include "game/data/Locale.h"
#include "game/data/LocalisedComponents.h"
#include "game/record/SaveData.h"
#include "game/screens/account/ui_setting_popup.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIUtility.h"
#include "game/utility/SceneUtility.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

// These names must match the objects inside the template buttons, since both listing and marking
// find the marks by name.
constexpr std::string_view kLanguageMark = "code_img_language_select";
constexpr std::string_view kVoiceMark = "code_img_voice_select";

// The result is looked up as a langKey in the font table. Several languages share the key "tr",
// and any language not listed, Korean included, falls back to "kr".
std::string_view FontKeyOf(DeviceLanguage language) {
    using enum DeviceLanguage;
    switch (language) {
    case Arabic: return "ar";
    case Dutch:
    case Finnish:
    case Norwegian:
    case Swedish:
    case Turkish: return "tr";
    case Japanese: return "jp";
    case Spanish: return "es";
    case Thai: return "th";
    case Vietnamese: return "vi";
    case ChineseSimplified: return "cs";
    case ChineseTraditional: return "ct";
    default: return "kr";
    }
}

/// A language's name reads in that language, whichever is in force.
void WriteOwnName(Text& label, DeviceLanguage language) {
    label.text = Locale::Get(language, "ui.setting.language.btn");
    const std::vector<TMPFontInfo>& fonts = FontConfigData::Instance().tmpFontInfos;
    // Without a matching entry the label keeps the font it already has.
    if (const auto font = std::ranges::find(fonts, FontKeyOf(language), &TMPFontInfo::langKey); font != fonts.end())
        label.font = font->fontAsset;
}

/// Leaves nothing in a list but its template, hidden.
void ClearChoices(ObjectHandle choiceTemplate) {
    // Walks a copy of the child list, so destroying children cannot upset the loop.
    for (const ObjectHandle& choice : std::vector(choiceTemplate->Parent()->Children())) {
        choice->SetActive(false);
        if (choice != choiceTemplate)
            Destroy(choice);
    }
}

// Moves the mark without rebuilding the list, which would destroy the very button whose click is
// being handled. Every child needs an object with the mark's name, the hidden template included.
void MarkChoice(ObjectHandle list, std::string_view mark, ObjectHandle chosen) {
    for (const ObjectHandle& choice : list->Children())
        ui_base::FindTransByName(choice, mark)->SetActive(choice == chosen);
}

} // namespace

// Clearing first keeps repeated calls from piling up duplicates, as RefreshAll may list the same
// languages many times.
void ui_setting_popup::ListLanguages() {
    ClearChoices(code_btn_language->Object());
    for (const DeviceLanguage language : Locale::availableLanguage) {
        const ObjectHandle choice = VLUtility::CopyBeside(code_btn_language->Object());
        WriteOwnName(*FindTransByName(choice, "code_text_language")->GetComponent<Text>(), language);
        FindTransByName(choice, kLanguageMark)->SetActive(language == VelmoraManager::settings.language);
        const Handle<Button> button = choice->GetComponent<Button>();
        // Button and language are captured by value, as both are locals of one pass through the
        // loop.
        VLUtility::AddListenerWithSound(button->onClick, Handle<ui_base>(this), choice,
                                        [this, button, language] { SelectLanguage(button, language); });
    }
}

void ui_setting_popup::ListVoiceLanguages() {
    ClearChoices(code_btn_voice->Object());
    for (const DeviceLanguage language : Locale::availableVoiceLanguages) {
        const ObjectHandle choice = VLUtility::CopyBeside(code_btn_voice->Object());
        const Handle<LocaleText> label = FindTransByName(choice, "code_text_voice")->GetComponent<LocaleText>();
        // Korean gives the key "ui.setting.voice.korean". Unlike the names in the other list, this
        // label goes through the ordinary locale lookup, and it needs UpdateText to show the new
        // key.
        label->key = "ui.setting.voice." + StringExtensions::ToLower(EnumName(language));
        label->UpdateText();
        FindTransByName(choice, kVoiceMark)->SetActive(language == VelmoraManager::settings.voiceLanguage);
        const Handle<Button> button = choice->GetComponent<Button>();
        button->onClick.Add([this, button, language] { SelectVoiceLanguage(button, language); });
    }
}

void ui_setting_popup::SelectLanguage(Handle<Button> button, DeviceLanguage language) {
    MarkChoice(code_obj_content_lang, kLanguageMark, button->Object());
    // The setting changes before the tables are created again, so they are built with the new
    // language in force. changedLanguage is what makes closing the window ask for a quit.
    VelmoraManager::settings.language = changedLanguage = language;
    SaveData::SaveLocalSetting(VelmoraManager::settings);
    // The battle behind the lobby goes on with the rows of the old tables, which are never freed.
    DM::Destroy();
    // Must come before RefreshLanguage, so the labels are rewritten when the new tables are in
    // place.
    DM::Create();
    RefreshLanguage();
}

// Rebuilds no tables and no labels, but still leads to the quit prompt on closing if the choice
// differs from the one at opening.
void ui_setting_popup::SelectVoiceLanguage(Handle<Button> button, DeviceLanguage language) {
    MarkChoice(code_obj_content_voice_lang, kVoiceMark, button->Object());
    VelmoraManager::settings.voiceLanguage = changedVoiceLanguage = language;
    SaveData::SaveLocalSetting(VelmoraManager::settings);
}

void ui_setting_popup::RefreshLanguage() {
    // Controls are bound again before the loop rewrites the texts of this window and its children.
    BindControls(Object(), this);
    for (const Handle<LocaleText>& label : Owner().GetComponentsInChildren<LocaleText>())
        label->UpdateText();
}

// Belongs to the template button itself, which ListLanguages hides, and not to the copies, whose
// listeners carry their own language.
void ui_setting_popup::OnClick_code_btn_language() {
    SelectLanguage(code_btn_language, DeviceLanguage::Korean);
}

void ui_setting_popup::OnClick_code_btn_voice() {
    SelectVoiceLanguage(code_btn_voice, DeviceLanguage::Korean);
}

} // namespace velmora
