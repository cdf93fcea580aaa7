#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/ScriptLocalization.h"

namespace vz::game::testing {

// A language source that answers every term as "<term>", so a test sees exactly which term a routine
// asked for. Terms listed as missing are not held. Removed again when it goes out of scope.
class FakeTerms {
public:
    explicit FakeTerms(std::vector<std::string> missing = {}) : missing_(std::move(missing)) {
        ScriptLocalization::SetTermSource([this](std::string_view term) -> std::optional<std::string> {
            asked.emplace_back(term);
            for (const auto& m : missing_)
                if (m == term) return std::nullopt;
            return "<" + std::string(term) + ">";
        });
    }
    ~FakeTerms() { ScriptLocalization::SetTermSource({}); }
    FakeTerms(const FakeTerms&) = delete;
    FakeTerms& operator=(const FakeTerms&) = delete;

    static std::string Shown(std::string_view term) { return "<" + std::string(term) + ">"; }

    std::vector<std::string> asked;

private:
    std::vector<std::string> missing_;
};

}  // namespace vz::game::testing
