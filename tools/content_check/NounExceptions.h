// WordNet's noun.exc: the irregular plurals of English nouns ("lice louse", "antennae
// antenna"), one inflected form a line followed by its base forms, all in lower case.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace NounExceptions {

// inflected form -> its base forms. Throws std::runtime_error naming the package when the
// file cannot be read.
std::map<std::string, std::vector<std::string>> read(const std::filesystem::path& path);

}  // namespace NounExceptions
