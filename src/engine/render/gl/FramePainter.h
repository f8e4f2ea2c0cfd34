#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/gl/Compositor.h"
#include "engine/render/gl/ScenePainter.h"
#include "engine/render/gl/View.h"

#include <optional>
#include <span>

namespace engine {

/// Draws whole frames into a picture of the screen's size: each camera's scene followed by its lists, and
/// then the overlays. It exists exactly as long as there is an OpenGL context.
class FramePainter {
public:
    static FramePainter* Current() { return current_; }

    FramePainter();
    ~FramePainter();

    /// Gathers what the next Paint of this frame sends. It asks nothing of the device, so it may run while a
    /// software rasteriser still fills the frame before.
    void Gather();
    void Paint();
    /// Copies the painted frame into the window.
    void Present(Vec2i origin) const { frame_.CopyToWindow(origin); }
    /// Waits for what was sent, then reads the painted frame back.
    std::shared_ptr<Texture> ReadBack() const;
    std::shared_ptr<Texture> Capture(const Camera& camera, Vec2i size);

private:
    using Batches = std::span<const DrawList::Batch>;
    /// The first camera's scene and the lists, of a frame whose interface is drawn first.
    struct FirstScene {
        View view;
        bool seen;
        std::vector<PlacedList> lists;
    };
    /// What a frame sends, gathered ahead.
    struct Gathered {
        int64_t frame;
        std::vector<Camera*> cameras;
        /// Nothing when the frame is painted in order.
        std::optional<FirstScene> interfaceFirst;
    };

    static std::vector<Camera*> CamerasInOrder();
    Gathered GatherFor(std::vector<Camera*> cameras);

    /// Whether the cameras after the first neither cover the frame nor see anything.
    bool OnlyTheFirstDraws(std::span<Camera* const> cameras);
    /// Each camera's scene and lists in turn, then the overlays.
    void PaintInOrder(std::span<Camera* const> cameras);
    void PaintInterfaceFirst(std::span<Camera* const> cameras, const FirstScene& scene);
    static std::vector<PlacedList> GatherLists();
    void PaintListsOf(const Camera& camera, const std::vector<PlacedList>& lists);
    void PaintOverlays(const std::vector<PlacedList>& lists);
    View ViewOf(const Camera& camera) const;
    /// Sends what the camera sees to scene_; false when it sees nothing.
    bool DrawScene(const Camera& camera);
    /// For a scene that was gathered, and maybe prepared, in `view`.
    bool DrawScene(const Camera& camera, const View& view, bool seen);
    /// Lays the drawn scene over the frame, and the overlay over both.
    void LayScene(const Camera& camera, const RenderTarget* overlay = nullptr);
    void PaintList(const DrawList& list, const View& view);
    /// Returns how many of the batches it took.
    size_t PaintModels(Batches batches, const View& view);
    void PaintBlended(const DrawList::Batch& batch, const View& view);

    static inline FramePainter* current_ = nullptr;

    std::optional<Gathered> gathered_;

    MeshPainter meshes_;
    QuadPainter quads_;
    /// For particles in the middle of a list, whose vertices `quads_` must keep.
    QuadPainter particleQuads_;
    ScenePainter scenes_{meshes_, quads_};
    Compositor compositor_;
    DrawList particles_;
    /// The list at hand, in fewer batches.
    DrawList regrouped_;
    RenderTarget frame_;
    /// The interface, when it is drawn before the scene that it lies over.
    RenderTarget interface_;
    /// Where the lists are drawn.
    const RenderTarget* canvas_ = &frame_;
    RenderTarget scene_;
    RenderTarget models_;
    RenderTarget modelPicture_;
};

} // namespace engine
