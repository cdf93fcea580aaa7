#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Shader.h"

namespace vz {
class Material;
class MaterialPropertyBlock;
class Mesh;
class Renderer;
class Texture;
}  // namespace vz

namespace vz::detail {

// A vertex as renderers that build their own geometry (sprites, lines, particles) write it.
struct GeoVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;
    Vector2 uv2;
    Vector3 normal{0.0f, 0.0f, -1.0f};
};

// Byte layout of a batched vertex: position, colour, uv, uv2, normal, then the shader's packed
// property values (one vec4 per slot), so that pieces with different property values share a draw.
inline constexpr uint32_t kBaseVertexBytes = 44;

struct DrawBatch {
    const Shader* shader = nullptr;
    const Texture* textures[Shader::kMaxTextures]{};
    bool clipSpace = false;  // positions are already clip coordinates (lines, interface)
    size_t vertexByteOffset = 0;
    uint32_t stride = kBaseVertexBytes;
    uint32_t vertexCount = 0;
    size_t indexOffset = 0;  // in indices
    uint32_t indexCount = 0;
    bool scissor = false;
    int scissorRect[4]{};  // x, y, width, height in target pixels
};

// Everything one pass uploads and draws.
struct GeometryBuffer {
    std::vector<uint8_t> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawBatch> batches;
    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

// The camera a pass draws for, as renderers that face the camera or measure in pixels need it.
struct ViewInfo {
    Matrix4x4 view;
    Matrix4x4 projection;
    Matrix4x4 viewProjection;
    Vector3 position;
    Vector3 forward{0, 0, 1};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    float pixelWidth = 1.0f;
    float pixelHeight = 1.0f;
    int cullingMask = ~0;

    // Distance in front of the camera along its forward axis.
    float DepthOf(Vector3 world) const { return Vector3::Dot(world - position, forward); }
    // Homogeneous clip coordinates (before the divide by w).
    Vector4 WorldToClip(Vector3 p) const {
        const Matrix4x4& m = viewProjection;
        return {m.at(0, 0) * p.x + m.at(0, 1) * p.y + m.at(0, 2) * p.z + m.at(0, 3),
                m.at(1, 0) * p.x + m.at(1, 1) * p.y + m.at(1, 2) * p.z + m.at(1, 3),
                m.at(2, 0) * p.x + m.at(2, 1) * p.y + m.at(2, 2) * p.z + m.at(2, 3),
                m.at(3, 0) * p.x + m.at(3, 1) * p.y + m.at(3, 2) * p.z + m.at(3, 3)};
    }
};

// Gathers what the renderers of one camera want drawn, then sorts it and merges neighbours that
// share a shader and textures into batches.
class DrawCollector {
public:
    struct Writer {
        GeoVertex* vertices;
        uint32_t* indices;  // relative to the first vertex of this piece of geometry
    };

    void Begin(const ViewInfo& view);
    const ViewInfo& view() const { return view_; }

    // A mesh at localToWorld. A null material draws with the error shader; the block may be null.
    void AddMesh(Renderer& renderer, const Mesh& mesh, const Matrix4x4& localToWorld, const Material* material,
                 const MaterialPropertyBlock* block);
    // Geometry the renderer fills in through the returned pointers, which stay valid until the next
    // Add call. Positions are world space, or clip space when clipSpace. mainTexture, when set,
    // replaces "_MainTex" (a sprite's texture).
    Writer AddGeometry(Renderer& renderer, const Material* material, const MaterialPropertyBlock* block, int vertexCount,
                       int indexCount, float viewDepth, bool clipSpace, const Texture* mainTexture = nullptr);

    // Sorts and writes everything collected: opaque batches first, then the transparent ones.
    void Build(GeometryBuffer& out, size_t& opaqueBatches);
    size_t itemCount() const { return items_.size(); }

private:
    struct Item {
        const Shader* shader;
        const Texture* textures[Shader::kMaxTextures];
        int queue;
        int sortingLayer;
        int sortingOrder;
        float depth;
        uint32_t seq;
        bool clipSpace;
        const Mesh* mesh;
        uint32_t matrixIndex;
        uint32_t geoVertexStart, geoVertexCount, geoIndexStart, geoIndexCount;
        uint32_t propStart;
    };
    // Where an item lands on screen, in normalised device coordinates.
    struct ScreenRect {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        bool everywhere = false;
        void Add(float x, float y) {
            x0 = x < x0 ? x : x0, y0 = y < y0 ? y : y0;
            x1 = x > x1 ? x : x1, y1 = y > y1 ? y : y1;
        }
        void Add(const ScreenRect& o) {
            everywhere = everywhere || o.everywhere;
            Add(o.x0, o.y0);
            Add(o.x1, o.y1);
        }
        bool Overlaps(const ScreenRect& o) const {
            return everywhere || o.everywhere || (x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1);
        }
    };
    struct Group {
        std::vector<uint32_t> items;
        uint32_t vertices;
        ScreenRect bounds;              // around all its items
        std::vector<ScreenRect> rects;  // each transparent item's own
        // Exact per item for groups of moderate size; beyond that the bounds decide, erring safe.
        bool Covers(const ScreenRect& r) const {
            if (!bounds.Overlaps(r)) return false;
            if (rects.size() > 256) return true;
            for (const auto& own : rects)
                if (own.Overlaps(r)) return true;
            return false;
        }
    };
    ScreenRect ItemRect(const Item& item) const;
    Item& NewItem(Renderer& renderer, const Material* material, const MaterialPropertyBlock* block,
                  const Texture* mainTexture);
    void WriteItem(const Item& item, GeometryBuffer& out, DrawBatch& batch);
    static bool SameBatch(const Item& a, const Item& b);

    ViewInfo view_;
    std::vector<Item> items_;
    std::vector<Matrix4x4> matrices_;
    std::vector<GeoVertex> geoVertices_;
    std::vector<uint32_t> geoIndices_;
    std::vector<float> props_;
    std::vector<uint32_t> order_;
    std::vector<Group> groups_;
};

}  // namespace vz::detail
