/*
 * Checks which addresses may be handed on for opening, how text is percent-encoded, and how a mail
 * form is turned into a mailto address that passes the same check.
 */
#include <gtest/gtest.h>

#include "engine/platform/WebAddress.h"

using namespace engine;

namespace {

TEST(WebAddress, OnlyPlainWebAndMailAddressesMayBeOpenedAndOnlyTheWebOnesAreWebPages) {
    // url, openable, a web page
    const std::tuple<std::string, bool, bool> cases[] = {
        {"https://example.org/app/id123", true, true},
        {"http://example.org", true, true},
        {"HTTPS://Example.org/x?y=1", true, true},
        {"mailto:support@example.org?subject=Hi", true, false},
        {"MAILTO:a@b.c", true, false},
        {"https:/example.org", false, false},
        {"https:///etc/passwd", false, false},
        {"http://", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"ftp://example.org/f", false, false},
        {"example.org", false, false},
        {"/usr/bin/xterm", false, false},
        {"", false, false},
        {"https://example.org/a b", false, false},
        {"https://example.org/\n--option", false, false},
        {std::string("https://example.org/\0x", 21), false, false},
        {"-https://example.org", false, false},
    };
    for (const auto& [url, openable, webPage] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(WebAddress::isOpenable(url), openable);
        EXPECT_EQ(WebAddress::isWebPage(url), webPage);
    }
}

TEST(WebAddress, PercentEncodesAllButTheUnreservedCharacters) {
    // Encoding goes byte by byte, so an accented letter of two UTF-8 bytes becomes two groups,
    // %C3%A9. The flag spares only the "@", for use in mail recipients.
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"Hello World", false, "Hello%20World"},
        {"a-b.c_d~e", false, "a-b.c_d~e"},
        {"100% & ?=#+,/:", false, "100%25%20%26%20%3F%3D%23%2B%2C%2F%3A"},
        {"\xc3\xa9t\xc3\xa9", false, "%C3%A9t%C3%A9"},
        {"support@example.org", true, "support@example.org"},
        {"support@example.org", false, "support%40example.org"},
    };
    for (const auto& [text, keepAt, encoded] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(WebAddress::percentEncode(text, keepAt), encoded);
    }
}

TEST(WebAddress, TheMailFormBecomesOneMailtoAddress) {
    MailForm form;
    form.to = {"support@example.org", "b+x@example.org"};
    form.subject = "Aide & support";
    // Both kinds of line break become one %0D%0A: the two leading \n give two of them, and \r\n
    // gives one, not two. The "&" in the subject has to be encoded, or it would start a new field,
    // while the commas between recipients stay plain.
    form.body = "\n\nVersion: 1.0\r\n{\"a\":1}\n";
    EXPECT_EQ(WebAddress::mailto(form),
              "mailto:support@example.org,b%2Bx@example.org?subject=Aide%20%26%20support"
              "&body=%0D%0A%0D%0AVersion%3A%201.0%0D%0A%7B%22a%22%3A1%7D%0D%0A");
    EXPECT_TRUE(WebAddress::isOpenable(WebAddress::mailto(form)));
}

}  // namespace
