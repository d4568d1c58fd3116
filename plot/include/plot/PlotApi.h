#pragma once
// Marks the classes and functions the module library exports; everything else stays hidden.
#define PLOT_API __attribute__((visibility("default")))
