#pragma once
// Where the play screen's pieces stand: the tray's two rows of letter blocks, the answer slots
// in one row or two, the side of each hint badge, the margins of the solved word's blocks and
// the sizes that depend on the device. Plain functions of the view models and the screen.
#include "engine/core/Geometry.h"
#include "game/core/PlayGroundServices.h"
#include "game/play/ScreenProfile.h"

#include <cstddef>
#include <vector>

namespace play::PlayLayout {

// Letter blocks of the tray: room around the letters, and their size (larger on phones).
inline constexpr double K_TRAY_PADDING_WIDTH = 7;
inline constexpr double K_TRAY_PADDING_HEIGHT = 10;
double trayFontSize(const ScreenProfile& screen);

// Blocks 1 to this number stand on the top row, the rest below: 10 blocks stand 6 over 4.
size_t trayTopRowCount(size_t blocks);
// The line between the two rows: lower on tall phones, higher on tablets.
double trayBaseLine(const ScreenProfile& screen);
// The centre of each block, given the widths of their bodies in tray order.
std::vector<engine::Point> layoutTray(const std::vector<double>& widths, const ScreenProfile& screen);

// The answer slots: spacing S of neighbouring places, distance D of the two rows, centre.
struct DockMetrics {
    double spacing = 60;
    double rowDistance = 65;
    double x0 = 160;
    double y0 = 230;
};
DockMetrics dockMetrics(const ScreenProfile& screen);

struct DockPlaces {
    std::vector<engine::Point> slots;  // slot 1 first
    engine::Point separator{};         // the glyph between the word's two parts
    bool separatorShown = false;       // only a one-row word in two parts shows its glyph
    bool twoRows = false;              // a long word in two parts: its parts on a row each
};
DockPlaces layoutDocks(const core::DocksModel& docks, const DockMetrics& metrics);

// The hint badge of a slot on the top row of a two-row word stands above its slot; every
// other badge below.
bool isHintAbove(core::Number slot, core::Number separatorIndex, size_t dockCount);

// A block of the solved word: room left and right of its letters (blocks of one part join
// up) and how far its letters sit off the body's centre.
struct SolvedBlockStyle {
    double margin = 1;
    double textShift = 0;
    friend bool operator==(const SolvedBlockStyle&, const SolvedBlockStyle&) = default;
};
// For the position-th block (from 1) of count placed blocks, sitting in slot areaIndex.
SolvedBlockStyle solvedBlockStyle(size_t position, size_t count, core::Number separatorIndex,
                                  core::Number areaIndex, core::Number guessBlockNumber);
inline constexpr double K_SOLVED_PADDING_HEIGHT = 10;
double solvedWordFontSize(const ScreenProfile& screen);

// The category banner: the band's height and the name's size.
inline constexpr double K_BANNER_EXTRA_WIDTH = 30;
double bannerHeight(const ScreenProfile& screen);
double bannerFontSize(const ScreenProfile& screen);

}  // namespace play::PlayLayout
