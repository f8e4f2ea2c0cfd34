/*
 * Breaks styled characters into lines and gives each its place. TextLayout::Of first fills in
 * every cell's advance, then takes the lines in turn: FindLineEnd reads the advances to choose an
 * end, and PlaceLine sets positions and measures. Each end is the next beginning, so lines leave
 * no gaps, and a text without characters has no lines and no size.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

// A text sized to its own measured width must not wrap through rounding.
constexpr float kWidthTolerance = 0.01f;

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n' || code == U'\t' || code == U'\u3000';
}

// A no-break space keeps the words on each side together, as a time's digits and its day period.
bool IsNoBreakSpace(char32_t code) {
    return code == U'\u00A0' || code == U'\u202F';
}

bool IsIdeographOrKana(char32_t code) {
    return (code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kOpening = U"([{「『（【";
    constexpr std::u32string_view kClosing = U".,!?:;%)]}、。，！？：；」』）】ー…";
    // Blanks come first, so that a line may break after one even before a closing mark; otherwise
    // 「 holds on to what follows and 。 to what precedes.
    if (IsBlank(before))
        return true;
    if (kOpening.find(before) != kOpening.npos || kClosing.find(after) != kClosing.npos)
        return false;
    return IsIdeographOrKana(before) || IsIdeographOrKana(after);
}

// Where the line that starts at `begin` ends. Blanks may hang past the edge.
size_t FindLineEnd(const RichText& text, size_t begin, float width, TextLayout& layout) {
    size_t lastBreak = begin;
    float pen = 0;
    for (size_t i = begin; i < text.characters.size(); ++i) {
        const char32_t code = text.characters[i].code;
        if (code == U'\n')
            return i + 1;
        pen += layout.cells[i].advance;
        // The first character stays whatever its width, so each line takes at least one and the
        // loop over the lines moves on.
        if (i == begin || IsBlank(code))
            continue;
        if (CanBreakBetween(text.characters[i - 1].code, code))
            lastBreak = i;
        if (pen <= width + kWidthTolerance)
            continue;
        layout.splitsWord |= lastBreak == begin;
        // With advances of 10 and a width of 45, "ab cde" overflows at d and goes back to the
        // break before c.
        return lastBreak == begin ? i : lastBreak;
    }
    return text.characters.size();
}

TextLayout::Line PlaceLine(const RichText& text, size_t begin, size_t end, TextLayout& layout) {
    TextLayout::Line line{begin, end};
    float pen = 0;
    for (size_t i = begin; i < end; ++i) {
        const StyledCharacter& character = text.characters[i];
        layout.cells[i].x = pen;
        pen += layout.cells[i].advance;
        if (!IsBlank(character.code))
            line.width = pen;
        // The size of a newline counts only on an empty line, which would otherwise have no
        // height.
        if (character.code != U'\n' || i == begin)
            line.size = std::max(line.size, character.size * layout.scale);
    }
    return line;
}

} // namespace

TextLayout TextLayout::Of(const RichText& text, Font& font, const Settings& settings) {
    TextLayout layout;
    layout.scale = settings.scale;
    layout.cells.reserve(text.characters.size());
    for (const StyledCharacter& character : text.characters) {
        const Glyph& glyph =
            font.GlyphFor(IsBlank(character.code) || IsNoBreakSpace(character.code) ? U' ' : character.code);
        const float advance = character.code == U'\n' ? 0 : glyph.advance + settings.tracking;
        // Cells point at the font's glyphs, which must outlive the layout.
        layout.cells.push_back({&glyph, 0, advance * character.size * settings.scale});
    }

    float top = 0;
    for (size_t begin = 0; begin < text.characters.size(); begin = layout.lines.back().end) {
        Line line = PlaceLine(text, begin, FindLineEnd(text, begin, settings.width, layout), layout);
        const float height = line.size * (Font::kAscent + Font::kDescent);
        line.baseline = top + line.size * Font::kAscent;
        layout.size = {std::max(layout.size.x, line.width), top + height};
        top += height * settings.lineSpacing;
        layout.lines.push_back(line);
    }
    return layout;
}

} // namespace engine
