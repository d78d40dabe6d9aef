#!/usr/bin/env python3
"""Generates JapaneseReadingDictionary: Japanese words with their katakana
readings, found through a minimal perfect hash, as linked binary data.

Source (committed in tools/japanese/)
  words.tsv          words of mecab-ipadic 2.7.0-20070801+main-3
                     (BSD-3-Clause-with-ICOT-term), extracted by
                     extract_japanese_words.py
  special_words.tsv  the engine's own words; they win over words.tsv

Hash (as text/passes/JapaneseReadingDictionary.cpp reads it)
  key = the word in UTF-16LE, 2 to 54 bytes. state[0..7] = seed (salt x
  0x9E3779B9, salt 4 first: 0x78DDE6E4); BlockHash256(key, state);
  slot = (state[0] & 0x3FFFF) ^ Displacement[Index[state[1] & 0x3FFFF]];
  entry = slot + 1, at most the entry count. A key is present when
  length8[e] = its byte length, check32[e] = PearsonHash32Full(key) and
  check16[e] = (PearsonHash16(key) ^ length) & 0xFFFF. Spare entries (the
  table is a little larger than the word count) match no key. Keys whose 36
  hash bits clash with an earlier key's are dropped and counted.

Key filter
  2^21 bits, the bit KeyFilterSlot(key) (base/KeyFilter.h: the length, the
  first three and last two bytes) set for every key: a clear bit proves a
  key absent before it is hashed. The longest-word lookup tries up to 27
  windows per character, nearly all of them no word.

Layout (little-endian, 4-byte aligned sections)
  header   8 x u32: "QVJR", version 1, entry count n, seed, pool units,
           word count, dropped keys, key filter bits (0: no filter)
  index    2^18 u8
  displace 256 u32
  length8  n + 1 u8 (padded)
  check16  n + 1 u16 (padded)
  check32  n + 1 u32
  entries  n + 1 u32: reading offset in units << 8 | reading length in units
  pool     UTF-16 units of the readings (padded to 8 bytes)
  filter   2^bits / 64 u64 words of the key filter

Usage
  gen_japanese_readings.py --source DIR --output BLOB --stub CPP --notice TXT
Python 3 standard library (and tools/gen_word_tables.py).
"""

import argparse
import hashlib
import os
import struct
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import gen_word_tables  # noqa: E402

VERSION = 1
TAB_BITS = 18
FILTER_BITS = 21
FIRST_SALT = 4
MASK = 0xFFFFFFFF
CHECK_WORDS = {"東京都": "トウキョウト", "北海道": "ホッカイドウ",
               "札幌市中央区": "サッポロシチュウオウク", "一丁目": "01チョウメ"}


