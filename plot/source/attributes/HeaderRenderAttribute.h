#pragma once
// The fonts of the plot header: the title's and the subtitle's. Saved as
// "HeaderRenderAttribute" with the sub-blocks "TitleFont" and "SubtitleFont", each holding its
// font's own block. Fonts are copied with FontAttribute::Set.
#include "plot/BasePlotDocAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API HeaderRenderAttribute
    : public PlotAttributeImpl<HeaderRenderAttribute, BasePlotDocAttribute,
                               L"HeaderRenderAttribute", PlotAttributeDefault::kNeverFreed> {
 public:
  // The default font (Arial, black) at weight 400: title 14 points, subtitle 10 points.
  HeaderRenderAttribute();
  HeaderRenderAttribute(const HeaderRenderAttribute& other);
  HeaderRenderAttribute& operator=(const HeaderRenderAttribute& other);
  ~HeaderRenderAttribute() override;

  const FontAttribute& GetTitleFontAttribute() const { return m_titleFont; }
  FontAttribute& GetTitleFontAttributeForEdit() { return m_titleFont; }
  void SetTitleFontAttribute(const FontAttribute& font) { m_titleFont.Set(font); }
  const FontAttribute& GetSubtitleFontAttribute() const { return m_subtitleFont; }
  FontAttribute& GetSubtitleFontAttributeForEdit() { return m_subtitleFont; }
  void SetSubtitleFontAttribute(const FontAttribute& font) { m_subtitleFont.Set(font); }

  HeaderRenderAttribute* CloneAttribute() const override { return NewCopy(); }

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  FontAttribute m_titleFont;
  FontAttribute m_subtitleFont;
};
