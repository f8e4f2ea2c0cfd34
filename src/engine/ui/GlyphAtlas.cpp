#include "engine/ui/GlyphAtlas.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;

struct AtlasState {
    std::vector<std::unique_ptr<Texture>> pages;
    std::unordered_map<const Glyph*, GlyphAtlas::Picture> pictures;
    Vec2i pen;
    int shelfHeight = 0;
} atlasState;

/// Room on the last page.
Vec2i TakeRoom(Vec2i size) {
    auto& [pages, pictures, pen, shelfHeight] = atlasState;
    if (pen.x + size.x > kPageSize)
        pen = {0, pen.y + std::exchange(shelfHeight, 0)};
    if (pages.empty() || pen.y + size.y > kPageSize) {
        pages.push_back(std::make_unique<Texture>(kPageSize, kPageSize, PixelFormat::Single));
        pen = {0, 0};
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(pen, pen + Vec2i(size.x, 0));
}

GlyphAtlas::Picture Pack(const GlyphShape& shape) {
    const Vec2i size(shape.field.width, shape.field.height);
    if (shape.field.pixels.empty())
        return {};
    const Vec2i origin = TakeRoom(size);
    Texture& page = *atlasState.pages.back();
    page.SetRegion(origin, size, shape.field.pixels);

    // The field lies top row first, so its texture coordinates run downward.
    const Vec2 ems = Vec2(size) / float{GlyphShape::kPixelsPerEm};
    const Area texels{Vec2(origin) / float{kPageSize}, Vec2(origin + size) / float{kPageSize}};
    return {&page,
            {{shape.left, shape.top - ems.y}, {shape.left + ems.x, shape.top}},
            {texels.At({0, 1}), texels.At({1, 0})}};
}

} // namespace

const GlyphAtlas::Picture& GlyphAtlas::PictureOf(const Glyph& glyph) {
    const auto [entry, isNew] = atlasState.pictures.try_emplace(&glyph);
    if (isNew)
        entry->second = Pack(Font::ShapeOf(glyph));
    return entry->second;
}

float GlyphAtlas::EdgeAt(float growth) {
    return std::max(0.5f - 0.5f * growth * GlyphShape::kPixelsPerEm / GlyphShape::kSpread, 0.08f);
}

void GlyphAtlas::Clear() {
    atlasState = {};
}

} // namespace engine
