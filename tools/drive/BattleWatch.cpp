/*
 * Follows the battle on screen frame by frame and turns it into one BattleStats when the result
 * window shows. The end of each frame calls OnFrame, which lets Follow update the current notes
 * and then closes them once there is a result. The battle is held only weakly, so watching does
 * not keep it alive. Finished notes wait in a list until TakeEnded collects them.
 */
#include "drive/BattleWatch.h"

#include "engine/render/Camera.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleStateManager.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/battle/unit/UnitStatus.h"
#include "game/data/StageTables.h"
#include "game/screens/battle/ui_battle_main.h"
#include "game/screens/battle/ui_match_result.h"
#include "game/screens/battle/ui_select_card.h"
#include "game/services/CameraManager.h"
#include "game/ui/UIManager.h"

namespace velmora {
namespace {

bool IsWatched(const Battle& battle) {
    return battle.Type() == BattleType::arena || battle.Type() == BattleType::outField;
}

bool IsOnScreen(const Camera& camera, Vec3 point) {
    const Vec3 viewport = camera.WorldToViewportPoint(point);
    // The screen spans 0 to 1 on both axes, edges included. A point behind the camera can fall
    // into that range too, hence the test of z.
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

int FoesOnScreen(const Battle& battle) {
    // Before there is a CameraManager, the main camera stands in.
    const Handle<Camera> camera = CameraManager::Instance ? CameraManager::Instance->gameCamera : Camera::Main();
    if (!camera || !battle.unitManager)
        return 0;
    return static_cast<int>(std::ranges::count_if(battle.unitManager->enemyUnitList, [&](const UnitPtr& foe) {
        // Interactable objects are in the enemy list too, but do not count as foes.
        return foe->IsAlive() && !foe->interactable && IsOnScreen(*camera, foe->Postion());
    }));
}

// Needs a unitManager; Follow tests for it before the call.
float SquadHealth(const Battle& battle) {
    float health = 0, whole = 0;
    for (const UnitPtr& hero : battle.unitManager->allyUnitList) {
        health += hero->IsAlive() ? hero->unitStatus->hp : 0;
        // The fallen still count in the whole: of two heroes with 100 each, one dead and one at
        // 50, the share is 50 / 200 = 0.25.
        whole += hero->unitStatus->maxHp;
    }
    // With no heroes in the list the squad counts as unhurt, which leaves lowestHealth as it was.
    return whole > 0 ? health / whole : 1;
}

} // namespace

BattleWatch::BattleWatch(Driver& game, ScreenWatch::Options screen)
    : game_(game), listener_(game.frameEnded.Add([this] { OnFrame(); })), screen_(game, std::move(screen)) {}

BattleWatch::~BattleWatch() {
    // The listener holds a pointer to this object, so it must not outlive it.
    game_.frameEnded.Remove(listener_);
}

std::vector<BattleStats> BattleWatch::TakeEnded() {
    // Leaves an empty list behind, so each battle is handed out once.
    return std::exchange(ended_, {});
}

void BattleWatch::OnFrame() {
    const Handle<ui_battle_main> hud = UIManager::Instance ? UIManager::Latest<ui_battle_main>() : nullptr;
    if (hud && hud->battle && IsWatched(*hud->battle))
        Follow(*hud->battle);
    // The result window stays open for many frames. The first one empties current_, so the later
    // ones add nothing.
    if (current_ && UIManager::Latest<ui_match_result>()) {
        // If the battle is already gone, won and seconds keep their defaults, while the rest was
        // gathered frame by frame.
        if (const auto battle = watched_.lock()) {
            current_->won = battle->battleStateManager->battleEndState == BattleEndState::win;
            current_->seconds = battle->battleStateManager->playTime;
        }
        current_->seen = screen_.Take();
        ended_.push_back(*std::exchange(current_, std::nullopt));
    }
}

void BattleWatch::Follow(const Battle& battle) {
    // A battle that has expired locks to null, so it also counts as different from the one now
    // played.
    if (watched_.lock().get() != &battle) {
        watched_ = battle.weak_from_this();
        current_ = BattleStats{.stageType = battle.Stage().stageType, .number = battle.Stage().stageNo};
        // Drops what was seen before this battle, so that its notes start empty.
        screen_.Take();
    }
    // While a finished battle is still on the HUD, watched_ matches it and current_ is empty; this
    // return keeps it from being noted twice.
    if (!current_ || battle.destroyed)
        return;
    const float now = battle.battleStateManager->playTime;
    // Only the first choice sets the time, even if that time is 0, because the optional then holds
    // a value.
    if (!current_->firstCardSeconds && UIManager::Latest<ui_select_card>())
        current_->firstCardSeconds = now;
    current_->peakFoesOnScreen = std::max(current_->peakFoesOnScreen, FoesOnScreen(battle));
    if (battle.unitManager)
        current_->lowestHealth = std::min(current_->lowestHealth, SquadHealth(battle));
    screen_.Look(battle);
}

} // namespace velmora
