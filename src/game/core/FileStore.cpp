#include "game/core/FileStore.h"

namespace core {

bool isStandardDirectory(Directory directory) {
    switch (directory) {
        case Directory::Documents:
        case Directory::Caches:
        case Directory::Temporary:
        case Directory::Resource:
            return true;
    }
    return false;
}

}  // namespace core
