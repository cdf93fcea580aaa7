#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prefab.h"
#include "core/Static.h"
#include "engine/codec/ByteView.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "levels/LevelManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
class Camera;
class GameObject;
class Sprite;
}  // namespace vz

namespace vz::game {

// The game's static routines. Every rounding to a whole number here sends halfway values to the even
// neighbour, and all arithmetic on lengths and prices is 32-bit float, as the pieces and the money
// spent compute them; a different rule would let a saved bridge disagree with the one on screen.
class Utilities {
public:
    Utilities() = delete;
    using ObjectSaveParameters = WorldBehaviourScript::ObjectSaveParameters;

    // --- Numbers and vectors ---------------------------------------------------------------------

    // The value snapped to a grid of 1/precision. A precision of 0 has no grid and keeps the value.
    static float ApproximateFloat(float val, int precision);
    static Vector2 ApproximateV2(Vector2 val, int precision);
    static bool ApproximatelyEquals(float a, float b, int precision);
    static bool ApproximatelyEquals(Vector2 a, Vector2 b, int precision);
    // Comparisons on the grid of hundredths used for every length check.
    static bool FloatLessOrEqualThan(float a, float b);
    static bool FloatLessThan(float a, float b);
    static bool FloatGreaterOrEqualThan(float a, float b);
    static bool FloatGreaterThan(float a, float b);
    // The placement grid step in world units, the same for every camera.
    static float GetGridPrecisionForCamera(const Camera* camera);
    static Vector2 V3toV2(Vector3 v) { return {v.x, v.y}; }
    static Vector3 V2toV3(Vector2 v) { return {v.x, v.y, 0.0f}; }
    // A cheap parabolic sine, good to a few percent after one wrap into [-pi, pi].
    static float LowResSin(float x);
    // Toward zero, with NaN as 0 and values beyond the 32-bit range held at its ends. Every price
    // and truncated length goes through here.
    static int32_t TruncateToInt(float value) {
        if (std::isnan(value)) return 0;
        if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
        if (value < -2147483648.0f) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }

    // --- Texts -----------------------------------------------------------------------------------

    // Group letters of a 1-based number, the spreadsheet column scheme: 1 "A", 27 "AA", 703 "AAA";
    // empty for 0 and below.
    static std::string IntToLetters(int value);
    // Letters and digits drawn uniformly with the engine's seedable generator; not for secrets.
    static std::string GenerateRandomString(int length);
    // Keeps letters, digits and combining marks of every script, connector punctuation (the
    // underscore) and the hyphen; drops everything else, malformed UTF-8 included. Used for file names.
    static std::string CleanInput(std::string_view strIn);

    // --- Colours (all opaque) --------------------------------------------------------------------

    static Color RGBToColor(int r, int g, int b);
    static Color ColorFromRGB(float r, float g, float b);
    // Six hex digits (either case) after every "0x" and then every "#" is removed. Fewer than six
    // digits, or a character that is not one, gives opaque black and one log line.
    static Color HexToColor(std::string_view hex);
    static Color GetTerrainColorForTheme(Static::Theme theme);

    // --- Object hierarchy ------------------------------------------------------------------------
    // A hierarchy is the object followed by all its descendants, depth first, inactive ones included.
    // The recursive arguments are accepted for the callers' sake and change nothing.

    // Objects whose name contains tag (case-sensitive).
    static std::vector<GameObject*> FindChildrenWithName(GameObject* go, std::string_view tag, bool recursive = true);
    static GameObject* FindChildWithName(GameObject* go, std::string_view tag, bool recursive = true);
    // Objects whose tag equals tag.
    static std::vector<GameObject*> FindChildrenWithTag(GameObject* go, std::string_view tag, bool recursive = true);
    static GameObject* FindChildWithTag(GameObject* go, std::string_view tag, bool recursive = true);
    static void SetLayerOnAllRecursive(GameObject* obj, int layer);
    static void SetLayerRecursively(GameObject* go, int layerNumber);

