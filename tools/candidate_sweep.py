#!/usr/bin/env python3
"""Sweep of the candidate lists over the demonstration files.

A place, for this sweep, is what a user tells apart: in Australia, the USA,
Canada and Brazil a name in one state or province; in France a commune (its
INSEE code); in New Zealand a name with its postcode; in Japan a
municipality in its prefecture (a town without its county). Names that
differ only in accents, hyphens, or SAINT against ST are one name. The
places are read from the public lists of tools/demo/, never from the
engine.

Checks, each at MaxResultCount 20 and 100 (--sizes):
  a  INTERACTIVE "Locality=NAME" of a name that two or more places share:
     the list misses one of its places (of as many as fit);
  b  BATCH "Locality=NAME" and the name as a line, for the same names: a V
     or C verdict for one of several places;
  c  FASTCOMPLETION "Locality=PREFIX" over sampled prefixes of the
     country's localities (seeded): the list misses a locality whose name
     starts with the prefix, when all of the prefix's places fit in
     MaxResultCount;
  d  Japan: FASTCOMPLETION of every city with wards typed without 市
     ("Locality=名古屋"): the city is not among the candidates.

Usage: tools/candidate_sweep.py SAMPLE_HOST DATABASE
           [--checks abcd] [--sizes 20,100] [--prefixes 200] [--names N]
           [--seed 124] [--exceptions FILE] [--quiet] [COUNTRY ...]
--names N takes N of the shared names of a country (seeded), all of them
without it. --exceptions names a file of known misses, one a line,
"COUNTRY CHECK SIZE INPUT" (tab-separated; "#" starts a comment): they are
printed and counted apart, and do not fail the sweep.
Prints one line per finding (--quiet: only the counts) and a count per
country, check and size; exits 1 when a check finds a miss that is not a
known exception.
"""

import argparse
import os
import random
import re
import sys
import unicodedata
from collections import defaultdict

from locality_sweep import JPN_PREFECTURES
from sample_host import run_sample_results

DEMO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo")
CHUNK = 400  # addresses per run of the sample host


