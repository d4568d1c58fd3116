/*
 * Supplies the destructor body that each derived visitor's destructor calls.
 */
#include "plot/IDisplayTypeManagerVisitor.h"

IDisplayTypeManagerVisitor::~IDisplayTypeManagerVisitor() = default;
