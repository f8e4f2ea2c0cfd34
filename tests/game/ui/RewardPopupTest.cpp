/*
 * Checks the window that presents rewards, from crediting the player through revealing the icons
 * to closing, and the balloon that describes an icon. Give hands rewards over through
 * GiveRewardWithUI and returns the window that this opened, while gemsBefore and closings record
 * what the tests compare with afterwards. A handle to a closed window tests as false, which is how
 * the tests see that it is gone.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Rectangle.h"
#include "game/data/Locale.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/ui_confirm_reward.h"
#include "game/ui/dialogs/ui_item_desc_balloon.h"
#include "game/ui/widgets/icon_base.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

class RewardPopupTest : public GameTest {
protected:
    static constexpr auto kGem = [] { return GeneratedReward{.resourceType = ResourceType::gem, .i = 10}; };

    Handle<ui_confirm_reward> Give(const RewardList& rewards) {
        // Read before the rewards are handed over, so that tests can compare with the amount held
        // before any credit.
        gemsBefore = User().gem;
        UserData::MyUserData->GiveRewardWithUI(Packet_Reward{rewards}, {}, [this] { ++closings; });
        return UIManager::Latest<ui_confirm_reward>();
    }
    static auto ShownIcons(const ui_confirm_reward& popup) {
        return std::ranges::count_if(popup.icons, [](const auto& icon) { return icon->IsRunning(); });
    }
    void TapBackground() { game->TapAt({20, 20}); }

    int gemsBefore = 0;
    int closings = 0;
};

TEST_F(RewardPopupTest, CreditsFirstThenRevealsAndClosesOnlyAfterTheGuard) {
    const auto popup = Give(RewardList(12, kGem()));
    game->RunFrames();
    // All 12 * 10 gems are credited while no icon is showing yet, so the payment does not wait for
    // the presentation.
    EXPECT_EQ(User().gem, gemsBefore + 120);
    EXPECT_EQ(ShownIcons(*popup), 0);
    game->Wait(0.3f);
    // The icons appear one after another; after 0.3 seconds only two of the twelve are there.
    EXPECT_EQ(ShownIcons(*popup), 2);

    // The first tap reveals the remaining icons at once. The next one comes too soon after that
    // and is ignored, and only the third closes the window.
    TapBackground();
    game->RunFrames(2);
    EXPECT_EQ(ShownIcons(*popup), 12);
    TapBackground();
    ASSERT_TRUE(popup);
    TapBackground();
    game->RunFrames();
    EXPECT_FALSE(popup);
    EXPECT_EQ(closings, 1);
    // Closing must not pay the rewards a second time.
    EXPECT_EQ(User().gem, gemsBefore + 120);
}

TEST_F(RewardPopupTest, AnIconThatCannotBeBuiltCostsNothing) {
    // Declared before the rewards are given, so that the message about the unknown item is
    // expected by the time it is logged.
    const ExpectedLog missingRow("no_such_item");
    const auto popup = Give({{.resourceType = ResourceType::invenItem, .s = "no_such_item", .i = 1}, kGem()});
    game->Wait(1);
    // The unknown item gets no icon, but the gems that come after it are still shown and paid.
    EXPECT_EQ(ShownIcons(*popup), 1);
    EXPECT_EQ(User().gem, gemsBefore + 10);
}

TEST_F(RewardPopupTest, PaysEvenWhenItIsClosedAtOnce) {
    // The window is closed before a single frame has run, so the payment cannot depend on its
    // being shown.
    Give({kGem()})->Close();
    game->RunFrames(2);
    EXPECT_EQ(User().gem, gemsBefore + 10);
}

TEST_F(RewardPopupTest, IconsDescribeEachKindOfReward) {
    using enum ResourceType;
    const auto popup = Give({{.resourceType = gold, .d = 1234},
                             {.resourceType = equipExpSecond, .i = 60},
                             {.resourceType = equipment, .s = "t1_weapon_tanker", .i = 2}});
    game->RunFrames();
    // Of the three rewards equipExpSecond has no icon of its own, so the equipment is at index 1.
    // The size is asserted because the lines below index into the list.
    ASSERT_EQ(popup->icons.size(), 2);
    EXPECT_THAT(popup->icons[0]->info->countStr, testing::StartsWith("1.23"));
    const IconShowInfo& piece = *popup->icons[1]->info;
    EXPECT_EQ(piece.countStr, "2");
    EXPECT_EQ(piece.classType, ClassType::tanker);
    EXPECT_EQ(Require(piece.backSprite).name, "equip_tier_bg_1");
}

TEST_F(RewardPopupTest, TheBalloonTakesTheSideWithRoomAndStaysOnTheScreen) {
    using enum ui_item_desc_balloon::BalloonDirection;
    const Handle<ui_confirm_reward> popup = Give({kGem()});
    game->Wait(1);
    game->Tap("code_btn_icon");
    const auto balloon = UIManager::Latest<ui_item_desc_balloon>();
    EXPECT_TRUE(ScreenReader::Shows(Locale::Get("resource.gem.desc")));

    const ObjectHandle target = SceneObject::Create("target", popup->Object());
    SceneObject::Create("middle", target);
    balloon->SetTarget(target);
    const Vec2 screen = options.size;
    // Places are fractions of the screen, with y counted from the bottom. A target low on the
    // screen gets its balloon above it, and one near the right edge gets it to the left. At x =
    // 0.21 the balloon still fits centred, at 0.1 it does not.
    const std::pair<Vec2, ui_item_desc_balloon::BalloonDirection> cases[] = {
        {{0.21f, 0.5f}, UpCenter}, {{0.9f, 0.1f}, UpLeft},   {{0.1f, 0.1f}, UpRight},   {{0.9f, 0.5f}, MidLeft},
        {{0.1f, 0.5f}, MidRight},  {{0.9f, 0.9f}, DownLeft}, {{0.1f, 0.9f}, DownRight}, {{0.5f, 0.9f}, DownCenter}};
    for (const auto& [place, direction] : cases) {
        SCOPED_TRACE(EnumName(direction));
        target->SetPosition(Vec3(place * screen, 0));
        balloon->Refresh();
        game->RunFrames();
        EXPECT_EQ(balloon->direction, direction);
        // The comparison relies on the order of the enum, in which the upward directions come no
        // later than UpRight. The middle ones share the other box with the downward ones.
        const ObjectHandle box = direction <= UpRight ? balloon->code_obj_box_upward : balloon->code_obj_box_downward;
        const Area area = box->GetComponent<Rectangle>()->ScreenArea();
        // The part of the box that overlaps the screen equals the whole box only if nothing sticks
        // out.
        EXPECT_TRUE(box->IsActive() && area.Overlap({{0, 0}, screen}) == area);
    }

    // With the balloon open, a tap on the background closes just the balloon and leaves the reward
    // window beneath it.
    TapBackground();
    game->RunFrames();
    EXPECT_FALSE(balloon);
    EXPECT_TRUE(popup);
}

} // namespace
} // namespace velmora
