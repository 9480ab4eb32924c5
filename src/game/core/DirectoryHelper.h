#pragma once
// Folder creation in the documents or caches directory, one level per call.
#include "game/core/FileStore.h"

#include <string>

namespace core {

class DirectoryHelper {
public:
    static constexpr Directory K_DOCUMENT_DIRECTORY = Directory::Documents;
    static constexpr Directory K_CACHE_DIRECTORY = Directory::Caches;

    explicit DirectoryHelper(FileStore& files) : files_(files) {}

    // Creates folder name (relative to base). A folder that exists is left as it is; one whose
    // parent is missing is not created, and nothing is raised.
    void createDirectory(const std::string& name, Directory base);

private:
    FileStore& files_;
};

}  // namespace core
