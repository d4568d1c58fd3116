#!/usr/bin/env python3
"""The project's own campaign: every input the host can give, tried on plothost.

    campaign/campaign.py run --plothost build/release/host/plothost/plothost [-j 4]
    campaign/campaign.py run --slice --plothost build/asan/host/plothost/plothost
    campaign/campaign.py gen --out DIR      (writes the cases only)

`run` generates the cases (seeded: the same seed gives the same cases), writes each as a
scenario file into OUT/cases (beside a copy of the examples' data files, so that each replays
alone: `plothost run --out DIR OUT/cases/NAME.scn`), runs each through plothost with a time
limit, classifies what went wrong and prints what it covered (cases per family), the faults by
class and the smallest scenario of each distinct fault. The exit code is 1 when a fault was
found. See README.md, "How to run the whole campaign", and cases.py for the families.
"""

import argparse
import concurrent.futures
import json
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cases as gen  # noqa: E402
import sequences as seqs  # noqa: E402

# Fault classes, in the order the summary prints them.
CHECK = "internal check"
SANITIZER = "sanitizer report"
CRASH = "crash"
HANG = "over the time limit"
SILENT = "refused without a message"
UNTYPED = "done not as typed"
OUTSIDE = "kept outside its range"
EXCEPTION = "exception out of the module"
CLASSES = [CHECK, SANITIZER, CRASH, HANG, EXCEPTION, SILENT, UNTYPED, OUTSIDE] + seqs.CLASSES
RANGES = gen.setting_ranges()

# The families whose run together is checked against the host's tables.
WHOLE = {"arity", "names", "values", "props", "examples", "data", "windows"}

SANITIZER_RE = re.compile(r"ERROR: (Address|Leak|Memory|Thread)Sanitizer|runtime error: |"
                          r"UndefinedBehaviorSanitizer")


def environment(plothost):
    env = dict(os.environ)
    env.setdefault("LC_ALL", "C.UTF-8")
    build = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(plothost))))
    fonts = os.path.join(build, "fonts.conf")
    if os.path.exists(fonts):
        env["FONTCONFIG_FILE"] = fonts
    supp = os.path.join(gen.ROOT, "cmake", "lsan.supp")
    env["LSAN_OPTIONS"] = f"suppressions={supp}:print_suppressions=0"
    env["ASAN_OPTIONS"] = "detect_leaks=1:abort_on_error=1"
    env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1"
    return env


def run_scenario(plothost, scenario, outdir, timeout, env):
    """Runs one scenario; (exit code or None on time-out, stdout, stderr, seconds)."""
    os.makedirs(outdir, exist_ok=True)
    start = time.monotonic()
    try:
        proc = subprocess.run([plothost, "run", "--out", outdir, scenario], capture_output=True,
                              timeout=timeout, env=env, cwd=outdir)
        code = proc.returncode
        out, err = proc.stdout, proc.stderr
    except subprocess.TimeoutExpired as e:
        code, out, err = None, e.stdout or b"", e.stderr or b""
    return (code, out.decode("utf-8", "replace"), err.decode("utf-8", "replace"),
            time.monotonic() - start)


def cannot_start(plothost, out, env):
    """Why plothost cannot run a scenario at all (a missing binary, a module it cannot load, a
    crash at start), or None: every case would then read as a refusal, and the run as clean."""
    folder = os.path.join(out, "start-check")
    os.makedirs(folder, exist_ok=True)
    scenario = os.path.join(folder, "start.scn")
    with open(scenario, "w", encoding="utf-8") as f:
        f.write("echo @@started\n")
    try:
        code, stdout, stderr, _ = run_scenario(plothost, scenario, folder, 60, env)
    except OSError as e:
        return str(e)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    if code == 0 and re.search(r"^@@started$", stdout, re.M):
        return None
    said = (stderr.strip().splitlines() or stdout.strip().splitlines() or [""])[-1][:200]
    return f"exit {code}" + (f": {said}" if said else "")


# ---------------------------------------------------------------------------------------------
# Discovery: what `props` lists on every drawing of every kind.

