/*
 * Cuts and rewrites text byte by byte, which suits UTF-8 because an ASCII byte never occurs inside
 * a longer sequence. Only the length count and the repair of bad bytes decode code points, through
 * the engine's decoder. Both case changes share one helper, and the comparison lowers both sides
 * first.
 */
#include "game/utility/StringExtensions.h"

#include "engine/ui/Utf8.h"

#include <algorithm>

namespace velmora::StringExtensions {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= fromA && c < fromA + 26)
            c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

} // namespace

std::string Multiply(std::string_view source, int multiplier) {
    std::string text;
    for (int i = 0; i < multiplier; ++i)
        text += source;
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts emptyParts) {
    std::vector<std::string> parts;
    // `<=` gives text that is empty or ends in the separator its last empty part: "a,b," yields
    // "a", "b" and "" under Keep.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || emptyParts == EmptyParts::Keep)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match forever without consuming anything, so it changes nothing.
    // Inserted text is not searched again: "aaa" with "aa" to "a" gives "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        replaced.append(text.substr(0, at)).append(to);
    }
    return replaced.append(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // For all-blank text npos is cut to the size here, and npos + 1 wraps to 0 below.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

int Length(std::string_view text) {
    int units = 0;
    for (const char32_t code : engine::DecodeUtf8(text))
        units += code > 0xFFFF ? 2 : 1;
    return units;
}

std::string ToValidUtf8(std::string_view bytes) {
    return engine::EncodeUtf8(engine::DecodeUtf8(bytes));
}

} // namespace velmora::StringExtensions
