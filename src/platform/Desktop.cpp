/*
 * Passes links and copied text to whatever program the backend reaches, and keeps the latest of
 * each in this file's globals. Mail goes through the same link check as web addresses, since
 * ComposeMail only builds a mailto link and hands it to OpenLink. Until SetBackend is called, both
 * paths end at the remembered text.
 */
#include "platform/Desktop.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/base/Logging.h"
#include "engine/base/Text.h"

namespace {

Desktop::Backend gBackend;
std::string gLastLink;
std::string gLastCopiedText;

bool IsSafeLink(std::string_view link) {
    const std::string lower = ToLower(link);
    const bool known = lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    // Refuses spaces and control characters anywhere in the link. The unsigned type lets bytes
    // from 128 up pass; as signed chars they would be negative and count as below the space.
    return known && std::ranges::none_of(link, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

bool Desktop::OpenLink(std::string_view link) {
    if (!IsSafeLink(link)) {
        LogWarning(fmt::format("\"{}\" is neither a web link nor a mail link.", link));
        return false;
    }
    gLastLink = link;
    // Without a backend function, an accepted link counts as opened.
    return !gBackend.openLink || gBackend.openLink(gLastLink);
}

bool Desktop::ComposeMail(std::string_view address, std::string_view subject, std::string_view body) {
    // Escaping keeps the fields apart: a subject "A&B" becomes "A%26B" and cannot start another
    // field.
    return OpenLink(fmt::format("mailto:{}?subject={}&body={}", EscapeForUrl(address, "@+"), EscapeForUrl(subject),
                                EscapeForUrl(body)));
}

void Desktop::CopyToClipboard(std::string_view text) {
    gLastCopiedText = text;
    if (gBackend.copyText) gBackend.copyText(gLastCopiedText);
}

const std::string& Desktop::LastLink() {
    return gLastLink;
}

const std::string& Desktop::LastCopiedText() {
    return gLastCopiedText;
}

void Desktop::SetBackend(Backend backend) {
    gBackend = std::move(backend);
}

std::string EscapeForUrl(std::string_view text, std::string_view kept) {
    constexpr std::string_view kUnreserved = "-._~";
    std::string escaped;
    for (const unsigned char c : text) {
        // The bound at 128 leaves every byte of a multi-byte UTF-8 character to be escaped,
        // whatever the C locale: "é" becomes "%C3%A9".
        if ((c < 128 && std::isalnum(c)) || kUnreserved.find(c) != kUnreserved.npos || kept.find(c) != kept.npos) {
            escaped += static_cast<char>(c);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}
