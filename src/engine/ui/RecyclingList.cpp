/*
 * Shows a long list through a small set of row nodes that are handed on as the content scrolls. On
 * each pass Follow measures the content, lets ScrollView place it for the current offset, works
 * out which rows are in view and has ShowRows assign nodes to them. A row is filled when it takes
 * on a new index and is left alone while it keeps it. Marking rows as unused is therefore how
 * ResetItems and a change of width force a refill.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Grid.h"

namespace twofold {
namespace {

// Spans the parent's top edge with the pivot in the top left corner, so positions further down are
// negative in y.
constexpr Placement kAlongTop{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0, 1}};

}  // namespace

void RecyclingList::Bind(Binder& bind) {
    bind.Required("cell", cell_);
    bind.Field("columns", wantedColumns_);
    bind.Field("gap", gap_);
    bind.Field("padding", padding_);
}

std::vector<Node*> RecyclingList::VisibleCells() const {
    std::vector<Node*> cells;
    if (!content_) return cells;
    for (const Node* row : content_->Children()) {
        if (row->IsActive()) std::ranges::copy_if(row->Children(), std::back_inserter(cells), &Node::IsActive);
    }
    return cells;
}

void RecyclingList::VisitEveryItem(const std::function<void(const Node& cell)>& visit) {
    if (width_ <= 0) return;
    if (!sample_) {
        sample_ = cell_->InstantiateInactive(GetNode());
        sample_->SetName(sample_->Name() + " (sample)");
    }
    sample_->SetSize(cellSize_);
    for (int index = 0; index < count_; ++index) {
        Guarded([&] {
            FillCell(*sample_, index);
            visit(*sample_);
        });
    }
}

// Rows are only marked, so their nodes and cells are reused. Before the list is created or live
// the count is just stored, and OnEnable lays it out later.
void RecyclingList::ResetItems(int count) {
    count_ = count;
    ++generation_;
    ReleaseRows();
    if (content_ && IsLive()) Follow();
}

void RecyclingList::OnCreate() {
    Node* viewport = Node::Create("ViewPort", GetNode());
    viewport->SetPlacement(Placement::Fill());
    content_ = Node::Create("Content", viewport);
    content_->SetPlacement(kAlongTop);
    // The base class reads content_ and its parent, so both nodes must exist by now.
    ScrollView::OnCreate();

    Node* sample = cell_->InstantiateInactive();
    cellSize_ = sample->Size() * sample->Scale();
    // Differing horizontal anchors mean that the cell takes its width from its parent, so
    // MeasureContent works the width out instead.
    cellStretches_ = sample->GetPlacement().anchorMin.x != sample->GetPlacement().anchorMax.x;
    sample->Destroy();
    if (cellSize_.y <= 0) Log::Error("The cell {} of {} has no height", cell_->Name(), GetNode()->Path());
}

void RecyclingList::Follow() {
    // The height is tested first, so returning for a cell without height does not leave following_
    // set. The flag turns away a nested call from a cell being filled.
    if (cellSize_.y <= 0 || std::exchange(following_, true)) return;
    // The content's height decides the scroll range, and that may move the offset, so rows are
    // chosen only after both steps.
    MeasureContent();
    ScrollView::Follow();
    const float pitch = cellSize_.y + gap_.y;
    const float top = Offset() - padding_.top;
    // With cells 100 high, gap 10, top padding 20, offset 250 and a view of 300, `top` is 230. The
    // first row is 240 / 110, cut to 2, and the end is 530 / 110, rounded up to 5, so rows 2 to 4
    // show. Adding the gap drops a row once its cells are out of view, though the gap below it is
    // not.
    ShowRows(std::max(0, static_cast<int>((top + gap_.y) / pitch)),
             std::min(RowCount(), static_cast<int>(std::ceil((top + GetNode()->Size().y) / pitch))));
    following_ = false;
}

void RecyclingList::MeasureContent() {
    const float width = GetNode()->Size().x - padding_.left - padding_.right;
    if (std::exchange(width_, width) != width) {
        ReleaseRows();
        ++generation_;
    }
    // Must precede RowCount, which divides by columns_. A set number wins; otherwise stretching
    // cells get one column and fixed cells as many as fit.
    columns_ = wantedColumns_ > 0 ? wantedColumns_ : cellStretches_ ? 1 : CellsThatFit(width, cellSize_.x, gap_.x);
    // A width of 620 with gap 10 and 3 columns gives 630 / 3 - 10 = 200, and 3 cells with 2 gaps
    // fill 620 again.
    if (cellStretches_) cellSize_.x = (width + gap_.x) / static_cast<float>(columns_) - gap_.x;
    const float rows = static_cast<float>(RowCount()) * (cellSize_.y + gap_.y) - gap_.y;
    content_->SetSize({GetNode()->Size().x, rows + padding_.top + padding_.bottom});
}

void RecyclingList::ShowRows(int first, int end) {
    // Rows that left the view are freed before any is requested, so scrolling reuses them instead
    // of creating nodes.
    for (CellRow& row : rows_) {
        if (row.index < first || row.index >= end) row.index = kUnused;
    }
    for (int index = first; index < end; ++index) {
        const auto shown = std::ranges::find(rows_, index, &CellRow::index);
        const bool isNew = shown == rows_.end();
        // `shown` must not be used after SpareRow, which may grow rows_ and invalidate it; hence
        // isNew.
        CellRow& row = isNew ? SpareRow() : *shown;
        row.index = index;
        row.node->SetSiblingIndex(index - first);
        if (isNew) Guarded([&] { FillRow(*row.node, index); });
    }
    for (const CellRow& row : rows_) row.node->SetActive(row.index != kUnused);
}

RecyclingList::CellRow& RecyclingList::SpareRow() {
    // The topmost, so that new items leave every cell where it was, also one that is being pressed.
    const auto rank = [](const CellRow& row) { return std::pair(row.index != kUnused, row.node->SiblingIndex()); };
    // False sorts before true, so unused rows come first, the topmost leading. If even the
    // smallest is in use, there is no spare.
    const auto spare = std::ranges::min_element(rows_, {}, rank);
    if (spare != rows_.end() && spare->index == kUnused) return *spare;
    Node* node = Node::Create(GetNode()->Name() + "_CellGroupPrefab(Clone)", content_);
    node->SetPlacement(kAlongTop);
    return rows_.emplace_back(CellRow{node});
}

void RecyclingList::FillRow(Node& row, int rowIndex) {
    const Vec2 pitch = cellSize_ + gap_;
    row.SetSize({content_->Size().x, cellSize_.y});
    row.SetAnchoredPosition({0, -padding_.top - static_cast<float>(rowIndex) * pitch.y});
    row.SetActive(true);
    while (std::ssize(row.Children()) < columns_) cell_->InstantiateInactive(&row);

    // Centres the columns in the width: two cells of 200 with gap 10 in 620 leave 210, so they
    // start 105 past the left padding.
    const float left = padding_.left + (width_ - static_cast<float>(columns_) * pitch.x + gap_.x) / 2;
    // Goes over all children and not just columns_, so cells left from a layout with more columns
    // are switched off. With 7 items in 3 columns, row 2 shows item 6 and hides its other two
    // cells.
    for (int column = 0; column < std::ssize(row.Children()); ++column) {
        Node& cell = *row.Children()[column];
        const int index = rowIndex * columns_ + column;
        cell.SetActive(column < columns_ && index < count_);
        if (!cell.IsActive()) continue;
        if (cellStretches_) cell.SetSize({cellSize_.x, cell.Size().y});
        const Vec2 corner{left + static_cast<float>(column) * pitch.x, -cellSize_.y};
        // The corner is the cell's bottom left, measured from the row's top left; adding the
        // pivot's share of the size gives the position for any pivot.
        cell.SetLocalPosition(corner + cell.GetPlacement().pivot * cellSize_);
        FillCell(cell, index);
    }
}

void RecyclingList::ReleaseRows() {
    for (CellRow& row : rows_) row.index = kUnused;
}

}  // namespace twofold
