"""The stateful family "sequences": plots reached by sequences of valid host operations.

Every other family tries one line on a fresh plot; users meet faults between lines. A sequence
is a list of abstract steps (feed a trace, update it, delete it, save and load the plot and feed
it again in another order, place a note, a marker or a trace characteristic, change a setting,
undo and redo, resize ...), generated from a seed without running plothost. A small model of
what each plot holds (kind, window, traces with the data that fed them, items and what they
refer to, settings) turns the steps into host lines, skipping a step that is not valid in the
state the earlier steps left (so that any subsequence is a sequence too: delta debugging shrinks
a failure by dropping steps).

Each case is two scenarios that replay alone:

    NAME.scn         the sequence; after every step its messages and checks; at the end the
                     read-outs, a picture and the saved file of the plot, then `round-trip`
    NAME-direct.scn  a fresh plot given the final state of the model directly (the final data
                     of each trace in the order the plot first met them, the settings, then the
                     items in the order they were made), with the same read-outs; a plot the
                     sequence loaded is built as it was saved, saved and loaded first (a
                     loaded plot has met only the curves its file holds)

The runner checks each step (no internal check, no sanitizer report, no hang, a refusal always
with a message), that the plot comes back whole from `round-trip`, and THE ORACLE: the plot
reached by the sequence reads, draws and saves as the plot built directly. What legitimately
differs is normalised first: the ids of sources and drawings (a load renews them, a deleted and
re-added item consumes them) are renumbered by their first appearance in each run's read-outs,
and the saved files' id counters ("NextUniqueID", the view's "ID") are dropped.

Steps that the model cannot follow exactly (a paste the direct build cannot make the same, an
example's line that changes the plot in a way the model does not know) switch the oracle off for
the rest of the sequence; the per-step invariants and the round trip still hold there.
"""

import copy
import hashlib
import itertools
import os
import random
import re

import cases as gen

FAMILY = "sequences"

# The seams a sequence is biased toward (its cases are counted per seam).
SEAMS = ["feed", "reload", "refs", "settings", "undo", "resize", "shared", "paste", "walk"]

# Plot kinds by what their curves take.
REAL_KINDS = {1, 6, 21, 25}
COMPLEX_KINDS = {2, 3, 4, 20, 23}
EYE_KINDS = {5}
CONTOUR_KINDS = {7, 8}
PMF_KINDS = {26}
DIGITAL_KINDS = {24}
# The view a marker's position names, by kind (kinds without one take no markers here).
MARKER_VIEW = {1: "Cartesian", 6: "Cartesian", 21: "Cartesian", 25: "Cartesian",
               23: "Cartesian", 2: "Polar", 3: "Polar", 4: "Polar", 20: "Magnitude"}
TC_KINDS = {1, 6, 20, 21, 25}
AXIS_TITLE_KINDS = {1, 6, 20, 21}
DOCK_KINDS = {1, 2, 3, 4, 6, 20, 23}
ZOOM_KINDS = {1, 6}

DATA_DIR = os.path.join(gen.EXAMPLES)


def csv_name(path, cols, form, trace):
    """The name the host gives a trace read from a CSV file: its Y column's header name (a
    complex trace's when both parts carry one name), else "Trace N"."""
    try:
        with open(os.path.join(DATA_DIR, path), encoding="utf-8") as f:
            first = next(ln for ln in f if ln.strip() and not ln.startswith("#"))
    except (OSError, StopIteration):
        return f"Trace {trace}"
    sep = "," if "," in first else None
    heads = [h.strip().strip('"') for h in (first.split(sep) if sep else first.split())]
    if all(gen.is_number(h) for h in heads):
        return f"Trace {trace}"

    def head(c):
        return heads[int(c) - 1] if re.fullmatch(r"\d+", c) else c
    if form == "real":
        return head(cols[1])
    if form == "complex" and head(cols[1]) == head(cols[2]):
        return head(cols[1])
    return f"Trace {trace}"


class Feed:
    """What fed one curve: the verb, its words after the plot name, and the host lines that go
    with it (the eye's unit interval, the constellation's sampling)."""

    def __init__(self, kind, trace, curve, words, after=(), fixed=False, name=None):
        self.kind = kind  # trace, eye, contour, pmf, signal, fixed
        self.trace, self.curve = trace, curve
        self.words = list(words)  # after the plot name
        self.after = list(after)  # lines with "{P}" for the plot name
        self.fixed = fixed  # cannot be updated or fed other data
        self.name = name
        self.period = None  # an eye curve's unit interval, as the host's owner answers it

    def copy(self):
        f = Feed(self.kind, self.trace, self.curve, self.words, self.after, self.fixed,
                 self.name)
        f.period = self.period
        return f

    def add_line(self, plot, named=False):
        words = list(self.words)
        if named and self.kind == "trace" and self.name and "name" not in words:
            at = words.index("gen") if "gen" in words else words.index("csv")
            words[at:at] = ["name", self.name]
        if self.kind == "eye" and self.period:
            # The owner knows a trace once it was fed: the unit interval is told after the add,
            # and the direct build sends the waveform once more, to fold it at that interval.
            add = gen.join_words([self.verb(), plot] + words)
            told = f"eye-owner {plot} {self.trace} {self.curve} period {self.period} 0"
            rest = [a.format(P=plot) for a in self.after if "period" not in a]
            return [add, told] + ([add] if named else []) + rest
        return [gen.join_words([self.verb(), plot] + words)] + [a.format(P=plot)
                                                               for a in self.after]

    def verb(self):
        return {"trace": "add-trace", "eye": "add-eye", "contour": "add-contour",
                "pmf": "add-eye-pmf", "signal": "add-signal"}.get(self.kind, "add-digital")

    def key(self):
        return (self.trace, self.curve)


def fed_name(feed):
    """The name the host's owner gives a trace this feed is the first to feed."""
    w = feed.words
    if "csv" in w:
        data = w[w.index("csv") + 1:]
        return csv_name(data[0], data[1:], w[2], feed.trace)
    return f"Trace {feed.trace}"


def parse_setup(kind_type):
    """The setup lines of a kind split into plot lines (create, init), settings and feeds."""
    head, settings, feeds = [], [], []
    for line in gen.kind_setup(kind_type):
        words = gen.split_words(line)
        verb = words[0]
        if verb in ("create", "init"):
            head.append(line)
        elif verb == "add-trace":
            t, c, form = int(words[2]), int(words[3]), words[4]
            data = words[words.index("csv") + 1:] if "csv" in words else []
            name = csv_name(data[0], data[1:], form, t) if data else f"Trace {t}"
            feeds.append(Feed("trace", t, c, words[2:], name=name))
        elif verb == "add-eye":
            feeds.append(Feed("eye", int(words[2]), int(words[3]), words[2:], fixed=True))
        elif verb == "add-contour":
            feeds.append(Feed("contour", int(words[2]), int(words[3]), words[2:], fixed=True))
        elif verb == "add-eye-pmf":
            feeds.append(Feed("pmf", int(words[2]), int(words[3]), words[2:], fixed=True))
        elif verb == "add-digital":
            feeds.append(Feed("fixed", int(words[2]), 0, words[2:], fixed=True))
        elif verb in ("eye-owner", "sampling"):
            t, c = int(words[2]), int(words[3])
            for f in feeds:
                if f.key() == (t, c):
                    f.after.append(gen.join_words([verb, "{P}"] + words[2:]))
                    f.fixed = True
        else:
            settings.append(words)
    return head, settings, feeds


def gen_feed(kind_type, trace, rng, count=None):
    """A generated feed of a new curve of the kind (None where the kind takes none here)."""
    n = count or rng.choice([5, 8, 12, 20, 40])
    scale = rng.choice(["1", "2", "0.5"])
    if kind_type in REAL_KINDS:
        return Feed("trace", trace, 1, [str(trace), "1", "real", "Continuous", "gen", str(n),
                                        scale], name=f"Trace {trace}")
    if kind_type in COMPLEX_KINDS:
        return Feed("trace", trace, 1, [str(trace), "1", "complex", "Continuous", "gen", str(n),
                                        scale], name=f"Trace {trace}")
    if kind_type in EYE_KINDS:
        return Feed("eye", trace, 1, [str(trace), "1", "gen", "prbs", str(16 + n), "16", "0.02",
                                      "0.01"], fixed=True)
    if kind_type in CONTOUR_KINDS:
        return Feed("contour", trace, 1, [str(trace), "1", "1", "-1", "0.25", "gen",
                                          str(5 + n % 7), str(4 + n % 5)])
    if kind_type in PMF_KINDS:
        return Feed("pmf", trace, 1, [str(trace), "1", "gen", str(8 + n % 9), str(8 + n % 7)])
    if kind_type in DIGITAL_KINDS:
        values = ",".join(str(rng.randrange(8)) for _ in range(4 + n % 5))
        return Feed("signal", trace, 0, ["int", str(trace), "0", str(200 + trace), values])
    return None


def update_line(feed, plot, rng):
    """An update of the feed's curve with other generated data: (host line, the feed the curve
    holds after it), or None where the curve takes none."""
    if feed.fixed or feed.kind == "fixed":
        return None
    n = str(rng.choice([3, 5, 8, 12, 20, 40]))
    scale = rng.choice(["1", "2", "0.5", "3"])
    new = feed.copy()
    if feed.kind == "trace":
        w = feed.words
        at = w.index("gen") if "gen" in w else w.index("csv")
        new.words = w[:at] + ["gen", n, scale]
        line = gen.join_words(["update-trace", plot] + w[:4] + ["gen", n, scale])
        return line, new
    if feed.kind == "contour":
        grid = [str(4 + int(n) % 7), str(3 + int(n) % 5)]
        new.words = feed.words[:5] + ["gen"] + grid
        return gen.join_words(["update-contour", plot, str(feed.trace), str(feed.curve), "gen"]
                              + grid), new
    if feed.kind == "pmf":
        grid = [str(6 + int(n) % 9), str(6 + int(n) % 7)]
        new.words = feed.words[:2] + ["gen"] + grid
        return gen.join_words(["update-eye-pmf", plot, str(feed.trace), str(feed.curve), "gen"]
                              + grid), new
    if feed.kind == "signal":
        values = ",".join(str(rng.randrange(8)) for _ in range(3 + int(n) % 6))
        new.words = feed.words[:4] + [values]
        return gen.join_words(["update-signal", plot] + feed.words[:4] + [values]), new
    return None


