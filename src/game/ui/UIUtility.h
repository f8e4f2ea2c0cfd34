#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

struct StageData;
class ui_base;

namespace VLUtility {

/// Adds the action, and after it the sound and effect that the sound-use table gives this button of this window.
/// Without a window the button's name alone picks the sound.
void AddListenerWithSound(Event<>& click, Handle<ui_base> window, ObjectHandle button, Action action);
/// The same, with the sound only, for a button of anything that is not a window.
void AddListenerWithSound(Event<>& click, const Component& owner, ObjectHandle button, Action action);

std::string GetStageName(const StageData& stage);

} // namespace VLUtility

/// Where an object stands in its tree, for debugging.
namespace UIUtility {

/// "root--child--object" and a line break.
std::string UpToRootName(ObjectHandle object);
void PrintUpToRoot(ObjectHandle object);
ObjectHandle RootTransform(ObjectHandle object);

} // namespace UIUtility
} // namespace velmora
