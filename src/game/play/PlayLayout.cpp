#include "game/play/PlayLayout.h"

#include <algorithm>

namespace play::PlayLayout {

namespace {

constexpr double K_TRAY_GAP = 3;        // between neighbouring blocks, edge to edge
constexpr double K_TRAY_ROW_OFFSET = 25;  // each row's centre from the base line
// What the first block's centre leaves room for besides the row's other blocks.
constexpr double K_TOP_ROW_ROOM = 15;
constexpr double K_BOTTOM_ROW_ROOM = 12;

// One tray row, blocks first to last - 1 of widths, left to right.
void layoutRow(const std::vector<double>& widths, size_t first, size_t last, double room, double y,
               double contentWidth, std::vector<engine::Point>& out) {
    if (first >= last) return;
    double others = room;
    for (size_t i = first + 1; i < last; ++i) others += widths[i];
    double x = (contentWidth - others) / 2;
    for (size_t i = first; i < last; ++i) {
        if (i > first) x += widths[i - 1] / 2 + K_TRAY_GAP + widths[i] / 2;
        out.push_back({x, y});
    }
}

// A row of count places spacing apart, the first at firstX.
void layoutDockRow(size_t count, double firstX, double y, double spacing, std::vector<engine::Point>& out) {
    for (size_t i = 0; i < count; ++i) out.push_back({firstX + static_cast<double>(i) * spacing, y});
}

}  // namespace

double trayFontSize(const ScreenProfile& screen) { return screen.isIPhone() ? 19 : 17; }

size_t trayTopRowCount(size_t blocks) { return blocks == 0 ? 0 : blocks / 2 + 1; }

double trayBaseLine(const ScreenProfile& screen) {
    double offset = 150;
    if (screen.isIPad()) offset = 140;
    if (screen.isIphone5) offset = 170;  // tested last: it wins
    return screen.centerY() + offset;
}

std::vector<engine::Point> layoutTray(const std::vector<double>& widths, const ScreenProfile& screen) {
    const size_t top = trayTopRowCount(widths.size());
    const double base = trayBaseLine(screen);
    std::vector<engine::Point> places;
    layoutRow(widths, 0, top, K_TOP_ROW_ROOM, base - K_TRAY_ROW_OFFSET, screen.contentWidth, places);
    layoutRow(widths, top, widths.size(), K_BOTTOM_ROW_ROOM, base + K_TRAY_ROW_OFFSET, screen.contentWidth, places);
    return places;
}

DockMetrics dockMetrics(const ScreenProfile& screen) {
    DockMetrics m{60, 65, screen.centerX(), screen.centerY() - 10};
    if (screen.isIPad()) {
        m.spacing = 56;
        m.rowDistance = 50;
        m.y0 = screen.centerY() - 15;
    } else if (screen.isIPhone()) {
        m.spacing = 62;
        m.rowDistance = 70;
    }
    return m;
}

DockPlaces layoutDocks(const core::DocksModel& docks, const DockMetrics& m) {
    DockPlaces out;
    const double n = static_cast<double>(docks.numberOfBlock);
    const double s = static_cast<double>(docks.separatorIndex);
    const size_t count = docks.numberOfBlock > 0 ? static_cast<size_t>(docks.numberOfBlock) : 0;
    const double upper = m.y0 - m.rowDistance / 2;
    out.separator = {m.x0, m.y0};
    if (docks.separatorIndex == 0) {
        layoutDockRow(count, m.x0 - (n - 1) * m.spacing / 2, upper, m.spacing, out.slots);
    } else if (docks.numberOfBlock < 5) {
        // One row of n + 1 places: the glyph takes the place of slot s, which moves one on.
        std::vector<engine::Point> places;
        layoutDockRow(count + 1, m.x0 - n * m.spacing / 2, upper, m.spacing, places);
        for (size_t i = 0; i < count; ++i) {
            const bool afterSeparator = static_cast<double>(i + 1) >= s;
            out.slots.push_back(places[afterSeparator ? i + 1 : i]);
        }
        out.separator = {m.x0 - n * m.spacing / 2 + (s - 1) * m.spacing, upper};
        out.separatorShown = true;
    } else {
        // The row break separates the parts; the glyph is built but not shown.
        out.twoRows = true;
        const size_t firstPart = docks.separatorIndex > 1 ? std::min(count, static_cast<size_t>(s - 1)) : 0;
        layoutDockRow(firstPart, m.x0 - (s - 2) * m.spacing / 2, upper, m.spacing, out.slots);
        layoutDockRow(count - firstPart, m.x0 - (n - s) * m.spacing / 2, m.y0 + m.rowDistance / 2, m.spacing,
                      out.slots);
    }
    return out;
}

bool isHintAbove(core::Number slot, core::Number separatorIndex, size_t dockCount) {
    return slot < separatorIndex && dockCount > 4;
}

SolvedBlockStyle solvedBlockStyle(size_t position, size_t count, core::Number separatorIndex, core::Number areaIndex,
                                  core::Number guessBlockNumber) {
    const auto i = static_cast<core::Number>(position);
    const auto n = static_cast<core::Number>(count);
    const core::Number s = separatorIndex;
    if ((i == 1 && s == 2) || (i == n && s == n)) {
        // A part of one block: it stands alone, its letters nudged away from the word's ends.
        double shift = 0;
        if (areaIndex == 1) shift = -1;
        else if (areaIndex == guessBlockNumber) shift = 1;
        return {7, shift};
    }
    if (i == 1 || i == s) return {3, 2};
    if (i == s - 1 || i == n) return {3, -2};
    return {1, 0};
}

double solvedWordFontSize(const ScreenProfile& screen) { return screen.isIPhone() ? 25 : 28; }

double bannerHeight(const ScreenProfile& screen) { return (screen.isIPad() ? 20 : 22) + 10; }

double bannerFontSize(const ScreenProfile& screen) { return screen.isIPhone() ? 19 : 17; }

}  // namespace play::PlayLayout
