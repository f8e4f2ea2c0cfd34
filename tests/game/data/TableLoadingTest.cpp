/*
 * Checks the way of table data from packed archive to keyed rows. The archive tests call
 * TableArchive directly with secrets of their own, while the others work through DM, which holds
 * one manager at a time. A test that wants another manager therefore destroys the current one or
 * goes through ReplaceTables. The last test covers the comparison with a server and the layout of
 * the saved file.
 */
#include "engine/core/Files.h"
#include "game/utility/VLUtility_Bytes.h"
#include "support/game/TablesTest.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using TableLoadingTest = TablesTest;

TEST(TableArchiveTest, FollowsTheLayoutAndKeyDerivation) {
    const std::string archive = TableArchive::Pack({{"A", "[1]"}}, {0x21, "abcdefgh"});

    Bytes masked(archive.begin(), archive.begin() + 16);
    for (uint8_t& byte : masked)
        byte ^= 0x21;
    // The first 16 bytes, unmasked with the first part of the secret, serve as the key for the
    // rest, so an archive carries its key in its header.
    const Bytes gzip = VLUtility::Decrypt(VLUtility::ToBase64(masked), AsBytes(archive).subspan(16));
    // The text stands behind its length, 3, in four bytes with the lowest first.
    EXPECT_EQ(VLUtility::DeCompress(gzip), (Bytes{1, 0, 1, 0, 0, 0, 'A', 3, 0, 0, 0, '[', '1', ']'}));
}

TEST(TableArchiveTest, RefusesDamageAndRepeatedTables) {
    const TableArchive::Secret secret{7, "suffix78"};
    const TableTexts packed{{"A", "[]"}, {"한글", R"([{"x":1}])"}};
    const std::string archive = TableArchive::Pack(packed, secret);
    TableTexts tables;
    // AppendTableData returns the masked header and adds to the tables it is given, which is why
    // the second call meets the same names and throws.
    EXPECT_EQ(AsText(TableArchive::AppendTableData(tables, archive, secret)), archive.substr(0, 16));
    EXPECT_EQ(tables, packed);
    EXPECT_THAT([&] { TableArchive::AppendTableData(tables, archive, secret); },
                ThrowsMessage<std::exception>(HasSubstr("twice")));

    std::string flipped = archive;
    // Flips one bit beyond the header. The other damaged copies have an incomplete header, a
    // header alone and a body without its last 16 bytes.
    flipped[40] ^= 1;
    for (const std::string& damaged :
         {archive.substr(0, 15), archive.substr(0, 16), archive.substr(0, archive.size() - 16), flipped}) {
        // Emptied each time, so that an error cannot come from a repeated table instead of the
        // damage.
        tables.clear();
        EXPECT_ANY_THROW(TableArchive::AppendTableData(tables, damaged, secret)) << damaged.size();
    }
    EXPECT_ANY_THROW(TableArchive::AppendTableData(tables, archive, {8, "suffix78"}));
}

TEST_F(TableLoadingTest, ReplacedManagerKeepsItsRows) {
    // The number of tables in the shipped data, which changes when a table is added or dropped.
    EXPECT_EQ(DM::LoadTableData().texts.size(), 55u);
    EXPECT_THAT([] { DM::Create(); }, ThrowsMessage<std::exception>("Manager is duplicated!"));
    const UnitData* held = Tables().unitData["013_nepe"];
    DM::Destroy();
    DM::Create();
    // A row pointer has to stay readable after its manager is gone. As the old row is still held,
    // the new one must lie at another address.
    EXPECT_NE(Tables().unitData["013_nepe"], held);
    EXPECT_EQ(held->strId, "013_nepe");
}

