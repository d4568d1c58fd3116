/*
 * Turns a choice of colour scheme into the entries of a toolkit colour map: a toolkit spectrum, a
 * ramp through one colour, or one colour throughout. The type alone decides which of the other
 * settings FillColorMap uses, yet all of them are compared and saved, so those not in use survive
 * a save. The stored spectrum is the toolkit's own code, while callers choose it by its position
 * in the name list.
 */
#include "plot/CColorMapSettings.h"

#include <memory>

#include "attributes/SavedSettingRanges.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "kxscene/render/CoreVki.h"
#include "kxvistools/vis/vis_ColorMap.h"
#include "plot/SettingRanges.h"

namespace {

const wchar_t* const kColorMapTypeNames[CColorMapSettings::kNumColorMapTypes] = {
    L"Spectrum", L"Ramp", L"Uniform"};
const wchar_t* const kColorSpectrumNames[CColorMapSettings::kNumColorSpectra] = {
    L"Rainbow", L"Temperature", L"Magenta", L"Gray"};
// Entry i is the code for name i of kColorSpectrumNames, so the two arrays have to be reordered
// together.
const int kColorSpectrumCodes[CColorMapSettings::kNumColorSpectra] = {
    vis_ColorMap::kRainbow, vis_ColorMap::kTemperature, vis_ColorMap::kMagenta,
    vis_ColorMap::kGray};

// The ramp runs per channel through 100, the ramp colour and 900 thousandths; the first half
// ends on the ramp colour, the second on light grey.
void FillRamp(vis_ColorMap& map, int count, COLORREF rampColor) {
  float ramp[3];
  core_vki::COLORREFToVkiColor(rampColor, ramp);
  int middle[3];
  for (int ch = 0; ch < 3; ++ch) middle[ch] = static_cast<int>(ramp[ch] * 1000.0f);
  // An odd count gives the spare entry to the second half: 11 entries split into 5 and 6. A count
  // of 1 gives 0 and 1, so the first loop does not run and nothing is divided by zero.
  const int firstHalf = count / 2;
  const int halves[2] = {firstHalf, count - firstHalf};
  int index = 0;
  for (int h = 0; h < 2; ++h) {
    for (int j = 1; j <= halves[h]; ++j) {
      float rgb[1][3];
      for (int ch = 0; ch < 3; ++ch) {
        const double start = h == 0 ? 100 : middle[ch];
        const double end = h == 0 ? middle[ch] : 900;
        // j starts at 1, so a half ends exactly on its end value but never holds its start. With a
        // channel at 500 and halves of 5 and 6, the entries run 0.18, 0.26 up to 0.5, then from
        // about 0.567 up to 0.9.
        const double step = static_cast<double>(j) / halves[h];
        rgb[0][ch] = static_cast<float>(start + step * (end - start)) / 1000.0f;
      }
      map.SetRGB(1, index++, rgb);
    }
  }
}

}  // namespace

// COLORREF keeps red in the low byte, so 0xFA0000 is a blue of 250 and 0x007DFA is red 250 with
// green 125, an orange.
CColorMapSettings::CColorMapSettings()
    : m_nColorMapType(kUniform),
      m_uniformColor(0xFA0000),
      m_rampColor(0x007DFA),
      m_nColorSpectrum(vis_ColorMap::kRainbow) {}

CColorMapSettings::CColorMapSettings(const CColorMapSettings& other) = default;

CColorMapSettings& CColorMapSettings::operator=(const CColorMapSettings& other) = default;

CColorMapSettings::~CColorMapSettings() = default;

// Settings the current type does not use count too: two uniform maps with different ramp colours
// are unequal.
bool CColorMapSettings::operator==(const CColorMapSettings& other) const {
  return m_nColorMapType == other.m_nColorMapType && m_uniformColor == other.m_uniformColor &&
         m_rampColor == other.m_rampColor && m_nColorSpectrum == other.m_nColorSpectrum;
}

