#pragma once

#include "engine/ui/Area.h"
#include "engine/ui/Font.h"

namespace engine {

class Texture;

/// The distance fields of every glyph drawn so far, packed on shelves into as many textures as it takes. One field
/// serves a glyph at every size, weight and outline.
class GlyphAtlas {
public:
    struct Picture {
        /// Null for a glyph that has no ink.
        const Texture* texture = nullptr;
        /// From the pen, in ems.
        Area area;
        Area uv;

        /// The part that shows the glyph grown by this many ems; the field around it is clear.
        Picture Around(float growth) const;
    };

    static const Picture& PictureOf(const Glyph& glyph);
    /// The value of a field this many ems outside the glyph's outline.
    static float EdgeAt(float growth);
    static void Clear();
};

} // namespace engine
