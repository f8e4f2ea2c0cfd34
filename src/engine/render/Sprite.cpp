/*
 * Makes a sprite from a texture or a picture file, and measures the part of the texture it shows.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    const auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    return sprite;
}

Vec2 Sprite::Size() const {
    // A mirrored uv, whose right is less than its left, still gives a positive size.
    return texture ? Vec2(texture->Size()) * glm::abs(Vec2(uv.z - uv.x, uv.w - uv.y)) : Vec2();
}

void Sprite::LoadFile(const std::filesystem::path& file) {
    const std::string path = file.lexically_relative(Resources::Root()).replace_extension().string();
    texture = Resources::Load<Texture>(path);
    // Without a settings file the fields stay as they were.
    if (const auto settings = Resources::ReadBytes(path, ".sprite.json"))
        ReadJsonText(*settings, *this, {.source = path + ".sprite.json", .strict = true});
}

} // namespace engine
