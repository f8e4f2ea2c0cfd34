/*
 * Answers store requests locally on a later frame, and notes review launches and attribution
 * events in the event journal.
 */
#include "game/services/outside/StoreServices.h"

#include "game/services/outside/Journal.h"

namespace velmora {

void AdsService::Initialize(std::function<void(const std::string&)> onComplete) {
    // Posted instead of called directly, so the callback does not run inside Initialize, before
    // the caller has finished its own setup.
    FrameLoop::Post([onComplete = std::move(onComplete)] { onComplete("no ad networks"); });
}

std::shared_ptr<const Answer<bool>> ReviewService::RequestFlow() {
    return AnswerLater([] { return true; });
}

std::shared_ptr<const Answer<bool>> ReviewService::LaunchFlow() {
    return AnswerLater([] {
        kEventJournal.Write("review", "launch");
        return true;
    });
}

void AttributionService::SendEvent(std::string_view name, std::string_view parametersJson) {
    kEventJournal.Write("attribution", name, parametersJson);
}

} // namespace velmora
