/*
 * Builds the manual's window and fills it from a text file. Enabling the panel runs Rebuild, which
 * splits the text into chapters, remakes the index and vehicle entries and starts a routine that
 * picks the first chapter once the frame ends. From then on index clicks arrive in SelectChapter,
 * which parses one chapter and creates an element for each part of it. The index entries refer to
 * chapters by position, so both lists have to come from the same Rebuild. The vehicle grid shares
 * the chapter's scroll content but is hidden and shown, not remade, when chapters change.
 */
#include "tutorial/VuzazevManualPanel.h"

#include "core/GameResources.h"
#include "core/SettingsManager.h"
#include "core/Static.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderBridge.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tutorial/ManualLook.h"
#include "tutorial/ManualText.h"
#include "tutorial/VuzazevManualImage.h"
#include "tutorial/VuzazevManualIndex.h"
#include "tutorial/VuzazevManualLink.h"
#include "tutorial/VuzazevManualParagraph.h"
#include "tutorial/VuzazevManualParagraphImage.h"
#include "tutorial/VuzazevManualVehicle.h"

namespace vz::game {
namespace {

using namespace vz::ui;

constexpr std::string_view kEnglish = "English";
// Far above any manual; keeps a stray huge file from being read whole.
constexpr std::size_t kMaxManualBytes = 1024u * 1024u;
// Used until the chapter area has been laid out once.
constexpr float kDefaultChapterWidth = 920.0f;
// Used both to pad the chapter column and to work out the width left for pictures, so the two
// agree.
constexpr float kChapterPadding = 16.0f;

// Places rt with its top-left corner at (x, y) down from the parent's top-left corner.
RectTransform* At(RectTransform* rt, float x, float y, float w, float h) {
    // Callers give y downwards while the layout's y axis points up, hence the minus sign.
    rt->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, {w, h});
    return rt;
}

// A scroll view whose content is a column that grows with what it holds.
ScrollRect* Column(RectTransform* parent, const std::string& name, float spacing, float padding) {
    ScrollRect* scroll = DefaultControls::CreateScrollView(parent, name);
    RectTransform* content = scroll->content();
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({padding, padding, padding, padding});
    column->SetSpacing(spacing);
    column->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    return scroll;
}

void Remove(GameObject* go) {
    // SelectChapter passes on whatever its handle yields, which may be null.
    if (!go) return;
    // Out of the layout at once; gone at the end of the frame.
    go->SetActive(false);
    Destroy(go);
}

}  // namespace

VuzazevManualPanel* VuzazevManualPanel::Build(RectTransform* parent) {
    Image* background = DefaultControls::CreatePanel(parent, "Manual");
    background->SetColor({0.10f, 0.11f, 0.14f, 0.98f});
    RectTransform* root = background->rectTransform();
    root->Stretch();
    // Built closed, so the first opening is the one that reads the text.
    root->gameObject()->SetActive(false);
    // Added while the object is inactive, so OnEnable, and with it Rebuild, does not run before
    // the containers below are set.
    auto* panel = root->gameObject()->AddComponent<VuzazevManualPanel>();

    Text* title = ManualLook::CreateText(root, "Title", 30, true);
    At(title->rectTransform(), 24.0f, 16.0f, 600.0f, 44.0f);
    title->SetText("Manual");
    Button* close = DefaultControls::CreateButton(root, "Close", "Close");
    RectTransform::Of(close->gameObject())->Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-24.0f, -16.0f}, {120.0f, 40.0f});
    close->onClick().AddListener([panel] { panel->Close(); });

    ScrollRect* index = Column(root, "Index", 0.0f, 4.0f);
    RectTransform* indexRt = RectTransform::Of(index->gameObject());
    // Tied to the left edge at full height: x runs from 20 to 280, and the top 76 units stay free
    // for the title and the close button. The chapter area starts at 296, which leaves a gap of
    // 16.
    indexRt->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    indexRt->SetPivot({0.0f, 1.0f});
    indexRt->SetOffsetMin({20.0f, 20.0f});
    indexRt->SetOffsetMax({280.0f, -76.0f});
    panel->indexContainer = index->content();

    ScrollRect* chapter = Column(root, "Chapter", 18.0f, kChapterPadding);
    RectTransform* chapterRt = RectTransform::Of(chapter->gameObject());
    chapterRt->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    chapterRt->SetOffsetMin({296.0f, 20.0f});
    chapterRt->SetOffsetMax({-20.0f, -76.0f});
    panel->chapterScroll = chapter;
    panel->activeChapterContainer = chapter->content();

    // The grid stays under the chapter content for good and is never put in activeElements, so
    // changing chapters hides it without destroying it.
    RectTransform* list = RectTransform::Create("Vehicles", chapter->content());
    auto* grid = list->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({136.0f, 120.0f});
    grid->SetSpacing({10.0f, 10.0f});
    // Six cells of 136 with five gaps of 10 take 866 units, which fits the default chapter width
    // of 920. The 21 vehicles fill three rows and put three in a fourth.
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 6);
    list->gameObject()->SetActive(false);
    panel->vehicleContainer = list;
    return panel;
}

