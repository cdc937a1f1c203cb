#!/usr/bin/env python3
"""Turns the desktop program's own sources into the web page's data, so that nothing is kept twice:
the main window's form (unitmain.ui) gives each control's place, size, look and English texts, and
each translations/tavimo_<language>.ts gives that language's texts.

usage: gen_data.py ROOT SITE   writes SITE/data/layout.json, SITE/data/i18n/<language>.json and
                               SITE/data/languages.json, puts the message for a page that
                               cannot start, in every language, into SITE/app/failed.js and in
                               English into SITE/index.html (for when no script runs), and the
                               window's colour, the core's, into the page, its style sheets and
                               its manifest
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET
from html import escape as html_escape

CSS_KEYS = ("font-size", "color", "text-decoration")


def layout(ui_path):
    form = ET.parse(ui_path)
    # The window itself opens maximised, up to its largest size: that is the page's design.
    largest = form.find("widget[@name='TfrmMain']/property[@name='maximumSize']/size")
    controls = {"TfrmMain": {"x": 0, "y": 0, **{key.tag: int(key.text) for key in largest}}}
    for widget in form.iter("widget"):
        rect = widget.find("property[@name='geometry']/rect")
        if rect is None or widget.get("name") == "TfrmMain":
            continue
        control = {key.tag: int(key.text) for key in rect}
        for prop in ("text", "accessibleName"):
            node = widget.find(f"property[@name='{prop}']/string")
            if node is not None:
                control[prop] = node.text or ""
        sheet = widget.find("property[@name='styleSheet']/string")
        if sheet is not None:
            for key, value in re.findall(r"([a-z-]+)\s*:\s*([^;]+);", sheet.text or ""):
                if key in CSS_KEYS:
                    control.setdefault("css", {})[key] = value.strip()
        controls[widget.get("name")] = control
    return controls


def texts(ts_path):
    root = ET.parse(ts_path).getroot()
    language = os.path.basename(ts_path)[len("tavimo_"):-len(".ts")]
    entries = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            value = forms if message.get("numerus") == "yes" else (translation.text or "")
            if value:
                entries.setdefault(name, {})[source] = value
    return language, entries


def core_text(texts_h, name):
    """The English of one of the core's texts (src/core/texts.h), its string pieces joined."""
    with open(texts_h, encoding="utf-8") as f:
        found = re.search(name + r'\s*=\s*TAVIMO_TEXT\(\s*"[^"]*",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)', f.read())
    if not found:
        sys.exit(f"{texts_h}: no {name}")
    return "".join(json.loads(piece) for piece in re.findall(r'"(?:[^"\\]|\\.)*"', found.group(1)))


def fill_stalled_text(page, english):
    """The page's own message for when none of its scripts runs, in English: no script chooses."""
    with open(page, encoding="utf-8") as f:
        html = f.read()
    empty = '<p id="stalled" role="alert" lang="en"></p>'
    if html.count(empty) != 1:
        sys.exit(f"{page}: no single '{empty}' to fill")
    with open(page, "w", encoding="utf-8") as f:
        f.write(html.replace(empty, empty.replace("></p>", f">{html_escape(english)}</p>")))


def fill_failed_texts(script, english, all_entries):
    """The page says it cannot start in the player's language even when no other file loads: each
    language's words and direction go into the script that says it, English under ""."""
    table = {"": [english, "ltr"]}
    for language, entries in all_entries.items():
        quiz = entries.get("Quiz", {})
        rtl = entries.get("QGuiApplication", {}).get("QT_LAYOUT_DIRECTION") == "RTL"
        table[language] = [quiz.get(english, english), "rtl" if rtl else "ltr"]
    with open(script, encoding="utf-8") as f:
        code = f.read()
    placeholder = "const kFailedTexts = {};"
    if code.count(placeholder) != 1:
        sys.exit(f"{script}: no single '{placeholder}' to fill")
    filled = json.dumps(table, ensure_ascii=False, separators=(",", ":"))
    with open(script, "w", encoding="utf-8") as f:
        f.write(code.replace(placeholder, f"const kFailedTexts = {filled};"))


# What the page's files say in place of the window's colour.
WINDOW_COLOUR = "#window-colour"
WINDOW_COLOUR_FILES = ("index.html", "splash.css", "style.css", "manifest.webmanifest")


def window_colour(root):
    """The cream behind the clock and the splash, as the core defines it for the desktop program
    (kWindowColour in src/core/clockgeometry.h), written #rrggbb."""
    path = os.path.join(root, "src/core/clockgeometry.h")
    with open(path, encoding="utf-8") as f:
        found = re.search(r"kWindowColour\s*\{\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\}", f.read())
    if not found:
        sys.exit(f"{path}: no kWindowColour")
    return "#" + "".join(f"{int(part):02x}" for part in found.groups())


def fill_window_colour(root, site):
    colour = window_colour(root)
    for name in WINDOW_COLOUR_FILES:
        path = os.path.join(site, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if WINDOW_COLOUR not in text:
            sys.exit(f"{path}: no {WINDOW_COLOUR} to fill")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace(WINDOW_COLOUR, colour))


def main():
    root, site = sys.argv[1], sys.argv[2]
    out = os.path.join(site, "data")
    os.makedirs(os.path.join(out, "i18n"), exist_ok=True)
    with open(os.path.join(out, "layout.json"), "w", encoding="utf-8") as f:
        json.dump(layout(os.path.join(root, "src/ui/unitmain.ui")), f, ensure_ascii=False, indent=1)
    languages = []
    all_entries = {}
    folder = os.path.join(root, "translations")
    for name in sorted(os.listdir(folder)):
        if name.startswith("tavimo_") and name.endswith(".ts"):
            language, entries = texts(os.path.join(folder, name))
            languages.append(language)
            all_entries[language] = entries
            with open(os.path.join(out, "i18n", f"{language}.json"), "w", encoding="utf-8") as f:
                json.dump(entries, f, ensure_ascii=False, separators=(",", ":"))
    with open(os.path.join(out, "languages.json"), "w", encoding="utf-8") as f:
        json.dump(languages, f)
    failed = core_text(os.path.join(root, "src/core/texts.h"), "kPageFailedText")
    fill_failed_texts(os.path.join(site, "app", "failed.js"), failed, all_entries)
    fill_stalled_text(os.path.join(site, "index.html"), failed)
    fill_window_colour(root, site)


if __name__ == "__main__":
    main()
