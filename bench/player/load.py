#!/usr/bin/env python3
"""Many players on one machine: N headless tolvi-player processes (Release build of scripts/bench)
playing Call Break against one demo server, each at a table of their own with three bots (the
server's "players" "each"), each player a user of their own (load-1 ... load-N) with its own data
folder. The own turns time out after 2 s, so every table plays by itself.

Printed for the run:
  reached the table   players whose Call Break scene was shown
  played              players that saw at least one whole trick (WIN_OF_ROUND) at their table
  start to table      spawn to the Call Break scene's first frame, less the 3 s of the shell's waits
                      (median, 90th percentile, maximum)
  memory              PSS (/proc/PID/smaps_rollup) of every player 1 s before the end: total,
                      per player, and the largest; the server's RSS
  CPU                 user + system CPU per second of wall time between the last player reaching
                      the table + 2 s and 1 s before the end: all players, per player, the server

Usage: bench/player/load.py N [SECONDS] [--build DIR]   (scripts/load N [SECONDS])
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from player_bench import ROOT, SHELL_WAITS, TABLE, cpu_seconds, start_server  # noqa: E402

TRICK = "WIN_OF_ROUND"


def field_kib(path, name):
    """The kB figure of the line `name:` of a /proc file (smaps_rollup, status), or None."""
    try:
        with open(path) as f:
            for line in f:
                if line.startswith(name + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


class Player:
    def __init__(self, index, build, seconds, folder, port):
        self.index = index
        self.marks = {}
        user = f"load-{index}"
        with open(os.path.join(ROOT, "config/callbreak.json")) as f:
            config = json.load(f)
        data = config["data"]
        data["socketDetails"].update({"hostURL": "http://127.0.0.1", "portNumber": port})
        data["selfUserDetails"].update({"userID": user, "displayName": user})
        for entry in data.get("playerData", []):
            entry.update({"userId": user, "name": user})
        data_file = os.path.join(folder, f"{user}.json")
        with open(data_file, "w") as f:
            json.dump(config, f)
        data_dir = os.path.join(folder, f"{user}-data")
        shutil.rmtree(data_dir, ignore_errors=True)
        env = dict(os.environ, TOLVI_LOG_STDERR="log")
        self.begin = time.monotonic()
        self.process = subprocess.Popen(
            [os.path.join(build, "app/tolvi-player"), "--headless", "--seconds", str(seconds), "--data-file",
             data_file, "--content-dir", os.path.join(build, "content"), "--data-dir", data_dir],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, text=True, errors="replace")
        self.reader = threading.Thread(target=self.read_log, daemon=True)
        self.reader.start()

    def read_log(self):
        for line in self.process.stderr:
            if "table" not in self.marks and TABLE in line:
                self.marks["table"] = time.monotonic()
            elif "trick" not in self.marks and TRICK in line:
                self.marks["trick"] = time.monotonic()


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def sample_cpu(players, server):
    now = time.monotonic()
    cpus = {}
    for p in players:
        if p.process.poll() is None:
            try:
                cpus[p.index] = cpu_seconds(p.process.pid)
            except OSError:
                pass
    return now, cpus, cpu_seconds(server.pid)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("players", type=int)
    parser.add_argument("seconds", type=float, nargs="?", default=60)
    parser.add_argument("--build", default=os.path.join(ROOT, "build/bench"))
    args = parser.parse_args()
    if args.players < 1:
        sys.exit("load: at least one player")
    if args.seconds < 10:
        sys.exit("load: SECONDS must leave time at the table (10 or more)")
    with tempfile.TemporaryDirectory(prefix="tolvi_load.") as folder:
        server, port = start_server(folder)
        try:
            start = time.monotonic()
            players = [Player(i + 1, args.build, args.seconds, folder, port) for i in range(args.players)]
            spawned = time.monotonic() - start
            end = start + args.seconds
            # CPU: from the last player at the table + 2 s (or half-time, whichever is first) to the end - 1 s.
            while time.monotonic() < start + args.seconds / 2 and not all("table" in p.marks for p in players):
                time.sleep(0.05)
            reached_at = max((p.marks.get("table", time.monotonic()) for p in players))
            time.sleep(max(0.0, min(reached_at + 2, start + args.seconds / 2) - time.monotonic()))
            first = sample_cpu(players, server)
            time.sleep(max(0.0, end - 1 - time.monotonic()))
            last = sample_cpu(players, server)
            pss = [v for v in (field_kib(f"/proc/{p.process.pid}/smaps_rollup", "Pss") for p in players) if v is not None]
            server_rss = field_kib(f"/proc/{server.pid}/status", "VmRSS")
            for p in players:
                p.process.wait()
                p.reader.join(timeout=5)
        finally:
            server.kill()
            server.wait()

    window = last[0] - first[0]
    reached = [p for p in players if "table" in p.marks]
    played = [p for p in players if "trick" in p.marks]
    to_table = [(p.marks["table"] - p.begin - SHELL_WAITS) * 1000 for p in reached]
    per_player_cpu = [(last[1][i] - first[1][i]) / window * 1000 for i in first[1] if i in last[1]]
    exits = sorted({p.process.returncode for p in players})
    print(f"{args.players} players against one server for {args.seconds:g} s (spawned in {spawned:.1f} s)")
    print(f"  reached the table        {len(reached)} of {args.players}")
    print(f"  played (a whole trick)   {len(played)} of {args.players}")
    print(f"  exit codes               {', '.join(map(str, exits))}")
    if to_table:
        print(f"  start to table (ms)      median {statistics.median(to_table):.0f}, "
              f"p90 {percentile(to_table, 0.9):.0f}, max {max(to_table):.0f}")
    if pss:
        print(f"  PSS of the players       total {sum(pss) / 1024:.1f} MiB, per player {statistics.mean(pss) / 1024:.1f} MiB "
              f"(largest {max(pss) / 1024:.1f} MiB, {len(pss)} measured)")
    if server_rss is not None:
        print(f"  server RSS               {server_rss / 1024:.1f} MiB")
    if per_player_cpu:
        print(f"  CPU of the players       total {sum(per_player_cpu):.0f} ms/s, per player "
              f"{statistics.median(per_player_cpu):.1f} ms/s (median; max {max(per_player_cpu):.1f}) over {window:.1f} s")
    print(f"  CPU of the server        {(last[2] - first[2]) / window * 1000:.0f} ms/s")
    if len(reached) < args.players or len(played) < args.players:
        sys.exit(1)


if __name__ == "__main__":
    main()
