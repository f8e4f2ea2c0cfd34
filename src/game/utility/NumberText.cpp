/*
 * Writes a number in a lettered format, a picture or its shortest form. NumberText breaks the
 * number into DecimalDigits, chooses a NumberLayout for the format and lets the layout's Write
 * round and arrange the digits. Rounding therefore works on decimal text and not on the binary
 * value. Integers with D or X skip the layouts and go straight to fmt.
 */
#include "game/utility/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/utility/Format.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

/// A number as decimal digits, so that rounding sees the 5 that a reader sees and not the binary value just below it.
struct DecimalDigits {
    // The value is 0.digits times ten to the power of `point`: 12.5 is "125" with point 2, and
    // 0.05 is "5" with point -1.
    bool negative = false;
    /// Without zeros at either end; empty for zero.
    std::string digits;
    /// How many digits stand before the point.
    int point = 0;

    int Count() const { return static_cast<int>(digits.size()); }
    // Places outside the stored digits read as '0', which supplies the padding on both sides.
    char At(int index) const { return index >= 0 && index < Count() ? digits[static_cast<size_t>(index)] : '0'; }

    std::string Slice(int first, int end) const {
        std::string text;
        for (int index = first; index < end; ++index)
            text += At(index);
        return text;
    }

    // When nothing else is left, npos + 1 wraps to 0 and the whole text is erased.
    void DropTrailing(char digit) { digits.erase(digits.find_last_not_of(digit) + 1); }

    // Keeps the first `kept` digits. To round up, trailing nines are dropped, as they would carry,
    // and the digit before them is raised: 19.96 with three digits kept goes from "199" to "1" to
    // "2", and the point stays at 2, which reads 20. A negative `kept` leaves zero.
    void Round(int kept) {
        // Has to be read before the resize cuts this digit off.
        const bool up = At(kept) >= '5';
        digits.resize(static_cast<size_t>(std::clamp(kept, 0, Count())));
        DropTrailing(up ? '9' : '0');
        if (!digits.empty()) {
            if (up)
                ++digits.back();
        } else if (up) {
            // Only nines, or no digits at all, were kept, so the carry makes a new first digit:
            // 9.99 becomes 10, and 0.5 rounded to a whole becomes 1. Without a carry the value is
            // zero and loses its sign, so -0.001 in F2 is "0.00".
            digits = "1";
            ++point;
        } else {
            *this = {};
        }
    }
};

template <class Number> DecimalDigits DigitsOf(Number number) {
    if (number == 0)
        return {};
    std::array<char, 32> buffer;
    std::to_chars_result written;
    if constexpr (std::is_integral_v<Number>) {
        written = std::to_chars(buffer.begin(), buffer.end(), number);
    } else {
        // Without a precision, std::to_chars writes the fewest digits that read back as the same
        // value.
        written = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::scientific);
    }
    const std::string_view text(buffer.begin(), written.ptr);
    const size_t exponent = text.find('e');

    DecimalDigits decimal{text[0] == '-', std::string(text.substr(0, exponent))};
    std::erase_if(decimal.digits, [](char c) { return c == '-' || c == '.'; });
    // "1.25e+02" has exponent 2, so its point is 3. An integer's point is its digit count, which
    // must be taken before the zeros are dropped: 1200 becomes "12" with point 4.
    decimal.point = exponent == text.npos ? decimal.Count() : Parse<int>(text.substr(exponent + 1)) + 1;
    decimal.DropTrailing('0');
    return decimal;
}

/// How a number is laid out. Both the lettered formats and the pictures come down to one of these.
struct NumberLayout {
    std::string prefix;
    std::string suffix;
    // Zero leaves out the 0 before the point, as in ".5". With an exponent, this is the number of
    // digits before the point.
    int leastWhole = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    /// The power of ten that the number is multiplied by first.
    int scale = 0;
    /// 'E' or 'e' for scientific notation.
    char exponentLetter = 0;
    // Whether exponents that are not negative get a plus sign.
    bool exponentPlus = true;
    int exponentDigits = 0;

