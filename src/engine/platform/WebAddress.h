#pragma once
// Which addresses the game may hand to the system, and the mailto: address of a mail form.
#include <string>
#include <string_view>

#include "engine/platform/System.h"

namespace engine::WebAddress {

// True for an http or https address with a host, or a mailto address, with no spaces or
// control characters. Anything else (file:, javascript:, a bare path) is refused.
bool isOpenable(std::string_view url);

// True for the http and https addresses that isOpenable takes: a page on the web.
bool isWebPage(std::string_view url);

// RFC 6068 percent-encoding: everything but letters, digits and "-._~" (and "@" when
// keepAt) becomes %XX of its UTF-8 bytes.
std::string percentEncode(std::string_view text, bool keepAt = false);

// "mailto:" recipients "?subject=" ... "&body=" ..., each part percent-encoded; line feeds
// of the body become %0D%0A as the RFC asks.
std::string mailto(const MailForm& form);

}  // namespace engine::WebAddress
