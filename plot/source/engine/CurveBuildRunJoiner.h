#pragma once
// The reduction of a long curve across its runs. Runs reach the reducer stage one by one: the
// pieces a long run is built in, and the runs that gaps cut (undefined values, values a log
// axis cannot show). Consecutive runs are gathered into one stretch and reduced as one curve
// where nothing can show between them: a piece continuing its run, or a run starting within a
// bucket's width of where the last one ended (its gap is narrower than a pixel column) when
// one of the two lies within a bucket's width too. Other gaps stay gaps. A stretch is reduced once
// it is long, and the drawn line runs on from one stretch into the next, so a curve built in pieces
// looks as one reduced whole.
#include <cstddef>
#include <vector>

#include "engine/DataReductionConfig.h"
#include "engine/DataReductionResult.h"
#include "engine/PlotDataReducer.h"
#include "plot/ICurveDrawing.h"
#include "plot/PlotApi.h"

class CurveBuildContext;

class PLOT_API CurveBuildRunJoiner {
 public:
  // Points gathered before a stretch is reduced (when it ends inside the visible rectangle).
  static constexpr std::size_t kStretchPoints = 1 << 18;
  // A run at least this long, with nothing gathered before it but the point it starts from, is
  // reduced where it lies, without gathering.
  static constexpr std::size_t kDirectPoints = 1 << 12;

  // Starts a curve: reduced with the config over `buckets` buckets, along x only or not.
  void Start(const DataReductionConfig& config, double buckets, bool reducible);
  // The run x[first..last], y[first..last], whose samples are offset + index. With
  // `unnormalised`, x and y hold only the run's first and last points, the rest being what
  // `unnormalised` gives (PlotDataReducer::Unnormalised); they are filled when a step needs
  // them all.
  void Add(CurveBuildContext& ctx, long offset, std::size_t first, std::size_t last,
           const std::vector<double>& x, const std::vector<double>& y,
           const PlotDataReducer::Unnormalised* unnormalised = nullptr);
  // Reduces and hands over what is left.
  void Finish(CurveBuildContext& ctx);

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // The builder says where its piece ends when the run goes on in the next piece (kNone when
  // the piece ends its run).
  void SetPieceEnd(std::size_t sample) { m_pieceEnd = sample; }
  // Where the next piece must start (kNone: at the last one's end): a long run is cut where
  // one of the reducer's buckets starts, and the next piece is reduced from there, so that the
  // pieces give the very points the whole run would.
  std::size_t GetResumeSample() const { return m_resume; }

 private:
  // Where a stretch ends: the curve's end or a gap; a point in view from which the curve runs
  // on (kept as the next stretch's first); one out of view; or a bucket start, where the next
  // piece starts.
  enum class Cut { kEnd, kInside, kOutside, kBucket };
  // Reduces the gathered stretch (see Reduce); the cut point stays gathered when the curve
  // goes on from it.
  void Flush(CurveBuildContext& ctx, Cut cut);
  // Reduces x[first..last], y[first..last], whose samples `sample` gives, and hands its
  // segments to the drawing but, when the curve runs on inside the visible rectangle from its
  // last point, the last one, which the next stretch continues.
  // With `atLastBucket`, the run is cut where the walk's last bucket along x starts, as
  // LastBucketStart finds it, when there is one: the points from there on are left to the next
  // piece. The answer is where it was cut, past `last` when it was not.
  template <class Sample>
  std::size_t Reduce(CurveBuildContext& ctx, const std::vector<double>& x,
                     const std::vector<double>& y, std::size_t first, std::size_t last,
                     Sample sample, Cut cut, bool atLastBucket = false,
                     const PlotDataReducer::Unnormalised* unnormalised = nullptr);
  // Where the last bucket along x of the reducer's walk over x[first..last] starts, when the
  // walk reaches it without cutting the curve to the view; past `last` when there is none.
  std::size_t LastBucketStart(const std::vector<double>& x, const std::vector<double>& y,
                              std::size_t first, std::size_t last) const;
  void Gather(double x, double y, unsigned sample);
  void ClearGathered();
  // Hands the open segment to the drawing.
  void Close(CurveBuildContext& ctx);
  bool IsInside(double x, double y) const;

  DataReductionConfig m_config;
  double m_bucketWidth = 0;
  double m_strideY = 0;
  bool m_aligned = false;  // the walk's buckets can be replayed (the view is not degenerate)
  std::size_t m_pieceEnd = kNone;
  std::size_t m_resume = kNone;
  bool m_reducible = false;
  // The stretch: points and their samples.
  std::vector<double> m_x, m_y;
  std::vector<unsigned> m_sample;
  DataReductionResult m_result;
  // The segment that the next stretch may continue.
  std::vector<double> m_openX, m_openY;
  ICurveDrawing::ReducedIndexMap m_openMap;
  bool m_continues = false;   // the stretch gathered now continues the open segment
  bool m_onlyCut = false;     // what is gathered is only the point the last stretch was cut at
  bool m_lastNarrow = false;  // the last run added lies within a bucket's width
};
