/*
 * Loads one term map per language from JSON and answers lookups from them. LoadFolder passes each
 * file to LoadLanguageFile, where a TermsReader collects the terms, and only a fully parsed file
 * reaches languages_. The lookups go through Find, which hands out pointers into that map. The
 * current language is kept as a name, not a pointer, so it outlives a reload. FillMissingFrom and
 * AddLanguageName work on what is loaded at the time, so a later LoadFolder drops their results
 * and they have to be called again.
 */
#include "engine/text/Localization.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace vz {
namespace {

// A file of exactly 8388608 bytes still loads; one byte more is refused before its content is
// read.
constexpr std::uintmax_t kMaxTermsFileBytes = 8 * 1024 * 1024;

// Reads a terms file's top object straight into a term map (every run reads a dozen of them at
// start; no document is built). As with a parsed document, the last value of a repeated term holds,
// and a term whose value is not text is left out and counted.
class TermsReader : public nlohmann::json_sax<nlohmann::json> {
public:
    using Json = nlohmann::json;
    // A term is in at most one of the two containers, since each new value for it removes it from
    // the other. For {"a": "x", "a": 5} the term ends up in notText alone.
    std::map<std::string, std::string, std::less<>> terms;
    std::set<std::string, std::less<>> notText;

    bool null() override { return Other(); }
    bool boolean(bool) override { return Other(); }
    bool number_integer(Json::number_integer_t) override { return Other(); }
    bool number_unsigned(Json::number_unsigned_t) override { return Other(); }
    bool number_float(Json::number_float_t, const Json::string_t&) override { return Other(); }
    bool binary(Json::binary_t&) override { return Other(); }
    bool string(Json::string_t& value) override {
        // At depth 0 the document is a bare string, and false stops the parse. Deeper than 1 the
        // string belongs to a nested value that is already counted, so it is passed over.
        if (depth_ != 1) return depth_ > 1;
        notText.erase(key_);
        terms[key_] = std::move(value);
        return true;
    }
    bool key(Json::string_t& key) override {
        if (depth_ == 1) key_ = std::move(key);
        return true;
    }
    bool start_object(std::size_t) override { return Open(); }
    // A list at the top is refused, because only an object can map terms to texts.
    bool start_array(std::size_t) override { return depth_ > 0 && Open(); }
    bool end_object() override { return --depth_, true; }
    bool end_array() override { return --depth_, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // A value that is no text; at the top, no object at all.
    bool Other() {
        if (depth_ != 1) return depth_ > 1;
        terms.erase(key_);
        notText.insert(key_);
        return true;
    }
    // A nested object or list is recorded against its term before the depth rises. In {"a": {"b":
    // "x"}} the term a is marked at depth 1, and x then arrives at depth 2 and is ignored.
    bool Open() {
        if (depth_ == 1) Other();
        ++depth_;
        return true;
    }
    // 0 before the top object, 1 directly inside it, higher within a nested value.
    int depth_ = 0;
    std::string key_;
};

}  // namespace

Localization& Localization::Shared() {
    static Localization instance;
    return instance;
}

int Localization::LoadFolder(const std::filesystem::path& folder) {
    // Cleared before the folder is read, so an unreadable folder leaves no languages at all, and
    // GetTerm then returns the term names.
    languages_.clear();
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec) {
        Log::Error("Terms folder {} could not be read", folder.string());
        return 0;
    }
    // Directory order is unspecified; sorting keeps the order of loading and of log messages the
    // same from run to run.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& file : files)
        if (LoadLanguageFile(file)) ++loaded;
    if (!HasLanguage(kFallbackLanguage)) Log::Warning("Terms folder {} has no {} terms", folder.string(), kFallbackLanguage);
    return loaded;
}

// The name is the file name without its extension, so "English.json" gives "English". A failure
// returns before languages_ is touched and leaves terms loaded earlier for that language in place.
bool Localization::LoadLanguageFile(const std::filesystem::path& file) {
    const std::string language = file.stem().string();
    std::error_code ec;
    if (language.empty() || !std::filesystem::is_regular_file(file, ec)) {
        Log::Error("Terms file {} not found", file.string());
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxTermsFileBytes) {
        Log::Error("Terms file {} is unreadable or too large; skipped", file.string());
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        Log::Error("Terms file {} could not be read; skipped", file.string());
        return false;
    }
    TermsReader reader;
    // False covers both broken JSON and a top value the reader refuses. The terms gathered up to
    // that point are discarded with the reader.
    if (!nlohmann::json::sax_parse(text, &reader)) {
        Log::Error("Terms file {} is malformed; skipped", file.string());
        return false;
    }
    if (!reader.notText.empty())
        Log::Warning("Terms file {}: {} entries are not text; skipped", file.string(), reader.notText.size());
    languages_[language] = std::move(reader.terms);
    return true;
}

