#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace vz::ui {

class Canvas;
class RectTransform;
class ScrollRect;
class Text;

// An in-game dialog to choose a folder (or a file): it lists the current folder's sub-folders (and,
// for files, the files with the wanted extensions), steps into a folder on a click and up with the
// Up button, and closes with the chosen path, or with an empty one when cancelled. Folders that
// cannot be read show empty, with a log line. Hidden entries (names starting with a dot) are left out.
class FolderPicker : public Component {
public:
    enum class Mode { Folders, Files };
    using Closed = std::function<void(const std::string& path)>;

    // Opens a picker covering host (its dialog at most 640x460, centred), at startPath (the home
    // folder, then the file system's root, when that is no folder). Extensions (".png") filter files.
    static FolderPicker* Open(RectTransform* host, const std::string& startPath, Closed onClosed,
                              Mode mode = Mode::Folders, std::vector<std::string> extensions = {});
    // Over the whole canvas.
    static FolderPicker* Open(Canvas* canvas, const std::string& startPath, Closed onClosed, Mode mode = Mode::Folders,
                              std::vector<std::string> extensions = {});

    const std::string& currentPath() const { return current_; }
    // The names listed: folders first, then files, each sorted without regard to case.
    const std::vector<std::string>& entries() const { return entries_; }
    bool isFolder(size_t entry) const { return entry < folderCount_; }
    const std::string& selectedFile() const { return selectedFile_; }

    // Shows that folder; false (and nothing changes) when it is no folder.
    bool Navigate(const std::string& path);
    void Up();
    // A click on a listed entry: a folder opens, a file is selected.
    void Pick(const std::string& name);
    // Closes with the current folder (or the selected file in file mode).
    void Choose();
    void Cancel();

private:
    void Build();
    void Refresh();
    void Close(const std::string& result);

    Mode mode_ = Mode::Folders;
    std::vector<std::string> extensions_;
    std::string current_;
    std::vector<std::string> entries_;
    size_t folderCount_ = 0;
    std::string selectedFile_;
    Closed onClosed_;
    Handle<Text> pathLabel_;
    Handle<ScrollRect> list_;
    bool closed_ = false;
};

}  // namespace vz::ui
