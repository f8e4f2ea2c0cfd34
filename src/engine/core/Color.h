#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A colour with straight alpha, each channel from 0 to 1. Content writes it as "#rrggbb", "#rrggbbaa",
/// [r, g, b, a] or {r, g, b, a}.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rgb", "#rrggbb" and "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    /// "RRGGBB" or "RRGGBBAA", without the '#'.
    std::string Hex(bool withAlpha = false) const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

} // namespace engine
