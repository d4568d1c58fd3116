/*
 * Binds the id-addressed grid to the CVelmarGrid control; the base template does the work.
 */
#include "tracechars/GridWithColumnIDs.h"

GridWithColumnIDs::GridWithColumnIDs(CWnd* owner, CVelmarGrid* grid)
    : GridWithColumnIDs_T<CVelmarGrid>(owner, grid) {}

GridWithColumnIDs::~GridWithColumnIDs() = default;
