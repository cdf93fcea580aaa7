#include "app/lib/LevelSolver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "app/lib/LevelGenerator.h"
#include "engine/storage/FileSystem.h"
#include "pieces/BaseConnectingPiece.h"

namespace vz::game {
namespace {

namespace fs = std::filesystem;
using Brush = WorldBehaviourScript::BrushType;

// A bridge that wins does so well within this; a losing one needs no longer to show it.
constexpr double kRunSeconds = 90.0;
const std::string kAuthorsPlan = "the author's plan";
// Deck pieces are as long as a road piece may be.
constexpr float kDeckPiece = 2.0f;
// The arch's web is this deep at the deck's ends.
constexpr float kArchEnd = 1.0f;

// Lessons a bridge of plain structure teaches, jumps off ramps among them (a hydraulic jump is a
// mechanism's); any other lesson is a mechanism's, built by its plan.
const std::set<std::string> kStructuralLessons{"spans",     "supports", "slopes", "steel",
                                              "clearance", "budget",   "stays",  "arches"};

bool IsStructural(const std::string& lesson) {
    const bool jump = lesson.find("jump") != std::string::npos && lesson.find("hydraulic") == std::string::npos;
    return jump || kStructuralLessons.count(lesson) > 0;
}

float Snap(float v) { return std::round(v * 4.0f) / 4.0f; }
Vector2 Snap(Vector2 p) { return {Snap(p.x), Snap(p.y)}; }

std::vector<Vector2> AllPoints(const LevelConfig& config, const BridgePlan& plan) {
    std::vector<Vector2> points;
    for (const LevelConfig::Anchor& a : config.anchors) points.push_back(a.pos);
    points.insert(points.end(), plan.anchors.begin(), plan.anchors.end());
    return points;
}

int32_t PieceCost(const std::vector<Vector2>& points, const BridgePlan::Piece& p) {
    return WorldBehaviourScript::GetCostFor(
        p.brush, Vector2::Distance(points[static_cast<size_t>(p.a)], points[static_cast<size_t>(p.b)]));
}

// The plan without the anchors no piece uses; the pieces' and splits' indices follow.
BridgePlan Compact(const LevelConfig& config, const BridgePlan& plan) {
    const int fixed = static_cast<int>(config.anchors.size());
    std::vector<bool> used(plan.anchors.size(), false);
    for (const BridgePlan::Piece& p : plan.pieces)
        for (int end : {p.a, p.b})
            if (end >= fixed) used[static_cast<size_t>(end - fixed)] = true;
    std::vector<int> index(plan.anchors.size(), -1);
    BridgePlan out;
    for (size_t i = 0; i < plan.anchors.size(); ++i) {
        if (!used[i]) continue;
        index[i] = fixed + static_cast<int>(out.anchors.size());
        out.anchors.push_back(plan.anchors[i]);
    }
    auto renumber = [&](int i) { return i < fixed ? i : index[static_cast<size_t>(i - fixed)]; };
    for (int i : plan.split)
        if (renumber(i) >= 0) out.split.push_back(renumber(i));
    for (BridgePlan::Piece p : plan.pieces) {
        p.a = renumber(p.a);
        p.b = renumber(p.b);
        out.pieces.push_back(p);
    }
    return out;
}

// Whether every piece fits its material's length and the level's counts.
bool WithinLevel(const LevelDescription& level, const BridgePlan& plan) {
    const std::vector<Vector2> points = AllPoints(level.config, plan);
    std::map<Brush, int32_t> used;
    for (const BridgePlan::Piece& p : plan.pieces) {
        const float length = Vector2::Distance(points[static_cast<size_t>(p.a)], points[static_cast<size_t>(p.b)]);
        if (p.a == p.b || length < 0.25f - 1e-4f ||
            length > BaseConnectingPiece::MaxObjectLengthForBrushType(p.brush) + 1e-4f)
            return false;
        if (++used[p.brush] > LevelDescriptionReader::OfferedCount(level.config.resources, p.brush)) return false;
    }
    return !plan.pieces.empty();
}

// A plan on the level's fixed anchors: one anchor per grid point, one piece per pair of anchors.
class PlanBuilder {
public:
    explicit PlanBuilder(const LevelConfig& config) {
        for (const LevelConfig::Anchor& a : config.anchors) points_.push_back(a.pos);
    }
    int Node(Vector2 p) {
        p = Snap(p);
        for (size_t i = 0; i < points_.size(); ++i)
            if (Vector2::Distance(points_[i], p) < 1e-3f) return static_cast<int>(i);
        points_.push_back(p);
        plan.anchors.push_back(p);
        return static_cast<int>(points_.size() - 1);
    }
    void Piece(Brush brush, int a, int b) {
        for (const BridgePlan::Piece& q : plan.pieces)
            if ((q.a == a && q.b == b) || (q.a == b && q.b == a)) return;
        plan.pieces.push_back({brush, a, b});
    }
    Vector2 Point(int i) const { return points_[static_cast<size_t>(i)]; }

