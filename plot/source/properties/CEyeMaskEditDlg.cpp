/*
 * Edits a working copy of an eye mask whose limits and points are kept in SI units and shown in
 * the mask's own X and Y units. Limits pass through LoadLimits, the dialog data exchange and
 * ApplyLimits; points go from the definition to the grid and come back through the dataset editor.
 * Import reloads limits, column titles and points from the definition, while OK and export first
 * write the typed limits into it. Conversions use the units the definition has at that moment, so
 * shown values must be reloaded when it is replaced.
 */
#include "properties/CEyeMaskEditDlg.h"

#include <memory>
#include <string>

#include "attributes/CEyeMaskDatasetOwner.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/records/LongFileName.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxface/desktop/IDesign.h"
#include "kxface/desktop/IDesktop.h"
#include "kxfacekit/dataset/CDatasetDetailDialog.h"
#include "mfc/dlg/CFileDialog.h"
#include "mfc/dlg/DDX.h"
#include "plot/EyeMaskFile.h"

// The check box has its own handler because the limit fields are enabled or greyed as soon as it
// is clicked.
BEGIN_MESSAGE_MAP(CEyeMaskEditDlg, CDialog)
ON_BN_CLICKED(CEyeMaskEditDlg::kImportID, OnImportMask)
ON_BN_CLICKED(CEyeMaskEditDlg::kExportID, OnExportMask)
ON_BN_CLICKED(CEyeMaskEditDlg::kEditPointsID, OnEditPoints)
ON_BN_CLICKED(CEyeMaskEditDlg::kShowLimitsID, OnAddLimits)
END_MESSAGE_MAP()

namespace {

// An unknown unit gives an empty text, which the constructor takes as "show no unit label".
AString UnitText(Units::FullUnitType unit) {
  const UnitDefinition* definition = Units::GetUnitDef(unit);
  return definition != nullptr ? definition->GetUnitString() : AString();
}

CString Narrow(const AString& text) { return CString(text.ToUtf8().c_str()); }

// The open or save dialog of mask files.
std::unique_ptr<CFileDialog> MaskFileDialog(bool open) {
  const std::string filter = AString(EyeMaskFile::kFilter).ToUtf8();
  const std::string extension = AString(EyeMaskFile::kDefaultExtension).ToUtf8();
  // Opening demands an existing file; saving asks before it overwrites one.
  auto dialog = std::make_unique<CFileDialog>(
      open ? TRUE : FALSE, extension.c_str(), nullptr,
      open ? (OFN_HIDEREADONLY | OFN_FILEMUSTEXIST) : (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT),
      filter.c_str());
  return dialog;
}

// Empty without a desktop, which leaves the choice of start folder to the file dialog.
std::string DesktopDirectory() {
  const IDesktop* desktop = GetGlobalIDesktop();
  return desktop != nullptr ? desktop->GetWorkingDirectory().ToUtf8() : std::string();
}

// The chosen path of a file dialog run in the desktop's directory; empty when cancelled.
AString ChooseMaskFile(bool open) {
  // The dialog structure takes a bare pointer into this string, so it must stay alive until
  // DoModal returns; a temporary would leave the pointer dangling.
  const std::string directory = DesktopDirectory();
  std::unique_ptr<CFileDialog> dialog = MaskFileDialog(open);
  dialog->m_ofn.lpstrInitialDir = directory.c_str();
  if (dialog->DoModal() != IDOK) return AString();
  return AString::FromUtf8(dialog->GetPathName().GetString());
}

}  // namespace

// The limits and the unit label are set before the window exists, so that the first data exchange
// in OnInitDialog has them to show. With a Y unit written "mV" the label reads "[mV]".
CEyeMaskEditDlg::CEyeMaskEditDlg(IDesign* design, const EyeMaskDefinition& mask, CWnd* parent)
    : CDialog(kDialogID, parent), m_pDesign(design), m_maskDefinition(mask) {
  LoadLimits();
  const AString yUnit = UnitText(m_maskDefinition.GetYUnits());
  if (!yUnit.IsEmpty()) m_unitsLabel = Narrow(L"[" + yUnit + L"]");
}

CEyeMaskEditDlg::~CEyeMaskEditDlg() = default;

void CEyeMaskEditDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kPointGridID, m_pointGrid);
  // The check box comes before the limit texts: when a text does not parse, the exchange stops
  // there, but m_showLimits already has its new value.
  DDX_Check(dx, kShowLimitsID, m_showLimits);
  DDX_Text(dx, kUpperLimitID, m_upperLimit);
  DDX_Text(dx, kLowerLimitID, m_lowerLimit);
  DDX_Text(dx, kUnitsLabelID, m_unitsLabel);
}

BOOL CEyeMaskEditDlg::OnInitDialog() {
  // Must come first: the base class runs the data exchange that attaches m_pointGrid to its
  // control, and the grid calls below need that.
  CDialog::OnInitDialog();
  m_pointGrid.MakeReadOnly();
  ResetColumnTitles();
  FillPointGrid();
  EnableLimitEdits(m_showLimits);
  // FALSE tells Windows not to set the focus to the first control itself.
  return FALSE;
}

void CEyeMaskEditDlg::OnOK() {
  if (!UpdateData(TRUE)) return;  // a limit that is not a number keeps the dialog open
  ApplyLimits();
  EndDialog(IDOK);
}

// Fills the dialog's fields from the definition, converting from SI to the Y unit: 0.25 V shows as
// 250 when that unit is mV. The controls change only with the next UpdateData(FALSE).
void CEyeMaskEditDlg::LoadLimits() {
  const Units::FullUnitType y = m_maskDefinition.GetYUnits();
  m_showLimits = m_maskDefinition.GetShowLimits() ? 1 : 0;
  m_upperLimit = Units::ConvertFromSI(m_maskDefinition.GetUpperLimit(), y);
  m_lowerLimit = Units::ConvertFromSI(m_maskDefinition.GetLowerLimit(), y);
}

// The way back from LoadLimits, reading the members, so UpdateData(TRUE) has to run first. With
// the box unchecked only the flag is cleared; the definition keeps its earlier limits and typed
// values are dropped.
void CEyeMaskEditDlg::ApplyLimits() {
  if (m_showLimits != 1) {
    m_maskDefinition.SetShowLimits(false);
    return;
  }
  const Units::FullUnitType y = m_maskDefinition.GetYUnits();
  m_maskDefinition.SetShowLimits(true);
  m_maskDefinition.SetLimits(Units::ConvertToSI(m_upperLimit, y),
                             Units::ConvertToSI(m_lowerLimit, y));
}

void CEyeMaskEditDlg::EnableLimitEdits(BOOL enable) {
  // GetDlgItem gives null when the control does not exist, for instance before the window is
  // created.
  for (int id : {kUpperLimitID, kLowerLimitID})
    if (CWnd* edit = GetDlgItem(id)) edit->EnableWindow(enable);
}

void CEyeMaskEditDlg::OnAddLimits() {
  UpdateData(TRUE);
  EnableLimitEdits(m_showLimits);
}

// The parts are joined without a space: type name "Voltage" and unit text "mV" give "Voltage[mV]",
// and a unit without a text gives the type name alone.
AString CEyeMaskEditDlg::MakeUnitColumnTitle(Units::FullUnitType unit) {
  const UnitDefinition* pUdef = Units::GetUnitDef(unit);
  if (!KX_ASSERT_TEXT(pUdef, "pUdef")) return L"X";
  AString title = Units::GetUnitTypeString(pUdef->GetUnitType());
  if (title.IsEmpty()) title = L"X";
  const AString text = pUdef->GetUnitString();
  if (!text.IsEmpty()) title += L"[" + text + L"]";
  return title;
}

void CEyeMaskEditDlg::GetColumnTitles(AString& xTitle, AString& yTitle) const {
  xTitle = MakeUnitColumnTitle(m_maskDefinition.GetXUnits());
  yTitle = MakeUnitColumnTitle(m_maskDefinition.GetYUnits());
}

void CEyeMaskEditDlg::ResetColumnTitles() {
  AString xTitle, yTitle;
  GetColumnTitles(xTitle, yTitle);
  m_pointGrid.ResetColumnTitle(0, Narrow(xTitle));
  m_pointGrid.ResetColumnTitle(1, Narrow(yTitle));
}

