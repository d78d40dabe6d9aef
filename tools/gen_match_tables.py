#!/usr/bin/env python3
"""Generates the perfect-hash dictionaries of the matching library.

  numberforms  the ten number-form dictionaries: keys built by the rules of
               each language group (digits, padded digits, digit ordinals,
               Roman numerals, number words), a minimal perfect hash per
               dictionary and the value record of each key. With --keys also
               writes every key and its record for the tests.
  streetwords  the Canadian street-type and directional table: the rows, the
               key of each row and the perfect hash of the keys.

The hashes (Jenkins lookup2, Pearson 16-bit check) are those of base/Hash.cpp,
shared with tools/gen_word_tables.py. A lookup reads
    h  = lookup2(key, seed);  id = ((h >> shift) ^ D[h & (B - 1)]) + 1
and accepts the id when id <= N and C16[id] == len(key) ^ pearson16(key).
The generator checks the key counts per kind, the longest keys and that every
key reaches its own id.
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_word_tables import Hashes  # noqa: E402

# --- Number-form keys ---------------------------------------------------------

ROMAN = [(90, "XC"), (50, "L"), (40, "XL"), (10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I")]


def roman(n):
    out = ""
    for v, s in ROMAN:
        while n >= v:
            out += s
            n -= v
    return out


def english_suffix(n):
    if n % 100 in (11, 12, 13):
        return "TH"
    return {1: "ST", 2: "ND", 3: "RD"}.get(n % 10, "TH")


# Record: (value, kind, class, tens, compound)
def rec(value, kind, cls, tens=0, compound=0):
    return (value, kind, cls, tens, compound)


def digit_sets():
    keys = {}
    for n in range(1, 1000):
        keys[str(n)] = rec(n, 5, 1)
    for n in range(1, 10):
        keys["0" + str(n)] = rec(n, 10, 1)
        keys["00" + str(n)] = rec(n, 10, 1)
    for n in range(10, 100):
        keys["0" + str(n)] = rec(n, 10, 1)
    return keys


def ordinals_english():
    return {f"{n}{english_suffix(n)}": rec(n, 6, 1) for n in range(1, 1000)}


def ordinals_french():
    keys = {"1ER": rec(1, 6, 1)}
    for n in range(2, 1000):
        keys[f"{n}E"] = rec(n, 6, 1)
    return keys


def ordinals_southern():
    keys = {}
    for s in ("O", "A"):
        for n in range(1, 100):
            keys[f"{n}{s}"] = rec(n, 6, 1)
    return keys


def romans(all99):
    keys = {}
    for n in range(1, 100):
        r = roman(n)
        if not all99 and len(r) == 1:
            continue
        keys[r] = rec(n, 7, 4)
    return keys


EN_UNITS = ["", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN",
            "ELEVEN", "TWELVE", "THIRTEEN", "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN",
            "EIGHTEEN", "NINETEEN"]
EN_ORD = ["", "FIRST", "SECOND", "THIRD", "FOURTH", "FIFTH", "SIXTH", "SEVENTH", "EIGHTH",
          "NINTH", "TENTH", "ELEVENTH", "TWELFTH"] + [EN_UNITS[n] + "TH" for n in range(13, 20)]
EN_TENS = {20: "TWENTY", 30: "THIRTY", 40: "FORTY", 50: "FIFTY", 60: "SIXTY", 70: "SEVENTY",
           80: "EIGHTY", 90: "NINETY"}
EN_TENS_ORD = {20: "TWENTIETH", 30: "THIRTIETH", 40: "FORTIETH", 50: "FIFTIETH",
               60: "SIXTIETH", 70: "SEVENTIETH", 80: "EIGHTIETH", 90: "NINETIETH"}


def words_english():
    keys = {}
    for n in range(1, 20):
        keys[EN_UNITS[n]] = rec(n, 1, 2)
        keys[EN_ORD[n]] = rec(n, 2, 2)
    for t in range(20, 100, 10):
        keys[EN_TENS[t]] = rec(t, 1, 2)
        keys[EN_TENS_ORD[t]] = rec(t, 2, 2)
        for u in range(1, 10):
            keys[EN_TENS[t] + EN_UNITS[u]] = rec(t + u, 1, 2)
            keys[EN_TENS[t] + EN_ORD[u]] = rec(t + u, 2, 2)
            keys[EN_TENS[t] + "-" + EN_UNITS[u]] = rec(t + u, 3, 2)
            keys[EN_TENS[t] + "-" + EN_ORD[u]] = rec(t + u, 4, 2)
    return keys


FR_BASE = ["", "UN", "DEUX", "TROIS", "QUATRE", "CINQ", "SIX", "SEPT", "HUIT", "NEUF", "DIX",
           "ONZE", "DOUZE", "TREIZE", "QUATORZE", "QUINZE", "SEIZE", "DIX-SEPT", "DIX-HUIT",
           "DIX-NEUF"]
FR_TENS = {10: "DIX", 20: "VINGT", 30: "TRENTE", 40: "QUARANTE", 50: "CINQUANTE", 60: "SOIXANTE"}


def fr_blank(n):
    """The blank form of 2..19 (hyphens of DIX-SEPT .. DIX-NEUF as blanks)."""
    return FR_BASE[n].replace("-", " ")


def fr_ordinal(form):
    if form.endswith("QUATRE-VINGTS"):
        stem = form[:-1]
    elif form.endswith("CINQ"):
        stem = form + "U"
    elif form.endswith("NEUF"):
        stem = form[:-1] + "V"
    elif form.endswith("E"):
        stem = form[:-1]
    else:
        stem = form
    return stem + "IEME"


def words_french():
    card = {}      # kind 1 forms without blanks
    blank = {}     # kind 1 forms with blanks (compound)
    for n in range(1, 20):
        if n == 10:
            continue
        card[FR_BASE[n]] = n
    card["UNE"] = 1
    for t in range(20, 70, 10):
        for u in range(2, 10):
            card[FR_TENS[t] + "-" + FR_BASE[u]] = t + u
            blank[FR_TENS[t] + " " + FR_BASE[u]] = t + u
        blank[FR_TENS[t] + " ET UN"] = t + 1
        blank[FR_TENS[t] + " ET UNE"] = t + 1
    card["SOIXANTE-DIX"] = 70
    card["SOIXANTE-ET-ONZE"] = 71
    blank["SOIXANTE DIX"] = 70
    blank["SOIXANTE ET ONZE"] = 71
    for u in range(2, 10):
        card["SOIXANTE-" + FR_BASE[10 + u]] = 70 + u
        blank["SOIXANTE " + fr_blank(10 + u)] = 70 + u
    card["QUATRE-VINGTS"] = 80
    card["QUATRE-VINGT-UN"] = 81
    card["QUATRE-VINGT-UNE"] = 81
    for v in range(2, 20):
        card["QUATRE-VINGT-" + FR_BASE[v]] = 80 + v
        blank["QUATRE-VINGT " + fr_blank(v)] = 80 + v
    for n in (17, 18, 19):
        blank[fr_blank(n)] = n
    keys = {}
    for k, n in card.items():
        keys[k] = rec(n, 1, 2)
    for t, w in FR_TENS.items():
        keys[w] = rec(t, 1, 2, tens=1)
    for k, n in blank.items():
        keys[k] = rec(n, 1, 2, compound=1)
    keys["PREMIER"] = rec(1, 2, 2)
    keys["PREMIERE"] = rec(1, 2, 2)
    for k, n in list(card.items()) + [(w, t) for t, w in FR_TENS.items()]:
        if k in ("UN", "UNE", "QUATRE-VINGT-UNE"):
            continue
        keys[fr_ordinal(k)] = rec(n, 2, 2)
    for k, n in blank.items():
        if n < 17 or n % 10 == 0 or k.endswith("UNE"):
            continue
        keys[fr_ordinal(k)] = rec(n, 2, 2, compound=1)
    keys["QUATRE-VINGT UNIEME"] = rec(81, 2, 2, compound=1)
    keys["QUATRE-VINGT"] = rec(80, 2, 2, tens=1)
    return keys


IT_UNITS = ["", "UNO", "DUE", "TRE", "QUATTRO", "CINQUE", "SEI", "SETTE", "OTTO", "NOVE",
            "DIECI", "UNDICI", "DODICI", "TREDICI", "QUATTORDICI", "QUINDICI", "SEDICI",
            "DICIASSETTE", "DICIOTTO", "DICIANNOVE"]
IT_TENS = {20: "VENTI", 30: "TRENTA", 40: "QUARANTA", 50: "CINQUANTA", 60: "SESSANTA",
           70: "SETTANTA", 80: "OTTANTA", 90: "NOVANTA"}
IT_ORD = ["", "PRIMO", "SECONDO", "TERZO", "QUARTO", "QUINTO", "SESTO", "SETTIMO", "OTTAVO",
          "NONO", "DECIMO", "UNDICESIMO", "DODICESIMO", "TREDICESIMO", "QUATTORDICESIMO",
          "QUINDICESIMO", "SEDICESIMO", "DICIASSETTESIMO", "DICIOTTESIMO", "DICIANNOVESIMO"]
IT_TENS_ORD = {20: "VENTESIMO", 30: "TRENTESIMO", 40: "QUARANTESIMO", 50: "CINQUANTESIMO",
               60: "SESSANTESIMO", 70: "SETTANTESIMO", 80: "OTTANTESIMO", 90: "NOVANTESIMO"}
IT_STEMS = ["", "UN", "DU", "TR", "QUATTR", "CINQU", "S", "SETT", "OTT", "NOV"]


def fem(word):
    return word[:-1] + "A"


def words_italian():
    keys = {}
    for n in range(1, 20):
        keys[IT_UNITS[n]] = rec(n, 1, 2)
        keys[IT_ORD[n]] = rec(n, 2, 2)
        keys[fem(IT_ORD[n])] = rec(n, 2, 2)
    keys["UNA"] = rec(1, 1, 2)
    keys["QUATRO"] = rec(4, 1, 2)
    for t, w in IT_TENS.items():
        keys[w] = rec(t, 1, 2)
        keys[IT_TENS_ORD[t]] = rec(t, 2, 2)
        keys[fem(IT_TENS_ORD[t])] = rec(t, 2, 2)
        for u in range(1, 10):
            units = [IT_UNITS[u]] + {1: ["UNA"], 4: ["QUATRO"]}.get(u, [])
            for uw in units:
                head = w[:-1] if uw in ("UNO", "UNA", "OTTO") else w
                keys[head + uw] = rec(t + u, 1, 2)
            stem = IT_STEMS[u]
            head = w[:-1] if stem in ("UN", "OTT") else w
            keys[head + stem + "ESIMO"] = rec(t + u, 2, 2)
            keys[head + stem + "ESIMA"] = rec(t + u, 2, 2)
    return keys


ES_CARD = ["", "UNO", "DOS", "TRES", "CUATRO", "CINCO", "SEIS", "SIETE", "OCHO", "NUEVE", "DIEZ",
           "ONCE", "DOCE", "TRECE", "CATORCE", "QUINCE", "DIECISEIS", "DIECISIETE", "DIECIOCHO",
           "DIECINUEVE", "VEINTE", "VEINTIUNO", "VEINTIDOS", "VEINTITRES", "VEINTICUATRO",
           "VEINTICINCO", "VEINTISEIS", "VEINTISIETE", "VEINTIOCHO", "VEINTINUEVE"]
ES_TENS = {30: "TREINTA", 40: "CUARENTA", 50: "CINCUENTA", 60: "SESENTA", 70: "SETENTA",
           80: "OCHENTA", 90: "NOVENTA"}
ES_ORD = ["", "PRIMERO", "SEGUNDO", "TERCERO", "CUARTO", "QUINTO", "SEXTO", "SEPTIMO",
          "OCTAVO", "NOVENO", "DECIMO", "UNDECIMO", "DUODECIMO", "DECIMOTERCERO",
          "DECIMOCUARTO", "DECIMOQUINTO", "DECIMOSEXTO", "DECIMOSEPTIMO", "DECIMOOCTAVO",
          "DECIMONONO"]
ES_TENS_ORD = {20: "VIGESIMO", 30: "TRIGESIMO", 40: "CUADRAGESIMO", 50: "QUICUAGESIMO",
               60: "SEXAGESIMO", 70: "SEPTUAGESIMO", 80: "OCTOGESIMO", 90: "NONAGESIMO"}


def words_spanish():
    keys = {}
    for n in range(1, 30):
        keys[ES_CARD[n]] = rec(n, 1, 2)
    keys["UNA"] = rec(1, 1, 2)
    keys["VEINTIUNA"] = rec(21, 1, 2)
    for t, w in ES_TENS.items():
        keys[w] = rec(t, 1, 2, tens=1)
        for u in range(1, 10):
            units = [ES_CARD[u]] + (["UNA"] if u == 1 else [])
            for uw in units:
                keys[w + " Y " + uw] = rec(t + u, 1, 2, compound=1)
                keys[w + " " + uw] = rec(t + u, 1, 2, compound=1)
    for n in range(1, 20):
        keys[ES_ORD[n]] = rec(n, 2, 2)
        keys[fem(ES_ORD[n])] = rec(n, 2, 2)
    for t, w in ES_TENS_ORD.items():
        keys[fem(w)] = rec(t, 2, 2)
        keys[w] = rec(t, 2, 2, tens=1)
        for u in range(1, 10):
            keys[w + " " + ES_ORD[u]] = rec(t + u, 2, 2, compound=1)
            keys[w + " " + fem(ES_ORD[u])] = rec(t + u, 2, 2, compound=1)
    return keys


PT_CARD = ["", "UM", "DOIS", "TRES", "QUATRO", "CINCO", "SEIS", "SETE", "OITO", "NOVE", "DEZ",
           "ONZE", "DOZE", "TREZE", None, "QUINZE", None, None, "DEZOITO", None]
PT_OWN = {"BRA": {14: "QUATORZE", 16: "DEZESSEIS", 17: "DEZESSETE", 19: "DEZENOVE"},
          "PRT": {14: "CATORZE", 16: "DEZASSEIS", 17: "DEZASSETE", 19: "DEZANOVE"}}
PT_TENS = {20: "VINTE", 30: "TRINTA", 40: "QUARENTA", 50: "CINQUENTA", 60: "SESSENTA",
           70: "SETENTA", 80: "OITENTA", 90: "NOVENTA"}
PT_ORD = ["", "PRIMEIRO", "SEGUNDO", "TERCEIRO", "QUARTO", "QUINTO", "SEXTO", "SETIMO",
          "OITAVO", "NONO"]
PT_TENS_ORD = {20: "VIGESIMO", 30: "TRIGESIMO", 40: "QUADRAGESIMO", 50: "QUINQUAGESIMO",
               60: "SEXAGESIMO", 70: "SEPTUAGESIMO", 80: "OCTOGESIMO", 90: "NONAGESIMO"}


def words_portuguese(country):
    keys = {}
    card = list(PT_CARD)
    for n, w in PT_OWN[country].items():
        card[n] = w
    for n in range(1, 20):
        keys[card[n]] = rec(n, 1, 2)
    keys["UMA"] = rec(1, 1, 2)
    keys["DUAS"] = rec(2, 1, 2)
    for t, w in PT_TENS.items():
        keys[w] = rec(t, 1, 2, tens=1)
        for u in range(1, 10):
            units = [card[u]] + {1: ["UMA"], 2: ["DUAS"]}.get(u, [])
            for uw in units:
                keys[w + " E " + uw] = rec(t + u, 1, 2, compound=1)
                keys[w + " " + uw] = rec(t + u, 1, 2, compound=1)
    for n in range(1, 10):
        keys[PT_ORD[n]] = rec(n, 2, 2)
        keys[fem(PT_ORD[n])] = rec(n, 2, 2)
        keys["DECIMO " + PT_ORD[n]] = rec(10 + n, 2, 2, compound=1)
        keys["DECIMA " + fem(PT_ORD[n])] = rec(10 + n, 2, 2, compound=1)
    keys["DECIMO"] = rec(10, 2, 2, tens=1)
    keys["DECIMA"] = rec(10, 2, 2, tens=1)
    for t, w in PT_TENS_ORD.items():
        keys[w] = rec(t, 2, 2, tens=1)
        keys[fem(w)] = rec(t, 2, 2)
        for u in range(1, 10):
            keys[w + " " + PT_ORD[u]] = rec(t + u, 2, 2, compound=1)
            keys[w + " " + fem(PT_ORD[u])] = rec(t + u, 2, 2, compound=1)
    return keys


def join(*sets):
    keys = {}
    for s in sets:
        for k, v in s.items():
            if k in keys and keys[k] != v:
                sys.exit(f"key {k} has two records")
            keys[k] = v
    return keys


# name, seed, buckets, shift, expected counts per kind, longest key
DICTIONARIES = [
    ("Spanish", 0x185eb1ee, 1024, 23, {1: 178, 2: 198, 5: 999, 6: 198, 7: 95, 10: 108}, 20),
    ("English", 0x516f7ace, 1024, 22,
     {1: 99, 2: 99, 3: 72, 4: 72, 5: 999, 6: 999, 7: 99, 10: 108}, 15),
    ("German", 0x5c558274, 1024, 22, {5: 999, 6: 999, 7: 95, 10: 108}, 8),
    ("French", 0xb54cda56, 1024, 22, {1: 177, 2: 171, 5: 999, 6: 999, 7: 95, 10: 108}, 25),
    ("Brazil", 0x425fc0a6, 512, 23, {1: 205, 2: 198, 5: 999, 6: 198, 7: 95, 10: 108}, 22),
    ("Canada", 0x883002f3, 1024, 21,
     {1: 275, 2: 270, 3: 72, 4: 72, 5: 999, 6: 1998, 7: 95, 10: 108}, 25),
    ("Switzerland", 0x489e4c69, 1024, 22,
     {1: 294, 2: 369, 5: 999, 6: 1197, 7: 95, 10: 108}, 25),
    ("Italy", 0x185eb1ee, 512, 23, {1: 117, 2: 198, 5: 999, 6: 198, 7: 95, 10: 108}, 20),
    ("Portugal", 0x425fc0a6, 512, 23, {1: 205, 2: 198, 5: 999, 6: 198, 7: 95, 10: 108}, 22),
    ("Other", 0xe3a7a662, 1024, 23, {5: 999, 6: 999, 10: 108}, 5),
]


def number_form_keys(name):
    d = digit_sets()
    if name == "Other":
        return join(d, ordinals_english())
    if name == "German":
        return join(d, ordinals_english(), romans(False))
    if name == "English":
        return join(d, ordinals_english(), romans(True), words_english())
    if name == "French":
        return join(d, ordinals_french(), romans(False), words_french())
    if name == "Canada":
        return join(d, ordinals_english(), ordinals_french(), romans(False), words_english(),
                    words_french())
    if name == "Switzerland":
        return join(d, ordinals_french(), ordinals_southern(), romans(False), words_french(),
                    words_italian())
    words = {"Italy": words_italian, "Spanish": words_spanish,
             "Brazil": lambda: words_portuguese("BRA"),
             "Portugal": lambda: words_portuguese("PRT")}[name]()
    return join(d, ordinals_southern(), romans(False), words)


# --- Perfect hash -----------------------------------------------------------------


def hash_groups(hashes, keys, seed, buckets, shift):
    groups = {}
    for k in keys:
        h = hashes.lookup2(k.encode("latin-1"), seed)
        xs = groups.setdefault(h & (buckets - 1), {})
        x = h >> shift
        if x in xs:
            return None
        xs[x] = k
    return groups


def place(groups, n, buckets, shift, dbits, rng, max_steps=20000):
    """One round of placement, or None. A bucket's keys differ only in the
    low 32 - shift bits of their slots, so they land in one block of that
    many slots. Buckets go largest first, each into the fullest block that
    still takes it (best fit keeps room in the emptier blocks). A bucket that
    finds no room takes the place of smaller buckets, which are placed again
    (the most constrained bucket first: evicted buckets are larger than the
    ones still waiting)."""
    dmax = 1 << dbits
    xbits = 32 - shift
    span = 1 << xbits
    nblocks = (n + span - 1) // span
    owner = [None] * n
    block_free = [min(span, n - k * span) for k in range(nblocks)]
    disp = {}
    lows = list(range(span))
    waiting = sorted(groups, key=lambda b: (len(groups[b]), rng.random()))
    steps = 0
    while waiting:
        steps += 1
        if steps > max_steps:
            return None
        b = waiting.pop()
        xs = list(groups[b])
        rng.shuffle(lows)
        best = None
        for k in sorted(range(nblocks), key=lambda k: (block_free[k], rng.random())):
            base = k << xbits
            if block_free[k] < len(xs) or base >= dmax:
                continue
            for low in lows:
                d = base | low
                for x in xs:
                    sl = x ^ d
                    if sl >= n or owner[sl] is not None:
                        break
                else:
                    best = d
                    break
            if best is not None:
                break
        if best is None:
            # Evict the cheapest set of buckets no larger than this one.
            cost = None
            for d in range(min(dmax, span * nblocks)):
                hit = set()
                for x in xs:
                    sl = x ^ d
                    if sl >= n or (owner[sl] is not None and len(groups[owner[sl]]) > len(xs)):
                        break
                    if owner[sl] is not None:
                        hit.add(owner[sl])
                else:
                    c = sum(len(groups[o]) ** 2 for o in hit) + rng.random()
                    if cost is None or c < cost:
                        cost, best = c, d
            if best is None:
                return None
            for x in xs:
                o = owner[x ^ best]
                if o is not None:
                    for y in groups[o]:
                        owner[y ^ disp[o]] = None
                        block_free[(y ^ disp[o]) >> xbits] += 1
                    del disp[o]
                    # Back among the waiting buckets by size.
                    pos = 0
                    while pos < len(waiting) and len(groups[waiting[pos]]) < len(groups[o]):
                        pos += 1
                    waiting.insert(pos, o)
        disp[b] = best
        for x in xs:
            owner[x ^ best] = b
            block_free[(x ^ best) >> xbits] -= 1
    return [disp.get(b, 0) for b in range(buckets)]


def perfect_hash(hashes, keys, seed, buckets, shift, dbits, hash_seed=None, tries=3):
    """Displacements D[B] such that every key reaches its own id 1..N, with
    the hash seeded by `hash_seed` (the dictionary's own seed unless its
    placement needed another; ids are internal, so any seed serves)."""
    n = len(keys)
    if hash_seed is None:
        hash_seed = seed
    # The listed seed separates every key (bucket and base differ); this
    # also confirms the key set.
    if hash_groups(hashes, keys, seed, buckets, shift) is None:
        sys.exit(f"two keys share bucket and base with seed {seed:#x}")
    groups = hash_groups(hashes, keys, hash_seed, buckets, shift)
    if groups is None:
        sys.exit(f"two keys share bucket and base with seed {hash_seed:#x}")
    rng = random.Random(hash_seed)
    for _ in range(tries):
        table = place(groups, n, buckets, shift, dbits, rng)
        if table is not None:
            break
    else:
        return None
    mask = buckets - 1
    ids = {}
    check = [0] * (n + 1)
    for k in keys:
        kb = k.encode("latin-1")
        h = hashes.lookup2(kb, hash_seed)
        ids[k] = ((h >> shift) ^ table[h & mask]) + 1
        check[ids[k]] = (len(kb) ^ hashes.pearson16(kb)) & 0xFFFF
    if sorted(ids.values()) != list(range(1, n + 1)):
        sys.exit("perfect hash is not minimal")
    return table, check, ids, hash_seed


def c_array(ctype, name, values, per_line=16):
    lines = [f"const {ctype} {name}[{len(values)}] = {{"]
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join(str(v) for v in values[i:i + per_line]) + ",")
    lines.append("};")
    return "\n".join(lines)


def pack(r):
    value, kind, cls, tens, compound = r
    return value | (kind << 10) | (cls << 14) | (tens << 18) | (compound << 19)


def gen_numberforms(hashes, args):
    out = ["// Generated by tools/gen_match_tables.py numberforms: do not edit.",
           '#include "match/tables/NumberFormDictionary.h"', "", "namespace QV {", ""]
    names = []
    keyrows = []
    total = 0
    for index, (name, seed, buckets, shift, counts, longest) in enumerate(DICTIONARIES):
        keys = number_form_keys(name)
        got = {}
        for r in keys.values():
            got[r[1]] = got.get(r[1], 0) + 1
        if got != counts:
            sys.exit(f"{name}: kind counts {got} differ from {counts}")
        if max(len(k) for k in keys) != longest:
            sys.exit(f"{name}: longest key {max(len(k) for k in keys)} is not {longest}")
        total += len(keys)
        placed = perfect_hash(hashes, list(keys), seed, buckets, shift, 16)
        if placed is None:
            sys.exit(f"{name}: no placement found")
        disp, check, ids, seed = placed
        values = [0] * (len(keys) + 1)
        for k, i in ids.items():
            values[i] = pack(keys[k])
        out.append(c_array("std::uint16_t", f"k{name}Displacement", disp))
        out.append(c_array("std::uint16_t", f"k{name}Check", check))
        out.append(c_array("std::uint32_t", f"k{name}Values", values))
        out.append("")
        names.append((name, seed, buckets, shift, len(keys), longest))
        for k in sorted(keys):
            keyrows.append((index, k, pack(keys[k])))
    if total != 23451:
        sys.exit(f"{total} keys in all, not 23451")
    out.append("const NumberFormDictionary kNumberFormDictionaries[kNumberFormDictionaryCount] = {")
    for name, seed, buckets, shift, n, longest in names:
        out.append(f"    {{{{{seed:#x}u, {buckets - 1}u, {shift}u, {n}u, {longest}u, "
                   f"k{name}Displacement, nullptr, k{name}Check}}, k{name}Values}},")
    out.append("};")
    out.append("")
    out.append("}  // namespace QV")
    write(args.output, "\n".join(out) + "\n")
    if args.keys:
        lines = ["// Generated by tools/gen_match_tables.py numberforms --keys: every key of",
                 "// the number-form dictionaries with its dictionary and packed record.",
                 "struct NumberFormKeyRow { int dictionary; const char* key; unsigned packed; };",
                 f"const NumberFormKeyRow kNumberFormKeyRows[{len(keyrows)}] = {{"]
        for i, k, p in keyrows:
            lines.append(f'    {{{i}, "{k}", {p}u}},')
        lines.append("};")
        write(args.keys, "\n".join(lines) + "\n")


# --- Street words ------------------------------------------------------------------

# Street types: group -> [(text, key or None, form kind, flags)]; groups
# without an entry here hold the full word and its standard abbreviation.
STREET_TYPES = [
    ("AUTOROUTE", "AUT"), ("AVENUE",), ("BOULEVARD",), ("CARRE", "CAR"),
    ("CARREFOUR", "CARREF"), ("CENTRE", "CTR"), ("CIRCUIT", "CIRCT"), ("CIRCLE", "CIR"),
    ("CHEMIN", "CH"), ("CONCESSION", "CONC"), ("COURT", "CRT"), ("CROISSANT", "CROIS"),
    ("CROSSING", "CROSS"), ("CRESCENT", "CRES"), ("CUL DE SAC",), ("DRIVE", "DR"),
    ("ECHANGEUR", "ECH"), ("ESPLANADE", "ESP"), ("EXPRESSWAY", "EXPY"), ("EXTENSION", "EXTEN"),
    ("FREEWAY", "FWY"), ("GARDENS", "GDNS"), ("GROUNDS", "GRNDS"), ("HARBOUR", "HARBR"),
    ("HEIGHTS", "HTS"), ("HIGHLANDS", "HGHLDS"), ("HIGHWAY", "HWY"), ("IMPASSE", "IMP"),
    ("LANDING", "LANDNG"), ("LIMITS", "LMTS"), ("LOOKOUT", "LKOUT"), ("MOUNTAIN", "MTN"),
    ("ORCHARD", "ORCH"), ("PARK", "PK"), ("PARKWAY", "PKY"), ("PASSAGE", "PASS"),
    ("PATHWAY", "PTWAY"), ("PRIVATE", "PVT"), ("PLACE", "PL"), ("POINT", "PT"),
    ("PROMENADE", "PROM"), ("RANGE", "RG"), ("ROND POINT",), ("ROAD", "RD"), ("ROUTE", "RTE"),
    ("RUELLE", "RLE"), ("SENTIER", "SENT"), ("SQUARE", "SQ"), ("STREET",),
    ("SUBDIVISION", "SUBDIV"), ("TERRASSE", "TSSE"), ("TERRACE", "TERR"), ("THICKET", "THICK"),
    ("TOWNLINE", "LINE"), ("TURNABOUT", "TRNABT"), ("VILLAGE", "VILLGE"), ("ABBEY",),
    ("ACRES",), ("ALLEE",), ("ALLEY",), ("BAY",), ("BEACH",), ("BEND",), ("GREEN",),
    ("MANOR",), ("VALLEY",), ("VIEW",), ("WAY",),
]

STREET_EXCEPTIONS = {
    1: [("AVENUE", None, 1, 4), ("AVNUE", None, 2, 0), ("AVE", None, 3, 4), ("AV", None, 4, 4)],
    2: [("BOULEVARD", None, 1, 4), ("BLVD", None, 3, 4), ("BOUL", None, 4, 4),
        ("BD", None, 4, 0)],
    14: [("CUL DE SAC", None, 1, 4), ("CUL DE SAC", "CUL-DE-SAC", 2, 6),
         ("C D S", "CDS", 3, 4)],
    42: [("ROND POINT", "ROND-POINT", 1, 4), ("RD PT", "RDPT", 3, 4)],
    48: [("STREET", None, 1, 4), ("ST", None, 3, 4), ("RUE", None, 4, 4)],
}

# Directionals: group -> [(text, key, form kind, flags, references)]
DIRECTIONALS = {
    68: [("NORTH", None, 1, 4), ("NORD", None, 2, 4), ("N", None, 3, 4), ("NTH", None, 4, 0),
         ("NRTH", None, 4, 0)],
    69: [("SOUTH", None, 1, 4), ("SUD", None, 2, 4), ("S", None, 3, 4), ("STH", None, 4, 0)],
    70: [("EAST", None, 1, 4), ("EST", None, 2, 4), ("E", None, 3, 4)],
    71: [("WEST", None, 1, 4), ("OUEST", None, 2, 4), ("WST", None, 2, 0), ("W", None, 3, 4),
         ("O", None, 4, 4)],
    72: [("SOUTH EAST", None, 1, 4, "69/1 70/1 74/1 73/1"),
         ("SUD EST", "SUD-EST", 2, 4, "69/2 70/2 74/2 73/2"),
         ("S E", "SE", 3, 4, "69/3 70/3 74/3 73/3")],
    73: [("NORTH EAST", None, 1, 4, "68/1 70/1 75/1 72/1"),
         ("NORD EST", "NORD-EST", 2, 4, "68/2 70/2 75/2 72/2"),
         ("N E", "NE", 3, 4, "68/3 70/3 75/3 72/3")],
    74: [("SOUTH WEST", None, 1, 4, "69/1 71/1 72/1 75/1"),
         ("SUD OUEST", "SUD-OUEST", 2, 4, "69/2 71/2 72/2 75/2"),
         ("S W", "SW", 3, 4, "69/3 71/4 72/3 75/3"),
         ("S O", "SO", 4, 4, "69/3 71/5 72/3 75/4")],
    75: [("NORTH WEST", None, 1, 4, "68/1 71/1 73/1 74/1"),
         ("NORD OUEST", "NORD-OUEST", 2, 4, "68/2 71/2 73/2 74/2"),
         ("N W", "NW", 3, 4, "68/3 71/4 73/3 74/3"),
         ("N O", "NO", 4, 4, "68/3 71/5 73/3 74/4")],
}


def street_rows():
    groups = []
    for g, t in enumerate(STREET_TYPES):
        if g in STREET_EXCEPTIONS:
            groups.append([r + ("",) for r in STREET_EXCEPTIONS[g]])
        elif len(t) == 2:
            groups.append([(t[0], None, 1, 4, ""), (t[1], None, 3, 4, "")])
        else:
            groups.append([(t[0], None, 1, 4, "")])
    for g in range(68, 76):
        groups.append([r if len(r) == 5 else r + ("",) for r in DIRECTIONALS[g]])
    return groups


def gen_streetwords(hashes, args):
    groups = street_rows()
    pool = bytearray()
    offsets = {}
    forms = []
    for g, rows in enumerate(groups):
        for slot, (text, key, kind, flags, refs) in enumerate(rows):
            if text not in offsets:
                offsets[text] = len(pool)
                pool += text.encode("latin-1") + b"\0"
            forms.append((g, slot, text, key or text, kind, flags, refs))
    keys = [f[3] for f in forms]
    if len(keys) != 161 or len(set(keys)) != 161:
        sys.exit(f"{len(keys)} street-word keys, {len(set(keys))} distinct")
    if max(len(k) for k in keys) != 11:
        sys.exit("longest street-word key is not 11 bytes")
    placed = perfect_hash(hashes, keys, 0x9E3779B9, 128, 25, 8)
    if placed is None:
        sys.exit("street words: no placement found")
    disp, check, ids, _ = placed
    entries = [(-1, -1, 0)] * 162
    for g, slot, text, key, kind, flags, refs in forms:
        entries[ids[key]] = (g, slot, 1 if g < 68 else 3)
    out = ["// Generated by tools/gen_match_tables.py streetwords: do not edit.",
           '#include "match/tables/StreetWordTable.h"', "", "namespace QV {", "namespace {", ""]
    out.append(c_array("std::uint8_t", "kText", list(pool)))
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("const WordForm kStreetWordTable[kStreetWordGroups][kStreetWordSlots] = {")
    nf = "{-1, 0, 0, 0, 0}"
    for g, rows in enumerate(groups):
        cells = []
        for slot, (text, key, kind, flags, refs) in enumerate(rows):
            rel = [(-1, -1)] * 4
            if refs:
                rel = [tuple(int(v) for v in r.split("/")) for r in refs.split()]
            reltext = ", ".join(f"{{{a}, {b}}}" for a, b in rel)
            cells.append(f"{{{len(text)}, kText + {offsets[text]}, {1 if g < 68 else 3}, {kind}, "
                         f"{flags}, 255, 0, nullptr, {nf}, {g}, {slot + 1}, "
                         f"{1 if kind <= 2 else 2}, {{{reltext}}}, 0}}")
        while len(cells) < 6:
            cells.append("kEmptyWordFormOf<std::uint8_t>")
        out.append("    {" + ",\n     ".join(cells) + "},")
    out.append("};")
    out.append("")
    out.append(c_array("std::uint8_t", "kStreetWordDisplacement", disp))
    out.append(c_array("std::uint16_t", "kStreetWordCheck", check))
    out.append("const StreetWordKey StreetWordKeys[kStreetWordKeyCount + 1] = {")
    for e in entries:
        out.append(f"    {{{e[0]}, {e[1]}, {e[2]}}},")
    out.append("};")
    out.append("")
    out.append("const MatchHashDictionary StreetWordHash = {0x9E3779B9u, 127u, 25u, "
               "kStreetWordKeyCount, 11u, nullptr, kStreetWordDisplacement, kStreetWordCheck};")
    out.append("")
    out.append("}  // namespace QV")
    write(args.output, "\n".join(out) + "\n")


def write(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("table", choices=["numberforms", "streetwords"])
    ap.add_argument("--root", required=True)
    ap.add_argument("--output", required=True)
    ap.add_argument("--keys")
    args = ap.parse_args()
    hashes = Hashes(args.root)
    {"numberforms": gen_numberforms, "streetwords": gen_streetwords}[args.table](hashes, args)


if __name__ == "__main__":
    main()
