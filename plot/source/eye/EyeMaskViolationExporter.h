#pragma once
// Writes the mask violations of every active curve of an eye plot into one tab-separated text
// file: four right-aligned columns per curve (X, Y, unit-interval index, violation type), the
// curves side by side, row k holding the k-th violation of each curve. Everything is checked
// and computed before the file is touched, and the file is written beside the target and moved
// into place once whole: a failed export leaves an existing file as it was and says why.
#include <utility>
#include <vector>

#include "eyedata/EyeMaskViolation.h"
#include "kxcore/records/LongFileName.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"

class IPlotDoc;

class PLOT_API EyeMaskViolationExporter {
 public:
  // The host's open mode of the output stream.
  static constexpr int kOpenMode = 544;
  static constexpr int kFieldWidth = 18;
  // Message posted (with the file path) when the file cannot be written.
  static constexpr int kCannotWriteMessage = 45155;
  // Message posted (with the error text) when the export is refused for another reason.
  static constexpr int kRefusedMessage = 45305;

  // The document is not owned.
  EyeMaskViolationExporter(IPlotDoc* plotDoc, const LongFileName& fileName);

  // Whether the plot holds the eye curves whose violations an export writes: the menu offers
  // the export on such a plot only.
  static bool HoldsEyeCurves(IPlotDoc& plotDoc);

  // True when the file was written whole; otherwise a message says why.
  bool Export();
  // Why the last export failed, when it can say: "Cannot open <path> for writing." or the
  // curves whose measurement could not be computed; empty otherwise.
  const AString& GetErrorText() const { return m_errorText; }

  // Per curve: its X and Y unit.
  using UnitPair = std::pair<Units::FullUnitType, Units::FullUnitType>;

  // "Lower", "Upper", "Central"; "Unknown" for any other type.
  static AString GetViolationTypeName(int type);
  // The data lines: line k holds the k-th violation of each curve (X and Y in the curve's
  // units, up to 10 significant digits), or four blank fields when it has fewer.
  static std::vector<AString> FormatDataLines(
      const std::vector<std::vector<EyeMaskViolation>>& violations,
      const std::vector<UnitPair>& units);

 private:
  // Keeps the text as the error and posts it with kRefusedMessage; answers false.
  bool Refuse(const AString& text);

  IPlotDoc* m_plotDoc;
  LongFileName m_fileName;
  AString m_errorText;
};
