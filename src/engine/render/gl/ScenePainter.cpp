#include "engine/render/gl/ScenePainter.h"

#include "engine/core/FrameTimes.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/gl/View.h"
#include "engine/scene/Roster.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace engine {
namespace {

constexpr int kSpotSide = 32;

// The ground last, so that fewer pixels are shaded only to be covered; and the solid models of one program together,
// since each change of program costs the sending thread more than the pixels shaded again.
int SolidGroup(const MeshRenderer& mesh) {
    return MeshPainter::MaterialOf(mesh).mapping == Mapping::Ground ? std::numeric_limits<int>::max()
                                                                    : static_cast<int>(MeshPainter::ProgramOf(mesh));
}

} // namespace

ScenePainter::ScenePainter(MeshPainter& meshes, QuadPainter& quads)
    : meshes_(meshes), quads_(quads), spot_(kSpotSide, kSpotSide) {
    for (int y = 0; y < kSpotSide; ++y)
        for (int x = 0; x < kSpotSide; ++x) {
            const float distance = Length(Vec2(x, y) / (kSpotSide - 1.f) * 2.f - 1.f);
            spot_.SetPixel(x, y, kWhite.WithAlpha(SmoothStep((1 - distance) * 2.2f)));
        }
}

bool ScenePainter::Gather(const View& view, LayerMask layers) {
    const FrameTimes::Measure measure(FrameTimes::Lists);
    if (std::exchange(prepared_, false))
        meshes_.Forget();
    solid_.clear();
    blended_.clear();
    casters_.clear();
    for (const Renderer* renderer : Roster<Renderer>::Members()) {
        if (!(layers & Layers::Bit(renderer->Owner().layer)))
            continue;
        const BoundingSphere bounds = renderer->Bounds();
        if (!view.Sees(bounds) || renderer->IsHosted())
            continue;
        const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
        const float depth = view.DepthOf(bounds.centre);
        if (mesh && MeshPainter::MaterialOf(*mesh).blend == Blend::Opaque)
            solid_.push_back({mesh, nullptr, SolidGroup(*mesh), depth + bounds.radius});
        else
            blended_.push_back({mesh, dynamic_cast<const QuadRenderer*>(renderer), renderer->order, -depth});
        if (mesh && mesh->shadow > 0 && Graphics::qualityLevel > 0)
            casters_.push_back(mesh);
    }
    std::ranges::stable_sort(blended_, {}, [](const Sighting& s) { return std::pair(s.group, s.depth); });
    // Within a program, the models of one mesh go together, near to far: a change of mesh costs the sending thread the
    // setting up of the vertex input anew.
    std::ranges::stable_sort(solid_, {}, [](const Sighting& s) {
        return std::tuple(s.group, s.mesh->mesh ? s.mesh->mesh->Serial() : 0, s.depth);
    });
    return !solid_.empty() || !blended_.empty();
}

void ScenePainter::Prepare(const View& view) {
    models_.clear();
    for (const Sighting& sighting : solid_)
        models_.push_back(sighting.mesh);
    meshes_.Prepare(models_, view);
    prepared_ = true;
}

void ScenePainter::DrawGathered(const View& view) {
    pending_.Clear();
    if (!prepared_)
        Prepare(view);
    prepared_ = false;
    for (const Sighting& sighting : solid_)
        meshes_.Draw(*sighting.mesh, view);
    // A software rasteriser can fill these pixels while the rest is still being prepared.
    glFlush();
    for (const Sighting& sighting : solid_)
        meshes_.DrawOutline(*sighting.mesh, view);
    meshes_.Forget();
    glFlush();
    DrawShadows(view);
    for (const Sighting& sighting : blended_) {
        if (sighting.quads)
            sighting.quads->AddQuads(pending_, view.rotation, 1);
        else
            pending_.AddRenderer(*sighting.mesh);
    }
    DrawPending(view);
}

void ScenePainter::DrawShadows(const View& view) {
    if (Graphics::qualityLevel >= 3)
        meshes_.DrawSilhouettes(casters_, view);
    for (const MeshRenderer* caster : casters_)
        AddShadowSpot(*caster, view);
}

void ScenePainter::AddShadowSpot(const MeshRenderer& caster, const View& view) {
    const float radius = caster.shadow * caster.LargestScale() * 1.15f;
    const Vec3 toSun = Normalized(view.sun.direction * Vec3(1, 0, 1));
    const Vec3 away = toSun == kZero ? kForward : -toSun;
    const float stretch = Graphics::qualityLevel == 2 ? 0.22f : 0;
    const Vec3 along = away * radius * (1 + stretch), across = glm::cross(kUp, away) * radius;
    Vec3 centre = caster.Owner().Position() + away * radius * stretch;
    centre.y = MeshPainter::kShadowHeight;
    const Color color = view.sun.shadow * kWhite.WithAlpha(Graphics::qualityLevel >= 3 ? 0.55f : 1.15f);
    pending_.AddQuad({.texture = &spot_}, {{{centre - across - along, {0, 0}, color},
                                            {centre - across + along, {0, 1}, color},
                                            {centre + across + along, {1, 1}, color},
                                            {centre + across - along, {1, 0}, color}}});
}

// Quads pass the blended models that they do not overlap, so that the particles about a crowd join in one call.
void ScenePainter::DrawPending(const View& view) {
    pending_.RegroupInto(regrouped_, view.matrix, true);
    quads_.Load(regrouped_);
    for (const DrawList::Batch& batch : regrouped_.Batches()) {
        if (batch.renderer)
            meshes_.Draw(static_cast<const MeshRenderer&>(*batch.renderer), view);
        else
            quads_.Draw(batch, view, true);
    }
    pending_.Clear();
}

} // namespace engine
