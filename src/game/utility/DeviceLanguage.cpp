/*
 * Translates between the system's language code, DeviceLanguage and pairs of language and country
 * codes. One table serves both directions: CodesOf indexes it by the enumerator's number, and
 * CurrentDeviceLanguage searches it and turns the row's position back into an enumerator. Chinese
 * and codes that differ from the table's are settled before that search.
 */
#include "game/utility/DeviceLanguage.h"

#include "engine/platform/System.h"
#include "game/utility/StringExtensions.h"

#include <algorithm>
#include <map>

namespace velmora {
namespace {

// Both codes are in upper case and point to string literals, so nothing has to be freed.
struct LanguageCodes {
    const char* language;
    const char* country;
};

/// In the order of DeviceLanguage.
constexpr LanguageCodes kLanguageCodes[] = {
    {"AF", "ZA"}, {"AR", "SA"}, {"EU", "ES"}, {"BY", "BY"}, {"BG", "BG"}, {"CA", "ES"}, {"ZH", "CN"},
    {"CS", "CZ"}, {"DA", "DK"}, {"NL", "NL"}, {"EN", "US"}, {"ET", "EE"}, {"FO", "FO"}, {"FI", "FI"},
    {"FR", "FR"}, {"DE", "DE"}, {"EL", "GR"}, {"IW", "IL"}, {"HU", "HU"}, {"IS", "IS"}, {"IN", "ID"},
    {"IT", "IT"}, {"JA", "JP"}, {"KO", "KR"}, {"LV", "LV"}, {"LT", "LT"}, {"NO", "NO"}, {"PL", "PL"},
    {"PT", "PT"}, {"RO", "RO"}, {"RU", "RU"}, {"SH", "RS"}, {"SK", "SK"}, {"SL", "SI"}, {"ES", "ES"},
    {"SV", "SE"}, {"TH", "TH"}, {"TR", "TR"}, {"UK", "UA"}, {"VI", "VN"}, {"ZH", "CN"}, {"ZH", "CN"}};

// The table ends at ChineseTraditional, so Hindi and Unknown get the fallback. The Chinese
// enumerators have equal rows; their codes cannot tell them apart.
LanguageCodes CodesOf(DeviceLanguage language) {
    const auto index = static_cast<size_t>(language);
    return index < std::size(kLanguageCodes) ? kLanguageCodes[index] : LanguageCodes{"EN", "NONE"};
}

} // namespace

DeviceLanguage CurrentDeviceLanguage() {
    using enum DeviceLanguage;
    const std::string code = StringExtensions::ToUpper(engine::System::LanguageCode());
    // The search below would stop at the first of the table's "ZH" rows and yield plain Chinese,
    // so the country decides here.
    if (code == "ZH") {
        const std::string country = engine::System::CountryCode();
        return country == "TW" || country == "HK" || country == "MO" ? ChineseTraditional : ChineseSimplified;
    }

    // The codes that operating systems use where they differ from the table's.
    static const std::map<std::string, DeviceLanguage> kOtherCodes = {
        {"BE", Belarusian}, {"BS", SerboCroatian}, {"HE", Hebrew},    {"HI", Hindi},        {"HR", SerboCroatian},
        {"ID", Indonesian}, {"NB", Norwegian},     {"NN", Norwegian}, {"SR", SerboCroatian}};
    // Hindi has no row in the table and can only be found here.
    if (kOtherCodes.contains(code))
        return kOtherCodes.at(code);
    // The position found is the enumerator's value, which is why a row out of order would give a
    // wrong language.
    const auto found = std::ranges::find(kLanguageCodes, code, &LanguageCodes::language);
    return found == std::end(kLanguageCodes) ? Unknown : static_cast<DeviceLanguage>(found - kLanguageCodes);
}

std::string LanguageHelper::Get2LetterISOCodeFromLanguage(DeviceLanguage lang) {
    return CodesOf(lang).language;
}

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
    return Get2LetterISOCodeFromLanguage(CurrentDeviceLanguage());
}

std::string LanguageHelper::CultureOf(DeviceLanguage lang) {
    const LanguageCodes codes = CodesOf(lang);
    return StringExtensions::ToLower(codes.language) + "_" + codes.country;
}

std::string VLUtility::SystemLanguage2CountryCode(DeviceLanguage language) {
    return CodesOf(language).country;
}

} // namespace velmora
