/*
 * Checks the rules by which table containers choose, combine and fall back between rows. Most
 * tests replace the tables they need with a few rows and then ask the containers through Tables().
 * ReplaceTables comes first, since the containers also prepare groups, sums and missing rows from
 * what was loaded. The random draws are judged by their share over 2000 tries, and the equipment
 * curve is built straight from a row without any tables.
 */
#include "game/services/VelmoraManager.h"
#include "support/game/TablesTest.h"

namespace velmora {
namespace {

using TableLookupTest = TablesTest;

TEST_F(TableLookupTest, ConfigurationTakesTheMostSpecificRowThatApplies) {
    // Loads the given rows with the table version fixed at 15 and returns the level chosen, so
    // each row's intValue tells which one won.
    const auto select = [&](const std::string& rows) {
        ReplaceTables({{"TableVersion", R"([{"strId":"v","ver":15}])"}, {"ConfigData", "[" + rows + "]"}});
        return Tables().configData.MaxSkillLevel();
    };
    const auto row = [](int value, std::string_view more = "") {
        return fmt::format(R"({{"configKey":"maxSkillLevel","intValue":{},"openDay":""{}}})", value, more);
    };
    const std::string app = R"(,"minAppVersion":"0.9","maxAppVersion":"9.9")";
    const std::string table = R"(,"minTableVersion":10,"maxTableVersion":20)";
    const std::string future = R"({"configKey":"maxSkillLevel","intValue":9,"openDay":"9999-01-01"})";
    VelmoraManager::serverWorldType = ServerWorldType::JP;

    // An app range together with a table range beats either alone, and an app range alone beats a
    // table range alone.
    EXPECT_EQ(select(row(1) + "," + row(2, table) + "," + row(3, app) + "," + row(4, app + table)), 4);
    EXPECT_EQ(select(row(1) + "," + row(2, table) + "," + row(3, app)), 3);
    // Version 15 lies outside 16 to 20, so the first row drops out. Of the two equal rows left,
    // the earlier wins.
    EXPECT_EQ(select(row(1, R"(,"minTableVersion":16,"maxTableVersion":20)") + "," + row(2) + "," + row(3)), 2);
    // A range with just one end loses even to a plain row that comes after it.
    EXPECT_EQ(select(row(1, R"(,"minAppVersion":"0.9")") + "," + row(2)), 2);
    // A row whose day has not come gives way to an open one, but is still taken when it stands
    // alone.
    EXPECT_EQ(select(future + "," + row(2)), 2);
    EXPECT_EQ(select(future), 9);
    // A matching server outranks an app range. With a one-ended table range beside it, as in the
    // next case, it loses to the plain row.
    EXPECT_EQ(select(row(1, app) + "," + row(2, R"(,"serverWorldType":"JP")")), 2);
    EXPECT_EQ(select(row(1, R"(,"serverWorldType":"JP","minTableVersion":1)") + "," + row(2)), 2);
    const ExpectedLog warning("maxSkillLevel");
    // A row for another server is not used even when it is the sole one: the value is 0 and a
    // warning is logged.
    EXPECT_EQ(select(row(1, R"(,"serverWorldType":"KR")")), 0);
    EXPECT_FALSE(Tables().configData.UseAccessory());
}

TEST_F(TableLookupTest, GrowthClampsRoundsAndSums) {
    ReplaceTables({{"UnitLvUpData", R"([{"needExp":10.5},{"needExp":11.5}])"},
                   {"UnitLevelStatData", R"([{"strId":"d","unitStrId":"default","lv10":1,"lv20":2,"lv130":4}])"}});
    const UnitLvUpDataContainer& costs = Tables().unitLvUpData;
    EXPECT_EQ(costs.GetRequiredExp(0), 0);
    // Halves go to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12.
    EXPECT_EQ(costs.GetRequiredExp(1), 10);
    EXPECT_EQ(costs.GetRequiredExp(10'000), 12);
    // Levels past the last row repeat it, so the sum is 10 + 12 + 12 + 12.
    EXPECT_EQ(costs.GetTotalExpFromLevel(4), 46);
    // Bonuses add up as their levels are reached: 29 has 1 + 2, and 500 has 1 + 2 + 4. "anyone"
    // has no rows and takes those of "default".
    for (const auto& [level, bonus] : {std::pair{9, 0}, {10, 1}, {29, 3}, {500, 7}})
        EXPECT_EQ(Tables().unitLevelStatData.GetStatValue("anyone", StatCategory::addHp, level), bonus) << level;

    const DefaultHpDataContainer& hp = Tables().defaultHpData;
    // Star and level beyond the tables are held at their last rows. Below the first, they are held
    // at the first row, with no multiplier showing.
    EXPECT_EQ(hp.GetDefaultHp(StarType::s0 + 40, 9999, GradeType::common),
              hp.dataList.back().defaultHp * Tables().starBaseData.dataList.back().statMulValue);
    EXPECT_EQ(hp.GetDefaultHp(StarType::none, -1, GradeType::common), hp.dataList.front().defaultHp);
    const int toSecondStar = Tables().starBaseData.GetAccumulatedSoulStoneCount(StarType::s2);
    // The threshold is inclusive: the exact count reaches the second star and one stone fewer
    // stays at the first.
    EXPECT_EQ(Tables().starBaseData.GetStarTypeBySoulStone(toSecondStar), StarType::s2);
    EXPECT_EQ(Tables().starBaseData.GetStarTypeBySoulStone(toSecondStar - 1), StarType::s1);
}

TEST_F(TableLookupTest, SkillSetsAreCompletedAndDescriptionsFilled) {
    ReplaceTables({
        {"SkillData", R"([{"strId":"cat_ult","skillSetName":"cat","skillName":"ult","cooldown":2.5},
                          {"strId":"in","skillSetName":"cat","skillName":"enter","skillType":"spawnDirecting"}])"},
        {"CommonDirectingData", R"([{"animationName":"wave"}])"},
        {"BattleActionData", R"([{"strId":"damage","effectKey":"effect_a","value1Notation":"percent0"},
                                 {"strId":"heal","battleActionType":"heal","effectKey":"effect_a"}])"},
        {"UnitSkillValue", R"([{"unitStrId":"cat","skillId":"ult","value1":1},
                               {"unitStrId":"cat","skillId":"ult","level":2,"value1":1.5,"duration":2.05}])"},
        {"AbilityMemberData", R"([{"strId":"m","value2":"0.25","value2Notation":"decimal2"}])"},
        {"StringData",
         R"([{"strId":"ok","English":"[Damage.value1] [damage.duration] [cooldown] [x]","Korean":"[Damage.value1] [damage.duration] [cooldown] [x]"},
                           {"strId":"card","English":"[m.value2][x]","Korean":"[m.value2][x]"}])"},
    });
    const auto names = [](const char* set) {
        std::vector<std::string> found;
        for (const SkillData* skill : Tables().skillData.groupBySkillSetName.at(set))
            found.push_back(skill->skillName);
        return found;
    };
    // The set's own rows come first, in table order, and the missing "die" and "passive" are added
    // behind them.
    EXPECT_THAT(names("cat"), testing::ElementsAre("ult", "enter", "die", "passive"));
    // Two actions share "effect_a", which still gives one common skill.
    EXPECT_THAT(names("000_common"), testing::ElementsAre("wave", "effect_a"));

