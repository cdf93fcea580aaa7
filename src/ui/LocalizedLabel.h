#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vz::game {

// Shows a term's text in the label on its object and reads it again on every language change,
// so fixed labels built in code follow the player's language.
class LocalizedLabel : public Component {
public:
    const std::string& term() const { return term_; }
    // Shows the term's text at once.
    void SetTerm(std::string term);
    // Reads the current language's text again.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string term_;
    int listener_ = 0;
};

}  // namespace vz::game
