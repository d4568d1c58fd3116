/*
 * Combines an eye curve's cloud settings with a view type and a histogram colour. The view type is
 * held as a number but saved by name, and the same name list serves the exchange and callers that
 * want to show the choices.
 */
#include "plot/EyeCurveAttribute.h"

#include <array>

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "mfc/app/ModuleState.h"
#include "mfc/core/CString.h"

namespace {

// The view type names, read from the module's string table once; an empty text keeps its own
// wording.
const std::array<AString, EyeCurveAttribute::kNumViewTypes>& ViewTypeNames() {
  // A function-local static is filled once, on the first call, and later calls share the array.
  static const std::array<AString, EyeCurveAttribute::kNumViewTypes> names = [] {
    // Makes the string lookup use this module's resources instead of the calling program's.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Both lists must stay in view type order: a name's position is the number it stands for,
    // counting from 0, so position 2 is "Line And Cloud".
    const unsigned ids[] = {45536, 45537, 45538};
    const wchar_t* const own[] = {L"Cloud", L"Line", L"Line And Cloud"};
    std::array<AString, EyeCurveAttribute::kNumViewTypes> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
      CString text;
      text.LoadString(ids[i]);
      out[i] = text.IsEmpty() ? AString(own[i]) : AString(text.ToWide());
    }
    return out;
  }();
  return names;
}

}  // namespace

EyeCurveAttribute::EyeCurveAttribute() : m_viewType(kCloud), m_histogramColor(0x00FFFF) {}

EyeCurveAttribute::~EyeCurveAttribute() = default;

void EyeCurveAttribute::GetEyeCurveViewTypeNames(std::vector<AString>& names) {
  names.clear();
  for (const AString& name : ViewTypeNames()) names.push_back(name);
}

io::ReadError EyeCurveAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  // The inline form puts the cloud's items in this same block, beside ViewType.
  err += m_cloud.DoDataExchangeInline(block, reading);
  int viewType = m_viewType;
  err += DoDataExchangeSavedName(block, reading, L"ViewType", io::EnumFirstValue{0}, kNumViewTypes,
                                 ViewTypeNames().data(), viewType);
  // A number outside the name list is dropped and the current view type stays.
  if (viewType >= 0 && viewType < kNumViewTypes) m_viewType = viewType;
  // Saved as a 64-bit item, read as the 32-bit colour it is: a wider number is repaired.
  unsigned long histogramColor = m_histogramColor;
  err += DoDataExchangeInRange(block, reading, L"HistogramColor", histogramColor,
                               SavedRange<unsigned long>{.min = 0, .max = 0xFFFFFFFFul});
  m_histogramColor = static_cast<COLORREF>(histogramColor);
  return err;
}
