#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vz {

// Everything that describes one HTTP request; HttpClient::Send turns it into a live transfer.
// Plain data: build it field by field, or with the helpers below for the common shapes.
struct HttpRequest {
    enum class BodyKind {
        None,       // no request body (GET, DELETE, HEAD)
        Form,       // application/x-www-form-urlencoded from formFields, in order
        Multipart,  // multipart/form-data from parts
        Raw,        // rawBody sent as is with contentType
    };

    struct Part {
        std::string name;
        std::vector<std::uint8_t> data;
        std::string fileName;     // empty: a plain field rather than a file
        std::string contentType;  // empty: the library's default for the part
    };

    // One of GET, POST, PUT, PATCH, DELETE, HEAD; anything else is refused.
    std::string method = "GET";
    // Only http:// and https:// addresses are accepted, redirects included; a redirect from an
    // https address must stay on https.
    std::string url;
    // Sent in this order; names and values must not contain line breaks.
    std::vector<std::pair<std::string, std::string>> headers;

    BodyKind bodyKind = BodyKind::None;
    // Order is kept and a name may appear more than once.
    std::vector<std::pair<std::string, std::string>> formFields;
    std::vector<Part> parts;
    std::vector<std::uint8_t> rawBody;
    std::string contentType;

    // 0 means no limit for the total; the connect limit always applies.
    long connectTimeoutMs = 15000;
    long totalTimeoutMs = 120000;
    // A larger response body aborts the transfer with an error.
    std::size_t maxBodyBytes = 32u * 1024u * 1024u;
    long maxRedirects = 5;

    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, std::vector<std::pair<std::string, std::string>> fields);
    static HttpRequest PostMultipart(std::string url, std::vector<Part> parts);
    // A raw body with a method such as "PUT" or "POST".
    static HttpRequest SendBytes(std::string method, std::string url, std::vector<std::uint8_t> body,
                                 std::string contentType);

    void AddHeader(std::string name, std::string value);
    void AddField(std::string name, std::string value);
    void AddPart(std::string name, std::vector<std::uint8_t> data, std::string fileName = {},
                 std::string contentType = {});
};

}  // namespace vz
