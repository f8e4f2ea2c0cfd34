/*
 * Checks how numbers are shortened for display, in letters for one language and in Korean units
 * for another. The language comes from the shared settings, which have to be set before
 * formatting, and each number is tried in the usual form and in the one of fixed length.
 */
#include "game/services/Numbers.h"

#include "game/record/LocalSettings.h"
#include "game/services/VelmoraManager.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

using NumbersTest = GameTest;

struct NumberCase {
    double number;
    const char* usual;
    const char* fixedLength;
};

// The usual form cuts decimals and the fixed one rounds: 1999 is 1.999A, which gives "1.99A" and
// "2A".
void ExpectNumbers(DeviceLanguage language, std::initializer_list<NumberCase> cases) {
    VelmoraManager::settings.language = language;
    for (const auto& [number, usual, fixedLength] : cases) {
        EXPECT_EQ(Numbers::Format(number), usual);
        EXPECT_EQ(Numbers::Format(number, false, true), fixedLength);
    }
}

TEST_F(NumbersTest, ALanguageWithoutUnitsCountsInLetters) {
    // Letters stand for powers of a thousand, so 2.5e12 has the fourth one, D. The unit is chosen
    // before rounding, which is why 999.6 gives "1000" and not "1A". At 1e108 the exponent takes
    // over, and negative numbers get no unit.
    ExpectNumbers(DeviceLanguage::Hungarian, {{0, "0", "0"},
                                              {999.6, "1000", "1000"},
                                              {1000, "1A", "1A"},
                                              {1999, "1.99A", "2A"},
                                              {99999, "99.9A", "100A"},
                                              {123456, "123.4A", "123A"},
                                              {999999, "999.9A", "1000A"},
                                              {2.5e12, "2.5D", "2.5D"},
                                              {1.001e105, "1aj", "1aj"},
                                              {1.0001e108, "1E+108", "1E+108"},
                                              {-5000, "-5000", "-5000"}});
    EXPECT_EQ(Numbers::FormatOnlyComma(1234567), "1,234,567");
}

TEST_F(NumbersTest, KoreanCountsInTenThousands) {
    // The units are ten thousand and a hundred million, and the fixed form keeps four digits:
    // 12345678 is 1234.5678 ten-thousands, hence "1,235만".
    ExpectNumbers(DeviceLanguage::Korean, {{9999, "9,999", "9,999"},
                                           {12345, "1.23만", "1.235만"},
                                           {12345678, "1,234.5만", "1,235만"},
                                           {123456789, "1.23억", "1.235억"}});
    Numbers::SetNumberFormatMode(NumberFormatMode::Alphabet);
    EXPECT_EQ(Numbers::Format(12345), "12.3A");
    // The second argument asks for the language's own units even in alphabet mode.
    EXPECT_EQ(Numbers::Format(12345, true), "1.23만");
}

} // namespace
} // namespace velmora