def rows(name):
    with open(os.path.join(DEMO, name), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                yield line.split("\t")


def fold(text):
    """One name to a user: capitals without accents, hyphens, dots or
    apostrophes, blanks squeezed, SAINT and SAINTE as ST and STE."""
    text = unicodedata.normalize("NFKD", text)
    text = "".join(c for c in text if not unicodedata.combining(c)).upper()
    for c in ".-'’":
        text = text.replace(c, "" if c == "." else " ")
    words = {"SAINT": "ST", "SAINTE": "STE"}
    return " ".join(words.get(w, w) for w in text.split())


class Places:
    """A country's places: `names` maps a folded name to the set of its
    places, `typed` to the name as the list spells it; `tell(result)` gives
    the place keys a result may stand for."""

    def __init__(self):
        self.names = defaultdict(set)
        self.typed = {}
        self.codes = defaultdict(set)  # place -> postal codes

    def add(self, name, place, code=""):
        key = fold(name)
        if not key:
            return
        self.names[key].add(place)
        self.typed.setdefault(key, name)
        if code:
            self.codes[place].add(code)


def by_state(file, name_col, state_col, skip_header=True, keep=lambda r: True):
    p = Places()
    data = list(rows(file))[1 if skip_header else 0:]
    for r in data:
        if len(r) > max(name_col, state_col) and keep(r):
            p.add(r[name_col], (fold(r[name_col]), r[state_col]))
    return p


def aus():
    return by_state("aus_postcodes.tsv", 1, 2)


def usa():
    return by_state("usa_zip_codes.tsv", 1, 2)


def can():
    return by_state("can_places.tsv", 0, 1, skip_header=False)


def bra():
    states = {r[0] for r in rows("bra_states.tsv")}
    return by_state("bra_places.tsv", 0, 1, keep=lambda r: r[1] in states)


def fra():
    """Communes under their routing names. A commune delivered under
    another commune's name is part of that commune's place when the name's
    commune lies in its department (SERENAC under ALBI is no second ALBI);
    the communes delivered under a name no commune of their department
    bears make up one place (the arrondissements of PARIS)."""
    p = Places()
    data = [r for r in list(rows("fra_postal_codes.tsv"))[1:] if len(r) > 3]
    own = {}
    for r in data:
        if fold(r[2]) == fold(r[3]):
            own.setdefault((fold(r[3]), r[1][:2]), r[1])
    for r in data:
        if fold(r[2]) == fold(r[3]):
            place = r[1]
        else:
            place = own.get((fold(r[3]), r[1][:2]), ("routing", fold(r[3])))
        p.add(r[3], place, r[0])
    return p


def nzl():
    p = Places()
    for r in rows("nzl_places.tsv"):
        code = r[1] if len(r) > 1 else ""
        p.add(r[0], (fold(r[0]), code), code)
    return p


def gbr():
    p = Places()
    for r in rows("gbr_places.tsv"):
        p.add(r[0], fold(r[0]))
    return p


JPN_COUNTY = re.compile(r"^.+?郡")


def jpn():
    """Municipalities in their prefectures, a town or village without its
    county (児玉郡美里町 is 美里町)."""
    p = Places()
    for r in list(rows("jpn_postal_codes.tsv"))[1:]:
        if len(r) > 2 and r[2]:
            p.add(JPN_COUNTY.sub("", r[2]), (r[1], r[2]), r[0])
    return p


def jpn_localities():
    """What a Japanese type-ahead list holds: the municipalities, a town or
    village without its county, and the town areas (in their municipality
    and prefecture)."""
    p = jpn()
    for r in list(rows("jpn_postal_codes.tsv"))[1:]:
        if len(r) > 3 and r[3] and "（" not in r[3] and "以下" not in r[3]:
            p.add(r[3], (r[1], r[2], r[3]), r[0])
    return p


def jpn_cities_with_wards():
    cities = set()
    for r in list(rows("jpn_postal_codes.tsv"))[1:]:
        m = re.match(r"^(.+?市)(.+区)$", r[2]) if len(r) > 2 else None
        if m:
            cities.add(m.group(1))
    return sorted(cities)


COUNTRIES = {"AUS": aus, "USA": usa, "CAN": can, "BRA": bra, "FRA": fra, "NZL": nzl,
             "GBR": gbr, "JPN": jpn}
# How a result tells namesakes apart: its province or its postal code.
TOLD_BY = {"AUS": "province", "USA": "province", "CAN": "province", "BRA": "province",
           "FRA": "code", "NZL": "code", "GBR": "name", "JPN": "jpn"}



def result_localities(result):
    """The Locality items of a result, in order."""
    items, i = [], 1
    while "Locality %d" % i in result:
        items.append(result["Locality %d" % i])
        i += 1
    return items


def names_of(result, every_item=False):
    """The folded names a result may give: its first Locality item, and its
    first two or three items written together (名古屋市中区); with
    `every_item`, every item and every run of items written together (the
    town 美里町 of 児玉郡, the area 美里 of 北区)."""
    items = result_localities(result)
    out = set()
    for start in range(0, len(items) if every_item else 1):
        for end in range(start + 1, min(start + 3, len(items)) + 1):
            out.add(fold("".join(items[start:end])))
    return out


def places_of(country, places, result):
    """The places a result stands for among `places` (a name's places)."""
    names = names_of(result)
    found = set()
    for place in places:
        how = TOLD_BY[country]
        if how == "province":
            if place[0] in names and result.get("Province 1", "") == place[1]:
                found.add(place)
        elif how == "code":
            code = result.get("PostalCode 1", "")
            if code and code in places_codes(country, place):
                found.add(place)
        elif how == "jpn":
            prefecture = JPN_PREFECTURES[int(place[0]) - 1]
            municipality = place[1]
            joined = "".join(result_localities(result))
            town = JPN_COUNTY.sub("", municipality)
            if result.get("Province 1", "") == prefecture and (
                    joined.startswith(municipality) or joined.startswith(town)):
                found.add(place)
        else:
            found.add(place)
    return found


_CODES = {}


def places_codes(country, place):
    return _CODES[country].codes.get(place, set())


def run(args, country, mode, inputs, size):
    answers = []
    for i in range(0, len(inputs), CHUNK):
        answers += run_sample_results(args.sample, args.database, country, mode,
                                      inputs[i:i + CHUNK], size)
    if len(answers) != len(inputs):
        sys.exit("the sample host answered %d of %d %s %s inputs" % (
            len(answers), len(inputs), country, mode))
    return answers


def shared_names(args, places):
    names = sorted(n for n, p in places.names.items() if len(p) > 1)
    if args.names is not None and len(names) > args.names:
        names = sorted(random.Random(args.seed).sample(names, args.names))
    return names


def check_a(args, country, places, size, report):
    names = shared_names(args, places)
    inputs = ["Locality=" + places.typed[n] for n in names]
    for n, text, answer in zip(names, inputs, run(args, country, "INTERACTIVE", inputs, size)):
        wanted = places.names[n]
        got = set()
        for result in answer["results"]:
            got |= places_of(country, wanted, result)
        if len(got) < min(len(wanted), size):
            report(text, "%s, %d of %d places listed" % (
                answer.get("ProcessStatus", "?"), len(got), len(wanted)))
    return len(inputs)


def check_b(args, country, places, size, report):
    names = shared_names(args, places)
    inputs = []
    for n in names:
        inputs += ["Locality=" + places.typed[n], places.typed[n]]
    for text, answer in zip(inputs, run(args, country, "BATCH", inputs, size)):
        status = answer.get("ProcessStatus", "?")
        if status[:1] in ("V", "C"):
            first = answer["results"][0] if answer["results"] else {}
            report(text, "%s %s %s %s" % (status, first.get("Locality 1", ""),
                                         first.get("Province 1", ""),
                                         first.get("PostalCode 1", "")))
    return len(inputs)


def sampled_prefixes(args, country, places):
    """`args.prefixes` prefixes of the country's names, seeded: half of them
    whole names that begin longer names (STONE of STONEHAVEN), the others
    the first three to seven letters of a name (two to six characters in
    Japanese)."""
    rng = random.Random("%s-%s" % (args.seed, country))
    shortest = 2 if country == "JPN" else 3
    names = sorted(n for n in places.names if len(n) >= shortest)
    beginning = [n for i, n in enumerate(names)
                 if i + 1 < len(names) and names[i + 1].startswith(n)]
    prefixes = set(rng.sample(beginning, min(len(beginning), args.prefixes // 2)))
    for _ in range(args.prefixes * 20):
        if len(prefixes) >= args.prefixes:
            break
        name = rng.choice(names)
        prefix = name[:rng.randint(shortest, min(len(name), shortest + 4))].rstrip()
        if len(prefix) >= shortest:
            prefixes.add(prefix)
    return sorted(prefixes)


def check_c(args, country, places, size, report):
    if country == "JPN":
        places = jpn_localities()
    prefixes = sampled_prefixes(args, country, places)
    cases = []
    for prefix in prefixes:
        wanted = [n for n in places.names if n.startswith(prefix)]
        if sum(len(places.names[n]) for n in wanted) <= size:
            cases.append((prefix, wanted))
    inputs = ["Locality=" + places.typed.get(p, p) for p, _ in cases]
    for (prefix, wanted), text, answer in zip(
            cases, inputs, run(args, country, "FASTCOMPLETION", inputs, size)):
        got = set()
        for result in answer["results"]:
            got |= names_of(result, country == "JPN")
        missing = sorted(n for n in wanted if n not in got)
        if missing:
            report(text, "%s, %d of %d names missing: %s" % (
                answer.get("ProcessStatus", "?"), len(missing), len(wanted),
                ", ".join(missing[:6]) + (" ..." if len(missing) > 6 else "")))
    return len(inputs)


def check_d(args, country, places, size, report):
    if country != "JPN":
        return 0
    cities = jpn_cities_with_wards()
    inputs = ["Locality=" + c[:-1] for c in cities]
    for city, text, answer in zip(cities, inputs, run(args, country, "FASTCOMPLETION", inputs, size)):
        if not any(result_localities(r)[:1] == [city] or
                   "".join(result_localities(r)).startswith(city) for r in answer["results"]):
            first = answer["results"][0] if answer["results"] else {}
            report(text, "%s, %s not among the candidates (first: %s)" % (
                answer.get("ProcessStatus", "?"), city, "".join(result_localities(first))))
    return len(inputs)


CHECKS = {"a": check_a, "b": check_b, "c": check_c, "d": check_d}


def read_exceptions(path):
    known = set()
    if not path:
        return known
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].rstrip("\n").rstrip()
            if line:
                parts = line.split("\t")
                if len(parts) == 4:
                    known.add(tuple(parts))
    return known


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("sample")
    parser.add_argument("database")
    parser.add_argument("countries", nargs="*")
    parser.add_argument("--checks", default="abcd")
    parser.add_argument("--sizes", default="20,100")
    parser.add_argument("--prefixes", type=int, default=200)
    parser.add_argument("--names", type=int, default=None)
    parser.add_argument("--seed", default="124")
    parser.add_argument("--exceptions", default=None)
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_intermixed_args()
    sizes = [int(s) for s in args.sizes.split(",") if s]
    known = read_exceptions(args.exceptions)
    countries = args.countries or list(COUNTRIES)
    failed = 0
    for country in countries:
        places = COUNTRIES[country]()
        _CODES[country] = places
        for check in args.checks:
            for size in sizes:
                misses, excepted = [0], [0]

                def report(text, what, check=check, size=size, misses=misses, excepted=excepted):
                    exception = (country, check, str(size), text) in known
                    if exception:
                        excepted[0] += 1
                    else:
                        misses[0] += 1
                    if not args.quiet:
                        print("  %s %s %3d %-40s -> %s%s" % (
                            country, check, size, text, what, " (known)" if exception else ""))

                looked = CHECKS[check](args, country, places, size, report)
                if check == "d" and country != "JPN":
                    continue
                print("%s check %s at %d: %d miss%s of %d%s" % (
                    country, check, size, misses[0], "" if misses[0] == 1 else "es", looked,
                    ", %d known" % excepted[0] if excepted[0] else ""))
                failed += misses[0]
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
