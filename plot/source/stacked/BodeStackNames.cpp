#include "stacked/BodeStackNames.h"

namespace {
const wchar_t* const kBodeMagGroupName = L"BodeMag";
const wchar_t* const kBodePhaseGroupName = L"BodePhase";
}  // namespace

AString GetBodeMagYAxisStackName() { return kBodeMagGroupName; }

AString GetBodePhaseYAxisStackName() { return kBodePhaseGroupName; }

// The X axis the user sees is the phase half's: the magnitude half copies it.
AString GetBodeXAxisStackName() { return kBodePhaseGroupName; }
