/*
 * Gathers a stage's ally points into one flat list and its enemy points into a list per wave,
 * once, on creation. A group whose root object is not found leaves its list empty.
 */
#include "game/battle/BattleMapPosition.h"

#include "engine/scene/Templates.h"
#include "game/battle/FindPart.h"

namespace velmora {

ENGINE_COMPONENT(BattleMapPosition);

void BattleMapPosition::OnCreate() {
    if (const ObjectHandle allies = FindPart(Object(), "code_obj_pos_ally"))
        MakeAllyList(allies);
    if (const ObjectHandle enemies = FindPart(Object(), "code_obj_pos_enemy"))
        MakeEnemyDict(enemies);
}

void BattleMapPosition::MakeAllyList(ObjectHandle point) {
    // A point goes in before its children, so the root is index 0. An inactive child takes its
    // whole subtree out.
    allyList_.push_back(point);
    for (const ObjectHandle& child : point->Children())
        if (child->IsActive())
            MakeAllyList(child);
}

void BattleMapPosition::MakeEnemyDict(ObjectHandle holder) {
    for (const ObjectHandle& wave : holder->Children())
        enemyDict_.push_back(wave->Child(0)->Children());
}

} // namespace velmora
