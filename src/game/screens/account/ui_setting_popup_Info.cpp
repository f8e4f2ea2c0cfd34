/*
 * Fills the Info tab and carries out its actions: linking accounts, logging out, and opening web
 * pages and other windows. Linking and logging out go through GameBaseManager and finish in
 * callbacks, so what follows them, such as redrawing the link state or quitting, happens there and
 * not after the call. Most of the remaining handlers just hand over to UIManager.
 */
#include "engine/platform/System.h"
#include "game/data/Defines.h"
#include "game/data/Locale.h"
#include "game/network/GameBaseManager.h"
#include "game/record/SaveData.h"
#include "game/record/UserData.h"
#include "game/screens/account/ui_review_popup.h"
#include "game/screens/account/ui_select_server_popup.h"
#include "game/screens/account/ui_setting_popup.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"
#include "game/utility/VLUtility.h"

namespace velmora {
namespace {

// Used both to request a link and to search the list of linked providers, so one constant serves
// both sides and they cannot drift apart.
constexpr char kGoogleProvider[] = "google";
constexpr char kAppleProvider[] = "appleid";

// A local start has no platform account, and then there is nothing to link or to log out of.
void LinkProvider(const std::string& provider) {
    if (!GameBaseManager::Instance)
        return;
    // The window is looked up when the callback runs instead of being captured, because the player
    // may have closed it by then; in that case there is nothing to redraw.
    GameBaseManager::Instance->AddMapping(provider, [] {
        if (const Handle<ui_setting_popup> window = UIManager::Latest<ui_setting_popup>())
            window->RefreshAuthMapping();
    });
}

void LogOutAndQuit() {
    if (!GameBaseManager::Instance)
        return;
    GameBaseManager::Instance->Logout([] {
        // The saved data is dealt with and the game quits once the player confirms this message,
        // not as soon as the logout succeeds. OnLogoutSuccess has to come first, as Quit ends the
        // program.
        UIManager::Instance->OpenConfirmPopup_Ok("", Locale::Get("ui.confirm.logout.success"), [] {
            SaveData::OnLogoutSuccess();
            System::Quit();
        });
    });
}

// The path is appended as it is, so it must bring its own leading slash.
void OpenWebPage(const char* path) {
    System::OpenUrl(Defines::WebAddress + path);
}

} // namespace

// A version name of 1.4.0 with code 52 reads "1.4.0 (52)".
std::string ui_setting_popup::GetVersionInfo() {
    return Format("{0} ({1})", VLUtility::GetVersionName(), VLUtility::GetVersionCode());
}

void ui_setting_popup::RefreshInfo() {
    // The coupon button is hidden on the Stage service and shown on any other.
    code_btn_coupon->Owner().SetActive(VelmoraManager::gameServerType != ServerServiceType::Stage);
    code_text_server->text = Locale::Get("ui.setting.info.server", VelmoraManager::serverWorldType);
}

// Needs GameBaseManager::Instance, which it uses without a test; LinkProvider calls it only after
// a link made through that manager.
void ui_setting_popup::RefreshAuthMapping() {
    const std::vector<std::string> linked = GameBaseManager::Instance->GetAuthMappingList();
    const auto show = [&](std::string_view provider, Handle<Button> button, ObjectHandle none, ObjectHandle on) {
        const bool isLinked = std::ranges::find(linked, provider) != linked.end();
        // A linked provider's button stops responding, so the same link cannot be requested twice
        // from here.
        button->interactable = !isLinked;
        none->SetActive(!isLinked);
        on->SetActive(isLinked);
    };
    show(kGoogleProvider, code_btn_google_account, code_obj_google_account_none, code_obj_google_account_on);
    show(kAppleProvider, code_btn_apple_account, code_obj_apple_account_none, code_obj_apple_account_on);
}

void ui_setting_popup::OnClick_code_btn_user_agreement() {
    // Korean has its own terms page; the other languages share one.
    const bool isKorean = VelmoraManager::settings.language == DeviceLanguage::Korean;
    OpenWebPage(isKorean ? "/terms-of-service-kr/" : "/terms-of-service/");
}

void ui_setting_popup::OnClick_code_btn_user_id() {
    const std::string id = std::to_string(UserData::MyUserData->user.userSid);
    // The callback runs after this method has returned, so it holds its own copy of the id.
    UIManager::Instance->OpenConfirmPopup_OkCancel_SetBtnText(
        "", id, Locale::Get("ui.btn.copyAndClose"), Locale::Get("ui.btn.close"), [id] { System::SetClipboard(id); });
}

void ui_setting_popup::OnClick_code_btn_personal_information() {
    OpenWebPage("/privacy-policy/");
}

void ui_setting_popup::OnClick_code_btn_server() {
    // The false marks it as opened from a window and not from the title scene.
    UIManager::Open<ui_select_server_popup>()->Init(false);
}

void ui_setting_popup::OnClick_code_btn_google_account() {
    LinkProvider(kGoogleProvider);
}

void ui_setting_popup::OnClick_code_btn_apple_account() {
    LinkProvider(kAppleProvider);
}

void ui_setting_popup::OnClick_code_btn_review() {
    UIManager::Open<ui_review_popup>()->SetSurveySid("survey_01");
}

void ui_setting_popup::OnClick_code_btn_coupon() {
    UIManager::Instance->OpenUI("ui_coupon_popup");
}

void ui_setting_popup::OnClick_code_btn_customer_help() {
    UIManager::Instance->OpenUI("ui_customer_support");
}

void ui_setting_popup::OnClick_code_btn_logout() {
    UIManager::Instance->OpenConfirmPopup_OkCancel("", Locale::Get("ui.confirm.logout"), LogOutAndQuit);
}

void ui_setting_popup::OnClick_code_btn_withdraw() {
    UIManager::Instance->OpenUI("ui_confirm_withdraw");
}

} // namespace velmora
