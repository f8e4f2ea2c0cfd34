#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Texture;

/// Whether a camera starts from its background colour, or draws over the cameras before it.
ENGINE_ENUM(CameraClear, Background, Depth);

/// A view of the scene along its object's +z. Running cameras draw in order of `depth`, each over the
/// whole screen. Screen points are pixels and viewport points fractions, both from the bottom left; their z
/// is the distance in front of the camera.
class Camera : public Component {
public:
    /// The running camera whose object is tagged "MainCamera".
    static Handle<Camera> Main();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;
    /// Content writes names instead: `layers` for the only ones seen, `hiddenLayers` for those that are not.
    LayerMask cullingMask = kAllLayers;
    CameraClear clear = CameraClear::Background;
    Color backgroundColor = kBlack;

    float Aspect() const;
    /// The height of the view at a distance, in world units.
    float ViewHeight(float distance) const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// Its own colour, or for the main camera the sky of the current Lighting.
    Color Background() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    static Vec3 ScreenToViewportPoint(Vec3 point);
    static Vec3 ViewportToScreenPoint(Vec3 point);
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// Draws what it sees into a new picture. Without a graphics device that is only its background.
    std::shared_ptr<Texture> Capture(Vec2i size) const;

    void OnEnable() override;
    void OnDisable() override;

    ENGINE_FIELDS(fieldOfView, orthographic, orthographicSize, nearClip, farClip, depth, cullingMask, clear,
                  backgroundColor, layers_, hiddenLayers_);
    void AfterRead();

private:
    std::vector<std::string> layers_;
    std::vector<std::string> hiddenLayers_;
};

} // namespace engine
