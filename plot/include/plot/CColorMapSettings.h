#pragma once
// How the bands between levels are coloured: by one of the toolkit's spectra, by a two-part
// ramp through one chosen colour, or uniformly in one colour. Saved as "ColorMapSettings" with
// "ColorMapType", "UniformColor", "RampColor" and "ColorSpectrum"; keys missing inside the block
// keep their values, and so do keys read outside their range (with message 45181): a type
// outside 0..2, a colour beyond 32 bits, a spectrum code that is no int.
#include <vector>

#include "kxcore/io/CStreamio_block_object.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class vis_ColorMap;

class PLOT_API CColorMapSettings : public io::CStreamio_block_object {
 public:
  enum EColorMapType { kSpectrum = 0, kRamp = 1, kUniform = 2 };
  static constexpr int kNumColorMapTypes = 3;
  static constexpr int kNumColorSpectra = 4;

  CColorMapSettings();  // uniform, 0xFA0000 uniform, 0x007DFA ramp, spectrum 1 ("Rainbow")
  CColorMapSettings(const CColorMapSettings& other);
  CColorMapSettings& operator=(const CColorMapSettings& other);
  ~CColorMapSettings() override;
  // All four fields equal.
  bool operator==(const CColorMapSettings& other) const;

  int GetColorMapType() const { return m_nColorMapType; }
  void SetColorMapType(int type) { m_nColorMapType = type; }
  COLORREF GetUniformColor() const { return m_uniformColor; }
  void SetUniformColor(COLORREF color) { m_uniformColor = color; }
  COLORREF GetRampColor() const { return m_rampColor; }
  void SetRampColor(COLORREF color) { m_rampColor = color; }
  // The stored spectrum code, 1 "Rainbow" to 4 "Gray".
  int GetColorSpectrum() const { return m_nColorSpectrum; }
  // By the menus' index 0..3; another index is reported and changes nothing.
  void SetColorSpectrum(int spectrum);

  // "Rainbow" for a code that is none of 1..4.
  AString GetColorSpectrumName() const;
  // "Uniform" for a type outside 0..2, as FillColorMap treats it.
  AString GetColorMapTypeName() const;
  static void GetColorSpectrumNames(std::vector<AString>& names);
  static void GetColorMapTypeNames(std::vector<AString>& names);

  // Fills the map with levels + 1 colours (none for a negative number of levels).
  void FillColorMap(vis_ColorMap& map, int levels) const;

  AString GetItemName() const override { return L"ColorMapSettings"; }
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  int m_nColorMapType;
  COLORREF m_uniformColor;
  COLORREF m_rampColor;
  int m_nColorSpectrum;
};
