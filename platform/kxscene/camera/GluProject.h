#pragma once
// Our own gluProject and gluUnProject, with the classic signatures: column-major model-view
// and projection matrices and a viewport (x, y, width, height) in bottom-up device pixels.
// They answer 1 on success and 0 when the point cannot be mapped (w of 0, singular matrix).

int gluProject(double objX, double objY, double objZ, const double model[16], const double proj[16],
               const int view[4], double* winX, double* winY, double* winZ);

int gluUnProject(double winX, double winY, double winZ, const double model[16],
                 const double proj[16], const int view[4], double* objX, double* objY,
                 double* objZ);
