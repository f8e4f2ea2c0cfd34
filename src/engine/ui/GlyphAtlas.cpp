#include "engine/ui/GlyphAtlas.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
/// How far, in ems, a smoothed edge may reach past its outline: half a pixel of text as small as eight pixels an em.
constexpr float kFringe = 0.06f;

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

GlyphAtlas::Picture GlyphAtlas::Picture::Around(float growth) const {
    // Every field is padded by its whole spread, which most layers never reach: leaving it out saves drawing it.
    const float inset = std::max(float{GlyphShape::kSpread} / GlyphShape::kPixelsPerEm - growth - kFringe, 0.f);
    const Area inner = area.Grown(Vec2(-inset));
    const Vec2 from = (inner.min - area.min) / area.Size();
    const Vec2 to = (inner.max - area.min) / area.Size();
    return {texture, inner, {uv.At(from), uv.At(to)}};
}

float GlyphAtlas::EdgeAt(float growth) {
    return std::max(0.5f - 0.5f * growth * GlyphShape::kPixelsPerEm / GlyphShape::kSpread, 0.08f);
}

void GlyphAtlas::Clear() {
    atlasState = {};
}

} // namespace engine
