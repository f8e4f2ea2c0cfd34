/*
 * Covers small helpers without a common state: names and languages, collections, enumerations,
 * half-precision numbers, level tables, geometry, JSON forms of values and dictionaries, and
 * searches in object trees. Most are plain functions checked on literal input, and only the tree
 * searches need the engine fixture. The inputs sit mostly at the borders, where a different
 * rounding, order or comparison would show.
 */
#include "engine/platform/System.h"
#include "game/utility/SerializableDictionary.h"
#include "game/utility/SerializableValues.h"
#include "game/utility/TransformExtensions.h"
#include "game/utility/VLUtility.h"
#include "game/utility/VLUtility_Collections.h"
#include "game/utility/VLUtility_Math.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(VLUtility, KeepsLettersAndDigitsOfAnyScriptInNames) {
    // Markup isn't recognised as such: only the angle brackets go, and the "b" between them stays
    // as a letter.
    EXPECT_EQ(VLUtility::GetValidatedUserName("Cat_01 ! 냥🐱é\xFF<b>"), "Cat01냥éb");
    EXPECT_EQ(VLUtility::GetValidatedUserName({}), "");
}

TEST(VLUtility, SplitsABlockByLanguage) {
    // An empty block is kept, but one that is never closed is dropped. The closing Spanish tag
    // stands before the opening one and so doesn't count as its end.
    EXPECT_THAT(VLUtility::ParseByLanguage("</Spanish><English>Hi</English><Korean></Korean><Spanish><Japanese>"),
                ElementsAre(Pair(DeviceLanguage::English, "Hi"), Pair(DeviceLanguage::Korean, "")));
}

