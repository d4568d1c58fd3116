"""The campaign's cases: seeded, deterministic scenarios over the host's whole surface.

Each case is one scenario that replays alone (`plothost run --out DIR CASE.scn` in the folder
the cases are written to, which holds a copy of the examples' data files). A case that tests one
line wraps it in markers, so that the runner can read what that line answered and which messages
it posted:

    ...set-up lines...
    messages            (what the set-up posted is listed and forgotten)
    echo @@probe
    THE LINE
    echo @@end
    messages
    checks
    render P case.png   (a paint after the line: checks at paint count too)
    checks

The families (see FAMILIES) are generated from the host's own sources (the verb table of
host/plothost/Verbs*.cpp), the examples (a valid line of each verb, and lines to mutate) and,
for the property rows, from what `props` lists on every drawing of every kind (discovered by
running plothost once per kind).
"""

import functools
import hashlib
import os
import random
import re
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
EXAMPLES = os.path.join(ROOT, "examples")
VERB_SOURCES = os.path.join(ROOT, "host", "plothost")

# Words the seeded cases draw from: names, numbers and words of the verbs' own.
SEEDED_WORDS = ["P", "1", "2", "7", "0", "-1", "x", "on", "off", "Y1", "real", "complex",
                "Continuous", "gen", "40", "1e-9", "nan", "2147483648", "data/qpsk.csv", ""]


def seeded_number(rng):
    """A number of the seed: a whole one of any size or a decimal of any magnitude."""
    if rng.random() < 0.5:
        return str(rng.choice([1, -1]) * rng.randrange(0, 10 ** rng.randrange(1, 10)))
    return repr(rng.choice([1, -1]) * rng.random() * 10.0 ** rng.randrange(-12, 13))


# Numbers every numeric argument and number row is tried at.
SPECIAL_NUMBERS = ["0", "-1", "1", "nan", "inf", "-inf", "1e-320", "1.7e308", "-1.7e308",
                   "2147483648", "-2147483649", "0.0001"]

# The fourteen plot kinds: type, name and the lines that make plot P of that kind with data, in
# the smallest form the examples give (examples/first-*.scn).
KINDS = [
    (1, "rectangular", ["create P", "init P 1 640 480",
                        "add-trace P 1 1 real Continuous unit V csv data/rc-step.txt 1 2",
                        "add-trace P 2 1 real Continuous unit V csv data/rc-step.txt 3 4",
                        "x-axis P Time 46"]),
    (2, "polar", ["create P", "init P 2 500 500",
                  "add-trace P 1 1 complex Continuous csv data/line-s21.csv freq re im"]),
    (3, "radiation-pattern", ["create P", "init P 3 500 500",
                              "add-trace P 1 1 complex Continuous csv data/dipole-pattern.csv "
                              "theta gain_dbi theta"]),
    (4, "smith", ["create P", "init P 4 500 500",
                  "add-trace P 1 1 complex Continuous csv data/rlc-s11.csv freq re_s11 im_s11"]),
    (5, "eye", ["create P", "init P 5 600 500",
                "add-eye P 1 1 csv data/prbs-channel.csv time v(rx)",
                "eye-owner P 1 1 period 1e-9 0", "x-axis P Time s"]),
    (6, "constellation", ["create P", "init P 6 500 500",
                          "add-trace P 1 1 real Discrete csv data/qpsk.csv i q",
                          "sampling P 1 1 1e-9 0.5e-9 1 csv data/qpsk.csv time"]),
    (7, "contour", ["create P", "init P 7 600 500",
                    "add-contour P 1 1 2 0 0.25 csv data/id-vgs-vds.csv vgs vds id"]),
    (8, "smith-contour", ["create P", "init P 8 600 600",
                          "add-contour P 1 1 12 0 1 csv data/source-gain.csv mag angle gain_db"]),
    (20, "bode", ["create P", "init P 20 700 500",
                  "add-trace P 1 1 complex Continuous csv data/lowpass-ac.csv frequency re im",
                  "x-axis P Frequency 11"]),
    (21, "stacked", ["create P", "init P 21 600 500",
                     "add-trace P 1 1 real Continuous unit V csv data/pll-lock.tsv time vctrl",
                     "add-trace P 2 1 real Continuous csv data/pll-lock.tsv time freq_mhz",
                     "x-axis P Time 46"]),
    (23, "nyquist", ["create P", "init P 23 600 500",
                     "add-trace P 1 1 complex Continuous csv data/open-loop.csv omega re im"]),
    (24, "digital", ["create P", "init P 24 700 400",
                     "add-digital P 1 0 1 csv data/counter.csv time clk en q=q3,q2,q1,q0 count"]),
    (25, "data-table", ["create P", "init P 25 600 400",
                        "add-trace P 1 1 real Continuous unit V csv data/dc-sweep.csv vin vout",
                        "add-trace P 2 1 real Continuous csv data/dc-sweep.csv vin iout_ma"]),
    (26, "statistical-eye", ["create P", "init P 26 600 500",
                             "add-eye-pmf P 1 1 csv data/stat-eye.csv time_ui value "
                             "probability"]),
]


def kind_setup(kind_type, name="P", size=None):
    """The lines that make a plot of the kind, called NAME, optionally in a window of SIZE."""
    for t, _, lines in KINDS:
        if t == kind_type:
            out = []
            for line in lines:
                words = line.split(" ")
                if words[0] == "init" and size:
                    words[3], words[4] = str(size[0]), str(size[1])
                words = [name if (i == 1 and w == "P") else w for i, w in enumerate(words)]
                out.append(" ".join(words))
            return out
    raise KeyError(kind_type)


