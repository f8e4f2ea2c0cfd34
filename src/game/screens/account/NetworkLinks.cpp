/*
 * Carries out what the network code asks of the user interface: the waiting indicator, messages,
 * questions, toasts and the login windows. Messages and toasts go straight to
 * `UIManager::Instance`, which must exist by then. The two login calls look for an open window
 * first and return false without one.
 */
#include "game/network/NetworkLinks.h"

#include "game/data/Locale.h"
#include "game/screens/account/ui_login.h"
#include "game/screens/account/ui_login_select_provider.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/ui_popup_net_waiting.h"

namespace velmora {

Handle<ui_popup_net_waiting> NetworkLinks::OpenWaiting(const NetWait& wait) {
    // An indicator left from an earlier request is closed first, so that repeated calls do not
    // pile them up.
    CloseWaiting(UIManager::Latest<ui_popup_net_waiting>());
    const auto indicator = UIManager::Open<ui_popup_net_waiting>();
    indicator->SetType(wait.netWaitBackType, wait.netWaitIconType, wait.netWaitInputType);
    return indicator;
}

void NetworkLinks::CloseWaiting(Handle<ui_popup_net_waiting> indicator) {
    // A null handle is accepted, which `OpenWaiting` relies on when no indicator is open yet.
    if (indicator)
        indicator->Close();
}

void NetworkLinks::ShowNetworkError(const std::string& text, Action onOk) {
    UIManager::Instance->OpenConfirmNetFailPopup_Ok(Locale::Get("ui.netError.title"), text, std::move(onOk));
}

void NetworkLinks::Tell(const std::string& text, Action onOk) {
    UIManager::Instance->OpenConfirmPopup_Ok("", text, std::move(onOk));
}

void NetworkLinks::Ask(const std::string& text, Action onOk, Action onCancel) {
    UIManager::Instance->OpenConfirmPopup_OkCancel("", text, std::move(onOk), std::move(onCancel));
}

void NetworkLinks::Ask(const std::string& text, const std::string& okLabel, const std::string& cancelLabel, Action onOk,
                       Action onCancel) {
    UIManager::Instance->OpenConfirmPopup_OkCancel_SetBtnText("", text, okLabel, cancelLabel, std::move(onOk),
                                                              std::move(onCancel));
}

void NetworkLinks::Toast(const std::string& text, float seconds) {
    UIManager::Instance->OpenToastPopup(text, seconds);
}

bool NetworkLinks::AreWindowsUp() {
    // The manager is tested first, so this can be asked before it has been created.
    return UIManager::Instance && !UIManager::Instance->uiList.empty();
}

void NetworkLinks::ReopenProviderPopup() {
    // Popups that are already open go first, so the new one does not stack on top of them.
    ui_login_select_provider::DismissAll();
    UIManager::Open<ui_login_select_provider>();
}

bool NetworkLinks::LoginToAuthServer(const std::string& userId, const std::string& accessToken) {
    if (!UIManager::Latest<ui_login>())
        return false;
    ui_login::LoginToAuthServer(userId, accessToken);
    // True means that the login was handed over, not that it succeeded.
    return true;
}

bool NetworkLinks::LoginWithAppleReview() {
    const auto popup = UIManager::Latest<ui_login_select_provider>();
    if (!popup)
        return false;
    popup->LoginWithAppleReview();
    return true;
}

} // namespace velmora
