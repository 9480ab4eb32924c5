/*
 * Builds the words of both languages from text files, driven by each language's categories.txt:
 * its codes are read first, then one file per code in that order. readLines does the reading and
 * the form checks for both kinds of file, so the code behind it works on non-empty lines. The
 * first fault throws through fail, and no partly loaded content is returned.
 */
#include "game/core/WordContentLoader.h"

#include "game/core/CategoryCode.h"
#include "game/core/StringUtils.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace core::WordContentLoader {

namespace {

// number counts from 1, as the error messages show it.
struct Line {
    int number;
    std::string text;
};

// A line of 0 means the fault belongs to the file as a whole, and the message then has no line
// number.
[[noreturn]] void fail(const std::filesystem::path& file, int line, const std::string& what) {
    std::string where = file.string();
    if (line > 0) where += ":" + std::to_string(line);
    throw ContentError(where + ": " + what);
}

// The file's bytes, in as few reads as it takes (one for any word file).
std::string readWhole(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) fail(file, 0, "missing or unreadable file");
    std::string text;
    char buffer[1 << 16];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;) text.append(buffer, n);
    return text;
}

// The lines of a content file, checked for the form every content file shares. A file that
// passes the checks whole (the shipped ones always do) is split without checking each line;
// one that fails is checked line by line, so that the message names the first line at fault.
std::vector<Line> readLines(const std::filesystem::path& file) {
    const std::string text = readWhole(file);
    if (text.empty()) fail(file, 0, "empty file");
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) fail(file, 1, "byte-order mark at the start");
    const bool wellFormed = text.front() != '\n' && text.find("\n\n") == std::string::npos &&
                            text.find('\r') == std::string::npos && StringUtils::isValidUtf8(text);

    std::vector<Line> lines;
    // One more than the newlines, for a last line that lacks one.
    lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!wellFormed) {
            if (line.find('\r') != std::string::npos) fail(file, number, "carriage return (use LF line endings)");
            if (line.empty()) fail(file, number, "blank line");
            if (!StringUtils::isValidUtf8(line)) fail(file, number, "not valid UTF-8");
        }
        lines.push_back({number, std::move(line)});
        // Steps over the newline. With "A\nB\n" start reaches 4, the size, after B, so a final
        // newline makes no blank line.
        start = end + 1;
        ++number;
    }
    return lines;
}

CategoryCodeList readCodeList(const std::filesystem::path& file) {
    CategoryCodeList codes;
    std::map<std::string, int, std::less<>> firstLine;
    for (const auto& [number, code] : readLines(file)) {
        if (!CategoryCode::isValid(code)) fail(file, number, "\"" + code + "\" is not a category code");
        // emplace leaves an existing entry alone, so seen still holds the first line of a repeated
        // code.
        const auto [seen, isNew] = firstLine.emplace(code, number);
        if (!isNew) {
            fail(file, number, code + " is listed twice (first on line " + std::to_string(seen->second) + ")");
        }
        codes.push_back(code);
    }
    return codes;
}

}  // namespace

std::filesystem::path languageFolder(const std::filesystem::path& resourceRoot,
                                     const std::string& language) {
    return resourceRoot / "assets" / "words" / "final" / language;
}

LanguageContent loadLanguage(const std::filesystem::path& folder) {
    LanguageContent content;
    const auto listFile = folder / "categories.txt";
    content.codes = readCodeList(listFile);

    int listLine = 0;
    for (const auto& code : content.codes) {
        ++listLine;
        const auto categoryFile = folder / (code + ".txt");
        if (!std::filesystem::is_regular_file(categoryFile)) {
            fail(listFile, listLine, code + " has no file " + categoryFile.string());
        }
        auto lines = readLines(categoryFile);
        if (lines.size() < 2) fail(categoryFile, 2, "the category has no word");
        content.names.emplace(code, std::move(lines.front().text));
        std::vector<std::string> words;
        words.reserve(lines.size() - 1);
        for (size_t i = 1; i < lines.size(); ++i) words.push_back(std::move(lines[i].text));
        content.words.emplace(code, std::move(words));
    }
    return content;
}

WordContent load(const std::filesystem::path& resourceRoot) {
    // The constructor takes English first; both arguments have the same type, so a swap would
    // compile.
    return WordContent(loadLanguage(languageFolder(resourceRoot, "en")),
                       loadLanguage(languageFolder(resourceRoot, "fr")));
}

}  // namespace core::WordContentLoader
