/*
 * Follows a draw from payment through the dough scene and the hero reveals to the result screen,
 * and also covers the dialogue and the guild box. Rewards are credited before the scene plays, so
 * the tests can skip, close or hurry it and still compare the account with fixed sums. The helpers
 * form one path: Present starts a scene with known entries, SkipScene or Squeeze moves it along,
 * TapOnToResult passes the reveals, and CloseResult returns to the lobby. A helper relies on the
 * state in which the one before it left the game.
 */
#include "engine/scene/Scenes.h"
#include "game/data/DM.h"
#include "game/data/UnitTables.h"
#include "game/screens/randombox/RandomBoxResultInfo.h"
#include "game/screens/randombox/RandomBoxSceneController.h"
#include "game/screens/randombox/UIMainRandomBoxBreak.h"
#include "game/screens/randombox/ui_main_randombox.h"
#include "game/screens/randombox/ui_random_box_character.h"
#include "game/screens/randombox/ui_random_box_character_dialogue.h"
#include "game/screens/randombox/ui_random_box_character_push.h"
#include "game/screens/randombox/ui_random_box_character_result.h"
#include "game/services/CameraManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

GeneratedReward Hero(const std::string& id) {
    return {.resourceType = ResourceType::unit, .s = id, .i = 1};
}

GeneratedReward Stones(const std::string& heroId, int count) {
    return {.resourceType = ResourceType::soulStone, .s = SoulStoneId(heroId), .i = count};
}

class DrawTest : public GameTest {
protected:
    void SetUp() override {
        // The record is read at the restart, so it must be set first. One draw costs 300 and ten
        // cost 3000, so 6299 pays for two singles and one ten, leaving 2699.
        options.record = R"({"gem": 6299})";
        Restart();
        game->Tap("code_btn_randombox");
    }

    static UIMainRandomBoxBreak& Tab() { return *UIManager::Latest<ui_main>()->randomBox; }
    static auto Result() { return UIManager::Latest<ui_random_box_character_result>(); }
    static bool IsOn(std::string_view path) { return static_cast<bool>(Scenes::FindObject(path)); }

    /// In halves of a hero, since the smallest prize is 10 soul stones and a hero is worth 20.
    static int Wealth() {
        int stones = 0;
        for (const Packet_Item& item : User().itemList)
            stones += item.strId.starts_with(SoulStoneId("")) ? item.count : 0;
        // For example, 30 stones and two heroes make 3 + 4 = 7. A hero who turns into 20 stones
        // adds 2, the same as a new one, so the sum does not depend on who was already owned.
        return stones / 10 + 2 * static_cast<int>(User().userUnitData.size());
    }

    void Present(const RewardList& entries) {
        const Packet_Reward reward = Packet_Reward().Add(entries, false);
        // The account is credited here, as a paid draw would have done, before the scene is shown;
        // the scene itself must add nothing.
        UserData::MyUserData->AddReward(reward);
        Tab().ShowRandomBox(reward);
        ASSERT_TRUE(game->WaitUntil([] { return Tab().IsShowingRandomBox(); }, 1));
    }

    void Squeeze() {
        game->WaitFor("ui_random_box_character_push", 7);
        game->Tap("ui_random_box_character_push_overlay");
    }

    // Two skips are needed because the scene stops for the squeeze: the first leads up to it, the
    // second passes what follows it.
    void SkipScene() {
        game->Tap("skipBtn");
        Squeeze();
        game->Tap("skipBtn");
    }

    void TapOnToResult() {
        // The scene must be over before the loop looks for a reveal; otherwise it would find none
        // yet and go straight to the last check. When no hero is worth a reveal, the loop does not
        // run at all.
        ASSERT_TRUE(game->WaitUntil([] { return !Tab().IsShowingRandomBox(); }, 5));
        while (UIManager::Latest<ui_random_box_character>()) {
            game->Tap("code_btn_next");
            game->Wait(0.5f);
        }
        ASSERT_TRUE(Result());
    }

    void CloseResult() {
        game->Tap("code_btn_ok");
        game->RunFrames();
        // The lobby must be the sole screen left and the main camera must run again, so a window
        // or scene left behind fails here.
        EXPECT_THAT(UIManager::Instance->GetCurrentPath(), ElementsAre("ui_main"));
        EXPECT_TRUE(CameraManager::Instance->IsRunning());
    }
};

