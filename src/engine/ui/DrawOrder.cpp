/*
 * Flattens canvases into one list of entries, cut into sheets that are sorted from first to last
 * drawn. AddSheet starts a sheet at a canvas, and Add and AddWithChildren walk down from it,
 * parents before children, handing each level its own copy of the inherited state. A nested canvas
 * that overrides the sorting is put off until the walk is over, because each sheet's entries must
 * form one unbroken range.
 */
#include "engine/ui/DrawOrder.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Roster.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Raycaster.h"

namespace engine {

DrawOrder DrawOrder::OfAll() {
    std::vector<Canvas*> roots;
    std::ranges::copy_if(Roster<Canvas>::Members(), std::back_inserter(roots), &Canvas::IsRoot);
    return DrawOrder(roots);
}

DrawOrder::DrawOrder(std::span<Canvas* const> canvases) {
    for (Canvas* canvas : canvases)
        AddSheet(*canvas, {});
    // AddSheet may append further canvases to this list, so the loop goes by index and copies the
    // pair before the call.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        const auto [canvas, inherited] = deferred_[i];
        AddSheet(*canvas, inherited);
    }
    std::ranges::stable_sort(sheets_, {}, &Sheet::rank);
}

void DrawOrder::AddSheet(Canvas& canvas, const Inherited& outer) {
    Rectangle* rectangle = Rectangle::On(canvas.Owner());
    if (!rectangle || !canvas.IsRunning())
        return;
    Sheet sheet{&canvas, canvas.ViewCamera(), entries_.size()};
    // Ranks compare from left to right. Infinity puts overlays after every camera of finite depth.
    sheet.rank = {INFINITY, static_cast<float>(canvas.sortOrder), 0};
    if (sheet.camera) {
        const SceneObject& eye = sheet.camera->Owner();
        sheet.rank[0] = sheet.camera->depth;
        // The negated distance ahead of the eye: a canvas 10 away gets -10 and one 5 away -5, so
        // the nearer is drawn later.
        sheet.rank[2] = glm::dot(eye.Position() - canvas.Owner().Position(), eye.Forward());
    } else if (canvas.Root().mode == CanvasMode::World) {
        return;
    }

    Inherited inherited = outer;
    // A nested canvas sorted by itself keeps the alpha and zoom from above but escapes the masks
    // there.
    inherited.clip = {{0, 0}, Screen::size};
    const Area area = rectangle->Stretches(kHorizontal) || rectangle->Stretches(kVertical) ? rectangle->LocalArea()
                                                                                           : rectangle->AreaIn({});
    AddWithChildren(*rectangle, rectangle->EnabledParts(), area, inherited);
    sheet.end = entries_.size();
    sheets_.push_back(sheet);
}

void DrawOrder::Add(SceneObject& object, const Area& parent, const Inherited& outer) {
    if (!object.IsActive())
        return;
    Rectangle* rectangle = Rectangle::On(object);
    if (!rectangle) {
        entries_.push_back({&object, nullptr, {}, outer});
        // Without a rectangle there is no area to pass on, so the children start from an empty one
        // but still inherit the rest.
        for (const ObjectHandle& child : object.Children())
            Add(*child, {}, outer);
    } else if (const Rectangle::Parts parts = rectangle->EnabledParts();
               parts.canvas && parts.canvas->overrideSorting) {
        deferred_.emplace_back(parts.canvas, outer);
    } else {
        AddWithChildren(*rectangle, parts, rectangle->AreaIn(parent), outer);
    }
}

void DrawOrder::AddWithChildren(Rectangle& rectangle, const Rectangle::Parts& parts, const Area& area,
                                Inherited inherited) {
    SceneObject& object = rectangle.Owner();
    // A nested canvas without a raycaster keeps the outer setting.
    if (const Raycaster* raycaster = parts.canvas ? object.FindComponent<Raycaster>() : nullptr)
        inherited.raycasterOn = raycaster->IsRunning();
    if (parts.group) {
        inherited.alpha = Clamp01(parts.group->alpha) * (parts.group->ignoresOuterAlpha ? 1 : inherited.alpha);
        inherited.blocksRaycasts &= parts.group->blocksRaycasts;
    }
    if (rectangle.drawScale != 1) {
        // Scales about the centre, and must use the zoom from before the next line. With zoom 1, a
        // centre at x = 100 and a scale of 0.9, the shift grows by 10, and 100 * 0.9 + 10 leaves
        // the centre in place.
        inherited.shift += object.LocalToWorld(Vec3(area.Center(), 0)) * (1 - rectangle.drawScale) * inherited.zoom;
        inherited.zoom *= rectangle.drawScale;
    }
    if (parts.graphic)
        entries_.push_back({&object, parts.graphic, area, inherited});
    if (parts.renderer)
        entries_.push_back({&object, nullptr, area, inherited});
    // Comes after the object's own entries, so a mask cuts its children but not its own graphic.
    if (parts.mask)
        inherited.clip = inherited.clip.Overlap(rectangle.ScreenArea());
    for (const ObjectHandle& child : object.Children())
        Add(*child, area, inherited);
}

} // namespace engine
