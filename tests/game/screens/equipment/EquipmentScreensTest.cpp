/*
 * Drives the equipment windows by tapping controls as a player would, then checks both what is
 * shown and what the store holds. Each test gives the pieces it needs before it opens a screen,
 * and compares the same PacketEquipPtr afterwards to see whether a stack was worn, split or
 * merged. Counts matter throughout: one packet can stand for several equal pieces, and a piece
 * that is worn or levelled is kept apart from the loose ones.
 */
#include "game/battle/Battle.h"
#include "game/battle/BattleManager.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/DM.h"
#include "game/data/EquipmentTables.h"
#include "game/screens/equipment/ui_equip_disassemble.h"
#include "game/screens/equipment/ui_equip_item_info.h"
#include "game/screens/equipment/ui_equip_level_up_popup.h"
#include "game/screens/equipment/ui_inventory.h"
#include "game/screens/equipment/ui_select_equip.h"
#include "game/utility/Format.h"
#include "game/utility/StringExtensions.h"
#include "support/game/HeroScreensTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class EquipmentScreensTest : public HeroScreensTest {
protected:
    // Empty when the hero wears no weapon, which lets a test check that a piece was taken away.
    static PacketEquipPtr Weapon(const std::string& heroId) {
        return Store().GetEquippedItem(EquipType::weapon, heroId);
    }
    // The label groups its digits with commas, so they are removed before parsing: "1,234" becomes
    // 1234.
    static int ShownPower() {
        return Parse<int>(StringExtensions::Replace(Detail().hero->code_text_battle_power->text, ",", ""));
    }

    // The hero must already wear a weapon, because an empty slot has another control name, ending
    // in _empty.
    void OpenWeaponInfo() {
        OpenHero(kLucrecia);
        game->Tap("code_icon_equip_1_weapon/code_btn_icon");
    }

    /// Of the first hero in the lobby's battle, which starts anew with its tab.
    float AttackInBattle() {
        game->Tap("code_btn_battle");
        game->Wait(1);
        for (const UnitPtr& unit : BattleManager::Instance->lobbyBattle->unitManager->allyUnitList)
            if (unit->unitStatus->unitStrId == kLucrecia)
                return unit->unitStatus->atk;
        // Reached only when Lucrecia is not among the battle's allies.
        return 0;
    }
};

TEST_F(EquipmentScreensTest, PowerAndBattleStatsFollowTheWornPiece) {
    const PacketEquipPtr piece = Give("t3_weapon_rangedAttacker");
    const float bareAttack = AttackInBattle();
    OpenHero(kLucrecia);
    const int barePower = ShownPower();
    // The second check works the power out afresh from the hero's data, so a label left over from
    // before a change fails even if it is above the bare power.
    const auto expectPowerWithPiece = [&] {
        EXPECT_GT(ShownPower(), barePower);
        EXPECT_EQ(ShownPower(), RoundToInt(UnitStatus(Hero(kLucrecia)).GetBattlePower()));
    };

    game->Tap("code_icon_equip_1_weapon_empty/code_btn_icon");
    game->Tap("code_btn_change");
    expectPowerWithPiece();
    // Levels the worn piece and closes both popups, so the next check covers a change made while
    // the hero screen stays open beneath them.
    for (const char* control : {"code_icon_equip_1_weapon/code_btn_icon", "code_btn_level_up", "code_btn_plus_10",
                                "code_upbtn_level_up", "code_btn_close", "code_btn_close"})
        game->Tap(control);
    expectPowerWithPiece();
    game->Tap("code_btn_back");
    // The stats are read from the piece now, after its level-up, so the expected gain is that of
    // the levelled piece.
    EXPECT_NEAR(AttackInBattle(), bareAttack + piece->GetStatFlatten().atk, 0.01f);

    OpenWeaponInfo();
    game->Tap("code_btn_unequip");
    EXPECT_EQ(ShownPower(), barePower);
    game->Tap("code_btn_back");
    EXPECT_EQ(AttackInBattle(), bareAttack);
}

