// Everything the check found, in the order a writer fixes it: per-category counts, then
// every failure with its file, line and reason, then notes that need no fix.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

struct Finding {
  std::string language;          // "en" or "fr"
  std::string category;          // a code, or empty for the whole language
  std::filesystem::path file;    // the file to open, may be empty
  int line = 0;                  // 1-based; 0 when the finding is about the whole file
  std::string word;              // the word or entry concerned, may be empty
  std::string reason;
};

struct CategoryCount {
  std::string language;
  std::string code;
  std::string displayName;
  int words = 0;
};

class Report {
 public:
  void fail(Finding finding);
  void note(Finding finding);
  void count(CategoryCount count);
  // A line of figures printed under the language's totals.
  void summarise(const std::string& language, std::string line);

  const std::vector<Finding>& failures() const { return failures_; }
  const std::vector<Finding>& notes() const { return notes_; }
  const std::vector<CategoryCount>& counts() const { return counts_; }
  bool passed() const { return failures_.empty(); }

  int totalWords(const std::string& language) const;
  void print(std::ostream& out) const;

  // "en/cat0012.txt:14: cat0012 \"SEA HORSE\": reason", relative to root when possible.
  static std::string format(const Finding& finding, const std::filesystem::path& root);
  void setRoot(std::filesystem::path root) { root_ = std::move(root); }

 private:
  void printCounts(std::ostream& out, const std::string& language) const;

  std::vector<Finding> failures_;
  std::vector<Finding> notes_;
  std::vector<CategoryCount> counts_;
  std::vector<std::pair<std::string, std::string>> summaries_;  // language, line
  std::filesystem::path root_;
};
