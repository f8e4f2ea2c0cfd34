/*
 * Lets the player pick a server and a language, and works both as a copy lying in the title scene
 * and as an ordinary window. Choices are kept in serverWorldType and setting, and reach the stored
 * settings only on OK. Every selection ends in Refresh(), which redraws the marks from those two
 * members. On the title scene OK takes effect at once and hides the popup; elsewhere it asks to
 * quit the app.
 */
#include "game/screens/account/ui_select_server_popup.h"

#include "engine/platform/System.h"
#include "engine/scene/Templates.h"
#include "game/data/Locale.h"
#include "game/data/LocalisedComponents.h"
#include "game/data/VLUtility_Labels.h"
#include "game/network/PlatformSdk.h"
#include "game/record/SaveData.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"

namespace velmora {
namespace {

bool IsOffered(auto choice, const auto& offered) {
    return std::ranges::find(offered, choice) != offered.end();
}

/// Replaces the click sound too: the title scene has nothing to play it with.
void SetSilentHandler(Button& button, Action onClick) {
    button.onClick.Clear();
    button.onClick.Add(std::move(onClick));
}

// Touches all buttons in the list, so the old mark goes out as the new one comes on. A value that
// matches no button clears them all.
void MarkButtonOf(auto chosen, const auto& buttons) {
    for (const auto& [button, value] : buttons)
        ui_base::FindTransByName(button->Object(), "code_img_language_select")->SetActive(value == chosen);
}

// The choices are already saved when this question appears. Cancelling skips only the quit, and
// does not undo them.
void AskToRestart() {
    UIManager::Instance->OpenConfirmPopup_OkCancel("", Locale::Get("ui.confirm.changeServer"), [] {
        UIManager::Instance->OpenConfirmPopup_Ok("", Locale::Get("ui.confirm.changeServer.success"),
                                                 [] { System::Quit(); });
    });
}

} // namespace

ENGINE_COMPONENT(ui_select_server_popup);

// The single list that both Init() and Refresh() use, so a new server needs its button added only
// here. The names do not match everywhere: "en" stands for US and "tw" for Asia1.
std::array<std::pair<Handle<Button>, ServerWorldType>, 4> ui_select_server_popup::ServerButtons() const {
    return {{{code_btn_server_kr, ServerWorldType::KR},
             {code_btn_server_jp, ServerWorldType::JP},
             {code_btn_server_en, ServerWorldType::US},
             {code_btn_server_tw, ServerWorldType::Asia1}}};
}

std::array<std::pair<Handle<Button>, DeviceLanguage>, 4> ui_select_server_popup::LanguageButtons() const {
    return {{{code_btn_lang_kr, DeviceLanguage::Korean},
             {code_btn_lang_jp, DeviceLanguage::Japanese},
             {code_btn_lang_en, DeviceLanguage::English},
             {code_btn_lang_tw, DeviceLanguage::ChineseTraditional}}};
}

void ui_select_server_popup::Init(bool onMainSceneLoader) {
    isOnMainSceneLoader = onMainSceneLoader;
    setting = SaveData::LoadLocalSetting();
    serverWorldType = VelmoraManager::serverWorldType;
    // With no server chosen yet, the device's country suggests one. Refresh() drops the suggestion
    // again if that server is not on offer.
    if (serverWorldType == ServerWorldType::None)
        serverWorldType = VLUtility::CountryCode2ServerWorldType(PlatformSdk::CountryCode());

    // No window manager has bound the title scene's copy.
    BindControls(Object(), this);
    // The controls must be bound by now, since ServerButtons() copies their handles.
    for (const auto& [button, world] : ServerButtons()) {
        button->Owner().SetActive(IsOffered(world, VelmoraManager::availableServer));
        SetSilentHandler(*button, [this, world] { SelectServer(world); });
    }
    for (const auto& [button, language] : LanguageButtons()) {
        button->Owner().SetActive(IsOffered(language, Locale::availableLanguage));
        SetSilentHandler(*button, [this, language] { SelectLanguage(language); });
    }
    SetSilentHandler(*code_btn_ok, [this] { OnClick_code_btn_ok(); });
    SetSilentHandler(*code_btn_close, [this] { Close(); });
    code_btn_close->Owner().SetActive(!isOnMainSceneLoader);
    // Comes last, since it puts the labels into the stored language and, through Refresh(), sets
    // the first marks for both lists.
    SelectLanguage(setting.language);
}

void ui_select_server_popup::Refresh() {
    // A server that is not offered becomes None. No button carries that value, so none is marked
    // and OK does nothing until one is picked.
    if (!IsOffered(serverWorldType, VelmoraManager::availableServer))
        serverWorldType = ServerWorldType::None;
    MarkButtonOf(serverWorldType, ServerButtons());
    MarkButtonOf(setting.language, LanguageButtons());
}

void ui_select_server_popup::SelectServer(ServerWorldType world) {
    serverWorldType = world;
    Refresh();
}

void ui_select_server_popup::SelectLanguage(DeviceLanguage language) {
    setting.language = language;
    // The labels change at once as a preview; the language itself is saved only on OK.
    for (const Handle<LocaleTextLocal>& label : Owner().GetComponentsInChildren<LocaleTextLocal>())
        label->UpdateText(language);
    Refresh();
}

void ui_select_server_popup::OnClick_code_btn_ok() {
    if (!IsOffered(serverWorldType, VelmoraManager::availableServer))
        return;
    // Only the title scene derives the voice language from the text language. If the chosen
    // language has no voices, Japanese is taken; the ordinary window keeps the voice setting as it
    // was loaded.
    if (isOnMainSceneLoader)
        setting.voiceLanguage =
            IsOffered(setting.language, Locale::availableVoiceLanguages) ? setting.language : DeviceLanguage::Japanese;
    // In this order, since saving the settings flushes the world with them.
    SaveData::SaveServerWorldType(serverWorldType);
    SaveData::SaveLocalSetting(setting);
    if (!isOnMainSceneLoader)
        return AskToRestart();
    // The running game has not started on a server yet at this point, so the choice is applied
    // directly and the scene's copy is just hidden.
    VelmoraManager::serverWorldType = serverWorldType;
    Owner().SetActive(false);
}

} // namespace velmora
