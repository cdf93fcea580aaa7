#pragma once

#include <string>
#include <string_view>

namespace vz {

// The few desktop services the game asks of the operating system.
class Platform {
public:
    // Opens an http or https address in the system browser, or a mailto address ("mailto:a@b",
    // optionally with a query) in the mail program; any other address is refused.
    // Without a window (headless, tests) nothing opens: the address is only logged, without its
    // query, fragment or user name (for mailto: the domain alone).
    static bool OpenURL(std::string_view url);

    // The system clipboard once a window exists; before that (and headless) an in-process one.
    static std::string GetClipboardText();
    static void SetClipboardText(std::string_view text);

    // "https://host/path" of an address, dropping user name, query and fragment; "mailto:domain"
    // of a mail address.
    static std::string DescribeURL(std::string_view url);
};

}  // namespace vz
