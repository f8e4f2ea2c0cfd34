/*
 * Builds the tower map's scrolling list once, on the first frame, and centres it on a given stage.
 * Rows are pooled: a row asks the tower window to fill its object when it is given one.
 * SetCatTowerUI must be called before the first frame, because the items copy the window handle as
 * they are made.
 */
#include "game/screens/lobby/CatTowerTreeScroll.h"

#include "engine/scene/Templates.h"
#include "game/record/UserData.h"
#include "game/screens/lobby/ui_win_tower_main.h"

namespace velmora {
namespace {

// The values index itemBaseObjs, so their order must match that of the templates.
enum TowerRowType { kTowerFloors, kTowerGround, kTowerRoof };

/// A row's picture reaches up over the next, so it needs its object before it comes into view.
constexpr float kTowerLookAhead = 1000;
// Height of a floor within its row, lowest first, in steps of 400.
constexpr std::array<float, ui_win_tower_main::kFloorsPerRow> kTowerFloorOffsets{-500, -100, 300, 700};
constexpr float kTowerCentreOffset = -1600;

class CatTowerItemData : public VariableFastPoolScrollItem {
public:
    CatTowerItemData(TowerRowType type, int group, Handle<ui_win_tower_main> window)
        : VariableFastPoolScrollItem(type, group), ui_(window) {}

    void OnAllocateObject(ObjectHandle object) override {
        VariableFastPoolScrollItem::OnAllocateObject(object);
        // The ground and the roof show no stage data, so they are left as their templates are.
        if (typeIndex == kTowerFloors)
            ui_->OnRefreshObject(object, index);
    }

private:
    Handle<ui_win_tower_main> ui_;
};

} // namespace

ENGINE_COMPONENT(CatTowerTreeScroll);

void CatTowerTreeScroll::OnFirstFrame() {
    fastPoolScroll_ = std::make_unique<VariableFastPoolScroll>();
    fastPoolScroll_->Init(Owner().GetComponent<ScrollView>(), content, contentPool, itemBaseObjs, 0);
    fastPoolScroll_->SetAddObjectEndCheckSize(kTowerLookAhead);

    const int groupCount = ui_win_tower_main::MaxShowStage() / ui_win_tower_main::kFloorsPerRow;
    std::vector items{std::make_shared<CatTowerItemData>(kTowerRoof, 0, ui_)};
    for (int group = 0; group < groupCount; ++group)
        items.push_back(std::make_shared<CatTowerItemData>(kTowerFloors, group, ui_));
    items.push_back(std::make_shared<CatTowerItemData>(kTowerGround, groupCount, ui_));
    fastPoolScroll_->AddItems(items);
    ResetAll();
}

void CatTowerTreeScroll::ResetAll() {
    ScrollToCurrentStage(UserData::MyUserData->user.gameProgress.towerProgress);
}

// Needs the list from OnFirstFrame, whereas Refresh does nothing before then.
void CatTowerTreeScroll::ScrollToCurrentStage(int stageIndex) {
    const auto heightOf = [this](TowerRowType type) {
        return itemBaseObjs.at(type)->GetComponent<Rectangle>()->Size().y;
    };
    // With four floors to a row, stage 6 gives row 1 and floor 2: the ground's height, plus one
    // row, plus 300. A negative index would make at() throw.
    const auto [row, floor] = std::div(stageIndex, ui_win_tower_main::kFloorsPerRow);
    const float height =
        heightOf(kTowerGround) + heightOf(kTowerFloors) * static_cast<float>(row) + kTowerFloorOffsets.at(floor);
    fastPoolScroll_->ScrollToCenter(0, height, kTowerCentreOffset);
    Refresh();
}

void CatTowerTreeScroll::Refresh() const {
    if (fastPoolScroll_)
        fastPoolScroll_->RefreshAll();
}

} // namespace velmora
