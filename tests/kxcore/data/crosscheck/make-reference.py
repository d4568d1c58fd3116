#!/usr/bin/env python3
"""Writes the reference values the function library is checked against (run once; the output
is committed, so the tests need no circuit simulator).

Two sampled signals, a noisy pulse train and a damped sine, are written as CSV files (the
samples the test reads) and as ASCII raw files that ngspice loads without simulating, so that
`meas tran` measures exactly these samples. Where the simulator's measurement and the library's
definition coincide (MIN, MAX, PP, AVG, MAX_AT, WHEN, TRIG/TARG), its answer is the reference,
within the 7 significant digits it prints. TRIG and TARG find their crossings independently,
where a rise or fall time takes the target's first crossing after the trigger's: they coincide
where the simulator's time is not negative, and only those are kept. ngspice integrates RMS and INTEG on loaded samples by
another rule, so for RMS and Integral the reference is the trapezoidal definition, computed
here in double precision. So is Average over a whole signal: ngspice 39's AVG over a window
that starts on the first sample is 2.5e-4 (relative) off the trapezoidal mean, while over
windows that start later it agrees with it to its 7 digits.

Usage: make-reference.py (needs ngspice on the PATH; writes beside this script).
"""
import math
import os
import re
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
N = 2001
DT = 1e-10


def noisy_pulse():
    seed = 12345
    t, v = [], []
    for i in range(N):
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        noise = ((seed >> 8) % 10000) / 10000.0 - 0.5
        x = i * DT
        phase = x % 50e-9
        level = min(max(min((phase - 5e-9) / 5e-9, (35e-9 - phase) / 5e-9), 0.0), 1.0)
        t.append(x)
        v.append(level + 0.02 * noise)
    return t, v


def damped_sine():
    t = [i * DT for i in range(N)]
    return t, [math.exp(-x / 80e-9) * math.sin(2 * math.pi * x / 20e-9 + 0.3) for x in t]


def trapezoid(t, v, squared):
    total = 0.0
    for i in range(1, len(t)):
        a = v[i - 1] * v[i - 1] if squared else v[i - 1]
        b = v[i] * v[i] if squared else v[i]
        total += 0.5 * (a + b) * (t[i] - t[i - 1])
    return total


def write_raw(path, t, v):
    with open(path, "w") as raw:
        raw.write("Title: crosscheck\nDate: none\nPlotname: Transient Analysis\nFlags: real\n")
        raw.write("No. Variables: 2\nNo. Points: %d\nVariables:\n" % len(t))
        raw.write("\t0\ttime\ttime\n\t1\tv(sig)\tvoltage\nValues:\n")
        for i, (x, y) in enumerate(zip(t, v)):
            raw.write(" %d\t%.17e\n\t%.17e\n" % (i, x, y))


def measure(raw, lines):
    deck = "* crosscheck\n.control\nload %s\n%s\n.endc\n.end\n" % (raw, "\n".join(lines))
    with tempfile.NamedTemporaryFile("w", suffix=".cir", delete=False) as cir:
        cir.write(deck)
    out = subprocess.run(["ngspice", "-b", cir.name], capture_output=True, text=True).stdout
    os.unlink(cir.name)
    values = {}
    for line in out.splitlines():
        m = re.match(r"\s*(m\d+)\s*=\s*([-+0-9.eE]+)", line)
        if m:
            values[m.group(1)] = float(m.group(2))
    return values


def main():
    rows = []
    for name, (t, v) in (("pulse", noisy_pulse()), ("damped", damped_sine())):
        with open(os.path.join(HERE, name + ".csv"), "w") as csv:
            for x, y in zip(t, v):
                csv.write("%.17e,%.17e\n" % (x, y))
        raw = os.path.join(tempfile.gettempdir(), "crosscheck-%s.raw" % name)
        write_raw(raw, t, v)
        # The whole curve, and ranges that begin and end on samples.
        for first, last in ((0, N - 1), (300, 1700), (1111, 1999)):
            lo_t, hi_t = t[first], t[last]
            window = "from=%.17e to=%.17e" % (lo_t, hi_t)
            vs = v[first:last + 1]
            ts = t[first:last + 1]
            lo, hi = min(vs), max(vs)
            swing = hi - lo
            mid = lo + 0.5 * swing
            asks = [
                ("Minimum", "", "MIN v(sig) " + window),
                ("Maximum", "", "MAX v(sig) " + window),
                ("PeakToPeak", "", "PP v(sig) " + window),
                ("Average", "", "AVG v(sig) " + window),
                ("XAtMaximum", "", "MAX_AT v(sig) " + window),
                ("XAtValue", "%r 1" % mid, "WHEN v(sig)=%.17e CROSS=1 %s" % (mid, window)),
                ("XAtValue", "%r 2" % mid, "WHEN v(sig)=%.17e CROSS=2 %s" % (mid, window)),
                ("RiseTime", "10 90", "TRIG v(sig) VAL=%.17e RISE=1 TARG v(sig) VAL=%.17e RISE=1 %s"
                 % (lo + 0.1 * swing, lo + 0.9 * swing, window)),
                ("FallTime", "90 10", "TRIG v(sig) VAL=%.17e FALL=1 TARG v(sig) VAL=%.17e FALL=1 %s"
                 % (lo + 0.9 * swing, lo + 0.1 * swing, window)),
            ]
            lines = ["meas tran m%d %s" % (k, ask[2]) for k, ask in enumerate(asks)]
            measured = measure(raw, lines)
            span = ts[-1] - ts[0]
            for k, (function, args, _) in enumerate(asks):
                key = "m%d" % k
                if function == "Average" and first == 0:
                    rows.append((name, first, last, function, args, trapezoid(ts, vs, False) / span,
                                 "trapezoid"))
                elif key in measured and not (function in ("RiseTime", "FallTime")
                                              and measured[key] < 0):
                    rows.append((name, first, last, function, args, measured[key], "simulator"))
            rows.append((name, first, last, "RMS", "",
                         math.sqrt(trapezoid(ts, vs, True) / span), "trapezoid"))
            rows.append((name, first, last, "Integral", "", trapezoid(ts, vs, False), "trapezoid"))
        os.unlink(raw)
    with open(os.path.join(HERE, "reference.csv"), "w") as out:
        out.write("# signal,first sample,last sample,function,arguments,value,source\n")
        for row in rows:
            out.write("%s,%d,%d,%s,%s,%.17e,%s\n" % row)


if __name__ == "__main__":
    main()
