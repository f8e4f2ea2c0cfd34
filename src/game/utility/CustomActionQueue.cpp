/*
 * Plays queued steps one at a time, front first. The queue's Update hands the frame time to the
 * front step, and the step's answer decides whether it stays, makes way for the next in the same
 * call, or ends the call. The queue and its break flag live in a shared state block, because a
 * callback may change or destroy the queue while Update is still running.
 */
#include "game/utility/CustomActionQueue.h"

#include <stdexcept>
#include <utility>

#include "game/utility/UtilityLinks.h"

namespace velmora {

CustomActionData::CustomActionData(std::string name, float beforeWaitTime, float afterWaitTime, Callback callbackAction,
                                   NextActionType nextActionType)
    : name(std::move(name)), beforeWaitTime(beforeWaitTime), afterWaitTime(afterWaitTime),
      callbackAction(std::move(callbackAction)), nextActionType(nextActionType) {
    // A finished step answering OnProgress would never be popped and would block the steps behind
    // it.
    if (nextActionType == NextActionType::OnProgress)
        throw std::invalid_argument("Wrong next action type : OnProgress");
}

CustomActionData::NextActionType CustomActionData::Update(float deltaTime) {
    // Time left over is dropped, and the callback starts only on a later update: a wait of 0.05
    // with updates of 0.03 takes two updates, and the callback runs in the third.
    if (beforeWaitTime > 0) {
        beforeWaitTime -= deltaTime;
        return NextActionType::OnProgress;
    }
    if (callbackAction) {
        if (!callbackAction(deltaTime))
            return NextActionType::OnProgress;
        // Cleared so that the updates spent on the second wait do not call it again.
        callbackAction = nullptr;
    }
    if (afterWaitTime > 0) {
        afterWaitTime -= deltaTime;
        return NextActionType::OnProgress;
    }
    return nextActionType;
}

void CustomActionQueue::Add(std::string stepName, float beforeWaitTime, float afterWaitTime,
                            CustomActionData::Callback callbackAction, NextActionType nextActionType) {
    state_->queue.push_back(std::make_shared<CustomActionData>(std::move(stepName), beforeWaitTime, afterWaitTime,
                                                               std::move(callbackAction), nextActionType));
}

void CustomActionQueue::AddSimple(std::string stepName, CustomActionData::Callback callbackAction) {
    Add(std::move(stepName), 0, 0, std::move(callbackAction), NextActionType::DoNextActionImmediately);
}

bool CustomActionQueue::Update(float deltaTime) {
    // This copy keeps the state alive when the callback destroys the queue; the destructor's break
    // flag then ends the update below without touching a member.
    const std::shared_ptr<State> state = state_;
    auto& queue = state->queue;
    state->breakUpdateIfOnUpdate = false;
    // The queue shrinks while the count grows: of four immediate steps two run in this call, and
    // two remain.
    for (size_t handled = 0; handled < queue.size(); ++handled) {
        const std::shared_ptr<CustomActionData> step = queue.front();
        const NextActionType next = step->Update(deltaTime);
        if (std::exchange(state->breakUpdateIfOnUpdate, false) || next == NextActionType::OnProgress)
            return false;
        // The callback may have replaced the queue's content, and a step that has not run must stay.
        if (!queue.empty() && queue.front() == step)
            queue.pop_front();
        if (next == NextActionType::DoNextActionOnNextFrame)
            break;
    }
    return queue.empty();
}

std::string CustomActionQueue::GetDebugStateString() const {
    return state_->queue.empty() ? "empty" : state_->queue.front()->name;
}

bool CustomActionQueue::isDebug() const {
    return UtilityLinks::DebugActionQueues() && debugOn && debugOn();
}

} // namespace velmora
