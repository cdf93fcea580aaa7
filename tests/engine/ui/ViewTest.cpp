/*
 * Drives scroll views, the wheel picker, the tooltip and the folder picker on a 1280x720 canvas at
 * scale 1, so pointer pixels and canvas units are the same. Input goes in through the event
 * system, Frames lets springs, layout and deferred destruction run, and the checks then read
 * positions, texts and what the listeners recorded. Small helpers place the views at fixed spots,
 * and the pointer coordinates in the tests depend on those spots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/FolderPicker.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollWheelPicker.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tooltip.h"
#include "support/TempDir.h"

namespace vz::ui {
namespace {

using ViewTest = testing::UiTest;

// A 200x200 vertical view at (100, 100) onto 600-high content, top aligned.
ScrollRect* View(RectTransform* root) {
    ScrollRect* s = DefaultControls::CreateScrollView(root);
    RectTransform::Of(s->gameObject())->Place({0, 0}, {0, 0}, {100, 100}, {200, 200});
    // Content of 600 in a 200-high view leaves 400 to scroll, the number behind the normalized
    // positions checked later.
    s->content()->SetSizeDelta({0, 600});
    s->SetScrollSensitivity(20);
    // With inertia off the content does not coast on, so exact positions can be checked right
    // after the input.
    s->SetInertia(false);
    return s;
}

TEST_F(ViewTest, ScrollViewMovesWithTheWheelAndStopsAtItsEndsWhenClamped) {
    ScrollRect* s = View(root);
    RectTransform* content = s->content();
    std::vector<float> seen;
    s->onValueChanged().AddListener([&](Vector2 p) { seen.push_back(p.y); });
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 1.0f);
    events().MovePointer({200, 200});
    events().ScrollPointer({0, -1});  // towards the player: further down the list
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 20));
    // Position 1 is the top and 0 the bottom. One notch moves 20 of the 400 scrollable units: 1 -
    // 20 / 400 = 0.95.
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 0.95f);
    Frames(1);
    EXPECT_EQ(seen, std::vector<float>{0.95f});
    s->SetMovementType(ScrollRect::MovementType::Clamped);
    // Three notches back would take the content from 20 to -40; clamping stops it at 0.
    for (int i = 0; i < 3; ++i) events().ScrollPointer({0, 1});
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    s->SetVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 400));
    events().ScrollPointer({0, -1});
    // Already at the bottom, 600 - 200 = 400, so a further notch down has no effect.
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 400));
}

TEST_F(ViewTest, ScrollViewDragsAndSpringsBackWhenElastic) {
    ScrollRect* s = View(root);
    RectTransform* content = s->content();
    // Five steps of 10 pixels: the drag begins after the first, so the content follows 40.
    events().DragPointer({200, 200}, {200, 250}, 5);
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 40));
    // Pulled 100 past the top, the content gives way less and less.
    events().MovePointer({200, 200});
    events().PressPointer();
    // The pointer goes down 140 in all while the content starts at 40, so even a one-to-one pull
    // could not take it below 40 - 140 = -100.
    for (int i = 1; i <= 14; ++i) events().MovePointer({200.0f, 200.0f - 10.0f * i});
    float y = content->anchoredPosition().y;
    EXPECT_LT(y, 0.0f);
    EXPECT_GT(y, -100.0f);
    events().ReleasePointer();
    // No input arrives during these frames and inertia is off, so the way back to the top is the
    // work of the elastic spring.
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

ScrollWheelPicker* Wheel(RectTransform* root, int count) {
    ScrollWheelPicker* p = DefaultControls::CreateScrollWheelPicker(root);
    // Puts the middle of the wheel at (580, 200), the point that CentreLabel probes and the tests
    // press on.
    RectTransform::Of(p->gameObject())->Place({0, 0}, {0, 0}, {500, 100}, {160, 200});
    // Set before the item count, so the call-back is in place for the first rows that the count
    // brings into view.
    p->SetItemContentCallback([](GameObject* item, int index) {
        item->GetComponent<Text>()->SetText("Item " + std::to_string(index));
    });
    p->SetItemCount(count);
    return p;
}

// Finds the selected row by geometry instead of asking the picker for its index, so it also
// catches rows that are drawn in the wrong place or carry a stale label. Returns an empty string
// when no shown row covers the middle.
std::string CentreLabel(ScrollWheelPicker* p) {
    for (GameObject* item : p->shownItems())
        if (RectTransform::Of(item)->ScreenRect().Contains({580, 200})) return item->GetComponent<Text>()->text();
    return "";
}

TEST_F(ViewTest, WheelPickerShowsRowsAroundTheSelectionAndReportsWhereItRests) {
    ScrollWheelPicker* p = Wheel(root, 50);
    std::vector<int> got;
    p->onSelectionChanged().AddListener([&](int i) { got.push_back(i); });
    p->ScrollToIndex(10);
    EXPECT_EQ(p->selectedIndex(), 10);
    EXPECT_EQ(CentreLabel(p), "Item 10");
    // ScrollToIndex changes the selection without telling the listeners, so got holds just what
    // the user's input causes below.
    EXPECT_TRUE(got.empty());
    // Only the rows in view exist, however long the list.
    EXPECT_LE(p->shownItems().size(), 8u);

    // Pulled up 80 pixels (the first 10 go to the drag threshold): 1.75 rows, resting on row 12.
    events().DragPointer({580, 200}, {580, 280}, 8);
    Frames(30);
    // Rows are 40 high, so the 70 pixels left after the threshold make 70 / 40 = 1.75 rows: 10 +
    // 1.75 = 11.75, which settles on 12. One report arrives for the whole drag, with no entry for
    // row 11 on the way.
    EXPECT_EQ(p->selectedIndex(), 12);
    EXPECT_EQ(CentreLabel(p), "Item 12");
    EXPECT_EQ(got, std::vector<int>{12});

    events().ScrollPointer({0, -1});
    Frames(30);
    // One wheel notch moves the selection by one row, from 12 to 13.
    EXPECT_EQ(got, (std::vector<int>{12, 13}));
    // A click on the row above the middle brings it to the middle.
    events().Click({580, 240});
    Frames(30);
    // The click at y = 240 is one row height above the middle at 200. With 13 at rest there, that
    // row is 12.
    EXPECT_EQ(got, (std::vector<int>{12, 13, 12}));
    EXPECT_FLOAT_EQ(p->scrollPosition(), 12.0f);
}

TEST_F(ViewTest, WheelPickerSpringsBackFromItsEndsAndKeepsItsSelectionInRange) {
    ScrollWheelPicker* p = Wheel(root, 5);
    std::vector<int> got;
    p->onSelectionChanged().AddListener([&](int i) { got.push_back(i); });
    p->ScrollToIndex(4);
    events().MovePointer({580, 200});
    events().PressPointer();
    for (int i = 1; i <= 20; ++i) events().MovePointer({580.0f, 200.0f + 10.0f * i});
    EXPECT_GT(p->scrollPosition(), 4.0f);
    // The pull covers 200 pixels, or 5 rows of 40. Following one to one it could reach at most 4 +
    // 5 = 9, well past the last index, 4.
    EXPECT_LT(p->scrollPosition(), 9.0f);
    events().ReleasePointer();
    Frames(30);
    EXPECT_FLOAT_EQ(p->scrollPosition(), 4.0f);
    // The wheel comes to rest on the row it started from, so there is no change to report.
    EXPECT_TRUE(got.empty());
    p->SetItemCount(3);
    // With three items left the last index is 2, so the old selection of 4 is pulled back to it;
    // an empty list has no valid index and gives -1.
    EXPECT_EQ(p->selectedIndex(), 2);
    p->SetItemCount(0);
    EXPECT_EQ(p->selectedIndex(), -1);
    EXPECT_TRUE(p->shownItems().empty());
}

TEST_F(ViewTest, TooltipStaysInsideItsCanvas) {
    Tooltip* tip = Tooltip::ForCanvas(canvas);
    // Asking again for the same canvas returns the existing tooltip and does not make a second
    // one.
    EXPECT_EQ(Tooltip::ForCanvas(canvas), tip);
    // Three points close to corners, where the tooltip has to be shifted to fit, and the middle of
    // the canvas, where it has room. The middle must stay last, because the checks after the loop
    // read the rectangle it leaves behind.
    const Vector2 points[] = {{1275, 715}, {5, 5}, {1275, 2}, {640, 360}};
    for (Vector2 p : points) {
        tip->Show("A helpful hint", p);
        Rect r = RectTransform::Of(tip->gameObject())->ScreenRect();
        EXPECT_GE(r.xMin(), 0.0f) << p.x << "," << p.y;
        EXPECT_GE(r.yMin(), 0.0f) << p.x << "," << p.y;
        EXPECT_LE(r.xMax(), 1280.0f) << p.x << "," << p.y;
        EXPECT_LE(r.yMax(), 720.0f) << p.x << "," << p.y;
        // 14 letters of 9 (size 18) plus 8 of padding each side.
        EXPECT_NEAR(r.width, 14 * 9 + 16, 1e-3f);
    }
    Rect mid = RectTransform::Of(tip->gameObject())->ScreenRect();
    // Away from the edges the tooltip is centred on the point horizontally, and its lower edge
    // sits offset().y above it.
    EXPECT_NEAR(mid.center().x, 640, 1e-3f);
    EXPECT_NEAR(mid.yMin(), 360 + tip->offset().y, 1e-3f);
    // Still inside after a frame of layout.
    tip->Show("A helpful hint", {1275, 715});
    Frames(2);
    EXPECT_LE(RectTransform::Of(tip->gameObject())->ScreenRect().xMax(), 1280.0f);
    EXPECT_EQ(tip->label()->text(), "A helpful hint");
    tip->Hide();
    EXPECT_FALSE(tip->isShowing());
}

// Gives each test its own temporary folder with a known mix of entries. The folder is a member of
// the fixture, so it outlives the test body and TearDown.
class FolderPickerTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        namespace fs = std::filesystem;
        // The path "c/deeper" creates both levels, which gives the tests a folder to step into.
        // ".hidden" is there to be missing from the expected lists.
        for (const char* d : {"b", "A", "c/deeper", ".hidden"}) fs::create_directories(dir.path() / d);
        for (const char* f : {"x.png", "y.txt", "Z.PNG"}) std::ofstream(dir.path() / f) << "x";
    }
    vz::testing::TempDir dir;
};

TEST_F(FolderPickerTest, ListsFoldersStepsInAndOutAndReturnsTheChoice) {
    std::vector<std::string> closed;
    // The call-back writes to a local by reference, so closed has to outlive the picker.
    FolderPicker* p = FolderPicker::Open(canvas, dir.str(), [&](const std::string& path) { closed.push_back(path); });
    ASSERT_NE(p, nullptr);
    // Folder mode leaves out the three files as well as the hidden folder.
    EXPECT_EQ(p->entries(), (std::vector<std::string>{"A", "b", "c"}));
    p->Pick("c");
    EXPECT_EQ(std::filesystem::path(p->currentPath()).filename(), "c");
    EXPECT_EQ(p->entries(), std::vector<std::string>{"deeper"});
    p->Up();
    EXPECT_EQ(p->entries().size(), 3u);
    // Clicking the listed row does the same as picking it.
    Frames(1);
    GameObject* row = nullptr;
    // Folder rows show their name in square brackets, so the row for A is found by the text "[A]"
    // on a button's child.
    for (Button* b : FindObjectsOfType<Button>())
        if (Text* t = b->gameObject()->GetComponentInChildren<Text>(); t && t->text() == "[A]") row = b->gameObject();
    ASSERT_NE(row, nullptr);
    events().Click(RectTransform::Of(row)->ScreenRect().center());
    EXPECT_EQ(std::filesystem::path(p->currentPath()).filename(), "A");
    p->Choose();
    ASSERT_EQ(closed.size(), 1u);
    // The picker hands back a resolved path, so the expected one is resolved too; a temporary
    // folder may be reached through a symbolic link.
    EXPECT_EQ(closed[0], (std::filesystem::weakly_canonical(dir.path() / "A")).string());
    Frames(1);
    EXPECT_EQ(FindObjectOfType<FolderPicker>(), nullptr);
}

TEST_F(FolderPickerTest, PicksFilesByExtensionAndCancelsWithNothing) {
    // A value that no picker hands back, so finding it unchanged later proves that the call-back
    // has not run.
    std::string result = "unset";
    FolderPicker* p = FolderPicker::Open(canvas, dir.str(), [&](const std::string& path) { result = path; },
                                         FolderPicker::Mode::Files, {".png"});
    // Folders come first, then the files. Both the filter and the order ignore case: "Z.PNG"
    // passes ".png", and it follows "x.png" although an upper-case Z sorts before a lower-case x
    // by character code.
    EXPECT_EQ(p->entries(), (std::vector<std::string>{"A", "b", "c", "x.png", "Z.PNG"}));
    EXPECT_FALSE(p->isFolder(3));
    p->Choose();  // no file chosen yet: stays open
    EXPECT_EQ(result, "unset");
    p->Pick("Z.PNG");
    p->Choose();
    EXPECT_EQ(std::filesystem::path(result).filename(), "Z.PNG");

    FolderPicker* q = FolderPicker::Open(canvas, dir.str(), [&](const std::string& path) { result = path; });
    q->Cancel();
    EXPECT_EQ(result, "");
}

TEST_F(FolderPickerTest, AMissingStartFolderFallsBackWithALogLine) {
    // The capture has to exist before Open, which is where the warning is logged.
    LogCapture cap;
    FolderPicker* p = FolderPicker::Open(canvas, (dir.path() / "nope").string(), {});
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "is not a folder"));
    EXPECT_TRUE(std::filesystem::is_directory(p->currentPath()));
    // The path exists but is a file, so Navigate turns it down and returns false.
    EXPECT_FALSE(p->Navigate((dir.path() / "x.png").string()));
}

}  // namespace
}  // namespace vz::ui
