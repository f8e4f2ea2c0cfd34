/*
 * Chooses a formatter for a number: the one built from the current language's unit list, or the
 * alphabet one with suffixes such as A and B. Init has to run before local units can appear, since
 * FormatterOf falls back to the alphabet for a language it does not find. The stored mode decides
 * between the two unless a caller forces the local form.
 */
#include "game/services/Numbers.h"

#include "game/data/Locale.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

constexpr std::array knownLanguage = {DeviceLanguage::English, DeviceLanguage::Korean, DeviceLanguage::Japanese,
                                      DeviceLanguage::ChineseTraditional};

constexpr std::string_view UnitsAlphabet =
    "3,A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z,aa,ab,ac,ad,ae,af,ag,ah,aj";

const NumberFormatter& AlphabetFormatter() {
    // Built on first use and shared from then on. It has 35 suffixes after the leading 3, so
    // numbers from about 1e108 turn scientific.
    static const NumberFormatter formatter(StringExtensions::Split(UnitsAlphabet, ','));
    return formatter;
}

} // namespace

void Numbers::Init() {
    for (const DeviceLanguage language : knownLanguage) {
        // A list such as "4, X、Y" becomes "4,X,Y" before it is split. Running Init again replaces
        // the entries.
        const std::string units = StringExtensions::Replace(
            StringExtensions::Replace(Locale::Get(language, "countUnit_local"), " ", ""), "、", ",");
        languageUnitMap_.insert_or_assign(language, NumberFormatter(StringExtensions::Split(units, ',')));
    }
}

const NumberFormatter& Numbers::FormatterOf(DeviceLanguage language) {
    const auto found = languageUnitMap_.find(language);
    return found != languageUnitMap_.end() ? found->second : AlphabetFormatter();
}

std::string Numbers::Format(double number, bool forceFormat, bool forceDigit, bool onlyComma) {
    if (onlyComma)
        return NumberFormatter::FormatOnlyComma(number);
    // `forceDigit` also brings in the local units; `onlyComma` has already overruled both flags.
    const bool localised = forceDigit || forceFormat || numberFormatMode_ == NumberFormatMode::Auto;
    return (localised ? FormatterOf(Locale::CurrentLanguage()) : AlphabetFormatter()).Format(number, forceDigit);
}

void Numbers::SetNumberFormatMode(NumberFormatMode mode) {
    const bool localised = std::ranges::count(knownLanguage, Locale::CurrentLanguage()) > 0;
    // Outside the known languages the mode asked for is dropped.
    numberFormatMode_ = localised ? mode : NumberFormatMode::Alphabet;
}

void Numbers::TestNumberFormat() {
    using enum DeviceLanguage;
    constexpr std::string_view kDigits = "123456789123456789123456789123";
    Log::Info("!!!TestNumberFormat");
    // Unknown, ChineseSimplified and Hungarian get no entry from Init and so show the alphabet
    // fallback.
    for (const DeviceLanguage language :
         {Unknown, English, Korean, ChineseSimplified, ChineseTraditional, Japanese, Hungarian}) {
        Log::Info("NumberFormatTest: {}", EnumName(language));
        const NumberFormatter& formatter = FormatterOf(language);
        for (const int length : {0, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26, 28, 30}) {
            const double number = TryParse<double>(kDigits.substr(0, length)).value_or(0);
            Log::Info("{} => \ndefault: {}, \nforceLength: {}, \ndetail: {}, \ncomma: {}", number,
                      formatter.Format(number), formatter.Format(number, true), formatter.Format(number, false, true),
                      FormatOnlyComma(number));
        }
    }
}

} // namespace velmora
