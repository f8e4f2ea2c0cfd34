#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

/// A colour with straight alpha, a byte a channel, as pixels and vertices hold it.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t Byte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }
};

} // namespace engine
