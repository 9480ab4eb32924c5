// The play screen's layout rules as plain functions: the tray's rows, the answer slots with and
// without a separator, the side of the hint badges, the solved word's margins, and the sizes
// that follow the device, at the four device profiles and the model names that change them.
#include "engine/display/ContentArea.h"
#include "engine/platform/DeviceInfo.h"
#include "game/play/PlayLayout.h"
#include "game/shell/Device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace {

using play::ScreenProfile;
namespace layout = play::PlayLayout;

// Makes a screen profile the way a device would: the content size is worked out from the pixels
// and the tall-phone flag from the device information, so the tests state only a model name and a
// pixel size.
ScreenProfile profileOf(const std::string& model, int pixelWidth, int pixelHeight) {
    engine::DeviceInfo info;
    info.model = model;
    info.pixelWidth = pixelWidth;
    info.pixelHeight = pixelHeight;
    const auto area = engine::ContentArea::forScreen(pixelWidth, pixelHeight);
    // The profile holds the content's width and height, not the pixels; the layout rules work in
    // content units.
    return {model, shell::Device(info).isIphone5(), static_cast<double>(area.width), static_cast<double>(area.height)};
}

// Each device with what the play screen's sizes are on it.
struct DeviceCase {
    const char* name;
    ScreenProfile screen;
    // Added to half the content height, so a larger number means lower on the screen.
    double baseLineBelowCentre;  // the tray's base line
    double trayFont;
    // The last of these three is subtracted from half the content height, because the slots stand
    // above the middle.
    double dockSpacing, dockRowDistance, dockCentreAboveMiddle;
    double solvedFont, bannerHeight, bannerFont;
};

// The table is built on the first call and shared by the tests. It pairs names and screens that
// pull apart: "iPhone6" gets the tall phone's base line of 170 but the smaller font of 17, and an
// "iPad" on the same tall screen keeps 140.
const std::vector<DeviceCase>& devices() {
    static const std::vector<DeviceCase> cases = {
        {"iphone-sd", profileOf("iPhone", 320, 480), 150, 19, 62, 70, 10, 25, 32, 19},
        {"iphone-hd", profileOf("iPhone", 640, 960), 150, 19, 62, 70, 10, 25, 32, 19},
        {"iphone-tall", profileOf("iPhone", 640, 1136), 170, 19, 62, 70, 10, 25, 32, 19},
        {"ipad", profileOf("iPad", 768, 1024), 140, 17, 56, 50, 15, 28, 30, 17},
        // Model names are compared whole, but the tall-phone test reads only their beginning.
        {"iPhone6 tall", profileOf("iPhone6", 640, 1136), 170, 17, 60, 65, 10, 28, 32, 17},
        {"iPhone taller", profileOf("iPhone", 720, 1280), 170, 19, 62, 70, 10, 25, 32, 19},
        {"iPad mini", profileOf("iPad mini", 768, 1024), 150, 17, 60, 65, 10, 28, 32, 17},
        {"iPad on a tall screen", profileOf("iPad", 640, 1136), 140, 17, 56, 50, 15, 28, 30, 17},
        {"desktop", profileOf("Desktop", 720, 1280), 150, 17, 60, 65, 10, 28, 32, 17},
    };
    return cases;
}

// Compares the sizes exactly with the table. The base line, for example, is half the content
// height plus 170 on a tall phone and plus 140 on an iPad.
TEST(PlayLayout, DeviceSizesFollowTheModelNameAndTheTallPhoneTest) {
    for (const DeviceCase& d : devices()) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(layout::trayBaseLine(d.screen), d.screen.contentHeight / 2 + d.baseLineBelowCentre);
        EXPECT_EQ(layout::trayFontSize(d.screen), d.trayFont);
        const auto m = layout::dockMetrics(d.screen);
        EXPECT_EQ(m.spacing, d.dockSpacing);
        EXPECT_EQ(m.rowDistance, d.dockRowDistance);
        EXPECT_EQ(m.x0, d.screen.contentWidth / 2);
        // Half the content height less 10 on the phones, less 15 on the iPad.
        EXPECT_EQ(m.y0, d.screen.contentHeight / 2 - d.dockCentreAboveMiddle);
        EXPECT_EQ(layout::solvedWordFontSize(d.screen), d.solvedFont);
        EXPECT_EQ(layout::bannerHeight(d.screen), d.bannerHeight);
        EXPECT_EQ(layout::bannerFontSize(d.screen), d.bannerFont);
    }
}

