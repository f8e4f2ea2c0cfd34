#pragma once

#include "game/record/LocalSettings.h"

namespace velmora {

/// The stored settings that belong to the device: its preferences, its server region and whether it was logged out.
namespace SaveData {

/// On a first start, or after a warning when the stored text is unreadable, the defaults that suit the device.
LocalSettings LoadLocalSetting();
void SaveLocalSetting(const LocalSettings& settings);

ServerWorldType GetServerWorldType();
void SaveServerWorldType(ServerWorldType world);

void OnLogoutSuccess();
void OnGameBaseLoginSuccess();
bool NeedToShowLoginUI();

} // namespace SaveData

} // namespace velmora
