/*
 * Keeps a device copy of a texture up to date, doing the work when the texture is bound. Bind
 * creates the copy if needed, sends the rows marked as changed and sets the wrapping. Allocate
 * marks every row as changed, so a new copy is filled by the same path as a later edit. The copy
 * and the changed rows live in the texture itself, and change even though it is passed as const.
 */
#include "engine/render/gl/TextureCopy.h"

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace engine {

void TextureCopy::Bind(const Texture& texture, bool repeat) {
    auto* copy = static_cast<TextureCopy*>(texture.gpuCopy_.get());
    // A copy whose name is no longer alive is replaced, and filled again from the texture.
    if (!copy || !copy->name_.IsAlive()) {
        texture.gpuCopy_ = std::make_unique<TextureCopy>();
        copy = static_cast<TextureCopy*>(texture.gpuCopy_.get());
        copy->Allocate(texture);
    }
    glBindTexture(GL_TEXTURE_2D, copy->name_);
    // The rows run from x up to but not including y, so equal values mean that nothing changed.
    if (texture.changedRows_.x < texture.changedRows_.y)
        SendChanges(texture);
    // A new GL texture repeats, which is what repeats_ starts as; the parameters are sent only on
    // a change.
    if (std::exchange(copy->repeats_, repeat) != repeat)
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void TextureCopy::Allocate(const Texture& texture) {
    // Storage of size 0 is an error, so an empty texture gets one pixel.
    const Vec2i size = glm::max(texture.Size(), 1);
    const bool colored = texture.Format() == PixelFormat::Rgba;
    const int levels = colored ? Texture::LevelCount(size) : 1;
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexStorage2D(GL_TEXTURE_2D, levels, colored ? GL_RGBA8 : GL_R8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, colored ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    texture.changedRows_ = {0, texture.Height()};
}

// Writes to whichever texture is bound, so Bind binds the copy first.
void TextureCopy::SendChanges(const Texture& texture) {
    const Vec2i rows = std::exchange(texture.changedRows_, {});
    // Rows follow each other without padding. The default alignment of 4 would misread a one-byte
    // format 5 pixels wide, taking 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto send = [&](int level, Vec2i size, GLenum format, const void* bytes) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, rows.x, size.x, size.y, format, GL_UNSIGNED_BYTE, bytes);
    };
    if (texture.Format() == PixelFormat::Single) {
        const size_t rowLength = texture.Width();
        return send(0, {texture.Width(), rows.y - rows.x}, GL_RED, &texture.Bytes()[rows.x * rowLength]);
    }
    // Ready-made levels serve only when all rows are sent, since rows.x is the first row at each
    // level.
    if (rows == Vec2i(0, texture.Height()) && Texture::HalvesExactly(texture.Size())) {
        // Made by the processor, often ahead on another core: the driver would draw each level, and wait for it.
        const std::vector<uint32_t> levels = texture.WeighedLevels();
        const uint32_t* level = levels.data();
        for (int i = 0; i < Texture::LevelCount(texture.Size()); ++i) {
            const Vec2i size = Texture::LevelSize(texture.Size(), i);
            send(i, size, GL_RGBA, level);
            level += size_t{1} * size.x * size.y;
        }
    } else {
        send(0, {texture.Width(), rows.y - rows.x}, GL_RGBA, texture.WeighedRows(rows).data());
        // Levels below the first still hold the old rows until they are made again.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // A file can be decoded again, should anyone ask for its pixels.
    if (!texture.file_.empty())
        texture.bytes_ = std::vector<uint8_t>();
}

} // namespace engine
