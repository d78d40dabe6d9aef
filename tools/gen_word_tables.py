#!/usr/bin/env python3
"""Generates the built-in perfect-hash word tables of the text area.

  entities  text/tables/EntityNameTableData.h (committed; --check compares): the
            entity names that filter 6 decodes and the (code, name) rows that
            filter 1 encodes with. Source: the XML forms of the ISO 8879
            entity sets in Debian's sgml-data package, with the corrections
            the engine requires (CORRECTED_CODES, EXTRA_ROWS, DUPLICATE_ROWS).
  unsplit   UnsplitWordTableData.cpp (build time): the words the word
            splitting keeps whole; source tools/unsplit_words.txt (authored).
  regions   RegionNameTableData.cpp (build time): ISO 3166-2 subdivision
            names of Debian's iso-codes and their translations (its message
            catalogues) and the further names of tools/lexicon/region_names.tsv,
            keyed by normalised name + ISO3 code, with their
            region records and name pools.
  countries CountryWordTableData.cpp (build time): ISO 3166-1 names and
            their translations in the languages of the country-name tables
            and in each country's own languages (iso-codes' message
            catalogues; tools/lexicon/sources/country-languages.tsv), and the
            further names of
            tools/lexicon/country_words.tsv; no code and no key under four
            characters.

Every table is a perfect hash over keys of 1 to 28 bytes:
  h = lookup2(key, seed); index = (h >> shift) ^ D[G[h & lowmask]]
  (the entity table has no G: index = (h >> 24) ^ D[h & 0xFF]); id = index + 1
and stores per id the check values C16 = length ^ PearsonHash16(key) and
C32 = PearsonHash32(key). Slots without a key hold checks that no key can
produce (C16 0xFFFF: the additive Pearson lane stays below 101; C32
0xFFFFFFFF: its first lane stays below 3), so they are never found.

Usage: gen_word_tables.py TABLE --root SOURCE_DIR --output FILE [--check]
"""
import argparse
import gettext
import glob
import json
import os
import random
import re
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_latin_base_letters  # noqa: E402

MASK = 0xFFFFFFFF
MAX_KEY = 28

# --- Hash functions (as base/Hash.cpp) -------------------------------------


def load_pearson(root):
    text = open(os.path.join(root, "base/HashPearsonTables.h"), encoding="ascii").read()
    text = re.sub(r"//[^\n]*", "", text)
    tables = {}
    for name in ("PearsonTableA", "PearsonTableB"):
        m = re.search(name + r"\s*=\s*\{\{?(.*?)\}", text, re.S)
        values = [int(v, 0) for v in re.findall(r"0x[0-9A-Fa-f]+|\d+", m.group(1))]
        if len(values) != 256:
            sys.exit(f"{name}: {len(values)} values")
        tables[name] = values
    return tables


class Hashes:
    def __init__(self, root):
        t = load_pearson(root)
        a, b = t["PearsonTableA"], t["PearsonTableB"]
        self.a = a
        self.a101 = [a[i % 101] for i in range(512)]
        self.b = {p: [b[i % p] for i in range(512)] for p in (3, 13, 59, 101)}

    @staticmethod
    def _mix(a, b, c):
        a = (a - b - c) & MASK; a ^= c >> 13
        b = (b - c - a) & MASK; b ^= (a << 8) & MASK
        c = (c - a - b) & MASK; c ^= b >> 13
        a = (a - b - c) & MASK; a ^= c >> 12
        b = (b - c - a) & MASK; b ^= (a << 16) & MASK
        c = (c - a - b) & MASK; c ^= b >> 5
        a = (a - b - c) & MASK; a ^= c >> 3
        b = (b - c - a) & MASK; b ^= (a << 10) & MASK
        c = (c - a - b) & MASK; c ^= b >> 15
        return a, b, c

    def lookup2(self, key, seed, mixed_length=None):
        a = b = 0x9E3779B9
        c = seed
        n = len(key)
        p = 0
        while n - p >= 12:
            a = (a + int.from_bytes(key[p:p + 4], "little")) & MASK
            b = (b + int.from_bytes(key[p + 4:p + 8], "little")) & MASK
            c = (c + int.from_bytes(key[p + 8:p + 12], "little")) & MASK
            a, b, c = self._mix(a, b, c)
            p += 12
        c = (c + (n if mixed_length is None else mixed_length)) & MASK
        for j, byte in enumerate(key[p:]):
            if j < 4:
                a = (a + (byte << (8 * j))) & MASK
            elif j < 8:
                b = (b + (byte << (8 * (j - 4)))) & MASK
            else:
                c = (c + (byte << (8 * (j - 7)))) & MASK
        return self._mix(a, b, c)[2]

    def pearson16(self, key):
        u = v = 0
        for c in key:
            u = self.a[(u ^ c) & 0xFF]
            v = self.a101[v + c]
        return (v << 8) | u

    def pearson32(self, key):
        l3 = l13 = l59 = l101 = 0
        for c in key[:MAX_KEY]:
            l3 = self.b[3][l3 + c]
            l13 = self.b[13][l13 + c]
            l59 = self.b[59][l59 + c]
            l101 = self.b[101][l101 + c]
        return (l3 << 24) | (l59 << 16) | (l13 << 8) | l101


# --- Perfect-hash construction ----------------------------------------------


class Layout:
    """lowmask None: the direct form over 256 buckets; with direct=True the
    direct form over lowmask + 1 buckets (one displacement each)."""
    def __init__(self, seed, lowmask, shift, dbits, direct=False):
        self.seed, self.lowmask, self.shift, self.dbits = seed, lowmask, shift, dbits
        self.direct = direct or lowmask is None


