#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture as the interface uses it. Any PNG resource loads as a sprite; "<path>.sprite.json" beside it
/// may give `border` and `pixelsPerUnit`. Content can also write one in place, with its `texture`.
struct Sprite : Resource {
    static constexpr std::string_view kExtension = ".png";

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    std::shared_ptr<Texture> texture;
    /// The part of the texture: left, bottom, right and top, from 0 to 1.
    Vec4 uv{0, 0, 1, 1};
    /// The pixels at the left, bottom, right and top that nine-slicing does not stretch.
    Vec4 border;
    /// At 100, a pixel covers one canvas unit.
    float pixelsPerUnit = 100;

    /// In pixels.
    Vec2 Size() const;
    void LoadFile(const std::filesystem::path& file);

    ENGINE_FIELDS(texture, uv, border, pixelsPerUnit);
};

} // namespace engine
