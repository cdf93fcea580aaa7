#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}

namespace vz::game {

class TitleLetterAttachToAnchors;

// The main menu's title over its bridge: a block letter for each character of the game's name,
// standing in a row above the bridge's top chord. The bridge is the menu's stored solution, built only
// when the demonstration starts, so the letters take their anchors then: when "Start" is broadcast,
// each letter is given the two bridge anchors nearest to it, which the world hangs it from.
class IntroTitleLetters : public Component {
public:
    static constexpr std::string_view kTitle = "VUZAZEV";
    static constexpr float kLetterHeight = 0.8f;
    static constexpr float kLetterWidth = 0.6f;

    std::vector<Handle<TitleLetterAttachToAnchors>> letters;

    // The title under the level object, its first letter centred at first and the others every
    // spacing to the right.
    static IntroTitleLetters* Build(GameObject* level, Vector2 first, float spacing);

    void Start() override;
    void OnDestroy() override;

    // Gives every letter the two anchors nearest to it (anchors of the bridge as it stands now).
    void TakeNearestAnchors();
};

}  // namespace vz::game
