#pragma once

#include "game/utility/Prelude.h"

namespace engine {
class Camera;
class MeshRenderer;
enum class Blend : int;
} // namespace engine

namespace velmora {

/// A prop that turns see-through while it stands between the camera and any part of a hero, from its feet to the top of
/// its head, so that no tree or chest hides the squad. Once the heroes have walked out from behind it, it is solid
/// again, outline and all.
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
    /// A living hero as the game camera sees it: the line up its middle, and how far it stands from the camera.
    struct SeenHero {
        Vec2 feet, top;
        float depth = 0;
    };

    /// The heroes of every battle as seen in this frame, found once for all the props.
    static const std::vector<SeenHero>& Heroes(const Camera& camera);
    bool HidesAHero() const;
    void Show(float shown);

    std::vector<Part> parts_;
    float shown_ = 1;
};

} // namespace velmora
