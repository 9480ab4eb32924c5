#pragma once
// The jokers, as the joker gate and the play screen name them.
namespace core::JokerType {
inline constexpr int K_MESSAGE_JOKER_HINT = 1;
inline constexpr int K_MESSAGE_JOKER_REMOVE = 2;
inline constexpr int K_MESSAGE_JOKER_SHOW = 3;
inline constexpr int K_MESSAGE_JOKER_UNLOCK_MOVE = 4;  // no joker of the game sends it
inline constexpr int K_MESSAGE_JOKER_SKIP = 5;
}  // namespace core::JokerType
