#pragma once

// The table manager with every container, for code that reads many families.

#include "game/data/AbilityTables.h"
#include "game/data/ConfigTables.h"
#include "game/data/DM.h"
#include "game/data/EquipmentTables.h"
#include "game/data/GrowthTables.h"
#include "game/data/ReservedRows.h"
#include "game/data/RewardTables.h"
#include "game/data/SkillTables.h"
#include "game/data/SkillValueTables.h"
#include "game/data/SoundTables.h"
#include "game/data/StageTables.h"
#include "game/data/TextTables.h"
#include "game/data/TutorialTables.h"
#include "game/data/UnitTables.h"
