#include "services/web/WWWForm.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "platform/Crypto.h"
#include "platform/Desktop.h"

namespace {

constexpr int kBoundaryBytes = 16;

}  // namespace

WWWForm::WWWForm() : mBoundary(Crypto::ToHex(Crypto::RandomBytes(kBoundaryBytes))) {}

void WWWForm::AddField(std::string name, std::string text) {
    mFields.push_back({std::move(name), std::move(text), false});
}

void WWWForm::AddBinaryData(std::string name, std::string bytes) {
    mFields.push_back({std::move(name), std::move(bytes), true});
}

bool WWWForm::IsMultipart() const {
    return std::ranges::any_of(mFields, &Field::binary);
}

std::string WWWForm::ContentType() const {
    return IsMultipart() ? "multipart/form-data; boundary=" + mBoundary : "application/x-www-form-urlencoded";
}

std::string WWWForm::Body() const {
    std::string body;
    if (!IsMultipart()) {
        for (const Field& field : mFields) {
            body += Format("{0}{1}={2}", body.empty() ? "" : "&", EscapeForUrl(field.name), EscapeForUrl(field.value));
        }
        return body;
    }
    for (const Field& field : mFields) {
        const std::string name = EscapeForUrl(field.name);
        body += Format("--{0}\r\nContent-Disposition: form-data; name=\"{1}\"", mBoundary, name);
        if (field.binary) body += Format("; filename=\"{0}.dat\"\r\nContent-Type: application/octet-stream", name);
        body += "\r\n\r\n" + field.value + "\r\n";
    }
    return body + "--" + mBoundary + "--\r\n";
}
