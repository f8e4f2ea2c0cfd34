/*
 * Finds installed typefaces through Fontconfig and reads their characters through FreeType.
 * Font::Named keeps one Font per pattern; GlyphFor chooses a face for a character, measures it and
 * remembers the result, and ShapeOf draws the outline later, when a picture is wanted. A Glyph
 * points at its face, so a face stays open once a glyph refers to it. The caches and the fallback
 * list are shared and changed without a lock, so calls must not overlap.
 */
#include "engine/ui/Font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

// Outlines are rasterised at twice the size of their distance fields.
constexpr int kRasterEm = GlyphShape::kPixelsPerEm * 2;
constexpr int kRasterMargin = GlyphShape::kSpread * 2;

// The deleter is a lambda without state, so an Owned is as small as a bare pointer, and Release is
// not called on null.
template <class T, auto Release> using Owned = std::unique_ptr<T, decltype([](T* owned) { Release(owned); })>;

struct FontFile {
    std::string path;
    int index = 0;
};

FontFile MatchFontFile(const std::string& name, char32_t needed) {
    // The name is parsed as a whole pattern, so it may carry a style such as ":bold" after the
    // family.
    const Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    if (!wanted)
        throw std::runtime_error("\"" + name + "\" is not a font name");
    const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), needed);
    // The character is a preference in the match, not a condition: the result may still lack it,
    // which is why FaceFor checks.
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    // Added after the families in the name, so it ranks behind them.
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("Noto Sans CJK KR"));
    // FcFontMatch expects both substitutions to have been made on the pattern.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Owned<FcPattern, FcPatternDestroy> found(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* path = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch) {
        throw std::runtime_error("No installed font can stand for \"" + name + "\"");
    }
    // The path belongs to the found pattern, so it is copied before that is released.
    FontFile file{reinterpret_cast<const char*>(path)};
    // Picks the face inside a collection file; it stays 0 when the pattern has none.
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &file.index);
    return file;
}

// Copies a bitmap into a larger one with a clear border, which gives the field room to fall off on
// each side.
GreyBitmap WithMargin(const FT_Bitmap& bitmap) {
    // Odd lengths are rounded up, so that a side halves exactly: 51 pixels become 52 + 2 * 24 =
    // 100, or 50 in the field.
    const auto padded = [](unsigned length) { return int(length + length % 2) + 2 * kRasterMargin; };
    GreyBitmap result{padded(bitmap.width), padded(bitmap.rows), {}};
    result.pixels.resize(result.width * result.height);
    for (int y = 0; y < int(bitmap.rows); ++y) {
        std::copy_n(bitmap.buffer + y * bitmap.pitch, bitmap.width,
                    &result.pixels[(y + kRasterMargin) * result.width + kRasterMargin]);
    }
    return result;
}

} // namespace

/// One open font file.
class FontFace {
public:
    FontFace(const std::string& path, int index) {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, path.c_str(), index, &face) == 0;
        // Taken over before the check, so that the library is closed when the constructor throws.
        library_.reset(library);
        if (!opened)
            throw std::runtime_error("Cannot read the font " + path);
        face_ = face;
        // A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(face_, 0, kRasterEm);
    }

    unsigned IndexOf(char32_t code) const { return FT_Get_Char_Index(face_, code); }

    float Advance(unsigned index) const {
        FT_Fixed advance = 0;
        // Unscaled advances are in font units: 500 in a face of 1000 units an em gives 0.5. A
        // failed call leaves 0.
        FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
        return float(advance) / float(std::max<int>(face_->units_per_EM, 1));
    }

    // Returns an empty shape for a glyph that fails to load or has no ink, such as a space; the
    // atlas then gives it no texture.
    GlyphShape Shape(unsigned index) const {
        if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return {};
        const FT_GlyphSlotRec& slot = *face_->glyph;
        if (slot.bitmap.width == 0 || slot.bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
            return {};
        // The margin moves the corner left and up. With bitmap_left at 8, left is (8 - 24) / 112,
        // about -0.14 ems.
        return {MakeDistanceField(WithMargin(slot.bitmap), GlyphShape::kSpread),
                float(slot.bitmap_left - kRasterMargin) / kRasterEm,
                float(slot.bitmap_top + kRasterMargin) / kRasterEm};
    }

private:
    struct LibraryCloser {
        void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    };

    std::unique_ptr<FT_LibraryRec_, LibraryCloser> library_; // Owns the face too.
    FT_Face face_ = nullptr;
};

// Kept apart from the fonts' own faces, so a file added late also reaches fonts that exist
// already.
static std::vector<std::unique_ptr<FontFace>> fallbackFaces;

std::vector<std::string> Font::InstalledFiles() {
    const Owned<FcPattern, FcPatternDestroy> any(FcPatternCreate());
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(nullptr, any.get(), wanted.get()));
    // A collection is listed once for each of its faces; the set keeps its path once, and sorts.
    std::set<std::string> paths;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        if (FcChar8* path = nullptr; FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch)
            paths.emplace(reinterpret_cast<const char*>(path));
    }
    return {paths.begin(), paths.end()};
}

void Font::AddFallback(const std::string& path) {
    fallbackFaces.push_back(std::make_unique<FontFace>(path, 0));
}

Font& Font::Named(const std::string& pattern) {
    static std::map<std::string, Font> fonts;
    // The font is built inside its map node, which never moves, so the reference stays good as
    // more fonts are added.
    return fonts.try_emplace(pattern, pattern).first->second;
}

GlyphShape Font::ShapeOf(const Glyph& glyph) {
    return glyph.face->Shape(glyph.index);
}

Font::Font(std::string pattern) : pattern_(std::move(pattern)) {
    const FontFile file = MatchFontFile(pattern_, U'A');
    faces_.push_back(std::make_unique<FontFace>(file.path, file.index));
}

// Defined here because the header only declares FontFace, and deleting one needs the whole type.
Font::~Font() = default;

const Glyph& Font::GlyphFor(char32_t code) {
    if (const auto known = glyphs_.find(code); known != glyphs_.end())
        return known->second;
    const FontFace& face = FaceFor(code);
    const unsigned index = face.IndexOf(code);
    // The atlas finds pictures by the address of this entry, which stays the same when the map
    // grows.
    return glyphs_[code] = {&face, index, face.Advance(index)};
}

// Tries the faces this font has open, then the shared fallbacks, and asks Fontconfig last.
const FontFace& Font::FaceFor(char32_t code) {
    for (const auto* faces : {&faces_, &fallbackFaces}) {
        for (const auto& face : *faces) {
            if (face->IndexOf(code) != 0)
                return *face;
        }
    }
    const FontFile file = MatchFontFile(pattern_, code);
    auto fallback = std::make_unique<FontFace>(file.path, file.index);
    // A match that lacks the character too is closed again. The first face then stands in with its
    // glyph 0, the mark for a missing character; the constructor ensures that there is one.
    return fallback->IndexOf(code) != 0 ? *faces_.emplace_back(std::move(fallback)) : *faces_.front();
}

} // namespace engine
