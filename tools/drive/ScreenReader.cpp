/*
 * Reads the live interface afresh on each call and keeps nothing between calls. Controls are found
 * from the graphics shown: ControlOf climbs from each graphic to the object that reacts, and the
 * same climb is applied to raycast hits, so a label on a button counts as the button in both.
 * NameOf writes paths with the numbering that Matches accepts, so a name read from the screen can
 * be given back to FindControl while the siblings stay the same.
 */
#include "drive/ScreenReader.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"
#include "game/utility/StringExtensions.h"

namespace velmora::ScreenReader {
namespace {

void AddWithSubWindows(const std::vector<Handle<ui_base>>& windows, std::vector<std::string>& names) {
    for (const Handle<ui_base>& window : windows) {
        if (window) {
            names.push_back(window->uiWindowInfo.uiName);
            AddWithSubWindows(window->children, names);
        }
    }
}

/// The nearest object, on or above this one, that reacts to a pointer.
ObjectHandle ControlOf(ObjectHandle object) {
    // Null when nothing up to the root reacts; callers have to expect that.
    for (; object; object = object->Parent())
        if (object->FindComponent<ClickHandler>() || object->FindComponent<engine::Control>() ||
            object->FindComponent<DragHandler>())
            break;
    return object;
}

/// The topmost first.
std::vector<ObjectHandle> VisibleControls() {
    std::vector<ObjectHandle> controls;
    const std::vector<Handle<Graphic>> graphics = Interface::ShownGraphics();
    for (const Handle<Graphic>& graphic : graphics | std::views::reverse) {
        const ObjectHandle control = ControlOf(graphic->Object());
        // A button drawn with several graphics is listed once, at the place of its topmost one.
        // Without a rectangle it is left out, since Examine and PointThatReaches dereference that.
        if (control && Rectangle::On(*control) && std::ranges::find(controls, control) == controls.end())
            controls.push_back(control);
    }
    return controls;
}

/// Whether a tap at the point reaches the control, not something above it.
bool Reaches(ObjectHandle object, Vec2 point) {
    const std::vector<ObjectHandle> hits = Interface::Raycast(point);
    // Only the front hit counts: a graphic that reacts to nothing still blocks what lies beneath
    // it.
    return !hits.empty() && ControlOf(hits.front()) == object;
}

Control Examine(ObjectHandle object) {
    Control control{object, Rectangle::On(*object)->ScreenArea().Center()};
    const std::vector<ObjectHandle> hits = Interface::Raycast(control.centre);
    // Locked input is reported ahead of whatever the raycast found.
    if (!EventSystem::Current())
        control.obstacle = "input is locked";
    else if (hits.empty())
        control.obstacle = "nothing takes a tap there";
    else if (ControlOf(hits.front()) != object)
        control.obstacle = NameOf(hits.front()) + " takes the tap";
    return control;
}

std::string BareName(ObjectHandle object) {
    return StringExtensions::Replace(object->name, "(Clone)", "");
}

/// The bare name, with the object's place among its active namesakes when it has any, or when `always`.
std::string NumberedName(ObjectHandle object, bool always) {
    const std::string name = BareName(object);
    int place = 1;
    int count = 0;
    for (const ObjectHandle sibling : object->Parent() ? object->Parent()->Children() : std::vector{object}) {
        // Inactive siblings are not counted: of three named "slot" with the middle one inactive,
        // the last is "slot#2".
        count += sibling->IsActive() && BareName(sibling) == name;
        if (sibling == object)
            place = count;
    }
    return always || count > 1 ? fmt::format("{}#{}", name, place) : name;
}

bool Matches(ObjectHandle object, std::vector<std::string> path) {
    const auto isNext = [&](ObjectHandle each) {
        return path.back() == BareName(each) || path.back() == NumberedName(each, true);
    };
    // The last part must name the object itself, or "shop/buy" would also match a label inside
    // "buy".
    if (path.empty() || !isNext(object))
        return false;
    // Ancestors that match no part are passed over: for "shop/buy", an object shop/row/buy takes
    // off "buy", skips "row" and takes off "shop", which leaves the path empty.
    for (; object && !path.empty(); object = object->Parent())
        if (isNext(object))
            path.pop_back();
    return path.empty();
}

} // namespace

std::vector<std::string> Windows() {
    std::vector<std::string> names;
    if (UIManager::Instance) {
        AddWithSubWindows(UIManager::Instance->uiList, names);
        AddWithSubWindows(UIManager::Instance->modalPopupList, names);
    }
    return names;
}

bool IsOpen(std::string_view window) {
    return std::ranges::count(Windows(), window) > 0;
}

std::string TopWindow() {
    const Handle<ui_base> top = UIManager::Instance ? UIManager::Instance->GetLatestUI() : nullptr;
    return top ? top->uiWindowInfo.uiName : "";
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Handle<Graphic>& graphic : Interface::ShownGraphics())
        if (const Handle<Text> text = graphic.As<Text>(); text && !text->PlainText().empty())
            texts.push_back(text->PlainText());
    return texts;
}

bool Shows(std::string_view text) {
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<Control> Controls() {
    std::vector<Control> controls;
    std::ranges::transform(VisibleControls(), std::back_inserter(controls), Examine);
    return controls;
}

std::optional<Control> FindControl(std::string_view name) {
    // Empty parts are dropped, so "/shop//buy" reads as "shop/buy", and an empty name finds
    // nothing.
    const std::vector<std::string> path = StringExtensions::Split(name, '/', StringExtensions::EmptyParts::Drop);
    for (const ObjectHandle object : VisibleControls())
        if (Matches(object, path))
            return Examine(object);
    return std::nullopt;
}

std::optional<Vec2> PointThatReaches(ObjectHandle control) {
    constexpr int kSteps = 8;
    const Area area = Rectangle::On(*control)->ScreenArea();
    if (!EventSystem::Current())
        return std::nullopt;
    if (Reaches(control, area.Center()))
        return area.Center();
    // Tries the middles of an 8 by 8 grid, from 1/16 to 15/16 of each side, so an uncovered strip
    // narrower than a cell can be missed.
    for (int row = 0; row < kSteps; ++row)
        for (int column = 0; column < kSteps; ++column)
            if (const Vec2 point = area.At((Vec2(column, row) + 0.5f) / float(kSteps)); Reaches(control, point))
                return point;
    return std::nullopt;
}

std::string NameOf(ObjectHandle object) {
    const std::string name = NumberedName(object, false);
    // The climb ends at the nearest object with a ui_base, whose own name starts the path, or at
    // the root when there is none.
    return object->Parent() && !object->GetComponent<ui_base>() ? NameOf(object->Parent()) + "/" + name : name;
}

} // namespace velmora::ScreenReader
