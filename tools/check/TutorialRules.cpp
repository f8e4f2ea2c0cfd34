/*
 * Offers the topic "tutorials", which checks the tutorial tables by themselves and then against
 * the stages they belong to. The first rule follows ids from row to row: next tutorials, the
 * stages that start them, dialog texts and icons. The second looks through abilities, waves and
 * monster sets for what two floors must contain.
 */
#include "check/ContentCheck.h"

#include "game/data/TableIndexes.h"

namespace velmora {

namespace {

void CheckTutorials(ContentCheck& check) {
    const DM& tables = check.tables;
    // Each value of the enum needs an entry in categoryDic, so a new category fails here until the
    // table has a tutorial for it.
    for (const TutorialCategory category : EnumValues<TutorialCategory>())
        check.About(tables.tutorialData)
            .Expect(tables.tutorialData.categoryDic.contains(category), "there is no {} tutorial", EnumName(category));
    check.ForEachRow(tables.tutorialData, [&](const TutorialData& tutorial, const Subject& row) {
        // An empty nextId ends a chain and is fine; any other must name a row of the same table.
        if (!tutorial.nextId.empty())
            row.ExpectRow(tables.tutorialData, tutorial.nextId);
        // The later ones are started by their stage or by the lobby's own rules.
        const std::string_view startUI = tutorial.id <= 22 ? "ui_main" : "";
        // Up to id 22 the value must be "ui_main"; from 23 on it must be empty.
        row.Expect(tutorial.startUI == startUI, "its startUI must be \"{}\"", startUI);
    });
    // Ties a floor to the tutorial whose key is ten times its number: for floor 3, "stage_0003"
    // must name the strId of tutorial 30.
    for (int floor = 1; floor <= 4; ++floor) {
        const StageData* stage =
            check.About(tables.stageData).ExpectRow(tables.stageData, fmt::format("stage_{:04}", floor));
        const std::string& tutorial = Require(tables.tutorialData[floor * 10]).strId;
        // A missing stage has already become a problem in ExpectRow, so only a stage that was
        // found is compared.
        if (stage)
            check.About(tables.stageData, *stage)
                .Expect(stage->tutorialStrId == tutorial, "it must start \"{}\"", tutorial);
    }
    check.ForEachRow(tables.tutorialMiniDialogData, [](const TutorialMiniDialogData& line, const Subject& row) {
        row.ExpectText("tutorial.miniDialog." + line.stringId);
        if (!line.iconName.empty())
            row.ExpectIcon("Unit_long/" + line.iconName);
    });
}

// True if at least one entry of the line's monster set places an interactable of type contect. An
// empty set gives false.
bool SpawnsContactObject(const StageWaveData* line) {
    const DM& tables = *DM::Instance;
    return std::ranges::any_of(
        EntryOrEmpty(tables.monsterSetData.enemySetDict, line->monsterSet), [&](const MonsterSetData* entry) {
            const BattleInteractableData* object = tables.battleInteractableData.Find(entry->targetStrId);
            // The target may have no row among the interactables, so object is tested before its
            // type is read.
            return entry->isInteraction && object && object->interactionType == InteractionType::contect;
        });
}

/// The battle tutorials wait for these, and would wait for ever.
void CheckTutorialFloors(ContentCheck& check) {
    const DM& tables = check.tables;
    bool offersAwakening = false;
    // The card may come at any level listed for the floor, so the hits of all levels are gathered
    // before the one expectation below.
    for (const auto& [level, offer] : EntryOrEmpty(tables.tutorialAbilityData.tutorialAbilityDic, "stage_0001"))
        for (const AbilityData* card : tables.tutorialAbilityData.GetAbilityDataList(offer->stageId, level))
            offersAwakening |= card->isAwake && card->targetValue == "048_lucrecia";
    check.About(tables.tutorialAbilityData).Expect(offersAwakening, "floor 1 must offer Lucrecia's awakening");

    const auto opensWithObject = [](const StageWaveData* line) {
        // The index is tested first, so monster sets are searched only for lines of wave 1.
        return line->waveIndex == 1 && SpawnsContactObject(line);
    };
    check.About(tables.stageWaveData)
        .Expect(std::ranges::any_of(EntryOrEmpty(tables.stageWaveData.waveDict, "stage_0003"), opensWithObject),
                "wave 1 of floor 3 must spawn a contect object");
}

const ContentTopic kTutorialTopic("tutorials", {CheckTutorials, CheckTutorialFloors});

} // namespace

} // namespace velmora
