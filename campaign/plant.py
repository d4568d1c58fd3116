#!/usr/bin/env python3
"""A plothost with a planted fault, to show that the campaign catches each class it claims.

    campaign/campaign.py run --families sequences --plant CLASS --plothost PLOTHOST ...

runs the cases through this script in place of PLOTHOST (the real one, in PLANT_REAL). It runs
the real plothost and changes what it answers as a module with that fault would, in the first
step of each sequence (or the first read-out): `check` an internal check fires, `sanitizer` a
sanitizer reports, `crash` the process dies by a signal, `hang` it does not end, `silent` a step
is refused without a message, `roundtrip` the plot does not come back whole, `direct` the plot
built directly reads otherwise (a curve of the direct build has one point more), `stopped` a
step's line is an error, `nostart` plothost cannot start at all (the run must then fail,
naming it, in place of reporting no fault). The campaign must then list that class (README.md, "How to run the
whole campaign", gives the loop over the classes).
"""

import os
import re
import subprocess
import sys
import time


def main():
    real = os.environ["PLANT_REAL"]
    what = os.environ.get("PLANT_CLASS", "")
    if what == "nostart":
        # A plothost that cannot start: its module is not found, as after a broken build.
        sys.stderr.write("plothost: cannot load the module: planted\n")
        return 1
    proc = subprocess.run([real] + sys.argv[1:], capture_output=True)
    out = proc.stdout.decode("utf-8", "replace")
    err = proc.stderr.decode("utf-8", "replace")
    code = proc.returncode
    scenario = sys.argv[-1]
    direct = scenario.endswith("-direct.scn")
    step = re.search(r"^@@step \d+ \S+\n", out, re.M)
    if what == "check" and step and not direct:
        at = step.end()
        out = out[:at] + "internal checks: 1 new\n  Planted.cpp: planted\n" + out[at:]
    elif what == "sanitizer" and step and not direct:
        err += "==1==ERROR: AddressSanitizer: heap-use-after-free (planted)\n" \
               "    #0 0x1 in Planted planted.cpp:1\n"
        code = 1
    elif what == "crash" and step and not direct:
        out = out[:step.end()]
        code = -11
    elif what == "hang" and step and not direct:
        time.sleep(10000)
    elif what == "silent" and step and not direct:
        at = step.end()
        out = out[:at] + "tc-add P: 514\n" + out[at:]
    elif what == "roundtrip" and not direct and "round-trip " in out:
        out = out.replace("loaded and saved again: the same file",
                          "loaded and saved again: line 3: planted became changed", 1)
        out += f"stopped at {scenario}:1\n"
        err += f"{scenario}:1: error: 'P' does not come back whole\n"
        code = 1
    elif what == "direct" and direct:
        out = re.sub(r"(curves P: \d+\n  source \d+: trace \d+ curve \d+, )(\d+)",
                     lambda m: m.group(1) + str(int(m.group(2)) + 1), out, count=1)
    elif what == "stopped" and step and not direct:
        out = out[:step.end()] + f"stopped at {scenario}:1\n"
        err += f"{scenario}:1: error: planted error\n"
        code = 1
    sys.stdout.write(out)
    sys.stderr.write(err)
    if code < 0:
        os.kill(os.getpid(), -code)
    return code


if __name__ == "__main__":
    sys.exit(main())
