/*
 * Helpers shared by the windows around a battle: looking up a portrait, letting the battle run
 * again once no listed window holds it, and scaling the music.
 */
#include "game/screens/battle/BattleWindows.h"

#include "game/battle/Battle.h"
#include "game/screens/battle/ui_bonus_skill.h"
#include "game/screens/battle/ui_revival_popup.h"
#include "game/screens/battle/ui_select_card.h"
#include "game/services/ResourceManager.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"

namespace velmora {

std::shared_ptr<Sprite> Portrait(std::string_view unitId) {
    return ResourceManager::GetSpriteFromIconFolder("Unit_short/" + std::string(unitId));
}

void ResumeUnlessHeld(Battle& battle, const ui_base* leaving) {
    // `leaving` is skipped by pointer, so a window that closes while still listed does not hold
    // the battle itself.
    const auto holdsBattle = [&](Handle<ui_base> window) {
        return window.Get() != leaving &&
               (window.As<ui_revival_popup>() || window.As<ui_select_card>() || window.As<ui_bonus_skill>());
    };
    const UIManager& windows = *UIManager::Instance;
    if (!battle.destroyed && std::ranges::none_of(windows.uiList, holdsBattle) &&
        std::ranges::none_of(windows.modalPopupList, holdsBattle))
        battle.PauseBattle(false);
}

void ScaleMusicVolume(float share) {
    // Scaled from the stored setting, not from the current volume, so repeated calls do not
    // compound: 0.8 at a share of 0.5 gives 0.4 each time.
    SoundManager::Instance->SetVolume(SoundType::BGM,
                                      VelmoraManager::settings.soundVolumeDic.at(SoundType::BGM) * share);
}

} // namespace velmora
