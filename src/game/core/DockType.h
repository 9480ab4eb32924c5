#pragma once
// Whether a block belongs to the word. Records store the integer.
namespace core::DockType {
inline constexpr int K_GOOD_DOCK = 1;  // a block of the word
inline constexpr int K_BAD_DOCK = 2;   // a decoy
}  // namespace core::DockType
