#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/GameObject.h"

namespace vz::game {

class LevelJsonReader;
class LevelJsonWriter;

// The event-group graph of a level. Groups are the nodes (every event belongs to one by its `order`),
// a connection from A to B lets B start once A has ended. Group 0 starts a run; checkpoint groups are
// started by checkpoint flags. The numbering gives each group a branch and a depth, from which the
// display letters of its events come.
class NodeSystem {
public:
    struct NodeSystemGroup {
        Handle<GameObject> canvasObject;  // the node editor's object for this group; never saved
        int id = -1;                      // -1 when made without one; 0 is the start group
        bool IsCheckpoint = false;
        int branch = 0;  // computed: the branch the group was numbered in
        int leaf = 0;    // computed: connections between the branch root and the group

        int GetBranch() const { return branch; }
        int GetLeaf() const { return leaf; }
        void SetBranch(int b) { branch = b; }
        void SetLeaf(int l) { leaf = l; }
        // Compares what a level file keeps.
        bool operator==(const NodeSystemGroup& o) const { return id == o.id && IsCheckpoint == o.IsCheckpoint; }
    };

    struct NodeSystemConnection {
        Handle<GameObject> canvasObject;  // the node editor's line; never saved
        int fromGroupID = -1;             // the group that must end
        int toGroupID = -1;               // the group that may then start

        bool operator==(const NodeSystemConnection& o) const {
            return fromGroupID == o.fromGroupID && toGroupID == o.toGroupID;
        }
    };

    // List order matters: lookups take the first group of an id, and numbering and start order
    // follow the lists.
    std::vector<NodeSystemGroup> groups;
    std::vector<NodeSystemConnection> connections;

    // Appends; the reference holds until the list changes again.
    NodeSystemGroup& CreateNewGroup(int id);
    NodeSystemConnection& CreateNewConnection(int fromGroupID, int toGroupID);
    void Clear();

    NodeSystemGroup* GetGroup(int id);
    const NodeSystemGroup* GetGroup(int id) const;
    bool IsGroupCheckpoint(int groupId) const;
    // In connection order, duplicates kept.
    std::vector<int> GetInputGroupIDsOfGroupID(int groupId) const;
    std::vector<int> GetOutputGroupIDsOfGroupID(int groupId) const;
    // No connection ends at the id (also true for an id without a group).
    bool IsGroupOrphan(int groupId) const;

    // Numbers every group reachable from a branch root (the start group and each checkpoint group,
    // in list order). Where several walks reach a group, the one the depth-first walk in list order
    // would reach it by last decides; each group is visited once, so cycles end and the cost stays
    // linear. Groups no walk reaches keep their numbers.
    void CalculateBranchesAndLeaves();
    // Numbers the group and everything reachable from it as part of `branch`, starting at `leaf`.
    void SetBranchAndLeaf(int branch, int leaf, int groupId);
    // -1 when the branch has no group.
    int HighestLeafForBranch(int branch) const;
    // "" for the start group, "A" one connection below it, and so on; later branches continue after
    // the letters of the branches before them. "-" for an unknown id or a negative branch.
    std::string LetterForGroupID(int groupID) const;

    // The graph of a level made before event groups existed, from its events' `order` fields: every
    // order is raised by one (so ungrouped events, -1, join the start group and old step k becomes
    // group k + 1), then groups 0 up to the highest order are chained, each starting when the one
    // before has ended, and numbered. Without events the graph is empty.
    // Orders beyond the group limit are logged and left without a group.
    static NodeSystem GenerateChain(const std::vector<int*>& eventOrders);
    static constexpr int kMaxChainGroups = 4096;

    // The graph as JSON on its own; LoadFromJSON reads such a text and numbers it (none, with a log
    // line, when the text is not a graph).
    std::string GETJsonRepresentation() const;
    static std::optional<NodeSystem> LoadFromJSON(std::string_view jsonString);

    // The graph's form inside a level file.
    void WriteJson(LevelJsonWriter& writer) const;
    // Reads a graph object; a missing list reads as empty. Failures are left in the reader.
    static NodeSystem ReadJson(const nlohmann::ordered_json& object, LevelJsonReader& reader);

    bool operator==(const NodeSystem& o) const { return groups == o.groups && connections == o.connections; }

private:
    struct Root {
        int branch;
        int leaf;
        int groupId;
    };
    void Number(const std::vector<Root>& roots);
};

}  // namespace vz::game
