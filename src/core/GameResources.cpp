#include "core/GameResources.h"

#include <filesystem>
#include <map>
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

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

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

}  // namespace

std::shared_ptr<Texture2D> GameResources::LoadTexture(std::string_view name) {
    if (!IsPlainName(name)) {
        Log::Error("Refusing the picture name \"{}\"", name.substr(0, 64));
        return nullptr;
    }
    std::filesystem::path path = AppPaths::ResourceFolder() / kSpriteFolder / (std::string(name) + ".png");
    // Keyed by the whole path, so a changed resource folder reads its own files.
    std::string key = path.string();
    auto& textures = TheCache().textures;
    if (auto it = textures.find(key); it != textures.end()) return it->second;
    std::shared_ptr<Texture2D> texture = Read(path, name);
    textures.emplace(std::move(key), texture);
    return texture;
}

std::shared_ptr<Sprite> GameResources::LoadSprite(std::string_view name) {
    std::shared_ptr<Texture2D> texture = LoadTexture(name);
    if (!texture) return nullptr;
    std::string key = (AppPaths::ResourceFolder() / kSpriteFolder / name).string();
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
