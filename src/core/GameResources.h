#pragma once

#include <memory>
#include <string_view>

namespace vz {
class Sprite;
class Texture2D;
}  // namespace vz

namespace vz::game {

// Pictures of the game's resource folder: "sprites/<name>.png" under AppPaths::ResourceFolder(), and
// the manual's pictures, named "Manual/<name>", from "Manual/<name>.png".
// Each file is read once and shared; a failed load is remembered too, so a missing picture is
// reported once rather than every frame.
class GameResources {
public:
    GameResources() = delete;

    static constexpr std::string_view kSpriteFolder = "sprites";
    static constexpr std::string_view kManualFolder = "Manual";
    static constexpr std::string_view kManualPrefix = "Manual/";

    // Null with a log line for a name that is not a plain file name (letters, digits, '-' and '_'),
    // optionally after "Manual/", a file that is missing, and a file that is not a readable image.
    static std::shared_ptr<Texture2D> LoadTexture(std::string_view name);
    // The same, but a missing file is no error: null without a log line.
    static std::shared_ptr<Texture2D> LoadTextureIfPresent(std::string_view name);
    // The whole texture as a sprite of that name, pivot in the centre, 100 pixels to a unit.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view name);
    // Letters, digits, '-' and '_', 1 to 64 of them: a name that can become a file name as it is.
    static bool IsPlainName(std::string_view name);
    // Forgets every loaded picture, so the next load reads the files again.
    static void ClearCache();
};

}  // namespace vz::game
