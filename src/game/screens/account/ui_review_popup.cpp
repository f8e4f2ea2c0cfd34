/*
 * Both buttons end in CloseAsAnswered(), which stores a mark for the survey that IsAnswered()
 * reads back later. The survey's id names everything: the mark, the description text, the logged
 * event and the remote value holding the page.
 */
#include "game/screens/account/ui_review_popup.h"

#include "engine/platform/StoredSettings.h"
#include "engine/platform/System.h"
#include "engine/scene/Templates.h"
#include "game/data/Locale.h"
#include "game/services/AnalyticsManager.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

std::string AnswerKey(const std::string& surveySid) {
    return "review_" + surveySid;
}

bool IsWebAddress(std::string_view text) {
    const std::string address = StringExtensions::ToLower(text);
    return address.starts_with("https://") || address.starts_with("http://");
}

} // namespace

ENGINE_COMPONENT(ui_review_popup);

bool ui_review_popup::IsAnswered(const std::string& surveySid) {
    // Any value but 0 counts as answered.
    return StoredSettings::GetInt(AnswerKey(surveySid)) != 0;
}

void ui_review_popup::SetSurveySid(const std::string& sid) {
    surveySid = sid;
    code_text_desc->text = Locale::Get("ui.review." + sid);
}

void ui_review_popup::OnClick_code_btn_ok() {
    AnalyticsManager::LogEvent(surveySid + "_review_ok");
    // The text comes from outside, and must not start any other program than a browser.
    if (const std::string page = AnalyticsManager::GetRemoteConfig_String(surveySid); IsWebAddress(page))
        System::OpenUrl(page);
    // Runs whether or not a page was opened, so a missing address does not bring the question
    // back.
    CloseAsAnswered();
}

void ui_review_popup::OnClick_code_btn_close() {
    CloseAsAnswered();
}

void ui_review_popup::CloseAsAnswered() {
    StoredSettings::SetInt(AnswerKey(surveySid), 1);
    StoredSettings::Flush();
    Close();
}

} // namespace velmora
