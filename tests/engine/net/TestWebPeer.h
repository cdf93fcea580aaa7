#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace httplib {
class Server;
}

namespace vz::testing {

// A small web server on 127.0.0.1 and a free port, running on its own thread for one test.
//   GET  /hello               "hello world", header X-Peer: yes
//   GET  /headers             "<X-Custom>|<X-Second>"
//   POST /form, /raw; PUT /raw   "<content type>\n<raw body>"
//   POST /upload              one line per multipart part: name|filename|type|size|content
//   *    /method              the method's name
//   GET  /secret              401 with body "no entry"
//   GET  /status/<code>       that status, body "status <code>"
//   GET  /slow                answers nothing until the peer shuts down
//   GET  /redirect/<to>       302 to "hello", "loop", "file" (file://) or "ftp" (ftp://)
//   GET  /sized/<n>, /chunked/<n>  n bytes of 'x', with a length or chunked
//   GET  /canned/<path>       the reply set with Serve for "/<path>", else 404
class TestWebPeer {
public:
    TestWebPeer();
    ~TestWebPeer();
    TestWebPeer(const TestWebPeer&) = delete;
    TestWebPeer& operator=(const TestWebPeer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path) const;
    int hits() const { return hits_.load(); }
    // From now on GET /canned<path> answers with this status and body; Url("/canned") is then the base
    // address of a service whose paths are served here.
    void Serve(const std::string& path, int status, std::string body);
    // A header of the last request to /canned, and that request's path after "/canned" as the
    // server decoded it; "" before any.
    std::string LastCannedHeader(const std::string& name);
    std::string LastCannedPath();

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    std::atomic<int> hits_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::map<std::string, std::pair<int, std::string>> canned_;
    std::multimap<std::string, std::string> lastCannedHeaders_;
    std::string lastCannedPath_;
};

}  // namespace vz::testing
