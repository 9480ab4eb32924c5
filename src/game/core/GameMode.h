#pragma once
// Kept from an earlier two-player format: every category state is solo.
namespace core::GameMode {
inline constexpr int K_TYPE_SOLO = 1;
inline constexpr int K_TYPE_TURN_BASE = 2;
}  // namespace core::GameMode