TEST_F(DrawTest, DrawsArePaidAndCreditedOnceWhileTheGemsLast) {
    for (const auto& [button, count, gemsLeft] :
         {std::tuple("code_upbtn_random_box_1", 1, 5999), std::tuple("code_upbtn_go_random_box", 1, 5699),
          std::tuple("code_upbtn_random_box_10", 10, 2699)}) {
        // The second button sits on the result screen and is pressed while that is open. The
        // ten-draw button belongs to the tab, so the result has to be closed first.
        if (count == 10)
            CloseResult();
        const int before = Wealth();
        game->Tap(button);
        // Taken right after the tap, while the scene is still to come. The later comparison with
        // it shows that watching the scene pays nothing more.
        const int credited = Wealth();
        // A single draw gives between 10 stones, worth 1, and a whole hero, worth 2; ten draws
        // therefore give 10 to 20.
        EXPECT_THAT(credited - before, testing::AllOf(testing::Ge(count), testing::Le(2 * count)));

        Squeeze();
        TapOnToResult();
        EXPECT_EQ(std::ssize(Result()->resultInfos), count);
        EXPECT_EQ(Wealth(), credited);
        EXPECT_EQ(User().gem, gemsLeft);
    }
    // After a ten-draw this button offers ten again, which 2699 gems do not cover, while a single
    // draw at 300 is still open.
    EXPECT_FALSE(Result()->code_upbtn_go_random_box->isButtonInteractable);
    CloseResult();
    EXPECT_TRUE(Tab().code_upbtn_random_box_1->isButtonInteractable);
    EXPECT_FALSE(Tab().code_upbtn_random_box_10->isButtonInteractable);
}

TEST_F(DrawTest, SkippingAtAnyMomentLeadsToOneResult) {
    // Early, on either side of where the skip leads, and in the frames about the timeline's own finish.
    for (const auto& [introTime, finaleTime] :
         {std::pair(0.3f, 8.2f), {3.f, 9.6f}, {5.7f, 10.94f}, {5.78f, 10.96f}, {5.8f, 10.98f}}) {
        SCOPED_TRACE(introTime);
        Present({Hero("013_nepe")});
        const Handle<RandomBoxSceneController> scene = Scenes::FindComponent<RandomBoxSceneController>();
        const auto skipAt = [&](float time) {
            ASSERT_TRUE(game->WaitUntil([&] { return scene->Owner().GetComponent<Timeline>()->GetTime() >= time; }, 7));
            ASSERT_TRUE(scene->skipBtn->IsRunning());
            // The click is invoked directly in the frame where the timeline reaches the wanted
            // time, since a tap played out over further frames could miss these narrow moments.
            scene->skipBtn->onClick.Invoke();
        };
        skipAt(introTime);
        Squeeze();
        skipAt(finaleTime);
        TapOnToResult();
        CloseResult();
    }
    // Nepe is already owned, so each of the five rounds is worth 20 stones. Any other total would
    // mean that a skip paid twice or lost a reward.
    EXPECT_EQ(User().GetInvenItemCount(SoulStoneId("013_nepe")), 100);
}

TEST_F(DrawTest, OnlyAWholeEpicHeroEndsInTheSpecialLight) {
    // Ten stones are half a hero and keep the default light, while the draw that holds twenty, a
    // hero's full worth, gets the special one.
    const std::pair<RewardList, bool> draws[] = {
        {{Hero("036_leo")}, true},
        {{Hero("048_lucrecia")}, true},
        {{Stones("052_saya", 10)}, false},
        {{Hero("012_tepes")}, false},
        {{Hero("013_nepe"), Stones("052_saya", 20)}, true},
    };
    for (const auto& [entries, isSpecial] : draws) {
        SCOPED_TRACE(entries.back().s);
        Present(entries);
        const auto scene = Scenes::FindComponent<RandomBoxSceneController>();
        EXPECT_EQ(scene->lightRaySpecial->IsActive(), isSpecial);
        // Exactly one of the two lights may be on, so this is the opposite of the line above.
        EXPECT_NE(scene->lightRayDefault->IsActive(), isSpecial);
        EXPECT_EQ(scene->shootingStar10Group->IsActive(), entries.size() > 1);
        SkipScene();
        TapOnToResult();
        CloseResult();
    }
}

TEST_F(DrawTest, TheDoughFollowsTheDragAsFarAsItStretches) {
    Present({Hero("013_nepe")});
    game->WaitFor("ui_random_box_character_push", 7);
    const ObjectHandle body = Scenes::FindObject("doughModel");
    // A point at the height of the dough's bone, in the body's own space. Turned into world space
    // again later, it shows how far the top has been pulled.
    const Vec3 top(0, Scenes::FindObject("catDoughBone")->LocalPosition().y, 0);
    const Vec3 base = body->Position();
    const Vec3 rest = body->LocalToWorld(top);

    game->Press({100, 400});
    // The first drag of 150 pixels pulls by 0.5, so 300 pixels make one unit. The second is (300,
    // 400), 500 pixels long and worth about 1.67, but the pull stops at length 1 and keeps its
    // direction: (0.6, 0.8).
    for (const auto& [pointer, pull] :
         {std::pair(Vec2(250, 400), Vec3(0.5f, 0, 0)), {Vec2(400, 800), Vec3(0.6f, 0.8f, 0)}}) {
        game->Move(pointer);
        game->Wait(2);
        EXPECT_LT(glm::distance(body->LocalToWorld(top) - rest, pull), 0.08f);
        // A point level with the foot keeps its height, so the body stretches without tipping
        // over.
        EXPECT_NEAR(body->LocalToWorld(kRight).y, base.y, 0.01f);
    }
}

