/*
 * Decides by scheme which addresses may be opened, and builds a mailto: address out of a mail
 * form. The checks work on the raw text without decoding it, while mailto encodes each part
 * itself, so separators inside a subject or body cannot be taken for its own.
 */
#include "engine/platform/WebAddress.h"

#include <cctype>

namespace engine::WebAddress {
namespace {

std::string lowerScheme(std::string_view url) {
    const size_t colon = url.find(':');
    // Without a colon the scheme is empty, which matches none of the accepted ones, so a bare path
    // is refused.
    if (colon == std::string_view::npos) return {};
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

bool hasSpaceOrControl(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return true;
    return false;
}

bool isUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

bool isWebPage(std::string_view url) {
    if (url.empty() || hasSpaceOrControl(url)) return false;
    const std::string scheme = lowerScheme(url);
    if (scheme != "http" && scheme != "https") return false;
    const std::string_view rest = url.substr(scheme.size() + 1);
    return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
}

bool isOpenable(std::string_view url) {
    if (isWebPage(url)) return true;
    return !url.empty() && !hasSpaceOrControl(url) && lowerScheme(url) == "mailto";
}

std::string percentEncode(std::string_view text, bool keepAt) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (isUnreserved(c) || (keepAt && c == '@')) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half of the byte first: a space, 0x20, becomes %20.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string mailto(const MailForm& form) {
    std::string address = "mailto:";
    for (size_t i = 0; i < form.to.size(); ++i) {
        if (i > 0) address += ',';
        address += percentEncode(form.to[i], true);
    }
    std::string body;
    for (size_t i = 0; i < form.body.size(); ++i) {
        // A line feed gets a carriage return only when it has none yet, so "\r\n" stays as it is.
        if (form.body[i] == '\n' && (i == 0 || form.body[i - 1] != '\r')) body += '\r';
        body += form.body[i];
    }
    address += "?subject=" + percentEncode(form.subject);
    address += "&body=" + percentEncode(body);
    return address;
}

}  // namespace engine::WebAddress
