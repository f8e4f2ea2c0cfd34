#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

/// Changes the player's nickname, for gems. In tutorial mode it is free, and the popup cannot be left without a name.
class ui_change_nickname : public ui_base {
public:
    UI_CONTROLS(code_inputfield_nickname, code_btn_gem, code_text_owned_gem, code_text_free_change_dsc);
    UI_BUTTONS(code_btn_close, code_btn_cancel, code_upbtn_ok);

    bool tutorialMode = false;

    void Init(const UIWindowInfo& info) override;
    void SetTutorialMode();
    void Refresh();

    void OnValueChanged_code_inputfield_nickname(const std::string& text);
    void SendChangeNickname(const std::string& nickname);

    /// Ten suggestions, whose prefixes follow the first character of the account's id.
    static std::vector<std::string> GetRandomNicknames(std::string_view accountId);

private:
    /// The text key of what speaks against a nickname; empty when nothing does.
    std::string_view RefusalOf(const std::string& nickname) const;
};

} // namespace velmora
