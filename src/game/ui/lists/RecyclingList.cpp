/*
 * Moves a limited set of objects among the entries of a scrolling list. A scroll event reaches
 * OnValueChanged, where ShowVisible compares the new range with the last one, releases the entries
 * that left and attaches those in view. Derived lists supply the range, the placing and the pool.
 */
#include "game/ui/lists/RecyclingList.h"

namespace velmora {

void RecyclingList::PendingRequest::Ask() const {
    if (!request || *pending)
        return;
    *pending = true;
    // The flag goes up before the call, so an answer given at once can still lower it. The
    // callback shares the flag and not the list, so it may run after the list is gone.
    Request{request}([flag = pending] { *flag = false; });
}

void RecyclingList::RefreshAll() const {
    for (const auto& item : std::vector(items_))
        if (item->IsObjectAllocated())
            item->OnAllocateObject(item->obj);
}

void RecyclingList::RefreshByTime() const {
    for (const auto& item : std::vector(items_))
        if (item->IsObjectAllocated())
            item->RefreshByTime();
}

void RecyclingList::SetOnRequestMoreToServer(int totalCount, Request request) {
    reqMoreTotalCount_ = totalCount;
    more_.request = std::move(request);
}

void RecyclingList::OnValueChanged(Vec2 position) {
    if (items_.empty())
        return;
    ShowVisible();
    if (const auto listener = onScrollValueChanged_)
        listener(position);
    if (position[axis_] < 0 && ItemCount() < reqMoreTotalCount_)
        more_.Ask();
}

void RecyclingList::Follow(Handle<ScrollView> scrollView, ObjectHandle content) {
    scrollView_ = scrollView;
    content_ = content->GetOrAddComponent<Rectangle>();
    scrollView_->onValueChanged.Add([list = Handle<RecyclingList>(this)](Vec2 position) {
        if (list)
            list->OnValueChanged(position);
    });
}

void RecyclingList::ShowVisible() {
    const Range next = GetTopIndex();
    const Range before = std::exchange(shown_, next);
    // Releasing comes first, so that entries coming into view can use the objects given back.
    // Going from {2, 5} to {4, 5} releases 2 and 3, then attaches 4 to 8.
    for (int i = std::max(before.first, 0); i < std::min(before.first + before.count, ItemCount()); ++i)
        if (i < next.first || i >= next.first + next.count)
            Release(*items_[i]);
    for (int i = next.first; i < std::min(next.first + next.count, ItemCount()); ++i)
        Attach(i);
}

void RecyclingList::ReleaseAll() {
    for (const auto& item : std::vector(items_))
        Release(*item);
}

void RecyclingList::Release(RecycledItem& item) {
    if (item.IsObjectAllocated())
        ReturnToPool(item, item.DeallocateObject());
}

Vec2 RecyclingList::ViewSize() const {
    return Require(Rectangle::On(scrollView_->Owner())).Size();
}

float RecyclingList::ScrolledLength() const {
    const float position = scrollView_->NormalizedPosition()[axis_];
    // A vertical position is 1 at the top, hence the reversal: at 0.75, content of 1000 in a view
    // of 400 has scrolled 0.25 * 600 = 150.
    return (axis_ == kVertical ? 1 - position : position) * (content_->Size() - ViewSize())[axis_];
}

} // namespace velmora