// Body widths of a tray as the blocks' letters give them: two and three letters, some wide.
std::vector<double> trayWidths(size_t n) {
    // Ten uneven widths, so that a layout working with an average would fail. The count asked for
    // must not go beyond ten.
    const std::vector<double> sample = {44, 38, 52, 36, 47, 41, 50, 35, 46, 39};
    return {sample.begin(), sample.begin() + static_cast<long>(n)};
}

// Runs each device through one to ten blocks and rebuilds the rows from the returned centres and
// the widths that went in.
TEST(PlayLayout, TrayStandsInTwoRowsThreeApartOnEveryDevice) {
    for (const DeviceCase& d : devices()) {
        for (size_t n = 1; n <= 10; ++n) {
            SCOPED_TRACE(std::string(d.name) + ", blocks " + std::to_string(n));
            const auto widths = trayWidths(n);
            const auto places = layout::layoutTray(widths, d.screen);
            ASSERT_EQ(places.size(), n);
            const size_t top = layout::trayTopRowCount(n);
            // Whole-number division: 7 blocks give 3 + 1 = 4 on top and 3 below, 10 give 6 and 4.
            // One or two blocks all stand on top.
            EXPECT_EQ(top, n / 2 + 1);
            const double base = layout::trayBaseLine(d.screen);
            for (size_t i = 0; i < n; ++i) {
                // The base line runs midway between the rows, whose centres are 50 apart.
                EXPECT_EQ(places[i].y, i < top ? base - 25 : base + 25) << i;
                // The first block of either row has no neighbour on its left, so there is no gap
                // to measure.
                const bool rowStart = i == 0 || i == top;
                if (!rowStart) {
                    // The places are centres, so half a width is taken off this block and added to
                    // the one before to get the facing edges.
                    const double gap = (places[i].x - widths[i] / 2) - (places[i - 1].x + widths[i - 1] / 2);
                    EXPECT_NEAR(gap, 3, 1e-9) << i;
                }
                EXPECT_GE(places[i].x - widths[i] / 2, 0) << "leaves the content on the left: " << i;
                EXPECT_LE(places[i].x + widths[i] / 2, d.screen.contentWidth) << "leaves it on the right: " << i;
            }
            // The first block of a row leaves room for the row's other blocks and 15 (top) or
            // 12 (bottom).
            const double topOthers = std::accumulate(widths.begin() + 1, widths.begin() + static_cast<long>(top), 0.0);
            // 15 is five gaps of 3, right for a row of six, and it stays 15 for shorter rows. A
            // row of four has only 9 of gaps and so ends up 3 to the left of the middle.
            EXPECT_NEAR(places[0].x, (d.screen.contentWidth - topOthers - 15) / 2, 1e-9);
            // With one or two blocks the bottom row is empty and places[top] would lie past the
            // end.
            if (top < n) {
                const double bottomOthers =
                    std::accumulate(widths.begin() + static_cast<long>(top) + 1, widths.end(), 0.0);
                // The 12 is fixed as well. Four blocks have three gaps, 9 in all, so a full bottom
                // row lies 1.5 to the left of the middle.
                EXPECT_NEAR(places[top].x, (d.screen.contentWidth - bottomOthers - 12) / 2, 1e-9);
            }
        }
    }
}

