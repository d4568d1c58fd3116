// Cameras and projection: sub-view viewports, the transformation contexts and our own
// gluProject/gluUnProject (checked against the system's libGLU when it is installed).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>

#include "kxscene/camera/GluProject.h"
#include "kxscene/camera/Matrix4.h"
#include "kxscene/camera/VKIModelViewContext.h"
#include "kxscene/camera/VKIOrthoTransformationContext.h"
#include "kxscene/camera/VKIViewportContext.h"
#include "kxscene/camera/ViewportMath.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/render/CoreVki.h"
#include "kxvistools/draw/vgl_DrawFun.h"

namespace {

// One projection setup in the form gluProject takes: two matrices of 16 doubles in column order,
// and a viewport as x, y, width and height.
struct Proj {
  double model[16];
  double proj[16];
  int view[4];
};

// The draw function hands out floats, which are widened to double here. Results computed from them
// carry float rounding, so they are compared with wider tolerances.
Proj FromDrawFun(vgl_DrawFun& df) {
  Proj p;
  float f[16];
  df.GetFloat(vgl_DrawFun::kFloatModelView, f);
  for (int i = 0; i < 16; ++i) p.model[i] = f[i];
  df.GetFloat(vgl_DrawFun::kFloatProjection, f);
  for (int i = 0; i < 16; ++i) p.proj[i] = f[i];
  df.GetInteger(vgl_DrawFun::kIntViewport, p.view);
  return p;
}

Proj Make(const Matrix4& model, const Matrix4& proj, int x, int y, int w, int h) {
  Proj p;
  for (int i = 0; i < 16; ++i) {
    p.model[i] = model.m[i];
    p.proj[i] = proj.m[i];
  }
  p.view[0] = x;
  p.view[1] = y;
  p.view[2] = w;
  p.view[3] = h;
  return p;
}

// Builds a perspective matrix in the manner of glFrustum. Only some entries are set, so it relies
// on a new Matrix4 having zeros in the other places off the diagonal. The -1 in the last row makes
// w equal to -z, so a point at z = 0 has w = 0 and cannot be projected.
Matrix4 Frustum(double l, double r, double b, double t, double n, double f) {
  Matrix4 m;
  m.at(0, 0) = 2 * n / (r - l);
  m.at(0, 2) = (r + l) / (r - l);
  m.at(1, 1) = 2 * n / (t - b);
  m.at(1, 2) = (t + b) / (t - b);
  m.at(2, 2) = -(f + n) / (f - n);
  m.at(2, 3) = -2 * f * n / (f - n);
  m.at(3, 2) = -1;
  m.at(3, 3) = 0;
  return m;
}

// Setups that can all be inverted, as the round trip test needs: plain orthographic, a moved eye,
// a tilted view with uneven scaling under perspective, and a translation.
std::vector<Proj> Cases() {
  const double eye[3] = {0, 0, 100}, target[3] = {0, 0, 0}, up[3] = {0, 1, 0};
  const double eye2[3] = {3, -4, 50}, target2[3] = {1, 2, -1}, up2[3] = {0.2, 1, 0.1};
  return {
      Make(Matrix4::Identity(), Matrix4::Ortho(0, 1, 0, 1, -100, -0.0), 200, 150, 400, 300),
      Make(Matrix4::LookAt(eye, target, up), Matrix4::Ortho(-2, 7, -1, 5, 1, 300), 0, 0, 800, 600),
      Make(Matrix4::LookAt(eye2, target2, up2) * Matrix4::Scale(2, 0.5, 3),
           Frustum(-1, 1, -0.75, 0.75, 1, 500), 10, 20, 640, 480),
      Make(Matrix4::Translate(5, -3, 2), Matrix4::Ortho(0, 800, 0, 600, -100, 100), 0, 0, 800, 600),
  };
}

// Some points lie outside the view volumes, such as x = -3 with limits 0 to 1. That is fine,
// because gluProject does not clip.
const double kPoints[][3] = {{0, 0, 0}, {1, 1, 0}, {0.25, 0.75, 30}, {-3, 4, 12.5}, {7, -2, -9}};

}  // namespace