    BridgePlan plan;

private:
    std::vector<Vector2> points_;
};

enum class Family { Deck, TrussAbove, TrussBelow, TrussBoth, Arch, Stays };

// Where the road runs: from the first vehicle's start (it stands half a metre up) to its flag.
struct RoadLine {
    Vector2 from, to;
    float At(float x) const {
        if (std::fabs(to.x - from.x) < 1e-3f) return from.y;
        return from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x);
    }
};

std::optional<RoadLine> RoadOf(const LevelConfig& config) {
    if (config.vehicleEvents.empty()) return std::nullopt;
    const LevelConfig::VehicleEvent& v = config.vehicleEvents.front();
    for (const LevelConfig::TargetFlag& f : config.targetFlags)
        if (f.id == v.targetGroup) return RoadLine{{v.pos.x, v.pos.y - 0.5f}, f.pos};
    return std::nullopt;
}

// The fixed anchors the deck runs between, left to right: of anchors standing one above another,
// the one nearest the road, and only those near it.
std::vector<Vector2> DeckAnchors(const LevelConfig& config, const RoadLine& road) {
    std::vector<Vector2> anchors;
    for (const LevelConfig::Anchor& a : config.anchors) anchors.push_back(a.pos);
    std::sort(anchors.begin(), anchors.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    std::vector<Vector2> deck;
    for (size_t i = 0; i < anchors.size();) {
        size_t j = i;
        std::optional<Vector2> best;
        for (; j < anchors.size() && anchors[j].x - anchors[i].x < 0.5f; ++j)
            if (!best || std::fabs(anchors[j].y - road.At(anchors[j].x)) < std::fabs(best->y - road.At(best->x)))
                best = anchors[j];
        if (best && std::fabs(best->y - road.At(best->x)) <= 1.5f) deck.push_back(*best);
        i = j;
    }
    return deck;
}

// The deck's anchors between two fixed ones, each road piece at most a road's length.
std::vector<int> DeckNodes(PlanBuilder& b, Vector2 from, Vector2 to) {
    const float length = Vector2::Distance(from, to);
    for (int n = std::max(1, static_cast<int>(std::ceil(length / kDeckPiece - 1e-4f))); n < 12; ++n) {
        std::vector<Vector2> points;
        for (int k = 0; k <= n; ++k) points.push_back(k == 0 ? from : k == n ? to : Snap(from + (to - from) * (float(k) / float(n))));
        bool fits = true;
        for (int k = 0; k < n; ++k) fits = fits && Vector2::Distance(points[size_t(k)], points[size_t(k + 1)]) <= kDeckPiece + 1e-4f;
        if (!fits) continue;
        std::vector<int> nodes;
        for (Vector2 p : points) nodes.push_back(b.Node(p));
        return nodes;
    }
    return {};
}

// A ramp's top: a level anchor a little above the road, from which a vehicle jumps the span after it.
bool IsRampTop(Vector2 p, const RoadLine& road) { return p.y - road.At(p.x) >= 0.25f; }

// The family's bridge on every span; with `jump`, the spans that start at a ramp's top (in the
// direction the vehicle drives) are left open for the vehicle to jump, and a level without one has
// no such candidate.
std::optional<BridgePlan> Build(const LevelDescription& level, Family family, Brush brush, float depth, bool jump = false) {
    const LevelConfig& config = level.config;
    const std::optional<RoadLine> road = RoadOf(config);
    if (!road) return std::nullopt;
    const std::vector<Vector2> deck = DeckAnchors(config, *road);
    if (deck.size() < 2) return std::nullopt;
    std::vector<Vector2> towers, low;
    for (const LevelConfig::Anchor& a : config.anchors) {
        if (a.pos.y > road->At(a.pos.x) + 1.5f) towers.push_back(a.pos);
        if (a.pos.y < road->At(a.pos.x) - 0.5f) low.push_back(a.pos);
    }
    if (family == Family::Stays && towers.empty()) return std::nullopt;
    PlanBuilder b(config);
    const bool rightwards = road->to.x >= road->from.x;
    bool jumped = false;
    for (size_t s = 0; s + 1 < deck.size(); ++s) {
        if (jump && IsRampTop(rightwards ? deck[s] : deck[s + 1], *road)) {
            jumped = true;
            continue;
        }
        const std::vector<int> nodes = DeckNodes(b, deck[s], deck[s + 1]);
        if (nodes.empty()) return std::nullopt;
        const int n = static_cast<int>(nodes.size()) - 1;
        for (int k = 0; k < n; ++k) b.Piece(Brush::BrushRoad, nodes[size_t(k)], nodes[size_t(k + 1)]);
        if (family == Family::Stays) {
            for (int k = 1; k < n; ++k) {
                const Vector2 p = b.Point(nodes[size_t(k)]);
                Vector2 nearest = towers.front();
                for (Vector2 t : towers)
                    if (Vector2::Distance(t, p) < Vector2::Distance(nearest, p)) nearest = t;
                b.Piece(brush, b.Node(nearest), nodes[size_t(k)]);
            }
            continue;
        }
        if (family == Family::Deck) continue;
        // A web of triangles over (or under) each deck piece, its far ends joined in a chord.
        auto web = [&](float side) {
            std::vector<int> chord;
            for (int k = 0; k < n; ++k) {
                const Vector2 a = b.Point(nodes[size_t(k)]), c = b.Point(nodes[size_t(k + 1)]);
                const float t = (float(k) + 0.5f) / float(n);
                const float d = family == Family::Arch ? kArchEnd + (depth - kArchEnd) * 4.0f * t * (1.0f - t) : depth;
                const int top = b.Node((a + c) * 0.5f + Vector2{0.0f, side * d});
                b.Piece(brush, nodes[size_t(k)], top);
                b.Piece(brush, top, nodes[size_t(k + 1)]);
                if (!chord.empty()) b.Piece(brush, chord.back(), top);
                chord.push_back(top);
            }
            if (side > 0.0f) return;
            // A truss under the deck also bears on the banks' low anchors, where one is in reach.
            for (int end : {chord.front(), chord.back()}) {
                const Vector2 p = b.Point(end);
                std::optional<Vector2> nearest;
                for (Vector2 a : low)
                    if (Vector2::Distance(a, p) <= BaseConnectingPiece::MaxObjectLengthForBrushType(brush) &&
                        (!nearest || Vector2::Distance(a, p) < Vector2::Distance(*nearest, p)))
                        nearest = a;
                if (nearest) b.Piece(brush, b.Node(*nearest), end);
            }
        };
        if (family != Family::TrussBelow) web(1.0f);
        if (family == Family::TrussBelow || family == Family::TrussBoth) web(-1.0f);
    }
    if ((jump && !jumped) || !WithinLevel(level, b.plan)) return std::nullopt;
    return b.plan;
}

std::string Metres(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g m", static_cast<double>(v));
    return text;
}

// The solver's runs: each plan's records written as a stored solution and played by the runner.
class Trials {
public:
    Trials(const LevelDescription& level, fs::path work, const TrialPool& pool)
        : level_(level), work_(std::move(work)), pool_(pool) {}

    std::vector<std::optional<RunVerdict>> Run(const std::vector<BridgePlan>& plans) {
        std::vector<LevelRunner::Options> runs;
        for (const BridgePlan& plan : plans) {
            const fs::path bridge = work_ / ("bridge-" + std::to_string(count_) + ".txt");
            FileSystem::WriteFileAtomic(
                bridge, LevelGenerator::SolutionText(LevelGenerator::MakeSolutionRecords(level_.config, Compact(level_.config, plan))));
            LevelRunner::Options o;
            o.level = level_.name;
            o.bridge = bridge.string();
            o.runSeconds = kRunSeconds;
            o.dataDir = (work_ / ("run-" + std::to_string(count_))).string();
            runs.push_back(std::move(o));
            ++count_;
        }
        std::vector<std::optional<RunVerdict>> verdicts;
        for (const LevelRunner::Result& r : pool_.RunAll(runs)) verdicts.push_back(r.verdict);
        // Each run's folder is of no use once its verdict is in.
        std::error_code ignored;
        for (const LevelRunner::Options& o : runs) fs::remove_all(o.dataDir, ignored);
        return verdicts;
    }
    int Count() const { return count_; }

private:
    const LevelDescription& level_;
    fs::path work_;
    const TrialPool& pool_;
    int count_ = 0;
};

struct Move {
    BridgePlan plan;
    int32_t saving = 0;
    std::string key;
};

// Greedy steps: of the moves not known to lose, the one saving most that keeps the win is taken,
// again until none does. Moves are tried in batches of the pool's size, dearest saving first, so the
// first batch with a keeper holds the best one. A move that lost once is not tried again: each step
// takes from the bridge, so what could not be spared before cannot be spared after.
void Improve(BridgePlan& current, RunVerdict& verdict, Trials& trials, size_t batch, double maxStress,
             const std::function<std::vector<Move>(const BridgePlan&)>& movesOf, std::set<std::string>& lost) {
    for (;;) {
        std::vector<Move> moves;
        for (Move& m : movesOf(current))
            if (m.saving > 0 && !lost.count(m.key)) moves.push_back(std::move(m));
        std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.saving > b.saving; });
        bool taken = false;
        for (size_t start = 0; start < moves.size() && !taken; start += batch) {
            const size_t end = std::min(moves.size(), start + batch);
            std::vector<BridgePlan> plans;
            for (size_t i = start; i < end; ++i) plans.push_back(moves[i].plan);
            const std::vector<std::optional<RunVerdict>> verdicts = trials.Run(plans);
            for (size_t i = start; i < end; ++i) {
                const std::optional<RunVerdict>& v = verdicts[i - start];
                if (!v || !LevelSolver::Keeps(*v, maxStress)) {
                    lost.insert(moves[i].key);
                } else if (!taken) {
                    current = moves[i].plan;
                    verdict = *v;
                    taken = true;
                }
            }
        }
        if (!taken) return;
    }
}

