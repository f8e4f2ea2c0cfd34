#pragma once

#include "engine/animation/AnimationRig.h"

namespace engine {

/// Plays the clips of an AnimationSet on the objects below it. Layer 0 is the body; layer 1 is added on
/// top by its weight, for a flinch that does not interrupt a run. Deactivating it returns it to its
/// initial state. A state that the set lacks is ignored.
class Animator : public Component {
public:
    std::shared_ptr<const AnimationSet> animations;
    float speed = 1;
    /// Goes on at time scale 0, as the animations of windows must.
    bool unscaledTime = false;

    ENGINE_FIELDS(animations, speed, unscaledTime);

    /// Null when there is no such clip, or no set.
    const AnimationClip* FindClip(std::string_view name) const;

    /// Jumps to a point of a state; 1 is its end.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Starts a state from its beginning, blending from the present pose.
    void CrossFade(std::string_view state, float seconds, int layer = 0);
    /// Back to the initial state.
    void Rewind();
    void SetLayerWeight(int layer, float weight);

    /// The clip last started on the layer, or null.
    const AnimationClip* CurrentClip(int layer = 0);
    /// The length of that clip, or 0.
    float CurrentLength(int layer = 0);
    /// How many times over that clip has played; it keeps growing after the end.
    float NormalizedTime(int layer = 0);

    /// Moves time on and poses the objects now.
    void Advance(float seconds);

    void OnAnimate() override;
    void OnDisable() override { Rewind(); }

private:
    struct Layer {
        const AnimationClip* clip = nullptr;
        float time = 0;
        float weight = 0;

        float ClipTime() const;
        bool HasEnded() const { return !clip || (!clip->loop && time >= clip->length); }
    };

    Layer& BoundLayer(int layer);
    void Step(Layer& layer, float seconds);
    void Pose();

    std::shared_ptr<const AnimationSet> bound_;
    AnimationRig rig_;
    std::array<Layer, 2> layers_;
    AnimationRig::Pose pose_;
    AnimationRig::Pose fadeFrom_;
    float fadeLength_ = 0;
    float fadeLeft_ = 0;
    /// The last pose of a finished clip has been written, and the objects are game code's again.
    bool settled_ = false;
};

} // namespace engine