std::optional<std::filesystem::path> VuzazevManualPanel::TextResourceFile(const std::string& name) {
    // The name contains the language setting, so this check keeps a setting with path parts in it
    // from leading out of the folder.
    if (!GameResources::IsPlainName(name)) return std::nullopt;
    return AppPaths::ResourceFolder() / "Manual" / (name + ".txt");
}

std::string VuzazevManualPanel::LoadManualText(const std::string& language) {
    // For "French" this tries guide-French.txt, then guide-English.txt. A refused name, a missing
    // file and a failed read all move on to the next name, but a file that is read and turns out
    // empty counts as found.
    for (const std::string& name : {"guide-" + language, "guide-" + std::string(kEnglish)}) {
        std::optional<std::filesystem::path> file = TextResourceFile(name);
        if (!file || !FileSystem::IsFile(*file)) continue;
        if (std::optional<std::string> text = FileSystem::ReadFile(*file, kMaxManualBytes)) return *text;
    }
    // At most 64 characters of the setting reach the log.
    Log::Error("No manual text for {} nor English", language.substr(0, 64));
    return {};
}

void VuzazevManualPanel::OnEnable() { Rebuild(); }

void VuzazevManualPanel::Rebuild() {
    // Comes first because BuildIndex makes one entry for each chapter held here.
    chapters = ManualText::SplitChapters(LoadManualText(SettingsManager::Instance()->language));
    BuildIndex();
    BuildVehicleList();
    // Drops a selection still waiting from an earlier Rebuild, for example when the panel is
    // closed and shown again within one frame. The name has to match the one given to
    // StartCoroutine.
    StopCoroutine("SelectFirstChapter");
    StartCoroutine("SelectFirstChapter", SelectFirstChapterAtEndOfFrame());
}

Routine VuzazevManualPanel::SelectFirstChapterAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    // A manual without chapters leaves the index empty and nothing selected.
    if (chapters.empty()) co_return;
    // Clears every entry's mark but sets none, so the first entry is marked afterwards, in the
    // same order as in a click.
    SelectChapter(0);
    if (!indices.empty())
        if (VuzazevManualIndex* first = indices.front().get()) first->SetSelected(true);
}

void VuzazevManualPanel::BuildIndex() {
    // Old entries go before the container is checked, so none remain listed even when there is
    // nowhere to put new ones.
    for (auto& entry : indices)
        if (VuzazevManualIndex* i = entry.get()) Remove(i->gameObject());
    indices.clear();
    RectTransform* container = indexContainer.get();
    if (!container) return;
    for (size_t i = 0; i < chapters.size(); ++i) {
        VuzazevManualIndex* entry = VuzazevManualIndex::Create(container);
        const auto index = static_cast<int32_t>(i);
        // The entry keeps its position in chapters and hands it back to SelectChapter when
        // clicked.
        entry->SetChapter(ManualText::ChapterLabel(chapters[i], index), index);
        // The last entry gets no divider: with three chapters, i = 2 gives 3 < 3, which is false.
        entry->ShowDiv(i + 1 < chapters.size());
        entry->SetSelected(false);
        indices.emplace_back(entry);
    }
}

