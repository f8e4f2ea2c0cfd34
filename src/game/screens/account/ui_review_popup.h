#pragma once

#include "game/ui/ui_base.h"

namespace velmora {

/// Asks the player for a review, on the page that the remote configuration gives for a survey. Either answer is
/// remembered on the device, so that the lobby asks only once.
class ui_review_popup : public ui_base {
public:
    UI_CONTROLS(code_text_desc);
    UI_BUTTONS(code_btn_close, code_btn_ok);

    std::string surveySid = "survey_01";

    static bool IsAnswered(const std::string& surveySid);
    void SetSurveySid(const std::string& sid);

private:
    void CloseAsAnswered();
};

} // namespace velmora
