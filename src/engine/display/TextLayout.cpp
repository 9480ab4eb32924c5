/*
 * Breaks a text into measured lines by greedy filling. wrapText cuts at newlines and hands each
 * paragraph to wrapParagraph, which feeds the words to a LineBuilder. That keeps one open line,
 * adds words while they fit and appends finished lines to the shared output; the last open line
 * gets there only through flush().
 */
#include "engine/display/TextLayout.h"

namespace engine {
namespace {

bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the UTF-8 sequence that starts at text[i] (1 for a stray byte).
size_t sequenceLength(std::string_view text, size_t i) {
    size_t n = 1;
    while (i + n < text.size() && isContinuationByte(static_cast<unsigned char>(text[i + n]))) ++n;
    return n;
}

class LineBuilder {
public:
    LineBuilder(double maxWidth, const std::function<double(std::string_view)>& measure,
                std::vector<TextLine>& out)
        : maxWidth_(maxWidth), measure_(measure), out_(out) {}

    void addWord(std::string_view word) {
        const std::string candidate = line_.empty() ? std::string(word) : line_ + " " + std::string(word);
        // An empty line takes the word whatever its width; the check at the end then cuts it if it
        // is too wide.
        if (line_.empty() || measure_(candidate) <= maxWidth_) {
            line_ = candidate;
        } else {
            flush();
            line_ = std::string(word);
        }
        if (measure_(line_) > maxWidth_) breakLongLine();
    }

    void flush() {
        out_.push_back({line_, measure_(line_)});
        line_.clear();
    }

private:
    // The line is one word too wide for the box: cut it between characters.
    void breakLongLine() {
        std::string rest = line_;
        line_.clear();
        while (!rest.empty() && measure_(rest) > maxWidth_) {
            size_t cut = 0;
            for (size_t i = 0; i < rest.size();) {
                const size_t next = i + sequenceLength(rest, i);
                // The first character is accepted even when it alone is too wide, so each round
                // removes something from rest and the outer loop ends.
                if (cut > 0 && measure_(std::string_view(rest).substr(0, next)) > maxWidth_) break;
                cut = next;
                i = next;
            }
            out_.push_back({rest.substr(0, cut), measure_(rest.substr(0, cut))});
            rest.erase(0, cut);
        }
        // The remainder stays open for the next word. At width 5 with one unit per character,
        // "abcdefg hi" gives "abcde" and "fg hi".
        line_ = rest;
    }

    double maxWidth_;
    const std::function<double(std::string_view)>& measure_;
    std::vector<TextLine>& out_;
    std::string line_;
};

void wrapParagraph(std::string_view paragraph, double maxWidth,
                   const std::function<double(std::string_view)>& measure, std::vector<TextLine>& out) {
    // Without a box the paragraph keeps its spaces as they are; in the wrapping below, a run of
    // spaces counts as one.
    if (maxWidth <= 0) {
        out.push_back({std::string(paragraph), measure(paragraph)});
        return;
    }
    LineBuilder builder(maxWidth, measure, out);
    size_t start = 0;
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        if (end > start) builder.addWord(paragraph.substr(start, end - start));
        // After the last word start becomes size() + 1, which ends the loop.
        start = end + 1;
    }
    builder.flush();  // an empty paragraph is an empty line
}

}  // namespace

std::vector<TextLine> wrapText(std::string_view text, double maxWidth,
                               const std::function<double(std::string_view)>& measure) {
    std::vector<TextLine> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        wrapParagraph(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                      maxWidth, measure, lines);
        // The piece after the last newline is always added, so "a\n" gives two lines, the second
        // empty, and an empty text gives one.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
