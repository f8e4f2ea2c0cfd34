#pragma once

#include "game/ui/lists/RecyclingList.h"

#include <deque>

namespace velmora {

/// A row of a VariableFastPoolScroll. Its `index` is its maker's own.
class VariableFastPoolScrollItem : public RecycledItem {
public:
    VariableFastPoolScrollItem(int templateIndex, int dataIndex) : typeIndex(templateIndex) { index = dataIndex; }

    /// Which of the list's templates draws it.
    const int typeIndex;
};

/// A recycling column of rows made from several templates of different heights. Init makes every object that it will
/// ever use. The content must hang from the top of the view, and each template from the top of the content.
class VariableFastPoolScroll : public RecyclingList {
public:
    using Item = std::shared_ptr<VariableFastPoolScrollItem>;

    VariableFastPoolScroll() : RecyclingList(kVertical) {}

    /// A row takes its template's length and the spacing, or else the length forced for its template.
    void Init(Handle<ScrollView> scrollView, ObjectHandle content, ObjectHandle contentPool,
              const std::vector<ObjectHandle>& templates, float spacing, const std::vector<float>& forcedLengths = {});
    /// How far past the end of the view rows get their objects.
    void SetAddObjectEndCheckSize(float length) { addObjectEndCheckSize_ = length; }

    int GetCount() const { return static_cast<int>(itemList_.size()); }
    /// Shows nothing by itself; without `refreshArray` the row is not even placed until RefreshArray.
    void AddItem(Item item, bool refreshArray);
    template <class Row> void AddItems(const std::vector<std::shared_ptr<Row>>& rows) {
        for (const auto& row : rows)
            AddItem(row, false);
        RefreshArray();
        ShowVisible();
    }
    void RefreshArray();
    void Clear();

    /// Positions are measured from the content's bottom left.
    void ScrollTo(float x, float y) const;
    /// Brings the height `y - extra` to the middle of the view.
    void ScrollToCenter(float x, float y, float extra) const;
    /// Brings the view's bottom edge to the height `y` (its left edge to `x`, from left to right).
    void ScrollEdgeTo(float x, float y) const;

    Range GetTopIndex() const override;
    ObjectHandle GetFirstChild() const;
    ObjectHandle GetLastChild() const;
    bool IsZeroScrollPosition() const { return scrollView_->NormalizedPosition().y <= 0.01f; }
    bool isContentSizeYZero() const { return content_->SizeDelta().y <= 0; }

protected:
    explicit VariableFastPoolScroll(int axis) : RecyclingList(axis) {}

private:
    struct Pool {
        float rowLength = 0;
        std::deque<ObjectHandle> idle;
    };

    void Attach(int position) override;
    void ReturnToPool(const RecycledItem& item, ObjectHandle object) override;
    void SetContentLength(float length) const;
    void ScrollAlong(float share, Vec2 point) const;

    ObjectHandle contentPool_;
    std::vector<Pool> pools_;
    std::vector<Item> itemList_;
    /// Where each row of `items_` starts, and where the last one ends.
    std::vector<float> edges_;
    float addObjectEndCheckSize_ = 0;
};

/// The same from left to right. ScrollToCenter puts the view's left edge half a view past `x + extra`.
class VariableFastPoolScrollH : public VariableFastPoolScroll {
public:
    VariableFastPoolScrollH() : VariableFastPoolScroll(kHorizontal) {}
};

} // namespace velmora
