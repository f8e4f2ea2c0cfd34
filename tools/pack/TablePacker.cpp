/*
 * Joins the JSON rows of each table into one text and packs the texts into two archives. For each
 * row type, Gather() lists the source files, reads their rows as that type to check them, and
 * appends their source text; pages of the text folder are reshaped into rows of the string table.
 * Pack() writes only after all gathering has succeeded, so a mistake in a table leaves both
 * archives as they were.
 */
#include "pack/TablePacker.h"

#include "engine/core/Files.h"
#include "game/data/TableRows.h"
#include "game/data/Tables.h"
#include "pack/TableSources.h"

namespace velmora {

namespace TablePacker {
namespace {

namespace fs = std::filesystem;

constexpr char kTextFolder[] = "text";

using RowTypes =
    std::tuple<TableVersion, ConfigData, StringData, RemoteConfigData, BattleActionData, BattleActionCCData,
               UnitTypeData, UnitData, UnitDirectingData, CommonDirectingData, SkillData, BattleTypeData, StarBaseData,
               BattlePowerCoefData, GradeBaseData, UnitBaseStatData, DefaultHpData, UnitLevelStatData, UnitStarStatData,
               UnitSkillValue, UnitPrivateSkillValue, UnitPassiveData, SkillLevelPowerCoefData, ClassBattlePowerModData,
               SoundFileData, SoundUseData, SoundReferenceData, VoiceData, TopUIResourceInfoData, ResourceTypeData,
               LocaleData, StageData, InvenItemData, RandomBoxGroupData, RandomBoxItemData, TutorialMiniDialogData,
               TutorialData, RewardData, CouponData, StageWaveData, OutFieldWaveData, MonsterSetData, AbilityData,
               AbilityMemberData, LevelUpExpData, BattlePickUpData, BattlePickUpByLevelData, RewardRareData,
               UnitLvUpData, BattleInteractableData, BattleInteractGroupData, EquipmentLvUpExpData, EquipmentData,
               TutorialAbilityData, ClearRewardConditionData>;

/// The rows of one table as they are gathered, and the file in which each key was first seen.
class GatheredTable {
public:
    // Refuses a key that this table has seen before, in whichever file, and names that file.
    void ClaimKey(const std::string& key, const JsonReader& row) {
        const auto [claim, isNew] = fileOfKey_.emplace(key, row.Options().source);
        if (!isNew)
            row.Reject(fmt::format("\"{}\" is already in {}", key, claim->second));
    }
    // The comma goes before each row but the first, so a table without rows becomes "[]".
    void Append(const std::string& rowText) { rows_ += (rows_.empty() ? "" : ",") + rowText; }
    std::string Text() const { return "[" + rows_ + "]"; }

private:
    TextMap<std::string> fileOfKey_;
    std::string rows_;
};

// Visits the files in the order of ListTableSources(), which becomes the order of the rows.
void ForEachSource(const fs::path& tablesFolder, const std::string& name,
                   const std::function<void(const JsonReader&)>& read) {
    for (const fs::path& file : ListTableSources(tablesFolder, name)) {
        const ReadOptions options{.source = "tables" / file, .strict = true};
        const std::optional<std::string> text = ReadFile(tablesFolder / file);
        if (!text)
            Fail("{} cannot be read", options.source);
        read(JsonReader(JsonDocument(*text, options.source).Root(), options));
    }
}

/// One row of the text table from [english, korean], or from an object of language columns.
std::string TextRow(std::string_view key, const JsonReader& text) {
    // The value read here is dropped; reading it only checks the columns.
    if (text.IsObject())
        text.As<StringData>();
    else if (text.Size() != 2)
        text.Reject("expected [english, korean]");
    return JsonWriter::Compose(EnumStyle::Name, [&](JsonWriter row) {
        if (text.IsObject()) {
            row.SetJson(text.Value());
        } else {
            row.WriteMember("English", text.At(0).AsString());
            row.WriteMember("Korean", text.At(1).AsString());
        }
        row.AddMember("strId").SetString(key);
    });
}

void GatherTexts(const fs::path& tablesFolder, GatheredTable& table) {
    ForEachSource(tablesFolder, kTextFolder, [&](const JsonReader& page) {
        page.ForEachMember([&](std::string_view key, const JsonReader& text) {
            table.ClaimKey(std::string(key), text);
            // Under the key "tip*", [["A", "a"], ["B", "b"]] gives two rows that share this strId,
            // while ["A", "a"] gives one. The key is claimed once for the whole entry, so its
            // variants do not clash.
            const bool hasVariants = key.ends_with('*') && text.IsArray() && !text.At(0).IsString();
            for (size_t i = 0; i < (hasVariants ? text.Size() : 1); ++i)
                table.Append(TextRow(key, hasVariants ? text.At(i) : text));
        });
    });
}

template <class Row> void GatherTable(const fs::path& tablesFolder, TableTexts& tables) {
    const std::string name = TypeName(typeid(Row));
    GatheredTable table;
    ForEachSource(tablesFolder, name, [&](const JsonReader& page) {
        // The whole page is read first, so a bad row throws before anything of the page is
        // appended. The typed rows serve only for this check and for their keys.
        const std::vector<Row> rows = ReadRows<Row>(page);
        for (size_t i = 0; i < rows.size(); ++i) {
            if constexpr (StatesStrId<Row>)
                table.ClaimKey(rows[i].strId, page.At(i));
            table.Append(page.At(i).Text());
        }
    });
    // Adds to the same GatheredTable, so both kinds of source share one set of claimed keys.
    if constexpr (std::is_same_v<Row, StringData>)
        GatherTexts(tablesFolder, table);
    tables[name] = table.Text();
}

void WriteArchive(const fs::path& resourceFolder, std::string_view resource, const TableTexts& tables) {
    const fs::path file = (resourceFolder / resource).concat(TableArchive::kExtension);
    const std::string archive = TableArchive::Pack(tables, TableArchive::Secret::Load(resourceFolder));
    // A missing file differs from any content and gets written; an equal one is left alone.
    if (ReadFile(file) != archive)
        WriteFile(file, archive);
}

} // namespace

TableTexts Gather(const fs::path& tablesFolder) {
    TableTexts tables;
    // The tuple only carries the row types; its values go unused.
    std::apply([&]<class... Rows>(const Rows&...) { (GatherTable<Rows>(tablesFolder, tables), ...); }, RowTypes{});
    for (const fs::directory_entry& entry : fs::directory_iterator(tablesFolder)) {
        const std::string name = entry.path().stem();
        // Catches a misspelt name, or a row type left out of `RowTypes`. An entry without JSON,
        // such as a text file with notes, has no sources and passes.
        if (name != kTextFolder && !tables.contains(name) && !ListTableSources(tablesFolder, name).empty())
            Fail("tables/{}: there is no such table", name);
    }
    return tables;
}

void Pack(const fs::path& tablesFolder, const fs::path& resourceFolder) {
    TableTexts gameTables = Gather(tablesFolder);
    TableTexts stringTables;
    // Moved out before the first write, so that the string table goes into its own archive alone.
    stringTables.insert(gameTables.extract(DM::StringDataName));
    WriteArchive(resourceFolder, TableArchive::kGameResource, gameTables);
    WriteArchive(resourceFolder, TableArchive::kStringResource, stringTables);
}

} // namespace TablePacker

} // namespace velmora
