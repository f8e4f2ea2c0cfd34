/*
 * Divides a number by 1,000 or 10,000 until it is below that step, then prints it with the suffix
 * for the number of divisions. The first unit entry picks the step and its set of patterns.
 */
#include "game/services/NumberFormatter.h"

#include "game/utility/Format.h"

namespace velmora {

/// The patterns of one way of grouping digits.
struct NumberFormatType {
    double unitNumber;
    std::string_view formatNoUnit;
    /// With one, two and three decimals.
    std::array<std::string_view, 3> formatCut;
    /// For a whole part of one, two, three and more digits.
    std::array<std::string_view, 4> formatFixedLength;
};

namespace {

constexpr NumberFormatType kThreeDigitFormat{1000,
                                             "{0:0}",
                                             {"{0:##0.#}{1}", "{0:##0.##}{1}", "{0:##0.###}{1}"},
                                             {"{0:0.##}{1}", "{0:#0.#}{1}", "{0:##0}{1}", "{0:##0}{1}"}};
constexpr NumberFormatType kFourDigitFormat{10000,
                                            "{0:#,0}",
                                            {"{0:#,0.#}{1}", "{0:#,0.##}{1}", "{0:###0.###}{1}"},
                                            {"{0:0.###}{1}", "{0:#,0.##}{1}", "{0:#,0.#}{1}", "{0:#,0}{1}"}};

} // namespace

// The parameter has been moved from by the time `format_` is chosen, so the test reads the member,
// which is declared and filled first.
NumberFormatter::NumberFormatter(std::vector<std::string> units)
    : units_(std::move(units)), format_(!units_.empty() && units_[0] == "4" ? &kFourDigitFormat : &kThreeDigitFormat) {}

std::string NumberFormatter::Format(double number, bool forceLength, bool detail) const {
    // With thousands, 1234567 becomes 1.234567 after two divisions and takes entry 2. Negative
    // numbers are not divided.
    double shortened = number;
    std::string_view suffix;
    for (size_t divisions = 1; shortened >= format_->unitNumber; ++divisions) {
        if (divisions >= units_.size())
            return ToText(number, "0.###E+0");
        shortened /= format_->unitNumber;
        suffix = units_[divisions];
    }

    if (forceLength) {
        // Each size passed costs one decimal: 1.23, 12.3 and 123 in the patterns for thousands.
        const int extraDigits = (shortened >= 10) + (shortened >= 100) + (shortened >= 1000);
        return velmora::Format(format_->formatFixedLength[extraDigits], shortened, suffix);
    }
    if (suffix.empty())
        return velmora::Format(format_->formatNoUnit, shortened);
    const int decimals = detail ? 3 : shortened < 10 ? 2 : 1;
    // Cut before formatting, as the pattern would round: 1.999 must show as 1.99, not 2.
    const double scale = std::pow(10, decimals);
    return velmora::Format(format_->formatCut[decimals - 1], std::floor(shortened * scale) / scale, suffix);
}

std::string NumberFormatter::FormatOnlyComma(double number) {
    return ToText(number, "N0");
}

} // namespace velmora