def x_end(feed):
    """The last X of a curve's generated data (its points stand at X = 0, 1, ...), or None."""
    w = feed.words
    if feed.kind != "trace" or "gen" not in w:
        return None
    return int(w[w.index("gen") + 1]) - 1


def csv_x(feed):
    """The first and last X of a curve read from a CSV file (None where a value of it is not a
    number the model reads the same, or the file is not found)."""
    w = feed.words
    if feed.kind != "trace" or "csv" not in w:
        return None
    data = w[w.index("csv") + 1:]
    try:
        with open(os.path.join(DATA_DIR, data[0]), encoding="utf-8") as f:
            rows = [ln for ln in f if ln.strip() and not ln.startswith("#")]
    except OSError:
        return None
    sep = "," if "," in rows[0] else None
    table = [[c.strip().strip('"') for c in (r.split(sep) if sep else r.split())] for r in rows]
    if not all(gen.is_number(h) for h in table[0]):
        heads, table = table[0], table[1:]
    else:
        heads = []
    try:
        cols = [int(c) - 1 if re.fullmatch(r"\d+", c) else heads.index(c) for c in data[1:]]
        values = [[float(r[c]) for c in cols] for r in table]
    except (ValueError, IndexError):
        return None
    if not values or any(v != v or abs(v) == float("inf") for r in values for v in r):
        return None
    xs = [r[0] for r in values]
    if any(b <= a for a, b in zip(xs, xs[1:])):
        return None  # (a sweep that turns back: where a marker lands is the host's to say)
    return xs[0], xs[-1]


STAMPS = itertools.count()


class PlotModel:
    """What one plot holds, as the steps left it."""

    def __init__(self, name, kind_type, size, report=None):
        self.name, self.kind = name, kind_type
        self.size = size
        self.report = report  # the shared report's name, or None
        head, self.setup_settings, feeds = parse_setup(kind_type)
        self.traces = {f.key(): f for f in feeds}
        self.order = [f.key() for f in feeds]  # the order the plot first met each curve
        # What the plot made, in order: ("trace", key) when it first met a curve, ("item",
        # item) when an item was made (the ids of both come from one counter).
        self.set_made([("trace", k) for k in self.order])
        self.n_setup = len(self.made)  # the curves of the kind's setup lead what it made
        self.peers = [self]  # the plots of its report (itself among them), in creation order
        # A curve keeps the trace type of its first add (a curve setting): data fed again
        # later, after a delete or a load, in another type draws in that one.
        self.first_type = {f.key(): f.words[3] for f in feeds if f.kind == "trace"}
        # The order of the curves' drawings (legend rows, painting): a curve fed again after
        # its delete, or after a load, comes last.
        self.draw = list(self.order)
        self.names = {f.trace: f.name for f in feeds if f.name}  # first name of each trace
        self.sweeps = {}  # the name of each trace's sweep, as the host's owner keeps it
        for f in feeds:
            self.sweep(f)
        # The items in the order they were made: ("note", text, x, y) (x and y None where
        # the host places it), ("marker", name, trace key, value), ("tc", name, function, its
        # words after the function), ("xmarker", its words after the plot name).
        self.items = []
        # The marker that made the marker table of this plot (since its last load): the table
        # is a stock source, whose id stays the plot's; made again once an undo took it out
        # with its markers, it takes that id back, older than what the plot made since.
        self.table_birth = None
        self.settings = {}  # key -> host line words after the plot name (last one wins)
        self.set_at = {}  # key -> the stamp of its last change
        self.deleted = []  # keys of curves deleted since
        self.last = {}  # key -> the feed a curve last had (a deleted one's too)
        # Curves a load brought back without their data (the host has not fed them again):
        # the plot keeps their settings for when they come; fed at the end of the sequence.
        self.dormant = {}
        self.saved = None  # the file a save wrote
        # The plot as it was saved before its last load (None before any load): the direct
        # build builds that one directly too, saves and loads it, and goes on from there.
        self.base = None
        self.touched = set()  # the settings edited since the last load
        # Contour levels: a loaded contour graph keeps the levels its file holds for its trace
        # until the host adds that trace again since the load (after a delete, or over its
        # data); from then on, and for a trace the file holds no settings of, they follow the
        # data. The settings stay under the trace id when its curve is deleted, and are saved.
        self.contour_ever = {f.trace for f in feeds if f.kind == "contour"}
        self.contour_file = None  # the trace ids with settings in the file loaded last
        self.contour_fed = set()  # the trace ids added since that load
        self.keeps_levels = set()  # the curves showing the levels their file holds
        self.unfollowed = False  # a state the direct build cannot reach (found as it is made)
        self.trace_settings = set()  # curves an example's line gave a setting of
        self.gone_at = {}  # key -> how much the plot had made when the curve was last deleted
        # Example settings undone back to none: the first edit of settings a plot does not
        # draw (an eye's on a rectangular plot) makes them, from the defaults, and the undo
        # gives their values back but leaves them made; the direct build gives and undoes one.
        self.undone = {}
        self.zoomed = False

    def setup_lines(self):
        lines = gen.kind_setup(self.kind, self.name, self.size)
        if self.report:
            lines[0] += f" shared {self.report}"
        return lines

    def curve_name(self, key):
        return self.names.get(key[0], f"Trace {key[0]}")

    def sweep(self, feed):
        """The owner names a trace's sweep by the X column of the first CSV file read for it
        (by its header name)."""
        w = feed.words
        if feed.kind == "trace" and "csv" in w:
            data = w[w.index("csv") + 1:]
            x = csv_name(data[0], [data[1], data[1]], "real", 0)
            if x != "Trace 0":
                self.sweeps.setdefault(feed.trace, x)

    def of(self, kind):
        return [it for it in self.items if it[0] == kind]

    def report_of(self, kind):
        """The items of KIND of the plot's report: its one data manager holds them all (each
        plot shows every note and marker of its report and names them from one name server)."""
        return [it for q in self.peers for it in q.of(kind)]

    # What a plot made is stamped from one counter over every plot: the plots of a report take
    # the ids of their curves and items from its one data manager, so the direct build makes
    # them in the order of the stamps across the report's plots.
    def set_made(self, made):
        self.made = list(made)
        self.stamps = [next(STAMPS) for _ in self.made]

    def add_made(self, what, obj):
        self.made.append((what, obj))
        self.stamps.append(next(STAMPS))

    def fed(self, feed, add=True):
        """Notes the host feeding a contour graph (an add, or an update of its data)."""
        if feed.kind != "contour":
            return
        t = feed.trace
        if self.contour_file is not None and (add or t in self.contour_fed):
            if t in self.contour_fed or t not in self.contour_file:
                self.keeps_levels.discard(feed.key())
            else:
                self.keeps_levels.add(feed.key())
        if add:
            self.contour_fed.add(t)
            self.contour_ever.add(t)

    def loaded(self):
        self.contour_file = set(self.contour_ever)
        self.contour_fed = set()
        self.keeps_levels = set()

    def holds_markers(self, key, feed):
        """Whether the curve, given FEED, still reaches the places of its markers (the plot
        refuses a marker past the curve's data; the direct build places them on the final
        data). The markers of a report are every plot's of it."""
        end = x_end(feed)
        return all(end is not None and end >= mk[3]
                   for q in self.peers for mk in q.of("marker") if mk[2] == key)



class Model:
    """Every plot of a sequence, the host lines so far and what the direct build needs."""

    def __init__(self):
        self.plots = {}
        self.lines = []
        self.oracle = True  # whether the direct build can follow the sequence
        self.undo = {}  # report name -> stack of (undo, redo) callables
        self.redo = {}
        self.files = 0
        self.extra = []  # plots a step made (a paste's other plot)

    def report_of(self, plot):
        return plot.report or plot.name

    def command(self, plot, undo, redo):
        r = self.report_of(plot)
        self.undo.setdefault(r, []).append((undo, redo))
        self.redo[r] = []

    def new_file(self, stem):
        self.files += 1
        return f"{stem}{self.files}.blk"


# ---------------------------------------------------------------------------------------------
# Steps: each is (op, params). apply() gives the host lines and changes the model, or gives None
# when the step is not valid in the model's state (it is then skipped).

def report_peers(m, p, key):
    """The other plots of P's report that hold the curve KEY."""
    return [q for q in m.plots.values()
            if q is not p and p.report and q.report == p.report and key in q.traces]


def can_give(m, p, key, feed):
    """Whether the plots the host gives the curve's new data to keep their markers on it."""
    return feed.kind not in GIVEN_KINDS or all(q.holds_markers(key, feed)
                                               for q in report_peers(m, p, key))


def give_to_report(m, p, key, feed, add=True):
    """The host gives a report's trace to every plot of the report that shows its curve (the
    plots of a report show one trace's data): the other plots holding it take the new data."""
    if feed.kind not in GIVEN_KINDS:
        return
    for q in report_peers(m, p, key):
        given = feed.copy()
        given.name = q.traces[key].name
        q.traces[key] = given
        q.fed(given, add=add)  # (the host gives it by the verb the step used)


# The kinds of data the host gives every plot of a report that holds the curve.
GIVEN_KINDS = ("trace", "contour", "pmf")


def pick(seq, i):
    return seq[i % len(seq)] if seq else None


