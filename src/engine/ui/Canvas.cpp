/*
 * Decides how each canvas is seen and keeps a root canvas that fills the screen the right size and
 * in the right place. A nested canvas takes its mode, camera and scale from the outermost canvas
 * above it, so these questions go through Root. FitToScreen first pins the rectangle to the
 * screen's size in canvas units, then poses the object: at the middle of the screen for an
 * overlay, or on a plane in front of the camera. Enabled canvases join a roster, where the code
 * that draws them can find them.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

/// Leaves an object that is already there alone, since a move makes its whole subtree work out its pose again.
void SetWorldPose(SceneObject& object, Vec3 position, Quat rotation, Vec3 scale) {
    // Object poses are stored relative to the parent, so the wanted world pose is converted first.
    // The conjugate of a unit quaternion is its inverse.
    if (const ObjectHandle parent = object.Parent()) {
        position = parent->WorldToLocal(position);
        rotation = glm::conjugate(parent->Rotation()) * rotation;
        scale /= parent->WorldScale();
    }
    if (position != object.LocalPosition() || rotation != object.LocalRotation() || scale != object.LocalScale())
        object.SetLocalPose(position, rotation, scale);
}

} // namespace

ENGINE_COMPONENT(Canvas);
ENGINE_COMPONENT(CanvasGroup);
ENGINE_COMPONENT(CanvasScaler);
ENGINE_COMPONENT(Mask);

Canvas& Canvas::Root() {
    Canvas* root = this;
    for (ObjectHandle above = Owner().Parent(); above; above = above->Parent())
        if (Canvas* outer = above->FindComponent<Canvas>())
            root = outer;
    return *root;
}

bool Canvas::IsRoot() {
    // The walk up the tree is repeated only after the structure version has moved; until then the
    // last answer stands.
    if (std::exchange(rootCheckedAt_, SceneObject::StructureVersion()) != SceneObject::StructureVersion())
        isRoot_ = &Root() == this;
    return isRoot_;
}

Handle<Camera> Canvas::ViewCamera() {
    const Canvas& root = IsRoot() ? *this : Root();
    if (root.mode == CanvasMode::Overlay)
        return {};
    // A camera canvas whose camera is unset gives an empty handle here, which callers treat as an
    // overlay. Only a world canvas falls back to the main camera.
    return root.camera || root.mode == CanvasMode::Camera ? root.camera : Camera::Main();
}

float Canvas::ScaleFactor() {
    const CanvasScaler* scaler = Root().Owner().FindComponent<CanvasScaler>();
    const Vec2 ratio = scaler ? Vec2(Screen::size) / scaler->referenceSize : Vec2(1);
    // The smaller ratio keeps both sides at least at the reference: a 540 x 1920 screen against
    // 1080 x 1920 gives 0.5, so the canvas measures 1080 x 3840 units. The floor keeps FitToScreen
    // from dividing by zero when the screen has no size.
    return std::max(std::min(ratio.x, ratio.y), 1e-3f);
}

Vec2 Canvas::WorldToScreen(Vec3 point) {
    const Handle<Camera> view = ViewCamera();
    return view ? view->WorldToScreenPoint(point) : point;
}

void Canvas::FitToScreen() {
    if (mode == CanvasMode::World || !IsRoot())
        return;
    SceneObject& object = Owner();
    const Vec2 center = Vec2(Screen::size) / 2.f;
    const Vec2 size = Vec2(Screen::size) / ScaleFactor();
    Vec3 position(center, 0);
    Quat rotation = kNoRotation;
    float scale = ScaleFactor();
    if (const Handle<Camera> view = ViewCamera()) {
        position = view->ScreenToWorldPoint(Vec3(center, planeDistance));
        rotation = view->Owner().Rotation();
        // Makes size.y units span the view at that distance: a view 10 high and a canvas of 1920
        // units give 10 / 1920 per unit.
        scale = view->ViewHeight(planeDistance) / size.y;
    }
    object.GetOrAddComponent<Rectangle>()->Pin(size);
    SetWorldPose(object, position, rotation, Vec3(scale));
}

void Canvas::OnCreate() {
    Owner().GetOrAddComponent<Rectangle>();
    FitToScreen();
}

void Canvas::OnEnable() {
    Roster<Canvas>::Join(this);
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(this);
}

} // namespace engine