def build_perfect_hash(hashes, keys, layout, rng):
    """Returns (size, slot of each key, G, D). G is None for the direct layout
    (lowmask None: 256 buckets, one displacement each). Keys whose bucket and
    high bits coincide with an earlier key's can never be placed: they are
    returned in `dropped`."""
    direct = layout.direct
    low = 0xFF if layout.lowmask is None else layout.lowmask
    buckets = {}
    dropped = []
    for k in keys:
        h = hashes.lookup2(k, layout.seed)
        b, x = h & low, h >> layout.shift
        bucket = buckets.setdefault(b, {})
        if x in bucket:
            dropped.append(k)
            continue
        bucket[x] = k
    n = sum(len(v) for v in buckets.values())
    dmax = 1 << layout.dbits
    # Two keys of one bucket take slots x0 ^ d and x1 ^ d, which differ in
    # the highest bit of x0 ^ x1: the table needs a slot above that bit.
    size = n
    for bucket in buckets.values():
        xs = list(bucket)
        for i in range(len(xs)):
            for j in range(i + 1, len(xs)):
                size = max(size, (1 << ((xs[i] ^ xs[j]).bit_length() - 1)) + 1)
    while True:
        for _ in range(60 if direct else 4):
            result = _place(buckets, size, low, direct, dmax, rng)
            if result is not None:
                return (size,) + result + (dropped,)
        size += max(1, size // 200)


def _place(buckets, size, low, direct, dmax, rng, fixed=None):
    used = [False] * size
    slot_of = {}
    dvals = []
    dindex = {}
    if fixed is not None:
        # The displacements are given (a scramble table): buckets only
        # choose among them.
        dvals = list(fixed)
        for i, d in enumerate(dvals):
            dindex.setdefault(d, i)
    choice = {}
    order = sorted(buckets, key=lambda b: (-len(buckets[b]), rng.random()))
    # Free slots per block of 256: a bucket's slots differ only in the low
    # eight bits, so filling the fullest blocks first keeps room for later
    # buckets.
    block_free = [0] * ((size >> 8) + 1)
    for f in range(size):
        block_free[f >> 8] += 1
    xbits = max(x for bk in buckets.values() for x in bk).bit_length()
    free_list = list(range(size))

    def fits(xs, d):
        return all((x ^ d) < size and not used[x ^ d] for x in xs)

    singles = []
    for b in order:
        xs = list(buckets[b])
        if not direct and len(xs) == 1:
            singles.append(b)
            continue
        found = None
        if not direct:
            for d in dvals:
                if fits(xs, d):
                    found = d
                    break
        if found is None and (direct or len(dvals) < 256):
            rng.shuffle(free_list)
            best = None
            for f in free_list:
                if used[f]:
                    continue
                d = xs[0] ^ f
                if d < dmax and fits(xs, d):
                    score = sum(block_free[(x ^ d) >> 8] for x in xs)
                    if best is None or score < best:
                        best, found = score, d
                    if len(xs) == 1 or not direct:
                        break
        if found is None:
            return None
        for x in xs:
            block_free[(x ^ found) >> 8] -= 1
        if direct:
            choice[b] = found
        else:
            if found not in dindex:
                dindex[found] = len(dvals)
                dvals.append(found)
            choice[b] = dindex[found]
        for x in xs:
            used[x ^ found] = True
            slot_of[buckets[b][x]] = x ^ found
    if direct:
        d = [choice.get(b, 0) for b in range(low + 1)]
        return slot_of, None, d
    # Fill the displacement table with values that reach the table from most
    # high-bit patterns, then match the single keys to free slots.
    span = 1 << max(xbits, (size - 1).bit_length())
    while fixed is None and len(dvals) < 256:
        d = rng.randrange(min(span, dmax))
        if d not in dindex:
            dindex[d] = len(dvals)
            dvals.append(d)
    xs_of = {b: next(iter(buckets[b])) for b in singles}

    class Candidates(dict):
        """The displacements that put a single key on a slot no larger
        bucket holds, listed when the matching first needs them."""

        def __missing__(self, b):
            x = xs_of[b]
            v = [j for j, d in enumerate(dvals) if (x ^ d) < size and not used[x ^ d]]
            self[b] = v
            return v

    cand = Candidates()
    owner = {}
    match = {}
    for b in singles:
        # The first free slot among the bucket's displacements (most single
        # keys find one), else an augmenting path.
        x = xs_of[b]
        for j, d in enumerate(dvals):
            slot = x ^ d
            if slot < size and not used[slot] and slot not in owner:
                owner[slot] = b
                match[b] = j
                break
        else:
            if not _augment(b, cand, xs_of, dvals, owner, match):
                return None
    for b, j in match.items():
        choice[b] = j
        slot = xs_of[b] ^ dvals[j]
        slot_of[buckets[b][xs_of[b]]] = slot
    g = [choice.get(b, 0) for b in range(low + 1)]
    return slot_of, g, dvals


def _augment(start, cand, xs_of, dvals, owner, match):
    # A free slot among the bucket's own candidates first (most buckets find
    # one), then an iterative augmenting-path search (Kuhn) from the bucket.
    for j in cand[start]:
        slot = xs_of[start] ^ dvals[j]
        if slot not in owner:
            owner[slot] = start
            match[start] = j
            return True
    seen = set()
    stack = [(start, iter(cand[start]))]
    path = []
    while stack:
        b, it = stack[-1]
        advanced = False
        for j in it:
            slot = xs_of[b] ^ dvals[j]
            if slot in seen:
                continue
            seen.add(slot)
            path.append((b, j, slot))
            if slot not in owner:
                for pb, pj, ps in path:
                    owner[ps] = pb
                    match[pb] = pj
                return True
            nb = owner[slot]
            stack.append((nb, iter(cand[nb])))
            advanced = True
            break
        if not advanced:
            stack.pop()
            if path:
                path.pop()
    return False


def hash_arrays(hashes, keys, layout, seed_rng=1):
    rng = random.Random(seed_rng)
    size, slot_of, g, d, dropped = build_perfect_hash(hashes, keys, layout, rng)
    c16 = [0xFFFF] * (size + 1)
    c32 = [0xFFFFFFFF] * (size + 1)
    ids = {}
    for k, slot in slot_of.items():
        c16[slot + 1] = len(k) ^ hashes.pearson16(k)
        c32[slot + 1] = hashes.pearson32(k)
        ids[k] = slot + 1
    # Verify every key by the lookup rule itself.
    low = 0xFF if layout.lowmask is None else layout.lowmask
    for k, i in ids.items():
        h = hashes.lookup2(k, layout.seed)
        disp = d[h & low] if g is None else d[g[h & low]]
        if ((h >> layout.shift) ^ disp) + 1 != i:
            sys.exit("perfect hash does not verify")
    return size, ids, g, d, c16, c32, dropped


# --- Lexicon dictionaries: one-level, two-level and block forms ---------------
#
# The lexicon's dictionaries (text/PerfectHashDictionary.h) take one of
# three forms; every one stores check16 = length ^ PearsonHash16(key) per
# entry, some also check32 = PearsonHash32(key) and length8 = the key length:
#   one-level  h = lookup2(key, seed); index = (h >> shift) ^ tab[h & (2^m-1)]
#   two-level  index = (h >> shift) ^ scramble[tab[h & (2^m-1)]]
#   block      s = BlockHash256(key, 8 x seed)
#              index = (s[0] & (2^m-1)) ^ scramble[tab[s[1] & (2^m-1)]]
# with seed = salt x 0x9E3779B9 and scramble[i] = permute(i, bits). lookup2
# hashes only the first 28 bytes of a longer key unless the dictionary asks
# for the full length (the length mixed in stays the whole length).


def lookup2_any(hashes, key, seed, full):
    if full or len(key) <= MAX_KEY:
        return hashes.lookup2(key, seed)
    return hashes.lookup2(key[:MAX_KEY], seed, len(key))


def _block_mix(s):
    a, b, c, d, e, f, g, h = s
    a ^= (b << 11) & MASK; d = (d + a) & MASK; b = (b + c) & MASK
    b ^= c >> 2; e = (e + b) & MASK; c = (c + d) & MASK
    c ^= (d << 8) & MASK; f = (f + c) & MASK; d = (d + e) & MASK
    d ^= e >> 16; g = (g + d) & MASK; e = (e + f) & MASK
    e ^= (f << 10) & MASK; h = (h + e) & MASK; f = (f + g) & MASK
    f ^= g >> 4; a = (a + f) & MASK; g = (g + h) & MASK
    g ^= (h << 8) & MASK; b = (b + g) & MASK; h = (h + a) & MASK
    h ^= a >> 9; c = (c + h) & MASK; a = (a + b) & MASK
    return [a, b, c, d, e, f, g, h]


def block_hash256(key, seed):
    """BlockHash256 (base/HashCore.h) with every state word set to `seed`;
    returns the eight words."""
    s = [seed] * 8
    n = len(key)
    p = 0
    while n - p >= 32:
        for i in range(8):
            s[i] = (s[i] + int.from_bytes(key[p + 4 * i:p + 4 * i + 4], "little")) & MASK
        for _ in range(4):
            s = _block_mix(s)
        p += 32
    s[7] = (s[7] + n) & MASK
    for j, byte in enumerate(key[p:]):
        if j < 28:
            s[j // 4] = (s[j // 4] + (byte << (8 * (j % 4)))) & MASK
        else:
            s[7] = (s[7] + (byte << (8 * (j - 27)))) & MASK
    for _ in range(4):
        s = _block_mix(s)
    return s


def permute(x, bits):
    mask = (1 << bits) - 1
    c2, c3, c4, c5 = 1 + bits // 2, 1 + bits // 3, 1 + bits // 4, 1 + bits // 5
    x &= mask
    for _ in range(20):
        x = (x + (x << c2)) & mask
        x ^= x >> c3
        x = (x + (x << c4)) & mask
        x ^= x >> c5
    return x


class LexiconTable:
    """A built dictionary: its form and parameters, `tab`, `scramble`, the
    entry count n, the entry of every key and the check arrays."""


def build_lexicon_table(hashes, keys, form, checks, full=False, tab_bits=None,
                        tab16=True, min_len=0, max_len=0xFFFFFFFF, first_salt=1):
    """keys: distinct byte strings. form: 'one', 'two' or 'block'. checks: a
    subset of {'check32', 'length8'} (check16 is always stored)."""
    keys = list(keys)
    if len(set(keys)) != len(keys):
        sys.exit("build_lexicon_table: a key is given twice")
    n = max(1, len(keys))
    abits = max(1, (n - 1).bit_length())
    if form == "one":
        m = tab_bits if tab_bits is not None else max(1, abits - 1)
    else:
        m = tab_bits if tab_bits is not None else max(abits + (form == "two"), 6)
    shift = 32 - abits
    low = (1 << m) - 1
    # The block form indexes with m bits of state word 0.
    xbits = m if form == "block" else abits
    if form == "block":
        abits = max(abits, m)
    sbits = max(xbits, 8)
    fixed = None if form == "one" else [permute(i, sbits) for i in range(256)]
    dmax = (1 << (16 if tab16 else 8)) if form == "one" else 1 << 32
    rng = random.Random(7)
    # Large tables start with 1 % spare entries (never found: their checks
    # match no key), which spares most failed placements.
    size = n if n < 4096 else n + n // 100
    for attempt in range(400):
        salt = first_salt + attempt
        seed = (salt * 0x9E3779B9) & MASK
        buckets = {}
        position = {}
        clash = False
        for k in keys:
            if form == "block":
                st = block_hash256(k, seed)
                b, x = st[1] & low, st[0] & ((1 << xbits) - 1)
            else:
                h = lookup2_any(hashes, k, seed, full)
                b, x = h & low, h >> shift
            bucket = buckets.setdefault(b, {})
            if x in bucket:
                clash = True
                break
            bucket[x] = k
            position[k] = (b, x)
        if clash:
            continue
        result = _place(buckets, size, low, form == "one", dmax, rng, fixed)
        if result is None:
            # A few spare entries (never found: their checks match no key)
            # make the placement succeed sooner.
            if attempt % 4 == 3 or n >= 4096:
                size += max(1, size // 100)
            continue
        slot_of, g, d = result
        t = LexiconTable()
        t.form, t.full, t.salt, t.seed, t.m, t.shift = form, full, salt, seed, m, shift
        t.n, t.min_len, t.max_len, t.checks = size, min_len, max_len, set(checks)
        t.tab = d if form == "one" else g
        t.tab16 = tab16
        t.scramble = fixed
        t.scramble32 = form != "one" and max(fixed) > 0xFFFF
        t.entry = {k: slot + 1 for k, slot in slot_of.items()}
        t.check16 = [0xFFFF] * (size + 1)
        t.check32 = [0xFFFFFFFF] * (size + 1)
        t.length8 = [0] * (size + 1)
        t.check16[0] = 0
        t.check32[0] = 0
        for k, e in t.entry.items():
            t.check16[e] = (len(k) ^ hashes.pearson16(k)) & 0xFFFF
            if "check32" in checks:
                t.check32[e] = hashes.pearson32(k)
            t.length8[e] = len(k) & 0xFF
        verify_lexicon_table(hashes, t, position)
        return t
    sys.exit(f"build_lexicon_table: no {form} table for {len(keys)} keys")


def lexicon_candidate(hashes, t, key):
    low = (1 << t.m) - 1
    if t.form == "block":
        st = block_hash256(key, t.seed)
        index = (st[0] & low) ^ t.scramble[t.tab[st[1] & low]]
    else:
        h = lookup2_any(hashes, key, t.seed, t.full)
        disp = t.tab[h & low] if t.form == "one" else t.scramble[t.tab[h & low]]
        index = (h >> t.shift) ^ disp
    e = (index + 1) & MASK
    return 0 if e == 0 or e > t.n else e


def verify_lexicon_table(hashes, t, position=None):
    """Every key must be found by the lookup rule itself. `position` holds
    each key's (tab index, high bits) from the hash of the placement, which
    spares hashing every key again; the hash itself is checked on a sample."""
    low = (1 << t.m) - 1
    for i, (k, e) in enumerate(t.entry.items()):
        if position is None or i % 64 == 0:
            found = lexicon_candidate(hashes, t, k)
        else:
            b, x = position[k]
            disp = t.tab[b] if t.form == "one" else t.scramble[t.tab[b & low]]
            index = x ^ disp
            found = 0 if index + 1 > t.n else index + 1
        if found != e:
            sys.exit(f"lexicon table does not verify on {k!r}")


def lexicon_table_source(name, t):
    """C++ arrays of a built table and its descriptor k<name>Dictionary."""
    out = []
    if t.form == "one":
        ttype = "std::uint16_t" if t.tab16 else "std::uint8_t"
    else:
        ttype = "std::uint8_t"
    out.append(c_array(ttype, f"k{name}Tab", t.tab, 24))
    stype = "std::uint32_t" if getattr(t, "scramble32", False) else "std::uint16_t"
    if t.scramble is not None:
        out.append(c_array(stype, f"k{name}Scramble", t.scramble, 12))
    out.append(c_array("std::uint16_t", f"k{name}Check16", t.check16, 12, "0x{:X}"))
    if "check32" in t.checks:
        out.append(c_array("std::uint32_t", f"k{name}Check32", t.check32, 8, "0x{:X}"))
    if "length8" in t.checks:
        out.append(c_array("std::uint8_t", f"k{name}Length8", t.length8, 24))
    form = {"one": "kOneLevel", "two": "kTwoLevel", "block": "kBlock"}[t.form]
    tab8 = f"k{name}Tab" if ttype == "std::uint8_t" else "nullptr"
    tab16 = f"k{name}Tab" if ttype == "std::uint16_t" else "nullptr"
    s16 = f"k{name}Scramble" if t.scramble is not None and stype == "std::uint16_t" else "nullptr"
    s32 = f"k{name}Scramble" if t.scramble is not None and stype == "std::uint32_t" else "nullptr"
    c32 = f"k{name}Check32" if "check32" in t.checks else "nullptr"
    l8 = f"k{name}Length8" if "length8" in t.checks else "nullptr"
    out.append(f"const PerfectHashDictionary k{name}Dictionary = {{PerfectHashForm::{form}, "
               f"{'true' if t.full else 'false'}, 0x{t.seed:08X}u, {t.m}, {t.shift}, {t.n}, "
               f"{t.min_len}, {t.max_len}u, {tab8}, {tab16}, {s16}, {s32}, k{name}Check16, "
               f"{c32}, {l8}}};")
    return out


# --- Output helpers ----------------------------------------------------------


def key_filter_slot(key, bits):
    """The filter slot of a key: its length, first three and last two bytes
    (0 where the key is shorter), mixed. base/KeyFilter.h's KeyFilterSlot
    computes the same; the two change together."""
    n = len(key)
    at = lambda i: key[i] if 0 <= i < n else 0
    h = (n * 0x9E3779B1) & 0xFFFFFFFF
    h ^= at(0) | (at(1) << 8) | (at(2) << 16) | (at(n - 1) << 24)
    h = (h * 0x85EBCA6B) & 0xFFFFFFFF
    h ^= (at(n - 2) << 7) ^ (h >> 13)
    h = (h * 0xC2B2AE35) & 0xFFFFFFFF
    h ^= h >> 16
    return h & ((1 << bits) - 1)


def key_filter(keys, bits):
    """2^bits bits as 64-bit words, the slot of every key set: a clear bit
    proves a key absent."""
    words = [0] * ((1 << bits) // 64)
    for key in keys:
        slot = key_filter_slot(key, bits)
        words[slot >> 6] |= 1 << (slot & 63)
    return words


def c_array(ctype, name, values, per_line=12, fmt="{}"):
    lines = [f"const {ctype} {name}[{len(values)}] = {{"]
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join(fmt.format(v) for v in values[i:i + per_line]) + ",")
    lines.append("};")
    return "\n".join(lines)


def c_bytes(name, data):
    # A byte pool as a string literal (compiles quickly; one 0 byte added).
    lines = [f"const char {name}[{len(data) + 1}] ="]
    if not data:
        return lines[0] + " {};"
    for i in range(0, len(data), 96):
        chunk = data[i:i + 96]
        lit = "".join(chr(c) if 0x20 <= c < 0x7F and c not in (0x22, 0x5C, 0x3F)
                      else f"\\{c:03o}" for c in chunk)
        lines.append(f'    "{lit}"')
    lines[-1] += ";"
    return "\n".join(lines)


def hash_table_source(prefix, layout, size, g, d, c16, c32, with_c32):
    out = []
    if g is not None:
        out.append(c_array("std::uint8_t", f"k{prefix}G", g, 32))
    dtype = "std::uint32_t" if layout.dbits > 16 else "std::uint16_t"
    out.append(c_array(dtype, f"k{prefix}D", d, 12, "0x{:X}"))
    out.append(c_array("std::uint16_t", f"k{prefix}C16", c16, 12, "0x{:X}"))
    if with_c32:
        out.append(c_array("std::uint32_t", f"k{prefix}C32", c32, 8, "0x{:X}"))
    out.append(f"constexpr std::uint32_t k{prefix}Size = {size};")
    return out


# --- Latin normalisation of the keys (as conversion pass 1, then upper case) --

SPELLED = {0xC4: "AE", 0xC5: "AA", 0xC6: "AE", 0xD6: "OE", 0xD8: "OE", 0xDC: "UE", 0xDE: "TH",
           0xDF: "SS", 0x10C: "CH", 0x110: "DJ", 0x132: "IJ", 0x152: "OE", 0x15C: "SHCH",
           0x160: "SH", 0x17D: "ZH", 0x1A2: "OI", 0x1C4: "DZ", 0x1C7: "LJ", 0x1CA: "NJ",
           0x1E2: "AE", 0x1E6: "GH", 0x1F1: "DZ", 0x1FC: "AE", 0x222: "OU", 0x1E9E: "SS"}
# Pass 1's reading of Â Ë Û for the Cyrillic countries and for no country.
CYRILLIC_VOWELS = {0xC2: "YA", 0xCB: "YO", 0xDB: "YU"}


class Latin:
    def __init__(self):
        self.base = gen_latin_base_letters.build()
        self.cache = {}

    def upper_ascii(self, text, cyrillic_vowels=False):
        """Memoised _upper_ascii: most translations repeat the name."""
        key = (text, cyrillic_vowels)
        if key not in self.cache:
            self.cache[key] = self._upper_ascii(text, cyrillic_vowels)
        return self.cache[key]

    def _upper_ascii(self, text, cyrillic_vowels):
        """Upper-case ASCII form, or None when the text has a letter that the
        Latin passes do not reduce (another script). With `cyrillic_vowels`,
        Â Ë Û read YA YO YU, as conversion pass 1 reads them without a country
        (the normalising string lookups run it so)."""
        out = []
        for ch in text:
            cp = ord(ch)
            upper = ord(ch.upper()) if len(ch.upper()) == 1 else cp
            if cp < 0x80:
                out.append(ch.upper())
            elif cyrillic_vowels and upper in CYRILLIC_VOWELS:
                out.append(CYRILLIC_VOWELS[upper])
            elif upper in SPELLED:
                out.append(SPELLED[upper])
            elif cp in SPELLED:
                out.append(SPELLED[cp])
            elif cp in self.base:
                out.append(self.base[cp].upper())
            elif cp in (0x2018, 0x2019, 0x02BC, 0x02BB, 0x2032):
                out.append("'")
            elif cp in (0x2010, 0x2011, 0x2013, 0x2014):
                out.append("-")
            elif cp == 0xA0:
                out.append(" ")
            else:
                return None
        return "".join(out)


def squeeze(text):
    return text.replace(" ", "")


def alnum_only(text):
    return re.sub(r"[^A-Z0-9]", "", text)


# --- Entity names -------------------------------------------------------------

SGML_XML = "/usr/share/xml/entities/xml-iso-entities-8879.1986"
HTML_ENTITIES = "/usr/share/sgml/html/entities"
ENTITY_SETS = ["ISOnum", "ISOpub", "ISOlat1", "ISOlat2", "ISOdia", "ISOgrk1", "ISOgrk2",
               "ISOgrk3", "ISOcyr1", "ISOcyr2", "ISObox", "ISOamsa", "ISOamsb", "ISOamsc",
               "ISOamsn", "ISOamso", "ISOamsr", "ISOtech"]  # ISOgrk4 (bold forms) not used

# Names whose row stands at another code than the XML sets give.
CORRECTED_CODES = {"apos": 0x02BC, "rarrw": 0x21DD, "lang": 0x2329, "rang": 0x232A,
                   "hearts": 0x2661, "diams": 0x2662, "lozf": 0x2726, "loz": 0x2727,
                   "gammad": 0x03DD, "gacute": 0x0123}
# Rows beyond the sets' own: the apostrophe is encoded as quot;, and ~ as tilde;.
EXTRA_ROWS = [(0x0027, "quot"), (0x007E, "tilde")]
# Codes with several rows, the name that encoding writes first.
DUPLICATE_ROWS = {
    0x00A8: ["Dot", "uml"], 0x03B8: ["thetas", "thgr"], 0x2018: ["lsquo", "rsquor"],
    0x201C: ["rdquor", "ldquo"], 0x2026: ["mldr", "hellip"], 0x2032: ["prime", "vprime"],
    0x2210: ["samalg", "coprod", "amalg"], 0x221D: ["prop", "vprop"],
    0x223C: ["thksim", "sim"], 0x2248: ["ap", "thkap"], 0x2264: ["le", "les"],
    0x2265: ["ges", "ge"], 0x2268: ["lnE", "lvnE"], 0x2269: ["gvnE", "gnE"],
    0x2270: ["nle", "nles"], 0x2271: ["nge", "nges"], 0x22A5: ["perp", "bottom"],
    0x25CB: ["xcirc", "cir"]}
# Codes whose name decoding gives differs from the code of the name's row.
DECODE_CODES = {"quot": 0x0022, "apos": 0x0027, "tilde": 0x007E, "rarrw": 0x219D}
DECODE_NAME_COUNT = 847
# Rows the filters rely on, checked after building.
GIVEN_ROWS = {0x21: "excl", 0x22: "quot", 0x23: "num", 0x24: "dollar", 0x25: "percnt",
              0x26: "amp", 0x27: "quot", 0x28: "lpar", 0x29: "rpar", 0x2A: "ast", 0x2B: "plus",
              0x2C: "comma", 0x2D: "hyphen", 0x2E: "period", 0x2F: "sol", 0x3A: "colon",
              0x3B: "semi", 0x3C: "lt", 0x3D: "equals", 0x3E: "gt", 0x3F: "quest",
              0x40: "commat", 0x5B: "lsqb", 0x5C: "bsol", 0x5D: "rsqb", 0x5E: "circ",
              0x5F: "lowbar", 0x60: "grave", 0x7B: "lcub", 0x7C: "verbar", 0x7D: "rcub",
              0x7E: "tilde", 0x02BC: "apos", 0x02DC: "tilde", 0x2126: "ohm", 0x212B: "angst",
              0x2329: "lang", 0x232A: "rang", 0x2661: "hearts", 0x2662: "diams",
              0x2726: "lozf", 0x2727: "loz", 0x21DD: "rarrw", 0x00A0: "nbsp"}


def covered(cp):
    ranges = [(0x21, 0x2F), (0x3A, 0x40), (0x5B, 0x60), (0x7B, 0x7E), (0xA0, 0x113),
              (0x116, 0x12B), (0x12E, 0x14D), (0x150, 0x17E), (0x2D8, 0x2DD), (0x388, 0x38A),
              (0x38E, 0x3A1), (0x3A3, 0x3CE), (0x401, 0x40C), (0x40E, 0x44F), (0x451, 0x45C),
              (0x2002, 0x2736)]
    single = {0x192, 0x2BC, 0x2C7, 0x386, 0x38C, 0x3D1, 0x3D5, 0x3D6, 0x3DD, 0x3F0, 0x3F1,
              0x45E, 0x45F}
    return cp in single or any(lo <= cp <= hi for lo, hi in ranges)


def search_u16(value, array):
    lo, hi = 0, len(array)
    while lo < hi:
        probe = (lo + hi) // 2
        if array[probe] == value:
            return probe
        if value < array[probe]:
            hi = probe
        else:
            lo = probe + 1
    return -1


def entity_rows():
    html = set()
    for f in glob.glob(os.path.join(HTML_ENTITIES, "HTML*.ent")):
        html.update(re.findall(r"<!ENTITY\s+(\w+)\s+CDATA", open(f, encoding="latin-1").read()))
    candidates = {}  # code -> [(rank, name)]
    all_names = []
    for rank_set, set_name in enumerate(ENTITY_SETS):
        text = open(os.path.join(SGML_XML, set_name + ".ent"), encoding="utf-8").read()
        for pos, (name, value) in enumerate(re.findall(r'<!ENTITY\s+(\S+)\s+"([^"]*)"', text)):
            m = re.fullmatch(r"&#38;#(\d+);|&#x([0-9A-Fa-f]+);", value)
            if m is None:
                sys.exit(f"{set_name} {name}: {value}")
            code = int(m.group(1)) if m.group(1) else int(m.group(2), 16)
            code = CORRECTED_CODES.get(name, code)
            if not covered(code) or len(name) > 7:
                continue
            rank = (name not in html, rank_set, pos)
            entry = candidates.setdefault(code, {})
            if name not in entry or rank < entry[name]:
                entry[name] = rank
            all_names.append((rank, name, code))
    rows = []
    for code in sorted(candidates):
        if code in DUPLICATE_ROWS:
            for name in DUPLICATE_ROWS[code]:
                if name not in candidates[code]:
                    sys.exit(f"{name} is no name of U+{code:04X}")
            rows.append((code, DUPLICATE_ROWS[code]))
        else:
            rows.append((code, [min(candidates[code], key=candidates[code].get)]))
    for code, name in EXTRA_ROWS:
        rows.append((code, [name]))
    rows.sort()
    # Order the rows of a repeated code so that the binary search over the
    # codes meets the name that encoding writes.
    flat = [(c, n) for c, names in rows for n in names]
    codes = [c for c, _ in flat]
    for code, names in DUPLICATE_ROWS.items():
        first = codes.index(code)
        hit = search_u16(code, codes)
        order = [n for n in names[1:]]
        order.insert(hit - first, names[0])
        for i, n in enumerate(order):
            flat[first + i] = (code, n)
        if flat[search_u16(code, codes)][1] != names[0]:
            sys.exit(f"U+{code:04X}: search does not meet {names[0]}")
    for code, name in GIVEN_ROWS.items():
        hit = search_u16(code, codes)
        if hit < 0 or flat[hit][1] != name:
            sys.exit(f"U+{code:04X}: {flat[hit][1] if hit >= 0 else None}, expected {name}")
    # Decoding: every row name once, then further names of the sets (in set
    # order, preferring HTML's) until the count is reached.
    decode = {}
    for code, name in flat:
        decode.setdefault(name, DECODE_CODES.get(name, code))
    for rank, name, code in sorted(all_names):
        if len(decode) >= DECODE_NAME_COUNT:
            break
        decode.setdefault(name, code)
    if len(decode) != DECODE_NAME_COUNT:
        sys.exit(f"{len(decode)} decode names")
    return flat, decode


def gen_entities(hashes, args):
    flat, decode = entity_rows()
    names = sorted(decode)
    keys = [n.encode("ascii") for n in names]
    layout = Layout(0xC0B0AB5D, None, 24, 16)
    size, ids, _, d, c16, c32, dropped = hash_arrays(hashes, keys, layout)
    if dropped:
        sys.exit(f"entity names that cannot be placed: {dropped}")
    codes = [0] * (size + 1)
    for k, i in ids.items():
        codes[i] = decode[k.decode()]
    out = ["// Generated by tools/gen_word_tables.py entities from the ISO 8879 entity sets",
           "// of sgml-data (XML forms), with the engine's corrections; do not edit.",
           "#pragma once", "", "#include <cstdint>", "", "namespace QV::EntityData {", ""]
    out.append(f"// {len(flat)} rows of (code, name) sorted by code, for encoding.")
    out.append(f"inline constexpr std::uint32_t kRowCount = {len(flat)};")
    out.append("inline " + c_array("std::uint16_t", "kRowCodes", [c for c, _ in flat], 10,
                                   "0x{:04X}").replace("const", "constexpr", 1))
    out.append("inline " + c_array("char* const", "kRowNames", [f'"{n};"' for _, n in flat], 8)
               .replace("const char* const", "constexpr const char*", 1))
    out.append("")
    out.append(f"// Entity-name table: {len(names)} names (without '&' and ';').")
    for line in hash_table_source("Name", layout, size, None, d, c16, c32, True):
        out.append("inline " + line.replace("const ", "constexpr ", 1))
    out.append("inline " + c_array("std::uint32_t", "kNameCode", codes, 10, "0x{:04X}")
               .replace("const", "constexpr", 1))
    out += ["", "}  // namespace QV::EntityData", ""]
    text = "\n".join(out).replace("constexpr char* const", "constexpr const char*")
    write_or_check(args, text)


# --- Unsplit words -------------------------------------------------------------


def gen_unsplit(hashes, args):
    words = []
    path = os.path.join(args.root, "tools/unsplit_words.txt")
    for line in open(path, encoding="utf-8"):
        line = line.split("#", 1)[0].strip()
        if line:
            words.append(line)
    keys = sorted({w.encode("latin-1") for w in words if 0 < len(w.encode("latin-1")) <= MAX_KEY})
    layout = Layout(0x3C6EF372, 0x3FFF, 18, 16)
    size, ids, g, d, c16, c32, dropped = hash_arrays(hashes, keys, layout)
    report_dropped("unsplit", dropped)
    out = header("unsplit", "tools/unsplit_words.txt")
    out += hash_table_source("Unsplit", layout, size, g, d, c16, c32, True)
    out += footer(["Unsplit"], True)
    write_or_check(args, "\n".join(out))


# --- Regions -------------------------------------------------------------------

# Kind of area by ISO 3166-2 subdivision type.
REGION_KINDS = [("province", 1), ("state", 1), ("land", 1), ("canton", 1), ("voivodship", 1),
                ("oblast", 1), ("prefecture", 1), ("republic", 1), ("emirate", 1),
                ("autonomous", 5), ("territory", 5), ("region", 2), ("county", 6),
                ("district", 6), ("department", 6), ("governorate", 6), ("parish", 8),
                ("municipality", 9), ("city", 9), ("commune", 9), ("borough", 9),
                ("council", 9)]


def region_kind(subtype, has_parent):
    t = subtype.lower()
    for word, kind in REGION_KINDS:
        if word in t:
            return kind
    return 8 if has_parent else 1


def country_codes(root):
    """CountryIndex of each alpha-3 code: its position (from 1) in the code
    list of text/constants/CountryIndex.h (X(ABW) X(AFG) ...)."""
    header = open(os.path.join(root, "text/constants/CountryIndex.h"), encoding="ascii").read()
    m = re.search(r"#define QV_COUNTRY_ALPHA3_CODES\(X\)(.*?)\n\n", header, re.S)
    codes = re.findall(r"X\(([A-Z]{3})\)", m.group(1)) if m else []
    if len(codes) != 250:
        sys.exit(f"CountryIndex codes: {len(codes)} found, 250 expected")
    return {c: i + 1 for i, c in enumerate(codes)}


REGION_KEY_FILTER_BITS = 18


# First-level areas that ISO 3166-2 does not list: Hong Kong's three regions,
# which its addresses write last (100 Nathan Road, Kowloon), with their
# usual short forms. (ISO3, name, short form, kind.)
UNLISTED_REGIONS = [
    ("HKG", "Hong Kong Island", "HK", 1),
    ("HKG", "Kowloon", "KLN", 1),
    ("HKG", "New Territories", "NT", 1),
]


def add_unlisted_regions(records, keymap):
    for iso3, name, short, kind in UNLISTED_REGIONS:
        search = name.upper().encode("ascii")
        records.append((kind, name.encode("latin-1"), 9, short.encode("ascii"), search))
        for form in (squeeze(name.upper()), alnum_only(name.upper())):
            keymap.setdefault((form + iso3).encode("ascii"), len(records) - 1)


def add_region_keys(keymap, names, iso3, record):
    """Keys each name (squeezed and alphanumeric only) + ISO3 to the record
    unless a key is already taken."""
    for name in names:
        if name is None:
            continue
        for form in (squeeze(name), alnum_only(name)):
            key = (form + iso3).encode("ascii")
            if len(form) > 0 and len(key) <= MAX_KEY:
                keymap.setdefault(key, record)


def region_names(root):
    """The further names of tools/lexicon/region_names.tsv by subdivision code:
    (name, kind or 0) each."""
    names = {}
    with open(os.path.join(root, "tools/lexicon/region_names.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            code, name, *kind = line.split("\t")
            names.setdefault(code, []).append((name, int(kind[0]) if kind else 0))
    return names


def gen_regions(hashes, args):
    latin = Latin()
    alpha3 = {c["alpha_2"]: c["alpha_3"]
              for c in json.load(open(args.iso + "/iso_3166-1.json"))["3166-1"]}
    subdivisions = json.load(open(args.iso + "/iso_3166-2.json"))["3166-2"]
    catalogs = load_catalogs("iso_3166-2")
    extra_names = region_names(args.root)
    records = []  # (kind, standard name bytes, charset, short form, search form)
    keymap = {}
    add_unlisted_regions(records, keymap)
    for s in sorted(subdivisions, key=lambda s: s["code"]):
        country, _, short = s["code"].partition("-")
        iso3 = alpha3.get(country)
        search = latin.upper_ascii(s["name"])
        if iso3 is None or search is None:
            continue
        try:
            standard, charset = s["name"].encode("latin-1"), 9
        except UnicodeEncodeError:
            standard, charset = s["name"].encode("utf-8"), 4
        if len(standard) > 255 or len(search) > 255:
            continue
        kind = region_kind(s["type"], "parent" in s)
        record = len(records)
        records.append((kind, standard, charset, short.encode("ascii"), search.encode("ascii")))
        # The name as ISO 3166-2 gives it, then its translations; each also
        # as the normalising lookups (pass 1 without a country) read it.
        texts = [s["name"]] + [cat.gettext(s["name"]) for cat in catalogs]
        names = [latin.upper_ascii(t, cyrillic) for t in texts for cyrillic in (False, True)]
        add_region_keys(keymap, names, iso3, record)
        # A further name has its own record: the subdivision's standard name
        # and short form with the further name as the search form, so the
        # rating compares the input with the name it wrote.
        for extra, extra_kind in extra_names.get(s["code"], []):
            extra_search = latin.upper_ascii(extra)
            records.append((extra_kind or kind, standard, charset, short.encode("ascii"),
                            extra_search.encode("ascii")))
            add_region_keys(keymap, [extra_search], iso3, len(records) - 1)
    keys = sorted(keymap)
    layout = Layout(0x11A25CCA, 0x1FFFF, 17, 32)
    size, ids, g, d, c16, c32, dropped = hash_arrays(hashes, keys, layout)
    report_dropped("regions", dropped)
    pool1, pool2, pool3 = bytearray(), bytearray(), bytearray()
    slot_bytes = bytearray(16 * size)
    placed = {}
    for key, i in ids.items():
        r = keymap[key]
        if r not in placed:
            kind, standard, charset, short, search = records[r]
            off23, off1 = len(pool2), len(pool1)
            pool2 += standard
            shortpad = short if 0 < len(short) <= len(standard) else standard
            pool3 += shortpad.ljust(len(standard), b" ")
            pool1 += search
            placed[r] = bytes([kind]) + off23.to_bytes(4, "big") + bytes(
                [len(standard), len(shortpad.rstrip(b" ")) if shortpad else 0, charset]) + \
                off1.to_bytes(4, "big") + bytes([0, len(search), 0, 0])
        # Record of id i: table i / 60000, entry (i - 1) mod 60000 of the
        # flattened record tables, so the flat index is i - 1.
        slot_bytes[16 * (i - 1):16 * i] = placed[r]
    out = header("regions", "ISO 3166-2 (iso-codes)")
    out += hash_table_source("Region", layout, size, g, d, c16, c32, False)
    out.append(c_bytes("kRegionRecords", bytes(slot_bytes)))
    out.append(c_bytes("kRegionSearchPool", bytes(pool1)))
    out.append(c_bytes("kRegionNamePool", bytes(pool2)))
    out.append(c_bytes("kRegionShortPool", bytes(pool3)))
    out.append(c_array("std::uint64_t", "kRegionKeyFilter",
                       key_filter(keys, REGION_KEY_FILTER_BITS), 4,
                       "0x{:016x}u"))
    out += footer(["Region"], False, extra=[
        "const RegionTableData kRegionTableData = {kRegionHash, kRegionRecords,",
        f"    {size}, kRegionSearchPool, {len(pool1)}, kRegionNamePool, kRegionShortPool, {len(pool2)},",
        f"    kRegionKeyFilter, {REGION_KEY_FILTER_BITS}}};"])
    write_or_check(args, "\n".join(out))


# --- Country words -------------------------------------------------------------


# The languages of the country-name tables: the catalogues whose
# translations of the names become country words.
COUNTRY_WORD_LANGUAGES = ("zh_CN", "da", "de", "es", "fi", "fr", "el", "hu", "it", "ja", "ko",
                          "nl", "pl", "pt", "ru", "ar", "sv")
# Shorter keys are codes or ordinary words ("ST", "AM", "DE", "DO", "SUR"),
# which a word of an address line would otherwise make a country.
MIN_COUNTRY_WORD = 4


def gen_countries(hashes, args):
    """Words that name a country outright: the names of ISO 3166-1 (name,
    official and common name) and their translations in the languages of
    the country-name tables, and the further names of
    tools/lexicon/country_words.tsv. No code: a code is no word here."""
    latin = Latin()
    index = country_codes(args.root)
    countries = json.load(open(args.iso + "/iso_3166-1.json"))["3166-1"]
    catalogs = []
    for lang in COUNTRY_WORD_LANGUAGES:
        mo = f"/usr/share/locale/{lang}/LC_MESSAGES/iso_3166-1.mo"
        if os.path.exists(mo):
            with open(mo, "rb") as f:
                catalogs.append(gettext.GNUTranslations(f))
    # Each country's name in its own languages too ("Česká republika"),
    # which an address of the country writes.
    own = {}
    with open(os.path.join(args.root, "tools/lexicon/sources/country-languages.tsv"),
              encoding="utf-8") as f:
        for line in f:
            row = line.rstrip("\n").split("\t")
            if len(row) < 2 or row[0].startswith("#"):
                continue
            for lang in row[1].split():
                mo = f"/usr/share/locale/{lang}/LC_MESSAGES/iso_3166-1.mo"
                if lang not in COUNTRY_WORD_LANGUAGES and os.path.exists(mo):
                    with open(mo, "rb") as m:
                        own.setdefault(row[0], []).append(gettext.GNUTranslations(m))
    further = {}
    with open(os.path.join(args.root, "tools/lexicon/country_words.tsv"), encoding="utf-8") as f:
        for line in f:
            row = line.rstrip("\n").split("\t")
            if len(row) >= 2 and not row[0].startswith("#"):
                further.setdefault(row[0], []).append(row[1])
    words = {}  # key -> (attribute, country index, number)
    # Attribute: 3 English name, 4 official name, 5 common name, 6 translated
    # name, 7 a further name.
    for c in countries:
        ci = index.get(c["alpha_3"])
        if ci is None:
            continue
        forms = [(3, c["name"])]
        if "official_name" in c:
            forms.append((4, c["official_name"]))
        if "common_name" in c:
            forms.append((5, c["common_name"]))
        for cat in catalogs + own.get(c["alpha_3"], []):
            for field in ("name", "official_name", "common_name"):
                if field in c:
                    forms.append((6, cat.gettext(c[field])))
        forms += [(7, text) for text in further.pop(c["alpha_3"], [])]
        add_country_words(latin, words, ci, forms)
    # Countries that ISO 3166-1 no longer lists (Netherlands Antilles and
    # the like) have further names only.
    for code, texts in sorted(further.items()):
        if code in index:
            add_country_words(latin, words, index[code], [(7, t) for t in texts])
    keys = sorted(words)
    layout = Layout(0x9E3779B9, 0x1FFF, 19, 16)
    size, ids, g, d, c16, c32, dropped = hash_arrays(hashes, keys, layout)
    report_dropped("countries", dropped)
    rec = bytearray(4 * (size + 1))
    for key, i in ids.items():
        attribute, ci, number = words[key]
        rec[4 * i] = attribute
        rec[4 * i + 1:4 * i + 4] = (ci * 1000 + number).to_bytes(3, "big")
    out = header("countries", "ISO 3166-1 and its translations (iso-codes)")
    out += hash_table_source("Country", layout, size, g, d, c16, c32, False)
    out.append(c_bytes("kCountryWordRecords", bytes(rec)))
    out += footer(["Country"], False, extra=[
        "const CountryWordTableData kCountryWordTableData = {kCountryHash, kCountryWordRecords};"])
    write_or_check(args, "\n".join(out))


def add_country_words(latin, words, ci, forms):
    number = sum(1 for w in words.values() if w[1] == ci)
    for attribute, text in forms:
        up = latin.upper_ascii(text)
        if up is None:
            continue
        key = squeeze(up).encode("ascii")
        if len(key) < MIN_COUNTRY_WORD or len(key) > MAX_KEY or key in words or number > 999:
            continue
        words[key] = (attribute, ci, number)
        number += 1


# --- Common ----------------------------------------------------------------------


def load_catalogs(domain):
    """The message catalogues of an iso-codes domain, in locale order."""
    catalogs = []
    for mo in sorted(glob.glob(f"/usr/share/locale/*/LC_MESSAGES/{domain}.mo")):
        with open(mo, "rb") as f:
            catalogs.append(gettext.GNUTranslations(f))
    return catalogs


def header(table, source):
    return [f"// Generated by tools/gen_word_tables.py {table} from {source}; do not edit.",
            '#include "text/tables/WordTableData.h"', "", "namespace QV::WordTableData {", ""]


def footer(prefixes, with_c32, extra=()):
    out = []
    for p in prefixes:
        g = f"k{p}G" if p != "Entity" else "nullptr"
        c32 = f"k{p}C32" if with_c32 else "nullptr"
        out.append(f"const PerfectHashTable k{p}Hash = {{{g}, k{p}D, nullptr, k{p}C16, {c32}, "
                   f"k{p}Size}};" if p != "Region" else
                   f"const PerfectHashTable k{p}Hash = {{{g}, nullptr, k{p}D, k{p}C16, {c32}, "
                   f"k{p}Size}};")
    out += list(extra)
    out += ["", "}  // namespace QV::WordTableData", ""]
    return out


def report_dropped(table, dropped):
    for k in dropped:
        print(f"{table}: key {k!r} shares its hash position with another and is left out",
              file=sys.stderr)


def write_or_check(args, text):
    if args.check:
        with open(args.output, encoding="ascii") as f:
            if f.read() != text:
                sys.exit(f"{args.output} is not current; rerun {sys.argv[0]}")
        return
    tmp = args.output + ".tmp"
    with open(tmp, "w", encoding="ascii") as f:
        f.write(text)
    os.replace(tmp, args.output)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("table", choices=["entities", "unsplit", "regions", "countries"])
    ap.add_argument("--root", required=True)
    ap.add_argument("--output", required=True)
    ap.add_argument("--iso", default="/usr/share/iso-codes/json")
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    hashes = Hashes(args.root)
    {"entities": gen_entities, "unsplit": gen_unsplit, "regions": gen_regions,
     "countries": gen_countries}[args.table](hashes, args)


if __name__ == "__main__":
    main()