TEST_F(EquipmentScreensTest, TheListComparesWhatFitsAndTakesFromOtherHeroes) {
    Own(kYarka);
    Give("t2_weapon_rangedAttacker", 1, 0, kLucrecia);
    const PacketEquipPtr equal = Give("t2_weapon_rangedAttacker");
    const PacketEquipPtr worse = Give("t1_weapon_rangedAttacker", 3);
    const PacketEquipPtr levelled = Give("t2_weapon_rangedAttacker", 1, 500);
    const PacketEquipPtr borrowed = Give("t4_weapon_rangedAttacker", 1, 0, kYarka);
    // These two outrank everything else here by tier, yet must stay off the list: one is for
    // another class, the other for another slot.
    Give("t5_weapon_tanker");
    Give("t5_armor_rangedAttacker");
    OpenWeaponInfo();
    game->Tap("code_btn_change");

    EquipList listed;
    std::string rows;
    for (const auto& row : UIManager::Latest<ui_select_equip>()->equipItems) {
        listed.push_back(row->packetEquip);
        rows += row->code_text_btn->text + (row->code_img_battle_power_up->IsRunning() ? "+" : "") +
                (row->code_img_battle_power_down->IsRunning() ? "- " : " ");
    }
    // Best first: t4 from Yarka, the t2 with 500 experience, the plain t2, then t1. The three t1
    // pieces share a single row.
    EXPECT_THAT(listed, ElementsAre(borrowed, levelled, equal, worse));
    // Each row adds its button text, a plus or minus for the arrow that is running, and a space.
    // "Change" marks the piece another hero wears, and the equal piece has no arrow.
    EXPECT_EQ(rows, "Change+ Equip+ Equip Equip- ");

    game->Tap("code_obj_select_equip_slot_template#1/code_btn_change");
    EXPECT_EQ(Weapon(kLucrecia), borrowed);
    EXPECT_FALSE(Weapon(kYarka));
    // The t2 that Lucrecia took off matches this loose one, so the two merge: 1 + 1 = 2.
    EXPECT_EQ(equal->count, 2);
    EXPECT_EQ(UIManager::Latest<ui_equip_item_info>()->equipPacket, borrowed);
}

TEST_F(EquipmentScreensTest, APieceOfTheTopTierHasNoPopup) {
    Give("t1_weapon_rangedAttacker", 1, 0, kLucrecia);
    Give("t10_weapon_rangedAttacker");
    OpenWeaponInfo();
    game->Tap("code_btn_change");
    // The item popup has a button of the same name, so the path names the list as well.
    game->Tap("ui_select_equip/code_btn_change");
    game->Tap("code_icon_equip_1_weapon/code_btn_icon");
    EXPECT_EQ(Weapon(kLucrecia)->Data()->tier, 10);
    EXPECT_FALSE(ScreenReader::IsOpen("ui_equip_item_info"));
}

TEST_F(EquipmentScreensTest, LevellingAWornStackLeavesTheLevelledPieceOnTheHero) {
    const auto totalExp = [](int level) {
        return DM::Instance->equipmentLevelUpExpData.GetTotalExpFromLevel(8, level);
    };
    const PacketEquipPtr stack = Give("t8_weapon_rangedAttacker", 3, totalExp(3), kLucrecia);
    ASSERT_EQ(stack->MaxLevel(), 20);
    OpenWeaponInfo();
    game->Tap("code_btn_level_up");
    const ui_equip_level_up_popup& popup = *UIManager::Latest<ui_equip_level_up_popup>();
    // The popup aims at least one level above the present 3, so minus stays at 4. Then 4 + 10 =
    // 14, the next ten stop at the maximum of 20, and 20 - 10 = 10.
    for (const auto& [button, level] : {std::pair{"minus", 4}, {"plus_10", 14}, {"plus_10", 20}, {"minus_10", 10}}) {
        game->Tap("code_btn_" + std::string(button));
        EXPECT_EQ(popup.expectedLevel, level) << button;
    }

    // One point short of taking a single piece from level 3 to 10. The refusal must leave the
    // stack whole.
    User().equipExp = totalExp(10) - totalExp(3) - 1;
    game->Tap("ui_equip_level_up_popup/code_upbtn_level_up");
    EXPECT_TRUE(ScreenReader::Shows("more Gear EXP"));
    EXPECT_EQ(stack->count, 3);
    game->Tap("code_btn_ok");

    User().equipExp += 1;
    game->Tap("ui_equip_level_up_popup/code_upbtn_level_up");
    // The price is for one piece, not for the whole stack of three, so exactly that amount is used
    // up.
    EXPECT_EQ(User().equipExp, 0);
    EXPECT_EQ(popup.expectedLevel, 11);
    EXPECT_EQ(Weapon(kLucrecia)->level(), 10);
    EXPECT_EQ(UIManager::Latest<ui_equip_item_info>()->equipPacket, Weapon(kLucrecia));
    // The levelled piece is split off into a packet of its own, which the hero now wears. The old
    // pointer keeps the other two, still at level 3 and with no wearer, so the worn weapon has to
    // be fetched again.
    EXPECT_EQ(std::tuple(stack->count, stack->level(), stack->unitStrId), std::tuple(2, 3, ""));
}

