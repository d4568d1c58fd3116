#!/usr/bin/python3
"""Writes nice-reference.csv: reference nice axis ends for a table of ranges, from matplotlib.

Run once, by hand, when the table changes (needs python3-matplotlib); the tests read the CSV
and need no matplotlib. Columns:
  lo, hi            the data range
  listed            1 for the ranges whose ends and divisions the tests require exactly
  ref_lo, ref_hi    the outer ticks of MaxNLocator(nbins=9, steps=[1, 2, 2.5, 5, 10])
  ref_divisions     the number of intervals between them
  ref_prefix        the power of ten of EngFormatter's prefix for the larger magnitude

With --plothost PATH the script also asks our own plothost (verb nice-values) for every range
and prints where our ends differ from MaxNLocator's. Differences are expected (the axis rules
are our own, not MaxNLocator's) and do not fail the script.
"""
import argparse
import csv
import math
import os
import re
import subprocess
import sys
import tempfile

from matplotlib.ticker import EngFormatter, MaxNLocator

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "nice-reference.csv")

# Ranges whose answers the tests require to equal the reference exactly.
LISTED = [(0, 1), (0, 7), (-3, 17), (0, 13), (0, 255), (12, 87), (-273.15, 100), (0, 24)]


def broad_table():
    rows = []
    for e in range(-12, 16):
        d = 10.0 ** e
        for m in (1.0, 1.7, 2.3, 3.7, 4.5, 6.1, 8.2, 9.4):
            v = m * d
            rows.append((0.0, v))                      # from zero
            rows.append((-0.37 * v, v))                # straddling zero
            rows.append((-v, 0.2 * v))
            for r in (1e-5, 3e-4, 0.02, 0.5):          # narrow spans far from zero
                rows.append((v, v * (1 + r)))
        rows.append((3.7 * d, 8.2 * d))
    return rows


def reference(lo, hi):
    ticks = MaxNLocator(nbins=9, steps=[1, 2, 2.5, 5, 10]).tick_values(lo, hi)
    return float(ticks[0]), float(ticks[-1]), len(ticks) - 1


def prefix(value):
    formatter = EngFormatter()
    text = formatter.format_eng(value)
    letter = text.split(" ")[-1] if " " in text else ""
    exponents = {p: k for k, p in formatter.ENG_PREFIXES.items()}
    return exponents.get(letter, 0)


def write_table():
    rows = [(lo, hi, 1) for lo, hi in LISTED] + [(lo, hi, 0) for lo, hi in broad_table()]
    with open(OUT, "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(["lo", "hi", "listed", "ref_lo", "ref_hi", "ref_divisions", "ref_prefix"])
        for lo, hi, listed in rows:
            rlo, rhi, n = reference(lo, hi)
            w.writerow([repr(lo), repr(hi), listed, repr(rlo), repr(rhi), n,
                        prefix(max(abs(lo), abs(hi)))])
    print(f"wrote {len(rows)} ranges to {OUT}")
    return rows


def compare(plothost, rows):
    pattern = re.compile(r"^nice-values (\S+) (\S+): unit \S+, (\S+) \.\. (\S+) in (\d+) division")
    with tempfile.TemporaryDirectory() as tmp:
        scenario = os.path.join(tmp, "ranges.scn")
        with open(scenario, "w") as f:
            for lo, hi, _ in rows:
                f.write(f"nice-values {lo!r} {hi!r}\n")
        out = subprocess.run([plothost, "run", "--out", tmp, scenario], check=True,
                             capture_output=True, text=True).stdout
    ours = [m.groups() for m in map(pattern.match, out.splitlines()) if m]
    differ = 0
    for (lo, hi, listed), (_, _, olo, ohi, on) in zip(rows, ours):
        rlo, rhi, rn = reference(lo, hi)
        # plothost prints ten digits: ends within a billionth of the span are the same.
        tol = 1e-9 * abs(rhi - rlo)
        same = (int(on) == rn and math.isclose(float(olo), rlo, rel_tol=1e-9, abs_tol=tol)
                and math.isclose(float(ohi), rhi, rel_tol=1e-9, abs_tol=tol))
        if not same:
            differ += 1
            mark = " (LISTED)" if listed else ""
            print(f"{lo!r}..{hi!r}: ours {olo}..{ohi} in {on}, MaxNLocator {rlo!r}..{rhi!r} "
                  f"in {rn}{mark}")
    print(f"{differ} of {len(ours)} ranges differ from MaxNLocator")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--plothost", help="compare with this plothost's nice-values")
    args = parser.parse_args()
    rows = write_table()
    if args.plothost:
        compare(args.plothost, rows)
    return 0


if __name__ == "__main__":
    sys.exit(main())
