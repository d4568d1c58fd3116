#include "engine/CurveBuildRunJoiner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/CurveBuildContext.h"
#include "engine/CurveBuildCurveBuilder.h"
#include "engine/PlotDataReducer.h"
#include "kxcore/diag/Assert.h"

void CurveBuildRunJoiner::Start(const DataReductionConfig& config, double buckets, bool reducible) {
  m_config = config;
  m_bucketWidth = (config.m_visibleXMax - config.m_visibleXMin) / buckets;
  m_strideY = (config.m_visibleYMax - config.m_visibleYMin) / buckets;
  // The reducer widens a view narrower than this; its buckets are then not replayed here.
  auto wide = [](double min, double max) {
    return std::fabs(max - min) > 1e-14 * std::max(std::fabs(min), std::fabs(max));
  };
  m_aligned = wide(config.m_visibleXMin, config.m_visibleXMax) &&
              wide(config.m_visibleYMin, config.m_visibleYMax);
  m_reducible = reducible;
  m_pieceEnd = m_resume = kNone;
  m_lastNarrow = false;
  ClearGathered();
  m_openX.clear();
  m_openY.clear();
  m_openMap.clear();
  m_continues = false;
}

bool CurveBuildRunJoiner::IsInside(double x, double y) const {
  // The reducer cuts a curve reduced along X alone to the visible X range only.
  return x >= m_config.m_visibleXMin && x <= m_config.m_visibleXMax &&
         (m_reducible || (y >= m_config.m_visibleYMin && y <= m_config.m_visibleYMax));
}

std::size_t CurveBuildRunJoiner::LastBucketStart(const std::vector<double>& x,
                                                 const std::vector<double>& y, std::size_t first,
                                                 std::size_t last) const {
  std::size_t found = last + 1;
  if (!m_aligned) return found;
  bool alongX = true;
  for (std::size_t i = first; i <= last;) {
    if (!IsInside(x[i], y[i])) break;  // the walk cuts the curve to the view here
    if (alongX && i > first) found = i;
    i = alongX ? PlotDataReducer::BucketEnd(x, i, last, m_config.m_visibleXMin, m_bucketWidth,
                                            m_reducible)
               : PlotDataReducer::BucketEnd(y, i, last, m_config.m_visibleYMin, m_strideY, false);
    if (!m_reducible) alongX = !alongX;
  }
  return found;
}

void CurveBuildRunJoiner::Gather(double x, double y, unsigned sample) {
  m_x.push_back(x);
  m_y.push_back(y);
  m_sample.push_back(sample);
}

void CurveBuildRunJoiner::ClearGathered() {
  m_x.clear();
  m_y.clear();
  m_sample.clear();
  m_onlyCut = false;
}

