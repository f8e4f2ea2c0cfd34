#pragma once

#include "game/services/NumberFormatter.h"

#include <map>

namespace velmora {

ENGINE_ENUM(NumberFormatMode, Auto, Alphabet);

/// Writes every amount that the player sees, shortened with the units of the player's language: 1234 is "1.23A".
class Numbers {
public:
    /// Reads the units of the localised languages from the text table.
    static void Init();

    /// `onlyComma` writes the whole number with group separators, and `forceDigit` keeps a fixed number of digits.
    /// `forceFormat` takes the language's units even in alphabet mode.
    static std::string Format(double number, bool forceFormat = false, bool forceDigit = false, bool onlyComma = false);
    static std::string FormatOnlyComma(double number) { return Format(number, false, false, true); }

    /// Only a localised language can have `Auto`.
    static void SetNumberFormatMode(NumberFormatMode mode);
    static void SetNumberFormatFirstTime() { SetNumberFormatMode(NumberFormatMode::Auto); }
    /// Logs sample numbers in several languages, for a translator to look over.
    static void TestNumberFormat();

private:
    static const NumberFormatter& FormatterOf(DeviceLanguage language);

    static inline NumberFormatMode numberFormatMode_ = NumberFormatMode::Auto;
    /// The localised languages; all others use the alphabet.
    static inline std::map<DeviceLanguage, NumberFormatter> languageUnitMap_;
};

} // namespace velmora
