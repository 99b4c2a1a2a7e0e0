#pragma once

// The page every document is laid out on: A4 portrait, in twentieths of a
// point, with margins of 2.5 cm at the top and 2 cm elsewhere.
namespace PageLayout {

inline constexpr int width = 11906;
inline constexpr int height = 16838;
inline constexpr int topMargin = 1417;
inline constexpr int bottomMargin = 1134;
inline constexpr int leftMargin = 1134;
inline constexpr int rightMargin = 1134;
inline constexpr int headerDistance = 708;
inline constexpr int footerDistance = 708;
inline constexpr int textWidth = width - leftMargin - rightMargin;

} // namespace PageLayout
