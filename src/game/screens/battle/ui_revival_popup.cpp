/*
 * Offers a free revival for one hero while the battle stands still. SetUnit fills in the hero's
 * icon and pauses the battle; either button closes the window, and OnClosed then lets the battle
 * go on unless something else holds it.
 */
#include "game/screens/battle/ui_revival_popup.h"

#include "engine/scene/Templates.h"
#include "game/battle/Battle.h"
#include "game/battle/unit/Unit.h"
#include "game/data/Locale.h"
#include "game/data/UnitTables.h"
#include "game/record/Packet_Unit.h"
#include "game/screens/battle/BattleWindows.h"
#include "game/services/ResourceManager.h"
#include "game/ui/widgets/icon_base.h"

namespace velmora {

ENGINE_COMPONENT(ui_revival_popup);

void ui_revival_popup::SetUnit(Unit& hero) {
    unit = hero.shared_from_this();

    const UnitData& row = *hero.unitData;
    const auto icon = std::make_shared<IconShowInfo>();
    icon->level = hero.GetAbilityLevel();
    icon->iconSprite = Portrait(row.strId);
    icon->classType = row.classType;
    icon->grade = row.grade;
    icon->starCount = ToInt(hero.packetData->starType);
    icon->backSprite = ResourceManager::GetSpriteFromIconFolder(Format("ui/unit_bg_{0}", row.grade));
    code_icon_targetUnit->SetIconShowInfo(icon);

    code_text_dsc->text = Locale::Get("ui.revival.desc", hero.battle->freeResurrectionCount);
    hero.battle->PauseBattle(true);
}

void ui_revival_popup::OnClosed() {
    ui_base::OnClosed();
    // A window closed before SetUnit has no battle to resume.
    if (unit && unit->battle)
        ResumeUnlessHeld(*unit->battle, this);
}

void ui_revival_popup::OnClick_code_btn_ok() {
    // Comes before Close, so that the revival is asked for before OnClosed can resume the battle.
    unit->battle->UseFreeResurrection(*unit);
    Close();
}

void ui_revival_popup::OnClick_code_btn_cancel() {
    Close();
}

} // namespace velmora
