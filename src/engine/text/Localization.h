#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

// Terms to texts per language. Each language is one JSON file "<Language>.json" in the terms
// folder, mapping a term to its text. A term missing from the current language falls back to
// English, and a term missing there too reads as its own name.
class Localization {
public:
    using ChangeCallback = std::function<void(const std::string& language)>;
    static constexpr std::string_view kFallbackLanguage = "English";

    // The instance the game shares.
    static Localization& Shared();

    // Replaces every loaded language with the folder's files; a bad file is reported and skipped.
    // Returns how many languages were loaded. The current language is kept.
    int LoadFolder(const std::filesystem::path& folder);
    // Adds or replaces one language, named after the file.
    bool LoadLanguageFile(const std::filesystem::path& file);
    void SetLanguageTerms(std::string language, std::map<std::string, std::string, std::less<>> terms);

    // Sorted by name.
    std::vector<std::string> GetLanguages() const;
    bool HasLanguage(std::string_view language) const;
    const std::string& GetCurrentLanguage() const { return current_; }
    // False for a language that is not loaded (nothing changes). The change listeners run only
    // when the language really changes.
    bool SetCurrentLanguage(std::string_view language);

    std::string GetTerm(std::string_view term) const;
    // The current language's own text of a term (no fallback), or null.
    const std::string* FindCurrentTerm(std::string_view term) const;

    // Gives every other loaded language the base language's text of each term it lacks, with one
    // warning per language naming those terms. Returns how many texts were added.
    int FillMissingFrom(std::string_view baseLanguage);
    // Makes a second name for a loaded language (a copy of its terms, taken now); false when the
    // language is not loaded or the name is taken.
    bool AddLanguageName(std::string_view name, std::string_view language);
    // Whether the current language or the fallback has the term.
    bool HasTerm(std::string_view term) const;

    // Called after the current language has changed, with its name. Returns an id for removal.
    int AddChangeListener(ChangeCallback callback);
    // A listener removed while the others are being called is not called any more.
    void RemoveChangeListener(int id);

private:
    using Terms = std::map<std::string, std::string, std::less<>>;
    const Terms* Find(std::string_view language) const;
    bool IsListening(int id) const;

    std::map<std::string, Terms, std::less<>> languages_;
    std::string current_{kFallbackLanguage};
    std::vector<std::pair<int, ChangeCallback>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace vz
