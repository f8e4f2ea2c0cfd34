/*
 * Exercises the player's equipment store, where equal pieces share one record with a count and a
 * worn or upgraded piece is split off under a sid of its own. The tests add pieces, act on them by
 * sid and often compare the whole store as one text, which checks sids, counts, wearers and slot
 * order together. The battle power summaries are shared static state, rebuilt from the current
 * user on request.
 */
#include "support/game/TablesTest.h"

#include <random>

namespace velmora {
namespace {

class EquipmentStoreTest : public TablesTest {
protected:
    PacketEquipPtr Give(const std::string& id, int count) {
        store.Add({.resourceType = ResourceType::equipment, .s = id, .i = count});
        return store.GetEquipments(id).front();
    }

    /// Each record as "sid:count" followed by its wearer.
    std::string Contents() const {
        std::string text;
        for (const PacketEquipPtr& piece : store.GetList())
            text += fmt::format("{}:{}{} ", piece->sid, piece->count, piece->unitStrId);
        return text;
    }

    EquipmentManager& store = User().equipmentManager;
};

TEST_F(EquipmentStoreTest, StacksSplitAndMergeAsPiecesAreWorn) {
    Give("t1_weapon_tanker", 1);
    Give("t1_weapon_tanker", 2);
    // The second Give joined record 1 but still used up sid 2, so this piece gets 3.
    const PacketEquipPtr better = Give("t2_weapon_tanker", 1);
    EXPECT_EQ(Contents(), "1:3 3:1 ");

    const PacketEquipPtr worn = store.Equip(1, "a");
    EXPECT_EQ(Contents(), "1:2 3:1 4:1a ");
    // Wearing another weapon takes off record 4, which merges back into stack 1; a pointer kept to
    // it then sees a count of 0.
    store.Equip(better->sid, "a");
    EXPECT_EQ(Contents(), "1:3 3:1a ");
    EXPECT_EQ(worn->count, 0);
    store.Equip(better->sid, "b");
    EXPECT_EQ(Contents(), "1:3 3:1b ");
    store.UnequipAllUnit("b");
    EXPECT_FALSE(store.ExistEquippedItem());
    EXPECT_FALSE(store.Equip(99, "a"));
}

TEST_F(EquipmentStoreTest, PuttingOnTheWornPieceAgainKeepsItOn) {
    Give("t1_weapon_tanker", 3);
    // The piece ends up under sid 3 instead of 2, so a sid kept from the first Equip no longer
    // names the worn piece.
    store.Equip(store.Equip(1, "a")->sid, "a");
    EXPECT_EQ(Contents(), "1:2 3:1a ");
}

TEST_F(EquipmentStoreTest, ANewRecordTakesTheSlotFreedLast) {
    for (const char* id : {"t1_armor_healer", "t2_armor_healer", "t3_armor_healer"})
        Give(id, 1);
    store.Remove(1, 1);
    store.Remove(2, 1);
    // Slots are reused last freed first: t4 takes the second slot, t5 the first, and t6 is
    // appended after sid 3.
    for (const char* id : {"t4_armor_healer", "t5_armor_healer", "t6_armor_healer"})
        Give(id, 1);
    EXPECT_EQ(Contents(), "5:1 4:1 3:1 6:1 ");
}

TEST_F(EquipmentStoreTest, UpgradingLevelsOnePieceOfAStack) {
    const PacketEquipPtr stack = Give("t1_weapon_tanker", 3);
    const double cost = Tables().equipmentLevelUpExpData.GetTotalExpFromLevel(1, 3);
    EXPECT_FALSE(store.Upgrade(User(), 1, cost));
    User().equipExp = 2 * cost;
    EXPECT_EQ(store.Upgrade(User(), 1, cost)->level(), 3);
    // The second upgraded piece reaches the same exp as the first, so both stack in record 2.
    store.Upgrade(User(), 1, cost);
    EXPECT_EQ(Contents(), "1:1 2:2 ");
    EXPECT_EQ(stack->level(), 1);
    EXPECT_EQ(User().equipExp, 0);
}

TEST_F(EquipmentStoreTest, TheBlobNamesPiecesByRowNumber) {
    store.equipments.equipIdSeed = 2;
    Give(Tables().equipmentData[7]->strId, 2);
    // Bytes not named below must be zero; the row number 7 is the one the piece was looked up by.
    std::vector<uint8_t> expected(36);
    for (const auto& [index, value] : {std::pair{0, 1}, {4, 3}, {8, 1}, {12, 7}, {16, 3}, {20, 2}})
        expected[index] = value;
    EXPECT_EQ(store.GetBlob(), expected);
}

TEST_F(EquipmentStoreTest, StatsFlattenAndOnlyTheTopTierHasACampBonus) {
    const auto row = [](const char* id, int tier) {
        return fmt::format(
            R"({{"strId":"{}","tier":{},"campType":"noble","stat1Category":"ATK","stat1Base":10,"stat1LevelCoef":2,"stat2Category":"ATK","stat2Base":5}})",
            id, tier);
    };
    ReplaceTables({{"EquipmentData", "[" + row("nine", 9) + "," + row("ten", 10) + "]"}});
    const Packet_Equip nine(1, "nine", 1), ten(2, "ten", 1);
    // Both stats are ATK and add up; level 10 is nine steps above the base, so 10 + 2 * 9 + 5 =
    // 33.
    EXPECT_EQ(nine.GetStatFlatten(10), (FlattenedStats{.atk = 33}));

    const PacketUnitPtr noble = User().FindUnit("048_lucrecia");
    const EquipBattlePower plain = nine.GetBattlePower(noble.get());
    EXPECT_GT(plain.gain, 0);
    EXPECT_EQ(plain.campBonus, 0);
    EXPECT_NEAR(ten.GetBattlePower(noble.get()).campBonus, plain.gain * 0.03f, 0.01f);
    EXPECT_EQ(ten.GetBattlePower(User().FindUnit("013_nepe").get()).campBonus, 0);
}

TEST_F(EquipmentStoreTest, NoRunOfOperationsCreatesOrLosesAPiece) {
    const std::string ids[] = {"t1_weapon_tanker", "t2_weapon_tanker", "t1_armor_tanker"}, heroes[] = {"a", "b", "c"};
    std::map<std::string, int> expected;
    // A fixed seed, reduced with % rather than a distribution, gives the same run each time, so a
    // reported step can be replayed.
    std::mt19937 random(1);
    User().equipExp = 1e9;
    for (int step = 0; step < 3000; ++step) {
        const std::string &id = ids[random() % 3], &hero = heroes[random() % 3];
        // Fetched anew at each step because the last operation may have merged or dropped records.
        // An empty store forces case 0, so the placeholder piece is never used.
        const EquipList records = store.GetList();
        const PacketEquipPtr piece =
            records.empty() ? std::make_shared<Packet_Equip>() : records[random() % records.size()];
        switch (records.empty() ? 0 : random() % 9) {
        case 0: Give(id, 2), expected[id] += 2; break;
        case 1:
        case 2: store.Remove(piece->sid, 1), --expected[piece->strId]; break;
        case 3:
        case 4: store.Equip(piece->sid, hero); break;
        case 5: store.TakeOff(piece->sid); break;
        case 6: store.UnequipAllUnit(hero); break;
        case 7: store.Upgrade(User(), piece->sid, 50); break;
        default: store.SetBlob(store.GetBlob());
        }
        for (const auto& [counted, count] : expected)
            ASSERT_EQ(store.GetEquipItemCount(counted), count) << counted << " at step " << step;
        // The ids cover a weapon and an armor slot, so a hero wears two pieces at most.
        ASSERT_LE(store.GetEquipmentsByUnitSid(hero).size(), 2u) << step;
    }
}

TEST_F(EquipmentStoreTest, SummariesHoldWhatIsWornAndTheBestOfTheRest) {
    const PacketEquipPtr worn = store.Equip(Give("t9_weapon_tanker", 1)->sid, "022_neel");
    Give("t4_weapon_tanker", 1)->exp = 1e6;
    const PacketEquipPtr best = store.SplitOneItem(Give("t5_weapon_tanker", 2));
    best->exp = 1000;
    EquipmentManager::RefreshEquipmentBattlePower(*UserData::MyUserData);

    EquipBattlePowerSummary& healer = EquipmentManager::equipBattlePowerSummary.at("022_neel");
    const std::map<std::string, PacketEquipPtr> slots{{"hw", worn}, {"ha", {}}, {"hh", {}}, {"hs", {}}};
    EXPECT_EQ(healer.packetEquipDic, slots);
    EXPECT_EQ(healer.equipBattlePowerDic.at("hw"), worn->GetBattlePowerForRedDot(1));
    const EquipBattlePowerSummary& spare = EquipmentManager::equipBattlePowerSummary.at("notEquipped");
    EXPECT_EQ(spare.packetEquipDic.at("tw"), best);
    EXPECT_EQ(spare.equipBattlePowerDic.size(), 20u);

    const ExpectedLog unknownSlot("hx not set!");
    healer.SetRedDot("hx");
    healer.SetRedDot("hh");
    // The refresh must keep the map entry and its red dots, since healer still refers to it.
    EquipmentManager::RefreshEquipmentBattlePower(*UserData::MyUserData);
    EXPECT_EQ(healer.redDotSlots, (std::array{false, false, true, false, false, false}));
}

} // namespace
} // namespace velmora
