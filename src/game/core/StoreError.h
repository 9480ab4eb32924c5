#pragma once
// A failure of the table store. what() is the store's exact message: "error in the reading
// file: <name>" for a file that cannot be read, "OH NIIIIII" for a text that decodes to no
// value, "Attempted to ... invalid location" for a directory outside the four.
#include <stdexcept>

namespace core {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace core
