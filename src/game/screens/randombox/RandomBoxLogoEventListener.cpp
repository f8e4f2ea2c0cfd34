/*
 * Turns the logo animation's sound events into sounds: "PlaySound_2" plays "gacha_008_logo_2", and
 * a signal without the prefix is ignored.
 */
#include "game/screens/randombox/RandomBoxLogoEventListener.h"

#include "engine/scene/Templates.h"
#include "game/services/SoundManager.h"

namespace velmora {

ENGINE_COMPONENT(RandomBoxLogoEventListener);

void RandomBoxLogoEventListener::OnSignal(std::string_view name) {
    constexpr std::string_view kPrefix = "PlaySound_";
    if (name.starts_with(kPrefix))
        SoundManager::Instance->PlaySound(fmt::format("gacha_008_logo_{}", name.substr(kPrefix.size())));
}

} // namespace velmora
