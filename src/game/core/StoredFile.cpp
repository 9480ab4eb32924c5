/*
 * Turns a stored file into a decoded value with the expected top level, or into no value when any
 * check fails. The checks run from cheap to specific: what stands at the name, whether it can be
 * read, whether it decodes, and whether its shape fits. Content found to be damaged is moved out
 * of the way unless it belongs to the resources, so the owner can write its default under the free
 * name. When the move fails, the name is held instead.
 */
#include "game/core/StoredFile.h"

#include "game/core/JsonFile.h"

namespace core::StoredFile {
namespace {

bool fits(const Json& value, TopLevel expected) {
    switch (expected) {
        case TopLevel::Object: return value.is_object();
        case TopLevel::Array: return value.is_array();
        // An empty object passes here but is returned as an object, so a caller asking for a list
        // must accept both forms; {"a":1} does not pass.
        case TopLevel::List: return value.is_array() || (value.is_object() && value.empty());
        case TopLevel::String: return value.is_string();
        case TopLevel::Any: return true;
    }
    return false;
}

const char* nameOf(TopLevel expected) {
    switch (expected) {
        case TopLevel::Object: return "an object";
        case TopLevel::Array:
        case TopLevel::List: return "an array";
        case TopLevel::String: return "a text";
        case TopLevel::Any: return "a value";
    }
    return "a value";
}

std::optional<Json> damaged(FileStore& files, ConsoleLog& log, Directory directory, const std::string& name,
                            const std::string& why) {
    if (directory == Directory::Resource) {
        log.print(name + " of the game's resources cannot be used: " + why);
    } else {
        // The result can be ignored: a failed move has already been logged and the file held, and
        // the load has no value either way.
        setAside(files, log, directory, name, K_UNREADABLE_SUFFIX, why + "; its default is used");
    }
    return std::nullopt;
}

}  // namespace

std::optional<Json> load(FileStore& files, ConsoleLog& log, Directory directory, const std::string& name,
                         TopLevel expected) {
    switch (files.entry(directory, name)) {
        case Entry::Missing: return std::nullopt;
        case Entry::NotAFile: return damaged(files, log, directory, name, "a folder stands in its place");
        case Entry::File: break;
    }
    const auto text = files.readFile(directory, name);
    if (!text) {
        // Nothing is known about the content at this point, so the file is not treated as damaged
        // and keeps its name.
        log.print(name + " cannot be read: it is left as it is, and its default used until the next start");
        return std::nullopt;
    }
    std::string why;
    auto value = JsonFile::decode(*text, &why);
    if (!value) return damaged(files, log, directory, name, why);
    if (!fits(*value, expected)) {
        // A list where an object is expected gives "it holds array, not an object".
        return damaged(files, log, directory, name,
                       std::string("it holds ") + value->type_name() + ", not " + nameOf(expected));
    }
    return value;
}

// The new name stays in the same directory: "a.json" with the suffix ".unreadable" becomes
// "a.json.unreadable".
bool setAside(FileStore& files, ConsoleLog& log, Directory directory, const std::string& name,
              const std::string& suffix, const std::string& why) {
    const std::string target = name + suffix;
    // A file replaces an earlier file at once; anything else has to make room first.
    const Entry earlier = files.entry(directory, target);
    if (earlier == Entry::File && files.entry(directory, name) != Entry::File) files.remove(directory, target);
    if (files.moveFile(directory, name, target)) {
        log.print("moved " + name + " aside to " + target + " (" + why + ")");
        return true;
    }
    // Then it stays where it is, and nothing may write over it this run.
    files.hold(directory, name);
    log.print("could not move " + name + " aside to " + target + " (" + why + "); it is left as it is until the next start");
    return false;
}

}  // namespace core::StoredFile
