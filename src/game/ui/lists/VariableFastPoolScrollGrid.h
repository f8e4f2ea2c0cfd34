#pragma once

#include "game/ui/lists/RecyclingList.h"

#include <deque>

namespace velmora {

/// A recycling grid of equal cells in a view that scrolls up and down. It places the cells itself, so it switches off
/// any layout that the content has. Its pool grows as needed.
class VariableFastPoolScrollGrid : public RecyclingList {
public:
    /// The grid sets a cell's `index` to its position when it is added.
    using VariableFastPoolScrollGridItem = RecycledItem;
    using Item = std::shared_ptr<RecycledItem>;

    /// Below 1, `fixedRowColumn` asks for as many columns as fit. Throws for a view that scrolls sideways.
    VariableFastPoolScrollGrid(Handle<ScrollView> scrollView, ObjectHandle content, Padding padding, Vec2 spacing,
                               int fixedRowColumn);

    /// Cells have the template's size unless another is forced.
    void SetElement(ObjectHandle cellTemplate, int preMadeCount, Vec2 forcedSize = {});

    int GetCount() const { return ItemCount(); }
    float GetTotalHeight() const { return content_->Size().y; }
    void AddItem(Item cell) { AddItems(std::vector{std::move(cell)}); }
    template <class Cell> void AddItems(const std::vector<std::shared_ptr<Cell>>& cells) {
        for (const auto& cell : cells)
            AddItemInternal(cell);
        RecalculateContentSize();
        ShowVisible();
    }
    /// Replaces all cells and stays where it was scrolled to.
    template <class Cell> void ChangeItems(const std::vector<std::shared_ptr<Cell>>& cells) {
        const Vec2 offset = ScrollOffset();
        Clear();
        AddItems(cells);
        ScrollTo(offset.x, offset.y);
    }
    void SortItems(const std::function<bool(const RecycledItem&, const RecycledItem&)>& comesBefore);
    void Clear();

    /// From the content's top left, margins included.
    void ScrollTo(float x, float y) const;
    /// Asked when the cells do not fill the view.
    void SetOnRefreshToServer(Request request) { refresh_.request = std::move(request); }

    Range GetTopIndex() const override;
    void OnValueChanged(Vec2 position) override;

private:
    void AddItemInternal(Item cell);
    void RecalculateContentSize();
    Vec2 ScrollOffset() const;
    float TopOfRow(int row) const { return padding_.top + static_cast<float>(row) * (elementSize_.y + spacing_.y); }
    ObjectHandle MakeCell() const;
    ObjectHandle GetFromPool();
    void Attach(int position) override;
    void ReturnToPool(const RecycledItem& item, ObjectHandle object) override;

    const Padding padding_;
    const Vec2 spacing_;
    const int fixedRowColumn_;
    ObjectHandle baseObj_;
    Vec2 elementSize_;
    int rows_ = 1;
    int columns_ = 1;
    std::deque<ObjectHandle> objPool_;
    PendingRequest refresh_;
};

} // namespace velmora
