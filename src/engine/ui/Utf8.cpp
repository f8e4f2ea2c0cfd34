/*
 * Converts between UTF-8 and code points, turning a malformed sequence into one replacement
 * character and reading on after it.
 */
#include "engine/ui/Utf8.h"

#include <bit>

namespace engine {
namespace {

/// False for overlong forms, surrogates and values past the last plane.
bool IsCharacter(char32_t code, int byteCount) {
    constexpr char32_t kLeast[] = {0x80, 0x800, 0x10000};
    return code >= kLeast[byteCount - 2] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones give the number of bytes: none for ASCII, and one for a stray
        // continuation byte, which is malformed as a lead.
        const int ones = std::countl_one(lead);
        char32_t code = lead & (0x7F >> ones);
        int missing = ones - 1;
        // Stops before a byte that continues nothing, so that byte starts the next character.
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing)
            code = code << 6 | (text[at++] & 0x3F);
        // The count is tested before IsCharacter, which uses it as an index.
        const bool sound = ones == 0 || (ones >= 2 && ones <= 4 && missing == 0 && IsCharacter(code, ones));
        result += sound ? code : U'\uFFFD';
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t code : text) {
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // U+20AC has two trailing bytes: the lead becomes 0xE2, and 0x82 and 0xAC follow.
        result += char(kLeads[trailing] | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            result += char(0x80 | (code >> 6 * i & 0x3F));
    }
    return result;
}

} // namespace engine
