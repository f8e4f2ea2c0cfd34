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

/// Turns blanks into the one no-break space that the text layout knows, and draws as a space; `ascii` says whether
/// plain spaces go too.
void KeepTogether(icu::UnicodeString& text, bool ascii) {
    for (int32_t i = 0; i < text.length(); ++i)
        if (u_charType(text[i]) == U_SPACE_SEPARATOR && (ascii || text[i] != u' '))
            text.setCharAt(i, u'\u00A0');
}

icu::UnicodeString Pattern(const icu::Locale& locale, const std::string& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    Check(status, culture);
    // "j" is the hour in the culture's own cycle: 12 hours with a day period, or 24. The time holds together, so that
    // a narrow notice never leaves its day period alone on a line, be it "PM" after the time or "오후" before it.
    icu::UnicodeString time = patterns->getBestPattern(u"jms", status);
    KeepTogether(time, true);
    icu::UnicodeString pattern = patterns->getBestPattern(u"yMd", status) + u" " + time;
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
    // A date may have its own no-break blanks too, as Bulgarian's before the mark of the year.
    KeepTogether(text, false);
    std::string bytes;
    return text.toUTF8String(bytes);
}

} // namespace velmora
