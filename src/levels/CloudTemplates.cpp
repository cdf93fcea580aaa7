/*
 * Draws cloud sprites in code and registers them as templates by name. For each look a texture is
 * computed texel by texel from overlapping circles, put on a transparent material and paired with
 * a quad of matching shape. The template callback holds material and mesh by shared pointer, so
 * they live at least as long as the callback, and making another cloud draws nothing anew. All
 * returns prefabs by name and registers nothing itself.
 */
#include "levels/CloudTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"

namespace vz::game {
namespace {

// One puff of a cloud, in texture units (the texture is twice as wide as it is high: 0..2 by 0..1).
struct Puff {
    float x, y, radius;
};

struct CloudLook {
    const char* name;
    float width;  // world units; the height is half of it
    std::array<Puff, 6> puffs;
};

constexpr std::array<CloudLook, 3> kLooks{{
    {"cloud_1", 5.0f, {{{0.45f, 0.32f, 0.26f}, {0.85f, 0.5f, 0.36f}, {1.25f, 0.45f, 0.3f}, {1.6f, 0.32f, 0.22f},
                        {1.0f, 0.28f, 0.26f}, {0.7f, 0.28f, 0.24f}}}},
    {"cloud_2", 3.4f, {{{0.5f, 0.3f, 0.24f}, {0.95f, 0.46f, 0.38f}, {1.45f, 0.34f, 0.28f}, {1.0f, 0.26f, 0.26f},
                        {0.75f, 0.3f, 0.24f}, {1.25f, 0.28f, 0.24f}}}},
    {"cloud_3", 6.5f, {{{0.3f, 0.28f, 0.18f}, {0.62f, 0.42f, 0.28f}, {1.0f, 0.56f, 0.34f}, {1.38f, 0.42f, 0.3f},
                        {1.72f, 0.3f, 0.2f}, {1.0f, 0.26f, 0.24f}}}},
}};

constexpr int kTexHeight = 64;
constexpr int kTexWidth = 128;

// White puffs with a soft edge, a little greyer underneath where the cloud is thickest.
std::shared_ptr<Texture2D> CloudTexture(const CloudLook& look) {
    auto tex = std::make_shared<Texture2D>(kTexWidth, kTexHeight, TextureFormat::RGBA32);
    const float edge = 2.5f / kTexHeight;
    for (int py = 0; py < kTexHeight; ++py) {
        for (int px = 0; px < kTexWidth; ++px) {
            // Both axes are divided by the height so that circles stay round: px 127 gives u =
            // 127.5 / 64, about 1.99. The added half samples texel centres.
            const float u = (px + 0.5f) / kTexHeight, v = (py + 0.5f) / kTexHeight;
            float coverage = 0.0f;
            for (const Puff& p : look.puffs) {
                // Signed distance to the rim, negative inside the puff.
                const float d = std::hypot(u - p.x, v - p.y) - p.radius;
                // Coverage is 0.5 on the rim, 1 from 1.25 texels inside and 0 from 1.25 texels
                // outside. Taking the maximum keeps overlapping puffs from adding up.
                coverage = std::max(coverage, Mathf::Clamp01(0.5f - d / edge));
            }
            // A flat base, as clouds have.
            coverage *= Mathf::Clamp01((v - 0.1f) / edge);
            // Brightness rises from 0.84 at the base, v = 0.1, to 1 at v = 0.6; v = 0.35 gives
            // 0.92, with blue at 0.95.
            const float shade = Mathf::Lerp(0.84f, 1.0f, (v - 0.1f) / 0.5f);
            tex->SetPixel(px, py, Color(shade, shade, std::min(1.0f, shade + 0.03f), coverage));
        }
    }
    tex->Apply();
    return tex;
}

std::shared_ptr<Mesh> QuadMesh(float width, float height) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Cloud");
    // Half sizes centre the quad on its origin: a width of 5 spans -2.5 to 2.5 by -1.25 to 1.25.
    const float x = width * 0.5f, y = height * 0.5f;
    mesh->SetVertices({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetColors32({{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

void Register(const CloudLook& look) {
    // One texture and mesh per look, shared by every cloud made from it.
    auto material = std::make_shared<Material>("Unlit/Transparent");
    material->SetName(look.name);
    material->SetMainTexture(CloudTexture(look));
    auto mesh = QuadMesh(look.width, look.width * 0.5f);
    TemplateRegistry::Register(look.name, [material, mesh](Transform* parent) {
        GameObject* cloud = GameObject::Create("Cloud", parent);
        cloud->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        cloud->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        return cloud;
    });
}

}  // namespace

void CloudTemplates::EnsureRegistered() {
    // A name already registered is left alone, so repeated calls do not redraw the textures.
    for (const CloudLook& look : kLooks)
        if (!TemplateRegistry::Has(look.name)) Register(look);
}

std::vector<Prefab> CloudTemplates::All() {
    std::vector<Prefab> out;
    for (const CloudLook& look : kLooks) out.push_back(Prefab{look.name});
    return out;
}

}  // namespace vz::game
