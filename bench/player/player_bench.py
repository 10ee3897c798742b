#!/usr/bin/env python3
"""The player's own figures, measured from the outside on the real tolvi-player (Release build of
scripts/bench) playing Call Break headless against the demo server (as scripts/play starts it):

  first frame        process start to the boot scene's first frame ("boot scene shown")
  table              process start to the end of the first frame of the Call Break scene, less the 3 s
                     of waits the shell makes on the way
  CPU at the table   user + system CPU per second of wall time, from 2 s after the table until
                     1 s before the end; and of it the main loop's thread (frames, waits, wake-ups).
                     The total counts the kernel's 10 ms ticks, the main loop the scheduler's
                     nanoseconds: over short runs the second can come out above the first
  peak RSS           the process's peak resident memory over the whole run (wait4's maxrss)

Each run starts its own server and player; the figures are the medians over the runs.

Usage: bench/player/player_bench.py [--runs N] [--seconds S] [--build DIR]
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SHELL_WAITS = 3.0  # the splash's 1 s, 0.5 s and 1.5 s
FIRST_FRAME = "tolvi-player || boot scene shown"
TABLE = "tolvi-player || scene CallBreak shown"
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def main_thread_cpu_seconds(pid):
    # The scheduler's own count, in nanoseconds (the clock ticks above are 10 ms coarse).
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        return int(f.read().split()[0]) / 1e9


def start_server(folder):
    log = open(os.path.join(folder, "server.log"), "w")
    server = subprocess.Popen(
        ["node", os.path.join(ROOT, "servers/call_break/server.js"), "--demo", "--port", "0",
         "--timer", "bidTurn=2000,turn=2000"], stdout=log, stderr=subprocess.STDOUT)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        with open(log.name) as f:
            m = re.search(r"^LISTENING (\d+)$", f.read(), re.M)
        if m:
            return server, m.group(1)
        if server.poll() is not None:
            break
        time.sleep(0.05)
    server.kill()
    sys.exit("player_bench: the Call Break demo server did not start (see %s)" % log.name)


def write_data_file(folder, port):
    """The host's data extra for Call Break against the demo server on `port`; returns its path."""
    with open(os.path.join(ROOT, "config/callbreak.json")) as f:
        config = json.load(f)
    config["data"]["socketDetails"].update({"hostURL": "http://127.0.0.1", "portNumber": port})
    data_file = os.path.join(folder, "demo.json")
    with open(data_file, "w") as f:
        json.dump(config, f)
    return data_file


def one_run(build, seconds, folder):
    server, port = start_server(folder)
    try:
        data_file = write_data_file(folder, port)
        data_dir = os.path.join(folder, "data")
        shutil.rmtree(data_dir, ignore_errors=True)
        env = dict(os.environ, TOLVI_LOG_STDERR="log")
        marks = {}
        begin = time.monotonic()
        player = subprocess.Popen(
            [os.path.join(build, "app/tolvi-player"), "--headless", "--seconds", str(seconds), "--data-file",
             data_file, "--content-dir", os.path.join(build, "content"), "--data-dir", data_dir],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, text=True, errors="replace")

        def read_log():
            for line in player.stderr:
                now = time.monotonic() - begin
                for key, marker in (("first", FIRST_FRAME), ("table", TABLE)):
                    if key not in marks and marker in line:
                        marks[key] = now

        reader = threading.Thread(target=read_log, daemon=True)
        reader.start()
        cpu = []
        # CPU at the table: sampled at the table + 2 s and 1 s before the end.
        while "table" not in marks and player.poll() is None and time.monotonic() - begin < seconds:
            time.sleep(0.01)
        if "table" in marks:
            for at in (marks["table"] + 2, seconds - 1):
                time.sleep(max(0.0, at - (time.monotonic() - begin)))
                if player.poll() is None:
                    cpu.append((time.monotonic(), cpu_seconds(player.pid), main_thread_cpu_seconds(player.pid)))
        _, status, usage = os.wait4(player.pid, 0)
        player.returncode = os.waitstatus_to_exitcode(status)
        reader.join(timeout=5)
        if "first" not in marks or "table" not in marks or len(cpu) != 2:
            sys.exit("player_bench: the player did not reach the table (exit %d)" % player.returncode)
        (t0, c0, m0), (t1, c1, m1) = cpu
        return {
            "first frame (ms)": marks["first"] * 1000,
            "table beyond the waits (ms)": (marks["table"] - SHELL_WAITS) * 1000,
            "CPU at the table (ms/s)": (c1 - c0) / (t1 - t0) * 1000,
            "  of it the main loop (ms/s)": (m1 - m0) / (t1 - t0) * 1000,
            "peak RSS (MiB)": usage.ru_maxrss / 1024,
        }
    finally:
        server.kill()
        server.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--build", default=os.path.join(ROOT, "build/bench"))
    args = parser.parse_args()
    if args.seconds < 8:
        sys.exit("player_bench: --seconds must leave time at the table (8 or more)")
    runs = []
    with tempfile.TemporaryDirectory(prefix="player_bench.") as folder:
        for i in range(args.runs):
            runs.append(one_run(args.build, args.seconds, folder))
            print("run %d: %s" % (i + 1, ", ".join("%s %.1f" % kv for kv in runs[-1].items())), flush=True)
    print("median of %d runs of %g s:" % (len(runs), args.seconds))
    for key in runs[0]:
        values = [r[key] for r in runs]
        print("  %-28s %8.1f   (%.1f .. %.1f)" % (key, statistics.median(values), min(values), max(values)))


if __name__ == "__main__":
    main()
