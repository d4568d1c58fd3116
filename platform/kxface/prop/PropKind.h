#pragma once
// The kinds of property rows. The numbers follow the grid's mixed-cell kinds where a kind has
// one (0 text, 1 check box, 2 menu, 3 colour, 7 button); 11 is a heading row without value.
enum PropKind : int {
  kTextPropKind = 0,
  kCheckboxPropKind = 1,
  kMenuPropKind = 2,
  kColorPropKind = 3,
  kNumberPropKind = 4,
  kValuePropKind = 5,
  kButtonPropKind = 7,
  kHeadingPropKind = 11,
};