TEST(VLUtility, MapsLanguagesAndGuildTags) {
    using enum DeviceLanguage;
    for (const auto& [locale, language] :
         {std::pair{"ko_KR", Korean}, {"zh_TW", ChineseTraditional}, {"he_IL", Hebrew}, {"xx", Unknown}}) {
        System::locale = locale;
        EXPECT_EQ(CurrentDeviceLanguage(), language) << locale;
    }
    EXPECT_EQ(VLUtility::SystemLanguage2CountryCode(Vietnamese), "VN");
    EXPECT_EQ(VLUtility::SystemLanguage2CountryCode(Hindi), "NONE");
    // Only the bits that belong to a tag survive the round trip: bits 0, 2 and 6 return, while 7
    // and 8 are lost.
    EXPECT_EQ(VLUtility::GetGuildTagMask(VLUtility::GetGuildTagTypeList(0b1'1100'0101)), 0b100'0101);
    EXPECT_EQ(VLUtility::GetGuildTagMask({GuildTagType::none}), 0);
}

TEST(VLUtility, FillsDictionariesAndLists) {
    // The narrow type makes the sum wrap around: 30000 + 30000 = 60000, and 60000 - 65536 = -5536.
    OrderedMap<std::string, int16_t> sums;
    for (const char* key : {"b", "a", "b"})
        VLUtility::AddWithKeyCheck(sums, key, 30000);
    EXPECT_EQ(VLUtility::ToStringEx(sums), "{ b: -5536, a: 30000 }");

    std::map<std::string, std::vector<std::string>> lists;
    VLUtility::AddToListDictionary(lists, "k", "x");
    VLUtility::AddToListDictionary(lists, "k", "x");
    // Unlike the two calls before it, this one adds only what the list doesn't hold yet, so the
    // size stays 2.
    VLUtility::AddToStringDictionary(lists, "k", "x");
    EXPECT_EQ(lists["k"].size(), 2u);

    EXPECT_THAT(VLUtility::Combinations(std::vector{1, 2, 3}, 2),
                ElementsAre(ElementsAre(1, 2), ElementsAre(1, 3), ElementsAre(2, 3)));
    // Choosing nothing can be done in exactly one way, so the result holds one empty list.
    EXPECT_EQ(VLUtility::Combinations(std::vector{1}, 0).size(), 1u);
}

TEST(VLUtility, ReadsAndListsEnumerations) {
    const ExpectedLog warning("[EnumParser] Unknown value 'raid' for enum GuildTagType");
    // Blanks around an item are trimmed, empty items are skipped without a warning, and a number
    // is taken as the value. Case matters here, so "raid" is left out with a warning, although
    // Enums::Parse accepts it.
    EXPECT_THAT(VLUtility::ParseEnumList<GuildTagType>("Novice,, raid , 2"),
                ElementsAre(GuildTagType::Novice, GuildTagType::TopRank));
    EXPECT_EQ(warning.Count(), 1);
    EXPECT_EQ(Enums::Parse<GuildTagType>("raid"), GuildTagType::Raid);
    EXPECT_EQ(Enums::Get<GuildTagType>().back(), GuildTagType::none);
}

TEST(VLUtility, ConvertsHalfPrecisionByTruncating) {
    // The next half above 1 is about 1.00098, so 1.0009 falls back to 1, where rounding to the
    // nearest would go up. 65535 stays at the largest finite half, and 2^-24 is the smallest one
    // above zero.
    for (const auto& [value, half] : {std::pair{1.f, 0x3C00},
                                      {1.0009f, 0x3C00},
                                      {65535.f, 0x7BFF},
                                      {-65536.f, 0xFC00},
                                      {0x1p-24f, 1},
                                      {0x1p-25f, 0},
                                      {NAN, 0x7FFF}})
        EXPECT_EQ(VLUtility::FloatToHalf(value), half) << value;
    // Runs through every half from negative zero to negative infinity and stops before the NaN
    // patterns, which needn't survive unchanged. ASSERT ends the test at the first mismatch
    // instead of reporting thousands.
    for (int half = 0x8000; half <= 0xFC00; ++half)
        ASSERT_EQ(VLUtility::FloatToHalf(VLUtility::HalfToFloat(half)), half);
}

TEST(VLUtility, FindsLevelsAndPoints) {
    // Each entry is the experience at which a level starts. Values below the first still give
    // level 1, values beyond the last stay at 3, and a tiny shortfall such as 99.9999995 counts as
    // having reached 100.
    const std::vector<double> table{0, 100, 300};
    for (const auto& [exp, level] :
         {std::pair{-5., 1}, {0, 1}, {99.9, 1}, {99.9999995, 2}, {299, 2}, {300, 3}, {5000, 3}})
        EXPECT_EQ(VLUtility::GetLevelFromExp(table, exp), level) << exp;
    // Here each entry ends a level instead: 9 is still level 1 and 10 is already level 2. The
    // level never exceeds the number of entries.
    const std::vector<int64_t> ends{10, 100, 300};
    for (const auto& [exp, level] : {std::pair{9, 1}, {10, 2}, {100, 3}, {5000, 3}})
        EXPECT_EQ(VLUtility::GetLevelFromExp(ends, exp), level) << exp;

    // The ray drops 2 per step from height 4, so it meets the floor after two steps, at 2 * 1 = 2
    // along z.
    EXPECT_EQ(VLUtility::GetRayFloorIntersectionPoint({{1, 4, 0}, {0, -2, 1}}), Vec3(1, 0, 2));
    // The line ends at (2, 0, 0), so the distance is that of a 3-4-5 triangle. An endless line
    // would give 4.
    EXPECT_FLOAT_EQ(VLUtility::DistancePointLine({5, 4, 0}, kZero, {2, 0, 0}), 5);
}

TEST(SerializableValues, RoundTripThroughJson) {
    const Curve curve{{{0, 0, 0, 3, 0.1f, 0.9f}, {1, 2}}, WrapMode::PingPong};
    const Curve back = FromJson<sAnimationCurve>(ToJson(sAnimationCurve(curve))).ToAnimationCurve();
    // The time lies before the first key, so the wrap mode has to survive the trip as well as the
    // keys.
    EXPECT_EQ(back.Evaluate(-0.3f), curve.Evaluate(-0.3f));
    EXPECT_EQ(FromJson<sQuaternion>(ToJson(sQuaternion(Euler(10, 20, 30)))).ToQuaternion(), Euler(10, 20, 30));
    EXPECT_EQ(ToJson(FromJson<sVector3>("[1, 2.5, 3]")), ToJson(Vec3(1, 2.5, 3)));
}

TEST(SerializableDictionary, MirrorsItsPairsInTwoLists) {
    const std::string json = R"({"keys":["b","a"],"values":["1","2"]})";
    EXPECT_EQ(ToJson(FromJson<StringDictionary>(json)), json);

    const std::string surplus = R"({"keys":["a"],"values":["1","2"]})";
    // The base type drops the value that has no key, whereas StringDictionary refuses lists of
    // unequal length. The extra parentheses keep the macro from splitting at the comma between the
    // template arguments.
    EXPECT_EQ((FromJson<SerializeDictionaryBase<std::string, std::string>>(surplus).size()), 1u);
    EXPECT_THAT([&] { FromJson<StringDictionary>(surplus); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("there are 1 keys and 2 values")));
    EXPECT_THROW(FromJson<StringDictionary>(R"({"keys":["a","a"],"values":["1","2"]})"), JsonError);
}

using SceneHelpers = EngineTest;

TEST_F(SceneHelpers, WalkAndSearchTrees) {
    const ObjectHandle root = Spawn(R"({"name": "root", "children": [
        {"name": "a", "components": {"HideOnBuild": {}}, "children": [{"name": "x"}]}, {"name": "x"}]})");
    // HideOnBuild has switched "a" off. Each line tells the object's own state, so "x" below it
    // still reads True.
    EXPECT_EQ(TransformExtensions::PrintChildren(root), "root : True\n  a : False\n    x : True\n  x : True\n");
    // The search goes level by level: the "x" directly below the root wins over the deeper one
    // that comes earlier in the tree.
    EXPECT_EQ(TransformExtensions::FindDeepChild(root, "x"), root->Child(1));

    std::string visited;
    // The second function prunes: where it returns true, the object and all below it are passed
    // over, so only the outer "x" is visited.
    TransformExtensions::TraverseDescendents(
        root, [&](ObjectHandle node) { visited += node->name; }, [](ObjectHandle node) { return node->name == "a"; });
    EXPECT_EQ(visited, "rootx");
}

} // namespace
} // namespace velmora
