#!/usr/bin/env python3
"""Minifies the page's style sheets in place, as the page writes them: it drops the comments and
the white space that means nothing (runs of it, and what stands beside { } ; , and >), and leaves
everything else as it is, so that no rule it does not know (a cascade layer, a container query)
is lost or reordered. A space next to a colon or a + stays: in a selector it may be a combinator.
A comment that says why a style some supported browsers lack is safe ("browsers: ...") stays as
its first word, where web/tools/check_browsers.mjs looks for it; its reason is in the source.

usage: minify_css.py SHEET...
"""
import re
import sys


def minified(css, sheet):
    css = re.sub(r"/\*(.*?)\*/", lambda c: "/*browsers:*/" if c[1].strip().startswith("browsers:") else "", css, flags=re.S)
    if re.search(r"([\"'])[^\"']*\s[^\"']*\1", css):
        sys.exit(f"{sheet}: a string holds white space, which this minifier would change")
    css = re.sub(r"\s+", " ", css)
    return re.sub(r"\s*([{};,>])\s*", r"\1", css).strip()


def main():
    for sheet in sys.argv[1:]:
        with open(sheet, encoding="utf-8") as f:
            css = f.read()
        with open(sheet, "w", encoding="utf-8") as f:
            f.write(minified(css, sheet))


if __name__ == "__main__":
    main()
