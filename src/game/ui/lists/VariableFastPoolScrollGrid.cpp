/*
 * Lays out equal cells in rows and columns and lends objects only to the rows near the view.
 * SetElement fixes the cell size, and adding or clearing cells runs RecalculateContentSize, which
 * sets the column and row counts that GetTopIndex and Attach work with. Idle cells stay under the
 * content, switched off, until GetFromPool hands them out again. ScrollTo and ScrollOffset convert
 * between the normalized position and a distance from the top left.
 */
#include "game/ui/lists/VariableFastPoolScrollGrid.h"

#include "engine/scene/Templates.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/Layout.h"

namespace velmora {

VariableFastPoolScrollGrid::VariableFastPoolScrollGrid(Handle<ScrollView> scrollView, ObjectHandle content,
                                                       Padding padding, Vec2 spacing, int fixedRowColumn)
    : RecyclingList(kVertical), padding_(padding), spacing_(spacing), fixedRowColumn_(fixedRowColumn) {
    if (scrollView->horizontal || !scrollView->vertical)
        Fail("A recycling grid that does not scroll up and down only is not implemented");
    if (const auto layout = content->GetComponent<Layout>())
        layout->SetEnabled(false);
    if (const auto fitter = content->GetComponent<ContentFitter>())
        fitter->SetEnabled(false);
    // The layout is brought up to date before the sizes are read, since RecalculateContentSize
    // derives the number of columns from the content's width.
    Require(Rectangle::On(scrollView->Owner())).RebuildLayout();
    Follow(scrollView, content);

    content_->SetAnchors({0, 1}, {1, 1});
    content_->SetPivot({0, 1});
    content_->SetOffsets({padding_.left, 0}, {-padding_.right, 0});
    RecalculateContentSize();
}

void VariableFastPoolScrollGrid::SetElement(ObjectHandle cellTemplate, int preMadeCount, Vec2 forcedSize) {
    baseObj_ = cellTemplate;
    Rectangle& rectangle = Require(Rectangle::On(*baseObj_));
    // The size is read while the template still has its own anchors. A practically zero forced
    // size counts as none. The columns are not recounted here but on the next AddItems or Clear.
    elementSize_ = SqrLength(forcedSize) < 1e-10f ? rectangle.Size() : forcedSize;
    rectangle.SetAnchors({0, 1}, {0, 1});
    rectangle.SetPivot({0, 1});
    rectangle.SetAnchoredPosition({0, 0});
    baseObj_->SetActive(false);

    objPool_.clear();
    for (int i = 0; i < preMadeCount; ++i)
        objPool_.push_back(MakeCell());
}

void VariableFastPoolScrollGrid::SortItems(
    const std::function<bool(const RecycledItem&, const RecycledItem&)>& comesBefore) {
    // Attach leaves a cell that has an object where it is, so all must be released before the
    // order changes, or cells in view would keep their old places. Sorting does not alter a cell's
    // index.
    ReleaseAll();
    std::ranges::stable_sort(items_, [&](const Item& a, const Item& b) { return comesBefore(*a, *b); });
    ShowVisible();
}

void VariableFastPoolScrollGrid::Clear() {
    ReleaseAll();
    items_.clear();
    RecalculateContentSize();
    ShowVisible();
    ScrollTo(0, padding_.top);
}

void VariableFastPoolScrollGrid::ScrollTo(float x, float y) const {
    const Vec2 travel = content_->Size() - ViewSize();
    // With 600 of travel and a top padding of 20, y 170 gives 1 - 150 / 600 = 0.75. Without
    // vertical travel the view is put at the top.
    scrollView_->SetNormalizedPosition(
        {travel.x > 0 ? (x - padding_.left) / travel.x : 0, travel.y > 0 ? 1 - (y - padding_.top) / travel.y : 1});
}

RecyclingList::Range VariableFastPoolScrollGrid::GetTopIndex() const {
    const float top = ScrolledLength();
    int firstRow = 0;
    // Take rows of 100 with spacing 10, no padding, three columns, 30 cells, a scrolled length of
    // 230 and a view of 300. Rows 0 and 1 end at 100 and 210, so row 2 is first. Row 5 starts at
    // 550, beyond 530, and is the last one included, which gives {6, 12}.
    while (firstRow < rows_ && TopOfRow(firstRow) + elementSize_.y < top)
        ++firstRow;
    const int first = firstRow * columns_;
    if (first >= ItemCount())
        return {};

    // The first row below the view is included, so that it is ready before it shows.
    int lastRow = firstRow + 1;
    while (lastRow < rows_ && TopOfRow(lastRow) < top + ViewSize().y)
        ++lastRow;
    return {first, std::min((lastRow + 1) * columns_, ItemCount()) - first};
}

void VariableFastPoolScrollGrid::OnValueChanged(Vec2 position) {
    RecyclingList::OnValueChanged(position);
    // The list is checked again because the scroll listener, run by the call above, may have
    // emptied it.
    if (!items_.empty() && position.y + ViewSize().y > GetTotalHeight())
        refresh_.Ask();
}

void VariableFastPoolScrollGrid::AddItemInternal(Item cell) {
    Require(cell).index = ItemCount();
    items_.push_back(std::move(cell));
}

void VariableFastPoolScrollGrid::RecalculateContentSize() {
    const float pitch = elementSize_.x + spacing_.x;
    // The last column needs no spacing after it, so one spacing is added to the width: 430 with
    // cells of 100 and spacing 10 gives 440 / 110 = 4 columns.
    const int fitting = pitch > 0 ? TruncateToInt((content_->Size().x + spacing_.x) / pitch) : 1;
    columns_ = std::max(fixedRowColumn_ > 0 ? fixedRowColumn_ : fitting, 1);
    // Ten cells in four columns make 2.5, rounded up to 3 rows. An empty grid still counts one
    // row.
    rows_ = std::max(CeilToInt(static_cast<double>(ItemCount()) / columns_), 1);
    content_->SetSizeDelta({content_->SizeDelta().x, TopOfRow(rows_) - spacing_.y + padding_.bottom});
    content_->SetAnchoredPosition({padding_.left, 0});
}

Vec2 VariableFastPoolScrollGrid::ScrollOffset() const {
    // The reverse of ScrollTo, so that ChangeItems can restore the place. Content smaller than the
    // view counts as no travel.
    const Vec2 travel = glm::max(content_->Size() - ViewSize(), 0.f);
    const Vec2 position = scrollView_->NormalizedPosition();
    return travel * Vec2(position.x, 1 - position.y) + padding_.Leading();
}

ObjectHandle VariableFastPoolScrollGrid::MakeCell() const {
    const ObjectHandle cell = Instantiate(baseObj_, content_->Object());
    Require(Rectangle::On(*cell)).SetSizeDelta(elementSize_);
    return cell;
}

ObjectHandle VariableFastPoolScrollGrid::GetFromPool() {
    if (objPool_.empty())
        return MakeCell();
    const ObjectHandle cell = objPool_.front();
    objPool_.pop_front();
    return cell;
}

void VariableFastPoolScrollGrid::Attach(int position) {
    const Item cell = items_.at(position);
    if (cell->IsObjectAllocated())
        return;
    const ObjectHandle object = GetFromPool();
    object->SetActive(true);
    cell->OnAllocateObject(object);
    // The content is already inset by the left padding, so only the top padding is added, by
    // TopOfRow. In three columns, position 7 is column 1 of row 2.
    const float left = static_cast<float>(position % columns_) * (elementSize_.x + spacing_.x);
    Require(Rectangle::On(*object)).SetAnchoredPosition({left, -TopOfRow(position / columns_)});
}

void VariableFastPoolScrollGrid::ReturnToPool(const RecycledItem&, ObjectHandle object) {
    objPool_.push_back(object);
    object->SetActive(false);
}

} // namespace velmora
