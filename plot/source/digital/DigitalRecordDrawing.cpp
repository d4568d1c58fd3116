/*
 * Composes the texts of a bus row from the texts of its children and hands the painting to the
 * shared row part. RenderCurve2 and DrawSymbols forward to BaseDigitalRowDrawing, which also holds
 * the literal cache. GetLiteralStrings asks each child's drawing for texts and segments, then
 * lines them up with this record's own change times; a child that is itself a record repeats the
 * process, so nested buses are built recursively. Cached texts are answered first, so a change in
 * the children must clear the cache before new texts can appear.
 */
#include "digital/DigitalRecordDrawing.h"

#include <algorithm>
#include <list>

#include "digital/DigitalRowDrawingUtil.h"
#include "digital/DigitalWaveformRenderer.h"
#include "digitaldata/DigitalChecks.h"
#include "kxcore/diag/Assert.h"
#include "kxpost/column/Column.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/ISourceDrawingMapper.h"
#include "plot/PlotAttributeServer.h"
#include "stacked/StackedPropertyServers.h"

namespace {

// Enum bits of a bus read as one word in these representations.
bool JoinsEnumWords(DataRepresentationType drt) {
  return drt == kDRT_BINARY || drt == kDRT_SYMBOLIC || drt == kDRT_DEFAULT;
}

}  // namespace

DigitalRecordDrawing::DigitalRecordDrawing(long drawingID, ICurveDataSource* source,
                                           ICurveMediator* mediator, ICurveGroup* group,
                                           float depth, IPlotDoc* doc)
    : CurveDrawing(drawingID, mediator, group, source, depth, doc, nullptr),
      BaseDigitalRowDrawing(*this, true) {
  // The maker is optional: if none is installed, no property server is set here.
  if (auto make = StackedPropertyServers::Installed().makeDigitalRecord)
    SetPropertyServer(make(doc, source, this));
}

DigitalRecordDrawing::~DigitalRecordDrawing() = default;

void DigitalRecordDrawing::RenderCurve2(IDraw3DDevice* device, vgl_DrawFun* df,
                                        IPlotRefreshContext* context, bool highlight, bool,
                                        bool transparent, float transparency) {
  RenderRow(GetCurveRenderAttribute(), GetMediator(), df, device, context, highlight, transparent,
            transparency);
}

void DigitalRecordDrawing::DrawSymbols(const CurveRenderAttribute& cra, vgl_DrawFun* df,
                                       IDraw3DDevice* device, IPlotRefreshContext*) {
  DrawRowSymbols(cra, df, device);
}

// Reached only through a display list, which UseDLIstForCurve rules out, so a call is reported and
// draws nothing.
void DigitalRecordDrawing::RenderCurve(IDraw3DDevice*, IPlotRefreshContext*) {
  KX_FAIL("Unexpected call to dlist renderCurve method!!");
}

// Draws nothing for any type; each value ends in a report, the first two with their own message.
void DigitalRecordDrawing::RenderOtherTraceType(DigitalTraceType type, vgl_DrawFun*, bool) {
  switch (type) {
    case kDTT_DIGITAL:
    case kDTT_ENUM:
      KX_FAIL("Digital and Enum trace types not supported for records/arrays");
      return;
    case kDTT_EVENT:
    case kDTT_LITERAL:
      break;
  }
  DIGITAL_CHECK(false, "0");
}

// Both steps are needed: with the old cache left in place, GetLiteralStrings would go on returning
// texts composed from the former child values.
void DigitalRecordDrawing::SetNeedsRebuild() {
  CurveDrawing::SetNeedsRebuild();
  ClearLiteralCache();
}

