#!/usr/bin/env python3
"""Turns the desktop program's own sources into the web page's data, so that nothing is kept twice:
the main window's form (unitmain.ui) gives each control's place, size, look and English texts, and
each translations/tavimo_<language>.ts gives that language's texts.

usage: gen_data.py ROOT OUT   writes OUT/layout.json, OUT/i18n/<language>.json, OUT/languages.json
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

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


def main():
    root, out = sys.argv[1], sys.argv[2]
    os.makedirs(os.path.join(out, "i18n"), exist_ok=True)
    with open(os.path.join(out, "layout.json"), "w", encoding="utf-8") as f:
        json.dump(layout(os.path.join(root, "src/ui/unitmain.ui")), f, ensure_ascii=False, indent=1)
    languages = []
    folder = os.path.join(root, "translations")
    for name in sorted(os.listdir(folder)):
        if name.startswith("tavimo_") and name.endswith(".ts"):
            language, entries = texts(os.path.join(folder, name))
            languages.append(language)
            with open(os.path.join(out, "i18n", f"{language}.json"), "w", encoding="utf-8") as f:
                json.dump(entries, f, ensure_ascii=False, separators=(",", ":"))
    with open(os.path.join(out, "languages.json"), "w", encoding="utf-8") as f:
        json.dump(languages, f)


if __name__ == "__main__":
    main()
