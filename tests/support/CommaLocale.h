#pragma once
// For tests that show a text format does not follow the process locale.

// Switches the C library's locale (LC_ALL) to one whose decimal separator is a comma: an
// installed one, else de_DE compiled once (localedef) into a cache under the temporary folder.
// False when none can be had. The caller puts its own locale back.
bool SwitchToCommaLocale();
