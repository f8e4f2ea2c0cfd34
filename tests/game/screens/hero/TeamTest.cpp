/*
 * Checks the team editor and the way into it from a reserve hero's details. The tests set up owned
 * heroes, tap icons as a player would, and read the outcome both from the saved user data and from
 * the editor's icon lists. A trade takes two taps, so selection and wobble are checked after the
 * first and the seats after the second.
 */
#include "game/screens/hero/ui_change_slot.h"
#include "support/game/HeroScreensTest.h"

namespace velmora {
namespace {

class TeamTest : public HeroScreensTest {
protected:
    static std::string Seats() {
        // substr(4) drops the number and underscore, so "046_salem" at level 20 reads "salem:20 ".
        std::string text;
        for (const PacketUnitPtr& hero : User().GetTeamUnits())
            text += fmt::format("{}:{} ", hero->strId.substr(4), hero->level);
        return text;
    }

    static int Wobbling(const HeroRoster::IconList& icons) {
        return static_cast<int>(std::ranges::count_if(
            icons, [](const auto& info) { return info->icon->Owner().LocalRotation() != kNoRotation; }));
    }
};

TEST_F(TeamTest, HeroesTradePlacesAndLevelsStayWithTheSeats) {
    Own(kYarka);
    Own("046_salem");
    Hero(kLucrecia).level = 30;
    Hero(kNepe).level = 20;
    game->Tap("code_btn_hero");
    game->Tap("code_btn_change_slot");
    ui_change_slot& editor = *UIManager::Latest<ui_change_slot>();
    ASSERT_EQ(editor.unslotUnitIconList.size(), 2u);

    // The seats hold 30, 20 and 1 throughout. A second tap on the same hero, or a pair of two
    // reserves, changes nothing.
    const std::tuple<std::string, std::string, std::string> moves[] = {
        {kLucrecia, kNepe, "nepe:30 lucrecia:20 neel:1 "},     {kNepe, kNepe, "nepe:30 lucrecia:20 neel:1 "},
        {kYarka, "046_salem", "nepe:30 lucrecia:20 neel:1 "},  {kNepe, kYarka, "yarka:30 lucrecia:20 neel:1 "},
        {"046_salem", kLucrecia, "yarka:30 salem:20 neel:1 "},
    };
    for (const auto& [first, second, seats] : moves) {
        const bool fromTeam = User().IsInTeam(first);
        TapIcon(*editor.strIdIconDic.at(first));
        game->RunFrames(3);
        // A chosen team hero can trade with the two other seats or the two reserves; a chosen
        // reserve only with the three seats.
        EXPECT_EQ(Wobbling(editor.slotUnitIconList), fromTeam ? 2 : 3);
        EXPECT_EQ(Wobbling(editor.unslotUnitIconList), fromTeam ? 2 : 0);

        TapIcon(*editor.strIdIconDic.at(second));
        game->RunFrames(3);
        EXPECT_EQ(Seats(), seats);
        EXPECT_FALSE(editor.selectedUnitIcon);
        EXPECT_EQ(Wobbling(editor.ownedUnitIconList), 0);
    }
    EXPECT_EQ(Hero(kLucrecia).level, 1);

    // With three seats, 3 and -1 are both outside the range and must leave the team as it was.
    editor.SwapSlot(0, 3);
    editor.ChangeSlot(-1, kNepe);
    EXPECT_EQ(Seats(), "yarka:30 salem:20 neel:1 ");
    TapIcon(*editor.notOwnedUnitIconList.at(0));
    EXPECT_FALSE(editor.selectedUnitIcon);
}

TEST_F(TeamTest, AReserveHeroIsTakenToTheEditorInPlaceOfALevelUp) {
    Own(kYarka);
    OpenHero(kYarka);
    EXPECT_TRUE(ScreenReader::Shows("In reserve"));
    EXPECT_FALSE(ScreenReader::FindControl("code_upbtn_level_up"));

    game->Tap("ui_unit_detail_menu/code_btn_change_slot");
    EXPECT_FALSE(ScreenReader::IsOpen("ui_unit_detail_3d"));
    EXPECT_EQ(UIManager::Latest<ui_change_slot>()->selectedUnitIcon->packetUnit, User().FindUnit(kYarka));
}

} // namespace
} // namespace velmora
