#include "core/GameResources.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"

namespace vz::game {
namespace {

// Far above any picture of the game; keeps a stray huge file from being read whole.
constexpr std::size_t kMaxPictureBytes = 8u * 1024u * 1024u;

struct Cache {
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

bool GameResources::IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

namespace {

std::shared_ptr<Texture2D> Read(const std::filesystem::path& path, std::string_view name) {
    std::optional<std::vector<uint8_t>> bytes = FileSystem::ReadBytes(path, kMaxPictureBytes);
    if (!bytes) {
        Log::Error("Picture '{}' is missing or too large ({})", name, path.string());
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32);
    if (!texture->LoadImage(*bytes)) {
        Log::Error("Picture '{}' is not a readable image ({})", name, path.string());
        return nullptr;
    }
    return texture;
}

// The file of a picture name: a plain name in the sprite folder, or "Manual/" and a plain name in the
// manual's folder. Any other folder, and anything with a path separator or "..", is refused.
std::optional<std::filesystem::path> PathFor(std::string_view name) {
    std::string_view folder = GameResources::kSpriteFolder;
    if (name.starts_with(GameResources::kManualPrefix)) {
        folder = GameResources::kManualFolder;
        name.remove_prefix(GameResources::kManualPrefix.size());
    }
    if (!GameResources::IsPlainName(name)) return std::nullopt;
    return AppPaths::ResourceFolder() / folder / (std::string(name) + ".png");
}

std::shared_ptr<Texture2D> LoadTextureFrom(std::string_view name, bool quietWhenMissing) {
    std::optional<std::filesystem::path> path = PathFor(name);
    if (!path) {
        Log::Error("Refusing the picture name \"{}\"", name.substr(0, 64));
        return nullptr;
    }
    // Keyed by the whole path, so a changed resource folder reads its own files.
    std::string key = path->string();
    auto& textures = TheCache().textures;
    if (auto it = textures.find(key); it != textures.end()) return it->second;
    if (quietWhenMissing && !FileSystem::Exists(*path)) return nullptr;
    std::shared_ptr<Texture2D> texture = Read(*path, name);
    textures.emplace(std::move(key), texture);
    return texture;
}

}  // namespace

std::shared_ptr<Texture2D> GameResources::LoadTexture(std::string_view name) { return LoadTextureFrom(name, false); }

std::shared_ptr<Texture2D> GameResources::LoadTextureIfPresent(std::string_view name) {
    return LoadTextureFrom(name, true);
}

std::shared_ptr<Sprite> GameResources::LoadSprite(std::string_view name) {
    std::shared_ptr<Texture2D> texture = LoadTexture(name);
    if (!texture) return nullptr;
    std::string key = PathFor(name)->string();
    auto& sprites = TheCache().sprites;
    if (auto it = sprites.find(key); it != sprites.end()) return it->second;
    std::shared_ptr<Sprite> sprite = Sprite::Create(texture);
    sprite->SetName(std::string(name));
    sprites.emplace(std::move(key), sprite);
    return sprite;
}

void GameResources::ClearCache() {
    TheCache().textures.clear();
    TheCache().sprites.clear();
}

}  // namespace vz::game
