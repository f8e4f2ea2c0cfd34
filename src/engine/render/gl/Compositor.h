#pragma once

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"

namespace engine {

class Camera;
class PostProcess;

/// Lays a finished picture over the whole of a target, plainly or post-processed.
class Compositor {
public:
    Compositor();

    /// Smoothing the edges stands in for drawing the picture with several samples a pixel. An overlay, of the target's
    /// size, is laid over the picture in the same pass, which spares a software rasteriser a second pass over the
    /// whole screen.
    void Lay(const RenderTarget& picture, const RenderTarget& target, bool blend, float alpha = 1,
             bool smoothEdges = false, const RenderTarget* overlay = nullptr);
    void Lay(const RenderTarget& picture, const RenderTarget& target, bool blend, bool smoothEdges,
             const PostProcess& post, const Camera& camera, const RenderTarget* overlay = nullptr);

private:
    /// The feature that reads a picture pixel by pixel, when it has as many as the target.
    static unsigned SameSize(const RenderTarget& picture, const RenderTarget& target);
    /// Leaves a small, blurred copy in `blurred_`.
    void Blur(const RenderTarget& picture);
    void BindOverlay(const RenderTarget* overlay);
    void Cover(const RenderTarget& picture, bool blend);

    Shader shader_;
    GlName noInputs_{GlName::Kind::VertexArray};
    RenderTarget halfBlurred_;
    RenderTarget blurred_;
};

} // namespace engine
