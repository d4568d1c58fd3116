// Declares nothing, yet includes a public header of low in angle brackets.
#include <plot/Low.h>