def op_feed(m, p, a):
    """A new curve on a trace the plot has no curve of."""
    used = {k[0] for k in p.traces} | {k[0] for k in p.dormant}
    trace = a["trace"]
    if trace in used:
        return None
    f = gen_feed(p.kind, trace, random.Random(a["seed"]))
    if f is None or not p.holds_markers(f.key(), f) or not can_give(m, p, f.key(), f):
        return None
    if f.kind == "trace":
        p.names.setdefault(trace, f.name)
        p.sweep(f)
        f.name = p.names[trace]
    p.traces[f.key()] = f
    give_to_report(m, p, f.key(), f)
    if f.key() not in p.order:
        p.order.append(f.key())
        p.add_made("trace", f.key())
    p.draw.append(f.key())
    p.fed(f)
    return f.add_line(p.name)


def op_update(m, p, a):
    keys = [k for k in p.traces if not p.traces[k].fixed]
    key = pick(keys, a["i"])
    if key is None:
        return None
    got = update_line(p.traces[key], p.name, random.Random(a["seed"]))
    if got is None:
        return None
    line, new = got
    if not p.holds_markers(key, new) or not can_give(m, p, key, new):
        return None
    p.traces[key] = new
    give_to_report(m, p, key, new, add=False)
    p.fed(new, add=False)
    return [line]


def op_delete(m, p, a):
    keys = [k for k in p.traces if p.traces[k].kind not in ("fixed", "signal")]
    key = pick(keys, a["i"])
    if key is None:
        return None
    p.last[key] = p.traces.pop(key)
    p.gone_at[key] = len(p.made)  # (deleted after what the plot made so far)
    p.deleted.append(key)
    p.draw.remove(key)
    # The report's owner keeps a trace's name and its sweep's while a plot of the report shows
    # a curve of it; once none does, it names them anew by the data fed next.
    if not any(k[0] == key[0] for q in p.peers for k in q.traces):
        p.sweeps.pop(key[0], None)
        p.names.pop(key[0], None)
    # Markers on the curve stay, as its other settings do, for when it comes back.
    return [f"delete-trace {p.name} {key[0]} {key[1]}"]


def op_readd(m, p, a):
    """A deleted curve, or one a load left without data, fed again with other data."""
    keys = [k for k in p.deleted + list(p.dormant) if k not in p.traces]
    key = pick(keys, a["i"])
    if key is None:
        return None
    f = gen_feed(p.kind, key[0], random.Random(a["seed"]))
    if f is None or f.key() != key or not p.holds_markers(key, f) or not can_give(m, p, key, f):
        return None
    if f.kind == "trace":
        f.name = p.names.setdefault(key[0], f.name)
    p.traces[key] = f
    give_to_report(m, p, key, f)
    p.dormant.pop(key, None)
    if key not in p.order:  # deleted before a load: new to the loaded plot
        p.order.append(key)
        p.add_made("trace", key)
        if f.kind == "trace":
            p.first_type[key] = f.words[3]
    p.draw.append(key)
    p.fed(f)
    return f.add_line(p.name)


def op_period(m, p, a):
    """The unit interval of an eye curve told after its add: the curve folds at it from then
    on, as one added after the owner told it."""
    # (a generated waveform is made at the unit interval known when it is added: only a
    # waveform read from a file is the same data whenever the interval comes)
    keys = [k for k in p.traces if p.traces[k].kind == "eye" and "csv" in p.traces[k].words]
    key = pick(keys, a["i"])
    if key is None:
        return None
    f = p.traces[key]
    f.period = a["period"]
    return [f"eye-owner {p.name} {key[0]} {key[1]} period {f.period} 0"]


def place_item(m, p, item):
    """The plot makes ITEM by one undoable command of its report."""
    p.items.append(item)
    p.add_made("item", item)

    def undo():
        if item in p.items:
            p.items.remove(item)

    def redo():
        p.items.append(item)
    m.command(p, undo, redo)


def op_note(m, p, a):
    text = f"note{a['seed'] % 100}"
    x, y = a["x"], a["y"]
    if p.kind in CONTOUR_KINDS and x > 5000:
        x = 100  # where no colour key hides it whole (the plot refuses such a note)
    note = ("note", text, x, y)
    place_item(m, p, note)
    return [f"add-note {p.name} {text} {x} {y}"]


def op_marker(m, p, a):
    view = MARKER_VIEW.get(p.kind)
    keys = [k for k in p.traces if "gen" in p.traces[k].words]
    key = pick(keys, a["i"])
    if view is None or key is None or len(p.report_of("marker")) >= 4:
        return None
    if x_end(p.traces[key]) < a["value"]:
        return None  # past the curve's data: refused, with a message
    # A report's data manager finds a marker's curve, and checks its place, in the first plot
    # of the report: a curve that plot does not hold, or holds with shorter data, is refused.
    first = p.peers[0]
    held = first.traces.get(key)
    if first is not p and (held is None or "gen" not in held.words
                           or x_end(held) < a["value"]
                           or first.curve_name(key) != p.curve_name(key)):
        return None
    name = f"m{a['seed'] % 97}"
    if any(mk[1] == name for mk in p.report_of("marker")):
        return None
    value = a["value"]
    mk = ("marker", name, key, value)
    if p.table_birth is None and not p.of("marker"):
        p.table_birth = mk
    place_item(m, p, mk)
    return [gen.join_words(["add-marker", p.name, name, f"{p.curve_name(key)} : {view}",
                            str(value)])]


def op_tc(m, p, a):
    if p.kind not in TC_KINDS or len(p.report_of("tc")) >= 3:
        return None
    func = a["func"]
    taken = {t[1] for t in p.report_of("tc")}
    name = func
    n = 0
    while name in taken:
        n += 1
        name = f"{func}_{n}"
    tc = ("tc", name, func, ("full",))
    place_item(m, p, tc)
    return [f"tc-add {p.name} {func} full"]


def setting(m, p, key, words, command):
    old = p.settings.get(key)
    p.settings[key] = words
    p.touched.add(key)
    old_at = p.set_at.get(key)
    p.set_at[key] = at = next(STAMPS)
    if command:
        def undo():
            p.set_at[key] = old_at
            if old is None:
                p.settings.pop(key, None)
                if isinstance(key, tuple) and key[0] == "walk":
                    p.undone[key] = words
            else:
                p.settings[key] = old

        def redo():
            p.set_at[key] = at
            p.settings[key] = words
        m.command(p, undo, redo)
    return [gen.join_words([words[0], p.name] + words[1:])]


def op_title(m, p, a):
    return setting(m, p, "title", ["plot-title", f"title {a['seed'] % 50}"], False)


def op_axis_title(m, p, a):
    if p.kind not in AXIS_TITLE_KINDS:
        return None
    return setting(m, p, "xtitle", ["axis", "X", "title", f"X {a['seed'] % 50}"], False)


def op_dock(m, p, a):
    if p.kind not in DOCK_KINDS:
        return None
    return setting(m, p, "dock", ["legend-option", "dock", a["dock"]], True)


def op_zoom(m, p, a):
    """The graph zoomed by the mouse (a camera the plot saves): the data changed after it
    keeps the window the user chose."""
    if p.kind not in ZOOM_KINDS:
        return None
    words = ["zoom"] + [str(v) for v in a["window"]]
    got = setting(m, p, "zoom", words, False)
    return got


def op_undo(m, p, a):
    r = m.report_of(p)
    if not m.undo.get(r):
        return None
    undo, redo = m.undo[r].pop()
    undo()
    m.redo.setdefault(r, []).append((undo, redo))
    return [f"undo {p.name}"]


def op_redo(m, p, a):
    r = m.report_of(p)
    if not m.redo.get(r):
        return None
    undo, redo = m.redo[r].pop()
    redo()
    m.undo.setdefault(r, []).append((undo, redo))
    return [f"redo {p.name}"]


def op_resize(m, p, a):
    p.size = (a["w"], a["h"])
    return [f"resize {p.name} {a['w']} {a['h']}", f"render {p.name} step.png"]


def op_render(m, p, a):
    return [f"render {p.name} step.png"]


def op_reload(m, p, a):
    """Saved with its report, destroyed, loaded again and given its traces again: in another
    order, with a curve new to the file first, one missing, or one with fewer points."""
    if p.report:
        return None
    f = m.new_file("s")
    how = a["how"]
    lines = [f"save {p.name} {f} report", f"destroy {p.name}",
             f"load {p.name} {p.kind} {p.size[0]} {p.size[1]} {f}"]
    keys = list(p.traces)
    rng = random.Random(a["seed"])
    if how == "shuffled":
        rng.shuffle(keys)
    elif how == "reversed":
        keys.reverse()
    m.undo[m.report_of(p)] = []
    m.redo[m.report_of(p)] = []
    # (a table the file holds is the base's; one an undo took out is not in the file)
    p.table_birth = None
    # The loaded plot has met exactly the curves its file holds (the ones a load left without
    # data too); a curve deleted before the save is not in the file: fed again, it is new to
    # the loaded plot. While the plot met no curve its file leaves out, a plot built from
    # nothing meets the same ones; once it did, the direct build loads too (see
    # direct_lines), and the items made so far are in the file it loads.
    held = [k for k in p.order if k in p.traces or k in p.dormant]
    epoch = True
    if epoch:
        p.base = copy.deepcopy(p)
        for key in [k for k in p.order if k not in held]:
            p.last.pop(key, None)
            p.first_type.pop(key, None)
        p.order = held
        p.set_made([("trace", k) for k in held])
        p.n_setup = len(held)
        p.touched = set()
        p.trace_settings = set()
        p.gone_at = {}
        p.undone = {}
    p.loaded()
    # The loaded plot's report is a new one: its owner names each trace anew, by the first
    # line that feeds it.
    p.names = {}
    p.sweeps = {}
    p.draw = []
    if how == "new-first":
        used = {k[0] for k in p.traces} | {k[0] for k in p.deleted} | {k[0] for k in p.dormant}
        trace = next(t for t in range(2, 99) if t not in used)
        nf = gen_feed(p.kind, trace, rng)
        if nf is not None:
            if nf.kind == "trace":
                p.names.setdefault(trace, fed_name(nf))
            p.traces[nf.key()] = nf
            p.order.append(nf.key())
            p.add_made("trace", nf.key())
            lines += nf.add_line(p.name)
            p.fed(nf)
            p.draw = [nf.key()]
    if how == "missing" and keys:
        gone = keys.pop(rng.randrange(len(keys)))
        p.dormant[gone] = p.traces.pop(gone)
        p.last[gone] = p.dormant[gone]
    for key in keys:
        feed = p.traces[key]
        # (a contour graph given its data back keeps the levels it was saved with, until its
        # data changes again: given other data here, its levels are those of the data before)
        if how == "fewer" and not feed.fixed and feed.kind != "contour":
            got = update_line(feed, p.name, rng)
            if got and p.holds_markers(key, got[1]):
                new = got[1]
                p.traces[key] = new
                feed = new
        lines += feed.add_line(p.name)
        p.fed(feed)
        p.draw.append(key)
        if feed.kind == "trace":
            p.names.setdefault(key[0], fed_name(feed))
            p.sweep(feed)
            feed.name = p.names[key[0]]
    for key, feed in p.dormant.items():
        feed.name = None
    # The direct build feeds the loaded plot in the order the sequence did (the curve fed
    # last there may set what the curves share, an axis's unit), the ones left without data
    # last.
    if epoch:
        fed = list(p.draw)
        p.order = fed + [k for k in p.order if k not in fed]
        p.set_made([("trace", k) for k in p.order])
    return lines


