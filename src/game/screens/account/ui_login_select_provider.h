#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

struct AuthPacket_l2c;

/// Asks how the player wants to log in to the game platform, and for consent to the terms where that is required. On
/// the staging server it also lets a store's reviewer in, by a password and a login chain of its own.
class ui_login_select_provider : public ui_base {
public:
    UI_BUTTONS(code_btn_google, code_btn_apple, code_btn_kakao, code_btn_line, code_btn_guest, code_btn_apple_review,
               code_btn_check, code_btn_select_server);
    UI_CONTROLS(code_btn_cancel, code_text_cancel, code_btn_ok, code_text_ok, code_inputfield_apple_reivew,
                code_obj_termsofservice, code_obj_check, code_text_termsofservice, code_text_server_name);

    void Init(const UIWindowInfo& info) override;
    void OnUpdate() override;

    /// Close() alone does nothing to this window.
    void Dismiss();
    static void DismissAll();

    /// Goes on from the platform's login to the servers.
    void LoginWithAppleReview() const;

private:
    /// Tells the player when the consent is missing.
    bool CheckTerm() const;
    void LoginWith(const std::string& provider);
    static void OnLoginForIosReview(const AuthPacket_l2c& answer, const std::string& password);
};

} // namespace velmora
