/*
 * Holds the group graph as two plain lists, groups and connections, and derives everything else
 * from them. A connection refers to its groups by id, so lookups scan the lists and an id may have
 * no group. Branch and leaf are stored in each group but computed by Number, which
 * CalculateBranchesAndLeaves and SetBranchAndLeaf both feed with roots. LetterForGroupID reads
 * those stored numbers, so after editing the lists the numbering has to run again before letters
 * are asked for. GenerateChain and ReadJson number the graph they build.
 */
#include "levels/NodeSystem.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/Utilities.h"
#include "engine/Log.h"
#include "levels/LevelJsonReader.h"
#include "levels/LevelJsonWriter.h"

namespace vz::game {

// Does not check whether the id is taken: a second group with the same id is stored, but GetGroup
// and the numbering find only the first.
NodeSystem::NodeSystemGroup& NodeSystem::CreateNewGroup(int id) {
    NodeSystemGroup& group = groups.emplace_back();
    group.id = id;
    return group;
}

// Neither id needs to have a group yet. Number logs an error if it reaches an id that still has
// none.
NodeSystem::NodeSystemConnection& NodeSystem::CreateNewConnection(int fromGroupID, int toGroupID) {
    NodeSystemConnection& connection = connections.emplace_back();
    connection.fromGroupID = fromGroupID;
    connection.toGroupID = toGroupID;
    return connection;
}

void NodeSystem::Clear() {
    groups.clear();
    connections.clear();
}

// The pointer goes into the groups list, so adding groups or calling Clear can leave it dangling.
NodeSystem::NodeSystemGroup* NodeSystem::GetGroup(int id) {
    for (NodeSystemGroup& group : groups)
        if (group.id == id) return &group;
    return nullptr;
}

const NodeSystem::NodeSystemGroup* NodeSystem::GetGroup(int id) const {
    for (const NodeSystemGroup& group : groups)
        if (group.id == id) return &group;
    return nullptr;
}

bool NodeSystem::IsGroupCheckpoint(int groupId) const {
    const NodeSystemGroup* group = GetGroup(groupId);
    return group && group->IsCheckpoint;
}

std::vector<int> NodeSystem::GetInputGroupIDsOfGroupID(int groupId) const {
    std::vector<int> ids;
    for (const NodeSystemConnection& c : connections)
        if (c.toGroupID == groupId) ids.push_back(c.fromGroupID);
    return ids;
}

std::vector<int> NodeSystem::GetOutputGroupIDsOfGroupID(int groupId) const {
    std::vector<int> ids;
    for (const NodeSystemConnection& c : connections)
        if (c.fromGroupID == groupId) ids.push_back(c.toGroupID);
    return ids;
}

// A connection from a group to itself also counts as an input here.
bool NodeSystem::IsGroupOrphan(int groupId) const {
    for (const NodeSystemConnection& c : connections)
        if (c.toGroupID == groupId) return false;
    return true;
}

void NodeSystem::CalculateBranchesAndLeaves() {
    std::vector<Root> roots;
    int branch = 0;
    // Branch numbers follow list order, not ids: with group 0, plain group 1, and checkpoints 5
    // and 3 in that order, group 0 is root of branch 0, group 5 of branch 1 and group 3 of branch
    // 2.
    for (const NodeSystemGroup& group : groups)
        if (group.IsCheckpoint || group.id == 0) roots.push_back({branch++, 0, group.id});
    Number(roots);
}

// With a single root, everything reachable is overwritten, including checkpoint groups and groups
// that had another branch.
void NodeSystem::SetBranchAndLeaf(int branch, int leaf, int groupId) { Number({{branch, leaf, groupId}}); }

// A plain depth-first walk in list order, without memory, keeps for each group the numbers of the
// last path that reaches it, and revisits shared groups once per path: exponential on layered graphs
// and endless on cycles. Walking the roots and each group's connections in reverse order instead,
// and entering every group only once, reaches each group first along exactly that last path on
// graphs without cycles, so the numbers are the same.
void NodeSystem::Number(const std::vector<Root>& roots) {
    std::unordered_map<int, size_t> firstIndex;
    // emplace keeps the entry already there, so for a duplicate id the first group wins, as in
    // GetGroup.
    for (size_t i = 0; i < groups.size(); ++i) firstIndex.emplace(groups[i].id, i);
    std::unordered_map<int, std::vector<int>> outputs;
    for (const NodeSystemConnection& c : connections) outputs[c.fromGroupID].push_back(c.toGroupID);

    struct Step {
        int groupId;
        int leaf;
    };
    std::unordered_set<int> visited;
    std::vector<Step> pending;
    // The last root goes first and claims its groups, so a group reachable from both group 0 and a
    // later checkpoint gets the checkpoint's branch. An earlier root that was already claimed gets
    // no numbers of its own, which can leave its branch without groups.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        pending.push_back({root->groupId, root->leaf});
        while (!pending.empty()) {
            Step step = pending.back();
            pending.pop_back();
            // The id is marked when popped, not when pushed, because the order of popping decides
            // which path wins. With connections 0-2, 0-1, 1-2, group 1 is popped first and pushes
            // 2 with leaf 2; that entry is popped before the older one with leaf 1, so group 2
            // ends with leaf 2.
            if (!visited.insert(step.groupId).second) continue;
            auto found = firstIndex.find(step.groupId);
            // The id is already marked as visited, so a missing group is logged once per
            // numbering, and connections leading out of it are not followed.
            if (found == firstIndex.end()) {
                Log::Error("couldn't find group {}", step.groupId);
                continue;
            }
            NodeSystemGroup& group = groups[found->second];
            group.branch = root->branch;
            group.leaf = step.leaf;
            auto out = outputs.find(step.groupId);
            if (out == outputs.end()) continue;
            // Pushed in list order, so the last connection is walked first.
            for (int to : out->second) pending.push_back({to, step.leaf + 1});
        }
    }
}

