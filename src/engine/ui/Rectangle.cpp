/*
 * Turns anchors, pivot, position and size into a box and a local position for the object, and maps
 * between that box, the world and the screen. The public setters end in Change, which takes over
 * any outside move, stores the value and places the rectangles below at once. SetSpan and
 * SetLength store values for PlaceIn to apply later. An outside move is recognised by comparing
 * the object's local position with placedAt_.
 */
#include "engine/ui/Rectangle.h"

#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

template <class Part> Part* IfEnabled(Part* part) {
    return part && part->IsEnabled() ? part : nullptr;
}

} // namespace

ENGINE_COMPONENT(Rectangle);

Rectangle* Rectangle::On(const SceneObject& object) {
    return object.FindComponent<Rectangle>();
}

Vec2 Rectangle::AnchoredPosition() {
    TakeOverMove(ParentArea());
    return position_;
}

void Rectangle::SetAnchors(Vec2 min, Vec2 max) {
    // position_ is measured from the anchors, so a pending move has to be converted before
    // anchorMin_ changes. The second check inside Change then finds nothing left to take over.
    TakeOverMove(ParentArea());
    anchorMin_ = min;
    Change(anchorMax_, max);
}

void Rectangle::SetPivot(Vec2 pivot) {
    Change(pivot_, pivot);
}

void Rectangle::SetAnchoredPosition(Vec2 position) {
    Change(position_, position);
}

void Rectangle::SetSizeDelta(Vec2 size) {
    Change(size_, size);
}

// Offsets of 10 and -10 give a size of -20, which is 10 less than the parent at either edge. With
// the pivot at one half the position is 10 - 10 = 0.
void Rectangle::SetOffsets(Vec2 min, Vec2 max) {
    size_ = max - min;
    Change(position_, min + size_ * pivot_);
}

Vec2 Rectangle::Size() const {
    // An inactive canvas is not fitted by the frame, yet windows are set up below it.
    if (Canvas* canvas = Owner().FindComponent<Canvas>())
        canvas->FitToScreen();
    // Without stretching, size_ is the whole size and the parent need not be asked. Otherwise
    // ParentArea asks the parent's Size in turn, up the tree.
    return Stretches(kHorizontal) || Stretches(kVertical) ? AreaIn(ParentArea()).Size() : size_;
}

void Rectangle::SetSize(Vec2 size) {
    // Takes off what the anchors contribute: for a width of 150 in a parent 200 wide, anchors at 0
    // and 1 leave a delta of -50.
    SetSizeDelta(size - ParentArea().Size() * (anchorMax_ - anchorMin_));
}

