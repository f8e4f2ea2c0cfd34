#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

struct AuthPacket_g2c;
struct AuthPacket_l2c;

/// The first window of every run, over the title picture. It finds or makes the device's local account, makes that
/// account's record the current one and starts the game; once the game is up it gives way to the lobby.
/// On an online start it waits instead for the platform's login, and takes the record from the servers.
class ui_login : public ui_base {
public:
    UI_CONTROLS(code_text_login_result, code_btn_toggle_tutorial, code_text_tutorial_onoff, code_btn_login,
                code_btn_login_test, code_btn_start_without_login, code_btn_change_server,
                code_btn_login_bic_before_account, code_btn_login_bic_before_prev, code_btn_login_bic_before_next,
                code_btn_login_bic_new_account, code_obj_test, code_obj_bic, code_inputfield_login,
                code_btn_login_given_id);

    void Init(const UIWindowInfo& info) override;
    void OnClosed() override;

    /// Its id is the moment it was made.
    void MakeAccount();
    /// Starts the game with the account's stored record, or with a new player's.
    void TestLoginWithOutAuthLogIn(int64_t userSid);
    /// The same for the account that a text stands for.
    void TestLogin(std::string_view id);

    /// The online chain: the login server, the game server, the player's record, the lobby. A refusal ends it there.
    static void LoginToAuthServer(const std::string& userId, const std::string& accessToken);
    /// The chain from the game server's welcome on. The auth code is the login server's.
    static void OnLoginSuccess(const AuthPacket_g2c& answer, const std::string& authCode);

    /// Lower-case letters.
    static std::string GetRandomString(int length);

private:
    static void OnLoginToLoginServerSuccess(const AuthPacket_l2c& answer);
    static void OnGetUserInfoSuccess();
    void StartConnectGameServer();
    void SetServerText() const;
};

} // namespace velmora
