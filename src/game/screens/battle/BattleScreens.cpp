#include "game/battle/BattleScreens.h"

// PENDING: the HUD, the overlays, the card window, the roulette and the result, and with them every call below.
namespace velmora::BattleScreens {

void ShowLoading() {}
void HideLoading() {}
void SetBattleOnlyMode(bool) {}
void OpenHud(Battle&) {}
void CloseWindowsAboveHud() {}
void OpenWindowPath(const std::string&) {}
void ShowResult(Battle&, bool, Action) {}

void OnLevelAndExpChange(Battle&) {}
void OnEarnResourceChange(Battle&) {}
void OnWaveChange(Battle&) {}
void RefreshUnitIcons(Battle&) {}
Unit* Boss(Battle&) {
    return nullptr;
}
void SetBoss(Battle&, Unit*) {}

void QueueCardPick(Battle&, SelectCardInfo) {}
void StartRoulette(Battle&, SelectCardInfo) {}

void AttachOverlay(SceneUnitInfo&) {}
void HideOverlay(SceneUnitInfo&) {}
void ReleaseOverlay(SceneUnitInfo&) {}
void ShowNumber(SceneUnitInfo&, Number, int) {}
void ShowHPBar(SceneUnitInfo&) {}
void AddBattleActionIcon(SceneUnitInfo&, BattleSkillNode_BattleAction&) {}
void RemoveBattleActionIcon(SceneUnitInfo&, BattleSkillNode_BattleAction&) {}
void AddAbilityIcon(SceneUnitInfo&, const AbilityData&) {}
void ClearAbilityIcons(SceneUnitInfo&) {}

// PENDING: belongs with SkillEditorBattleInfo, in screens/developer.
std::vector<BattleUnitInfo> SimulatorAllies() {
    return {};
}

} // namespace velmora::BattleScreens