    std::string Write(DecimalDigits number) const {
        // Zero has no digits to move; shifting its point would print "00" before the decimals of a
        // percentage.
        if (number.Count() > 0)
            number.point += scale;
        // The count starts at the first digit: 12.345 with two decimals keeps 2 + 2 digits and
        // becomes 12.35. The exponent is taken afterwards because a carry can move the point.
        number.Round(mostDecimals + (exponentLetter ? leastWhole : number.point));
        const std::string exponent = exponentLetter ? TakeExponent(number) : "";

        // The start is negative when leading zeros are needed: 5 in "00" slices from -1 to 1,
        // giving "05".
        std::string text = number.Slice(std::min(0, number.point - leastWhole), number.point);
        // Commas go in from the right, so earlier positions stay valid: 1234567 becomes 1234,567
        // and then 1,234,567.
        for (size_t end = text.size(); grouped && end > 3; end -= 3)
            text.insert(end - 3, ",");
        const int end = std::max(number.Count(), number.point + leastDecimals);
        // No point is written when there are neither decimals left nor required ones.
        if (end > number.point)
            text += '.' + number.Slice(number.point, end);
        return (number.negative ? "-" : "") + prefix + text + exponent + suffix;
    }

    // Moves the point so that leastWhole digits stand before it, and returns the exponent's text.
    // 1234 in E2, already rounded to "123" with point 4, gives power 3 and reads 1.23E+003. Zero
    // gets power 0.
    std::string TakeExponent(DecimalDigits& number) const {
        const int power = number.Count() > 0 ? number.point - leastWhole : 0;
        number.point -= power;
        const char* sign = power < 0 ? "-" : exponentPlus ? "+" : "";
        return fmt::format("{}{}{:0{}}", exponentLetter, sign, std::abs(power), exponentDigits);
    }
};

FormatError BadNumberFormat(std::string_view format) {
    return FormatError(Format("\"{0}\" is not a format for this number.", format));
}

/// Takes the leading characters that are among `set` off `text`.
std::string_view TakeRun(std::string_view& text, std::string_view set) {
    const std::string_view run = text.substr(0, text.find_first_not_of(set));
    text.remove_prefix(run.size());
    return run;
}

/// A picture is literal text, digit places with an optional exponent, and literal text again.
NumberLayout PictureLayout(std::string_view picture) {
    const size_t firstPlace = picture.find_first_of("#0.");
    if (firstPlace == picture.npos)
        throw BadNumberFormat(picture);
    NumberLayout layout;
    layout.prefix = picture.substr(0, firstPlace);
    // A percent sign anywhere multiplies by 100; it is still printed as part of the prefix or
    // suffix.
    layout.scale = picture.find('%') == picture.npos ? 0 : 2;
    std::string_view rest = picture.substr(firstPlace);

    const std::string_view whole = TakeRun(rest, "#0,");
    // From the first 0 on, every place is required, a later # included: "#,##0" needs one digit
    // and "0##" three.
    const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));
    layout.leastWhole = static_cast<int>(std::ranges::count_if(padded, [](char c) { return c != ','; }));
    layout.grouped = whole.find(',') != whole.npos;
    if (!TakeRun(rest, ".").empty()) {
        const std::string_view decimals = TakeRun(rest, "#0");
        // The last 0 sets the required decimals, so "0#" needs one and allows two. With no 0, npos
        // + 1 wraps to 0.
        layout.leastDecimals = static_cast<int>(decimals.rfind('0') + 1);
        layout.mostDecimals = static_cast<int>(decimals.size());
    }

    // The exponent is tried on a copy. It counts only as a single letter followed by at least one
    // 0, with an optional sign between; otherwise the characters stay in the suffix.
    std::string_view afterExponent = rest;
    const std::string_view letter = TakeRun(afterExponent, "Ee");
    layout.exponentPlus = TakeRun(afterExponent, "+-") == "+";
    layout.exponentDigits = static_cast<int>(TakeRun(afterExponent, "0").size());
    if (letter.size() == 1 && layout.exponentDigits > 0) {
        layout.exponentLetter = letter[0];
        rest = afterExponent;
    }
    // Digit places after the literal text would be a second number, which a layout cannot hold.
    if (rest.find_first_of("#0") != rest.npos)
        throw BadNumberFormat(picture);
    layout.suffix = rest;
    return layout;
}

