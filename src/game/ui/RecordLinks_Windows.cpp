/*
 * Connects the game records to the screen: refreshes the top bar if one is open, and shows rewards
 * in a window.
 */
#include "game/record/RecordLinks.h"

#include "game/ui/UIManager.h"
#include "game/ui/dialogs/ui_confirm_reward.h"
#include "game/ui/ui_sub_top.h"

namespace velmora {

void RecordLinks::RefreshTopBar() {
    if (const Handle<ui_sub_top> bar = UIManager::LatestSub<ui_sub_top>()) {
        bar->RefreshResource();
        bar->RefreshUserInfo();
    }
}

// False means that no window opened and onClose was not stored, so the caller must not wait for
// it.
bool RecordLinks::ShowReward(const Packet_Reward& reward, const std::function<void()>& onClose) {
    const Handle<ui_confirm_reward> window = UIManager::Instance ? UIManager::Open<ui_confirm_reward>() : nullptr;
    if (!window)
        return false;
    window->SetReward(reward);
    window->onClose = onClose;
    return true;
}

} // namespace velmora
