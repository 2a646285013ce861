#pragma once

#include <functional>
#include <string>
#include <string_view>

// What the game hands to other programs. Without a window nothing leaves the process, and the last link and the
// copied text are merely remembered.
namespace Desktop {

// Opens only http, https and mailto links; false for any other, and when no program takes it.
bool OpenLink(std::string_view link);
bool ComposeMail(std::string_view address, std::string_view subject, std::string_view body);
void CopyToClipboard(std::string_view text);

const std::string& LastLink();
const std::string& LastCopiedText();

struct Backend {
    std::function<bool(const std::string&)> openLink;
    std::function<void(const std::string&)> copyText;
};
void SetBackend(Backend backend);

}  // namespace Desktop

// Percent-encodes all but letters, digits, "-._~" and the characters of `kept`.
std::string EscapeForUrl(std::string_view text, std::string_view kept = {});
