#pragma once
// A key or context outside a registry's table: a programming error. The timer, transition and
// listener registries all throw it.
#include <stdexcept>

namespace shell {

class RegistryError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace shell
