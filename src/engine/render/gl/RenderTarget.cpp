/*
 * Manages a framebuffer whose storage follows the requested size and kind, and copies its pixels
 * to another target, the window or memory. Begin allocates only on a change and then binds; Resume
 * binds what is already there. A SmoothScene draws into a multisampled renderbuffer rather than
 * the texture, so CopyTo has to resolve it into a Picture for sampling. The scissor set by Clip
 * belongs to the context, not to one target, and also limits clears and copies.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace engine {

void RenderTarget::Clip(const std::optional<ScreenRect>& rect) {
    if (!rect)
        return glDisable(GL_SCISSOR_TEST);
    // Bounding the coordinates first keeps the subtraction below from overflowing.
    const auto pixel = [](float place) { return Clamp(RoundToInt(place), 0, 1 << 15); };
    const Vec2i min(pixel(rect->min.x), pixel(rect->min.y));
    // A negative size is an error to glScissor. A rectangle from 50 to 30 gets a width of 0, and
    // nothing is drawn.
    const Vec2i size = glm::max(Vec2i(pixel(rect->max.x), pixel(rect->max.y)) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

void RenderTarget::Begin(Vec2i size, Kind kind) {
    // Raised before the comparison, so that a size of 0 does not allocate anew at each call.
    size = glm::max(size, 1);
    if (size != size_ || kind != kind_) {
        size_ = size;
        kind_ = kind;
        Allocate();
    }
    Resume();
}

void RenderTarget::Resume() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::Allocate() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples gives ordinary storage, which the depth of a plain Scene needs to match its
        // texture.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kind_ == Kind::SmoothScene ? 4 : 0, format, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
    };
    if (kind_ == Kind::SmoothScene) {
        attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        BindPicture();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default filter reads mipmap levels, and this texture has only level 0.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    }
    if (kind_ != Kind::Picture)
        attach(depth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT); // kDepthBits of depth
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Fail("The graphics device cannot draw {} by {} pixels", size_.x, size_.y);
}

void RenderTarget::Clear(Color color) const {
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old
    // depth.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTarget::CopyTo(RenderTarget& picture) const {
    picture.Begin(size_);
    // Begin has bound the destination for reading as well, so the source must be bound after it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::CopyToWindow(Vec2i origin) const {
    // The clip would cut the copy too. It stays lifted afterwards.
    Clip({});
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // With an offset the picture leaves part of the window uncovered, which would otherwise keep
    // old content.
    if (origin != Vec2i())
        Clear(kBlack);
    const Vec2i end = origin + size_;
    glBlitFramebuffer(0, 0, size_.x, size_.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::BindPicture() const {
    glBindTexture(GL_TEXTURE_2D, picture_);
}

std::shared_ptr<Texture> RenderTarget::ReadBack() const {
    // Starting from size_t makes the whole product size_t, so it cannot overflow an int.
    std::vector<uint8_t> bytes(size_t{4} * size_.x * size_.y);
    Resume();
    // Waits for the device to finish drawing. The lowest row comes first.
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    return std::make_shared<Texture>(size_.x, size_.y, std::move(bytes));
}

} // namespace engine
