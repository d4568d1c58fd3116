/*
 * Defines the rows interface's destructor once, outside its header.
 */
#include "plot/IStackedRows.h"

IStackedRows::~IStackedRows() = default;