def kind_name(kind_type):
    return next(n for t, n, _ in KINDS if t == kind_type)


class Case:
    """One scenario: its family, a stable name, its lines and what the runner checks."""

    def __init__(self, family, what, lines, probe=False, typed=None):
        self.family = family
        self.what = what  # one line saying what the case tries
        self.lines = lines
        self.probe = probe  # the lines hold @@probe .. @@end around the line tried
        # (tab, row, value, kind, old value, the server's "Units" before) of a property edit
        # read back after prop-apply
        self.typed = typed
        digest = hashlib.sha1("\n".join([family, what] + lines).encode()).hexdigest()[:10]
        self.name = f"{family}-{digest}"

    def text(self, seed):
        head = [f"# campaign case {self.name} (family {self.family}, seed {seed})",
                f"# tries: {self.what}"]
        if self.typed:
            head.append("# typed: " + "\t".join(self.typed))
        return "\n".join(head + self.lines) + "\n"


def probed(setup, line, after=()):
    """The set-up, then LINE between the markers, its messages and checks, and a paint."""
    return (list(setup) + ["messages", "echo @@probe", line, "echo @@end", "messages", "checks"]
            + list(after))


def quote(word):
    if word == "" or any(c in word for c in " \t\"#"):
        return '"' + word.replace('"', '') + '"'
    return word


# ---------------------------------------------------------------------------------------------
# The verb table, read from the host's sources.

def read_verbs():
    """Every verb of the host: name, least and most words after it, usage text and source."""
    pattern = re.compile(r'Add\(\s*"([^"]+)",\s*(\w+),\s*(\w+),\s*((?:"(?:[^"\\]|\\.)*"\s*)+|k\w+)')
    verbs = {}
    for fname in sorted(os.listdir(VERB_SOURCES)):
        if not fname.endswith(".cpp"):
            continue
        with open(os.path.join(VERB_SOURCES, fname), encoding="utf-8") as f:
            text = f.read()
        for m in pattern.finditer(text):
            usage_text = m.group(4)
            if usage_text.startswith("k"):  # a usage kept in a named constant of the file
                named = re.search(r"\b" + usage_text + r"\s*=\s*((?:\"(?:[^\"\\]|\\.)*\"\s*)+);",
                                  text)
                usage_text = named.group(1) if named else ""
            usage = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', usage_text))
            most = 64 if m.group(3) == "SIZE_MAX" else int(m.group(3))
            verbs[m.group(1)] = {"least": int(m.group(2)), "most": most, "usage": usage,
                                 "source": fname, "bounds": file_bounds(text)}
    return verbs


@functools.lru_cache(maxsize=None)
def _host_constant(name):
    """An integer bound the host's verbs name (kMaxWindowSide, INT_MAX, ...), or None."""
    if name in ("INT_MAX", "INT_MIN"):
        return 2**31 - 1 if name == "INT_MAX" else -2**31
    if name == "std::numeric_limits<int>::max()":
        return 2**31 - 1
    for fname in sorted(os.listdir(VERB_SOURCES)):
        if not fname.endswith((".cpp", ".h")):
            continue
        with open(os.path.join(VERB_SOURCES, fname), encoding="utf-8") as f:
            m = re.search(r"\b" + re.escape(name) + r"\s*=\s*(-?\d+);", f.read())
        if m:
            return int(m.group(1))
    return None


