/*
 * Adds click listeners that follow an action with its sound, builds the name of a stage from its
 * chapter and number, and spells out where an object stands in its tree.
 */
#include "game/ui/UIUtility.h"

#include "game/data/Locale.h"
#include "game/data/StageTables.h"
#include "game/ui/ui_base.h"

namespace velmora {
namespace {

// Recurses up to the root and appends on the way back, so the root's name comes first: c under b
// under a gives "a--b--c" with the separator "--". The object must not be null.
std::string NamesFromRoot(ObjectHandle object, std::string_view separator) {
    return object->Parent() ? NamesFromRoot(object->Parent(), separator).append(separator) + object->name
                            : object->name;
}

} // namespace

void VLUtility::AddListenerWithSound(Event<>& click, Handle<ui_base> window, ObjectHandle button, Action action) {
    click.Add(std::move(action));
    // The names are copied now, so the sound does not need the window to be alive at the click.
    // The button is tested then, because the action runs first and may have destroyed it.
    click.Add([uiName = window ? window->uiWindowInfo.uiName : "", buttonName = button->name, button] {
        ui_base::OnPlaySound(uiName, buttonName);
        if (!uiName.empty() && button)
            ui_base::OnPlayEffect(uiName, button);
    });
}

void VLUtility::AddListenerWithSound(Event<>& click, const Component& owner, ObjectHandle button, Action action) {
    click.Add(std::move(action));
    // Captures the owner's name and not the component, which may be gone by the time of a click.
    click.Add(
        [ownerName = owner.Owner().name, buttonName = button->name] { ui_base::OnPlaySound(ownerName, buttonName); });
}

std::string VLUtility::GetStageName(const StageData& stage) {
    return Locale::Get("ui.stageName." + stage.stageName, stage.chapterNo, stage.stageNo);
}

std::string UIUtility::UpToRootName(ObjectHandle object) {
    return NamesFromRoot(object, "--") + "\n";
}

void UIUtility::PrintUpToRoot(ObjectHandle object) {
    Log::Info(NamesFromRoot(object, "\n") + "\n");
}

ObjectHandle UIUtility::RootTransform(ObjectHandle object) {
    return object->Root();
}

} // namespace velmora
