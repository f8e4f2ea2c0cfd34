#include "engine/render/gl/FramePainter.h"

#include "engine/core/FrameTimes.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcess.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/gl/View.h"
#include "engine/scene/Roster.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

RenderTarget::Kind SceneKind() {
    return Graphics::qualityLevel > 0 ? RenderTarget::Kind::SmoothScene : RenderTarget::Kind::Scene;
}

View SunlitView(const Camera& camera, Vec2i size) {
    View view = View::Of(camera, size);
    if (const Lighting* lighting = Lighting::Current())
        view.sun = lighting->sun;
    return view;
}

bool BelongsTo(const PlacedList& placed, const Camera& camera) {
    return placed.space == PlacedList::Space::World
               ? (camera.cullingMask & Layers::Bit(placed.layer)) != 0
               : placed.space == PlacedList::Space::Camera && placed.camera == &camera;
}

const MeshRenderer* SolidMeshOf(const DrawList::Batch& batch) {
    const auto* mesh = dynamic_cast<const MeshRenderer*>(batch.renderer);
    return mesh && MeshPainter::MaterialOf(*mesh).blend == Blend::Opaque ? mesh : nullptr;
}

} // namespace

FramePainter::FramePainter() {
    current_ = this;
}

FramePainter::~FramePainter() {
    current_ = nullptr;
    GlName::AbandonAll();
}

void FramePainter::Gather() {
    const FrameTimes::Measure measure(FrameTimes::Painting);
    gathered_ = GatherFor(CamerasInOrder());
}

void FramePainter::Paint() {
    const FrameTimes::Measure measure(FrameTimes::Painting);
    std::vector<Camera*> cameras = CamerasInOrder();
    std::optional<Gathered> gathered = std::exchange(gathered_, std::nullopt);
    if (!gathered || gathered->frame != Time::FrameCount() || gathered->cameras != cameras)
        gathered = GatherFor(std::move(cameras));

    RenderTarget::Clip({});
    if (gathered->interfaceFirst)
        PaintInterfaceFirst(gathered->cameras, *gathered->interfaceFirst);
    else
        PaintInOrder(gathered->cameras);
    // The rasteriser fills the last of it while the caller goes on.
    glFlush();
}