TEST(Camera, SubViewLayoutMapsWorldToDevicePixels) {
  // A layout rectangle (2500, 2500, 7500, 7500) on an 800 x 600 device with camera 0..1.
  RECT logical{2500, 2500, 7500, 7500};
  // Logical coordinates run from 0 to 10000 with y growing down, device y grows up. Left is 2500 *
  // 800 / 10000 = 200, and top is 600 - 2500 * 600 / 10000 = 450.
  RECT dev = viewport_math::LogicalToDeviceRect(800, 600, logical);
  EXPECT_EQ(dev.left, 200);
  EXPECT_EQ(dev.top, 450);
  EXPECT_EQ(dev.right, 600);
  EXPECT_EQ(dev.bottom, 150);

  vgl_DrawFun df;
  VKIViewportContext vp(&df, dev);
  VKIOrthoTransformationContext ortho(&df, 0, 1, 0, 1, -100, -0.0);
  VKIModelViewContext mv(&df, true);
  const float p0[3] = {0, 0, 30}, p1[3] = {1, 1, 30};
  double w[2];
  ASSERT_TRUE(df.Project(p0, w));
  // World (0, 0) lands on the lower left corner of the viewport and (1, 1) on the upper right one.
  EXPECT_NEAR(w[0], 200, 1e-9);
  EXPECT_NEAR(w[1], 150, 1e-9);
  ASSERT_TRUE(df.Project(p1, w));
  EXPECT_NEAR(w[0], 600, 1e-9);
  EXPECT_NEAR(w[1], 450, 1e-9);

  // The same through gluProject on the matrices the draw function hands out.
  Proj p = FromDrawFun(df);
  double x, y, z;
  ASSERT_TRUE(gluProject(1, 1, 30, p.model, p.proj, p.view, &x, &y, &z));
  EXPECT_NEAR(x, 600, 1e-4);
  EXPECT_NEAR(y, 450, 1e-4);

  // And through the device, both ways.
  CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, 800, 600);
  int view[4];
  ASSERT_TRUE(device.GetViewport(view));
  // The rectangle becomes left, bottom, width and height: 600 - 200 = 400 wide and 450 - 150 = 300
  // high.
  EXPECT_EQ(view[0], 200);
  EXPECT_EQ(view[1], 150);
  EXPECT_EQ(view[2], 400);
  EXPECT_EQ(view[3], 300);
  const double world[3] = {0.25, 0.5, 30};
  double d[3], back[3];
  ASSERT_TRUE(device.WorldToDevice(world, d));
  // x is 200 + 0.25 * 400 = 300 and y is 150 + 0.5 * 300 = 300.
  EXPECT_NEAR(d[0], 300, 1e-4);
  EXPECT_NEAR(d[1], 300, 1e-4);
  ASSERT_TRUE(device.DeviceToWorld(d, back));
  EXPECT_NEAR(back[0], 0.25, 1e-6);
  EXPECT_NEAR(back[1], 0.5, 1e-6);
  EXPECT_NEAR(back[2], 30, 1e-4);
}

TEST(Camera, WholeDeviceRectangleIsBottomUp) {
  RECT dev = viewport_math::LogicalToDeviceRect(800, 600, RECT{0, 0, 10000, 10000});
  EXPECT_EQ(dev.left, 0);
  EXPECT_EQ(dev.top, 600);
  EXPECT_EQ(dev.right, 800);
  EXPECT_EQ(dev.bottom, 0);
  // Truncation toward zero: 333 * 10 / 10000 = 0.333 -> 0.
  dev = viewport_math::LogicalToDeviceRect(333, 333, RECT{10, 10, 9999, 9999});
  EXPECT_EQ(dev.left, 0);
  EXPECT_EQ(dev.right, 332);
  // The cut comes after the flip: 333 - 0.333 = 332.667 becomes 332. Cutting 0.333 to 0 first
  // would give 333.
  EXPECT_EQ(dev.top, 332);
  EXPECT_EQ(dev.bottom, 0);
}