NumberLayout FixedLayout(int decimals) {
    NumberLayout layout;
    layout.leastDecimals = layout.mostDecimals = decimals;
    return layout;
}

/// Every digit, in scientific notation when the number is tiny or would need more zeros than its type has digits.
template <class Number> NumberLayout ShortestLayout(const DecimalDigits& number) {
    // Integers have at most 20 digits and so never reach scientific notation at the upper limit.
    constexpr int kPrecision = std::is_integral_v<Number> ? 20 : std::is_same_v<Number, float> ? 7 : 15;
    NumberLayout layout;
    // Enough decimals that rounding in Write removes nothing: 0.0001 has one digit and point -3,
    // so it needs four.
    layout.mostDecimals = number.Count() + std::max(-number.point, 0);
    // As a float, 10,000,000 has point 8, above 7, and becomes "1E+07", while 12345678 has eight
    // digits of its own and is written out. 0.0001 stays plain, and 0.00001 becomes "1E-05".
    if (number.point > std::max(kPrecision, number.Count()) || number.point < -3) {
        layout.exponentLetter = 'E';
        layout.exponentDigits = 2;
    }
    return layout;
}

NumberLayout LetteredLayout(std::string_view format, std::optional<int> precision) {
    NumberLayout layout = FixedLayout(precision.value_or(2));
    switch (StringExtensions::ToUpper(format)[0]) {
    case 'F': break;
    case 'N': layout.grouped = true; break;
    case 'P':
        layout.grouped = true;
        layout.scale = 2;
        layout.suffix = "%";
        break;
    case 'E':
        layout = FixedLayout(precision.value_or(6));
        // The exponent's letter keeps the case it has in the format.
        layout.exponentLetter = format[0];
        layout.exponentDigits = 3;
        break;
    // D and X arrive here with a real number, as NumberText handles them only for integers.
    default: throw BadNumberFormat(format);
    }
    return layout;
}

// One letter and at most two digits; anything else is read as a picture. The format must not be
// empty.
bool IsLetteredFormat(std::string_view format) {
    const char letter = StringExtensions::ToUpper(format)[0];
    return letter >= 'A' && letter <= 'Z' && format.size() <= 3 &&
           format.find_first_not_of("0123456789", 1) == format.npos;
}

} // namespace

template <class Number> std::string NumberText(Number number, std::string_view format) {
    // NaN and the infinities have no digits to lay out, so the format is ignored for them.
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    const DecimalDigits digits = DigitsOf(number);
    if (format.empty())
        return ShortestLayout<Number>(digits).Write(digits);
    if (!IsLetteredFormat(format))
        return PictureLayout(format).Write(digits);

    // A letter alone leaves this empty, and each format then uses its own default.
    const std::optional<int> precision = TryParse<int>(format.substr(1));
    if constexpr (std::is_integral_v<Number>) {
        const int width = std::max(precision.value_or(1), 1);
        // fmt counts the minus sign in the width, so a negative number gets one place more: -5 in
        // D3 is "-005".
        if (format[0] == 'D' || format[0] == 'd')
            return fmt::format("{:0{}}", number, width + digits.negative);
        if (format[0] == 'X')
            return fmt::format("{:0{}X}", number, width);
        if (format[0] == 'x')
            return fmt::format("{:0{}x}", number, width);
    }
    return LetteredLayout(format, precision).Write(digits);
}

// One for each number type that a FormatArgument can hold; the template is not visible outside.
template std::string NumberText(int64_t, std::string_view);
template std::string NumberText(uint64_t, std::string_view);
template std::string NumberText(float, std::string_view);
template std::string NumberText(double, std::string_view);

} // namespace velmora
