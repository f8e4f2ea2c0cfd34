#pragma once

#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"
#include "game/utility/Prelude.h"

#include <utility>

namespace velmora {

/// One entry of a recycling list. It has an object to draw itself on only while it is in view.
class RecycledItem {
public:
    virtual ~RecycledItem() = default;

    int index = 0;
    ObjectHandle obj;

    bool IsObjectAllocated() const { return bool(obj); }
    /// An override calls this and then fills the object. RefreshAll calls it again with the same object.
    virtual void OnAllocateObject(ObjectHandle object) { obj = object; }
    virtual ObjectHandle DeallocateObject() { return std::exchange(obj, {}); }
    virtual void RefreshByTime() {}
};

/// What the recycling lists share: following a scroll view, handing objects from the entries that leave the view to
/// those that enter it, and asking for more entries at the end. A list is a plain object of the screen that shows it.
class RecyclingList : public Handled {
public:
    /// Is given the action to call once the request has been answered.
    using Request = std::function<void(Action onAnswered)>;

    /// The entries that have an object. `first` is -1 when there are none.
    struct Range {
        int first = -1;
        int count = 0;

        bool operator==(const Range&) const = default;
    };

    virtual Range GetTopIndex() const = 0;
    /// Has every entry in view draw itself again.
    void RefreshAll() const;
    void RefreshByTime() const;

    void SetOnScrollValueChanged(std::function<void(Vec2)> listener) { onScrollValueChanged_ = std::move(listener); }
    /// Asked when the view is pulled past its end while the list holds fewer entries than `totalCount`.
    void SetOnRequestMoreToServer(int totalCount, Request request);
    void SetRequestMoreTotalCount(int totalCount) { reqMoreTotalCount_ = totalCount; }
    virtual void OnValueChanged(Vec2 position);

protected:
    /// A request that is not made again until it has been answered.
    struct PendingRequest {
        Request request;
        std::shared_ptr<bool> pending = std::make_shared<bool>(false);

        void Ask() const;
    };

    explicit RecyclingList(int axis) : axis_(axis) {}

    void Follow(Handle<ScrollView> scrollView, ObjectHandle content);
    void ShowVisible();
    void ReleaseAll();
    /// Gives the entry an object, if it has none, and puts that in its place.
    virtual void Attach(int position) = 0;
    virtual void ReturnToPool(const RecycledItem& item, ObjectHandle object) = 0;

    int ItemCount() const { return static_cast<int>(items_.size()); }
    Vec2 ViewSize() const;
    /// How far the view's leading edge is from the content's.
    float ScrolledLength() const;

    const int axis_;
    Handle<ScrollView> scrollView_;
    Handle<Rectangle> content_;
    std::vector<std::shared_ptr<RecycledItem>> items_;

private:
    void Release(RecycledItem& item);

    Range shown_;
    std::function<void(Vec2)> onScrollValueChanged_;
    int reqMoreTotalCount_ = 0;
    PendingRequest more_;
};

} // namespace velmora
