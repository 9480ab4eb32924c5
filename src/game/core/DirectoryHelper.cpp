/*
 * Passes folder creation to the file store, ignoring any base but documents or caches.
 */
#include "game/core/DirectoryHelper.h"

namespace core {

void DirectoryHelper::createDirectory(const std::string& name, Directory base) {
    if (base != K_DOCUMENT_DIRECTORY && base != K_CACHE_DIRECTORY) return;
    files_.createFolder(base, name);
}

}  // namespace core
