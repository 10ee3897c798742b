#!/usr/bin/env python3
"""Writes a link-time function order that keeps together the code a first Socket.IO connection
runs, for the linker's --symbol-ordering-file (lld).

The kernel maps code 64 KiB around each page fault, so the resident memory a first connection
adds is set by how many 64 KiB pieces its code is spread over, not by its size. The order lists
first the functions that run only from the manager's construction on (callgrind, the benchmark
connected and idle), then those that ran before.

Usage: bench/socketio/connection_order.py BENCH_EXECUTABLE ORDER_FILE
The release builds link with the order kept in cmake/code_order.txt (CMakeLists.txt,
TOLVI_CODE_ORDER): write that file with this script after large changes to the connection's code.
"""

import glob
import os
import re
import subprocess
import sys
import tempfile


def functions(path):
    """Names (mangled) of the functions that ran in one callgrind part."""
    names, ran = {}, set()
    with open(path, errors="replace") as f:
        for line in f:
            m = re.match(r"^(fn|cfn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
            if not m:
                continue
            kind, key, name = m.groups()
            if name:
                names[key] = name
            if kind == "fn" and key in names:
                ran.add(names[key])
    return ran


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    exe, order_file = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "cg")
        subprocess.run(
            ["valgrind", "--tool=callgrind", "--demangle=no", "--fair-sched=yes", "--separate-threads=yes",
             "--dump-before=_ZN5tolvi8socketio7ManagerC1E*", "--callgrind-out-file=" + out, exe, "--only", "websocket",
             "--rtt", "1", "--no-js", "--phases", "none", "--events", "1000"],
            capture_output=True, text=True, check=True)
        before_parts = glob.glob(out + ".1-*")
        after_parts = [p for p in glob.glob(out + "-*")]
        if not before_parts or not after_parts:
            sys.exit("connection_order: callgrind wrote no parts before and after the manager's construction")
        before = set().union(*(functions(p) for p in before_parts))
        after = set().union(*(functions(p) for p in after_parts))
    defined = set(subprocess.run(["nm", "--defined-only", "--format=just-symbols", exe], capture_output=True,
                                 text=True, check=True).stdout.split())
    order = sorted(n for n in after - before if n in defined) + sorted(n for n in before if n in defined)
    with open(order_file, "w") as f:
        f.write("\n".join(order) + "\n")
    print(f"{len(after - before)} functions run from the connection on, {len(before)} before; "
          f"{len(order)} of them in the executable written to {order_file}")


if __name__ == "__main__":
    main()
