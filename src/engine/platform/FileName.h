#pragma once
// File names given to the file services are relative paths inside one standard directory.
// A name that could reach outside it (a ".." step, an absolute path, an embedded NUL) is
// refused, whoever built it: names are often made from backend replies.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class InvalidFileName : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace FileName {

// Why the name is refused, or nothing when it is acceptable. The empty name stands for the
// directory itself.
std::optional<std::string> problem(std::string_view name);

// Throws InvalidFileName with problem()'s message.
void check(std::string_view name);

}  // namespace FileName
}  // namespace engine
