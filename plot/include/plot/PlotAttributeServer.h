#pragma once
// The face through which drawings, property servers, layout managers and the wrapper get and
// edit attributes. A document server uses the document chain; a view server looks in its
// view's store first and keeps view attributes there. Saved as "IsViewAttribServer" and
// "ViewID" in the block it is given.
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/CStreamio_block_object.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeManager.h"

class LineAxisRenderAttribute;
class CurveCartesianAttribute;

class PLOT_API PlotAttributeServer : public io::CStreamio_block_object {
 public:
  explicit PlotAttributeServer(PlotAttributeManager* manager);      // document server
  PlotAttributeServer(PlotAttributeManager* manager, long viewID);  // view server
  ~PlotAttributeServer() override;

  // A document server read from the block, or null (and -1 added) when the read fails.
  static PlotAttributeServer* CreateFromBlock(PlotAttributeManager* manager,
                                              const io::CBlock& block, io::CReadError& record);

  // Read access: whatever the chain answers; the caller does not change it.
  template <class T>
  bool GetAttrib(const T** ppFillThis, long id) const {
    if (m_bIsViewAttribServer) return m_pManager->GetViewAttrib(m_viewID, ppFillThis, id);
    return m_pManager->GetDocAttrib(ppFillThis, id);
  }
  template <class T>
  bool GetAttribute(const T** ppFillThis, long id) const {
    return GetAttrib(ppFillThis, id);
  }

  // Edit access: the id's own attribute, created as a clone of the inherited one.
  template <class T>
  bool GetAttribForEdit(bool& created, T** ppFillThis, long id) {
    if (m_bIsViewAttribServer) {
      return m_pManager->GetViewAttribForEdit(created, m_viewID, ppFillThis, id);
    }
    return m_pManager->GetDocAttribForEdit(created, ppFillThis, id);
  }

  // Document servers only.
  template <class T>
  bool GetDocDefaultAttribForEdit(T** ppFillThis) {
    *ppFillThis = nullptr;
    if (m_bIsViewAttribServer) {
      KX_FAIL("Only a document attribute server has document defaults");
      return false;
    }
    return m_pManager->GetDocDefaultAttribForEdit(ppFillThis);
  }
  template <class T>
  bool GetDocAttribForEditFromUserDefault(bool& created, T** ppFillThis, long id, long index) {
    *ppFillThis = nullptr;
    created = false;
    if (!KX_ASSERT(!m_bIsViewAttribServer)) return false;
    return m_pManager->GetDocAttribForEditFromUserDefault(created, ppFillThis, id, index);
  }

  // Level 1: the id's explicit document attribute; other levels are refused.
  template <class T>
  bool GetExplicitAttrib(T** ppFillThis, long id, int level) const {
    *ppFillThis = nullptr;
    if (level != 1) {
      KX_FAIL("Only level 1 explicit attributes are kept");
      return false;
    }
    return m_pManager->GetExplicitDocAttrib(ppFillThis, id);
  }

  // Takes the attribute over (the manager owns it afterwards).
  template <class T>
  void SetAttrib(T* attrib, long id) {
    if (m_bIsViewAttribServer) {
      m_pManager->SetViewAttrib(m_viewID, attrib, id);
    } else {
      m_pManager->SetDocAttrib(attrib, id);
    }
  }

  // Read access for an axis and for a Cartesian curve.
  bool GetLineAxisRenderAttribute(const LineAxisRenderAttribute** ppFillThis, long id) const;
  bool GetCurveCartesianAttribute(const CurveCartesianAttribute** ppFillThis, long id) const;

  void CloneAttribsForID(long sourceID, long targetID);
  void ClearAllAttribsForID(long id);
  // A view server drops its view's store; a document server reports and does nothing.
  void DeleteViewAttribs();

  bool IsViewAttribServer() const { return m_bIsViewAttribServer; }
  long GetViewID() const { return m_viewID; }

  AString GetItemName() const override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  PlotAttributeManager* m_pManager;  // not owned
  bool m_bIsViewAttribServer;
  long m_viewID;
};
