#pragma once

#include "game/utility/Prelude.h"

namespace engine {
class Camera;
}

namespace velmora {

struct SkillSaveData;

/// What the services ask of the folders above them. Defined in src/app; each does nothing while the manager or
/// window that it concerns does not exist.
namespace ServiceLinks {

void UpdateBattles(float deltaTime, float unscaledDeltaTime);
void DestroyBattles();
/// How much the skills of the first battle slow time down.
float BattleTimeScale();
std::shared_ptr<SkillSaveData> LoadSkillSaveData(const std::string& skillSetName, const std::string& skillName);

void LockWindows(bool locked, ObjectHandle exceptObject, const std::string& exceptUIName);
void OpenSuddenPopup();
/// The camera that shows the models inside windows.
Handle<Camera> WindowModelCamera();
/// Redraws the windows that show energy, tickets and the patrol.
void RefreshTimerWindows();

void UpdateTutorial(float unscaledSeconds);

} // namespace ServiceLinks
} // namespace velmora
