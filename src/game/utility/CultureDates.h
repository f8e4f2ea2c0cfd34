#pragma once

#include <string>

namespace velmora {

class DateTime;

/// Dates and times in a culture's own forms, from the culture data of the system's Unicode library. Only these calls
/// see that library, whose headers are heavy.
namespace CultureDates {

/// Whether the library holds forms for the language of a culture such as "de_DE".
bool Knows(const std::string& culture);
/// The culture's best short date, a blank, then its time with seconds in the culture's own hour cycle, for a time as a
/// wall clock shows it: "5/1/2024 9:00:00 PM" in en_US, "1.5.2024 21:00:00" in de_DE. The time's blanks are no-break
/// spaces, so that a line never parts it from its day period.
std::string GeneralText(const std::string& culture, const DateTime& time);

} // namespace CultureDates
} // namespace velmora
