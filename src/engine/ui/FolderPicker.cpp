/*
 * Builds the picker dialog from stock controls and fills its list from the file system. Open sets
 * the options, builds the controls once and navigates to the first folder; after that each
 * successful Navigate stores the new folder and has Refresh rebuild the rows. A click on a row
 * comes back through Pick, which either navigates again or remembers a file. Choose and Cancel
 * both end in Close, which reports the result once. File system calls take error codes, so a
 * folder that vanishes or cannot be read does not throw from them.
 */
#include "engine/ui/FolderPicker.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace vz::ui {
namespace {

namespace fs = std::filesystem;

// Counts listed names only; hidden and filtered entries do not use up the limit.
constexpr size_t kMaxEntries = 2000;
constexpr float kRowHeight = 30.0f;

// The cast to unsigned char matters: bytes of UTF-8 names above 127 may be negative as char, which
// std::tolower does not accept.
std::string LowerAscii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A path that cannot be examined counts as no folder.
bool IsFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

std::string Fallback() {
    const char* home = std::getenv("HOME");
    if (home && IsFolder(home)) return home;
    return "/";
}

}  // namespace

FolderPicker* FolderPicker::Open(Canvas* canvas, const std::string& startPath, Closed onClosed, Mode mode,
                                 std::vector<std::string> extensions) {
    if (!canvas) return nullptr;
    return Open(canvas->rootCanvas()->rectTransform(), startPath, std::move(onClosed), mode, std::move(extensions));
}

FolderPicker* FolderPicker::Open(RectTransform* host, const std::string& startPath, Closed onClosed, Mode mode,
                                 std::vector<std::string> extensions) {
    if (!host) return nullptr;
    // The cover takes every click meant for what lies behind the dialog.
    Image* cover = DefaultControls::CreatePanel(host, "Folder Picker");
    cover->SetColor(Color(0.0f, 0.0f, 0.0f, 0.55f));
    auto* picker = cover->gameObject()->AddComponent<FolderPicker>();
    // Mode and extensions must be set before Build and Navigate: the title depends on the mode,
    // and the first listing on both.
    picker->mode_ = mode;
    // Lower-cased once here because Refresh compares them with lower-cased file extensions, so
    // ".PNG" also admits "a.png". The dot is part of the extension and must be given.
    for (auto& e : extensions) picker->extensions_.push_back(LowerAscii(e));
    picker->onClosed_ = std::move(onClosed);
    picker->Build();
    if (!picker->Navigate(startPath)) {
        // An empty start path simply means no preference and is not logged.
        if (!startPath.empty()) Log::Warning("Folder picker: '{}' is not a folder, showing another one", startPath);
        picker->Navigate(Fallback());
    }
    return picker;
}

