#!/usr/bin/python3
"""Writes smith-reference.csv: reference read-outs of reflection coefficients, from scikit-rf.

Run once, by hand, when the table changes (needs Debian's python3-scikit-rf, so run it with
/usr/bin/python3); the tests read the CSV and need no scikit-rf. The coefficient of each row is
built as the module builds it: magnitude m at angle deg, with theta = deg * 0.01745329252.
Columns:
  deg, m     the reflection coefficient
  vswr       the standing-wave ratio (Gamma0_2_swr)
  r, x       the impedance for z0 = 1 (Gamma0_2_zl)
  g, b       the admittance, 1 / (r + jx)
  q          |x / r|
"""
import csv
import os

import numpy as np
from skrf.tlineFunctions import Gamma0_2_swr, Gamma0_2_zl

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "smith-reference.csv")
DEGREES_TO_RADIANS = 0.01745329252

ANGLES = [a for a in range(-180, 181, 15)] + [1, -7, 89, 179]
MAGNITUDES = [0.0, 0.1, 0.25, 0.5, 0.75, 0.9, 0.99]


def main():
    with open(OUT, "w", newline="") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(["deg", "m", "vswr", "r", "x", "g", "b", "q"])
        for deg in ANGLES:
            for m in MAGNITUDES:
                gamma = m * np.exp(1j * deg * DEGREES_TO_RADIANS)
                vswr = float(np.real(Gamma0_2_swr(gamma)))
                z = complex(Gamma0_2_zl(1.0, gamma))
                y = 1.0 / z
                q = abs(z.imag / z.real)
                writer.writerow([deg, m] + ["%.17g" % v for v in
                                            (vswr, z.real, z.imag, y.real, y.imag, q)])


if __name__ == "__main__":
    main()