TEST(Camera, ClipRectangleShrinksLimitsInProportion) {
  const RECT view{2500, 2500, 7500, 7500};
  viewport_math::Limits lim;  // 0..1, 0..1
  // The clip covers x up to 5000, half of the view's 2500 to 7500, so x1 drops from 1 to 0.5 and
  // the right edge is 5000 * 800 / 10000 = 400.
  RECT dev = viewport_math::ClipViewport(800, 600, view, RECT{0, 0, 5000, 10000}, lim);
  EXPECT_DOUBLE_EQ(lim.x0, 0.0);
  EXPECT_DOUBLE_EQ(lim.x1, 0.5);
  EXPECT_DOUBLE_EQ(lim.y0, 0.0);
  EXPECT_DOUBLE_EQ(lim.y1, 1.0);
  EXPECT_EQ(dev.left, 200);
  EXPECT_EQ(dev.right, 400);
  EXPECT_EQ(dev.top, 450);
  EXPECT_EQ(dev.bottom, 150);

  // Clipping the top quarter off (logical y grows down) lowers y1.
  lim = {};
  // The cut takes (3750 - 2500) / 5000 = 0.25 of the height, which leaves y1 at 0.75.
  viewport_math::ClipViewport(800, 600, view, RECT{0, 3750, 10000, 10000}, lim);
  EXPECT_DOUBLE_EQ(lim.y0, 0.0);
  EXPECT_DOUBLE_EQ(lim.y1, 0.75);

  // A clip rectangle that misses puts the viewport off the device and keeps the limits.
  lim = {2, 3, 4, 5};
  // The clip starts at x = 8000, past the view's right edge at 7500. The limits passed in differ
  // from the default 0 to 1, so a reset would show.
  dev = viewport_math::ClipViewport(800, 600, view, RECT{8000, 0, 9000, 1000}, lim);
  EXPECT_EQ(dev.left, 810);
  EXPECT_EQ(dev.top, -10);
  EXPECT_EQ(dev.right, 1800);
  EXPECT_EQ(dev.bottom, -100);
  EXPECT_DOUBLE_EQ(lim.x0, 2);
  EXPECT_DOUBLE_EQ(lim.y1, 5);
}

TEST(Camera, ContextsRestoreWhatTheyChanged) {
  vgl_DrawFun df;
  // Four different numbers, none of them used by the inner viewport, so a missed restore shows.
  const int view0[4] = {1, 2, 30, 40};
  df.SetInteger(vgl_DrawFun::kIntViewport, view0);
  float proj0[16], mv0[16];
  df.GetFloat(vgl_DrawFun::kFloatProjection, proj0);
  df.GetFloat(vgl_DrawFun::kFloatModelView, mv0);
  {
    // The three contexts live only in this block. They end in reverse order, and each must put
    // back the state it found.
    VKIViewportContext vp(&df, 5, 6, 70, 80);
    VKIOrthoTransformationContext ortho(&df, -1, 1, -2, 2, 0, 10);
    VKIModelViewContext mv(&df, false);
    // Each call multiplies on the right, so the later scale acts on the point first: 1 * 2 + 1 =
    // 3. The other order of calls would give (4, 6, 8).
    mv.MultTranslate(1, 2, 3);
    mv.MultScale(2, 2, 2);
    // Translate then scale: (1, 1, 1) -> (3, 4, 5).
    float f[16];
    df.GetFloat(vgl_DrawFun::kFloatModelView, f);
    const double in[4] = {1, 1, 1, 1};
    double out[4];
    Matrix4::FromFloats(f).Transform(in, out);
    EXPECT_DOUBLE_EQ(out[0], 3);
    EXPECT_DOUBLE_EQ(out[1], 4);
    EXPECT_DOUBLE_EQ(out[2], 5);
    int v[4];
    df.GetInteger(vgl_DrawFun::kIntViewport, v);
    EXPECT_EQ(v[2], 70);
    double x0, x1, y0, y1, z0, z1;
    // Recovers the six limits from the current projection matrix, which is held in floats, hence
    // the tolerances.
    ASSERT_TRUE(core_vki::GetProjectionLimits(&df, x0, x1, y0, y1, z0, z1));
    EXPECT_NEAR(x0, -1, 1e-6);
    EXPECT_NEAR(x1, 1, 1e-6);
    EXPECT_NEAR(y0, -2, 1e-6);
    EXPECT_NEAR(y1, 2, 1e-6);
    EXPECT_NEAR(z0, 0, 1e-6);
    EXPECT_NEAR(z1, 10, 1e-5);
  }
  int v[4];
  df.GetInteger(vgl_DrawFun::kIntViewport, v);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[3], 40);
  float f[16];
  df.GetFloat(vgl_DrawFun::kFloatProjection, f);
  // Exact equality is meant: the saved matrix has to be put back as it was, since undoing the
  // change by arithmetic could leave rounding errors.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(f[i], proj0[i]);
  df.GetFloat(vgl_DrawFun::kFloatModelView, f);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(f[i], mv0[i]);
}

