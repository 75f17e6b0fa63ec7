#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""Prints the benchmark table of one run: `report.py <results directory>`.

The directory holds bench.json (tarn-bench's JSON output), memory-service.json,
memory-following.json and memory-plain.json (tarn-bench-memory), peak.json (tarn-bench-peak), dlopen.json
(tarn-bench-dlopen) and check-map.json (wall times of the gallery's --check-map of a generated
map). tarn-bench names each
row's pair of benchmarks, its target and its label in the run's context; a row's ratio is the
median CPU time of the service over that of its floor.
"""

import json
import statistics
import sys
from pathlib import Path

NANOSECONDS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load(path):
    return json.loads(path.read_text())


def cpu_times(bench):
    """CPU time in ns of each benchmark: the median over its repetitions, or its one run."""
    times = {}
    for run in bench["benchmarks"]:
        if run["run_type"] == "aggregate" and run["aggregate_name"] != "median":
            continue
        if run["run_type"] == "aggregate" or run["run_name"] not in times:
            times[run["run_name"]] = run["cpu_time"] * NANOSECONDS[run["time_unit"]]
    return times


def duration(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def kib(count):
    return f"{count / 1024:.1f} KiB"


def mib(count):
    return f"{count / 1024 ** 2:.1f} MiB"


def verdict(ratio, target):
    """The target as shown and whether the ratio meets it."""
    if target.startswith("<="):
        limit = float(target[2:])
        return f"<= {limit:g}x", "yes" if ratio <= limit else "**no**"
    if target == "speed-up":
        return "speed-up", f"{1 / ratio:.0f}x faster"
    if target.startswith("speed-up>="):
        least = float(target[len("speed-up>="):])
        met = "yes" if 1 / ratio >= least else "**no**"
        return f">= {least:g}x faster", f"{met}, {1 / ratio:.0f}x faster"
    return "-", ""


def row(label, service, floor, ratio, target):
    shown, met = verdict(ratio, target)
    return f"| {label} | {service} | {floor} | {ratio:.2f}x | {shown} | {met} |"


def table(results):
    bench = load(results / "bench.json")
    times = cpu_times(bench)
    context = bench["context"]
    lines = ["| Operation | Service | Floor | Ratio | Target | Met |",
             "|---|---|---|---|---|---|"]

    for key in sorted(k for k in context if k.startswith("row.")):
        subject, floor, target, label = context[key].split("|", 3)
        if subject in times and floor in times:
            lines.append(row(label, duration(times[subject]), duration(times[floor]),
                             times[subject] / times[floor], target))

    for mode, label, target in (
            ("service", "resident memory per icon, whole collection loaded, vs its raster bytes",
             "<=1.05"),
            ("plain", "the same for bare QPainter renders kept as painted", "-")):
        memory = load(results / f"memory-{mode}.json")
        icons = memory["icons"]
        lines.append(row(f"{label} ({icons} icons)", kib(memory["resident_bytes"] / icons),
                         kib(memory["raster_bytes"] / icons),
                         memory["resident_bytes"] / memory["raster_bytes"], target))
    following = load(results / "memory-following.json")
    as_drawn = load(results / "memory-service.json")
    lines.append(row(f"resident memory per icon, whole collection loaded following one palette, "
                     f"vs as drawn ({following['icons']} icons)",
                     kib(following["resident_bytes"] / following["icons"]),
                     kib(as_drawn["resident_bytes"] / as_drawn["icons"]),
                     following["resident_bytes"] / as_drawn["resident_bytes"], "<=1.1"))

    # The result and one working copy of its pixels; the rest is what Qt and the heap add.
    peak = load(results / "peak.json")
    edge = peak["edge"]
    lines.append(row(f"peak resident memory of one {edge}x{edge} getTarnImage(name, {edge}, "
                     f"{edge}, false) export vs its pixel bytes", mib(peak["peak_bytes"]),
                     mib(peak["pixel_bytes"]), peak["peak_bytes"] / peak["pixel_bytes"], "<=2.05"))

    loads = load(results / "dlopen.json")
    note = "" if loads["unloads"] else "; dlclose did not unload it"
    lines.append(f"| dlopen of the library to the first existing path, median of "
                 f"{loads['loads']} (first {duration(loads['first_us'] * 1e3)}{note}) | "
                 f"{duration(loads['median_us'] * 1e3)} | | | - | |")

    check = load(results / "check-map.json")
    median = statistics.median(check["seconds"])
    lines.append(f"| tarn-icon-gallery --check-map of a {check['keys']}-key map "
                 f"({mib(check['bytes'])}), median wall time of {len(check['seconds'])} "
                 f"(slowest {max(check['seconds']):.2f} s) | {median:.2f} s | | | < 2 s | "
                 f"{'yes' if median < 2 else '**no**'} |")

    repetitions = max((run.get("repetitions", 1) for run in bench["benchmarks"]), default=1)
    runs = (f"Medians of CPU time over {repetitions} repetitions" if repetitions > 1
            else "One short run of each benchmark, which shows that it runs and no more")
    lines += ["", f"{runs}; {context['icons']} icons, Qt {context['qt']}, "
                  f"{context['num_cpus']} CPUs."]
    return "\n".join(lines)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    print(table(Path(sys.argv[1])))


if __name__ == "__main__":
    main()
