#pragma once
// The C runtime's wide environment lookup, over the process environment: the value of the
// variable as a wide string (UTF-8 decoded), or null when it is not set. The text stays valid
// until the same variable is asked for again.
const wchar_t* _wgetenv(const wchar_t* name);
