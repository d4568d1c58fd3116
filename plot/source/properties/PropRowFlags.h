#pragma once
// The flags the property servers list their rows with, and the limit of a number format's
// digits, shared by every server.
#include "kxface/prop/PropFlag.h"

// A row the user edits.
inline constexpr PropFlags kEditable = MakePropFlags(256);
// A row shown read-only: a heading, or a value that cannot be edited here.
inline constexpr PropFlags kReadOnly = MakePropFlags(8);
inline constexpr PropFlags kHeading = MakePropFlags(8);
// An editable row shown read-only where it does not apply.
inline constexpr PropFlags kEditableReadOnly = MakePropFlags(264);