def first_free(ids):
    return next(t for t in range(1, 1000) if t not in ids)


def op_paste(m, p, a):
    """The curves of one trace (with their markers) copied and pasted into a plot of another
    kind, or from it."""
    other = "Q" if p.name != "Q" else "P"
    lines = []
    q = m.plots.get(other) or PlotModel(other, a["kind"], (500, 400))
    src, dst = (p, q) if a["i"] % 2 == 0 else (q, p)
    traces = sorted({k[0] for k in src.traces})
    trace = pick(traces, a["seed"])
    if trace is None:
        return None
    if other not in m.plots:
        m.plots[other] = q
        m.extra.append(other)
        lines += q.setup_lines()
    f = m.new_file("clip")
    if dst is p:
        # Pasted into the plot the direct build makes: the pasted trace's settings wait in it
        # for data under the first trace id it has no curve of. The other plot only ever gives
        # a trace of its kind's setup (the traces pasted into it have no data to copy), so the
        # direct build pastes the same from a plot of that kind, at the same place among what
        # the plot made, when the trace id comes out the same there (see direct_parts: the
        # curves deleted before it are deleted before it there too).
        # (a pasted trace holds its id as a curve does)
        pasted = {it[4] for it in p.of("paste")}
        at = first_free({k[0] for k in p.traces} | pasted)
        if p.kind in DIGITAL_KINDS or p.dormant:
            m.oracle = False
        else:
            place_item(m, p, ("paste", q.kind, trace, f, at))
    # (copied from it, the plot stays as it was: the direct build still holds)
    return lines + [f"copy-traces {src.name} {f} {trace}", f"paste-traces {dst.name} {f}",
                    f"render {dst.name} step.png"]


# The verbs a walk takes from the examples' lines: those that act on one plot, named second.
WALK_VERBS = {"add-note", "script-note", "add-marker", "edit-marker", "add-xmarker", "tc-add",
              "plot-title", "legend-option", "scroller", "render", "sweep-name", "trace-style",
              "trace-color", "axis", "xmarker-state", "tcs", "markers", "curves", "legend",
              "add-delta-marker", "clear-markers", "tc-clear", "xmarker", "edit-xmarker",
              "design-name", "gain-db", "polar-grid", "rho", "angle-axis", "table-settings",
              "contour-set", "eye-set", "digital-layout", "stack-mode", "layout", "xmarkers"}


def walk_lines():
    """The examples' lines a walk draws from: (file, words) with the plot name blanked."""
    found = []
    for fname in gen.example_files():
        if "error" in fname or fname in gen.SLOW_EXAMPLES:
            continue
        for line in gen.example_lines(fname):
            words = gen.split_words(line)
            if len(words) > 1 and words[0] in WALK_VERBS:
                found.append((fname, words))
    return found


WALK_LINES = []


# The walk's verbs that only read the plot (a layout brought up to date is no change the
# final plot may show).
READ_VERBS = {"render", "curves", "markers", "legend", "layout", "xmarkers", "tcs"}


def opaque_command(m, p):
    """A command of the report the model does not know how to undo: an undo or a redo that
    reaches it leaves the plot in a state the direct build cannot follow."""
    def lost():
        m.oracle = False
    m.command(p, lost, lost)


def number(word):
    """A plain number (no unit, no hexadecimal) as an int or a float, else None."""
    if not re.fullmatch(r"[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?", word):
        return None
    v = float(word)
    return int(v) if v == int(v) and abs(v) < 1e15 else v


def walk_note(m, p, words):
    """add-note PLOT TEXT [X Y]: a note, as the model places its own."""
    if len(words) == 4:
        return False  # (refused: a position needs both)
    x = y = None
    if len(words) == 5:
        x, y = number(words[3]), number(words[4])
        if not isinstance(x, int) or not isinstance(y, int):
            return False
        if p.kind in CONTOUR_KINDS and x > 5000:
            # (the plot refuses a note the colour key hides whole; whether the key hides this
            # one depends on the key's size, which is the host's to know)
            return False
    place_item(m, p, ("note", words[2], x, y))
    return True


def walk_marker(m, p, words):
    """add-marker PLOT NAME "CURVE : VIEW" VALUE: followed where the model knows the host
    takes it (the marker the model's own step makes) or refuses it whatever the state (a view
    the kind has no marker on, a curve the plot does not name so)."""
    if refused_marker(p, words[3]):
        return True
    curve = re.fullmatch(r"(.*\S) : (\S+)", words[3]).group(1)
    keys = [k for k in p.traces if p.curve_name(k) == curve]
    value = number(words[4])
    if any(mk[1] == words[2] for mk in p.report_of("marker")):
        return True  # a name taken: refused
    if len(keys) != 1 or value is None or len(p.report_of("marker")) >= 4:
        return False
    key = keys[0]
    span = (0, x_end(p.traces[key])) if "gen" in p.traces[key].words else csv_x(p.traces[key])
    if span is None or span[1] is None:
        return False
    if value < span[0] or span[1] < value:
        return True  # past the curve's data: refused, with a message
    mk = ("marker", words[2], key, value)
    if p.table_birth is None and not p.of("marker"):
        p.table_birth = mk
    place_item(m, p, mk)
    return True


# The characteristics a walk follows, by the number of arguments each takes before its range.
TC_ARGS = {"Maximum": 0, "Minimum": 0, "Average": 0, "XAtMaximum": 0, "XAtMinimum": 0,
           "XAtValue": 2, "RiseTime": 2, "FallTime": 2}


def walk_tc(m, p, words):
    """tc-add PLOT FUNCTION [ARG...] full|xmarkers|FROM TO: a characteristic (on any kind: the
    curves it cannot be computed on are said in a message), or a refusal that makes nothing
    (arguments that are not numbers or not as many as the function takes, a stretch that ends
    before it starts, x-markers the plot does not have)."""
    func, rest = words[2], words[3:]
    if func not in TC_ARGS:
        return False
    n = TC_ARGS[func]
    args, span = rest[:n], rest[n:]
    if len(args) < n or any(number(w) is None for w in args):
        return True
    if span == ["xmarkers"]:
        # (over the x-markers the plot has: where it has some, which is not the model's)
        return not p.of("xmarker") and p.kind != 24
    if span != ["full"]:
        ends = [number(w) for w in span]
        if len(ends) != 2 or None in ends or ends[0] > ends[1]:
            return True
    if len(p.report_of("tc")) >= 3:
        return False
    taken = {t[1] for t in p.report_of("tc")}
    name, k = func, 0
    while name in taken:
        k += 1
        name = f"{func}_{k}"
    place_item(m, p, ("tc", name, func, tuple(rest)))
    return True


# The kinds whose plots take x-markers on their X axis (the others refuse them).
XMARKER_KINDS = {1, 20, 21, 24}


def walk_xmarker(m, p, words):
    """add-xmarker PLOT [NAME] X: an x-marker, made again by the direct build in its place
    among the items (its automatic name comes from the x-markers made before it)."""
    if p.kind not in XMARKER_KINDS:
        return True  # refused: nothing made
    if number(words[-1]) is None or p.kind == 24:
        return False  # (a unit's value; the digital plot's own x-marker is no item here)
    if len(words) == 4 and named_xmarker(p, words[2]) is not None:
        return True  # a name taken: refused
    if any(it[0] == "xmarker" and len(it[1]) == 1 for it in p.items) or len(words) == 3:
        # (automatic names count the x-markers made, the undone ones too: followed only where
        # each is the first of its plot)
        if any(it[0] == "xmarker" for what, it in p.made if what == "item"):
            return False
    place_item(m, p, ("xmarker", list(words[2:])))
    return True


# The settings a walk's example lines give, by verb: how many words after the plot name say
# which setting it is (the rest is its value). The last one given wins, so the direct build
# gives each once, in the order they were last given.
WALK_SETTINGS = {"eye-set": 1, "axis": 2, "table-settings": 1, "polar-grid": 1,
                 "angle-axis": 1, "rho": 1, "gain-db": 0, "stack-mode": 0, "plot-title": 0,
                 "design-name": 0, "legend-option": 1, "scroller": 0}
# Their settings of two words (the eye's mask and histogram).
WALK_SETTING_GROUPS = {("eye-set", "mask"), ("eye-set", "histogram")}