TEST(Camera, ProjectionLimitsRefuseNullAndPerspective) {
  double a, b, c, d, e, g;
  EXPECT_FALSE(core_vki::GetProjectionLimits(nullptr, a, b, c, d, e, g));
  vgl_DrawFun df;
  float f[16];
  // A perspective matrix describes no box with six fixed limits, so the call must refuse it.
  Frustum(-1, 1, -1, 1, 1, 10).ToFloats(f);
  df.SetFloat(vgl_DrawFun::kFloatProjection, f);
  EXPECT_FALSE(core_vki::GetProjectionLimits(&df, a, b, c, d, e, g));
}

TEST(Glu, ProjectAndUnProjectInvertEachOther) {
  for (const Proj& p : Cases()) {
    for (const auto& pt : kPoints) {
      double wx, wy, wz, ox, oy, oz;
      ASSERT_TRUE(gluProject(pt[0], pt[1], pt[2], p.model, p.proj, p.view, &wx, &wy, &wz));
      ASSERT_TRUE(gluUnProject(wx, wy, wz, p.model, p.proj, p.view, &ox, &oy, &oz));
      EXPECT_NEAR(ox, pt[0], 1e-9);
      EXPECT_NEAR(oy, pt[1], 1e-9);
      EXPECT_NEAR(oz, pt[2], 1e-9);
    }
  }
}

TEST(Glu, RefusesSingularAndDegenerateInput) {
  // Scaling y by 0 flattens the space, so the combined matrix has no inverse.
  Proj p = Make(Matrix4::Scale(1, 0, 1), Matrix4::Identity(), 0, 0, 10, 10);
  double x, y, z;
  EXPECT_EQ(gluUnProject(1, 1, 0.5, p.model, p.proj, p.view, &x, &y, &z), 0);
  // A point on the eye plane of a perspective projection has w = 0.
  Proj q = Make(Matrix4::Identity(), Frustum(-1, 1, -1, 1, 1, 10), 0, 0, 10, 10);
  EXPECT_EQ(gluProject(1, 1, 0, q.model, q.proj, q.view, &x, &y, &z), 0);
  // With a viewport width of 0, going from window to normalized coordinates would divide by zero.
  Proj r = Make(Matrix4::Identity(), Matrix4::Identity(), 0, 0, 0, 10);
  EXPECT_EQ(gluUnProject(1, 1, 0.5, r.model, r.proj, r.view, &x, &y, &z), 0);
}

// The system's libGLU, loaded at run time, only as an oracle.
TEST(Glu, AgreesWithSystemLibrary) {
  // RTLD_LOCAL keeps the library's symbols out of the global lookup, so the direct gluProject
  // calls below do not bind to it; its versions are reached only through the dlsym pointers.
  void* lib = dlopen("libGLU.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!lib) GTEST_SKIP() << "libGLU is not installed";
  using ProjFn = int (*)(double, double, double, const double*, const double*, const int*, double*,
                         double*, double*);
  auto project = reinterpret_cast<ProjFn>(dlsym(lib, "gluProject"));
  auto unproject = reinterpret_cast<ProjFn>(dlsym(lib, "gluUnProject"));
  ASSERT_TRUE(project && unproject);
  for (const Proj& p : Cases()) {
    for (const auto& pt : kPoints) {
      double a[3], b[3];
      ASSERT_TRUE(gluProject(pt[0], pt[1], pt[2], p.model, p.proj, p.view, &a[0], &a[1], &a[2]));
      ASSERT_TRUE(project(pt[0], pt[1], pt[2], p.model, p.proj, p.view, &b[0], &b[1], &b[2]));
      // The tolerance grows with the value: about 3e-5 at 300, and never below 1e-7 near zero.
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-7 * (1 + std::fabs(b[i])));
      double c[3], d[3];
      // Both versions get the same window point from our own projection, so a difference here
      // comes from the unprojecting alone.
      ASSERT_TRUE(gluUnProject(a[0], a[1], a[2], p.model, p.proj, p.view, &c[0], &c[1], &c[2]));
      ASSERT_TRUE(unproject(a[0], a[1], a[2], p.model, p.proj, p.view, &d[0], &d[1], &d[2]));
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(c[i], d[i], 1e-7 * (1 + std::fabs(d[i])));
    }
  }
  // Comes last, because the two function pointers must not be called once the library is closed.
  dlclose(lib);
}
