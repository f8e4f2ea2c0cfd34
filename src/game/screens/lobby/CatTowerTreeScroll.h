#pragma once

#include "game/ui/lists/VariableFastPoolScroll.h"

namespace velmora {

class ui_win_tower_main;

/// The tower map's list: the roof, the rows of floors from the highest down, and the ground.
class CatTowerTreeScroll : public Component {
public:
    ObjectHandle content;
    ObjectHandle contentPool;
    /// The templates of a row of floors, of the ground and of the roof.
    std::vector<ObjectHandle> itemBaseObjs;

    ENGINE_FIELDS(content, contentPool, itemBaseObjs);

    void SetCatTowerUI(Handle<ui_win_tower_main> window) { ui_ = window; }
    /// Scrolls to the player's floor.
    void ResetAll();
    void ScrollToCurrentStage(int stageIndex);
    void Refresh() const;

    void OnFirstFrame() override;

private:
    Handle<ui_win_tower_main> ui_;
    std::unique_ptr<VariableFastPoolScroll> fastPoolScroll_;
};

} // namespace velmora
