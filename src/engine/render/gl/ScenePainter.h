#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/MeshPainter.h"
#include "engine/render/gl/QuadPainter.h"
#include "engine/scene/Layers.h"

namespace engine {

class QuadRenderer;

/// Draws what one camera sees: solid meshes, then the shadows on the ground, then everything blended.
class ScenePainter {
public:
    ScenePainter(MeshPainter& meshes, QuadPainter& quads);

    /// Finds the renderers in sight, and tells whether there are any.
    bool Gather(const View& view, LayerMask layers);
    /// Starts the work on what was gathered that other cores can do, while the caller sends something else.
    void Prepare(const View& view);
    /// In the view that it was gathered and prepared for.
    void DrawGathered(const View& view);

private:
    struct Sighting {
        const MeshRenderer* mesh;
        const QuadRenderer* quads;
        /// Drawn before the greater groups: a blended renderer's order, or a solid model's program, the ground last.
        int group;
        float depth;
    };

    void DrawShadows(const View& view);
    void AddShadowSpot(const MeshRenderer& caster, const View& view);
    void DrawPending(const View& view);

    MeshPainter& meshes_;
    QuadPainter& quads_;
    Texture spot_;
    DrawList pending_;
    DrawList regrouped_;
    std::vector<Sighting> solid_;
    std::vector<Sighting> blended_;
    std::vector<const MeshRenderer*> casters_;
    /// The solid meshes of `solid_`, in their order.
    std::vector<const MeshRenderer*> models_;
    bool prepared_ = false;
};

} // namespace engine
