/*
 * Applies swappedFont to a given text only while performChange is on; a null text is ignored.
 */
#include "ui/FontChangerManager.h"

#include "engine/ui/Text.h"

namespace vz::game {

void FontChangerManager::Start() { DontDestroyOnLoad(gameObject()); }

void FontChangerManager::ChangeFontIfRequiredOnTextObject(ui::Text* text) const {
    if (performChange && text) text->SetFontName(swappedFont);
}

}  // namespace vz::game
