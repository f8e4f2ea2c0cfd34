#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Area.h"

#include <array>
#include <optional>

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class ContentFitter;
class Graphic;
class Layout;
class Mask;
class Renderer;

/// Gives an object a size, and a place relative to its parent's rectangle. The anchors are two points of the
/// parent, as fractions of its size: where they differ the rectangle stretches with it. The pivot is the point of
/// the rectangle at which the object itself sits. The rectangle drives the object's local x and y, and takes
/// over any move that is made on the object directly. By default it fills its parent.
class Rectangle final : public Component {
public:
    /// Leaves it out of its parent's layout.
    bool ignoreLayout = false;
    /// Scales how it and its children are drawn, about its centre, without moving what can be touched.
    float drawScale = 1;

    ENGINE_FIELDS(anchorMin_, anchorMax_, pivot_, position_, size_, ignoreLayout, placedAt_);

    /// The object's rectangle, or null.
    static Rectangle* On(const SceneObject& object);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition();
    /// The size beyond the distance between the anchors: the whole size when they coincide.
    Vec2 SizeDelta() const { return size_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    /// Sets the edges by their offsets from the lower left and from the upper right anchor.
    void SetOffsets(Vec2 min, Vec2 max);
    bool Stretches(int axis) const { return anchorMin_[axis] != anchorMax_[axis]; }

    Vec2 Size() const;
    /// Gives it this size whatever its anchors are.
    void SetSize(Vec2 size);
    /// Its box around the object's origin.
    Area LocalArea() const { return AreaOfSize(Size()); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    /// The nearest canvas on or above it, active or not.
    Handle<Canvas> FindCanvas() const;
    /// The pixels it covers, seen through its own canvas.
    Area ScreenArea() const;
    /// Where a pixel lies in its plane, seen through its own canvas; none when the view misses the plane.
    std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;
    /// The same through a given camera. With none, pixels are world units, as on an overlay canvas.
    std::optional<Vec2> ScreenToLocal(Vec2 pixel, Handle<Camera> camera) const;
    bool ContainsScreenPoint(Vec2 pixel) const;

    /// Runs the layouts and fitters of it and its descendants now, rather than at the end of the frame.
    void RebuildLayout();

    /// The enabled interface components beside it are looked up once, not in every pass of every frame.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        ContentFitter* fitter = nullptr;
        Graphic* graphic = nullptr;
        Layout* layout = nullptr;
        Mask* mask = nullptr;
        Renderer* renderer = nullptr;
    };
    Parts EnabledParts();
    /// The same for one part alone: a walk over every rectangle that asked for all its parts would read
    /// components that it never uses.
    Layout* EnabledLayout();
    ContentFitter* EnabledFitter();

    // For the layout passes, which know the parent's box already.
    Area AreaIn(const Area& parent) const { return AreaOfSize(parent.Size() * (anchorMax_ - anchorMin_) + size_); }
    /// Moves the object to its place and returns its own box.
    Area PlaceIn(const Area& parent);
    /// Puts it `offset` from the parent's left or top edge, at this length. The anchors stay.
    void SetSpan(const Area& parent, int axis, float offset, float length);
    void SetLength(const Area& parent, int axis, float length);
    /// Centres it on its object at a size that owes nothing to its parent.
    void Pin(Vec2 size);

    /// The frame's walk may pass over its children when it has seen them before in the same box, nothing in its
    /// subtree has been added, removed, activated or enabled since, and nothing there arranges or fits, which has
    /// to run every frame. Their setters place them at once, so the walk would move none of them.
    bool CanPassOver(const Area& area) const { return ArrangesNothing() && walked_.area == area; }
    /// Whether its subtree is known to hold no enabled layout or fitter.
    bool ArrangesNothing() const { return !walked_.arranges && walked_.version >= Owner().SubtreeVersion(); }
    /// What the walk that began at this structure version found below it.
    void NoteWalk(uint64_t version, const Area& area, bool arranges) { walked_ = {version, area, arranges}; }

    void OnCreate() override { PlaceIn(ParentArea()); }

private:
    Area AreaOfSize(Vec2 size) const { return {-size * pivot_, size * (1.f - pivot_)}; }
    Area ParentArea() const;
    Vec2 AnchorPoint(const Area& parent) const { return parent.At(glm::mix(anchorMin_, anchorMax_, pivot_)); }
    void TakeOverMove(const Area& parent);
    void Change(Vec2& field, Vec2 value);
    void PlaceSubtree(const Area& parent);
    /// The parts beside it, enabled or not.
    const Parts& KnownParts();

    Vec2 anchorMin_{0, 0};
    Vec2 anchorMax_{1, 1};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 position_;
    Vec2 size_;
    /// Where it last put the object; a field so that a copy notices a pending move too.
    Vec2 placedAt_;

    struct Walk {
        uint64_t version = 0;
        Area area;
        bool arranges = true;
    };
    Walk walked_;

    Parts parts_;
    size_t partsOfCount_ = 0;
    Handle<Component> partsOfLast_;
};

} // namespace engine
