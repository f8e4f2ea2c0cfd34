/*
 * Writes the two texts of a stat line; both methods write the second one, so the later call
 * decides what it shows.
 */
#include "game/screens/equipment/EquipLevelUpStatInfo.h"

#include "game/services/Numbers.h"

namespace velmora {

void EquipLevelUpStatInfo::SetPlusStat(int before, int plus) const {
    code_text_equipment_level_up_before->text = Numbers::FormatOnlyComma(before);
    code_text_equipment_level_up_after->text = plus > 0 ? "+" + Numbers::FormatOnlyComma(plus) : "";
}

void EquipLevelUpStatInfo::SetModeMax(bool isMaxLevel) const {
    // False changes nothing, so it does not clear an earlier "(MAX)".
    if (isMaxLevel)
        code_text_equipment_level_up_after->text = "(MAX)";
}

} // namespace velmora
