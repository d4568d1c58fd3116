#include "plot/IDockedTableLayoutProvider.h"

IDockedTableLayoutProvider::~IDockedTableLayoutProvider() = default;
