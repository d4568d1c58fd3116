#pragma once
// The base of every property server of the plot. It holds the document, the edited item's data
// source (none for servers that edit only attributes) and the drawing that shows the item and
// owns the server (none for plot-wide servers), and fixes how a batch of edited rows is
// applied: to a clone of the data source and to clones of the edited attributes, each clone
// validated, then committed with undo into the host command, which is marked in the plot's
// change record. Item servers fill in the listing, the attributes they edit and how rows
// change a clone.
#include <functional>
#include <vector>

#include "kxface/prop/PropFlag.h"
#include "kxface/prop/PropName.h"
#include "plot/ELineStyle.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/PlotApi.h"
#include "plot/PropertyTabType.h"

class BasePlotDrawing;
class CPlotVelmarCommandInfo;
class CTableRenderAttribute;
class FontAttribute;
class IPlotAttribute;
class IPlotDataSource;
class IPlotDoc;
class IPlotDrawing;
class MUndoableObject;
class Property;
class SettingRange;

class PLOT_API CPlotPropertyServer : public IPlotPropertyServer {
 public:
  using Props = std::vector<Property*>;
  // Every server names its tabs by the shared tab types (kGridTab, ...).
  using enum PropertyTab::Type;

  CPlotPropertyServer(IPlotDoc* doc, IPlotDataSource* source, BasePlotDrawing* drawing);
  // A property editor still showing the server lets it go first.
  ~CPlotPropertyServer() override;
  CPlotPropertyServer(const CPlotPropertyServer&) = delete;
  CPlotPropertyServer& operator=(const CPlotPropertyServer&) = delete;

  // --- IPropServer
  // Adds the server to the editor's tab of each of its tab types; true when the editor took it
  // on every one.
  bool AddToTabs(IPropEditor& editor) override;
  bool ApplyPropChanges(PropChanges& propChanges, IVelmarCommand* command, int tabType) override;
  // Whether ListProps into a fresh list (no context, listAll false) yields a row of the name.
  bool DoesPropExist(const AString& name) override;
  // The owner's name, a colon and the data source's name.
  AString GetDisplayName() const override;

  // --- IPlotPropertyServer
  int AppendPropServerInfo(PropServerTabs& servers) override;

  // --- What item servers fill in
  // Rows to a clone of the data source; sets checkNames when it changed the item's name.
  virtual bool ApplyToDataSourceCloneOfTab(bool& checkNames, IPlotDataSource& clone,
                                           const Props& props, int tabType);
  // Rows to a clone of one edited attribute.
  virtual bool ApplyToAttributeOfTab(IPlotAttribute& clone, const Props& props,
                                     CPlotVelmarCommandInfo* record, long ownerID, int tabType);
  virtual bool ApplyToAttributeOfTabWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                                const Props& props, CPlotVelmarCommandInfo* record,
                                                long ownerID, int tabType);
  virtual void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) = 0;
  // Appends the attributes the server edits, fetched for edit; answers the list's size.
  virtual int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes);
  // A further check of a changed clone of the data source.
  virtual bool CheckDataSourceClone(IPlotDataSource& clone);
  // True keeps tab flag 0x40 off the tab's record.
  virtual bool OmitsTabFlag(int tabType);
  // The tab types the server serves, in order; answers the count.
  virtual int CollectTabTypes(std::vector<int>& tabTypes) = 0;

  // --- Recurring rows
  // A font button (button text empty, flags 256) over a copy of the font and its colour.
  static void AddFontButtonProp(PropList& list, const FontAttribute& font, const PropName& name);
  // From a font button row: the font with escapement, orientation, underline and strike-out
  // cleared, and the colour; false (nothing changed) for another row.
  static bool ApplyFontButtonProp(FontAttribute& font, const Property& row);
  // An integer-valued number row without unit.
  static void AddIntNumberProp(PropList& list, int value, const PropName& name, PropFlags flags);
  // The number of a number row truncated toward zero; false for another row.
  static bool GetIntFromNumberProp(int& value, const Property& row);
  // The setting of a number row when its range takes it; false for another row, and false with
  // the range's message posted for a number outside it or a fraction.
  static bool GetSettingFromNumberProp(int& value, const Property& row, const SettingRange& range);
  // A line width from a number row (SettingRanges::kLineWidth): every server that edits a
  // line width keeps this one rule.
  static bool GetLineWidthFromNumberProp(unsigned& width, const Property& row);
  // The six rows of a table's look, in this order: a font button of the body font named as
  // given, "Back Color", "Border Color", "Border Width", "Grid Color", "Grid Line Width".
  static void AddTableLookProps(PropList& list, const CTableRenderAttribute& table,
                                const AString& fontName);
  // One row of those six (TableLookRow), by id, into the table (a row without id by its label,
  // the font row by the name given); false for another row. A row of the wrong kind fails its
  // check and changes nothing; applied tells whether the row changed the table (a width only
  // when the line width's range takes it).
  static bool ApplyTableLookProp(CTableRenderAttribute& table, const Property& row,
                                 const AString& fontName, bool& applied);
  // A menu of the nine line style names.
  static void AddLineStyleMenuProp(PropList& list, ELineStyle style, const PropName& name,
                                   PropFlags flags);
  // The line style at the menu's selected position; false for another row.
  static bool GetLineStyleFromMenuProp(ELineStyle& style, const Property& row);

  IPlotDoc* GetPlotDoc() const { return m_pDoc; }
  IPlotDataSource* GetDataSource() const { return m_pDataSource; }
  BasePlotDrawing* GetDrawing() const { return m_pDrawing; }
  // The name the plot's owner gives the plot; empty without owner.
  AString GetOwnerName() const;
  // The display name of the server's drawing; empty without drawing.
  AString GetDrawingName() const;

 protected:
  // The owner's name, a colon and the given name: how the servers name themselves.
  AString NameAfterOwner(const AString& name) const;
  // The plot drawing behind a drawing interface (servers are made with the drawing that owns
  // them); null for none.
  static BasePlotDrawing* DrawingOf(const IPlotDrawing* drawing);
  bool ApplyPropsToDataSource(const Props& props, IVelmarCommand* command, int tabType);
  bool ApplyPropsToAttributes(const Props& props, IVelmarCommand* command, int tabType);
  // For servers that edit the live item in place: hands each value change, in order, to
  // applyProp (rows reported as inserted or removed fail a check and are skipped); the last
  // answer is the result, and a true result marks the item edited in the change record.
  using ApplyOneProp = std::function<bool(IVelmarCommand* command, Property& prop, int tabType)>;
  bool ApplyPropChangesInPlace(PropChanges& propChanges, IVelmarCommand* command, int tabType,
                               const ApplyOneProp& applyProp);
  // The rows of the value changes, in order; changes reported as rows inserted or removed fail a
  // check, once per kind, and are left out.
  static Props ValueChanges(PropChanges& propChanges);
  // Marks an attribute edit in the change record (fetched when none is given): info type 2,
  // sub-type 4, and the data source as edited.
  void MarkAttributesEdited(IVelmarCommand* command, CPlotVelmarCommandInfo* record);

 private:
  IPlotDoc* m_pDoc;
  IPlotDataSource* m_pDataSource;
  BasePlotDrawing* m_pDrawing;
};
