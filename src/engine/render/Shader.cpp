/*
 * Keeps the process-wide shader registry and the table that gives property names their integer
 * ids. The first lookup or registration loads the built-in shaders, so these are in place before
 * any shader a caller registers. Constructing a Shader assigns each property a slot: a texture
 * index, or a position in one packed float array. Lookups by name fall back to the error shader in
 * Find and to null in TryFind.
 */
#include "engine/render/Shader.h"

#include <unordered_map>

#include "engine/Log.h"
#include "engine/render/detail/BuiltinShaders.h"

namespace vz {
namespace {

// An id is the position of its name in names, and ids is the reverse map; both must grow together.
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static PropertyNames n;
    return n;
}

// Owns the shaders through unique_ptr, so the raw pointers handed out stay valid when the vector
// grows.
struct Registry {
    std::vector<std::unique_ptr<Shader>> shaders;
    std::unordered_map<std::string, const Shader*> byName;
    const Shader* error = nullptr;
    bool builtinsLoaded = false;
};

Registry& Shaders() {
    static Registry r;
    return r;
}

// A repeated name returns the shader already there, which may have other properties than the
// description passed in.
const Shader* Add(Registry& r, ShaderDesc desc) {
    if (auto it = r.byName.find(desc.name); it != r.byName.end()) {
        Log::Error("Shader '{}' is registered already; keeping the first one", desc.name);
        return it->second;
    }
    auto s = std::make_unique<Shader>(std::move(desc), static_cast<uint32_t>(r.shaders.size()));
    const Shader* raw = s.get();
    r.byName.emplace(raw->name(), raw);
    r.shaders.push_back(std::move(s));
    return raw;
}

Registry& Loaded() {
    Registry& r = Shaders();
    if (!r.builtinsLoaded) {
        // Set before the loop, so a nested call to Loaded() would get the partly filled registry
        // instead of starting the load again.
        r.builtinsLoaded = true;
        for (auto& d : detail::BuiltinShaderDescs()) Add(r, std::move(d));
        // at() throws if the built-in descriptions do not include the error shader, so that one
        // must stay among them.
        r.error = r.byName.at(std::string(detail::kErrorShaderName));
    }
    return r;
}

}  // namespace

Shader::Shader(ShaderDesc desc, uint32_t index) : desc_(std::move(desc)), index_(index) {
    // Colours first on vec4 boundaries, then floats packed behind them: every value keeps to one vec4
    // or one component, which keeps the generated GLSL names simple.
    int colours = 0, floats = 0;
    for (const auto& p : desc_.properties) {
        if (p.type == ShaderPropertyType::Color) ++colours;
        if (p.type == ShaderPropertyType::Float) ++floats;
    }
    // With two colours and three floats, the colours get slots 0 and 4 and the floats 8, 9 and 10,
    // in whatever order they were declared; 11 floats then round up to 3 vec4s.
    int nextColour = 0, nextFloat = colours * 4;
    for (const auto& p : desc_.properties) {
        ShaderProperty sp{p.name, PropertyToID(p.name), p.type, p.defaultValue, 0};
        if (p.type == ShaderPropertyType::Texture) {
            if (textureCount_ >= kMaxTextures) {
                Log::Error("Shader '{}': more than {} textures, '{}' is ignored", desc_.name, kMaxTextures, p.name);
                continue;
            }
            sp.slot = textureCount_++;
            // Added in step with textureCount_, so the position in textureIds_ equals the
            // texture's slot.
            textureIds_.push_back(sp.id);
        } else {
            int& next = p.type == ShaderPropertyType::Color ? nextColour : nextFloat;
            int width = p.type == ShaderPropertyType::Color ? 4 : 1;
            if (next + width > kMaxPackedFloats) {
                Log::Error("Shader '{}': too many float and colour properties, '{}' is ignored", desc_.name, p.name);
                // A property that does not fit never reaches properties_, so FindProperty returns
                // null for it.
                continue;
            }
            sp.slot = next;
            next += width;
        }
        properties_.push_back(std::move(sp));
    }
    // Floats start behind all declared colours, even ignored ones, so nextFloat can lie past the
    // limit and is capped here.
    int used = nextFloat < kMaxPackedFloats ? nextFloat : kMaxPackedFloats;
    packedVec4s_ = (used + 3) / 4;
}

const ShaderProperty* Shader::FindProperty(int id) const {
    for (const auto& p : properties_)
        if (p.id == id) return &p;
    return nullptr;
}

const Shader* Shader::TryFind(std::string_view name) {
    Registry& r = Loaded();
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

const Shader* Shader::Find(std::string_view name) {
    if (const Shader* s = TryFind(name)) return s;
    Log::Error("Shader '{}' not found; drawing with the error shader", name);
    return errorShader();
}

const Shader* Shader::Register(ShaderDesc desc) { return Add(Loaded(), std::move(desc)); }

const Shader* Shader::errorShader() { return Loaded().error; }

// Ids are handed out from 0 in order of first use and shared by all shaders, so the same name
// gives the same id everywhere within a run. Asking for an unknown name adds it.
int Shader::PropertyToID(std::string_view name) {
    PropertyNames& n = Names();
    std::string key(name);
    if (auto it = n.ids.find(key); it != n.ids.end()) return it->second;
    int id = static_cast<int>(n.names.size());
    n.names.push_back(key);
    n.ids.emplace(std::move(key), id);
    return id;
}

// The reference points into the name list and holds only until PropertyToID adds another name;
// copy the string to keep it longer.
const std::string& Shader::PropertyName(int id) {
    static const std::string unknown = "<unknown>";
    PropertyNames& n = Names();
    return id >= 0 && id < static_cast<int>(n.names.size()) ? n.names[id] : unknown;
}

}  // namespace vz
