#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace velmora {

/// One step of an action queue: it waits, calls its callback every update until that returns true, and waits again.
struct CustomActionData {
    enum class NextActionType { OnProgress, DoNextActionImmediately, DoNextActionOnNextFrame };
    using Callback = std::function<bool(float deltaTime)>;

    /// Throws for OnProgress, which is an answer of Update and not a way to end.
    CustomActionData(std::string name, float beforeWaitTime, float afterWaitTime, Callback callbackAction,
                     NextActionType nextActionType);

    NextActionType Update(float deltaTime);

    std::string name;
    float beforeWaitTime;
    float afterWaitTime;
    Callback callbackAction;
    NextActionType nextActionType;
};

/// A queue of timed steps that its owner updates every frame; tutorials and presentation sequences are written as
/// these. A step's callback may add to the queue, clear it, or destroy it along with its owner.
class CustomActionQueue {
public:
    using NextActionType = CustomActionData::NextActionType;

    explicit CustomActionQueue(std::string name) : name(std::move(name)) {}
    CustomActionQueue(const CustomActionQueue&) = delete;
    CustomActionQueue& operator=(const CustomActionQueue&) = delete;
    ~CustomActionQueue() { SetBreakUpdateIfOnUpdate(); }

    void Add(std::string stepName, float beforeWaitTime, float afterWaitTime, CustomActionData::Callback callbackAction,
             NextActionType nextActionType);
    /// A step without waits, after which the next may run in the same update.
    void AddSimple(std::string stepName, CustomActionData::Callback callbackAction);
    void Clear() { state_->queue.clear(); }

    /// Returns whether the queue is empty afterwards. It stops once it has finished as many steps as remain, so a run
    /// of immediate steps is spread over a few updates; the tutorials' timing rests on that.
    bool Update(float deltaTime);
    /// Stops an update in progress after the step it is running, which stays queued.
    void SetBreakUpdateIfOnUpdate() { state_->breakUpdateIfOnUpdate = true; }

    int GetCount() const { return static_cast<int>(state_->queue.size()); }
    std::string GetDebugStateString() const;
    bool isDebug() const;

    std::string name;
    std::function<bool()> debugOn;

private:
    /// Shared so that an update can hold on to it while a callback runs.
    struct State {
        std::deque<std::shared_ptr<CustomActionData>> queue;
        bool breakUpdateIfOnUpdate = false;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace velmora