void VuzazevManualPanel::BuildVehicleList() {
    for (auto& entry : vehicles)
        if (VuzazevManualVehicle* v = entry.get()) Remove(v->gameObject());
    vehicles.clear();
    RectTransform* container = vehicleContainer.get();
    if (!container) return;
    // The numbers 0 to 20 are cast straight to the enum, so kVehicleTypeCount has to keep step
    // with Static::VehicleType.
    for (int32_t type = 0; type < kVehicleTypeCount; ++type) {
        const auto vehicle = static_cast<Static::VehicleType>(type);
        VuzazevManualVehicle* entry = VuzazevManualVehicle::Create(container);
        entry->Set(UiRenderBridge::FromSprite(Utilities::GetSpriteForVehicleType(vehicle)),
                   Utilities::GetVehicleDisplayStringForVehicleType(vehicle),
                   Utilities::GetVehicleWeightStringForVehicleType(vehicle));
        vehicles.emplace_back(entry);
    }
}

float VuzazevManualPanel::ChapterAreaWidth() const {
    const RectTransform* area = activeChapterContainer.get();
    // The padding comes off both sides: a content width of 952 leaves 920. A missing container, or
    // one no wider than 32, gives the default instead.
    const float width = area ? area->size().x - 2.0f * kChapterPadding : 0.0f;
    return width > 0.0f ? width : kDefaultChapterWidth;
}

void VuzazevManualPanel::AddElement(GameObject* element) {
    element->SetActive(true);
    // Puts elements in the order they are added, which is the order of the parsed text.
    element->transform()->SetAsLastSibling();
    // The next SelectChapter removes only what is recorded here, so an element left out would stay
    // on screen.
    activeElements.emplace_back(element);
}

void VuzazevManualPanel::SelectChapter(int32_t chapter) {
    // The old content is cleared before the range check, which is why a chapter out of range
    // leaves the area blank. The index marks are untouched in that case.
    for (auto& element : activeElements) Remove(element.get());
    activeElements.clear();
    if (RectTransform* list = vehicleContainer.get()) list->gameObject()->SetActive(false);
    if (chapter < 0 || static_cast<size_t>(chapter) >= chapters.size()) return;

    RectTransform* area = activeChapterContainer.get();
    if (!area) return;
    // Takes the scroll content back to its top, so a new chapter does not open at the old one's
    // scroll position.
    area->SetAnchoredPosition({0.0f, 0.0f});
    for (auto& entry : indices)
        if (VuzazevManualIndex* i = entry.get()) i->SetSelected(false);

    for (const ManualElement& e : ManualText::ParseChapter(chapters[static_cast<size_t>(chapter)])) {
        switch (e.kind) {
            case ManualElement::Kind::Paragraph: {
                // With no picture named, or one that fails to load, the paragraph falls back to
                // text alone and its words are still shown.
                ui::UiSpritePtr picture = e.picture.empty() ? nullptr : ManualLook::LoadPicture(e.picture);
                if (picture) {
                    VuzazevManualParagraphImage* p = VuzazevManualParagraphImage::Create(area);
                    p->SetText(e.header, e.body, std::move(picture));
                    AddElement(p->gameObject());
                } else {
                    VuzazevManualParagraph* p = VuzazevManualParagraph::Create(area);
                    p->SetText(e.header, e.body);
                    // Applies to plain paragraphs only; links and paragraphs with a picture keep
                    // their alignment in this chapter too.
                    if (chapter == kCentredChapter) p->SetCentred();
                    AddElement(p->gameObject());
                }
                break;
            }
            case ManualElement::Kind::Picture: {
                ui::UiSpritePtr picture = ManualLook::LoadPicture(e.picture);
                if (!picture) {
                    // Nothing stands in for it: a gap would only puzzle the reader.
                    Log::Error("Couldn't find {}", e.picture);
                    break;
                }
                VuzazevManualImage* image = VuzazevManualImage::Create(area);
                image->SetImage(std::move(picture), ChapterAreaWidth());
                AddElement(image->gameObject());
                break;
            }
            case ManualElement::Kind::Link: {
                VuzazevManualLink* link = VuzazevManualLink::Create(area);
                link->SetUrl(e.url);
                AddElement(link->gameObject());
                break;
            }
        }
    }
    // Done after the loop, since each added element moved itself to the end; the grid has to be
    // moved behind them to appear below the text.
    if (chapter == kVehicleChapter)
        if (RectTransform* list = vehicleContainer.get()) {
            list->gameObject()->SetActive(true);
            list->transform()->SetAsLastSibling();
        }
}

// Showing the panel again runs OnEnable, so the manual reopens at its first chapter and not at the
// one left open.
void VuzazevManualPanel::Close() { gameObject()->SetActive(false); }

}  // namespace vz::game
