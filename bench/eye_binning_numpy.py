#!/usr/bin/env python3
"""numpy's histogram2d on the eye of bench/eye_binning, against the module's folding.

Builds the same PRBS-7 eye (10,000,000 samples, 1,000 per unit interval, 2 % noise, levels 0
and 1, edges of 10 % of a unit interval), bins (time modulo the unit interval, value) into
500 x 500 cells with numpy.histogram2d, and prints its time and its ratio to the module's
FoldAndInitialize/1000 from the eye_binning program given (not checked). Both sides are CPU
times, the fastest of three runs, as eye_binning measures its own. Without numpy (Debian:
python3-numpy) it says so and stops.

usage: eye_binning_numpy.py PATH/TO/eye_binning
"""
import re
import subprocess
import sys
import time

try:
    import numpy as np
except ImportError:
    print("numpy is not installed (Debian: python3-numpy): comparison skipped")
    sys.exit(0)

SAMPLES = 10_000_000
SPU = 1000
BINS = 500
UI = 1e-9


def prbs7(bits):
    state, out = 0x7F, np.empty(bits, dtype=np.float64)
    for k in range(bits):
        bit = ((state >> 6) ^ (state >> 5)) & 1
        state = ((state << 1) | bit) & 0x7F
        out[k] = bit
    return out


def waveform():
    bits = SAMPLES // SPU
    level = prbs7(bits)
    t = np.arange(bits * SPU + 1) * (UI / SPU)
    m = np.minimum(np.rint(t / UI).astype(np.int64), bits)
    before = np.where(m == 0, 0.0, level[np.maximum(m - 1, 0)])
    after = np.where(m < bits, level[np.minimum(m, bits - 1)], level[bits - 1])
    ramp = np.clip((t - m * UI) / (0.1 * UI) + 0.5, 0.0, 1.0)
    y = before + (after - before) * ramp + 0.02 * np.random.default_rng(127).standard_normal(t.size)
    return t, y


def module_time(program):
    # A benchmark's full name carries its argument after its own: FoldAndInitialize/1000/1000.
    # The fold's line of its check against the edge binning gives its time.
    wanted = "--benchmark_filter=^(FoldAndInitialize|BareEdgeBinning)/1000/"
    out = subprocess.run([program, wanted], capture_output=True, text=True).stdout
    found = re.search(r"FoldAndInitialize/1000: ([0-9.]+)", out)
    return float(found.group(1)) if found else None


def main():
    t, y = waveform()
    runs = []
    for _ in range(3):
        start = time.process_time()
        np.histogram2d(np.fmod(t, UI), y, bins=BINS)
        runs.append(time.process_time() - start)
    numpy_ms = min(runs) * 1000
    print(f"numpy.histogram2d: {numpy_ms:.2f} ms (CPU time, fastest of 3 runs)")
    if len(sys.argv) > 1:
        ours = module_time(sys.argv[1])
        if ours is None:
            print("FoldAndInitialize/1000: not found in the output of " + sys.argv[1])
        else:
            print(f"FoldAndInitialize/1000: {ours:.2f} ms, ratio to numpy {ours / numpy_ms:.2f}"
                  " (not checked)")


if __name__ == "__main__":
    main()
