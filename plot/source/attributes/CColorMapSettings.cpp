#include "plot/CColorMapSettings.h"

#include <iterator>

#include "kxcore/diag/Assert.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "kxscene/render/CoreVki.h"
#include "kxvistools/vis/vis_ColorMap.h"

namespace {

const wchar_t* const kColorMapTypeNames[] = {L"Spectrum", L"Ramp", L"Uniform"};
const wchar_t* const kColorSpectrumNames[] = {L"Rainbow", L"Temperature", L"Magenta", L"Gray"};
constexpr int kNumSpectra = static_cast<int>(std::size(kColorSpectrumNames));
constexpr int kRainbowCode = 1;

void SetMapColor(vis_ColorMap& map, int index, const float rgb[3]) {
  const float one[1][3] = {{rgb[0], rgb[1], rgb[2]}};
  map.SetRGB(1, index, one);
}

}  // namespace

CColorMapSettings::CColorMapSettings()
    : m_nColorMapType(kUniform),
      m_uniformColor(0xFA0000),
      m_rampColor(0x007DFA),
      m_nColorSpectrum(kRainbowCode) {}

CColorMapSettings::~CColorMapSettings() = default;
CColorMapSettings::CColorMapSettings(const CColorMapSettings&) = default;
CColorMapSettings& CColorMapSettings::operator=(const CColorMapSettings&) = default;

bool CColorMapSettings::operator==(const CColorMapSettings& o) const {
  return m_nColorMapType == o.m_nColorMapType && m_uniformColor == o.m_uniformColor &&
         m_rampColor == o.m_rampColor && m_nColorSpectrum == o.m_nColorSpectrum;
}

void CColorMapSettings::SetColorSpectrum(int spectrum) {
  const int num = kNumSpectra;
  // clang-format off
  if (!KX_ASSERT(spectrum>=0 && spectrum<num)) return;
  // clang-format on
  m_nColorSpectrum = spectrum + 1;
}

AString CColorMapSettings::GetColorSpectrumName() const {
  if (m_nColorSpectrum < 1 || m_nColorSpectrum > kNumSpectra) return kColorSpectrumNames[0];
  return kColorSpectrumNames[m_nColorSpectrum - 1];
}

AString CColorMapSettings::GetColorMapTypeName() const {
  if (m_nColorMapType < 0 || m_nColorMapType >= static_cast<int>(std::size(kColorMapTypeNames)))
    return {};
  return kColorMapTypeNames[m_nColorMapType];
}

void CColorMapSettings::GetColorSpectrumNames(std::vector<AString>& names) {
  names.insert(names.end(), std::begin(kColorSpectrumNames), std::end(kColorSpectrumNames));
}

void CColorMapSettings::GetColorMapTypeNames(std::vector<AString>& names) {
  names.insert(names.end(), std::begin(kColorMapTypeNames), std::end(kColorMapTypeNames));
}

void CColorMapSettings::FillColorMap(vis_ColorMap& map, int numLevels) const {
  const int count = numLevels + 1;
  if (count < 1) return;
  map.SetType(1);
  if (m_nColorMapType == kSpectrum) {
    map.Ramp(count, 0, m_nColorSpectrum);
    if (m_nColorSpectrum == kRainbowCode) {
      // Rainbow runs from blue for the lowest band to red for the highest.
      std::vector<float> read(static_cast<std::size_t>(count) * 3);
      map.GetRGB(count, 0, reinterpret_cast<float(*)[3]>(read.data()));
      for (int i = 0; i < count; ++i)
        SetMapColor(map, i, &read[static_cast<std::size_t>(count - 1 - i) * 3]);
    }
    return;
  }
  if (m_nColorMapType == kRamp) {
    float ramp[3];
    core_vki::COLORREFToVkiColor(m_rampColor, ramp);
    double middle[3];
    for (int ch = 0; ch < 3; ++ch) middle[ch] = static_cast<int>(ramp[ch] * 1000.0f);
    // Two halves in thousandths: from 100 up to the ramp colour, then on to 900.
    const int halves[2] = {count / 2, count - count / 2};
    int index = 0;
    for (int h = 0; h < 2; ++h) {
      for (int j = 1; j <= halves[h]; ++j) {
        const double f = static_cast<double>(j) / halves[h];
        float rgb[3];
        for (int ch = 0; ch < 3; ++ch) {
          const double start = h == 0 ? 100.0 : middle[ch];
          const double end = h == 0 ? middle[ch] : 900.0;
          rgb[ch] = static_cast<float>(start + f * (end - start)) / 1000.0f;
        }
        SetMapColor(map, index++, rgb);
      }
    }
    return;
  }
  float uniform[3];
  core_vki::COLORREFToVkiColor(m_uniformColor, uniform);
  for (int i = 0; i < count; ++i) SetMapColor(map, i, uniform);
}

io::ReadError CColorMapSettings::DoDataExchange(io::CBlock& parent, bool reading) {
  const io::ReadError result =
      io::DoDataExchangeSubBlock(parent, reading, *this, [&](io::CBlock& block) {
        io::CReadError err;
        err += io::DoDataExchange(block, reading, L"ColorMapType", m_nColorMapType);
        unsigned long uniform = m_uniformColor;
        unsigned long ramp = m_rampColor;
        err += io::DoDataExchange(block, reading, L"UniformColor", uniform);
        err += io::DoDataExchange(block, reading, L"RampColor", ramp);
        m_uniformColor = static_cast<COLORREF>(uniform);
        m_rampColor = static_cast<COLORREF>(ramp);
        err += io::DoDataExchange(block, reading, L"ColorSpectrum", m_nColorSpectrum);
        return static_cast<io::ReadError>(err);
      });
  RecordError(result);
  return result;
}
