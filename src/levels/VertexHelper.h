#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace vz {
class GameObject;
class Light;
class Mesh;
}  // namespace vz

namespace vz::game {
class ColorPaletteScript;
}

namespace vz::game::Rudaduv {

// Shapes and colours meshes vertex by vertex. Every operation is static: it works on the mesh given,
// or on the own copy of the mesh of the object's MeshFilter (the shared asset is never changed).
// An object without a MeshFilter is left alone. Indices that point past the vertices are skipped,
// and a mesh without colours reads as white. Colours are stored in 8 bits a channel, so a channel
// pushed outside 0..1 clamps when it is assigned back.
class VertexHelper : public Component {
public:
    // One vertex per triangle corner (index i is vertex i) with flat normals. An index past the uv
    // array is logged (the number alone) and gets uv (0, 0); one past the colours takes the first
    // colour. With ignoreColors every colour is (0, 0, 0, 0).
    static void TriangulateAndFlatten(Mesh& mesh, bool ignoreColors);

    // One random opaque colour, each channel a whole number from 0 to 99 over 100.
    static void FillRandomColor(Mesh& mesh);
    // Vertices used by a triangle get the colour, the others (0, 0, 0, 0).
    static void FillWithColor(Mesh& mesh, Color color);
    static void ReplaceColor(Mesh& mesh, Color source, Color target);
    // Every 8-bit channel of red, green and blue differs by less than 32; alpha is not compared.
    static bool SimilarColors(Color source, Color target);
    static bool CompareChannels(int a, int b);
    // A new object with a palette whose swap colours are the mesh's distinct colours, in vertex order.
    static ColorPaletteScript* ExtractColors(const Mesh& mesh);
    // Each triangle gets its first corner's colour shifted in brightness by a random amount.
    static void RandomizeColors(Mesh& mesh, float amount);
    // Each triangle gets its first corner's colour at saturation `amount` (nothing random).
    static void RandomizeSaturation(Mesh& mesh, float amount);
    static Vector3 ContrastSaturationBrightness(Vector3 color, float brt, float sat, float con);

    // Shades each triangle by how it faces the light (0.5 facing away to 1 facing it).
    static void BakeDirectionalLight(GameObject* object, const Light* light);
    // intensity is not used.
    static void BakeDirectionalLightWithDirection(GameObject* object, Vector3 lightNormal, float intensity);
    // The lowest vertices (exactly) get the bottom colour, every other vertex the top colour.
    static void MakeGradient(Mesh& mesh, Color top, Color bottom);
    // Moves the object's rotation and scale into its mesh; the object keeps its position.
    static void BakeTransform(GameObject* object);
    // Turns every whole triangle around.
    static void ReverseTriangles(GameObject* object);

    // The bottom row: every vertex at most 0.1 above the lowest y (searched from 1000).
    static void MoveBottomRowOfVerticesByValue(GameObject* object, float value);
    static void MoveBottomRowOfVerticesByValue(Mesh& mesh, float value);
    static void MoveBottomRowOfVerticesToHeightValue(GameObject* object, float value);
    static void MoveBottomRowOfVerticesToHeightValue(Mesh& mesh, float value);
    // The smallest vertex y, starting from 1000 (so 1000 without vertices or without a mesh).
    static float GetLowestVertexY(GameObject* object);
    static float GetLowestVertexY(const Mesh& mesh);

    // Editor tools of the original workflow; in the game they do nothing.
    static void SaveMesh(GameObject*, std::string_view) {}
    static void SaveToPrefab(GameObject*, std::string_view) {}
    static void ResetToPrefab(GameObject*) {}

    // The own mesh of the object's MeshFilter, or none.
    static Mesh* MeshOf(GameObject* object);
};

}  // namespace vz::game::Rudaduv
