#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

#include <vector>

namespace engine {

/// Rich text broken into lines. Lines break between words (Hangul included), around ideographs and kana, and
/// inside a word only when the word alone is wider than the line.
struct TextLayout {
    struct Settings {
        float width = 0; // Infinite for text that does not wrap.
        float scale = 1;
        float lineSpacing = 1;
        float tracking = 0; // Ems added to every advance.
    };

    /// The place of the character of the same index, from the start of its line.
    struct Cell {
        const Glyph* glyph = nullptr;
        float x = 0;
        float advance = 0;
    };

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;    // Without trailing spaces.
        float size = 0;     // Of the largest character.
        float baseline = 0; // Below the top of the text.
    };

    static TextLayout Of(const RichText& text, Font& font, const Settings& settings);

    std::vector<Cell> cells;
    std::vector<Line> lines;
    Vec2 size{0, 0};
    float scale = 1;
    bool splitsWord = false;
};

} // namespace engine
