#pragma once

#include "game/data/UnitTables.h"
#include "game/services/ResourceManager.h"
#include "game/ui/widgets/IconShowInfo.h"

namespace velmora {

/// What the hero pickers show of a unit.
inline std::shared_ptr<IconShowInfo> HeroFace(const UnitData& unit) {
    auto face = std::make_shared<IconShowInfo>();
    face->iconSprite = ResourceManager::GetSpriteFromIconFolder("Unit_short/" + unit.strId);
    face->grade = unit.grade;
    return face;
}

} // namespace velmora
