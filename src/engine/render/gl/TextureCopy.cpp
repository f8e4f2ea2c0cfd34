#include "engine/render/gl/TextureCopy.h"

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cstring>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "A pixel's bytes are read as one word, red lowest");

/// The pixel's colour weighed by its alpha, each channel (c * a + 127) / 255 exactly, two channels a multiply.
uint32_t WeighedByAlpha(uint32_t rgba) {
    const uint32_t alpha = rgba >> 24;
    const auto weigh = [alpha](uint32_t pair) {
        const uint32_t product = pair * alpha + 0x00800080;
        return ((product + ((product >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
    };
    return weigh(rgba & 0x00ff00ff) | weigh((rgba >> 8) & 0xff) << 8 | alpha << 24;
}

} // namespace

void TextureCopy::Bind(const Texture& texture, bool repeat) {
    auto* copy = static_cast<TextureCopy*>(texture.gpuCopy_.get());
    if (!copy || !copy->name_.IsAlive()) {
        texture.gpuCopy_ = std::make_unique<TextureCopy>();
        copy = static_cast<TextureCopy*>(texture.gpuCopy_.get());
        copy->Allocate(texture);
    }
    glBindTexture(GL_TEXTURE_2D, copy->name_);
    if (texture.changedRows_.x < texture.changedRows_.y)
        SendChanges(texture);
    if (std::exchange(copy->repeats_, repeat) != repeat)
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void TextureCopy::Allocate(const Texture& texture) {
    const Vec2i size = glm::max(texture.Size(), 1);
    const bool colored = texture.Format() == PixelFormat::Rgba;
    const int levels = colored ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexStorage2D(GL_TEXTURE_2D, levels, colored ? GL_RGBA8 : GL_R8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, colored ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    texture.changedRows_ = {0, texture.Height()};
}

void TextureCopy::SendChanges(const Texture& texture) {
    const Vec2i rows = std::exchange(texture.changedRows_, {});
    const size_t rowLength = size_t{1} * texture.Width() * texture.BytesPerPixel();
    const auto changed = texture.Bytes().subspan(rows.x * rowLength, (rows.y - rows.x) * rowLength);
    const auto send = [&](GLenum format, const uint8_t* bytes) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, texture.Width(), rows.y - rows.x, format, GL_UNSIGNED_BYTE, bytes);
    };
    if (texture.Format() == PixelFormat::Single)
        return send(GL_RED, changed.data());

    std::vector<uint32_t> weighted(changed.size() / 4);
    std::memcpy(weighted.data(), changed.data(), changed.size());
    for (uint32_t& pixel : weighted)
        pixel = WeighedByAlpha(pixel);
    send(GL_RGBA, reinterpret_cast<const uint8_t*>(weighted.data()));
    glGenerateMipmap(GL_TEXTURE_2D);
    // A file can be decoded again, should anyone ask for its pixels.
    if (!texture.file_.empty())
        texture.bytes_ = std::vector<uint8_t>();
}

} // namespace engine