    const SkillData& skill = *Tables().skillData["cat_ult"];
    // Level 7 uses the row of level 2, the nearest below it: 1.5 shows as 150% and 2.05 as 2.
    // Names match whatever their case, and the unknown [x] stays as written.
    EXPECT_EQ(skill.GetSkillDesc("ok", 7),
              "<color=#2686FF>150%</color> <color=#2686FF>2</color> <color=#2686FF>2.5</color> [x]");
    EXPECT_EQ(AbilityData{.desc = "card"}.GetAbilityDesc(), "<color=#2686FF>0.25</color>[x]");
    const ExpectedLog error("cannot parse to BattleActionType: m");
    // In a skill text the part before the dot must be an action type. "m" is not one, so the whole
    // description comes out empty.
    EXPECT_EQ(skill.GetSkillDesc("card", 1), "");
}

TEST_F(TableLookupTest, PrivateEquipmentAddsToOrReplacesSkillValuesFromTheFifthStar) {
    ReplaceTables({{"UnitSkillValue", R"([{"unitStrId":"cat","skillId":"s","value1":1}])"},
                   {"UnitPrivateSkillValue", R"([{"unitStrId":"cat","type":"addValue_skill","star":5,"value1":2},
                                                 {"unitStrId":"cat","type":"newValueByCode","star":7,"value1":9}])"}});
    const auto value = [](StarType star, const char* skillName) {
        const auto [own, group] =
            Tables().unitSkillValue.GetValueData("cat", "s", star, BattleActionType::damage, 0, true);
        return UnitSkillValue::AddSkillValue({.skillName = skillName}, own, group).value().value1;
    };
    // Star 4 is below the first private row, so the base value 1 stands. Star 6 still uses the row
    // of star 5 and gives 1 + 2, but for the ultimate and not for the normal attack. At star 7 the
    // value 9 replaces the base instead of adding to it.
    EXPECT_EQ(value(StarType::s4, "ultimateSkill"), 1);
    EXPECT_EQ(value(StarType::s6, "ultimateSkill"), 3);
    EXPECT_EQ(value(StarType::s6, "normalAttack"), 1);
    EXPECT_EQ(value(StarType::s7, "normalAttack"), 9);
}

TEST_F(TableLookupTest, RowsHoldUntilTheNextLevel) {
    ReplaceTables({{"LevelUpExpData", R"([{"level":1,"exp":10},{"level":3,"exp":20}])"},
                   {"BattlePickUpByLevelData",
                    R"([{"groupId":"g","level":4,"battlePickUpId":"C"},{"groupId":"g","level":2,"battlePickUpId":"A"},
                                                   {"groupId":"g","level":4,"battlePickUpId":"D"}])"}});
    // The list is indexed by level, with an unused 0 in front. Level 2 has no row and repeats the
    // 10 of level 1.
    EXPECT_THAT(Tables().levelUpExpData.expList, testing::ElementsAre(0, 10, 10, 20));
    EXPECT_EQ(Tables().levelUpExpData.GetLevelUpExp(15), 20);
    // Rows may come in any order. Below the first level the id is empty, and of two rows for level
    // 4 the later one wins.
    for (const auto& [level, id] : {std::pair{1, ""}, {2, "A"}, {3, "A"}, {4, "D"}, {99, "D"}})
        EXPECT_EQ(Tables().battlePickUpByLevelData.GetBattlePickUpId("g", level), id) << level;
}

TEST_F(TableLookupTest, DrawsFollowTheirWeights) {
    ReplaceTables(
        {{"RandomBoxItemData",
          R"([{"randomBoxId":"b","groupId":"never","percent":0},{"randomBoxId":"b","groupId":"x","percent":1},
                                             {"randomBoxId":"b","groupId":"y","percent":3}])"},
         {"RewardRareData", R"([{"rareGroup":"g","percent":30},{"rareGroup":"g","rareType":"rare","percent":60},
                                          {"rareGroup":"g","rareType":"epic","percent":10}])"}});
    const std::vector<std::string> groups = Tables().randomBoxItemData.PickRandomGroupList("b", 2000);
    // Weight 1 of 4 gives about 500 of 2000. The margin of 80 is some four standard deviations, so
    // chance alone rarely fails this.
    EXPECT_NEAR(std::ranges::count(groups, "x"), 500, 80);
    // The two together account for all draws, so the group of weight 0 was not drawn.
    EXPECT_EQ(std::ranges::count(groups, "x") + std::ranges::count(groups, "y"), 2000);

    using enum BattlePickUpRareType;
    std::map<BattlePickUpRareType, int> drawn;
    for (int i = 0; i < 2000; ++i)
        ++drawn[Tables().rewardRareData.GetRareType("g", {common, epic})];
    // With rare left out, 30 and 10 remain, so epic gets a quarter. The row without a rareType
    // counts as common.
    EXPECT_NEAR(drawn[epic], 500, 80);
    EXPECT_EQ(drawn[rare], 0);
    // None of the rows has the one type allowed, and the answer falls back to common.
    EXPECT_EQ(Tables().rewardRareData.GetRareType("g", {awake}), common);
}

TEST(EquipmentCurveTest, LevelsAndExperienceAgree) {
    const EquipmentLvUpExpData row{
        .expBase = 10, .expLevelCoef = 2, .expExpCoef = 1, .expExpFactor = 0.5, .maxUpgradeLevel = 4};
    const BaseLevelUpExpData curve(row);
    EXPECT_EQ(curve.GetRequiredExp(2), 12); // 12.5, to the even neighbour.
    // Level 5 is above maxUpgradeLevel and costs nothing, so the total for level 25 stops at level
    // 4.
    EXPECT_EQ(curve.GetRequiredExp(5), 0);
    EXPECT_EQ(curve.GetTotalExpFromLevel(25), 12 + 14 + 16);
    // The steps lie at 12, 12 + 14 = 26 and 26 + 16 = 42. Reaching a sum exactly gives the level,
    // and more than 42 stays at 4.
    for (const auto& [exp, level] : {std::pair{0, 1}, {11, 1}, {12, 2}, {41, 3}, {42, 4}, {50, 4}, {9999, 4}})
        EXPECT_EQ(curve.GetLevelFromExp(exp), level) << exp;
}

TEST_F(TableLookupTest, ButtonSoundsFallBack) {
    ReplaceTables({{"SoundUseData", R"([{"uiName":"[Default]","buttonName":"[Default]","soundGroupId":"tap"},
                                        {"uiName":"[Any]","buttonName":"close","soundGroupId":"back"}])"}});
    // GetSoundGroupId passes over the "[Any]" row and ends at the default, while GetSoundUseData
    // finds it for the same button.
    EXPECT_EQ(Tables().soundUseData.GetSoundGroupId("shop", "close"), "tap");
    EXPECT_EQ(Tables().soundUseData.GetSoundUseData("shop", "close")->soundGroupId, "back");
    EXPECT_EQ(Tables().soundUseData.GetSoundUseData("shop", "buy")->soundGroupId, "tap");
}

} // namespace
} // namespace velmora