def walk_setting(m, p, words):
    verb = words[0]
    n = WALK_SETTINGS[verb]
    if len(words) > 2 and (verb, words[2]) in WALK_SETTING_GROUPS:
        n = 2
    if len(words) < 2 + n:
        return False
    if verb == "legend-option" and words[2] == "dock" and p.kind in DOCK_KINDS:
        if len(words) != 4:
            return False
        setting(m, p, "dock", ["legend-option", "dock", words[3]], True)
        return True
    if refused_setting(p, words):
        return True
    if verb == "rho" and words[2:3] == ["range"] and len(words) == 5:
        # (without a spacing the chart keeps the one in force, which the data shown then
        # decides: the direct build, given its data at once, could not give it)
        return False
    if verb == "stack-mode" and words[2:3] == ["fixed"] and (
            len(words) != 4 or number(words[3]) is None or number(words[3]) < 100):
        return False  # (a row height the plot may refuse as too small)
    key = ("walk", verb) + tuple(words[2:2 + n])
    setting(m, p, key, [verb] + words[2:], verb in UNDOABLE_SETTINGS)
    return True


# The walk's settings the report can undo (each line one command); the others (axes, titles,
# names, a curve's colour and style) are no command of it.
UNDOABLE_SETTINGS = {"eye-set", "angle-axis", "contour-set", "polar-grid", "rho",
                     "table-settings", "gain-db", "legend-option", "scroller", "stack-mode"}


def refused_setting(p, words):
    """Whether the plot refuses a setting line, changing nothing and making no command: a
    Bode plot's own setting on another kind, a scroller on a kind that draws none, a legend
    taken out of a plot whose legend is not docked."""
    verb = words[0]
    return ((verb == "gain-db" and p.kind != 20)
            or (verb == "scroller" and p.kind in {2, 3, 4, 7, 8, 25, 26})
            or (verb == "legend-option" and words[2:] == ["dock", "none"]
                and p.kind in {21, 24}))


def walk_sweep(m, p, words):
    """sweep-name PLOT TRACE NAME: the owner's name of the trace's sweep, given with the
    trace's first add in the direct build."""
    t = number(words[2])
    if len(words) != 4 or t not in {k[0] for k in p.traces if p.traces[k].kind == "trace"}:
        return False
    p.sweeps[t] = words[3]  # (no command of the report)
    return True


def walk_contour(m, p, words):
    """contour-set PLOT TRACE SETTING VALUE...: a setting of a contour graph the plot shows,
    given by the direct build once its data is in (one the plot no longer shows at the end
    is not followed: the direct build could not give it)."""
    t = number(words[2]) if len(words) > 4 else None
    keys = [k for k in p.traces if k[0] == t and p.traces[k].kind == "contour"]
    if not keys:
        return False
    setting(m, p, ("walk", "contour-set", t, words[3]), ["contour-set"] + words[2:], True)
    p.trace_settings.add(keys[0])
    return True


def named_xmarker(p, name):
    """The x-marker item of the plot made under NAME, or None."""
    found = [it for it in p.items if it[0] == "xmarker" and len(it[1]) == 2
             and it[1][0] == name]
    return found[0] if found else None


def walk_xmarker_edit(m, p, words):
    """xmarker PLOT add|move NAME X, edit-xmarker PLOT NAME X: an x-marker made under a name,
    or moved; a moved one is made at its new place by the direct build."""
    if words[0] == "xmarker" and words[2] == "add":
        return walk_xmarker(m, p, ["add-xmarker", p.name, words[3], words[4]])
    name, x = (words[3], words[4]) if words[0] == "xmarker" else (words[2], words[3])
    it = named_xmarker(p, name)
    if it is None and p.kind not in (24,) and not re.fullmatch(r"MX\d+", name):
        return True  # no x-marker of that name: refused
    if it is None or number(x) is None:
        return False
    it[1][1] = x
    opaque_command(m, p)
    return True


def refused_marker(p, position):
    """Whether the plot refuses a marker on POSITION ("CURVE : VIEW") whatever its data: a
    view its kind has no marker on, a name no curve the plot shows has."""
    got = re.fullmatch(r"(.*\S) : (\S+)", position)
    if not got or got.group(2) != MARKER_VIEW.get(p.kind):
        return True
    # (a curve deleted is no curve to place on; one a load left without data may still be)
    held = list(p.traces) + list(p.dormant)
    names = {p.curve_name(k) for k in held} | {f"Trace {k[0]}" for k in p.dormant}
    return got.group(1) not in names


def walk_delta(m, p, words):
    """add-delta-marker: followed where the plot refuses it (a pair of markers the model does
    not place: what they make beside the marker table is the host's to know)."""
    return len(words) == 8 and (refused_marker(p, words[3]) or refused_marker(p, words[6]))


def walk_edit_marker(m, p, words):
    """edit-marker PLOT NAME POSITION VALUE: followed where no marker has that name (refused);
    a marker moved is not made again where it went."""
    return not any(mk[1] == words[2] for mk in p.report_of("marker"))


def walk_clear(kinds):
    """tc-clear, clear-markers: the plot's items of KINDS taken out by one undoable command
    (made even when there is none)."""
    def clear(m, p, words):
        if kinds == ("marker",) and (p.of("xmarker") or p.kind == 24):
            return False  # (whether x-markers go too is not the model's to say)
        gone = [it for it in p.items if it[0] in kinds]

        def undo():
            p.items.extend(it for it in gone if it not in p.items)

        def redo():
            p.items[:] = [it for it in p.items if it[0] not in kinds]
        redo()
        m.command(p, undo, redo)
        return True
    return clear


def walk_trace_setting(m, p, words):
    """trace-color, trace-style PLOT TRACE CURVE VALUE...: a setting of one curve, given by the
    direct build once its curves are in (to a curve it shows at the end)."""
    t, c = number(words[2]) if len(words) > 4 else None, number(words[3])
    if (t, c) not in p.traces:
        return False
    setting(m, p, ("walk", words[0], t, c), words[:1] + words[2:], False)
    p.trace_settings.add((t, c))
    return True


WALK_FOLLOW = {"add-note": walk_note, "add-marker": walk_marker, "tc-add": walk_tc,
               "add-xmarker": walk_xmarker, "sweep-name": walk_sweep,
               "contour-set": walk_contour, "xmarker": walk_xmarker_edit,
               "edit-xmarker": walk_xmarker_edit, "add-delta-marker": walk_delta,
               "edit-marker": walk_edit_marker, "tc-clear": walk_clear(("tc",)),
               "clear-markers": walk_clear(("marker",)), "trace-color": walk_trace_setting,
               "trace-style": walk_trace_setting}
WALK_FOLLOW.update({verb: walk_setting for verb in WALK_SETTINGS})


# The kinds each of the walk's verbs suits (said to another, its line is an error).
WALK_KINDS = {"angle-axis": {2, 3, 4, 8}, "polar-grid": {2, 3, 4, 8}, "rho": {2, 3, 4, 8},
              "stack-mode": {21, 24}, "table-settings": {25}}
# The kinds whose axes take every setting of the walk's `axis` lines (the others take some).
AXIS_KINDS = {1, 5, 6, 7, 20, 23, 26}


def walk_suits(p, words):
    """Whether an example's line is one the plot can be told (else the step is skipped): a
    line in error stops the sequence, and the rest of the walk with it."""
    verb = words[0]
    if verb in WALK_KINDS:
        return p.kind in WALK_KINDS[verb]
    if verb == "axis":
        return p.kind in AXIS_KINDS
    if verb == "legend":
        return p.kind not in (7, 8, 25)  # (the kinds without a curve legend)
    if verb == "contour-set":
        t = number(words[2]) if len(words) > 2 else None
        return any(k[0] == t and f.kind == "contour" for k, f in p.traces.items())
    if verb == "sweep-name":
        t = number(words[2]) if len(words) > 2 else None
        return any(k[0] == t for k in p.traces)
    if verb == "xmarker-state":
        return len(words) > 2 and named_xmarker(p, words[2]) is not None
    return True


def op_walk(m, p, a):
    """A line of an example, said to this plot. A line that only reads the plot, or one whose
    effect the model knows (an item it places as its own steps do, a setting whose last value
    holds), keeps the direct build; after any other, what the plot holds is the example's to
    know, so the direct build stops following."""
    if not WALK_LINES:
        WALK_LINES.extend(walk_lines())
    fname, words = WALK_LINES[a["seed"] % len(WALK_LINES)]
    words = list(words)
    words[1] = p.name
    if words[0] == "render":
        return [f"render {p.name} step.png"]
    if not walk_suits(p, words):
        return None
    follow = WALK_FOLLOW.get(words[0])
    if follow is not None:
        if not follow(m, p, words):
            m.oracle = False
    elif words[0] not in READ_VERBS:
        m.oracle = False
    return [gen.join_words(words)]


OPS = {"feed": op_feed, "update": op_update, "delete": op_delete, "readd": op_readd,
       "note": op_note, "marker": op_marker, "tc": op_tc, "title": op_title,
       "axis-title": op_axis_title, "dock": op_dock, "undo": op_undo, "redo": op_redo,
       "resize": op_resize, "render": op_render, "reload": op_reload, "paste": op_paste,
       "walk": op_walk, "period": op_period, "zoom": op_zoom}

# The operations each seam draws from, with their weights.
SEAM_OPS = {
    "feed": {"feed": 4, "update": 4, "delete": 2, "readd": 2, "render": 1, "reload": 1},
    "reload": {"reload": 3, "feed": 2, "update": 2, "delete": 1, "marker": 1, "tc": 1,
               "note": 1, "title": 1},
    "refs": {"marker": 3, "tc": 3, "delete": 3, "update": 3, "readd": 2, "feed": 1,
             "reload": 1},
    "settings": {"title": 2, "axis-title": 2, "dock": 2, "feed": 2, "update": 2, "delete": 1,
                 "reload": 1, "period": 2, "zoom": 2},
    "undo": {"note": 2, "marker": 2, "tc": 2, "dock": 2, "undo": 4, "redo": 3, "feed": 1,
             "update": 1},
    "resize": {"resize": 3, "note": 2, "marker": 1, "feed": 1, "update": 1, "render": 1},
    # Two plots of one report (P and Q, report R): every step on either.
    "shared": {"feed": 2, "update": 2, "delete": 2, "note": 2, "marker": 1, "tc": 1,
               "undo": 2, "redo": 1, "title": 1, "render": 1},
    "paste": {"paste": 3, "feed": 2, "update": 1, "delete": 1, "marker": 2, "undo": 1,
              "render": 1},
    "walk": {"walk": 6, "feed": 1, "update": 1, "delete": 1, "resize": 1, "undo": 1},
}