std::string PairKey(const BridgePlan::Piece& p) {
    return std::to_string(std::min(p.a, p.b)) + "-" + std::to_string(std::max(p.a, p.b));
}

// The material a piece may take instead at a lower price: wood for steel, rope for cable.
std::optional<Brush> CheaperKind(Brush brush) {
    if (brush == Brush::BrushSegmentStrong) return Brush::BrushSegment;
    if (brush == Brush::BrushCableStrong) return Brush::BrushRope;
    return std::nullopt;
}

std::string How(const std::optional<RunVerdict>& v, double maxStress) {
    if (!v) return "no verdict";
    if (v->result != "won") return v->result;
    if (!v->piecesBroken.empty()) return "broke " + std::to_string(v->piecesBroken.size()) + " pieces";
    if (v->highestStressPercent > maxStress) return "stress " + std::to_string(static_cast<int>(v->highestStressPercent)) + " %";
    return "won";
}

}  // namespace

bool LevelSolver::Keeps(const RunVerdict& v, double maxStress) {
    return v.result == "won" && v.piecesBroken.empty() && v.highestStressPercent <= std::min(maxStress, kMaxStress);
}

std::vector<LevelSolver::Candidate> LevelSolver::Candidates(const LevelDescription& level) {
    std::vector<Candidate> out;
    if (!IsStructural(level.lesson)) {
        if (WithinLevel(level, level.solution)) out.push_back({kAuthorsPlan, level.solution});
        return out;
    }
    auto add = [&](const std::string& name, Family family, Brush brush, float depth, bool jump = false) {
        if (std::optional<BridgePlan> plan = Build(level, family, brush, depth, jump)) out.push_back({name, std::move(*plan)});
    };
    add("road deck", Family::Deck, Brush::BrushRoad, 0.0f);
    add("ramp, road", Family::Deck, Brush::BrushRoad, 0.0f, true);
    add("ramp, truss above, wood, 1.5 m", Family::TrussAbove, Brush::BrushSegment, 1.5f, true);
    add("ramp, truss above, steel, 1.75 m", Family::TrussAbove, Brush::BrushSegmentStrong, 1.75f, true);
    for (float d : {1.5f, 1.75f}) {
        add("truss above, wood, " + Metres(d), Family::TrussAbove, Brush::BrushSegment, d);
        add("truss below, wood, " + Metres(d), Family::TrussBelow, Brush::BrushSegment, d);
        add("trusses above and below, wood, " + Metres(d), Family::TrussBoth, Brush::BrushSegment, d);
    }
    for (float d : {1.75f, 2.5f, 3.5f}) {
        add("truss above, steel, " + Metres(d), Family::TrussAbove, Brush::BrushSegmentStrong, d);
        add("truss below, steel, " + Metres(d), Family::TrussBelow, Brush::BrushSegmentStrong, d);
        if (d < 3.0f) add("trusses above and below, steel, " + Metres(d), Family::TrussBoth, Brush::BrushSegmentStrong, d);
    }
    for (float d : {2.5f, 3.5f}) add("arch, steel, " + Metres(d), Family::Arch, Brush::BrushSegmentStrong, d);
    add("stays, cable", Family::Stays, Brush::BrushCableStrong, 0.0f);
    add("stays, rope", Family::Stays, Brush::BrushRope, 0.0f);
    return out;
}

