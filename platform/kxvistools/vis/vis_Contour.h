#pragma once
// Contouring of grid cells: the level lines of a scalar field, one quadrilateral cell at a time.
//
// How a cell is contoured (marching squares):
// - `Curv` takes the cell's four corners in order round the cell, each a point (x, y, z) and a
//   value. A corner lies above a level when its value is greater than the level. For every level
//   with corners on both sides, each cell edge whose two corners lie on different sides holds
//   one crossing, placed by linear interpolation of the values along the edge (x, y and z
//   alike), in double precision. The interpolation always runs from the corner of the smaller
//   value to the other, so the cells that share an edge place its crossing at exactly the same
//   point.
// - One or three corners above give one segment; two adjacent corners above give one segment;
//   two opposite corners above (a saddle) give two segments, chosen by the mean of the four
//   values: a mean above the level joins the two upper corners (the segments cut off the lower
//   ones), otherwise the segments cut off the upper ones.
// - A level's segments reach the draw function as line-segment polylines
//   (vgl_DrawFun::kLineSegments, two vertices per segment, through PolyLineDouble) in the
//   level's colour: level i of n
//   (numbered from 1) takes colour i - 1 of the colour map, the band just below the line; a map
//   with fewer colours gives its last one, an empty map leaves the current colour. Segments are
//   gathered per level and sent when a level's batch is full, at `Flush` and when the object is
//   destroyed, so lines of one level arrive together; their order depends only on the cells fed.
// - Levels are read from the levels object when it is set; level values that are not numbers
//   are left out. Cells are drawn only while a draw function, the levels and the topology
//   (3, quadrilaterals) are set; any other topology draws nothing.
#include <array>
#include <memory>
#include <vector>

class vgl_DrawFun;
class vis_ColorMap;
class vis_Levels;
class vis_VisContext;

class vis_Contour {
 public:
  // Object types of SetObject.
  static constexpr int kObjectLevels = 2010;
  static constexpr int kObjectColorMap = 2030;
  static constexpr int kObjectVisContext = 2040;
  static constexpr int kObjectDrawFun = 3000;
  // Cell shape of SetTopology.
  static constexpr int kShapeQuadrilateral = 3;
  // Segments gathered per level before they are sent.
  static constexpr int kBatchSegments = 1024;

  vis_Contour();
  ~vis_Contour();
  vis_Contour(const vis_Contour&) = delete;
  vis_Contour& operator=(const vis_Contour&) = delete;

  // Binds an object under its type; a type that does not match the object is ignored. The
  // objects are not owned and must outlive the contouring (the levels are copied when set).
  void SetObject(int type, vgl_DrawFun* drawFun);
  void SetObject(int type, vis_VisContext* context);
  void SetObject(int type, vis_Levels* levels);
  void SetObject(int type, vis_ColorMap* colorMap);
  void SetTopology(int shape, int maxi, int maxj);

  // One cell: four values, four points (x, y, z), a normal flag and normals (not used).
  void Curv(const float s[4], const float x[4][3], int vflag, const float vn[][3]);
  // For callers that walk a whole grid: the place of a value among the sorted levels (how many
  // lie below it), computed once per node; a cell whose corners all have one place crosses no
  // level, and one with places lo to hi (its smallest and largest) crosses the sorted levels
  // lo to hi - 1, which CurvLevels draws (corners defined, as Curv would for the same cell).
  int LevelPlace(float value) const;
  bool CanDraw() const { return m_pDrawFun && m_shape == kShapeQuadrilateral && !m_levels.empty(); }
  void CurvLevels(const float s[4], const double x[4][3], int lo, int hi);
  // Sends every gathered segment.
  void Flush();

 private:
  struct Level {
    float value;
    int number;  // 1..n
  };
  void Emit(int slot, const double a[3], const double b[3]);
  void Send(int slot);

  vgl_DrawFun* m_pDrawFun = nullptr;
  vis_VisContext* m_pContext = nullptr;
  vis_ColorMap* m_pColorMap = nullptr;
  int m_shape = 0;
  // Levels sorted by value, with their numbers; one vertex batch per sorted level.
  std::vector<Level> m_levels;
  std::vector<float> m_sortedValues;
  std::vector<std::unique_ptr<std::array<double, 6 * kBatchSegments>>> m_batches;
  std::vector<int> m_batchCounts;
};
