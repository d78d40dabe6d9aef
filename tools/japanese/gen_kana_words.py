#!/usr/bin/env python3
"""Generates the kana word trie and the kana romanisation table
(text/japanese/KanaWords.h) as linked binary data.

Source (committed in tools/japanese/)
  words.tsv  words of mecab-ipadic 2.7.0-20070801+main-3
             (BSD-3-Clause-with-ICOT-term); the readings of the rows of
             class "place" and "org" are the words of the trie

Kana codes
  A full-width katakana's distance from U+30A0 (1-90), 91 for U+30FC, 92 for
  U+30A0; the digits 0-9 (ASCII or full-width) are 93-102. A reading with
  any other character, or longer than 35 codes, is left out.

Trie (one node per word, depth first)
  node: 3 bytes parent offset (big-endian, 0 for a root), 1 byte shared
  length t (codes in common with the parent's word), 1 byte label length L,
  L bytes label. A node's word is the longest word of its subtree; the other
  words of the subtree hang below it grouped by where they part from it
  (shared length k, next code), each group under its own longest word, and
  the words that are prefixes of it are label-less children (t = their
  length). Children follow their parent in decreasing shared length; at one
  shared length the labelled groups come before the label-less child. The
  trie begins with 3 bytes holding the offset of its last node, an empty
  root.

Layout of the blob (little-endian words)
  header  4 x u32: "QVKW", version 1, trie bytes, romaji units
  trie    its bytes, padded with zeros to a multiple of 4
  roots   103 x u32: the root of the words beginning with code 1..103 (0: none)
  roots2  81 x 81 + 7 x u32: entry (a-1)*81 + (b-1), the node at which the
          words beginning with codes a, b (1..80) start: the root of a when
          its word continues with b, else the root's child of shared length
          1 whose label begins with b (0: none)
  index   102 x u16: start of each code's romaji records
  romaji  the romaji records: the number of one-follower and of
          two-follower variants; the two-follower records (first follower
          - 1, second follower - 1, length, romaji units); the one-follower
          records (follower - 1, length, romaji); the default (length,
          romaji)

Usage
  gen_kana_words.py --source DIR --output BLOB --stub CPP
Python 3 standard library.
"""

import argparse
import hashlib
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_japanese_lexicon import write_if_changed  # noqa: E402

VERSION = 1
MAX_LABEL = 35


def code_of(ch):
    cp = ord(ch)
    if 0x30A1 <= cp <= 0x30FA:
        return cp - 0x30A0
    if 0x3041 <= cp <= 0x3096:
        return cp - 0x3040
    if cp == 0x30FC:
        return 91
    if cp == 0x30A0:
        return 92
    if 0x30 <= cp <= 0x39:
        return 93 + cp - 0x30
    if 0xFF10 <= cp <= 0xFF19:
        return 93 + cp - 0xFF10
    return 0