void CurveBuildRunJoiner::Add(CurveBuildContext& ctx, long offset, std::size_t first,
                              std::size_t last, const std::vector<double>& x,
                              const std::vector<double>& y,
                              const PlotDataReducer::Unnormalised* unnormalised) {
  if (!KX_ASSERT(first <= last && last < x.size() && last < y.size() &&
                 "the run lies inside its vectors"))
    return;
  // Reduced from its values before normalisation only along X alone, over a view with width,
  // when all of it lies inside the visible X range (its X never falls): every bucket then
  // starts inside, and nothing cuts the run to the view.
  auto fill = [&unnormalised] {
    if (unnormalised != nullptr && unnormalised->fill) unnormalised->fill();
    unnormalised = nullptr;
  };
  if (unnormalised != nullptr &&
      !(m_reducible && m_aligned && IsInside(x[first], y[first]) && IsInside(x[last], y[last])))
    fill();
  auto sampleOf = [offset](std::size_t i) {
    return static_cast<unsigned>(offset + static_cast<long>(i));
  };
  // The next piece of a run starts where the last one ended, or where it was cut.
  const bool continues = !m_x.empty() && sampleOf(first) == m_sample.back();
  if (m_resume != kNone) {
    if (!KX_ASSERT(sampleOf(first) == m_resume && "a piece starts where the last was cut")) {
      Close(ctx);
      m_continues = false;
    }
    m_resume = kNone;
  }
  // A gap narrower than a bucket is bridged where a run beside it is narrower than a bucket
  // too: such runs are a column's worth of points, which the reducer draws as one span from
  // their least to their greatest value, as it draws a bucket of one run. Between two wider
  // runs the gap stays a gap.
  const bool narrow = std::fabs(x[last] - x[first]) < m_bucketWidth;
  const bool bridged =
      !m_x.empty() && (narrow || m_lastNarrow) && std::fabs(x[first] - m_x.back()) < m_bucketWidth;
  m_lastNarrow = narrow;
  if (!m_x.empty() && !continues && !bridged) Flush(ctx, Cut::kEnd);
  if ((m_x.empty() || (continues && m_onlyCut)) && last - first + 1 >= kDirectPoints) {
    ClearGathered();
    // A run that goes on in the next piece is cut where its last bucket starts.
    const std::size_t cut = Reduce(ctx, x, y, first, last, sampleOf,
                                   IsInside(x[last], y[last]) ? Cut::kInside : Cut::kOutside,
                                   sampleOf(last) == m_pieceEnd, unnormalised);
    if (cut <= last) {
      m_resume = sampleOf(cut);
      return;
    }
    Gather(x[last], y[last], sampleOf(last));
    m_onlyCut = true;
    return;
  }
  fill();
  for (std::size_t i = continues ? first + 1 : first; i <= last; ++i)
    Gather(x[i], y[i], sampleOf(i));
  m_onlyCut = m_onlyCut && continues && first == last;
  if (m_x.size() < kStretchPoints) return;
  // Cut where the curve is visible, so that the line runs on; a curve that stays out of view
  // that long is cut anyway (the reducer starts a segment where it comes back).
  if (IsInside(m_x.back(), m_y.back()))
    Flush(ctx, Cut::kInside);
  else if (m_x.size() >= 2 * kStretchPoints)
    Flush(ctx, Cut::kOutside);
}

void CurveBuildRunJoiner::Finish(CurveBuildContext& ctx) { Flush(ctx, Cut::kEnd); }

void CurveBuildRunJoiner::Flush(CurveBuildContext& ctx, Cut cut) {
  if (m_x.empty() || m_onlyCut) {  // nothing beyond what was drawn already
    if (cut == Cut::kEnd) {
      Close(ctx);
      m_continues = false;
      ClearGathered();
    }
    return;
  }
  auto sampleOf = [this](std::size_t i) { return m_sample[i]; };
  if (cut == Cut::kInside) {
    // Cut where a bucket starts: the points from there on are the next stretch's.
    const std::size_t at = LastBucketStart(m_x, m_y, 0, m_x.size() - 1);
    if (at < m_x.size()) {
      Reduce(ctx, m_x, m_y, 0, at - 1, sampleOf, Cut::kBucket);
      m_x.erase(m_x.begin(), m_x.begin() + static_cast<long>(at));
      m_y.erase(m_y.begin(), m_y.begin() + static_cast<long>(at));
      m_sample.erase(m_sample.begin(), m_sample.begin() + static_cast<long>(at));
      return;
    }
  }
  Reduce(ctx, m_x, m_y, 0, m_x.size() - 1, sampleOf, cut);
  const double x = m_x.back(), y = m_y.back();
  const unsigned sample = m_sample.back();
  ClearGathered();
  if (cut == Cut::kEnd) return;
  Gather(x, y, sample);
  m_onlyCut = true;
}

