#include "nyquist/NyquistYAxisDrawing.h"

template class NyquistAxisDrawing<CartesianYAxisDrawing, false>;

NyquistYAxisDrawing::~NyquistYAxisDrawing() = default;
