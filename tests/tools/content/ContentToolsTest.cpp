/*
 * Checks the two content tools: TablePacker, which gathers a folder of JSON fragments into one
 * text per table, and ContentCheck, which lists the problems of the tables in use. The packer's
 * tests write small folders and compare the joined texts or the exact exception message.
 * ContentCheck's tests swap rows in with ReplaceTables, run just the named checks and search the
 * returned strings, so further problems that the swapped rows cause do not fail them.
 */
#include "check/ContentCheck.h"
#include "engine/core/Files.h"
#include "game/utility/Format.h"
#include "pack/TablePacker.h"
#include "support/ExpectedLog.h"
#include "support/game/TablesTest.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(TablePackerTest, JoinsFragmentsInNameOrderAndExpandsTexts) {
    const TempFolder folder;
    // Written in the reverse of the expected order, so that 1, 2, 3 cannot come from the order of
    // writing: the table's own file leads, then its folder's fragments by name.
    WriteFile(folder / "CouponData/b.json", R"([{"couponId":"3"}])");
    WriteFile(folder / "CouponData/a.json", R"([{"couponId":"2"}])");
    WriteFile(folder / "CouponData.json", R"([{"couponId":"1"}])");
    // A key with a list gives one row for each pair, English before Korean, all under the same
    // strId; a key with an object gives one row with the languages that it names.
    WriteFile(folder / "text/a.json", R"({"hi*":[["a","ㄱ"],["b","ㄴ"]],"n":{"Japanese":"j"}})");

    const TableTexts tables = TablePacker::Gather(folder.Path());
    EXPECT_EQ(tables.at("CouponData"), R"([{"couponId":"1"},{"couponId":"2"},{"couponId":"3"}])");
    EXPECT_EQ(
        tables.at("StringData"),
        R"([{"English":"a","Korean":"ㄱ","strId":"hi*"},{"English":"b","Korean":"ㄴ","strId":"hi*"},{"Japanese":"j","strId":"n"}])");
    // A table without a file still has an entry, an empty list.
    EXPECT_EQ(tables.at("UnitData"), "[]");
}

TEST(TablePackerTest, NamesTheFileRowAndColumnOfAMistake) {
    // Each entry holds a file, its text and the whole message wanted. Rows count from zero within
    // their own fragment: "y" is [1] of b.json, though "cat" from a.json also belongs to the
    // table.
    const std::array<std::array<const char*, 3>, 5> mistakes{{
        {"UnitData/b.json", R"([{"strId":"x"},{"strId":"y","speed":1}])",
         "tables/UnitData/b.json: [1].speed: there is no such field"},
        {"UnitData/b.json", R"([{"strId":"cat"}])",
         R"(tables/UnitData/b.json: [0]: "cat" is already in tables/UnitData/a.json)"},
        {"UnitData/b.json", R"([{"grade":"epic"}])", "tables/UnitData/b.json: [0]: the row has no strId"},
        {"text/a.json", R"({"key":["only one"]})", "tables/text/a.json: key: expected [english, korean]"},
        {"UnitDta.json", "[]", "tables/UnitDta: there is no such table"},
    }};
    for (const auto& [file, text, message] : mistakes) {
        const TempFolder folder;
        // The correct neighbour, which the second mistake needs for its duplicate "cat".
        WriteFile(folder / "UnitData/a.json", R"([{"strId":"cat"}])");
        WriteFile(folder / file, text);
        EXPECT_THAT([&] { TablePacker::Gather(folder.Path()); },
                    testing::ThrowsMessage<std::exception>(testing::StrEq(message)));
    }
}

using ContentCheckTest = TablesTest;

TEST_F(ContentCheckTest, ReportsABrokenReferenceByFileAndId) {
    // Each language has one placeholder, {0} against {1}, so comparing their number alone would
    // miss the difference.
    ReplaceTables({{"CouponData", R"([{"couponId":"X","rewardId":"nothing"}])"},
                   {"StringData", R"([{"strId":"count","English":"{0}","Korean":"{1}"}])"}});
    const std::vector<std::string> problems = ContentCheck::Run({"rewards", "texts"});
    EXPECT_THAT(problems, testing::Contains(R"(tables/CouponData.json[0]: RewardData has no rows for "nothing")"));
    EXPECT_THAT(problems, testing::Contains(HasSubstr(R"(text "count": its languages have other placeholders)")));
}

