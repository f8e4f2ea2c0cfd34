#include "engine/render/gl/MeshPainter.h"

#include "engine/core/Time.h"
#include "engine/render/FacingTriangles.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/MeshShaders.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/TextureCopy.h"
#include "engine/render/gl/View.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// An outline is never drawn thinner than this many pixels.
constexpr float kThinnestOutline = 1.1f;

/// The triangles of a mesh on the device.
struct GeometryCopy : GpuCopy {
    explicit GeometryCopy(const Geometry& geometry) {
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ARRAY_BUFFER, std::span(geometry.vertices).size_bytes(), geometry.vertices.data(),
                     GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(geometry.indices).size_bytes(), geometry.indices.data(),
                     GL_STATIC_DRAW);
        SetVertexInput(0, 3, offsetof(MeshVertex, position), sizeof(MeshVertex));
        SetVertexInput(1, 3, offsetof(MeshVertex, normal), sizeof(MeshVertex));
        SetVertexInput(2, 3, offsetof(MeshVertex, swell), sizeof(MeshVertex));
        SetVertexInput(3, 2, offsetof(MeshVertex, uv), sizeof(MeshVertex));
        SetVertexInput(4, 0, offsetof(MeshVertex, color), sizeof(MeshVertex));
        SetVertexInput(5, 1, offsetof(MeshVertex, bone), sizeof(MeshVertex));
    }

    GlName layout{GlName::Kind::VertexArray};
    GlName vertices{GlName::Kind::Buffer};
    GlName indices{GlName::Kind::Buffer};
};

/// The colour at full brightness, with the strength of the wash as its alpha.
Color WashOf(const Material& material) {
    const Color color = material.GetColor("_colorParam");
    const float brightness = std::max({color.r, color.g, color.b});
    return brightness > 0 ? (color * (1 / brightness)).WithAlpha(Clamp01(brightness * color.a) * 0.85f) : kClear;
}

/// For the shader: what alpha is multiplied by, or more than 1 for none at all.
float CoverOf(Blend blend) {
    return blend == Blend::Opaque ? 2 : blend == Blend::Alpha ? 1 : 0;
}

float PixelsPerMeshUnit(const MeshRenderer& renderer, const View& view) {
    const BoundingSphere bounds = renderer.Bounds();
    // Something wide can have its middle at the camera, and the rest of it far away.
    const Vec3 ahead = bounds.centre + view.rotation * kForward * (bounds.radius / 4);
    return std::min(view.PixelsPerUnit(bounds.centre), view.PixelsPerUnit(ahead)) * renderer.LargestScale();
}

/// There are never many close-ups at once, and they are looked at hard, so they get more than their due.
const Geometry& GeometryOf(const MeshRenderer& renderer, float pixelsPerUnit) {
    return renderer.mesh->GeometryFor(pixelsPerUnit * Lerp(1.f, 2.5f, InverseLerp(70, 130, pixelsPerUnit)));
}

float OutlineWidth(const MeshRenderer& renderer, float pixelsPerUnit) {
    const float width = MeshPainter::MaterialOf(renderer).outline;
    return width > 0 && Graphics::qualityLevel > 0 ? Clamp(kThinnestOutline / pixelsPerUnit, width, width * 3) : 0;
}

bool IsMirrored(const MeshRenderer& renderer) {
    return glm::determinant(glm::mat3(renderer.Owner().WorldMatrix())) < 0;
}

/// What the program that draws a model itself takes from its material's surface.
unsigned SurfaceOf(const Material& material) {
    return material.lit * kMeshLit | bool(material.texture) * kMeshPicture |
           material.HasProperty("_progress") * kMeshProgress |
           (material.lit && material.blend == Blend::Opaque) * kMeshOpaque;
}

/// What the program that draws a mesh has, apart from its material's surface: bones to pose, and colour.
unsigned Variant(const MeshRenderer& renderer) {
    return renderer.IsSkinned() * kMeshBones | MeshPainter::MaterialOf(renderer).greyScale * kMeshGrey;
}

/// Room for `count` items. What the last frame left is kept, so that the other cores find room made and need not take
/// any; but not far more than is needed, since the places pass from model to model, and each would otherwise keep
/// the room of the largest model it ever held.
template <class T> void MakeRoom(std::vector<T>& items, size_t count) {
    if (items.capacity() > 2 * count + 256)
        items = std::vector<T>();
    items.reserve(count);
}