std::vector<Camera*> FramePainter::CamerasInOrder() {
    std::vector<Camera*> cameras = Roster<Camera>::Members();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

// The scene is gathered first, so that the other cores sort out its triangles while the interface is sent.
FramePainter::Gathered FramePainter::GatherFor(std::vector<Camera*> cameras) {
    Gathered gathered{Time::FrameCount(), std::move(cameras), std::nullopt};
    if (!OnlyTheFirstDraws(gathered.cameras))
        return gathered;
    const Camera& first = *gathered.cameras.front();
    const View view = ViewOf(first);
    const bool seen = scenes_.Gather(view, first.cullingMask);
    if (seen)
        scenes_.Prepare(view);
    gathered.interfaceFirst = FirstScene{view, seen, GatherLists()};
    return gathered;
}

bool FramePainter::OnlyTheFirstDraws(std::span<Camera* const> cameras) {
    return !cameras.empty() && std::ranges::none_of(cameras.subspan(1), [&](const Camera* camera) {
        return camera->clear == CameraClear::Background || scenes_.Gather(ViewOf(*camera), camera->cullingMask);
    });
}

void FramePainter::PaintInOrder(std::span<Camera* const> cameras) {
    frame_.Begin(Screen::size);
    if (cameras.empty() || cameras.front()->clear != CameraClear::Background)
        frame_.Clear(kBlack);
    // The windows are gathered once the first scene is sent, while a software rasteriser fills its pixels.
    std::optional<std::vector<PlacedList>> lists;
    for (const Camera* camera : cameras) {
        const bool drawn = DrawScene(*camera);
        if (!lists)
            lists = GatherLists();
        if (drawn)
            LayScene(*camera);
        PaintListsOf(*camera, *lists);
    }
    PaintOverlays(lists ? *lists : GatherLists());
}

// A software rasteriser fills the pixels of what it was sent while the next is being sent. The interface goes
// first, into a picture of its own, so that its pixels are filled while the scene is sent; it is laid over the
// scene at the end. Layers of colours that are multiplied by their alpha make the same picture in either order.
void FramePainter::PaintInterfaceFirst(std::span<Camera* const> cameras, const FirstScene& scene) {
    interface_.Begin(Screen::size);
    interface_.Clear(kClear);
    canvas_ = &interface_;
    for (const Camera* camera : cameras)
        PaintListsOf(*camera, scene.lists);
    PaintOverlays(scene.lists);
    canvas_ = &frame_;

    const Camera& first = *cameras.front();
    frame_.Begin(Screen::size);
    if (first.clear != CameraClear::Background)
        frame_.Clear(kBlack);
    const bool drawn = DrawScene(first, scene.view, scene.seen);
    RenderTarget::Clip({});
    if (drawn)
        LayScene(first, &interface_);
    else
        compositor_.Lay(interface_, frame_, true);
}

std::vector<PlacedList> FramePainter::GatherLists() {
    const FrameTimes::Measure measure(FrameTimes::Lists);
    return Graphics::collectLists ? Graphics::collectLists() : std::vector<PlacedList>();
}

void FramePainter::PaintListsOf(const Camera& camera, const std::vector<PlacedList>& lists) {
    for (const PlacedList& placed : lists)
        if (BelongsTo(placed, camera))
            PaintList(*placed.list, View::Of(camera, canvas_->Size()));
}

void FramePainter::PaintOverlays(const std::vector<PlacedList>& lists) {
    for (const PlacedList& placed : lists)
        if (placed.space == PlacedList::Space::Overlay)
            PaintList(*placed.list, View::Overlay(canvas_->Size()));
}

std::shared_ptr<Texture> FramePainter::ReadBack() const {
    {
        const FrameTimes::Measure measure(FrameTimes::Rasterisation);
        glFinish();
    }
    const FrameTimes::Measure measure(FrameTimes::Readback);
    return frame_.ReadBack();
}

std::shared_ptr<Texture> FramePainter::Capture(const Camera& camera, Vec2i size) {
    RenderTarget scene, picture;
    const View view = SunlitView(camera, size);
    RenderTarget::Clip({});
    // Drawn with one sample, as the frame's scene is, so that the rasteriser's programs for the frame serve here
    // too: a picture of several samples would have each made anew at the first capture, for a picture so small
    // and blurred that its edges never show.
    scene.Begin(size, RenderTarget::Kind::Scene);
    scene.Clear(camera.Background());
    scenes_.Gather(view, camera.cullingMask);
    scenes_.DrawGathered(view);
    scene.CopyTo(picture);
    return picture.ReadBack();
}

View FramePainter::ViewOf(const Camera& camera) const {
    return SunlitView(camera, Vec2(glm::max(Screen::size, 1)) * Clamp(Graphics::renderScale, 0.1f, 1.f));
}

bool FramePainter::DrawScene(const Camera& camera) {
    const View view = ViewOf(camera);
    return DrawScene(camera, view, scenes_.Gather(view, camera.cullingMask));
}

bool FramePainter::DrawScene(const Camera& camera, const View& view, bool seen) {
    const bool covers = camera.clear == CameraClear::Background;
    if (!seen) {
        if (covers)
            frame_.Clear(camera.Background());
        return false;
    }
    // The scene is large and crowded, so its edges are smoothed as it is laid, not drawn with several samples.
    scene_.Begin(view.size, RenderTarget::Kind::Scene);
    scene_.Clear(covers ? camera.Background() : kClear);
    scenes_.DrawGathered(view);
    return true;
}

void FramePainter::LayScene(const Camera& camera, const RenderTarget* overlay) {
    const bool covers = camera.clear == CameraClear::Background;
    const PostProcess* post = camera.Owner().FindComponent<PostProcess>();
    const bool processed = post && post->IsRunning();
    const bool smooth = Graphics::qualityLevel > 0;
    if (covers && !processed && !smooth && !overlay && scene_.Size() == frame_.Size())
        return scene_.CopyTo(frame_);
    if (processed)
        compositor_.Lay(scene_, frame_, !covers, smooth, *post, camera, overlay);
    else
        compositor_.Lay(scene_, frame_, !covers, 1, smooth, overlay);
}

void FramePainter::PaintList(const DrawList& given, const View& view) {
    // Each call costs a software rasteriser dearly, and more so when it changes the texture.
    given.RegroupInto(regrouped_, view.matrix);
    const DrawList& list = regrouped_;
    quads_.Load(list);
    for (Batches rest = list.Batches(); !rest.empty();) {
        const DrawList::Batch& batch = rest.front();
        size_t taken = 1;
        RenderTarget::Clip(batch.state.clip);
        if (!batch.renderer)
            quads_.Draw(batch, view, false);
        else if (SolidMeshOf(batch))
            taken = PaintModels(rest, view);
        else if (view.Sees(batch.renderer->Bounds()))
            PaintBlended(batch, view);
        rest = rest.subspan(taken);
    }
    RenderTarget::Clip({});
}

// The frame has neither depth nor smooth edges, so models are drawn aside, within their bounds, and laid over it.
size_t FramePainter::PaintModels(Batches batches, const View& view) {
    const DrawList::Batch& first = batches.front();
    std::vector<const MeshRenderer*> models;
    Extent seen;
    size_t taken = 0;
    for (const DrawList::Batch& batch : batches) {
        if (!SolidMeshOf(batch) || batch.state != first.state || batch.alpha != first.alpha)
            break;
        ++taken;
        if (const BoundingSphere bounds = batch.renderer->Bounds(); view.Sees(bounds)) {
            seen.Add({bounds.centre - bounds.radius, bounds.centre + bounds.radius}, view.matrix);
            models.push_back(SolidMeshOf(batch));
        }
    }
    if (models.empty())
        return taken;

    const Vec2 size = view.size;
    const ScreenRect limit = first.state.clip.value_or(ScreenRect{{}, size});
    RenderTarget::Clip(ScreenRect{glm::max((Vec2(seen.min) + 1.f) / 2.f * size - 2.f, limit.min),
                                  glm::min((Vec2(seen.max) + 1.f) / 2.f * size + 2.f, limit.max)});
    models_.Begin(view.size, SceneKind());
    models_.Clear(kClear);
    for (const MeshRenderer* model : models) {
        meshes_.Draw(*model, view);
        meshes_.DrawOutline(*model, view);
    }
    models_.CopyTo(modelPicture_);
    compositor_.Lay(modelPicture_, *canvas_, true, first.alpha);
    return taken;
}

void FramePainter::PaintBlended(const DrawList::Batch& batch, const View& view) {
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(batch.renderer))
        return meshes_.Draw(*mesh, view, batch.alpha);
    particles_.Clear();
    dynamic_cast<const QuadRenderer&>(*batch.renderer).AddQuads(particles_, view.rotation, batch.alpha);
    particleQuads_.DrawAll(particles_, view, false);
}

} // namespace engine
