#!/usr/bin/env python3
"""Generates JapaneseWordLexicon: the Japanese place and organisation words,
stored as prefix nodes reached through a minimal perfect hash, as linked
binary data.

Source (committed in tools/japanese/)
  words.tsv          words of mecab-ipadic 2.7.0-20070801+main-3
                     (BSD-3-Clause-with-ICOT-term); the rows of class "place"
                     and "org" are taken
  special_words.tsv  the engine's own words (class "place" or "org" taken)

Nodes
  A node stands for a prefix P of one or two characters, or for a longer
  prefix at which words part: its word value (the value of the word equal
  to P, 0 for none) and one continuation: the longest word W that extends P,
  stored as its tail W - P and its value. Every other word that extends P
  and parts from that tail after m characters has a node for P plus those m
  characters (P plus its next character when m is 0). Values are 1 up to
  2^20 - 1 in the order of the sorted words. Words are 1 to 27 characters of
  the Basic Multilingual Plane.

Hash (as text/japanese/JapaneseWordLexicon.cpp reads it)
  h = lookup2(UTF-16LE of the prefix, seed salt x 0x9E3779B9, salt 262
  first: 0xECC69356); index = (h >> 18) ^ D[G[h & 0x7FFF]]; G is 32,768
  bytes, D 256 words; an index not below the node count is no node. Spare
  indexes hold empty nodes (key unit 0, which no text matches). Prefixes
  whose hash bits clash with an earlier one's are dropped and counted.

Layout (little-endian)
  header  8 x u32: "QVJL", version 1, node count, seed, block count,
          word count, dropped prefixes, 0
  G       32,768 u8
  D       256 u32
  blocks  block count x (u32 first node, u32 node count, u32 byte offset of
          the block from the blob start, u32 byte size)
  each block: node count x u32 byte offsets into its pool (ascending), then
          the pool; a node: u16 key unit 1, u16 key unit 2 (0: one
          character), u16 word value low bits, u8 (word value bits 16-19 |
          continuation bits 16-19 << 4), u8 continuation bits 8-15, u8
          continuation bits 0-7, u8 twice the tail length L, L x u16 tail

Usage
  gen_japanese_lexicon.py --source DIR --output BLOB --stub CPP --notice TXT
Python 3 standard library (and tools/gen_word_tables.py).
"""

import argparse
import hashlib
import os
import random
import struct
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import gen_word_tables  # noqa: E402

VERSION = 1
FIRST_SALT = 262
BLOCK = 30000
MAX_VALUE = (1 << 20) - 1
CHECK_WORDS = ("東京都", "北海道", "札幌市中央区", "大阪")


