/*
 * Decides from a request's text and target directory whether it may be sent.
 */
#include "engine/platform/HttpCheck.h"

#include <cctype>

namespace engine::HttpCheck {
namespace {

bool isHttpAddress(std::string_view url) {
    std::string head;
    for (char c : url.substr(0, 8)) head += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

}  // namespace

std::optional<std::string> problem(std::string_view url) {
    if (!isHttpAddress(url)) return "only http and https addresses are fetched";
    return std::nullopt;
}

std::optional<std::string> downloadProblem(std::string_view url, Directory dir, std::string_view name) {
    if (auto why = problem(url)) return why;
    if (dir == Directory::Resource) return "the resources are read-only";
    // Must be caught here, as FileName::problem accepts the empty name.
    if (name.empty()) return "a download needs a file name";
    return FileName::problem(name);
}

}  // namespace engine::HttpCheck
