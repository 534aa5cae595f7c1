#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every message of the application has a finished translation in every
language, the desktop entry and metainfo are translated into each, and so
is every heading of the user guide (docs/guide-headings.tsv).

The messages are found afresh by lupdate in the sources (so a new tr() or
translate() call without a translation fails here), then looked up in each
translations/vexor_<language>.ts. Run by CTest (tests/ui/CMakeLists.txt)."""
import argparse
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(ts_path):
    """(context, source) -> the translation element, for every message."""
    found = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message.find("translation")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--translations", required=True)
    parser.add_argument("--desktop", required=True)
    parser.add_argument("--metainfo", required=True)
    parser.add_argument("--guide", required=True)
    parser.add_argument("--headings", required=True)
    parser.add_argument("languages", nargs="+")
    args = parser.parse_args()
    problems = []

    with tempfile.TemporaryDirectory() as work:
        fresh = pathlib.Path(work) / "fresh.ts"
        subprocess.run([args.lupdate, "-silent", "-locations", "none", args.sources, "-ts", str(fresh)], check=True)
        wanted = messages(fresh)
    if not wanted:
        problems.append("lupdate found no message in " + args.sources)

    for language in args.languages:
        ts = pathlib.Path(args.translations) / f"vexor_{language}.ts"
        have = messages(ts) if ts.exists() else {}
        if not ts.exists():
            problems.append(f"{ts} is missing")
        for key in wanted:
            translation = have.get(key)
            if translation is None:
                problems.append(f"{language}: no entry for {key}")
            elif translation.get("type") is not None or not (translation.text or "").strip():
                problems.append(f"{language}: {key} is not translated ({translation.get('type') or 'empty'})")
            elif key[1].count("%1") != (translation.text or "").count("%1"):
                problems.append(f"{language}: {key} does not keep its %1")

    desktop = pathlib.Path(args.desktop).read_text(encoding="utf-8").splitlines()
    for language in args.languages:
        for key in ("GenericName", "Comment", "Keywords"):
            if not any(line.startswith(f"{key}[{language}]=") and len(line) > len(key) + len(language) + 3
                       for line in desktop):
                problems.append(f"desktop entry: no {key}[{language}]")

    meta = ET.parse(args.metainfo).getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    english_paragraphs = [p for p in meta.find("description") if p.get(lang) is None]
    for language in args.languages:
        if not [s for s in meta.findall("summary") if s.get(lang) == language]:
            problems.append(f"metainfo: no summary in {language}")
        translated = [p for p in meta.find("description") if p.get(lang) == language]
        if len(translated) != len(english_paragraphs):
            problems.append(f"metainfo: {len(translated)} of {len(english_paragraphs)} paragraphs in {language}")

    headings, fenced = [], False
    for line in pathlib.Path(args.guide).read_text(encoding="utf-8").splitlines():
        if line.startswith("```"):
            fenced = not fenced
        elif not fenced and line.startswith("#"):
            headings.append(line.lstrip("#").strip())
    translated_headings = {}
    for line in pathlib.Path(args.headings).read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            language, english, translation = line.split("\t")
            translated_headings[(language, english)] = translation.strip()
    if not headings:
        problems.append("the guide has no heading")
    for language in args.languages:
        for heading in headings:
            if not translated_headings.get((language, heading)):
                problems.append(f"guide: the heading {heading!r} has no translation in {language}")

    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"{len(wanted)} messages, {len(args.languages)} languages: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
