#pragma once

// Private to engine/net: the live state of one transfer, shared by the client and its handle.

#include <cstddef>
#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"

namespace vz::detail {

struct HttpTransfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    // curl reads the body from here while the transfer runs.
    std::string postBody;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    std::size_t maxBodyBytes = 0;
    std::size_t headerBytes = 0;
    bool bodyTooLarge = false;
    bool headersTooLarge = false;
    std::string reasonPhrase;

    HttpResponse response;
    float uploadProgress = 0.0f;
    float downloadProgress = 0.0f;
    bool done = false;
    HttpClient::DoneCallback onDone;
    // Null once the transfer has ended or the client is gone.
    HttpClient* owner = nullptr;
};

}  // namespace vz::detail
