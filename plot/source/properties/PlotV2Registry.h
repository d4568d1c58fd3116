#pragma once
// The user's plot defaults in the registry, one category per kind of plot item, below the
// module's registry root under "Report2D\VelPlot". Each category has a plain record, a reader
// (every missing value gives its built-in default), a writer (true when every write succeeded)
// and a restore that writes the built-in record(s). Nothing is cached: every call goes to the
// registry.
//
// Encodings: integers and colours (COLORREF) as integer values; booleans as 0 or 1, read as true
// only when exactly 1; strings as string values; a font as 14 values under a key of its own
// (13 LOGFONT numbers as decimal text, and "facename").
#include <memory>

#include "kxcore/string/AString.h"
#include "kxface/registry/RegistryAccess.h"
#include "plot/PlotApi.h"
#include "properties/GeneralPlotDefaults.h"
#include "win32/WinTypes.h"

class PLOT_API PlotV2Registry : public RegistryAccess {
 public:
  static constexpr int kNumCurveRows = 15;

  // One of the fifteen curve styles (key Curve\Curve<row>).
  struct CurveDefaults {
    AString m_lineStyle;  // line style name
    COLORREF m_lineColor = 0;
    int m_lineWidth = 0;
    AString m_traceType;  // trace type menu name; always written as "Continuous"
    bool m_showArrows = false;
    bool m_showSymbol = false;
    int m_symFreq = 0;   // a symbol every n points
    AString m_symStyle;  // symbol style menu name
    bool m_fillSymbol = false;
    COLORREF m_symColor = 0;
  };

  // The name selects the axis: "X", "Y1" ... "Y4", "Circular" (key Axis\<name>).
  struct AxisDefaults {
    AString m_name;
    COLORREF m_axisColor = 0;
    COLORREF m_textColor = 0;
    LOGFONTA m_textFont;
  };

  // The name selects the grid line: "Major", "Minor", "R", "X", "B", "G", "C", "A", "Nyquist".
  struct GridDefaults {
    AString m_name;
    AString m_lineStyle;  // line style name
    COLORREF m_lineColor = 0;
  };

  struct HeaderDefaults {
    COLORREF m_titleColor = 0;
    LOGFONTA m_titleFont;
    COLORREF m_subtitleColor = 0;
    LOGFONTA m_subtitleFont;
  };

  struct NoteDefaults {
    COLORREF m_noteColor = 0;
    LOGFONTA m_noteFont;
    COLORREF m_bgColor = 0;
    bool m_bgVisibility = false;
    COLORREF m_borderLineColor = 0;
    bool m_borderVisibility = false;
    int m_borderLineWidth = 0;
  };

  // The look of a table, shared by the legend and the marker tables.
  struct TableLookDefaults {
    COLORREF m_textColor = 0;
    LOGFONTA m_textFont;
    COLORREF m_textTitleColor = 0;
    LOGFONTA m_textTitleFont;
    COLORREF m_bgColor = 0;
    COLORREF m_borderLineColor = 0;
    int m_borderLineWidth = 0;
    COLORREF m_gridColor = 0;
  };

  struct LegendDefaults : TableLookDefaults {
    bool m_showTraceName = false;
    bool m_showSolutionName = false;
    bool m_showVariationKey = false;
    bool m_highlightCurveOnHover = false;
  };

  // Markers and x-markers.
  struct MarkerDefaults {
    COLORREF m_textColor = 0;
    LOGFONTA m_textFont;
    bool m_xMarkerShowIntersection = false;
    COLORREF m_xMarkerBoxBGColor = 0;
    COLORREF m_xMarkerTextColor = 0;
    LOGFONTA m_xMarkerTextFont;
    COLORREF m_xMarkerLineColor = 0;
    AString m_xMarkerLineStyle;  // line style name
    int m_xMarkerLineWidth = 0;
  };

  struct MarkerTableDefaults : TableLookDefaults {
    int m_gridLineWidth = 0;
  };

  // Stack heights in pixels.
  struct DigitalDefaults {
    COLORREF m_digitalLiteralColor = 0;
    int m_analogStackHeight = 0;
    int m_digitalStackHeight = 0;
    int m_enumStackHeight = 0;
    int m_eventStackHeight = 0;
    int m_literalStackHeight = 0;
  };

