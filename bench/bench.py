#!/usr/bin/env python3
"""Runs the benchmarks inside a prepared Wine session (bench/run.sh makes it) and writes the table.

The real exe and the bare reference program are measured in the same run, under the same desk:
the simulated host running, its main window in front. Linux sees each Wine process as a process
of its own, so its run time, wake-ups and memory come from /proc. The targets are judged against
the reference with the tool's kind of manifest (common controls 6); the reference without one
(the old user32 controls) is measured beside it, so that the cost of common controls 6 shows.
"""
import glob
import os
import re
import statistics
import subprocess
import sys
import time

IDLE_SECONDS = 20
SETTLE_SECONDS = 3
STARTUP_RUNS = 11
STARTUP_LIMIT = 1.2
TAPS = 25
PERIOD_MS = 200

SYSTEM_DLLS = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "advapi32.dll", "ole32.dll", "oleaut32.dll", "imm32.dll",
    "shell32.dll", "shlwapi.dll", "comdlg32.dll", "comctl32.dll", "uxtheme.dll", "dwmapi.dll", "psapi.dll",
    "msvcrt.dll", "ntdll.dll", "version.dll", "rpcrt4.dll", "combase.dll", "shcore.dll",
}


PHASE_RUNS = 7
PHASE_CHANNELS = "+timestamp,+pid,+loaddll,+ole,+profile,+win,warn+seh"
TRACE_LINE = re.compile(r"^(\d+\.\d+):([0-9a-f]{4}):[0-9a-f]{4}:(\w+):(\w+):(.*)$")
MARK = re.compile(r'"bench-mark (start|visible|timeout) (\S+) pid=([0-9a-f]+)')

# Each program's steps, in the order it takes them: the phase's name and the trace line that
# ends it. "{window}" stands for the handle of the program's main window, known once it is made.
PHASES = {
    "Vosktel.exe": [
        ("process created", r"loaddll:build_module Loaded L\".*Vosktel\.exe\""),
        ("imported DLLs mapped", "IMPORTS"),
        ("DLLs initialised (to wWinMain)", r"ole:OleInitialize \("),
        ("OLE initialised", r"ole:OleInitialize \(\) - Initializing"),
        ("theme applied", r'win:WIN_CreateWindowEx .* L"TVosktelFrom"'),
        ("tool window and controls", r"profile:GetPrivateProfileStringW L"),
        ("settings pass, start-up launch", r'win:WIN_CreateWindowEx .* L"TInputListForm"'),
        ("hidden popup created", r"win:NtUserSetWindowPos hwnd {window}, after 0xffffffffffffffff"),
        ("shown", r"win:show_window hwnd={window}, cmd="),
    ],
    "reference.exe": [
        ("process created", r"loaddll:build_module Loaded L\".*reference\.exe\""),
        ("imported DLLs mapped", "IMPORTS"),
        ("DLLs initialised (to wWinMain)", r'win:WIN_CreateWindowEx .* L"TVosktelReference"'),
        ("tool window and controls", r"win:show_window hwnd={window}, cmd="),
    ],
}


def split_phases(lines):
    """{program: {phase: median ms}}, the phase "seen visible" last (from the showing to the
    driver's poll finding the window), "total" the sum."""
    by_pid, starts, runs = {}, [], []
    for line in lines:
        m = TRACE_LINE.match(line)
        if not m:
            continue
        time_s, pid, rest = float(m.group(1)), m.group(2), m.group(4) + ":" + m.group(5)
        mark = MARK.search(line)
        if mark and "OutputDebugString" in line:
            if mark.group(1) == "start":
                starts.append((mark.group(2), time_s))
            elif starts and starts[-1][0] == mark.group(2):
                runs.append((mark.group(2), mark.group(3), starts[-1][1], time_s, mark.group(1) == "visible"))
            continue
        by_pid.setdefault(pid, []).append((time_s, m.group(3), rest))
    figures = {}
    for name, pid, start, visible, seen in runs:
        steps = PHASES.get(name)
        trace = by_pid.get(pid, [])
        if not steps or not trace or not seen:
            continue
        marks, window, at = [], None, 0
        for phase, pattern in steps:
            if pattern == "IMPORTS":
                while at + 1 < len(trace) and trace[at + 1][2].startswith("loaddll:"):
                    at += 1
                marks.append((phase, trace[at][0]))
                continue
            regex = re.compile(pattern.replace("{window}", window or "NONE"))
            while at < len(trace) and not regex.search(trace[at][2]):
                at += 1
            if at == len(trace):
                break
            marks.append((phase, trace[at][0]))
            if window is None and "WIN_CreateWindowEx" in pattern:
                following = (re.search(r"NtUserCreateWindowEx hwnd (0x[0-9a-f]+) ", t[2]) for t in trace[at:])
                window = next((f.group(1) for f in following if f), None)
        if len(marks) != len(steps):
            continue
        durations, previous = {}, start
        for phase, time_s in marks:
            durations[phase] = (time_s - previous) * 1000
            previous = time_s
        durations["seen visible by the driver"] = (visible - previous) * 1000
        durations["total"] = (visible - start) * 1000
        figures.setdefault(name, []).append(durations)
    return {name: {phase: statistics.median(run[phase] for run in runs_of) for phase in runs_of[0]}
            for name, runs_of in figures.items()}


