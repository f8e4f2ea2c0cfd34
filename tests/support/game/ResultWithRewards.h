#pragma once

#include "game/screens/battle/ui_match_result.h"
#include "game/ui/UIManager.h"
#include "game/ui/widgets/RewardIcons.h"

namespace velmora {

/// The result of a battle that won this many rewards of gold, which it counts off one by one.
inline Handle<ui_match_result> OpenResultWithRewards(int rewards) {
    const Handle<ui_match_result> result = UIManager::Open<ui_match_result>();
    result->icons = VLUtility::ShowRewardIcons(RewardList(rewards, {.resourceType = ResourceType::gold, .d = 5}),
                                               result->code_icon_reward);
    return result;
}

} // namespace velmora
