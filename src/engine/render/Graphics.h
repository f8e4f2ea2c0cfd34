#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class DrawList;
class Texture;

/// A draw list and where it goes in the frame. Lists never test depth.
struct PlacedList {
    enum class Space {
        /// Over every camera; positions are screen pixels, and +z leads into the screen.
        Overlay,
        /// In the world, after the scene of `camera`.
        Camera,
        /// In the world, after the scene of every camera that sees `layer`.
        World
    };

    const DrawList* list = nullptr;
    Space space = Space::Overlay;
    Handle<Camera> camera;
    int layer = 0;
};

/// The picture as a whole: its quality settings, and the way the interface gets into it.
class Graphics {
public:
    /// Asked once for each picture. Lists of one space and camera are drawn in the order given.
    static inline std::function<std::vector<PlacedList>()> collectLists;

    /// 0 draws no shadows and leaves edges rough. 1 puts a soft spot under what casts a shadow, 2 stretches
    /// it away from the sun, and 3 adds the true silhouette.
    static inline int qualityLevel = 2;
    /// The resolution of the 3-D view, as a fraction of the screen's. The interface always has all of it.
    static inline float renderScale = 1;
    /// Whether the triangles of solid models that cannot show are left out before they reach the rasteriser. Only
    /// the time that drawing takes should differ without it.
    static inline bool leavesOutWhatCannotShow = true;

    /// False without a window or an offscreen display.
    static bool CanDraw();
    /// Gathers what the next Paint of this frame draws: work for the processor alone, which a software rasteriser's
    /// threads may overlap with the filling of the picture before. Paint gathers anew if this was not called.
    static void Gather();
    /// Draws every camera and list now. A software rasteriser fills the pixels while the caller goes on. Throws when
    /// nothing can be drawn.
    static void Paint();
    /// Waits for the picture that was painted last and reads it back.
    static std::shared_ptr<Texture> PaintedPicture();
    /// Paints, and reads the picture back.
    static std::shared_ptr<Texture> Screenshot();
    static void Reset();
};

} // namespace engine
