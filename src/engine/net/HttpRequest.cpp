#include "engine/net/HttpRequest.h"

namespace vz {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::PostForm(std::string url, std::vector<std::pair<std::string, std::string>> fields) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.bodyKind = BodyKind::Form;
    r.formFields = std::move(fields);
    return r;
}

HttpRequest HttpRequest::PostMultipart(std::string url, std::vector<Part> parts) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.bodyKind = BodyKind::Multipart;
    r.parts = std::move(parts);
    return r;
}

HttpRequest HttpRequest::SendBytes(std::string method, std::string url, std::vector<std::uint8_t> body,
                                   std::string contentType) {
    HttpRequest r;
    r.method = std::move(method);
    r.url = std::move(url);
    r.bodyKind = BodyKind::Raw;
    r.rawBody = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

void HttpRequest::AddHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
}

void HttpRequest::AddField(std::string name, std::string value) {
    formFields.emplace_back(std::move(name), std::move(value));
}

void HttpRequest::AddPart(std::string name, std::vector<std::uint8_t> data, std::string fileName,
                          std::string contentType) {
    parts.push_back(Part{std::move(name), std::move(data), std::move(fileName), std::move(contentType)});
}

}  // namespace vz
