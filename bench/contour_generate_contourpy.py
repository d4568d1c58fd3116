"""The baseline of bench/contour_generate: contourpy's serial generator on one of its test
fields, timed around lines() only.

Usage: contour_generate_contourpy.py simple|random|holes N NLEVELS OUTDIR REPEATS

"holes" is "simple" with its two masked ellipses as NaN values, which contourpy leaves out as it
leaves out masked ones.

Writes into OUTDIR:
  z.f32       the field, N x N values rounded to single precision, row after row (NaN in holes)
  levels.f32  NLEVELS levels evenly inside the data range, rounded to single precision
  points.f64  every line point (x, y) of every level, level after level
  result.txt  "seconds S" (processor time of the fastest of REPEATS runs, summed over the
              levels), then one line
              per level: "level POINTS CLOSED" (the points of its lines and how many are closed)
Run it with the interpreter python3-contourpy installs into (/usr/bin/python3 on Debian).
"""
import sys
import time

import numpy as np
from contourpy import LineType, contour_generator
from contourpy.util import data

CLOSEPOLY = 79


def main():
    field, n, nlevels, outdir, repeats = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), \
        sys.argv[4], int(sys.argv[5])
    if field == "holes":
        x, y, z = data.simple((n, n), want_mask=True)
        z = z.filled(np.nan)
    else:
        x, y, z = (data.simple if field == "simple" else data.random)((n, n))
    z = z.astype(np.float32).astype(np.float64)
    lo, hi = float(np.nanmin(z)), float(np.nanmax(z))
    levels = np.array([lo + (hi - lo) * (i + 1) / (nlevels + 1) for i in range(nlevels)],
                      dtype=np.float32).astype(np.float64)
    z.astype(np.float32).tofile(outdir + "/z.f32")
    levels.astype(np.float32).tofile(outdir + "/levels.f32")

    cg = contour_generator(x, y, z, name="serial", corner_mask=False,
                           line_type=LineType.ChunkCombinedCode)
    best = None
    results = None
    for _ in range(repeats):
        total = 0.0
        results = []
        for level in levels:
            start = time.process_time()
            lines = cg.lines(level)
            total += time.process_time() - start
            results.append(lines)
        best = total if best is None else min(best, total)

    with open(outdir + "/points.f64", "wb") as points, open(outdir + "/result.txt", "w") as out:
        out.write("seconds %.9f\n" % best)
        for level, (chunk_points, chunk_codes) in zip(levels, results):
            count = 0
            closed = 0
            for p, c in zip(chunk_points, chunk_codes):
                if p is None:
                    continue
                count += len(p)
                closed += int(np.count_nonzero(c == CLOSEPOLY))
                p.astype(np.float64).tofile(points)
            out.write("%.9g %d %d\n" % (level, count, closed))


main()
