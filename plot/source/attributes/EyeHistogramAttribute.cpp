/*
 * Keeps how the eye histogram is drawn: its sampler line, the Y value, and the fill, colour and
 * transparency. One exchange routine both saves and restores them. The setter, the validity check
 * and the read share one transparency range, so a change to that range reaches all three.
 */
#include "plot/EyeHistogramAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/SettingRanges.h"

EyeHistogramAttribute::EyeHistogramAttribute()
    : m_lineNormal(false),
      m_show(false),
      m_yValue(0.0),
      m_fill(true),
      m_transparency(0.3),
      m_color(0x00FFFF) {
  m_samplerLine.SetColor(0x0000FF);
  m_samplerLine.SetStyle(LINESTYLE_SOLID);
  m_samplerLine.SetWidth(2);
}

EyeHistogramAttribute::~EyeHistogramAttribute() = default;

bool EyeHistogramAttribute::IsValid() const {
  return m_samplerLine.IsValid() && SettingRanges::kTransparency.Admits(m_transparency);
}

// The keys are the saved form and do not match the field names, so renaming a field must leave its
// key alone.
io::ReadError EyeHistogramAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeEmbedded(block, reading, L"HorizontalSamplerLine", m_samplerLine);
  err += DoDataExchangeFlag(block, reading, L"HistogramLineNormal", m_lineNormal);
  err += DoDataExchangeFlag(block, reading, L"HorizontalHistogramFill", m_fill);
  // The fallback handed over is 0, whereas a new histogram starts at 0.3.
  err += DoDataExchangeInRange(block, reading, L"HorizontalHistogramTransparency", m_transparency,
                               SettingRanges::kTransparency, 0.0);
  err += DoDataExchangeSaved(block, reading, L"HorizontalHistogramYValue", m_yValue);
  err += DoDataExchangeFlag(block, reading, L"HorizontalHistogramShow", m_show);
  err += DoDataExchangeColor(block, reading, L"HorizHistColor", m_color);
  return err;
}

bool EyeHistogramAttribute::SetTransparency(double transparency) {
  return SettingRanges::kTransparency.Store(transparency, m_transparency);
}
