/*
 * Anchors the destructor of a policy that never refuses a selection.
 */
#include "datatable/CDataTableMultiSelectionPolicy.h"

CDataTableMultiSelectionPolicy::~CDataTableMultiSelectionPolicy() = default;
