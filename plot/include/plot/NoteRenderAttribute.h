#pragma once
// The look of a note: its box (an overlay look), its font and whether its text wraps. Saved
// as "NoteRenderAttribute" with the sub-blocks "NoteOverlayAttrib" and "NoteFontAttrib" (each
// holding its attribute's own block), then "WordWrap". The margin is the same for every note.
#include "plot/BasePlotDocAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/OverlayRenderAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API NoteRenderAttribute
    : public PlotAttributeImpl<NoteRenderAttribute, BasePlotDocAttribute, L"NoteRenderAttribute",
                               PlotAttributeDefault::kNeverFreed> {
 public:
  // A yellow box with a black border 1 wide, an 8-point weight-400 font, word wrap on.
  NoteRenderAttribute();
  NoteRenderAttribute(const NoteRenderAttribute& other);
  NoteRenderAttribute& operator=(const NoteRenderAttribute& other);
  ~NoteRenderAttribute() override;

  const OverlayRenderAttribute& GetOverlayAttribute() const { return m_overlay; }
  OverlayRenderAttribute& GetOverlayAttributeForEdit() { return m_overlay; }
  void SetOverlayAttribute(const OverlayRenderAttribute& overlay) { m_overlay = overlay; }
  const FontAttribute& GetFontAttribute() const { return m_font; }
  FontAttribute& GetFontAttributeForEdit() { return m_font; }
  void SetFontAttribute(const FontAttribute& font) { m_font.Set(font); }
  bool GetWordWrap() const { return m_wordWrap; }
  int GetMargin() const { return kMargin; }

  NoteRenderAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  static constexpr int kMargin = 150;

  // Word wrap, the overlay and the font of the other note.
  void Set(const NoteRenderAttribute& other);

  OverlayRenderAttribute m_overlay;
  FontAttribute m_font;
  bool m_wordWrap;
};
