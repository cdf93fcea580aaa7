#pragma once

#include <memory>
#include <string_view>

namespace vz {
class Sprite;
class Texture2D;
}  // namespace vz

namespace vz::game {

// Pictures of the game's resource folder: "sprites/<name>.png" under AppPaths::ResourceFolder().
// Each file is read once and shared; a failed load is remembered too, so a missing picture is
// reported once rather than every frame.
class GameResources {
public:
    GameResources() = delete;

    static constexpr std::string_view kSpriteFolder = "sprites";

    // Null with a log line for a name that is not a plain file name (letters, digits, '-' and '_'),
    // a file that is missing, and a file that is not a readable image.
    static std::shared_ptr<Texture2D> LoadTexture(std::string_view name);
    // The whole texture as a sprite of that name, pivot in the centre, 100 pixels to a unit.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view name);
    // Forgets every loaded picture, so the next load reads the files again.
    static void ClearCache();
};

}  // namespace vz::game