void FolderPicker::Build() {
    const UiStyle& st = DefaultControls::style();
    RectTransform* self = RectTransform::Of(gameObject());
    Image* box = DefaultControls::CreateImage(self, "Dialog");
    box->SetColor(st.panelColor);
    RectTransform* b = box->rectTransform();
    Vector2 room = self->size();
    // The dialog keeps 20 units free on each side until a limit applies: a host of 500x400 gives
    // 460x360, one of 1280x720 gives 640x460. Below 360x280 the lower limits win over the margin.
    float w = std::clamp(room.x - 40.0f, 320.0f, 640.0f), h = std::clamp(room.y - 40.0f, 240.0f, 460.0f);
    b->SetSizeDelta({w, h});

    Text* title = DefaultControls::CreateText(b, mode_ == Mode::Folders ? "Choose a folder" : "Choose a file", "Title");
    RectTransform* trt = title->rectTransform();
    trt->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    trt->SetPivot({0.5f, 1.0f});
    trt->SetSizeDelta({-24.0f, 30.0f});
    trt->SetAnchoredPosition({0.0f, -10.0f});

    Text* path = DefaultControls::CreateText(b, "", "Path");
    // Paths are shown literally; characters in a name that look like markup must not change the
    // text.
    path->SetSupportRichText(false);
    path->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    path->SetColor(Color(0.75f, 0.8f, 0.9f, 1.0f));
    RectTransform* prt = path->rectTransform();
    prt->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    prt->SetPivot({0.5f, 1.0f});
    prt->SetSizeDelta({-24.0f, 26.0f});
    prt->SetAnchoredPosition({0.0f, -42.0f});
    pathLabel_ = path;

    ScrollRect* list = DefaultControls::CreateScrollView(b, "List");
    RectTransform* lrt = RectTransform::Of(list->gameObject());
    // The path line ends 68 units below the top (42 + 26) and the buttons 46 above the bottom (12
    // + 34), so the insets of 76 and 56 clear both.
    lrt->Stretch(12.0f, 56.0f, 12.0f, 76.0f);
    list->SetMovementType(ScrollRect::MovementType::Clamped);
    list->SetScrollSensitivity(kRowHeight);
    if (auto* img = list->gameObject()->GetComponent<Image>()) img->SetColor(Color(0.1f, 0.11f, 0.13f, 1.0f));
    list_ = list;

    struct ButtonDef {
        const char* label;
        float x;
        void (FolderPicker::*action)();
    };
    // Three buttons must fit between the 12 unit margins with two gaps of 10. At w = 640 the width
    // stays 130, with Cancel at 358 and Select at 498; at w = 320 it shrinks to 92, with Cancel at
    // 114 and Select at 216.
    const float bw = std::min(130.0f, (w - 24.0f - 20.0f) / 3.0f);
    const ButtonDef buttons[] = {{"Up", 12.0f, &FolderPicker::Up},
                          {"Cancel", w - 12.0f - 2.0f * bw - 10.0f, &FolderPicker::Cancel},
                          {"Select", w - 12.0f - bw, &FolderPicker::Choose}};
    for (const ButtonDef& s : buttons) {
        Button* btn = DefaultControls::CreateButton(b, s.label, std::string(s.label) + " Button");
        RectTransform::Of(btn->gameObject())->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {s.x, 12.0f}, {bw, 34.0f});
        auto action = s.action;
        btn->onClick().AddListener([this, action] { (this->*action)(); }, this);
    }
}

bool FolderPicker::Navigate(const std::string& path) {
    if (path.empty() || !IsFolder(path)) return false;
    std::error_code ec;
    // Resolves links and dot segments, so "/a/b/../c" is stored as "/a/c" (without links) and Up
    // moves to the real parent. If that fails, the path is kept as given.
    fs::path p = fs::weakly_canonical(fs::path(path), ec);
    if (ec) p = fs::path(path);
    current_ = p.string();
    // A file chosen in the previous folder must not be returned after moving on; Refresh also puts
    // the folder back in the path label.
    selectedFile_.clear();
    Refresh();
    return true;
}

void FolderPicker::Up() {
    fs::path p(current_);
    fs::path parent = p.parent_path();
    // The root is its own parent, so Up stops there.
    if (!parent.empty() && parent != p) Navigate(parent.string());
}

void FolderPicker::Pick(const std::string& name) {
    auto it = std::find(entries_.begin(), entries_.end(), name);
    if (it == entries_.end()) return;
    size_t i = static_cast<size_t>(it - entries_.begin());
    // Built before Navigate, which replaces current_ and entries_ and so makes the index i
    // meaningless.
    fs::path target = fs::path(current_) / name;
    if (isFolder(i)) {
        if (!Navigate(target.string())) Log::Warning("Folder picker: '{}' can no longer be opened", target.string());
        return;
    }
    selectedFile_ = target.string();
    if (Text* t = pathLabel_.get()) t->SetText(selectedFile_);
}

void FolderPicker::Choose() {
    if (mode_ == Mode::Files) {
        // Without a selected file the dialog stays open.
        if (!selectedFile_.empty()) Close(selectedFile_);
        return;
    }
    Close(current_);
}

void FolderPicker::Cancel() { Close(std::string()); }

void FolderPicker::Close(const std::string& result) {
    if (closed_) return;
    closed_ = true;
    // The call-back is moved out and run last, when the dialog is already hidden and marked for
    // destruction. With closed_ set, a second Close, even from inside the call-back, returns at
    // once.
    Closed cb = std::move(onClosed_);
    gameObject()->SetActive(false);
    Destroy(gameObject());
    if (cb) cb(result);
}

