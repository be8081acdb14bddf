#!/usr/bin/env python3
"""The web build in a real browser: the page (build-web/web) served on 127.0.0.1 and played in
headless Chromium (WebGL on SwiftShader) under virtual time, with frames on a timer, against the
desktop runner playing the same script with the same seed and window.

  browser_test.py WEB_DIR DESKTOP_RUNNER [--bench OUT]

Checks: the page's trace equals the desktop's; its screenshots are pixel-close to the
desktop's; saves survive a reload; refused storage is logged once and the game plays on; no
WebGL gives a message on the page; a damaged picture in the .data gives the desktop's fallback
log lines. Ends with 'N passed, N failed'. --bench also writes the first-frame timings."""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "web.script")
WIDTH, HEIGHT, SEED = 600, 800, 1
# Screenshots: the mean difference per channel and the share of clearly different pixels
# allowed between WebGL on SwiftShader and SDL's software renderer (filtering and blending
# round differently; a wrong picture or a shifted layout is far beyond both).
MAX_MEAN_DIFF = 3.0
MAX_FAR_SHARE = 0.02
FAR = 48

results = []
T0 = time.monotonic()


def check(name, ok, detail=""):
    results.append((name, ok))
    print("%s %s%s (%.1f s)" % ("PASS" if ok else "FAIL", name, (": " + detail) if detail and not ok else "",
                               time.monotonic() - T0))
    sys.stdout.flush()


