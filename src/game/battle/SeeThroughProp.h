#pragma once

#include "game/utility/Prelude.h"

namespace engine {
class MeshRenderer;
enum class Blend : int;
} // namespace engine

namespace velmora {

/// A prop that turns see-through while it stands between the camera and a hero, so that no tree or chest hides the
/// squad. Once the heroes have walked out from behind it, it is solid again, outline and all.
class SeeThroughProp : public Component {
public:
    /// How much of it still shows at its most see-through.
    float leastShown = 0.35f;
    ENGINE_FIELDS(leastShown);

    void OnFirstFrame() override;
    void OnLateUpdate() override;

private:
    struct Part {
        Handle<MeshRenderer> renderer;
        Blend blend;
    };

    bool HidesAHero() const;
    void Show(float shown);

    std::vector<Part> parts_;
    float shown_ = 1;
};

} // namespace velmora
