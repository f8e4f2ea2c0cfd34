/*
 * Lets battle code drive the screens without knowing their window types. Calls that open or close
 * windows do nothing when there is no UIManager, and HUD updates are skipped while the battle has
 * no uiBattleMain, so a battle can run without either. The unit overlay calls are different:
 * AttachOverlay sets scene.ui, and the others use it without a test, so it must come first.
 */
#include "game/battle/BattleScreens.h"

#include "game/battle/Battle.h"
#include "game/battle/unit/SceneUnitInfo.h"
#include "game/battle/unit/Unit.h"
#include "game/screens/battle/VLUtility_Cards.h"
#include "game/screens/battle/ui_battle_main.h"
#include "game/screens/battle/ui_battle_on_ch.h"
#include "game/screens/battle/ui_bonus_skill.h"
#include "game/screens/battle/ui_match_result.h"
#include "game/screens/battle/ui_select_card.h"
#include "game/services/ResourceManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/ui_loading.h"
#include "game/utility/Format.h"

namespace velmora {
namespace {

// Reuses a window that is already open, so repeated calls do not stack copies of it.
template <class Window> Handle<Window> LatestOrOpen() {
    const Handle<Window> open = UIManager::Latest<Window>();
    return open ? open : UIManager::Open<Window>();
}

} // namespace

void BattleScreens::ShowLoading() {
    if (UIManager::Instance)
        UIManager::Open<ui_loading>();
}

// Does nothing if no loading window is open. The window is told that loading is complete and is
// not closed from here.
void BattleScreens::HideLoading() {
    if (const Handle<ui_loading> loading = UIManager::Latest<ui_loading>())
        loading->OnSceneLoadCompleted();
}

void BattleScreens::SetBattleOnlyMode(bool isOn) {
    if (UIManager::Instance)
        UIManager::Instance->SetBattleOnlyMode(isOn);
}

// A HUD left open is given the new battle instead of being opened a second time.
void BattleScreens::OpenHud(Battle& battle) {
    if (UIManager::Instance)
        LatestOrOpen<ui_battle_main>()->SetBattle(battle);
}

void BattleScreens::CloseWindowsAboveHud() {
    // The name must stay that of the HUD window, which is where the closing stops.
    if (UIManager::Instance)
        UIManager::Instance->CloseUiUntil("ui_battle_main");
}

void BattleScreens::OpenWindowPath(const std::string& path) {
    if (UIManager::Instance)
        UIManager::Instance->OpenUiWithPath(path, true);
}

// Without a UIManager no window opens and onClose is never called, so nothing essential should
// depend on it in that case.
void BattleScreens::ShowResult(Battle& battle, bool isWin, Action onClose) {
    if (UIManager::Instance)
        UIManager::Open<ui_match_result>()->SetMatchResult(isWin, battle, std::move(onClose));
}

// Passes the values along, whereas the resource and wave updates below only signal a change.
void BattleScreens::OnLevelAndExpChange(Battle& battle) {
    if (battle.uiBattleMain)
        battle.uiBattleMain->OnLevelAndExpChange(battle.level, battle.exp);
}

void BattleScreens::OnEarnResourceChange(Battle& battle) {
    if (battle.uiBattleMain)
        battle.uiBattleMain->OnEarnResourceChange();
}

void BattleScreens::OnWaveChange(Battle& battle) {
    if (battle.uiBattleMain)
        battle.uiBattleMain->OnWaveChange();
}

void BattleScreens::RefreshUnitIcons(Battle& battle) {
    if (battle.uiBattleMain)
        battle.uiBattleMain->RefreshUnitIcons();
}

// The HUD holds the boss, so without a HUD the answer is null and SetBoss has no effect.
Unit* BattleScreens::Boss(Battle& battle) {
    return battle.uiBattleMain ? battle.uiBattleMain->Boss() : nullptr;
}

void BattleScreens::SetBoss(Battle& battle, Unit* boss) {
    if (battle.uiBattleMain)
        battle.uiBattleMain->SetBoss(boss);
}

void BattleScreens::QueueCardPick(Battle& battle, SelectCardInfo request) {
    if (!UIManager::Instance)
        return;
    // Further requests join the window that is already open, and the battle is set before each
    // request is added.
    const Handle<ui_select_card> window = LatestOrOpen<ui_select_card>();
    window->SetBattle(battle);
    window->AddBattlePickUpData(std::move(request));
}

void BattleScreens::StartRoulette(Battle& battle, SelectCardInfo request) {
    if (!UIManager::Instance)
        return;
    const AbilityList candidates = VLUtility::GetAvailableUnitAbilityList(request.unitList);
    // The result is drawn before the wheel starts. The wheel and the card window receive the same
    // drawn list, so what the player sees land is what is offered.
    const AbilityList drawn = VLUtility::SelectCard_UnitAbility(candidates, request);
    battle.PauseBattle(true);
    // The card window takes the pause over, and ends it.
    UIManager::Open<ui_bonus_skill>()->StartRoulette(
        candidates, drawn, [paused = battle.shared_from_this(), drawn, request] {
            // Runs after this method has returned, so it works on copies of the draw and the
            // request. The shared pointer keeps the battle alive until then, which requires the
            // battle to be owned by a shared_ptr.
            const Handle<ui_select_card> window = UIManager::Open<ui_select_card>();
            window->SetBattle(*paused);
            window->SetAbilityCard(drawn, request);
        });
}

void BattleScreens::AttachOverlay(SceneUnitInfo& scene) {
    if (!UIManager::Instance)
        return;
    const std::string name = TypeName(typeid(ui_battle_on_ch));
    // The overlay is found by its type name, so a scene object that already has one gets it back
    // instead of a second.
    ObjectHandle overlay = scene.obj->Find(name);
    if (!overlay) {
        overlay = ResourceManager::Instance->CreateObjectByPath(scene.unitBase->battle->Type(),
                                                                ui_battle_on_ch::kTemplatePath);
        // Gives the new object the name that the search above looks for.
        overlay->name = name;
        overlay->GetComponent<ui_battle_on_ch>()->Init();
    }
    // Done for found and new overlays alike: an existing one skips Init but still has to be tied
    // to the unit in this scene.
    scene.ui = overlay->GetComponent<ui_battle_on_ch>();
    scene.ui->SetUnit(scene);
}

// Only switches the overlay off; scene.ui stays set, so it can still be used. ReleaseOverlay is
// the call that gives it up.
void BattleScreens::HideOverlay(SceneUnitInfo& scene) {
    scene.ui->Owner().SetActive(false);
}

void BattleScreens::ReleaseOverlay(SceneUnitInfo& scene) {
    scene.ui->Release();
}

void BattleScreens::ShowNumber(SceneUnitInfo& scene, Number kind, int amount) {
    using enum ui_battle_on_ch::UIEffectType;
    // Any kind other than Heal and CriticalDamage is shown as plain damage, so a new kind needs
    // its own branch here.
    scene.ui->AddEffect(kind == Number::Heal             ? Heal
                        : kind == Number::CriticalDamage ? CriticalDamage
                                                         : Damage,
                        ToText(amount, "N0"));
}

void BattleScreens::ShowHPBar(SceneUnitInfo& scene) {
    scene.ui->ShowHPBar();
}

void BattleScreens::AddBattleActionIcon(SceneUnitInfo& scene, BattleSkillNode_BattleAction& action) {
    scene.ui->AddBattleActionIcon(action);
}

void BattleScreens::RemoveBattleActionIcon(SceneUnitInfo& scene, BattleSkillNode_BattleAction& action) {
    scene.ui->RemoveBattleActionIcon(action);
}

void BattleScreens::AddAbilityIcon(SceneUnitInfo& scene, const AbilityData& ability) {
    scene.ui->AddAbilityIcon(ability);
}

void BattleScreens::ClearAbilityIcons(SceneUnitInfo& scene) {
    scene.ui->ClearAbilityIcons();
}

} // namespace velmora
