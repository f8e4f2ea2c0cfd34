/*
 * Sets every part of the fixed state on each call, so that a draw does not depend on the mode
 * before it.
 */
#include "engine/render/gl/DrawMode.h"

#include <GLES3/gl3.h>

namespace engine {

void DrawMode::Apply() const {
    (blend ? glEnable : glDisable)(GL_BLEND);
    (testDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
    (faces != Faces::Both ? glEnable : glDisable)(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    // OpenGL writes no depth while the depth test is off, so this counts only together with
    // `testDepth`.
    glDepthMask(writeDepth);
    // The world is left-handed, so its outsides wind clockwise.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glCullFace(faces == Faces::Back ? GL_FRONT : GL_BACK);
}

// For a count of 0, four bytes are read and normalised, so 255 reaches the shader as 1.
void SetVertexInput(unsigned location, int floats, size_t offset, size_t stride) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats > 0 ? floats : 4, floats > 0 ? GL_FLOAT : GL_UNSIGNED_BYTE, floats == 0,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

} // namespace engine
