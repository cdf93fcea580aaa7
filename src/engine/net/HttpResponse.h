#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vz {

// The outcome of a finished transfer. The body is kept whatever the outcome, so an error reply's
// text can still be read.
struct HttpResponse {
    // 0 when no HTTP reply arrived.
    int statusCode = 0;
    // Empty on success; "401 Unauthorized" style for HTTP >= 400; otherwise the transport's message.
    std::string error;
    // Headers of the final reply (after redirects), in the order received.
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::uint8_t> body;

    bool IsSuccess() const { return error.empty(); }
    std::string Text() const { return std::string(body.begin(), body.end()); }
    // Case-insensitive; the first header of that name, or "" when there is none.
    std::string GetHeader(std::string_view name) const;
};

}  // namespace vz
