#!/usr/bin/env python3
"""Generates the firm-word tables of the firm-name comparison
(usa/checks/FirmWordTables.h): the firm-word table (key length, 16-bit check
and standard form per position) and the firm stop-word set, each behind a
minimal perfect hash.

Sources (authored plain data, tools/usa/firm_words/):
  firm_words.tsv          key, tab, standard form
  stop_words.txt          one stop word a line
  replacement_words.txt   the standard forms a key may have, in byte order

A lookup reads
    h = lookup2(key, seed)   (the whole key, its length mixed in)
    p = ((h >> shift) ^ D[h & (B - 1)]) + 1
and accepts p when p <= N, the stored length equals the key's and the
stored check equals len(key) ^ pearson16(key). Firm words: seed 0xa4a6104e,
512 buckets, shift 23, 16-bit displacements; stop words: seed 0x3c6ef372,
64 buckets, shift 26, 8-bit displacements.

The generator refuses: a key outside 1 to 12 letters and digits (stop words
2 to 12), a key given twice, a standard form that is not a listed
replacement word, a key that is a replacement word or a stop word, two keys the fixed
seed cannot separate (same bucket and base), and a table whose keys do not
each reach a position of their own. It checks the fifteen one-character
keys' standard forms and the stop words that are standard forms too.

Usage: gen_firm_words.py --root SOURCE_DIR --output FILE [--counts]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from gen_match_tables import c_array, perfect_hash  # noqa: E402
from gen_word_tables import Hashes  # noqa: E402

WORD_SEED, WORD_BUCKETS, WORD_SHIFT = 0xA4A6104E, 512, 23
STOP_SEED, STOP_BUCKETS, STOP_SHIFT = 0x3C6EF372, 64, 26

ONE_CHARACTER_FORMS = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE",
                       "NORTH", "SOUTH", "EAST", "WEST", "FIRST", "TENTH"}
STOP_FORMS = {"AGENCY", "ASSOCIATION", "ATTORNEY", "COUNTY", "ELECTRIC", "ENTERPRISE", "ESTATE",
              "FAMILY", "FOUNDATION", "INVESTMENT", "LIMITED", "OFFICE", "PRODUCTIONS",
              "PROPERTY", "REALTY", "RESTAURANT", "SALES", "SERVICE", "SERVICES", "STATE",
              "STREET", "TRUST", "WEST"}


def lines(path):
    with open(path, encoding="ascii") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                yield n, line


def valid_key(k, shortest):
    return shortest <= len(k) <= 12 and all(c.isdigit() or "A" <= c <= "Z" for c in k)


def load(root):
    base = os.path.join(root, "tools", "usa", "firm_words")
    listed = [w for _, w in lines(os.path.join(base, "replacement_words.txt"))]
    if listed != sorted(listed) or len(set(listed)) != len(listed):
        sys.exit("replacement_words.txt: not in byte order or a word twice")
    listed = set(listed)
    words = {}
    for n, line in lines(os.path.join(base, "firm_words.tsv")):
        parts = line.split("\t")
        if len(parts) != 2 or not valid_key(parts[0], 1):
            sys.exit(f"firm_words.tsv:{n}: not a key and a standard form: {line!r}")
        key, form = parts
        if key in words:
            sys.exit(f"firm_words.tsv:{n}: key {key} given twice")
        if form not in listed:
            sys.exit(f"firm_words.tsv:{n}: {form} is not a replacement word")
        if key in listed:
            sys.exit(f"firm_words.tsv:{n}: key {key} is itself a replacement word")
        words[key] = form
    for key, form in words.items():
        if len(key) == 1 and form not in ONE_CHARACTER_FORMS:
            sys.exit(f"one-character key {key} has the standard form {form}")
    stops = []
    for n, w in lines(os.path.join(base, "stop_words.txt")):
        if not valid_key(w, 2) or w in stops:
            sys.exit(f"stop_words.txt:{n}: not a stop word or given twice: {w!r}")
        stops.append(w)
    for key in words:
        if key in stops:
            sys.exit(f"key {key} is a stop word too: the stop word would never be reached")
    forms = set(words.values())
    missing = STOP_FORMS - set(stops)
    if missing:
        sys.exit(f"stop words missing: {sorted(missing)}")
    return words, stops, forms


def separate(hashes, keys, seed, buckets, shift, what):
    seen = {}
    for k in keys:
        h = hashes.lookup2(k.encode("ascii"), seed)
        at = (h & (buckets - 1), h >> shift)
        if at in seen:
            sys.exit(f"{what}: {seen[at]} and {k} share bucket and base; drop one")
        seen[at] = k


def build(hashes, keys, seed, buckets, shift, dbits, what):
    separate(hashes, keys, seed, buckets, shift, what)
    placed = perfect_hash(hashes, keys, seed, buckets, shift, dbits, tries=20)
    if placed is None:
        sys.exit(f"{what}: no placement found")
    table, check, ids, _ = placed
    lengths = [0] * (len(keys) + 1)
    for k, p in ids.items():
        lengths[p] = len(k)
    return table, check, ids, lengths


def generate(root, output, counts):
    hashes = Hashes(root)
    words, stops, forms = load(root)
    keys = sorted(words)
    wd, wc, wids, wl = build(hashes, keys, WORD_SEED, WORD_BUCKETS, WORD_SHIFT, 11, "firm words")
    sd, sc, _, sl = build(hashes, stops, STOP_SEED, STOP_BUCKETS, STOP_SHIFT, 8, "stop words")
    replacements = [""] * (len(keys) + 1)
    for k, p in wids.items():
        replacements[p] = words[k]
    text = [
        "// Generated by tools/usa/gen_firm_words.py from tools/usa/firm_words/; do not edit.",
        '#include "usa/checks/FirmWordTables.h"',
        "",
        "namespace QV::FirmWordTables {",
        "",
        f"const std::uint32_t kWordCount = {len(keys)};",
        c_array("std::uint16_t", "kWordDisplacements", wd),
        c_array("std::uint8_t", "kWordLengths", wl),
        c_array("std::uint16_t", "kWordChecks", wc),
        f"const char* const kWordReplacements[{len(replacements)}] = {{",
    ]
    text += [f'    "{r}",' for r in replacements]
    text += [
        "};",
        "",
        f"const std::uint32_t kStopWordCount = {len(stops)};",
        c_array("std::uint8_t", "kStopWordDisplacements", sd),
        c_array("std::uint8_t", "kStopWordLengths", sl),
        c_array("std::uint16_t", "kStopWordChecks", sc),
        "",
        "}  // namespace QV::FirmWordTables",
        "",
    ]
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, "w", encoding="ascii") as f:
        f.write("\n".join(text))
    if counts:
        by_length = {}
        for k in keys:
            by_length[len(k)] = by_length.get(len(k), 0) + 1
        print(f"firm words: {len(keys)} keys {dict(sorted(by_length.items()))}, "
              f"{len(forms)} standard forms, largest displacement {max(wd)}")
        print(f"stop words: {len(stops)}, {len(STOP_FORMS & forms)} of them standard forms")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--output", required=True)
    ap.add_argument("--counts", action="store_true")
    args = ap.parse_args()
    generate(args.root, args.output, args.counts)


if __name__ == "__main__":
    main()
