/*
 * Connects one eye curve to its mediator, its curve group and its density cloud. Changes are
 * reported to the mediator, the sub-view controller and the measurements come from the group, and
 * the texts come from the data source. A command first reaches the cloud and then the derived
 * class, which rebuilds the display lists. The mediator, group and source may each be null, and
 * each use checks for that.
 */
#include "eye/BaseEyeCurveDrawing.h"

#include "engine/CurveUtil.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "kxcore/diag/Assert.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveMediator.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotSubViewRenderController.h"

// The cloud is declared before the other members and so is initialized first; it takes its curve
// ID from the source parameter, as m_pDataSource is not set yet. Without a source the ID is 0.
BaseEyeCurveDrawing::BaseEyeCurveDrawing(long drawingID, ICurveMediator* mediator,
                                         EyeDiagramEyeCurveGroup* group, ICurveDataSource* source,
                                         float cloudDepth, float lineDepth, IPlotDoc* doc,
                                         long cloudChangeID, CurveProbe* cloudProbe,
                                         long cloudProbePartID)
    : BasePlotDrawing(drawingID, doc, nullptr),
      BaseCurveGroupDrawing(group),
      m_cloud(doc, cloudDepth, source != nullptr ? source->GetID() : 0, cloudProbePartID,
              cloudChangeID, cloudProbe),
      m_pMediator(mediator),
      m_pGroup(group),
      m_pDataSource(source),
      m_lineDepth(lineDepth) {}

// The derived parts are already gone here, so virtual calls the mediator makes on this drawing end
// in this class or its bases, and SynchronizeDLists, pure here, must not be reached from the
// removal.
BaseEyeCurveDrawing::~BaseEyeCurveDrawing() {
  if (m_pMediator != nullptr) m_pMediator->RemoveCurveDrawing(*this);
}

bool BaseEyeCurveDrawing::NeedsUpdateForCommand(IVelmarCommand* command) {
  // The cloud must see the command before the lists are synchronized: the rebuild acts only when
  // there is no list, so in the reverse order an outdated list would be kept and then dropped with
  // nothing to replace it.
  m_cloud.SynchronizeWithCommand(command);
  SynchronizeDLists();
  return true;
}

void BaseEyeCurveDrawing::ClearRenderData() { m_cloud.EndDList(); }

bool BaseEyeCurveDrawing::GetBoundingBox(double min[3], double max[3]) const {
  min[0] = min[1] = 0.0;
  max[0] = max[1] = 1.0;
  // The box is flat at the line depth; the cloud's own depth does not enter it.
  min[2] = max[2] = m_lineDepth;
  return true;
}

const IPlotDataSource* BaseEyeCurveDrawing::GetDataSource() const { return m_pDataSource; }

ISubViewRenderController* BaseEyeCurveDrawing::GetSubViewController(
    IPlotRefreshContext* context) const {
  if (context == nullptr || m_pGroup == nullptr) return nullptr;
  return m_pGroup->GetSubViewRenderController(*context);
}

void BaseEyeCurveDrawing::Invalidate(bool notify) {
  // Without notify nothing happens at all: the cloud is kept either way.
  if (notify && m_pMediator != nullptr) m_pMediator->UpdateCurveDrawing(*this);
}

void BaseEyeCurveDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitDrawing(*this);
}

// The eye curves are built from their group's eye data, never by the curve build pipeline.
void BaseEyeCurveDrawing::AddReducedSegment(CurveBuildContext*, const ReducedIndexMap&, unsigned,
                                            unsigned, const std::vector<double>&,
                                            const std::vector<double>&) {
  KX_ASSERT_TEXT(false, "0");
}

void BaseEyeCurveDrawing::AddSegment(CurveBuildContext*, long, unsigned, unsigned,
                                     const std::vector<double>&, const std::vector<double>&) {
  KX_ASSERT_TEXT(false, "0");
}

bool BaseEyeCurveDrawing::GetSegmentRenderData(const CurveSegmentRenderData*& out, unsigned) const {
  // Cleared before the failure is reported, so the caller is not left with an old pointer.
  out = nullptr;
  return KX_ASSERT_TEXT(false, "0");
}

// Both outputs stay as the caller passed them.
bool BaseEyeCurveDrawing::GetSegmentAndVertex(unsigned&, unsigned&, long) const {
  return KX_ASSERT_TEXT(false, "0");
}

bool BaseEyeCurveDrawing::SetSecondaryFlag(bool) { return KX_ASSERT_TEXT(false, "0"); }

AString BaseEyeCurveDrawing::GetCurveName() const {
  return m_pDataSource != nullptr ? CurveUtil::GetCurveName(GetPlotDoc(), *m_pDataSource)
                                  : AString();
}

void BaseEyeCurveDrawing::GetTooltipText(std::vector<AString>& lines) const {
  CurveUtil::GetCurveTooltipText(GetPlotDoc(), *this, lines);
}

AString BaseEyeCurveDrawing::GetLabelWithSuffix(const wchar_t* suffix) const {
  // Without a source the label is the suffix alone.
  AString label =
      m_pDataSource != nullptr ? CurveUtil::GetCurveLabel(GetPlotDoc(), *m_pDataSource) : AString();
  label += suffix;
  return label;
}

// The group's data is looked up by this drawing's ID, so the result is null both without a group
// and when the group holds no measurement for that ID.
const EyeMeasurementData* BaseEyeCurveDrawing::GetEyeData() const {
  return m_pGroup != nullptr ? m_pGroup->GetGroupData().GetEyeData(GetDrawingID()) : nullptr;
}
