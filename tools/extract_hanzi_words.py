#!/usr/bin/env python3
"""Extracts the Chinese word lists of HanziWordDictionary into tools/hanzi/.

Run once by hand when the sources change (the build reads only the committed
files and needs no network). The sources are pinned:

  python3-jieba 0.42.1-3 (Debian; copyright "License: Expat"): the words of
      jieba/dict.txt, most frequent first (the dictionary generator drops the
      rarest from the end when the trie would grow past its bound).
  china-division 2.7.0 (npm; package.json "license": "MIT", its LICENSE
      file WTFPL): the names of dist/provinces.csv, cities.csv, areas.csv
      and streets.csv.

Kept are words of 1 to 23 characters, all in the Basic Multilingual Plane,
that begin with an ideograph. Writes:

  jieba_words.txt      one word a line, descending frequency
  division_names.tsv   class (hex) TAB name: 0x2 the province-level names,
                       0x10000 the prefecture-level names, each with its short
                       form (河北省 and 河北); the placeholder rows 市辖区,
                       省直辖县级行政区划 and 自治区直辖县级行政区划 are left out
  division_words.txt   the county-level and township-level names (class 0)
  LICENSE-jieba.txt, LICENSE-china-division.txt  the packages' licence texts

Usage: extract_hanzi_words.py [--out DIR]   (needs apt-get and npm)
"""
import argparse
import csv
import glob
import os
import shutil
import subprocess
import tempfile

JIEBA = "python3-jieba=0.42.1-3"
DIVISION = "china-division@2.7.0"
PLACEHOLDERS = {"市辖区", "县", "省直辖县级行政区划", "自治区直辖县级行政区划"}

# Suffixes of administrative names, longest first; what remains is the short
# form. Ethnic names before 自治州/自治区 are stripped as well.
SUFFIXES = ["特别行政区", "自治区", "自治州", "地区", "省", "市", "盟"]
ETHNIC = ["维吾尔", "壮族", "回族", "朝鲜族", "土家族", "苗族", "侗族", "布依族", "彝族",
          "哈尼族", "傣族", "白族", "景颇族", "傈僳族", "藏族", "羌族", "蒙古族", "蒙古",
          "哈萨克", "柯尔克孜"]


def is_ideograph(ch):
    cp = ord(ch)
    return 0x3400 <= cp <= 0x9FFF or 0xF900 <= cp <= 0xFAFF


def usable(word):
    return (1 <= len(word) <= 23 and all(ord(c) <= 0xFFFF for c in word)
            and is_ideograph(word[0]))


def short_form(name):
    for suffix in SUFFIXES:
        if name.endswith(suffix) and len(name) > len(suffix) + 1:
            short = name[:-len(suffix)]
            changed = True
            while changed:
                changed = False
                for ethnic in ETHNIC:
                    if short.endswith(ethnic) and len(short) > len(ethnic) + 1:
                        short = short[:-len(ethnic)]
                        changed = True
            return short
    return None


def names(path):
    with open(path, encoding="utf-8") as f:
        return [row["name"].strip() for row in csv.DictReader(f)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(here, "hanzi"))
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["apt-get", "download", JIEBA], cwd=tmp, check=True)
        subprocess.run(["npm", "pack", DIVISION], cwd=tmp, check=True,
                       stdout=subprocess.DEVNULL)
        deb = glob.glob(os.path.join(tmp, "python3-jieba_*.deb"))[0]
        subprocess.run(["dpkg", "-x", deb, os.path.join(tmp, "deb")], check=True)
        tgz = glob.glob(os.path.join(tmp, "china-division-*.tgz"))[0]
        subprocess.run(["tar", "xzf", tgz, "-C", tmp], check=True)
        dist = os.path.join(tmp, "package", "dist")

        rows = []
        with open(os.path.join(tmp, "deb/usr/lib/python3/dist-packages/jieba/dict.txt"),
                  encoding="utf-8") as f:
            for order, line in enumerate(f):
                parts = line.split()
                if len(parts) >= 2 and usable(parts[0]):
                    rows.append((-int(parts[1]), order, parts[0]))
        rows.sort()
        seen = set()
        with open(os.path.join(args.out, "jieba_words.txt"), "w", encoding="utf-8") as f:
            for _, _, word in rows:
                if word not in seen:
                    seen.add(word)
                    f.write(word + "\n")

        classes = {}
        for file, cls in (("provinces.csv", 0x2), ("cities.csv", 0x10000)):
            for name in names(os.path.join(dist, file)):
                if name in PLACEHOLDERS:
                    continue
                for form in (name, short_form(name)):
                    if form and usable(form):
                        classes[form] = classes.get(form, 0) | cls
        with open(os.path.join(args.out, "division_names.tsv"), "w", encoding="utf-8") as f:
            for name in sorted(classes):
                f.write("0x%X\t%s\n" % (classes[name], name))
        words = set()
        for file in ("areas.csv", "streets.csv"):
            words.update(n for n in names(os.path.join(dist, file)) if usable(n))
        with open(os.path.join(args.out, "division_words.txt"), "w", encoding="utf-8") as f:
            for word in sorted(words - set(classes)):
                f.write(word + "\n")

        shutil.copyfile(os.path.join(tmp, "deb/usr/share/doc/python3-jieba/copyright"),
                        os.path.join(args.out, "LICENSE-jieba.txt"))
        shutil.copyfile(os.path.join(tmp, "package", "LICENSE"),
                        os.path.join(args.out, "LICENSE-china-division.txt"))


if __name__ == "__main__":
    main()