LevelSolver::Outcome LevelSolver::Solve(const LevelDescription& level, const fs::path& workFolder, const TrialPool& pool,
                                        double maxStress) {
    Outcome outcome;
    std::error_code ignored;
    fs::create_directories(workFolder, ignored);
    Trials trials(level, workFolder, pool);
    const LevelConfig& config = level.config;
    auto cost = [&](const BridgePlan& plan) { return LevelGenerator::PlanCost(config, plan); };

    // The cheapest candidate that wins, the author's plan among them.
    std::vector<Candidate> candidates = Candidates(level);
    if (IsStructural(level.lesson) && WithinLevel(level, level.solution))
        candidates.push_back({kAuthorsPlan, level.solution});
    std::vector<BridgePlan> plans;
    for (const Candidate& c : candidates) plans.push_back(c.plan);
    const std::vector<std::optional<RunVerdict>> verdicts = trials.Run(plans);
    std::optional<size_t> best;
    for (size_t i = 0; i < candidates.size(); ++i) {
        outcome.candidates.push_back({candidates[i].name, cost(candidates[i].plan), How(verdicts[i], maxStress)});
        if (verdicts[i] && Keeps(*verdicts[i], maxStress) && (!best || cost(candidates[i].plan) < cost(candidates[*best].plan)))
            best = i;
    }
    if (!best) {
        outcome.runs = trials.Count();
        return outcome;
    }
    // The cheapest winner is pruned and cheapened, and so is the author's plan when it wins too: its
    // pieces are often where the level's loads are, so pruning it can end cheaper than the candidate.
    std::vector<size_t> starts{*best};
    for (size_t i = 0; i < candidates.size(); ++i)
        if (i != *best && candidates[i].name == kAuthorsPlan && verdicts[i] && Keeps(*verdicts[i], maxStress))
            starts.push_back(i);
    std::optional<BridgePlan> found;
    for (size_t start : starts) {
        BridgePlan current = candidates[start].plan;
        RunVerdict verdict = *verdicts[start];
        std::set<std::string> lost;
        Improve(current, verdict, trials, pool.Workers(), maxStress,
                [&](const BridgePlan& plan) {
                    std::vector<Move> moves;
                    const std::vector<Vector2> points = AllPoints(config, plan);
                    for (size_t i = 0; i < plan.pieces.size(); ++i) {
                        Move m{plan, PieceCost(points, plan.pieces[i]), "drop " + PairKey(plan.pieces[i])};
                        m.plan.pieces.erase(m.plan.pieces.begin() + static_cast<std::ptrdiff_t>(i));
                        if (!m.plan.pieces.empty()) moves.push_back(std::move(m));
                    }
                    return moves;
                },
                lost);
        Improve(current, verdict, trials, pool.Workers(), maxStress,
                [&](const BridgePlan& plan) {
                    std::vector<Move> moves;
                    const std::vector<Vector2> points = AllPoints(config, plan);
                    for (size_t i = 0; i < plan.pieces.size(); ++i) {
                        const std::optional<Brush> cheaper = CheaperKind(plan.pieces[i].brush);
                        if (!cheaper) continue;
                        Move m{plan, 0, "cheapen " + PairKey(plan.pieces[i])};
                        m.plan.pieces[i].brush = *cheaper;
                        m.saving = PieceCost(points, plan.pieces[i]) - PieceCost(points, m.plan.pieces[i]);
                        if (WithinLevel(level, m.plan)) moves.push_back(std::move(m));
                    }
                    return moves;
                },
                lost);
        if (found && cost(current) >= cost(*found)) continue;
        found = current;
        outcome.verdict = verdict;
        outcome.from = candidates[start].name;
    }

    outcome.won = true;
    outcome.plan = Compact(config, *found);
    outcome.cost = cost(outcome.plan);
    outcome.runs = trials.Count();
    return outcome;
}

