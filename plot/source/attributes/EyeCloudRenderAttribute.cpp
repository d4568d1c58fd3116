/*
 * Holds the colour count, colour map and transparency of an eye cloud. Setters and loading share
 * the ranges in SettingRanges, while IsValid checks the stored values again. The exchange works
 * directly on the caller's block, so another attribute can place the cloud's items among its own.
 */
#include "plot/EyeCloudRenderAttribute.h"

#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/AttributeMessages.h"
#include "plot/SettingRanges.h"

EyeCloudRenderAttribute::EyeCloudRenderAttribute() : m_numColors(10), m_cloudTransparency(0.0f) {
  m_colorMap.SetColorMapType(CColorMapSettings::kSpectrum);
}

EyeCloudRenderAttribute::~EyeCloudRenderAttribute() = default;

bool EyeCloudRenderAttribute::IsValid() const {
  // Both limits are themselves allowed. Just this failure posts a message; a transparency outside
  // its range is told by the result alone.
  if (m_numColors < kMinNumColors || m_numColors > kMaxNumColors) {
    PlotUtils::PostMessage(1, AttributeMessages::kEyeNumColorsOutOfRange, -1,
                           {AString::Format(L"%d", m_numColors)}, nullptr);
    return false;
  }
  return SettingRanges::kTransparency.Admits(m_cloudTransparency);
}

bool EyeCloudRenderAttribute::SetNumColors(int numColors) {
  return SettingRanges::kCloudColors.Store(numColors, m_numColors);
}

io::ReadError EyeCloudRenderAttribute::DoDataExchangeInline(io::CBlock& block, bool reading) {
  io::CReadError err;
  err +=
      DoDataExchangeInRange(block, reading, L"NumColors", m_numColors, SettingRanges::kCloudColors);
  err += m_colorMap.DoDataExchange(block, reading);
  // Runs after the colour map has been read, so a saved uniform map is loaded as a spectrum.
  // Writing leaves the type as it is.
  if (reading && m_colorMap.GetColorMapType() == CColorMapSettings::kUniform)
    m_colorMap.SetColorMapType(CColorMapSettings::kSpectrum);
  err += DoDataExchangeInRange(block, reading, L"CloudTrans", m_cloudTransparency,
                               SettingRanges::kTransparency);
  return err;
}

io::ReadError EyeCloudRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  return DoDataExchangeInline(block, reading);
}

bool EyeCloudRenderAttribute::SetCloudTransparency(float transparency) {
  return SettingRanges::kTransparency.Store(transparency, m_cloudTransparency);
}
