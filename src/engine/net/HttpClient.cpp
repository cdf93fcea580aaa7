/*
 * Runs HTTP requests through libcurl's multi interface without blocking the caller. Send checks a
 * request, configures a curl handle and puts the transfer on the active list; each Poll advances
 * the active transfers, and curl calls back into OnBody, OnHeader and OnProgress to fill them.
 * Finished transfers move to the ended list, from which Poll runs their callbacks, so a callback
 * never runs inside Send. Nothing advances unless Poll is called, directly or through Await.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <limits>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "engine/Log.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/detail/HttpTransfer.h"

namespace vz {

using detail::HttpTransfer;

namespace {

// Counts across the whole transfer, so the headers of each redirect hop add to the same total.
constexpr std::size_t kMaxHeaderBytes = 256 * 1024;
constexpr long kMaxRedirectsCap = 20;

// curl's global setup must come before other curl calls and is shared by the process; call_once
// lets several clients be constructed, even on different threads, with a single setup.
void EnsureCurlReady() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::Error("HTTP: libcurl failed to initialise");
    });
}

// Only text is folded to lower case, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Raw spaces, line breaks or other control bytes have no place in a URL and could break up the
// request line it is written into.
bool HasControlOrSpace(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7F;
    });
}

// Accepts the characters HTTP allows in a token, which rules out spaces, colons and line breaks.
bool IsHeaderName(std::string_view name) {
    static constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || extra.find(ch) != std::string_view::npos;
    });
}

// A line break would end the header and let the rest of the value pass as a new one. The length 3
// is explicit because the NUL in the literal would otherwise end the set early.
bool IsHeaderValue(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// The form of std::equal with both end iterators also compares lengths, so a mere prefix does not
// match.
bool SameNameNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The refusal text for a request that must not be sent, or "" when it may go.
std::string CheckRequest(const HttpRequest& r) {
    // Methods are compared exactly, so "get" in lower case is refused.
    static constexpr std::array<std::string_view, 6> methods = {"GET", "POST", "PUT", "PATCH", "DELETE", "HEAD"};
    if (std::find(methods.begin(), methods.end(), r.method) == methods.end()) return "Unsupported request method";
    if (!StartsWithNoCase(r.url, "http://") && !StartsWithNoCase(r.url, "https://"))
        return "Only http and https addresses are allowed";
    if (HasControlOrSpace(r.url)) return "Malformed address";
    for (const auto& [name, value] : r.headers)
        if (!IsHeaderName(name) || !IsHeaderValue(value)) return "Invalid request header";
    if (r.bodyKind != HttpRequest::BodyKind::None && (r.method == "GET" || r.method == "HEAD"))
        return "A GET or HEAD request cannot carry a body";
    if (!IsHeaderValue(r.contentType)) return "Invalid content type";
    for (const auto& part : r.parts) {
        if (part.name.empty()) return "A multipart part needs a name";
        if (!IsHeaderValue(part.name) || !IsHeaderValue(part.fileName) || !IsHeaderValue(part.contentType))
            return "Invalid multipart part";
    }
    return {};
}

std::string_view StandardReason(int code) {
    switch (code) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 402: return "Payment Required";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 406: return "Not Acceptable";
        case 407: return "Proxy Authentication Required";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 411: return "Length Required";
        case 412: return "Precondition Failed";
        case 413: return "Payload Too Large";
        case 414: return "URI Too Long";
        case 415: return "Unsupported Media Type";
        case 416: return "Range Not Satisfiable";
        case 417: return "Expectation Failed";
        case 418: return "I'm a teapot";
        case 421: return "Misdirected Request";
        case 422: return "Unprocessable Entity";
        case 423: return "Locked";
        case 424: return "Failed Dependency";
        case 425: return "Too Early";
        case 426: return "Upgrade Required";
        case 428: return "Precondition Required";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 451: return "Unavailable For Legal Reasons";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        case 505: return "HTTP Version Not Supported";
        case 506: return "Variant Also Negotiates";
        case 507: return "Insufficient Storage";
        case 508: return "Loop Detected";
        case 510: return "Not Extended";
        case 511: return "Network Authentication Required";
        default: return {};
    }
}

// The standard phrase wins so the text does not depend on the server; a server's own phrase is
// used only for codes without one, and only when it is plain printable text.
std::string HttpErrorText(int code, const std::string& serverReason) {
    std::string_view reason = StandardReason(code);
    if (reason.empty()) {
        // The length limit and the printable check keep odd server text out of messages: an
        // unlisted code 599 without a usable phrase reads "599 HTTP Error".
        const bool printable = !serverReason.empty() && serverReason.size() <= 64 &&
                               std::all_of(serverReason.begin(), serverReason.end(), [](char c) {
                                   return c >= 0x20 && c < 0x7F;
                               });
        reason = printable ? std::string_view(serverReason) : std::string_view("HTTP Error");
    }
    return std::to_string(code) + " " + std::string(reason);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// curl calls this for each piece of the body, after undoing any compression. The limit therefore
// applies to the unpacked size and also holds when the server announces no length.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<HttpTransfer*>(user);
    const size_t n = size * count;
    if (t.response.body.size() + n > t.maxBodyBytes) {
        t.bodyTooLarge = true;
        return 0;  // anything short of n makes curl stop with a write error
    }
    t.response.body.insert(t.response.body.end(), data, data + n);
    return n;
}

// curl hands over one whole header line at a time, including status lines and the blank line that
// ends the block, which has no colon and is skipped.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<HttpTransfer*>(user);
    const size_t n = size * count;
    t.headerBytes += n;
    if (t.headerBytes > kMaxHeaderBytes) {
        t.headersTooLarge = true;
        return 0;
    }
    const std::string_view line = Trim(std::string_view(data, n));
    if (line.substr(0, 5) == "HTTP/") {
        // A new status line starts another reply (redirect, 100 Continue): keep only the last one.
        t.response.headers.clear();
        t.reasonPhrase.clear();
        // In "HTTP/1.1 404 Not Found" the spaces at 8 and 12 frame the code, and the phrase
        // follows the second. HTTP/2 sends no phrase, which leaves reasonPhrase empty.
        const size_t codeStart = line.find(' ');
        if (codeStart != std::string_view::npos) {
            const size_t reasonStart = line.find(' ', codeStart + 1);
            if (reasonStart != std::string_view::npos) t.reasonPhrase = std::string(Trim(line.substr(reasonStart + 1)));
        }
        return n;
    }
    // Splits at the first colon, so a value such as a URL keeps its own colons. Repeated names
    // stay as separate entries in arrival order.
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0)
        t.response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                        std::string(Trim(line.substr(colon + 1))));
    return n;
}

// curl reports a total of 0 while the size is unknown; that counts as no progress.
float Fraction(curl_off_t now, curl_off_t total) {
    if (total <= 0) return 0.0f;
    const float f = static_cast<float>(static_cast<double>(now) / static_cast<double>(total));
    return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
    auto& t = *static_cast<HttpTransfer*>(user);
    // Never step backwards: totals restart at zero after a redirect.
    t.downloadProgress = std::max(t.downloadProgress, Fraction(dlNow, dlTotal));
    t.uploadProgress = std::max(t.uploadProgress, Fraction(ulNow, ulTotal));
    // Any other value would make curl abort the transfer.
    return 0;
}

// Order matters: the easy handle leaves the multi handle before it is destroyed, and it goes
// before the form, header list and body it points to. Cleared pointers make a repeated call
// harmless. Pass a null multi for a handle that was never added to one.
void ReleaseCurl(HttpTransfer& t, CURLM* multi) {
    if (t.easy) {
        if (multi) curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    if (t.mime) {
        curl_mime_free(t.mime);
        t.mime = nullptr;
    }
    if (t.headerList) {
        curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
    }
    // Swapping with an empty string gives the memory back, which clear() need not do, as handles
    // may keep the transfer long afterwards.
    std::string().swap(t.postBody);
}

// Replaces the whole response, so no partial body, headers or status remain beside the error.
// Callers release the curl objects first.
void EndWithError(HttpTransfer& t, std::string error) {
    t.response = HttpResponse{};
    t.response.error = std::move(error);
    t.done = true;
    t.owner = nullptr;
}

bool AppendHeader(HttpTransfer& t, const std::string& line) {
    // On failure curl returns null and leaves the old list intact, so headerList is kept for
    // ReleaseCurl to free.
    curl_slist* next = curl_slist_append(t.headerList, line.c_str());
    if (!next) return false;
    t.headerList = next;
    return true;
}

// Sets everything curl needs; false when curl refuses (which only happens when out of memory).
bool Configure(HttpTransfer& t, const HttpRequest& r) {
    CURL* e = t.easy;
    bool ok = true;
    // Remembers the first failure while letting the remaining options be set, so one result covers
    // them all.
    auto set = [&ok](CURLcode rc) { ok = ok && rc == CURLE_OK; };

    set(curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()));
    set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
    // Following a secure address never lands on a plain one.
    const bool secure = StartsWithNoCase(r.url, "https://");
    set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https"));
    set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.maxRedirects > 0 ? 1L : 0L));
    set(curl_easy_setopt(e, CURLOPT_MAXREDIRS, std::clamp(r.maxRedirects, 0L, kMaxRedirectsCap)));
    set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::max(r.connectTimeoutMs, 1L)));
    set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(r.totalTimeoutMs, 0L)));
    // The caller's limit may exceed what curl's signed type can hold; without the cap the cast
    // could turn negative.
    const auto sizeCap = std::min<std::uintmax_t>(r.maxBodyBytes, std::numeric_limits<curl_off_t>::max());
    set(curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sizeCap)));
    set(curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, ""));
    set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer));
    set(curl_easy_setopt(e, CURLOPT_PRIVATE, &t));
    set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody));
    set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
    set(curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader));
    set(curl_easy_setopt(e, CURLOPT_HEADERDATA, &t));
    set(curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L));
    set(curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress));
    set(curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t));

    // A content type among the caller's own headers takes the place of the one chosen for form and
    // raw bodies below.
    bool userContentType = false;
    for (const auto& [name, value] : r.headers) {
        userContentType = userContentType || SameNameNoCase(name, "Content-Type");
        // "Name;" is curl's way to send a header with an empty value.
        ok = ok && AppendHeader(t, value.empty() ? name + ";" : name + ": " + value);
    }
    // Without this curl waits for a "100 Continue" before sending larger bodies.
    ok = ok && AppendHeader(t, "Expect:");

    using Kind = HttpRequest::BodyKind;
    switch (r.bodyKind) {
        case Kind::None:
            // These methods normally carry a body, so an explicit empty one is sent with length 0.
            // Without it a POST would not be selected at all, since the method code below leaves
            // POST to the body options.
            if (r.method == "POST" || r.method == "PUT" || r.method == "PATCH") {
                set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, ""));
                set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{0}));
            }
            break;
        case Kind::Form:
        case Kind::Raw: {
            std::string contentType = "application/x-www-form-urlencoded";
            if (r.bodyKind == Kind::Form) {
                // The body lives in the transfer because curl keeps only a pointer to POSTFIELDS;
                // it must stay unchanged until the handle is released.
                t.postBody = UrlEncoding::EncodeForm(r.formFields);
            } else {
                t.postBody.assign(r.rawBody.begin(), r.rawBody.end());
                contentType = r.contentType.empty() ? "application/octet-stream" : r.contentType;
            }
            // The explicit size below lets raw bodies contain NUL bytes.
            if (!userContentType) ok = ok && AppendHeader(t, "Content-Type: " + contentType);
            set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postBody.data()));
            set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size())));
            break;
        }
        case Kind::Multipart: {
            // Stored in the transfer at once, so the early returns below leave it for ReleaseCurl.
            // curl copies the names and data of each part, so the request itself need not outlive
            // Send.
            t.mime = curl_mime_init(e);
            if (!t.mime) return false;
            for (const auto& part : r.parts) {
                curl_mimepart* p = curl_mime_addpart(t.mime);
                if (!p) return false;
                set(curl_mime_name(p, part.name.c_str()));
                set(curl_mime_data(p, reinterpret_cast<const char*>(part.data.data()), part.data.size()));
                if (!part.fileName.empty()) set(curl_mime_filename(p, part.fileName.c_str()));
                if (!part.contentType.empty()) set(curl_mime_type(p, part.contentType.c_str()));
            }
            set(curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime));
            break;
        }
    }

    // Chosen after the body, because the body options switch curl to POST. CUSTOMREQUEST then
    // changes just the verb, which is how PUT and PATCH keep their body. The header list is
    // attached last, once its first node is certain to exist.
    if (r.method == "GET") {
        set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
    } else if (r.method == "HEAD") {
        set(curl_easy_setopt(e, CURLOPT_NOBODY, 1L));
    } else if (r.method != "POST") {
        // POST is left to curl so that a 303 turns into a GET as it should.
        set(curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str()));
    }
    set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList));
    return ok;
}

}  // namespace

// A transfer sits in at most one of the two lists. Shared ownership lets it outlive both while a
// handle still refers to it. There is no lock here, so calls must not overlap between threads.
struct HttpClient::Impl {
    // Stays null if curl could not create it; Send then refuses each request.
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<HttpTransfer>> active;
    // Ended since the last Poll; their callbacks are still to run.
    std::vector<std::shared_ptr<HttpTransfer>> ended;

    // Turns curl's result into the response. The status is read first because ReleaseCurl destroys
    // the handle that holds it.
    void Finish(HttpTransfer& t, CURLcode rc) {
        long code = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
        HttpResponse& r = t.response;
        r.statusCode = static_cast<int>(code);
        // The size flags are tested before rc, since a callback that stops early shows up there as
        // a mere write error.
        if (t.bodyTooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
            r.error = "Response body exceeds " + std::to_string(t.maxBodyBytes) + " bytes";
            r.body.clear();
        } else if (t.headersTooLarge) {
            r.error = "Response headers too large";
        } else if (rc != CURLE_OK) {
            // The buffer holds curl's detailed message but can be empty, so the generic text for
            // the code stands in.
            r.error = t.errorBuffer[0] != '\0' ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(rc));
        } else if (code >= 400) {
            // An HTTP error status still counts as a completed transfer: the body and headers stay
            // available beside the error text.
            r.error = HttpErrorText(r.statusCode, t.reasonPhrase);
        }
        // Fills the bars even when the total size was never known.
        if (rc == CURLE_OK) {
            t.uploadProgress = 1.0f;
            t.downloadProgress = 1.0f;
        }
        ReleaseCurl(t, multi);
        t.done = true;
        t.owner = nullptr;
    }

    // Removes the transfer from the active list and hands its ownership to the caller, so it stays
    // alive during the work that follows. Null means it has already ended or been aborted.
    std::shared_ptr<HttpTransfer> TakeActive(const HttpTransfer* t) {
        auto it = std::find_if(active.begin(), active.end(), [t](const auto& p) { return p.get() == t; });
        if (it == active.end()) return nullptr;
        auto found = std::move(*it);
        active.erase(it);
        return found;
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    EnsureCurlReady();
    impl_->multi = curl_multi_init();
    if (!impl_->multi) {
        Log::Error("HTTP: could not create the transfer queue");
        return;
    }
    // Further requests to the same host wait inside curl until a connection is free.
    curl_multi_setopt(impl_->multi, CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
}

// Cancels everything without running callbacks, including those of ended transfers not yet
// reported. Handles that outlive the client see a finished request with an error and no owner. The
// easy handles must be gone before the multi handle is cleaned up.
HttpClient::~HttpClient() {
    for (auto& t : impl_->active) {
        ReleaseCurl(*t, impl_->multi);
        t->onDone = nullptr;
        EndWithError(*t, "Request aborted");
    }
    impl_->active.clear();
    impl_->ended.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

HttpHandle HttpClient::Send(HttpRequest request, DoneCallback onDone) {
    auto t = std::make_shared<HttpTransfer>();
    t->maxBodyBytes = request.maxBodyBytes;
    t->onDone = std::move(onDone);

    std::string refusal = CheckRequest(request);
    if (refusal.empty() && !impl_->multi) refusal = "HTTP is unavailable";
    if (refusal.empty()) {
        t->easy = curl_easy_init();
        if (!t->easy || !Configure(*t, request)) {
            // The easy handle never joined the multi handle, hence the null.
            ReleaseCurl(*t, nullptr);
            refusal = "Could not set up the request";
        } else if (curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
            ReleaseCurl(*t, nullptr);
            refusal = "Could not start the request";
        }
    }
    if (!refusal.empty()) {
        EndWithError(*t, std::move(refusal));
        // A refused request is already done when its handle is returned, yet its callback waits
        // for the next Poll, just like that of a real transfer.
        impl_->ended.push_back(t);
        return HttpHandle(t);
    }
    // Set only for running transfers; EndWithError and Finish clear it again.
    t->owner = this;
    impl_->active.push_back(t);
    return HttpHandle(t);
}

// Does one round of work without waiting for the network, then reports what has ended, including
// requests Send refused.
void HttpClient::Poll() {
    if (impl_->multi && !impl_->active.empty()) {
        int running = 0;
        curl_multi_perform(impl_->multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // Copied out now because msg becomes invalid once Finish removes the handle from the
            // multi handle.
            CURL* easy = msg->easy_handle;
            const CURLcode rc = msg->data.result;
            HttpTransfer* raw = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
            auto t = impl_->TakeActive(raw);
            if (!t) continue;
            impl_->Finish(*t, rc);
            impl_->ended.push_back(std::move(t));
        }
    }
    // A callback may start or drop requests; those land in the next round.
    auto ended = std::move(impl_->ended);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    impl_->ended.clear();
    for (auto& t : ended) {
        if (!t->onDone) continue;
        // Taking the callback out first means it cannot run twice, and whatever it captured is
        // freed right after the call. The local list keeps the transfer alive meanwhile.
        auto callback = std::move(t->onDone);
        t->onDone = nullptr;
        callback(t->response);
    }
}

// Drives Poll itself once per frame, so callbacks of other requests may run from here too. The
// handle is held by reference and must outlive the routine.
Routine HttpClient::Await(const HttpHandle& handle) {
    while (!handle.IsDone()) {
        Poll();
        // A request that finished in this Poll ends the wait without costing another frame.
        if (handle.IsDone()) break;
        co_await Wait::NextFrame();
    }
}

// Ended transfers whose callbacks are still due are not counted.
std::size_t HttpClient::ActiveCount() const { return impl_->active.size(); }

// The transfer is taken off the list first, and keep holds it until the end of the call. One that
// has already ended is left alone, so its result stands and its pending callback still runs; an
// aborted one never gets its callback.
void HttpClient::Abort(HttpTransfer& transfer) {
    auto keep = impl_->TakeActive(&transfer);
    if (!keep) return;
    ReleaseCurl(*keep, impl_->multi);
    keep->onDone = nullptr;
    EndWithError(*keep, "Request aborted");
}

}  // namespace vz
