/*
 * Collects findings, counts and summaries while the checks run and writes them out only when print
 * is called. Each language gets its category counts, total and summary lines; the notes follow in
 * order of arrival, and the failures come last, sorted by place.
 */
#include "Report.h"

#include "Utf8.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <tuple>

namespace {

// Failures in file and line order, so that a writer can work down a file; findings of a
// whole language come first. Equal places keep the order the checks found them in.
std::vector<Finding> sortedByPlace(std::vector<Finding> findings) {
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return std::tie(a.language, a.file, a.line) < std::tie(b.language, b.file, b.line);
  });
  return findings;
}

}  // namespace

void Report::fail(Finding finding) { failures_.push_back(std::move(finding)); }
void Report::note(Finding finding) { notes_.push_back(std::move(finding)); }
void Report::count(CategoryCount count) { counts_.push_back(std::move(count)); }
void Report::summarise(const std::string& language, std::string line) {
  summaries_.emplace_back(language, std::move(line));
}

int Report::totalWords(const std::string& language) const {
  int total = 0;
  for (const auto& c : counts_) {
    if (c.language == language) total += c.words;
  }
  return total;
}

std::string Report::format(const Finding& f, const std::filesystem::path& root) {
  std::string location = f.language;
  if (!f.file.empty()) {
    const auto relative = f.file.lexically_relative(root);
    // The relative path is worked out from the text of the paths alone. An empty result means
    // there is none, and a leading ".." means the file lies outside the root; both print the path
    // as given.
    const bool inside = !root.empty() && !relative.empty() && *relative.begin() != "..";
    location = (inside ? relative : f.file).string();
    if (f.line > 0) location += ":" + std::to_string(f.line);
  }
  std::string subject = f.category;
  if (!f.word.empty()) subject += (subject.empty() ? "\"" : " \"") + Utf8::printable(f.word) + "\"";
  return location + ": " + (subject.empty() ? "" : subject + ": ") + f.reason;
}

void Report::printCounts(std::ostream& out, const std::string& language) const {
  int categories = 0;
  // -1 means that no category has been seen yet; 0 would not do, as it can be a real count.
  int smallest = -1;
  int largest = 0;
  for (const auto& c : counts_) {
    if (c.language != language) continue;
    out << "  " << c.code << "  " << c.words << "  " << Utf8::printable(c.displayName) << "\n";
    ++categories;
    smallest = smallest < 0 ? c.words : std::min(smallest, c.words);
    largest = std::max(largest, c.words);
  }
  out << language << ": " << categories << " categories, " << totalWords(language) << " words";
  if (categories > 0) out << " (smallest " << smallest << ", largest " << largest << ")";
  out << "\n";
  for (const auto& [lang, line] : summaries_) {
    if (lang == language) out << language << ": " << line << "\n";
  }
}

void Report::print(std::ostream& out) const {
  // The set names each language once, in sorted order. One known only from a failure or a summary
  // still gets its line of totals, with 0 categories.
  std::set<std::string> languages;
  for (const auto& c : counts_) languages.insert(c.language);
  for (const auto& f : failures_) languages.insert(f.language);
  for (const auto& s : summaries_) languages.insert(s.first);
  for (const auto& language : languages) printCounts(out, language);
  for (const auto& f : notes_) out << "note: " << format(f, root_) << "\n";
  for (const auto& f : sortedByPlace(failures_)) out << "FAIL: " << format(f, root_) << "\n";
}
