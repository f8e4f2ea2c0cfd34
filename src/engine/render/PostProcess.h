#pragma once

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The strengths of a scene's post-processing.
struct PostProfile : Resource {
    float sharpen = 0.35f;
    float saturation = 1.05f;
    float brightness = 1;
    /// Only what is brighter than this glows.
    float bloomThreshold = 0.85f;
    float bloomIntensity = 0.35f;

    ENGINE_FIELDS(sharpen, saturation, brightness, bloomThreshold, bloomIntensity);
};

/// While it is enabled, the picture of the camera on its object is sharpened and graded, and can glow or
/// blur away from a focus.
class PostProcess : public Component {
public:
    /// None gives the default strengths.
    std::shared_ptr<PostProfile> profile;
    bool bloom = false;
    /// Blurs the picture more the farther it is above or below the target, like a photograph of a model.
    bool depthOfField = false;
    /// The middle of the screen when there is none.
    ObjectHandle focusTarget;

    ENGINE_FIELDS(profile, bloom, depthOfField, focusTarget);
};

} // namespace engine
