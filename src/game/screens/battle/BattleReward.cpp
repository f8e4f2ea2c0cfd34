/*
 * Works out what a finished battle pays. The base is the stage's full reward for a win or a scaled
 * one for a lost arena battle, then the gold and hero experience earned in the fight are added.
 * The tutorial weapon is adjusted last, on the finished reward.
 */
#include "game/screens/battle/BattleReward.h"

#include "game/battle/Battle.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/DM.h"
#include "game/data/RewardTables.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"
#include "game/record/UserData.h"
#include "game/utility/Format.h"

namespace velmora {
namespace {

Packet_Reward ShareOfDefeat(const Battle& battle) {
    if (battle.Stage().battleType != BattleType::arena || !battle.unitManager)
        return {};
    const auto& waves = battle.unitManager->waveDataList;
    // The last wave's index is the divisor below, so zero must not get past this point.
    if (waves.empty() || waves.back()->waveIndex <= 0)
        return {};
    // The cap keeps the index inside the list. With ten waves numbered 1 to 10 and a waveCount of
    // 4, waves[4] has index 5, so 4 waves of 10 count as survived.
    const size_t reached = std::min<size_t>(battle.unitManager->waveCount, waves.size() - 1);
    const auto survived = static_cast<float>(waves[reached]->waveIndex - 1);
    const auto all = static_cast<float>(waves.back()->waveIndex);

    Packet_Reward share = DM::Instance->rewardData.GetRewardPacket(battle.Stage().strId);
    for (GeneratedReward& entry : share.rewardItems) {
        entry.d *= survived / all;
        // Whole amounts round down: at 4 of 10 waves, 25 becomes 10 and 2 becomes 0.
        entry.i = TruncateToInt(survived * static_cast<float>(entry.i) / all);
    }
    // These two kinds would be granted whole, whatever their amount.
    std::erase_if(share.rewardItems, [](const GeneratedReward& entry) {
        return entry.i <= 0 &&
               (entry.resourceType == ResourceType::unit || entry.resourceType == ResourceType::equipment);
    });
    return share;
}

/// The equipment tutorial has the first hero put this weapon on, so it must be of that hero's class.
void FitTutorialWeapon(Packet_Reward& reward, const Packet_User& user) {
    // Applies before the tutorial and while it is running, and stops once progress moves past
    // Started.
    if (user.gameProgress.GetTutorialProgressType("1000020_equip_tutorial") > TutorialProgressType::Started)
        return;
    const auto weapon = std::ranges::find(reward.rewardItems, ResourceType::equipment, &GeneratedReward::resourceType);
    const PacketUnitPtr hero = user.userTeam.empty() ? nullptr : user.FindUnit(user.userTeam.front().unitStrId);
    // Changes the first equipment entry alone, and nothing if the team is empty, the hero is not
    // found or the reward holds no equipment.
    if (hero && weapon != reward.rewardItems.end())
        weapon->s = Format("t1_weapon_{0}", Require(hero->Data()).classType);
}

} // namespace

Packet_Reward BattleReward(const Battle& battle, bool isWin) {
    const StageData& stage = battle.Stage();
    Packet_Reward reward = isWin ? DM::Instance->rewardData.GetRewardPacket(stage.strId) : ShareOfDefeat(battle);
    // Gold is added even when it is zero, whereas experience needs a positive amount.
    reward.Add(GeneratedReward{.resourceType = ResourceType::gold, .d = battle.earnGold}, true);
    if (battle.earnHeroExp > 0)
        reward.Add(GeneratedReward{.resourceType = ResourceType::heroExp, .d = battle.earnHeroExp}, true);
    if (stage.strId == "outField_0001")
        FitTutorialWeapon(reward, UserData::MyUserData->user);
    return reward;
}

} // namespace velmora
