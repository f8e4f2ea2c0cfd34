/*
 * Loads two materials and puts the second in place of the first on the target's model.
 */
#include "game/battle/skill/node/BattleSkillNode_ChangeMaterial.h"

#include "game/battle/unit/SceneUnitInfo.h"
#include "game/battle/unit/Unit.h"
#include "game/services/ResourceManager.h"

namespace velmora {

void BattleSkillNode_ChangeMaterial::Init() {
    const std::shared_ptr<Material> before = ResourceManager::LoadMaterial(nodeData.beforeMaterialPath);
    const std::shared_ptr<Material> after = ResourceManager::LoadMaterial(nodeData.materialPath);
    // Both must load before the model is touched; if both are missing, the message names
    // beforeMaterialPath.
    if (!before || !after)
        Fail("there is no material \"{}\"", before ? nodeData.materialPath : nodeData.beforeMaterialPath);
    if (sendUnitBase->sceneInfo)
        sendUnitBase->sceneInfo->ChangeMaterial(*before, after);
}

} // namespace velmora
