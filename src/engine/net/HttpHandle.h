#pragma once

#include <memory>

#include "engine/net/HttpResponse.h"

namespace vz {

namespace detail {
struct HttpTransfer;
}

// The caller's hold on one request started by HttpClient::Send. Move-only; destroying it (or
// assigning over it) aborts a transfer still running, and its completion callback never runs.
class HttpHandle {
public:
    HttpHandle() = default;
    explicit HttpHandle(std::shared_ptr<detail::HttpTransfer> transfer);
    ~HttpHandle();
    HttpHandle(HttpHandle&& other) noexcept;
    HttpHandle& operator=(HttpHandle&& other) noexcept;
    HttpHandle(const HttpHandle&) = delete;
    HttpHandle& operator=(const HttpHandle&) = delete;

    bool IsValid() const { return transfer_ != nullptr; }
    // An empty handle counts as done, so nothing waits on it forever.
    bool IsDone() const;
    // 0..1; 1 once the transfer has finished.
    float UploadProgress() const;
    float DownloadProgress() const;
    // The finished response; an empty one while the transfer runs.
    const HttpResponse& Result() const;

    // Stops the transfer now; the result then reads "Request aborted". Nothing happens once done.
    void Abort();
    // Lets the transfer run on without an owner (its completion callback still runs); the handle
    // becomes empty.
    void Detach();

private:
    std::shared_ptr<detail::HttpTransfer> transfer_;
};

}  // namespace vz
