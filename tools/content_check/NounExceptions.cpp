/*
 * Reads each line's first field as a key and the remaining fields as its bases, with lines that
 * repeat a key adding to the same list.
 */
#include "NounExceptions.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace NounExceptions {

std::map<std::string, std::vector<std::string>> read(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string() + " (Debian package wordnet-base, ./dev setup)");
  std::map<std::string, std::vector<std::string>> out;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string inflected, base;
    // On an empty line this read fails, so the loop below adds nothing.
    fields >> inflected;
    while (fields >> base) out[inflected].push_back(base);
  }
  return out;
}

}  // namespace NounExceptions
