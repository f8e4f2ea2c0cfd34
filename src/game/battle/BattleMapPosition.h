#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// The spawn points of a stage's scene. "code_obj_pos_ally" is the first ally point and its descendants
/// are the others; "code_obj_pos_enemy" has a child for each wave index, whose first child holds the points.
class BattleMapPosition : public Component {
public:
    void OnCreate() override;

    const std::vector<ObjectHandle>& AllyList() const { return allyList_; }
    const std::vector<std::vector<ObjectHandle>>& EnemyTransList() const { return enemyDict_; }

private:
    void MakeAllyList(ObjectHandle point);
    void MakeEnemyDict(ObjectHandle holder);

    std::vector<ObjectHandle> allyList_;
    std::vector<std::vector<ObjectHandle>> enemyDict_;
};

} // namespace velmora
