#pragma once

#include "engine/core/Enum.h"

namespace velmora {

/// The local settings store these by number.
ENGINE_ENUM(DeviceLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
            English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
            Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
            SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
            ChineseTraditional, Hindi, Unknown);

/// The language that the device is set to, whether or not the game has texts in it.
DeviceLanguage CurrentDeviceLanguage();

namespace LanguageHelper {

/// In upper case; "EN" for a language without a code.
std::string Get2LetterISOCodeFromLanguage(DeviceLanguage lang);
std::string Get2LetterISOCodeFromSystemLanguage();
/// The culture in which the language is most spoken, as "en_US".
std::string CultureOf(DeviceLanguage lang);

} // namespace LanguageHelper

namespace VLUtility {

/// "NONE" for a language without a country.
std::string SystemLanguage2CountryCode(DeviceLanguage language);

} // namespace VLUtility
} // namespace velmora
