/*
 * Gives the interface's virtual destructor its single definition outside the header.
 */
#include "polar/IPolarCurveMediator.h"

IPolarCurveMediator::~IPolarCurveMediator() = default;
