#!/usr/bin/env python3
"""Generates the built-in data of the US word tables.

  dictionaries  UsKeywordDictionaryData.cpp: the eight perfect-hash key sets
                of usa/UsKeywordDictionaries.h (state spellings and their
                exclusion keys, the three word-kind sets, the plain and the
                suffixed word dictionaries with their class bits, the pair
                keys).
  tables        table0.bin ... table9.bin: the unpacked built-in US tables
                of usa/EmbeddedTables.h (1 state records, 2 state names,
                3 state codes beside the names, 4 matched forms, 5 the
                lexicon's string pool, 6/7 the records and sub-record keys
                of the plain dictionary's words, 8/9 those of the suffixed
                dictionary's words; table 0 has no reader and stays empty).
                tools/usa/PackUsTables.cpp packs them.

Sources (plain data, grown as the US path needs):
  authored/states.tsv          code, canonical name, matched form [, "nokey"]
  authored/state_keys.tsv      further state keys: key text, entry type, form
  authored/state_exclusions.txt city keys that are no state (one per line)
  state_exclusion_keys.tsv     city keys that are no state (first column;
                               tools/usa/refresh_us_sources.py)
  us_words.tsv, street_types.tsv, authored/words.tsv
                               word, class bits (hex), "plain" or
                               "suffixed", abbreviations, full forms
                               ("#"-separated; empty or absent: none)

The hashes are built by tools/gen_word_tables.py's builder. A key of a set
is hashed over its first 28 bytes with its full length mixed in. The
generator refuses a class bit of one word in both dictionaries (a lookup
XORs their answers), word keys over 28 bytes, state keys over 31 bytes, a
key given twice, and pool offsets or lengths outside their pool.

Usage: gen_us_tables.py --root SOURCE_DIR (--dictionaries FILE | --tables DIR)
"""
import argparse
import os
import random
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import gen_word_tables as gwt  # noqa: E402

MAX_WORD_KEY = 28
MAX_STATE_KEY = 31
RECORD_SIZE = 16
TABLE_COUNT = 10


class UsHashes(gwt.Hashes):
    """lookup2 over the first 28 bytes with the full length mixed in."""

    def lookup2(self, key, seed, mixed_length=None):
        return super().lookup2(key[:gwt.MAX_KEY], seed, len(key))


# name: (seed, lowmask, shift, direct, with c32, with c16, with payload, 1-28 only)
SETS = {
    "UsStateSpellingSet": (0xD8D3F5D1, 0x3FF, 21, True, False, True, False, False),
    "UsStateExtraSet": (0x850D3FDB, 0xFF, 24, True, True, False, False, True),
    "UsWordKindPrefixedSet": (0x2C15E7F9, 0xFFF, 21, False, True, False, False, False),
    "UsWordKindPrimarySet": (0x2E2AC13A, 0x3FF, 22, True, True, False, False, False),
    "UsWordKindSecondarySet": (0x010DE9D7, 0x1FF, 22, True, True, False, False, False),
    "UsPlainWordDictionary": (0x7C3C1176, 0x3FFF, 18, False, True, True, True, False),
    "UsSuffixedWordDictionary": (0x5384540F, 0x3FFF, 18, False, True, True, True, False),
    "UsPairKeySet": (0xB54CDA56, 0x3FFF, 18, False, False, True, False, False),
}


def fail(message):
    sys.exit(f"gen_us_tables.py: {message}")


def rows(path):
    with open(path, encoding="latin-1") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if line and not line.startswith("#"):
                yield number, line.split("\t")


def state_key(text):
    key = re.sub(r"[^A-Z0-9]", "", text.upper()) + "USA"
    if len(key) > MAX_STATE_KEY:
        fail(f"state key {key} is longer than {MAX_STATE_KEY} bytes")
    return key.encode("latin-1")


def build_set(hashes, name, keys):
    """Returns (seed, entry count, arrays dict, entry number of each key). When
    two keys share their bucket and high hash bits under the set's seed, the
    next seeds are tried (the seed is generated with the data)."""
    seed, lowmask, shift, direct, _, _, _, _ = SETS[name]
    if not keys:
        return seed, 0, {}, {}
    for attempt in range(10000):
        trial = (seed + attempt) & 0xFFFFFFFF
        # Cheap test first: no two keys may share bucket and high bits.
        places = {(h & lowmask, h >> shift) for h in (hashes.lookup2(k, trial) for k in keys)}
        if len(places) < len(keys):
            continue
        layout = gwt.Layout(trial, lowmask, shift, 16, direct=direct)
        size, ids, g, d, c16, c32, dropped = gwt.hash_arrays(hashes, keys, layout)
        if not dropped:
            return trial, size, {"g": g, "d": d, "c16": c16, "c32": c32}, ids
    fail(f"{name}: no seed places every key")


