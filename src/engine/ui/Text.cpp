/*
 * Turns tagged text into styled characters, lays these out for a rectangle and paints them as
 * textured boxes. The public methods pass through ForgetIfChanged, which drops the parse and the
 * cached sizes once an input differs; LayOut then makes the layout again on demand. Origin, Band
 * and PaintLayer only read parsed_ and layout_, where one index stands for the same character in
 * both, so LayOut must have run before them.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Templates.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

constexpr float kBoldWeight = 0.02f;
constexpr float kShrinkStep = 0.95f;
/// An underline, in ems below the baseline.
constexpr float kUnderlineTop = 0.12f;
constexpr float kUnderlineBottom = 0.19f;

// A split word counts as not fitting, so text that may shrink does so before it settles for a
// broken word. The 0.5 forgives rounding.
bool FitsIn(const TextLayout& layout, Vec2 size) {
    return !layout.splitsWord && layout.size.x <= size.x + 0.5f && layout.size.y <= size.y + 0.5f;
}

} // namespace

ENGINE_COMPONENT(Text);

std::string Text::PlainText() {
    ForgetIfChanged();
    return parsed_.ToString();
}

std::optional<std::string> Text::LinkAt(Vec2 pixel) {
    const std::optional<Vec2> point = GetRectangle().ScreenToLocal(pixel);
    const Area area = GetRectangle().LocalArea();
    for (const TextLayout::Line& line : LayOut(area.Size()).lines)
        for (size_t i = line.begin; point && i < line.end; ++i)
            if (const int link = parsed_.characters[i].link;
                link >= 0 && Band(line, i, area, -Font::kDescent, Font::kAscent).Contains(*point))
                return parsed_.links[link];
    return std::nullopt;
}

float Text::CaretX(size_t index) {
    const Area area = GetRectangle().LocalArea();
    const TextLayout& layout = LayOut(area.Size());
    // An empty text has no lines; a line of no width puts the caret where the alignment would
    // start the text.
    const TextLayout::Line line = layout.lines.empty() ? TextLayout::Line{} : layout.lines.front();
    // The first line begins at character 0, so the index needs no shift; one past the line stops
    // at its end.
    const size_t before = std::min(index, line.end);
    return before == 0 ? Origin(line, area).x : Band(line, before - 1, area, 0, 0).max.x;
}

float Text::PreferredLength(int axis, float width) {
    ForgetIfChanged();
    // The width is measured without a limit, so one result serves until the source changes; the
    // height is kept for the last width asked. Both are at full scale, as shrinking is left to
    // LayOut.
    if (axis == kHorizontal) {
        if (!preferredWidth_)
            preferredWidth_ = Measure(INFINITY, 1).size.x;
        return *preferredWidth_;
    }
    if (!preferredHeight_ || preferredHeight_->x != width)
        preferredHeight_ = Vec2(width, Measure(width, 1).size.y);
    return preferredHeight_->y;
}

void Text::Paint(Painter& painter, const Area& area) {
    LayOut(area.Size());
    // Each layer is finished before the next, so that no outline covers a neighbouring letter.
    const FontMaterial& ink = fontMaterial;
    if (ink.shadow > 0)
        PaintLayer(painter, area, ink.weight + ink.outline, ink.shadow, ink.outlineColor);
    if (ink.outline > 0)
        PaintLayer(painter, area, ink.weight + ink.outline, 0, ink.outlineColor);
    PaintLayer(painter, area, ink.weight, 0, std::nullopt);

    for (const TextLayout::Line& line : layout_.lines)
        for (size_t i = line.begin; i < line.end; ++i)
            if (const StyledCharacter& character = parsed_.characters[i]; character.underlined) {
                // Each character draws its own piece, as wide as its advance, so neighbouring
                // pieces join up while each keeps its own colour.
                painter.Use(nullptr);
                painter.Box(Band(line, i, area, -kUnderlineBottom, -kUnderlineTop), {}, Faded(character.color));
            }
}

void Text::ForgetIfChanged() {
    // What changes the parse or the layout must be compared here, or stale results stay in use.
    // Colours and alignment are left out because they are read afresh when painting.
    const std::array numbers{fontSize, minFontSize, lineSpacing, Tracking(), float(wrap), float(richText)};
    if (source_.numbers == numbers && source_.text == text && source_.font == font)
        return;
    source_ = {text, font, numbers};
    parsed_ = richText ? RichText::Parse(text, fontSize) : RichText::Plain(text, fontSize);
    layoutSize_ = preferredHeight_ = std::nullopt;
    preferredWidth_.reset();
}

TextLayout Text::Measure(float width, float scale) const {
    return TextLayout::Of(parsed_, Font::Named(font), {wrap ? width : INFINITY, scale, lineSpacing, Tracking()});
}

const TextLayout& Text::LayOut(Vec2 size) {
    ForgetIfChanged();
    if (layoutSize_ != size) {
        layout_ = Measure(size.x, 1);
        // With sizes 40 and 30 this is 0.75: the scale goes 1, 0.95, 0.9025 and so on to about
        // 0.774, and then the maximum lands it on 0.75. That last layout stays even if it does not
        // fit.
        const float smallest = minFontSize > 0 ? minFontSize / fontSize : 1;
        while (layout_.scale > smallest && !FitsIn(layout_, size))
            layout_ = Measure(size.x, std::max(layout_.scale * kShrinkStep, smallest));
        layoutSize_ = size;
    }
    return layout_;
}

Vec2 Text::Origin(const TextLayout::Line& line, const Area& area) const {
    const Vec2 lead = (area.Size() - Vec2(line.width, layout_.size.y)) * LeadingShare(alignment);
    return {area.min.x + lead.x, area.max.y - lead.y - line.baseline};
}

Area Text::Band(const TextLayout::Line& line, size_t index, const Area& area, float bottom, float top) const {
    const TextLayout::Cell& cell = layout_.cells[index];
    const Vec2 pen = Origin(line, area) + Vec2(cell.x, 0);
    return {pen + Vec2(0, bottom * line.size), pen + Vec2(cell.advance, top * line.size)};
}

Color Text::Faded(std::optional<Color> ink) const {
    return ink ? ink->WithAlpha(ink->a * color.a) : color;
}

void Text::PaintLayer(Painter& painter, const Area& area, float growth, float drop, std::optional<Color> ink) const {
    for (const TextLayout::Line& line : layout_.lines) {
        const Vec2 origin = Origin(line, area);
        for (size_t i = line.begin; i < line.end; ++i) {
            const GlyphAtlas::Picture& whole = GlyphAtlas::PictureOf(*layout_.cells[i].glyph);
            if (!whole.texture)
                continue;
            const StyledCharacter& character = parsed_.characters[i];
            const float weight = growth + (character.bold ? kBoldWeight : 0);
            const GlyphAtlas::Picture picture = whole.Around(weight);
            const float size = character.size * layout_.scale;
            // The layout added the whole tracking to the advance; half of it here puts the letter
            // in the middle of its cell.
            const Vec2 pen = origin + Vec2(layout_.cells[i].x, 0) + Vec2(Tracking() / 2, -drop) * size;
            painter.Use(picture.texture);
            painter.Box({pen + picture.area.min * size, pen + picture.area.max * size}, picture.uv,
                        Faded(ink ? ink : character.color), GlyphAtlas::EdgeAt(weight));
        }
    }
}

} // namespace engine
