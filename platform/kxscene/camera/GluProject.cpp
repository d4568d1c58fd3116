/*
 * Maps points from object space to window pixels and back. Both functions check their arguments
 * first and leave the outputs untouched when they answer 0.
 */
#include "kxscene/camera/GluProject.h"

#include "kxscene/camera/Matrix4.h"

int gluProject(double objX, double objY, double objZ, const double model[16], const double proj[16],
               const int view[4], double* winX, double* winY, double* winZ) {
  if (!model || !proj || !view || !winX || !winY || !winZ) return 0;
  const double in[4] = {objX, objY, objZ, 1.0};
  double eye[4], clip[4];
  Matrix4::FromDoubles(model).Transform(in, eye);
  Matrix4::FromDoubles(proj).Transform(eye, clip);
  if (clip[3] == 0.0) return 0;
  // Dividing by w brings points inside the view volume to -1..1, which the viewport then scales.
  // With view {0, 0, 800, 600}, nx = 0 gives x = 400, and nz = 0 gives a depth of 0.5.
  const double nx = clip[0] / clip[3], ny = clip[1] / clip[3], nz = clip[2] / clip[3];
  *winX = view[0] + view[2] * (nx + 1) / 2;
  *winY = view[1] + view[3] * (ny + 1) / 2;
  *winZ = (nz + 1) / 2;
  return 1;
}

int gluUnProject(double winX, double winY, double winZ, const double model[16],
                 const double proj[16], const int view[4], double* objX, double* objY,
                 double* objZ) {
  if (!model || !proj || !view || !objX || !objY || !objZ) return 0;
  // Width and height are divisors below.
  if (view[2] == 0 || view[3] == 0) return 0;
  Matrix4 inv;
  // The product applies model first, then proj, so one inverse undoes both.
  if (!(Matrix4::FromDoubles(proj) * Matrix4::FromDoubles(model)).Invert(inv)) return 0;
  // The viewport step reversed: x = 400 in a width of 800 gives 400 * 2 / 800 - 1 = 0.
  const double in[4] = {(winX - view[0]) * 2 / view[2] - 1, (winY - view[1]) * 2 / view[3] - 1,
                        winZ * 2 - 1, 1.0};
  double out[4];
  inv.Transform(in, out);
  if (out[3] == 0.0) return 0;
  *objX = out[0] / out[3];
  *objY = out[1] / out[3];
  *objZ = out[2] / out[3];
  return 1;
}
