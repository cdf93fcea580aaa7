/*
 * Copies a fixed table of level records into a vector whose index serves as the level id, then
 * answers questions about it by linear scans. World position, next level and unlocking all follow
 * from table order, so moving a row changes them. Completion is read from ProgressStore on each
 * question. Entering a level clears the hand-over fields, copies the record into
 * currentActiveLevel and requests the world scene, so data meant for that scene has to be set
 * after the load call.
 */
#include "levels/LevelManager.h"

#include <array>
#include <utility>

#include "engine/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/math/Mathf.h"
#include "progress/ProgressStore.h"
#include "world/GameWorldScene.h"

namespace vz::game {
namespace {

using Category = LevelManager::LevelCategory;
using FileType = LevelManager::FileType;

// One row of the constant table. Plain pointers to string literals let the table be constexpr; the
// constructor turns each row into a Level that owns its strings.
struct Entry {
    const char* name;
    Category category;
    FileType type;
    const char* displayName;
    const char* description;
};

// Column shorthands for the rows below. Mind the look-alikes: T is Tutorial while Tropical is R,
// and A is Alpine while Ancient is N and Area51 is X. Sandbox and Other have no shorthand and are
// spelled out.
constexpr Category T = Category::Tutorial;
constexpr Category A = Category::Alpine;
constexpr Category D = Category::Desert;
constexpr Category S = Category::Snow;
constexpr Category N = Category::Ancient;
constexpr Category F = Category::Funland;
constexpr Category Z = Category::Zen;
constexpr Category R = Category::Tropical;
constexpr Category X = Category::Area51;
constexpr FileType Sc = FileType::Scene;
constexpr FileType Js = FileType::JSON;

// Levels still waiting for their preview line carry this placeholder.
constexpr const char* kTbd = "$x,000 - xxx";

// Campaign order. The tutorial names skip 06.
constexpr std::array<Entry, LevelManager::kCatalogueSize> kCatalogue{{
    {"Tutorial_01", T, Sc, "Basics", "Basic Tutorial"},
    {"Tutorial_02", T, Sc, "Wood", "Tutorial with Wood"},
    {"Tutorial_03", T, Sc, "Truss Bridge", "Tutorial with lots of Wood"},
    {"Tutorial_04", T, Sc, "Suspension Bridge", "Tutorial Suspension Bridge"},
    {"Tutorial_05", T, Sc, "Drawbridge", "Tutorial Drawbridge"},
    {"Tutorial_07", T, Sc, "Jump", "Tutorial Jump"},

    {"Easy_001", A, Sc, "8m Simple Bridge", "$7,500 - City Car"},
    {"Easy_002", A, Sc, "10m Simple Bridge", "$9,500 - City Car"},
    {"Easy_003", A, Sc, "12m Simple Bridge", "$17,500 - Station Wagon"},
    {"Easy_004", A, Sc, "Slanted Bridge", "$11,000 - City Car"},
    {"Easy_007", A, Sc, "Two Part Bridge", "$11,500 - Station Wagon"},
    {"Easy_010", A, Sc, "Over Bridge", "$19,500 - Surfer Van"},
    {"Easy_008", A, Sc, "Simple Jump", "$3,000 - City Car"},
    {"Hard_001", A, Sc, "Overpass", "$17,000 - Surfer Van"},
    {"Easy_005", A, Sc, "Paddleboat Drawbridge", "$7,000 - City Car"},
    {"110Checkpoint", A, Js, "Checkpoint", kTbd},
    {"12mLowBudgetDump", A, Js, "Low Budget Bridge", "$21,000 - School Bus"},
    {"Medium_004", A, Sc, "Double Decker", "$11,500 - City Car"},
    {"113DoubleDown", A, Js, "Double Down", kTbd},
    {"114ThereAndBack", A, Js, "There And Back Again", kTbd},
    {"115easyelevator_B", A, Js, "Easy Elevator", kTbd},

    {"Easy_006", D, Sc, "Wooden High Bridge", "$9,500 - City Car"},
    {"Easy_011", D, Sc, "Drawbridge", "$8,500 - City Car"},
    {"203EyeEye", D, Js, "Eye Eye", kTbd},
    {"Exp_002", D, Sc, "Double Overpass Drawbridge", "$8,000 - City Car"},
    {"Easy_009", D, Sc, "Slanted Drawbridge", "$8,500 - City Car"},
    {"206HillsAndVales", D, Js, "Hills & Valleys", kTbd},
    {"Medium_006", D, Sc, "Suspension Bridge", "$15,000 - Surfer Van"},
    {"Level_033", D, Sc, "Split", "$15,500 - City Car"},
    {"209SlopedDrawbridge", D, Js, "Sloped Drawbridge", kTbd},
    {"Level_030", D, Sc, "Double Overpass", "$13,500 - City Car"},
    {"211LiftMeUp", D, Js, "Lift Me Up", kTbd},
    {"LandBraceMedium", D, Js, "Land Brace", "$31,000 - School Bus & Surfer Van"},
    {"410Schedule", D, Js, "Schedule", kTbd},
    {"214MovinOnUp", D, Js, "Movin' On Up", kTbd},
    {"215OffAndOn", D, Js, "Off & On", kTbd},

    {"LoopBack4", S, Js, "Loop Back", "$14,000 - Station Wagon"},
    {"JumpTripleSplit", S, Js, "Triple Split", "$3,500 - City Car"},
    {"303Looper", S, Js, "Looper", kTbd},
    {"BridgeJump", S, Js, "Hydraulic Jump", "$7,000 - City Car"},
    {"SteelDtSlope", S, Js, "Dump Slope", "$17,500 - Dump Truck"},
    {"306UpAndAway", S, Js, "Up & Away", kTbd},
    {"BackwardsAlt", S, Js, "Swing Back", "$10,500 - Station Wagon"},
    {"CliffBalloonFixed", S, Js, "Swing Jumps", "$5,000 - City Car"},
    {"309Routing", S, Js, "Routing", kTbd},
    {"Under", S, Js, "Under Bridge", "$12,500 - City Car"},
    {"Tall4SymmetricV2", S, Js, "Tall Bridge", "$16,000 - Surfer Van"},
    {"45DegreesV2", S, Js, "Dump Down, Dump Up", "$10,500 - Dump Truck"},
    {"2DeckerBoat", S, Js, "Elevation", "$17,000 - City Car"},
    {"314StopAndGo", S, Js, "Stop & Go", kTbd},
    {"315HighLow", S, Js, "High & Low", kTbd},

    {"Medium_007_MonsterTruckJump", N, Sc, "Balloon Jump", "$5,500 - Monster Truck"},
    {"Level_034", N, Sc, "Triple Decker", "$15,000 - City Car"},
    {"NiceLanding", N, Js, "Nice Landing", "$3,500 - City Car"},
    {"404Sorting", N, Js, "Sorting", kTbd},
    {"Level_036", N, Sc, "Double Monster Jump", "$8,000 - Monster Truck"},
    {"Hard_005", N, Sc, "Criss Cross", "$13,500 - City Car & Station Wagon"},
    {"Level_038", N, Sc, "Fork Jump", "$3,000 - City Car"},
    {"DownwardTube", N, Js, "Downward Tube", "$12,500 - City Car"},
    {"PendulumDrop2SimpleBridge", N, Js, "Falling Tower", "$12,500 - City Car"},
    {"213FlipFlop", N, Js, "Flip Flop", kTbd},
    {"Level_037", N, Sc, "Cross Jump", "$6,500 - City Car"},
    {"Level_035", N, Sc, "Steel Arch Bridge", "$27,000 - Surfer Van"},
    {"DoubleDangle", N, Js, "Double Dangle", "$19,000 - Surfer Van & City Car"},
    {"Skipper", N, Js, "Skipper", "$8,000 - City Car"},
    {"415UpsAndDowns", N, Js, "Ups & Downs", kTbd},

    {"DoubleDouble", F, Js, "Double Double", ""},
    {"EdgeHugger", F, Js, "Edge Hugger", ""},
    {"2jump", F, Js, "Jump, Jump Again", ""},
    {"DropBridge01", F, Js, "Drop Bridge", ""},
    {"Level_040", F, Sc, "Low Budget Overpass", ""},
    {"Level_039", F, Sc, "Shipping Canal", ""},
    {"Hard_003", F, Sc, "Double Jump", ""},
    {"20mReverseCrissCross", F, Js, "Reverse Criss Cross", ""},
    {"Level_041", F, Sc, "Double Deck Lift", ""},
    {"Level_031", F, Sc, "Double Drawbridge", ""},
    {"NotEnoughRoad", F, Js, "Not Enough Road", ""},
    {"512Makeway", F, Js, "Make Way", kTbd},
    {"513WaterUnderTheBridge", F, Js, "Water Under The Bridge", kTbd},
    {"514Transformer", F, Js, "Transformer", kTbd},
    {"CollisionCourse", F, Js, "Collision Course", ""},

    {"601CantWait", Z, Js, "Can't Wait", ""},
    {"SeeSaw", Z, Js, "Seesaw", ""},
    {"36m3DT", Z, Js, "Triple Dump", ""},
    {"2x2Lift", Z, Js, "Two by Two", ""},
    {"DangleDrop2car", Z, Js, "Dangle Drop", ""},
    {"EnergyEfficientZ", Z, Js, "Only One", ""},
    {"HotPursuit2", Z, Js, "Hot Pursuit", ""},
    {"DoubleDoubleLongSpan", Z, Js, "Drawn In", ""},
    {"Elivator03", Z, Js, "Elevator", ""},
    {"609APlaceForEverything", Z, Js, "A Place for Everything", kTbd},
    {"3DtDrawBridge2", Z, Js, "Triple Dump Drawbridge", ""},
    {"611Transference", Z, Js, "Transference", kTbd},
    {"SixPack", Z, Js, "Six Pack", ""},
    {"4CarChaos", Z, Js, "Criss Cross Chaos", ""},
    {"52m", Z, Js, "52m Bridge", ""},

    {"701TrapDoors", R, Js, "Trap Doors", ""},
    {"702ThreeBoatsOneStone", R, Js, "Three Boats, One Stone", ""},
    {"703PloughAhead", R, Js, "Plough Ahead", ""},
    {"704DoubleCrossed", R, Js, "Double Crossed", ""},
    {"705WantingRoads", R, Js, "Wanting Roads", ""},
    {"706TightFit", R, Js, "Tight Fit", ""},
    {"707ReturnoftheBridge", R, Js, "Return Of The Bridge", ""},
    {"708SuspendedBridge", R, Js, "Suspended Bridge", ""},
    {"709Switchbacks", R, Js, "Switchbacks", ""},
    {"710FlipTwo", R, Js, "Flip Two", ""},
    {"711SwingABridge", R, Js, "Swing, Swing a Bridge", ""},
    {"712FellowshipJump", R, Js, "Fellowship Of The Jump", ""},
    {"713DropMeOff", R, Js, "Drop Me Off", ""},
    {"714CantTakeSky", R, Js, "Can't Take The Sky From Me", ""},
    {"613TheTwoTowers", R, Js, "The Two Towers", kTbd},

    {"801Raiders", X, Js, "Raiders of the Lost Bridge", ""},
    {"802marblesorter", X, Js, "Marble Sorter", ""},
    {"803swingshot", X, Js, "Swing Shot", ""},
    {"804leverittome", X, Js, "Lever It To Me", ""},
    {"805turbolift", X, Js, "Turbolift", ""},
    {"806NestingBuses", X, Js, "Nesting Buses", ""},
    {"807fallingtoweragainagain", X, Js, "Falling Tower, Again & Again", ""},
    {"808crane", X, Js, "Crane", ""},
    {"809catapult", X, Js, "Catapult", ""},
    {"810CircleMaze", X, Js, "Circle Maze", ""},

    {"Sandbox", Category::Sandbox, Sc, "", "Sandbox"},

    {"Intro_001", Category::Other, Sc, "Display Name", "Intro"},
    {"TrailerTunnelLevel", Category::Other, Sc, "x", "x"},
    {"kelvatwitch", Category::Other, Js, "", ""},
}};

// Indexed by category value - 1.
constexpr std::array<int, 10> kWorldNumbers{1, 2, 3, 4, 5, 6, 0, 0, 7, 8};

// Regular worlds whose unbroken completion opens the secret world, in the order they are tested.
constexpr std::array<Category, 7> kRegularWorlds{Category::Alpine, Category::Desert,  Category::Snow,    Category::Ancient,
                                                 Category::Funland, Category::Zen, Category::Tropical};

// Bits of the categories outside the campaign: Tutorial, Other, Sandbox and Count.
constexpr uint32_t kNonCampaignCategories = 0x981;

}  // namespace

// Strings come in by value and are moved into place, so a caller passing a temporary pays for no
// second copy.
LevelManager::Level::Level(std::string levelName_, LevelCategory levelCategory_, std::string displayName_,
                           std::string description_, FileType fileType_, std::string author_)
    : levelName(std::move(levelName_)),
      levelCategory(levelCategory_),
      displayName(std::move(displayName_)),
      description(std::move(description_)),
      fileType(fileType_),
      author(std::move(author_)) {}

// Fills the vector once. Nothing here adds or removes records afterwards, and the Level pointers
// handed out by the lookups depend on that, since a reallocation would leave them dangling.
LevelManager::LevelManager() {
    levels.reserve(kCatalogue.size());
    // The row keeps its type before the two texts, but the Level constructor wants it after them,
    // so the order changes here. kCatalogueSize has to equal the number of rows: a surplus row
    // does not compile, while a missing one leaves a null name, from which no std::string can be
    // built.
    for (const Entry& e : kCatalogue) levels.emplace_back(e.name, e.category, e.displayName, e.description, e.type, "");
}

// An object under a parent is left unmarked; the persistence request is made for a root object
// alone.
void LevelManager::Awake() {
    if (!transform()->parent()) DontDestroyOnLoad(gameObject());
}

// Tests the category's bit in the mask. Zen is 6: 0x981 >> 6 is 0x26, whose low bit is 0, so it is
// in the campaign. Sandbox is 8: 0x981 >> 8 is 9, low bit 1, so it is out. A new category outside
// the campaign needs its bit added to the mask.
bool LevelManager::IsCampaignCategory(LevelCategory category) {
    auto value = static_cast<uint32_t>(category);
    // Shifting a 32-bit value by 32 or more is undefined, so the range test must come first. A
    // negative category becomes a huge unsigned value and also ends up here as a campaign one.
    return value >= 32 || ((kNonCampaignCategories >> value) & 1u) == 0;
}

// Wider than IsCampaignCategory: tutorials pass here but not there. Swapping the two changes which
// levels are listed and counted.
bool LevelManager::IsPlayableCategory(LevelCategory category) {
    return category != LevelCategory::Other && category != LevelCategory::Sandbox;
}

// ---- Lookup

int LevelManager::IdForLevelName(std::string_view levelName) const {
    // Names are compared case-sensitively and in full. The index returned is the id from which the
    // order rules step: plus 1 for the level that follows, minus 1 for the level that has to be
    // completed before it.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].levelName == levelName) return static_cast<int>(i);
    return -1;
}

// An unknown name turns into id -1, which LevelForId rejects, so the result is null and nothing is
// logged.
const LevelManager::Level* LevelManager::GetLevelByName(std::string_view levelName) const {
    return LevelForId(IdForLevelName(levelName));
}

const LevelManager::Level* LevelManager::LevelForId(int id) const {
    // The order rules pass id + 1 without checking it, so the end of the catalogue is caught here:
    // with 125 records, id 125 gives null.
    if (id < 0 || id >= GetLevelsCount()) return nullptr;
    return &levels[static_cast<size_t>(id)];
}

// The pointers refer to the manager's own records, in catalogue order, and must not outlive the
// manager. A category without records gives an empty list.
std::vector<const LevelManager::Level*> LevelManager::GetLevelsOfCategory(LevelCategory category) const {
    std::vector<const Level*> out;
    for (const Level& level : levels)
        if (level.levelCategory == category) out.push_back(&level);
    return out;
}

std::vector<std::string> LevelManager::GetLevelNamesForWorld(LevelCategory levelCategory) const {
    std::vector<std::string> out;
    for (const Level* level : GetLevelsOfCategory(levelCategory)) out.push_back(level->levelName);
    return out;
}

// Counts by building the list, so it walks the catalogue and allocates on each call; keep the
// result when it is needed repeatedly.
int LevelManager::GetLevelsCountForCategory(LevelCategory category) const {
    return static_cast<int>(GetLevelsOfCategory(category).size());
}

std::string LevelManager::CurrentLevelName() const {
    if (!currentActiveLevel) {
        Log::Error("Level null!");
        return {};
    }
    return currentActiveLevel->levelName;
}

std::optional<LevelManager::FileType> LevelManager::FileTypeForCurrentLevel() const {
    // Having no current level is an ordinary answer here, so unlike CurrentLevelName this logs no
    // error.
    if (!currentActiveLevel) return std::nullopt;
    return currentActiveLevel->fileType;
}

bool LevelManager::CurrentLevelIsOther() const {
    return currentActiveLevel && currentActiveLevel->levelCategory == LevelCategory::Other;
}

bool LevelManager::CurrentLevelIsSandbox() const {
    return currentActiveLevel && currentActiveLevel->levelCategory == LevelCategory::Sandbox;
}

// ---- Prefix and title

int LevelManager::WorldNumberForCategory(LevelCategory category) {
    int value = static_cast<int>(category);
    // The table starts at Alpine, value 1, so Tutorial has no slot and is turned away together
    // with values past Area51. Tropical is 9 and reads slot 8, which holds 7; Area51 is 10 and
    // reads slot 9, which holds 8. Other and Sandbox read a stored 0.
    if (value < 1 || value > static_cast<int>(kWorldNumbers.size())) return 0;
    return kWorldNumbers[static_cast<size_t>(value - 1)];
}

// The returned view points at string literals, so it stays valid for the whole run.
std::string_view LevelManager::HeaderForCategory(LevelCategory category) {
    switch (category) {
        case LevelCategory::Tutorial: return "Tutorial\n";
        case LevelCategory::Alpine: return "Alpine Meadows\n";
        case LevelCategory::Desert: return "Desert Winds\n";
        case LevelCategory::Snow: return "Snow Drift\n";
        case LevelCategory::Ancient: return "Ancient Ruins\n";
        case LevelCategory::Funland: return "Fun Land\n";
        case LevelCategory::Zen: return "Zen Gardens\n";
        // Tropical and Area51 also end here, so their titles start directly with the prefix.
        default: return {};
    }
}

// Counts records of the same category up to the one with this name. Easy_010 is the sixth Alpine
// row, which makes "1-6"; digits inside a level name play no part. A record the catalogue does not
// hold under that category keeps position 0, for example "1-0".
std::string LevelManager::PrefixForLevel(const Level& level) const {
    int position = 0;
    int seen = 0;
    for (const Level& other : levels) {
        // Records of other worlds must be skipped before counting, or the position would run on
        // through the whole catalogue.
        if (other.levelCategory != level.levelCategory) continue;
        ++seen;
        if (other.levelName == level.levelName) {
            position = seen;
            break;
        }
    }
    return std::to_string(WorldNumberForCategory(level.levelCategory)) + "-" + std::to_string(position);
}

std::string LevelManager::GetPrefixForLevel(const Level& level) const { return PrefixForLevel(level) + ": "; }

// For Easy_001 with the prefix this gives "Alpine Meadows", a line break, then "1-1: 8m Simple
// Bridge". The header line is added whether or not the prefix is asked for.
std::string LevelManager::GetCurrentLevelDisplayString(bool includePrefix) const {
    if (!currentActiveLevel) {
        Log::Error("Level null!");
        return {};
    }
    std::string text(HeaderForCategory(currentActiveLevel->levelCategory));
    if (includePrefix) text += GetPrefixForLevel(*currentActiveLevel);
    text += currentActiveLevel->displayName;
    return text;
}

// ---- Campaign order

int LevelManager::CurrentIndex() const { return IdForLevelName(CurrentLevelName()); }

// Applies the world rules to the entry that follows. From Tutorial_07 it gives Easy_001, crossing
// into the next world. A current record that the catalogue does not hold has index -1, so its
// successor is entry 0.
const LevelManager::Level* LevelManager::GetNextLevel() const {
    const Level* next = LevelForId(CurrentIndex() + 1);
    if (!next) return nullptr;
    // Ends the campaign after 810CircleMaze, because the entry that follows is the sandbox.
    if (!IsPlayableCategory(next->levelCategory) || next->fileType == FileType::Placeholder) return nullptr;
    // After 613TheTwoTowers the next entry is 801Raiders, in the secret world; while that world is
    // locked there is no next level. The store is asked only once a secret record has been
    // reached.
    if (next->levelCategory == LevelCategory::Area51 && !IsSecretWorldUnlocked()) return nullptr;
    return next;
}

// Looks at the bare catalogue order, so after 810CircleMaze it returns "Sandbox" where
// GetNextLevel returns null. Use HasNextLevel to decide whether play may go on.
std::string LevelManager::GetNextLevelName() const {
    const Level* next = LevelForId(CurrentIndex() + 1);
    if (!next) {
        Log::Error("buffer overrun, next level dork");
        return {};
    }
    return next->levelName;
}

// A level opens once the entry just before it is completed at Normal, also across a world border:
// Easy_001 waits for Tutorial_07.
bool LevelManager::IsLevelPlayable(std::string_view levelName) const {
    int id = IdForLevelName(levelName);
    if (id < 0) {
        Log::Error("wrong id in levelisplayable");
        return false;
    }
    // The first entry has no predecessor; returning here also keeps the id - 1 below from going
    // out of range.
    if (id == 0) return true;
    if (levels[static_cast<size_t>(id)].fileType == FileType::Placeholder) return false;
    return HasLevelBeenCompleted(levels[static_cast<size_t>(id - 1)].levelName, CompletionState::Normal);
}

bool LevelManager::IsLastPlayableLevel(std::string_view levelName) const {
    int id = IdForLevelName(levelName);
    if (id < 0) {
        Log::Error("wrong id in levelisplayable");
        return false;
    }
    // The two ends of the catalogue answer true whatever the progress. In between, the answer is
    // whether this level is still uncompleted; the levels before it are not looked at.
    if (id == 0 || id == GetLevelsCount() - 1) return true;
    return !HasLevelBeenCompleted(levelName, CompletionState::Normal);
}

// Stops at the first world that falls short. When all seven hold, each of their 105 levels has
// been looked up in the store, so avoid calling this inside a loop over levels.
bool LevelManager::IsSecretWorldUnlocked() const {
    for (Category world : kRegularWorlds)
        if (!HasWorldBeenCompleted(world, CompletionState::UnderBudgetNoBreak)) return false;
    return true;
}

// Holds 121 of the 125 records: the 6 tutorials, 105 regular levels and 10 secret ones.
std::vector<const LevelManager::Level*> LevelManager::GetPlaybleLevels() const {
    std::vector<const Level*> out;
    for (const Level& level : levels)
        if (IsPlayableCategory(level.levelCategory)) out.push_back(&level);
    return out;
}

// Uses the campaign test, so it gives 115 and is not the size of the GetPlaybleLevels list, which
// has the 6 tutorials as well.
int LevelManager::PlaybleLevelsCount() const {
    int count = 0;
    for (const Level& level : levels)
        if (IsCampaignCategory(level.levelCategory)) ++count;
    return count;
}

bool LevelManager::CountsInCampaign(const Level& level, bool includeSecretWorld) const {
    if (!IsCampaignCategory(level.levelCategory)) return false;
    if (level.levelCategory != LevelCategory::Area51) return true;
    return includeSecretWorld && IsSecretWorldUnlocked();
}

std::vector<const LevelManager::Level*> LevelManager::GetCampaignLevels() const {
    // The lock is the same for every secret record, so ask the store once, not once per record.
    bool secretOpen = IsSecretWorldUnlocked();
    std::vector<const Level*> out;
    for (const Level& level : levels) {
        if (!IsCampaignCategory(level.levelCategory)) continue;
        if (level.levelCategory == LevelCategory::Area51 && !secretOpen) continue;
        out.push_back(&level);
    }
    return out;
}

int LevelManager::PlaybleCampaignLevelsCount(bool includeSecretWorld) const {
    // Evaluated once before the loop. With includeSecretWorld false the && stops early and the
    // store is not asked. The result is 105, or 115 when the secret world is both wanted and
    // unlocked.
    bool secretCounts = includeSecretWorld && IsSecretWorldUnlocked();
    int count = 0;
    for (const Level& level : levels) {
        if (!IsCampaignCategory(level.levelCategory)) continue;
        if (level.levelCategory == LevelCategory::Area51 && !secretCounts) continue;
        ++count;
    }
    return count;
}

// Tutorial names give true, since the test is the playable one; sandbox, Other and unknown names
// give false.
bool LevelManager::LevelNameBelongsToCampaign(std::string_view levelName) const {
    for (const Level& level : levels)
        if (level.levelName == levelName && IsPlayableCategory(level.levelCategory)) return true;
    return false;
}

// ---- Progress

bool LevelManager::HasLevelBeenCompleted(std::string_view levelName, CompletionState state) const {
    return ProgressStore::Current().HasLevelBeenCompleted(levelName, state);
}

// The name goes to the store without being looked up in the catalogue, so a misspelt one is not
// caught here.
void LevelManager::SetLevelCompleted(std::string_view levelName, CompletionState state) {
    ProgressStore::Current().SetLevelCompleted(levelName, state);
}

// The last tutorial level stands for the whole tutorial; the other five are not asked.
// LoadFirstLevel, by contrast, checks each of the six.
bool LevelManager::HasCompletedTutorial() const { return HasLevelBeenCompleted("Tutorial_07", CompletionState::Normal); }

void LevelManager::SetTutorialCompleted() { SetLevelCompleted("Tutorial_07", CompletionState::Normal); }

int LevelManager::GetLevelsCompletedCountForCategory(LevelCategory category, CompletionState state) const {
    int count = 0;
    for (const Level& level : levels)
        if (level.levelCategory == category && HasLevelBeenCompleted(level.levelName, state)) ++count;
    return count;
}

bool LevelManager::HasWorldBeenCompleted(LevelCategory category, CompletionState state) const {
    // Remembers whether the category had a record at all. Without it a category with no levels,
    // such as Count, would pass the loop untouched and be reported as completed.
    bool any = false;
    for (const Level& level : levels) {
        if (level.levelCategory != category) continue;
        any = true;
        if (!HasLevelBeenCompleted(level.levelName, state)) return false;
    }
    return any;
}

int LevelManager::CompletionPercent(int completed, int count) {
    if (count <= 0) return 0;
    // Both numbers become floats before the division; as integers 14 / 15 would be 0. As floats,
    // 14 of 15 gives 93.3 and so 93, and 1 of 15 gives 6.7 and so 7.
    return Mathf::RoundToInt(static_cast<float>(completed) / static_cast<float>(count) * 100.0f);
}

int LevelManager::GetWorldCompletionRate(LevelCategory category, CompletionState state) const {
    return CompletionPercent(GetLevelsCompletedCountForCategory(category, state), GetLevelsCountForCategory(category));
}

// The category filter has to stay the same as in PlaybleCampaignLevelsCount, because
// HasGameBeenCompleted compares the two results.
int LevelManager::CompletedLevelsCount(CompletionState state, bool includeSecretWorld) const {
    bool secretCounts = includeSecretWorld && IsSecretWorldUnlocked();
    int count = 0;
    for (const Level& level : levels) {
        if (!IsCampaignCategory(level.levelCategory)) continue;
        if (level.levelCategory == LevelCategory::Area51 && !secretCounts) continue;
        if (HasLevelBeenCompleted(level.levelName, state)) ++count;
    }
    return count;
}

bool LevelManager::HasGameBeenCompleted(CompletionState state) const {
    // Both sides leave the secret world out, so the game is complete when all 105 regular levels
    // reach the state, whether or not the secret world is open.
    return CompletedLevelsCount(state, false) >= PlaybleCampaignLevelsCount(false);
}

// ---- Modifier permissions

bool LevelManager::CurrentWorldAllows(CompletionState state) const {
    // Shared by the three permission queries below, which differ in the state they demand: Normal
    // for budget, UnderBudget for materials, UnderBudgetNoBreak for unbreakable. The whole world
    // has to reach it, not just the current level.
    if (!currentActiveLevel || currentActiveLevel->levelCategory == LevelCategory::Tutorial) return false;
    return HasWorldBeenCompleted(currentActiveLevel->levelCategory, state);
}

bool LevelManager::IsUnlimitedBudgetAllowOnCurrentLevel() const { return CurrentWorldAllows(CompletionState::Normal); }

bool LevelManager::IsUnlimitedMaterialsAllowOnCurrentLevel() const {
    return CurrentWorldAllows(CompletionState::UnderBudget);
}

bool LevelManager::IsUnbreakableAllowedOnCurrentLevel() const {
    return CurrentWorldAllows(CompletionState::UnderBudgetNoBreak);
}

void LevelManager::CheckIfUnbrekableModeIsAllowedInCurrentLevel() {
    // Without a current level there is no world whose completion could allow it.
    if (!currentActiveLevel || currentActiveLevel->levelCategory == LevelCategory::Tutorial) {
        m_godMode = false;
        return;
    }
    // This can switch god mode off but never on. Testing the flag first spares the store a walk
    // through the world when the mode is already off.
    if (m_godMode && !HasWorldBeenCompleted(currentActiveLevel->levelCategory, CompletionState::UnderBudgetNoBreak))
        m_godMode = false;
}

// ---- Current level and hand-over

void LevelManager::LoadLevelById(int id) {
    const Level* level = LevelForId(id);
    if (level)
        currentActiveLevel = *level;
    else
        currentActiveLevel.reset();
}

void LevelManager::ProgressToNextLevel() {
    // Reads the optional directly so that having no current level logs no error; index -1 then
    // makes entry 0, Tutorial_01, the current one.
    int index = currentActiveLevel ? IdForLevelName(currentActiveLevel->levelName) : -1;
    const Level* next = LevelForId(index + 1);
    if (!next) {
        Log::Error("buffer overrun, dork");
        return;
    }
    // Reached by catalogue order alone, without the lock and category rules of GetNextLevel, so
    // callers that need them should ask HasNextLevel first. The record is copied into the same
    // storage, so a pointer obtained from CurrentActiveLevel now shows the new level.
    currentActiveLevel = *next;
}

void LevelManager::LoadWorldScene() {
    // Registration has to come before the request that names the scene.
    GameWorldScene::EnsureRegistered();
    SceneManager::LoadScene(std::string(kWorldScene), LoadSceneMode::Single);
}

void LevelManager::LoadLevelByName(std::string_view levelName) {
    // Runs before the lookup, so the hand-over data and god mode are gone even when the name turns
    // out to be unknown.
    ClearSandboxLayoutLoadingInfo();
    const Level* level = GetLevelByName(levelName);
    if (!level) {
        Log::Error("Level null! {}", levelName);
        return;
    }
    currentActiveLevel = *level;
    LoadWorldScene();
}

// Skips the catalogue, which lets a level built elsewhere be entered. Such a record has no index,
// so the order rules treat it as standing before entry 0.
void LevelManager::LoadLevelExplicit(const Level& levelToLoad) {
    ClearSandboxLayoutLoadingInfo();
    currentActiveLevel = levelToLoad;
    LoadWorldScene();
}

void LevelManager::LoadFirstLevel(bool force) {
    // Repeats the tutorial names of the catalogue in the same order. A tutorial level added there
    // has to be added here too, or this method will never offer it.
    static constexpr std::array<std::string_view, 6> kTutorial{"Tutorial_01", "Tutorial_02", "Tutorial_03",
                                                               "Tutorial_04", "Tutorial_05", "Tutorial_07"};
    if (force) {
        LoadLevelByName(kTutorial.front());
        return;
    }
    for (std::string_view name : kTutorial) {
        // Looks for the first gap rather than the furthest progress: with 01, 02 and 04 completed,
        // Tutorial_03 is loaded.
        if (!HasLevelBeenCompleted(name, CompletionState::Normal)) {
            LoadLevelByName(name);
            return;
        }
    }
    LoadMainMenu();
}

void LevelManager::LoadMainMenu() {
    Log::Info("loading mainmenu");
    // The main menu is a catalogue record like the others, so entering it also replaces the
    // current level and clears the hand-over data.
    LoadLevelByName(kMainMenuLevel);
}

void LevelManager::LoadSandbox() { LoadLevelByName(kSandboxLevel); }

void LevelManager::LoadSandboxWithLayoutAtPath(std::string layoutPath) {
    LoadLevelByName(kSandboxLevel);
    // Must follow the load, which clears this path. Because the argument was taken by value, even
    // a path read from GetSandboxLayoutFilePath survives that clearing.
    m_sandboxLayoutFilePath = std::move(layoutPath);
}

void LevelManager::LoadKelvaTwitchLevel() { LoadLevelByName(kAudienceLevel); }

void LevelManager::LoadLevelSelectScene() { SceneManager::LoadScene(std::string(kLevelSelectScene), LoadSceneMode::Single); }

// Keeps one load's data from leaking into the next. God mode is reset as well, so EnableGodMode
// takes effect only when called after the load; a new hand-over field belongs in this list.
void LevelManager::ClearSandboxLayoutLoadingInfo() {
    m_workshopPublishedFileID = 0;
    m_autoLoadSolution = false;
    m_workshopEncodedSaveFile.clear();
    m_godMode = false;
    m_sandboxLayoutFilePath.clear();
}

}  // namespace vz::game
