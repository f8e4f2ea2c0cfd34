#pragma once

#include "game/services/outside/Answer.h"

// What an app store offers. A desktop has none, so these contact nobody.
namespace velmora {

struct AdsService {
    /// Calls back, on a later frame, with the state in which the service is.
    static void Initialize(std::function<void(const std::string&)> onComplete);
};

struct ReviewService {
    /// True when the player may be asked for a review.
    static std::shared_ptr<const Answer<bool>> RequestFlow();
    /// Answers when the player has been asked.
    static std::shared_ptr<const Answer<bool>> LaunchFlow();
};

/// Tells where players come from. It notes each start of the game, and receives the analytics events too.
class AttributionService : public Component {
public:
    static void SendEvent(std::string_view name, std::string_view parametersJson);

    void OnCreate() override { SendEvent("launch", "{}"); }
};

} // namespace velmora
