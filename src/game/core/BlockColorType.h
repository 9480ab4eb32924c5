#pragma once
// The twelve colours of blocks and category rows (spellings are the stored names').
namespace core::BlockColorType {
inline constexpr int K_TYPE_GRAPEFRUIT = 1;
inline constexpr int K_TYPE_BITTERSWEET = 2;
inline constexpr int K_TYPE_SUNFLOWER = 3;
inline constexpr int K_TYPE_GRASS = 4;
inline constexpr int K_TYPE_MINT = 5;
inline constexpr int K_TYPE_AQUA = 6;
inline constexpr int K_TYPE_BLUE_JEANS = 7;
inline constexpr int K_TYPE_LAVANDER = 8;
inline constexpr int K_TYPE_PINK_ROSE = 9;
inline constexpr int K_TYPE_LIGHT_GREY = 10;
inline constexpr int K_TYPE_MIDIUM_GREY = 11;
inline constexpr int K_TYPE_DARK_GREY = 12;
inline constexpr int COLOR_COUNT = 12;
}  // namespace core::BlockColorType
