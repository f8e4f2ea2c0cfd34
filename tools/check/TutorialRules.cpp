#include "check/ContentCheck.h"

namespace velmora {

namespace {

void CheckTutorials(ContentCheck& check) {
    const DM& tables = check.tables;
    for (const TutorialCategory category : EnumValues<TutorialCategory>())
        check.About(tables.tutorialData).Expect(tables.tutorialData.categoryDic.contains(category), "there is no {} tutorial", EnumName(category));
    check.ForEachRow(tables.tutorialData, [&](const TutorialData& tutorial, const Subject& row) {
        if (!tutorial.nextId.empty()) row.ExpectRow(tables.tutorialData, tutorial.nextId);
        // The later ones are started by their stage or by the lobby's own rules.
        const std::string_view startUI = tutorial.id <= 22 ? "ui_main" : "";
        row.Expect(tutorial.startUI == startUI, "its startUI must be \"{}\"", startUI);
    });
    for (int floor = 1; floor <= 4; ++floor) {
        const StageData* stage = check.About(tables.stageData).ExpectRow(tables.stageData, fmt::format("stage_{:04}", floor));
        const std::string& tutorial = Require(tables.tutorialData[floor * 10]).strId;
        if (stage) check.About(tables.stageData, *stage).Expect(stage->tutorialStrId == tutorial, "it must start \"{}\"", tutorial);
    }
    check.ForEachRow(tables.tutorialMiniDialogData, [](const TutorialMiniDialogData& line, const Subject& row) {
        row.ExpectText(line.stringId);
        if (!line.iconName.empty()) row.ExpectIcon("Unit_long/" + line.iconName);
    });
}

const ContentTopic kTutorialTopic("tutorials", {CheckTutorials});

} // namespace

}  // namespace velmora
