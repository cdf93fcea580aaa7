#pragma once

namespace vz::game {

class MainMenuUIController;

// The main menu's canvas over the main-menu level: title, the entries, the hidden gesture controls,
// the tooltip, the notices, the quit confirmation, the replay loader box and the loading cover.
class MainMenuBuilder {
public:
    MainMenuBuilder() = delete;
    static MainMenuUIController* Build();
};

}  // namespace vz::game