TEST(PlayLayout, TenBlocksStandSixOverFourWithTheTopRowCentred) {
    // The last pair sets the edge case: no blocks give a top row of 0, where half plus one would
    // give 1.
    const std::vector<std::pair<size_t, size_t>> rows = {{10, 6}, {9, 5}, {8, 5}, {7, 4}, {6, 4}, {5, 3}, {4, 3},
                                                         {2, 2}, {1, 1}, {0, 0}};
    for (const auto& [blocks, top] : rows) EXPECT_EQ(layout::trayTopRowCount(blocks), top) << blocks;
    const ScreenProfile screen = profileOf("iPhone", 640, 1136);
    const auto widths = trayWidths(10);
    const auto places = layout::layoutTray(widths, screen);
    // Blocks 0 to 5 are the top row, so these are its outer edges. On a content 320 wide they lie
    // at 23.5 and 296.5, whose middle is 160.
    const double left = places[0].x - widths[0] / 2, right = places[5].x + widths[5] / 2;
    EXPECT_NEAR((left + right) / 2, screen.contentWidth / 2, 1e-9);
}

// Every answer-slot case: 1 to 10 slots, no separator or a space or a hyphen before each
// possible slot.
std::vector<core::DocksModel> dockModels() {
    std::vector<core::DocksModel> models;
    for (core::Number n = 1; n <= 10; ++n) {
        models.push_back({n, 0, "none"});
        // A separator stands before slot s and needs a slot on its left, so s starts at 2 and a
        // single slot has no such case. Even s takes a space and odd s a hyphen, which gives 55
        // models in all.
        for (core::Number s = 2; s <= n; ++s) models.push_back({n, s, s % 2 ? "-" : " "});
    }
    return models;
}

// Divides by the number of points, so the list must not be empty.
double meanX(const std::vector<engine::Point>& points) {
    double sum = 0;
    for (const auto& p : points) sum += p.x;
    return sum / static_cast<double>(points.size());
}

// Sorts the returned slots into the rows they should stand in, puts the glyph back at its place,
// and then holds each row to the same two rules: centred and evenly spaced.
TEST(PlayLayout, SlotsStandInCentredRowsWithTheGlyphInAPlaceOfItsOwn) {
    for (const DeviceCase& d : devices()) {
        const auto m = layout::dockMetrics(d.screen);
        for (const auto& model : dockModels()) {
            const auto n = static_cast<size_t>(model.numberOfBlock);
            const auto s = static_cast<size_t>(model.separatorIndex);
            SCOPED_TRACE(std::string(d.name) + ", slots " + std::to_string(n) + ", separator " + std::to_string(s));
            const auto places = layout::layoutDocks(model, m);
            ASSERT_EQ(places.slots.size(), n);
            const double upper = m.y0 - m.rowDistance / 2, lower = m.y0 + m.rowDistance / 2;
            // Both are needed: a separator to break at and at least five slots. Five slots without
            // a separator stay in one row, as do four with one.
            const bool twoRows = s != 0 && n >= 5;
            EXPECT_EQ(places.twoRows, twoRows);
            EXPECT_EQ(places.separatorShown, s != 0 && !twoRows);

            std::vector<std::vector<engine::Point>> rows(2);
            for (size_t i = 0; i < n; ++i) {
                // The slot named by the separator index opens the lower row: for 4 of six, the
                // indexes 3, 4 and 5 are below.
                const bool below = twoRows && i + 1 >= s;
                EXPECT_EQ(places.slots[i].y, below ? lower : upper) << "slot " << i + 1;
                // The flag serves as the row's index, 0 for upper and 1 for lower.
                rows[below].push_back(places.slots[i]);
            }
            // With its glyph, a one-row word has n + 1 places; the glyph takes the place s.
            if (places.separatorShown) {
                // For four slots and separator 3 the glyph goes in at index 2, after slots 1 and
                // 2, making five places.
                rows[0].insert(rows[0].begin() + static_cast<long>(s - 1), places.separator);
                EXPECT_EQ(places.separator.y, upper);
            }
            for (const auto& row : rows) {
                // A word in one row leaves the lower row empty, and the mean of no points would
                // divide by zero.
                if (row.empty()) continue;
                EXPECT_NEAR(meanX(row), m.x0, 1e-9) << "every row is centred";
                // Because the glyph is now in the row, this also proves that the slots on either
                // side of it are two steps apart.
                for (size_t i = 1; i < row.size(); ++i) EXPECT_NEAR(row[i].x - row[i - 1].x, m.spacing, 1e-9);
            }
        }
    }
}

