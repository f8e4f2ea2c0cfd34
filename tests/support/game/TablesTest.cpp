#include "support/game/TablesTest.h"

#include "game/data/AnimationConfigData.h"
#include "game/data/BattleConfigData.h"
#include "game/data/ColorData.h"
#include "game/data/Defines.h"
#include "game/data/FontConfigData.h"

namespace velmora {

TablesTest::TablesTest() {
    Defines::Init();
    AnimationConfigData::Instance().Init();
    BattleConfigData::Instance().Init();
    ColorData::Instance().Init();
    FontConfigData::Instance().Init();
    // A game run earlier in the process leaves its tables behind, as a game that starts again does.
    DM::Destroy();
    DM::Create(tables_);
    UserData::InitWithOfflineConfigData();
}

TablesTest::~TablesTest() {
    DM::Destroy();
}

void TablesTest::ReplaceTables(const TableTexts& replacements) {
    for (const auto& [name, rows] : replacements)
        tables_.texts.at(name) = rows;
    DM::Destroy();
    DM::Create(tables_);
}

} // namespace velmora
