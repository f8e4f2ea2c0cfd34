/*
 * Checks text formatting and parsing against literal results: format items with their alignment
 * and patterns, numbers in many notations, strict parsing and the handling of UTF-8. Malformed
 * patterns must throw, while TryParse reports bad text by an empty result.
 */
#include "game/utility/Format.h"
#include "game/utility/DeviceLanguage.h"
#include "game/utility/StringExtensions.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(Format, FillsItemsOfEveryKind) {
    // Doubled braces stand for themselves, and an argument that no item uses is ignored.
    EXPECT_EQ(Format("{1}{{{0}}}{1}", 7, "é", "surplus"), "é{7}é");
    EXPECT_EQ(Format("{0} {1} {2}", true, DeviceLanguage::Korean, DeviceLanguage{99}), "True Korean 99");
    // A positive width pads on the left and a negative one on the right. It counts characters, not
    // bytes, so the Korean syllable gets two blanks.
    EXPECT_EQ(Format("[{0,4:D2}][{1,-3}]", 5, "냥"), "[  05][냥  ]");
    // 90,061 seconds are one day, one hour, one minute and one second; the hours leave out the
    // whole day.
    EXPECT_EQ(Format(R"({0:hh\:mm\:ss} {1:yyyyMMdd})", TimeSpan::FromSeconds(90'061), DateTime(2024, 2, 29)),
              "01:01:01 20240229");
}

TEST(Format, RejectsBadItems) {
    // The value is a fraction, so D2, meant for integers, fails too, and {1} has no argument.
    for (const char* pattern : {"{", "}", "a{0", "{}", "{a}", "{-0}", "{1}", "{99999999999}", "{0,}", "{0,99999999}",
                                "{0:Q}", "{0:D2}", "{0:{1}"})
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
}

TEST(Format, WritesNumbers) {
    // Halves are rounded away from zero, judged by the shortest decimal text: 1.005f is stored
    // slightly below 1.005 but still gives 1.01. A negative number that rounds to zero loses its
    // sign.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {0.1f, "", "0.1"},
        {100.0, "", "100"},
        {-0.00012, "", "-0.00012"},
        {1e-5f, "", "1E-05"},
        {1.5e15, "", "1.5E+15"},
        {16777216.f, "", "16777216"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {INT64_MIN, "", "-9223372036854775808"},
        {UINT64_MAX, "N0", "18,446,744,073,709,551,615"},
        {NAN, "N0", "NaN"},
        {42, "D7", "0000042"},
        {-5, "D2", "-05"},
        {255, "X4", "00FF"},
        {7, "00", "07"},
        {2.5, "0", "3"},
        {-2.5f, "N0", "-3"},
        {1.2345, "0.###", "1.235"},
        {1.005f, "F2", "1.01"},
        {999'999.995, "#,0.##", "1,000,000"},
        {1234.5, "#,0.##", "1,234.5"},
        {0.5, "0", "1"},
        {0.05, "0", "0"},
        {-0.001, "0.00", "0.00"},
        {0.25, "#.#", ".3"},
        {0, "#", ""},
        {0, "##0.#", "0"},
        {0.004, "F4", "0.0040"},
        {123456.0, "0.###E+0", "1.235E+5"},
        {99999.0, "0.###E+0", "1E+5"},
        {0, "0.###E+0", "0E+0"},
        {0.00125, "E1", "1.3E-003"},
        {0.1235, "0.#%", "12.4%"},
        {0.5, "P0", "50%"},
        {3, "x0.0", "x3.0"}};
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(ToText(value, format), expected) << format;
}

TEST(Format, ParsesWholeTextsOnly) {
    EXPECT_EQ(TryParse<int>(" +12 "), 12);
    EXPECT_EQ(TryParse<float>("-1.5e2"), -150.f);
    EXPECT_EQ(TryParse<bool>("TRUE"), true);
    // The last text is one more than the largest int.
    for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"})
        EXPECT_EQ(TryParse<int>(text), std::nullopt) << text;
    EXPECT_THROW(Parse<double>("1,5"), FormatError);
}

TEST(StringExtensions, CountsAndRepairsUtf8) {
    // Lengths are in UTF-16 units, so the emoji counts as two: 1 + 1 + 2 = 4.
    EXPECT_EQ(StringExtensions::Length("a냥🐱"), 4);
    // A broken lead byte and the continuation bytes after it become one replacement character
    // together, so the last four bytes give two.
    EXPECT_EQ(StringExtensions::ToValidUtf8("냥\xE3\x81z\xC0\xAF\xF0\x9F"), "냥\uFFFDz\uFFFD\uFFFD");
}

} // namespace
} // namespace velmora
