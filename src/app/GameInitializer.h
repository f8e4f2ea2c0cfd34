#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

class BattleManager;
class ResourceManager;
class TutorialManager;

/// The component of the main scene that brings the game up: one step a frame, so that the title's bar can move, and
/// after the login the game and battle managers. It owns those managers that are no components.
class GameInitializer : public Component {
public:
    static inline Handle<GameInitializer> Instance;

    /// The parent of every manager's object.
    ObjectHandle permanentManager;
    bool initialized = false;
    int loadingPercent = 0;

    GameInitializer();
    ~GameInitializer() override;

    /// Adds the game and battle managers, waits for the remote configuration and then calls `finalAction`, if any.
    Routine StartGame(Action finalAction);

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<Action> Steps();
    Routine RunSteps();

    std::unique_ptr<ResourceManager> resourceManager_;
    std::unique_ptr<TutorialManager> tutorialManager_;
    std::unique_ptr<BattleManager> battleManager_;
};

} // namespace velmora