def file_bounds(text):
    """The numeric ranges the verbs of one source file check (literal ends, the host's named
    bounds and the settings' ranges of SettingRanges.h): each end, one inside it and one past
    it."""
    found = set()
    ends = []
    for lo, hi in re.findall(r'ToInt\([^;]*?,\s*(-?\w[\w:<>()]*),\s*(-?\w[\w:<>()]*)\)', text):
        ends.append((lo, hi))
    for lo, hi in ends:
        values = [int(w) if re.fullmatch(r"-?\d+", w) else _host_constant(w) for w in (lo, hi)]
        for v in values:
            if v is not None:
                found.update({v, v - 1, v + 1})
    ranges = setting_ranges()
    for name in re.findall(r"SettingRanges::(k\w+)", text):
        if name in ranges:
            lo, hi = ranges[name][:2]
            found.update({lo, lo - 1, lo + 1, hi, hi - 1, hi + 1, (lo + hi) // 2})
    out = sorted(str(v) for v in found if -2**31 - 1 <= v <= 2**31)
    for name in re.findall(r"SettingRanges::(k\w+)", text):
        if name not in ranges:  # a decimal range: its ends, inside and past
            out += ["0", "1", "0.5", "-0.01", "1.01", "0.999999"] if name == "kTransparency" \
                else []
    return sorted(set(out), key=lambda v: float(v))


def example_files():
    return sorted(f for f in os.listdir(EXAMPLES) if f.endswith(".scn"))


def example_lines(fname):
    """The lines of an example that run (no comments, no blanks), with expectations gone."""
    with open(os.path.join(EXAMPLES, fname), encoding="utf-8") as f:
        return [ln.rstrip("\n") for ln in f if ln.strip() and not ln.lstrip().startswith("#")]


def split_words(line):
    """The scenario language's words: blanks separate, double quotes group."""
    words, cur, inq, had = [], "", False, False
    for c in line:
        if c == '"':
            inq = not inq
            had = True
        elif c in " \t" and not inq:
            if cur or had:
                words.append(cur)
            cur, had = "", False
        else:
            cur += c
    if cur or had:
        words.append(cur)
    return words


def join_words(words):
    return " ".join(quote(w) for w in words)


def is_number(word):
    try:
        float(word)
        return not word.lower().startswith(("nan", "inf", "-inf", "+inf", "-nan"))
    except ValueError:
        return word.lower().startswith("0x") and len(word) > 2


def verb_templates(verbs, slow):
    """For each verb, the example lines that use it, each with the lines before it in its file:
    the shortest prefix first. Files in SLOW (examples too slow to replay per case) are left
    out, as are the examples that stop at an error on purpose."""
    found = {}
    for fname in example_files():
        if "error" in fname or fname in slow:
            continue
        lines = example_lines(fname)
        for i, line in enumerate(lines):
            words = split_words(line)
            if not words or words[0] not in verbs:
                continue
            found.setdefault(words[0], []).append((len(lines[:i]), fname, lines[:i], line))
    for verb in found:
        found[verb].sort(key=lambda t: (t[0], t[1]))
    # A verb no example uses is tried from a line of its own on a plot of the kind it needs.
    for verb, (kind, extra, line) in sorted(OWN_TEMPLATES.items()):
        if verb in verbs and verb not in found:
            prefix = kind_setup(kind) + extra
            found[verb] = [(len(prefix), f"{kind_name(kind)} set-up", prefix, line)]
    return found


# For each verb that no example uses: the kind of plot P it needs, the lines it needs after the
# plot is made, and its line. A verb missing from the examples and from here is a hole the
# coverage names.
OWN_TEMPLATES = {
    "auto-sync": (1, [], "auto-sync on"),
    "copy-image": (1, [], "copy-image P copy.svg"),
    "curve-marker-name": (1, [], "curve-marker-name P 1 1"),
    "delete-all-traces": (1, [], "delete-all-traces P"),
    "delete-selection": (1, ["select P 23"], "delete-selection P"),
    "dialog-position": (1, [], "dialog-position 45304 10 20 400 300"),
    "digital-height": (24, [], "digital-height P Digital 20"),
    "digital-layout": (24, [], "digital-layout P fixed"),
    "env": (5, [], "env EYE_CROSSINGAMPLITUDE 0.35"),
    "fit-x": (1, ["zoom P 0.25 0.5 0 1"], "fit-x P"),
    "legend-toggle": (24, [], "legend-toggle P 52"),
    "main-menu": (1, [], "main-menu P"),
    "note-dialog": (1, [], 'note-dialog ok "A note"'),
    "regression-mode": (1, [], "regression-mode on"),
    "same-plot": (1, kind_setup(1, "Q"), "same-plot P Q"),
    "scroll": (1, ["zoom P 0.25 0.5 0 1"], "scroll P trough 100"),
    "tc-props": (1, [], "tc-props P Maximum"),
    "traces-selected": (1, ["select P 23"], "traces-selected P"),
}


# ---------------------------------------------------------------------------------------------
# The families.

def family_arity(verbs, rng):
    """Every verb with one word too few and one word too many, on a plot of each kind... on a
    rectangular plot with data (the arity check comes before the kind)."""
    setup = kind_setup(1)
    for verb, v in sorted(verbs.items()):
        fillers = ["P", "1", "1", "1", "x", "1", "1", "1"]
        counts = {v["least"] - 1, v["most"] + 1, 0} - {-1}
        if v["most"] >= 64:
            counts.discard(v["most"] + 1)
        for n in sorted(counts):
            words = [verb] + [fillers[i % len(fillers)] for i in range(n)]
            yield Case("arity", f"{verb} with {n} word(s)", probed(setup, join_words(words)),
                       probe=True)
        # Of the seed: a count of words inside or outside the verb's, of words of any kind.
        n = rng.randrange(0, min(v["most"], 12) + 2)
        words = [verb] + ["P"] + [rng.choice(SEEDED_WORDS) for _ in range(max(n - 1, 0))]
        yield Case("arity", f"{verb} with {n} seeded word(s)",
                   probed(setup, join_words(words[:n + 1])), probe=True)


def family_names(verbs, templates, rng):
    """Every verb's example line on a plot of each of the 14 kinds (a verb of one kind given a
    plot of another), with an unknown plot name, and with its trace, curve and drawing ids
    replaced by ids the plot does not have."""
    for verb, entries in sorted(templates.items()):
        _, fname, prefix, line = entries[0]
        words = split_words(line)
        # The example's own line first, as it stands.
        yield Case("names", f"{verb} (from {fname}) as the example says",
                   probed(prefix, line, ["checks"]), probe=True)
        if len(words) < 2 or not set(verbs[verb]["usage"].split()[1:2]) & {"NAME", "PLOT"}:
            continue
        plot_name = words[1]
        rest = words[2:]
        for kind_type, kname, _ in KINDS:
            yield Case("names", f"{verb} (from {fname}) on a {kname} plot",
                       probed(kind_setup(kind_type), join_words([verb, "P"] + rest),
                              ["render P case.png", "checks"]), probe=True)
        yield Case("names", f"{verb} on an unknown plot",
                   probed(prefix, join_words([verb, "Nope"] + rest)), probe=True)
        # Ids the plot does not have, in place of each whole number.
        for i, w in enumerate(rest):
            if re.fullmatch(r"\d+", w):
                alt = list(rest)
                alt[i] = str(rng.choice([999, rng.randrange(1000, 10 ** 6)]))
                yield Case("names", f"{verb} (from {fname}) with word {i + 2} an unknown id",
                           probed(prefix, join_words([verb, plot_name] + alt),
                                  ["render " + plot_name + " case.png", "checks"]
                                  if _makes_plot(prefix, plot_name) else []), probe=True)


def _makes_plot(prefix, name):
    return any(split_words(l)[:2] == ["init", name] or split_words(l)[:2] == ["load", name]
               for l in prefix)


# Verbs whose description reads as a setter's but that edit no plot: the process, the
# registry, the defaults of plots to come, a file written, a query, a camera of the desktop.
NOT_PLOT_EDITS = {"env", "registry-root", "plot-defaults", "find", "readout", "eye-mask-export",
                  "same-plot", "options-edit", "camera", "xmarker-state"}


def setter_verbs():
    """The verbs that edit a plot (host/README.md: those with an undo text, and those described
    as a module setter, a setting or an edit): what one answers done must show in what the host
    reads back."""
    with open(os.path.join(ROOT, "host", "README.md"), encoding="utf-8") as f:
        text = f.read()
    found = {m.group(1) for m in re.finditer(r"^\| `([\w-]+)[ `].*\| .*undo text", text, re.M)}
    for m in re.finditer(r"^\| `([\w-]+)[ `][^|]*(?:\\\|[^|]*)*\| (.*)\|\s*$", text, re.M):
        if re.search(r"`Set[A-Z]\w*`|\bsets\b|\bedits\b|undoable|undo text", m.group(2)[:400]):
            found.add(m.group(1))
    return found - NOT_PLOT_EDITS


# What the host reads back of a plot of each kind: its items and its kind's own listing (of an
# eye plot, the eye settings its host answers too: a unit interval for a curve not shown yet).
KIND_LISTINGS = {1: ["axes"], 6: ["axes"], 20: ["axes"], 21: ["axes", "stacks"],
                 24: ["axes", "digital"], 2: ["polar"], 3: ["polar"], 4: ["polar"],
                 8: ["polar"], 25: ["datatable"], 5: ["eye-data", "eye-owner"],
                 26: ["eye-data", "eye-owner"]}


def readback(prefix, name, tag):
    """The lines that read back plot NAME as the prefix left it, between markers @@TAG and
    @@TAG-end (none when the prefix does not make the plot with a kind)."""
    kind = None
    for line in prefix:
        words = split_words(line)
        if words[:2] == ["init", name] and len(words) > 2 and re.fullmatch(r"\d+", words[2]):
            kind = int(words[2])
    if kind is None:
        return []
    lines = [f"curves {name}", f"drawings {name}", f"props {name}"]
    lines += [f"{verb} {name}" for verb in KIND_LISTINGS.get(kind, [])]
    # The contour settings of each contour trace the prefix adds.
    for trace in sorted({split_words(line)[2] for line in prefix
                         if split_words(line)[:2] == ["add-contour", name]}):
        lines.append(f"contour {name} {trace}")
    # The display scheme of each enum trace, and the schemes saved by name (a scheme dialog
    # edits and saves them, and no other listing shows them).
    enums = sorted({split_words(line)[3] for line in prefix
                    if split_words(line)[:3] == ["add-signal", name, "enum"]})
    lines += [f"enum-scheme {name} {trace}" for trace in enums]
    if enums:
        lines.append("saved-schemes")
    return [f"echo @@{tag}"] + lines + [f"echo @@{tag}-end"]


def family_values(verbs, templates, rng):
    """Each numeric argument of each verb's example lines at the special numbers and at the
    ranges (with one past each end) its source file checks; a verb that edits the plot reads it
    back before and after (what it answers done must show)."""
    setters = setter_verbs()
    for verb, entries in sorted(templates.items()):
        bounds = list(verbs[verb]["bounds"])
        for _, fname, prefix, line in entries[:2]:
            words = split_words(line)
            plot_name = words[1] if len(words) > 1 else ""
            after = (["render " + plot_name + " case.png", "checks"]
                     if _makes_plot(prefix, plot_name) else [])
            before = readback(prefix, plot_name, "before") if verb in setters else []
            if before:
                after = readback(prefix, plot_name, "after") + after
            for i, w in enumerate(words[1:], start=1):
                if not is_number(w):
                    continue
                # Of the seed: a number inside the widest range the file checks, and any.
                seeded = [seeded_number(rng)]
                if bounds:
                    lo, hi = float(bounds[0]), float(bounds[-1])
                    seeded.append(str(int(rng.uniform(lo, hi))))
                for value in SPECIAL_NUMBERS + bounds + seeded:
                    if value == w:
                        continue
                    alt = list(words)
                    alt[i] = value
                    yield Case("values", f"{verb} (from {fname}) word {i + 1} = {value}",
                               probed(prefix + before, join_words(alt), after), probe=True)


# Data forms the host can add: each line adds to plot P (trace 7 curve 1, data generated).
DATA_FORMS = (
    [f"add-trace P 7 1 real {t} gen 40" for t in range(14)]
    + [f"add-trace P 7 1 complex {t} gen 40" for t in range(14)]
    + [f"add-trace P 7 1 circle {t} gen 12" for t in (0, 10, 11, 12)]
    + ["add-trace P 7 1 real Continuous gen 40 1.7e308",
       "add-trace P 7 1 real Continuous gen 40 1e-320",
       "add-trace P 7 1 complex Continuous gen 40 1.7e308",
       "add-trace P 7 1 real Continuous gen 1",
       "add-trace P 7 1 real Continuous gen 2 0",
       "add-eye P 7 1 gen prbs 64 16 0.02 0.01",
       "add-eye P 7 1 gen prbs 64 16 0 0",
       "add-eye-pmf P 7 1 gen 20 20",
       "add-eye-pmf P 7 1 gen 2 2",
       "add-contour P 7 1 1 -1 0.25 gen 21 15",
       "add-contour P 7 1 1e300 -1e300 0 gen 3 3",
       "add-record P bus 7 0 100",
       "add-signal P int 7 0 101 0,1,2,3,2,1",
       "add-signal P char 7 0 102 0,255,7",
       "add-signal P enum 7 0 103 0,1,0,1",
       "add-digital P 7 0 110 csv data/counter.csv time clk en"]
)

# The same curve updated with data of each other form.
UPDATES = [
    ("add-trace P 7 1 real Continuous gen 40", "update-trace P 7 1 circle CircData gen 4"),
    ("add-trace P 7 1 real Continuous gen 40", "update-trace P 7 1 complex Continuous gen 10"),
    ("add-trace P 7 1 complex Continuous gen 40", "update-trace P 7 1 real Continuous gen 10"),
    ("add-trace P 7 1 circle CircData gen 8", "update-trace P 7 1 real Continuous gen 10"),
    ("add-contour P 7 1 1 -1 0.25 gen 21 15", "update-trace P 7 1 real Continuous gen 10"),
    ("add-eye-pmf P 7 1 gen 20 20", "update-trace P 7 1 real Continuous gen 10"),
    ("add-trace P 7 1 real Continuous gen 40", "update-eye-pmf P 7 1 gen 20 20"),
    ("add-trace P 7 1 real Continuous gen 40", "update-contour P 7 1 1 -1 0.25 gen 21 15"),
]


def family_data(verbs, templates, rng):
    """Every data form the host can add, on every kind, then painted, listed and pointed at;
    and a curve updated with data of another form."""
    for kind_type, kname, _ in KINDS:
        setup = kind_setup(kind_type)
        for line in DATA_FORMS:
            yield Case("data", f"{line} on a {kname} plot",
                       probed(setup, line, ["render P case.png", "curves P", "coords P 300 250",
                                            "checks"]), probe=True)
        line = rng.choice(DATA_FORMS[:32])
        seeded = re.sub(r"gen \d+", f"gen {rng.randrange(1, 3000)}", line)
        yield Case("data", f"{seeded} (seeded) on a {kname} plot",
                   probed(setup, seeded, ["render P case.png", "curves P", "coords P 300 250",
                                          "checks"]), probe=True)
        for first, update in UPDATES:
            yield Case("data", f"{first}, then {update} on a {kname} plot",
                       probed(setup + [first], update, ["render P case.png", "checks"]),
                       probe=True)


WINDOW_SIZES = [(1, 1), (2, 2), (3, 3), (5, 5), (10, 10), (20, 20), (33, 17), (50, 40),
                (99, 79), (160, 120), (1, 400), (400, 1)]


def family_windows(verbs, templates, rng):
    """Every kind in small windows, resized, with the mouse and the read-outs outside and at
    the centre; and every kind empty, pointed at before any data."""
    for kind_type, kname, _ in KINDS:
        for w, h in WINDOW_SIZES:
            setup = kind_setup(kind_type, size=(w, h))
            rw, rh = rng.choice(WINDOW_SIZES)
            yield Case("windows", f"{kname} at {w}x{h}, resized to {rw}x{rh}",
                       probed(setup, "render P case.png",
                              ["layout P", "mouse P move -50 -50", f"mouse P move {w + 50} {h}",
                               f"coords P {w // 2} {h // 2}", f"readout P {w // 2} {h // 2}",
                               f"resize P {rw} {rh}", "render P case2.png",
                               f"mouse P move {rw // 2} {rh // 2}", "checks"]), probe=True)
        empty = ["create P", f"init P {kind_type} 500 400"]
        for line in ["coords P 250 200", "readout P 250 200", "mouse P move 250 200",
                     "render P case.png", "layout P", "mouse P down 250 200",
                     "mouse P up 250 200", "context-menu P 250 200"]:
            yield Case("windows", f"empty {kname}: {line}", probed(empty, line), probe=True)


def family_examples(verbs, templates, rng, slow):
    """A few mutated lines of every example: a word dropped, repeated, swapped, or a number
    replaced by a special one; the example runs to its end (or the error the mutation makes)."""
    for fname in example_files():
        if fname in slow:
            continue
        lines = example_lines(fname)
        if not lines:
            continue
        local = random.Random(f"{rng.random()}-{fname}")
        for _ in range(4):
            i = local.randrange(len(lines))
            words = split_words(lines[i])
            if len(words) < 2:
                continue
            how = local.choice(["drop", "repeat", "swap", "number", "number", "empty", "long"])
            j = local.randrange(1, len(words))
            alt = list(words)
            if how == "drop":
                del alt[j]
            elif how == "repeat":
                alt.insert(j, alt[j])
            elif how == "swap" and len(words) > 2:
                k = local.randrange(1, len(words))
                alt[j], alt[k] = alt[k], alt[j]
            elif how == "number":
                alt[j] = local.choice(SPECIAL_NUMBERS)
            elif how == "empty":
                alt[j] = ""
            elif how == "long":
                alt[j] = "W" * 3000
            mutated = join_words(alt)
            yield Case("examples", f"{fname} line {i + 1} ({how}): {mutated[:120]}",
                       probed(lines[:i], mutated, lines[i + 1:] + ["checks"]), probe=True)


# Values typed into the property rows, by the row's kind.
ROW_VALUES = {
    "number": SPECIAL_NUMBERS + ["abc", "", "1e400", "-0"],
    "value": SPECIAL_NUMBERS + ["abc", "", "1e400", "1 ms", "-0"],
    "text": ["", "x", "W" * 5000, "\u00b5\u03a9 \u00e9t\u00e9", "12"],
    "checkbox": ["true", "false", "maybe", "1"],
    "menu": ["0", "1", "-1", "99", "nonsense", ""],
    "color": ["0x00FFFFFF", "0xFFFFFFFF", "0x00000000", "red", "-1"],
}


def family_props(discovery, rng):
    """Every editable row `props` lists on every drawing of every kind (the plot's own tabs
    show with any selection), at the values of its kind; rows not applicable now are tried again after
    every check box of their server was ticked (the switch that enables them)."""
    for kind_type, kname, _ in KINDS:
        setup = kind_setup(kind_type)
        seen = set()  # a row of one tab and server role is tried once a kind
        for target in discovery.get(str(kind_type), []):
            select = [f"select P {target['drawing']}"] if target["drawing"] is not None \
                else ["deselect P"]
            for tab in target["tabs"]:
                for server in tab["servers"]:
                    switches = [r for r in server["rows"]
                                if r["kind"] == "checkbox" and r["flags"] & 256
                                and not r["flags"] & 8]
                    role = re.sub(r"\d+", "N", server["name"])
                    # An axis reads a number typed without a unit in the unit it shows, and its
                    # automatic units may show the result in another prefix.
                    units_before = next((r.get("value", "") for r in server["rows"]
                                         if r["name"] == "Units" and r["kind"] == "menu"), "")
                    for row in server["rows"]:
                        if row["kind"] not in ROW_VALUES or (tab["name"], role,
                                                             row["name"]) in seen:
                            continue
                        seen.add((tab["name"], role, row["name"]))
                        editable = row["flags"] & 256 and not row["flags"] & 8
                        enable = []
                        if not editable:
                            if not switches:
                                continue
                            for s in switches:
                                if s["name"] != row["name"]:
                                    enable += [join_words(["prop", "P", tab["name"], s["name"],
                                                           "true"])]
                            if not enable:
                                continue
                            enable.append(join_words(["prop-apply", "P", tab["name"]]))
                        values = list(ROW_VALUES[row["kind"]])
                        ranged = row_range(row["name"]) if row["kind"] == "number" else None
                        if ranged:  # each end of the setting's range, inside and past it
                            lo, hi = setting_ranges()[ranged][:2]
                            values += [str(v) for v in sorted({lo - 1, lo, lo + 1, (lo + hi) // 2,
                                                               hi - 1, hi, hi + 1})
                                       if str(v) not in values]
                            values.append(str(rng.randint(lo, hi)))  # of the seed, inside
                        elif row["kind"] in ("number", "value"):
                            values.append(seeded_number(rng))
                        elif row["kind"] == "menu":
                            values.append(str(rng.randrange(0, 12)))
                        elif row["kind"] == "color":
                            values.append(f"0x00{rng.randrange(0, 1 << 24):06X}")
                        for value in values:
                            edit = [join_words(["prop", "P", tab["name"], row["name"], value]),
                                    join_words(["prop-apply", "P", tab["name"]])]
                            what = (f"{kname} {target['type']} tab {tab['name']} row "
                                    f"{row['name']!r} = {value[:40]!r}"
                                    + (" after its switch" if enable else ""))
                            lines = (setup + select + enable + ["messages", "echo @@probe"]
                                     + edit + ["echo @@end", "messages", "checks",
                                               "render P case.png", "checks"])
                            yield Case("props", what, lines, probe=True,
                                       typed=(tab["name"], row["name"], value, row["kind"],
                                              row["value"], units_before))


FAMILIES = ["arity", "windows", "data", "names", "examples", "props", "values", "sequences"]

# Examples too slow to replay once per case (a million points, many pictures).
SLOW_EXAMPLES = {"zoom.scn", "rectangular-full.scn"}


def family_sequences(seed):
    """Plots reached by sequences of valid host operations, each compared with the same plot
    built directly (sequences.py)."""
    import sequences  # noqa: E402 (it imports this module)
    for seq in sequences.generate(seed):
        yield sequences.case_of(seq)


def generate(seed, families, discovery):
    """Every case of the families, in a fixed order for the seed."""
    verbs = read_verbs()
    templates = verb_templates(verbs, SLOW_EXAMPLES)
    # Each family draws from a generator of its own, so that a part run makes the same cases
    # of its families as a whole run (the windows take the seed's first, as they always did).
    def rng_of(family):
        return random.Random(seed if family == "windows" else f"{family}-{seed}")

    makers = {
        "arity": lambda: family_arity(verbs, rng_of("arity")),
        "names": lambda: family_names(verbs, templates, rng_of("names")),
        "values": lambda: family_values(verbs, templates, rng_of("values")),
        "data": lambda: family_data(verbs, templates, rng_of("data")),
        "windows": lambda: family_windows(verbs, templates, rng_of("windows")),
        "examples": lambda: family_examples(verbs, templates, rng_of("examples"),
                                            SLOW_EXAMPLES),
        "props": lambda: family_props(discovery, rng_of("props")),
        "sequences": lambda: family_sequences(seed),
    }
    cases, seen = [], set()
    for family in FAMILIES:
        if family not in families:
            continue
        for case in makers[family]():
            if case.name not in seen:
                seen.add(case.name)
                cases.append(case)
    return cases


def copy_data(folder):
    """The examples' data files beside the cases, so that each case reads them as its
    example does."""
    for entry in os.listdir(EXAMPLES):
        src = os.path.join(EXAMPLES, entry)
        dst = os.path.join(folder, entry)
        if os.path.isdir(src):
            if not os.path.exists(dst):
                shutil.copytree(src, dst, ignore=shutil.ignore_patterns("*.png"))
        elif not entry.endswith((".scn", ".png")):
            shutil.copyfile(src, dst)


# ---------------------------------------------------------------------------------------------
# The settings' ranges, read from the module's one table of them.

RANGES_HEADER = os.path.join(ROOT, "plot", "include", "plot", "SettingRanges.h")
INCLUDES = os.path.join(ROOT, "plot", "include", "plot")


def _constant(name):
    """The value of an integer constant the ranges name (Class::kName, Msg::kName, INT_MAX)."""
    if name in ("INT_MAX", "INT_MIN"):
        return 2**31 - 1 if name == "INT_MAX" else -2**31
    short = name.split("::")[-1]
    for fname in sorted(os.listdir(INCLUDES)):
        with open(os.path.join(INCLUDES, fname), encoding="utf-8") as f:
            m = re.search(r"\b" + short + r"\s*=\s*([^;]+);", f.read())
        if m:
            return _int_expr(m.group(1))
    raise KeyError(name)


def _int_expr(text):
    text = re.sub(r"static_cast<\w+>\((.*)\)", r"\1", text.strip())
    m = re.fullmatch(r"(.+?)\s*([-+])\s*(\d+)", text)
    if m:
        base = _int_expr(m.group(1))
        return base - int(m.group(3)) if m.group(2) == "-" else base + int(m.group(3))
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    return _constant(text)


@functools.lru_cache(maxsize=None)
def setting_ranges():
    """Each integer range of SettingRanges.h: name -> (lowest, highest, message, below message),
    its messages as ids (AttributeMessages)."""
    with open(RANGES_HEADER, encoding="utf-8") as f:
        text = re.sub(r"\s+", " ", f.read())
    found = {}
    for name, body in re.findall(r"constexpr SettingRange (k\w+)\{(.*?)\};", text):
        parts = [p.strip() for p in re.split(r",(?![^(]*\))", body)]
        lo, hi, msg = _int_expr(parts[0]), _int_expr(parts[1]), _int_expr(parts[2])
        found[name] = (lo, hi, msg, _int_expr(parts[3]) if len(parts) > 3 else msg)
    return found


PROPERTIES = os.path.join(ROOT, "plot", "source", "properties")


def _read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


@functools.lru_cache(maxsize=None)
def row_ranges():
    """The number rows whose setting has an integer range of its own (SettingRanges.h), read
    from the property rows' sources: label -> range name. A row's label is tied to its row id by
    the rows' tables ({Rows::kRow, L"Label"}); the id to its range by the case of the apply's
    switch that takes it (a range named there, or a helper of the rows that names one), by the
    loop over a table of such ids, or by a test of the id alone; a label made at run time
    (a kind's name joined to a suffix) is kept as "*SUFFIX". A label tied to two ranges is left
    out: a number row not here takes any number its setting shows."""
    texts = {f: _read(os.path.join(PROPERTIES, f)) for f in sorted(os.listdir(PROPERTIES))
             if f.endswith((".cpp", ".h"))}
    labels = {}
    for text in texts.values():
        for enum, member, label in re.findall(r'\{\s*(\w+)::(k\w+),\s*L"([^"]+)"\s*\}', text):
            labels.setdefault((enum, member), set()).add(label)
    # Helpers that take a row through one range (GetLineWidthFromNumberProp).
    helpers = {}

    def refs(body):
        found = re.findall(r"SettingRanges::(k\w+)", body)
        found += [helpers[h] for h in re.findall(r"\b(\w+)\(", body) if h in helpers]
        return found

    bodies = [(m.group(1), m.group(2)) for text in texts.values() for m in re.finditer(
        r"^\w[\w:<>&* ]*?\b(?:\w+::)?(\w+)\([^;{]*\)\s*(?:const\s*)?\{\n(.*?)^\}", text,
        re.M | re.S) if m.group(2).count("\n") <= 30]
    for _ in range(3):  # a helper may take the row through another helper
        for name, body in bodies:
            names = set(refs(body))
            if len(names) == 1:
                helpers[name] = names.pop()
    found = {}
    def give(enum, member, name):
        for label in labels.get((enum, member), ()):
            found.setdefault(label, set()).add(name)
    for text in texts.values():
        # The cases of a switch over a row table: a group of cases that fall through, and the
        # range its body takes the row through (one, or one by a test of the row).
        marks = list(re.finditer(r"case\s+(\w+)::(k\w+):", text))
        i = 0
        while i < len(marks):
            group = [marks[i]]
            while i + 1 < len(marks) and not text[marks[i].end():marks[i + 1].start()].strip():
                i += 1
                group.append(marks[i])
            end = marks[i + 1].start() if i + 1 < len(marks) else len(text)
            body = text[group[-1].end():end]
            # The body ends where the switch does: at a line indented less than its cases.
            indent = len(text[:group[0].start()].rsplit("\n", 1)[-1])
            body = re.split(r"\n {0,%d}\S" % max(indent - 1, 0), body)[0]
            tern = re.search(r"(\w+)::(k\w+)\s*\?\s*SettingRanges::(k\w+)\s*:\s*SettingRanges::(k\w+)",
                             body)
            names = set(refs(body))
            for m in group:
                if tern:
                    give(m.group(1), m.group(2),
                         tern.group(3) if m.group(2) == tern.group(2) else tern.group(4))
                elif len(names) == 1:
                    give(m.group(1), m.group(2), next(iter(names)))
            i += 1
        # Tables of rows that one loop takes through one range.
        for arr, body in re.findall(r"\b(k\w+)\[\]\s*=\s*\{(.*?)\};", text, re.S):
            loop = re.search(r"for \([^:]*:\s*" + arr + r"\)\s*\{(.*?)\n  \}", text, re.S)
            names = set(refs(loop.group(1))) if loop else set()
            if len(names) == 1:
                for enum, member in re.findall(r"(\w+)::(k\w+)", body):
                    give(enum, member, next(iter(names)))
        # A row the apply tests for by itself: `if (id == Rows::kRow) {`.
        for m in re.finditer(r"^( *)(?:\} else )?if \(id == (\w+)::(k\w+)\) \{\n(.*?)^\1\}", text,
                             re.M | re.S):
            names = set(refs(m.group(4)))
            if len(names) == 1:
                give(m.group(2), m.group(3), next(iter(names)))
        # Rows named at run time by a suffix, in a file that takes them through one range.
        for suffix in re.findall(r'\+=\s*L"([A-Z][\w ]*)"', text):
            names = set(refs(text))
            if len(names) == 1:
                found.setdefault("*" + suffix, set()).add(next(iter(names)))
    ints = setting_ranges()
    return {label: next(iter(names)) for label, names in found.items()
            if len(names) == 1 and next(iter(names)) in ints}


def row_range(label):
    """The range name of a number row by its label (row_ranges), or None."""
    ranges = row_ranges()
    if label in ranges:
        return ranges[label]
    return next((name for key, name in sorted(ranges.items())
                 if key.startswith("*") and label.endswith(key[1:])), None)


def coverage(cases):
    """What the cases cover against the host's own tables: (lines to print, holes). Every verb
    of the host tried with a word count it takes (not only a wrong one), and each end of every
    range of SettingRanges.h that a verb's source or a property row takes, typed at the end and
    one past it."""
    verbs = read_verbs()
    ranges = setting_ranges()
    probed_verbs = set()
    typed = {}  # range name -> values typed where it applies
    file_ranges = {v["source"]: set() for v in verbs.values()}
    for fname in file_ranges:
        with open(os.path.join(VERB_SOURCES, fname), encoding="utf-8") as f:
            file_ranges[fname] = set(re.findall(r"SettingRanges::(k\w+)", f.read())) & set(ranges)
    typed_rows = {}
    for case in cases:
        if case.family == "props" and case.typed:
            name = row_range(case.typed[1]) if case.typed[3] == "number" else None
            if name:
                typed_rows[case.typed[1]] = name
                typed.setdefault(name, set()).add(case.typed[2])
            continue
        if "echo @@probe" not in case.lines:
            continue
        words = split_words(case.lines[case.lines.index("echo @@probe") + 1])
        if not words or words[0] not in verbs:
            continue
        if case.family != "arity":
            probed_verbs.add(words[0])
        if case.family in ("values", "names"):  # the values, and the example's own line
            for name in file_ranges[verbs[words[0]]["source"]]:
                typed.setdefault(name, set()).update(words[1:])
    holes = [f"verb {v}: tried with a wrong word count only" for v in sorted(verbs)
             if v not in probed_verbs]
    # The ranges of the number rows the props family found (a menu row's range is no number
    # typed), and those the verbs' sources take.
    used = set(typed_rows.values()) | {n for names in file_ranges.values() for n in names}
    for name in sorted(used):
        lo, hi = ranges[name][:2]
        ends = {str(lo), str(hi), str(lo - 1), str(hi + 1)} - {str(-2**31 - 1), str(2**31)}
        missing = sorted(ends - typed.get(name, set()), key=int)
        if missing:
            holes.append(f"range {name} ({lo} to {hi}): never typed at {', '.join(missing)}")
    lines = [f"  verbs: {len(probed_verbs)} of {len(verbs)} tried with a word count they take",
             f"  ranges: {len(used) - sum(1 for h in holes if h.startswith('range'))} of "
             f"{len(used)} in use typed at both ends and one past each"]
    return lines, holes