/// What hides a model's triangles: the crowd, when the model is drawn with depth.
HiddenTest HiddenIn(const CrowdCovers& crowd, bool hidable) {
    if (!hidable)
        return {};
    return [&crowd](const PlacedTriangle& triangle) { return crowd.Hide(triangle); };
}

} // namespace

const Material& MeshPainter::MaterialOf(const MeshRenderer& renderer) {
    static const Material kMatte;
    return renderer.SharedMaterial() ? *renderer.SharedMaterial() : kMatte;
}

MeshPainter::MeshPainter()
    : shader_(kMeshVertexShader, kMeshFragmentShader, {kMeshFeatureNames.begin(), kMeshFeatureNames.end()}) {
    // The finer the device snaps corners, the nearer to its edges a triangle may hide or be hidden.
    GLint subpixelBits = 0;
    glGetIntegerv(GL_SUBPIXEL_BITS, &subpixelBits);
    snapReach_ = SnapReachOf(subpixelBits);
}

MeshPainter::~MeshPainter() = default;

void MeshPainter::Prepare(std::span<const MeshRenderer* const> models, const View& view) {
    Forget();
    if (!Graphics::leavesOutWhatCannotShow)
        return;
    prepared_.resize(models.size());
    for (size_t i = 0; i < models.size(); ++i) {
        PrepareOne(prepared_[i], *models[i], view);
        preparedIndex_.emplace(models[i], i);
    }
    preparedView_ = view;
    raster_ = RasterOf(view);
    solidSent_ = {};
    outlinesSent_.reset();
    crowd_.Begin(raster_);
    culling_.Start(prepared_.size(), [this](size_t stage, size_t model) { Cull(stage, prepared_[model]); });
}

void MeshPainter::Cull(size_t stage, Prepared& model) {
    if (stage == CullingStages::kLay) {
        Place(model);
        if (model.hides)
            crowd_.Lay(model.shape, model.facing);
    } else if (stage == CullingStages::kOutlines) {
        CullOutline(model);
    } else {
        CullSolid(model);
    }
}

void MeshPainter::Forget() {
    culling_.Finish();
    preparedIndex_.clear();
}

// What a model is made of is read on this thread, and only the sums are left to the others.
void MeshPainter::PrepareOne(Prepared& model, const MeshRenderer& renderer, const View& view) {
    const float pixelsPerUnit = PixelsPerMeshUnit(renderer, view);
    model.geometry = &GeometryOf(renderer, pixelsPerUnit);
    PoseBones(renderer, model.bones);
    model.skinned = renderer.IsSkinned();
    model.mirrored = IsMirrored(renderer);
    model.outline = OutlineWidth(renderer, pixelsPerUnit);
    const auto keep = [&](std::optional<Streamed>& part, bool wanted, size_t indexCount) {
        if (!wanted)
            return part.reset();
        if (!part)
            part.emplace();
        MakeRoom(part->kept, indexCount);
    };
    keep(model.solid, !MaterialOf(renderer).doubleSided, model.geometry->indices.size());
    keep(model.outlined, model.outline > 0, static_cast<size_t>(model.geometry->outlinedIndices));
    model.hidable = model.solid && MaterialOf(renderer).depthTest;
    model.hides = model.hidable && MaterialOf(renderer).mapping != Mapping::Ground && view.HoldsAll(renderer.Bounds());
    MakeRoom(model.facing, model.geometry->indices.size());
    MakeRoom(model.shape, model.geometry->vertices.size());
    MakeRoom(model.swollen, model.geometry->vertices.size());
}

void MeshPainter::Place(Prepared& model) const {
    const View& view = *preparedView_;
    Project({model.geometry->vertices, model.bones, model.skinned}, view.matrix, view.size, model.shape);
    model.facing.clear();
    if (model.solid)
        KeepFacing(model.shape, model.geometry->indices, !model.mirrored, model.facing, {}, raster_);
}

void MeshPainter::CullSolid(Prepared& model) const {
    if (!model.solid)
        return;
    model.solid->kept.clear();
    KeepUnhidden(model.shape, model.facing, model.solid->kept, HiddenIn(crowd_, model.hidable));
}

// Most of the outline's far side lies behind the model's own near side, which the crowd holds.
void MeshPainter::CullOutline(Prepared& model) const {
    if (!model.outlined)
        return;
    const View& view = *preparedView_;
    Project({model.geometry->vertices, model.bones, model.skinned, model.outline}, view.matrix, view.size,
            model.swollen);
    model.outlined->kept.clear();
    const std::span<const uint32_t> outlined =
        std::span(model.geometry->indices).first(static_cast<size_t>(model.geometry->outlinedIndices));
    KeepFacing(model.swollen, outlined, model.mirrored, model.outlined->kept, HiddenIn(crowd_, model.hidable), raster_);
}

