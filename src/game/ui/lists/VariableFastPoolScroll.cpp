/*
 * Shows rows of differing lengths by lending them objects from one pool per template. AddItem
 * collects rows in itemList_, and RefreshArray copies them to items_ and sums their lengths into
 * edges_, from which GetTopIndex finds the rows in view and Attach places them. The three must
 * agree, so RefreshArray has to run after itemList_ changes and before the next ShowVisible. The
 * scroll methods turn a point on the content into the view's normalized position.
 */
#include "game/ui/lists/VariableFastPoolScroll.h"

#include "engine/scene/Templates.h"

namespace velmora {
namespace {

// The result is never negative but may exceed 1. An empty whole gives 0 instead of a division by
// zero.
float ShareOf(float part, float whole) {
    return whole != 0 ? std::max(part / whole, 0.f) : 0;
}

ObjectHandle FirstActive(auto begin, auto end) {
    const auto found = std::find_if(begin, end, [](const ObjectHandle& child) { return child->IsActive(); });
    return found != end ? *found : nullptr;
}

} // namespace

void VariableFastPoolScroll::Init(Handle<ScrollView> scrollView, ObjectHandle content, ObjectHandle contentPool,
                                  const std::vector<ObjectHandle>& templates, float spacing,
                                  const std::vector<float>& forcedLengths) {
    Follow(scrollView, content);
    contentPool_ = contentPool;
    contentPool_->SetActive(false);

    const float spareRows = axis_ == kVertical ? 15 : 5;
    for (const ObjectHandle& original : templates) {
        // Each template adds one pool, so pools_.size() is the index of the template at hand. A
        // forced list that is too short throws here.
        const float length = forcedLengths.empty() ? Require(Rectangle::On(*original)).Size()[axis_] + spacing
                                                   : forcedLengths.at(pools_.size());
        // A view of 600 and rows of 100 give 6 + 15 = 21 objects when vertical. A length of zero
        // or less gives none, and Attach then throws for that type.
        const int count = length > 0 ? TruncateToInt(ViewSize()[axis_] / length + spareRows) : 0;
        Pool& pool = pools_.emplace_back(Pool{length});
        // The copies are made from an active original because Attach only moves them and never
        // activates them. Until then the inactive pool parent keeps them hidden.
        original->SetActive(true);
        for (int i = 0; i < count; ++i)
            pool.idle.push_back(Instantiate(original, contentPool_));
        original->SetActive(false);
    }
    SetContentLength(0);
}

void VariableFastPoolScroll::AddItem(Item item, bool refreshArray) {
    const float length = pools_.at(Require(item).typeIndex).rowLength;
    itemList_.push_back(std::move(item));
    if (refreshArray)
        RefreshArray();
    // The content grows at once even when the row is not yet in items_, so a batch can be added
    // first and indexed once at the end.
    SetContentLength(content_->SizeDelta()[axis_] + length);
}

void VariableFastPoolScroll::RefreshArray() {
    items_.assign(itemList_.begin(), itemList_.end());
    // There is one edge more than there are rows: lengths 100, 150 and 50 give {0, 100, 250, 300}.
    edges_ = {0};
    for (const Item& item : itemList_)
        edges_.push_back(edges_.back() + pools_[item->typeIndex].rowLength);
}

void VariableFastPoolScroll::Clear() {
    // ReleaseAll walks items_, so it must run before RefreshArray empties that list, or the
    // objects would not return to their pools.
    ReleaseAll();
    itemList_.clear();
    content_->SetSizeDelta({0, 0});
    RefreshArray();
    ShowVisible();
    ScrollTo(0, 0);
}

void VariableFastPoolScroll::ScrollTo(float x, float y) const {
    const Vec2 point(x, y);
    ScrollAlong(ShareOf(point[axis_], content_->SizeDelta()[axis_]), point);
}

void VariableFastPoolScroll::ScrollToCenter(float x, float y, float extra) const {
    const Vec2 view = ViewSize();
    // With y 500, a view of 400 and extra 50, the bottom edge goes to 250, which puts the middle
    // at 450.
    if (axis_ == kVertical)
        ScrollEdgeTo(x, y - view.y / 2 - extra);
    else
        ScrollEdgeTo(x + view.x / 2 + extra, y);
}

void VariableFastPoolScroll::ScrollEdgeTo(float x, float y) const {
    const Vec2 edge(x, y);
    ScrollAlong(ShareOf(edge[axis_], (content_->Size() - ViewSize())[axis_]), edge);
}

void VariableFastPoolScroll::ScrollAlong(float share, Vec2 point) const {
    const int across = 1 - axis_;
    Vec2 position;
    position[axis_] = share;
    position[across] = ShareOf(point[across], (content_->SizeDelta() - ViewSize())[across]);
    scrollView_->SetNormalizedPosition(position);
}

RecyclingList::Range VariableFastPoolScroll::GetTopIndex() const {
    const float start = ScrolledLength();
    const float end = start + ViewSize()[axis_] + addObjectEndCheckSize_;
    int first = 0;
    // With edges {0, 100, 250, 300}, start 120 and end 260, row 0 ends too early and rows 1 and 2
    // both begin before the end, so the range is {1, 2}.
    while (first < ItemCount() && edges_[first + 1] < start)
        ++first;
    if (first == ItemCount())
        return {};
    int past = first + 1;
    while (past < ItemCount() && edges_[past] < end)
        ++past;
    return {first, past - first};
}

ObjectHandle VariableFastPoolScroll::GetFirstChild() const {
    const auto& children = content_->Owner().Children();
    return FirstActive(children.begin(), children.end());
}

ObjectHandle VariableFastPoolScroll::GetLastChild() const {
    const auto& children = content_->Owner().Children();
    return FirstActive(children.rbegin(), children.rend());
}

void VariableFastPoolScroll::Attach(int position) {
    const Item item = itemList_.at(position);
    if (!item->IsObjectAllocated()) {
        std::deque<ObjectHandle>& idle = pools_[item->typeIndex].idle;
        // Running out is an error here, as the pools do not grow after Init. The throw comes
        // before the row or the pool has changed.
        if (idle.empty())
            throw std::out_of_range(fmt::format("The list has no object left for a row of type {}", item->typeIndex));
        const ObjectHandle object = idle.front();
        idle.pop_front();
        object->SetParent(content_->Object(), false);
        item->OnAllocateObject(object);

        Rectangle& rectangle = Require(Rectangle::On(*object));
        Vec2 place = rectangle.AnchoredPosition();
        place[axis_] = axis_ == kVertical ? -edges_[position] : edges_[position];
        rectangle.SetAnchoredPosition(place);
    }
    // This also runs for rows that already had an object. ShowVisible attaches in ascending order,
    // so the children end up in row order, which GetFirstChild and GetLastChild rely on.
    item->obj->SetAsLastSibling();
}

void VariableFastPoolScroll::ReturnToPool(const RecycledItem& item, ObjectHandle object) {
    pools_[static_cast<const VariableFastPoolScrollItem&>(item).typeIndex].idle.push_back(object);
    object->SetParent(contentPool_, false);
}

void VariableFastPoolScroll::SetContentLength(float length) const {
    Vec2 size = content_->SizeDelta();
    size[axis_] = length;
    content_->SetSizeDelta(size);
}

} // namespace velmora
