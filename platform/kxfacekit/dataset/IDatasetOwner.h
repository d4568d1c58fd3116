#pragma once
// What the host's dataset editing dialog asks of the object that hands it a dataset of (x, y)
// pairs: whether the edited columns and the number of points are acceptable, the units and
// titles of the two columns. The owner keeps nothing of the dialog.
#include <vector>

#include "kxcore/string/AString.h"

class IDatasetOwner {
 public:
  virtual ~IDatasetOwner();
  // Whether the edited X and Y columns may be taken.
  virtual bool CheckColumns(const std::vector<double>& xValues,
                            const std::vector<double>& yValues) const = 0;
  // Whether a dataset of that many points may be taken.
  virtual bool CheckNumPoints(int numPoints) const = 0;
  // Whether the dialog lets the user change the values.
  virtual bool AllowsEdit() const = 0;
  // The dataset manager and the dataset the owner would have the dialog save into; null when
  // the owner keeps the edited values itself.
  virtual const void* GetDatasetManager() const = 0;
  virtual const void* GetDataset() const = 0;
  virtual AString GetXUnitText() const = 0;
  virtual AString GetYUnitText() const = 0;
  // The column titles, X first.
  virtual void GetColumnTitles(std::vector<AString>& titles) const = 0;
  // Whether the dialog shows the unit texts beside the columns.
  virtual bool ShowsUnits() const = 0;
  // Told when the dialog has taken the edited values.
  virtual void OnDatasetChanged() = 0;

 protected:
  IDatasetOwner() = default;
  IDatasetOwner(const IDatasetOwner&) = default;
  IDatasetOwner& operator=(const IDatasetOwner&) = default;
};
