/*
 * Groups tutorial steps by category and links them into one chain, and groups dialog lines by
 * dialog. The grouping has to come first, because the sort asks for each category's first step.
 */
#include "game/data/TutorialTables.h"

#include "game/data/TableIndexes.h"

namespace velmora {

TutorialDataContainer::TutorialDataContainer(std::vector<TutorialData> rows)
    : TableDataContainer_SelfId(std::move(rows)) {
    GroupRows(categoryDic, dataList, &TutorialData::category);

    // Categories follow each other in the order of their first steps.
    std::vector<TutorialData*> sequence;
    for (TutorialData& step : dataList)
        sequence.push_back(&step);
    // The sort is stable, so steps of one category stay in file order. Rows A1, B1, A2 become A1,
    // A2, B1.
    std::ranges::stable_sort(sequence, {},
                             [&](const TutorialData* step) { return GetFirstTutorial(step->category)->autoId; });
    // With no stated links, that gives A1 to A2 and A2 to B1. The last step has no follower, so
    // its empty link stays empty.
    for (size_t i = 1; i < sequence.size(); ++i)
        if (sequence[i - 1]->nextId.empty())
            sequence[i - 1]->nextId = sequence[i]->strId;
}

const TutorialData* TutorialDataContainer::GetFirstTutorial(TutorialCategory category) const {
    return RequireEntry(categoryDic, category, "TutorialData").front();
}

TutorialMiniDialogDataContainer::TutorialMiniDialogDataContainer(std::vector<TutorialMiniDialogData> rows)
    : TableDataContainer_NoId(std::move(rows)) {
    GroupRows(dialogDic, dataList, &TutorialMiniDialogData::dialogId);
}

} // namespace velmora