TEST_F(TableLoadingTest, ABadTableLeavesNoManager) {
    DM::Destroy();
    const ExpectedLog reason("UnitData");
    const ExpectedLog summary("Failed to load data file : UnitData");
    // In turn: an object instead of a list, a cut-off text, a row without its key, an unknown
    // grade and a repeated key.
    for (const char* rows : {"{}", "[", R"([{"grade":"epic"}])", R"([{"strId":"a","grade":"shiny"}])",
                             R"([{"strId":"a"},{"strId":"a"}])"}) {
        TableSet tables = DM::LoadTableData();
        tables.texts["UnitData"] = rows;
        EXPECT_THAT([&] { DM::Create(tables); }, ThrowsMessage<std::exception>(HasSubstr("UnitData"))) << rows;
        EXPECT_FALSE(DM::Instance);
    }
    Resources::SetRoot(dataFolder.Path());
    EXPECT_THAT([] { DM::Create(); }, ThrowsMessage<std::exception>(HasSubstr("TableData/data is missing")));
}

TEST_F(TableLoadingTest, RowsAreNumberedKeyedAndReadByNameOrNumber) {
    // Ids come from the position, counted from 1, so the written 9 is ignored. So is the unknown
    // column "extra".
    ReplaceTables(
        {{"UnitData", R"([{"id":9,"strId":"default","grade":"epic"},{"strId":"b","grade":2,"extra":1}])"},
         {"StringData",
          R"([{"strId":"a*","English":"1"},{"strId":"a*","English":"2"},{"strId":"b"},{"strId":"a*","English":"3"}])"}});
    const UnitDataContainer& units = Tables().unitData;
    // One grade is given by name and the other by number, and both read as epic. The grade list
    // below still leaves out the "default" row.
    EXPECT_EQ(units[1]->grade, units[2]->grade);
    EXPECT_EQ(units[0], nullptr);
    EXPECT_EQ(units[9], nullptr);
    // GetData falls back to the "default" row, whereas the index operator logs the miss and
    // returns null.
    EXPECT_EQ(units.GetData("nobody"), units[1]);
    EXPECT_THAT(*units.GetUnitsByGrade(GradeType::epic), testing::ElementsAre(units[2]));
    const ExpectedLog miss("couldn't find key : UnitData -> nobody");
    EXPECT_EQ(units["nobody"], nullptr);

    // A repeated key joins the first row of that key and uses up no number, so "b" is 2 although
    // two "a*" rows come before it.
    EXPECT_EQ(Tables().stringData["b"]->id, 2);
    const std::vector<StringData>& variants = Tables().stringData["a*"]->randomString;
    ASSERT_EQ(variants.size(), 3u);
    EXPECT_EQ(variants[2].English, "3");
}

TEST_F(TableLoadingTest, ComparesWithAServersTablesAndKeepsADownload) {
    const DM& tables = Tables();
    const TableCheckSum other{};
    // At the same version a differing check sum calls for a download. An older server version does
    // not, even when both sums differ, and a newer one does, even when both match.
    EXPECT_FALSE(tables.CheckNeedToDownload(tables.excelVer, tables.dataCheckSum, tables.strCheckSum));
    EXPECT_TRUE(tables.CheckNeedToDownload(tables.excelVer, tables.dataCheckSum, other));
    EXPECT_FALSE(tables.CheckNeedToDownload(tables.excelVer - 1, other, other));
    EXPECT_TRUE(tables.CheckNeedToDownload(tables.excelVer + 1, tables.dataCheckSum, tables.strCheckSum));

    ASSERT_TRUE(DM::SaveTableFile(3, 4, 5, Bytes{8}, Bytes{9}));
    // The arguments are written last to first: each block of bytes behind its length, then 5, 4
    // and 3. The size is passed because the text contains zero bytes: 4 + 1 + 4 + 1 + 12 = 22.
    EXPECT_EQ(ReadFile(DM::SaveFilePath()), std::string("\1\0\0\0\x09\1\0\0\0\x08\5\0\0\0\4\0\0\0\3\0\0\0", 22));
}

} // namespace
} // namespace velmora
