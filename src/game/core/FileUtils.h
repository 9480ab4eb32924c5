#pragma once
// The existence test that callers run before loading a file that may be missing.
#include "game/core/ConsoleLog.h"
#include "game/core/FileStore.h"

#include <string>

namespace core {

class FileUtils {
public:
    FileUtils(FileStore& files, ConsoleLog& log) : files_(files), log_(log) {}

    // True when the named file exists in the directory and can be opened for reading. Prints
    // "File found: <name>" or "File does not exist: <name>".
    bool doesFileExist(const std::string& name, Directory directory);

private:
    FileStore& files_;
    ConsoleLog& log_;
};

}  // namespace core
