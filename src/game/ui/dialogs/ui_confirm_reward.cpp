/*
 * Credits a reward and then shows its icons one after another. SetReward only queues a step; the
 * first update runs it, or OnClosed if that comes sooner, and it builds the hidden icons and
 * credits the reward. OnUpdate then drives StepReveal until the icons are out. The close timer is
 * held at 0 during that time and starts to count afterwards.
 */
#include "game/ui/dialogs/ui_confirm_reward.h"

#include "engine/scene/Templates.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "game/data/GameConfigData.h"
#include "game/record/UserData.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/widgets/RewardIcons.h"
#include "game/utility/Actions.h"

namespace velmora {
namespace {

/// The list scrolls from this many icons on.
constexpr int kIconsInView = 8;

float CloseGuardSeconds() {
    return GameConfigData::Instance().rewardClosePreventSec;
}

} // namespace

ENGINE_COMPONENT(ui_confirm_reward);

void ui_confirm_reward::SetReward(Packet_Reward reward) {
    // The list is emptied before the icons are destroyed, so it holds no handle to a dead icon.
    for (const Handle<icon_base>& icon : std::exchange(icons, {}))
        Destroy(icon->Object());
    actionQ_.AddSimple("", [this, reward](float) mutable {
        // The cost has been paid: whatever fails here, the reward is credited and the step is not run again.
        Guarded([&] { BeginReveal(reward); });
        Guarded([&] { UserData::MyUserData->AddReward(reward); });
        return true;
    });
}

void ui_confirm_reward::BeginReveal(Packet_Reward& reward) {
    for (const ObjectHandle& child : Owner().Children())
        child->SetActive(true);
    Owner().GetComponent<Image>()->SetEnabled(true);

    const ObjectHandle iconTemplate = code_icon_reward_item_template->Object();
    VLUtility::MakeRewardIconList(reward.rewardItems, code_icon_reward_item_template, icons);
    iconTemplate->SetActive(false);
    Destroy(iconTemplate);
    for (const Handle<icon_base>& icon : icons)
        icon->Owner().SetActive(false);
    updateItems_ = true;

    // Five icons are centered in a view 480 high; six are aligned left in one 780 high, with the
    // wider padding.
    const bool few = icons.size() < SingleLineRewardCount;
    const Handle<GridLayout> grid = iconTemplate->Parent()->GetComponent<GridLayout>();
    grid->padding.left = few ? paddingLeftDefault : paddingLeftMultiple;
    grid->alignment = few ? Alignment::Center : Alignment::Left;
    const Handle<Rectangle> view = code_obj_rect_view->GetComponent<Rectangle>();
    view->SetSize({view->Size().x, few ? SingleRowHeight : MultipleRowHeight});
}

void ui_confirm_reward::OnUpdate() {
    const float step = VelmoraManager::Instance->deltaTime;
    if (!actionQ_.Update(step))
        return;
    closeSafeTimer_ = std::min(closeSafeTimer_ + step, CloseGuardSeconds());
    // After a skip the scroll waits for the update that follows the one in which the icons were
    // switched on.
    if (std::exchange(scrollUpdateReserved_, false) && std::ssize(icons) > kIconsInView)
        ScrollToIcon(static_cast<int>(icons.size()));
    if (updateItems_)
        StepReveal(step);
}

void ui_confirm_reward::StepReveal(float step) {
    closeSafeTimer_ = 0;
    showTimer_ += step;
    // Reached in the update after the last icon, or at once when there are no icons.
    if (iconShowIndex_ >= std::ssize(icons)) {
        iconShowIndex_ = 0;
        updateItems_ = false;
        return;
    }

    if (isSkip_) {
        for (const Handle<icon_base>& icon : icons)
            icon->Owner().SetActive(true);
        scrollUpdateReserved_ = true;
        updateItems_ = false;
    } else if (showTimer_ >= showInterval) {
        // Starts again from 0 and drops the excess, so an update shows one icon at most. With
        // updates of 0.04 seconds the timer reaches 0.12 at the third, and an icon comes every
        // third update.
        showTimer_ = 0;
        icons[iconShowIndex_]->Owner().SetActive(true);
        if (iconShowIndex_ >= kIconsInView)
            ScrollToIcon(iconShowIndex_);
        ++iconShowIndex_;
    } else {
        // No icon has appeared, so there is no sound. A skip plays it once for all the icons.
        return;
    }
    SoundManager::Instance->PlaySound("reward_pop_up_count");
}

void ui_confirm_reward::ScrollToIcon(int index) const {
    constexpr int kColumns = 4;
    constexpr float kRowHeight = 280;
    // Index 8, the ninth icon, gives 8 / 4 + 1 = 3 rows, so the content moves to 840.
    code_scrollview_reward->content->SetAnchoredPosition({0, static_cast<float>(index / kColumns + 1) * kRowHeight});
}

void ui_confirm_reward::OnClick_code_btn_close() {
    if (closeSafeTimer_ >= CloseGuardSeconds()) {
        Close();
        return;
    }
    isSkip_ = true;
    // While icons are still coming, the next StepReveal sets this back to 0 and the wait starts
    // after the skip. Once they are all out the value stands, and the next tap closes the dialog.
    closeSafeTimer_ = CloseGuardSeconds() + 1;
}

void ui_confirm_reward::OnClosed() {
    // Closed from outside before its first frame, it still pays.
    actionQ_.Update(0);
    ui_base::OnClosed();
    // Runs before the refresh, so the top bar also takes in what this action changes.
    RunIfSet(onClose);
    UIManager::Instance->RefreshUIResourceInfo();
}

} // namespace velmora
