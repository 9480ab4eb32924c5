#pragma once
// The kind of a block. Records store the integer; 2, 3, 6 and 7 are kept for the stored
// format and never set.
namespace core::BlockType {
inline constexpr int K_TYPE_BLOCK_PLAYER1 = 1;      // an ordinary block, every block after set-up
inline constexpr int K_TYPE_BLOCK_PLAYER2 = 2;
inline constexpr int K_TYPE_BLOCK_NORMAL = 3;
inline constexpr int K_TYPE_BLOCK_JOKER_SHOW = 4;   // placed by the show joker, no longer movable
inline constexpr int K_TYPE_BLOCK_JOKER_REMOVE = 5; // a decoy taken out by the remove joker
inline constexpr int K_TYPE_BLOCK_SEPARATOR = 6;
inline constexpr int K_TYPE_BLOCK_EMPTY = 7;
}  // namespace core::BlockType