def phase_table(phases):
    if not phases:
        return ["", "Start-up by phase: no complete trace (see build/bench-run/startup-trace.txt)."]
    tool, reference = phases.get("Vosktel.exe", {}), phases.get("reference.exe", {})
    names = [phase for phase, _ in PHASES["Vosktel.exe"]] + ["seen visible by the driver", "total"]

    def cell(figures, phase):
        return f"{figures[phase]:.1f}" if phase in figures else "–"

    lines = ["", f"Start-up by phase (ms, median of {PHASE_RUNS} traced starts each, from CreateProcess; Wine's "
             f"`{PHASE_CHANNELS}` channels, so every phase is a little slower than untraced). A phase ends at "
             "the trace line of the step named; the reference has no OLE, theme, settings or popup, and its "
             "window and controls follow its first `CreateWindowExW`:", "",
             "| Phase | Vosktel.exe | reference |", "|---|---|---|"]
    lines += [f"| {phase} | {cell(tool, phase)} | {cell(reference, phase)} |" for phase in names]
    return lines


def win_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class Bench:
    def __init__(self, win_build, native_build, work, results):
        self.win_build = win_build
        self.native_build = native_build
        self.work = work
        self.results = results
        self.programs = os.path.join(work, "programs")
        os.makedirs(self.programs, exist_ok=True)
        for source, name in [("platform/win32/Vosktel.exe", "Vosktel.exe"),
                             ("bench/win32/bench_reference.exe", "reference.exe"),
                             ("bench/win32/bench_reference_plain.exe", "reference_plain.exe")]:
            subprocess.run(["cp", os.path.join(win_build, source), os.path.join(self.programs, name)], check=True)
        self.tool = os.path.join(self.programs, "Vosktel.exe")
        self.reference = os.path.join(self.programs, "reference.exe")
        self.plain = os.path.join(self.programs, "reference_plain.exe")
        self.driver = os.path.join(win_build, "bench/win32/bench_driver.exe")
        self.simhost = win_path(os.path.join(win_build, "tests/simhost/simhost.exe"))
        self.rows = []

    def wine(self, *args, **kw):
        return subprocess.Popen(["wine", self.driver, *args], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                stdin=subprocess.DEVNULL, text=True, **kw)

    def wine_lines(self, *args):
        process = self.wine(*args)
        out, _ = process.communicate(timeout=600)
        print(out, end="", file=sys.stderr)
        return out.splitlines()

    # -- start-up ---------------------------------------------------------------------------------
    def startup(self):
        lines = self.wine_lines("startup", str(STARTUP_RUNS), win_path(self.reference), "TVosktelReference",
                                win_path(self.plain), "TVosktelReference", win_path(self.tool), "TVosktelFrom")
        figures = {}
        for line in lines:
            m = re.match(r"startup (\S+) median_ms=([\d.]+) .*runs=(\d+)", line)
            if m:
                figures[m.group(1)] = (float(m.group(2)), int(m.group(3)))
        return figures

    # -- start-up by phase ------------------------------------------------------------------------
    def phases(self):
        """Runs the start-ups once more under Wine's trace channels and splits each into phases.

        The channels mark what both programs do anyway (a DLL loaded, OLE initialised, a window
        created or shown, a setting read); the driver's debug strings frame each start. The trace
        slows every step a little, so the phases are for finding where the time goes, and the
        timed figure above comes from the untraced runs.
        """
        env = dict(os.environ, WINEDEBUG=PHASE_CHANNELS)
        process = subprocess.Popen(["wine", self.driver, "phases", str(PHASE_RUNS), win_path(self.reference),
                                    "TVosktelReference", win_path(self.tool), "TVosktelFrom"],
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                   text=True, errors="replace", env=env)
        out, _ = process.communicate(timeout=900)
        with open(os.path.join(self.work, "startup-trace.txt"), "w") as f:
            f.write(out)
        return split_phases(out.splitlines())

    # -- idle -------------------------------------------------------------------------------------
    @staticmethod
    def linux_pid(windows_exe):
        for cmdline in glob.glob("/proc/[0-9]*/cmdline"):
            try:
                with open(cmdline, "rb") as f:
                    argv0 = f.read().split(b"\0")[0].decode(errors="replace")
            except OSError:
                continue
            if argv0.lower() == windows_exe.lower():
                return int(cmdline.split("/")[2])
        return None

    @staticmethod
    def sample(pid):
        run_ns = switches = 0
        for task in glob.glob(f"/proc/{pid}/task/*"):
            try:
                with open(task + "/schedstat") as f:
                    run_ns += int(f.read().split()[0])
                with open(task + "/status") as f:
                    switches += int(re.search(r"^voluntary_ctxt_switches:\s+(\d+)", f.read(), re.M).group(1))
            except (OSError, AttributeError):
                pass
        with open(f"/proc/{pid}/status") as f:
            rss_anon_kib = int(re.search(r"^RssAnon:\s+(\d+) kB", f.read(), re.M).group(1))
        return time.monotonic(), run_ns, switches, rss_anon_kib

    def idle(self):
        process = self.wine("idle", self.simhost, win_path(self.work), str(IDLE_SECONDS + SETTLE_SECONDS + 3),
                            win_path(self.reference), "TVosktelReference", win_path(self.plain), "TVosktelReference",
                            win_path(self.tool), "TVosktelFrom")
        first = process.stdout.readline()
        if not first.startswith("ready"):
            raise SystemExit("idle benchmark did not start: " + first + process.stdout.read())
        pids = {name: self.linux_pid(win_path(path)) for name, path in
                [("reference.exe", self.reference), ("reference_plain.exe", self.plain), ("Vosktel.exe", self.tool)]}
        if None in pids.values():
            raise SystemExit(f"no Linux process for {pids}")
        time.sleep(SETTLE_SECONDS)
        before = {name: self.sample(pid) for name, pid in pids.items()}
        time.sleep(IDLE_SECONDS)
        after = {name: self.sample(pid) for name, pid in pids.items()}
        rest = process.stdout.read()
        process.wait(timeout=60)
        figures = {}
        for name in pids:
            (t0, ns0, sw0, _), (t1, ns1, sw1, rss) = before[name], after[name]
            seconds = t1 - t0
            figures[name] = {"cpu_ms_per_s": (ns1 - ns0) / 1e6 / seconds, "wakeups_per_s": (sw1 - sw0) / seconds,
                             "rss_anon_kib": rss}
        figures["host_in_front"] = first.strip().endswith("yes") and "host_in_front=yes" in rest
        return figures

    # -- latency ----------------------------------------------------------------------------------
    def latency(self):
        lines = self.wine_lines("latency", self.simhost, win_path(self.work), str(TAPS), win_path(self.tool),
                                "TVosktelFrom")
        taps = [float(m.group(1)) for line in lines if (m := re.match(r"tap \d+ latency_ms=([-\d.]+)", line))]
        missed = sum(1 for line in lines if line.endswith("missed"))
        return taps, missed

    # -- the exe ----------------------------------------------------------------------------------
    def exe_facts(self):
        size = os.path.getsize(self.tool)
        dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", self.tool], capture_output=True, text=True,
                              check=True).stdout
        dlls = sorted({m.lower() for m in re.findall(r"DLL Name: (\S+)", dump)})
        return size, dlls, os.path.getsize(self.reference), os.path.getsize(self.plain)

    # -- native -----------------------------------------------------------------------------------
    def native_cycle(self):
        out = subprocess.run([os.path.join(self.native_build, "bench/idle_cycle_bench")], capture_output=True,
                             text=True, check=True).stdout
        return out

    # -- report -----------------------------------------------------------------------------------
    def run(self):
        startup = self.startup()
        phases = self.phases()
        idle = self.idle()
        taps, missed = self.latency()
        size, dlls, reference_size, plain_size = self.exe_facts()
        native = self.native_cycle()

        rows = []

        def ratio(value, reference_value):
            return value / reference_value if reference_value else float("inf")

        def ratio_row(what, figures, unit, fmt="{:.2f}", limit=1.3):
            tool, reference, plain = (figures[name] for name in ("Vosktel.exe", "reference.exe", "reference_plain.exe"))
            judged = ratio(tool, reference)
            rows.append((what, *(fmt.format(value) + " " + unit for value in (tool, reference, plain)),
                         f"≤ {limit} × reference ({judged:.2f} ×; {ratio(tool, plain):.2f} × plain)",
                         "pass" if judged <= limit else "MISSED"))

        def idle_figures(key):
            return {name: figures[key] for name, figures in idle.items() if name != "host_in_front"}

        ratio_row("start-up to a visible window (median of %d)" % STARTUP_RUNS,
                  {name: figures[0] for name, figures in startup.items()}, "ms", "{:.0f}", STARTUP_LIMIT)
        ratio_row("idle CPU over %d s" % IDLE_SECONDS, idle_figures("cpu_ms_per_s"), "ms/s")
        ratio_row("idle wake-ups (voluntary switches)", idle_figures("wakeups_per_s"), "/s", "{:.1f}")
        ratio_row("private memory (RssAnon)", idle_figures("rss_anon_kib"), "KiB", "{:.0f}")
        median = statistics.median(taps) if taps else float("inf")
        enough = len(taps) >= 20 and missed == 0
        rows.append(("tap-to-key latency, host busy (median of %d taps)" % len(taps), f"{median:.0f} ms", "–", "–",
                     f"≤ {PERIOD_MS + 30} ms, every tap answered",
                     "pass" if median <= PERIOD_MS + 30 and enough else "MISSED"))
        foreign = [d for d in dlls if d not in SYSTEM_DLLS]
        rows.append(("exe size", f"{size / 1024:.0f} KiB", f"{reference_size / 1024:.0f} KiB",
                     f"{plain_size / 1024:.0f} KiB", "< 400 KiB",
                     "pass" if size < 400 * 1024 else "MISSED"))
        rows.append(("DLLs imported", ", ".join(dlls), "–", "–", "system DLLs only",
                     "pass" if not foreign else "MISSED: " + ", ".join(foreign)))

        lines = ["# Benchmark results", "",
                 f"Written by `bench/run.sh` on {time.strftime('%Y-%m-%d %H:%M')} under "
                 f"{subprocess.run(['wine', '--version'], capture_output=True, text=True).stdout.strip()} "
                 "on a virtual display; the host is the simulated host, its main window in front"
                 + ("" if idle["host_in_front"] else " (NOTE: it lost the front during the idle run)") + ".", "",
                 "The reference is a bare Win32 program with the tool's controls; \"reference\" carries the "
                 "tool's kind of manifest (common controls 6, per-monitor DPI v2), \"plain\" has none (the old "
                 "user32 controls). The targets are judged against the reference.", "",
                 "| Figure | Vosktel.exe | reference | plain | Target | Result |", "|---|---|---|---|---|---|"]
        lines += ["| " + " | ".join(row) + " |" for row in rows]
        if taps:
            lines += ["", "Tap-to-key latency per tap (ms, from the injected Shift release to the F8 press "
                      "logged by the host): " + ", ".join(f"{t:.0f}" for t in taps)
                      + f"; min {min(taps):.0f}, max {max(taps):.0f}, missed {missed}."]
        lines += phase_table(phases)
        lines += ["", "Native, over the fakes (`build/bench-native/bench/idle_cycle_bench`):", "", "```",
                  native.rstrip(), "```", ""]
        text = "\n".join(lines)
        with open(self.results, "w") as f:
            f.write(text)
        print(text)
        return all(row[-1] == "pass" for row in rows)


if __name__ == "__main__":
    win_build, native_build, work, results = sys.argv[1:5]
    sys.exit(0 if Bench(win_build, native_build, work, results).run() else 1)
