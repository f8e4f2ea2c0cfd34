#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"

namespace engine {

struct Sunlight {
    /// From the ground towards the sun.
    Vec3 direction{-0.4f, 0.7f, -0.6f};
    /// What surface colours are multiplied by on the side that faces the sun, and on the other.
    Color light = kWhite;
    Color shade{0.86f, 0.79f, 0.86f};
    /// Of the shadows on the ground.
    Color shadow{0.16f, 0.1f, 0.24f, 0.3f};

    ENGINE_FIELDS(direction, light, shade, shadow);
};

/// The light of a scene; the one enabled last holds. Models inside canvases keep the default light.
class Lighting : public Component {
public:
    Sunlight sun;
    /// Replaces the background colour of the main camera.
    std::optional<Color> sky;

    static const Lighting* Current();

    void OnEnable() override;
    void OnDisable() override;

    ENGINE_FIELDS(sun, sky);
};

} // namespace engine
