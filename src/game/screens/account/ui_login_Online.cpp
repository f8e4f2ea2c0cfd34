/*
 * Carries the online login through its requests, each sent from the answer to the one before. The
 * login server's answer supplies the game server's address and an auth code; the game server's
 * answer supplies a sequence number, and with both in place the user info is requested. The steps
 * are static and find the login window again only at the end, so none of them depends on it
 * staying open.
 */
#include "game/screens/account/ui_login.h"

#include "game/network/ApiRequests.h"
#include "game/network/GameBaseManager.h"
#include "game/record/SaveData.h"
#include "game/screens/account/ui_login_select_provider.h"
#include "game/services/GameFlow.h"
#include "game/services/InputManager.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"

namespace velmora {
namespace {

// Serves both servers, whose packets share these fields. What only one of them needs is added by
// the caller.
template <class Packet> Packet MakeAuthPacket(const std::string& userId, const std::string& accessToken) {
    Packet packet;
    packet.uid = userId;
    packet.token = accessToken;
    packet.systemLang = EnumName(CurrentDeviceLanguage());
    packet.gameLang = EnumName(VelmoraManager::settings.language);
    packet.country = PlatformSdk::CountryCode();
    return packet;
}

} // namespace

void ui_login::LoginToAuthServer(const std::string& userId, const std::string& accessToken) {
    SaveData::OnGameBaseLoginSuccess();
    std::make_shared<NetRequest_Auth_c2l>(MakeAuthPacket<AuthPacket_c2l>(userId, accessToken))
        ->SendRequest(OnLoginToLoginServerSuccess);
}

void ui_login::OnLoginToLoginServerSuccess(const AuthPacket_l2c& answer) {
    // An answer without a config leaves the current one in force.
    if (answer.config)
        VelmoraManager::config = *answer.config;
    // Must precede the next request, which goes to the game server.
    NetworkManager::Instance->SetGameServerUrl(answer.url, answer.chatUrl);

    const GameBaseManager& platform = *GameBaseManager::Instance;
    auto packet = MakeAuthPacket<AuthPacket_c2g>(platform.UserId(), platform.AuthToken());
    packet.authCode = answer.authCodeL;
    std::make_shared<NetRequest_Auth_c2g>(std::move(packet))
        ->SendRequest(
            [authCode = answer.authCodeL](const AuthPacket_g2c& accepted) { OnLoginSuccess(accepted, authCode); });
}

void ui_login::OnLoginSuccess(const AuthPacket_g2c& answer, const std::string& authCode) {
    NetworkManager::Instance->SetAuthCode(authCode, answer.seq);
    std::make_shared<NetRequest_GetUserInfo_c2g>()->SendRequest(
        [](const UserInfoPacket_g2c&) { OnGetUserInfoSuccess(); },
        [](NetRequestFailType kind, const UserInfoPacket_g2c*) {
            Log::Info("Get user info failed : {}", EnumName(kind));
        });
}

void ui_login::OnGetUserInfoSuccess() {
    // Input stays locked while the game starts, and is released only after the main UI is open, so
    // that taps cannot reach the windows being replaced.
    InputManager::InputLock(InputLockType::PreventAll);
    GameFlow::StartGame([] {
        if (const auto login = UIManager::Latest<ui_login>())
            login->Close();
        ui_login_select_provider::DismissAll();
        UIManager::Instance->OpenMainUI();
        InputManager::InputLock(InputLockType::None);
    });
}

} // namespace velmora
