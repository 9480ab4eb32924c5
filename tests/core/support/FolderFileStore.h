/*
 * Keeps the core's files on disk below one root and can make chosen names fail. The operations on
 * a name first pass it through path(), and a refused name becomes the ordinary failure value of
 * the method: Missing, false or no value. The injected faults are three sets of names, matched as
 * plain text and without regard to the directory, so the same name in two directories fails in
 * both. Folders are not made on demand: a write needs its parent folder to exist.
 */
#pragma once
// A FileStore on a plain folder, for the core's tests and benchmark: each standard directory
// is a subfolder of the root. Writes go to a temporary file beside the target, are flushed
// and then renamed over it, as the game's files service does. Names that would leave their
// directory are refused. failWritesTo() makes the writes of one name fail half way, to show
// that a failed write leaves the old content; failReading() makes a file that is there fail to
// read, as an I/O error would (permission bits do not stop root, who runs the tests in CI);
// throwOnReading() makes reading it throw, as a fault nobody foresaw would.
#include "game/core/FileStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace coretest {

class FolderFileStore : public core::FileStore {
public:
    // Creates the root too if it is missing, and accepts folders that are already there, so a
    // second store can open the same root.
    explicit FolderFileStore(std::filesystem::path root) : root_(std::move(root)) {
        for (const char* folder : {"documents", "caches", "temporary", "resource"}) {
            std::filesystem::create_directories(root_ / folder);
        }
    }

    std::filesystem::path directoryPath(core::Directory directory) const {
        switch (directory) {
            case core::Directory::Documents: return root_ / "documents";
            case core::Directory::Caches: return root_ / "caches";
            case core::Directory::Temporary: return root_ / "temporary";
            case core::Directory::Resource: return root_ / "resource";
        }
        // Reached only for a value outside the enum; path() refuses such values before it gets
        // here.
        return root_ / "invalid";
    }

    void failWritesTo(const std::string& name) { failing_.insert(name); }
    void failReading(const std::string& name) { unreadable_.insert(name); }
    void throwOnReading(const std::string& name) { throwing_.insert(name); }

    // Injected faults are not consulted: a file marked unreadable is still reported as a File, as
    // it would be on a failing disk.
    core::Entry entry(core::Directory directory, const std::string& name) override {
        const auto file = path(directory, name);
        std::error_code error;
        if (!file || !std::filesystem::exists(*file, error)) return core::Entry::Missing;
        return std::filesystem::is_regular_file(*file, error) ? core::Entry::File : core::Entry::NotAFile;
    }

    bool createFolder(core::Directory directory, const std::string& name) override {
        const auto folder = path(directory, name);
        // Only one level is made per call, so "NewGameState/en" needs "NewGameState" first.
        if (!folder || !std::filesystem::is_directory(folder->parent_path())) return false;
        std::error_code error;
        std::filesystem::create_directory(*folder, error);
        // Asks for the result and not for the creation, so a folder that already exists counts as
        // success.
        return std::filesystem::is_directory(*folder);
    }

    std::optional<std::string> resolvePath(core::Directory directory, const std::string& name) override {
        const auto file = path(directory, name);
        // Only the name is checked; the file itself need not exist.
        if (!file) return std::nullopt;
        return file->string();
    }

protected:
    std::optional<std::string> readContent(core::Directory directory, const std::string& name) override {
        // Comes before every other check, so the call throws even when the file is missing.
        if (throwing_.count(name)) throw std::runtime_error("reading " + name + " failed unexpectedly");
        const auto file = path(directory, name);
        if (!file || !std::filesystem::is_regular_file(*file) || unreadable_.count(name)) return std::nullopt;
        std::ifstream in(*file, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        // An empty file gives an empty string, which callers can tell from the missing value of a
        // failed read.
        text << in.rdbuf();
        return text.str();
    }

    bool writeContent(core::Directory directory, const std::string& name, const std::string& content,
                      std::string* why) override {
        const auto file = path(directory, name);
        // Filled in before the checks so that every early return leaves a reason. It is set on
        // success as well, so the text alone does not mean failure.
        if (why) *why = "cannot write " + name;
        if (!file || !std::filesystem::is_directory(file->parent_path())) return false;
        if (std::filesystem::is_directory(*file)) return false;
        const auto temporary = file->string() + ".writing";
        {
            // The stream lives in its own block so that the file is closed before the rename.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            if (!out) return false;
            // For 10 bytes of content, 5 reach the temporary file, which is then removed; the
            // target is never opened.
            if (failing_.count(name)) {
                out.write(content.data(), static_cast<std::streamsize>(content.size() / 2));
                out.close();
                std::filesystem::remove(temporary);
                return false;
            }
            out.write(content.data(), static_cast<std::streamsize>(content.size()));
            // Flushing brings out a late error, such as a full disk, while the old content is
            // still in place.
            out.flush();
            if (!out) {
                out.close();
                std::filesystem::remove(temporary);
                return false;
            }
        }
        std::error_code error;
        std::filesystem::rename(temporary, *file, error);
        if (error) std::filesystem::remove(temporary, error);
        if (!error) unreadable_.erase(name);
        return !error;
    }

    // Only the names given to failReading() count here; one given to throwOnReading() still
    // reports as readable.
    bool isReadable(core::Directory directory, const std::string& name) override {
        const auto file = path(directory, name);
        return file && std::filesystem::is_regular_file(*file) && !unreadable_.count(name);
    }

    bool removeFile(core::Directory directory, const std::string& name) override {
        const auto file = path(directory, name);
        std::error_code error;
        return file && std::filesystem::is_regular_file(*file) && std::filesystem::remove(*file, error);
    }

    // Moves files and folders alike. The fault sets do not follow: a mark stays with the old name.
    bool rename(core::Directory directory, const std::string& from, const std::string& to) override {
        const auto source = path(directory, from);
        const auto target = path(directory, to);
        std::error_code error;
        if (!source || !target || !std::filesystem::exists(*source, error)) return false;
        std::filesystem::rename(*source, *target, error);
        return !error;
    }

private:
    std::optional<std::filesystem::path> path(core::Directory directory, const std::string& name) const {
        // An embedded null byte would cut the name short once it reached the system.
        if (!core::isStandardDirectory(directory) || name.empty() || name.find('\0') != std::string::npos) {
            return std::nullopt;
        }
        const std::filesystem::path relative(name);
        // Appending an absolute path, or one with a drive name, would replace the root instead of
        // extending it.
        if (relative.is_absolute() || relative.has_root_name()) return std::nullopt;
        for (const auto& part : relative) {
            // Whole parts are compared, so "a..b" passes while "a/../b" is refused even though it
            // stays inside.
            if (part == "..") return std::nullopt;
        }
        return directoryPath(directory) / relative;
    }

    std::filesystem::path root_;
    std::set<std::string> failing_;
    std::set<std::string> unreadable_;
    std::set<std::string> throwing_;
};

}  // namespace coretest
