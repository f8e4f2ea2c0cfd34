/*
 * Moves a skill's scene object and hands it back to the pool under its battle's type and its
 * prefab path. Kill is ReturnToPool with word to the skill nodes first.
 */
#include "game/battle/BattleObject.h"

#include "game/battle/Battle.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/unit/Unit.h"
#include "game/services/ResourceManager.h"

namespace velmora {

BattleObject::BattleObject(Unit& parent, std::string prefabPath, ObjectHandle obj)
    : parentUnitBase(&parent), prefabPath(std::move(prefabPath)), sceneInfo(std::make_shared<SceneUnitInfo>(obj)),
      battle_(parent.battle) {}

void BattleObject::Update(Vec3 pos) {
    sceneInfo->obj->SetPosition(pos);
}

void BattleObject::Kill() {
    // The nodes hear of it before the pool can have the object back. A battle may have no
    // skillNodeManager.
    if (battle_->skillNodeManager)
        battle_->skillNodeManager->OnBattleObjectDestroyed(*this);
    ReturnToPool();
}

void BattleObject::ReturnToPool() {
    ResourceManager::Instance->ReturnBattleObj(battle_->Type(), prefabPath, sceneInfo->obj);
}

} // namespace velmora
