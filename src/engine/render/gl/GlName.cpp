/*
 * Makes and deletes OpenGL objects through a pair of functions picked by kind.
 */
#include "engine/render/gl/GlName.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

struct NameFunctions {
    void (*make)(GLsizei, GLuint*);
    void (*remove)(GLsizei, const GLuint*);
};

// Indexed by Kind, so the rows must keep its enumerators' order: Texture is 3, the glGenTextures
// row.
constexpr NameFunctions kNameFunctions[] = {{glGenBuffers, glDeleteBuffers},
                                            {glGenFramebuffers, glDeleteFramebuffers},
                                            {glGenRenderbuffers, glDeleteRenderbuffers},
                                            {glGenTextures, glDeleteTextures},
                                            {glGenVertexArrays, glDeleteVertexArrays}};

} // namespace

GlName::GlName(Kind kind) : kind_(kind) {
    kNameFunctions[static_cast<int>(kind_)].make(1, &name_);
}

GlName::~GlName() {
    // After AbandonAll the same number may name an object of a newer context, which deleting would
    // destroy.
    if (IsAlive())
        kNameFunctions[static_cast<int>(kind_)].remove(1, &name_);
}

} // namespace engine
