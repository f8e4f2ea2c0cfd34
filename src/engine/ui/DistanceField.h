#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A one-channel picture, top row first.
struct GreyBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Turns anti-aliased coverage into a signed distance field of half its width and height. The outline lies at
/// the middle value; `spread` pixels of the result inside and outside it reach 255 and 0.
GreyBitmap MakeDistanceField(const GreyBitmap& coverage, float spread);

} // namespace engine