template <class Sample>
std::size_t CurveBuildRunJoiner::Reduce(CurveBuildContext& ctx, const std::vector<double>& x,
                                        const std::vector<double>& y, std::size_t first,
                                        std::size_t last, Sample sample, Cut cut, bool atLastBucket,
                                        const PlotDataReducer::Unnormalised* unnormalised) {
  DataReductionResult& result = m_result;
  result.Clear();
  ctx.Tick();
  // The whole run is reduced once: its points up to the last bucket are those that reducing
  // the run only up to there would give.
  PlotDataReducer::LastBucket lastBucket;
  const bool reduced =
      PlotDataReducer::Reduce(result, 0, m_config, x, y, first, last, m_reducible,
                              atLastBucket && m_aligned ? &lastBucket : nullptr, unnormalised);
  ctx.Tick();
  // A run that could not be reduced is looked at value by value.
  if (!reduced && unnormalised != nullptr && unnormalised->fill) unnormalised->fill();
  std::size_t cutAt = kNone;
  if (atLastBucket && !reduced) {
    const std::size_t at = LastBucketStart(x, y, first, last);
    if (at <= last) cutAt = at;
  } else if (atLastBucket && lastBucket.start > first && lastBucket.start <= last) {
    // One segment up to the last bucket (the walk did not cut the curve to the view before
    // it), whose points from the last bucket's on are dropped.
    cutAt = lastBucket.start;
    // Segments begun after it (where the walk cut the curve to the view further on) go too.
    result.m_x.resize(lastBucket.kept);
    result.m_y.resize(lastBucket.kept);
    result.startIdxOfSegs.resize(1);
    result.reducedToOrigIdxMaps.resize(1);
    DataReductionResult::IndexMap& map = result.reducedToOrigIdxMaps.front();
    map.erase(map.lower_bound(static_cast<unsigned>(lastBucket.kept)), map.end());
  }
  if (cutAt != kNone) {
    last = cutAt - 1;
    cut = Cut::kBucket;
  }
  if (!reduced) {
    KX_FAIL("the run could not be reduced: it is drawn whole");
    result.Clear();
    result.startIdxOfSegs = {0};
    DataReductionResult::IndexMap all;
    for (std::size_t i = first; i <= last; ++i) {
      all.emplace_hint(all.end(), static_cast<unsigned>(i - first), static_cast<unsigned>(i));
      result.m_x.push_back(x[i]);
      result.m_y.push_back(y[i]);
    }
    result.reducedToOrigIdxMaps = {std::move(all)};
  }
  const std::size_t segments = result.startIdxOfSegs.size();
  if (segments >= 2) CurveBuildCurveBuilder::SetSecondaryFlag(ctx, true);
  const std::size_t total = result.m_x.size();
  for (std::size_t s = 0; s < segments && s < result.reducedToOrigIdxMaps.size(); ++s) {
    // The first segment runs on from the open one when the stretch continues it.
    if (s > 0 || !m_continues) Close(ctx);
    const std::size_t begin = result.startIdxOfSegs[s];
    const std::size_t end = s + 1 < segments ? result.startIdxOfSegs[s + 1] : total;
    for (const auto& [k, index] : result.reducedToOrigIdxMaps[s]) {
      const std::size_t r = begin + k;
      if (r >= end) break;
      const unsigned at = sample(index);
      // The cut point, where both stretches kept it, once.
      if (!m_openMap.empty() && m_openMap.rbegin()->second == at) continue;
      m_openMap.emplace_hint(m_openMap.end(), static_cast<unsigned>(m_openX.size()), at);
      m_openX.push_back(result.m_x[r]);
      m_openY.push_back(result.m_y[r]);
    }
  }
  // Cut out of view: the line that leaves the view reaches the cut point, where the next
  // stretch takes the curve on.
  if (cut == Cut::kOutside && !m_openX.empty() && IsInside(m_openX.back(), m_openY.back()) &&
      m_openMap.rbegin()->second != sample(last)) {
    m_openMap.emplace_hint(m_openMap.end(), static_cast<unsigned>(m_openX.size()), sample(last));
    m_openX.push_back(x[last]);
    m_openY.push_back(y[last]);
  }
  // The next stretch starts at the cut point (or the bucket start): its line, or its way into
  // view, starts there.
  m_continues = (cut == Cut::kInside || cut == Cut::kBucket) && !m_openX.empty();
  if (!m_continues) Close(ctx);
  return cutAt;
}

void CurveBuildRunJoiner::Close(CurveBuildContext& ctx) {
  if (!m_openX.empty())
    CurveBuildCurveBuilder::AddReducedSegment(ctx, m_openMap, 0, m_openX.size() - 1, m_openX,
                                              m_openY);
  m_openX.clear();
  m_openY.clear();
  m_openMap.clear();
}
