#pragma once

#include <cstddef>

namespace engine {

/// The fixed state of a draw call. Every shader writes colours that are multiplied by their alpha, so one
/// blend serves all: what is additive writes an alpha of 0.
struct DrawMode {
    enum class Faces { Front, Back, Both };

    bool blend = true;
    bool testDepth = false;
    bool writeDepth = false;
    Faces faces = Faces::Both;
    bool mirrored = false;

    void Apply() const;
};

/// Points an input of the vertex shader at floats in the bound buffer, or at a Color32 for a count of 0.
void SetVertexInput(unsigned location, int floats, size_t offset, size_t stride);

} // namespace engine
