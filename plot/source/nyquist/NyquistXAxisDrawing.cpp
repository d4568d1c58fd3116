#include "nyquist/NyquistXAxisDrawing.h"

template class NyquistAxisDrawing<CartesianXAxisDrawing, true>;

NyquistXAxisDrawing::~NyquistXAxisDrawing() = default;