bool MeshPainter::SendSolid(size_t part) {
    if (solidSent_[part])
        return *solidSent_[part];
    solidSent_[part] = culling_.AwaitSolid(part);
    if (*solidSent_[part]) {
        const auto [begin, end] = culling_.SolidPart(part);
        Send(solidStreams_[part], &Prepared::solid, begin, end);
    }
    return *solidSent_[part];
}

bool MeshPainter::SendOutlines() {
    if (!outlinesSent_) {
        outlinesSent_ = culling_.AwaitOutlines();
        if (*outlinesSent_)
            Send(outlineStream_, &Prepared::outlined, 0, prepared_.size());
    }
    return *outlinesSent_;
}

void MeshPainter::Send(const GlName& stream, std::optional<Streamed> Prepared::*part, size_t begin, size_t end) {
    streamed_.clear();
    for (size_t i = begin; i < end; ++i)
        if (std::optional<Streamed>& kept = prepared_[i].*part) {
            kept->stream = stream;
            kept->first = streamed_.size();
            streamed_.insert(streamed_.end(), kept->kept.begin(), kept->kept.end());
        }
    // Unbound, so that no mesh's own indices are traded for these.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(streamed_).size_bytes(), streamed_.data(), GL_STREAM_DRAW);
}

const MeshPainter::Prepared* MeshPainter::PreparedOf(const MeshRenderer& renderer, const View& view, Stream part) {
    const auto found = preparedIndex_.find(&renderer);
    if (found == preparedIndex_.end() || view.matrix != preparedView_->matrix)
        return nullptr;
    // A culling that failed leaves the rest of the frame to be drawn as if nothing had been prepared.
    const bool sent = part == Stream::Solid ? SendSolid(found->second / culling_.SolidPart(0).second) : SendOutlines();
    return sent ? &prepared_[found->second] : nullptr;
}

unsigned MeshPainter::ProgramOf(const MeshRenderer& renderer) {
    return SurfaceOf(MaterialOf(renderer)) | Variant(renderer);
}

void MeshPainter::Draw(const MeshRenderer& renderer, const View& view, float alpha) {
    const Material& material = MaterialOf(renderer);
    const Prepared* prepared = alpha == 1 ? PreparedOf(renderer, view, Stream::Solid) : nullptr;
    // Begin adds the variant, which makes the program that ProgramOf names.
    Begin(renderer, SurfaceOf(material), view.matrix, prepared);
    SetMaterial(renderer, prepared, alpha, material.doubleSided ? DrawMode::Faces::Both : DrawMode::Faces::Front);
    SetSurface(material);
    shader_.Set("sun", Normalized(view.sun.direction));
    shader_.Set("light", view.sun.light);
    shader_.Set("shade", view.sun.shade);
    const Geometry& geometry = prepared ? *prepared->geometry : GeometryOf(renderer, PixelsPerMeshUnit(renderer, view));
    DrawTriangles(geometry, geometry.indices.size(), prepared ? &prepared->solid : nullptr);
}

// The outline is the far side of a slightly swollen copy.
void MeshPainter::DrawOutline(const MeshRenderer& renderer, const View& view) {
    const Prepared* prepared = PreparedOf(renderer, view, Stream::Outline);
    const float pixelsPerUnit = prepared ? 0 : PixelsPerMeshUnit(renderer, view);
    const float width = prepared ? prepared->outline : OutlineWidth(renderer, pixelsPerUnit);
    if (width <= 0)
        return;
    Begin(renderer, kMeshOutline, view.matrix, prepared);
    SetMaterial(renderer, prepared, 1, DrawMode::Faces::Back);
    shader_.Set("outline", width);
    const Geometry& geometry = prepared ? *prepared->geometry : GeometryOf(renderer, pixelsPerUnit);
    DrawTriangles(geometry, geometry.outlinedIndices, prepared ? &prepared->outlined : nullptr);
}

