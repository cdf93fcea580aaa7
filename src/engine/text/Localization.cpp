#include "engine/text/Localization.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace vz {
namespace {

constexpr std::uintmax_t kMaxTermsFileBytes = 8 * 1024 * 1024;

}  // namespace

Localization& Localization::Shared() {
    static Localization instance;
    return instance;
}

int Localization::LoadFolder(const std::filesystem::path& folder) {
    languages_.clear();
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec) {
        Log::Error("Terms folder {} could not be read", folder.string());
        return 0;
    }
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& file : files)
        if (LoadLanguageFile(file)) ++loaded;
    if (!HasLanguage(kFallbackLanguage)) Log::Warning("Terms folder {} has no {} terms", folder.string(), kFallbackLanguage);
    return loaded;
}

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
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Terms file {} is malformed; skipped", file.string());
        return false;
    }
    Terms terms;
    int skipped = 0;
    for (const auto& [term, value] : root.items()) {
        if (value.is_string()) terms[term] = value.get<std::string>();
        else ++skipped;
    }
    if (skipped > 0) Log::Warning("Terms file {}: {} entries are not text; skipped", file.string(), skipped);
    languages_[language] = std::move(terms);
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
    current_ = std::string(language);
    // Listeners added meanwhile wait for the next change; removed ones are skipped.
    const auto snapshot = listeners_;
    for (const auto& [id, callback] : snapshot)
        if (IsListening(id)) callback(current_);
    return true;
}

std::string Localization::GetTerm(std::string_view term) const {
    for (const Terms* terms : {Find(current_), Find(kFallbackLanguage)}) {
        if (!terms) continue;
        auto it = terms->find(term);
        if (it != terms->end()) return it->second;
    }
    return std::string(term);
}

const std::string* Localization::FindCurrentTerm(std::string_view term) const {
    const Terms* terms = Find(current_);
    if (!terms) return nullptr;
    auto it = terms->find(term);
    return it == terms->end() ? nullptr : &it->second;
}

int Localization::FillMissingFrom(std::string_view baseLanguage) {
    const Terms* base = Find(baseLanguage);
    if (!base) return 0;
    int added = 0;
    for (auto& [language, terms] : languages_) {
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
    Terms copy = *terms;
    languages_.emplace(std::string(name), std::move(copy));
    return true;
}

bool Localization::HasTerm(std::string_view term) const {
    for (const Terms* terms : {Find(current_), Find(kFallbackLanguage)})
        if (terms && terms->find(term) != terms->end()) return true;
    return false;
}

int Localization::AddChangeListener(ChangeCallback callback) {
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(callback));
    return id;
}

void Localization::RemoveChangeListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

const Localization::Terms* Localization::Find(std::string_view language) const {
    auto it = languages_.find(language);
    return it == languages_.end() ? nullptr : &it->second;
}

bool Localization::IsListening(int id) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [id](const auto& entry) { return entry.first == id; });
}

}  // namespace vz
