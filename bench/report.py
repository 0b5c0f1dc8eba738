# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the benchmark table: each measured path, its floor, the ratio and the target."""
import json
import pathlib
import sys

results = pathlib.Path(sys.argv[1])
median = {}
counters = {}
for path in results.glob("*.json"):
    for row in json.loads(path.read_text())["benchmarks"]:
        if row.get("aggregate_name") != "median":
            continue
        name = row["run_name"].replace("/real_time", "").replace("/manual_time", "")
        median[name] = row["real_time"]
        median[name + ":unit"] = row["time_unit"]
        if "peak_MiB" in row:
            counters[name] = row["peak_MiB"]
        for counter in ("longest_gap_ms", "images_opened"):
            if counter in row:
                counters[f"{name}:{counter}"] = row[counter]


def per_entry(name, n):
    return median[f"{name}/{n}"] / n


rows = []


def ratio_row(what, measured, floor, target):
    ratio = median[measured] / median[floor]
    unit = median[measured + ":unit"]
    rows.append((what, f"{median[measured]:.3g} {unit}", f"{median[floor]:.3g} {unit}",
                 f"{ratio:.2f}x", f"<= {target}x", "met" if ratio <= target else "NOT met"))


ratio_row("ROM list fill, 100,000", "BM_ListFill_FileListBox/100000",
          "BM_ListFill_Floor/100000", 1.5)
growth = per_entry("BM_ListFill_FileListBox", 100000) / per_entry("BM_ListFill_FileListBox", 1000)
rows.append(("ROM list cost per entry, 100,000 vs 1,000", "", "", f"{growth:.2f}x", "<= 1.3x",
             "met" if growth <= 1.3 else "NOT met"))
# A keystroke in the search box, filtered, laid out and painted: within one frame at 60 Hz.
for name, what in [("BM_Search_Keystroke", "Search keystroke, 100,000 ROMs"),
                   ("BM_Search_FirstKeystroke", "First search keystroke after a read, 100,000 ROMs")]:
    measured = median[f"{name}/100000"]
    rows.append((what, f"{measured:.3g} {median[name + '/100000:unit']}", "", "", "<= 16 ms",
                 "met" if measured <= 16 else "NOT met"))
ratio_row("Start-up to first paint, 0 ROMs", "BM_Startup_Program/0", "BM_Startup_Bare/0", 1.2)
ratio_row("Start-up to first paint, 100,000 ROMs", "BM_Startup_Program/100000",
          "BM_Startup_Bare/100000", 1.5)
extra = counters["BM_Startup_Program/100000"] - counters["BM_Startup_Bare/100000"]
rows.append(("Peak memory above the bare program, 100,000 ROMs",
             f"{counters['BM_Startup_Program/100000']:.1f} MiB",
             f"{counters['BM_Startup_Bare/100000']:.1f} MiB", f"+{extra:.1f} MiB", "<= +20 MiB",
             "met" if extra <= 20 else "NOT met"))
# Play of a chosen game in a folder of 1,000 ROMs, one without and one with options of its own.
for arg, what in [(0, "without"), (1, "with")]:
    ratio_row(f"Play to emulator started, a game {what} options of its own",
              f"BM_Play_Game/{arg}", "BM_Play_Spawn", 1.2)
for arg, what in [(0, "without"), (1, "with")]:
    watched = median[f"BM_Play_Game/{arg}"] / median["BM_Play_SpawnWatched"]
    rows.append((f"(for reference) Play of a game {what} options of its own against the spawn "
                 "in a session, with a pipe and a watch",
                 f"{median[f'BM_Play_Game/{arg}']:.3g} us",
                 f"{median['BM_Play_SpawnWatched']:.3g} us", f"{watched:.2f}x", "", ""))
# Play of a chosen game on each kind of emulator, against the original kind's.
for index, name in enumerate(["MAME", "atari800", "Altirra", "an own command"], start=1):
    ratio_row(f"Play on {name}, against the original 5200", f"BM_Play_Kind/{index}",
              "BM_Play_Kind/0", 1.05)
# The switch alone: the run that starts in an empty folder and then opens the ROM folder, less
# the start in the empty folder; against starting in the ROM folder itself.
switch = median["BM_Startup_ProgramSwitch/1000"] - median["BM_Startup_Program/0"]
start = median["BM_Startup_Program/1000"]
rows.append(("Switch to a folder of 1,000 ROMs (vs starting in it)", f"{switch:.3g} ms",
             f"{start:.3g} ms", f"{switch / start:.2f}x", "<= 1.0x",
             "met" if switch <= start else "NOT met"))
text = median["BM_Startup_BareWithText/0"] / median["BM_Startup_Bare/0"]
rows.append(("(for reference) bare window with one line of text, 0 ROMs",
             f"{median['BM_Startup_BareWithText/0']:.3g} ms",
             f"{median['BM_Startup_Bare/0']:.3g} ms", f"{text:.2f}x", "", ""))

# Known cartridges: 5,000 images of 16 KiB on a warm page cache, against opening, reading and
# CRC-32ing them; the identifier's thread against slices on the event loop.
ratio_row("Known cartridges: 5,000 images identified, none known", "BM_Known_Worker/0",
          "BM_Known_Floor/0", 1.2)
for arg, what in [(0, "none known"), (1, "all known, each confirmed by SHA-1")]:
    for bench, how in [("Worker", "thread"), ("Slices", "event-loop slices")]:
        name = f"BM_Known_{bench}/{arg}"
        rows.append((f"(for reference) known cartridges, {what}, on the {how}",
                     f"{median[name]:.3g} ms", f"{median[f'BM_Known_Floor/{arg}']:.3g} ms",
                     f"{median[name] / median[f'BM_Known_Floor/{arg}']:.2f}x",
                     f"longest GUI gap {counters[name + ':longest_gap_ms']:.1f} ms", ""))
opened = counters["BM_Known_Seen/1:images_opened"]
rows.append(("Known cartridges: a folder of 5,000 seen before", f"{median['BM_Known_Seen/1']:.3g} ms",
             "", f"{opened:.0f} images opened", "0 opened", "met" if opened == 0 else "NOT met"))

header = ("what", "measured", "floor", "ratio", "target", "")
widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
print(" | ".join(h.ljust(w) for h, w in zip(header, widths)))
print("-|-".join("-" * w for w in widths))
for row in rows:
    print(" | ".join(str(c).ljust(w) for c, w in zip(row, widths)))
