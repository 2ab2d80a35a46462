#!/usr/bin/env python3
"""Measures how long the game takes to end after SIGTERM or SIGINT, with its main thread free and
with it stuck in a read that never ends (a pipe in place of the profile, never written to).

    bench/quit_time.py [--program build/check/bin/veldra] [--runs 20]

Each run starts the game headless in a folder of its own, sends the signal at a time spread from
0.2 s to 8 s after the start, and times the exit by waiting for the process. A run that has not
ended 10 s after its signal is killed and counted as not ended.
"""

import argparse
import os
import signal
import statistics
import subprocess
import tempfile
import threading
import time

HEADLESS = {
    "SDL_VIDEODRIVER": "dummy",
    "SDL_RENDER_DRIVER": "software",
    "SDL_AUDIODRIVER": "dummy",
    "DBUS_SESSION_BUS_ADDRESS": "disabled:",
}
GIVE_UP = 10.0


def one_run(program, assets, stuck, delay, number):
    with tempfile.TemporaryDirectory(prefix="veldra-quit-") as data:
        writers = []
        if stuck:
            profile = os.path.join(data, "profile", "profile.data")
            os.makedirs(os.path.dirname(profile))
            os.mkfifo(profile)
            # Opened once the game reads it, and held, so that its read waits for ever.
            threading.Thread(target=lambda: writers.append(os.open(profile, os.O_WRONLY)),
                             daemon=True).start()
        options = ["--data-dir", data, "--size", "180x320"]
        if assets:
            options += ["--assets", assets]
        started = time.monotonic()
        game = subprocess.Popen([program] + options, env={**os.environ, **HEADLESS},
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(max(0.0, started + delay - time.monotonic()))
        sent = time.monotonic()
        game.send_signal(number)
        try:
            status = game.wait(GIVE_UP)
            taken = time.monotonic() - sent
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
            status, taken = None, None
        if stuck and not writers:
            # Lets the opening thread go, if the game never reached the profile.
            os.close(os.open(profile, os.O_RDONLY | os.O_NONBLOCK))
        for writer in writers:
            os.close(writer)
        return sent - started, bool(writers), status, taken


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default="build/check/bin/veldra")
    parser.add_argument("--assets", help="for a program that does not sit beside its assets")
    parser.add_argument("--runs", type=int, default=20)
    arguments = parser.parse_args()

    for stuck in (False, True):
        print("main thread stuck in a read" if stuck else "main thread free")
        times = []
        for run in range(arguments.runs):
            delay = 0.2 + 7.8 * run / max(1, arguments.runs - 1)
            number = signal.SIGTERM if run % 2 == 0 else signal.SIGINT
            at, blocked, status, taken = one_run(arguments.program, arguments.assets, stuck,
                                                 delay, number)
            ended = f"exit {status} after {taken:.3f} s" if taken is not None else "did not end"
            where = " (stuck)" if blocked else ""
            print(f"  {number.name} at {at:.2f} s{where}: {ended}")
            if taken is not None:
                times.append(taken)
        if times:
            print(f"  {len(times)} of {arguments.runs} ended: min {min(times):.3f} s, "
                  f"median {statistics.median(times):.3f} s, max {max(times):.3f} s")


if __name__ == "__main__":
    main()
