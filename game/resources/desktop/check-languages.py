#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the built desktop entry and metainfo in every language of the game.

    check-languages.py DESKTOP METAINFO LANGUAGE...

The .po files beside this script must list exactly the game's languages, be
translated whole and hold every text the templates have now (po/update makes
them so); each language's menu entry and metainfo must carry the name, the
summary and the same keywords, so that a search finds the game in the menu
and in the software centre alike.
"""

import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

HERE = Path(__file__).resolve().parent
PO = HERE / "po"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def msgids(po_file):
    """The live msgids of a .po or .pot file (no header, no obsolete ones)."""
    text = po_file.read_text(encoding="utf-8")
    ids = set()
    for block in text.split("\n\n"):
        lines = [line for line in block.splitlines() if not line.startswith("#")]
        joined = "\n".join(lines)
        match = re.search(r'^msgid ((?:".*"\n?)+)', joined, re.MULTILINE)
        if match:
            msgid = "".join(re.findall(r'"(.*)"', match.group(1)))
            if msgid:
                ids.add(msgid)
    return ids


def desktop_entry(path):
    values = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if "=" in line and not line.startswith("#"):
            key, _, value = line.partition("=")
            values[key] = value
    return values


def keywords(text):
    return {word for word in text.split(";") if word}


def main():
    desktop_file, metainfo_file, *languages = sys.argv[1:]
    faults = []

    linguas = [line.strip() for line in (PO / "LINGUAS").read_text().splitlines()
               if line.strip() and not line.startswith("#")]
    if sorted(linguas) != sorted(languages):
        faults.append(f"po/LINGUAS lists {linguas}, the game speaks {languages}")

    with tempfile.TemporaryDirectory() as work:
        fresh = Path(work) / "fresh.pot"
        subprocess.run(["sh", str(PO / "update"), str(fresh)], check=True)
        current = msgids(fresh)
    if msgids(PO / "tallyhop-desktop.pot") != current:
        faults.append("po/tallyhop-desktop.pot is not the templates' texts: run make translations")
    for language in linguas:
        po = PO / f"{language}.po"
        if msgids(po) != current:
            faults.append(f"po/{language}.po does not hold the templates' texts: run make translations")
        check = subprocess.run(["msgfmt", "--check", "--statistics", "-o", "/dev/null", str(po)],
                               capture_output=True, text=True)
        if check.returncode != 0 or not re.fullmatch(r"\d+ translated messages?\.\n", check.stderr):
            faults.append(f"po/{language}.po: {check.stderr.strip()}")

    entry = desktop_entry(Path(desktop_file))
    root = ET.parse(metainfo_file).getroot()

    def texts(tag):
        return {element.get(XML_LANG, ""): (element.text or "").strip()
                for element in root.iter(tag)}

    names, summaries = texts("name"), texts("summary")
    meta_keywords = {}
    for element in root.iter("keyword"):
        meta_keywords.setdefault(element.get(XML_LANG, ""), set()).add(element.text.strip())
    for language in [""] + languages:
        suffix = f"[{language}]" if language else ""
        shown = language or "English"
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            if not entry.get(key + suffix):
                faults.append(f"desktop entry: no {key}{suffix}")
        if names.get(language) != entry.get("Name" + suffix):
            faults.append(f"{shown}: metainfo name {names.get(language)!r}, desktop entry "
                          f"{entry.get('Name' + suffix)!r}")
        if summaries.get(language) != entry.get("Comment" + suffix):
            faults.append(f"{shown}: metainfo summary {summaries.get(language)!r}, desktop entry "
                          f"comment {entry.get('Comment' + suffix)!r}")
        desktop_words = keywords(entry.get("Keywords" + suffix, ""))
        if meta_keywords.get(language, set()) != desktop_words:
            faults.append(f"{shown}: metainfo keywords {sorted(meta_keywords.get(language, set()))}, "
                          f"desktop entry {sorted(desktop_words)}")

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