// Takes a position in the name list, not a toolkit code; a position out of range leaves the
// spectrum as it was.
void CColorMapSettings::SetColorSpectrum(int spectrum) {
  constexpr int num = kNumColorSpectra;
  // clang-format off
  if (!KX_ASSERT(spectrum>=0 && spectrum<num)) return;
  // clang-format on
  m_nColorSpectrum = kColorSpectrumCodes[spectrum];
}

AString CColorMapSettings::GetColorSpectrumName() const {
  for (int i = 0; i < kNumColorSpectra; ++i)
    if (kColorSpectrumCodes[i] == m_nColorSpectrum) return kColorSpectrumNames[i];
  // A code read from a block may match no entry; the first name stands in for it.
  return kColorSpectrumNames[0];
}

AString CColorMapSettings::GetColorMapTypeName() const {
  const bool known = m_nColorMapType >= 0 && m_nColorMapType < kNumColorMapTypes;
  return kColorMapTypeNames[known ? m_nColorMapType : kUniform];
}

// Appends without clearing, in the order of the positions SetColorSpectrum takes.
void CColorMapSettings::GetColorSpectrumNames(std::vector<AString>& names) {
  for (const wchar_t* name : kColorSpectrumNames) names.emplace_back(name);
}

void CColorMapSettings::GetColorMapTypeNames(std::vector<AString>& names) {
  for (const wchar_t* name : kColorMapTypeNames) names.emplace_back(name);
}

void CColorMapSettings::FillColorMap(vis_ColorMap& map, int levels) const {
  // One entry more than there are levels: 10 levels give 11 entries.
  const int count = levels + 1;
  map.SetType(1);
  if (count <= 0) return;
  if (m_nColorMapType == kSpectrum) {
    map.Ramp(count, 0, m_nColorSpectrum);
    if (m_nColorSpectrum == vis_ColorMap::kRainbow) {
      auto colors = std::make_unique<float[][3]>(static_cast<std::size_t>(count));
      map.GetRGB(count, 0, colors.get());
      // The rainbow is stored reversed: with 5 entries, entry 0 takes colour 4 and entry 4 takes
      // colour 0. Reading from a copy is needed, as writing in place would overwrite colours still
      // to be moved.
      for (int i = 0; i < count; ++i) map.SetRGB(1, i, &colors[count - 1 - i]);
    }
  } else if (m_nColorMapType == kRamp) {
    FillRamp(map, count, m_rampColor);
  } else {
    // A type outside the known ones ends up here as well, in step with GetColorMapTypeName, which
    // names it as uniform.
    float uniform[1][3];
    core_vki::COLORREFToVkiColor(m_uniformColor, uniform[0]);
    for (int i = 0; i < count; ++i) map.SetRGB(1, i, uniform);
  }
}

io::ReadError CColorMapSettings::DoDataExchange(io::CBlock& block, bool reading) {
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    io::CReadError err;
    unsigned long uniform = m_uniformColor;
    unsigned long ramp = m_rampColor;
    // The colours are saved as 64-bit items; they read as the 32-bit colours they are.
    constexpr SavedRange<unsigned long> kColor = {.min = SettingRanges::kColor.min,
                                                  .max = SettingRanges::kColor.max};
    err += DoDataExchangeInRange(sub, reading, L"ColorMapType", m_nColorMapType,
                                 {.min = 0, .max = kNumColorMapTypes - 1});
    err += DoDataExchangeInRange(sub, reading, L"UniformColor", uniform, kColor);
    err += DoDataExchangeInRange(sub, reading, L"RampColor", ramp, kColor);
    // Any code is kept: one that names no spectrum is handed to the toolkit as it is.
    err += DoDataExchangeInRange(sub, reading, L"ColorSpectrum", m_nColorSpectrum,
                                 SettingRanges::kAnyInt);
    m_uniformColor = static_cast<COLORREF>(uniform);
    m_rampColor = static_cast<COLORREF>(ramp);
    return err;
  });
}
