#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class DrawList;

/// A renderer that is made of blended quads, built anew for each view.
class QuadRenderer : public Renderer {
public:
    /// `view` is the rotation of the camera that looks at it.
    virtual void AddQuads(DrawList& list, Quat view, float alpha) const = 0;
};

} // namespace engine
