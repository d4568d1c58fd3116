/*
 * Combines an overlay look, a font look and a word-wrap flag into the look of a note. Construction
 * gives the two embedded looks the note's own defaults, and both copy paths go through Set.
 */
#include "plot/NoteRenderAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"

NoteRenderAttribute::NoteRenderAttribute() : m_wordWrap(true) {
  m_overlay.SetBackgroundColor(0x0000FFFF);
  m_overlay.SetShowBackground(true);
  m_overlay.SetShowBorder(true);
  m_overlay.SetBorderLineWidth(1);
  m_font.SetFontHeightInPoints(8);
  m_font.SetFontWieght(FontAttribute::kNormal);
}

// The initializer list copies only the base and the wrap flag; without Set the overlay and font
// would keep their default-constructed state.
NoteRenderAttribute::NoteRenderAttribute(const NoteRenderAttribute& other)
    : PlotAttributeImpl(other), m_wordWrap(other.m_wordWrap) {
  Set(other);
}

NoteRenderAttribute& NoteRenderAttribute::operator=(const NoteRenderAttribute& other) {
  PlotAttributeImpl::operator=(other);
  Set(other);
  return *this;
}

NoteRenderAttribute::~NoteRenderAttribute() = default;

void NoteRenderAttribute::Set(const NoteRenderAttribute& other) {
  // Self-assignment reaches this point too and ends here with nothing changed.
  if (&other == this) return;
  m_wordWrap = other.m_wordWrap;
  SetOverlayAttribute(other.m_overlay);
  SetFontAttribute(other.m_font);
}

io::ReadError NoteRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeEmbedded(block, reading, L"NoteOverlayAttrib", m_overlay);
  err += DoDataExchangeEmbedded(block, reading, L"NoteFontAttrib", m_font);
  err += DoDataExchangeFlag(block, reading, L"WordWrap", m_wordWrap);
  return err;
}
