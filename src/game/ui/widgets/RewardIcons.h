#pragma once

#include "game/record/GeneratedReward.h"
#include "game/ui/widgets/icon_base.h"

namespace velmora {

struct RewardData;

namespace VLUtility {

/// The picture of a reward.
std::shared_ptr<Sprite> GetIconNameByReSourceType(ResourceType type, const std::string& strId);

/// The amount of a reward, in the style of its type.
std::string GetCountString(ResourceType type, int count, double amount);
std::string GetCountString(const GeneratedReward& reward);
std::string GetCountString(const RewardData& row);

/// Describes a reward, and shows it on a copy of the template when there is one. Throws when a table lacks its row.
std::shared_ptr<IconShowInfo> MakeGeneratedRewardIcon(const GeneratedReward& reward, Handle<icon_base> iconTemplate,
                                                      Action onClick = {});

/// Appends a shown icon for each reward, which opens its description when it is clicked. Rewards by time are turned
/// into amounts, in the list itself. One whose icon cannot be built is logged and left out.
void MakeRewardIconList(RewardList& rewards, Handle<icon_base> iconTemplate, std::vector<Handle<icon_base>>& icons);

/// The same for a row that is only looked at. The template ends up hidden.
std::vector<Handle<icon_base>> ShowRewardIcons(RewardList rewards, Handle<icon_base> iconTemplate);

} // namespace VLUtility
} // namespace velmora