void CEyeMaskEditDlg::FillPointGrid() {
  // Deletes from the last row up, so the numbers of the rows still to go do not shift.
  for (long row = m_pointGrid.GetNumRows() - 1; row >= 0; --row) m_pointGrid.DeleteRow(row);
  const auto& points = m_maskDefinition.GetMaskPoints();
  m_pointGrid.SetNumRows(static_cast<long>(points.size()));
  const Units::FullUnitType x = m_maskDefinition.GetXUnits();
  const Units::FullUnitType y = m_maskDefinition.GetYUnits();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const long row = static_cast<long>(i);
    // Fifteen significant digits hide binary rounding noise: 0.1 shows as "0.1", not as
    // 0.10000000000000001.
    m_pointGrid.SetCellText(
        row, 0, Narrow(AString::Format(L"%-.15g", Units::ConvertFromSI(points[i].first, x))));
    m_pointGrid.SetCellText(
        row, 1, Narrow(AString::Format(L"%-.15g", Units::ConvertFromSI(points[i].second, y))));
  }
}

// Replaces the whole polygon with points given in the mask's X and Y units, converting each
// coordinate back to SI. The grid is not touched; the caller refills it.
void CEyeMaskEditDlg::SetPointsFromDisplay(const std::vector<std::pair<double, double>>& points) {
  std::vector<EyeMaskDefinition::MaskPoint> si;
  si.reserve(points.size());
  const Units::FullUnitType x = m_maskDefinition.GetXUnits();
  const Units::FullUnitType y = m_maskDefinition.GetYUnits();
  for (const auto& [px, py] : points)
    si.emplace_back(Units::ConvertToSI(px, x), Units::ConvertToSI(py, y));
  m_maskDefinition.SetMaskPoints(si);
}

// Converts the points to display units, runs the dataset editor on them and takes the result back
// on OK. The editor works on its own dataset, so a cancel leaves the mask as it was.
void CEyeMaskEditDlg::OnEditPoints() {
  const Units::FullUnitType x = m_maskDefinition.GetXUnits();
  const Units::FullUnitType y = m_maskDefinition.GetYUnits();
  const UnitDefinition* xUdef = Units::GetUnitDef(x);
  const UnitDefinition* yUdef = Units::GetUnitDef(y);
  if (!KX_ASSERT_TEXT(xUdef, "xUdef") || !KX_ASSERT_TEXT(yUdef, "yUdef")) return;
  AString xTitle, yTitle;
  GetColumnTitles(xTitle, yTitle);
  // Gives the editor the column units and titles. It is passed by address below, so it has to live
  // until the editor is done.
  CEyeMaskDatasetOwner owner(xUdef->GetUnitString(), xTitle, yUdef->GetUnitString(), yTitle);

  geom::Dataset::XYData shown;
  for (const auto& [px, py] : m_maskDefinition.GetMaskPoints())
    shown.emplace_back(xUdef->ConvertFromSI(px), yUdef->ConvertFromSI(py));
  geom::Dataset dataset;
  dataset.SetData(shown);

  DatasetManager* manager = m_pDesign != nullptr ? m_pDesign->GetDatasetManager() : nullptr;
  IProject* project = m_pDesign != nullptr ? m_pDesign->GetProject() : nullptr;
  CDatasetDetailDialog editor(1, manager, project, nullptr, nullptr, dataset, nullptr, &owner, true,
                              nullptr, false, AString());
  if (editor.DoModal() != IDOK) return;
  geom::Dataset::XYData edited;
  editor.GetXYData(edited);
  SetPointsFromDisplay(edited);
  FillPointGrid();
}

void CEyeMaskEditDlg::OnImportMask() {
  const AString path = ChooseMaskFile(true);
  if (!path.IsEmpty()) {
    // The mask is read into a copy and taken only when it read whole.
    if (EyeMaskFile::Import(m_maskDefinition, LongFileName(path)) == io::kReadOK) {
      // Order matters: the members are loaded from the imported mask before UpdateData(FALSE)
      // copies them to the controls. The other way round the old limits would stay on screen.
      LoadLimits();
      UpdateData(FALSE);
      ResetColumnTitles();
      FillPointGrid();
    }
  }
  // Setting the check box from code sends no click message, so OnAddLimits does not run and the
  // fields are enabled here.
  EnableLimitEdits(m_showLimits);
}

void CEyeMaskEditDlg::OnExportMask() {
  // Fetches the typed limits; one that is not a number ends the export before a file is asked for.
  if (!UpdateData(TRUE)) return;
  const AString path = ChooseMaskFile(false);
  if (path.IsEmpty()) return;
  ApplyLimits();  // the file takes the limits shown
  EyeMaskFile::Export(m_maskDefinition, LongFileName(path));
}