void Localization::SetLanguageTerms(std::string language, std::map<std::string, std::string, std::less<>> terms) {
    languages_[std::move(language)] = std::move(terms);
}

std::vector<std::string> Localization::GetLanguages() const {
    std::vector<std::string> names;
    names.reserve(languages_.size());
    for (const auto& [name, terms] : languages_) names.push_back(name);
    return names;
}

bool Localization::HasLanguage(std::string_view language) const { return Find(language) != nullptr; }

bool Localization::SetCurrentLanguage(std::string_view language) {
    if (!HasLanguage(language)) {
        Log::Warning("Unknown language {}; keeping {}", language, current_);
        return false;
    }
    if (language == current_) return true;
    // Set before the listeners run, so a listener that calls GetTerm already gets the new
    // language.
    current_ = std::string(language);
    // Listeners added meanwhile wait for the next change; removed ones are skipped.
    const auto snapshot = listeners_;
    // The callback being run belongs to the snapshot, so a listener may remove itself without
    // destroying the function it is executing.
    for (const auto& [id, callback] : snapshot)
        if (IsListening(id)) callback(current_);
    return true;
}

std::string Localization::GetTerm(std::string_view term) const {
    // An empty text counts as found and stops the search; only an absent term moves on to the
    // fallback and then to its own name.
    for (const Terms* terms : {Find(current_), Find(kFallbackLanguage)}) {
        if (!terms) continue;
        auto it = terms->find(term);
        if (it != terms->end()) return it->second;
    }
    return std::string(term);
}

// The pointer leads into the loaded map. Adding other terms or languages leaves it valid, but
// reloading or replacing this language does not.
const std::string* Localization::FindCurrentTerm(std::string_view term) const {
    const Terms* terms = Find(current_);
    if (!terms) return nullptr;
    auto it = terms->find(term);
    return it == terms->end() ? nullptr : &it->second;
}

// The copied texts become ordinary terms of the language, so FindCurrentTerm returns them too, and
// a second call with the same base adds nothing.
int Localization::FillMissingFrom(std::string_view baseLanguage) {
    const Terms* base = Find(baseLanguage);
    if (!base) return 0;
    int added = 0;
    for (auto& [language, terms] : languages_) {
        // Find points into the same map, so comparing addresses recognises the base. It stays
        // unchanged while the loop over its terms runs.
        if (&terms == base) continue;
        std::string missing;
        int count = 0;
        for (const auto& [term, text] : *base) {
            if (terms.find(term) != terms.end()) continue;
            terms.emplace(term, text);
            if (count++ > 0) missing += ", ";
            missing += '"' + term + '"';
        }
        if (count == 0) continue;
        added += count;
        Log::Warning("Terms of {}: {} missing, shown in {}: {}", language, count, baseLanguage, missing);
    }
    return added;
}

bool Localization::AddLanguageName(std::string_view name, std::string_view language) {
    const Terms* terms = Find(language);
    if (!terms || name.empty() || HasLanguage(name)) return false;
    // The copy is independent: terms added later under one name do not appear under the other.
    Terms copy = *terms;
    languages_.emplace(std::string(name), std::move(copy));
    return true;
}

bool Localization::HasTerm(std::string_view term) const {
    // The same two places GetTerm searches, so false means GetTerm would return the term's own
    // name.
    for (const Terms* terms : {Find(current_), Find(kFallbackLanguage)})
        if (terms && terms->find(term) != terms->end()) return true;
    return false;
}

int Localization::AddChangeListener(ChangeCallback callback) {
    // Ids only count up and are not reused after a removal, so IsListening cannot take a new
    // listener for a removed one from the snapshot.
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(callback));
    return id;
}

void Localization::RemoveChangeListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// The transparent comparator lets a string_view be looked up without building a string. Null means
// the language is not loaded.
const Localization::Terms* Localization::Find(std::string_view language) const {
    auto it = languages_.find(language);
    return it == languages_.end() ? nullptr : &it->second;
}

bool Localization::IsListening(int id) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [id](const auto& entry) { return entry.first == id; });
}

}  // namespace vz
