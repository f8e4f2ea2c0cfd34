#pragma once

#include "engine/render/Color32.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Material;
class Renderer;
class Texture;

struct DrawVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
    /// For a texture of one channel, which holds signed distances: the value at which the shape ends.
    /// `kPlain` marks a quad of plain colour in a batch that has a texture.
    float edge = 0;

    static constexpr float kPlain = -1;
};

/// A rectangle in screen pixels, from the bottom left.
struct ScreenRect {
    Vec2 min;
    Vec2 max;

    bool operator==(const ScreenRect&) const = default;
};

/// A rounded rectangle inside which nothing is drawn. Drawing fades in over `softness` pixels around its edge.
struct DrawHole {
    ScreenRect rect;
    float radius = 0;
    float softness = 1;

    bool operator==(const DrawHole&) const = default;
};

/// What quads must share to be drawn in one call. The texture and material must outlive the frame's drawing.
struct DrawState {
    /// None draws the material's texture, or else plain colour.
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    std::optional<ScreenRect> clip;
    std::optional<DrawHole> hole;

    /// The texture that is drawn: its own, or else its material's; null for plain colour.
    const Texture* DrawnTexture() const;

    bool operator==(const DrawState&) const = default;
};

/// Blended quads and renderers, drawn in the order they were added. Filling one needs no graphics device.
/// Quads of plain colour join the batch of a texture beside them, so that bars and text in turn cost one draw.
class DrawList {
public:
    struct Batch {
        DrawState state;
        /// When it is set, the batch is this renderer, faded by `alpha`, and has no quads.
        const Renderer* renderer = nullptr;
        float alpha = 1;
        int firstQuad = 0;
        int quadCount = 0;
    };

    /// The corners go round the quad, either way. Repeat one for a triangle.
    void AddQuad(const DrawState& state, const std::array<DrawVertex, 4>& corners);
    /// Four vertices a quad.
    void AddQuads(const DrawState& state, std::span<const DrawVertex> corners);
    /// Draws a mesh or particles at this point of the order. Meshes that follow each other hide each other
    /// by depth.
    void AddRenderer(const Renderer& renderer, std::optional<ScreenRect> clip = {}, float alpha = 1);
    /// Keeps its memory.
    void Clear();
    /// Makes the same picture in fewer batches: a batch of quads joins the last one of its state, so long as nothing
    /// drawn between the two overlaps it on the screen. `toClip` takes the list's positions to clip space. Renderers
    /// keep their places. Quads pass one only where it is drawn in place, within its bounds, and is asked to.
    void RegroupInto(DrawList& regrouped, const Mat4& toClip, bool quadsPassRenderers = false) const;

    const std::vector<Batch>& Batches() const { return batches_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }

private:
    std::vector<Batch> batches_;
    std::vector<DrawVertex> vertices_;
};

} // namespace engine