TEST_F(DrawTest, TheRevealShowsEachNotableHeroInItsOwnGradeAndTheResultAll) {
    // Set before the draw, because at this star grade there is nothing left to gather for and the
    // card must read MAX.
    User().FindUnit("022_neel")->starType = StarType::s5;
    Present({Hero("012_tepes"), Hero("013_nepe"), Hero("043_mikel"), Hero("012_tepes"), Stones("052_saya", 10),
             Hero("022_neel")});
    SkipScene();
    game->WaitFor("ui_random_box_character", 1);
    // Of the six entries three get a reveal. Tepes comes twice and is new just the first time;
    // Nepe, the stones and Neel are passed over.
    for (const auto& [name, isLegend, isNew] :
         {std::tuple("Tepes", true, true), {"Mikel", false, true}, {"Tepes", true, false}}) {
        game->Wait(4);
        EXPECT_TRUE(ScreenReader::Shows(name));
        EXPECT_EQ(IsOn("code_obj_legend_group"), isLegend);
        EXPECT_NE(IsOn("code_obj_common_group"), isLegend);
        EXPECT_EQ(ScreenReader::Shows("NEW"), isNew);
        game->Tap("code_btn_next");
    }

    game->WaitFor("ui_random_box_character_result", 1);
    std::vector<std::string> gauges, marks;
    for (const auto& card : Result()->resultInfos) {
        gauges.push_back(card->code_text_random_box_gauge->text);
        // Common heroes and soul stones have the plain card.
        marks.emplace_back("-");
        // A card without an active mark keeps the "-" put in above.
        for (const auto& [mark, grade] :
             {std::pair{card->code_img_rare, "rare"}, {card->code_img_epic, "epic"}, {card->code_img_legend, "legend"}})
            if (mark->Owner().IsActive())
                marks.back() = grade;
    }
    // The gauges show the totals after the whole draw: even the first Tepes card reads 20/20,
    // owing to the 20 stones from the second. Mikel is new and came once, so his stays at 0/20.
    EXPECT_THAT(gauges, ElementsAre("20/20", "20/20", "0/20", "20/20", "10/20", "MAX"));
    EXPECT_THAT(marks, ElementsAre("legend", "-", "-", "legend", "-", "-"));
    EXPECT_EQ(Result()->resultInfos[4]->code_text_get_number->text, "×10");
}

TEST_F(DrawTest, ARevealThatIsClosedFromOutsideStillLeadsToTheResult) {
    Present({Hero("012_tepes"), Hero("043_mikel")});
    SkipScene();
    game->WaitFor("ui_random_box_character", 1);
    // Closing the first reveal directly bypasses its next button while a second hero is still
    // waiting. CloseResult can find its button only if the result has opened anyway.
    UIManager::Latest<ui_random_box_character>()->Close();
    game->Wait(1);
    CloseResult();
}

TEST_F(DrawTest, TheDialogueSpeaksAndClosesItself) {
    UIManager::Open<ui_random_box_character_dialogue>()->SetUnitData(*DM::Instance->unitData["050_arzen"]);
    game->Wait(1);
    EXPECT_TRUE(ScreenReader::Shows("You wished upon a star."));
    EXPECT_TRUE(IsOn("code_obj_logo_noble"));
    // No tap is made, so the dialogue must end by itself within these seconds.
    game->Wait(6);
    EXPECT_THAT(UIManager::Instance->GetCurrentPath(), ElementsAre("ui_main"));
}

TEST_F(DrawTest, TheGuildBoxPaysOnceWatchedOrSkipped) {
    const Handle<ui_main> lobby = UIManager::Latest<ui_main>();
    const auto box = UIManager::Open<ui_main_randombox>();
    for (const bool skips : {false, true}) {
        const int gems = User().gem;
        lobby->HideUI();
        box->StartScene(Packet_Reward().Add({.resourceType = ResourceType::gem, .i = 7}, true));
        if (skips)
            game->Tap("code_btn_skip");
        game->WaitFor("ui_confirm_reward", 4);
        // The skip is called once more when the reward window is already up, both after watching
        // and after skipping. The gems must still rise by 7, not 14.
        box->OnClick_code_btn_skip();
        game->Wait(4);
        game->TapAt({270, 60});
        EXPECT_EQ(User().gem, gems + 7);
        // The lobby was hidden before the scene began, so being active again shows that the box
        // brought it back.
        EXPECT_TRUE(lobby->code_obj_main->IsActive());
    }
}

} // namespace
} // namespace velmora