bool DigitalRecordDrawing::GetLiteralStrings(LiteralStrings& strings,
                                             DataRepresentationType representation) const {
  IPlotDoc* doc = GetPlotDoc();
  const auto* record = dynamic_cast<const DigitalRecordDataSource*>(GetCurveDataSource());
  if (doc == nullptr || record == nullptr) return false;
  const CurveDigitalAttribute* pCDA = DigitalRowDrawingUtil::FindDigitalAttribute(*this);
  KX_ASSERT(pCDA);
  const CurveDigitalAttribute* pRecordCDA = pCDA;
  if (!KX_ASSERT(pRecordCDA)) return false;
  const DataRepresentationType drt = pRecordCDA->GetDataRepresentation(*this);
  // An empty cache means not built yet, so the texts are composed below. This const method fills
  // only the caller's strings and never the cache.
  if (!m_DRTLiteralVecVec.empty() && representation == drt) {
    strings = m_DRTLiteralVecVec;
    return true;
  }

  const DigitalHeirarchyMgr* mgr = record->GetDigitalMgr();
  std::vector<long> children;
  // Without a manager the child list stays empty, so the loop below is skipped and the texts
  // remain blank; inside the loop mgr is therefore not null.
  if (mgr) mgr->GetChildIDs(children, record->GetID(), false);
  const std::vector<CurveSegmentRenderData>& mySegVec = GetSegments();
  KX_ASSERT(mySegVec.size() <= 1);
  // One text per change time, although texts belong to the intervals between them: times 0, 10 and
  // 20 fill the first two texts and leave the last one empty.
  strings.assign(mySegVec.size(), {});
  for (std::size_t s = 0; s < mySegVec.size(); ++s)
    strings[s].assign(mySegVec[s].m_xVec.size(), AString());

  const auto* mapper = dynamic_cast<const ISourceDrawingMapper*>(doc);
  bool prevEnum = false;
  for (std::size_t c = 0; c < children.size(); ++c) {
    const long childID = children[c];
    std::list<const IPlotDrawing*> drList;
    if (mapper) mapper->GetDrawings(childID, drList);
    KX_ASSERT(drList.size() <= 1);
    const auto* pSrcDwg =
        drList.empty() ? nullptr : dynamic_cast<const IDigitalCurveDrawing*>(drList.front());
    // A child without a digital drawing adds nothing to the bus text, not even a question mark.
    if (!KX_ASSERT(pSrcDwg)) continue;
    const bool isRecord = mgr->IsDigitalRecord(childID);
    const ICurveDataSource* childSource = pSrcDwg->GetCurveDataSource();
    const Column* childY = childSource ? childSource->GetYColumn() : nullptr;
    const bool isEnum = !isRecord && childY && childY->GetParameterType() == val::kEnumParam;
    LiteralStrings fromStringVecVec;
    // The child is asked in the record's representation, not the one the caller passed; a child of
    // this class then composes in its own.
    if (!pSrcDwg->GetLiteralStrings(fromStringVecVec, drt)) {
      KX_FAIL("Failed to fetch child Literal string!!!!");
      continue;
    }
    // With no segment there are no intervals to write to, and indexing the first one below would
    // be out of range.
    if (mySegVec.empty()) return false;
    const std::vector<CurveSegmentRenderData>& fromSegVec = pSrcDwg->GetSegmentData();
    // A child without samples yet (a record whose signals are still to come) has ended before
    // every interval.
    if (fromSegVec.empty() && fromStringVecVec.empty()) {
      for (std::size_t k = 0; k + 1 < mySegVec[0].m_xVec.size(); ++k) strings[0][k] += L"?";
      prevEnum = isEnum;
      continue;
    }
    // The checks short-circuit in order, so the first elements are touched only once each outer
    // vector is known to hold exactly one.
    const bool shapesFit = KX_ASSERT(fromStringVecVec.size() == 1) &&
                           KX_ASSERT(fromSegVec.size() == 1) && KX_ASSERT(mySegVec.size() == 1) &&
                           KX_ASSERT(fromStringVecVec[0].size() == fromSegVec[0].m_xVec.size() &&
                                     "fromStrVec.size() == fromXVec.size()") &&
                           KX_ASSERT(strings[0].size() == mySegVec[0].m_xVec.size() &&
                                     "myStrVec.size() == myXVec.size()");
    if (shapesFit) {
      const std::vector<AString>& fromStrVec = fromStringVecVec[0];
      const std::vector<double>& fromXVec = fromSegVec[0].m_xVec;
      const std::vector<double>& myXVec = mySegVec[0].m_xVec;
      std::vector<AString>& myStrVec = strings[0];
      const double lastFrom = fromXVec.empty() ? 0.0 : fromXVec.back();
      const double lastMine = myXVec.empty() ? 0.0 : myXVec.back();
      // Scales with the later end time, since rounding of doubles grows with their size: an end at
      // 1e6 allows 1e-8. A child change this close before the end of an interval counts as lying
      // on it.
      const double tolerance = 1e-14 * std::max(lastFrom, lastMine);
      // Neighbouring enum bits "1" and "0" read as "10" in the joining representations and as "1
      // 0" in the others. The first child never gets a leading space.
      const bool separated = c > 0 && !(prevEnum && isEnum && JoinsEnumWords(drt));
      // Both time lists ascend, so i only moves forward and one pass serves all intervals. For
      // child times 0, 10, 30 with texts A and B and record times 0, 5, 10, 30, the intervals get
      // A, A, B.
      std::size_t i = 0;
      for (std::size_t k = 0; k + 1 < myXVec.size(); ++k) {
        while (i + 1 < fromXVec.size() && fromXVec[i + 1] + tolerance < myXVec[k + 1]) ++i;
        AString& text = myStrVec[k];
        // The child's last time only closes its last interval. If its times were just 0 and 10,
        // the interval from 10 to 30 would move i to that last entry and get a question mark.
        if (i + 1 < fromXVec.size()) {
          if (isRecord) text += L"{ ";
          if (separated) text += L" ";
          text += fromStrVec[i];
          if (isRecord) text += L" }";
        } else {
          text += L"?";
        }
      }
    }
    prevEnum = isEnum;
  }
  return true;
}
