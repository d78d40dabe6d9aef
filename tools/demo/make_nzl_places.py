#!/usr/bin/env python3
"""Writes tools/demo/nzl_places.tsv: every New Zealand place of the committed
GeoNames extract tools/lexicon/sources/places.tsv (cities500, CC BY 4.0) with
a four-digit postcode. The postcodes are demonstration data, authored here:
the well-known towns below carry the code their centre is commonly written
with; every other place gets a code of its own from a running series, in
the extract's order, that skips the authored ones. No place is vouched for
by its code. Names are written in ASCII capitals (macrons and the typographic
apostrophe folded), as New Zealand address lines are. Run once by hand; the
build reads the committed file.
"""
import os
import sys
import unicodedata

AUTHORED = {
    "WELLINGTON": "6011", "AUCKLAND": "1010", "CHRISTCHURCH": "8011",
    "HAMILTON": "3204", "DUNEDIN": "9016", "TAURANGA": "3110",
    "NAPIER": "4110", "HASTINGS": "4122", "NELSON": "7010",
    "RICHMOND": "7020", "PALMERSTON NORTH": "4410", "ROTORUA": "3010",
    "NEW PLYMOUTH": "4310", "WHANGAREI": "0110", "INVERCARGILL": "9810",
    "KAIKOURA": "7300", "QUEENSTOWN": "9300", "GISBORNE": "4010",
    "TIMARU": "7910", "BLENHEIM": "7201", "WHANGANUI": "4500",
    "MASTERTON": "5810", "TAUPO": "3330", "GREYMOUTH": "7805",
    "OAMARU": "9400", "ASHBURTON": "7700", "LEVIN": "5510",
    "WHAKATANE": "3120", "RANGIORA": "7400", "KAITAIA": "0410",
    "OPOTIKI": "3122", "LOWER HUTT": "5010", "UPPER HUTT": "5018",
    "PORIRUA": "5022", "WANAKA": "9305", "KELBURN": "6012",
    "KARORI": "6012", "PONSONBY": "1011", "PARNELL": "1052",
    "TAKAPUNA": "0622", "PAPAKURA": "2110", "THAMES": "3500",
    "PARAPARAUMU": "5032", "MOTUEKA": "7120", "WESTPORT": "7825",
    "HOKITIKA": "7810", "GORE": "9710", "BALCLUTHA": "9230",
    "TE ANAU": "9600", "ARTHUR'S PASS": "7654", "LINCOLN": "7608",
    "WARKWORTH": "0910", "WELLSFORD": "0900", "KERIKERI": "0230",
    "PAIHIA": "0200", "RIVERTON": "9822", "BLUFF": "9814",
}


def ascii_capitals(name):
    name = name.replace("\u2019", "'")
    folded = unicodedata.normalize("NFKD", name)
    folded = "".join(c for c in folded if not unicodedata.combining(c))
    if any(ord(c) > 0x7F for c in folded):
        raise SystemExit("not foldable to ASCII: %r" % name)
    return folded.upper()


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    source = os.path.join(root, "tools", "lexicon", "sources", "places.tsv")
    target = os.path.join(root, "tools", "demo", "nzl_places.tsv")
    names = []
    for line in open(source, encoding="utf-8"):
        fields = line.rstrip("\n").split("\t")
        if line.startswith("#") or fields[0] != "NZL":
            continue
        names.append(ascii_capitals(fields[2]))
    used = set(AUTHORED.values())
    taken = set()
    code = 500
    with open(target, "w", encoding="utf-8", newline="\n") as out:
        out.write("# Demonstration data: the New Zealand places of\n"
                  "# tools/lexicon/sources/places.tsv (GeoNames cities500, CC BY 4.0)\n"
                  "# with authored postcodes (tools/demo/make_nzl_places.py); not a\n"
                  "# postcode list. Columns: place, postcode.\n")
        for name in names:
            if name in AUTHORED and name not in taken:
                taken.add(name)
                postcode = AUTHORED[name]
            else:
                while "%04d" % code in used:
                    code += 7
                postcode = "%04d" % code
                used.add(postcode)
                code += 7
            out.write("%s\t%s\n" % (name, postcode))
    print("%d places" % len(names))


if __name__ == "__main__":
    sys.exit(main())
