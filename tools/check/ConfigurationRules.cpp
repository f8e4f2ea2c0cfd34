/*
 * Tests the single-object settings of the game, as opposed to its content rows: the configuration
 * assets, the version and switch tables, the refused words and the record that a new player starts
 * with. CheckAsset carries the common steps for an asset and hands the loaded object to a lambda
 * with the rules of that asset. The other rules read the loaded tables or their source text
 * directly. The four entry points share no state apart from the ContentCheck that collects their
 * problems.
 */
#include "check/ContentCheck.h"

#include "engine/scene/Resources.h"
#include "game/data/AnimationConfigData.h"
#include "game/data/AudioData.h"
#include "game/data/BattleConfigData.h"
#include "game/data/ColorData.h"
#include "game/data/FontConfigData.h"
#include "game/data/GameConfigData.h"
#include "game/data/OnlineConfigData.h"
#include "game/record/GameConfigOfflineUserData.h"
#include "game/utility/Regex.h"
#include "game/utility/StringExtensions.h"

namespace velmora {

namespace {

// The file is looked for first, so Instance() is not called for a missing asset and the one
// problem reported is its absence. Instance() is called inside Try, so loading is covered by it
// along with the rules.
template <class Asset> void CheckAsset(ContentCheck& check, const auto& look) {
    const Subject file = check.About("config/" + Asset::FileName());
    if (file.Expect(Resources::Exists(Asset::FileName(), ".json"), "the asset is missing"))
        file.Try([&] { look(Asset::Instance(), file); });
}

void CheckAssets(ContentCheck& check) {
    CheckAsset<GameConfigData>(check, [](const GameConfigData& config, const Subject& file) {
        // The flag may be on without any tutorial rows; only rows without the flag fail.
        file.Expect(config.isTutorialOn || DM::Instance->tutorialMiniDialogData.dataList.empty(),
                    "there are tutorials, but isTutorialOn is false");
    });
    CheckAsset<BattleConfigData>(check, [](BattleConfigData& config, const Subject& file) {
        config.VisitFields([&]<class Field>(std::string_view name, const Field& field) {
            // The test must be made at compile time: the lambda is instantiated for each field
            // type, and Empty() need exist only for Curve.
            if constexpr (std::is_same_v<Field, Curve>)
                file.Expect(!field.Empty(), "{} has no keys", name);
        });
    });
    CheckAsset<AnimationConfigData>(check, [](AnimationConfigData& config, const Subject& file) {
        // Init() comes before the rules here and for ColorData below, which then read the
        // dictionaries; keep that order.
        config.Init();
        // TweenType::None is let through without a curve, so a new value added to the enum needs
        // one at once.
        for (const TweenType type : EnumValues<TweenType>())
            file.Expect(type == TweenType::None || config.tweenTypeCurveDic.contains(type), "no curve for {}",
                        EnumName(type));
    });
    CheckAsset<ColorData>(check, [](ColorData& config, const Subject& file) {
        config.Init();
        for (const char* key : {"enough_btn_text", "not_enough_btn_text", "not_enough_item"})
            file.Expect(config.customColorDic.contains(key), "no colour \"{}\"", key);
    });
    CheckAsset<FontConfigData>(check, [](const FontConfigData& config, const Subject& file) {
        file.Expect(std::ranges::count(config.tmpFontInfos, "kr", &TMPFontInfo::langKey) > 0, "no font \"kr\"");
    });
    CheckAsset<OnlineConfigData>(check, [](const OnlineConfigData& config, const Subject& file) {
        // An address that starts with "https" passes the prefix test too, while an empty one fails
        // it. The closing slash is refused on all four.
        for (const std::string& server :
             {config.configServer, config.stagingServer, config.productionServer, config.loginServer})
            file.Expect(server.starts_with("http") && !server.ends_with('/'), "\"{}\" is no base address", server);
    });
    CheckAsset<AudioData>(check, [](const AudioData& config, const Subject& file) {
        // Only the keys matter, not the mapped values. Dots in a key stand for folders: "ui.click"
        // is looked for as "AudioClip/ui/click".
        for (const auto* list : {&config.bgmAudioClipMap, &config.uiAudioClipMap, &config.sfxAudioClipMap})
            for (const auto& [key, clip] : *list)
                file.ExpectClip("AudioClip/" + StringExtensions::Replace(key, ".", "/"));
    });
}

void CheckConfigurationTables(ContentCheck& check) {
    const DM& tables = check.tables;
    // The tables must hold a newest version before this rule runs, as the pointer is followed at
    // once.
    const TableVersion& latest = *tables.tableVersion.latest;
    check.About(tables.tableVersion, latest).Expect(latest.allowConnect, "the newest version must allow connecting");
    check.ForEachRow(tables.tableVersion, [&](const TableVersion& version, const Subject& row) {
        // The newest row is compared with itself as well and passes, since equal versions are
        // allowed.
        row.Expect(version.ver <= latest.ver, "the newest version must come first");
    });
    // Their defaults, on and not before 2050, are never what an author means.
    const JsonDocument written(DM::LoadTableData().texts.at("ConfigData"));
    check.ForEachRow(tables.configData, [&](const ConfigData& config, const Subject& row) {
        // The loaded row cannot show whether a column was written or took its default, so the
        // source text is read instead. The distance from the start of dataList is the row's index,
        // 2 for the third row, which works only because ForEachRow passes references into that
        // list and the text keeps the same order.
        for (const char* column : {"isOpen", "openDay"})
            row.Expect(
                JsonReader(written.Root(), {}).At(&config - tables.configData.dataList.data()).Find(column).has_value(),
                "\"{}\" must state its {}", config.configKey, column);
    });
    for (const char* key :
         {"badWordFilter", "englishTest", "japanTest", "showDamageOnDying", "termOnLogin", "useTimeZone"})
        check.About(tables.configData).ExpectGroup(tables.configData.keyDic, key);

    const Subject remote = check.About(tables.remoteConfig);
    for (const char* key : {"notice", "survey_01", "survey_02"})
        remote.ExpectRow(tables.remoteConfig, key);
    // The value is looked at only if the row was found; a missing row is left to ExpectRow.
    if (const RemoteConfigData* popup = remote.ExpectRow(tables.remoteConfig, "notice_popup"))
        remote.Expect(!popup->boolValue, "\"notice_popup\" must be false");
}

void CheckWordLists(ContentCheck& check) {
    for (const std::string path : {"TableData/BadWord", "TableData/BadName"}) {
        const Subject file = check.About(path);
        // A missing file reads as an empty text, so it fails the same expectation as an empty
        // list, and the pattern is then not built.
        const std::string words = Resources::ReadBytes(path, ".txt").value_or("");
        if (file.Expect(!words.empty(), "an empty list refuses every name"))
            file.Try([&] {
                file.Expect(!Regex("\\b" + words + "\\b^ ").IsMatch("Whiskers"), "it refuses a harmless name");
            });
    }
}

void CheckStartingRecord(ContentCheck& check) {
    const Subject file = check.About("config/OfflineUserData");
    const Packet_User user = GameConfigOfflineUserData::Load().userData;
    file.Expect(user.energy == user.maxEnergy, "energy must start full");
    file.Expect(user.equipmentManager.GetEquipItemCount() == 0, "equipment would start its tutorial at once");
    // Each seat of the team must name a unit that the record itself contains.
    for (const Packet_TeamSlot& seat : user.userTeam)
        file.Expect(user.FindUnit(seat.unitStrId) != nullptr, "the seat of \"{}\" is empty", seat.unitStrId);
    for (const PacketUnitPtr& hero : user.userUnitData) {
        file.ExpectRow(check.tables.unitData, hero->strId);
        // Being listed is not enough: a hero at level 0, or with a star type below s0, does not
        // count as owned.
        file.Expect(hero->starType >= StarType::s0 && hero->level >= 1, "\"{}\" is listed but not owned", hero->strId);
    }
    // These two must be absent from the starting units altogether, whatever their level.
    for (const char* id : {"005_cecilia", "046_salem"})
        file.Expect(!user.FindUnit(id), "\"{}\" must be new at the first draw", id);
}

// Each function is run in its own Try by ContentCheck::Run, in this order.
const ContentTopic kConfigurationTopic("configuration",
                                       {CheckAssets, CheckConfigurationTables, CheckWordLists, CheckStartingRecord});

} // namespace

} // namespace velmora
