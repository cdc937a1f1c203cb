#!/usr/bin/env python3
"""Makes a built site a release: writes its service worker, SITE/sw.js, headed by the release's name,
made from the content of every file (and the worker's own code), and the files the worker keeps for
offline play, each with its digest: all but the page under its second name (index.html is "./"),
the translations (it keeps those the page reads, and knows their digests too) and the manifest and
icons for a home screen (the browser fetches those itself, when the page is added to one). A new
release is a new sw.js, which is how browsers learn of it; the digests let the worker refuse a
file of another release, as a server mid-copy serves.

usage: seal_site.py SITE WORKER   WORKER: the compiled service worker (web/build/src/sw.js)
"""
import hashlib
import json
import os
import re
import sys

NOT_KEPT = re.compile(r"index\.html|sw\.js|data/i18n/.*|manifest\.webmanifest|icons/tavimo-(192|512)\.png")


def main():
    site, worker = sys.argv[1], sys.argv[2]
    with open(worker, encoding="utf-8") as f:
        code = f.read()
    files = sorted(
        os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
        for folder, _, names in os.walk(site)
        for name in names
    )
    files = [name for name in files if name != "sw.js"]
    content = hashlib.sha256()
    digests = {}
    for name in files:
        with open(os.path.join(site, name), "rb") as f:
            body = f.read()
        content.update(name.encode() + b"\0" + body)
        digests[name] = digest(body)
    content.update(code.encode())
    kept = {"./": digests["index.html"]}
    kept.update((name, digests[name]) for name in files if not NOT_KEPT.fullmatch(name))
    languages = {name: digests[name] for name in files if name.startswith("data/i18n/")}
    code = re.sub(r'^"use strict";\n?', "", code)
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write('"use strict";\n')
        f.write(f"const TAVIMO_CACHE = {json.dumps('tavimo-' + content.hexdigest()[:16])};\n")
        f.write(f"const TAVIMO_FILES = {json.dumps(kept, separators=(',', ':'))};\n")
        f.write(f"const TAVIMO_LANGUAGES = {json.dumps(languages, separators=(',', ':'))};\n")
        f.write(code)


def digest(body):
    """The first 64 bits of a file's SHA-256, in hexadecimal: what the worker checks it by (enough
    to tell one release's file from another's)."""
    return hashlib.sha256(body).hexdigest()[:16]


if __name__ == "__main__":
    main()
