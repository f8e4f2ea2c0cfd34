/*
 * Looks the typed text up in the coupon table, refuses it when it is unknown or already in the
 * user's usedCoupon list, and otherwise hands the coupon's rewards to the reward window.
 */
#include "game/screens/account/ui_coupon_popup.h"

#include "engine/scene/Templates.h"
#include "engine/ui/InputField.h"
#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/data/RewardTables.h"
#include "game/record/UserData.h"
#include "game/ui/UIManager.h"
#include "game/ui/widgets/UpgradeButton3.h"

namespace velmora {

ENGINE_COMPONENT(ui_coupon_popup);

void ui_coupon_popup::Init(const UIWindowInfo&) {
    code_upbtn_ok->Refresh();
}

void ui_coupon_popup::OnClick_code_upbtn_ok() {
    const std::string& code = code_inputfield_coupon->Value();
    const auto& coupons = DM::Instance->couponData.couponDict;
    // The text goes into the lookup without trimming or a change of case here, so "ABC" and "abc"
    // are different codes.
    const auto coupon = coupons.find(code);
    if (coupon == coupons.end())
        return UIManager::Instance->OpenConfirmPopup_Ok("", Locale::Get("ui.coupon.wrongCoupon"));
    std::vector<std::string>& used = UserData::MyUserData->user.usedCoupon;
    if (std::ranges::find(used, code) != used.end())
        return UIManager::Instance->OpenConfirmPopup_Ok("", Locale::Get("ui.coupon.alreadyUsed"));

    // The reward window credits the reward and saves it, together with this entry.
    const RewardList rewards = DM::Instance->rewardData.GetRewardList(coupon->second->rewardId);
    // Has to come before GiveRewardWithUI(), whose save could otherwise miss the used code.
    used.push_back(code);
    UserData::MyUserData->GiveRewardWithUI(rewards);
}

void ui_coupon_popup::OnClick_code_btn_cancel() {
    Close();
}

} // namespace velmora
