/*
 * Renders the stored table look as a single line of key=value text. Values joined by a slash share
 * one key, such as the border's colour and width. The font face goes through Quote, so a line
 * break in it cannot split the line.
 */
#include "kxpost/datadump/CDataTableAttributeForDataDump.h"

#include "kxpost/datadump/DataDumpText.h"

using namespace datadump_text;

AString CDataTableAttributeForDataDump::ToText() const {
  return AString(L"TableAttribute background=") + Color(m_background) + L" border=" +
         Color(m_borderColor) + L"/" + Int(m_borderWidth) + L" grid=" + Color(m_gridColor) + L"/" +
         Int(m_gridWidth) + L" font=" + Quote(m_fontFace) + L"/" + Int(m_fontSize) +
         L" Transpose=" + Bool(m_transpose) + L" ShowGlobalMinMax=" + Bool(m_showGlobalMinMax) +
         L" ShowLocalMinMax=" + Bool(m_showLocalMinMax) + L" ShowPareTo=" + Bool(m_showPareTo) +
         L" ShowTraceName=" + Bool(m_showTraceName) + L" ShowSolutionName=" +
         Bool(m_showSolutionName) + L" ShowVariationKey=" + Bool(m_showVariationKey) +
         L" NumDataPerPage=" + Int(m_numDataPerPage);
}
