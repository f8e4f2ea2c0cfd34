#include "game/network/GameBaseTestMono.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "game/network/NetworkLinks.h"

namespace velmora {

ENGINE_COMPONENT(GameBaseTestMono);

void GameBaseTestMono::OnCreate() {
    manager_.emplace().Initialize();
}

void GameBaseTestMono::OnUpdate() {
    // The platform's answers open windows, so they are held back while the game is starting.
    if (NetworkLinks::AreWindowsUp())
        manager_->sdk.Update();
}

void GameBaseTestMono::AddLog(std::string_view line) {
    logs.append(line).append("\r\n");
    if (!logView_)
        logView_ = Instantiate(Templates::Load("UI/platformLog"), Object())->GetComponentInChildren<Text>();
    logView_->text = logs;
}

} // namespace velmora