def load(source):
    words = set()
    with open(os.path.join(source, "words.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 3 or parts[2] not in ("place", "org"):
                continue
            codes = tuple(code_of(ch) for ch in parts[1])
            if not codes or 0 in codes or len(codes) > MAX_LABEL:
                continue
            words.add(codes)
    return sorted(words)


def common(a, b):
    n = min(len(a), len(b))
    i = 0
    while i < n and a[i] == b[i]:
        i += 1
    return i


def longest(group):
    # The longest word; among equals the first in code order.
    return min(group, key=lambda w: (-len(w), w))


class Writer:
    def __init__(self):
        self.out = bytearray(b"\0\0\0")

    def node(self, parent, t, label):
        off = len(self.out)
        if off >= 1 << 24:
            sys.exit("gen_kana_words: the trie outgrows 24-bit offsets")
        self.out += struct.pack(">I", parent)[1:]
        self.out += bytes([t, len(label)]) + bytes(label)
        return off

    def subtree(self, word, t, parent, others):
        off = self.node(parent, t, word[t:])
        prefixes = []
        groups = {}
        for u in others:
            k = common(word, u)
            if k == len(u):
                prefixes.append(u)
            else:
                groups.setdefault((k, u[k]), []).append(u)
        # Decreasing shared length; labelled groups before the prefix word.
        order = [(k, 0, nxt) for (k, nxt) in groups] + [(len(u), 1, 0) for u in prefixes]
        order.sort(key=lambda e: (-e[0], e[1], e[2]))
        for k, kind, nxt in order:
            if kind == 1:
                self.node(off, k, ())
                continue
            group = groups[(k, nxt)]
            head = longest(group)
            self.subtree(head, k, off, [u for u in group if u != head])
        return off


def build_trie(words):
    w = Writer()
    by_first = {}
    for word in words:
        by_first.setdefault(word[0], []).append(word)
    roots = [0] * 103
    roots2 = [0] * (81 * 81 + 7)
    for c in sorted(by_first):
        group = by_first[c]
        head = longest(group)
        roots[c - 1] = w.subtree(head, 0, 0, [u for u in group if u != head])
    last = len(w.out)
    w.node(0, 0, ())
    w.out[0:3] = struct.pack(">I", last)[1:]
    trie = bytes(w.out)
    # roots2 from the trie itself.
    for a in range(1, 81):
        r = roots[a - 1]
        if r == 0:
            continue
        label = trie[r + 5:r + 5 + trie[r + 4]]
        if len(label) >= 2 and label[1] <= 80:
            roots2[(a - 1) * 81 + (label[1] - 1)] = r
        o = r + 5 + len(label)
        while o < len(trie):
            parent = int.from_bytes(trie[o:o + 3], "big")
            if parent < r or parent == 0:
                break
            t, n = trie[o + 3], trie[o + 4]
            if parent == r and t == 1 and n > 0 and trie[o + 5] <= 80:
                b = trie[o + 5]
                if roots2[(a - 1) * 81 + (b - 1)] == 0:
                    roots2[(a - 1) * 81 + (b - 1)] = o
            o += 5 + n
    return trie, roots, roots2


# Romanisation ---------------------------------------------------------------

KANA = ("ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトド"
        "ナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴヵヶ"
        "ヷヸヹヺ")
CODE = {ch: i + 1 for i, ch in enumerate(KANA)}
assert CODE["ヺ"] == 90 and CODE["ン"] == 83

DEFAULTS = dict(zip(
    KANA,
    "A A I I U U E E O O KA GA KI GI KU GU KE GE KO GO SA ZA SHI JI SU ZU SE ZE SO ZO "
    "TA DA CHI JI - TSU ZU TE DE TO DO NA NI NU NE NO HA BA PA HI BI PI FU BU PU HE BE PE "
    "HO BO PO MA MI MU ME MO YA YA YU YU YO YO RA RI RU RE RO WA WA WI WE WO N VU KA KE "
    "VA VI VE VO".split()))
DEFAULTS["ッ"] = ""

O_LONG = "\u014C"
U_LONG = "\u016A"

# The kana that take a small ya, yu, yo, and the consonant they give.
YOON = {"キ": "KY", "ギ": "GY", "シ": "SH", "ジ": "J", "チ": "CH", "ニ": "NY", "ヒ": "HY",
        "ビ": "BY", "ピ": "PY", "ミ": "MY", "リ": "RY"}
O_COLUMN = "コゴソゾトドノホボポモョヨロ"
SOKUON = {"カ": "KKA", "キ": "KKI", "ク": "KKU", "ケ": "KKE", "コ": "KKO", "サ": "SSA",
          "シ": "SSHI", "ス": "SSU", "セ": "SSE", "ソ": "SSO", "タ": "TTA", "チ": "TCHI",
          "ツ": "TTSU", "テ": "TTE", "ト": "TTO", "パ": "PPA", "ピ": "PPI", "プ": "PPU",
          "ペ": "PPE", "ポ": "PPO"}


def romaji_rules():
    one = {}   # code -> list of (follower, romaji)
    two = {}   # code -> list of (f1, f2, romaji)

    def add1(k, f, r):
        one.setdefault(CODE[k], []).append((CODE[f], r))

    def add2(k, f1, f2, r):
        two.setdefault(CODE[k], []).append((CODE[f1], CODE[f2], r))

    for k, c in YOON.items():
        for small, v in (("ャ", "A"), ("ュ", "U"), ("ョ", "O")):
            add1(k, small, c + v)
        for f1, f2, v in (("ュ", "ゥ", U_LONG), ("ュ", "ウ", U_LONG),
                          ("ョ", "ゥ", O_LONG), ("ョ", "ウ", O_LONG)):
            add2(k, f1, f2, c + v)
    for k in O_COLUMN:
        for f in "ゥウ":
            add1(k, f, DEFAULTS[k][:-1] + O_LONG)
    for k in "ォオ":
        for f in "ゥウォオ":
            add1(k, f, O_LONG)
    for f, r in SOKUON.items():
        add1("ッ", f, r)
    for f in "ァアィイゥウェエォオ":
        add1("ン", f, "N'" + DEFAULTS[f])
    for f in "ャュョヤユヨ":
        add1("ン", f, "N'" + DEFAULTS[f])
    for f1, f2, r in (("キ", "ャ", "KKYA"), ("キ", "ュ", "KKYU"), ("キ", "ョ", "KKYO"),
                      ("シ", "ャ", "SSHA"), ("シ", "ュ", "SSHU"), ("シ", "ョ", "SSHO"),
                      ("チ", "ャ", "TCHA"), ("チ", "ュ", "TCHU"), ("チ", "ョ", "TCHO"),
                      ("ピ", "ャ", "PPYA"), ("ピ", "ュ", "PPYU"), ("ピ", "ョ", "PPYO")):
        add2("ッ", f1, f2, r)
    for f1, r in (("コ", "KK"), ("ソ", "SS"), ("ト", "TT"), ("ポ", "PP")):
        for f2 in "ゥウ":
            add2("ッ", f1, f2, r + O_LONG)
    for f1 in "ォオ":
        for f2 in "ゥウォオ":
            add2("ン", f1, f2, "N'" + O_LONG)
    for f1 in "ョヨ":
        for f2 in "ゥウ":
            add2("ン", f1, f2, "N'Y" + O_LONG)
    # ン before a long yu reads as ン before a long yo does.
    for f2 in "ゥウ":
        add2("ン", "ュ", f2, "N'Y" + U_LONG)
    return one, two


def romaji_table():
    one, two = romaji_rules()
    index = []
    units = []

    def text(r):
        units.append(len(r))
        units.extend(ord(ch) for ch in r)

    for c in range(1, 103):
        index.append(len(units))
        ones, twos = one.get(c, []), two.get(c, [])
        units += [len(ones), len(twos)]
        for f1, f2, r in twos:
            units += [f1 - 1, f2 - 1]
            text(r)
        for f, r in ones:
            units.append(f - 1)
            text(r)
        if c <= 90:
            text(DEFAULTS[KANA[c - 1]])
        elif c == 91:
            text("")
        elif c == 92:
            text("0")
        else:
            text(str(c - 93))
    return index, units


STUB = """// Generated by tools/japanese/gen_kana_words.py. Do not edit.
// Links the kana word trie and romanisation table (%(name)s) into the
// library as read-only data.
asm(".section .rodata.qv_kana_words,\\"a\\",@progbits\\n"
    ".balign 16\\n"
    ".globl qv_kana_words_data\\n"
    ".hidden qv_kana_words_data\\n"
    "qv_kana_words_data:\\n"
    "qv_kana_words_data_%(digest)s:\\n"
    ".incbin \\"%(path)s\\"\\n"
    ".globl qv_kana_words_data_end\\n"
    ".hidden qv_kana_words_data_end\\n"
    "qv_kana_words_data_end:\\n"
    ".byte 0\\n"
    ".previous\\n");
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--stub", required=True)
    args = parser.parse_args()
    words = load(args.source)
    trie, roots, roots2 = build_trie(words)
    index, units = romaji_table()
    blob = bytearray(b"QVKW")
    blob += struct.pack("<III", VERSION, len(trie), len(units))
    blob += trie + b"\0" * (-len(trie) % 4)
    blob += struct.pack("<%dI" % len(roots), *roots)
    blob += struct.pack("<%dI" % len(roots2), *roots2)
    blob += struct.pack("<%dH" % len(index), *index)
    blob += struct.pack("<%dH" % len(units), *units)
    blob = bytes(blob)
    write_if_changed(args.output, blob)
    digest = hashlib.sha256(blob).hexdigest()[:16]
    path = os.path.abspath(args.output).replace("\\", "\\\\").replace('"', '\\"')
    write_if_changed(args.stub, (STUB % {"name": os.path.basename(args.output),
                                         "digest": digest, "path": path}).encode())
    print("gen_kana_words: %d words, trie %d bytes, romaji %d units"
          % (len(words), len(trie), len(units)))


if __name__ == "__main__":
    main()