void MeshPainter::DrawSilhouettes(std::span<const MeshRenderer* const> casters, const View& view) {
    const Vec3 sun = view.sun.direction / std::max(view.sun.direction.y, 0.2f);
    Mat4 flatten(1);
    flatten[1] = Vec4(-sun.x, 0, -sun.z, 0) * 0.7f;
    flatten[3].y = kShadowHeight;

    DrawMode{.testDepth = true, .faces = DrawMode::Faces::Front}.Apply();
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    for (const MeshRenderer* caster : casters) {
        Begin(*caster, kMeshSilhouette, view.matrix * flatten, nullptr);
        shader_.Set("tint", view.sun.shadow * kWhite.WithAlpha(0.7f));
        shader_.Set("covers", CoverOf(Blend::Alpha));
        const Geometry& geometry = caster->mesh->GeometryFor(PixelsPerMeshUnit(*caster, view) / 3);
        DrawTriangles(geometry, geometry.outlinedIndices);
    }
    glDisable(GL_STENCIL_TEST);
}

void MeshPainter::Begin(const MeshRenderer& renderer, unsigned features, const Mat4& view, const Prepared* prepared) {
    shader_.Use(features | Variant(renderer));
    shader_.Set("view", view);
    if (!prepared)
        PoseBones(renderer, bones_);
    shader_.Set("bones", prepared ? prepared->bones : bones_);
}

void MeshPainter::SetMaterial(const MeshRenderer& renderer, const Prepared* prepared, float alpha,
                              DrawMode::Faces faces) {
    const Material& material = MaterialOf(renderer);
    const bool opaque = material.blend == Blend::Opaque;
    const Color tint = material.color * renderer.tint;
    shader_.Set("tint", tint.WithAlpha(opaque ? 1 : tint.a * alpha));
    shader_.Set("covers", CoverOf(material.blend));
    const bool mirrored = prepared ? prepared->mirrored : IsMirrored(renderer);
    DrawMode{!opaque, material.depthTest, opaque, faces, mirrored}.Apply();
}

void MeshPainter::SetSurface(const Material& material) {
    shader_.Set("wash", WashOf(material));
    shader_.Set("progress", material.GetFloat("_progress"));
    shader_.Set("fill", glm::mat3(1)[ToInt(material.fill)]);
    if (!material.texture)
        return;
    const double time = material.HasProperty("_UnscaledTime") ? material.GetFloat("_UnscaledTime") : Time::Now();
    shader_.Set("tilingOffset", Vec4(material.tiling, glm::fract(glm::dvec2(material.scroll) * time)));
    shader_.Set("onGround", material.mapping == Mapping::Ground ? 1.f : 0.f);
    TextureCopy::Bind(*material.texture,
                      material.mapping == Mapping::Ground || material.tiling != Vec2(1) || material.scroll != Vec2());
}

void MeshPainter::PoseBones(const MeshRenderer& renderer, std::vector<Vec4>& rows) {
    rows.clear();
    const auto add = [&](const SceneObject* object) {
        const Mat4 pose = object && object->IsActiveInHierarchy() ? glm::transpose(object->WorldMatrix()) : Mat4(0);
        rows.insert(rows.end(), {pose[0], pose[1], pose[2]});
    };
    add(&renderer.Owner());
    for (const ObjectHandle& bone : renderer.Bones())
        add(bone.Get());
}

// The rasteriser works depth out in floats near 1, where their last place is about a step of the depth buffer, and
// rounds it to a step; what hides and what is hidden are each given several.
Raster MeshPainter::RasterOf(const View& view) const {
    constexpr float kDepthSteps = 16;
    const float perNearness = view.DepthPerNearness();
    return {.pixels = view.size,
            .snapReach = snapReach_,
            .depthReach = perNearness > 0
                              ? kDepthSteps * std::exp2(-static_cast<float>(RenderTarget::kDepthBits)) / perNearness
                              : INFINITY};
}

void MeshPainter::DrawTriangles(const Geometry& geometry, size_t indexCount, const std::optional<Streamed>* streamed) {
    const auto copy = [&] { return static_cast<const GeometryCopy*>(geometry.gpuCopy.get()); };
    if (!copy() || !copy()->layout.IsAlive())
        geometry.gpuCopy = std::make_unique<GeometryCopy>(geometry);
    glBindVertexArray(copy()->layout);
    // The indices belong to the layout: this frame's stream, or the mesh's own.
    const Streamed* kept = streamed && *streamed ? &**streamed : nullptr;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, kept ? kept->stream : copy()->indices);
    if (kept)
        indexCount = kept->kept.size();
    if (indexCount > 0)
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>((kept ? kept->first : 0) * sizeof(uint32_t)));
}

} // namespace engine
