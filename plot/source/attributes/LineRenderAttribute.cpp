#include "plot/LineRenderAttribute.h"

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/PlotNameTables.h"

const AString LineRenderAttribute::kItemName(L"LineRenderAttribute");

LineRenderAttribute::LineRenderAttribute()
    : m_style(LINESTYLE_SOLID), m_width(1), m_color(0x00FF0000) {}

// Copies start unregistered with undo; the base's copy takes care of it.
LineRenderAttribute::LineRenderAttribute(const LineRenderAttribute&) = default;

LineRenderAttribute& LineRenderAttribute::operator=(const LineRenderAttribute&) = default;

LineRenderAttribute::~LineRenderAttribute() = default;

const LineRenderAttribute* LineRenderAttribute::GetDefault() {
  static const LineRenderAttribute kDefault;
  return &kDefault;
}

void LineRenderAttribute::SetWidth(unsigned int setTo) {
  KX_ASSERT(setTo > 0.0);
  m_width = setTo;
}

LineRenderAttribute* LineRenderAttribute::CloneAttribute() const {
  return new LineRenderAttribute(*this);
}

void LineRenderAttribute::Assign(const MUndoableObject* source) { AssignAttribute(*this, source); }

io::ReadError LineRenderAttribute::DoDataExchange(io::CBlock& parent, bool reading) {
  io::CBlockPtr sub(GetItemName());
  if (reading) {
    parent >> sub;
    if (!parent.Found()) return io::kReadNotFound;
  }
  io::CBlock& block = *sub;
  io::CReadError err;
  err += io::DoDataExchangeEnum(block, reading, L"LineStyle", PlotNameTables::kDefaultFallback,
                                PlotNameTables::kNumLineStyleNames,
                                PlotNameTables::LineStyleNames(), m_style);
  // Saved as a signed item although the field is unsigned.
  int width = static_cast<int>(m_width);
  err += io::DoDataExchange(block, reading, L"LineWidth", width);
  if (reading) m_width = static_cast<unsigned int>(width);
  err += io::DoDataExchangeRGB(block, reading, L"LineColor", m_color);
  if (!reading) parent << sub;
  RecordError(err);
  return err;
}
