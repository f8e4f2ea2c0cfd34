/*
 * Checks which source pixels end up in a resized or cropped texture, by reading back the number
 * that Numbered hid in their alpha.
 */
#include "game/utility/VLUtility_Textures.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// Each pixel's alpha, which no conversion changes, tells where it came from: 10 a column and 50 a row.
Texture Numbered(int size) {
    // Sizes up to 5 fit in alpha's 255 steps: the last pixel holds 40 + 200 = 240, while size 6
    // would reach 300.
    Texture texture(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texture.SetPixel(x, y, kBlack.WithAlpha(static_cast<float>(10 * x + 50 * y) / 255));
    return texture;
}

int NumberAt(const std::shared_ptr<Texture>& texture, int x, int y) {
    return RoundToInt(texture->GetPixel(x, y).a * 255);
}

TEST(TexturesTest, ResizingSamplesByItsFilterAndNeverOutsideTheSource) {
    using enum VLUtility::ImageFilterMode;
    const Texture source = Numbered(4);
    EXPECT_EQ(NumberAt(VLUtility::ResizeTexture(source, Average, 2), 1, 0), 15);
    // Pixel 1 of 8 lies at 1 * 4 / 8 = 0.5 in the source, halfway between columns and rows: 5 + 25
    // = 30.
    EXPECT_EQ(NumberAt(VLUtility::ResizeTexture(source, Bilinear, 8), 1, 1), 30);
    // 7 * 4 / 8 = 3.5 must stay on the last pixel, 3: 30 + 150 = 180.
    EXPECT_EQ(NumberAt(VLUtility::ResizeTexture(source, Nearest, 8), 7, 7), 180);
}

TEST(TexturesTest, CropsNearTheMiddle) {
    EXPECT_EQ(NumberAt(VLUtility::Crop(Numbered(5), 1), 0, 0), 60);
    EXPECT_EQ(NumberAt(VLUtility::Crop(Numbered(5), 4), 0, 0), 0);
}

} // namespace
} // namespace velmora
