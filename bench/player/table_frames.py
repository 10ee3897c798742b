#!/usr/bin/env python3
"""Instructions per table frame of the real tolvi-player, counted by callgrind while it plays Call
Break headless against the demo server (as bench/player/player_bench.py starts both):

  the player runs under callgrind with its instrumentation off; from 3 s after the table is shown
  it is switched on for the asked seconds, then the counts are dumped. The figure is every
  instruction of the main loop in that window divided by the frames it ran (calls of
  Engine::tick), and the table lists the frame's heaviest parts (inclusive, per frame).
  Under callgrind the player still keeps 60 frames a second: the table frames are light.

Usage: bench/player/table_frames.py [--seconds S] [--top N] [--build DIR]
Needs valgrind (scripts/bench --instructions installs it).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import player_bench  # noqa: E402

TABLE = player_bench.TABLE


def callgrind_control(pid, *args):
    # Always aimed at our own process: other callgrind runs may be going on the machine.
    subprocess.run(["callgrind_control", *args, str(pid)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=False)


def annotate(out_file):
    return subprocess.run(["callgrind_annotate", "--inclusive=yes", "--tree=calling", out_file],
                          capture_output=True, text=True, check=True).stdout


def figures(text, top):
    number = r"([\d,]+)"
    frames = None
    inclusive = {}
    for line in text.splitlines():
        m = re.match(r"\s*" + number + r" \([ \d.]+%\)  \*  (.*)$", line)
        if m:
            name = re.sub(r"^\S*?:(?=[^/]*$)", "", m.group(2).split(" [")[0])
            if "'" in name:
                continue  # a recursive call's own entry: counted in its outer call
            inclusive[name] = max(inclusive.get(name, 0), int(m.group(1).replace(",", "")))
        m = re.search(r"=?> .*Engine::(stepFrame\(double\)|tick\(\)) \(" + number + r"x\)", line)
        if m:
            frames = max(frames or 0, int(m.group(2).replace(",", "")))
    if not frames:
        sys.exit("table_frames: no frame was counted")
    # The frame's own entry (the tick when stepFrame is inlined into it, as in a release build).
    total = max((v for k, v in inclusive.items() if re.search(r"Engine::(stepFrame|tick)\(", k)), default=0)
    rows = sorted(((v, k) for k, v in inclusive.items() if v <= total and "std::" not in k[:5]), reverse=True)
    return frames, total, rows[:top]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--top", type=int, default=25)
    parser.add_argument("--build", default=os.path.join(player_bench.ROOT, "build/bench"))
    args = parser.parse_args()
    if shutil.which("valgrind") is None:
        sys.exit("table_frames: valgrind is not installed")
    with tempfile.TemporaryDirectory(prefix="table_frames.") as folder:
        keep = os.environ.get("TABLE_FRAMES_KEEP")
        server, port = player_bench.start_server(folder)
        try:
            data_file = player_bench.write_data_file(folder, port)
            out_file = os.path.join(folder, "callgrind.out")
            log_file = os.path.join(folder, "player.log")
            run_for = args.seconds + 60
            with open(log_file, "w") as log:
                player = subprocess.Popen(
                    ["valgrind", "--tool=callgrind", "--instr-atstart=no", "--callgrind-out-file=" + out_file,
                     os.path.join(args.build, "app/tolvi-player"), "--headless", "--seconds", str(run_for),
                     "--data-file", data_file, "--content-dir", os.path.join(args.build, "content"),
                     "--data-dir", os.path.join(folder, "data")],
                    stdout=subprocess.DEVNULL, stderr=log, env=dict(os.environ, TOLVI_LOG_STDERR="log"))
            try:
                deadline = time.monotonic() + 50
                while time.monotonic() < deadline and player.poll() is None:
                    with open(log_file, errors="replace") as f:
                        if TABLE in f.read():
                            break
                    time.sleep(0.2)
                else:
                    sys.exit("table_frames: the player did not reach the table (see its log)")
                time.sleep(3)
                callgrind_control(player.pid, "--instr=on")
                time.sleep(args.seconds)
                callgrind_control(player.pid, "--instr=off")
                callgrind_control(player.pid, "--dump")
                time.sleep(1)
            finally:
                player.kill()
                player.wait()
            dumps = sorted(p for p in os.listdir(folder) if p.startswith("callgrind.out."))
            if not dumps:
                sys.exit("table_frames: callgrind wrote no counts")
            if keep:
                shutil.copy(os.path.join(folder, dumps[-1]), keep)
            frames, total, rows = figures(annotate(os.path.join(folder, dumps[-1])), args.top)
        finally:
            server.kill()
            server.wait()
    print("%d frames in %g s at the table: %.1f k instructions a frame" % (frames, args.seconds, total / frames / 1000))
    for value, name in rows:
        print("  %8.1f k  %s" % (value / frames / 1000, name[:150]))


if __name__ == "__main__":
    main()
