#pragma once
// The plot header's settings, undoable, saved in the header source's block.
#include "kxcore/io/CStreamio_block_object.h"
#include "kxcore/string/AString.h"
#include "kxcore/undo/MUndoableObject.h"
#include "plot/PlotApi.h"

class PLOT_API CPlotHeaderData : public MUndoableObject, public io::CStreamio_block_object {
 public:
  CPlotHeaderData();
  CPlotHeaderData(const CPlotHeaderData& other);  // a copy is not registered for undo
  CPlotHeaderData& operator=(const CPlotHeaderData& other);
  ~CPlotHeaderData() override;

  const AString& GetCompanyName() const { return m_companyName; }
  void SetCompanyName(const AString& name) { m_companyName = name; }
  bool GetShowDesignName() const { return m_showDesignName; }
  void SetShowDesignName(bool show) { m_showDesignName = show; }
  const AString& GetProjectFileName() const { return m_projectFileName; }
  void SetProjectFileName(const AString& name) { m_projectFileName = name; }

  MUndoableObject* Clone() const override;
  void Assign(const MUndoableObject* source) override;
  AString GetItemName() const override;
  // "CompanyName", "ShowDesignName", "ProjectFileName" directly in the given block.
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

  static const wchar_t* const kDefaultCompanyName;

 private:
  AString m_companyName;
  bool m_showDesignName = true;
  AString m_projectFileName;
};
