#include "game/utility/StringExtensions.h"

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

struct Utf8Sequence {
    size_t length;
    bool valid;
};

/// The character that `bytes` begins with, or as much of a broken one as could still have become a character.
Utf8Sequence FirstSequence(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return {1, true};
    if (lead < 0xC2 || lead > 0xF4)
        return {1, false};
    const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The second byte's range rules out overlong forms, surrogates and values past the last plane.
    int least = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    int most = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (size_t i = 1; i < length; ++i) {
        const int next = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
        if (next < least || next > most)
            return {i, false};
        least = 0x80;
        most = 0xBF;
    }
    return {length, true};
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
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        replaced.append(text.substr(0, at)).append(to);
    }
    return replaced.append(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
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
    while (!text.empty()) {
        const size_t length = FirstSequence(text).length;
        units += length == 4 ? 2 : 1;
        text.remove_prefix(length);
    }
    return units;
}

std::string ToValidUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto [length, valid] = FirstSequence(bytes);
        text += valid ? bytes.substr(0, length) : "\uFFFD";
        bytes.remove_prefix(length);
    }
    return text;
}

} // namespace velmora::StringExtensions
