#include "eye/IEyeDrawingVisitor.h"

IEyeDrawingVisitor::~IEyeDrawingVisitor() = default;
