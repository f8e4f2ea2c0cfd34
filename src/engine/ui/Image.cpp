/*
 * Turns an image's settings into boxes and wedges for a Painter. Paint chooses the sprite, sets
 * the texture and material, cuts the hole if one is running, and then draws according to the mode.
 * Filled applies a straight fill by trimming a box, while a clockwise one is built from wedges
 * around the centre. Sprite sizes pass through UnitsPerPixel, so that borders and tiles come out
 * in the units of the area.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

// A sprite with 100 pixels per unit is drawn at one unit a pixel, one with 200 at half that.
float UnitsPerPixel(const Sprite& sprite) {
    return 100 / sprite.pixelsPerUnit;
}

Area UvOf(const Sprite& sprite) {
    return {{sprite.uv.x, sprite.uv.y}, {sprite.uv.z, sprite.uv.w}};
}

/// The middle of a box, this share of its width and height.
Area MiddleOf(const Area& area, Vec2 share) {
    return {area.At(0.5f - share / 2.f), area.At(0.5f + share / 2.f)};
}

// The mask's object must have a Rectangle. Its lengths are multiplied by the canvas scale to match
// the screen area.
DrawHole HoleOf(const HoleMask& mask) {
    const Rectangle& rectangle = Require(Rectangle::On(mask.Owner()));
    const float scale = rectangle.FindCanvas()->ScaleFactor();
    const Area area = rectangle.ScreenArea().Grown(Vec2(mask.margin + mask.softness / 2) * scale);
    // A corner can't be rounder than half the shorter side: a radius of 40 on a hole 60 high
    // becomes 30.
    const float radius = std::min({mask.cornerRadius * scale, area.Size().x / 2, area.Size().y / 2});
    return {{area.min, area.max}, radius, mask.softness * scale};
}

/// A sliced sprite that lacks room shrinks as a whole: its corners stay round and its middle is never squeezed.
float BorderScale(const Sprite& sprite, Vec2 room, float scale) {
    // An axis without a border may stretch freely, so it doesn't limit the scale. A sprite 40 wide
    // with borders left and right, in a room of 20, gets at most 0.5.
    for (const int axis : {kHorizontal, kVertical})
        if (sprite.border[axis] + sprite.border[axis + 2] > 0)
            scale = std::min(scale, room[axis] / sprite.Size()[axis]);
    return scale;
}

void PaintSliced(Painter& painter, const Sprite& sprite, const Area& whole, const Area& filled, float wanted,
                 Color color) {
    // A bar that is nearly empty gets thinner too, and so stays inside the round end of its track.
    const float scale = BorderScale(sprite, filled.Size(), wanted);
    // A 200 by 20 bar with a 40 by 20 sprite, bordered on both axes and filled to 10, scales by 10
    // / 40 = 0.25. The whole bar shrunk by that is 50 by 5, so the filled part is drawn 10 by 5,
    // centred in its height.
    const Vec2 thinned = whole.Size() * (scale / BorderScale(sprite, whole.Size(), wanted));
    const Area area = MiddleOf(filled, glm::min(thinned / filled.Size(), 1.f));
    const Vec2 low(sprite.border.x, sprite.border.y);
    const Vec2 high(sprite.border.z, sprite.border.w);
    const Area uv = UvOf(sprite);
    // Four cuts along each axis make nine boxes. The corners keep the sprite's proportions, and
    // the boxes between them take up the remaining length.
    const std::array cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs{uv.min, uv.At(low / sprite.Size()), uv.At(1.f - high / sprite.Size()), uv.max};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            painter.Box({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                        {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
}

void PaintTiled(Painter& painter, const Area& area, const Area& uv, Vec2 tile, Color color) {
    // At most about 256 tiles fit along an axis, and the step stays above zero, without which the
    // loops would not end.
    tile = glm::max(tile, area.Size() / 256.f);
    for (float y = area.min.y; y < area.max.y; y += tile.y)
        for (float x = area.min.x; x < area.max.x; x += tile.x) {
            // The last tile is cropped, and its texture with it: a width of 250 with tiles of 100
            // ends in a piece of 50 that shows half the picture.
            const Area piece = area.Overlap({{x, y}, Vec2(x, y) + tile});
            painter.Box(piece, {uv.min, uv.At(piece.Size() / tile)}, color);
        }
}

void PaintClockwise(Painter& painter, const Area& area, const Area& uv, float amount, Color color) {
    // Projects a direction onto the border of a unit square, clockwise from the top: 0 turns gives
    // (0.5, 1), an eighth gives the corner (1, 1) and a quarter gives (1, 0.5).
    const auto onEdge = [](float turns) {
        const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // An eighth of a turn never passes a corner.
    for (float from = 0; from < amount; from += 0.125f)
        painter.Wedge(area, uv, color, onEdge(from), onEdge(std::min(from + 0.125f, amount)));
}

} // namespace

ENGINE_COMPONENT(HoleMask);
ENGINE_COMPONENT(Image);

float Image::PreferredLength(int axis, float) {
    // Measures the image's own sprite, not the override, so a control's change of state doesn't
    // move the layout.
    return sprite ? sprite->Size()[axis] * UnitsPerPixel(*sprite) : 0;
}

void Image::Paint(Painter& painter, const Area& area) {
    const Sprite* shown = overrideSprite ? overrideSprite.get() : sprite.get();
    // Written as a negated comparison so that a fill amount that is not a number draws nothing
    // either.
    if (area.IsEmpty() || !(fillAmount > 0) || (!shown && mode != ImageMode::Stretch))
        return;
    painter.Use(shown ? shown->texture.get() : nullptr, material.get());
    if (hole && hole->IsRunning())
        painter.Cut(HoleOf(*hole));
    if (!shown)
        return PaintPlain(painter, area, {{0, 0}, {1, 1}});

    const Area uv = UvOf(*shown);
    // For a square sprite of 100 in an area of 200 by 100 this is (2, 1). Fit then takes the
    // middle half of the area's width, and Cover the middle half of the sprite's height.
    const Vec2 stretch = area.Size() / shown->Size();
    const float scale = spriteScale * UnitsPerPixel(*shown);
    if (mode == ImageMode::Fit)
        PaintPlain(painter, MiddleOf(area, std::min(stretch.x, stretch.y) / stretch), uv);
    else if (mode == ImageMode::Cover)
        PaintPlain(painter, area, MiddleOf(uv, stretch / std::max(stretch.x, stretch.y)));
    else if (mode == ImageMode::Tile)
        PaintTiled(painter, Filled(area), uv, shown->Size() * scale, color);
    else if (shown->border != Vec4() && fillDirection != FillDirection::Clockwise)
        PaintSliced(painter, *shown, area, Filled(area), scale, color);
    else
        PaintPlain(painter, area, uv);
}

Area Image::Filled(Area area) const {
    const int axis = fillDirection == FillDirection::Up || fillDirection == FillDirection::Down;
    // At a fill of 0.25, a box 200 wide loses 150, on the side that the fill grows towards.
    const float missing = area.Size()[axis] * (1 - Clamp01(fillAmount));
    if (fillDirection == FillDirection::Left || fillDirection == FillDirection::Down)
        area.min[axis] += missing;
    else
        area.max[axis] -= missing;
    return area;
}

// The box and its texture coordinates are trimmed by the same share, so the picture is cut off and
// not squeezed.
void Image::PaintPlain(Painter& painter, const Area& area, const Area& uv) const {
    if (fillDirection == FillDirection::Clockwise && fillAmount < 1)
        PaintClockwise(painter, area, uv, fillAmount, color);
    else
        painter.Box(Filled(area), Filled(uv), color);
}

} // namespace engine
