/*
 * Drives HttpClient against a small web peer on the local machine and checks what comes back
 * through HttpHandle and HttpResponse. A request goes to Send, and the test then calls Poll until
 * the handle is done; callbacks run inside Poll as well. WaitDone wraps that loop and Fetch the
 * whole round trip, while tests about progress, ownership or callbacks poll by hand. Handles own
 * their transfers: dropping, overwriting or aborting one ends its transfer, unless it was
 * detached.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "TestWebPeer.h"
#include "engine/Log.h"
#include "engine/net/HttpClient.h"

namespace vz {
namespace {

using testing::TestWebPeer;

// Goes by the string's length, so zero bytes inside it are kept.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Polls until the handle is done; bounded so a fault fails the test instead of hanging it.
bool WaitDone(HttpClient& client, const HttpHandle& handle, int maxIterations = 1000) {
    // 1000 rounds with a pause of 5 ms give a transfer about five seconds.
    for (int i = 0; i < maxIterations; ++i) {
        client.Poll();
        if (handle.IsDone()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class HttpClientTest : public ::testing::Test {
protected:
    // Runs once, before the first fixture object exists, so no HttpClient of this suite is built
    // with the variables still set.
    static void SetUpTestSuite() {
        // The tests talk to 127.0.0.1 only; a proxy from the environment must not step in.
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(name);
    }

    // Returns a copy because the handle ends with this function. EXPECT_TRUE does not stop the
    // test, so after a wait that runs out the caller sees an unfinished result with status 0.
    HttpResponse Fetch(HttpRequest request) {
        HttpHandle handle = client.Send(std::move(request));
        EXPECT_TRUE(WaitDone(client, handle));
        return handle.Result();
    }

    // Declared first so it outlives the client and its open connections.
    TestWebPeer peer;
    HttpClient client;
};

TEST_F(HttpClientTest, GetReadsStatusHeadersBodyAndFullProgress) {
    HttpHandle handle = client.Send(HttpRequest::Get(peer.Url("/hello")));
    // Send alone does not complete a request; even a quick local reply has to wait for Poll.
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Result().statusCode, 0) << "no result before the transfer ends";
    ASSERT_TRUE(WaitDone(client, handle));

    const HttpResponse& r = handle.Result();
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.IsSuccess());
    EXPECT_EQ(r.Text(), "hello world");
    // Header names are matched without regard to case: this lookup and the one for "X-Peer" in the
    // redirect test find the same header. A missing header reads as an empty string.
    EXPECT_EQ(r.GetHeader("x-peer"), "yes");
    EXPECT_EQ(r.GetHeader("Content-Type"), "text/plain");
    EXPECT_EQ(r.GetHeader("X-Missing"), "");
    // A GET has nothing to upload, yet its upload progress still ends at 1, so a progress bar can
    // finish.
    EXPECT_FLOAT_EQ(handle.UploadProgress(), 1.0f);
    EXPECT_FLOAT_EQ(handle.DownloadProgress(), 1.0f);
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, ErrorTextNamesStatusAndKeepsTheBody) {
    struct Case {
        std::string path;
        int status;
        std::string error;
        std::string body;
    };
    // The error text is the status code and its reason phrase. It stays empty for 204 and 399, and
    // the failing replies keep their bodies so a caller can show what the server said.
    const std::vector<Case> cases = {
        {"/secret", 401, "401 Unauthorized", "no entry"},
        {"/status/403", 403, "403 Forbidden", "status 403"},
        {"/status/404", 404, "404 Not Found", "status 404"},
        {"/status/500", 500, "500 Internal Server Error", "status 500"},
        {"/status/503", 503, "503 Service Unavailable", "status 503"},
        {"/status/204", 204, "", ""},
        {"/status/399", 399, "", "status 399"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse r = Fetch(HttpRequest::Get(peer.Url(c.path)));
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.Text(), c.body);
    }
}

TEST_F(HttpClientTest, FormPostKeepsFieldOrderAndDuplicates) {
    // Fields form a list, not a map, so both "b" entries survive in their places, and AddField
    // appends after them. A space becomes +, the & and = inside a value become %26 and %3D, and
    // the two UTF-8 bytes of the last name are escaped one by one.
    HttpRequest request =
        HttpRequest::PostForm(peer.Url("/form"), {{"b", "2"}, {"a", "x y&z=1"}, {"b", "3"}, {"\xC3\xBC", "/+~"}});
    request.AddField("empty", "");
    const HttpResponse r = Fetch(std::move(request));
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.Text(), "application/x-www-form-urlencoded\nb=2&a=x+y%26z%3D1&b=3&%C3%BC=%2F%2B~&empty=");
}

TEST_F(HttpClientTest, MultipartCarriesNamesFileNamesTypesAndBytes) {
    // The length is given because the literal holds a zero byte, at which a plain string
    // constructor would stop after six characters. The line break and dashes at the end resemble
    // the start of a multipart boundary and must still arrive as data.
    const std::string binary("GIF89a\0\x01\xFF\r\n--", 13);
    HttpRequest request = HttpRequest::PostMultipart(peer.Url("/upload"), {});
    request.AddPart("image", Bytes(binary), "clip.gif", "image/gif");
    // Without a file name and type, the peer reports both columns empty: title|||9|My bridge.
    request.AddPart("title", Bytes("My bridge"));
    const HttpResponse r = Fetch(std::move(request));
    ASSERT_EQ(r.statusCode, 200) << r.error;
    // The peer lists parts by name.
    EXPECT_EQ(r.Text(), "image|clip.gif|image/gif|13|" + binary + "\n" + "title|||9|My bridge\n");
}

TEST_F(HttpClientTest, RawBodiesArriveByteForByteWithTheirContentType) {
    // Zero bytes at both ends show up handling that treats the body as C text.
    const std::string payload("\x00\x01zip\xFF\x00", 7);
    struct Case {
        std::string method;
        std::string contentType;
        std::string expectedType;
    };
    // An empty content type falls back to application/octet-stream, as the last row shows.
    const std::vector<Case> cases = {
        {"PUT", "application/zip", "application/zip"},
        {"POST", "application/json", "application/json"},
        {"PUT", "", "application/octet-stream"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method + " " + c.contentType);
        const HttpResponse r = Fetch(HttpRequest::SendBytes(c.method, peer.Url("/raw"), Bytes(payload), c.contentType));
        EXPECT_EQ(r.statusCode, 200) << r.error;
        EXPECT_EQ(r.Text(), c.expectedType + "\n" + payload);
    }
}

TEST_F(HttpClientTest, CustomHeadersReachThePeerAndAContentTypeHeaderWins) {
    HttpRequest get = HttpRequest::Get(peer.Url("/headers"));
    get.AddHeader("X-Custom", "token value");
    get.AddHeader("X-Second", "2");
    EXPECT_EQ(Fetch(std::move(get)).Text(), "token value|2");

    // The type given to SendBytes is a default; the explicit header replaces it, and the peer must
    // not see the two joined.
    HttpRequest put = HttpRequest::SendBytes("PUT", peer.Url("/raw"), Bytes("{}"), "application/octet-stream");
    put.AddHeader("Content-Type", "application/json");
    EXPECT_EQ(Fetch(std::move(put)).Text(), "application/json\n{}");
}

TEST_F(HttpClientTest, EachMethodIsSentAsItself) {
    for (const std::string method : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
        SCOPED_TRACE(method);
        HttpRequest request = HttpRequest::Get(peer.Url("/method"));
        // Overwriting the method on a GET request leaves it without a body, so POST, PUT and PATCH
        // are covered with nothing to send.
        request.method = method;
        const HttpResponse r = Fetch(std::move(request));
        EXPECT_EQ(r.statusCode, 200) << r.error;
        EXPECT_EQ(r.Text(), method);
    }
    // A HEAD reply has headers but no body, so the client has to finish without waiting for one.
    HttpRequest head = HttpRequest::Get(peer.Url("/hello"));
    head.method = "HEAD";
    const HttpResponse r = Fetch(std::move(head));
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpClientTest, RequestsBreakingTheRulesAreRefusedWithoutTouchingTheNetwork) {
    struct Case {
        std::string name;
        HttpRequest request;
    };
    // Builds a valid GET and applies one change, so a refusal can be traced to that change alone.
    auto with = [&](auto change) {
        HttpRequest r = HttpRequest::Get(peer.Url("/hello"));
        change(r);
        return r;
    };
    // A line break ends a header line in HTTP, so one inside an address, header, content type or
    // file name would alter the shape of the request.
    const std::vector<Case> cases = {
        {"file scheme", HttpRequest::Get("file:///etc/hostname")},
        {"ftp scheme", HttpRequest::Get("ftp://127.0.0.1:" + std::to_string(peer.port()) + "/hello")},
        {"no scheme", HttpRequest::Get("127.0.0.1:" + std::to_string(peer.port()) + "/hello")},
        {"empty address", HttpRequest::Get("")},
        {"space in address", HttpRequest::Get(peer.Url("/hello world"))},
        {"line break in address", HttpRequest::Get(peer.Url("/hello\r\nX-Injected: 1"))},
        {"unknown method", with([](HttpRequest& r) { r.method = "TRACE"; })},
        {"lower-case method", with([](HttpRequest& r) { r.method = "get"; })},
        {"header value with line break", with([](HttpRequest& r) { r.AddHeader("X-A", "1\r\nX-B: 2"); })},
        {"header name with colon", with([](HttpRequest& r) { r.AddHeader("X-A: 1", "2"); })},
        {"GET with a body", with([](HttpRequest& r) { r.bodyKind = HttpRequest::BodyKind::Raw; })},
        {"content type with line break",
         HttpRequest::SendBytes("PUT", peer.Url("/raw"), {}, "text/plain\r\nX-B: 2")},
        {"multipart part without a name",
         HttpRequest::PostMultipart(peer.Url("/upload"), {HttpRequest::Part{"", Bytes("x"), "", ""}})},
        {"multipart file name with line break",
         HttpRequest::PostMultipart(peer.Url("/upload"), {HttpRequest::Part{"a", Bytes("x"), "a\r\nb", ""}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        // A refused request still reports through its callback, but in the next Poll and not from
        // within Send. Callers thus get one path for both outcomes and are not called back before
        // they hold the handle.
        HttpHandle handle = client.Send(c.request, [&calls](const HttpResponse& r) {
            ++calls;
            EXPECT_FALSE(r.IsSuccess());
        });
        EXPECT_TRUE(handle.IsDone()) << "refused at once";
        EXPECT_EQ(handle.Result().statusCode, 0);
        EXPECT_FALSE(handle.Result().error.empty());
        EXPECT_EQ(calls, 0) << "callbacks only run inside Poll";
        client.Poll();
        EXPECT_EQ(calls, 1);
    }
    // Checked after the loop, so it covers the whole table: no case reached the peer, and none was
    // left counted as active.
    EXPECT_EQ(peer.hits(), 0);
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyWithinHttpAndOnlySoFar) {
    const HttpResponse followed = Fetch(HttpRequest::Get(peer.Url("/redirect/hello")));
    EXPECT_EQ(followed.statusCode, 200);
    EXPECT_EQ(followed.Text(), "hello world");
    EXPECT_EQ(followed.GetHeader("X-Peer"), "yes");
    EXPECT_EQ(followed.GetHeader("Location"), "") << "only the final reply's headers are kept";

    struct Case {
        std::string to;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"file", "Protocol \"file\" not supported"},
        {"ftp", "Protocol \"ftp\" not supported"},
        {"loop", "Maximum (5) redirects followed"},
    };
    // The reply that asked for the redirect supplies the status, 302, while the error says why it
    // was not followed. The loop case sets no limit itself, so the 5 in its message is the
    // default.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const HttpResponse r = Fetch(HttpRequest::Get(peer.Url("/redirect/" + c.to)));
        EXPECT_EQ(r.statusCode, 302);
        // Searches for the text instead of comparing it whole, which allows other words around it.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }

    HttpRequest noFollow = HttpRequest::Get(peer.Url("/redirect/hello"));
    // With a limit of 0 the redirect reply itself is the result, and its Location header can be
    // read.
    noFollow.maxRedirects = 0;
    const HttpResponse r = Fetch(std::move(noFollow));
    EXPECT_EQ(r.statusCode, 302);
    EXPECT_EQ(r.GetHeader("Location"), "/hello");
}

TEST_F(HttpClientTest, BodyCapAbortsOversizedRepliesWhetherOrNotTheLengthIsKnown) {
    struct Case {
        std::string path;
        std::size_t cap;
        bool fits;
    };
    // The cap is inclusive: 1000 bytes fit a cap of 1000. A chunked reply does not announce its
    // length, so there the client has to count the bytes as they arrive.
    const std::vector<Case> cases = {
        {"/sized/5000", 1000, false},  {"/chunked/5000", 1000, false}, {"/sized/1000", 1000, true},
        {"/chunked/1000", 1000, true}, {"/chunked/40000", 32768, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        HttpRequest request = HttpRequest::Get(peer.Url(c.path));
        request.maxBodyBytes = c.cap;
        const HttpResponse r = Fetch(std::move(request));
        if (c.fits) {
            EXPECT_EQ(r.error, "");
            EXPECT_EQ(r.body.size(), c.cap);
        } else {
            EXPECT_EQ(r.error, "Response body exceeds " + std::to_string(c.cap) + " bytes");
            EXPECT_TRUE(r.body.empty()) << "a cut-off body is never handed out";
        }
    }
    HttpRequest unlimited = HttpRequest::Get(peer.Url("/sized/1000"));
    // Adding even 1 to this cap would wrap to 0, so the size check has to work without such a sum.
    unlimited.maxBodyBytes = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(Fetch(std::move(unlimited)).body.size(), 1000u);
}

TEST_F(HttpClientTest, ProgressRisesFromZeroToOneInBothDirections) {
    // Four MiB give the transfer a chance to be seen part-way, though the checks also hold if it
    // ends within a single Poll.
    const std::size_t size = 4u * 1024u * 1024u;
    struct Case {
        std::string name;
        HttpRequest request;
        bool upload;
    };
    const std::vector<Case> cases = {
        {"download", HttpRequest::Get(peer.Url("/sized/" + std::to_string(size))), false},
        {"upload", HttpRequest::SendBytes("PUT", peer.Url("/raw"), std::vector<std::uint8_t>(size, 7), "x/y"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpHandle handle = client.Send(c.request);
        float last = c.upload ? handle.UploadProgress() : handle.DownloadProgress();
        EXPECT_FLOAT_EQ(last, 0.0f);
        for (int i = 0; i < 2000 && !handle.IsDone(); ++i) {
            client.Poll();
            const float now = c.upload ? handle.UploadProgress() : handle.DownloadProgress();
            // Progress may stand still between two polls but must not fall back.
            EXPECT_GE(now, last);
            EXPECT_LE(now, 1.0f);
            last = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.Result().error, "");
        // Both directions end at 1, including the one that carried little or no data.
        EXPECT_FLOAT_EQ(handle.UploadProgress(), 1.0f);
        EXPECT_FLOAT_EQ(handle.DownloadProgress(), 1.0f);
    }
}

TEST_F(HttpClientTest, HungPeerTimesOutWithTheTransportMessage) {
    HttpRequest request = HttpRequest::Get(peer.Url("/slow"));
    // The limit of 300 ms is far below the four seconds allowed here, which leaves room for a slow
    // machine, and those four seconds are below the five that WaitDone grants.
    request.totalTimeoutMs = 300;
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse r = Fetch(std::move(request));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_EQ(r.statusCode, 0);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, UnreachablePeerGivesTheTransportMessage) {
    int closedPort = 0;
    {
        // Started just to obtain a port number; once it is destroyed at the end of the block,
        // connections to that port should be refused.
        TestWebPeer gone;
        closedPort = gone.port();
    }
    const HttpResponse r = Fetch(HttpRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/hello"));
    EXPECT_EQ(r.statusCode, 0);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpClientTest, AbortAndDroppedHandlesEndTransfersWithoutCallbacks) {
    int calls = 0;
    auto count = [&calls](const HttpResponse&) { ++calls; };

    HttpHandle aborted = client.Send(HttpRequest::Get(peer.Url("/slow")), count);
    // One Poll gets the transfer under way, so the abort meets a running request and not one still
    // waiting to start.
    client.Poll();
    aborted.Abort();
    EXPECT_TRUE(aborted.IsDone());
    EXPECT_EQ(aborted.Result().error, "Request aborted");
    aborted.Abort();  // a second abort changes nothing

    {
        // Leaving the block destroys the handle, and that alone must end the transfer.
        HttpHandle dropped = client.Send(HttpRequest::Get(peer.Url("/slow")), count);
        client.Poll();
        EXPECT_EQ(client.ActiveCount(), 1u);
    }
    EXPECT_EQ(client.ActiveCount(), 0u);

    HttpHandle replaced = client.Send(HttpRequest::Get(peer.Url("/slow")), count);
    // The new request is sent before the assignment lets go of the old one, so for a moment both
    // exist; afterwards one remains.
    replaced = client.Send(HttpRequest::Get(peer.Url("/hello")));
    EXPECT_EQ(client.ActiveCount(), 1u) << "assigning over a handle aborts its transfer";
    ASSERT_TRUE(WaitDone(client, replaced));
    EXPECT_EQ(replaced.Result().Text(), "hello world");

    HttpHandle finished = client.Send(HttpRequest::Get(peer.Url("/hello")));
    ASSERT_TRUE(WaitDone(client, finished));
    finished.Abort();
    EXPECT_EQ(finished.Result().error, "") << "aborting a finished request keeps its result";

    // Another Poll gives a callback left behind by an aborted transfer the chance to run and be
    // counted.
    client.Poll();
    EXPECT_EQ(calls, 0);

    // A default handle reports done, so a loop that waits on it ends at once, and Abort has
    // nothing to do.
    HttpHandle empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_TRUE(empty.IsDone());
    empty.Abort();
}

TEST_F(HttpClientTest, HandlesOutlivingTheClientReadAborted) {
    // Declared outside the block so that it outlives the client, whose destruction has to finish
    // the request as aborted.
    HttpHandle handle;
    {
        HttpClient shortLived;
        handle = shortLived.Send(HttpRequest::Get(peer.Url("/slow")));
        shortLived.Poll();
    }
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Result().error, "Request aborted");
    // The client is gone by now, so this call must not reach back to it.
    handle.Abort();
}

TEST_F(HttpClientTest, CallbacksRunOnceInsidePollEvenForDetachedOrDroppedHandles) {
    std::vector<std::string> seen;
    // Declared before Send because the callback names it. Clearing it there drops the handle while
    // its own callback is still running, so the client cannot rely on the handle to keep the
    // response alive.
    HttpHandle kept;
    kept = client.Send(HttpRequest::Get(peer.Url("/hello")), [&](const HttpResponse& r) {
        seen.push_back("kept " + r.Text());
        kept = HttpHandle();  // dropping its own handle from the callback is safe
    });
    // Without Detach the temporary handle would die at the end of this statement and abort the
    // transfer.
    client.Send(HttpRequest::Get(peer.Url("/status/404")), [&](const HttpResponse& r) {
        seen.push_back("detached " + r.error);
    }).Detach();
    // A request started from a callback runs in a later Poll.
    HttpHandle chained;
    // The callback stores the new handle in chained, declared outside it; a local handle would
    // abort the second request as soon as the callback returned.
    HttpHandle starter = client.Send(HttpRequest::Get(peer.Url("/hello")), [&](const HttpResponse&) {
        chained = client.Send(HttpRequest::Get(peer.Url("/method")),
                              [&](const HttpResponse& r) { seen.push_back("chained " + r.Text()); });
    });

    for (int i = 0; i < 1000 && seen.size() < 3; ++i) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The transfers run side by side and may finish in different orders, so the texts are sorted
    // before they are compared.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"chained GET", "detached 404 Not Found", "kept hello world"}));
    EXPECT_FALSE(kept.IsValid());
    // One more Poll shows that a callback that has run does not run again.
    client.Poll();
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(HttpClientTest, NothingAboutARequestReachesTheLog) {
    const std::string secret = "s3cr3tT0ken";
    // Set up before the first Send, so lines logged while a request is being checked or refused
    // are captured too.
    LogCapture capture;
    // The requests cover different ways to end: success, an error status, a form post, a refused
    // scheme, a failed connection, a refused redirect and a malformed header. The secret sits in
    // the address, the body or a header, depending on the request.
    std::vector<HttpRequest> requests;
    requests.push_back(HttpRequest::Get(peer.Url("/hello?key=" + secret)));
    requests.push_back(HttpRequest::Get(peer.Url("/status/500?key=" + secret)));
    requests.push_back(HttpRequest::PostForm(peer.Url("/form"), {{"password", secret}}));
    requests.push_back(HttpRequest::Get("file:///" + secret));
    requests.push_back(HttpRequest::Get("http://127.0.0.1:1/" + secret));
    HttpRequest withHeader = HttpRequest::Get(peer.Url("/redirect/file"));
    withHeader.AddHeader("Authorization", "Bearer " + secret);
    requests.push_back(withHeader);
    HttpRequest badHeader = HttpRequest::Get(peer.Url("/hello"));
    badHeader.AddHeader("X-Key", secret + "\r\n");
    requests.push_back(badHeader);

    // The responses are dropped, since what matters here is what the log holds afterwards.
    for (HttpRequest& r : requests) Fetch(std::move(r));
    for (const LogLine& line : capture.lines()) {
        EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        // The peer's address must stay out of the log as well, not just the secret.
        EXPECT_EQ(line.text.find("127.0.0.1"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace vz
