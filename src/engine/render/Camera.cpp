/*
 * Turns a camera's settings and its object's pose into matrices, and converts points between
 * world, viewport and screen. The conversions all rest on ViewHeight and Aspect, and screen points
 * pass through viewport points on the way. Enabled cameras stand in a roster, which Main searches
 * by tag.
 */
#include "engine/render/Camera.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Lighting.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/FramePainter.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Templates.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

constexpr std::string_view kMainCameraTag = "MainCamera";

LayerMask MaskOfKnownLayers(const std::vector<std::string>& names) {
    LayerMask mask = 0;
    for (const std::string& name : names) {
        const int layer = Layers::Find(name);
        // A misspelt name stops the reading instead of quietly changing what is seen.
        if (layer < 0)
            Fail("A camera names the unknown layer \"{}\"", name);
        mask |= Layers::Bit(layer);
    }
    return mask;
}

Vec3 ScreenExtent() {
    // The z of 1 lets whole points be multiplied or divided while their distance stays as it is;
    // the limit of 1 prevents division by zero.
    return {glm::max(Screen::size, 1), 1};
}

} // namespace

ENGINE_COMPONENT(Camera);

Handle<Camera> Camera::Main() {
    for (Camera* camera : Roster<Camera>::Members())
        if (camera->Owner().tag == kMainCameraTag)
            return camera;
    return {};
}

float Camera::Aspect() const {
    return ScreenExtent().x / ScreenExtent().y;
}

float Camera::ViewHeight(float distance) const {
    // At 60 degrees, a distance of 10 gives about 11.55; an orthographic size of 5 gives 10 at any
    // distance.
    return 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2));
}

Mat4 Camera::ViewMatrix() const {
    // For a unit quaternion the conjugate is the inverse. The object's scale is left out, so it
    // does not affect the view.
    const Quat back = glm::conjugate(Owner().Rotation());
    return PoseMatrix(back * -Owner().Position(), back, kOne);
}

Mat4 Camera::ProjectionMatrix() const {
    // Left-handed, for a view along +z, with depth from -1 to 1 as OpenGL clips it.
    if (!orthographic)
        return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
    const float halfWidth = orthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Color Camera::Background() const {
    const Lighting* lighting = Lighting::Current();
    const bool seesSky = lighting && lighting->sky && Owner().tag == kMainCameraTag;
    return (seesSky ? *lighting->sky : backgroundColor).WithAlpha(1);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    const float height = ViewHeight(seen.z);
    // In perspective, a point level with the eye has no place on the screen; the middle is
    // returned instead of dividing by zero. Behind the eye the height is negative and the point
    // comes out mirrored, so check z.
    if (height == 0)
        return {0.5f, 0.5f, seen.z};
    return {seen.x / (height * Aspect()) + 0.5f, seen.y / height + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const float height = ViewHeight(point.z);
    const Vec3 seen((point.x - 0.5f) * height * Aspect(), (point.y - 0.5f) * height, point.z);
    return Owner().Position() + Owner().Rotation() * seen;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) {
    return point / ScreenExtent();
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) {
    return point * ScreenExtent();
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Joining the near and far points suits both projections: rays spread in perspective and run
    // parallel in an orthographic view.
    const Vec3 origin = ScreenToWorldPoint({point, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

std::shared_ptr<Texture> Camera::Capture(Vec2i size) const {
    size = glm::max(size, 1);
    if (FramePainter* painter = FramePainter::Current())
        return painter->Capture(*this, size);
    const auto picture = std::make_shared<Texture>(size.x, size.y);
    const Color background = Background();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            picture->SetPixel(x, y, background);
    return picture;
}

void Camera::OnEnable() {
    Roster<Camera>::Join(this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(this);
}

void Camera::AfterRead() {
    // Without `layers` the mask stays as read. Hidden layers are removed afterwards, so a name in
    // both lists is hidden. The exchange empties each list, so its names are applied once.
    if (!layers_.empty())
        cullingMask = MaskOfKnownLayers(std::exchange(layers_, {}));
    cullingMask &= ~MaskOfKnownLayers(std::exchange(hiddenLayers_, {}));
}

} // namespace engine
