/*
 * Scripts three lobby tutorials: claiming stage rewards, entering a dungeon and collecting a
 * patrol reward. All of them wait for ui_main to be on top and select the battle tab, then
 * alternate between locking input to one control and waiting for the window that it opens.
 * BattleTab and FirstDungeon read open windows, so the steps use them only after waiting for those
 * windows.
 */
#include "game/record/UserData.h"
#include "game/screens/battle/ui_battle_main.h"
#include "game/screens/lobby/UIBattleFieldTemplate.h"
#include "game/screens/lobby/UIMainBattleBreak.h"
#include "game/screens/lobby/ui_patrol_popup.h"
#include "game/screens/lobby/ui_stage_reward_popup.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/tutorial/ui_tutorial_mini_dialog.h"
#include "game/ui/dialogs/ui_confirm_reward.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "game/utility/DateTime.h"

namespace velmora {

using namespace TutorialSteps;

namespace {

constexpr int kGuidedClaims = 3;
constexpr int kFirstPatrolMinutes = 30;

UIMainBattleBreak& BattleTab() {
    return *The<ui_main>().battle;
}

UIBattleFieldTemplate& FirstDungeon() {
    return *The<ui_battle_field>().templateList.at(0);
}

bool HasClaimedEnough() {
    return Progress().towerClearRewardIndex >= kGuidedClaims;
}

/// So that there is something to collect.
void BackdatePatrol() {
    Packet_User& user = UserData::MyUserData->user;
    // Old minutes and rewards are dropped and the last collection is moved back: at 12:00 UTC it
    // is set to 11:30, which leaves 30 minutes to collect for.
    user.savedPatrolRewradMinute = 0;
    user.lastGetPatrolRewardTick = (DateTime::UtcNow() - TimeSpan::FromMinutes(kFirstPatrolMinutes)).Ticks();
    user.patrolReward = {};
}

// Takes a member pointer, not a button, because the popup is looked up only when the returned
// function runs. If it is closed by then, nothing is highlighted.
TutorialManager::Highlight HighlightPatrolButton(Handle<UpgradeButton3> ui_patrol_popup::*button) {
    return [button](ui_tutorial_mini_dialog& dialog) {
        if (IsOpen<ui_patrol_popup>())
            dialog.HighlightRect((The<ui_patrol_popup>().*button)->Owner().GetComponent<Rectangle>());
    };
}

} // namespace

void TutorialManager::ClearRewardTutorial() {
    const auto offerClaim = [this] {
        // No lock once the goal is reached: the next step then passes through its second
        // condition.
        if (HasClaimedEnough())
            return;
        LockTo(The<ui_stage_reward_popup>().code_upbtn_get_reward->button);
        SendTutorialEvent("04");
    };

    When(IsOnTop<ui_main>, SelectBattleTab, "01");
    Say("clear_reward_tutorial_0");
    When(
        IsOnTop<ui_main>, [] { LockTo(BattleTab().code_btn_stagereward); }, "02");
    When(IsOpen<ui_stage_reward_popup>, Unlock, "03");
    Say("clear_reward_tutorial_1");
    // One pair of steps for each claim still to make: from index 1 the loop runs for 1 and 2, from
    // 3 or more not at all.
    for (int claim = Progress().towerClearRewardIndex; claim < kGuidedClaims; ++claim) {
        When(IsOnTop<ui_stage_reward_popup>, offerClaim);
        When([] { return IsOnTop<ui_confirm_reward>() || HasClaimedEnough(); }, Unlock, "05");
    }
    CompleteWhen(AtOnce);
}

void TutorialManager::OutfieldTutorial() {
    const auto offerDungeons = [] {
        const Handle<Button> button = BattleTab().code_btn_dungeon;
        LockTo(button, button->Owner().GetComponentInChildren<Image>()->Object());
    };

    When(IsOnTop<ui_main>, SelectBattleTab);
    Say("outfield_tutorial_0");
    When(IsOnTop<ui_main>, offerDungeons, "01");
    When(IsOpen<ui_battle_field>, Unlock, "02");
    // Ends the tutorial if the first dungeon shows no go button, since the next lock needs it.
    CompleteUnless([] { return FirstDungeon().code_btn_go->Owner().IsActive(); });
    AddActionQ_AddWaitTime(0.1f);
    When(
        IsOpen<ui_battle_field>, [] { LockTo(FirstDungeon().code_btn_go, FirstDungeon().code_obj_clear); }, "03");
    When(IsOpen<ui_battle_main>, Unlock, "04");
    AddActionQ_AddWaitTime(1);
    Say("outfield_tutorial_1");
    CompleteWhen(AtOnce);
}

void TutorialManager::PatrolTutorial() {
    When(IsOnTop<ui_main>, SelectBattleTab);
    Say("patrol_tutorial_0");
    When(AtOnce, BackdatePatrol);
    When(
        IsOpen<ui_main>, [] { LockTo(BattleTab().code_btn_patrol); }, "01");
    When(IsOpen<ui_patrol_popup>, Unlock, "02");
    Say("patrol_tutorial_1", HighlightPatrolButton(&ui_patrol_popup::code_upbtn_patrol_immediately));
    Say("patrol_tutorial_2", HighlightPatrolButton(&ui_patrol_popup::code_upbtn_get_reward));
    When(
        IsOpen<ui_patrol_popup>, [] { LockTo(The<ui_patrol_popup>().code_upbtn_get_reward->button); }, "03");
    CompleteWhen(IsOpen<ui_confirm_reward>);
}

} // namespace velmora