def desktop_run(runner, out, script=SCRIPT, pack=None):
    os.makedirs(out, exist_ok=True)
    cmd = [runner, "--headless", "--script", script, "--seed", str(SEED), "--shots", os.path.join(out, "shots"),
           "--trace", os.path.join(out, "trace.jsonl"), "--data", os.path.join(out, "data"),
           "--size", "%dx%d" % (WIDTH, HEIGHT)]
    if pack:
        cmd += ["--pack", pack]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    subprocess.run(cmd, check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    with open(os.path.join(out, "trace.jsonl")) as f:
        return [json.loads(line) for line in f if line.strip()]


def normalise(events, pack_dir):
    """Paths differ between the two (the pack's and the screenshots' folders): compare names."""
    out = []
    for e in events:
        e = dict(e)
        if e.get("ev") == "screenshot":
            e["file"] = os.path.basename(e["file"])
        if "text" in e and isinstance(e["text"], str):
            e["text"] = e["text"].replace(pack_dir.rstrip("/") + "/", "<pack>/")
        out.append(e)
    return out


def first_difference(a, b):
    for i in range(max(len(a), len(b))):
        x = a[i] if i < len(a) else None
        y = b[i] if i < len(b) else None
        if x != y:
            return "line %d: desktop %s / web %s" % (i + 1, json.dumps(x)[:300], json.dumps(y)[:300])
    return ""


class Page:
    """One page load under virtual time; `query` is the address's options."""

    def __init__(self, browser, server, query, before_load=None, page="index.html"):
        self.b = browser
        self.s = browser.open_page()
        if before_load:
            self.b.send("Page.addScriptToEvaluateOnNewDocument", {"source": before_load}, session=self.s)
        self.wall = time.monotonic()
        # Virtual time runs ahead whenever the page is idle and no fetch is pending, so the
        # timer-driven frames follow one another as fast as the machine computes them.
        self.grant()
        self.b.send("Page.navigate", {"url": server.url(page + "?" + query)}, session=self.s)

    def grant(self):
        """One more second of virtual time."""
        self.b.send("Emulation.setVirtualTimePolicy", {"policy": "pauseIfNetworkFetchesPending", "budget": 1000},
                    session=self.s)
        self.pending = True

    def run_until(self, expression, virtual_seconds=300, wall_seconds=240):
        deadline = time.monotonic() + wall_seconds
        for _ in range(virtual_seconds):
            if self.holds(expression):
                return True
            if not self.pending:
                self.grant()
            try:
                self.b.wait_event("Emulation.virtualTimeBudgetExpired", timeout=max(1, deadline - time.monotonic()))
            except TimeoutError:
                break
            self.pending = False
        return self.holds(expression)

    def holds(self, expression):
        return bool(self.eval("(() => { try { return !!(%s); } catch (e) { return false; } })()" % expression))

    def eval(self, expression):
        return self.b.evaluate(self.s, expression)

    def trace(self):
        return [json.loads(line) for line in self.eval("Module.marigoldTrace || []")]

    def file(self, path):
        return cdp.page_file(self.b, self.s, path)


def compare_pictures(name, desktop_png, web_png):
    dw, dh, drows = cdp.read_png(desktop_png)
    ww, wh, wrows = cdp.read_png(web_png)
    if (dw, dh) != (ww, wh):
        check("screenshot %s is pixel-close" % name, False, "sizes %dx%d / %dx%d" % (dw, dh, ww, wh))
        return
    total = far = 0
    for dr, wr in zip(drows, wrows):
        for x in range(0, len(dr), 4):
            d = max(abs(dr[x] - wr[x]), abs(dr[x + 1] - wr[x + 1]), abs(dr[x + 2] - wr[x + 2]))
            total += abs(dr[x] - wr[x]) + abs(dr[x + 1] - wr[x + 1]) + abs(dr[x + 2] - wr[x + 2])
            far += d > FAR
    mean = total / (3.0 * dw * dh)
    share = far / float(dw * dh)
    check("screenshot %s is pixel-close" % name, mean <= MAX_MEAN_DIFF and share <= MAX_FAR_SHARE,
          "mean difference %.2f, %.2f%% pixels far off" % (mean, 100 * share))
    print("   %s: mean difference %.3f per channel, %.3f%% pixels off by more than %d" % (name, mean, 100 * share, FAR))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("web_dir")
    ap.add_argument("runner")
    ap.add_argument("--pack", help="the desktop pack (default: <runner dir>/assets/pack)")
    ap.add_argument("--bench", help="write the first-frame figures (JSON) here")
    ap.add_argument("--isolated", action="store_true", help="serve with cross-origin isolation (a threaded build)")
    args = ap.parse_args()
    pack = args.pack or os.path.join(os.path.dirname(os.path.abspath(args.runner)), "assets", "pack")
    work = tempfile.mkdtemp(prefix="mg-web-test-")
    served = os.path.join(work, "site")
    os.makedirs(served)
    for f in os.listdir(args.web_dir):  # the page's files (a threaded build has a worker script too)
        if f.startswith("index."):
            shutil.copy(os.path.join(args.web_dir, f), served)
    shutil.copy(SCRIPT, os.path.join(served, "web.script"))
    with open(os.path.join(served, "short.script"), "w") as f:
        f.write("wait 4.2\ntap 536 446\nwait 3\n")
    server = cdp.Server(served, isolated=args.isolated)
    # Ten game frames per 16 ms timer frame of virtual time.
    query = "seed=%d&size=%dx%d&timer=16&framesPerTick=10&script=" % (SEED, WIDTH, HEIGHT)
    try:
        desktop = desktop_run(args.runner, os.path.join(work, "desktop"))
        browser = cdp.Browser(WIDTH, HEIGHT)
        try:
            # --- the same game on two platforms
            page = Page(browser, server, query + "web.script")
            done = page.run_until("Module.marigoldDone === true")
            print("   the script played in %.1f s" % (time.monotonic() - page.wall))
            check("the script plays to its end in the browser", done, "console: %s" % browser.console[-5:])
            web = page.trace()
            a, b = normalise(desktop, pack), normalise(web, "/pack")
            check("the page's trace equals the desktop runner's", a == b, first_difference(a, b))
            shots = [e["file"] for e in desktop if e.get("ev") == "screenshot"]
            for path in shots:
                name = os.path.basename(path)
                with open(path, "rb") as f:
                    compare_pictures(name, f.read(), page.file("/shots/" + name))

            # --- saves survive a reload
            page.run_until("!Module.syncing")
            saved = page.file("/data/UserDefault.kv")
            page2 = Page(browser, server, query + "short.script")
            page2.run_until("Module.marigoldDone === true")
            reread = page2.eval("Module.storedAtStart ? Array.from(Module.storedAtStart) : null")
            check("saves survive a reload", reread is not None and bytes(reread) == saved,
                  "stored %d bytes, read back %s" % (len(saved), None if reread is None else len(reread)))
            second = page2.trace()
            check("a reloaded game does not ask for tracking permission again",
                  not any(e.get("ev") == "store" and e.get("key") == "isTrakingPermissionShown" for e in second)
                  and any(e.get("ev") == "scene" for e in second))
        finally:
            browser.close()

        # --- a player: page visibility, the mouse, a touch, Escape, the browser's back
        browser = cdp.Browser(WIDTH, HEIGHT)
        try:
            player(browser, server)
        finally:
            browser.close()

        # --- storage refused: plays on, one log line
        browser = cdp.Browser(WIDTH, HEIGHT)
        try:
            refuse = ("Object.defineProperty(window, 'indexedDB', {get() { throw new DOMException("
                      "'storage refused', 'SecurityError'); }});")
            page = Page(browser, server, query + "short.script", before_load=refuse)
            done = page.run_until("Module.marigoldDone === true")
            trace = page.trace()
            logs = [e for e in trace if e.get("ev") == "log" and "storage refused" in e.get("text", "")]
            scenes = [e["name"] for e in trace if e.get("ev") == "scene"]
            check("refused storage: the game plays without saving and says so once",
                  done and len(logs) == 1 and "LevelScreen" in scenes, "logs %s scenes %s" % (logs, scenes))
        finally:
            browser.close()

        # --- no WebGL: a message, not a blank canvas
        browser = cdp.Browser(WIDTH, HEIGHT, extra_flags=["--disable-3d-apis", "--disable-webgl"])
        try:
            page = Page(browser, server, query + "short.script")
            page.run_until("document.getElementById('message').style.display === 'flex'", virtual_seconds=10)
            text = page.eval("document.getElementById('message').textContent")
            shown = page.eval("document.getElementById('message').style.display")
            check("without WebGL the page says so", shown == "flex" and "WebGL" in (text or ""), repr(text))
        finally:
            browser.close()

        # --- a damaged picture in the .data: the desktop's fallbacks and log lines
        damaged = damage_data(served, pack, work)
        if damaged:
            name, gone, damaged_pack = damaged
            desk = desktop_run(args.runner, os.path.join(work, "desktop-damaged"),
                               script=os.path.join(served, "short.script"), pack=damaged_pack)
            browser = cdp.Browser(WIDTH, HEIGHT)
            try:
                page = Page(browser, server, query + "short.script", page="damaged.html")
                page.run_until("Module.marigoldDone === true")
                web = page.trace()
            finally:
                browser.close()
            a, b = normalise(desk, damaged_pack), normalise(web, "/pack")
            about = lambda n: [e for e in a if e.get("ev") in ("log", "missing") and n in json.dumps(e)]
            check("a damaged picture and a missing one in the .data: the desktop's fallbacks and log lines",
                  bool(about(name)) and bool(about(gone)) and a == b,
                  first_difference(a, b) or "desktop lines about them: %s %s" % (about(name), about(gone)))
        else:
            check("a damaged picture and a missing one in the .data: the desktop's fallbacks and log lines", False,
                  "could not find the pictures in the .data's table")
        if args.bench:
            bench(args, server, work)
    finally:
        server.close()
        shutil.rmtree(work, ignore_errors=True)
    passed = sum(1 for _, ok in results if ok)
    print("%d passed, %d failed" % (passed, len(results) - passed))
    return 0 if passed == len(results) else 1


def to_window(x, y):
    """Canvas points of the portrait tablet canvas (768x1024, y up) to page pixels."""
    return x * WIDTH / 768.0, (1024 - y) * HEIGHT / 1024.0


def player(browser, server):
    page = Page(browser, server, "seed=%d&timer=16" % SEED)
    scenes = "Module.marigoldTrace.filter(l => l.indexOf('\"ev\":\"scene\"') >= 0).map(l => JSON.parse(l).name)"
    count = lambda name: "%s.filter(n => n === '%s').length" % (scenes, name)

    def idle(seconds):
        page.run_until("false", virtual_seconds=seconds)

    page.run_until("%s >= 1" % count("MainScreen"))
    idle(3)
    # A hidden page sends the game to the background, a shown one brings it back.
    n = page.eval("Module.marigoldTrace.length")
    for hidden in ("true", "false"):
        page.eval("Object.defineProperty(document, 'hidden', {value: %s, configurable: true});"
                  "document.dispatchEvent(new Event('visibilitychange')); 1" % hidden)
    ops = [json.loads(l).get("op") for l in page.eval("Module.marigoldTrace")[n:]]
    check("a hidden page pauses the game and a shown one resumes it",
          "pauseAll" in ops and "resumeAll" in ops and ops.index("pauseAll") < ops.index("resumeAll"), str(ops))
    # The mouse is the finger: Play on the title.
    x, y = to_window(536, 446)
    for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
        browser.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1},
                     session=page.s)
    check("a mouse click on Play opens the level selection", page.run_until("%s >= 1" % count("LevelScreen"), 20))
    idle(3)
    # So is a touch: level 1's card.
    x, y = to_window(384, 512)
    browser.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5}, session=page.s)
    browser.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y, "id": 7}]},
                 session=page.s)
    browser.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []}, session=page.s)
    check("a touch on level 1's card opens level 1", page.run_until("%s >= 1" % count("CallView"), 20))
    idle(3)
    # Escape is the back key: level 1 goes back to the level selection.
    for kind in ("keyDown", "keyUp"):
        browser.send("Input.dispatchKeyEvent", {"type": kind, "key": "Escape", "code": "Escape",
                                                "windowsVirtualKeyCode": 27, "nativeVirtualKeyCode": 27},
                     session=page.s)
    check("Escape on level 1 goes back to the level selection", page.run_until("%s >= 2" % count("LevelScreen"), 20))
    idle(3)
    # So is the browser's back: level 1 again, then back.
    browser.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y, "id": 8}]},
                 session=page.s)
    browser.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []}, session=page.s)
    page.run_until("%s >= 2" % count("CallView"), 20)
    idle(3)
    page.eval("history.back(); 1")
    check("the browser's back on level 1 goes back to the level selection",
          page.run_until("%s >= 3" % count("LevelScreen"), 20), str(page.eval(scenes)))