def random_step(rng, seam):
    weights = SEAM_OPS.get(seam, SEAM_OPS["feed"])
    ops = sorted(weights)
    op = rng.choices(ops, [weights[o] for o in ops])[0]
    a = {"seed": rng.randrange(1 << 20), "i": rng.randrange(16), "trace": rng.randrange(2, 7)}
    if op == "note":
        a.update(x=rng.choice([0, 50, 100, 3000, 9000, 9999]),
                 y=rng.choice([0, 200, 5000, 9999]))
    elif op == "marker":
        a["value"] = rng.choice([1, 2, 3])
    elif op == "tc":
        a["func"] = rng.choice(["Maximum", "Minimum", "Average"])
    elif op == "dock":
        a["dock"] = rng.choice(["none", "left", "right"])
    elif op == "resize":
        a.update(w=rng.choice([1, 2, 50, 300, 640, 800]), h=rng.choice([1, 2, 40, 300, 480]))
    elif op == "reload":
        a["how"] = rng.choice(["same", "shuffled", "reversed", "new-first", "missing", "fewer"])
    elif op == "zoom":
        a["window"] = rng.choice([(0.1, 0.6, 0.2, 0.9), (0, 0.5, 0, 1), (0.25, 0.75, 0.4, 0.6)])
    elif op == "period":
        a["period"] = rng.choice(["5e-10", "2e-9", "1e-9"])
    elif op == "paste":
        a["kind"] = rng.choice([t for t, _, _ in gen.KINDS])
    return (op, a)


# ---------------------------------------------------------------------------------------------
# A sequence: its steps, the path scenario and the direct one.

class Sequence:
    def __init__(self, seam, kind_type, size, steps, plots=("P",), shared=None):
        self.seam, self.kind, self.size = seam, kind_type, size
        self.steps = list(steps)  # (plot index, op, params)
        self.plots = list(plots)
        self.shared = shared  # the report the plots share, or None

    def cheap(self):
        """Whether the sequence suits the slice: a few steps (three done at least), on a kind
        whose round trip is quick under the sanitizers (not an eye diagram)."""
        return (len(self.steps) <= 12 and self.kind not in (5, 26)
                and len(self.build()[3]) >= 3)

    def with_steps(self, steps):
        return Sequence(self.seam, self.kind, self.size, steps, self.plots, self.shared)

    def build(self):
        """(path lines, direct lines, whether the direct build holds, per-step line ranges)."""
        m = Model()
        path = []
        for name in self.plots:
            p = PlotModel(name, self.kind, self.size, self.shared)
            m.plots[name] = p
            path += p.setup_lines()
        if self.shared:
            peers = [m.plots[name] for name in self.plots]
            # One owner names the traces of the report and their sweeps.
            for p in peers:
                p.peers = peers
                p.names, p.sweeps = peers[0].names, peers[0].sweeps
        path.append("checks")
        marks = []
        for n, (which, op, a) in enumerate(self.steps):
            p = m.plots[pick(self.plots, which)]
            got = OPS[op](m, p, a)
            if got is None:
                continue
            marks.append(n)
            path += [f"echo @@step {n} {op}"] + got + ["messages", "checks"]
        late = []
        for name in self.plots:
            p = m.plots[name]
            for key, feed in list(p.dormant.items()):
                if feed.kind == "trace":
                    feed.name = p.names.setdefault(key[0], fed_name(feed))
                    p.sweep(feed)
                p.traces[key] = feed
                p.draw.append(key)
                p.fed(feed)
                late += feed.add_line(p.name)
            p.dormant.clear()
        if late:
            path += ["echo @@step 999 late-feed"] + late + ["messages", "checks"]
        path.append("echo @@steps-done")
        if self.shared:
            direct = direct_report([m.plots[name] for name in self.plots])
        else:
            direct = [line for name in self.plots for line in direct_lines(m.plots[name])]
        if any(m.plots[name].unfollowed for name in self.plots):
            m.oracle = False
        path_out, direct_out = [], []
        for name in self.plots + m.extra:
            path_out += readouts(m.plots[name], "path")
        for name in self.plots:
            direct_out += readouts(m.plots[name], "direct")
        end = (["checks"] + [f"round-trip {name}" for name in self.plots + m.extra]
               + ["checks"])
        return path + path_out + end, direct + direct_out + ["checks"], m.oracle, marks


def direct_lines(p, depth=0):
    return [line for _, line in direct_parts(p, depth)]


def direct_report(plots):
    """The direct build of the plots of one report: each plot's set-up, then what they made
    in the order they made it (the stamps), then what each does last (deletes, curves fed
    again), then the settings in the order they were last made (the plot title is the
    report's: the last one given to any of its plots holds)."""
    # Every line that feeds a trace names it: each by the name the report's owner holds last
    # (a plot fed again a trace another plot of the report showed took that one's name).
    for p in plots:
        for feed in list(p.traces.values()) + list(p.last.values()):
            if feed.kind == "trace" and feed.trace in p.names:
                feed.name = p.names[feed.trace]
    parts = [direct_parts(p) for p in plots]

    def stamped(pick):
        return [line for _, _, _, line in sorted(
            (pick(t), i, n, line) for i, got in enumerate(parts)
            for n, (t, line) in enumerate(got) if pick(t) is not None)]
    return ([line for got in parts for t, line in got if t == "head"]
            + stamped(lambda t: t if isinstance(t, int) else None)
            + [line for got in parts for t, line in got if t == "tail"]
            + stamped(lambda t: t[1] if isinstance(t, tuple) else None))


