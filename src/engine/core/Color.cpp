/*
 * Reads hexadecimal colours by way of one 32-bit RRGGBBAA number, and writes them with two digits
 * a channel.
 */
#include "engine/core/Color.h"

#include "engine/core/Math.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Each multiplication moves a digit into place and doubles it: in "#1af", 0xa0 * 0x110 is
    // 0xaa00, and the sum is 0x11aaff.
    if (text.size() == 4)
        bits = (bits & 0xf00) * 0x1100 + (bits & 0xf0) * 0x110 + (bits & 0xf) * 0x11;
    if (text.size() != 9)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::Hex(bool withAlpha) const {
    // Clamping keeps each channel to two digits, which the cut at 6 or 8 characters relies on.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a)).substr(0, withAlpha ? 8 : 6);
}

} // namespace engine
