/*
 * Counts the confirming taps down on the button's own label, then has the user's record deleted
 * and quits the app from the success popup.
 */
#include "game/screens/account/ui_confirm_withdraw.h"

#include "engine/platform/System.h"
#include "engine/scene/Templates.h"
#include "game/data/Locale.h"
#include "game/record/UserData.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"

namespace velmora {

ENGINE_COMPONENT(ui_confirm_withdraw);

void ui_confirm_withdraw::Init(const UIWindowInfo&) {
    const bool isInReview = VelmoraManager::gameServerType == ServerServiceType::Stage;
    code_text_message->text = Locale::Get(isInReview ? "ui.withdraw.inReview.text" : "ui.withdraw.text");
    RefreshBtn();
}

void ui_confirm_withdraw::RefreshBtn() {
    code_text_withdraw->text = Locale::Get("ui.btn.withdraw") + Format("({0})", leftCount);
}

void ui_confirm_withdraw::OnClick_code_btn_ok() {
    // With the starting value 3, three taps lower the count to 2, 1 and 0; the fourth finds 0 and
    // falls through to the deletion.
    if (leftCount > 0) {
        --leftCount;
        RefreshBtn();
        return;
    }
    UserData::MyUserData->DeleteUserData();
    UIManager::Instance->OpenConfirmPopup_Ok("", Locale::Get("ui.withdraw.success"), [] { System::Quit(); });
}

void ui_confirm_withdraw::OnClick_code_btn_cancel() {
    Close();
}

} // namespace velmora
