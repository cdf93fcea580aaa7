#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/net/HttpHandle.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/time/Routine.h"

namespace vz {

namespace detail {
struct HttpTransfer;
}

// Runs HTTP transfers side by side without ever blocking: the main loop calls Poll() once a
// frame. Single-threaded: every call, including the handles', comes from the thread that polls.
// Nothing about a request (address, headers, body) is ever written to the log.
class HttpClient {
public:
    using DoneCallback = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Aborts every transfer still running; their handles then read "Request aborted".
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the transfer. A request that breaks the rules (scheme, method, header text) comes
    // back already done with an error. onDone runs inside a later Poll() once the transfer
    // ends, unless the handle was destroyed or aborted first.
    HttpHandle Send(HttpRequest request, DoneCallback onDone = {});

    // Moves every transfer along as far as it can go without waiting, then runs the
    // completion callbacks of the ones that ended.
    void Poll();

    // Polls once a frame until the handle's transfer ends, so a routine can wait for its reply with
    // `co_await client.Await(handle)`; a transfer that is already done costs no frame. The client and
    // the handle must outlive the wait.
    Routine Await(const HttpHandle& handle);

    std::size_t ActiveCount() const;

private:
    friend class HttpHandle;
    void Abort(detail::HttpTransfer& transfer);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vz
