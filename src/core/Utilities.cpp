/*
 * Collects stateless helpers for the rest of the game: grid arithmetic, text and colour
 * conversion, hierarchy searches, display data for vehicles and craft, digests, payload archives
 * and the cost of a saved bridge. Display data sits in tables indexed by enumeration value; Lookup
 * turns a value outside a table into null, and each caller then chooses its own fallback.
 * Hierarchy searches flatten the tree once and filter the list. CompressBytes also leaves its
 * result in a fixed temporary file, which each call replaces.
 */
#include "core/Utilities.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>

#include <utf8proc.h>

#include "core/GameResources.h"
#include "core/PrefabManager.h"
#include "engine/Log.h"
#include "engine/codec/Md5.h"
#include "engine/codec/ZipWriter.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "progress/UserProgressManager.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {
namespace {

using Term = std::string (*)();

// One row of display data. The name is held as a function rather than a string, so the text is
// asked for at each lookup instead of being fixed when the table is built.
struct VehicleInfo {
    Term term;
    // Kept as text because it is returned as it stands, including fractions such as "6.5".
    std::string_view weight;
    std::string_view thumbnail;
};

// Indexed by Static::VehicleType.
const std::array<VehicleInfo, 21> kVehicles{{
    {&ScriptLocalization::City_Car, "3", "thumb-car"},
    {&ScriptLocalization::Station_Wagon, "5", "thumb-stationwagon"},
    {&ScriptLocalization::Surfer_Van, "6.5", "thumb-van"},
    {&ScriptLocalization::Schoolbus, "8.5", "thumb-schoolbus"},
    {&ScriptLocalization::Monster_Truck, "6", "thumb-monstertruck"},
    {&ScriptLocalization::Dump_Truck, "12", "thumb-dumptruck"},
    {&ScriptLocalization::Vespa, "1", "thumb-vespa"},
    {&ScriptLocalization::Vintage_Car, "5", "thumb-vintagecar"},
    {&ScriptLocalization::Mini, "4", "thumb-mini"},
    {&ScriptLocalization::Ice_Cream_Truck, "8", "thumb-icecream"},
    {&ScriptLocalization::Lorry, "8.5", "thumb-lorry"},
    {&ScriptLocalization::London_Bus, "11", "thumb-londonbus"},
    {&ScriptLocalization::Police_Car, "7", "thumb-police"},
    {&ScriptLocalization::Taxi, "7.5", "thumb-taxi"},
    {&ScriptLocalization::Sports_Car, "5.5", "thumb-ferrari"},
    {&ScriptLocalization::Tuk_Tuk, "2.5", "thumb-ape"},
    {&ScriptLocalization::Little_Bug, "4.5", "thumb-beetle"},
    {&ScriptLocalization::Wrecking_Ball, "17", "thumb-wreckingball"},
    {&ScriptLocalization::Chopper, "2", "thumb-chopper"},
    {&ScriptLocalization::PennyFarthing, "1", "thumb-pennyfarthing"},
    {&ScriptLocalization::SUV, "7.5", "thumb-suv"},
}};

struct CraftInfo {
    Term term;
    std::string_view thumbnail;
};

// Indexed by Static::ShipType.
const std::array<CraftInfo, 6> kShips{{
    {&ScriptLocalization::Large_Paddleboat, "thumb-paddlelarge"},
    {&ScriptLocalization::Small_Paddleboat, "thumb-paddlesmall"},
    {&ScriptLocalization::Houseboat, "thumb-houseboat"},
    {&ScriptLocalization::Hoverboat, "thumb-hoverboat"},
    {&ScriptLocalization::Yacht, "thumb-yacht"},
    {&ScriptLocalization::Cargo_Ship, "thumb-cargoship"},
}};

// Indexed by Static::AirplaneType.
const std::array<CraftInfo, 3> kAirplanes{{
    {&ScriptLocalization::Biplane, "thumb-biplane"},
    {&ScriptLocalization::Helicopter, "thumb-helicopter"},
    {&ScriptLocalization::Blimp, "thumb-blimp"},
}};

// Indexed by LevelManager::LevelCategory; Other and Sandbox have no world name.
const std::array<Term, 11> kCategoryTerms{
    &ScriptLocalization::Tutorial, &ScriptLocalization::Alpine,  &ScriptLocalization::Desert,
    &ScriptLocalization::SnowDrift, &ScriptLocalization::Ancient, &ScriptLocalization::Funland,
    &ScriptLocalization::ZenGardens, nullptr,                     nullptr,
    &ScriptLocalization::TropicalParadise, &ScriptLocalization::Area51,
};

// Indexed by Static::Theme.
constexpr std::array<std::string_view, 9> kTerrainColors{"776e61", "c07473", "407170", "1d5e84", "598fa7",
                                                         "ac5f5e", "6ccdbc", "384b71", "4e7f7a"};
// The same colour as the Sandbox entry; used for a theme value outside the table, Count included.
constexpr std::string_view kFallbackTerrainColor = "384b71";

constexpr std::string_view kRandomAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The index of an enumeration value in a table, or nothing when it falls outside.
template <typename E, size_t N, typename T>
const T* Lookup(const std::array<T, N>& table, E value) {
    // Widening to a signed 64-bit value lets one check catch negative values as well as those past
    // the end. A Count member equal to the table's size also gives null: VehicleType::Count is 21
    // and kVehicles has rows 0 to 20.
    auto index = static_cast<int64_t>(value);
    if (index < 0 || index >= static_cast<int64_t>(N)) return nullptr;
    return &table[static_cast<size_t>(index)];
}

// Gives the number of grid steps, not the rounded value: 1.3 at precision 4 is 5.2 steps, hence 5.
// Comparing whole step counts avoids the error of scaling back.
float RoundOnGrid(float value, int precision) { return Mathf::Round(static_cast<float>(precision) * value); }
float Hundredths(float value) { return Mathf::Round(value * 100.0f); }

void CollectHierarchy(GameObject* go, std::vector<GameObject*>& out) {
    // An object is added before its children, and children follow in index order, so the front of
    // a filtered list is the first match in depth-first order.
    out.push_back(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectHierarchy(t->GetChild(i)->gameObject(), out);
}

std::vector<GameObject*> Hierarchy(GameObject* go) {
    std::vector<GameObject*> all;
    // A null root gives an empty list, which is why the callers that loop over it have no null
    // test of their own.
    if (go) CollectHierarchy(go, all);
    return all;
}

std::string RemoveAll(std::string_view text, std::string_view what) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // The text to remove must not be empty, since an empty one would match without moving i
        // forward. Matches are found in a single pass over the input and the output isn't searched
        // again: removing "0x" from "00xx" leaves "0x".
        if (text.substr(i, what.size()) == what) {
            i += what.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Outside the range 0 to 15, so a caller can tell a bad character from the digit 0.
    return -1;
}

bool IsWordCharacter(utf8proc_int32_t cp) {
    // Accepts letters, non-spacing marks, decimal digits and connector punctuation, which includes
    // the underscore. Spaces, hyphens and symbols fall to the default.
    switch (utf8proc_category(cp)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
        case UTF8PROC_CATEGORY_MN:
        case UTF8PROC_CATEGORY_ND:
        case UTF8PROC_CATEGORY_PC: return true;
        default: return false;
    }
}

// Changes ASCII letters only and ignores the C locale, unlike tolower.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Pieces map onto the brush that prices them; an arc's segments are priced like the arc.
WorldBehaviourScript::BrushType BrushForObjectType(int32_t objectType) {
    using B = WorldBehaviourScript::BrushType;
    // The numbers are the stored object types. Type 0, an anchor, has no brush;
    // CalculateBudgetFromJSON skips it before coming here. An unknown type gives BrushCount.
    switch (objectType) {
        case 1: return B::BrushRoad;
        case 2: return B::BrushSegment;
        case 3: return B::BrushSegmentStrong;
        case 4: return B::BrushPiston;
        case 5: return B::BrushRope;
        case 6:
        case 7: return B::BrushSuspension;
        case 8: return B::BrushCableStrong;
        default: return B::BrushCount;
    }
}

}  // namespace

// --- Numbers and vectors -------------------------------------------------------------------------

float Utilities::ApproximateFloat(float val, int precision) {
    // Precision is the number of steps per unit, so 0 would divide by zero below; it means no
    // rounding instead. With precision 4, 1.3 becomes 5 steps and returns as 1.25.
    if (precision == 0) return val;
    return RoundOnGrid(val, precision) * (1.0f / static_cast<float>(precision));
}

Vector2 Utilities::ApproximateV2(Vector2 val, int precision) {
    return {ApproximateFloat(val.x, precision), ApproximateFloat(val.y, precision)};
}

bool Utilities::ApproximatelyEquals(float a, float b, int precision) {
    // Two values are equal when they round to the same step, not when their difference is small.
    // At precision 4, 1.13 and 1.3 both give 5 and match, while 1.12 gives 4 and doesn't match
    // 1.13. Precision 0 turns both sides into 0, so any two finite values match.
    return RoundOnGrid(a, precision) == RoundOnGrid(b, precision);
}

bool Utilities::ApproximatelyEquals(Vector2 a, Vector2 b, int precision) {
    return ApproximatelyEquals(a.x, b.x, precision) && ApproximatelyEquals(a.y, b.y, precision);
}

// These four comparisons work on values rounded to hundredths, so they agree with one another:
// 1.001 and 1.004 both become 100, which makes them less-or-equal and greater-or-equal but neither
// less nor greater.
bool Utilities::FloatLessOrEqualThan(float a, float b) { return Hundredths(a) <= Hundredths(b); }
bool Utilities::FloatLessThan(float a, float b) { return Hundredths(a) < Hundredths(b); }
bool Utilities::FloatGreaterOrEqualThan(float a, float b) { return Hundredths(a) >= Hundredths(b); }
bool Utilities::FloatGreaterThan(float a, float b) { return Hundredths(a) > Hundredths(b); }

// The camera isn't read, so the step is the same for each one and null is accepted.
float Utilities::GetGridPrecisionForCamera(const Camera* /*camera*/) { return 0.25f; }

float Utilities::LowResSin(float x) {
    // Brings the angle, in radians, into the range -π to π by at most one turn. Inputs must
    // therefore lie within three π of zero; beyond that the parabola below no longer follows the
    // sine.
    if (x < -3.1415927f)
        x += 6.2831855f;
    else if (x > 3.1415927f)
        x -= 6.2831855f;
    // Approximates the sine by a parabola on each side of zero, with factors 4/π and 4/π². It is
    // exact at 0, ±π/2 and ±π and drifts between them: at π/6 it gives about 0.556 instead of 0.5.
    // The negative half flips the sign of the square so the curve stays odd.
    if (x < 0.0f) return 1.2732395f * x + 0.40528473f * x * x;
    return 1.2732395f * x - 0.40528473f * x * x;
}

// --- Texts ---------------------------------------------------------------------------------------

std::string Utilities::IntToLetters(int value) {
    // Numbering starts at 1, as for spreadsheet columns; zero and negative values have no letters.
    if (value <= 0) return {};
    int n = value - 1;
    std::string letters;
    while (true) {
        letters.insert(letters.begin(), static_cast<char>('A' + n % 26));
        if (n <= 25) break;
        // The extra -1 is needed because no letter stands for zero. For 27, n starts at 26 and
        // writes 'A', then becomes 26 / 26 - 1 = 0 and writes another 'A', giving "AA". For 26, n
        // is 25 and the loop ends after "Z".
        n = n / 26 - 1;
    }
    return letters;
}

std::string Utilities::GenerateRandomString(int length) {
    std::string out;
    // Must come before reserve: a negative length cast to size_t would ask for an enormous buffer.
    if (length <= 0) return out;
    out.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        out.push_back(kRandomAlphabet[static_cast<size_t>(Random::Range(0, static_cast<int>(kRandomAlphabet.size())))]);
    return out;
}

std::string Utilities::CleanInput(std::string_view strIn) {
    std::string out;
    out.reserve(strIn.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(strIn.data());
    auto remaining = static_cast<utf8proc_ssize_t>(strIn.size());
    while (remaining > 0) {
        // Walks whole code points rather than bytes, so a multi-byte letter is kept or dropped as
        // a unit. "My Bridge-2!" becomes "MyBridge-2".
        utf8proc_int32_t cp = -1;
        utf8proc_ssize_t used = utf8proc_iterate(bytes, remaining, &cp);
        if (used <= 0) {
            // A malformed byte: drop it and carry on with the next one.
            ++bytes;
            --remaining;
            continue;
        }
        // The hyphen is allowed separately because it isn't a word character. The original bytes
        // are copied, so kept text isn't normalised or changed in case.
        if (cp == '-' || IsWordCharacter(cp)) out.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(used));
        bytes += used;
        remaining -= used;
    }
    return out;
}

// --- Colours -------------------------------------------------------------------------------------

Color Utilities::RGBToColor(int r, int g, int b) {
    // Channels are expected in 0 to 255 and aren't clamped; alpha is always opaque.
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

Color Utilities::ColorFromRGB(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

Color Utilities::HexToColor(std::string_view hex) {
    // Prefixes are stripped first, so "#776e61" and "0x776e61" read alike. Only a lower-case "0x"
    // is removed; the X of "0X" fails as a digit and leads to black.
    std::string digits = RemoveAll(RemoveAll(hex, "0x"), "#");
    std::array<int, 3> channel{};
    // The length is tested before the loop so its indexes stay inside the string. Digits after the
    // sixth are ignored, which means an alpha pair has no effect.
    bool readable = digits.size() >= 6;
    for (size_t i = 0; readable && i < 3; ++i) {
        int high = HexDigit(digits[2 * i]);
        int low = HexDigit(digits[2 * i + 1]);
        readable = high >= 0 && low >= 0;
        // For "776e61" the channels are 7 * 16 + 7 = 119, 6 * 16 + 14 = 110 and 97. After a bad
        // digit this value is meaningless, but the error branch returns before it is used.
        channel[i] = high * 16 + low;
    }
    if (!readable) {
        Log::Error("HexToColor needs six hexadecimal digits, got \"{}\"", hex.substr(0, 32));
        return Color::black();
    }
    return RGBToColor(channel[0], channel[1], channel[2]);
}

Color Utilities::GetTerrainColorForTheme(Static::Theme theme) {
    const std::string_view* hex = Lookup(kTerrainColors, theme);
    return HexToColor(hex ? *hex : kFallbackTerrainColor);
}

// --- Object hierarchy ----------------------------------------------------------------------------

std::vector<GameObject*> Utilities::FindChildrenWithName(GameObject* go, std::string_view tag, bool /*recursive*/) {
    // The search covers the starting object itself and its whole subtree, whatever the recursive
    // argument says. A name matches when it contains the given text anywhere, so "Wheel" also
    // finds "WheelFront".
    std::vector<GameObject*> found;
    for (GameObject* o : Hierarchy(go))
        if (o->name().find(tag) != std::string::npos) found.push_back(o);
    return found;
}

GameObject* Utilities::FindChildWithName(GameObject* go, std::string_view tag, bool recursive) {
    auto found = FindChildrenWithName(go, tag, recursive);
    // All matches are gathered before the first is taken, so callers in a frame loop should keep
    // the result. Null means no match or a null root.
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> Utilities::FindChildrenWithTag(GameObject* go, std::string_view tag, bool /*recursive*/) {
    // Covers the same objects as the name search, but leaves the match to CompareTag instead of
    // looking for part of a name.
    std::vector<GameObject*> found;
    for (GameObject* o : Hierarchy(go))
        if (o->CompareTag(tag)) found.push_back(o);
    return found;
}

GameObject* Utilities::FindChildWithTag(GameObject* go, std::string_view tag, bool recursive) {
    auto found = FindChildrenWithTag(go, tag, recursive);
    return found.empty() ? nullptr : found.front();
}

void Utilities::SetLayerOnAllRecursive(GameObject* obj, int layer) {
    if (obj) obj->SetLayerRecursively(layer);
}

void Utilities::SetLayerRecursively(GameObject* go, int layerNumber) {
    // Sets the layer on the root and each descendant, one by one.
    for (GameObject* o : Hierarchy(go)) o->SetLayer(layerNumber);
}

// --- Vehicles, boats and aircraft ----------------------------------------------------------------

Prefab Utilities::GetVehiclePrefabForVehicleType(Static::VehicleType vehicleType) {
    // Returns a copy of the prefab. A missing vehicle is logged and gives an empty Prefab; the
    // ship and aircraft versions give the same result without logging.
    if (const Prefab* p = PrefabManager::Instance()->VehiclePrefab(vehicleType)) return *p;
    Log::Error("Cannot find vehicle prefab!");
    return {};
}

Prefab Utilities::GetShipPrefabForVehicleType(Static::ShipType shipType) {
    const Prefab* p = PrefabManager::Instance()->ShipPrefab(shipType);
    return p ? *p : Prefab{};
}

Prefab Utilities::GetAirshipPrefabForVehicleType(Static::AirplaneType shipType) {
    const Prefab* p = PrefabManager::Instance()->AirplanePrefab(shipType);
    return p ? *p : Prefab{};
}

std::string Utilities::GetVehicleDisplayStringForVehicleType(Static::VehicleType vehicleType) {
    if (const VehicleInfo* info = Lookup(kVehicles, vehicleType)) return info->term();
    Log::Error("Cannot find vehicle string!");
    return "Vehicle";
}

std::string Utilities::GetShipDisplayStringForShipType(Static::ShipType shipType) {
    const CraftInfo* info = Lookup(kShips, shipType);
    // An unknown ship takes the name of the first row, the large paddleboat, so the text never
    // shows that the value was wrong.
    return (info ? info : &kShips[0])->term();
}

std::string Utilities::GetAirplaneDisplayStringForShipType(Static::AirplaneType planeType) {
    if (const CraftInfo* info = Lookup(kAirplanes, planeType)) return info->term();
    return "EMPTY";
}

std::string Utilities::GetVehicleWeightStringForVehicleType(Static::VehicleType vehicleType) {
    if (const VehicleInfo* info = Lookup(kVehicles, vehicleType)) return std::string(info->weight);
    Log::Error("Cannot find vehicle string!");
    // The fallback isn't a number, so a caller that parses the weight must handle text.
    return "Vehicle";
}

std::string Utilities::GetThumbnailNameForVehicleType(Static::VehicleType vehicleType) {
    if (const VehicleInfo* info = Lookup(kVehicles, vehicleType)) return std::string(info->thumbnail);
    if (vehicleType == Static::VehicleType::Count)
        Log::Error("Cannot find vehicle icon for Count");
    else
        Log::Error("Cannot find vehicle icon for {}", static_cast<int32_t>(vehicleType));
    // The empty name is the signal GetSpriteForVehicleType uses to return null without trying to
    // load anything.
    return {};
}

std::string Utilities::GetThumbnailNameForShipType(Static::ShipType shipType) {
    const CraftInfo* info = Lookup(kShips, shipType);
    return std::string((info ? info : &kShips[0])->thumbnail);
}

std::string Utilities::GetThumbnailNameForAirplaneType(Static::AirplaneType planeType) {
    const CraftInfo* info = Lookup(kAirplanes, planeType);
    // An unknown aircraft borrows the large paddleboat's thumbnail, because this fallback reads
    // the ship table.
    return std::string(info ? info->thumbnail : kShips[0].thumbnail);
}

std::shared_ptr<Sprite> Utilities::GetSpriteForVehicleType(Static::VehicleType vehicleType) {
    std::string name = GetThumbnailNameForVehicleType(vehicleType);
    return name.empty() ? nullptr : GameResources::LoadSprite(name);
}

std::shared_ptr<Sprite> Utilities::GetSpriteForShipType(Static::ShipType shipType) {
    return GameResources::LoadSprite(GetThumbnailNameForShipType(shipType));
}

std::shared_ptr<Sprite> Utilities::GetSpriteForAirplaneType(Static::AirplaneType planeType) {
    return GameResources::LoadSprite(GetThumbnailNameForAirplaneType(planeType));
}

std::shared_ptr<Sprite> Utilities::GetSpriteForHydraulicEvent() {
    return GameResources::LoadSprite(GetThumbnailNameForHydraulicEvent());
}

std::string Utilities::GetDisplayStringForLevelCategory(LevelManager::LevelCategory cat) {
    const Term* term = Lookup(kCategoryTerms, cat);
    // Two cases give an empty string: a category outside the table and one whose entry is null.
    // The pointer to the entry must be tested before the entry itself.
    return (term && *term) ? (*term)() : std::string();
}

// --- Digests and archives ------------------------------------------------------------------------

std::string Utilities::MD5HashFor(ByteView data) { return Md5::Hex(data); }

std::string Utilities::MD5HashFor(std::string_view s) {
    // The digest is taken over an ASCII form of the text, not its UTF-8 bytes. Different strings
    // can therefore share a digest: "é" and "è" both become "?". Changing this conversion would
    // change the digest of text outside ASCII.
    std::string ascii;
    ascii.reserve(s.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(s.data());
    auto remaining = static_cast<utf8proc_ssize_t>(s.size());
    while (remaining > 0) {
        utf8proc_int32_t cp = -1;
        utf8proc_ssize_t used = utf8proc_iterate(bytes, remaining, &cp);
        if (used <= 0) {
            ascii.push_back('?');
            ++bytes;
            --remaining;
            continue;
        }
        // A code point above 0xFFFF takes two UTF-16 units and so counts as two question marks;
        // others outside ASCII count as one, however many UTF-8 bytes they use.
        if (cp < 0x80)
            ascii.push_back(static_cast<char>(cp));
        else
            ascii.append(cp > 0xFFFF ? "??" : "?");
        bytes += used;
        remaining -= used;
    }
    return Md5::Hex(std::string_view(ascii));
}

bool Utilities::MD5HashesMatch(std::string_view a, std::string_view b) {
    // Equal lengths are required before the loop, which indexes both strings together. Letter case
    // doesn't matter, so "AB" matches "ab", and two empty strings match.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

bool Utilities::VerifyMD5Hash(ByteView data, std::string_view hash) { return MD5HashesMatch(MD5HashFor(data), hash); }

ByteBuffer Utilities::CompressBytes(ByteView data, std::optional<ByteView> infoData) {
    const std::filesystem::path folder = AppPaths::TemporaryFolder();
    const std::filesystem::path path = folder / "tmpbridge";
    // Gone first, so a failed build can never leave an older payload looking current.
    if (FileSystem::Exists(path) && !FileSystem::Delete(path)) {
        Log::Error("Cannot replace the payload archive");
        return {};
    }
    ZipWriter zip;
    if (!zip.Add("data.json", data)) return {};
    // Only an absent value leaves out info.json; a present but empty view still adds an entry.
    if (infoData && !zip.Add("info.json", *infoData)) return {};
    std::optional<ByteBuffer> archive = zip.Finish();
    if (!archive) return {};
    // The file is written only once the archive is complete in memory. An empty buffer tells the
    // caller that some step failed, even if building the archive itself succeeded.
    if (!FileSystem::CreateFolder(folder) || !FileSystem::WriteFileAtomic(path, *archive)) {
        Log::Error("Cannot write the payload archive");
        return {};
    }
    // Moved only after the write above has used it. The caller gets the same bytes that are now in
    // the file.
    return std::move(*archive);
}

// --- Saved bridges -------------------------------------------------------------------------------

Vector2 Utilities::GetPositionOfAnchorFromParameters(int id, const std::vector<ObjectSaveParameters>& parameters) {
    for (const ObjectSaveParameters& p : parameters)
        if (static_cast<int32_t>(p.objectType) == 0 && p.id == id) return p.origin;
    return {};
}

int32_t Utilities::CalculateBudgetFromJSON(std::string_view saveFile) {
    const auto& records = UserProgressManager::Instance()->LoadLevelProgressFromJSONString(saveFile);
    float sum = 0.0f;
    for (const ObjectSaveParameters& p : records) {
        // Anchors cost nothing themselves and only supply the end points of the pieces.
        if (static_cast<int32_t>(p.objectType) == 0) continue;
        // Length is recomputed from the two anchors' saved positions. Each lookup scans the
        // records from the start, so the work grows with pieces times records.
        float length = Vector2::Distance(GetPositionOfAnchorFromParameters(p.anchorAID, records),
                                         GetPositionOfAnchorFromParameters(p.anchorBID, records));
        sum += static_cast<float>(
            WorldBehaviourScript::GetCostFor(BrushForObjectType(static_cast<int32_t>(p.objectType)), length));
    }
    // Rounding comes before truncation because the float sum can land just under a whole number:
    // 1199.9999 must give 1200, not 1199.
    return TruncateToInt(Mathf::Round(sum));
}

}  // namespace vz::game
