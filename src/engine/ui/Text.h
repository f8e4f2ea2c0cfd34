#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// How the letters of a text are inked. Lengths are in ems, so they shrink with the text; weight and outline
/// together can reach about 0.19.
struct FontMaterial {
    std::string name = "NanumSquareRound Material";
    /// Added to the strokes on every side.
    float weight = 0;
    float outline = 0;
    /// How far the outline is drawn again below the letters.
    float shadow = 0;
    Color outlineColor = kBlack;

    ENGINE_FIELDS(name, weight, outline, shadow, outlineColor);
};

/// UTF-8 text with tags (see RichText), sharp at any scale. It is laid out again only when a field or the size of
/// its rectangle has changed. Unlike other graphics it catches no pointers unless told to.
class Text final : public Graphic {
public:
    std::string text;
    /// See Font.
    std::string font = "NanumSquareRound:bold";
    FontMaterial fontMaterial;
    float fontSize = 40;
    /// Above 0, text that does not fit shrinks, down to this size.
    float minFontSize = 0;
    Alignment alignment = Alignment::Center;
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;

    ENGINE_DERIVED_FIELDS(Graphic, text, font, fontMaterial, fontSize, minFontSize, alignment, lineSpacing, wrap,
                          richText);

    Text() { raycastTarget = false; }

    /// The text as it reads, without its tags.
    std::string PlainText();
    /// Its lines as they are in its rectangle now.
    const TextLayout& Lines() { return LayOut(GetRectangle().Size()); }
    /// The id of the link under a pixel.
    std::optional<std::string> LinkAt(Vec2 pixel);
    /// The local x of the gap before a character of the first line, or after the last one.
    float CaretX(size_t index);

    float PreferredLength(int axis, float width) override;
    void Paint(Painter& painter, const Area& area) override;

private:
    /// What the cached results below were made from.
    struct Source {
        std::string text;
        std::string font;
        std::array<float, 6> numbers{};
    };

    void ForgetIfChanged();
    TextLayout Measure(float width, float scale) const;
    const TextLayout& LayOut(Vec2 size);
    /// Where the baseline of a line starts.
    Vec2 Origin(const TextLayout::Line& line, const Area& area) const;
    /// The width of a character, between two heights in ems from the baseline.
    Area Band(const TextLayout::Line& line, size_t index, const Area& area, float bottom, float top) const;
    /// Heavier letters stand further apart.
    float Tracking() const { return fontMaterial.weight * 1.5f + fontMaterial.outline * 0.15f; }
    /// A colour of its own under the text's alpha, or else the text's colour.
    Color Faded(std::optional<Color> ink) const;
    void PaintLayer(Painter& painter, const Area& area, float growth, float drop, std::optional<Color> ink) const;

    Source source_;
    RichText parsed_;
    TextLayout layout_;
    std::optional<Vec2> layoutSize_;
    std::optional<float> preferredWidth_;
    /// A width, and the height that the text needs at it.
    std::optional<Vec2> preferredHeight_;
};

} // namespace engine
