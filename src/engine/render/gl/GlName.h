#pragma once

namespace engine {

/// Owns one object of the current OpenGL context. Resources can outlive a context; their names are then
/// forgotten instead of deleted.
class GlName {
public:
    enum class Kind { Buffer, Framebuffer, Renderbuffer, Texture, VertexArray };

    /// Everything made so far belongs to a context that is going.
    static void AbandonAll() { ++currentContext_; }

    explicit GlName(Kind kind);
    ~GlName();
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator unsigned() const { return name_; }
    bool IsAlive() const { return context_ == currentContext_; }

private:
    static inline int currentContext_ = 0;

    Kind kind_;
    unsigned name_ = 0;
    int context_ = currentContext_;
};

} // namespace engine
