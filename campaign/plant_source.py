#!/usr/bin/env python3
"""Faults planted in a copy of the module, one at a time, to show that the campaign catches each
class it claims.

    campaign/plant_source.py [--work DIR] [--whole] [-j 3] [PLANT ...]

For each plant (all when none is named; `--list` lists them): the tree is copied to
DIR/PLANT/src (the files git knows, as they are now), the plant's patch
(campaign/plants/PLANT.patch) is applied there, a release plothost is built in DIR/PLANT/build
through scripts/steps.sh's `configure` (the compiler cache serves all but the patched file),
and the campaign runs against it: the families that claim the plant's class (only the cases
whose description holds the plant's match, unless `--whole`), then the fixed slice. Each run
says caught (a fault of the claimed class was found) or not caught; the exit code is 1 when a
plant was not caught by its families or by the slice.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# name: (what the patch plants, the fault class the campaign must list, the families that claim
# it, the text the cases tried must hold when not --whole)
PLANTS = {
    "row-range": ("a property row's range check removed: the circle axis's minor divisions "
                  "store any whole number", "kept outside its range", ["props"],
                  "row 'Minor Divs.'"),
    "silent-refusal": ("a refusal that posts no message: a range refuses a typed number "
                       "silently", "refused without a message", ["props", "values"], "Divs.|angle-axis"),
    "range-end-check": ("an internal check on a range end of a verb: the circle axis's "
                        "highest major division count", "internal check", ["values"],
                        "angle-axis"),
    "not-stored": ("a verb answering ok without storing: the circle axis's major divisions",
                   "done not as typed", ["values", "props"], "angle-axis|row 'Major Divs.'"),
    "rounding": ("a setter that rounds what it stores: a Cartesian axis's manual range kept "
                 "in single precision", "done not as typed", ["props"],
                 "Axis tab 45122 row 'Min'|Axis tab 45122 row 'Max'"),
    "exception": ("a C++ exception out of the module: more than 50 minor divisions of the "
                  "circle axis", "exception out of the module", ["values", "props"], "angle-axis|row 'Minor Divs.'"),
    "hang": ("a hang: 4 major divisions of the circle axis", "over the time limit",
             ["values", "props"], "angle-axis|row 'Major Divs.'"),
    "moved-range": ("a row's range moved in the code (the circle axis's minor divisions to a "
                    "new, narrower range) with an internal check at the new range's end: the "
                    "rows' ranges are read from the sources, so the new end is typed",
                    "internal check", ["props"], "row 'Minor Divs.'"),
    "menu-place": ("a menu row's place typed chooses the next choice: the property window's "
                   "menus (a curve's Line Style)", "done not as typed", ["props"],
                   "row 'Line Style'"),
    "stale-readback": ("a stale read-back: the circle axis's label width reads one edit late",
                       "done not as typed", ["props", "values"], "row 'Field Width'|angle-axis"),
}


# Plants whose case exists only in the planted tree (a range end the code moved): no case of
# the slice, which pins cases of the tree as it is, can type it.
FAMILIES_ONLY = {"moved-range"}


def run(cmd, **kw):
    print("  $ " + " ".join(cmd), flush=True)
    return subprocess.run(cmd, **kw)


def copy_tree(dest):
    """The files git knows (tracked and new, less the ignored), as they are in the tree now."""
    if os.path.exists(dest):
        shutil.rmtree(dest)
    files = subprocess.run(["git", "-C", ROOT, "ls-files", "-z", "-c", "-o",
                            "--exclude-standard"], capture_output=True, check=True).stdout
    for name in files.decode().split("\0"):
        if not name or not os.path.isfile(os.path.join(ROOT, name)):
            continue
        target = os.path.join(dest, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(os.path.join(ROOT, name), target)


def build(src, build_dir):
    configure = (f'source scripts/steps.sh; configure "{src}" "{build_dir}" -G Ninja '
                 f'-DCMAKE_BUILD_TYPE=Release -DPLOT_TESTS=OFF >/dev/null')
    if run(["bash", "-c", configure], cwd=src).returncode != 0:
        return None
    if run(["cmake", "--build", build_dir, "-j", "4", "--target", "plothost"],
           stdout=subprocess.DEVNULL).returncode != 0:
        return None
    return os.path.join(build_dir, "host", "plothost", "plothost")


def campaign(src, plothost, out, extra, jobs, timeout):
    """Runs the campaign of the copy; the fault classes it found, with a case of each."""
    cmd = [sys.executable, os.path.join(src, "campaign", "campaign.py"), "run",
           "--plothost", plothost, "--out", out, "-j", str(jobs), "--no-shrink",
           "--timeout", str(timeout)] + extra
    run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    found = {}
    path = os.path.join(out, "results.jsonl")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                r = json.loads(line)
                for cls, site in r["faults"]:
                    found.setdefault(cls, (r["case"], site))
    return found


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("plants", nargs="*", help="the plants to try (all when none is named)")
    p.add_argument("--work", default="/tmp/plant", help="where the copies and builds go")
    p.add_argument("--whole", action="store_true",
                   help="run the claiming families whole, not only the plant's cases")
    p.add_argument("--list", action="store_true", help="list the plants")
    p.add_argument("--only", choices=["families", "slice"],
                   help="run only the claiming families, or only the slice")
    p.add_argument("-j", type=int, default=3, help="cases run at once")
    p.add_argument("--timeout", type=float, default=30, help="seconds a case may take")
    args = p.parse_args()
    if args.list:
        for name, (what, cls, families, _) in PLANTS.items():
            print(f"{name:16} {cls:28} {','.join(families):14} {what}")
        return 0
    names = args.plants or list(PLANTS)
    missed = []
    for name in names:
        if name not in PLANTS:
            sys.exit(f"no plant {name!r}: see --list")
        what, cls, families, match = PLANTS[name]
        print(f"{name}: {what}", flush=True)
        work = os.path.join(os.path.abspath(args.work), name)
        src = os.path.join(work, "src")
        copy_tree(src)
        patch = os.path.join(HERE, "plants", name + ".patch")
        if run(["patch", "-s", "-p1", "-d", src, "-i", patch]).returncode != 0:
            sys.exit(f"{name}: the patch does not apply")
        plothost = build(src, os.path.join(work, "build"))
        if plothost is None:
            sys.exit(f"{name}: the planted copy does not build")
        runs = [(f"families {','.join(families)}", ["--families", ",".join(families)]
                 + ([] if args.whole else ["--match", match])), ("slice", ["--slice"])]
        if name in FAMILIES_ONLY:
            runs = runs[:1]
        runs = [r for r in runs if not args.only or r[0].startswith(args.only)]
        for label, extra in runs:
            found = campaign(src, plothost, os.path.join(work, "out-" + label.split()[0]),
                             extra, args.j, args.timeout)
            if cls in found:
                case, site = found[cls]
                print(f"  {label}: caught ({cls}: {site[:100]}; {case})", flush=True)
            else:
                others = ", ".join(sorted(found)) or "no fault"
                print(f"  {label}: NOT caught ({others})", flush=True)
                missed.append(f"{name} by the {label}")
    if missed:
        print("not caught: " + "; ".join(missed))
        return 1
    print(f"every plant caught ({len(names)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
