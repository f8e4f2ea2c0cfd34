#pragma once

#include "game/network/NetWait.h"

namespace velmora {

class ui_popup_net_waiting;

/// What requests and the platform's wrapper ask of the windows. Defined in game/screens/account.
namespace NetworkLinks {

/// Takes the place of the indicator that is open, if there is one.
Handle<ui_popup_net_waiting> OpenWaiting(const NetWait& wait);
/// It may have closed already.
void CloseWaiting(Handle<ui_popup_net_waiting> indicator);

/// Dialogs. They take texts, not keys.
void ShowNetworkError(const std::string& text, Action onOk = {});
void Tell(const std::string& text, Action onOk = {});
void Ask(const std::string& text, Action onOk, Action onCancel);
void Ask(const std::string& text, const std::string& okLabel, const std::string& cancelLabel, Action onOk,
         Action onCancel);
void Toast(const std::string& text, float seconds);
/// False until start-up has opened the first window.
bool AreWindowsUp();

void ReopenProviderPopup();
/// Each gives false when the window that carries that login is not open.
bool LoginToAuthServer(const std::string& userId, const std::string& accessToken);
bool LoginWithAppleReview();

} // namespace NetworkLinks
} // namespace velmora
