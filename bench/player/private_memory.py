#!/usr/bin/env python3
"""What one player holds of its own: the real tolvi-player (Release build of scripts/bench) playing
Call Break headless against the demo server, its /proc/PID/smaps read a few seconds after the
table, summed by mapping (the heap and other anonymous memory, each file), largest private first.

  own       Private_Dirty: pages written by this process (the heap, relocated data): what each
            extra player costs
  clean     Private_Clean: file pages only this process maps now, which a second player running
            the same files would share (the executable's code, with one player)
  shared    Shared_Clean + Shared_Dirty: pages also mapped by another process
  pss       the proportional share (what scripts/load sums)

Usage: bench/player/private_memory.py [--after S] [--build DIR] [--top N]
"""

import argparse
import collections
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from player_bench import ROOT, TABLE, start_server, write_data_file  # noqa: E402

FIELDS = ("Rss", "Pss", "Private_Clean", "Private_Dirty", "Shared_Clean", "Shared_Dirty", "Anonymous")


def read_smaps(pid):
    """{mapping name: {field: kB}} summed over the mappings of each name."""
    totals = collections.defaultdict(lambda: collections.Counter())
    name = None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            head = line.split(None, 1)[0]
            if not head.endswith(":"):
                parts = line.split(None, 5)
                name = parts[5].strip() if len(parts) > 5 else "[anonymous]"
                continue
            field = head[:-1]
            if field in FIELDS:
                totals[name][field] += int(line.split()[1])
    return totals


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--after", type=float, default=5, help="seconds at the table before the reading")
    parser.add_argument("--build", default=os.path.join(ROOT, "build/bench"))
    parser.add_argument("--top", type=int, default=12)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="tolvi_mem.") as folder:
        server, port = start_server(folder)
        try:
            data_file = write_data_file(folder, port)
            data_dir = os.path.join(folder, "data")
            shutil.rmtree(data_dir, ignore_errors=True)
            table = threading.Event()
            player = subprocess.Popen(
                [os.path.join(args.build, "app/tolvi-player"), "--headless", "--seconds", str(args.after + 20),
                 "--data-file", data_file, "--content-dir", os.path.join(args.build, "content"),
                 "--data-dir", data_dir],
                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=dict(os.environ, TOLVI_LOG_STDERR="log"),
                text=True, errors="replace")

            def read_log():
                for line in player.stderr:
                    if TABLE in line:
                        table.set()

            threading.Thread(target=read_log, daemon=True).start()
            if not table.wait(20):
                sys.exit("private_memory: the player did not reach the table")
            time.sleep(args.after)
            maps = read_smaps(player.pid)
            player.kill()
            player.wait()
        finally:
            server.kill()
            server.wait()

    def own(v):
        return v["Private_Dirty"]

    whole = collections.Counter()
    for v in maps.values():
        whole.update(v)
    print(f"one player at the table ({args.after:g} s): RSS {whole['Rss'] / 1024:.2f} MiB, "
          f"PSS {whole['Pss'] / 1024:.2f} MiB, own {own(whole) / 1024:.2f} MiB, "
          f"anonymous {whole['Anonymous'] / 1024:.2f} MiB")
    print(f"  {'own kB':>8} {'clean kB':>8} {'shared kB':>9} {'pss kB':>8}  mapping")
    for name, v in sorted(maps.items(), key=lambda kv: -own(kv[1]))[: args.top]:
        shared = v["Shared_Clean"] + v["Shared_Dirty"]
        print(f"  {own(v):>8} {v['Private_Clean']:>8} {shared:>9} {v['Pss']:>8}  {name}")


if __name__ == "__main__":
    main()
