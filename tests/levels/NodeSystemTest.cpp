/*
 * Checks NodeSystem as plain data: the branch and leaf numbers of its groups, the letters made
 * from them, the queries, the chain made for levels without a graph, and the JSON form. Most tests
 * build a graph with the helper Graph, number it with CalculateBranchesAndLeaves and then read
 * numbers or letters, which depend on that call. Small random graphs are compared with a plain
 * recursive walk that serves as the reference. Cycles and wide diamonds, which that walk cannot
 * manage, are checked against numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "levels/NodeSystem.h"

namespace vz::game {
namespace {

struct Edge {
    int from, to;
};

// Builds a graph with groups and connections in the order given. That order matters, because the
// numbering walk follows it. A checkpoint id that is not among ids has no effect.
NodeSystem Graph(const std::vector<int>& ids, const std::vector<Edge>& edges, const std::vector<int>& checkpoints = {}) {
    NodeSystem graph;
    for (int id : ids) {
        auto& group = graph.CreateNewGroup(id);
        // The |= keeps a match once it is found, where a plain assignment would let the next
        // checkpoint in the list undo it.
        for (int c : checkpoints) group.IsCheckpoint |= c == id;
    }
    for (Edge e : edges) graph.CreateNewConnection(e.from, e.to);
    return graph;
}

// The numbering walk as first written: depth first in list order, no memory of visited groups.
// Exponential and endless on cycles, so only for small graphs without cycles.
void LiteralNumbering(NodeSystem& graph) {
    // Each visit overwrites the numbers of the one before, so the last path in list order decides.
    // With connections 0 -> 1, 0 -> 2, 2 -> 1, group 1 first gets leaf 1 and then, by way of group
    // 2, leaf 2.
    std::function<void(int, int, int)> set = [&](int branch, int leaf, int id) {
        NodeSystem::NodeSystemGroup* group = graph.GetGroup(id);
        // A connection may lead to an id that has no group, and the path simply ends there.
        if (!group) return;
        group->branch = branch;
        group->leaf = leaf;
        for (size_t i = 0; i < graph.connections.size(); ++i)
            if (graph.connections[i].fromGroupID == id) set(branch, leaf + 1, graph.connections[i].toGroupID);
    };
    // Group 0 and the checkpoints are the roots. Each takes the next branch number in list order,
    // whatever its id, and starts at leaf 0. Groups that no root reaches are not written at all.
    int counter = 0;
    for (size_t i = 0; i < graph.groups.size(); ++i)
        if (graph.groups[i].IsCheckpoint || graph.groups[i].id == 0) set(counter++, 0, graph.groups[i].id);
}

TEST(NodeSystemTest, WorkedExampleIsNumberedAndLettered) {
    NodeSystem graph = Graph({0, 1, 2, 3, 4, 5}, {{0, 1}, {1, 2}, {0, 3}, {4, 5}}, {4});
    graph.CalculateBranchesAndLeaves();

    struct Row {
        int id, branch, leaf;
        const char* letters;
    };
    // A position is the group's leaf plus the deepest leaf of the branch before it. Branch 0 is 2
    // deep, so group 4 at leaf 0 of branch 1 has position 2, "B", and group 5 has 2 + 1, "C".
    // Position 0 has no letter. Groups 1 and 3 are equally deep and share "A".
    const Row rows[] = {
        {0, 0, 0, ""}, {1, 0, 1, "A"}, {2, 0, 2, "B"}, {3, 0, 1, "A"}, {4, 1, 0, "B"}, {5, 1, 1, "C"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const auto* group = graph.GetGroup(row.id);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetBranch(), row.branch);
        EXPECT_EQ(group->GetLeaf(), row.leaf);
        EXPECT_EQ(graph.LetterForGroupID(row.id), row.letters);
    }
    EXPECT_EQ(graph.HighestLeafForBranch(0), 2);
    EXPECT_EQ(graph.HighestLeafForBranch(1), 1);
    // No group is in branch 2. The answer is -1 because 0 is a real result, that of a branch with
    // only its root.
    EXPECT_EQ(graph.HighestLeafForBranch(2), -1);
}

TEST(NodeSystemTest, LettersOfSmallGraphs) {
    struct Case {
        const char* name;
        NodeSystem graph;
        std::vector<std::pair<int, std::string>> letters;
    };
    std::vector<Case> cases;
    cases.push_back({"start alone", Graph({0}, {}), {{0, ""}}});
    // Letters show depth and not identity, so siblings get the same one.
    cases.push_back({"two below start", Graph({0, 1, 2}, {{0, 1}, {0, 2}}), {{1, "A"}, {2, "A"}}});
    // The checkpoint takes up the letter of the chain's last group: 3 + 0 is "C", and the group
    // after it is "D".
    cases.push_back({"checkpoint after a chain of depth 3", Graph({0, 1, 2, 3, 9, 10}, {{0, 1}, {1, 2}, {2, 3}, {9, 10}}, {9}),
                     {{3, "C"}, {9, "C"}, {10, "D"}}});
    // An empty branch before a group counts -1.
    cases.push_back({"checkpoint with nothing before it", Graph({7, 8}, {{7, 8}}, {7}), {{7, ""}, {8, "A"}}});
    cases.push_back({"unknown id", Graph({0}, {}), {{42, "-"}}});
    // Leaf 26 is the last with a single letter. Leaf 27 goes on with two, as spreadsheet columns
    // do.
    cases.push_back({"deep chain", Graph({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27},
                                       {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10},
                                        {10, 11}, {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 17}, {17, 18},
                                        {18, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24}, {24, 25}, {25, 26}, {26, 27}}),
                     {{26, "Z"}, {27, "AA"}}});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.graph.CalculateBranchesAndLeaves();
        for (const auto& [id, expected] : c.letters) EXPECT_EQ(c.graph.LetterForGroupID(id), expected) << id;
    }

    NodeSystem negative = Graph({0, 1}, {{0, 1}});
    negative.CalculateBranchesAndLeaves();
    // Numbering gives no negative branch, so it is set by hand. The letter is then the same "-" as
    // for an unknown id.
    negative.GetGroup(1)->SetBranch(-1);
    EXPECT_EQ(negative.LetterForGroupID(1), "-");
}

// The graph has group 2 twice, the connection 1 -> 2 twice, and a connection to a group 9 that
// does not exist, and the queries must neither merge nor drop any of these.
TEST(NodeSystemTest, QueriesKeepListOrderAndDuplicates) {
    NodeSystem graph = Graph({0, 1, 2, 2, 5}, {{1, 2}, {0, 1}, {1, 2}, {0, 5}, {2, 9}}, {5});
    EXPECT_EQ(graph.GetInputGroupIDsOfGroupID(2), (std::vector<int>{1, 1}));
    EXPECT_EQ(graph.GetOutputGroupIDsOfGroupID(0), (std::vector<int>{1, 5}));
    EXPECT_EQ(graph.GetOutputGroupIDsOfGroupID(2), (std::vector<int>{9}));
    // Orphan means that nothing leads into the group. Group 0 is one despite its outputs, and so
    // is an id without a group.
    EXPECT_TRUE(graph.IsGroupOrphan(0));
    EXPECT_FALSE(graph.IsGroupOrphan(5));
    EXPECT_TRUE(graph.IsGroupOrphan(77));
    EXPECT_TRUE(graph.IsGroupCheckpoint(5));
    EXPECT_FALSE(graph.IsGroupCheckpoint(77));
    // Two groups carry id 2, and the first in the list, at index 2, is the one found.
    EXPECT_EQ(graph.GetGroup(2), &graph.groups[2]);
    EXPECT_EQ(graph.GetGroup(77), nullptr);

    graph.Clear();
    EXPECT_TRUE(graph.groups.empty());
    EXPECT_TRUE(graph.connections.empty());
}

// Compares the real numbering with the reference walk on 400 small graphs. The seed is fixed, so a
// failing trial can be found again by its traced number.
TEST(NodeSystemTest, NumberingMatchesTheLiteralWalkOnRandomGraphsWithoutCycles) {
    std::mt19937 rng(1234);
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        // Gives 2 to 10 groups, few enough for a reference walk that follows every path.
        int n = 2 + static_cast<int>(rng() % 9);
        // Ids in a shuffled list order; edges only from lower to higher rank, so no cycle.
        std::vector<int> ids(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) ids[static_cast<size_t>(i)] = i;
        std::shuffle(ids.begin(), ids.end(), rng);
        // Indexed by id: rank[i] is the place of group i in the order that connections have to
        // follow.
        std::vector<int> rank(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) rank[static_cast<size_t>(i)] = i;
        std::shuffle(rank.begin() + 1, rank.end(), rng);  // 0 stays first in rank so it can reach others
        std::vector<Edge> edges;
        // At most 3n - 1 tries. Many give no connection, because a pair that does not go up in
        // rank is dropped.
        int m = static_cast<int>(rng() % static_cast<unsigned>(n * 3));
        for (int e = 0; e < m; ++e) {
            int a = static_cast<int>(rng() % static_cast<unsigned>(n)), b = static_cast<int>(rng() % static_cast<unsigned>(n + 1));
            // Ids end at 9, so 40 never names a group. This branch also keeps b == n away from the
            // rank lookup, which would read past the end.
            if (b == n) b = 40;  // now and then a connection to a group that does not exist
            else if (rank[static_cast<size_t>(a)] >= rank[static_cast<size_t>(b)]) continue;
            edges.push_back({a, b});
        }
        std::vector<int> checkpoints;
        // Starts at 1 because group 0 is a root anyway.
        for (int id = 1; id < n; ++id)
            if (rng() % 4 == 0) checkpoints.push_back(id);

        NodeSystem expected = Graph(ids, edges, checkpoints);
        // Copied before either numbering runs, so both start from the same graph.
        NodeSystem actual = expected;
        // Pre-set numbers show that unreached groups keep theirs in both.
        for (size_t i = 0; i < expected.groups.size(); ++i) {
            // With at most 10 groups no walk gives a leaf above 9, so a leaf of 100 or more at the
            // end shows a group that was never reached.
            expected.groups[i].leaf = actual.groups[i].leaf = 100 + static_cast<int>(i);
            expected.groups[i].branch = actual.groups[i].branch = 3;
        }
        LiteralNumbering(expected);
        actual.CalculateBranchesAndLeaves();
        for (size_t i = 0; i < expected.groups.size(); ++i) {
            EXPECT_EQ(actual.groups[i].branch, expected.groups[i].branch) << "group " << actual.groups[i].id;
            EXPECT_EQ(actual.groups[i].leaf, expected.groups[i].leaf) << "group " << actual.groups[i].id;
        }
        for (int id : ids) EXPECT_EQ(actual.LetterForGroupID(id), expected.LetterForGroupID(id));
    }
}

TEST(NodeSystemTest, CyclesAndWideDiamondsEnd) {
    // Every group in a cycle is numbered once, along the first path the walk takes into it.
    NodeSystem loop = Graph({0, 1, 2, 3}, {{0, 1}, {1, 2}, {2, 1}, {2, 0}, {3, 3}}, {3});
    loop.CalculateBranchesAndLeaves();
    EXPECT_EQ(loop.GetGroup(0)->leaf, 0);
    // Following 2 -> 1 once more would make this leaf 3 and then go round without end.
    EXPECT_EQ(loop.GetGroup(1)->leaf, 1);
    EXPECT_EQ(loop.GetGroup(2)->leaf, 2);
    EXPECT_EQ(loop.GetGroup(3)->branch, 1);
    EXPECT_EQ(loop.GetGroup(3)->leaf, 0);

    // 30 layers of two groups, each joined to both groups of the next layer: 2^30 paths to the bottom.
    NodeSystem diamond;
    diamond.CreateNewGroup(0);
    // Both entries are the start group, so the first layer is connected to it twice over and the
    // loop needs no special case.
    int previous[2] = {0, 0};
    int next = 1;
    for (int layer = 1; layer <= 30; ++layer) {
        int here[2] = {next, next + 1};
        next += 2;
        for (int id : here) diamond.CreateNewGroup(id);
        for (int from : previous)
            for (int to : here) diamond.CreateNewConnection(from, to);
        previous[0] = here[0];
        previous[1] = here[1];
    }
    diamond.CalculateBranchesAndLeaves();
    // Layer k holds the ids 2k - 1 and 2k, and (id + 1) / 2 gives k for both: 59 and 60 give 30.
    for (const auto& group : diamond.groups) EXPECT_EQ(group.leaf, (group.id + 1) / 2) << group.id;
    EXPECT_EQ(diamond.HighestLeafForBranch(0), 30);
    // The last group has leaf 30. "Z" is 26 and "AA" is 27, so 30 is "AD".
    EXPECT_EQ(diamond.LetterForGroupID(previous[1]), "AD");
}

TEST(NodeSystemTest, MissingGroupsAreLoggedAndSkipped) {
    LogCapture cap;
    // The broken connection comes first, so group 2 is numbered only if the walk goes on after the
    // error.
    NodeSystem graph = Graph({0, 2}, {{0, 7}, {0, 2}});
    graph.CalculateBranchesAndLeaves();
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "couldn't find group 7"));
    EXPECT_EQ(graph.GetGroup(2)->leaf, 1);
}

// GenerateChain raises every order by one, writes it back and links the groups from 0 up to the
// highest. Orders that no event uses still get a group: a single 2 becomes 3 and needs the groups
// 0 to 3.
TEST(NodeSystemTest, ChainsForLevelsWithoutAGraph) {
    struct Case {
        std::vector<int> orders;
        std::vector<int> raised;
        std::vector<int> groups;
        std::vector<std::pair<int, int>> connections;
    };
    const Case cases[] = {
        {{0, 1, -1}, {1, 2, 0}, {0, 1, 2}, {{0, 1}, {1, 2}}},
        {{-1, -1}, {0, 0}, {0}, {}},
        {{2}, {3}, {0, 1, 2, 3}, {{0, 1}, {1, 2}, {2, 3}}},
        {{}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> orders = c.orders;
        // The chain changes the orders through these pointers, so orders must not grow once they
        // are taken.
        std::vector<int*> fields;
        for (int& o : orders) fields.push_back(&o);
        NodeSystem chain = NodeSystem::GenerateChain(fields);
        EXPECT_EQ(orders, c.raised);
        std::vector<int> groups;
        for (const auto& g : chain.groups) {
            groups.push_back(g.id);
            EXPECT_FALSE(g.IsCheckpoint);
            EXPECT_EQ(g.leaf, g.id);  // numbered: each step one deeper
        }
        EXPECT_EQ(groups, c.groups);
        std::vector<std::pair<int, int>> connections;
        for (const auto& k : chain.connections) connections.emplace_back(k.fromGroupID, k.toGroupID);
        EXPECT_EQ(connections, c.connections);
    }

    LogCapture cap;
    // Fits an int but would ask for two billion groups, so the chain has to stop at its limit and
    // log an error.
    int hostile = 2000000000;
    NodeSystem capped = NodeSystem::GenerateChain({&hostile});
    EXPECT_EQ(capped.groups.size(), static_cast<size_t>(NodeSystem::kMaxChainGroups));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "too high"));
}

// The text is compared exactly, so member order and spacing count as part of the form, and the
// repeated connection must be kept.
TEST(NodeSystemTest, JsonFormRoundTrips) {
    NodeSystem graph = Graph({0, 1, 4}, {{0, 1}, {0, 1}}, {4});
    const std::string text = graph.GETJsonRepresentation();
    EXPECT_EQ(text,
              R"({"groups":[{"id":0,"IsCheckpoint":false},{"id":1,"IsCheckpoint":false},{"id":4,"IsCheckpoint":true}],)"
              R"("connections":[{"fromGroupID":0,"toGroupID":1},{"fromGroupID":0,"toGroupID":1}]})");
    std::optional<NodeSystem> back = NodeSystem::LoadFromJSON(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, graph);
    // Read graphs are numbered at once.
    EXPECT_EQ(back->GetGroup(1)->leaf, 1);
    // Group 4 is a checkpoint and opens the second branch, although nothing leads to it.
    EXPECT_EQ(back->GetGroup(4)->branch, 1);

    EXPECT_EQ(NodeSystem().GETJsonRepresentation(), R"({"groups":[],"connections":[]})");

    struct Read {
        const char* text;
        bool ok;
        size_t groups, connections;
    };
    // Members that are absent or null read as empty lists, while one value of the wrong kind
    // refuses the whole text. The last id is 2^32, which must be refused and not wrapped round to
    // 0, the id of the start group.
    const Read reads[] = {
        {R"({})", true, 0, 0},
        {R"({"groups":[{"id":3}]})", true, 1, 0},
        {R"({"connections":[{}]})", true, 0, 1},
        {R"({"groups":null,"connections":null})", true, 0, 0},
        {R"({"groups":[{"id":"3"}]})", false, 0, 0},
        {R"({"groups":[7]})", false, 0, 0},
        {R"({"groups":{}})", false, 0, 0},
        {R"([])", false, 0, 0},
        {R"({"groups":[{"id":4294967296}]})", false, 0, 0},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.text);
        LogCapture cap;
        std::optional<NodeSystem> g = NodeSystem::LoadFromJSON(r.text);
        ASSERT_EQ(g.has_value(), r.ok);
        if (!r.ok) {
            EXPECT_TRUE(cap.Contains(LogLevel::Error, "Could not read event graph"));
            // A refused text gives no graph, so there are no counts to compare.
            continue;
        }
        EXPECT_EQ(g->groups.size(), r.groups);
        EXPECT_EQ(g->connections.size(), r.connections);
    }
    // Members left out read as a group or connection made without ids.
    auto partial = NodeSystem::LoadFromJSON(R"({"groups":[{}],"connections":[{"toGroupID":2}]})");
    ASSERT_TRUE(partial.has_value());
    // With -1 a group read without an id is not taken for the start group 0.
    EXPECT_EQ(partial->groups[0].id, -1);
    EXPECT_EQ(partial->connections[0].fromGroupID, -1);
    EXPECT_EQ(partial->connections[0].toGroupID, 2);
}

}  // namespace
}  // namespace vz::game