def direct_parts(p, depth=0):
    """A fresh plot given the model's final state directly, as (tag, line): "head" the plot's
    set-up, the stamp of what the plot made for the lines that make it, "tail" what comes
    after all (see direct_report). A plot the sequence loaded is
    built as it was saved (directly too), saved and loaded, then given what the sequence
    changed since: a loaded plot has met only the curves its file holds, so the places of
    the curves it meets then (their styles) cannot come from one plot built from nothing."""
    head = []
    if p.base is not None:
        f = f"direct-{p.name}-base{depth}.blk"
        head = direct_lines(p.base, depth + 1) + [
            f"save {p.name} {f} report", f"destroy {p.name}",
            f"load {p.name} {p.kind} {p.size[0]} {p.size[1]} {f}"]
        p.unfollowed = p.unfollowed or p.base.unfollowed
        lines = []
        setup = []  # (in the file)
    else:
        lines = [("head", f"create {p.name}" + (f" shared {p.report}" if p.report else "")),
                 ("head", f"init {p.name} {p.kind} {p.size[0]} {p.size[1]}")]
        # The setup's settings come after its curves, as in the sequence (a stacked plot's X
        # axis made after its rows is laid out after them).
        setup = [gen.join_words([words[0], p.name] + words[2:]) for words in p.setup_settings]
    setup = [("head", line) for line in setup]
    # A curve takes the curve style of its place among the curves the plot ever met, and a
    # deleted curve's settings stay for when it comes back: the curves the sequence deleted
    # are fed at their place too, and deleted once all are in.
    # The curves fed again later (after their delete, or a load) are deleted then too and fed
    # again in their drawing order.
    def movable(key):
        return (p.traces.get(key) or p.last.get(key)).kind not in ("fixed", "signal")
    live = [k for k in p.order if k in p.traces]
    same = 0
    while same < len(live) and same < len(p.draw) and live[same] == p.draw[same]:
        same += 1
    again = [k for k in p.draw[same:] if movable(k)]
    view = MARKER_VIEW.get(p.kind)

    def add(feed):
        if feed.kind == "trace" and feed.key() in p.first_type:
            feed = feed.copy()
            feed.words[3] = p.first_type[feed.key()]
        return feed.add_line(p.name, named=True)

    pasted_from = set()

    def deleted_at_end(key):
        return (key not in p.traces and key in p.last and movable(key)
                and key not in p.dormant)
    # A paste takes the first trace id the plot has no curve of: the curves the sequence
    # deleted before it, and not fed again, are deleted before it here too (the others are
    # deleted at the end). A paste whose trace id would come out otherwise in the direct build
    # (a curve deleted before it and fed again since, a paste before it undone later, the
    # pasted trace fed and deleted since) cannot be followed.
    present, pasted, early = set(), set(), {}
    for n, (what, obj) in enumerate(p.made):
        if what == "trace":
            present.add(obj)
        elif obj[0] == "paste" and any(obj is it for it in p.items):
            early[n] = [k for k in p.order if k in present and deleted_at_end(k)
                        and p.gone_at.get(k, len(p.made)) <= n]
            present -= set(early[n])
            if (first_free({k[0] for k in present} | pasted) != obj[4]
                    or any(k[0] == obj[4] and k not in early[n] for k in p.last)):
                p.unfollowed = True
            pasted.add(obj[4])
    early_gone = {k for got in early.values() for k in got}

    def item_line(it):
        if it[0] == "paste":
            _, kind, trace, f, _ = it
            other = "Q" if p.name != "Q" else "P"
            got = [] if other in pasted_from else gen.kind_setup(kind, other, (500, 400))
            pasted_from.add(other)
            return "\n".join(got + [f"copy-traces {other} {f} {trace}",
                                     f"paste-traces {p.name} {f}"])
        if it[0] == "note":
            where = [] if it[2] is None else [str(it[2]), str(it[3])]
            return gen.join_words(["add-note", p.name, it[1]] + where)
        if it[0] == "xmarker":
            return gen.join_words(["add-xmarker", p.name] + list(it[1]))
        if it[0] == "marker":
            # (named as the direct build names its curve: a deleted one by its last name)
            feed = p.traces.get(it[2]) or p.last.get(it[2])
            curve = (feed.name if feed and feed.name else None) or p.curve_name(it[2])
            return gen.join_words(["add-marker", p.name, it[1], f"{curve} : {view}",
                                   str(it[3])])
        return gen.join_words(["tc-add", p.name, it[2]] + list(it[3]))
    # The curves and items in the order the plot made them (their ids then come in the same
    # order); a marker on a curve fed again after its delete is placed where it was made too:
    # it stays through the delete, as in the sequence, and keeps the id it took there.
    gone = []
    for n, (what, obj) in enumerate(p.made):
        if n == p.n_setup:
            lines += setup
        tag = "head" if n < p.n_setup else p.stamps[n]
        if what == "item":
            if obj is p.table_birth and p.of("marker") and not any(obj is it for it in p.items):
                # The table's id comes where the sequence first made it: its first marker
                # placed there and undone (as the sequence did) takes it first.
                feed = p.traces.get(obj[2]) or p.last.get(obj[2])
                if (feed is None or x_end(feed) is None or x_end(feed) < obj[3]
                        or (obj[2] not in p.traces and (not movable(obj[2])
                                                       or obj[2] in p.dormant))):
                    p.unfollowed = True
                lines += [(tag, item_line(obj)), (tag, f"undo {p.name}")]
                continue
            if any(obj is it for it in p.items):
                lines += [(tag, f"delete-trace {p.name} {k[0]} {k[1]}") for k in early.get(n, [])]
                lines.append((tag, item_line(obj)))
            continue
        key = obj
        # (a loaded contour graph keeps the levels it was saved with until its trace is added
        # again: one the sequence added since has levels that follow its data, a deleted one's
        # kept for when it comes back; a curve fed again below is added twice anyway)
        feed = p.traces.get(key) or p.last.get(key)
        refed = (p.contour_file is not None and feed is not None and feed.kind == "contour"
                 and key[0] in p.contour_file and key not in p.keeps_levels)
        if key in p.traces:
            if refed and key not in again:
                lines += [(tag, line) for line in add(p.traces[key])]
            elif key in p.keeps_levels and key in again:
                p.unfollowed = True  # (added twice here, its levels would follow the data)
            lines += [(tag, line) for line in add(p.traces[key])]
            if key in again:
                gone.append(key)
        elif key in p.last and movable(key) and key not in p.dormant:
            # (another plot of the report that holds the curve gives it its data there, as the
            # host gives the report's trace to every plot that shows it)
            held = [q.traces[key] for q in p.peers if q is not p and key in q.traces]
            given = held[0] if held and held[0].kind in GIVEN_KINDS else p.last[key]
            if refed:
                lines += [(tag, line) for line in add(given)]
            lines += [(tag, line) for line in add(given)]
            if key not in early_gone:
                gone.append(key)
    if len(p.made) <= p.n_setup:
        lines += setup
    tail = [f"delete-trace {p.name} {key[0]} {key[1]}" for key in gone]
    for key in again:
        tail += add(p.traces[key])
    lines += [("tail", line) for line in tail]
    if any(k not in p.traces for k in p.trace_settings):
        p.unfollowed = True  # (a setting of a curve the plot no longer shows: not given here)
    for key, words in p.undone.items():
        if key not in p.settings:
            line = gen.join_words([words[0], p.name] + words[1:])
            lines += [(("set", 0), line), (("set", 0), f"undo {p.name}")]
    # (in the order they were last given: an example's setting may rest on one given before)
    for key in sorted(p.settings.keys() & p.touched, key=lambda k: (p.set_at.get(k, 0), str(k))):
        words = p.settings[key]
        lines.append((("set", p.set_at.get(key, 0)),
                      gen.join_words([words[0], p.name] + words[1:])))
    # (each named once its first add made the report know it)
    named, out = set(), []
    for tag, line in lines:
        out.append((tag, line))
        words = line.split(" ")
        if words[0] == "add-trace" and int(words[2]) in p.sweeps and words[2] not in named:
            named.add(words[2])
            out.append((tag, gen.join_words(["sweep-name", p.name, words[2],
                                              p.sweeps[int(words[2])]])))
    return ([("head", line) for line in head]
            + [(tag, part) for tag, line in out for part in line.split("\n")])


def readouts(p, run):
    """What the two runs compare: listings, a picture and the saved file."""
    n = p.name
    lines = [f"echo @@readout {n}", f"render {n} {run}-{n}.png", f"sources {n}",
             f"drawings {n}", f"curves {n}", f"markers {n}", f"tcs {n} values"]
    if p.kind not in (7, 8, 25):  # the kinds without a curve legend
        lines.append(f"legend {n}")
    if p.of("marker"):
        lines.append(f"table {n} markers")
    if p.kind in (1, 6, 20, 21, 24):
        lines.append(f"axes {n}")
    if p.kind in (2, 3, 4, 8):
        lines.append(f"polar {n}")
    if p.kind == 25:
        lines.append(f"datatable {n}")
    if p.kind in (5, 26):
        lines.append(f"eye-data {n}")
    if p.kind == 24:
        lines.append(f"digital {n}")
    if p.kind in CONTOUR_KINDS:
        for key in p.order:
            if key in p.traces:
                lines.append(f"contour {n} {key[0]}")
    if p.kind == 21:
        lines.append(f"stacks {n}")
    lines += [f"save {n} {run}-{n}.blk report",
              f"echo @@endreadout {n}"]
    return lines


def generate(seed, per_seam=3):
    """The family's sequences: for every kind and every seam, PER_SEAM sequences."""
    rng = random.Random(f"sequences-{seed}")
    for kind_type, kname, _ in gen.KINDS:
        for seam in SEAM_OPS:
            for _ in range(per_seam):
                size = rng.choice([(640, 480), (500, 500), (700, 400)])
                count = rng.randrange(3, 25)
                if seam == "shared":
                    steps = [(rng.randrange(2),) + random_step(rng, seam) for _ in range(count)]
                    yield Sequence(seam, kind_type, size, steps, ("P", "Q"), "R")
                else:
                    steps = [(0,) + random_step(rng, seam) for _ in range(count)]
                    yield Sequence(seam, kind_type, size, steps)


def case_of(seq):
    """The sequence as a campaign case (its twin in .direct)."""
    path, direct, oracle, marks = seq.build()
    kname = gen.kind_name(seq.kind)
    what = f"{seq.seam} on a {kname} plot: {len(marks)} step(s)"
    c = gen.Case(FAMILY, what, path)
    c.name = f"{FAMILY}-{seq.seam}-" + hashlib.sha1(
        "\n".join([what] + path).encode()).hexdigest()[:10]
    c.direct = direct if oracle else None
    c.sequence = seq
    c.seam = seq.seam
    c.steps_done = len(marks)
    return c


# ---------------------------------------------------------------------------------------------
# Checking a run.

ROUNDTRIP = "round-trip not whole"
DIRECT = "not the plot built directly"
STOPPED = "sequence stopped"  # a line in error: the model's error, or a host's refusal
CLASSES = [ROUNDTRIP, DIRECT, STOPPED]

# Where ids stand: in the read-outs (a source, a drawing, a marker's curve, an axis's curves)
# and in the saved file (an "...ID" field, a list or map entry of ids).
ID_SPOTS = [
    re.compile(r"(?:listed|stock|source|drawing|marker|tables marker|delta|signal|stack|sub-view|"
               r"item) (-?\d+)"),
    re.compile(r"curve (-?\d+) (?:Cartesian|Polar|Magnitude|Phase|Eye|free|source|')"),
    re.compile(r"(?:ID\"|\"svid\"|:|: \"[^\"]*\") i64 (-?\d+)"),
    re.compile(r"Stack(\d+)"),
    re.compile(r"curves shown: ([\d ]+)"),
    re.compile(r"not shown: ([\d ]+)"),
    re.compile(r"markers? ((?:\d+ ?)+)$", re.M),
]


def id_map(texts):
    """Source and drawing ids renumbered by their first appearance over the texts."""
    mapping = {}
    for t in texts:
        spots = sorted((m.start(1), m.group(1)) for r in ID_SPOTS for m in r.finditer(t))
        for _, group in spots:
            for v in group.split():
                if v not in mapping:
                    mapping[v] = f"#{len(mapping) + 1}"
    return mapping


def renumber(text, mapping):
    """The ids at their spots replaced by their numbers of first appearance."""
    def one(m):
        a, b = m.span(1)
        whole = m.group(0)
        inner = re.sub(r"-?\d+", lambda n: mapping.get(n.group(0), n.group(0)), m.group(1))
        return whole[:a - m.start()] + inner + whole[b - m.start():]
    for r in ID_SPOTS:
        text = r.sub(one, text)
    return text


def regions(out, start, end):
    """The text between `echo START NAME` and `echo END NAME`, by NAME."""
    found = {}
    for m in re.finditer(re.escape(start) + r" (\S+)\n(.*?)" + re.escape(end) + r" \1", out,
                         re.S):
        found[m.group(1)] = m.group(2)
    return found


def listings(text):
    """A read-out region split into its verbs' blocks: {verb line head: lines}."""
    blocks, cur = [], None
    for line in text.splitlines():
        if line and not line.startswith(" ") and not line.startswith("\t"):
            cur = [line]
            blocks.append(cur)
        elif cur is not None:
            cur.append(line)
    return blocks


