/*
 * Resizes, crops and recolours textures pixel by pixel. Every operation hands PaintEachPixel a
 * function that yields the colour for a position. ResizeTexture and Crop fill a new texture and
 * leave the source as it is, while the colour space changes overwrite their argument. Alpha is
 * never gamma-converted.
 */
#include "game/utility/VLUtility_Textures.h"

#include <glm/gtc/color_space.hpp>

namespace velmora::VLUtility {
namespace {

Color WithChannels(Color color, Vec3 channels) {
    return {channels.r, channels.g, channels.b, color.a};
}

Color InGammaSpace(Color color) {
    return WithChannels(color, glm::convertLinearToSRGB(Vec3(color.r, color.g, color.b)));
}

Color InLinearSpace(Color color) {
    return WithChannels(color, glm::convertSRGBToLinear(Vec3(color.r, color.g, color.b)));
}

void PaintEachPixel(Texture& texture, const std::function<Color(int x, int y)>& colorAt) {
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x)
            texture.SetPixel(x, y, colorAt(x, y));
}

Color SampleAverage(const Texture& source, Vec2 at, Vec2 halfBox) {
    // The box is cut off at the picture's edges, and the sum is divided by the pixels that remain.
    // Shrinking 8 to 2 averages columns 0 to 1 for the first pixel and 2 to 5 for the second.
    const Vec2i min = glm::max(Vec2i(glm::floor(at - halfBox)), 0);
    const Vec2i max = glm::min(Vec2i(glm::ceil(at + halfBox)), source.Size());
    Color sum = kClear;
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x)
            sum = sum + source.GetPixel(x, y);
    return sum * (1 / static_cast<float>((max.x - min.x) * (max.y - min.y)));
}

Color SampleBilinear(const Texture& source, Vec2 at) {
    const Vec2i low = glm::floor(at);
    // Past the last pixel's position there is no right or lower neighbour, so the edge pixel is
    // blended with itself. Enlarging 2 to 4 samples at 1.5, where low and high are both 1.
    const Vec2i high = glm::min(Vec2i(glm::ceil(at)), source.Size() - 1);
    const Vec2 share = at - Vec2(low);
    const auto row = [&](int y) { return Lerp(source.GetPixel(low.x, y), source.GetPixel(high.x, y), share.x); };
    return Lerp(row(low.y), row(high.y), share.y);
}

Color SampleNearest(const Texture& source, Vec2 at) {
    // Rounding can go one past the edge, as 1.5 does in a picture 2 wide.
    const Vec2i nearest = glm::min(Vec2i(RoundToInt(at.x), RoundToInt(at.y)), source.Size() - 1);
    return source.GetPixel(nearest.x, nearest.y);
}

} // namespace

std::shared_ptr<Texture> ResizeTexture(const Texture& source, ImageFilterMode filterMode, int size) {
    const auto resized = std::make_shared<Texture>(size, size);
    // Each axis has its own step, so a source that is not square is stretched to fit.
    const Vec2 step = Vec2(source.Size()) / static_cast<float>(size);
    PaintEachPixel(*resized, [&](int x, int y) {
        const Vec2 at = Vec2(x, y) * step;
        if (filterMode == ImageFilterMode::Average)
            return InGammaSpace(SampleAverage(source, at, step / 2.f));
        return InGammaSpace(filterMode == ImageFilterMode::Bilinear ? SampleBilinear(source, at)
                                                                    : SampleNearest(source, at));
    });
    return resized;
}

std::shared_ptr<Texture> Crop(const Texture& source, int size) {
    // The condition keeps the start from going negative: length 43 and size 40 give 1 - 1 = 0.
    // Length 100 and size 40 give 29.
    const auto start = [size](int length) { return size + 2 < length ? (length - size) / 2 - 1 : 0; };
    return Crop(source, start(source.Width()), start(source.Height()), size, size);
}

std::shared_ptr<Texture> Crop(const Texture& source, int startX, int startY, int width, int height) {
    const auto cropped = std::make_shared<Texture>(width, height);
    PaintEachPixel(*cropped, [&](int x, int y) { return source.GetPixel(startX + x, startY + y); });
    return cropped;
}

void ChangeColorSpaceToLinear(Texture& texture) {
    // Converts whatever is there, so a second call would convert the colours again.
    PaintEachPixel(texture, [&](int x, int y) { return InLinearSpace(texture.GetPixel(x, y)); });
}

void ChangeColorSpaceToGamma(Texture& texture) {
    PaintEachPixel(texture, [&](int x, int y) { return InGammaSpace(texture.GetPixel(x, y)); });
}

} // namespace velmora::VLUtility
