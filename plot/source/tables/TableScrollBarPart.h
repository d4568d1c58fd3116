#pragma once
// The part of a table scroll bar that a scroll-bar hit carries; the click state scrolls by it.
enum TableScrollBarPart : int {
  kScrollUpArrow = 0,
  kScrollDownArrow = 1,
  kScrollLeftArrow = 2,
  kScrollRightArrow = 3,
  kScrollPageUp = 4,
  kScrollPageDown = 5,
  kScrollPageLeft = 6,
  kScrollPageRight = 7,
  kScrollHorizontalThumb = 8,
  kScrollVerticalThumb = 9,
};
