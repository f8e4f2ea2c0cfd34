/*
 * Plays tutorials in a running game and checks when they start, what they lock input to, how they
 * end and what they leave in the player's record. Most tests take the same path: shape User(),
 * store it with MakeDue, Restart, then let a simulated player act through PlayUntil until a
 * condition holds. Changes to the record come before MakeDue because that is the call that saves
 * it. What a tutorial points at is read from InputManager::currentInputLock, which is shared by
 * the whole game.
 */
#include "game/tutorial/TutorialTest.h"

#include "engine/core/Files.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/BattleConfigData.h"
#include "game/screens/battle/ui_select_card.h"
#include "game/screens/hero/ui_change_slot.h"
#include "game/tutorial/ui_tutorial_mini_dialog.h"

namespace velmora {
namespace {

using namespace TutorialSteps;

class TutorialManagerTest : public TutorialTest {
protected:
    /// Plays a tutorial that cannot be finished as written, and expects to be let go in this window.
    void ExpectEarlyEnd(const std::string& id, int floorsCleared, const std::string& window) {
        MakeDue(id, floorsCleared);
        Restart();
        // A failed ASSERT leaves only this helper and not the test that called it, so the callers
        // make this call their last statement.
        ASSERT_TRUE(PlayUntil([&] { return IsCleared(id); }));
        game->Wait(1);
        EXPECT_EQ(UIManager::Instance->GetLatestUI()->uiWindowInfo.uiName, window);
        EXPECT_FALSE(IsLocked());
    }
};

TEST_F(TutorialManagerTest, NothingStartsWhileTutorialsAreOff) {
    game->Wait(1);
    EXPECT_EQ(Runner().currentTutorialData, nullptr);
    EXPECT_FALSE(Runner().CheckReadyToStartTutorial("0010_battle_control"));
    EXPECT_TRUE(Runner().AbleToOpenSuddenPopup());
    // Instance already holds a manager at this point, and constructing another one beside it must
    // throw.
    EXPECT_THROW(TutorialManager(), std::exception);
}

TEST_F(TutorialManagerTest, AnAbortLeavesTheProgressAndFreesTheScreen) {
    const std::string id = "1000040_patrol_tutorial";
    MakeDue(id, 7);
    Restart();
    // The abort is tried at two stages, with the dialog open and with the input locked. The second
    // round also shows that an aborted tutorial can be started again.
    for (const auto stopAt : {IsOpen<ui_tutorial_mini_dialog>, IsLocked}) {
        Runner().StartTutorial(id);
        ASSERT_TRUE(PlayUntil(stopAt));
        EXPECT_FALSE(Runner().AbleToOpenSuddenPopup());
        // A tutorial that is running does not count as ready to start. After the abort the same
        // question gets the opposite answer, because the progress was not marked as cleared.
        EXPECT_FALSE(Runner().CheckReadyToStartTutorial(id));

        Runner().AbortTutorial();
        EXPECT_TRUE(IsClosed<ui_tutorial_mini_dialog>());
        EXPECT_FALSE(IsLocked());
        EXPECT_TRUE(Runner().CheckReadyToStartTutorial(id));
    }
}

TEST_F(TutorialManagerTest, CompletingAnEarlierTutorialKeepsTheLaterProgress) {
    MakeDue("0040_battle_control_4", 3);
    Restart();
    // The record already stands beyond 0030 when the earlier 0021 is played by hand. If completing
    // it simply overwrote the progress, 0030 would no longer count as cleared.
    Runner().StartTutorial("0021_pickup_tutorial");
    Runner().CurrentTutorialCompleted(true);
    EXPECT_TRUE(IsCleared("0030_battle_control_3"));
}

TEST_F(TutorialManagerTest, TheFirstDrawIsFreeOnlyOnceAndReportsItsSteps) {
    // This is exactly the price of the later draw of ten: the tutorial's draw must leave all 3000,
    // and the one tapped by hand must take them down to 0.
    User().gem = 3000;
    MakeDue("0021_pickup_tutorial", 2);
    Restart();
    ASSERT_TRUE(PlayUntil([] { return ScreenReader::IsOpen("ui_random_box_character"); }));
    EXPECT_EQ(User().gem, 3000);
    EXPECT_TRUE(User().FindUnit("005_cecilia") && User().FindUnit("046_salem"));
    const std::string events = ReadFile(dataFolder / "events.log").value();
    // Each label is searched for anywhere in the log, so this proves that every step was reported
    // but not in which order.
    for (const std::string label : {"01", "02", "03", "04_Clear", "05", "06", "Clear"})
        EXPECT_THAT(events, testing::HasSubstr("tutorial_0000021_" + label));

    // With the following tutorial marked as cleared, the player can get back to ui_main and the
    // draw button can be tapped without guidance.
    User().gameProgress.SetTutorialProgress(TutorialCategory::main, "0022_position_tutorial",
                                            TutorialProgressType::Cleared);
    ASSERT_TRUE(PlayUntil(IsOnTop<ui_main>));
    game->Tap("code_upbtn_random_box_10");
    EXPECT_EQ(User().gem, 0);
}

TEST_F(TutorialManagerTest, AHeroInAScrolledListStaysInReachWhileItIsPointedAt) {
    // These twelve heroes make the list longer than its view; the check for "too few heroes to
    // scroll" below guards that assumption.
    for (const char* hero : {"005_cecilia", "013_nepe", "022_neel", "046_salem", "012_tepes", "014_selachi", "016_teru",
                             "036_leo", "038_greg", "043_mikel", "044_pamela", "047_yarka"})
        Give(ResourceType::unit, hero);
    MakeDue("0022_position_tutorial", 2);
    Restart();
    // Seat and hero are looked up anew at each call rather than kept, so they follow the window if
    // it rebuilds its lists.
    const auto seat = [] { return The<ui_change_slot>().slotUnitIconList.at(2)->icon->Object(); };
    const auto firstHero = [] { return The<ui_change_slot>().unslotUnitIconList.at(0)->icon->Object(); };
    const auto isLockedTo = [](const std::function<ObjectHandle()>& icon) {
        // The open window is checked first, so icon() reaches into ui_change_slot only when there
        // is one.
        return IsOpen<ui_change_slot>() && InputManager::currentInputLock.lockExceptTrans == icon();
    };
    // The result is empty when no point on the screen reaches the button, which is how the test
    // tells that an icon is covered or out of reach.
    const auto tapOn = [](ObjectHandle icon) { return ScreenReader::PointThatReaches(icon->Find("code_btn_icon")); };
    ASSERT_TRUE(PlayUntil([&] { return isLockedTo(seat); }));
    // The player has scrolled the heroes to their end as the tutorial points at a seat.
    const Handle<ScrollView> list = firstHero()->GetComponentInParent<ScrollView>();
    list->SetNormalizedPosition({NAN, 0});
    game->RunFrames(2);
    const auto inView = [&] {
        // The parent of the content is the visible part of the list. Only the centre of the icon
        // has to lie in it, so a hero cut by less than half still counts as in view.
        const Area view = Rectangle::On(*list->content->Object()->Parent())->ScreenArea();
        return view.Contains(Rectangle::On(*firstHero())->ScreenArea().Center());
    };
    ASSERT_FALSE(inView()) << "too few heroes to scroll";

    game->TapAt(tapOn(seat()).value());
    ASSERT_TRUE(PlayUntil([&] { return isLockedTo(firstHero); }));
    game->RunFrames(2);
    EXPECT_TRUE(inView());
    // A drag that begins on the hero does not scroll it away again.
    const Vec2 onHero = tapOn(firstHero()).value_or(Vec2(0));
    game->Drag(onHero, onHero + Vec2(0, 400));
    game->RunFrames(2);
    EXPECT_TRUE(inView());
    EXPECT_TRUE(tapOn(firstHero()));
    EXPECT_TRUE(PlayUntil([] { return IsCleared("0022_position_tutorial"); }));
}

TEST_F(TutorialManagerTest, ALevelThatCannotBePaidIsSkipped) {
    User().gold = 0;
    ExpectEarlyEnd("1000010_levelup_tutorial", 3, "ui_unit_detail_menu");
}

TEST_F(TutorialManagerTest, ALevelOverTheCapIsSkipped) {
    // Gold and experience are plentiful, so only the level can be what stops the tutorial.
    User().gold = User().heroExp = 1e6;
    User().FindUnit("048_lucrecia")->level = 11;
    ExpectEarlyEnd("1000010_levelup_tutorial", 3, "ui_unit_detail_menu");
}

TEST_F(TutorialManagerTest, AHeroWhoIsArmedNeedsNoWeapon) {
    Give(ResourceType::equipment, "t1_weapon_rangedAttacker");
    // Give does not return the sid of the new weapon, so it is read back from the first entry of
    // the list.
    User().equipmentManager.Equip(User().equipmentManager.GetList().at(0)->sid, "048_lucrecia");
    ExpectEarlyEnd("1000020_equip_tutorial", 3, "ui_unit_detail_menu");
}

TEST_F(TutorialManagerTest, AnEmptyWeaponListIsNotPointedAt) {
    // The player owns a weapon, but one for tankers, while the hero carries one for ranged
    // attackers. The selection window therefore opens with nothing to point at, and the tutorial
    // ends there.
    Give(ResourceType::equipment, "t1_weapon_tanker");
    ExpectEarlyEnd("1000020_equip_tutorial", 3, "ui_select_equip");
}

TEST_F(TutorialManagerTest, ADungeonThatIsWonIsNotPointedAt) {
    User().gameProgress.fieldProgress = 1;
    ExpectEarlyEnd("1000030_outfield_tutorial", 6, "ui_battle_field");
}

TEST_F(TutorialManagerTest, TheAwakeningCardIsLitWithTheBadgeOverItsEdge) {
    MakeDue("0010_battle_control", 0);
    Restart();
    const auto pointsAtACard = [] {
        return IsOpen<ui_select_card>() && TouchFeedback::Instance->ShownPawAlarm() &&
               InputManager::currentInputLock.lockExceptTrans;
    };
    PlainPlayer player(*game);
    // The card appears only in the course of a battle, so this allows 600 turns, ten times as many
    // as PlayUntil.
    for (int turn = 0; turn < 600 && !pointsAtACard(); ++turn)
        player.Play(0.1f);
    ASSERT_TRUE(pointsAtACard());
    const ObjectHandle card = InputManager::currentInputLock.lockExceptTrans;
    const auto areaOf = [](ObjectHandle object) { return Require(Rectangle::On(*object)).ScreenArea(); };
    const Area lit = areaOf(TouchFeedback::Instance->ShownPawAlarm()->Find("hole"));
    // The badge sticks out over the card, so it is measured by itself; lighting the card alone
    // would cut it off.
    for (const ObjectHandle part : {card, card->Find("code_obj_grade_awake")->Find("badge")}) {
        const Area shown = areaOf(part);
        // A rectangle lies within another if its min and max corners do, so two points are enough.
        // Growing the lit area by one unit forgives rounding at the edge.
        EXPECT_TRUE(lit.Grown(Vec2(1)).Contains(shown.min) && lit.Grown(Vec2(1)).Contains(shown.max)) << part->name;
    }
}

TEST_F(TutorialManagerTest, TheBattleTabIsBroughtBackForItsButtons) {
    MakeDue("0040_battle_control_4", 7);
    Restart();
    game->Tap("ui_review_popup/code_btn_close");
    for (const std::string id :
         {"1000000_clear_reward_tutorial", "1000030_outfield_tutorial", "1000040_patrol_tutorial"}) {
        // Leaving for the hero tab hides the buttons that these tutorials point at, so each one
        // has to bring the battle tab back first.
        game->Tap("ui_main/code_btn_hero");
        Runner().StartTutorial(id);
        ASSERT_TRUE(PlayUntil(IsLocked)) << id;
        EXPECT_TRUE(InputManager::currentInputLock.lockExceptTrans->IsActiveInHierarchy()) << id;
        // Without the abort the lock would last into the next round, where PlayUntil(IsLocked)
        // would succeed at once.
        Runner().AbortTutorial();
    }
}

TEST_F(TutorialManagerTest, TheTopLevelLeavesAnOpenCardWindowItsPause) {
    const std::string id = "1000050_levelMax_tutorial";
    MakeDue(id, 4);
    Restart();
    game->Tap("code_upbtn_battle");
    game->WaitFor("ui_battle_main");
    game->Wait(1);
    Battle& battle = *The<ui_battle_main>().battle;
    MaxOutLucrecia();
    // The card window opens and pauses the battle while the tutorial for the top level is
    // starting. The tutorial must not lift that pause when it ends; only closing the card window
    // may.
    battle.ShowPickUp(DM::Instance->battlePickUpData["ability_common"], 3);

    game->WaitFor("ui_tutorial_mini_dialog");
    ASSERT_TRUE(PlayUntil(IsClosed<ui_tutorial_mini_dialog>));
    game->Wait(1);
    EXPECT_TRUE(IsCleared(id));
    EXPECT_TRUE(IsOpen<ui_select_card>() && battle.IsPause());
    ASSERT_TRUE(PlayUntil(IsClosed<ui_select_card>));
    EXPECT_FALSE(battle.IsPause());
}

TEST_F(TutorialManagerTest, AHeroAtTheTopLevelIsSeenWhenAnyUnitRenewsItsCards) {
    MakeDue("1000050_levelMax_tutorial", 4);
    Restart();
    game->Tap("code_upbtn_battle");
    game->WaitFor("ui_battle_main");
    const UnitManager& units = *The<ui_battle_main>().battle->unitManager;
    // Both lists are read with front() below, which is undefined on an empty list, so the test
    // waits for the first enemy.
    ASSERT_TRUE(game->WaitUntil([&] { return !units.enemyUnitList.empty(); }));
    // The cards are written straight into the list, which tells nobody about them. The check
    // further down confirms that no tutorial has started from this alone.
    units.allyUnitList.front()->unitAbilityDataList.assign(BattleConfigData::Instance().maxAbilityLevel - 1,
                                                           DM::Instance->abilityData["048_lucrecia_attack"]);
    ASSERT_EQ(Runner().currentTutorialData, nullptr);

    // An enemy renews its cards with an empty list, yet the ally's level must be noticed.
    units.enemyUnitList.front()->RenewAbilityDataList({});
    ASSERT_TRUE(Runner().currentTutorialData);
    EXPECT_EQ(Runner().currentTutorialData->strId, "1000050_levelMax_tutorial");
}

} // namespace
} // namespace velmora
