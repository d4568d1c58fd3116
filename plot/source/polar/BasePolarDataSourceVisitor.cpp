/*
 * Sends polar sources from the general source visit on to the polar visits.
 */
#include "polar/BasePolarDataSourceVisitor.h"

#include "kxcore/diag/Assert.h"
#include "polar/BasePolarPlotDataSource.h"

BasePolarDataSourceVisitor::~BasePolarDataSourceVisitor() = default;

void BasePolarDataSourceVisitor::VisitOther(IPlotDataSource& source) {
  // The cast names the polar overload, since this object converts to both visitor types that
  // Accept takes.
  if (auto* polar = dynamic_cast<BasePolarPlotDataSource*>(&source))
    polar->Accept(static_cast<IPolarPlotDataSourceVisitor&>(*this));
}

void BasePolarDataSourceVisitor::VisitPolarOther(BasePolarPlotDataSource&) {
  KX_ASSERT(!ACHAR("Calling No-Op base cartesiansource visit method"));
}
