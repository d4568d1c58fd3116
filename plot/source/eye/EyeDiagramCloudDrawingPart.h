#pragma once
// The density cloud of an eye grid, shared by the eye curve drawings: one coloured point (a
// square of the point size) per occupied cell, and one pick rectangle per run of occupied cells
// in a column. Dropped after a relevant change and rebuilt.
//
// A fine grid has hundreds of thousands of occupied cells, several to a pixel. The cloud keeps
// its cells (a colour index each) and paints them as one image of the pixels they cover on the
// device, the points drawn column by column, each column upwards, each over the pixels it covers
// as much as it covers of them (in a dense opaque cloud, over the pixels whose centres it
// covers). So painting costs the cells and the pixels, not a call and a square a cell, and the
// image is kept for the next refresh at the same place. Only a
// projection that mixes the axes (where a point's window x depends on its world y) gets the
// points themselves, a call each.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "plot/PlotApi.h"

class CurveProbe;
class EyeCloudRenderAttribute;
class EyeCurveTransform;
class EyeDiagramBinData;
class IDraw3DDevice;
class IPlotDoc;
class IPlotRefreshContext;
class IVelmarCommand;
class vgl_DrawFun;

class PLOT_API EyeDiagramCloudDrawingPart {
 public:
  // Colour-table entries a cloud uses at most.
  static constexpr int kMaxCloudColors = 250;
  // Change flags of the part's change id that drop the list: 2, 4, 8, 16.
  static constexpr unsigned long kCloudChangeFlags = 0x2 | 0x4 | 0x8 | 0x10;

  // The probe registry may be null (nothing is registered then).
  EyeDiagramCloudDrawingPart(IPlotDoc* doc, float depth, long dataSourceID, long probePartID,
                             long changeID, CurveProbe* probe);
  ~EyeDiagramCloudDrawingPart();
  EyeDiagramCloudDrawingPart(const EyeDiagramCloudDrawingPart&) = delete;
  EyeDiagramCloudDrawingPart& operator=(const EyeDiagramCloudDrawingPart&) = delete;

  // Records the cloud of the grid when there is no record yet.
  void BuildCloud(const EyeCurveTransform& transform, const EyeCloudRenderAttribute& cloud,
                  bool frontPanelEye, const EyeDiagramBinData& grid);
  // Paints the record in the pass the cloud transparency picks; false without one.
  bool Refresh3DVKI(IDraw3DDevice* device, IPlotRefreshContext* context,
                    const EyeCloudRenderAttribute& cloud, bool opaquePass);
  // Drops the record and the pick rectangles.
  void EndDList();
  // Drops them when the command's change record flags the part's change id.
  void SynchronizeWithCommand(IVelmarCommand* command);

  bool HasDList() const { return m_built; }
  // The points the record holds (one an occupied cell); 0 without a record.
  std::size_t RecordedPoints() const { return m_occupied; }
  long GetDataSourceID() const { return m_dataSourceID; }
  float GetDepth() const { return m_depth; }

 private:
  IPlotDoc* m_pDoc;
  CurveProbe* m_pProbe;
  long m_dataSourceID;
  long m_probePartID;
  long m_changeID;
  float m_depth;
  static constexpr std::uint8_t kEmpty = 0xff;  // no hit: no point
  // The world place of the point of cell (column, row).
  void PointOf(int column, int row, float x[3]) const;
  // The image of the cloud on the draw function's pixels, made anew when they moved; false
  // (nothing painted) when the projection mixes the axes.
  bool PaintImage(vgl_DrawFun& df, double alpha);
  void MakeImage(const vgl_DrawFun& df, double alpha);
  // Whether the points' squares lie kDeepCloud deep or more, on the average, on the pixels
  // between the outer points.
  bool ManyPointsAPixel(const vgl_DrawFun& df) const;
  static constexpr double kDeepCloud = 4.0;
  // The points, a call each, the colour set where it changes.
  void PaintPoints(vgl_DrawFun& df) const;

  bool m_built = false;
  int m_pointSize = 3;
  bool m_uniform = false;
  std::size_t m_occupied = 0;
  int m_lastIndex = -1;  // the colour index of the last point; -1 without points
  // The centre of each column and row, in the drawing's normalised coordinates.
  std::vector<float> m_columnCentres;
  std::vector<float> m_rowCentres;
  // The colour index of each cell, column by column (kEmpty where there is no hit).
  std::vector<std::uint8_t> m_cells;
  std::vector<float> m_table;  // r, g, b of each colour entry

  // The image last painted and what it was made for: the matrices, the viewport, the colour
  // (of a uniform cloud) and the alpha.
  struct ImageKey {
    float modelView[16] = {};
    float projection[16] = {};
    int viewport[4] = {};
    float color[3] = {};
    double alpha = -1.0;
    bool operator==(const ImageKey&) const = default;
  };
  ImageKey m_imageKey;
  bool m_hasImage = false;
  int m_imageX = 0, m_imageY = 0, m_imageWidth = 0, m_imageHeight = 0;
  std::vector<std::uint32_t> m_image;
};
