#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/GlName.h"

#include <memory>

namespace engine {

/// Somewhere to draw: a picture that can be sampled afterwards, a picture with depth and stencil for a 3-D scene,
/// or a scene drawn with several samples a pixel, which must be copied into a picture before it can be sampled.
class RenderTarget {
public:
    enum class Kind { Picture, Scene, SmoothScene };
    /// The bits of depth that a scene keeps at each pixel.
    static constexpr int kDepthBits = 24;

    /// Draws only inside the rectangle from now on, or everywhere.
    static void Clip(const std::optional<ScreenRect>& rect);

    /// Makes room if the size or kind has changed, and directs drawing here.
    void Begin(Vec2i size, Kind kind = Kind::Picture);
    void Resume() const;
    /// Obeys Clip, as CopyTo does.
    void Clear(Color color) const;
    /// Gives the picture the same size and content, and leaves drawing directed there.
    void CopyTo(RenderTarget& picture) const;
    void CopyToWindow(Vec2i origin) const;
    void BindPicture() const;
    std::shared_ptr<Texture> ReadBack() const;

    Vec2i Size() const { return size_; }

private:
    void Allocate();

    GlName framebuffer_{GlName::Kind::Framebuffer};
    GlName picture_{GlName::Kind::Texture};
    GlName color_{GlName::Kind::Renderbuffer};
    GlName depth_{GlName::Kind::Renderbuffer};
    Vec2i size_;
    Kind kind_ = Kind::Picture;
};

} // namespace engine
