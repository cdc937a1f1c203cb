#!/usr/bin/env python3
"""Lighthouse's figures for the built site, served as the page's tests serve it, in Debian's
Chromium: its four scores and the load figures behind the performance score, with its own
settings (a phone on a slow network, the processor slowed 4 times), median of RUNS runs. Prints
rows of the README's table.

usage: lighthouse.py ROOT [RUNS]   ROOT: the source tree (the site is ROOT/build-web/site)
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading

CATEGORIES = [("performance", "performance"), ("accessibility", "accessibility"),
              ("best-practices", "best practices"), ("seo", "SEO")]
AUDITS = [("total-blocking-time", "total blocking time"),
          ("first-contentful-paint", "first contentful paint"),
          ("largest-contentful-paint", "largest contentful paint"),
          ("max-potential-fid", "longest task (max potential first input delay)")]


def main():
    root = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    web = os.path.join(root, "web")
    server = subprocess.Popen(
        [sys.executable, os.path.join(web, "tests/e2e/servesite.py"), os.path.join(root, "build-web/site")],
        stdout=subprocess.PIPE, text=True)
    try:
        url = f"http://127.0.0.1:{server.stdout.readline().strip()}/"
        threading.Thread(target=server.stdout.read, daemon=True).start()  # its log, unread
        reports = []
        with tempfile.TemporaryDirectory() as folder:
            for run in range(runs):
                out = os.path.join(folder, f"{run}.json")
                subprocess.run(
                    ["npx", "lighthouse", url, "--quiet", "--output=json", f"--output-path={out}",
                     "--chrome-flags=--headless=new --no-sandbox"],
                    cwd=web, check=True, env={**os.environ, "CHROME_PATH": os.environ.get("TAVIMO_CHROMIUM", "/usr/bin/chromium")})
                with open(out, encoding="utf-8") as f:
                    reports.append(json.load(f))
    finally:
        server.kill()
    for key, name in CATEGORIES:
        scores = [round(r["categories"][key]["score"] * 100) for r in reports]
        print(f"| Lighthouse {name} score (median of {runs}; each: {', '.join(map(str, scores))}) "
              f"| {statistics.median_low(scores)} | 100 |")
    for key, name in AUDITS:
        values = [r["audits"][key]["numericValue"] for r in reports]
        print(f"| Lighthouse {name} (median of {runs}) | {statistics.median_low(values):.0f} ms | |")


if __name__ == "__main__":
    main()
