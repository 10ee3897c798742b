#!/usr/bin/env python3
"""Instructions per iteration of the benchmarks that count them (bench/common/counted.h), each
run alone under callgrind with collection only inside its counted scopes.

Usage: bench/instructions.py [--build DIR] [FILTER]   (FILTER: a regex on "executable/benchmark")
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The instruction-bound ones; the socket, start-up and rendering benchmarks are timed instead.
EXECUTABLES = ["core/core_bench", "data/data_bench", "ui/ui_bench", "call_break/call_break_table_bench",
               "call_break/call_break_receive_bench", "snakes_ladders/snakes_ladders_receive_bench",
               "chess/chess_receive_bench", "chess/chess_table_bench", "blackjack/blackjack_receive_bench",
               "tambola/tambola_receive_bench", "tambola/tambola_table_bench", "bingo/bingo_receive_bench",
               "swapfire/swapfire_receive_bench"]


def benchmarks(exe):
    out = subprocess.run([exe, "--benchmark_list_tests=true"], capture_output=True, text=True, check=True).stdout
    return [line.strip() for line in out.splitlines() if line.strip()]


def count(exe, name, folder):
    out_file = os.path.join(folder, "callgrind.out")
    run = subprocess.run(
        ["valgrind", "--tool=callgrind", "--collect-atstart=no", "--callgrind-out-file=" + out_file, exe,
         "--benchmark_filter=^" + re.escape(name) + "$", "--benchmark_min_time=0.05"],
        capture_output=True, text=True)
    scopes = re.search(r"tolvi-bench counted scopes (\d+)", run.stderr)
    if not scopes:
        return None
    with open(out_file) as f:
        totals = re.search(r"^(?:totals|summary): (\d+)", f.read(), re.M)
    return int(totals.group(1)) / int(scopes.group(1)) if totals else None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build/bench"))
    parser.add_argument("filter", nargs="?", default="")
    args = parser.parse_args()
    pattern = re.compile(args.filter)
    with tempfile.TemporaryDirectory(prefix="instructions.") as folder:
        for rel in EXECUTABLES:
            exe = os.path.join(args.build, "bench", rel)
            if not os.path.exists(exe):
                continue
            for name in benchmarks(exe):
                label = os.path.basename(rel) + "/" + name
                if not pattern.search(label):
                    continue
                per = count(exe, name, folder)
                if per is None:
                    continue  # not counted (timed only)
                print("%-60s %12.0f instructions per iteration" % (label, per), flush=True)


if __name__ == "__main__":
    sys.exit(main())
