#!/usr/bin/env python3
"""Sweep of the Japanese town areas of the wards of the big cities.

Every town area of a ward of the Japan Post list in tools/demo/ is typed
the way people often write it: its ward (with the city, for a designated
city's ward: 京都市下京区) and the area, without the prefecture and without
a banchi, in BATCH. A user expects the area read whole and kept:

  right       V or C, the first result's town area the typed one, its
              postal code one of the list's codes of that area;
  unverified  an I verdict above I1 that keeps the typed area (vouches for
              nothing);
  moved       the first result names another town area of the ward;
  lost        nothing found (I1, N: the input as read), no town area, or
              another municipality.

An area name that the ward's list gives under several postal codes (Kyoto
repeats some names in one ward) is counted apart as a namesake: it is
right as long as the result keeps the name, whatever code it picks or
leaves. The high-rise entries of the list (an area's name with a
building's after it, a code a floor) are left out.

Usage: tools/japanese_area_sweep.py SAMPLE_HOST DATABASE [GROUP...]
           [--sample N] [--seed S] [--known FILE]
  GROUP   kyoto, tokyo, osaka-yokohama-sapporo (default: all three)
  --sample N  a seeded sample of N areas a group instead of every area
  --known FILE  the areas known to be moved or lost, one a line:
              municipality, area and why, tab-separated ("#" comments);
              they are printed as known and do not fail the sweep
Prints one line per moved or lost area and the counts per group; exits 1
when an area not listed as known is moved or lost.
"""

import argparse
import os
import random
import sys
from collections import defaultdict

from sample_host import run_sample

DEMO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo")
BATCH_SIZE = 400

GROUPS = {
    # Prefecture 26 is Kyoto, 13 Tokyo; a municipality ending in 区 is a ward.
    "kyoto": lambda pref, muni: pref == "26" and muni.startswith("京都市") and muni.endswith("区"),
    "tokyo": lambda pref, muni: pref == "13" and muni.endswith("区"),
    "osaka-yokohama-sapporo": lambda pref, muni: muni.endswith("区") and muni.startswith(
        ("大阪市", "横浜市", "札幌市")),
}


def areas(group):
    """{(municipality, area): set of postal codes} of a group's wards; the
    codes of single large offices (a detail given) are left out."""
    keep = GROUPS[group]
    found = defaultdict(set)
    with open(os.path.join(DEMO, "jpn_postal_codes.tsv"), encoding="utf-8") as f:
        next(f)
        for line in f:
            code, pref, muni, area, detail = line.rstrip("\n").split("\t")
            if area and not detail and keep(pref, muni):
                found[(muni, area)].add("〒%s-%s" % (code[:3], code[3:]))
    return found


def building_entries(found):
    """The entries of the list that name one high-rise of a town area floor
    by floor (丸の内丸の内ビルディング, a code a floor): the area's name, a
    building's after it, several codes. They are the area and a building,
    not a town area of their own, and the sweep leaves them out."""
    names = defaultdict(set)
    for muni, area in found:
        names[muni].add(area)
    return {(muni, area) for (muni, area), codes in found.items() if len(codes) > 1 and any(
        area.startswith(other) and area != other for other in names[muni])}


def ward_of(muni):
    """The ward of a designated city's ward (下京区 of 京都市下京区), else the
    municipality itself: the result writes the city as Locality 1 and the
    ward as Locality 2."""
    city = muni.find("市")
    return muni[city + 1:] if 0 <= city < len(muni) - 1 else muni


def judge(muni, area, codes, answer):
    status = answer.get("ProcessStatus", "")
    got_area = answer.get("Locality 3", "")
    wards = {answer.get("Locality 1", ""), answer.get("Locality 2", "")}
    if ward_of(muni) not in wards or not got_area or status[:2] == "I1" or status[:1] == "N":
        return "lost"
    if got_area != area:
        return "moved"
    if status[:1] not in ("V", "C"):
        return "unverified"
    if len(codes) == 1 and answer.get("PostalCode 1", "") not in codes:
        return "moved"
    return "right"


def counts_bad(counts):
    return sum(n for (kind, verdict), n in counts.items() if verdict in ("moved", "lost"))


def known_areas(path):
    """{(municipality, area): why} of a --known file."""
    known = {}
    if path:
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if line and not line.startswith("#"):
                    muni, area, why = line.split("\t", 2)
                    known[(muni, area)] = why
    return known


def sweep(sample, database, group, size, seed, known):
    found = areas(group)
    buildings = building_entries(found)
    keys = sorted(set(found) - buildings)
    if size and size < len(keys):
        keys = sorted(random.Random("%s/%d" % (group, seed)).sample(keys, size))
    counts = defaultdict(int)
    bad = 0
    for start in range(0, len(keys), BATCH_SIZE):
        chunk = keys[start:start + BATCH_SIZE]
        answers = run_sample(sample, database, "JPN", "BATCH", [m + a for m, a in chunk],
                             check=True)
        if len(answers) != len(chunk):
            sys.exit("%s: %d answers for %d addresses" % (group, len(answers), len(chunk)))
        for (muni, area), answer in zip(chunk, answers):
            codes = found[(muni, area)]
            verdict = judge(muni, area, codes, answer)
            kind = "namesake" if len(codes) > 1 else "single"
            counts[(kind, verdict)] += 1
            if verdict in ("moved", "lost"):
                listed = (muni, area) in known
                if not listed:
                    bad += 1
                print("%s %s%s: %s%s -> %s %s %s" % (
                    group, verdict, " (known)" if listed else "", muni, area,
                    answer.get("ProcessStatus", "-"), answer.get("PostalCode 1", "-"),
                    answer.get("Locality 3", "-")))
    total = len(keys)
    for kind in ("single", "namesake"):
        line = ", ".join("%s %d" % (v, counts[(kind, v)])
                         for v in ("right", "unverified", "moved", "lost"))
        print("%s %s areas: %s" % (group, kind, line))
    print("%s: %d areas (%d high-rise entries left out), %d moved or lost, %d of them known" % (
        group, total, len(buildings), counts_bad(counts), counts_bad(counts) - bad))
    return bad


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("sample")
    parser.add_argument("database")
    parser.add_argument("groups", nargs="*", default=list(GROUPS))
    parser.add_argument("--sample", dest="size", type=int, default=0)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--known")
    args = parser.parse_args()
    known = known_areas(args.known)
    for group in args.groups:
        if group not in GROUPS:
            parser.error("unknown group %s (one of %s)" % (group, ", ".join(GROUPS)))
    bad = sum(sweep(args.sample, args.database, g, args.size, args.seed, known)
              for g in args.groups)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
