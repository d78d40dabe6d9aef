#!/usr/bin/env python3
"""Extracts the Japanese words with their katakana readings from Debian's
mecab-ipadic 2.7.0-20070801+main-3 into tools/japanese/ (run once; the output
is committed, so the build needs neither the package nor the network).

Source
  The package's Noun*.csv, Prefix.csv, Suffix.csv and Symbol.csv
  (/usr/share/mecab/dic/ipadic/, EUC-JP; fields: surface, left id, right
  id, cost, part of speech x 6, conjugation x 2, base form, reading,
  pronunciation). Get it with `apt-get download mecab-ipadic` and pass the
  .deb, or the folder of an installed or unpacked package.

Output (UTF-8)
  words.tsv           surface <TAB> reading <TAB> class, sorted by surface;
                      per surface the reading of its lowest-cost row (the
                      first such row on a tie); class "place" for
                      Noun.place.csv, "org" for Noun.org.csv, else "other"
                      (place wins over org, org over other, when a surface is
                      in several files). Surfaces of 1 to 27 UTF-16 units
                      whose reading is full-width katakana (with U+30FB and
                      U+30FC) only.
  LICENSE-mecab-ipadic.txt  the package's copyright file.

Usage
  extract_japanese_words.py --package DEB_OR_DIR [--output DIR]
Python 3 standard library and dpkg-deb (for a .deb).
"""

import argparse
import csv
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

VERSION = "2.7.0-20070801+main-3"
KATAKANA = re.compile("^[\u30A1-\u30FA\u30FB\u30FC]+$")
RANK = {"place": 2, "org": 1, "other": 0}


def files_of(folder):
    dic = os.path.join(folder, "usr/share/mecab/dic/ipadic")
    if not os.path.isdir(dic):
        dic = folder
    names = sorted(glob.glob(os.path.join(dic, "Noun*.csv")))
    names += [os.path.join(dic, n) for n in ("Prefix.csv", "Suffix.csv", "Symbol.csv")]
    missing = [n for n in names if not os.path.exists(n)]
    if missing or len(names) < 5:
        sys.exit(f"mecab-ipadic files missing in {dic}: {missing}")
    copyright_file = None
    for c in (os.path.join(folder, "usr/share/doc/mecab-ipadic/copyright"),
              "/usr/share/doc/mecab-ipadic/copyright"):
        if os.path.exists(c):
            copyright_file = c
            break
    return names, copyright_file


def class_of(path):
    base = os.path.basename(path)
    if base == "Noun.place.csv":
        return "place"
    if base == "Noun.org.csv":
        return "org"
    return "other"


def extract(names):
    best = {}  # surface -> (cost, order, reading, class)
    order = 0
    for path in names:
        cls = class_of(path)
        with open(path, encoding="euc_jp", errors="strict", newline="") as f:
            for row in csv.reader(f):
                order += 1
                if len(row) < 12:
                    continue
                surface, cost, reading = row[0], int(row[3]), row[11]
                units = len(surface.encode("utf-16-le")) // 2
                if not 1 <= units <= 27 or not KATAKANA.match(reading):
                    continue
                old = best.get(surface)
                if old is None:
                    best[surface] = (cost, order, reading, cls)
                    continue
                top_cls = cls if RANK[cls] > RANK[old[3]] else old[3]
                if cost < old[0]:
                    best[surface] = (cost, order, reading, top_cls)
                else:
                    best[surface] = (old[0], old[1], old[2], top_cls)
    return best


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--package", required=True)
    parser.add_argument("--output", default=os.path.dirname(os.path.abspath(__file__)))
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        folder = args.package
        if os.path.isfile(folder):
            subprocess.run(["dpkg-deb", "-x", folder, tmp], check=True)
            folder = tmp
        names, copyright_file = files_of(folder)
        best = extract(names)
        with open(os.path.join(args.output, "words.tsv"), "w", encoding="utf-8") as out:
            out.write(f"# mecab-ipadic {VERSION}: surface, reading, class\n")
            for surface in sorted(best):
                _, _, reading, cls = best[surface]
                out.write(f"{surface}\t{reading}\t{cls}\n")
        if copyright_file:
            shutil.copyfile(copyright_file, os.path.join(args.output, "LICENSE-mecab-ipadic.txt"))
    print(f"{len(best)} words", file=sys.stderr)


if __name__ == "__main__":
    main()
