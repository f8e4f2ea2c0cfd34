#pragma once

#include "engine/render/CrowdCovers.h"
#include "engine/render/gl/CullingStages.h"
#include "engine/render/gl/DrawMode.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/View.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

namespace engine {

struct Material;
class MeshRenderer;
struct View;

/// Draws meshes: shaded, with their outline, or as a shadow on the ground. The solid models of a view can be prepared
/// first, so that only the triangles of theirs that can show are sent (`CullingStages`).
class MeshPainter {
public:
    /// How far above the ground shadows lie.
    static constexpr float kShadowHeight = 0.012f;

    static const Material& MaterialOf(const MeshRenderer& renderer);
    /// Which program draws the model itself. Each change of program costs the sending thread dearly.
    static unsigned ProgramOf(const MeshRenderer& renderer);

    MeshPainter();
    ~MeshPainter();

    /// Begins to work out, on the other cores, which triangles of these models face the eye, so that drawing them
    /// in this view sends the rasteriser only those: culling the rest costs it almost as much as drawing them. Their
    /// poses are read now, and the work holds until Forget.
    void Prepare(std::span<const MeshRenderer* const> models, const View& view);
    void Forget();

    void Draw(const MeshRenderer& renderer, const View& view, float alpha = 1);
    /// Nothing unless its material has one.
    void DrawOutline(const MeshRenderer& renderer, const View& view);
    /// Where silhouettes overlap they darken the ground only once.
    void DrawSilhouettes(std::span<const MeshRenderer* const> casters, const View& view);

private:
    static constexpr size_t kSolidParts = CullingStages::kSolidParts;

    /// Where a prepared draw's triangles lie among the indices streamed this frame.
    struct Streamed {
        unsigned stream = 0;
        size_t first = 0;
        std::vector<uint32_t> kept;
    };
    /// What Prepare worked out for one model.
    struct Prepared {
        const Geometry* geometry = nullptr;
        std::vector<Vec4> bones;
        bool skinned = false;
        bool mirrored = false;
        /// Drawn with depth, so that what lies behind a solid shape is hidden.
        bool hidable = false;
        /// Hidable, and its triangles worth holding against the others': not the ground under everything, and
        /// nothing of it beyond the view's near or far side.
        bool hides = false;
        float outline = 0;
        /// Where its vertices land, without their swell and with it.
        Places shape, swollen;
        /// Its own triangles that face the eye, before those hidden are left out.
        std::vector<uint32_t> facing;
        /// None for a draw of all the geometry's own triangles.
        std::optional<Streamed> solid, outlined;
    };

    /// Which of the prepared triangles a draw takes: those of the model's own, or of its outline.
    enum class Stream { Solid, Outline };

    static void PrepareOne(Prepared& model, const MeshRenderer& renderer, const View& view);
    /// These three work in the prepared view.
    void Place(Prepared& model) const;
    void CullSolid(Prepared& model) const;
    void CullOutline(Prepared& model) const;
    /// What a stage of the culling does to a model.
    void Cull(size_t stage, Prepared& model);
    /// Sends a part's triangles, or the outlines', once they are sorted out; false when the culling has failed.
    bool SendSolid(size_t part);
    bool SendOutlines();
    void Send(const GlName& stream, std::optional<Streamed> Prepared::*part, size_t begin, size_t end);
    /// Nothing for a model that was not prepared in this view.
    const Prepared* PreparedOf(const MeshRenderer& renderer, const View& view, Stream part);
    void Begin(const MeshRenderer& renderer, unsigned features, const Mat4& view, const Prepared* prepared);
    /// A prepared model's facing was read as it was prepared.
    void SetMaterial(const MeshRenderer& renderer, const Prepared* prepared, float alpha, DrawMode::Faces faces);
    void SetSurface(const Material& material);
    static void PoseBones(const MeshRenderer& renderer, std::vector<Vec4>& rows);
    void DrawTriangles(const Geometry& geometry, size_t indexCount, const std::optional<Streamed>* streamed = nullptr);
    Raster RasterOf(const View& view) const;

    Shader shader_;
    /// How far the device's snapping of corners to its subpixels could move an edge.
    float snapReach_ = 0;
    /// Three rows of a matrix for each bone of the mesh at hand.
    std::vector<Vec4> bones_;
    std::vector<Prepared> prepared_;
    std::unordered_map<const MeshRenderer*, size_t> preparedIndex_;
    /// The view that the models were prepared in, and its raster.
    std::optional<View> preparedView_;
    Raster raster_;
    std::array<GlName, kSolidParts> solidStreams_{GlName(GlName::Kind::Buffer), GlName(GlName::Kind::Buffer),
                                                  GlName(GlName::Kind::Buffer), GlName(GlName::Kind::Buffer)};
    GlName outlineStream_{GlName::Kind::Buffer};
    std::vector<uint32_t> streamed_;
    /// Whether each part, and the outlines, were sent sorted out; none until they are needed.
    std::array<std::optional<bool>, kSolidParts> solidSent_{};
    std::optional<bool> outlinesSent_;
    CrowdCovers crowd_;
    /// Last, so that it ends before what it works on.
    CullingStages culling_;
};

} // namespace engine