  // The data table. The text colours live in the keys of their fonts, the number format in the
  // subkey Table\Format.
  struct TableDefaults {
    int m_numRowsPerPage = 0;
    LOGFONTA m_textFont;
    COLORREF m_textColor = 0;
    LOGFONTA m_titleTextFont;
    COLORREF m_titleTextColor = 0;
    int m_borderWidth = 0;
    COLORREF m_borderColor = 0;
    int m_gridWidth = 0;
    COLORREF m_gridColor = 0;
    COLORREF m_headerBackColor = 0;
    COLORREF m_backColor = 0;
    COLORREF m_pagelinkColor = 0;
    COLORREF m_arrowColor = 0;
    int m_fieldWidth = 0;
    int m_precision = 0;
    bool m_scientificNotation = false;
    bool m_copyToClipboardWithHeader = false;
    bool m_copyToClipboardWithTabs = false;
  };

  // The process-wide object, built by the first call with the registry root of that moment.
  static PlotV2Registry& Instance();
  // Tests: drops the object, so the next Instance takes the current registry root.
  static void ResetForTests();

  ~PlotV2Registry() override;
  PlotV2Registry(const PlotV2Registry&) = delete;
  PlotV2Registry& operator=(const PlotV2Registry&) = delete;

  // The curve row must be 0 to 14 (else a check; the reader leaves the record, the writer
  // answers false).
  void ReadCurveDefaults(CurveDefaults& record, int row) const;
  bool WriteCurveDefaults(const CurveDefaults& record, int row);
  bool RestoreCurveDefaults();

  // An axis or grid name that is no built-in one (case ignored) is a check: the reader leaves
  // the record, the writer answers false and writes nothing.
  void ReadAxisDefaults(AxisDefaults& record) const;
  bool WriteAxisDefaults(const AxisDefaults& record);
  bool RestoreAxisDefaults();

  void ReadGridDefaults(GridDefaults& record) const;
  bool WriteGridDefaults(const GridDefaults& record);
  bool RestoreGridDefaults();

  void ReadHeaderDefaults(HeaderDefaults& record) const;
  bool WriteHeaderDefaults(const HeaderDefaults& record);
  bool RestoreHeaderDefaults();

  void ReadNoteDefaults(NoteDefaults& record) const;
  bool WriteNoteDefaults(const NoteDefaults& record);
  bool RestoreNoteDefaults();

  void ReadLegendDefaults(LegendDefaults& record) const;
  bool WriteLegendDefaults(const LegendDefaults& record);
  bool RestoreLegendDefaults();

  void ReadMarkerDefaults(MarkerDefaults& record) const;
  bool WriteMarkerDefaults(const MarkerDefaults& record);
  bool RestoreMarkerDefaults();

  void ReadMarkerTableDefaults(MarkerTableDefaults& record) const;
  bool WriteMarkerTableDefaults(const MarkerTableDefaults& record);
  bool RestoreMarkerTableDefaults();

  // "TooltipShowCurveName" is read but never written.
  void ReadGeneralDefaults(GeneralPlotDefaults& record) const;
  // The cursor coloured with the stored "HighlightColor" (may be null); follows every write of
  // the General defaults.
  HCURSOR GetHighlightCursor() const { return m_highlightCursor; }
  bool WriteGeneralDefaults(const GeneralPlotDefaults& record);
  bool RestoreGeneralDefaults();

  void ReadDigitalDefaults(DigitalDefaults& record) const;
  bool WriteDigitalDefaults(const DigitalDefaults& record);
  bool RestoreDigitalDefaults();

  void ReadTableDefaults(TableDefaults& record) const;
  bool WriteTableDefaults(const TableDefaults& record);
  bool RestoreTableDefaults();

  // Single values; keys are below the root ("Report2D\VelPlot").
  AString ReadText(const AString& key, const AString& valueName, const AString& defaultText) const;
  bool WriteText(const AString& key, const AString& valueName, const AString& text);
  // An integer kept as decimal text; text that is no decimal number, or one that does not fit
  // 32 bits, reads as the default.
  int ReadNumberText(const AString& key, const AString& valueName, int defaultValue) const;
  bool WriteNumberText(const AString& key, const AString& valueName, int value);
  // Every field missing or not a number takes the default's; one-byte fields keep the low
  // byte; a face name too long for its field is cut to fit (at a character boundary).
  void ReadLogFont(const AString& key, LOGFONTA& font, const LOGFONTA& defaultFont) const;
  // True when all fourteen values were written.
  bool WriteLogFont(const AString& key, const LOGFONTA& font);

  // The path handed to RegistryAccess for a key below the root.
  AString FullKey(const AString& key) const;

  // The position of the name (case ignored) in the built-in tables, or -1.
  static int FindAxisIndex(const AString& name);
  static int FindGridIndex(const AString& name);

 private:
  PlotV2Registry();
  void UpdateHighlightCursor(const GeneralPlotDefaults& record);

  AString m_root;  // "Report2D\VelPlot"
  HCURSOR m_highlightCursor = nullptr;
};
