#pragma once

#include "game/data/TableDataContainer.h"

namespace velmora {

/// One tutorial, a step of its category's sequence.
struct TutorialData : DataTable_SelfId {
    std::string nextId;
    TutorialCategory category = TutorialCategory::main;
    TutorialReadyConditionType readyConditionType = TutorialReadyConditionType::beforeTutorialCleared;
    std::string readyConditionStr, startUI;
    TutorialClearBy clearBy = TutorialClearBy::server;
    std::string startTriggerType, restartId;
    TutorialGoalCheckType goalCheckType = TutorialGoalCheckType::auto_;
    std::string rewardKey;

    ENGINE_DERIVED_FIELDS(DataTable_SelfId, nextId, category, readyConditionType, readyConditionStr, startUI, clearBy,
                          startTriggerType, restartId, goalCheckType, rewardKey);
};

/// The tutorials by category. An empty `nextId` is linked to the following step, also across categories.
class TutorialDataContainer : public TableDataContainer_SelfId<TutorialData> {
public:
    explicit TutorialDataContainer(std::vector<TutorialData> rows);

    /// Throws for a category without steps.
    const TutorialData* GetFirstTutorial(TutorialCategory category) const;

    std::map<TutorialCategory, RowList<TutorialData>> categoryDic;
};

/// One line of a tutorial dialog and where its box stands.
struct TutorialMiniDialogData : DataTable_NoId {
    std::string dialogId, stringId;
    UITutorialDialogBaseType baseUI = UITutorialDialogBaseType::center;
    UITutorialDialogBaseType secondUI = UITutorialDialogBaseType::none;
    float baseSecondRatio = 1;
    UIPivotType uiPivot = UIPivotType::center;
    std::string portraitPosition, iconName;
    bool darkBack = true;

    ENGINE_FIELDS(dialogId, stringId, baseUI, secondUI, baseSecondRatio, uiPivot, portraitPosition, iconName, darkBack);
};

class TutorialMiniDialogDataContainer : public TableDataContainer_NoId<TutorialMiniDialogData> {
public:
    explicit TutorialMiniDialogDataContainer(std::vector<TutorialMiniDialogData> rows);

    TextMap<RowList<TutorialMiniDialogData>> dialogDic;
};

} // namespace velmora
