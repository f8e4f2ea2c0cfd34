#pragma once

#include "game/battle/BattleInfo.h"

namespace velmora {

/// One request to the card window.
struct SelectCardInfo {
    const BattlePickUpData* battlePickUpData = nullptr;
    /// Every card shown is granted, instead of one being picked.
    bool isGive = false;
    int pickCount = 3;
    /// The allies the cards are for.
    std::vector<UnitPtr> unitList;
};

/// What a battle asks of its screens, which define these. A battle also runs with no interface at all:
/// each of them then does nothing.
namespace BattleScreens {

// Entering and leaving.
void ShowLoading();
void HideLoading();
void SetBattleOnlyMode(bool isOn);
/// Binds the newest open HUD to the battle, or opens one.
void OpenHud(Battle& battle);
void CloseWindowsAboveHud();
/// Opens the path with no transition.
void OpenWindowPath(const std::string& path);
void ShowResult(Battle& battle, bool isWin, Action onClose);

// The HUD that is bound to the battle, if there is one.
void OnLevelAndExpChange(Battle& battle);
void OnEarnResourceChange(Battle& battle);
void OnWaveChange(Battle& battle);
void RefreshUnitIcons(Battle& battle);
Unit* Boss(Battle& battle);
void SetBoss(Battle& battle, Unit* boss);

/// Queues the request in the open card window, or in a new one, and binds that to the battle.
void QueueCardPick(Battle& battle, SelectCardInfo request);
/// Pauses the battle, draws the request's unit abilities and spins the roulette to them. When that
/// closes, resumes the battle and lays the drawn cards out in the card window.
void StartRoulette(Battle& battle, SelectCardInfo request);

// The overlay above a unit. All but the first are called only while `scene.ui` is set.
enum class Number { Damage, CriticalDamage, Heal };
/// Finds or makes the overlay, binds it to the unit and stores it in `scene.ui`.
void AttachOverlay(SceneUnitInfo& scene);
void HideOverlay(SceneUnitInfo& scene);
/// Gives the overlay back to its pool.
void ReleaseOverlay(SceneUnitInfo& scene);
void ShowNumber(SceneUnitInfo& scene, Number kind, int amount);
void ShowHPBar(SceneUnitInfo& scene);
void AddBattleActionIcon(SceneUnitInfo& scene, BattleSkillNode_BattleAction& action);
void RemoveBattleActionIcon(SceneUnitInfo& scene, BattleSkillNode_BattleAction& action);
void AddAbilityIcon(SceneUnitInfo& scene, const AbilityData& ability);
void ClearAbilityIcons(SceneUnitInfo& scene);

/// The allies that the scene object "SkillEditorBattleInfo" describes.
std::vector<BattleUnitInfo> SimulatorAllies();

} // namespace BattleScreens
} // namespace velmora
