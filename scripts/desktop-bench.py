#!/usr/bin/env python3
"""The game's desktop start-up, memory and idle cost, and KShisen's beside it when it is installed.

Both programs run under one Xvfb display started here, one after the other, each launch with a fresh
data folder (and a fresh home for KShisen). Per launch:
  first frame  launch -> the game's log line "First frame presented"; KShisen: its main window viewable
  peak RSS     VmHWM at the end of the run
  own anon     RssAnon 3 s after launch
  idle CPU     share of one core between 4 s and 9 s after launch (--cpu-window), the first screen left alone
The medians are printed, and the ratios game / KShisen. A measurement, not a test: nothing fails on a
figure.

    scripts/desktop-bench.py [--game build/release/app/korvel-pairs] [--runs 5] [--size 540x960]
                             [--cpu-window FROM TO] [-- extra game arguments]
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

FIRST_FRAME = b"First frame presented"
ANON_AT = 3.0
CPU_FROM, CPU_TO = 4.0, 9.0
TICKS = os.sysconf("SC_CLK_TCK")


def status_kb(pid, field):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def start_xvfb(size):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return xvfb, f":{number}"


def start_session_bus():
    """A private D-Bus session bus (KDE programs refuse to start without one); None without dbus-daemon."""
    if not shutil.which("dbus-daemon"):
        return None, None
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"], stdout=subprocess.PIPE,
                           text=True)
    return bus, bus.stdout.readline().strip()


def viewable_window(display, name):
    """True when a top-level window whose xwininfo line contains `name` (its title or class) is viewable."""
    tree = subprocess.run(["xwininfo", "-display", display, "-root", "-tree"], capture_output=True, text=True).stdout
    for line in tree.splitlines():
        if name in line:
            window = line.split()[0]
            info = subprocess.run(["xwininfo", "-display", display, "-id", window], capture_output=True,
                                  text=True).stdout
            if "IsViewable" in info:
                return True
    return False


def measure(command, env, first_frame, cpu_window):
    """Runs one launch; first_frame(process, start) returns the seconds to the first frame or None."""
    cpu_start, cpu_end = cpu_window
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    os.set_blocking(process.stderr.fileno(), False)
    figures = {"first_frame_ms": None}
    seen = b""
    anon = cpu_from = None
    while True:
        now = time.monotonic() - start
        if process.poll() is not None:
            break
        if figures["first_frame_ms"] is None:
            chunk = process.stderr.read() or b""
            seen = seen[-4096:] + chunk
            seconds = first_frame(process, start, seen)
            if seconds is not None:
                figures["first_frame_ms"] = seconds * 1000
        else:
            process.stderr.read()  # keep the pipe from filling
        if anon is None and now >= ANON_AT:
            anon = status_kb(process.pid, "RssAnon")
        if cpu_from is None and now >= cpu_start:
            cpu_from = cpu_seconds(process.pid)
        if now >= cpu_end:
            figures["idle_cpu_pct"] = 100 * (cpu_seconds(process.pid) - cpu_from) / (now - cpu_start)
            figures["peak_rss_mb"] = status_kb(process.pid, "VmHWM") / 1024
            break
        time.sleep(0.002 if figures["first_frame_ms"] is None else 0.05)
    if process.poll() is not None and "idle_cpu_pct" not in figures:
        sys.exit(f"{command[0]} ended early (exit {process.returncode}): {process.stderr.read()!r}")
    figures["own_anon_mb"] = (anon or 0) / 1024
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    return figures


def game_first_frame(process, start, seen):
    return time.monotonic() - start if FIRST_FRAME in seen else None


def kshisen_first_frame(display):
    def check(process, start, seen):
        return time.monotonic() - start if viewable_window(display, '("kshisen"') else None
    return check


def run(label, runs, launch):
    results = [launch() for _ in range(runs)]
    medians = {key: statistics.median(r[key] for r in results) for key in results[0]}
    print(f"{label}: " + ", ".join(f"{key} {value:.1f}" for key, value in medians.items()), flush=True)
    return medians


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default="build/release/app/korvel-pairs")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--size", default="1280x1024", help="the Xvfb screen")
    parser.add_argument("--cpu-window", nargs=2, type=float, default=[CPU_FROM, CPU_TO], metavar=("FROM", "TO"),
                        help="seconds after launch between which the idle CPU is measured (a scripted screen that "
                             "needs time to reach its state)")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE",
                        help="an environment variable for the game only (say SDL_RENDER_DRIVER=opengl)")
    parser.add_argument("extra", nargs="*", help="more game arguments (after --)")
    options = parser.parse_args()

    xvfb, display = start_xvfb(options.size)
    bus, bus_address = start_session_bus()
    try:
        base = {k: v for k, v in os.environ.items() if not k.startswith("SDL_")}
        base["DISPLAY"] = display
        if bus_address:
            base["DBUS_SESSION_BUS_ADDRESS"] = bus_address

        def launch_game():
            with tempfile.TemporaryDirectory(prefix="korvel_desktop_") as data:
                command = [options.game, "--ads=none", "--data-dir", data] + options.extra
                return measure(command, dict(base, **dict(e.split("=", 1) for e in options.env)), game_first_frame,
                               options.cpu_window)

        ours = run("Korvel Pairs", options.runs, launch_game)
        theirs = None
        kshisen = shutil.which("kshisen") or shutil.which("kshisen", path="/usr/games")
        if kshisen:
            def launch_kshisen():
                with tempfile.TemporaryDirectory(prefix="kshisen_home_") as home:
                    env = dict(base, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
                               XDG_DATA_HOME=f"{home}/.local/share", XDG_CACHE_HOME=f"{home}/.cache", XDG_RUNTIME_DIR=home,
                               QT_QPA_PLATFORM="xcb")
                    return measure([kshisen], env, kshisen_first_frame(display), options.cpu_window)
            theirs = run("KShisen", options.runs, launch_kshisen)
        else:
            print("KShisen: not installed (apt-get install kshisen to compare)")

        print()
        print("| measure | Korvel Pairs | KShisen | ratio |")
        print("|---|---|---|---|")
        rows = [("launch → first frame", "first_frame_ms", "ms"), ("peak resident memory (VmHWM)", "peak_rss_mb", "MB"),
                ("own anonymous memory 3 s in (RssAnon)", "own_anon_mb", "MB"),
                (f"CPU of one core, {options.cpu_window[0]:g} s → {options.cpu_window[1]:g} s, left alone", "idle_cpu_pct", "%")]
        for name, key, unit in rows:
            mine = f"{ours[key]:.1f} {unit}"
            if theirs is None:
                print(f"| {name} | {mine} | — | — |")
                continue
            ratio = f"{ours[key] / theirs[key]:.2f}×" if theirs[key] > 0 else "—"
            print(f"| {name} | {mine} | {theirs[key]:.1f} {unit} | {ratio} |")
    finally:
        if bus:
            bus.terminate()
            bus.wait()
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
