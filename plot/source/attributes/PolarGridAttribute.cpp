/*
 * Sets the default look of the polar and Smith grid lines and exchanges it with a tree of optional
 * sub-blocks. DoDataExchangeFields builds small lambdas that know which font and line belong
 * together, and ExchangeOptionalSubBlock runs each on its own sub-block, nesting once more for the
 * impedance and admittance pairs.
 */
#include "plot/PolarGridAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_ptr.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/PlotType.h"

namespace {

void SolidLine(LineRenderAttribute& line, COLORREF color) {
  line.SetStyle(LINESTYLE_SOLID);
  line.SetWidth(1);
  line.SetColor(color);
}

// A grid family's sub-block: missing on reading it is skipped without an error.
template <class Fields>
io::ReadError ExchangeOptionalSubBlock(io::CBlock& parent, bool reading, const wchar_t* name,
                                       Fields&& fields) {
  io::CBlockPtr sub(name);
  if (reading) {
    parent >> sub;
    if (!parent.Found()) {
      // Clears the miss on the parent, so that an absent optional block does not count against
      // whatever is read from it next.
      parent.ResetFound();
      return io::kReadOK;
    }
  }
  // On reading, the sub-block has been filled from the parent by now; on writing, the fields must
  // go in before the parent takes it.
  io::ReadError result = fields(*sub);
  if (!reading) parent << sub;
  return result;
}

}  // namespace

PolarGridAttribute::PolarGridAttribute() : m_plotType(kPTPolarPlot), m_showGridLabels(true) {
  SolidLine(m_circleLine, 0x00969696);
  SolidLine(m_angleLine, 0x00787878);
  // In COLORREF order R is blue 120 and green 120, and X adds red 50; G is green 120 and red 120,
  // and B adds blue 50.
  SolidLine(m_impedanceRLine, 0x00787800);
  SolidLine(m_impedanceXLine, 0x00787832);
  SolidLine(m_admittanceGLine, 0x00007878);
  SolidLine(m_admittanceBLine, 0x00327878);
}

PolarGridAttribute::~PolarGridAttribute() = default;

io::ReadError PolarGridAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeFlag(block, reading, L"ShowGridLabels", m_showGridLabels);
  auto fontAndLine = [reading](FontAttribute& font, LineRenderAttribute& line) {
    // This lambda runs after fontAndLine has returned, so it holds its own copy of the flag and
    // refers to the caller's font and line objects.
    return [&font, &line, reading](io::CBlock& sub) {
      io::CReadError e;
      e += font.DoDataExchange(sub, reading);
      e += line.DoDataExchange(sub, reading);
      return static_cast<io::ReadError>(e);
    };
  };
  err += ExchangeOptionalSubBlock(block, reading, L"CircleGrid",
                                  fontAndLine(m_circleFont, m_circleLine));
  err += ExchangeOptionalSubBlock(block, reading, L"AngleGrid", [&](io::CBlock& sub) {
    return m_angleLine.DoDataExchange(sub, reading);
  });
  // A Smith grid's pair of line families, each in a sub-block of its own.
  auto pair = [&](const wchar_t* first, FontAttribute& firstFont, LineRenderAttribute& firstLine,
                  const wchar_t* second, FontAttribute& secondFont,
                  LineRenderAttribute& secondLine) {
    // The two names are copied because the pointer parameters are gone when the lambda runs; the
    // fonts and lines are references to members and stay valid.
    return [&, first, second](io::CBlock& sub) {
      io::CReadError e;
      e += ExchangeOptionalSubBlock(sub, reading, first, fontAndLine(firstFont, firstLine));
      e += ExchangeOptionalSubBlock(sub, reading, second, fontAndLine(secondFont, secondLine));
      return static_cast<io::ReadError>(e);
    };
  };
  // If the outer block is missing, neither family is read; if only one inner block is missing, the
  // other still loads.
  err += ExchangeOptionalSubBlock(block, reading, L"ImpedanceGrid",
                                  pair(L"ImpedanceRGrid", m_impedanceRFont, m_impedanceRLine,
                                       L"ImpedanceXGrid", m_impedanceXFont, m_impedanceXLine));
  // The spelling is part of the saved format. A corrected name would find nothing in existing
  // projects, and since a missing block is no error, the loss would go unnoticed.
  err += ExchangeOptionalSubBlock(block, reading, L"AdimittanceGrid",
                                  pair(L"AdimittanceGGrid", m_admittanceGFont, m_admittanceGLine,
                                       L"AdimittanceBGrid", m_admittanceBFont, m_admittanceBLine));
  return err;
}
