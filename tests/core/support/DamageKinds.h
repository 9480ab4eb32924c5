#pragma once
// The kinds of damage a stored file meets on a player's device, for the tables of damaged
// files: what a crash, a full disk, a hand edit, another program or a failing disk leaves.
#include <optional>
#include <string>
#include <vector>

namespace coretest {

enum class Damage { Empty, Truncated, InvalidUtf8, WrongTopLevel, MistypedField, TenMegabytes, Folder, Unreadable };

inline const std::vector<Damage>& everyDamage() {
    static const std::vector<Damage> all = {Damage::Empty,         Damage::Truncated,    Damage::InvalidUtf8,
                                            Damage::WrongTopLevel, Damage::MistypedField, Damage::TenMegabytes,
                                            Damage::Folder,        Damage::Unreadable};
    return all;
}

inline const char* nameOf(Damage damage) {
    switch (damage) {
        case Damage::Empty: return "Empty";
        case Damage::Truncated: return "Truncated";
        case Damage::InvalidUtf8: return "InvalidUtf8";
        case Damage::WrongTopLevel: return "WrongTopLevel";
        case Damage::MistypedField: return "MistypedField";
        case Damage::TenMegabytes: return "TenMegabytes";
        case Damage::Folder: return "Folder";
        case Damage::Unreadable: return "Unreadable";
    }
    return "?";
}

// Samples of one file: a content the game reads as it is, the same with one field of an
// unexpected type, and a value of another type than the file's.
struct FileSamples {
    std::string good;
    std::string mistyped;
    std::string wrongTopLevel;
};

// The bytes a damage leaves in the file; no value for a folder in its place. Unreadable keeps
// good bytes: what fails is the reading.
inline std::optional<std::string> damagedBytes(Damage damage, const FileSamples& samples) {
    const std::string& good = samples.good;
    switch (damage) {
        case Damage::Empty: return std::string();
        case Damage::Truncated: return good.substr(0, good.size() / 2);  // cut inside the value
        case Damage::InvalidUtf8: {
            std::string bytes = good;
            bytes.insert(bytes.find('"') + 1, "\xff\xfe");  // inside the first text
            return bytes;
        }
        case Damage::WrongTopLevel: return samples.wrongTopLevel;
        case Damage::MistypedField: return samples.mistyped;
        case Damage::TenMegabytes: {
            // The good value with ten megabytes of padding in its first text.
            std::string bytes = good;
            bytes.insert(bytes.find('"') + 1, std::string(10 * 1024 * 1024, 'x'));
            return bytes;
        }
        case Damage::Folder: return std::nullopt;
        case Damage::Unreadable: return good;
    }
    return good;
}

// Whether the game must set the file aside as "<name>.unreadable": everything but a mistyped
// field (kept, the field read as absent) and an unreadable file (left as it is).
inline bool isSetAside(Damage damage) { return damage != Damage::MistypedField && damage != Damage::Unreadable; }

}  // namespace coretest
