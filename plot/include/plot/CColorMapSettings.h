#pragma once
// How the bands between levels are coloured: by a spectrum of the toolkit, by a ramp from dark
// through one chosen colour to light grey, or in one colour. Fills a toolkit colour map with
// one colour more than there are levels. Saved as "ColorMapSettings".
#include <vector>

#include "kxcore/io/CStreamio_block_object.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class vis_ColorMap;

class PLOT_API CColorMapSettings : public io::CStreamio_block_object {
 public:
  // Map types.
  static constexpr int kSpectrum = 0;
  static constexpr int kRamp = 1;
  static constexpr int kUniform = 2;

  // Uniform, 0xFA0000; ramp colour 0x007DFA; spectrum "Rainbow".
  CColorMapSettings();
  ~CColorMapSettings() override;
  CColorMapSettings(const CColorMapSettings&);
  CColorMapSettings& operator=(const CColorMapSettings&);
  bool operator==(const CColorMapSettings& other) const;
  bool operator!=(const CColorMapSettings& other) const { return !(*this == other); }

  int GetColorMapType() const { return m_nColorMapType; }
  void SetColorMapType(int type) { m_nColorMapType = type; }
  COLORREF GetUniformColor() const { return m_uniformColor; }
  void SetUniformColor(COLORREF color) { m_uniformColor = color; }
  COLORREF GetRampColor() const { return m_rampColor; }
  void SetRampColor(COLORREF color) { m_rampColor = color; }
  // The spectrum code, 1 to 4.
  int GetColorSpectrum() const { return m_nColorSpectrum; }
  // By menu index 0 to 3 (codes 1 to 4); another index is reported and changes nothing.
  void SetColorSpectrum(int spectrum);

  // "Rainbow" for a code that is none of 1 to 4.
  AString GetColorSpectrumName() const;
  // "" for a type outside 0 to 2.
  AString GetColorMapTypeName() const;
  static void GetColorSpectrumNames(std::vector<AString>& names);
  static void GetColorMapTypeNames(std::vector<AString>& names);

  // Fills `map` with numLevels + 1 colours, numbered from 0.
  void FillColorMap(vis_ColorMap& map, int numLevels) const;

  AString GetItemName() const override { return L"ColorMapSettings"; }
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  int m_nColorMapType;
  COLORREF m_uniformColor;
  COLORREF m_rampColor;
  int m_nColorSpectrum;
};
