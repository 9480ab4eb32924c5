#pragma once
// Which requests the HTTP service sends at all. The desktop service and the fake of the
// tests both refuse by these rules, so that a request the game's tests see answered is one
// the desktop would send too.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"

namespace engine::HttpCheck {

// Why a GET of url is refused (it is not an http or https address), or nothing.
std::optional<std::string> problem(std::string_view url);

// Why a download of url into name inside dir is refused: the address, the read-only
// resources, a missing name, or a name that would leave its folder (FileName). Nothing when
// it may go ahead.
std::optional<std::string> downloadProblem(std::string_view url, Directory dir, std::string_view name);

}  // namespace engine::HttpCheck
