#include "engine/net/HttpHandle.h"

#include <utility>

#include "engine/net/HttpClient.h"
#include "engine/net/detail/HttpTransfer.h"

namespace vz {
namespace {

const HttpResponse& EmptyResponse() {
    static const HttpResponse empty;
    return empty;
}

}  // namespace

HttpHandle::HttpHandle(std::shared_ptr<detail::HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

HttpHandle::~HttpHandle() { Abort(); }

HttpHandle::HttpHandle(HttpHandle&& other) noexcept : transfer_(std::move(other.transfer_)) {}

HttpHandle& HttpHandle::operator=(HttpHandle&& other) noexcept {
    if (this != &other) {
        Abort();
        transfer_ = std::move(other.transfer_);
    }
    return *this;
}

bool HttpHandle::IsDone() const { return !transfer_ || transfer_->done; }

float HttpHandle::UploadProgress() const { return transfer_ ? transfer_->uploadProgress : 0.0f; }

float HttpHandle::DownloadProgress() const { return transfer_ ? transfer_->downloadProgress : 0.0f; }

const HttpResponse& HttpHandle::Result() const {
    if (!transfer_ || !transfer_->done) return EmptyResponse();
    return transfer_->response;
}

void HttpHandle::Abort() {
    if (!transfer_) return;
    // Whoever let go of the request no longer wants to hear about it.
    transfer_->onDone = nullptr;
    if (!transfer_->done && transfer_->owner) transfer_->owner->Abort(*transfer_);
}

void HttpHandle::Detach() { transfer_.reset(); }

}  // namespace vz
