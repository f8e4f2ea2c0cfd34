/*
 * Answers the utility layer's questions from the game's managers, settings and user data, with a
 * fallback where the manager or the data may not exist yet.
 */
#include "game/utility/UtilityLinks.h"

#include "game/data/AnimationConfigData.h"
#include "game/data/GameConfigData.h"
#include "game/data/Locale.h"
#include "game/network/NetworkManager.h"
#include "game/record/SaveData.h"
#include "game/record/UserData.h"
#include "game/services/VelmoraManager.h"

namespace velmora {

DateTime UtilityLinks::ServerUtcNow() {
    return NetworkManager::UtcNow();
}

std::optional<float> UtilityLinks::GameDeltaTime() {
    return VelmoraManager::Instance ? std::optional(VelmoraManager::Instance->deltaTime) : std::nullopt;
}

std::string UtilityLinks::Nickname() {
    // Empty both before there is user data and when the user has no nickname.
    return UserData::MyUserData ? UserData::MyUserData->user.nickname.value_or("") : "";
}
DeviceLanguage UtilityLinks::TextLanguage() {
    return Locale::CurrentLanguage();
}

bool UtilityLinks::DebugActionQueues() {
    return GameConfigData::Instance().debugActionQ;
}
bool UtilityLinks::DebugSimpleAnimations() {
    return GameConfigData::Instance().debugSimpleAnimation;
}
Curve UtilityLinks::TweenCurve(TweenType type) {
    return AnimationConfigData::Instance()[type];
}

DeviceLanguage Locale::CurrentLanguage() {
    // Until the game manager exists the language comes from the saved settings, loaded anew at
    // each call.
    return VelmoraManager::Instance ? VelmoraManager::settings.language : SaveData::LoadLocalSetting().language;
}

} // namespace velmora
