/*
 * Defines the virtual destructor; the layout structs need no code here.
 */
#include "engine/IDockedTableLayoutProvider.h"

IDockedTableLayoutProvider::~IDockedTableLayoutProvider() = default;
