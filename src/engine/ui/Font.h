#pragma once

#include "engine/ui/DistanceField.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFace;

/// One character of a font. Measuring it draws nothing, so text is laid out without a picture ever being made.
struct Glyph {
    const FontFace* face = nullptr;
    unsigned index = 0;
    float advance = 0; // In ems.
};

/// A glyph's outline as a distance field, and where the field's top left corner lies from the pen, in ems.
struct GlyphShape {
    static constexpr int kPixelsPerEm = 56;
    static constexpr int kSpread = 12;

    GreyBitmap field;
    float left = 0;
    float top = 0;
};

/// An installed typeface, named by a Fontconfig pattern such as "NanumSquareRound:bold". Characters that it lacks
/// come from the closest installed typeface that has them.
class Font {
public:
    /// Every font gets the same line, so that swapping fonts by language moves nothing.
    static constexpr float kAscent = 0.95f;
    static constexpr float kDescent = 0.25f;

    /// Fonts and their glyphs live as long as the process. Throws when no font at all is installed.
    static Font& Named(const std::string& pattern);
    static GlyphShape ShapeOf(const Glyph& glyph);

    /// The paths of the operating system's font files, each once.
    static std::vector<std::string> InstalledFiles();
    /// Names a file that every font tries for a character it lacks, before any other installed typeface.
    static void AddFallback(const std::string& path);

    explicit Font(std::string pattern);
    ~Font();

    const Glyph& GlyphFor(char32_t code);

private:
    const FontFace& FaceFor(char32_t code);

    std::string pattern_;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine
