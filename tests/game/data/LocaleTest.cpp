/*
 * Checks how texts, resources, name filters and labels follow the stored language. The fixture
 * stores English, names the user and swaps in small tables, and each test then changes the
 * language, the tables or the resource folder as it needs. Lookups read the stored settings and
 * the table manager when they are called, so a change shows in the next lookup. Components differ:
 * they take their text when they are enabled.
 */
#include "game/data/Locale.h"
#include "engine/core/Files.h"
#include "engine/platform/System.h"
#include "engine/ui/Text.h"
#include "game/data/LocalisedComponents.h"
#include "game/data/VLUtility_Labels.h"
#include "game/record/SaveData.h"
#include "game/utility/VLUtility.h"
#include "support/ScopedTimeZone.h"
#include "support/game/TablesTest.h"

#include <set>

namespace velmora {
namespace {

// The rows lack texts in different ways. For "cat", Japanese is null, which makes the lookup fail,
// while French is left out, which reads as empty. The repeated "cry*" rows form one key with two
// variants.
constexpr const char* kTexts = R"([
    {"strId": "hello", "English": "Hi {0:N0}, <name>", "Korean": "안녕 {0}"},
    {"strId": "cat", "English": "Cat", "Korean": "고양이", "Japanese": null},
    {"strId": "blank", "English": ""},
    {"strId": "cry*", "English": "mew"}, {"strId": "cry*", "English": "purr"},
    {"strId": "ui.pastTime.year", "English": "{0}y"}, {"strId": "ui.pastTime.minute", "English": "{0}m"},
    {"strId": "ui.pastTime.second", "English": "{0}s"}])";
// "lost" names a template that UseSignTemplates does not write, so French has a path that leads
// nowhere.
constexpr const char* kResources =
    R"([{"strId": "sign", "DefaultPath": "plain", "Korean": "hangul", "French": "lost"}])";

class Localisation : public TablesTest {
protected:
    Localisation() {
        SetStoredLanguage(DeviceLanguage::English);
        User().nickname = "Nabi";
        ReplaceTables({{"StringData", kTexts}, {"LocaleData", kResources}});
    }

    static void SetStoredLanguage(DeviceLanguage language) {
        // Starts from fresh settings, so saving a language also puts the other local settings back
        // to their defaults.
        LocalSettings settings;
        settings.language = language;
        SaveData::SaveLocalSetting(settings);
    }

    void SetFiltering(bool on) {
        ReplaceTables(
            {{"ConfigData",
              Format(R"([{{"configKey": "badWordFilter", "openDay": "2000-01-01", "isOpen": {0}}}])", ToJson(on))}});
    }

    void UseSignTemplates() const {
        for (const std::string name : {"plain", "hangul"})
            WriteFile(dataFolder / (name + ".json"), Format(R"({{"name": "{0}", "tag": "{0}"}})", name));
        Resources::SetRoot(dataFolder.Path());
    }
};

TEST_F(Localisation, FindsTextsInTheStoredLanguage) {
    // N0 groups the digits of 1200, and <name> takes the nickname set by the fixture.
    EXPECT_EQ(Locale::Get("hello", 1200), "Hi 1,200, Nabi");
    EXPECT_EQ(Locale::Get("blank"), "");
    SetStoredLanguage(DeviceLanguage::Korean);
    EXPECT_EQ(Locale::Get("hello", "냥"), "안녕 냥");
    EXPECT_EQ(Locale::Get(DeviceLanguage::Hindi, "cat"), "Cat");
    EXPECT_EQ(Locale::Get(DeviceLanguage::French, "cat"), "") << "a column left out is empty";
    EXPECT_EQ(Locale::Get("unheard"), "[unheard]");

    std::set<std::string> cries;
    // With two equally likely variants, 30 draws would miss one of them about once in 500 million
    // runs.
    for (int i = 0; i < 30; ++i)
        cries.insert(Locale::Get(DeviceLanguage::English, "cry*"));
    EXPECT_THAT(cries, testing::ElementsAre("mew", "purr"));
}

TEST_F(Localisation, ShowsTimesInTheDevicesCultureElseInTheGameLanguages) {
    SetStoredLanguage(DeviceLanguage::Korean);
    // The sign in a POSIX zone is reversed: KST-9 is nine hours ahead of UTC, so 12:00 UTC shows
    // as 21:00.
    const ScopedTimeZone korea("KST-9");
    // An unknown culture and an empty one both fall back to the stored language, Korean.
    for (const auto& [culture, time] : {std::pair{"de_DE", "1.5.2024 21:00:00"},
                                        {"qq_QQ", "2024. 5. 1. 오후\u00A09:00:00"},
                                        {"", "2024. 5. 1. 오후\u00A09:00:00"}}) {
        System::locale = culture;
        EXPECT_EQ(VLUtility::FormatCustomTags(R"(<utc="2024/05/01 12:00"/>)"), time) << culture;
    }
    // The locale is global, so it is set again for the tests that follow.
    System::locale = "en_US";
}

