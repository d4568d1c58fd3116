#pragma once
// The host's dataset editor: a modal table of (x, y) pairs with the column titles and units its
// IDatasetOwner gives, answered through the modal driver by a queued handler of its template id,
// which may replace the pairs (SetXYData) before it presses OK or Cancel.
#include "kxcore/string/AString.h"
#include "kxfacekit/dataset/Dataset.h"
#include "kxfacekit/dialogs/CToolkitChooserDialog.h"

class DatasetManager;
class IDatasetOwner;
class IDesignEditorInstance;
class IProject;

class CDatasetDetailDialog : public CToolkitChooserDialog {
 public:
  static constexpr UINT kTemplateId = 1545;

  CDatasetDetailDialog(int operationType, DatasetManager* manager, IProject* project,
                       IDesignEditorInstance* instance, const AString* name,
                       const geom::Dataset& dataset, const AString* nameText, IDatasetOwner* owner,
                       bool modal, CWnd* parent, bool readOnly, const AString& text);

  // The pairs as the user left them.
  void GetXYData(geom::Dataset::XYData& data) const { data = m_data; }

  // For handlers.
  void SetXYData(const geom::Dataset::XYData& data) { m_data = data; }
  int GetOperationType() const { return m_operationType; }
  DatasetManager* GetDatasetManager() const { return m_pManager; }
  IProject* GetProject() const { return m_pProject; }
  IDatasetOwner* GetOwner() const { return m_pOwner; }

 private:
  int m_operationType;
  DatasetManager* m_pManager;
  IProject* m_pProject;
  IDatasetOwner* m_pOwner;
  geom::Dataset::XYData m_data;
};
