/*
 * Scripts the tutorials for the first draw, the hero line-up, levelling and equipping. Each
 * tutorial lays out its steps in order with When and Say: a condition to wait for, then an action,
 * which mostly locks input to one control or releases it. Conditions and actions look their
 * windows up when they are called, so a step has to wait for the window it is about to use. State
 * that passes from one step to another sits in a shared_ptr that both capture.
 */
#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/data/RewardTables.h"
#include "game/record/UserData.h"
#include "game/screens/equipment/ui_select_equip.h"
#include "game/screens/hero/UIMainHeroBreak.h"
#include "game/screens/hero/UIUnitDetailHeroBreak.h"
#include "game/screens/hero/ui_change_slot.h"
#include "game/screens/hero/ui_unit_detail_menu.h"
#include "game/screens/lobby/UIMainBattleBreak.h"
#include "game/screens/randombox/UIMainRandomBoxBreak.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/UIUtility.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "game/utility/VLUtility_Random.h"

namespace velmora {

using namespace TutorialSteps;

namespace {

constexpr auto ShowsHeroTab = ShowsTab<&ui_main::code_obj_hero_break>;
constexpr auto ShowsBattleTab = ShowsTab<&ui_main::code_obj_battle_break>;
constexpr auto ShowsBoxTab = ShowsTab<&ui_main::code_obj_randombox_break>;

UIMainRandomBoxBreak& BoxTab() {
    return *The<ui_main>().randomBox;
}

UIUnitDetailHeroBreak& HeroPage() {
    return *The<ui_unit_detail_menu>().hero;
}

// Dereferences the newest ui_change_slot, so it may only be asked while that window is open.
bool HasSelectedHero() {
    return The<ui_change_slot>().selectedUnitIcon != nullptr;
}

/// Eight draws, and two heroes whom everybody gets.
Packet_Reward RollFirstDraw() {
    Packet_Reward reward = DM::Instance->randomBoxItemData.MakeRewardPacket("tutorialRandomBox", 8);
    // Added after the random items and then shuffled in, so that the two fixed heroes do not
    // simply stand at the end.
    for (const char* hero : {"005_cecilia", "046_salem"})
        reward.Add(GeneratedReward{.resourceType = ResourceType::unit, .s = hero, .i = 1}, false);
    VLUtility::Shuffle(reward.rewardItems);
    return reward;
}

// Switches the ten-draw button between the free offer and its regular state. Both directions
// replace the click listener, so whoever turns the offer on must call this again with isFree false
// and the regular handler.
void WireTenDraws(bool isFree, Action onClick) {
    UpgradeButton3& tenDraws = *BoxTab().code_upbtn_random_box_10;
    tenDraws.SetTutorialMode(isFree);
    // The gift is not charged, so the button shows no price while it offers it.
    tenDraws.ShowResourceGroup(!isFree);
    if (isFree)
        tenDraws.SetText(Locale::Get("ui.main.randomBox.try.free", 10));
    else
        BoxTab().Refresh();
    tenDraws.button->onClick.Clear();
    VLUtility::AddListenerWithSound(tenDraws.button->onClick, BoxTab().parent, tenDraws.Object(), std::move(onClick));
}

} // namespace

void TutorialManager::PickupTutorial() {
    // Set by the tap and read by a later step, hence shared by both closures.
    const auto isFinished = std::make_shared<bool>(false);
    const auto draw = [this, isFinished] {
        UserData& player = *UserData::MyUserData;
        player.UseResource({{.resourceType = ResourceType::gem, .i = 0}});
        const Packet_Reward reward = RollFirstDraw();
        // One save stores the gift and the completion, so that quitting cannot earn a second gift.
        MarkCleared();
        player.AddReward(reward);
        *isFinished = true;
        BoxTab().ShowRandomBox(reward);
        BoxTab().Refresh();
    };
    const auto offerDraw = [draw] {
        LockTo(BoxTab().code_upbtn_random_box_10->button);
        WireTenDraws(true, draw);
    };
    const auto endOffer = [this] {
        CompleteMidway("04_Clear");
        WireTenDraws(false, [tab = Handle(&BoxTab())] { tab->OnClick_code_upbtn_random_box_10(); });
    };

    Say("pickup_tutorial_0");
    When(
        IsOpen<ui_main>, [] { LockTo(The<ui_main>().code_btn_randombox); }, "01");
    When(ShowsBoxTab, Unlock, "02");
    Say("pickup_tutorial_1");
    When(ShowsBoxTab, offerDraw, "03");
    When([isFinished] { return IsOpen<ui_main>() && *isFinished; }, endOffer);
    // Waits for the reveal to appear and only then for it to end, since "not showing" is also true
    // before it has begun.
    When([] { return BoxTab().IsShowingRandomBox(); }, {}, "05");
    When([] { return !BoxTab().IsShowingRandomBox(); }, {}, "06");
    CompleteWhen(AtOnce);
}

// Uses the dialogs _0 and _1 of the prefix and the step labels 01 and 02, so callers go on from _2
// and 03. For "levelup_tutorial" the first dialog is "levelup_tutorial_0".
void TutorialManager::LeadToHeroTab(const std::string& dialogPrefix) {
    When(IsOnTop<ui_main>);
    Say(dialogPrefix + "_0");
    When(
        IsOnTop<ui_main>, [] { LockTo(The<ui_main>().code_btn_hero); }, "01");
    When(ShowsHeroTab, Unlock, "02");
    Say(dialogPrefix + "_1");
}

// Adds the steps 03 and 04; callers go on from 05 with the detail window of the first slot's hero
// open. That slot must exist, as at(0) throws on an empty list.
void TutorialManager::LeadToFirstHero(const std::string& dialogPrefix) {
    LeadToHeroTab(dialogPrefix);
    When(
        ShowsHeroTab, [] { LockTo(The<ui_main>().hero->slotUnitIconList.at(0)->icon); }, "03");
    When(IsOpen<ui_unit_detail_menu>, Unlock, "04");
}

void TutorialManager::PositionTutorial() {
    // isClicked tells the last step that the battle button was tapped; action is kept so that the
    // same step can take the listener off again.
    struct Run {
        bool isClicked = false;
        ListenerId action{};
    };
    const auto run = std::make_shared<Run>();
    const auto battleClick = []() -> Event<>& { return The<ui_main>().battle->code_upbtn_battle->button->onClick; };
    const auto offerBattle = [=] {
        LockToBattleButton();
        run->action = battleClick().Add([run] { run->isClicked = true; });
    };

    LeadToHeroTab("position_tutorial");
    When(
        ShowsHeroTab, [] { LockTo(The<ui_main>().hero->code_btn_change_slot); }, "03");
    When(IsOpen<ui_change_slot>, Unlock, "04");
    Say("position_tutorial_2");
    When(
        IsOpen<ui_change_slot>, [] { LockTo(The<ui_change_slot>().slotUnitIconList.at(2)->icon); }, "05");
    When(HasSelectedHero, Unlock, "06");
    When(
        HasSelectedHero, [] { LockTo(The<ui_change_slot>().unslotUnitIconList.at(0)->icon); }, "07");
    // The exchange counts as done when the selection that the third slot's tap made is empty
    // again.
    When(std::not_fn(HasSelectedHero), Unlock, "08");
    Say("position_tutorial_3");
    When(
        std::not_fn(HasSelectedHero), [] { LockTo(The<ui_change_slot>().code_btn_save); }, "09");
    When(IsClosed<ui_change_slot>, [this] { CompleteMidway("10_Clear"); });

    Say("position_tutorial_4");
    When(
        IsOpen<ui_main>, [] { LockTo(The<ui_main>().code_btn_battle); }, "11");
    When(ShowsBattleTab, Unlock, "12");
    When(ShowsBattleTab, offerBattle, "13");
    When([run] { return IsOpen<ui_main>() && run->isClicked; },
         [=, this] {
             Complete();
             battleClick().Remove(run->action);
         });
}

void TutorialManager::LevelupTutorial() {
    const auto lastLevel = std::make_shared<int>(0);
    const auto shownLevel = [] { return The<ui_unit_detail_menu>().userUnitData->level; };
    // The level is read when the step runs, because the detail window need not be open while the
    // steps are being laid out.
    const auto offerLevel = [=] {
        *lastLevel = shownLevel();
        LockTo(HeroPage().code_upbtn_level_up->button);
    };

    LeadToFirstHero("levelup_tutorial");
    // Checked once the hero page is open. A hero who cannot be levelled ends the tutorial here;
    // otherwise step 06 would wait for a level that does not change.
    CompleteUnless([] { return HeroPage().CanLevelUp(); });
    Say("levelup_tutorial_2");
    When(IsOpen<ui_unit_detail_menu>, offerLevel, "05");
    When([=] { return IsOpen<ui_unit_detail_menu>() && shownLevel() != *lastLevel; }, Unlock, "06");
    Say("levelup_tutorial_3");
    CompleteWhen(AtOnce);
}

void TutorialManager::EquipTutorial() {
    LeadToFirstHero("equip_tutorial");
    CompleteUnless([] { return HeroPage().code_icon_equip_1_weapon_empty->Owner().IsActiveInHierarchy(); });
    Say("equip_tutorial_2");
    When(
        IsOpen<ui_unit_detail_menu>, [] { LockTo(HeroPage().code_icon_equip_1_weapon_empty); }, "05");
    When(IsOpen<ui_select_equip>, Unlock, "06");
    // GetFirstEquipItem below needs an item in the list, so an empty list ends the tutorial before
    // it is called.
    CompleteUnless([] { return !The<ui_select_equip>().equipItems.empty(); });
    Say("equip_tutorial_3");
    When(
        IsOpen<ui_select_equip>, [] { LockTo(The<ui_select_equip>().GetFirstEquipItem().code_btn_change); }, "07");
    When(IsClosed<ui_select_equip>, Unlock, "08");
    Say("equip_tutorial_4");
    CompleteWhen(AtOnce);
}

} // namespace velmora
