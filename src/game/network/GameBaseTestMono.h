#pragma once

#include "game/network/GameBaseManager.h"

namespace engine {
class Text;
}

namespace velmora {

/// Turns a start into an online one: it brings up the game platform, whose login leads to the servers. No scene
/// carries it, so the game as shipped contacts nobody.
class GameBaseTestMono : public Component {
public:
    std::string logs;

    /// The lines show over the whole screen.
    void AddLog(std::string_view line);

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::optional<GameBaseManager> manager_;
    Handle<Text> logView_;
};

} // namespace velmora
