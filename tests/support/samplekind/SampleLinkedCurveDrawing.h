#pragma once
// The curve drawing the sample kind links its curve sources to: the engine's curve drawing,
// counting the commands it is asked about so tests can see what the display-type manager did.
#include "plot/CurveDrawing.h"

class SampleLinkedCurveDrawing : public CurveDrawing {
 public:
  using CurveDrawing::CurveDrawing;
  bool NeedsUpdateForCommand(IVelmarCommand* command) override {
    ++m_syncCommands;
    return CurveDrawing::NeedsUpdateForCommand(command);
  }

  int m_syncCommands = 0;
};
