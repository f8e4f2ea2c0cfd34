/*
 * Reads the JSON resource named by the game configuration and parses it strictly into a new record
 * on each call, so a caller may change its copy freely.
 */
#include "game/record/GameConfigOfflineUserData.h"

#include "engine/scene/Resources.h"
#include "game/data/GameConfigData.h"

namespace velmora {

GameConfigOfflineUserData GameConfigOfflineUserData::Load() {
    const std::string& path = GameConfigData::Instance().offlineUserData;
    const std::optional<std::string> text = Resources::ReadBytes(path, ".json");
    if (!text)
        Fail("GameConfigData.offlineUserData: there is no resource \"{}\"", path);
    return FromJson<GameConfigOfflineUserData>(*text, {.source = path, .strict = true});
}

} // namespace velmora
