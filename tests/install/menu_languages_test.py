#!/usr/bin/env python3
"""The menu and the software centre speak to every locale the language the program speaks to it.

Installs the build into a temporary folder, asks the installed program which translation it
chooses for each locale glibc knows (it names it in the message it prints when there is no
display), and looks the desktop entry's texts up with GLib and the metainfo's with AppStream, as
the desktop's menu and software centre do, for that locale. Each must be the chosen
translation's text, or the English one where the program speaks English.

usage: menu_languages_test.py BUILD_DIR TRANSLATIONS_DIR
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import gi

gi.require_version("AppStream", "1.0")
from gi.repository import AppStream, Gio, GLib  # noqa: E402

NO_DISPLAY = ("Tavimo needs a graphical display, and none was found: neither DISPLAY nor "
              "WAYLAND_DISPLAY is set.")
GROUP = "Desktop Entry"
ENTRY_KEYS = ("GenericName", "Comment", "Keywords")


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def no_display_texts(translations):
    """Each translation's words for the missing display, mapped to the translation's name."""
    texts = {NO_DISPLAY: ""}
    for ts in sorted(Path(translations).glob("tavimo_*.ts")):
        language = ts.stem.removeprefix("tavimo_")
        for message in ET.parse(ts).iter("message"):
            if message.findtext("source") == NO_DISPLAY:
                text = message.findtext("translation")
                if text in texts:
                    fail(f"{language} and {texts[text] or 'English'} say the same: cannot tell them apart")
                texts[text] = language
    return texts


def glibc_locales():
    """The locales glibc can make, by name without their character set: de_DE, sr_RS@latin."""
    supported = Path("/usr/share/i18n/SUPPORTED")
    if not supported.exists():
        fail(f"{supported} is missing (the locales package)")
    names = set()
    for line in supported.read_text().splitlines():
        if line.strip():
            name = line.split()[0]
            base, _, modifier = name.partition("@")
            names.add(base.split(".")[0] + (f"@{modifier}" if modifier else ""))
    return sorted(names)


def chosen_translation(program, locale, texts):
    """The translation the installed program speaks to the locale ('' for English)."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE")
           and not k.startswith("LC_")}
    env["LANG"] = f"{locale}.UTF-8" if "@" not in locale else locale.replace("@", ".UTF-8@")
    done = subprocess.run([program], env=env, capture_output=True, text=True, timeout=30)
    said = (done.stderr + done.stdout).strip()
    if said not in texts:
        fail(f"{locale}: the program said {said!r}, no translation's words for a missing display")
    return texts[said]


def main():
    build, translations = sys.argv[1], sys.argv[2]
    texts = no_display_texts(translations)
    with tempfile.TemporaryDirectory() as root:
        subprocess.run(["cmake", "--install", build], env={**os.environ, "DESTDIR": root},
                       check=True, stdout=subprocess.DEVNULL)
        prefix = next(Path(root).rglob("libexec/tavimo/Tavimo")).parents[2]
        program = str(prefix / "libexec/tavimo/Tavimo")

        # A menu loads only the current locale's keys; kept all, each locale's lookup is the same.
        entry = GLib.KeyFile()
        entry.load_from_file(str(prefix / "share/applications/org.tavimo.Tavimo.desktop"),
                             GLib.KeyFileFlags.KEEP_TRANSLATIONS)
        metadata = AppStream.Metadata()
        metadata.set_locale("ALL")  # keep every translation, to look each locale up in turn
        metadata.parse_file(Gio.File.new_for_path(
            str(prefix / "share/metainfo/org.tavimo.Tavimo.metainfo.xml")), AppStream.FormatKind.XML)
        component = metadata.get_component()
        # What is written for each translation, to tell AppStream's choice by: the summary, and
        # the description's paragraph with its white space as AppStream's markup has it.
        lang = "{http://www.w3.org/XML/1998/namespace}lang"
        root_element = ET.parse(prefix / "share/metainfo/org.tavimo.Tavimo.metainfo.xml").getroot()

        def written_in(translation):
            def text(path):
                for element in root_element.iterfind(path):
                    if element.get(lang, "") == translation:
                        return " ".join(element.text.split())
                return None
            return {"summary": text("summary"), "description": text("description/p")}

        locales = glibc_locales()
        with ThreadPoolExecutor(4) as pool:
            chosen = dict(zip(locales, pool.map(
                lambda locale: chosen_translation(program, locale, texts), locales)))
        for must in ("es_MX", "es_US", "pt_PT", "tl_PH", "zh_HK", "de_DE", "en_US"):
            if must not in chosen:
                fail(f"glibc's list of locales lacks {must}")

        written = {t: written_in(t) for t in set(chosen.values())}
        faults = []
        for locale, translation in chosen.items():
            for key in ENTRY_KEYS:
                menu = entry.get_locale_string(GROUP, key, locale)
                wanted = entry.get_value(GROUP, f"{key}[{translation}]" if translation else key)
                if menu != wanted:
                    faults.append(f"{locale} (the program speaks {translation or 'English'}): "
                                  f"the menu's {key} is {menu!r}, not {wanted!r}")
            component.set_active_locale(locale)
            shown = {"summary": component.get_summary(),
                     "description": " ".join(component.get_description().split())}
            for name, text in written[translation].items():
                if text is None:
                    faults.append(f"{locale}: the metainfo has no {name} in {translation}")
                elif text != shown[name] if name == "summary" else text not in shown[name]:
                    faults.append(f"{locale} (the program speaks {translation or 'English'}): "
                                  f"the software centre's {name} is not the one written for it: "
                                  f"{shown[name][:70]!r}")
        for fault in faults:
            print(f"FAIL: {fault}")
        spoken = sum(1 for t in chosen.values() if t)
        print(f"{len(chosen)} locales ({spoken} spoken to in a translation): "
              f"{len(chosen) - len({f.split(' ')[0] for f in faults})} shown their language in the "
              f"menu and the software centre")
        sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
