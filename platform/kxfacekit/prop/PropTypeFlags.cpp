/*
 * Builds the mask of basic row kinds by setting one bit per kind number, in the layout Accepts
 * tests.
 */
#include "kxfacekit/prop/PropTypeFlags.h"

#include <initializer_list>

#include "kxface/prop/PropKind.h"

PropTypeFlags PropTypeFlags::GetBasePropTypes() {
  std::uint32_t bits = 0;
  for (int kind : {kTextPropKind, kCheckboxPropKind, kMenuPropKind, kColorPropKind, kNumberPropKind,
                   kValuePropKind, kButtonPropKind, kHeadingPropKind})
    bits |= 1u << kind;
  return PropTypeFlags(bits);
}