TEST_F(ContentCheckTest, CoverageFailsWhenWhatContentUsesFallsOutOfUse) {
    // These two rows replace the whole table, so what only the former rows used is now unused. Row
    // "n" also names a skill that no unit carries, which is for the "cards" check to find.
    ReplaceTables({{"AbilityMemberData", R"([{"strId":"m","groupId":"x","battleActionType":"atk_up"},
        {"strId":"n","groupId":"shared_whirlwind","abilityActionType":"useSkill","value1":"share_nothing"}])"}});
    // The other cards' texts name members that are gone.
    const ExpectedLog gone("cannot parse to abilityMemberData");
    const std::vector<std::string> problems = ContentCheck::Run({"coverage", "cards"});
    // Contains with a plain string wants an equal element, so these three are complete messages;
    // the one after the loop is matched by a part.
    for (const char* problem :
         {"coverage/skills: no card starts share_battle_whirlwind",
          "coverage/card effect types: nothing uses giveUnitAbility", "coverage/kinds used: nothing uses babarian"})
        EXPECT_THAT(problems, testing::Contains(problem));
    EXPECT_THAT(problems,
                testing::Contains(HasSubstr(R"("n": the units that it is for carry no skill "share_nothing")")));
}

TEST_F(ContentCheckTest, ACardNamesOnlyASkillThatEachUnitItCanBeForCarries) {
    // A shared directing that no unit takes into battle, beside one that every unit does.
    ReplaceTables({{"CommonDirectingData", R"([{"animationName":"share_battle_whirlwind"},{"animationName":"nap"}])"}});
    struct Case {
        // A null problem means that no message may mention the case's member at all.
        const char *team, *type, *value, *skill, *problem;
    };
    const std::array<Case, 6> cases{{
        {"player", "all", "", "share_battle_whirlwind", nullptr},
        {"player", "leader", "", "nap", R"(the units that it is for carry no skill "nap")"},
        {"player", "unit", "048_lucrecia", "ultimateSkill", nullptr},
        {"player", "unitClass", "tanker", "entrance", R"(the units that it is for carry no skill "entrance")"},
        {"enemy", "all", "", "entrance", R"(units that it is for carry no skill "entrance", dustBunny first)"},
        {"player", "unit", "nobody", "ultimateSkill", "it is for no unit"},
    }};
    std::string cards, members;
    // Case i becomes card "c<i>" and member "m<i>", joined by the member's groupId: case 1 gives
    // card c1 for the leader and member m1, which uses "nap".
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& test = cases[i];
        // Doubled braces come out of Format as single ones, and the comma precedes each row but
        // the first, which keeps the joined list valid JSON.
        cards += Format(R"({0}{{"strId":"c{1}","abilityType":"common","targetTeam":"{2}","targetType":"{3}",)"
                        R"("targetValue":"{4}"}})",
                        i ? "," : "", i, test.team, test.type, test.value);
        members += Format(R"({0}{{"strId":"m{1}","groupId":"c{1}","abilityActionType":"useSkill","value1":"{2}"}})",
                          i ? "," : "", i, test.skill);
    }
    ReplaceTables({{"AbilityData", "[" + cards + "]"}, {"AbilityMemberData", "[" + members + "]"}});
    const std::vector<std::string> problems = ContentCheck::Run({"cards"});
    for (size_t i = 0; i < cases.size(); ++i) {
        // One run judges all six cards, so messages are told apart by the quoted member name. Both
        // parts must stand in the same message, or another card's problem could satisfy the case.
        const std::string row = Format(R"("m{0}": )", i);
        if (cases[i].problem)
            EXPECT_THAT(problems, Contains(AllOf(HasSubstr(row), HasSubstr(cases[i].problem)))) << i;
        else
            EXPECT_THAT(problems, Not(Contains(HasSubstr(row)))) << i;
    }
}

} // namespace
} // namespace velmora
