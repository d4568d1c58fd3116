#include "engine/IDisplayTypeManagerVisitor.h"

IDisplayTypeManagerVisitor::~IDisplayTypeManagerVisitor() = default;
