#!/usr/bin/env python3
"""Sweep of the locality level over the demonstration files.

For each country it takes a few localities of the public lists of
tools/demo/ that no authored street names (Germany's file holds the towns
of its authored streets only: their known codes under a street the file
lacks), spread over the states, and runs in BATCH, INTERACTIVE and
CERTIFIED:

  "5 <unknown street>, <town> <code>", the town alone, the code alone, the
  town misspelt by one letter, the code off by one digit, the code of
  another town of the sweep.

It checks two rules a user holds the engine to:
  - no I1 where the town or the code given is the file's;
  - no V or C result whose postal code, locality or state is not the
    reference's (read from the lists, not from the engine).

Usage: tools/locality_sweep.py SAMPLE_HOST DATABASE [COUNTRY...]
Prints one line per finding and a count per country and mode; exits 1 when
a rule is broken.
"""

import csv
import os
import sys
import unicodedata
from collections import defaultdict

from sample_host import run_sample

DEMO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo")
MODES = ("BATCH", "INTERACTIVE", "CERTIFIED")
PER_COUNTRY = 10


def rows(name, skip_comments=True):
    with open(os.path.join(DEMO, name), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or (skip_comments and line.startswith("#")):
                continue
            yield line.split("\t")


def fold(text):
    """Capitals without accents, dots or hyphens, blanks squeezed."""
    text = unicodedata.normalize("NFKD", text)
    text = "".join(c for c in text if not unicodedata.combining(c)).upper()
    for c in ".-'":
        text = text.replace(c, " " if c == "-" else "")
    return " ".join(text.split())


def spread(candidates, count=PER_COUNTRY):
    """`count` of `candidates` (name, codes, state), one state after another."""
    by_state = defaultdict(list)
    for c in sorted(candidates):
        by_state[c[2]].append(c)
    chosen, depth = [], 0
    states = sorted(by_state)
    while len(chosen) < count and any(len(by_state[s]) > depth for s in states):
        for s in states:
            group = by_state[s]
            if len(group) > depth and len(chosen) < count:
                # Take from the middle of the alphabet too, not only the A's.
                chosen.append(group[(depth * 7 + len(group) // 3) % len(group)])
        depth += 1
    return chosen


def misspell(name):
    """The name with one letter changed (a vowel swapped, or a letter doubled)."""
    letters = list(name)
    swap = {"A": "E", "E": "A", "I": "Y", "O": "U", "U": "O", "Y": "I"}
    for i in range(len(letters) - 2, 1, -1):
        if letters[i].upper() in swap and letters[i - 1].isalpha():
            up = letters[i].isupper()
            new = swap[letters[i].upper()]
            letters[i] = new if up else new.lower()
            return "".join(letters)
    return name[:-1] + name[-1] * 2


def off_by_one(code):
    """The code with its last digit changed."""
    for i in range(len(code) - 1, -1, -1):
        if code[i].isdigit():
            return code[:i] + str((int(code[i]) + 1) % 10) + code[i + 1:]
    return code


# Each country: (towns, format). A town is (name, codes, state); `format`
# writes the inputs of one town given another town's code.

def usa():
    authored = {(r[1], r[2]) for r in rows("usa_streets.tsv")}
    codes, names = defaultdict(set), defaultdict(set)
    for r in list(rows("usa_zip_codes.tsv"))[1:]:
        codes[(r[1].upper(), r[2])].add(r[0])
        names[r[1].upper()].add(r[2])
    towns = [(n, tuple(sorted(c)), s) for (n, s), c in codes.items()
             if len(c) == 1 and len(names[n]) == 1 and (n, s) not in authored and " " not in n
             and s not in ("PR", "VI", "GU", "AS", "MP", "AE", "AP", "AA")]
    return spread(towns)


def aus():
    authored = {(r[1], r[2]) for r in rows("aus_streets.tsv")}
    codes, names, owners = defaultdict(set), defaultdict(set), defaultdict(set)
    delivered = set()  # localities of a delivery area, not only of boxes
    for r in list(rows("aus_postcodes.tsv"))[1:]:
        if len(r) < 3:
            continue
        owners[r[0]].add(r[1].upper())
        codes[(r[1].upper(), r[2])].add(r[0])
        names[r[1].upper()].add(r[2])
        if len(r) >= 4 and r[3] == "Delivery Area":
            delivered.add((r[1].upper(), r[2]))
    towns = [(n, tuple(sorted(c)), s) for (n, s), c in codes.items()
             if len(c) == 1 and len(names[n]) == 1 and (n, s) not in authored and " " not in n
             and (n, s) in delivered and len(owners[next(iter(c))]) == 1]
    return spread(towns)


CAN_PROVINCES = {
    "Newfoundland and Labrador": "NL", "Nova Scotia": "NS", "Prince Edward Island": "PE",
    "New Brunswick": "NB", "Quebec": "QC", "Ontario": "ON", "Manitoba": "MB",
    "Saskatchewan": "SK", "Alberta": "AB", "British Columbia": "BC", "Yukon": "YT",
    "Northwest Territories": "NT", "Nunavut": "NU"}


def can():
    authored = {fold(r[1]) for r in rows("can_streets.tsv")}
    places = defaultdict(set)
    for r in rows("can_places.tsv"):
        if len(r) >= 2:
            places[fold(r[0])].add(r[1])
    fsas = defaultdict(set)
    for r in list(rows("can_fsa.tsv"))[1:]:
        if len(r) < 3 or r[1] not in CAN_PROVINCES:
            continue
        region = fold(r[2].split("(")[0])
        province = CAN_PROVINCES[r[1]]
        if region in places and province in places[region]:
            fsas[(region, province)].add(r[0])
    towns = []
    for (n, p), f in fsas.items():
        if len(f) != 1 or len(places[n]) != 1 or n in authored or " " in n:
            continue
        fsa = next(iter(f))
        towns.append((n, (fsa + (" 1A0" if fsa[1] == "0" else " 1A1"),), p))
    return spread(towns)


def nzl():
    authored = {fold(r[1]) for r in rows("nzl_streets.tsv")}
    codes = defaultdict(set)
    for r in rows("nzl_places.tsv"):
        if len(r) >= 2 and r[1]:
            codes[r[0]].add(r[1])
    owners = defaultdict(set)
    for n, c in codes.items():
        for code in c:
            owners[code].add(n)
    towns = [(n, tuple(sorted(c)), "") for n, c in codes.items()
             if len(c) == 1 and fold(n) not in authored and " " not in n
             and len(owners[next(iter(c))]) == 1]
    towns.sort()
    return [towns[(i * len(towns)) // PER_COUNTRY] for i in range(PER_COUNTRY)]


def bra():
    states = {}
    for r in rows("bra_states.tsv"):
        first = r[2].split(";")[0].split("-")
        states[r[0]] = (int(first[0]), int(first[1]))
    authored = {(r[1].upper(), r[2]) for r in rows("bra_streets.tsv")}
    street_ceps = {r[0].replace("-", "") for r in rows("bra_streets.tsv")}
    localities, seen = [], set()
    for r in list(rows("bra_places.tsv"))[1:]:
        if len(r) != 3 or r[1] not in states or (r[0].upper(), r[1]) in seen:
            continue
        try:
            r[0].encode("latin-1")
        except UnicodeEncodeError:
            continue
        seen.add((r[0].upper(), r[1]))
        localities.append((r[0], r[1], (r[0].upper(), r[1]) in authored))
    # The writer's CEP of a locality without streets (DemoCountryBRA.cpp).
    per_state, placed = defaultdict(int), defaultdict(int)
    for _, s, _ in localities:
        per_state[s] += 1
    names = defaultdict(set)
    for n, s, _ in localities:
        names[n.upper()].add(s)
    towns = []
    for n, s, has in localities:
        if has:
            continue
        low, high = states[s]
        blocks = (high - low + 1) // 1000
        block = placed[s] * blocks // per_state[s]
        placed[s] += 1
        while True:
            cep = "%08d" % (low + (block % blocks) * 1000)
            block += 1
            if cep not in street_ceps:
                break
        if len(names[n.upper()]) == 1 and " " not in n:
            towns.append((n, (cep[:5] + "-" + cep[5:],), s))
    return spread(towns)


def fra():
    authored = {fold(r[3]) for r in rows("french_streets.tsv")}
    codes, communes = defaultdict(set), defaultdict(set)
    for r in list(rows("fra_postal_codes.tsv"))[1:]:
        codes[r[3]].add(r[0])
        communes[r[0]].add(r[3])
    towns = [(n, tuple(sorted(c)), next(iter(c))[:2]) for n, c in codes.items()
             if len(c) == 1 and fold(n) not in authored and " " not in n
             and len(communes[next(iter(c))]) == 1]
    return spread(towns)


def gbr():
    with_codes = set()
    towns = []
    for r in rows("gbr_places.tsv"):
        if len(r) >= 3 and r[2]:
            with_codes.add(r[0])
        elif len(r) >= 1 and " " not in r[0] and "'" not in r[0]:
            towns.append((r[0], (), ""))
    towns.sort()
    return [towns[(i * len(towns)) // PER_COUNTRY] for i in range(PER_COUNTRY)]


def deu():
    codes = defaultdict(set)
    for r in rows("german_streets.tsv"):
        codes[r[0]].add(r[2])
    state = {r[0]: r[1] for r in rows("german_localities.tsv")}
    towns = [(n, tuple(sorted(c)), state.get(n, "")) for n, c in codes.items()
             if " " not in n and "(" not in n]
    return spread(towns)


JPN_PREFECTURES = (
    "北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県", "茨城県", "栃木県",
    "群馬県", "埼玉県", "千葉県", "東京都", "神奈川県", "新潟県", "富山県", "石川県", "福井県",
    "山梨県", "長野県", "岐阜県", "静岡県", "愛知県", "三重県", "滋賀県", "京都府", "大阪府",
    "兵庫県", "奈良県", "和歌山県", "鳥取県", "島根県", "岡山県", "広島県", "山口県", "徳島県",
    "香川県", "愛媛県", "高知県", "福岡県", "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県",
    "鹿児島県", "沖縄県")


def jpn():
    """Town areas of one code, the code of no other area; (municipality and
    town area, codes, prefecture)."""
    blocks = {(r[1], r[2]) for r in rows("jpn_blocks.tsv") if len(r) > 2}
    codes, owners = defaultdict(set), defaultdict(set)
    for r in list(rows("jpn_postal_codes.tsv"))[1:]:
        if len(r) < 4 or not r[3] or (len(r) > 4 and r[4]):
            continue
        key = (r[2], r[3], JPN_PREFECTURES[int(r[1]) - 1])
        codes[key].add(r[0])
        owners[r[0]].add(key)
    towns = [((m, t), ("〒%s-%s" % (next(iter(c))[:3], next(iter(c))[3:]),), pref)
             for (m, t, pref), c in codes.items()
             if len(c) == 1 and len(owners[next(iter(c))]) == 1 and (m, t) not in blocks
             and "（" not in t and "以下" not in t]
    return spread(towns)


STREET = {"USA": "5 UNKNOWN ST", "AUS": "5 UNKNOWN ST", "CAN": "5 UNKNOWN ST",
          "NZL": "5 Unknown Street", "GBR": "5 Unknown Street",
          "BRA": "Rua Desconhecida 5", "FRA": "5 RUE INCONNUE",
          "DEU": "Unbekanntestraße 5"}


def last_line(country, name, state, code):
    if country in ("USA", "AUS", "CAN"):
        return " ".join(p for p in (name, state, code) if p)
    if country == "BRA":
        return name + " - " + state + (", " + code if code else "")
    if country in ("FRA", "DEU"):
        return " ".join(p for p in (code, name) if p)
    return " ".join(p for p in (name, code) if p)


def inputs(country, town, other_code):
    """(kind, input, code_given_is_the_towns, town_given) of one town."""
    if country == "JPN":
        (municipality, area), codes, prefecture = town
        line = prefecture + municipality + area
        return [("town+code", codes[0] + " " + line, True, True),
                ("town", line, False, True),
                ("code", codes[0], True, False),
                ("code+1", off_by_one(codes[0]) + " " + line, False, True),
                ("other code", other_code + " " + line, False, True)]
    name, codes, state = town
    code = codes[0] if codes else ""
    street = STREET[country]
    out = [("street+town+code", street + ", " + last_line(country, name, state, code), True, True),
           ("town", last_line(country, name, state, ""), False, True)]
    if code:
        out.append(("code", code, True, False))
        out.append(("street+code", street + ", " + code, True, False))
        out.append(("code+1", street + ", " + last_line(country, name, state, off_by_one(code)),
                    False, True))
        if other_code:
            out.append(("other code", street + ", " + last_line(country, name, state, other_code),
                        False, True))
    out.append(("misspelt", street + ", " + last_line(country, misspell(name), state, code),
                bool(code), False))
    out.append(("street+town", street + ", " + last_line(country, name, state, ""), False, True))
    return out


# Runs whose I1 for an unmatched street is their own processor's answer,
# not counted as broken: the certified Australian processor gives I to
# every address without a delivery point, its digit from its locality
# check, which a locality line alone (not looked up) or a locality the
# street row lookup does not confirm leaves at 1.
DECIDED_I1 = {("AUS", "CERTIFIED"): "the certified Australian processor's answer"}

COUNTRIES = {"USA": usa, "AUS": aus, "CAN": can, "NZL": nzl, "BRA": bra, "FRA": fra,
             "GBR": gbr, "DEU": deu, "JPN": jpn}


def run(sample, database, country, mode, lines):
    return run_sample(sample, database, country, mode, lines)


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    sample, database = sys.argv[1], sys.argv[2]
    countries = sys.argv[3:] or list(COUNTRIES)
    broken = 0
    for country in countries:
        towns = COUNTRIES[country]()
        cases = []
        for i, town in enumerate(towns):
            other = towns[(i + 1) % len(towns)][1]
            for kind, text, code_known, town_known in inputs(country, town, other[0] if other else ""):
                cases.append((town, kind, text, code_known, town_known))
        print("%s: %s" % (country, ", ".join("%s %s %s" % ("".join(t[0]), t[2], "/".join(t[1]))
                                               for t in towns)))
        for mode in MODES:
            results = run(sample, database, country, mode, [c[2] for c in cases])
            bad = decided = 0
            for (town, kind, text, code_known, town_known), r in zip(cases, results):
                status = r.get("ProcessStatus", "?")
                got = (r.get("PostalCode 1", ""), r.get("Locality 1", ""), r.get("Province 1", ""))
                finding = None
                if status.startswith("I1") and (code_known or town_known):
                    if (country, mode) in DECIDED_I1:
                        decided += 1
                        continue
                    finding = "I1 for a locality the file holds"
                elif status[:1] in ("V", "C"):
                    name, codes, state = town
                    if country == "JPN":
                        # The locality is the municipality (a designated
                        # city's ward and a county's town are districts).
                        name = name[0]
                    wrong = []
                    # A code the result writes but does not confirm (digit 0 of
                    # the element result status) contradicts nothing, unless
                    # it is the other town's code the input gave.
                    confirmed = r.get("ElementResultStatus", "0")[:1] != "0"
                    if codes and got[0] and got[0] not in codes and (
                            confirmed or kind == "other code"):
                        wrong.append("postal code")
                    if fold(got[1]) != fold(name) and not (
                            country == "JPN" and got[1] and fold(name).startswith(fold(got[1]))
                            or country == "JPN" and got[1] and fold(name).endswith(fold(got[1]))):
                        wrong.append("locality")
                    if state and country in ("USA", "AUS", "CAN", "BRA") and got[2] != state:
                        wrong.append("state")
                    if wrong:
                        finding = "V/C with the wrong " + " and ".join(wrong)
                if finding:
                    bad += 1
                    print("  %s %-12s %-16s %-48s -> %s %s | %s" % (
                        mode, kind, finding[:16], text, status, "/".join(got), finding))
            print("  %s %s: %d of %d break a rule%s" % (
                country, mode, bad, len(cases),
                ", %d I1 as %s" % (decided, DECIDED_I1[(country, mode)]) if decided else ""))
            broken += bad
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