void FolderPicker::Refresh() {
    std::vector<std::string> folders, files;
    std::error_code ec;
    fs::directory_iterator it(current_, fs::directory_options::skip_permission_denied, ec);
    if (ec) Log::Warning("Folder picker: cannot read '{}' ({})", current_, ec.message());
    // An error while stepping ends the loop; names read so far are still listed.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code typeEc;
        // Checked in both modes, so folders can be entered while choosing a file. An entry whose
        // type cannot be read is left out.
        if (it->is_directory(typeEc)) {
            folders.push_back(name);
        } else if (mode_ == Mode::Files && it->is_regular_file(typeEc)) {
            std::string ext = LowerAscii(it->path().extension().string());
            if (extensions_.empty() || std::find(extensions_.begin(), extensions_.end(), ext) != extensions_.end())
                files.push_back(name);
        }
        // Reading stops before sorting, so in a huge folder the names shown depend on the
        // directory's own order.
        if (folders.size() + files.size() >= kMaxEntries) {
            Log::Warning("Folder picker: '{}' holds more than {} entries; the rest are not shown", current_, kMaxEntries);
            break;
        }
    }
    auto byName = [](const std::string& a, const std::string& b) {
        std::string la = LowerAscii(a), lb = LowerAscii(b);
        // The exact spelling breaks ties, which gives names differing only in case a fixed order:
        // "b", "a", "A" become "A", "a", "b".
        return la != lb ? la < lb : a < b;
    };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    // isFolder relies on folders coming first: with 3 folders and 2 files, entries 0 to 2 are
    // folders and 3 and 4 are files.
    entries_ = folders;
    folderCount_ = folders.size();
    entries_.insert(entries_.end(), files.begin(), files.end());

    if (Text* t = pathLabel_.get()) t->SetText(current_);
    ScrollRect* list = list_.get();
    if (!list) return;
    RectTransform* content = list->content();
    Transform* ct = content->transform();
    // Rows go at the end of the frame: this may run inside a row's own click.
    for (int i = 0; i < ct->childCount(); ++i) {
        GameObject* old = ct->GetChild(i)->gameObject();
        // Rows from an earlier refresh in the same frame are still children. Old rows are switched
        // off at once so they do not show among the new ones.
        if (old->isDestroyRequested()) continue;
        old->SetActive(false);
        Destroy(old);
    }
    // The height covers every row, so 12 entries make 360 units, and the list starts again at the
    // top.
    content->SetSizeDelta({0.0f, kRowHeight * static_cast<float>(entries_.size())});
    content->SetAnchoredPosition({0.0f, 0.0f});
    const UiStyle& st = DefaultControls::style();
    for (size_t i = 0; i < entries_.size(); ++i) {
        std::string name = entries_[i];
        Button* row = DefaultControls::CreateButton(content, isFolder(i) ? "[" + name + "]" : name, "Entry");
        RectTransform* rt = RectTransform::Of(row->gameObject());
        rt->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rt->SetPivot({0.5f, 1.0f});
        rt->SetSizeDelta({-4.0f, kRowHeight - 2.0f});
        // Rows hang from the content's top edge: row 3 sits 90 units down, 28 high with a gap of 2
        // below.
        rt->SetAnchoredPosition({0.0f, -kRowHeight * static_cast<float>(i)});
        if (auto* img = row->gameObject()->GetComponent<Image>()) img->SetColor(i % 2 ? Color(0.2f, 0.21f, 0.24f, 1.0f) : Color(0.17f, 0.18f, 0.21f, 1.0f));
        if (Text* label = row->gameObject()->GetComponentInChildren<Text>()) {
            label->SetSupportRichText(false);
            label->SetAlignment(TextAnchor::MiddleLeft);
            label->SetColor(isFolder(i) ? st.lightTextColor : Color(0.8f, 0.85f, 0.8f, 1.0f));
            RectTransform::Of(label->gameObject())->Stretch(10.0f, 0.0f, 10.0f, 0.0f);
        }
        // The name is captured by value because the next Refresh replaces entries_; it is the
        // plain name, without the brackets shown for folders.
        row->onClick().AddListener([this, name] { Pick(name); }, this);
    }
}

}  // namespace vz::ui
