/*
 * Drives a scrolling list of numbered cells and checks which numbers are on show, how often cells
 * are filled and whether their nodes are reused. BuildList registers a cell template and builds
 * the list around it; the tests then set data, scroll and read the numbers back from the visible
 * cells. The fill count is global because the list, not the test, creates the cells.
 */
#include "foundation/ui/SimpleScroller.h"

#include <numeric>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Stage.h"
#include "support/engine/UiTest.h"

namespace twofold {
namespace {

int fills = 0;

class NumberCell : public SimpleCellView<int> {
public:
    void UpdateCell(int, const int& data) override {
        number = data;
        ++fills;
    }
    // No data set here contains -1, so a cell shown without being filled stands out.
    int number = -1;
};
TWOFOLD_COMPONENT(NumberCell);

std::vector<int> Numbers(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

class SimpleScrollerTest : public UiTest {
protected:
    void BuildList(const std::string& cellPlacement, const std::string& listAttributes = "") {
        AddAsset("templates/Cell.xml", "<node " + cellPlacement + "><NumberCell/></node>");
        BuildUi(R"(<node name="Content" size="320 300" )" + listAttributes +
                R"(><SimpleScroller cell="Cell" gap="10"/></node>)");
        list = Get<SimpleScroller>("Content");
        fills = 0;
    }
    std::vector<int> Shown() const {
        std::vector<int> numbers;
        for (const Node* cell : list->VisibleCells()) numbers.push_back(cell->GetComponent<NumberCell>()->number);
        return numbers;
    }

    SimpleScroller* list = nullptr;
};

TEST_F(SimpleScrollerTest, ALongGridFillsOnlyTheCellsInViewAndReusesThem) {
    BuildList(R"(size="100 90")");
    list->SetDatas(Numbers(0, 10000));
    RunFrames(3);
    // Cells 100 wide with a gap of 10 fit three times into 320. Rows start every 100, so 300 of
    // height shows three of them, nine cells in all.
    EXPECT_EQ(Shown(), Numbers(0, 9));
    EXPECT_EQ(fills, 9);

    list->ScrollTo(150);
    // The view now spans 150 to 450, which cuts through rows 1 to 4: twelve cells, starting at
    // number 3. This is the largest set shown, so the node count taken next must not grow later.
    EXPECT_EQ(Shown(), Numbers(3, 12));
    const int nodes = Stage::Get().NodeCount();
    list->ScrollTo(1e9f);
    EXPECT_EQ(Shown().back(), 9999);
    list->ScrollTo(50);
    EXPECT_EQ(Shown(), Numbers(0, 12));
    EXPECT_EQ(Stage::Get().NodeCount(), nodes);
}

TEST_F(SimpleScrollerTest, NewItemsKeepTheScrollAsFarAsTheyReach) {
    BuildList(R"(fill="x" height="90")");
    list->SetDatas(Numbers(0, 100));
    list->ScrollTo(1000);
    const std::vector<Node*> cells = list->VisibleCells();
    list->SetDatas(Numbers(500, 100));
    // At 1000 with rows every 100, item 10 is on top, and the new data begins at 500.
    EXPECT_EQ(Shown(), Numbers(510, 3));
    EXPECT_EQ(list->VisibleCells(), cells);

    // Two rows are only 190 tall in a view of 300, so the old scroll of 1000 cannot be kept and
    // the list returns to its top.
    list->SetDatas(Numbers(0, 2));
    EXPECT_EQ(Shown(), Numbers(0, 2));
    EXPECT_EQ(At("Content/ViewPort/Content/Content_CellGroupPrefab(Clone)/Cell(Clone)")->WorldRect(),
              (Rect{{-160, 60}, {160, 150}}));
    list->ClearActive();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SimpleScrollerTest, ItemsSetWhileHiddenAppearWithTheList) {
    BuildList(R"(size="100 90")", R"(active="false")");
    list->SetDatas(Numbers(0, 4));
    At("Content")->SetActive(true);
    EXPECT_EQ(Shown(), Numbers(0, 4));
}

}  // namespace
}  // namespace twofold