// The rule for the side works from numbers alone, without places, so it is held here against the
// layout for each model to keep the two in step.
TEST(PlayLayout, HintsOfTheTopRowOfATwoRowWordStandAbove) {
    for (const auto& model : dockModels()) {
        const auto n = static_cast<size_t>(model.numberOfBlock);
        // One device is enough: only the order of the heights is used, not their values.
        const auto places = layout::layoutDocks(model, layout::dockMetrics(profileOf("iPhone", 640, 1136)));
        for (size_t i = 0; i < n; ++i) {
            const auto slot = static_cast<core::Number>(i + 1);
            const bool above = layout::isHintAbove(slot, model.separatorIndex, n);
            // Above exactly when the slot stands on the upper of two rows.
            EXPECT_EQ(above, places.twoRows && places.slots[i].y < places.slots.back().y)
                << n << " slots, separator " << model.separatorIndex << ", slot " << slot;
        }
    }
    EXPECT_TRUE(layout::isHintAbove(1, 4, 6));
    // Slot 4 is the one the separator stands before, so it already belongs to the lower row.
    EXPECT_FALSE(layout::isHintAbove(4, 4, 6));
    EXPECT_FALSE(layout::isHintAbove(1, 3, 4)) << "a short word has one row: every hint below";
    EXPECT_FALSE(layout::isHintAbove(1, 0, 5));
}

// Lists the style of a block by where it stands in its part of the word. In the expected pairs the
// first number is 7 for a part of one block, 3 at either end of a longer part and 1 inside it.
TEST(PlayLayout, SolvedWordBlocksJoinUpPartByPart) {
    struct Case {
        const char* name;
        // The block's position and its slot are given separately because they can differ, as in
        // the case with position 1 and slot 2.
        size_t position, count;
        core::Number separator, slot, slots;
        // The second number carries a sign: 2 for the first block of a longer part, -2 for its
        // last, 0 inside. A one-block part has -1 in the first slot, 1 in the last and 0
        // elsewhere.
        layout::SolvedBlockStyle style;
    };
    // With separator 4 of five, slot 3 closes the first part and slot 4 opens the second, so they
    // get -2 and 2. Separator 0 makes the whole word one part, with only its two ends marked.
    for (const Case& c : {
             Case{"one-block first part, in slot 1", 1, 3, 2, 1, 3, {7, -1}},
             Case{"first block of the second part", 2, 3, 2, 2, 3, {3, 2}},
             Case{"last block of the word", 3, 3, 2, 3, 3, {3, -2}},
             Case{"one-block last part, in the last slot", 4, 4, 4, 4, 4, {7, 1}},
             Case{"one-block part away from the ends", 1, 3, 2, 2, 3, {7, 0}},
             Case{"inside the first part", 2, 5, 4, 2, 5, {1, 0}},
             Case{"last block before the separator", 3, 5, 4, 3, 5, {3, -2}},
             Case{"first block after it", 4, 5, 4, 4, 5, {3, 2}},
             Case{"no separator: first", 1, 4, 0, 1, 4, {3, 2}},
             Case{"no separator: inside", 2, 4, 0, 2, 4, {1, 0}},
             Case{"no separator: last", 4, 4, 0, 4, 4, {3, -2}},
         }) {
        // Both numbers of the style are compared at once, so a case fails if either is off.
        EXPECT_EQ(layout::solvedBlockStyle(c.position, c.count, c.separator, c.slot, c.slots), c.style) << c.name;
    }
}

}  // namespace
