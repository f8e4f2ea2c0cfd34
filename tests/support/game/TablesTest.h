#pragma once

#include "game/data/Tables.h"
#include "game/record/UserData.h"
#include "support/EngineTest.h"

namespace velmora {

/// An engine test with the game's own tables and configuration loaded and a new player's record current.
class TablesTest : public EngineTest {
protected:
    TablesTest();
    ~TablesTest() override;

    /// Builds the tables again with other rows, given as JSON, in some of them. Earlier replacements stay.
    void ReplaceTables(const TableTexts& replacements);

    static const DM& Tables() { return *DM::Instance; }
    static Packet_User& User() { return UserData::MyUserData->user; }

private:
    TableSet tables_ = DM::LoadTableData();
};

} // namespace velmora
