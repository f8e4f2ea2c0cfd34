#include "game/utility/CultureDates.h"

#include "engine/core/Clock.h"
#include "game/utility/DateTime.h"
#include "game/utility/Format.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace velmora {
namespace {

void Check(UErrorCode status, const std::string& culture) {
    if (U_FAILURE(status))
        throw std::runtime_error(Format("No date forms for the culture \"{0}\": {1}", culture, u_errorName(status)));
}

icu::UnicodeString Pattern(const icu::Locale& locale, const std::string& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    Check(status, culture);
    // "j" is the hour in the culture's own cycle: 12 hours with a day period, or 24.
    icu::UnicodeString pattern =
        patterns->getBestPattern(u"yMd", status) + u" " + patterns->getBestPattern(u"jms", status);
    Check(status, culture);
    return pattern;
}

} // namespace

bool CultureDates::Knows(const std::string& culture) {
    const icu::Locale locale(culture.c_str());
    if (culture.empty() || locale.isBogus())
        return false;
    int32_t count = 0;
    const icu::Locale* known = icu::Locale::getAvailableLocales(count);
    return std::any_of(known, known + count, [&](const icu::Locale& each) {
        return std::strcmp(each.getLanguage(), locale.getLanguage()) == 0;
    });
}

std::string CultureDates::GeneralText(const std::string& culture, const DateTime& time) {
    const icu::Locale locale(culture.c_str());
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(Pattern(locale, culture), locale, status);
    Check(status, culture);
    // The time already stands as the wall clock shows it, so it is written in a zone with no offset.
    format.setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    format.format(static_cast<UDate>((time.Ticks() - engine::Clock::kUnixEpochTicks) / kTicksPerMillisecond), text);
    // Some cultures put a narrow no-break space before the day period: it stays unbreakable, in the one form that
    // the text layout knows, so that a notice never leaves "PM" alone on a line.
    for (int32_t i = 0; i < text.length(); ++i)
        if (u_charType(text[i]) == U_SPACE_SEPARATOR && text[i] != u' ')
            text.setCharAt(i, u'\u00A0');
    std::string bytes;
    return text.toUTF8String(bytes);
}

} // namespace velmora