# --- Sources -----------------------------------------------------------------


WORD_LISTS = (
    "tools/usa/us_words.tsv", "tools/usa/street_types.tsv", "tools/usa/authored/words.tsv")


def load_words(root, forms=None):
    """Returns the class bits of the plain and the suffixed dictionary's keys.
    With `forms` (a dict), also fills forms[("plain"|"suffixed", word)] with
    {class bit: (abbreviations, full forms)}; the first row of a word and
    class gives its forms."""
    plain, suffixed = {}, {}
    for name in WORD_LISTS:
        for number, f in rows(os.path.join(root, name)):
            if len(f) < 3 or f[2] not in ("plain", "suffixed"):
                fail(f"{name}:{number}: expected word, class bits, plain|suffixed")
            word, bits = f[0].encode("latin-1"), int(f[1], 16)
            if not 1 <= len(word) <= MAX_WORD_KEY:
                fail(f"{name}:{number}: word key {f[0]!r} is not 1-{MAX_WORD_KEY} bytes")
            target = plain if f[2] == "plain" else suffixed
            target[word] = target.get(word, 0) | bits
            if forms is not None:
                texts = (f[3] if len(f) > 3 else "", f[4] if len(f) > 4 else "")
                per_class = forms.setdefault((f[2], word), {})
                for bit in range(16):
                    if bits & (1 << bit):
                        per_class.setdefault(1 << bit, texts)
    for word, bits in suffixed.items():
        if plain.get(word, 0) & bits:
            fail(f"class bits {plain[word] & bits:#x} of {word!r} stand in both dictionaries")
    suffixed_keys = {}
    for word, bits in suffixed.items():
        key = word + b"USA"
        if len(key) > MAX_WORD_KEY:
            fail(f"suffixed key {key!r} is longer than {MAX_WORD_KEY} bytes")
        suffixed_keys[key] = bits
    return plain, suffixed_keys


def load_states(root):
    """Returns (names, forms, records by key) where a record is
    (type, name index, name length or None, form index)."""
    names, forms, first_form = [], [], {}
    name_of_code = {}
    records = {}
    form_index = {}

    def add(key, record):
        if key in records:
            fail(f"state key {key.decode()} is given twice")
        records[key] = record

    for number, f in rows(os.path.join(root, "tools/usa/authored/states.tsv")):
        if len(f) not in (3, 4) or len(f[0]) != 2:
            fail(f"states.tsv:{number}: expected code, name, form [, nokey]")
        code, name, form = f[0], f[1], f[2]
        if (code, name) not in names:
            names.append((code, name))
        ni = names.index((code, name))
        forms.append(form)
        fi = len(forms) - 1
        form_index[form] = (ni, fi)
        first_form.setdefault(code, (ni, fi))
        name_of_code.setdefault(code, ni)
        if len(f) == 3:
            add(state_key(form), (1 if " " not in form else 2, ni, None, fi))
    for code, (ni, fi) in first_form.items():
        add(state_key(code), (21, ni, 2, fi))
    for number, f in rows(os.path.join(root, "tools/usa/authored/state_keys.tsv")):
        if len(f) != 3 or f[2] not in form_index:
            fail(f"state_keys.tsv:{number}: expected key, type, a form of states.tsv")
        ni, fi = form_index[f[2]]
        add(state_key(f[0]), (int(f[1]), ni, None, fi))
    return names, forms, records


def load_exclusions(root, state_keys):
    texts = []
    with open(os.path.join(root, "tools/usa/authored/state_exclusions.txt"),
              encoding="latin-1") as f:
        texts += [line.strip() for line in f if line.strip() and not line.startswith("#")]
    texts += [f[0] for _, f in rows(os.path.join(root, "tools/usa/state_exclusion_keys.tsv"))]
    keys = set()
    for text in texts:
        key = state_key(text)
        if len(key) > MAX_WORD_KEY:
            fail(f"exclusion key {key!r} is longer than {MAX_WORD_KEY} bytes")
        if key in state_keys:
            fail(f"exclusion key {key.decode()} is a key of the state dictionary")
        keys.add(key)
    return sorted(keys)