def parse_props(text):
    """The tabs of a `props` listing: tab type, name and its servers' rows."""
    tabs = []
    for line in text.splitlines():
        m = re.match(r'  tab (\d+) "(.*)" flags', line)
        if m:
            tabs.append({"name": m.group(1), "title": m.group(2), "servers": []})
            continue
        m = re.match(r'    server "(.*)": \d+ row', line)
        if m and tabs:
            tabs[-1]["servers"].append({"name": m.group(1), "rows": []})
            continue
        m = re.match(r'      "(.*)" (\w+)(?: "(.*)")? flags (\d+)$', line)
        if m and tabs and tabs[-1]["servers"]:
            tabs[-1]["servers"][-1]["rows"].append(
                {"name": m.group(1), "kind": m.group(2), "value": m.group(3) or "",
                 "flags": int(m.group(4))})
    return tabs


def discover(plothost, folder, env):
    """For each kind: the plot with nothing selected and one drawing of each type, each with
    the tabs `props` lists then."""
    found = {}
    for kind_type, kname, _ in gen.KINDS:
        setup = gen.kind_setup(kind_type)
        scn = os.path.join(folder, "cases", f"discover-{kname}.scn")
        with open(scn, "w", encoding="utf-8") as f:
            f.write("\n".join(setup + ["drawings P"]) + "\n")
        _, out, _, _ = run_scenario(plothost, scn, os.path.join(folder, "work", "discover"),
                                    120, env)
        drawings, seen = [], set()
        for m in re.finditer(r"source -?\d+ drawing (\d+): (.*) \(", out):
            if m.group(2) not in seen:
                seen.add(m.group(2))
                drawings.append((int(m.group(1)), m.group(2)))
        lines = list(setup)
        for drawing, type_name in drawings:
            lines += [f"select P {drawing}", f"echo @@target {drawing}", "props P"]
        with open(scn, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        _, out, _, _ = run_scenario(plothost, scn, os.path.join(folder, "work", "discover"),
                                    120, env)
        targets = []
        names = dict(drawings)
        for part in out.split("@@target ")[1:]:
            key = part.split("\n", 1)[0].strip()
            drawing = None if key == "plot" else int(key)
            targets.append({"drawing": drawing,
                            "type": "plot" if drawing is None else names.get(drawing, "?"),
                            "tabs": parse_props(part)})
        found[str(kind_type)] = targets
        os.remove(scn)
    return found


# ---------------------------------------------------------------------------------------------
# Classification.

def probe_parts(out):
    """What the probed line printed, and the messages it posted (None when the scenario did not
    get that far)."""
    region, ids = probe_messages(out)
    return region, (None if ids is None else len(ids))


def probe_messages(out):
    """What the probed line printed, and the ids of the messages it posted (None when the
    scenario did not get that far)."""
    if "@@probe" not in out:
        return None, None
    after = out.split("@@probe", 1)[1]
    if "@@end" not in after:
        return after, None
    region, rest = after.split("@@end", 1)
    m = re.search(r"messages: (\d+) new\n((?:  .*\n)*)", rest)
    if not m:
        return region, None
    ids = [int(i) for i in re.findall(r"^  message (\d+)", m.group(2), re.M)]
    return region, ids + [0] * (int(m.group(1)) - len(ids))


# A line that says its request was not done: refused, not written, not run, not done, not
# applied, not kept, an id of -1 or an answer of false.
REFUSAL_RE = re.compile(r"\brefused\b|not written|not run\b|not done\b|not applied\b|"
                        r"not kept\b|source id -1\b|: -1$|: false$", re.M)


def explained(line):
    """Whether a refusal line says why itself (a host-level reason, not "see messages")."""
    return re.search(r"refused(: | \((?!see messages))", line) is not None


SI = {"f": 1e-15, "p": 1e-12, "n": 1e-9, "u": 1e-6, "\u00b5": 1e-6, "m": 1e-3, "k": 1e3,
      "K": 1e3, "M": 1e6, "G": 1e9, "T": 1e12}


def number_of(text):
    text = text.strip()
    m = re.match(r"^([-+]?(?:\d+\.?\d*(?:[eE][-+]?\d+)?|\.\d+(?:[eE][-+]?\d+)?|nan|inf|"
                 r"infinity))\s*(\S*)", text, re.I)
    if not m:
        return None
    value = float(m.group(1))
    unit = m.group(2)
    if unit and unit[0] in SI and len(unit) > 1:
        value *= SI[unit[0]]
    return value


def prefix_ratio(before, after):
    """The factor from a number in unit BEFORE to the same quantity in unit AFTER when the two
    differ only by an SI prefix ("ms" to "ns": 1e6), or None."""
    for b, a in ((before, after), (before[1:], after), (before, after[1:]), (before[1:], after[1:])):
        if a == b and a:
            fb = SI.get(before[0], None) if len(before) > len(b) else 1.0
            fa = SI.get(after[0], None) if len(after) > len(a) else 1.0
            if fb is None or fa is None:
                return None
            return fb / fa
    return None


def menu_choices(region):
    """The choices of the menu row the probe typed into, as the host's `prop` line lists them
    (a menu takes a choice's text or its place among them, from 0), or None."""
    m = re.search(r'^prop \S+ \d+ ".*" = ".*": queued, of((?: ".*?")+)$', region, re.M)
    return re.findall(r' "(.*?)"(?= "|$)', m.group(1)) if m else None


def same_value(typed, shown, kind, choices=None):
    if kind == "checkbox":
        yes = {"true", "1"}
        no = {"false", "0"}
        t = "true" if typed.lower() in yes else "false" if typed.lower() in no else typed
        s = "true" if shown.lower() in yes else "false" if shown.lower() in no else shown
        return t == s
    if kind == "color":
        try:
            return int(typed, 16) == int(shown, 16)
        except ValueError:
            return typed.lower() == shown.lower()
    if kind == "menu":
        # A whole number typed is a place among the choices: that choice is the one kept.
        if typed == shown:
            return True
        if choices is None or not re.fullmatch(r"\d{1,6}", typed):
            return False
        return int(typed) < len(choices) and choices[int(typed)] == shown
    if kind in ("number", "value"):
        a, b = number_of(typed), number_of(shown)
        if a is None or b is None:
            return typed.strip() == shown.strip()
        if math.isnan(a) or math.isnan(b):
            return math.isnan(a) and math.isnan(b)
        if a == b:
            return True
        # The host prints a number as its shortest exact text; one printed with fewer digits
        # than typed (a unit's prefix, a label format) is compared at the digits it shows.
        digits = len(re.sub(r"[^0-9]", "", re.split(r"[eE]", shown.strip().split(" ")[0])[0])
                     .lstrip("0"))
        if re.fullmatch(r"[-+]?[\d.eE+-]+", shown.strip()) or not 0 < digits < 17:
            return False
        return abs(float(f"{a:.{digits}g}") - b) <= 1e-12 * abs(b)
    return typed == shown


def near(a, b):
    """Two numbers the same but for the last bits of arithmetic (a unit's prefix applied)."""
    return a == b or abs(a - b) <= 1e-12 * max(abs(a), abs(b))


def range_of(row, kind, value):
    """The range of the row's setting when it has one (cases.row_ranges), with whether the
    value typed is a whole number inside it."""
    name = gen.row_range(row) if kind == "number" else None
    if name is None:
        return None, None
    lo, hi, msg, below = RANGES[name]
    typed = number_of(value)
    inside = (typed is not None and not math.isnan(typed) and not math.isinf(typed)
              and typed == int(typed) and lo <= typed <= hi
              and re.fullmatch(r"[-+]?\d+(\.0*)?", value.strip()) is not None)
    return (name, lo, hi, {msg, below}), inside


def switched_row(out, typed):
    """The typed edit with the row's old value as the last apply before the probe left it: a
    switch applied first (Specify Name) may give the row a value of its own, which a refusal
    then keeps."""
    tab, row, value, kind, old, units_before = typed
    before = out.split("@@probe", 1)[0]
    if "prop-apply" not in before:
        return typed
    shown = re.findall(r'      "' + re.escape(row) + r'" \w+ "(.*)" flags',
                       before.rsplit("prop-apply", 1)[1])
    return (tab, row, value, kind, shown[0], units_before) if shown else typed


def typed_fault(region, messages, typed):
    """A property edit judged by what the row reads back after prop-apply: a value of a ranged
    setting inside its range is kept exactly as typed, one outside is refused with the range's
    message and nothing stored; any other value is kept as typed or refused with a message and
    nothing stored (a message never excuses a row that reads neither the old value nor the one
    typed). (class, why) or None."""
    tab, row, value, kind, old, units_before = typed
    if "stopped at" in region or "command " not in region:
        return None
    kept = "command kept" in region
    listing = region.split("prop-apply", 1)[1]
    shown = re.findall(r'      "' + re.escape(row) + r'" \w+ "(.*)" flags', listing)
    if not shown:
        return None
    now = shown[0]
    choices = menu_choices(region) if kind == "menu" else None
    as_typed = any(same_value(value, s, kind, choices) for s in shown)
    if not as_typed and kind == "number":
        units_after = re.findall(r'      "Units" menu "(.*)" flags', listing)
        typed_value = number_of(value)
        if units_after and units_after[0] != units_before and typed_value is not None:
            scale = prefix_ratio(units_before, units_after[0])
            as_typed = scale is not None and any(
                number_of(s) is not None and near(typed_value * scale, number_of(s))
                for s in shown)
    if not as_typed and kind == "number" and units_before and number_of(value) is not None:
        # A number typed in a prefixed unit is stored in the SI unit and shown back in the
        # prefixed one: the two scalings may move its last bit, and no more.
        typed_value = number_of(value)
        as_typed = any(number_of(s) is not None and
                       abs(typed_value - number_of(s)) <= 1e-14 * abs(typed_value)
                       for s in shown)
    unchanged = same_value(old, now, kind) or now == old
    ranged, inside = range_of(row, kind, value)
    said = f"row {row!r} typed {value[:40]!r}"
    if ranged is not None:
        name, lo, hi, ids = ranged
        if inside:
            if not as_typed:
                return UNTYPED, f"{said} (in {name}): reads {now[:40]!r}"
            return None
        if not unchanged:
            return OUTSIDE, f"{said} (outside {name} {lo}..{hi}): reads {now[:40]!r}"
        if not set(messages) & ids and value.strip() != old.strip():
            return SILENT, f"{said} (outside {name}): refused without the range's message"
        return None
    if as_typed:
        return None
    if not messages:
        if kept:
            return UNTYPED, f"{said} reads {now[:40]!r}"
        if not unchanged:
            return UNTYPED, f"{said}: not kept, reads {now[:40]!r}"
        if not same_value(value, old, kind):
            return SILENT, f"{said} ({kind}): not kept, no message"
        return None
    if not unchanged:
        return UNTYPED, f"{said}: a message, and reads {now[:40]!r}"
    return None


def between(out, tag):
    """The text the host printed between markers @@TAG and @@TAG-end, or None."""
    m = re.search(r"^@@" + tag + r"\n(.*?)^@@" + tag + r"-end$", out, re.M | re.S)
    return m.group(1) if m else None


def unchanged_fault(case, out):
    """A verb that edits the plot, answered done without a message, whose plot reads back the
    same after it as before (what it was given differs from the example's line, so it had
    something to change)."""
    before, after = between(out, "before"), between(out, "after")
    if before is None or after is None or before != after:
        return None
    # What the line was given may be what the plot has already (a setting at that value, an
    # id that is also a value shown): only a word the plot did not read before must change it.
    line = case.lines[case.lines.index("echo @@probe") + 1]
    changed = re.search(r"= (\S+)$", case.what)
    word = changed.group(1) if changed else None
    if word is None or re.search(r"(?<![\w.])" + re.escape(word) + r"(?![\w.])", before) or \
            word not in gen.split_words(line):
        return None
    # A number a setting keeps in single precision (a camera's limit) may read back as one the
    # plot had already: 1e-320 is 0 there.
    typed = number_of(word)
    if typed is not None and math.isfinite(typed) and abs(typed) < 3.4e38:
        single = struct.unpack("f", struct.pack("f", typed))[0]
        shown = {number_of(w) for w in re.findall(r"[-+]?\d[\d.eE+-]*", before)}
        if single != typed and single in shown:
            return None
    verb = case.what.split(" ")[0]
    return f"{verb} answered done and nothing it reads back changed"


def probes_echo(case):
    """Whether the line a case tries is an `echo`, whose text (a mutated example's comment) may
    say "refused" without anything being refused."""
    if "echo @@probe" not in case.lines:
        return False
    at = case.lines.index("echo @@probe") + 1
    return at < len(case.lines) and case.lines[at].startswith("echo ")


def classify(case, code, out, err):
    """The faults of one run: a list of (class, site)."""
    faults = []
    lines = out.splitlines()
    for i, line in enumerate(lines):
        m = re.match(r"internal checks: (\d+) new", line)
        if m:
            for site in lines[i + 1:i + 1 + int(m.group(1))]:
                faults.append((CHECK, site.strip()))
    text = out + err
    m = SANITIZER_RE.search(text)
    if m:
        where = re.search(r"#\d+ 0x[0-9a-f]+ in (\S+) (\S+)", text[m.start():])
        first = text[m.start():].splitlines()[0][:160]
        faults.append((SANITIZER, (where.group(2) if where else "") + " " + first))
    elif code is None:
        faults.append((HANG, case.what.split(" ")[0]))
    elif code not in (0, 1):
        faults.append((CRASH, f"exit {code}: " + (err.strip().splitlines() or [""])[-1][:160]))
    m = re.search(r": error: (exception out of the module: .*)", err)
    if m:
        faults.append((EXCEPTION, re.sub(r"-?\d[\d.e+-]*", "N", m.group(1))[:160]))
    region, ids = probe_messages(out)
    messages = None if ids is None else len(ids)
    if region is not None and messages is not None and code is not None:
        if case.typed:
            fault = typed_fault(region, ids, switched_row(out, case.typed))
            if fault:
                faults.append(fault)
        elif messages == 0 and "stopped at" not in region and not probes_echo(case):
            refused = False
            for line in region.splitlines():
                if REFUSAL_RE.search(line):
                    refused = True
                    if not explained(line):
                        faults.append((SILENT,
                                       re.sub(r"-?\d[\d.e+-]*", "N", line.strip())[:160]))
                        break
            why = None if refused else unchanged_fault(case, out)
            if why:
                faults.append((UNTYPED, why))
    return faults


# ---------------------------------------------------------------------------------------------
# The command line.

def slice_of(cases, size, excluded=()):
    """A fixed slice: the cases whose names hash lowest in each family, in proportion to the
    family's size, at least a few of each; of the stateful family the lowest of each seam that
    is not excluded (a seam's sequences are long and two runs each: one a seam keeps the slice
    cheap under the sanitizers)."""
    by_family = {}
    for case in cases:
        by_family.setdefault(case.family, []).append(case)
    total = len(cases)
    chosen = []
    for family, members in by_family.items():
        if family == seqs.FAMILY:
            for seam in seqs.SEAMS:
                if f"{seqs.FAMILY}-{seam}" in excluded:
                    continue  # every sequence of the seam meets a fault not mended yet
                chosen += [c for c in sorted(members, key=lambda c: c.name)
                           if c.seam == seam and c.name not in excluded
                           and c.sequence.cheap()][:1]
            continue
        share = max(4, size * len(members) // max(total, 1))
        chosen += sorted(members, key=lambda c: c.name)[:share]
    return chosen


def load_names(file):
    """The case names a list of the campaign's folder holds, one a line, each with a note after
    a '#': slice-excluded.txt (cases of the slice left out for now, their faults not mended
    yet) and slice-included.txt (a case of each fault class mended, kept in the slice so that
    it stays mended)."""
    path = os.path.join(gen.HERE, file)
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return {ln.split("#", 1)[0].strip() for ln in f if ln.split("#", 1)[0].strip()}


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("command", choices=["run", "gen", "report"])
    p.add_argument("--plothost", help="the plothost to run (needed for the property rows)")
    p.add_argument("--out", default="out/campaign", help="where cases and results go")
    p.add_argument("--seed", type=int, default=1, help="the generator's seed")
    p.add_argument("-j", type=int, default=4, help="cases run at once")
    p.add_argument("--timeout", type=float, default=60, help="seconds a case may take")
    p.add_argument("--families", default=",".join(gen.FAMILIES),
                   help="comma-separated: " + ", ".join(gen.FAMILIES))
    p.add_argument("--slice", type=int, nargs="?", const=60, default=0,
                   help="run only the fixed slice of about N cases (60 when N is not given)")
    p.add_argument("--match", default="", help="only cases whose description or name holds this (or one of the texts "
                        "that '|' separates)")
    p.add_argument("--no-shrink", dest="shrink", action="store_false",
                   help="do not shrink the stateful family's faults")
    p.add_argument("--shrink-budget", type=float, default=900,
                   help="seconds spent shrinking the stateful family's faults at most")
    p.add_argument("--plant", default="",
                   help="run through campaign/plant.py, a plothost with a planted fault of this "
                        "class (check, sanitizer, crash, hang, silent, roundtrip, direct, stopped, "
                        "nostart)")
    p.add_argument("--resume", action="store_true",
                   help="keep the results of OUT/results.jsonl and run only the cases it lacks")
    args = p.parse_args()

    out = os.path.abspath(args.out)
    results_path = os.path.join(out, "results.jsonl")
    if args.command == "report":
        return report(read_results(results_path), os.path.join(out, "cases"))
    if args.plothost:
        args.plothost = os.path.abspath(args.plothost)
    folder = os.path.join(out, "cases")
    if os.path.exists(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    gen.copy_data(folder)
    families = args.families.split(",")
    env = environment(args.plothost) if args.plothost else dict(os.environ)
    if args.plant and args.plothost:
        env["PLANT_REAL"], env["PLANT_CLASS"] = args.plothost, args.plant
        args.plothost = os.path.join(gen.HERE, "plant.py")
    if args.plothost and (args.command == "run" or "props" in families):
        why = cannot_start(args.plothost, out, env)
        if why:
            sys.exit(f"campaign: plothost {args.plothost} cannot run a scenario, no case was "
                     f"run: {why}")
    discovery = {}
    if "props" in families:
        if not args.plothost:
            sys.exit("the property rows are found by running plothost: give --plothost")
        discovery = discover(args.plothost, out, env)
        with open(os.path.join(out, "discovery.json"), "w") as f:
            json.dump(discovery, f, indent=1)
    all_cases = gen.generate(args.seed, families, discovery)
    vanished = []
    if args.slice:
        excluded = load_names("slice-excluded.txt")
        included = load_names("slice-included.txt")
        # A pinned case that is no longer made (an example or a family changed) would drop the
        # fault it keeps mended from the slice unseen: the slice fails until the pin is renewed.
        made = {c.name for c in all_cases}
        vanished = sorted(n for n in included if n not in made
                          and n.split("-")[0] in families)
        for name in vanished:
            print(f"campaign: the pinned slice case {name} (campaign/slice-included.txt) is no "
                  f"longer made: pin a case of its fault again", file=sys.stderr)
        chosen = slice_of(all_cases, args.slice, excluded)
        names = {c.name for c in chosen}
        chosen += [c for c in all_cases if c.name in included and c.name not in names]
        all_cases = [c for c in chosen if c.name not in excluded]
    if args.match:
        texts = args.match.split("|")
        all_cases = [c for c in all_cases if any(t in c.what or t in c.name for t in texts)]
    for case in all_cases:
        with open(os.path.join(folder, case.name + ".scn"), "w", encoding="utf-8") as f:
            f.write(case.text(args.seed))
        if case.family == seqs.FAMILY:
            seqs.write_twin(case, folder)
    print(f"campaign: {len(all_cases)} case(s), seed {args.seed}, in {folder}")
    holes = []
    if set(families) >= WHOLE and not args.slice and not args.match:
        lines, holes = gen.coverage(all_cases)
        print("covered against the host's tables:\n" + "\n".join(lines))
        for hole in holes:
            print(f"  hole: {hole}")
    if args.command == "gen":
        return 0
    if not args.plothost:
        sys.exit("run needs --plothost")

    work = os.path.join(out, "work")
    results = read_results(results_path) if args.resume else []
    done = {r["case"] for r in results}
    names = {c.name for c in all_cases}
    results = [r for r in results if r["case"] in names]
    todo = [c for c in all_cases if c.name not in done]
    log = open(results_path, "w" if not args.resume else "a", encoding="utf-8")

    def one(case):
        scn = os.path.join(folder, case.name + ".scn")
        dest = os.path.join(work, case.name)
        if case.family == seqs.FAMILY:
            return run_sequence(case, folder, dest, args.plothost, args.timeout, env)
        code, stdout, stderr, secs = run_scenario(args.plothost, scn, dest, args.timeout, env)
        faults = classify(case, code, stdout, stderr)
        shutil.rmtree(dest, ignore_errors=True)
        return case, faults, secs, stdout + stderr

    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.j) as pool:
        for n, (case, faults, secs, text) in enumerate(pool.map(one, todo), start=1):
            result = {"case": case.name, "family": case.family, "what": case.what,
                      "lines": len(case.lines), "seconds": round(secs, 2), "faults": faults}
            if case.family == seqs.FAMILY:
                result.update(seam=case.seam, steps=case.steps_done,
                              oracle=getattr(case, "compared", False))
            results.append(result)
            log.write(json.dumps(result) + "\n")
            log.flush()
            if faults:
                with open(os.path.join(out, "faulty-" + case.name + ".txt"), "w") as f:
                    f.write(text)
            if n % 500 == 0:
                print(f"  {n} of {len(todo)} run, {time.monotonic() - started:.0f} s",
                      flush=True)
    log.close()
    results = rerun_over_time(results, {c.name: c for c in all_cases}, one, results_path, out)
    if any(r["family"] == seqs.FAMILY and r["faults"] for r in results) and args.shrink:
        by_name = {c.name: c for c in all_cases}
        results = shrink_all(results, by_name, folder, work, args, env, results_path)
    code = report(results, folder)
    if holes:
        print(f"coverage holes: {len(holes)} (listed at the start)")
        code = 1
    if vanished:
        print(f"pinned slice cases no longer made: {len(vanished)}: " + ", ".join(vanished))
        return 1
    return code


def rerun_over_time(results, by_name, one, results_path, out):
    """Each case over the time limit run once more, alone: a case that took its limit while
    other cases kept the machine busy, and takes its time alone, is judged by that run; one
    over the limit again is a hang. The results file is written again with what the runs said."""
    again = [r for r in results
             if any(f[0] == HANG for f in r["faults"]) and not r.get("alone")
             and r["case"] in by_name]
    if not again:
        return results
    print(f"  {len(again)} case(s) over the time limit: each run once more, alone", flush=True)
    for r in again:
        case, faults, secs, text = one(by_name[r["case"]])
        r.update(faults=faults, seconds=round(secs, 2), alone=True)
        name = os.path.join(out, "faulty-" + case.name + ".txt")
        if faults:
            with open(name, "w") as f:
                f.write(text)
        elif os.path.exists(name):
            os.remove(name)
    with tempfile.NamedTemporaryFile("w", dir=os.path.dirname(results_path) or ".",
                                     delete=False, encoding="utf-8") as f:
        for r in results:
            f.write(json.dumps(r) + "\n")
    os.replace(f.name, results_path)
    return results


def run_sequence(case, folder, dest, plothost, timeout, env):
    """One case of the stateful family: the sequence, then its direct twin; per-line faults of
    both, the round trip and the comparison of the two plots."""
    scn = os.path.join(folder, case.name + ".scn")
    timeout *= 3  # two runs, and a round trip of every plot
    code, out, err, secs = run_scenario(plothost, scn, dest + "/path", timeout, env)
    faults = classify(case, code, out, err)
    text = out + err
    direct_out = None
    if case.direct is not None and code is not None:
        twin = os.path.join(folder, case.name + "-direct.scn")
        dcode, direct_out, derr, dsecs = run_scenario(plothost, twin, dest + "/direct", timeout,
                                                      env)
        secs += dsecs
        faults += [(cls, "direct build: " + site)
                   for cls, site in classify(case, dcode, direct_out, derr)]
        if re.search(r"^stopped at", direct_out, re.M):
            faults.append((seqs.STOPPED, "direct build: " +
                           re.sub(r"^.*?:\d+: ", "", (derr.strip().splitlines() or [""])[-1])))
            direct_out = None
        text += "\n==== direct build\n" + (direct_out or "") + derr
    faults += seqs.check(case, out, err, dest + "/path", direct_out, dest + "/direct")
    if getattr(case, "details", None):
        text += "\n==== differences\n" + "\n".join(case.details) + "\n"
    shutil.rmtree(dest, ignore_errors=True)
    return case, faults, secs, text


def shrink_all(results, by_name, folder, work, args, env, results_path):
    """Each distinct fault of the stateful family shrunk to its smallest sequence (delta
    debugging over the steps: the model makes the path and its direct twin again from the steps
    kept), written beside the cases as NAME.scn and NAME-direct.scn and recorded as a case of
    its own, which the summary then names as the fault's smallest scenario."""
    todo = {}
    for r in results:
        if r["family"] != seqs.FAMILY:
            continue
        for fault in r["faults"]:
            key = tuple(fault)
            if key not in todo or r["lines"] < todo[key]["lines"]:
                todo[key] = r
    shrunk_keys = {}
    log = open(results_path, "a", encoding="utf-8")
    start = time.monotonic()
    for key, r in sorted(todo.items(), key=lambda kv: kv[1]["lines"]):
        if time.monotonic() - start > args.shrink_budget:
            print(f"  shrinking stopped: over {args.shrink_budget} s", flush=True)
            break
        if any(key in v for v in shrunk_keys.values()):
            continue  # a shrunk case shows it already
        case = by_name.get(r["case"])
        if case is None:
            continue
        n_runs = [0]

        def fails(steps):
            n_runs[0] += 1
            cand = seqs.case_of(case.sequence.with_steps(steps))
            cand.name += "-try"
            write_sequence(cand, folder, args.seed)
            _, faults, _, _ = run_sequence(cand, folder, os.path.join(work, cand.name),
                                           args.plothost, args.timeout, env)
            for suffix in (".scn", "-direct.scn"):
                try:
                    os.remove(os.path.join(folder, cand.name + suffix))
                except OSError:
                    pass
            return key in {tuple(f) for f in faults}

        steps = seqs.ddmin(case.sequence.steps, fails)
        small = seqs.case_of(case.sequence.with_steps(steps))
        small.name += "-min"
        write_sequence(small, folder, args.seed)
        _, faults, secs, text = run_sequence(small, folder, os.path.join(work, small.name),
                                             args.plothost, args.timeout, env)
        shrunk_keys[small.name] = {tuple(f) for f in faults}
        result = {"case": small.name, "family": seqs.FAMILY,
                  "what": f"shrunk from {case.name} ({n_runs[0]} runs): {small.what}",
                  "lines": len(small.lines), "seconds": round(secs, 2), "faults": faults,
                  "shrunk": True}
        results.append(result)
        log.write(json.dumps(result) + "\n")
        with open(os.path.join(args.out, "faulty-" + small.name + ".txt"), "w") as f:
            f.write(text)
        print(f"  shrunk {key[0]}: {key[1][:80]}: {len(case.sequence.steps)} to {len(steps)} "
              f"step(s) in {n_runs[0]} runs", flush=True)
    log.close()
    return results


def write_sequence(case, folder, seed):
    """A sequence case and its direct twin, as scenarios that replay alone in FOLDER."""
    with open(os.path.join(folder, case.name + ".scn"), "w", encoding="utf-8") as f:
        f.write(case.text(seed))
    seqs.write_twin(case, folder)


def read_results(path):
    """The results a run wrote so far, one case a line."""
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def report(results, folder):
    """What was covered, the faults by class and the smallest scenario of each distinct one."""
    print("covered (cases per family):")
    families = {}
    for r in results:
        families.setdefault(r["family"], [0, 0])
        families[r["family"]][0] += 1
        families[r["family"]][1] += 1 if r["faults"] else 0
    for family, (n, bad) in families.items():
        print(f"  {family:10} {n:6} case(s), {bad} with faults")
    # The stateful family by seam: how many of its sequences the direct build followed to the
    # end and compared (the oracle judged them; a walk stopped by a line is not judged) and the
    # steps they did (a step not valid where it stood is
    # skipped). The shrunk cases are not counted here.
    seams = {}
    for r in results:
        if "seam" in r:
            got = seams.setdefault(r["seam"], [0, 0, 0, 0])
            got[0] += 1
            got[1] += 1 if r["oracle"] else 0
            got[2] += r["steps"]
            got[3] += 1 if r["faults"] else 0
    if seams:
        print(f"  {seqs.FAMILY} by seam (cases, judged by the direct build, steps done, with "
              "faults):")
        for seam in [s for s in seqs.SEAMS if s in seams]:
            n, judged, steps, bad = seams[seam]
            print(f"    {seam:10} {n:4} {judged:4} {steps:6} {bad:4}")
    distinct = {}
    for r in results:
        for cls, site in r["faults"]:
            key = (cls, site)
            best = distinct.get(key)
            if best is None or r["lines"] < best[0]["lines"]:
                distinct[key] = (r, (best[1] + 1) if best else 1)
            else:
                distinct[key] = (best[0], best[1] + 1)
    runs = sum(1 for r in results if r["faults"])
    print(f"faults: {runs} faulty case(s), {len(distinct)} distinct")
    for cls in CLASSES:
        keys = sorted(k for k in distinct if k[0] == cls)
        if not keys:
            continue
        print(f"  {cls}: {len(keys)} distinct")
        for key in keys:
            r, count = distinct[key]
            print(f"    {key[1]}  ({count} case(s); smallest: "
                  f"{os.path.join(folder, r['case'] + '.scn')}: {r['what'][:100]})")
    return 1 if distinct else 0


if __name__ == "__main__":
    sys.exit(main())
