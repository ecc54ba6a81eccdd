#pragma once

#include <functional>
#include <vector>

#include "engine/ui/RecyclingList.h"

namespace twofold {

// The base of the component on the root of a list's cell. A cell is reused for one item after another.
template <class Item>
class SimpleCellView : public Component {
public:
    virtual void UpdateCell(int index, const Item& data) = 0;
};

// Shows a list of items in cells made from one template, whose root has a SimpleCellView for that type of item.
class SimpleScroller : public RecyclingList {
public:
    // Every cell in view is filled anew.
    template <class Item>
    void SetDatas(std::vector<Item> items) {
        const auto data = std::make_shared<const std::vector<Item>>(std::move(items));
        fill_ = [data](Node& cell, int index) {
            auto* view = cell.GetComponent<SimpleCellView<Item>>();
            if (!view) ThrowWrongCell(cell);
            view->UpdateCell(index, data->at(index));
        };
        ResetItems(static_cast<int>(data->size()));
    }
    void ClearActive();

private:
    [[noreturn]] static void ThrowWrongCell(const Node& cell);
    void FillCell(Node& cell, int index) override;

    std::function<void(Node&, int)> fill_;
};

}  // namespace twofold
