/*
 * Maps each standard directory to a fixed lower-case name, and a value outside the enum to
 * "unknown".
 */
#include "engine/platform/Files.h"

namespace engine {

std::string_view directoryName(Directory dir) {
    switch (dir) {
        case Directory::Documents: return "documents";
        case Directory::Caches: return "caches";
        case Directory::Temporary: return "temporary";
        case Directory::Resource: return "resource";
    }
    return "unknown";
}

}  // namespace engine
