/*
 * Starts contours on the spectrum colour map, where CColorMapSettings alone would start uniform,
 * and exchanges colour map, scaling and mask in that order within one block.
 */
#include "plot/CContourAttribute.h"

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"

CContourAttribute::CContourAttribute() { m_colorMap.SetColorMapType(CColorMapSettings::kSpectrum); }

CContourAttribute::~CContourAttribute() = default;

io::ReadError CContourAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += m_colorMap.DoDataExchange(block, reading);
  block.ResetFound();
  err += m_scaling.DoDataExchange(block, reading);
  m_mask.DoDataExchange(block, reading);
  block.ResetFound();
  return err;
}