    // --- Vehicles, boats and aircraft ------------------------------------------------------------

    // The type's template field of the PrefabManager; the empty reference for a value outside the
    // enumeration, for a vehicle with the error line "Cannot find vehicle prefab!".
    static Prefab GetVehiclePrefabForVehicleType(Static::VehicleType vehicleType);
    static Prefab GetShipPrefabForVehicleType(Static::ShipType shipType);
    static Prefab GetAirshipPrefabForVehicleType(Static::AirplaneType shipType);

    // The vehicle's term text; "Vehicle" and an error line for a value outside the enumeration.
    static std::string GetVehicleDisplayStringForVehicleType(Static::VehicleType vehicleType);
    // The boat's term text; the large paddleboat's for any other value.
    static std::string GetShipDisplayStringForShipType(Static::ShipType shipType);
    // The aircraft's term text; "EMPTY" for any other value.
    static std::string GetAirplaneDisplayStringForShipType(Static::AirplaneType planeType);
    // The weight shown in the manual's vehicle list; "Vehicle" and an error line for any other value.
    static std::string GetVehicleWeightStringForVehicleType(Static::VehicleType vehicleType);
    // Resource names of the thumbnails. A vehicle outside the enumeration gives the empty name and
    // the error line "Cannot find vehicle icon for " with the value; a boat or aircraft outside its
    // enumeration gives the large paddleboat's thumbnail.
    static std::string GetThumbnailNameForVehicleType(Static::VehicleType vehicleType);
    static std::string GetThumbnailNameForShipType(Static::ShipType shipType);
    static std::string GetThumbnailNameForAirplaneType(Static::AirplaneType planeType);
    static std::string GetThumbnailNameForHydraulicEvent() { return "thumb-hydraulic"; }
    // The thumbnails themselves, loaded from the resources by those names; null where the name is
    // empty or the picture cannot be loaded.
    static std::shared_ptr<Sprite> GetSpriteForVehicleType(Static::VehicleType vehicleType);
    static std::shared_ptr<Sprite> GetSpriteForShipType(Static::ShipType shipType);
    static std::shared_ptr<Sprite> GetSpriteForAirplaneType(Static::AirplaneType planeType);
    static std::shared_ptr<Sprite> GetSpriteForHydraulicEvent();
    // The world's term text; empty for Other, Sandbox and values outside the enumeration.
    static std::string GetDisplayStringForLevelCategory(LevelManager::LevelCategory cat);

    // --- Digests and archives --------------------------------------------------------------------

    // 32 lower-case hex digits.
    static std::string MD5HashFor(ByteView data);
    // Over the text's ASCII form: every UTF-16 unit outside 7-bit ASCII counts as one "?", so a
    // character beyond the basic plane counts as "??".
    static std::string MD5HashFor(std::string_view s);
    // Equal ignoring ASCII letter case.
    static bool MD5HashesMatch(std::string_view a, std::string_view b);
    static bool VerifyMD5Hash(ByteView data, std::string_view hash);
    // A zip archive holding data as "data.json" and, when given, infoData as "info.json", both at
    // level 9. It is also left in the file "tmpbridge" of the temporary folder, replaced by the next
    // call. Empty when the archive cannot be built or written: never an older call's bytes.
    static ByteBuffer CompressBytes(ByteView data, std::optional<ByteView> infoData = std::nullopt);

    // --- Saved bridges ---------------------------------------------------------------------------

    // The origin of the first anchor record with that id; (0, 0) when there is none.
    static Vector2 GetPositionOfAnchorFromParameters(int id, const std::vector<ObjectSaveParameters>& parameters);
    // The cost of the bridge in a bridge save JSON: each piece's anchor distance times its price per
    // metre, truncated, summed and rounded. Suspension arcs and their segments are charged at 260 per
    // metre like the money spent on the bridge in play, so the cheapest-bridge slot compares like
    // with like. Reading it refills the progress store's import list.
    static int32_t CalculateBudgetFromJSON(std::string_view saveFile);
};

}  // namespace vz::game