def read_tsv(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            rows.append(line.split("\t"))
    return rows


def load(source):
    words = {}
    for surface, reading, _cls in read_tsv(os.path.join(source, "words.tsv")):
        words[surface] = reading
    for surface, reading, _cls in read_tsv(os.path.join(source, "special_words.tsv")):
        words[surface] = reading
    usable = {}
    for surface, reading in words.items():
        key = surface.encode("utf-16-le")
        if 2 <= len(key) <= 54 and 1 <= len(reading) <= 255:
            usable[key] = reading
    return usable


def pearson32_full(hashes, key):
    l3 = l13 = l59 = l101 = 0
    for c in key:
        l3 = hashes.b[3][l3 + c]
        l13 = hashes.b[13][l13 + c]
        l59 = hashes.b[59][l59 + c]
        l101 = hashes.b[101][l101 + c]
    return (l3 << 24) | (l59 << 16) | (l13 << 8) | l101


def drop_clashes(keys, seed):
    low = (1 << TAB_BITS) - 1
    seen = set()
    kept, dropped = [], 0
    for k in keys:
        st = gen_word_tables.block_hash256(k, seed)
        sig = (st[1] & low, st[0] & low)
        if sig in seen:
            dropped += 1
            continue
        seen.add(sig)
        kept.append(k)
    return kept, dropped


def build(hashes, words):
    keys = sorted(words)
    seed = (FIRST_SALT * 0x9E3779B9) & MASK
    keys, dropped = drop_clashes(keys, seed)
    t = gen_word_tables.build_lexicon_table(hashes, keys, "block", {"check32", "length8"},
                                            tab_bits=TAB_BITS, first_salt=FIRST_SALT)
    if t.seed != seed:
        sys.exit("gen_japanese_readings: the table needs another salt than the clash test")
    n = t.n
    check32 = [0xFFFFFFFF] * (n + 1)
    check32[0] = 0
    entries = [0] * (n + 1)
    pool = []
    offset_of = {}
    for k, e in t.entry.items():
        check32[e] = pearson32_full(hashes, k)
        reading = words[k]
        if reading not in offset_of:
            offset_of[reading] = len(pool)
            pool.extend(reading.encode("utf-16-le")[i] | reading.encode("utf-16-le")[i + 1] << 8
                        for i in range(0, len(reading.encode("utf-16-le")), 2))
        units = len(reading.encode("utf-16-le")) // 2
        entries[e] = offset_of[reading] << 8 | units
    if len(pool) >= 1 << 24:
        sys.exit("gen_japanese_readings: reading pool too large")

    def pad(b):
        return b + b"\0" * (-len(b) % 4)

    blob = bytearray(struct.pack("<4s7I", b"QVJR", VERSION, n, t.seed, len(pool), len(keys),
                                 dropped, FILTER_BITS))
    blob += bytes(t.tab)
    blob += struct.pack("<256I", *t.scramble)
    blob += pad(bytes(t.length8))
    blob += pad(struct.pack("<%dH" % (n + 1), *t.check16))
    blob += struct.pack("<%dI" % (n + 1), *check32)
    blob += struct.pack("<%dI" % (n + 1), *entries)
    blob += pad(struct.pack("<%dH" % len(pool), *pool))
    blob += b"\0" * (-len(blob) % 8)
    words_of_filter = gen_word_tables.key_filter(keys, FILTER_BITS)
    blob += struct.pack("<%dQ" % len(words_of_filter), *words_of_filter)
    stats = {"entries": n, "words": len(keys), "dropped": dropped, "pool": len(pool),
             "seed": t.seed, "bytes": len(blob)}
    return bytes(blob), stats, t


def check(hashes, t, words):
    for surface, reading in CHECK_WORDS.items():
        key = surface.encode("utf-16-le")
        e = gen_word_tables.lexicon_candidate(hashes, t, key)
        if e == 0 or t.entry.get(key) != e or words.get(key) != reading:
            sys.exit(f"gen_japanese_readings: {surface} does not read {reading}")
    if len(t.tab) != 1 << TAB_BITS or max(t.tab) > 255 or len(t.scramble) != 256:
        sys.exit("gen_japanese_readings: unexpected table shape")


STUB = """// Generated by tools/japanese/gen_japanese_readings.py. Do not edit.
// Links the Japanese reading dictionary (%(name)s) into the library as
// read-only data.
asm(".section .rodata.qv_japanese_readings,\\"a\\",@progbits\\n"
    ".balign 16\\n"
    ".globl qv_japanese_reading_data\\n"
    ".hidden qv_japanese_reading_data\\n"
    "qv_japanese_reading_data:\\n"
    "qv_japanese_reading_data_%(digest)s:\\n"
    ".incbin \\"%(path)s\\"\\n"
    ".globl qv_japanese_reading_data_end\\n"
    ".hidden qv_japanese_reading_data_end\\n"
    "qv_japanese_reading_data_end:\\n"
    ".byte 0\\n"
    ".previous\\n");
"""


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--stub", required=True)
    parser.add_argument("--notice", required=True)
    args = parser.parse_args()
    started = time.time()
    root = os.path.dirname(os.path.dirname(HERE))
    hashes = gen_word_tables.Hashes(root)
    words = load(args.source)
    blob, stats, t = build(hashes, words)
    check(hashes, t, words)
    write_if_changed(args.output, blob)
    digest = hashlib.sha256(blob).hexdigest()[:16]
    path = os.path.abspath(args.output).replace("\\", "\\\\").replace('"', '\\"')
    write_if_changed(args.stub, (STUB % {"name": os.path.basename(args.output),
                                         "digest": digest, "path": path}).encode())
    notice = [
        "Sources of the Japanese reading dictionary (JapaneseReadingDictionary)", "",
        "mecab-ipadic 2.7.0-20070801+main-3 (Debian): License: BSD-3-Clause-with-ICOT-term",
        "  licence text: tools/japanese/LICENSE-mecab-ipadic.txt",
        "  Copyright 2000, 2001, 2002, 2003 Nara Institute of Science and Technology.",
        "  All Rights Reserved.", "",
        "entries %(entries)d, words %(words)d (%(dropped)d clashing keys dropped), "
        "reading pool %(pool)d units, blob %(bytes)d bytes, seed 0x%(seed)08X" % stats,
        "generated in %.1f s" % (time.time() - started), ""]
    write_if_changed(args.notice, "\n".join(notice).encode())


if __name__ == "__main__":
    main()
