#pragma once

#include "engine/render/gl/DrawMode.h"
#include "engine/render/gl/Shader.h"

namespace engine {

struct Geometry;
struct Material;
class MeshRenderer;
struct View;

/// Draws meshes: shaded, with their outline, or as a shadow on the ground.
class MeshPainter {
public:
    /// How far above the ground shadows lie.
    static constexpr float kShadowHeight = 0.012f;

    static const Material& MaterialOf(const MeshRenderer& renderer);

    MeshPainter();

    void Draw(const MeshRenderer& renderer, const View& view, float alpha = 1);
    /// Nothing unless its material has one.
    void DrawOutline(const MeshRenderer& renderer, const View& view);
    /// Where silhouettes overlap they darken the ground only once.
    void DrawSilhouettes(std::span<const MeshRenderer* const> casters, const View& view);

private:
    void Begin(const MeshRenderer& renderer, unsigned features, const Mat4& view);
    void SetMaterial(const MeshRenderer& renderer, float alpha, DrawMode::Faces faces);
    void SetSurface(const Material& material);
    void PoseBones(const MeshRenderer& renderer);
    static void DrawTriangles(const Geometry& geometry, size_t indexCount);

    Shader shader_;
    /// Three rows of a matrix for each bone of the mesh at hand.
    std::vector<Vec4> bones_;
};

} // namespace engine
