#!/usr/bin/env python3
"""The web build's figures as benchmark lines (bench/BenchReport.h's format, appended to
MG_BENCH_OUT or printed): the wasm compressed with gzip against 1 MiB; the .data against the
pack it holds; and the first frame after load in headless Chromium against the desktop
runner's first frame on the same machine (medians of three; the ratio is reported).

  web_bench.py WEB_DIR DESKTOP_RUNNER PACK_DIR"""
import gzip
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import cdp  # noqa: E402

WIDTH, HEIGHT = 600, 800


def report(name, value, baseline, goal, better, unit):
    line = json.dumps({"name": name, "value": value, "baseline": baseline,
                       "ratio": value / baseline if baseline else 0.0, "goal": goal, "better": better,
                       "unit": unit}) + "\n"
    out = os.environ.get("MG_BENCH_OUT")
    if out:
        with open(out, "a") as f:
            f.write(line)
    sys.stdout.write(line)


def web_first_frame(server):
    browser = cdp.Browser(WIDTH, HEIGHT)
    try:
        s = browser.open_page()
        t0 = time.monotonic()
        browser.send("Page.navigate", {"url": server.url("index.html?seed=1&size=%dx%d" % (WIDTH, HEIGHT))}, session=s)
        probe = "(() => { try { return Module.marigoldTrace.some(l => l.indexOf('\"ev\":\"scene\"') >= 0); } catch (e) { return false; } })()"
        while not browser.evaluate(s, probe):
            if time.monotonic() - t0 > 60:
                raise RuntimeError("no first frame on the page")
            time.sleep(0.002)
        return time.monotonic() - t0
    finally:
        browser.close()


def desktop_first_frame(runner, work):
    """From the process start to its first scene line on the trace pipe, with the offscreen
    SDL renderer (--shots), so its pictures are decoded and made as the page's are."""
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    t0 = time.monotonic()
    p = subprocess.Popen([runner, "--headless", "--seed", "1", "--size", "%dx%d" % (WIDTH, HEIGHT), "--script", "-",
                          "--trace", "-", "--data", tempfile.mkdtemp(dir=work), "--shots", tempfile.mkdtemp(dir=work)], stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    for line in p.stdout:
        if b'"ev":"scene"' in line:
            break
    t = time.monotonic() - t0
    p.stdin.write(b"quit\n")
    p.stdin.close()
    p.wait(timeout=30)
    return t


def main():
    web_dir, runner, pack = sys.argv[1:4]
    with open(os.path.join(web_dir, "index.wasm"), "rb") as f:
        wasm_gz = len(gzip.compress(f.read(), 9))
    report("web wasm gzip-compressed", wasm_gz, 1024 * 1024, 1.0, "lower", "bytes")
    pack_bytes = sum(os.path.getsize(os.path.join(d, f)) for d, _, files in os.walk(pack) for f in files)
    report("web pack data vs the pack", os.path.getsize(os.path.join(web_dir, "index.data")), pack_bytes, 1.0,
           "lower", "bytes")
    server = cdp.Server(web_dir)
    work = tempfile.mkdtemp(prefix="mg-web-bench-")
    try:
        web = statistics.median(web_first_frame(server) for _ in range(3))
        desk = statistics.median(desktop_first_frame(runner, work) for _ in range(3))
    finally:
        server.close()
        subprocess.run(["rm", "-rf", work])
    # Loading the page, its 10 MB .data and compiling the wasm against a native start: reported,
    # with a loose bound that catches a regression by an order of magnitude.
    report("web first frame after load vs desktop", web, desk, 30.0, "lower", "s")


if __name__ == "__main__":
    main()