def damage_data(served, pack, work):
    """A copy of the page whose .data has the loading screen's background overwritten with
    garbage and its "Loading" text left out, and a pack copy with the same two faults.
    (damaged name, missing name, pack copy) or None."""
    with open(os.path.join(served, "index.js")) as f:
        js = f.read()
    damaged, missing = "LoadingScreen.png", "LoadingText.png"
    entry = lambda name: re.search(r'\{"filename":\s*"/pack/%s",\s*"start":\s*(\d+),\s*"end":\s*(\d+)\},?'
                                   % re.escape(name), js)
    m, gone = entry(damaged), entry(missing)
    if not m or not gone:
        return None
    start, end = int(m.group(1)), int(m.group(2))
    with open(os.path.join(served, "index.data"), "rb") as f:
        data = bytearray(f.read())
    garbage = bytes((i * 37 + 11) & 255 for i in range(end - start))
    data[start:end] = garbage
    with open(os.path.join(served, "damaged.data"), "wb") as f:
        f.write(data)
    with open(os.path.join(served, "damaged.js"), "w") as f:
        f.write((js[:gone.start()] + js[gone.end():]).replace("index.data", "damaged.data"))
    with open(os.path.join(served, "index.html")) as f:
        html = f.read()
    with open(os.path.join(served, "damaged.html"), "w") as f:
        f.write(html.replace("s.src = 'index.js'", "s.src = 'damaged.js'"))
    copy = os.path.join(work, "damaged-pack")
    shutil.copytree(pack, copy)
    with open(os.path.join(copy, damaged), "wb") as f:
        f.write(garbage)
    os.remove(os.path.join(copy, missing))
    return damaged, missing, copy