def read_tsv(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                yield line.split("\t")


def load(source):
    words = set()
    for name in ("words.tsv", "special_words.tsv"):
        for surface, _reading, cls in read_tsv(os.path.join(source, name)):
            if cls in ("place", "org") and 1 <= len(surface) <= 27 and \
                    all(ord(c) <= 0xFFFF for c in surface):
                words.add(surface)
    ordered = sorted(words)
    if len(ordered) > MAX_VALUE:
        sys.exit("gen_japanese_lexicon: too many words for 20-bit values")
    return {w: i + 1 for i, w in enumerate(ordered)}


def common(a, b):
    n = 0
    while n < len(a) and n < len(b) and a[n] == b[n]:
        n += 1
    return n


def build_nodes(values):
    """prefix -> (word value, continuation value, tail)."""
    words = sorted(values)
    nodes = {}
    pending = set()
    for w in words:
        pending.add(w[:2] if len(w) >= 2 else w)
    # Words extending a prefix are a contiguous run of the sorted list.
    import bisect

    def extending(p):
        lo = bisect.bisect_right(words, p)
        hi = bisect.bisect_left(words, p + "\uffff")
        return words[lo:hi]

    while pending:
        p = pending.pop()
        if p in nodes:
            continue
        v = values.get(p, 0)
        if len(p) == 1:
            nodes[p] = (v, 0, "")
            continue
        ext = [w for w in extending(p) if len(w) > len(p)]
        if not ext:
            nodes[p] = (v, 0, "")
            continue
        longest = max(ext, key=lambda w: (len(w), w))
        tail = longest[len(p):]
        nodes[p] = (v, values[longest], tail)
        for w in ext:
            if w == longest:
                continue
            m = common(w[len(p):], tail)
            q = p + tail[:m] if m > 0 else p + w[len(p)]
            if q not in nodes:
                pending.add(q)
    return nodes


def pack_node(p, v, c, tail):
    k1 = ord(p[0])
    k2 = ord(p[1]) if len(p) > 1 else 0
    return struct.pack("<HHHBBBB", k1, k2, v & 0xFFFF, (v >> 16) | (c >> 16) << 4,
                       (c >> 8) & 0xFF, c & 0xFF, 2 * len(tail)) + \
        b"".join(struct.pack("<H", ord(ch)) for ch in tail)


def build(hashes, values):
    nodes = build_nodes(values)
    keys = {p.encode("utf-16-le"): p for p in nodes}
    ordered = sorted(keys)
    rng = random.Random(7)
    seed = (FIRST_SALT * 0x9E3779B9) & 0xFFFFFFFF
    buckets = {}
    dropped = []
    for k in ordered:
        h = hashes.lookup2(k, seed)
        bucket = buckets.setdefault(h & 0x7FFF, {})
        if (h >> 18) in bucket:
            dropped.append(k)
            continue
        bucket[h >> 18] = k
    # Two per cent of spare nodes let the placement succeed at once.
    size = len(ordered) - len(dropped)
    size += size // 50
    for _ in range(20):
        placed = gen_word_tables._place(buckets, size, 0x7FFF, False, 1 << 32, rng)
        if placed is not None:
            break
        size += size // 100
    else:
        sys.exit("gen_japanese_lexicon: no displacement table")
    slot_of, g, d = placed
    if len(d) > 256 or max(g) > 255:
        sys.exit("gen_japanese_lexicon: more than 256 displacements")
    d = list(d) + [0] * (256 - len(d))
    empty = b"\0" * 10
    packed = [empty] * size
    for k, slot in slot_of.items():
        p = keys[k]
        v, c, tail = nodes[p]
        packed[slot] = pack_node(p, v, c, tail)
    blocks = [(i, min(BLOCK, size - i)) for i in range(0, size, BLOCK)]
    header_size = 32 + 32768 + 1024 + 16 * len(blocks)
    body = bytearray()
    table = []
    offset = header_size
    for first, count in blocks:
        pool = bytearray()
        offsets = []
        for node in packed[first:first + count]:
            offsets.append(len(pool))
            pool += node
        while len(pool) % 4:
            pool += b"\0"
        data = struct.pack("<%dI" % count, *offsets) + bytes(pool)
        table.append((first, count, offset, len(data)))
        body += data
        offset += len(data)
    blob = bytearray(struct.pack("<4s7I", b"QVJL", VERSION, size, seed, len(blocks),
                                 len(values), len(dropped), 0))
    blob += bytes(g)
    blob += struct.pack("<256I", *d)
    for t in table:
        blob += struct.pack("<4I", *t)
    blob += body
    stats = {"nodes": size, "used": len(slot_of), "words": len(values), "dropped": len(dropped),
             "seed": seed, "bytes": len(blob), "blocks": len(blocks),
             "longest_tail": max(len(t) for _, _, t in nodes.values())}
    return bytes(blob), stats, nodes, seed, g, d, slot_of, keys


STUB = """// Generated by tools/japanese/gen_japanese_lexicon.py. Do not edit.
// Links the Japanese word lexicon (%(name)s) into the library as read-only
// data.
asm(".section .rodata.qv_japanese_lexicon,\\"a\\",@progbits\\n"
    ".balign 16\\n"
    ".globl qv_japanese_lexicon_data\\n"
    ".hidden qv_japanese_lexicon_data\\n"
    "qv_japanese_lexicon_data:\\n"
    "qv_japanese_lexicon_data_%(digest)s:\\n"
    ".incbin \\"%(path)s\\"\\n"
    ".globl qv_japanese_lexicon_data_end\\n"
    ".hidden qv_japanese_lexicon_data_end\\n"
    "qv_japanese_lexicon_data_end:\\n"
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
    values = load(args.source)
    for w in CHECK_WORDS:
        if w not in values:
            sys.exit(f"gen_japanese_lexicon: {w} is missing")
    blob, stats, *_ = build(hashes, values)
    write_if_changed(args.output, blob)
    digest = hashlib.sha256(blob).hexdigest()[:16]
    path = os.path.abspath(args.output).replace("\\", "\\\\").replace('"', '\\"')
    write_if_changed(args.stub, (STUB % {"name": os.path.basename(args.output),
                                         "digest": digest, "path": path}).encode())
    notice = [
        "Sources of the Japanese word lexicon (JapaneseWordLexicon)", "",
        "mecab-ipadic 2.7.0-20070801+main-3 (Debian): License: BSD-3-Clause-with-ICOT-term",
        "  licence text: tools/japanese/LICENSE-mecab-ipadic.txt", "",
        "words %(words)d, nodes %(nodes)d (%(used)d used, %(dropped)d clashing prefixes "
        "dropped), blocks %(blocks)d, longest tail %(longest_tail)d, blob %(bytes)d bytes, "
        "seed 0x%(seed)08X" % stats,
        "generated in %.1f s" % (time.time() - started), ""]
    write_if_changed(args.notice, "\n".join(notice).encode())


if __name__ == "__main__":
    main()
