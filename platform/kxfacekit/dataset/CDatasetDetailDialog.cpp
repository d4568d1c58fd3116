/*
 * Sets up the dataset editor with its own copy of the pairs, so edits reach the caller only
 * through GetXYData. The manager, project and owner are kept as plain pointers and are not owned.
 */
#include "kxfacekit/dataset/CDatasetDetailDialog.h"

CDatasetDetailDialog::CDatasetDetailDialog(int operationType, DatasetManager* manager,
                                           IProject* project, IDesignEditorInstance*,
                                           const AString*, const geom::Dataset& dataset,
                                           const AString*, IDatasetOwner* owner, bool, CWnd* parent,
                                           bool, const AString&)
    : CToolkitChooserDialog(kTemplateId, "Dataset", parent),
      m_operationType(operationType),
      m_pManager(manager),
      m_pProject(project),
      m_pOwner(owner),
      m_data(dataset.GetData()) {}