TEST_F(EquipmentScreensTest, DisassemblyCountsTheSelectionAndChangesNothing) {
    const PacketEquipPtr stack = Give("t1_armor_healer", 2), single = Give("t3_shoes_tanker");
    Give("t2_shoes_tanker", 1, 100);
    Give("t2_armor_tanker", 1, 0, kNepe);
    ui_equip_disassemble::OpenIn(ui_equip_disassemble::Mode::Disassemble);
    const ui_equip_disassemble& screen = *UIManager::Latest<ui_equip_disassemble>();
    // Only the plain loose packets are offered. The shoes with experience and the armour Nepe
    // wears are left out.
    ASSERT_EQ(screen.sidIconDic.size(), 2u);

    // The stack holds two, so the third tap must not count past 2/2.
    for (int i = 0; i < 3; ++i)
        TapIcon(*screen.sidIconDic.at(stack->sid));
    EXPECT_TRUE(ScreenReader::Shows("2/2"));
    game->Tap("code_btn_select_minus");
    // Minus leaves one of the two selected, so the sum is that of a single piece.
    EXPECT_EQ(screen.expectedEquipExp, stack->GetTotalExp(true));

    // Hiding t1 also drops the selected stack from the selection, and with nothing selected the
    // button is gone. Select all then takes just the t3 shoes.
    for (const char* control : {"code_btn_filter_category", "code_btn_filter_t1", "code_btn_close_filter"})
        game->Tap(control);
    EXPECT_FALSE(ScreenReader::FindControl("code_btn_disassemble"));
    game->Tap("code_btn_select_all");
    EXPECT_EQ(screen.expectedEquipExp, single->GetTotalExp(true));

    game->Tap("code_btn_disassemble");
    EXPECT_TRUE(ScreenReader::Shows("needs a connection"));
    // Nothing was removed: 2 + 1 + 1 + 1 pieces, the worn one included.
    EXPECT_EQ(Store().GetEquipItemCount(), 5);
}

TEST_F(EquipmentScreensTest, ResetShowsWhatComesBackUntilItsTierIsHidden) {
    const PacketEquipPtr levelled = Give("t2_shoes_tanker", 2, 300);
    Give("t2_shoes_tanker");
    ui_equip_disassemble::OpenIn(ui_equip_disassemble::Mode::Reset);
    const ui_equip_disassemble& screen = *UIManager::Latest<ui_equip_disassemble>();
    game->Tap("code_btn_select_all");
    // The plain pair of shoes has nothing to give back, so select all takes only the levelled
    // packet.
    ASSERT_EQ(screen.resetItemInfoDic.size(), 1u);
    EXPECT_EQ(screen.resetItemInfoDic.at(levelled->sid)->level, 1);
    // Two pieces with 300 experience each return 600.
    EXPECT_TRUE(ScreenReader::Shows("600"));

    game->Tap("code_btn_filter_category");
    game->Tap("code_btn_filter_t2");
    EXPECT_THAT(screen.resetItemInfoDic, testing::IsEmpty());
    EXPECT_FALSE(ScreenReader::Shows("600"));
    EXPECT_TRUE(screen.code_obj_empty->IsActive());
}

TEST_F(EquipmentScreensTest, TheInventoryListsEarnedItemsAndUnwornPieces) {
    // The stones with a count of zero must not get an entry. 77 and 43 differ so that each text on
    // screen points to one entry.
    User().itemList = {{-1, SoulStoneId(kNepe), 77}, {-1, SoulStoneId(kNeel), 0}};
    const PacketEquipPtr stack = Give("t1_armor_healer", 43);
    Give("t2_armor_tanker", 1, 0, kNepe);
    const ui_inventory& inventory = *UIManager::Open<ui_inventory>();
    for (const auto& [tab, items, pieces] :
         {std::tuple{"all", true, true}, {"item", true, false}, {"equip", false, true}}) {
        game->Tap("code_btn_tab_" + std::string(tab));
        // The flags add up as numbers: "all" expects 1 + 1 = 2 entries, the other tabs 1 each. The
        // armour Nepe wears is not counted.
        EXPECT_EQ(inventory.scroll->GetCount(), items + pieces) << tab;
        EXPECT_EQ(ScreenReader::Shows("77"), items) << tab;
        EXPECT_EQ(ScreenReader::Shows("43"), pieces) << tab;
    }

    TapIcon(*inventory.equipList.at(0)->iconShowInfo);
    EXPECT_FALSE(ScreenReader::FindControl("code_btn_unequip"));
    game->Tap("code_btn_level_up");
    // No hero wears this piece, so there is no power to compare.
    EXPECT_FALSE(ScreenReader::Shows("Battle Power"));
    for (const char* control : {"code_upbtn_level_up", "code_btn_close", "code_btn_close"})
        game->Tap(control);
    // One of the 43 leaves the stack to be levelled. The total stays at 44: 42 in the stack, the
    // levelled one and the one Nepe wears.
    EXPECT_EQ(stack->count, 42);
    EXPECT_EQ(Store().GetEquipItemCount(), 44);
}

} // namespace
} // namespace velmora
