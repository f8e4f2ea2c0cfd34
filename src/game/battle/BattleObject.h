#pragma once

#include "game/battle/BattleFwd.h"

namespace velmora {

/// A pooled scene object that a skill has spawned.
class BattleObject : public Handled {
public:
    BattleObject(Unit& parent, std::string prefabPath, ObjectHandle obj);

    void Update(Vec3 pos);
    /// Tells the skill nodes that the object is gone, and gives it back to its pool.
    void Kill();
    void ReturnToPool();

    Handle<Unit> parentUnitBase;
    std::string prefabPath;
    std::shared_ptr<SceneUnitInfo> sceneInfo;

private:
    Handle<Battle> battle_;
};

} // namespace velmora