def saved_text(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except OSError:
        return None
    out = []
    skip = 0
    dock = None
    for i, line in enumerate(lines):
        if '"NextUniqueID"' in line:
            continue
        # A legend keeps a place for each dock mode it was shown in: the modes the sequence
        # showed it in before are its history, not the plot's state (the legend's read-out
        # and the picture show the place it has).
        if dock is not None:
            if line == dock + "-":
                dock = None
            continue
        m = re.match(r'(\s*)\+ "Dock_\d+"', line)
        if m:
            dock = m.group(1)
            continue
        # The view's id among the transparent drawings' lists is the view's, not an item's
        # (left out as the wrapper's is).
        if '"WrapperView"' in line or line.strip() == '+ "PT"':
            skip = 3
        if line.strip() == '* "PtID"':
            skip = 2
        if skip:
            skip -= 1
            if '"ID"' in line or re.match(r"\s*: i64", line):
                continue
        out.append(line)
    return "\n".join(out)


def shape(line):
    """A line with its numbers and quoted texts blurred, to group differences."""
    line = re.sub(r'"[^"]*"', '"…"', line.strip())
    return re.sub(r"#?-?\d[\d.e+-]*", "N", line)[:120]


def table_order(text):
    """The data table's columns numbered by their order in the listing: the position a column
    holds inside the table is the table's own (a deleted curve's column stays there, hidden),
    the order is what the user sees."""
    n = [0]

    def one(m):
        n[0] += 1
        return f"{m.group(1)}{n[0] - 1}{m.group(2)}"
    out = []
    for line in text.splitlines():
        if line.startswith("datatable "):
            n[0] = 0
        out.append(re.sub(r"^(  column )\d+( \(source)", one, line))
    return "\n".join(out)


def empty_tables(blocks):
    """A marker table that shows no row (its markers' curves deleted) is not drawn, and no
    pointer meets it: its place and columns are those of its last rows, or none when it was
    made again since (an undo and a redo of its marker), and are not compared."""
    out = []
    for block in blocks:
        m = re.match(r"(table \S+ (?:markers|deltas)): rect \(.*\), 0 rows$", block[0])
        out.append([f"{m.group(1)}: 0 rows"] if m else block)
    return out


def hidden_axis_ticks(blocks):
    """An axis the view does not draw (no curve shown on it) keeps the tick spacing of the
    last refresh that measured it, which depends on when its curves went and the plot was
    zoomed, not on what the plot shows: it is not compared."""
    out = []
    for block in blocks:
        if block and block[0].startswith("axes "):
            block = list(block)
            for i in range(1, len(block)):
                if re.match(r"\s+\S+: not shown, ", block[i - 1]):
                    block[i] = re.sub(r", ticks [^,]*,", ", ticks (not drawn),", block[i])
        out.append(block)
    return out


def id_sets(lines):
    """The saved file's sets and maps keyed by ids with their renumbered entries in one order:
    the file lists them by id (the transparent drawings' sources and drawings, the settings of
    each source in a map of the document's settings) or by a name holding an id (the stock
    sources of a stacked plot's rows), and the two runs make their ids in different orders
    (an item made again after an undo keeps the id it had, older than what the plot made
    since; a row of a shared report is made by whichever plot meets its trace first); every
    entry stays."""
    out, i = [], 0
    while i < len(lines):
        out.append(lines[i])
        i += 1
        head = lines[i - 1].strip()
        if head in ('* "TransSrcDwg"', '* "StockNameIDMap"'):
            j = i
            while j < len(lines) and re.match(r'\s*: (?:"[^"]*" )?i64 ', lines[j]):
                j += 1
            out += sorted(lines[i:j])
            i = j
        elif head == '+ "MainMapItem"':
            # Its entries, each a block from '+ "SubMapItem"' to the '-' at the same indent.
            blocks, j = [], i
            while j < len(lines) and lines[j].strip() == '+ "SubMapItem"':
                indent = lines[j][:len(lines[j]) - len(lines[j].lstrip())]
                k = j + 1
                while k < len(lines) and lines[k] != indent + "-":
                    k += 1
                blocks.append(lines[j:k + 1])
                j = k + 1
            out += [line for block in sorted(blocks) for line in block]
            i = j
    return out


def stock_by_id(text):
    """The saved text with its stock sources listed by id, for numbering the ids by their first
    appearance: the file lists them by name, and a name holds an id (a stacked row's
    "Stack12_Grid"), so the two runs list them in other orders where one's ids have more
    digits."""
    lines = text.splitlines()
    out, i = [], 0
    while i < len(lines):
        out.append(lines[i])
        i += 1
        if lines[i - 1].strip() == '* "StockNameIDMap"':
            j = i
            while j < len(lines) and re.match(r'\s*: "[^"]*" i64 -?\d+$', lines[j]):
                j += 1
            out += sorted(lines[i:j], key=lambda ln: int(ln.rsplit(" ", 1)[1]))
            i = j
    return "\n".join(out)


def compare(path_out, direct_out, path_dir, direct_dir, names):
    """The differences between the path's plot and the direct one: [(site, detail)]."""
    found = []
    pr = regions(path_out, "@@readout", "@@endreadout")
    dr = regions(direct_out, "@@readout", "@@endreadout")
    for name in names:
        if name not in pr or name not in dr:
            continue
        ps = saved_text(os.path.join(path_dir, f"path-{name}.blk")) or ""
        ds = saved_text(os.path.join(direct_dir, f"direct-{name}.blk")) or ""
        pmap = id_map([pr[name], stock_by_id(ps)])
        dmap = id_map([dr[name], stock_by_id(ds)])
        pb = hidden_axis_ticks(empty_tables(listings(table_order(renumber(pr[name], pmap)))))
        db = hidden_axis_ticks(empty_tables(listings(table_order(renumber(dr[name], dmap)))))
        for a, b in zip(pb, db):
            head = a[0].split(":")[0].replace(f" {name}", "")
            if head.startswith(("render", "save")):
                continue
            if a != b:
                for i in range(max(len(a), len(b))):
                    x = a[i] if i < len(a) else "(none)"
                    y = b[i] if i < len(b) else "(none)"
                    if x != y:
                        found.append((f"{head}: {shape(y)}",
                                      f"{head} line {i}: sequence {x.strip()[:200]!r}, direct "
                                      f"{y.strip()[:200]!r}"))
                        break
        try:
            with open(os.path.join(path_dir, f"path-{name}.png"), "rb") as f:
                pp = f.read()
            with open(os.path.join(direct_dir, f"direct-{name}.png"), "rb") as f:
                dp = f.read()
            if pp != dp:
                found.append(("picture", f"{name}: the pictures differ"))
        except OSError:
            pass
        pl = id_sets(renumber(ps, pmap).splitlines())
        dl = id_sets(renumber(ds, dmap).splitlines())
        if pl != dl:
            for i in range(max(len(pl), len(dl))):
                x = pl[i] if i < len(pl) else "(none)"
                y = dl[i] if i < len(dl) else "(none)"
                if x != y:
                    ctx = [ln.strip() for ln in pl[max(0, i - 3):i]]
                    found.append((f"saved file: {shape(y)}",
                                  f"saved line {i + 1}: sequence {x.strip()!r}, direct "
                                  f"{y.strip()!r} (after {ctx})"))
                    break
    return found


REFUSAL_RE = re.compile(r"\brefused\b|not written|source id -1\b|: -1$|: 514\b|: 531\b|"
                        r": false\b|not run\b", re.M)


def step_faults(out):
    """Per step: a refusal without a message. (class, site) list."""
    faults = []
    parts = re.split(r"^@@step (\d+) (\S+)$", out, flags=re.M)
    for k in range(1, len(parts) - 2, 3):
        op, body = parts[k + 1], parts[k + 2]
        m = re.search(r"messages: (\d+) new", body)
        if not m:
            continue
        before = body[:m.start()]
        if int(m.group(1)) == 0:
            for line in before.splitlines():
                if REFUSAL_RE.search(line) and not re.search(r"refused(: | \()|\"", line):
                    faults.append(("refused without a message",
                                   f"{op}: " + re.sub(r"-?\d[\d.e+-]*", "N", line.strip())[:120]))
                    break
    return faults


def check(case, out, err, path_dir, direct_out, direct_dir):
    """The family's own faults of one run (beside the per-line ones classify finds)."""
    faults = step_faults(out)
    stop = re.search(r"^stopped at (.*)$", out, re.M)
    if stop:
        msg = (err.strip().splitlines() or [""])[-1]
        if "does not come back whole" in msg:
            block = out[out.rfind("round-trip "):]
            bad = [ln.strip() for ln in block.splitlines()[1:]
                   if ln.startswith("  ") and "the same" not in ln]
            faults.append((ROUNDTRIP, f"{case.seam}: " + shape("; ".join(bad))))
        elif case.seam != "walk":  # a walk's example line may not suit the plot: it stops there
            faults.append((STOPPED, re.sub(r"^.*?:\d+: ", "", msg)[:160]))
        return faults
    if case.direct is not None and direct_out is not None:
        case.compared = True
        names = case.sequence.plots
        for site, detail in compare(out, direct_out, path_dir, direct_dir, names):
            faults.append((DIRECT, site))
            case.details = getattr(case, "details", []) + [detail]
    return faults


def write_twin(case, folder):
    if case.direct is not None:
        head = [f"# campaign case {case.name}-direct: the plot {case.name}.scn reaches, built "
                f"directly", "# (the read-outs of both runs must be the same)"]
        with open(os.path.join(folder, case.name + "-direct.scn"), "w", encoding="utf-8") as f:
            f.write("\n".join(head + case.direct) + "\n")


def ddmin(steps, fails):
    """The smallest list of steps (1-minimal) that still fails, by delta debugging."""
    n = 2
    while len(steps) >= 2:
        chunk = max(1, len(steps) // n)
        parts = [steps[i:i + chunk] for i in range(0, len(steps), chunk)]
        reduced = False
        for i in range(len(parts)):
            rest = [s for j, part in enumerate(parts) if j != i for s in part]
            if fails(rest):
                steps, n, reduced = rest, max(n - 1, 2), True
                break
        if not reduced:
            if n >= len(steps):
                break
            n = min(len(steps), n * 2)
    if len(steps) == 1 and fails([]):
        return []
    return steps
