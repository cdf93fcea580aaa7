/*
 * Fills the localisation package from the folder first, then makes it the term list's only source.
 */
#include "ui/TermFiles.h"

#include "engine/text/Localization.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {

int TermFiles::Load(Localization& localization, const std::filesystem::path& folder) {
    const int loaded = localization.LoadFolder(folder);
    localization.AddLanguageName("Chinese", "ChineseSimplified");
    localization.FillMissingFrom(kBaseLanguage);
    // Keeps a reference to localization and asks for the current language's text at each lookup,
    // so the object must outlive this source.
    ScriptLocalization::SetTermSource([&localization](std::string_view term) -> std::optional<std::string> {
        const std::string* text = localization.FindCurrentTerm(term);
        if (!text) return std::nullopt;
        return *text;
    });
    return loaded;
}

}  // namespace vz::game
