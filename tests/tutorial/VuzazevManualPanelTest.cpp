/*
 * Writes a small manual with its pictures into a temporary resource folder, opens it through the
 * overlay host and compares what the panel built from it: index labels, the elements of a chapter,
 * the vehicle list and the text chosen for a language. The files have to be in place before the
 * manual is shown, because showing it reads them. The first chapter is selected only at the end of
 * that frame, so a frame is run before anything is checked. From there the tests move on with
 * SelectChapter, an index click, or by hiding and showing the manual.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "core/GameResources.h"
#include "core/SettingsManager.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestFiles.h"
#include "tutorial/VuzazevManualImage.h"
#include "tutorial/VuzazevManualIndex.h"
#include "tutorial/VuzazevManualLink.h"
#include "tutorial/VuzazevManualPanel.h"
#include "tutorial/VuzazevManualParagraph.h"
#include "tutorial/VuzazevManualParagraphImage.h"
#include "tutorial/VuzazevManualVehicle.h"

namespace vz::game::testing {
namespace {

// Ten chapters: the first shows one of each element, the fourth (index 3) and the ninth (index 8)
// are the vehicle and the centred chapter, the fifth has no title of its own.
std::string FixtureManual() {
    std::string text = "Outside any chapter.\n";
    // Yields six elements: three paragraphs, two pictures and the link. The missing stand-alone
    // picture and the loose text between paragraphs add none. The picture is named once as
    // "wide.png" and once as "wide", so both forms must find the same file, and the line break
    // after an img tag must not end up in the body.
    text += "<chapter><title>Start</title>"
            "<p><title>Plain</title>Body one</p>"
            " hidden between "
            "<p><title>With picture</title><img>wide.png</img>\r\nPicture body</p>"
            "<p><img>nothere</img>\nNo picture body</p>"
            "<img>wide</img><img>small.png</img><img>missing</img>"
            "<url>mailto:team@example.com</url>"
            "</chapter>\n";
    // The number in the text equals the chapter's index, so index 6 shows "Text 6". Index 4 has
    // only a paragraph title, which the index list then uses as its label.
    for (int i = 1; i < 10; ++i) {
        if (i == 4) {
            text += "<chapter><p><title>Para title</title>Fifth</p></chapter>\n";
        } else {
            text += "<chapter><title>Chapter " + std::to_string(i) + "</title><p>Text " + std::to_string(i) +
                    "</p></chapter>\n";
        }
    }
    return text;
}

class ManualPanelTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        std::filesystem::create_directories(resources.path() / "Manual");
        // Called without options, copy takes the files directly inside the folder and does not
        // descend into subfolders.
        std::filesystem::copy(std::string(VZ_SOURCE_DIR) + "/data/sprites", resources.path() / "sprites");
        vz::testing::WriteFile(resources.path() / "Manual" / "guide-English.txt", FixtureManual());
        WritePicture("wide", 2000, 600);
        WritePicture("small", 100, 30);
        AppPaths::SetResourceRoot(resources.path());
        // Resources cached under another root must not be served for the files just written;
        // TearDown clears the cache again for the same reason.
        GameResources::ClearCache();
    }
    void TearDown() override {
        // Root and cache are reset while the temporary folder still exists, as the member
        // resources is destroyed only after TearDown.
        AppPaths::SetResourceRoot({});
        GameResources::ClearCache();
        OverlayTest::TearDown();
    }
    // Returns void because ASSERT_TRUE can be used only in such functions; a failed write ends
    // this helper and marks the test as failed.
    void WritePicture(const std::string& name, int w, int h) {
        Texture2D t(w, h);
        ASSERT_TRUE(FileSystem::WriteFileAtomic(resources.path() / "Manual" / (name + ".png"), t.EncodeToPNG()));
    }
    // Opens the manual through the host and lets the end of the frame select the first chapter.
    VuzazevManualPanel* OpenManual() {
        VuzazevOverlay* host = Host();
        host->ShowManual(true);
        Frames(1);
        return host->manual->GetComponent<VuzazevManualPanel>();
    }
    static std::vector<std::string> Labels(const VuzazevManualPanel& panel) {
        std::vector<std::string> labels;
        for (const auto& i : panel.indices) labels.push_back(i->textObject->text());
        return labels;
    }
    // Recognises the highlight by the text colour alone, so the hex value here has to match the
    // one the panel uses. One flag per index entry lets a test check that exactly one is lit.
    static std::vector<bool> Selected(const VuzazevManualPanel& panel) {
        std::vector<bool> selected;
        for (const auto& i : panel.indices) selected.push_back(i->textObject->color() == Utilities::HexToColor("D1D424"));
        return selected;
    }

    vz::testing::TempDir resources;
};

TEST_F(ManualPanelTest, IndexListsEveryChapterAndHighlightsTheSelectedOne) {
    VuzazevManualPanel* panel = OpenManual();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Labels(*panel), (std::vector<std::string>{"Start", "Chapter 1", "Chapter 2", "Chapter 3", "Para title",
                                                        "Chapter 5", "Chapter 6", "Chapter 7", "Chapter 8",
                                                        "Chapter 9"}));
    std::vector<bool> firstOnly(10, false);
    firstOnly[0] = true;
    EXPECT_EQ(Selected(*panel), firstOnly);
    // The divider belongs between entries: with ten chapters, entries 0 to 8 show it and entry 9
    // does not.
    for (size_t i = 0; i < panel->indices.size(); ++i)
        EXPECT_EQ(panel->indices[i]->div->activeSelf(), i + 1 < panel->indices.size()) << i;

    panel->indices[6]->Click();
    std::vector<bool> seventh(10, false);
    seventh[6] = true;
    EXPECT_EQ(Selected(*panel), seventh);
    // The new chapter has a single paragraph, so a count of 1 also shows that the six elements of
    // the first chapter were taken out of the list.
    ASSERT_EQ(panel->activeElements.size(), 1u);
    EXPECT_EQ(panel->activeElements[0]->GetComponent<VuzazevManualParagraph>()->body->text(), "Text 6");
}

TEST_F(ManualPanelTest, FirstChapterShowsItsElementsInTextOrder) {
    // Has to exist before the manual opens, because the missing picture is reported while the
    // first chapter is being built.
    LogCapture log;
    VuzazevManualPanel* panel = OpenManual();
    ASSERT_EQ(panel->activeElements.size(), 6u) << "the missing stand-alone picture adds nothing";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't find Manual/missing"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "a missing paragraph picture is no error";

    auto* plain = panel->activeElements[0]->GetComponent<VuzazevManualParagraph>();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->header->text(), "Plain");
    EXPECT_EQ(plain->body->text(), "Body one");
    EXPECT_EQ(plain->body->alignment(), ui::TextAnchor::UpperLeft);

    auto* pictured = panel->activeElements[1]->GetComponent<VuzazevManualParagraphImage>();
    ASSERT_TRUE(pictured);
    EXPECT_EQ(pictured->body->text(), "Picture body");
    ASSERT_TRUE(pictured->image->sprite());
    // 2000 is the pixel width of the wide picture, which proves that the right file was loaded.
    EXPECT_EQ(pictured->image->sprite()->size.x, 2000.0f);

    auto* without = panel->activeElements[2]->GetComponent<VuzazevManualParagraph>();
    ASSERT_TRUE(without) << "a paragraph whose picture is missing is a plain paragraph";
    EXPECT_FALSE(without->header->gameObject()->activeSelf()) << "an empty heading is hidden";
    EXPECT_EQ(without->body->text(), "No picture body");

    auto* wide = panel->activeElements[3]->GetComponent<VuzazevManualImage>();
    auto* small = panel->activeElements[4]->GetComponent<VuzazevManualImage>();
    ASSERT_TRUE(wide && small);
    // Pictures get the container's width less 32. A width of 1000 would give the 2000 by 600
    // picture a height of 1000 / 2000 * 600 = 300. The small picture, 30 pixels high, gets 64
    // instead of its own height.
    const float areaWidth = panel->activeChapterContainer->size().x - 32.0f;
    // Without a laid-out width the expected height would be zero or negative and the comparison
    // would prove nothing.
    ASSERT_GT(areaWidth, 0.0f);
    EXPECT_FLOAT_EQ(wide->preferredHeight(), areaWidth / 2000.0f * 600.0f);
    EXPECT_FLOAT_EQ(small->preferredHeight(), 64.0f);

    auto* link = panel->activeElements[5]->GetComponent<VuzazevManualLink>();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->url, "mailto:team@example.com");
    // The label leaves out the "mailto:" scheme, while url keeps the full address.
    EXPECT_EQ(link->label->text(), "team@example.com");
    LogCapture opened;
    EXPECT_TRUE(link->Click());
    EXPECT_TRUE(opened.Contains("Open URL mailto:example.com"));
    link->SetUrl("file:///etc/passwd");
    EXPECT_FALSE(link->Click()) << "other schemes are shown but refused";
}

TEST_F(ManualPanelTest, VehicleListFollowsTheFourthChapterAndTheNinthIsCentred) {
    VuzazevManualPanel* panel = OpenManual();
    ASSERT_EQ(panel->vehicles.size(), 21u);
    EXPECT_EQ(panel->vehicles[0]->weight->text(),
              Utilities::GetVehicleWeightStringForVehicleType(Static::VehicleType::Car) + "Pg");
    // Entries follow the enum: the entry at position 20 shows the vehicle type with value 20.
    EXPECT_EQ(panel->vehicles[20]->displayName->text(),
              Utilities::GetVehicleDisplayStringForVehicleType(static_cast<Static::VehicleType>(20)));
    EXPECT_TRUE(panel->vehicles[0]->image->sprite()) << "thumbnails come from the sprites";
    EXPECT_FALSE(panel->vehicleContainer->gameObject()->activeSelf());

    // Chapter indices count from zero, so 3 is the fourth chapter.
    panel->SelectChapter(3);
    GameObject* list = panel->vehicleContainer->gameObject();
    EXPECT_TRUE(list->activeSelf());
    Transform* area = panel->activeChapterContainer->transform();
    // The list shares its parent with the chapter's elements, so it has to be the last child to
    // appear below them.
    EXPECT_EQ(area->GetChild(area->childCount() - 1), list->transform()) << "after all the chapter's elements";

    panel->SelectChapter(8);
    EXPECT_FALSE(list->activeSelf());
    ASSERT_EQ(panel->activeElements.size(), 1u);
    EXPECT_EQ(panel->activeElements[0]->GetComponent<VuzazevManualParagraph>()->body->alignment(),
              ui::TextAnchor::UpperCenter);

    // The ten chapters have indices 0 to 9, so 10 is the first one out of range; the old elements
    // still have to go.
    panel->SelectChapter(10);
    EXPECT_TRUE(panel->activeElements.empty()) << "past the last chapter nothing is shown";
    // Gives removals put off to the end of the frame time to happen. The vehicle list sits in the
    // container that is emptied on each change, and get() would return null for an entry destroyed
    // along with the elements.
    Frames(1);
    for (const auto& v : panel->vehicles) EXPECT_TRUE(v.get()) << "the vehicle list survives chapter changes";
}

TEST_F(ManualPanelTest, TextOfTheLanguageElseEnglishAndEachShowingRereadsIt) {
    vz::testing::WriteFile(resources.path() / "Manual" / "guide-German.txt",
                           "<chapter><title>Bauen</title><p>Text</p></chapter>");
    struct Case {
        std::string language;
        std::string firstLabel;
    };
    // "German" has a file, "Klingon" and the empty name have none and fall back to English. The
    // third name holds a path to the German file; it must give "Start", as "Bauen" would mean that
    // the path was followed.
    const std::vector<Case> cases = {
        {"German", "Bauen"}, {"Klingon", "Start"}, {"../Manual/guide-German", "Start"}, {"", "Start"}};
    VuzazevManualPanel* panel = OpenManual();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SettingsManager::Instance()->language = c.language;
        // Changing the setting does not alter an open manual; hiding and showing it makes the
        // panel read the text again, and the frame after that fills the index.
        VuzazevOverlay::Instance()->ShowManual(false);
        VuzazevOverlay::Instance()->ShowManual(true);
        Frames(1);
        // Stops the test before indices[0] is read from an empty list.
        ASSERT_FALSE(panel->indices.empty());
        EXPECT_EQ(panel->indices[0]->textObject->text(), c.firstLabel);
    }
}

TEST_F(ManualPanelTest, ManualWithoutChaptersShowsNothing) {
    // Replaces the file from SetUp before the panel reads it. Its only paragraph lies outside a
    // chapter, so nothing is listed or selected, yet the panel must still close.
    vz::testing::WriteFile(resources.path() / "Manual" / "guide-English.txt", "<p>no chapter here</p>");
    VuzazevManualPanel* panel = OpenManual();
    EXPECT_TRUE(panel->chapters.empty());
    EXPECT_TRUE(panel->indices.empty());
    EXPECT_TRUE(panel->activeElements.empty());
    panel->Close();
    EXPECT_FALSE(VuzazevOverlay::Instance()->IsOverlayShowing());
}

}  // namespace
}  // namespace vz::game::testing
