#pragma once
// Where a block sits. Records store the integer.
namespace core::AreaPositionType {
inline constexpr int K_TYPE_DOCK = 1;  // in its home place in the tray
inline constexpr int K_TYPE_MAIN = 2;  // in an answer slot
}  // namespace core::AreaPositionType
