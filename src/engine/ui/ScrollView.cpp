/*
 * Moves the content by its anchored position, within the range that Travel works out afresh from
 * the sizes of content and view. Dragging, the wheel, ShowFirst and a normalised position write
 * that position at once. OnLateUpdate carries the motion on: it measures a speed while grab_ is
 * set, and otherwise lets Glide use it up. Listeners hear of changes only there, after the layout
 * is rebuilt.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

/// The share of its speed that gliding content keeps after a second.
constexpr float kGlideKept = 0.08f;
/// The share of an overshoot that is left after a second.
constexpr float kOvershootKept = 2e-5f;
constexpr float kRestSpeed = 8;
constexpr float kWheelStep = 160;

/// A pull beyond the end meets ever more resistance, and never moves the content out of view.
float Resisted(float pull, float viewLength) {
    // Starts at half the pull and nears viewLength without reaching it: in a view of 400, a pull
    // of 200 moves 80.
    return viewLength > 0 ? pull * viewLength / (std::abs(pull) + 2 * viewLength) : 0;
}

} // namespace

ENGINE_COMPONENT(ScrollView);

// Counts back from travel.max, where the left or bottom edges meet: with travel from -600 to 0, a
// place of -150 gives 0.25.
Vec2 ScrollView::NormalizedPosition() const {
    const Area travel = Travel();
    Vec2 position(0, 1);
    for (const int axis : {kHorizontal, kVertical})
        if (travel.Size()[axis] > 0)
            position[axis] = (travel.max - content->AnchoredPosition())[axis] / travel.Size()[axis];
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    content->RebuildLayout();
    const Area travel = Travel();
    Vec2 place = content->AnchoredPosition();
    for (const int axis : {kHorizontal, kVertical}) {
        const float wanted = travel.At(1.f - position)[axis];
        // A wish within 0.01 of the present place leaves the speed alone, so that writing back the
        // value just reported does not end a glide.
        if (std::isfinite(wanted) && (Scrolls(axis) || travel.Size()[axis] > 0) &&
            std::abs(wanted - place[axis]) > 0.01f) {
            place[axis] = wanted;
            velocity_[axis] = 0;
        }
    }
    content->SetAnchoredPosition(place);
}

void ScrollView::ShowFirst(const Rectangle& child) {
    content->RebuildLayout();
    const Area view = View().LocalArea();
    const Vec2 scale(content->Owner().LocalScale());
    const Vec2 anchor = view.At(glm::mix(content->AnchorMin(), content->AnchorMax(), content->Pivot()));
    // The child's corner that leads, as the content's origin sees it.
    const Vec2 lead = (Vec2(child.Owner().LocalPosition()) + child.LocalArea().At({0, 1})) * scale;
    const Area travel = Travel();
    Vec2 place = content->AnchoredPosition();
    // The content's pivot lies at anchor plus place, and the child's corner at lead from there;
    // solving for the view's top left corner gives the place.
    for (const int axis : {kHorizontal, kVertical})
        if (Scrolls(axis))
            place[axis] = Clamp(view.At({0, 1})[axis] - anchor[axis] - lead[axis], travel.min[axis], travel.max[axis]);
    content->SetAnchoredPosition(place);
    StopMovement();
}

void ScrollView::BringIntoView(const SceneObject& inside) {
    const SceneObject* child = &inside;
    // Climbs to the direct child of the content. From an object outside the content it ends at a
    // root without a parent, and nothing moves.
    while (child->Parent() && child->Parent() != &content->Owner())
        child = child->Parent().Get();
    const Rectangle* shown = child->Parent() ? Rectangle::On(*child) : nullptr;
    if (shown && !View().ScreenArea().Contains(shown->ScreenArea().Center()))
        ShowFirst(*shown);
}

void ScrollView::OnLateUpdate() {
    // Rows added in this frame must count, or the content would be pulled back to where its old end was.
    content->RebuildLayout();
    const float seconds = Time::UnscaledDelta();
    if (!grab_)
        Glide(seconds);
    else if (inertia && seconds > 0)
        velocity_ = Lerp(velocity_, (content->AnchoredPosition() - lastPosition_) / seconds, seconds * 20);

    const Vec2 position = content->AnchoredPosition();
    const Area travel = Travel();
    if (position != lastPosition_ || travel != lastTravel_) {
        lastPosition_ = position;
        lastTravel_ = travel;
        onValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollView::OnDisable() {
    grab_.reset();
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Taken from where the press began, so that the way the pointer went before the drag started
    // is not lost.
    if (const std::optional<Vec2> point = View().ScreenToLocal(event.pressPosition))
        grab_ = content->AnchoredPosition() - *point;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = View().ScreenToLocal(event.position);
    if (!point || !grab_)
        return;
    const Area travel = Travel();
    const Vec2 wanted = *point + *grab_;
    // The wish follows the pointer itself, not the resisted place, so resistance does not pile up
    // from one event to the next.
    const Vec2 allowed = glm::clamp(wanted, travel.min, travel.max);
    Vec2 place = content->AnchoredPosition();
    for (const int axis : {kHorizontal, kVertical})
        if (Scrolls(axis))
            place[axis] = allowed[axis] + (elastic ? Resisted((wanted - allowed)[axis], View().Size()[axis]) : 0);
    content->SetAnchoredPosition(place);
}

void ScrollView::OnWheel(float notches) {
    const int axis = vertical ? kVertical : kHorizontal;
    if (!Scrolls(axis))
        return;
    const Area travel = Travel();
    Vec2 place = content->AnchoredPosition();
    // A positive notch goes towards the top or the left. The clamp keeps the wheel from
    // overshooting.
    place[axis] = Clamp(place[axis] + (vertical ? -notches : notches) * kWheelStep, travel.min[axis], travel.max[axis]);
    content->SetAnchoredPosition(place);
    StopMovement();
}

Rectangle& ScrollView::View() const {
    return Require(Rectangle::On(*content->Owner().Parent()));
}

// At max the left and bottom edges of content and view meet, at min the right and top ones.
// Content smaller than the view counts as equally large, so min and max coincide.
Area ScrollView::Travel() const {
    const Area view = View().LocalArea();
    const Vec2 size = glm::max(content->Size() * Vec2(content->Owner().LocalScale()), view.Size());
    const Vec2 anchor = view.At(glm::mix(content->AnchorMin(), content->AnchorMax(), content->Pivot()));
    const Vec2 atStart = view.min + size * content->Pivot() - anchor;
    return {atStart - (size - view.Size()), atStart};
}

void ScrollView::Glide(float seconds) {
    const Area travel = Travel();
    Vec2 place = content->AnchoredPosition();
    for (const int axis : {kHorizontal, kVertical}) {
        if (!Scrolls(axis))
            continue;
        place[axis] += velocity_[axis] * seconds;
        const float allowed = Clamp(place[axis], travel.min[axis], travel.max[axis]);
        const float overshoot = place[axis] - allowed;
        // Powers of the elapsed time make the decay independent of the frame rate: in half a
        // second a glide at 1000 slows to about 283. The square makes speed past an end die sooner
        // than the overshoot.
        velocity_[axis] *= std::pow(overshoot == 0 ? kGlideKept : kOvershootKept * kOvershootKept, seconds);
        if (std::abs(velocity_[axis]) < kRestSpeed)
            velocity_[axis] = 0;
        // An overshoot of 100 is down to about 34 after 0.1 seconds; within 0.5 of the end the
        // content snaps to it.
        place[axis] =
            allowed + (elastic && std::abs(overshoot) > 0.5f ? overshoot * std::pow(kOvershootKept, seconds) : 0);
    }
    if (place != content->AnchoredPosition())
        content->SetAnchoredPosition(place);
}

} // namespace engine
