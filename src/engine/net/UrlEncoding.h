#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vz {

// Escaping for the pieces of an address the game builds from user text and ids.
class UrlEncoding {
public:
    // Percent-encodes every byte outside A-Z a-z 0-9 - . _ ~ (so '/', '+', ' ' and UTF-8 bytes too);
    // also the encoding OAuth signatures expect.
    static std::string EscapePathSegment(std::string_view text);
    // application/x-www-form-urlencoded: like EscapePathSegment, but a space becomes '+'.
    static std::string EncodeFormField(std::string_view text);
    // "a=1&b=2" in the given order; duplicate names stay.
    static std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);
};

}  // namespace vz
