#pragma once
// A plot's curves: the curve drawings of its curve groups and its curve sources by id and by
// label ("A B : description").
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/ICurveDrawingMapper.h"
#include "plot/PlotApi.h"

class ICurveDataSource;
class ICurveDrawing;
class ICurveMediator;

class PLOT_API ICurveManager : public ICurveDrawingMapper {
 public:
  virtual const ICurveMediator* GetCurveContainer() const = 0;
  virtual ICurveMediator* GetCurveContainerForEdit() = 0;
  // The curve drawing of that drawing id in any curve group, or null.
  virtual const ICurveDrawing* FindCurveDrawing(long id) const = 0;
  virtual ICurveDrawing* FindCurveDrawingForEdit(long id) = 0;
  virtual unsigned GetAllCurveSourceIDs(std::vector<long>& out) const = 0;
  // The first curve source whose label equals the name ignoring case, or id::invalidID.
  virtual long GetCurveSourceIDByName(const AString& name) const = 0;
  virtual unsigned GetAllCurveNames(std::vector<AString>& out) const = 0;
  // The curve source's label; empty when no curve source has that id.
  virtual AString GetCurveName(long id) const = 0;
  virtual const ICurveDataSource* GetCurveSource(long id) const = 0;
};
