#!/usr/bin/env python3
"""The game's first frame and peak memory in a real window against a bare SDL + GL window's.

Starts one virtual X server (Debian's xvfb package: apt-get install xvfb), then runs, in turns,
the bare window (bench/floor/bare_first_frame), the shaded floor (the same with a depth buffer
and one full-screen triangle a frame through a small program: what any shaded frame costs the
driver) and the game in MainScene and GameScene, each in a window on that server; and the same
four through SDL's offscreen driver (the game as a screenshot run). Prints each run's figures
and, per row, the medians and the game's ratios to the bare window's and the shaded floor's. Run after building build/ (RelWithDebInfo):

    python3 bench/window/against_bare_window.py [--build build] [--turns 5] [--frames 120]
        [--game LABEL=PATH ...]

--game (repeatable) puts other builds of the game in the same turns, e.g. the code before a
change against the code after it: --game before=/tmp/ringfall-before --game after=build/ringfall.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

SCENES = ("MainScene", "GameScene")


def start_x_server():
    """A virtual X server on a free display number, as tall as the portrait window wants."""
    if shutil.which("Xvfb") is None:
        sys.exit("against_bare_window: no Xvfb; install Debian's xvfb package (apt-get install xvfb)")
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1080x1920x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write_fd)
    with os.fdopen(read_fd) as lines:
        display = lines.readline().strip()
    if not display:
        server.kill()
        sys.exit("against_bare_window: Xvfb did not start")
    return server, ":" + display


def run(command, env):
    """One run: its JSON line and its peak resident memory in MB (the kernel's own count)."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        child = subprocess.Popen(command, env=env, stdout=out, stderr=err)
        _, status, usage = os.wait4(child.pid, 0)
        out.seek(0)
        text = out.read().decode()
        if os.waitstatus_to_exitcode(status) != 0:
            err.seek(0)
            sys.exit("against_bare_window: %s failed:\n%s" % (" ".join(command), err.read().decode()))
    line = next((l for l in text.splitlines() if l.startswith("{")), "{}")
    return json.loads(line), usage.ru_maxrss / 1024.0


def run_name(label, scene, games):
    return scene if len(games) == 1 else "%s %s" % (label, scene)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--turns", type=int, default=5)
    parser.add_argument("--frames", type=int, default=120, help="frames of each windowed run")
    parser.add_argument("--game", action="append", default=[], metavar="LABEL=PATH")
    args = parser.parse_args()
    games = [tuple(g.split("=", 1)) for g in args.game] or [("game", os.path.join(args.build, "ringfall"))]
    floor = os.path.join(args.build, "bench", "bare_first_frame")
    for exe in [floor] + [path for _, path in games]:
        if not os.access(exe, os.X_OK):
            sys.exit("against_bare_window: no %s; build first" % exe)

    server, display = start_x_server()
    data = tempfile.mkdtemp(prefix="ringfall-window-bench-")
    # No sound card here; the null device still opens OpenAL and loads every sound.
    base = dict(os.environ, ALSOFT_DRIVERS=os.environ.get("ALSOFT_DRIVERS", "null"))
    windowed = dict(base, DISPLAY=display)
    windowed.pop("SDL_VIDEODRIVER", None)
    offscreen = dict(base, SDL_VIDEODRIVER="offscreen")
    offscreen.pop("DISPLAY", None)
    first = {}  # (place, who) -> first frames, ms
    peak = {}  # (place, who) -> peak memory, MB
    try:
        for turn in range(args.turns):
            for place, env in (("window", windowed), ("offscreen", offscreen)):
                frames = ["--frames", str(args.frames if place == "window" else 1)]
                floor_frames = frames if place == "window" else []
                runs = [("bare", [floor] + floor_frames), ("shaded", [floor, "--shaded"] + floor_frames)]
                for label, game in games:
                    for scene in SCENES:
                        command = [game, "--scene", scene, "--seed", "1", "--data-dir", os.path.join(data, scene)]
                        if place == "offscreen":
                            command += ["--screenshot", os.path.join(data, "shot.png")]
                        runs.append((run_name(label, scene, games), command + frames))
                for who, command in runs:
                    summary, mb = run(command, env)
                    first.setdefault((place, who), []).append(summary.get("first_frame_ms", 0.0))
                    peak.setdefault((place, who), []).append(mb)
                    print("turn %d %-9s %-16s first frame %6.1f ms  peak %6.1f MB"
                          % (turn + 1, place, who, summary.get("first_frame_ms", 0.0), mb), flush=True)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(data, ignore_errors=True)

    print("\nmedians of %d turns (ratios to the bare window's, then to the shaded floor's)" % args.turns)
    for place in ("window", "offscreen"):
        bare_first = statistics.median(first[(place, "bare")])
        bare_peak = statistics.median(peak[(place, "bare")])
        shaded_first = statistics.median(first[(place, "shaded")])
        shaded_peak = statistics.median(peak[(place, "shaded")])
        print("%-9s %-16s first frame %6.1f ms               peak %6.1f MB" % (place, "bare", bare_first, bare_peak))
        print("%-9s %-16s first frame %6.1f ms (%.2f)        peak %6.1f MB (%.2f)"
              % (place, "shaded", shaded_first, shaded_first / bare_first, shaded_peak, shaded_peak / bare_peak))
        for label, _ in games:
            for scene in SCENES:
                who = run_name(label, scene, games)
                f = statistics.median(first[(place, who)])
                m = statistics.median(peak[(place, who)])
                print("%-9s %-16s first frame %6.1f ms (%.2f, %.2f)  peak %6.1f MB (%.2f, %.2f)"
                      % (place, who, f, f / bare_first, f / shaded_first, m, m / bare_peak, m / shaded_peak))


if __name__ == "__main__":
    main()
