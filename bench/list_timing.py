#!/usr/bin/python3
"""Timing of the module's lists of API objects, run by hand (not a test):

    LW_BUILD_DIR=$PWD/build /usr/bin/python3 bench/list_timing.py [--repeat N] [--sizes 1000,4000,8000]

Starts an emulated server on 127.0.0.1 (as the Python tests' fixtures do),
makes one port with as many streams as the largest size and a result of each
stream, then for each size and for two kinds of list (a results list a
script fills itself, and the list TxStreamGet() hands out) prints the time
per operation in microseconds: appending one element, reading one element by
index (l[i] over the whole list) and building the list from a Python list
(per element). TxStreamGet() itself is timed for its whole list. Each figure
is the least of --repeat runs.
"""

import argparse
import os
import sys
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD_DIR = os.environ.get("LW_BUILD_DIR") or os.path.join(REPO, "build")
sys.path[:0] = [os.path.join(BUILD_DIR, "python"), os.path.join(REPO, "tools", "emulator")]

import loadweaver as lw  # noqa: E402
from lwemu.fixture import Emulator  # noqa: E402


def start_emulator():
    """An emulator process whose error output goes nowhere: removing a server
    with thousands of objects closes the connection while the emulator still
    answers, and it reports every answer it could not send."""
    saved = os.dup(2)
    devnull = os.open(os.devnull, os.O_WRONLY)
    try:
        os.dup2(devnull, 2)
        return Emulator.start()
    finally:
        os.dup2(saved, 2)
        os.close(saved)
        os.close(devnull)


def least(repeat, run):
    """The least of `repeat` runs of `run()`, which returns seconds."""
    return min(run() for _ in range(repeat))


def clock(body):
    start = time.perf_counter()
    body()
    return time.perf_counter() - start


def appends(make, elements):
    def run():
        target = make()
        append = target.append
        start = time.perf_counter()
        for element in elements:
            append(element)
        return time.perf_counter() - start
    return run


def reads(target):
    def run():
        count = len(target)
        start = time.perf_counter()
        for i in range(count):
            target[i]
        return time.perf_counter() - start
    return run


def measure(repeat, name, make_empty, elements, list_class, got=None):
    """One line of figures: µs per append, per index read, per element built."""
    n = len(elements)
    append_s = least(repeat, appends(make_empty, elements))
    filled = got() if got else list_class(elements)
    read_s = least(repeat, reads(filled))
    build_s = least(repeat, lambda: clock(lambda: list_class(elements)))
    line = "%-8s %6d %10.2f %10.2f %10.2f" % (name, n, append_s / n * 1e6, read_s / n * 1e6, build_s / n * 1e6)
    if got:
        line += " %12.2f" % (least(repeat, lambda: clock(got)) * 1e3)
    print(line, flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--sizes", default="1000,4000,8000")
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",")]

    with start_emulator() as emulator:
        root = lw.LW()
        server = root.ServerAdd("127.0.0.1", emulator.port)
        port = server.PortCreate("trunk-1-2")
        streams, results = [], []
        print("append, read: us per operation; build: us per element; TxStreamGet: ms per call")
        print("%-8s %6s %10s %10s %10s %12s" % ("list", "size", "append", "read", "build", "TxStreamGet"))
        for size in sizes:
            while len(streams) < size:
                stream = port.TxStreamAdd()
                streams.append(stream)
                results.append(stream.ResultGet())
            measure(args.repeat, "results", lw.AbstractRefreshableResultList, results[:size],
                    lw.AbstractRefreshableResultList)
            measure(args.repeat, "streams", port.TxStreamGet, streams[:size], lw.StreamList,
                    got=port.TxStreamGet)
        root.ServerRemoveAll()


if __name__ == "__main__":
    main()