TEST_F(Localisation, ShowsTheBareKeyWhenALookupFails) {
    const ExpectedLog cause("Locale.Get throw an exception : "), advice("Check excel data is empty!");
    EXPECT_EQ(Locale::Get("hello"), "hello") << "too few arguments";
    EXPECT_EQ(Locale::Get(DeviceLanguage::Japanese, "cat"), "cat") << "no text in that language";
    DM::Destroy();
    EXPECT_EQ(Locale::Get("cat"), "cat") << "no tables";
    // One piece of advice for each failed lookup above: missing argument, null text, no tables.
    EXPECT_EQ(advice.Count(), 3);
}

TEST_F(Localisation, FallsBackToTheDefaultResource) {
    UseSignTemplates();
    using enum DeviceLanguage;
    // Korean has its own path, English and Thai have no column, and the French path finds no file.
    // The last three end at DefaultPath.
    for (const auto& [language, name] :
         {std::pair{Korean, "hangul"}, {English, "plain"}, {French, "plain"}, {Thai, "plain"}})
        EXPECT_EQ(Locale::GetResource<SceneObject>(language, "sign")->name, name) << EnumName(language);
    EXPECT_FALSE(Locale::GetResource<SceneObject>("unheard"));

    DM::Destroy();
    EXPECT_FALSE(Locale::GetResource<SceneObject>("sign"));
    // With no tables left, the row passed in is used instead, and its "{0}" is filled from the
    // arguments to give "hangul".
    LocaleData standIn;
    standIn.DefaultPath = "{0}";
    EXPECT_EQ(Locale::GetResource<SceneObject>("sign", &standIn, PackArguments("hangul"))->name, "hangul");
}

TEST_F(Localisation, FiltersNamesByTheShippedLists) {
    SetFiltering(true);
    // While filtering is on, even a harmless name is refused until InitBadWordRegex has run.
    EXPECT_TRUE(Locale::CheckHaveBadName("Mochi")) << "no list yet";
    Locale::InitBadWordRegex();
    for (const char* name : {"Mochi", "나비", "Badminton", "Scunthorpe"})
        EXPECT_FALSE(Locale::CheckHaveBadName(name)) << name;
    for (const char* name : {"xFUUCKx", "Admin7", "진짜관리자"})
        EXPECT_TRUE(Locale::CheckHaveBadName(name)) << name;
    // The word check lets through what the name check refuses.
    EXPECT_FALSE(Locale::CheckHaveBadWord("Admin7"));
    SetFiltering(false);
    EXPECT_FALSE(Locale::CheckHaveBadName("Admin7"));
}

TEST_F(Localisation, LabelsVersionsAndPastTimes) {
    EXPECT_THAT(VLUtility::GetVersionInfoString(), testing::EndsWith(":" + DM::Instance->GetCheckSumFirstChar() + "]"));
    // 400 days make one whole year, and a time five minutes ahead shows as zero seconds rather
    // than a negative number.
    for (const auto& [minutesAgo, text] : {std::pair{400 * 24 * 60, "1y"}, {59, "59m"}, {-5, "0s"}})
        EXPECT_EQ(VLUtility::GetPastTime(DateTime::UtcNow().AddMinutes(-minutesAgo).Ticks()), text);
    DM::Destroy();
    EXPECT_THAT(VLUtility::GetVersionInfoString(), testing::EndsWith(")[-]"));
}

TEST_F(Localisation, ComponentsFillTextsWhenEnabled) {
    const ExpectedLog mismatch("Invalid TextLocalizer: window(Clone)/many");
    const ObjectHandle window = Spawn(R"({"name": "window", "children": [
        {"name": "keyed", "components": {"Text": {}, "LocaleText": {"key": "hello", "parameters": ["you"]}}},
        {"name": "inline", "components": {"Text": {}, "LocaleTextLocal": {"stringData": {"English": "Yes", "Korean": "예"}}}},
        {"name": "many", "components": {"Text": {}, "TextLocalizer": {"uiTexts": ["."], "keys": ["cat", "blank"]}}}]})");
    // "many" has one text for two keys. The mismatch is logged twice, yet the first text is still
    // filled with "Cat".
    EXPECT_EQ(mismatch.Count(), 2);
    const auto textOf = [&](const char* name) { return window->Find(name)->GetComponent<Text>()->text; };
    EXPECT_EQ(textOf("keyed") + "|" + textOf("inline") + "|" + textOf("many"), "Hi you, Nabi|Yes|Cat");

    SetStoredLanguage(DeviceLanguage::Korean);
    // Storing a language doesn't refresh a text already shown, so the object is switched off and
    // on to be enabled again.
    window->Find("inline")->SetActive(false);
    window->Find("inline")->SetActive(true);
    EXPECT_EQ(textOf("inline"), "예");
}

TEST_F(Localisation, APrefabTakesItsPlaceholdersPlace) {
    UseSignTemplates();
    const ObjectHandle window = Spawn(R"({"components": {"LocalePrefab": {"key": "sign", "original": "slot"}},
                                          "children": [{"name": "slot"}, {"name": "after"}]})");
    engine.RunFrames();
    ASSERT_EQ(window->ChildCount(), 2);
    // The name is the same for placeholder and prefab, so the tag is what proves the swap. Index 0
    // shows that it kept its place before "after".
    EXPECT_EQ(window->Child(0)->name, "slot");
    EXPECT_EQ(window->Child(0)->tag, "plain");
}

} // namespace
} // namespace velmora
