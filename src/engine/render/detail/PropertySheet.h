#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Shader.h"

namespace vz {
class Texture;
}

namespace vz::detail {

struct PropertyValue {
    int id = 0;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Vector4 value;
    std::shared_ptr<Texture> texture;
};

// Named values set on a material or a property block; a handful each, so a flat list.
class PropertySheet {
public:
    const PropertyValue* Find(int id) const {
        for (const auto& v : values_)
            if (v.id == id) return &v;
        return nullptr;
    }
    void SetVector(int id, ShaderPropertyType type, Vector4 value);
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    void Clear() { values_.clear(); }
    bool empty() const { return values_.empty(); }
    const std::vector<PropertyValue>& values() const { return values_; }

private:
    std::vector<PropertyValue> values_;
};

// Logs once per shader and name that something asked for a property the shader does not have.
void WarnMissingProperty(const Shader* shader, int id, std::string_view where);

}  // namespace vz::detail
