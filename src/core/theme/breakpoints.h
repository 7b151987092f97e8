#pragma once

// Window-width breakpoints in logical pixels.
//   compact  below 600: bottom navigation bar; category lists as rows
//   medium   600 and above: navigation rail; category lists as a grid of cards
//   expanded 840 and above (isExpandedLayout): wider content column and margins,
//            view options as an anchored popover, roomier settings rows, home layout
namespace Breakpoints {

inline constexpr double medium = 600.0;
inline constexpr double expanded = 840.0;

enum class WindowSizeClass { Compact, Medium, Expanded };

constexpr WindowSizeClass windowSizeClass(double width)
{
    return width >= expanded ? WindowSizeClass::Expanded
        : width >= medium    ? WindowSizeClass::Medium
                             : WindowSizeClass::Compact;
}

constexpr bool isCompact(double width) { return width < medium; }
constexpr bool isMediumOrWider(double width) { return width >= medium; }
constexpr bool isExpandedLayout(double width) { return width >= expanded; }

} // namespace Breakpoints
