/*
 * Edits mesh geometry, normals and vertex colours on the CPU. The static methods share a pattern:
 * read an array from the mesh, change or rebuild it as a local vector, then assign the whole
 * vector back, so the mesh is not altered while its values are still being read. Per-triangle
 * colouring goes through ForEachTriangle with colours padded by ColorsOf, and bottom-row edits go
 * through EditBottomRow. Methods that write one colour to a whole triangle give hard-edged facets
 * only when triangles share no vertices, which is the layout TriangulateAndFlatten produces.
 */
#include "levels/VertexHelper.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/math/Format.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "levels/ColorPaletteScript.h"

namespace vz::game::Rudaduv {
namespace {

// One colour per vertex; a mesh without (enough) colours reads as white, as it draws.
std::vector<Color> ColorsOf(const Mesh& mesh) {
    std::vector<Color> colors = mesh.colors();
    // Makes the list exactly as long as the vertex list, so an index checked against vertexCount
    // is also valid here. A mesh with 4 vertices and 1 colour gets three whites appended.
    colors.resize(static_cast<size_t>(mesh.vertexCount()), Color::white());
    return colors;
}

bool InRange(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

// Calls fn(a, b, c) for every whole triangle whose three corners are vertices of the mesh.
template <typename Fn> void ForEachTriangle(const Mesh& mesh, Fn fn) {
    const auto& tris = mesh.triangles();
    const size_t count = static_cast<size_t>(mesh.vertexCount());
    // Written as t + 2 < size because size - 2 would wrap around for an unsigned size below 2.
    // With 7 indices the triangles at 0 and 3 are visited and the seventh index is ignored.
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const int a = tris[t], b = tris[t + 1], c = tris[t + 2];
        if (InRange(a, count) && InRange(b, count) && InRange(c, count)) fn(a, b, c);
    }
}

Vector3 Rgb(Color c) { return {c.r, c.g, c.b}; }
Color WithAlpha(Vector3 rgb, float alpha) { return {rgb.x, rgb.y, rgb.z, alpha}; }

float LowestY(const Mesh& mesh, float start) {
    float lowest = start;
    for (const Vector3& v : mesh.vertices()) lowest = std::min(lowest, v.y);
    return lowest;
}

// Sets or shifts the y of every vertex at most 0.1 above the lowest.
template <typename Fn> void EditBottomRow(Mesh& mesh, Fn edit) {
    // The limit is fixed before any vertex moves, so the edit cannot change which vertices belong
    // to the row. For heights 0, 0.08 and 0.5 the limit is 0.1: shifting by -0.2 gives -0.2 and
    // -0.12, while setting to 2 puts both at 2; 0.5 stays in either case.
    const float limit = LowestY(mesh, 1000.0f) + 0.1f;
    std::vector<Vector3> verts = mesh.vertices();
    for (Vector3& v : verts)
        if (v.y <= limit) v.y = edit(v.y);
    mesh.SetVertices(std::move(verts));
}

}  // namespace

Mesh* VertexHelper::MeshOf(GameObject* object) {
    auto* filter = object ? object->GetComponent<MeshFilter>() : nullptr;
    return filter ? filter->mesh() : nullptr;
}

void VertexHelper::TriangulateAndFlatten(Mesh& mesh, bool ignoreColors) {
    // Triangles and colours are copied, but vertices, uv and normals are references into the mesh.
    // They must be read completely before the setters below replace those arrays.
    const std::vector<int> tris = mesh.triangles();
    const std::vector<Vector3>& oldVerts = mesh.vertices();
    const std::vector<Vector2>& oldUv = mesh.uv();
    const std::vector<Color> oldColors = mesh.colors();
    const std::vector<Vector3>& oldNormals = mesh.normals();
    const size_t n = tris.size();

    // Slots whose index turns out to be invalid keep these starting values, so the output has n
    // entries in each array whatever the input holds.
    std::vector<Vector3> verts(n), normals(n);
    std::vector<Vector2> uv(n);
    std::vector<Color> colors(n, Color::clear());
    std::vector<int> indices(n);
    for (size_t i = 0; i < n; ++i) {
        const int k = tris[i];
        indices[i] = static_cast<int>(i);
        if (InRange(k, oldVerts.size())) verts[i] = oldVerts[static_cast<size_t>(k)];
        if (InRange(k, oldUv.size())) uv[i] = oldUv[static_cast<size_t>(k)];
        else Log::Error("{}", k);
        if (InRange(k, oldNormals.size())) normals[i] = oldNormals[static_cast<size_t>(k)];
        if (!ignoreColors) {
            // The first colour stands in only if the mesh has colours at all; without them the
            // corner stays at the clear starting colour.
            if (InRange(k, oldColors.size())) colors[i] = oldColors[static_cast<size_t>(k)];
            else if (!oldColors.empty()) colors[i] = oldColors[0];
        }
    }
    mesh.SetVertices(std::move(verts));
    mesh.SetUV(std::move(uv));
    mesh.SetColors(colors);
    // Old normals are assigned first, and the face normals replace them after the loop below.
    // Indices left over after the last whole triangle keep their old normal: with n = 7, only
    // corners 0 to 5 are flattened.
    mesh.SetNormals(normals);
    mesh.SetTriangles(std::move(indices));

    const std::vector<Vector3>& v = mesh.vertices();
    for (size_t t = 0; t + 2 < n; t += 3) {
        // The cross product follows the winding order, so swapping two corners of a triangle flips
        // its normal.
        const Vector3 face = Vector3::Cross(v[t + 1] - v[t], v[t + 2] - v[t]).normalized();
        normals[t] = normals[t + 1] = normals[t + 2] = face;
    }
    mesh.SetNormals(std::move(normals));
}

void VertexHelper::FillRandomColor(Mesh& mesh) {
    auto channel = [] { return static_cast<float>(Random::Range(0, 100)) / 100.0f; };
    // Separate statements fix the order of the random draws; as arguments of one call their
    // evaluation order would be unspecified in C++.
    const float r = channel();
    const float g = channel();
    const float b = channel();
    FillWithColor(mesh, Color(r, g, b, 1.0f));
}

void VertexHelper::FillWithColor(Mesh& mesh, Color color) {
    // Starts from a fresh list, so earlier colours are lost, also on vertices that no triangle
    // uses.
    std::vector<Color> colors(static_cast<size_t>(mesh.vertexCount()), Color::clear());
    for (int index : mesh.triangles())
        if (InRange(index, colors.size())) colors[static_cast<size_t>(index)] = color;
    mesh.SetColors(colors);
}

void VertexHelper::ReplaceColor(Mesh& mesh, Color source, Color target) {
    std::vector<Color> colors = mesh.colors();
    for (Color& c : colors)
        if (SimilarColors(c, source)) c = target;
    mesh.SetColors(colors);
}

bool VertexHelper::SimilarColors(Color source, Color target) {
    // The comparison runs on whole 8-bit values, so colours that differ only in alpha count as
    // similar and ReplaceColor then overwrites their alpha with the target's.
    const Color32 a = Texture2D::ToColor32(source);
    const Color32 b = Texture2D::ToColor32(target);
    return CompareChannels(a.r, b.r) && CompareChannels(a.g, b.g) && CompareChannels(a.b, b.b);
}

// Both bounds are exclusive: for a = 100 it accepts b from 69 to 131.
bool VertexHelper::CompareChannels(int a, int b) { return a - 32 < b && b < a + 32; }

ColorPaletteScript* VertexHelper::ExtractColors(const Mesh& mesh) {
    std::vector<Color> found;
    for (const Color& c : mesh.colors()) {
        // Each colour is compared with the ones kept so far, so the result depends on vertex
        // order. Greys 0, 20, 40 keep 0 and 40, because 20 is close to 0; in the order 20, 0, 40
        // only 20 is kept.
        const bool known = std::any_of(found.begin(), found.end(), [&](Color k) { return SimilarColors(c, k); });
        if (!known) found.push_back(c);
    }
    auto* palette = GameObject::Create("")->AddComponent<ColorPaletteScript>();
    palette->UseColors(found);
    return palette;
}

void VertexHelper::RandomizeColors(Mesh& mesh, float amount) {
    std::vector<Color> colors = ColorsOf(mesh);
    ForEachTriangle(mesh, [&](int a, int b, int c) {
        const Color first = colors[static_cast<size_t>(a)];
        // With amount 1 the shift runs from -0.05 to 0.049. The same f goes to red, green and
        // blue, so the differences between channels stay the same until one clamps.
        const float f = (static_cast<float>(Random::Range(0, 100)) * 0.01f - 0.5f) * amount * 0.1f;
        const Color shifted(first.r + f, first.g + f, first.b + f, first.a);
        // The list is changed in place, so a later triangle whose first corner is one of these
        // vertices starts from the shifted colour.
        colors[static_cast<size_t>(a)] = colors[static_cast<size_t>(b)] = colors[static_cast<size_t>(c)] = shifted;
    });
    mesh.SetColors(colors);
}

void VertexHelper::RandomizeSaturation(Mesh& mesh, float amount) {
    std::vector<Color> colors = ColorsOf(mesh);
    ForEachTriangle(mesh, [&](int a, int b, int c) {
        const Color first = colors[static_cast<size_t>(a)];
        // Brightness and contrast are neutral at 1, so only saturation acts: amount 0 gives the
        // grey of equal luminance and amount 1 keeps the colour.
        const Color adjusted = WithAlpha(ContrastSaturationBrightness(Rgb(first), 1.0f, amount, 1.0f), first.a);
        colors[static_cast<size_t>(a)] = colors[static_cast<size_t>(b)] = colors[static_cast<size_t>(c)] = adjusted;
    });
    mesh.SetColors(colors);
}

// The steps run in the order brightness, saturation, contrast, each on the result of the one
// before. Pure red with brt 1, sat 0 and con 1 becomes grey 0.2125; with con 0 any colour ends at
// mid grey 0.5.
Vector3 VertexHelper::ContrastSaturationBrightness(Vector3 color, float brt, float sat, float con) {
    const Vector3 brightened = color * brt;
    const float luminance = Vector3::Dot(brightened, {0.2125f, 0.7154f, 0.0721f});
    const Vector3 saturated = Vector3::Lerp({luminance, luminance, luminance}, brightened, sat);
    return Vector3::Lerp({0.5f, 0.5f, 0.5f}, saturated, con);
}

void VertexHelper::BakeDirectionalLight(GameObject* object, const Light* light) {
    if (!light) return;
    // Negated so that the vector points back towards the light; a face turned to the light then
    // has a positive dot product.
    const Vector3 lightNormal = -light->transform()->forward();
    Log::Info("Light normal: ({}, {}, {})", Format::Fixed(lightNormal.x, 1), Format::Fixed(lightNormal.y, 1),
              Format::Fixed(lightNormal.z, 1));
    BakeDirectionalLightWithDirection(object, lightNormal, 1.0f);
}

void VertexHelper::BakeDirectionalLightWithDirection(GameObject* object, Vector3 lightNormal, float) {
    auto* filter = object ? object->GetComponent<MeshFilter>() : nullptr;
    if (!filter) return;
    // Shading is written to a copy that replaces the filter's mesh at the end. Colours are
    // multiplied by the brightness, so baking again darkens the already baked result further.
    auto copy = std::make_shared<Mesh>(*filter->mesh());
    std::vector<Color> colors = ColorsOf(*copy);
    const std::vector<Vector3>& verts = copy->vertices();
    const Transform* t = object->transform();
    const Vector3 scale = t->localScale();
    ForEachTriangle(*copy, [&](int a, int b, int c) {
        const Color first = colors[static_cast<size_t>(a)];
        const Vector3 p0 = t->TransformDirection(verts[static_cast<size_t>(a)]);
        const Vector3 p1 = t->TransformDirection(verts[static_cast<size_t>(b)]);
        const Vector3 p2 = t->TransformDirection(verts[static_cast<size_t>(c)]);
        const Vector3 face = Vector3::Scale(Vector3::Cross(p1 - p0, p2 - p0).normalized(), scale);
        // Maps the dot product to a brightness. At scale one, a face towards the light gives 1,
        // one edge-on 0.75 and one facing away 0.5. The local scale multiplies the face normal
        // after it is normalized, so it also affects this value.
        const float brightness = (Vector3::Dot(lightNormal, face) + 1.0f) * 0.5f * 0.5f + 0.5f;
        Log::Info("{}", Format::Fixed(brightness, 3));
        // The corner keeps its alpha: baking light should not make a mesh see-through.
        const Color lit = WithAlpha(ContrastSaturationBrightness(Rgb(first), brightness, 1.0f, 1.0f), first.a);
        colors[static_cast<size_t>(a)] = colors[static_cast<size_t>(b)] = colors[static_cast<size_t>(c)] = lit;
    });
    copy->SetColors(colors);
    filter->SetMesh(std::move(copy));
}

void VertexHelper::MakeGradient(Mesh& mesh, Color top, Color bottom) {
    const float lowest = LowestY(mesh, 999.0f);
    std::vector<Color> colors;
    colors.reserve(static_cast<size_t>(mesh.vertexCount()));
    // Exact float comparison works here because lowest is itself one of the vertex heights, not a
    // computed value. A vertex at 0.01 above a lowest of 0 already gets the top colour.
    for (const Vector3& v : mesh.vertices()) colors.push_back(v.y == lowest ? bottom : top);
    mesh.SetColors(colors);
}

void VertexHelper::BakeTransform(GameObject* object) {
    Mesh* mesh = MeshOf(object);
    if (!mesh) return;
    Transform* t = object->transform();
    const Vector3 position = t->position();
    // The object is moved to the origin before the matrix is read, so the matrix carries no
    // translation. Otherwise the position would be baked into the vertices and then applied a
    // second time, and the normals, transformed as points below, would be shifted too.
    t->SetPosition(Vector3::zero());
    const Matrix4x4 m = t->localToWorldMatrix();
    std::vector<Vector3> verts = mesh->vertices();
    std::vector<Vector3> normals = mesh->normals();
    for (Vector3& v : verts) v = m.MultiplyPoint3x4(v);
    for (Vector3& n : normals) n = m.MultiplyPoint3x4(n).normalized();
    mesh->SetVertices(std::move(verts));
    mesh->SetNormals(std::move(normals));
    // Reset only after the matrix has been used; the mesh now holds the scale and rotation, and
    // leaving them on the transform would apply them twice.
    t->SetLocalScale(Vector3::one());
    t->SetPosition(position);
    t->SetRotation(Quaternion::identity());
}

void VertexHelper::ReverseTriangles(GameObject* object) {
    Mesh* mesh = MeshOf(object);
    if (!mesh) return;
    std::vector<int> tris = mesh->triangles();
    // Swapping the first and third corner reverses the winding: (0, 1, 2) becomes (2, 1, 0).
    // Stored normals are not touched.
    for (size_t t = 0; t + 2 < tris.size(); t += 3) std::swap(tris[t], tris[t + 2]);
    mesh->SetTriangles(std::move(tris));
}

void VertexHelper::MoveBottomRowOfVerticesByValue(GameObject* object, float value) {
    if (Mesh* mesh = MeshOf(object)) MoveBottomRowOfVerticesByValue(*mesh, value);
}

void VertexHelper::MoveBottomRowOfVerticesByValue(Mesh& mesh, float value) {
    EditBottomRow(mesh, [value](float y) { return y + value; });
}

void VertexHelper::MoveBottomRowOfVerticesToHeightValue(GameObject* object, float value) {
    if (Mesh* mesh = MeshOf(object)) MoveBottomRowOfVerticesToHeightValue(*mesh, value);
}

void VertexHelper::MoveBottomRowOfVerticesToHeightValue(Mesh& mesh, float value) {
    EditBottomRow(mesh, [value](float) { return value; });
}

float VertexHelper::GetLowestVertexY(GameObject* object) {
    const Mesh* mesh = MeshOf(object);
    return mesh ? GetLowestVertexY(*mesh) : 1000.0f;
}

float VertexHelper::GetLowestVertexY(const Mesh& mesh) { return LowestY(mesh, 1000.0f); }

}  // namespace vz::game::Rudaduv