def bench(args, server, work):
    """Wall time from navigation to the first frame on the page, against the desktop runner's
    start to its first frame (its --script of one 'quit' line), medians of three."""
    import statistics
    web_times, desk_times = [], []
    for _ in range(3):
        browser = cdp.Browser(WIDTH, HEIGHT)
        try:
            s = browser.open_page()
            t0 = time.monotonic()
            browser.send("Page.navigate", {"url": server.url("index.html?seed=1&size=%dx%d" % (WIDTH, HEIGHT))},
                         session=s)
            while not browser.evaluate(s, "(Module.marigoldTrace || []).some(l => l.indexOf('\"scene\"') >= 0)"):
                time.sleep(0.005)
            web_times.append(time.monotonic() - t0)
        finally:
            browser.close()
        q = os.path.join(work, "quit.script")
        with open(q, "w") as f:
            f.write("quit\n")
        t0 = time.monotonic()
        desktop_run(args.runner, os.path.join(work, "bench-desktop"), script=q)
        desk_times.append(time.monotonic() - t0)
    w, d = statistics.median(web_times), statistics.median(desk_times)
    with open(args.bench, "w") as f:
        json.dump({"web_first_frame_s": w, "desktop_first_frame_s": d, "ratio": w / d}, f)
    print("   first frame: web %.3f s, desktop %.3f s, ratio %.1f" % (w, d, w / d))


if __name__ == "__main__":
    sys.exit(main())
