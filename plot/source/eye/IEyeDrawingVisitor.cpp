#include "eye/IEyeDrawingVisitor.h"

#include "cartesian/ICartesianDrawing.h"
#include "eye/IEyeDrawing.h"
#include "plot/IPlotDrawing.h"

IEyeDrawingVisitor::~IEyeDrawingVisitor() = default;

bool AcceptEyeOrCartesian(const IPlotDrawing& drawing, IEyeDrawingVisitor& eye,
                          ICartesianDrawingVisitor& cartesian) {
  // Visiting changes nothing of the drawing; the eye face takes it non-const only by its
  // signature.
  if (const auto* eyeDrawing = dynamic_cast<const IEyeDrawing*>(&drawing)) {
    const_cast<IEyeDrawing*>(eyeDrawing)->AcceptEye(eye);
    return true;
  }
  if (const auto* cartesianDrawing = dynamic_cast<const ICartesianDrawing*>(&drawing)) {
    cartesianDrawing->Accept(cartesian);
    return true;
  }
  return false;
}
