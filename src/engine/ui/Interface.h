#pragma once

#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// The passes over all canvases. Only painting has anything to do with the renderer.
class Interface {
public:
    /// Fits the canvases and runs every layout now. Each frame ends with this.
    static void LayOut();
    /// The same for one subtree, whose parent has the given box.
    static void LayOut(SceneObject& object, const Area& parent);

    /// The objects whose graphics catch a pointer at this pixel, topmost first.
    static std::vector<ObjectHandle> Raycast(Vec2 pixel);
    /// The same for one canvas and those inside it.
    static std::vector<ObjectHandle> Raycast(Vec2 pixel, Canvas& canvas);
    /// The graphics that are on the screen and not faded out or masked away, in the order they are drawn.
    static std::vector<Handle<Graphic>> ShownGraphics();

    /// Everything that the canvases show, for the renderer. The lists are good until the next call.
    static std::vector<PlacedList> Paint();
};

} // namespace engine
