#include "TestWebPeer.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

// Debian's cpp-httplib is a compiled library built with these features; its classes change layout
// with them, so the header must see the same ones.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

namespace vz::testing {

TestWebPeer::TestWebPeer() : server_(std::make_unique<httplib::Server>()) {
    httplib::Server& s = *server_;
    s.set_keep_alive_timeout(1);
    // The logger is called whatever the status, so redirects and 404 replies count too: a client
    // that follows /redirect/hello adds two hits.
    s.set_logger([this](const httplib::Request&, const httplib::Response&) { ++hits_; });

    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("X-Peer", "yes");
        res.set_content("hello world", "text/plain");
    });
    s.Get("/headers", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("X-Custom") + "|" + req.get_header_value("X-Second"), "text/plain");
    });
    auto echoBody = [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Content-Type") + "\n" + req.body, "application/octet-stream");
    };
    s.Post("/form", echoBody);
    s.Post("/raw", echoBody);
    s.Put("/raw", echoBody);
    s.Post("/upload", [](const httplib::Request& req, httplib::Response& res) {
        std::string out;
        // The library keeps the parts in a multimap keyed by name, so the lines come out in name
        // order, not in the order sent. A part "a" with file b.txt, type text/plain and content
        // "hi" gives "a|b.txt|text/plain|2|hi".
        for (const auto& [name, part] : req.files)
            out += part.name + "|" + part.filename + "|" + part.content_type + "|" +
                   std::to_string(part.content.size()) + "|" + part.content + "\n";
        res.set_content(out, "text/plain");
    });
    auto echoMethod = [](const httplib::Request& req, httplib::Response& res) { res.set_content(req.method, "text/plain"); };
    s.Get("/method", echoMethod);
    s.Post("/method", echoMethod);
    s.Put("/method", echoMethod);
    s.Patch("/method", echoMethod);
    s.Delete("/method", echoMethod);
    s.Get("/secret", [](const httplib::Request&, httplib::Response& res) {
        res.status = 401;
        res.set_content("no entry", "text/plain");
    });
    s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        // A 204 carries no body: stray body bytes would be read as the start of the next
        // response on the reused connection.
        if (res.status != 204) res.set_content("status " + std::string(req.matches[1]), "text/plain");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        // Waiting gives up the mutex, so Serve and the canned route keep working meanwhile. The
        // predicate covers spurious wakeups and a stopping_ that was set before the wait began;
        // the 20 seconds bound the wait if no shutdown comes.
        released_.wait_for(lock, std::chrono::seconds(20), [this] { return stopping_; });
        res.set_content("late", "text/plain");
    });
    // port_ is read when a request arrives, so the ftp target has the bound port although this
    // route is registered before binding.
    s.Get(R"(/redirect/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string to = req.matches[1];
        if (to == "hello") res.set_redirect("/hello");
        else if (to == "loop") res.set_redirect("/redirect/loop");
        else if (to == "file") res.set_redirect("file:///etc/hostname");
        else if (to == "ftp") res.set_redirect("ftp://127.0.0.1:" + std::to_string(port_) + "/hello");
        else res.status = 404;
    });
    s.Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "application/octet-stream");
    });
    s.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const size_t total = std::stoul(req.matches[1]);
        // The library calls the provider again with the offset reached so far. For a total of 5000
        // it writes 4096 bytes at offset 0, 904 at 4096, and at 5000 done() ends the body. total
        // is captured by value because the provider runs after this handler has returned.
        res.set_chunked_content_provider("application/octet-stream", [total](size_t offset, httplib::DataSink& sink) {
            if (offset >= total) {
                sink.done();
                return true;
            }
            const std::string chunk(std::min<size_t>(4096, total - offset), 'x');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    s.Get(R"(/canned(/.*))", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        // The request is recorded before the lookup, so one that ends in a 404 shows up in
        // LastCannedPath and LastCannedHeader too.
        lastCannedHeaders_.clear();
        for (const auto& [name, value] : req.headers) lastCannedHeaders_.emplace(name, value);
        lastCannedPath_ = req.matches[1];
        auto it = canned_.find(req.matches[1]);
        if (it == canned_.end()) {
            res.status = 404;
            return;
        }
        res.status = it->second.first;
        res.set_content(it->second.second, "application/json");
    });

    port_ = s.bind_to_any_port("127.0.0.1");
    // Throwing before the thread starts leaves nothing to join; a failed bind gives a port that is
    // not positive.
    if (port_ <= 0) throw std::runtime_error("test web peer could not bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() does nothing until the accept loop runs, so a peer shut down early would never end.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The flag changes under the mutex so that a /slow handler cannot test it, miss the change and
// then sleep through the notification. The release has to come before the join, because the
// listening thread waits for its workers and a sleeping handler would hold it up.
TestWebPeer::~TestWebPeer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

// Replaces an earlier reply for the same path. The path needs its leading slash, because the route
// captures it that way: "/a/b" answers /canned/a/b.
void TestWebPeer::Serve(const std::string& path, int status, std::string body) {
    std::lock_guard lock(mutex_);
    canned_[path] = {status, std::move(body)};
}

// The lookup is case-sensitive, so the name must be spelled as the client sent it. If the header
// came more than once, one of its values is returned.
std::string TestWebPeer::LastCannedHeader(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = lastCannedHeaders_.find(name);
    return it == lastCannedHeaders_.end() ? std::string() : it->second;
}

std::string TestWebPeer::LastCannedPath() {
    std::lock_guard lock(mutex_);
    return lastCannedPath_;
}

std::string TestWebPeer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace vz::testing