# --- Outputs -----------------------------------------------------------------


def gen_dictionaries(hashes, args):
    plain, suffixed = load_words(args.root)
    _, _, state_records = load_states(args.root)
    keys = {
        "UsStateSpellingSet": sorted(state_records),
        "UsStateExtraSet": load_exclusions(args.root, state_records),
        "UsWordKindPrefixedSet": [],
        "UsWordKindPrimarySet": [],
        "UsWordKindSecondarySet": [],
        "UsPlainWordDictionary": sorted(plain),
        "UsSuffixedWordDictionary": sorted(suffixed),
        "UsPairKeySet": [],
    }
    payload = {"UsPlainWordDictionary": plain, "UsSuffixedWordDictionary": suffixed}
    out = ["// Generated by tools/usa/gen_us_tables.py from the lists of tools/usa/; do not edit.",
           '#include "usa/UsKeywordDictionaries.h"', "", "namespace QV {", "", "namespace {", ""]
    sets = []
    for name, (_, lowmask, shift, direct, w32, w16, wpay, limit) in SETS.items():
        seed, size, arrays, ids = build_set(hashes, name, keys[name])
        fields = {"g": "nullptr", "d": "nullptr", "c32": "nullptr", "c16": "nullptr",
                  "pay": "nullptr"}
        if size:
            if arrays["g"] is not None:
                out.append(gwt.c_array("std::uint8_t", f"k{name}D1", arrays["g"], 32))
                fields["g"] = f"k{name}D1"
            out.append(gwt.c_array("std::uint16_t", f"k{name}D", arrays["d"], 12, "0x{:X}"))
            fields["d"] = f"k{name}D"
            if w32:
                out.append(gwt.c_array("std::uint32_t", f"k{name}C32", arrays["c32"], 8,
                                       "0x{:X}"))
                fields["c32"] = f"k{name}C32"
            if w16:
                out.append(gwt.c_array("std::uint16_t", f"k{name}C16", arrays["c16"], 12,
                                       "0x{:X}"))
                fields["c16"] = f"k{name}C16"
            if wpay:
                bits = [0] * (size + 1)
                for key, entry in ids.items():
                    bits[entry] = payload[name][key]
                out.append(gwt.c_array("std::uint16_t", f"k{name}Classes", bits, 12, "0x{:X}"))
                fields["pay"] = f"k{name}Classes"
        sets.append(f"const UsKeySet {name} = {{0x{seed:08X}u, {size}, 0x{lowmask:X}, {shift}, "
                    f"{fields['g']}, {fields['d']}, {fields['c32']}, {fields['c16']}, "
                    f"{fields['pay']}, {'true' if limit else 'false'}}};")
        print(f"{name}: {len(keys[name])} keys, {size} entries", file=sys.stderr)
    out += ["", "}  // namespace", ""] + sets + ["", "}  // namespace QV", ""]
    write(args.dictionaries, "\n".join(out))


def gen_tables(hashes, args):
    names, forms, records = load_states(args.root)
    # Names and codes line up byte for byte; both pools end with CR LF.
    name_pool, code_pool, name_offset = b"", b"", []
    for code, name in names:
        name_offset.append(len(name_pool))
        text = name.encode("latin-1")
        name_pool += text
        code_pool += code.encode("ascii").ljust(len(text), b" ")
    name_pool += b"\r\n"
    code_pool += b"\r\n"
    form_pool, form_offset = b"", []
    for form in forms:
        form_offset.append(len(form_pool))
        form_pool += form.encode("latin-1")
    form_pool += b"\r\n"
    _, size, _, ids = build_set(hashes, "UsStateSpellingSet", sorted(records))
    index = bytearray(size * RECORD_SIZE)
    for key, (kind, ni, name_length, fi) in records.items():
        nlen = name_length if name_length is not None else len(names[ni][1])
        flen = len(forms[fi])
        no, fo = name_offset[ni], form_offset[fi]
        if no + nlen > len(name_pool) or fo + flen > len(form_pool) or nlen > 255 or flen > 255:
            fail(f"record of {key.decode()} points outside its pool")
        at = (ids[key] - 1) * RECORD_SIZE
        index[at:at + RECORD_SIZE] = (bytes([kind]) + no.to_bytes(4, "big") +
                                      bytes([0, nlen, 9]) + fo.to_bytes(4, "big") +
                                      bytes([0, flen, 0, 0]))
    tables = {1: bytes(index), 2: name_pool, 3: code_pool, 4: form_pool}
    tables.update(gen_lexicon(hashes, args.root))
    os.makedirs(args.tables, exist_ok=True)
    for i in range(TABLE_COUNT):
        path = os.path.join(args.tables, f"table{i}.bin")
        data = tables.get(i, b"")
        if os.path.exists(path) and open(path, "rb").read() == data:
            continue
        with open(path, "wb") as f:
            f.write(data)


