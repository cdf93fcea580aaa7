#pragma once

#include <string>

#include "core/Singleton.h"

namespace vz::ui {
class Text;
}

namespace vz::game {

// Swaps the font of a text object for languages the default font cannot draw. The engine's glyph
// fallback chain already covers Cyrillic and CJK, so performChange stays false and nothing calls it.
class FontChangerManager : public Singleton<FontChangerManager> {
public:
    // Font names for the renderer (empty: the default font).
    std::string fontRussian;
    std::string languageKey;
    std::string swappedFont;
    bool performChange = false;

    void Start() override;
    void ChangeFontIfRequiredOnTextObject(ui::Text* text) const;
};

}  // namespace vz::game