int NodeSystem::HighestLeafForBranch(int branch) const {
    int highest = -1;
    for (const NodeSystemGroup& group : groups)
        if (group.branch == branch && group.leaf > highest) highest = group.leaf;
    return highest;
}

std::string NodeSystem::LetterForGroupID(int groupID) const {
    const NodeSystemGroup* group = GetGroup(groupID);
    if (!group || group->branch < 0) return "-";
    // Per-branch maxima once, rather than a scan of all groups for every earlier branch.
    std::unordered_map<int, int> highest;
    for (const NodeSystemGroup& g : groups) {
        // Only branches before the group's own count towards the offset, and groups with a
        // negative branch belong to none of them.
        if (g.branch < 0 || g.branch >= group->branch) continue;
        auto [it, added] = highest.emplace(g.branch, g.leaf);
        if (!added && g.leaf > it->second) it->second = g.leaf;
    }
    long long sum = 0;
    // The offset is the sum of the deepest leaves of the earlier branches. If branch 0 reaches
    // leaf 3, a group at leaf 1 of branch 1 gets 3 + 1 = 4. A branch without groups adds -1, the
    // value HighestLeafForBranch gives for it.
    for (int k = 0; k < group->branch; ++k) {
        auto it = highest.find(k);
        sum += it == highest.end() ? -1 : it->second;
    }
    long long value = group->leaf + sum;
    // The sum is kept in 64 bits and clamped, since leaves set through SetBranchAndLeaf can be any
    // int.
    if (value > INT32_MAX) value = INT32_MAX;
    if (value < INT32_MIN) value = INT32_MIN;
    return Utilities::IntToLetters(static_cast<int>(value));
}

NodeSystem NodeSystem::GenerateChain(const std::vector<int*>& eventOrders) {
    int highest = -1;
    // The orders are changed in place through the pointers: -1, 0 and 2 become 0, 1 and 3, which
    // gives groups 0 to 3. An order already at INT32_MAX stays there, as raising it would
    // overflow.
    for (int* order : eventOrders) {
        if (!order) continue;
        if (*order < INT32_MAX) ++*order;
        if (*order > highest) highest = *order;
    }
    // A hostile file could name group two billion; no real level comes near this many steps.
    if (highest >= kMaxChainGroups) {
        Log::Error("Event order {} is too high for a chain of groups; the chain stops at {}", highest, kMaxChainGroups - 1);
        // Only the chain is cut, to ids 0 to 4095; the events keep their raised orders.
        highest = kMaxChainGroups - 1;
    }
    NodeSystem graph;
    for (int id = 0; id <= highest; ++id) {
        graph.CreateNewGroup(id);
        // The last group gets no outgoing connection, so no connection points at a missing group.
        if (id < highest) graph.CreateNewConnection(id, id + 1);
    }
    graph.CalculateBranchesAndLeaves();
    return graph;
}

// Branch and leaf are not written, because ReadJson computes them again from the lists.
void NodeSystem::WriteJson(LevelJsonWriter& writer) const {
    writer.BeginObject();
    writer.Key("groups").BeginArray();
    for (const NodeSystemGroup& group : groups) {
        writer.BeginObject();
        writer.Key("id").Int(group.id);
        writer.Key("IsCheckpoint").Bool(group.IsCheckpoint);
        writer.EndObject();
    }
    writer.EndArray();
    writer.Key("connections").BeginArray();
    for (const NodeSystemConnection& c : connections) {
        writer.BeginObject();
        writer.Key("fromGroupID").Int(c.fromGroupID);
        writer.Key("toGroupID").Int(c.toGroupID);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
}

NodeSystem NodeSystem::ReadJson(const nlohmann::ordered_json& object, LevelJsonReader& reader) {
    NodeSystem graph;
    reader.Records(object, "groups", graph.groups, [&reader](const nlohmann::ordered_json& e, NodeSystemGroup& g) {
        reader.Int(e, "id", g.id, -1);
        reader.Bool(e, "IsCheckpoint", g.IsCheckpoint, false);
    });
    reader.Records(object, "connections", graph.connections,
                   [&reader](const nlohmann::ordered_json& e, NodeSystemConnection& c) {
                       reader.Int(e, "fromGroupID", c.fromGroupID, -1);
                       reader.Int(e, "toGroupID", c.toGroupID, -1);
                   });
    // A failed read may leave the lists incomplete, so they are numbered only when the reader has
    // no error.
    if (reader.ok()) graph.CalculateBranchesAndLeaves();
    return graph;
}

std::string NodeSystem::GETJsonRepresentation() const {
    LevelJsonWriter writer;
    WriteJson(writer);
    return writer.Take();
}

std::optional<NodeSystem> NodeSystem::LoadFromJSON(std::string_view jsonString) {
    LevelJsonReader reader;
    std::optional<nlohmann::ordered_json> root = reader.Parse(jsonString);
    if (root && !root->is_object()) reader.Fail("", "is not a JSON object");
    std::optional<NodeSystem> graph;
    if (reader.ok()) graph = ReadJson(*root, reader);
    // Checked a second time because ReadJson reports its failures through the reader and still
    // returns a graph, which must not reach the caller then.
    if (!reader.ok()) {
        Log::Error("Could not read event graph: {}", reader.error());
        return std::nullopt;
    }
    return graph;
}

}  // namespace vz::game
