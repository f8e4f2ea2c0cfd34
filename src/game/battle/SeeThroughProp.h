#pragma once

#include "engine/render/Extent.h"
#include "game/utility/Prelude.h"

namespace engine {
class Camera;
class MeshRenderer;
enum class Blend : int;
} // namespace engine

namespace velmora {

/// A prop, or a piece of the field's wall, that turns see-through while it stands between the camera and any part of a
/// hero, from its feet to the top of its head, so that no tree, chest or wall hides the squad. Once the heroes have
/// walked out from behind it, it is solid again, outline and all.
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
        /// Around its mesh, in its own space.
        Extent box;
    };
    /// A living hero as the game camera sees it: the line up its middle, and how far it stands from the camera, by its
    /// middle and by its feet.
    struct SeenHero {
        Vec2 feet, top;
        float depth = 0, feetDepth = 0;
    };

    /// The heroes of every battle as the camera sees them now, into `heroes_`.
    void SeeHeroes(const Camera& camera);
    bool HidesAHero(const Camera& camera);
    /// Whether the part stands before the hero on the screen; `centre` and `reach` are its bounds' there.
    static bool Hides(const Part& part, const SeenHero& hero, Vec3 centre, float reach, const Camera& camera);
    void Show(float shown);

    std::vector<Part> parts_;
    /// Found again in each frame, kept only so as not to be made anew.
    std::vector<SeenHero> heroes_;
    float shown_ = 1;
};

} // namespace velmora
