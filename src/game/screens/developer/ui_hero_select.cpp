/*
 * Clones one icon for each unit row that has an icon path, then hides the icon it cloned from.
 */
#include "game/screens/developer/ui_hero_select.h"

#include "engine/scene/Templates.h"
#include "game/data/DM.h"
#include "game/screens/developer/HeroFace.h"
#include "game/ui/widgets/icon_base.h"

namespace velmora {

ENGINE_COMPONENT(ui_hero_select);

void ui_hero_select::InitHeroes() {
    for (const UnitData& row : DM::Instance->unitData.dataList) {
        // Stand-ins have no face, and nobody would pick one.
        if (row.iconPath.empty())
            continue;
        const auto face = HeroFace(row);
        face->onClickAction = [this, id = row.strId](Handle<icon_base>) {
            // Read at the tap, so onClick may be set after Init; the copy survives a handler that
            // replaces onClick.
            if (const auto report = onClick)
                report(id);
        };
        code_icon_hero->Clone(face);
    }
    code_icon_hero->Owner().SetActive(false);
}

void ui_hero_select::OnClick_code_btn_close() {
    Close();
}

} // namespace velmora
