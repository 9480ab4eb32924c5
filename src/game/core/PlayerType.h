#pragma once
// Kept from an earlier two-player format: the turn is always the first player's.
namespace core::PlayerType {
inline constexpr int K_PLAYER1 = 1;
inline constexpr int K_PLAYER2 = 2;
}  // namespace core::PlayerType
