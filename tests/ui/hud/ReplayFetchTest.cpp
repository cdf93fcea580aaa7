/*
 * Runs the HUD's replay download against a test web server and checks which replies end in a
 * loaded save. Each case registers a reply with the peer, runs the GetReplay coroutine and then
 * looks at the calls the world recorded and at the log. A usable savefile text arrives as a
 * ForceLoadReplaySolution call; the other replies must leave the world alone.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/time/RoutineScheduler.h"

#include "engine/Log.h"
#include "engine/net/TestWebPeer.h"
#include "ui/hud/ResultsFixture.h"

namespace vz::game::testing {
namespace {

class ReplayFetch : public ResultsTest {
protected:
    // Runs the fetch to its end (the peer answers within a few frames).
    void Fetch(const std::string& id) {
        // Drops the calls of the previous row, which would otherwise satisfy the checks of this
        // one.
        world.calls.clear();
        // The HUD may have other coroutines running, so the wait compares with the count from
        // before the start and not with zero. With 2 running, it goes on while there are 3. The
        // limit of 1200 frames ends the wait even if the fetch does not.
        const size_t running = RoutineScheduler::Instance().CountFor(hud);
        hud->StartCoroutine("GetReplay", hud->GetReplay(id));
        // Until the fetch has ended: on a loaded machine the reply can take many frames to arrive.
        for (int i = 0; i < 1200 && RoutineScheduler::Instance().CountFor(hud) > running; ++i) Frames(1);
        hitsBefore = peer.hits();
    }
    vz::testing::TestWebPeer peer;
    int hitsBefore = 0;
};

TEST_F(ReplayFetch, AFetchedSaveIsLoadedAndBadRepliesChangeNothing) {
    // The rows expect the requests at /gallery/getreplay and not below /canned.
    world.galleryUrl = peer.Url("/canned");
    struct Row {
        const char* what;
        std::string id, path;
        int status;
        std::string body;
        std::string loaded;  // empty: nothing loaded
        bool error;
    };
    // There are three outcomes: a text is loaded, a reply without a usable save is passed over
    // silently, and a malformed or failed reply logs one error. A missing key belongs to the
    // silent group, a savefile of the wrong type to the errors.
    const Row rows[] = {
        {"a replay", "abc", "/gallery/getreplay/abc", 200, R"({"savefile":"SAVE1","name":"x"})", "SAVE1", false},
        {"an empty id", "", "/gallery/getreplay", 200, R"({"savefile":"SAVE2"})", "SAVE2", false},
        {"a repeated key: the last wins", "dup", "/gallery/getreplay/dup", 200, R"({"savefile":"A","savefile":"B"})",
         "B", false},
        {"no save", "none", "/gallery/getreplay/none", 200, R"({"name":"x"})", "", false},
        {"an empty save", "e1", "/gallery/getreplay/e1", 200, R"({"savefile":""})", "", false},
        {"the word empty", "e2", "/gallery/getreplay/e2", 200, R"({"savefile":"empty"})", "", false},
        {"not JSON", "bad1", "/gallery/getreplay/bad1", 200, "<html>oops</html>", "", true},
        {"not an object", "bad2", "/gallery/getreplay/bad2", 200, R"(["savefile"])", "", true},
        {"a save that is no text", "bad3", "/gallery/getreplay/bad3", 200, R"({"savefile":42})", "", true},
        {"a server error", "gone", "/gallery/getreplay/gone", 500, "", "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Every row has its own path, so a reply registered for an earlier row cannot answer this
        // one.
        peer.Serve(row.path, row.status, row.body);
        LogCapture log;
        Fetch(row.id);
        // The prefix catches a load with whatever argument; the exact text is compared below when
        // one is expected.
        EXPECT_EQ(world.CalledStartingWith("ForceLoadReplaySolution"), !row.loaded.empty());
        if (!row.loaded.empty()) {
            EXPECT_TRUE(world.Called("ForceLoadReplaySolution(" + row.loaded + ")"));
        }
        EXPECT_EQ(log.Count(LogLevel::Error), row.error ? 1u : 0u);
        // Neither the address nor the reply reaches the log.
        EXPECT_FALSE(log.Contains("127.0.0.1"));
        EXPECT_FALSE(log.Contains("oops"));
    }
}

TEST_F(ReplayFetch, TheIdIsOneEscapedPathSegmentAndNoHostSendsNothing) {
    world.galleryUrl = peer.Url("/canned");
    // The peer matches the decoded path: an id with a slash and a blank stays one segment.
    peer.Serve("/gallery/getreplay/a b/c?d", 200, R"({"savefile":"ESCAPED"})");
    // Left unescaped, the question mark would start the query and the path would end at "c", for
    // which no reply is registered.
    Fetch("a b/c?d");
    EXPECT_TRUE(world.Called("ForceLoadReplaySolution(ESCAPED)"));

    world.galleryUrl.clear();
    const int hits = peer.hits();
    LogCapture log;
    hud->StartCoroutine("GetReplay", hud->GetReplay("abc"));
    Frames(5);
    // The count was taken just before the start, so an equal number means that no request reached
    // the peer.
    EXPECT_EQ(peer.hits(), hits);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no gallery server"));
}

}  // namespace
}  // namespace vz::game::testing