std::array<Vec3, 4> Rectangle::WorldCorners() const {
    const Area area = LocalArea();
    const auto corner = [&](float x, float y) { return Owner().LocalToWorld(Vec3(area.At({x, y}), 0)); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Handle<Canvas> Rectangle::FindCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

Area Rectangle::ScreenArea() const {
    const Handle<Canvas> canvas = FindCanvas();
    // Starts inside out, so that the first corner sets both bounds.
    Area covered{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec3& corner : WorldCorners()) {
        const Vec2 pixel = canvas ? canvas->WorldToScreen(corner) : Vec2(corner);
        covered = {glm::min(covered.min, pixel), glm::max(covered.max, pixel)};
    }
    return covered;
}

std::optional<Vec2> Rectangle::ScreenToLocal(Vec2 pixel) const {
    const Handle<Canvas> canvas = FindCanvas();
    return ScreenToLocal(pixel, canvas ? canvas->ViewCamera() : nullptr);
}

std::optional<Vec2> Rectangle::ScreenToLocal(Vec2 pixel, Handle<Camera> camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(pixel) : Ray{Vec3(pixel, 0), kForward};
    const Mat4& world = Owner().WorldMatrix();
    // Solves origin + x * right + y * up = ray.At(distance), which a flat z scale cannot spoil.
    const glm::mat3 axes{Vec3(world[0]), Vec3(world[1]), -ray.direction};
    // Zero when the ray runs parallel to the plane or when an axis is scaled to nothing; there is
    // no single point to return.
    if (glm::determinant(axes) == 0)
        return std::nullopt;
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(world[3]));
    // A negative distance means that the plane is met behind the camera. Without a camera that is
    // accepted, as the ray's start has no meaning there.
    return camera && solution.z < 0 ? std::nullopt : std::optional(Vec2(solution));
}

bool Rectangle::ContainsScreenPoint(Vec2 pixel) const {
    const std::optional<Vec2> point = ScreenToLocal(pixel);
    return point && LocalArea().Contains(*point);
}

void Rectangle::RebuildLayout() {
    Interface::LayOut(Owner(), ParentArea());
}

const Rectangle::Parts& Rectangle::KnownParts() {
    // A component that is added comes last and one that is removed shortens the list, so the count and the last one
    // tell whether the list has changed.
    const SceneObject& object = Owner();
    // The rectangle is itself one of the components, so the list is not empty here.
    const Handle<Component> last = object.Components().back().get();
    if (partsOfCount_ != object.Components().size() || partsOfLast_ != last) {
        partsOfCount_ = object.Components().size();
        partsOfLast_ = last;
        parts_ = {object.FindComponent<Canvas>(),        object.FindComponent<CanvasGroup>(),
                  object.FindComponent<ContentFitter>(), object.FindComponent<Graphic>(),
                  object.FindComponent<Layout>(),        object.FindComponent<Mask>(),
                  object.FindComponent<Renderer>()};
    }
    return parts_;
}

// Enabling a part changes neither the count nor the last component, so that state is read anew at
// each call and not cached.
Rectangle::Parts Rectangle::EnabledParts() {
    const auto& [canvas, group, fitter, graphic, layout, mask, renderer] = KnownParts();
    return {IfEnabled(canvas), IfEnabled(group), IfEnabled(fitter),  IfEnabled(graphic),
            IfEnabled(layout), IfEnabled(mask),  IfEnabled(renderer)};
}

Layout* Rectangle::EnabledLayout() {
    return IfEnabled(KnownParts().layout);
}

ContentFitter* Rectangle::EnabledFitter() {
    return IfEnabled(KnownParts().fitter);
}

Area Rectangle::PlaceIn(const Area& parent) {
    TakeOverMove(parent);
    const Vec2 place = AnchorPoint(parent) + position_;
    if (place != placedAt_) {
        placedAt_ = place;
        // The object keeps its own z; the rectangle drives x and y alone.
        Owner().SetLocalPosition(Vec3(place, Owner().LocalPosition().z));
    }
    return AreaIn(parent);
}

void Rectangle::SetSpan(const Area& parent, int axis, float offset, float length) {
    // A move left pending would be taken over by the next PlaceIn and replace the position
    // computed here.
    TakeOverMove(parent);
    SetLength(parent, axis, length);
    // Vertical offsets count down from the top while y grows upwards. In a parent from -50 to 50,
    // offset 10 and length 30 give a low edge of 50 - 10 - 30 = 10.
    const float lowEdge = axis == kHorizontal ? parent.min.x + offset : parent.max.y - offset - length;
    position_[axis] = lowEdge + length * pivot_[axis] - AnchorPoint(parent)[axis];
}

void Rectangle::SetLength(const Area& parent, int axis, float length) {
    size_[axis] = length - parent.Size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
}

void Rectangle::Pin(Vec2 size) {
    anchorMin_ = anchorMax_ = pivot_ = Vec2(0.5f);
    size_ = size;
}

Area Rectangle::ParentArea() const {
    const ObjectHandle parent = Owner().Parent();
    const Rectangle* outer = parent ? On(*parent) : nullptr;
    return outer ? outer->LocalArea() : Area{};
}

// If the object was put at x = 10 and now stands at 25, with the anchor point at 5, position_
// becomes 20. Recording the new place keeps the move from being taken over twice.
void Rectangle::TakeOverMove(const Area& parent) {
    const Vec2 place = Owner().LocalPosition();
    if (place != placedAt_) {
        placedAt_ = place;
        position_ = place - AnchorPoint(parent);
    }
}

void Rectangle::Change(Vec2& field, Vec2 value) {
    const Area parent = ParentArea();
    // Has to come before the field is written: when that field is position_, a later takeover
    // would overwrite the new value.
    TakeOverMove(parent);
    field = value;
    PlaceSubtree(parent);
}

// Descendants are placed right away, which is what lets the frame's walk pass over unchanged
// subtrees. The descent stops at inactive children and at those without a rectangle.
void Rectangle::PlaceSubtree(const Area& parent) {
    const Area area = PlaceIn(parent);
    for (const ObjectHandle& child : Owner().Children())
        if (Rectangle* inner = child->IsActive() ? On(*child) : nullptr)
            inner->PlaceSubtree(area);
}

} // namespace engine