std::string LevelSolver::PlanJson(const BridgePlan& plan, size_t levelAnchors) {
    using Json = nlohmann::ordered_json;
    const auto split = [&](size_t i) { return std::find(plan.split.begin(), plan.split.end(), static_cast<int>(i)) != plan.split.end(); };
    Json anchors = Json::array(), pieces = Json::array(), levelSplit = Json::array();
    for (size_t i = 0; i < levelAnchors; ++i)
        if (split(i)) levelSplit.push_back(i);
    for (size_t i = 0; i < plan.anchors.size(); ++i) {
        const Json pos = {plan.anchors[i].x, plan.anchors[i].y};
        if (split(levelAnchors + i)) anchors.push_back({{"pos", pos}, {"split", true}});
        else anchors.push_back(pos);
    }
    for (const BridgePlan::Piece& p : plan.pieces) {
        Json piece = {std::string(LevelDescriptionReader::NameForBrush(p.brush)), p.a, p.b};
        Json extra = Json::object();
        // A rate is a float: printed as the short decimal a description gives, not its double expansion.
        if (p.rate != 0.0f) extra["rate"] = std::round(static_cast<double>(p.rate) * 1e4) / 1e4;
        if (p.halfA >= 0) extra["halfA"] = p.halfA;
        if (p.halfB >= 0) extra["halfB"] = p.halfB;
        if (!extra.empty()) piece.push_back(extra);
        pieces.push_back(piece);
    }
    Json out = {{"anchors", anchors}};
    if (!levelSplit.empty()) out["split"] = levelSplit;
    out["pieces"] = pieces;
    return out.dump();
}

}  // namespace vz::game
