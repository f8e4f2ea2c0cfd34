/*
 * Places every canvas tree and answers what is drawn, visible or hit in it. LayOut starts at each
 * root canvas; PlaceTree walks down from there, sets final positions, and hands a subtree to
 * ArrangeTree first where a layout or fitter is met. Raycast, ShownGraphics and Paint each build a
 * DrawOrder and go through its sheets and entries. None of them calls LayOut. Paint fills lists
 * held in static storage, so a later call reuses those that an earlier one returned.
 */
#include "engine/ui/Interface.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Roster.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Raycaster.h"

#include <deque>

namespace engine {
namespace {

/// Runs the fitters and layouts of a subtree along one axis.
void ArrangeTree(SceneObject& object, int axis, const Area& parent) {
    // Stays a default Area for an object without a rectangle, the same box that
    // Rectangle::ParentArea gives such an object's children.
    Area area;
    if (Rectangle* rectangle = Rectangle::On(object)) {
        // The fitted length goes in before AreaIn reads the size, so the layout below arranges
        // within the new box.
        if (const std::optional<float> length = ContentFitter::FittedLength(*rectangle, axis, parent))
            rectangle->SetLength(parent, axis, *length);
        area = rectangle->AreaIn(parent);
        // A parent arranges before its children are visited, so their lengths on this axis are
        // settled when their own layouts run.
        if (Layout* layout = rectangle->EnabledLayout())
            layout->Arrange(axis, area);
        else if (rectangle->ArrangesNothing())
            return;
    }
    for (const ObjectHandle& child : object.Children())
        if (child->IsActive())
            ArrangeTree(*child, axis, area);
}

/// One walk serves a tree that has no layouts; only the subtrees that have some are walked again. Returns whether
/// the subtree holds an enabled layout or fitter.
bool PlaceTree(SceneObject& object, const Area& parent, bool arranged) {
    Area area;
    Rectangle* rectangle = Rectangle::On(object);
    bool arranges = false;
    if (rectangle) {
        arranges = rectangle->EnabledLayout() || rectangle->EnabledFitter();
        // `arranged` means that an ancestor has already run both axes over this subtree. It is
        // passed down so that nested layouts do not run again in the same walk.
        if (!arranged && arranges) {
            // The horizontal pass finishes for the whole subtree before the vertical one starts,
            // because a preferred height can depend on the width.
            ArrangeTree(object, kHorizontal, parent);
            ArrangeTree(object, kVertical, parent);
            arranged = true;
        }
        area = rectangle->PlaceIn(parent);
        if (!arranges && rectangle->CanPassOver(area))
            return false;
    }
    // Read before the children are walked: a change made during the walk then has a newer version
    // than the one noted, and the next walk does not pass over it.
    const uint64_t version = SceneObject::StructureVersion();
    for (const ObjectHandle& child : object.Children())
        if (child->IsActive())
            arranges |= PlaceTree(*child, area, arranged);
    // By now `arranges` includes what the children reported, so a rectangle above a layout is not
    // passed over either.
    if (rectangle)
        rectangle->NoteWalk(version, area, arranges);
    return arranges;
}

// The inherited clip is in screen pixels while the entry's area lies in the object's own plane, so
// the pixel is tested against the first and its projection against the second.
bool Catches(const DrawOrder::Entry& entry, Handle<Camera> camera, Vec2 pixel) {
    const DrawOrder::Inherited& inherited = entry.inherited;
    if (!entry.graphic || !entry.graphic->raycastTarget || !inherited.raycasterOn || !inherited.blocksRaycasts ||
        !inherited.clip.Contains(pixel))
        return false;
    const std::optional<Vec2> point = Rectangle::On(*entry.object)->ScreenToLocal(pixel, camera);
    return point && entry.area.Contains(*point);
}

std::vector<ObjectHandle> HitsIn(const DrawOrder& order, Vec2 pixel) {
    std::vector<ObjectHandle> hits;
    for (const DrawOrder::Sheet& sheet : order.Sheets())
        for (const DrawOrder::Entry& entry : order.EntriesOf(sheet))
            if (Catches(entry, sheet.camera, pixel))
                hits.push_back(entry.object);
    // Entries come in drawing order, so the last hit is topmost. If A, B and C are drawn and A and
    // C are hit, the result is C, A.
    std::ranges::reverse(hits);
    return hits;
}

} // namespace

void Interface::LayOut() {
    // A copy: laying out may hide a canvas, and a roster may close up as one leaves it.
    const std::vector<Canvas*> canvases = Roster<Canvas>::Members();
    for (Canvas* canvas : canvases) {
        // Nested canvases are skipped because the walk from their root comes to them as
        // descendants.
        if (canvas->IsRoot())
            Guarded([canvas] {
                canvas->FitToScreen();
                LayOut(canvas->Owner(), {});
            });
    }
}

void Interface::LayOut(SceneObject& object, const Area& parent) {
    PlaceTree(object, parent, false);
}

std::vector<ObjectHandle> Interface::Raycast(Vec2 pixel) {
    // Starting from the raycasters passes over the hundreds of canvases that float above units.
    std::vector<Canvas*> roots;
    // A raycaster on a nested canvas brings in its whole root. Catches later drops the entries for
    // which no raycaster is on.
    for (const Raycaster* raycaster : Roster<Raycaster>::Members())
        if (Canvas* canvas = raycaster->Owner().FindComponent<Canvas>())
            roots.push_back(&canvas->Root());
    std::vector<Canvas*> inOrder;
    // Two raycasters may share a root, which is then in `roots` twice. Filtering the roster takes
    // each canvas once.
    std::ranges::copy_if(Roster<Canvas>::Members(), std::back_inserter(inOrder),
                         [&](Canvas* canvas) { return std::ranges::count(roots, canvas) > 0; });
    return HitsIn(DrawOrder(inOrder), pixel);
}

std::vector<ObjectHandle> Interface::Raycast(Vec2 pixel, Canvas& canvas) {
    return HitsIn(DrawOrder(std::array{&canvas}), pixel);
}

std::vector<Handle<Graphic>> Interface::ShownGraphics() {
    std::vector<Handle<Graphic>> shown;
    const DrawOrder order = DrawOrder::OfAll();
    // The fade tested here is the inherited one; the alpha of a graphic's own colour plays no
    // part.
    for (const DrawOrder::Sheet& sheet : order.Sheets())
        for (const auto& [object, graphic, area, inherited] : order.EntriesOf(sheet))
            if (graphic && inherited.alpha > 0 &&
                !inherited.clip.Overlap(graphic->GetRectangle().ScreenArea()).IsEmpty())
                shown.push_back(graphic);
    return shown;
}

std::vector<PlacedList> Interface::Paint() {
    // Kept from frame to frame for their memory.
    static std::deque<DrawList> lists;
    std::vector<PlacedList> placed;
    const DrawOrder order = DrawOrder::OfAll();
    for (const DrawOrder::Sheet& sheet : order.Sheets()) {
        // A camera that has been told to see nothing shows nothing that floats in its world either.
        if (sheet.camera && sheet.camera->cullingMask == 0 && sheet.canvas->mode == CanvasMode::World)
            continue;
        // Neighbouring sheets with the same camera share a list. Cameras X, X, none, X give three
        // lists: joining the last to the first would draw it too early.
        if (placed.empty() || placed.back().camera != sheet.camera) {
            // Growing a deque at its end leaves its elements where they are, so the pointers
            // already in `placed` stay valid. The maximum keeps it from shrinking.
            lists.resize(std::max(lists.size(), placed.size() + 1));
            lists[placed.size()].Clear();
            const auto space = sheet.camera ? PlacedList::Space::Camera : PlacedList::Space::Overlay;
            placed.push_back({&lists[placed.size()], space, sheet.camera});
        }
        for (const DrawOrder::Entry& entry : order.EntriesOf(sheet))
            Guarded([&] { Painter::Paint(lists[placed.size() - 1], entry); });
    }
    return placed;
}

} // namespace engine
