/*
 * Goes through the window table and gathers a line for each problem. A missing template or class
 * leaves CheckWindow by an exception, which the loop turns into a line before it goes on to the
 * next window. Missing controls are added directly, so one window can give several lines.
 */
#include "game/ui/WindowCheck.h"

#include "engine/scene/Templates.h"
#include "game/ui/ui_base.h"

namespace velmora {
namespace {

void CheckWindow(const UIWindowInfo& info, std::vector<std::string>& problems) {
    const std::string path = info.TemplatePath();
    const ObjectHandle root = Templates::Load(path);
    if (!root)
        Fail("{}: the window's template is missing", path);
    const ControlSet* window = root->FindComponent<ControlSet>();
    // Compares the class of the object itself, not the ControlSet it was found as, with the
    // window's name.
    if (!window || TypeName(typeid(*window)) != info.uiName)
        Fail("{}: the root lacks the component {}", path, info.uiName);
    for (const std::string_view control : window->MissingControls(root))
        problems.push_back(fmt::format("{}: there is no control \"{}\" of its kind", path, control));
}

} // namespace

std::vector<std::string> FindWindowProblems() {
    std::vector<std::string> problems;
    for (const UIWindowInfo& info : MakeWindowTable()) {
        try {
            // A window whose name is not registered is passed over without a line.
            if (Templates::IsRegistered(info.uiName))
                CheckWindow(info, problems);
        } catch (const std::exception& error) {
            problems.emplace_back(error.what());
        }
    }
    return problems;
}

} // namespace velmora