# Score code of every lexicon record (score = code x 2 + 38 = 100), kind 0.
LEXICON_FLAGS = 0x1F
# The largest class code of a sub-record key (16 bits).
MAX_SUB_KEY = 0xFFFF


class StringPool:
    """Table 5: texts back to back, each stored once, addressed by offset and
    length (at most 255 bytes)."""

    def __init__(self):
        self.data = bytearray()
        self.offsets = {}

    def add(self, text):
        raw = text.encode("latin-1")
        if len(raw) > 255:
            fail(f"lexicon text {text!r} is longer than 255 bytes")
        if raw not in self.offsets:
            self.offsets[raw] = len(self.data)
            self.data += raw
        return self.offsets[raw], len(raw)


def plain_record(pool, word, abbreviations, full_forms):
    record = bytes([LEXICON_FLAGS])
    for text in (word, abbreviations, full_forms):
        offset, length = pool.add(text)
        record += offset.to_bytes(4, "big") + bytes([length])
    return record


def lexicon_tables(hashes, pool, name, keys, forms, dictionary, suffix):
    """The record table and the sub-record key table of one word set: record
    e (1-based) belongs to the dictionary's entry e; a word with forms for
    several classes gets an index record whose group of sub-records (appended
    after the direct records) is keyed by class index, ascending. Keys are
    unsigned 16-bit, little-endian."""
    _, size, _, ids = build_set(hashes, name, sorted(keys))
    direct = bytearray(size * RECORD_SIZE)
    subs, sub_keys = bytearray(), []
    for key, entry in sorted(ids.items(), key=lambda item: item[1]):
        word = key[:len(key) - len(suffix)] if suffix else key
        per_class = forms.get((dictionary, word), {})
        rows = sorted((bit.bit_length(), texts) for bit, texts in per_class.items())
        text = word.decode("latin-1")
        at = (entry - 1) * RECORD_SIZE
        if len(rows) == 1:
            direct[at:at + RECORD_SIZE] = plain_record(pool, text, *rows[0][1])
            continue
        first_sub = size + len(subs) // RECORD_SIZE
        direct[at:at + RECORD_SIZE] = (bytes([0x80]) + len(sub_keys).to_bytes(4, "big") +
                                       bytes([0]) + len(rows).to_bytes(4, "big") + bytes([0]) +
                                       (first_sub * RECORD_SIZE).to_bytes(4, "big") + bytes([0]))
        for class_index, texts in rows:
            if class_index > MAX_SUB_KEY:
                fail(f"sub-record key {class_index} of {text!r} is above 16 bits")
            sub_keys.append(class_index)
            subs += plain_record(pool, text, *texts)
    key_table = b"".join(k.to_bytes(2, "little") for k in sub_keys)
    return bytes(direct + subs), key_table


def gen_lexicon(hashes, root):
    """Tables 5 to 9 from the word lists' abbreviations and full forms."""
    forms = {}
    plain, suffixed = load_words(root, forms)
    pool = StringPool()
    general = lexicon_tables(hashes, pool, "UsPlainWordDictionary", plain, forms, "plain", b"")
    us = lexicon_tables(hashes, pool, "UsSuffixedWordDictionary", suffixed, forms, "suffixed",
                        b"USA")
    return {5: bytes(pool.data), 6: general[0], 7: general[1], 8: us[0], 9: us[1]}


def write(path, text):
    if os.path.exists(path) and open(path, encoding="ascii").read() == text:
        return
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="ascii") as f:
        f.write(text)
    os.replace(tmp, path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--dictionaries")
    ap.add_argument("--tables")
    args = ap.parse_args()
    random.seed(1)
    hashes = UsHashes(args.root)
    if args.dictionaries:
        gen_dictionaries(hashes, args)
    if args.tables:
        gen_tables(hashes, args)


if __name__ == "__main__":
    main()
