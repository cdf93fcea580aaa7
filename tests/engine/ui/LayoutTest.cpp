/*
 * Checks the layout groups, the content fitter and the size queries against places and sizes
 * worked out by hand. A typical test makes a parent with Box, adds a group component, gives it
 * children, rebuilds and compares. Element makes children whose size wishes are plain numbers,
 * while PlacedIn and ExpectPlaced turn screen rectangles into distances from the group's top left
 * corner. Settings and children have to be in place before the rebuild, because the expectations
 * read the rectangles it leaves behind; the last test lets the frame do that work instead.
 * Table-driven tests destroy their group after each case so that groups do not pile up on the
 * shared canvas.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace vz::ui {
namespace {

using LayoutTest = testing::UiTest;

// A value of -1 leaves that wish unstated: the children in the column test name no width and still
// get the full 90 inside the padding. The heights default to -1, so a test of a row need only give
// widths.
RectTransform* Element(RectTransform* parent, float minW, float prefW, float flexW, float minH = -1, float prefH = -1,
                       float flexH = -1) {
    RectTransform* rt = RectTransform::Create("Element", parent);
    auto* le = rt->gameObject()->AddComponent<LayoutElement>();
    le->SetMinWidth(minW);
    le->SetPreferredWidth(prefW);
    le->SetFlexibleWidth(flexW);
    le->SetMinHeight(minH);
    le->SetPreferredHeight(prefH);
    le->SetFlexibleHeight(flexH);
    return rt;
}

// x from the group's left edge and y from its top edge, as the hand computations below count.
struct Placed {
    float left, top, width, height;
};
// Screen y grows upwards, so the distance from the top is the difference of the two upper edges.
// In a group 300 high at y 0, a child whose upper edge is at 290 has top 10. Both rectangles are
// in screen pixels, so the results equal layout units only while the canvas scale is 1.
Placed PlacedIn(RectTransform* group, RectTransform* child) {
    Rect g = group->ScreenRect(), c = child->ScreenRect();
    return {c.x - g.x, g.yMax() - c.yMax(), c.width, c.height};
}
// The tolerance is needed because shares such as 110 / 3 have no exact float. The label names the
// child but not the table row, so a failing case has to be recognised by its expected numbers.
void ExpectPlaced(const Placed& p, Placed want, const char* label) {
    EXPECT_NEAR(p.left, want.left, 1e-3f) << label;
    EXPECT_NEAR(p.top, want.top, 1e-3f) << label;
    EXPECT_NEAR(p.width, want.width, 1e-3f) << label;
    EXPECT_NEAR(p.height, want.height, 1e-3f) << label;
}

// Three children: min 20/20/30, preferred 50/60/40, flexible 0/1/2, padding 10 left and right,
// 5 top and bottom, spacing 10. Totals: min 70 + 20 + 20 = 110, preferred 150 + 20 + 20 = 190.
TEST_F(LayoutTest, HorizontalGroupSharesWidthByPreferenceAndFlexibility) {
    struct Case {
        float width;
        Placed a, b, c;
    };
    // At width 300 the surplus is 300 - 190 = 110, so b gets 60 + 36.667 and c gets 40 + 73.333.
    // At 150 the share is (150 - 110) / (190 - 110) = 0.5, so a gets 20 + 0.5 * 30 = 35. At 80 the
    // children keep 20, 20 and 30, and c ends at 100, outside the group. The height of 40 is what
    // the padding leaves of 50.
    const Case cases[] = {
        // Surplus 110 shared 1:2 over the flexible children: 36.667 each unit.
        {300, {10, 5, 50, 40}, {70, 5, 96.6667f, 40}, {176.6667f, 5, 113.3333f, 40}},
        // Exactly the preferred sizes.
        {190, {10, 5, 50, 40}, {70, 5, 60, 40}, {140, 5, 40, 40}},
        // Half way between minimum and preferred.
        {150, {10, 5, 35, 40}, {55, 5, 40, 40}, {105, 5, 35, 40}},
        // Below the minimum: the minimums, overflowing.
        {80, {10, 5, 20, 40}, {40, 5, 20, 40}, {70, 5, 30, 40}},
    };
    for (const Case& tc : cases) {
        RectTransform* group = Box("Group", 0, 0, tc.width, 50);
        auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
        // The order is left, right, top, bottom. The column and grid tests below use unequal
        // values, where a swap would show.
        h->SetPadding({10, 10, 5, 5});
        h->SetSpacing(10);
        // Expansion is on by default and hands spare width even to children that ask for none, as
        // the last test shows. It has to be off here for a, with flexible width 0, to stay at 50
        // in the widest case.
        h->SetChildForceExpandWidth(false);
        RectTransform* a = Element(group, 20, 50, 0);
        RectTransform* b = Element(group, 20, 60, 1);
        RectTransform* c = Element(group, 30, 40, 2);
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        // These totals come from the children, padding and spacing, not from the group's own
        // width, so the same three numbers hold for every row of the table. The flexible total is
        // 0 + 1 + 2 = 3.
        EXPECT_NEAR(LayoutUtility::GetMinWidth(group), 110, 1e-3f);
        EXPECT_NEAR(LayoutUtility::GetPreferredWidth(group), 190, 1e-3f);
        EXPECT_NEAR(LayoutUtility::GetFlexibleWidth(group), 3, 1e-3f);
        ExpectPlaced(PlacedIn(group, a), tc.a, "a");
        ExpectPlaced(PlacedIn(group, b), tc.b, "b");
        ExpectPlaced(PlacedIn(group, c), tc.c, "c");
        DestroyImmediate(group->gameObject());
    }
}

TEST_F(LayoutTest, ChildAlignmentPlacesRigidChildrenInTheSpareRoom) {
    struct Case {
        TextAnchor align;
        float firstLeft, top;
    };
    // 300x80 group, children 50 and 60 wide and 20 high, spacing 10, padding 10: row width 140.
    const Case cases[] = {{TextAnchor::UpperLeft, 10, 10}, {TextAnchor::MiddleCenter, 90, 30},
                          {TextAnchor::LowerRight, 170, 50}};
    for (const Case& tc : cases) {
        RectTransform* group = Box("Group", 0, 0, 300, 80);
        auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
        h->SetPadding({10, 10, 10, 10});
        h->SetSpacing(10);
        h->SetChildForceExpandWidth(false);
        // With expansion left on in either direction the children would take up the spare room,
        // and there would be nothing for the alignment to distribute.
        h->SetChildForceExpandHeight(false);
        h->SetChildAlignment(tc.align);
        RectTransform* a = Element(group, -1, 50, -1, -1, 20, -1);
        RectTransform* b = Element(group, -1, 60, -1, -1, 20, -1);
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        ExpectPlaced(PlacedIn(group, a), {tc.firstLeft, tc.top, 50, 20}, "a");
        // The second child starts one width and one gap after the first: 50 + 10 = 60.
        ExpectPlaced(PlacedIn(group, b), {tc.firstLeft + 60, tc.top, 60, 20}, "b");
        DestroyImmediate(group->gameObject());
    }
}

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopAndSkipsIgnoredAndInactiveChildren) {
    RectTransform* group = Box("Column", 0, 0, 100, 300);
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({4, 6, 10, 0});
    v->SetSpacing(5);
    v->SetChildForceExpandHeight(false);
    RectTransform* a = Element(group, -1, -1, -1, -1, 40, -1);
    RectTransform* hidden = Element(group, -1, -1, -1, -1, 500, -1);
    // Both 500-high children sit between a and b, so counting either one, or even just its
    // spacing, would push b down from 55.
    hidden->gameObject()->SetActive(false);
    RectTransform* free = Element(group, -1, -1, -1, -1, 500, -1);
    free->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    // The arguments are anchor, pivot, position and size. The lower left corner lands at (3, 3)
    // and the upper edge at 10, which is 300 - 10 = 290 below the column's top.
    free->Place({0, 0}, {0, 0}, {3, 3}, {7, 7});
    RectTransform* b = Element(group, -1, -1, -1, -1, 60, -1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectPlaced(PlacedIn(group, a), {4, 10, 90, 40}, "a");
    // The top is 10 padding + 40 for a + one gap of 5 = 55. The width is 100 less 4 on the left
    // and 6 on the right.
    ExpectPlaced(PlacedIn(group, b), {4, 55, 90, 60}, "b");
    ExpectPlaced(PlacedIn(group, free), {3, 290, 7, 7}, "ignored child stays put");
    // Only a and b count: 10 + 40 + 5 + 60 + 0 = 115.
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(group), 115, 1e-3f);
}

TEST_F(LayoutTest, GroupsThatDoNotControlSizesOnlyMoveTheirChildren) {
    RectTransform* group = Box("Row", 0, 0, 200, 40);
    auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Without control the group leaves the children's own sizes alone, so these come from
    // SetSizeDelta below and must come back unchanged. Forced expansion then widens the cells, not
    // the children.
    h->SetChildControlWidth(false);
    h->SetChildControlHeight(false);
    h->SetChildForceExpandWidth(true);
    h->SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform* a = RectTransform::Create("A", group);
    a->SetSizeDelta({30, 10});
    RectTransform* b = RectTransform::Create("B", group);
    b->SetSizeDelta({50, 20});
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // The 120 left over is split evenly: cells of 30 + 60 and 50 + 60, each child in its cell's middle.
    ExpectPlaced(PlacedIn(group, a), {30, 15, 30, 10}, "a");
    // The first cell runs from 0 to 90 and the second from 90 to 200, so b starts at 90 + (110 -
    // 50) / 2 = 120. Vertically each child is centred by its own height: (40 - 10) / 2 = 15 and
    // (40 - 20) / 2 = 10.
    ExpectPlaced(PlacedIn(group, b), {120, 10, 50, 20}, "b");
}

TEST_F(LayoutTest, GridFillsFromItsStartCorner) {
    // Cells 50x30, spacing 10x5, padding 5 left and top, three columns: a 3x2 block of 170x65.
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Vector2 cells[4];  // left, top of each child
    };
    // The start corner changes only the order of filling; the block itself stays at the upper left
    // padding of the 300x200 grid. From the lower right, the first child takes the third column
    // and second row, 5 + 2 * 60 = 125 and 5 + 35 = 40, and the fourth wraps up to the row above.
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, {{5, 5}, {65, 5}, {125, 5}, {5, 40}}},
        {GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::Axis::Horizontal, {{125, 40}, {65, 40}, {5, 40}, {125, 5}}},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, {{5, 5}, {5, 40}, {65, 5}, {65, 40}}},
    };
    for (const Case& tc : cases) {
        RectTransform* grid = Box("Grid", 0, 0, 300, 200);
        auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
        g->SetCellSize({50, 30});
        g->SetSpacing({10, 5});
        g->SetPadding({5, 0, 5, 0});
        g->SetStartCorner(tc.corner);
        g->SetStartAxis(tc.axis);
        // Vertical filling runs down two rows before the next column.
        g->SetConstraint(tc.axis == GridLayoutGroup::Axis::Horizontal ? GridLayoutGroup::Constraint::FixedColumnCount
                                                                       : GridLayoutGroup::Constraint::FixedRowCount,
                         tc.axis == GridLayoutGroup::Axis::Horizontal ? 3 : 2);
        std::vector<RectTransform*> kids;
        // Four children are one more than a row of three and two full columns of two, so both fill
        // directions have to wrap.
        for (int i = 0; i < 4; ++i) kids.push_back(RectTransform::Create("Cell", grid));
        LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
        for (int i = 0; i < 4; ++i) ExpectPlaced(PlacedIn(grid, kids[i]), {tc.cells[i].x, tc.cells[i].y, 50, 30}, "cell");
        DestroyImmediate(grid->gameObject());
    }
}

TEST_F(LayoutTest, FlexibleGridCountsTheColumnsThatFit) {
    // This is the smallest width that holds four columns. At 229 the division (229 + 10) / 60
    // falls just short of 4, and the fourth cell would move to the second row.
    RectTransform* grid = Box("Grid", 0, 0, 230, 400);
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({50, 50});
    g->SetSpacing({10, 10});
    g->SetChildAlignment(TextAnchor::UpperCenter);
    for (int i = 0; i < 5; ++i) RectTransform::Create("Cell", grid);
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // (230 + 10) / 60 = 4 columns, 4 * 50 + 3 * 10 = 230 wide: exactly the room, nothing to centre.
    EXPECT_NEAR(PlacedIn(grid, RectTransform::Of(grid->transform()->GetChild(3)->gameObject())).left, 180, 1e-3f);
    // The fifth child opens the second row, one cell and one gap down: 50 + 10 = 60. The preferred
    // height follows from the two rows, 2 * 50 + 10 = 110, and so depends on the column count
    // found from the width.
    EXPECT_NEAR(PlacedIn(grid, RectTransform::Of(grid->transform()->GetChild(4)->gameObject())).top, 60, 1e-3f);
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(grid), 110, 1e-3f);
}

TEST_F(LayoutTest, ContentSizeFitterMeasuresTextAndNestedGroups) {
    // Fixed metrics: 10 wide per letter at size 20, lines 24 apart.
    RectTransform* label = Box("Label", 0, 0, 10, 10);
    auto* t = label->gameObject()->AddComponent<Text>();
    t->SetFontSize(20);
    t->SetText("abcd");
    auto* fit = label->gameObject()->AddComponent<ContentSizeFitter>();
    fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The fitter replaces the 10x10 size of the box with the text's own: four letters of 10 and
    // one line of 24.
    LayoutRebuilder::ForceRebuildLayoutImmediate(label);
    EXPECT_EQ(label->size(), Vector2(40, 24));

    // A wrapping label as wide as its column: its height follows the width it was given.
    RectTransform* column = Box("Column", 0, 100, 60, 10);
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({0, 0, 3, 3});
    v->SetChildForceExpandHeight(false);
    column->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The paragraph has no LayoutElement; its Text component reports the preferred height to the
    // group directly.
    RectTransform* para = RectTransform::Create("Para", column);
    auto* pt = para->gameObject()->AddComponent<Text>();
    pt->SetFontSize(20);
    pt->SetText("aaaa bbbb");
    // Widths have to be settled before heights. On one line the text would be 90 wide, but the
    // column gives it 60, so it breaks into two lines of 24. Only then can the column's fitter
    // find 3 + 48 + 3 = 54.
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_EQ(pt->layout().lines.size(), 2u);
    EXPECT_NEAR(para->size().y, 48, 1e-3f);
    EXPECT_NEAR(column->size().y, 54, 1e-3f);

    // Adding a child and rebuilding grows the column at once.
    RectTransform* extra = Element(column, -1, -1, -1, -1, 30, -1);
    (void)extra;
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_NEAR(column->size().y, 84, 1e-3f);
}

// The queries read the components directly, so this test never rebuilds and each setter shows in
// the next query.
TEST_F(LayoutTest, HigherPriorityElementsOverrideAndTiesTakeTheLarger) {
    RectTransform* rt = Box("Both", 0, 0, 10, 10);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetFontSize(20);
    t->SetText("abcdef");  // preferred width 60
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(rt), 60, 1e-3f);
    auto* le = rt->gameObject()->AddComponent<LayoutElement>();
    le->SetPreferredWidth(25);
    // The element outranks the text by default, so its 25 wins although it is smaller.
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(rt), 25, 1e-3f);
    le->SetLayoutPriority(0);
    // At priority 0 the element ties with the text, and the larger of 25 and 60 is taken.
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(rt), 60, 1e-3f);
    le->SetEnabled(false);
    le->SetLayoutPriority(5);
    // A disabled element is passed over whatever its priority; were it counted at 5, the answer
    // would be 25.
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(rt), 60, 1e-3f);
    // The preferred size never reads below the minimum.
    le->SetEnabled(true);
    le->SetMinWidth(80);
    // The element wins again with a preferred width of 25, which its minimum of 80 then lifts.
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(rt), 80, 1e-3f);
}

TEST_F(LayoutTest, TheFrameLaysOutEveryCanvas) {
    RectTransform* group = Box("Row", 0, 0, 200, 40);
    auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    RectTransform* a = Element(group, -1, 10, -1);
    RectTransform* b = Element(group, -1, 10, -1);
    Frames(1);
    // Each child takes its 10 plus half of the spare 180, so b starts at 100 without any explicit
    // rebuild.
    EXPECT_NEAR(PlacedIn(group, b).left, 100, 1e-3f);
    h->SetSpacing(20);
    b->gameObject()->SetActive(false);
    Frames(1);
    // With b switched off there is no gap to leave, so the spacing of 20 costs nothing and a fills
    // the row. Were b still counted, a would get (200 - 20) / 2 = 90.
    EXPECT_NEAR(a->size().x, 200, 1e-3f);
}

}  // namespace
}  // namespace vz::ui
