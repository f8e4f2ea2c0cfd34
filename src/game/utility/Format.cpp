/*
 * Fills brace patterns with values and reads values back from text. FormatList copies the literal
 * text and passes each item to FillItem, which chooses the argument, has FormatArgument::Text
 * write it and pads the result. FillItem reads its index and width with the same TryParse that
 * callers use. The error messages are themselves made with Format.
 */
#include "game/utility/Format.h"

#include <charconv>

#include "game/utility/NumberText.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

// Bounds the padding that a pattern can ask for, on either side.
constexpr int kWidestItem = 1000;

/// `item` is what stands between the braces.
std::string FillItem(std::string_view item, FormatArguments arguments) {
    // Only the first colon separates, so "0:HH:mm" has the format "HH:mm".
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view format = item.substr(std::min(head.size() + 1, item.size()));
    const size_t comma = head.find(',');
    const auto index = TryParse<int>(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : TryParse<int>(head.substr(comma + 1));
    // TryParse accepts blanks and a plus sign, so the first character is tested as well; this also
    // rules out negative indexes. An empty item fails at !index, before item[0] is read.
    if (!index || item[0] < '0' || item[0] > '9' || !width || *width < -kWidestItem || *width > kWidestItem ||
        format.find('{') != format.npos) {
        throw FormatError(Format("The format item {{{0}}} is malformed.", item));
    }
    if (*index >= std::ssize(arguments))
        throw FormatError(Format("The format item {{{0}}} has no argument.", item));

    const std::string text = arguments[static_cast<size_t>(*index)].Text(format);
    if (*width == 0)
        return text;
    // A positive width aligns to the right and a negative one to the left: "{0,5}" puts three
    // blanks before "ab".
    const std::string padding = StringExtensions::Multiply(" ", std::abs(*width) - StringExtensions::Length(text));
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

// Vectors are turned into text at once, so an item's own format has no effect on them.
FormatArgument::FormatArgument(engine::Vec2 vector) : value_(Format("({0:F2}, {1:F2})", vector.x, vector.y)) {}

FormatArgument::FormatArgument(engine::Vec3 vector)
    : value_(Format("({0:F2}, {1:F2}, {2:F2})", vector.x, vector.y, vector.z)) {}

// Numbers and times apply the format; text ignores it.
std::string FormatArgument::Text(std::string_view format) const {
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_arithmetic_v<T>) {
                return NumberText(value, format);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else {
                return value.ToString(format);
            }
        },
        value_);
}

std::string FormatList(std::string_view pattern, FormatArguments arguments) {
    std::string text;
    std::string_view rest = pattern;
    for (size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
        text += rest.substr(0, brace);
        rest.remove_prefix(brace);
        // Doubled braces must be tested first, or "{{" would be taken for the start of an item.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest[0];
            rest.remove_prefix(2);
            continue;
        }
        const size_t close = rest.find('}');
        // Zero means a "}" that nothing opened, and npos a "{" that nothing closes.
        if (close == 0 || close == rest.npos)
            throw FormatError(Format("\"{0}\" has an unpaired brace.", pattern));
        text += FillItem(rest.substr(1, close - 1), arguments);
        rest.remove_prefix(close + 1);
    }
    return text.append(rest);
}

template <class T> std::optional<T> TryParse(std::string_view text) {
    text = StringExtensions::Trim(text);
    if constexpr (std::is_same_v<T, bool>) {
        if (StringExtensions::EqualsIgnoreCase(text, "true"))
            return true;
        if (StringExtensions::EqualsIgnoreCase(text, "false"))
            return false;
        return std::nullopt;
    } else {
        // std::from_chars refuses a leading plus. "+-5" keeps its plus and so fails.
        if (text.starts_with('+') && !text.starts_with("+-"))
            text.remove_prefix(1);
        T value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // Unread characters fail as well as errors, so "12px" and a number too large for T both
        // give nothing.
        if (error != std::errc() || stop != end)
            return std::nullopt;
        return value;
    }
}

// The template's body is visible only here, so another type has to be added to this list before it
// links.
template std::optional<bool> TryParse(std::string_view);
template std::optional<int> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

} // namespace velmora
