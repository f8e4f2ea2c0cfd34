#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/Shader.h"

namespace engine {

struct View;

/// Draws the quads of draw lists, one call a batch.
class QuadPainter {
public:
    QuadPainter();

    /// Sends the list's vertices, in place of those sent before.
    void Load(const DrawList& list);
    /// A batch of the loaded list. Clipping is left to the caller.
    void Draw(const DrawList::Batch& batch, const View& view, bool testDepth);
    /// Both at once, for a list of nothing but quads.
    void DrawAll(const DrawList& list, const View& view, bool testDepth);

private:
    Shader shader_;
    GlName layout_{GlName::Kind::VertexArray};
    GlName vertices_{GlName::Kind::Buffer};
    GlName indices_{GlName::Kind::Buffer};
    size_t indexedQuads_ = 0;
};

} // namespace engine
