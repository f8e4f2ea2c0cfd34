#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace velmora {

struct PreviewOptions {
    engine::Vec2i cell{320, 320};
    /// As many as make the sheet about square, when it is 0.
    int columns = 0;
    std::string state;
    /// Each item is shown at each of these.
    std::vector<float> times{0.3f};
    /// How far the camera looks down, and how far a model is turned: at 180 it faces the camera.
    float pitch = 12;
    float yaw = 160;
    /// The height of the view in world units, and the height of its middle; fitted to each item when unset.
    std::optional<float> height;
    std::optional<float> aim;
    std::string ground = "#bfe09a";
};

/// Draws templates and scenes side by side, for whoever authors them.
class Preview {
public:
    Preview(engine::Engine& engine, PreviewOptions options);

    /// An item is the path of a template or scene, with an optional ":state" and "@seconds", or a folder of
    /// them ending in '/'.
    std::shared_ptr<engine::Texture> DrawSheet(const std::vector<std::string>& items);

private:
    struct Shot {
        std::string path;
        std::string state;
        float time = 0;
    };

    std::vector<Shot> ShotsOf(const std::string& item) const;
    std::shared_ptr<engine::Texture> Draw(const Shot& shot);
    void Aim(engine::ObjectHandle subject);

    engine::Engine& engine_;
    PreviewOptions options_;
    engine::ObjectHandle studio_;
};

} // namespace velmora
