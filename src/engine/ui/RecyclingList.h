#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/ScrollView.h"

namespace twofold {

// A vertical list or grid of any length that has nodes only for the rows in view. It builds
// ViewPort/Content/<its name>_CellGroupPrefab(Clone)/<cell>(Clone) below its node, with the rows in order.
class RecyclingList : public ScrollView {
public:
    void Bind(Binder& bind) override;

    int Count() const { return count_; }
    // The cells in view, in order.
    std::vector<Node*> VisibleCells() const;
    // Changes each time the items are set anew or the cells change their width.
    std::uint64_t Generation() const { return generation_; }
    // Fills a cell out of view with each item in turn, for whoever must know something of all of them, such as the
    // size at which all their texts fit. Nothing is visited before the list was first laid out.
    void VisitEveryItem(const std::function<void(const Node& cell)>& visit);

protected:
    // Has every cell in view filled anew. The list stays scrolled as far as the new length allows.
    void ResetItems(int count);
    virtual void FillCell(Node& cell, int index) = 0;

private:
    static constexpr int kUnused = -1;
    struct CellRow {
        Ref<Node> node;
        int index = kUnused;
    };

    void OnCreate() override;
    void OnEnable() override { Follow(); }
    void Follow() override;
    void MeasureContent();
    void ShowRows(int first, int end);
    CellRow& SpareRow();
    void FillRow(Node& row, int rowIndex);
    void ReleaseRows();
    int RowCount() const { return (count_ + columns_ - 1) / columns_; }

    TemplatePtr cell_;
    // Zero is as many as fit.
    int wantedColumns_ = 0;
    Vec2 gap_{};
    Insets padding_;

    int count_ = 0;
    int columns_ = 1;
    float width_ = 0;
    Vec2 cellSize_{};
    bool cellStretches_ = false;
    std::vector<CellRow> rows_;
    std::uint64_t generation_ = 0;
    // The cell that `VisitEveryItem` fills; it stays inactive.
    Ref<Node> sample_;
    // Filling a cell may set new items; they are then shown in the next pass.
    bool following_ = false;
};

}  // namespace twofold
