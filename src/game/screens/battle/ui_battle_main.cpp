/*
 * Shows a running battle on the HUD and passes the player's speed and pause touches back to it.
 * Init must run before SetBattle, which writes through the top panel that Init makes. SetBattle
 * ties the HUD and the battle to each other and fills in the first readings. After that OnUpdate
 * follows the clock, the skill icons and the rows left clear for the camera, while the On...
 * methods redraw a single reading when they are called.
 */
#include "game/screens/battle/ui_battle_main.h"

#include "engine/core/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rectangle.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/BattleStateManager.h"
#include "game/battle/movement/VirtualJoystick.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/GameConfigData.h"
#include "game/data/Locale.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"
#include "game/record/SaveData.h"
#include "game/screens/battle/BattleWindows.h"
#include "game/screens/battle/UIBattleSkillTemplate.h"
#include "game/screens/battle/UIBattleTopBreak.h"
#include "game/screens/battle/ui_revival_popup.h"
#include "game/services/CameraFraming.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtility.h"
#include "game/ui/dialogs/ui_normal_popup.h"
#include "game/utility/SceneUtility.h"

namespace velmora {
namespace {

const std::string kCountdownSound = "10sec_countdown";
constexpr Color kHurryUpColor{1, 0, 0, 1};

void GiveUp(const std::shared_ptr<Battle>& battle) {
    if (!battle->GiveUp())
        return;
    // A hero can fall in the very frame of the pause, and its popup would follow the player into the lobby.
    while (const Handle<ui_revival_popup> offer = UIManager::Latest<ui_revival_popup>())
        offer->Close();
    battle->PauseBattle(true);
    // The callback holds its own share of the battle, which therefore lives until the player
    // leaves the result, whatever becomes of the HUD.
    BattleScreens::ShowResult(*battle, false,
                              [battle] { BattleManager::Instance->UnloadBattleScene(*battle, "ui_main"); });
}

} // namespace

ENGINE_COMPONENT(ui_battle_main);

void ui_battle_main::Init(const UIWindowInfo&) {
    code_obj_skill_icon_template->SetActive(false);
    topBreak = std::make_shared<UIBattleTopBreak>(code_obj_battle_top_break, this);
}

void ui_battle_main::SetBattle(Battle& shown) {
    // The battle must already be owned by a shared_ptr, or shared_from_this throws. This comes
    // first because the refreshing calls below read the member.
    battle = shown.shared_from_this();
    battle->uiBattleMain = this;
    battle->SetVirtualJoystick(code_obj_virtual_joystick->GetComponent<VirtualJoystick>());
    code_obj_virtual_joystick->SetActive(true);

    code_text_stagename->text = VLUtility::GetStageName(battle->Stage());
    SetBoss(nullptr);
    OnLevelAndExpChange(battle->level, battle->exp);
    RefreshUnitIcons();
    OnEarnResourceChange();
    code_obj_wave->SetActive(battle->Type() != BattleType::outField);
    OnWaveChange();
    RefreshSpeedMark();
}

void ui_battle_main::OnUpdate() {
    // The HUD outlasts its battle while the scene unloads.
    if (!battle || battle->destroyed)
        return;
    topBreak->Update();
    for (const auto& icon : battleSkillIcons)
        icon->Update();
    UpdateTimeLeft();
    ShowClearRows();
}

void ui_battle_main::ShowClearRows() {
    CameraFraming& framing = *battle->cameraFraming;
    const float height = static_cast<float>(Screen::Height());
    // Heights are measured up from the bottom of the screen and passed on as fractions: icons that
    // reach row 270 of 1080 give a clearBottom of 0.25, and no icons give 0.
    float icons = 0;
    for (const auto& icon : battleSkillIcons)
        icons = std::max(icons, icon->obj->GetComponent<Rectangle>()->ScreenArea().max.y);
    framing.clearBottom = icons / height;
    // Where the panel settles, at its full size, not where it pops in from. A hidden panel is not laid out by the
    // frame, so it is laid out here once for each size of screen.
    const ObjectHandle panel = topBreak->code_obj_battle_boss;
    Rectangle& placed = *panel->GetComponent<Rectangle>();
    // The remembered size starts at zero, so the first frame lays the panel out too; later frames
    // do so only after the size changes.
    if (std::exchange(laidOutFor_, Screen::size) != Screen::size)
        placed.RebuildLayout();
    // Goes through the parent and adds the panel's own position by hand, which leaves out the
    // panel's own scale. Converting through the panel itself would make the row move while it pops
    // in.
    const Vec3 bottom = panel->Parent()->LocalToWorld(panel->LocalPosition() + Vec3(placed.LocalArea().min, 0));
    framing.clearTop = placed.FindCanvas()->WorldToScreen(bottom).y / height;
}

void ui_battle_main::OnClosed() {
    ui_base::OnClosed();
    // Closing in the last seconds would otherwise leave the music at half volume and the countdown
    // sound playing.
    SetCountdown(false);
}

void ui_battle_main::OnLevelAndExpChange(int level, float exp) const {
    topBreak->OnLevelAndExpChange(level, exp);
}

void ui_battle_main::OnEarnResourceChange() const {
    code_text_earn_gold->text = ToText(battle->earnGold);
    code_text_earn_exp->text = ToText(battle->earnHeroExp);
}

void ui_battle_main::OnWaveChange() const {
    const UnitManager& units = *battle->unitManager;
    const auto& waves = units.waveDataList;
    if (waves.empty()) {
        code_text_wave->text = "0 / 0";
        return;
    }
    // Keeps the index inside the list: a waveCount of 0 still shows the first wave. With waves
    // indexed 1 to 3, a waveCount of 2 reads "2 / 3"; the total is the last wave's index, not the
    // length of the list.
    const int current = Clamp(units.waveCount - 1, 0, static_cast<int>(waves.size()) - 1);
    code_text_wave->text = Format("{0} / {1}", waves[current]->waveIndex, waves.back()->waveIndex);
}

void ui_battle_main::RefreshUnitIcons() {
    for (const auto& icon : battleSkillIcons)
        Destroy(icon->obj);
    battleSkillIcons.clear();

    // Fallen and dying heroes are asked for as well, so a rebuild in mid-battle does not drop
    // their icons.
    constexpr int kAllAllies = UnitManager::Ally | UnitManager::AllyDead | UnitManager::AllyDying;
    for (const UnitPtr& unit : battle->unitManager->GetUnitList(kAllAllies))
        if (unit->unitData->unitBattleType == UnitBattleType::normal)
            battleSkillIcons.push_back(std::make_shared<UIBattleSkillTemplate>(
                VLUtility::CopyBeside(code_obj_skill_icon_template), this, unit));
}

Unit* ui_battle_main::Boss() const {
    return topBreak->Boss();
}

void ui_battle_main::SetBoss(Unit* boss) const {
    topBreak->SetBoss(boss);
}

void ui_battle_main::OnBossHpChange() const {
    topBreak->OnBossHpChange();
}

void ui_battle_main::UpdateTimeLeft() {
    const BattleStateManager& state = *battle->battleStateManager;
    // Held at 0 once time is over, so the clock never shows a negative time.
    const float remaining = std::max(state.timeOverInSec - state.playTime, 0.f);
    const bool isShort = remaining <= GameConfigData::Instance().hurryUpTimeSecond;
    // Fractions are cut off: 125.7 seconds left read 02:05, and the last second reads 00:00. The
    // hurry-up test above uses the uncut value.
    const int seconds = TruncateToInt(remaining);
    code_text_time->text = Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
    code_text_time->color = isShort ? kHurryUpColor : kWhite;
    SetCountdown(isShort);
}

void ui_battle_main::SetCountdown(bool isOn) {
    // Called every frame, so it acts only on a change. Without this the sound and the toast would
    // start again each frame of the last seconds.
    if (std::exchange(isInCountdown, isOn) == isOn)
        return;
    ScaleMusicVolume(isOn ? 0.5f : 1);
    if (isOn) {
        SoundManager::Instance->PlaySound(kCountdownSound);
        UIManager::Instance->OpenToastPopup(Locale::Get("ui.match.toast.countdown"), 1);
    } else {
        SoundManager::Instance->StopSound(SoundType::UI, kCountdownSound);
    }
}

void ui_battle_main::RefreshSpeedMark() const {
    const int speed = ToInt(VelmoraManager::settings.battleSpeed_other);
    // The speeds count from 0 but the marks are named from x1, so a speed of 1 lights the object
    // named x2.
    for (int mark = 0; mark < ToInt(BattleSpeedType::Count); ++mark)
        code_btn_x2->Owner().FindDeep(Format("x{0}", mark + 1))->SetActive(mark == speed);
}

void ui_battle_main::OnClick_code_btn_x2() {
    LocalSettings& settings = VelmoraManager::settings;
    settings.SetNextGameSpeedType();
    battle->skillSpeedBySetting = LocalSettings::GetSkillSpeedMul(settings.battleSpeed_other);
    SaveData::SaveLocalSetting(settings);
    // Resuming applies the speed; applying it now would let a paused battle run.
    if (!battle->IsPause())
        battle->RefreshBattleSpeed();
    RefreshSpeedMark();
}

void ui_battle_main::OnClick_code_btn_pause() {
    // Ignores the touch while the battle is paused or once it has ended, so a second popup cannot
    // be stacked on the first.
    if (battle->IsPause() || battle->battleStateManager->battleEndState != BattleEndState::inBattle)
        return;
    battle->PauseBattle(true);
    // Both answers hold the battle that was paused, not the HUD's member, so they act on that one
    // even if the HUD has since been given another.
    UIManager::Instance->OpenConfirmPopup_OkCancel_SetBtnText(
        "", Locale::Get("ui.popup.willYouGiveUpBattle"), Locale::Get("ui.btn.giveUpBattle"),
        Locale::Get("ui.btn.resumeBattle"), [paused = battle] { GiveUp(paused); },
        [paused = battle] { ResumeUnlessHeld(*paused); });
    // Must directly follow the opening above, as it finds the popup by being the latest of its
    // kind.
    UIManager::Latest<ui_normal_popup>()->MarkDestructive();
}

} // namespace velmora
