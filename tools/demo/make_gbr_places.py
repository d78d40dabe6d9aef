#!/usr/bin/env python3
"""Writes tools/demo/gbr_places.tsv: every British place of the committed
GeoNames extract tools/lexicon/sources/places.tsv (cities500, CC BY 4.0)
that is a town or village (sections of a city, feature code PPLX, are left
out: the extract does not say which town they belong to), each name once,
in ASCII capitals as British address lines write a post town. The extract
has no county column: the county of the well-known towns below is authored
here, and so is the postcode district their centre is commonly written
with (demonstration data, not a postcode list); every other place has
neither. Run once by hand; the build reads the committed file.
"""
import os
import unicodedata

# Post town -> (county, postcode districts). Demonstration data.
AUTHORED = {
    "MANCHESTER": ("GREATER MANCHESTER", "M1 M2 M3 M4 M20 M60"),
    "SALFORD": ("GREATER MANCHESTER", "M3 M5"),
    "LONDON": ("GREATER LONDON", "NW1 SE1 N1 E1 SW1A"),
    "BIRMINGHAM": ("WEST MIDLANDS", "B1 B2"),
    "LEEDS": ("WEST YORKSHIRE", "LS1 LS6"),
    "LIVERPOOL": ("MERSEYSIDE", "L1"),
    "GLASGOW": ("LANARKSHIRE", "G1 G2"),
    "EDINBURGH": ("MIDLOTHIAN", "EH1 EH2"),
    "CARDIFF": ("SOUTH GLAMORGAN", "CF10"),
    "BRISTOL": ("AVON", "BS1 BS8"),
    "YORK": ("NORTH YORKSHIRE", "YO1"),
    "OXFORD": ("OXFORDSHIRE", "OX1"),
    "CAMBRIDGE": ("CAMBRIDGESHIRE", "CB2"),
    "BATH": ("SOMERSET", "BA1"),
    "STREET": ("SOMERSET", "BA16"),
    "BELFAST": ("COUNTY ANTRIM", "BT1"),
    "SHEFFIELD": ("SOUTH YORKSHIRE", "S1"),
    "NOTTINGHAM": ("NOTTINGHAMSHIRE", "NG1"),
    "BRIGHTON": ("EAST SUSSEX", "BN1"),
    "NORWICH": ("NORFOLK", "NR2"),
    "EXETER": ("DEVON", "EX1"),
    "CHESTER": ("CHESHIRE", "CH1"),
    "DURHAM": ("COUNTY DURHAM", "DH1"),
    "LEICESTER": ("LEICESTERSHIRE", "LE1"),
    "READING": ("BERKSHIRE", "RG1"),
    "CANTERBURY": ("KENT", "CT1"),
    "ABERDEEN": ("ABERDEENSHIRE", "AB10"),
    "SWANSEA": ("WEST GLAMORGAN", "SA1"),
    "STOCKPORT": ("CHESHIRE", "SK1"),
}

FEATURES_LEFT_OUT = {"PPLX"}


def ascii_capitals(name):
    name = name.replace("\u2019", "'")
    folded = unicodedata.normalize("NFKD", name)
    folded = "".join(c for c in folded if not unicodedata.combining(c))
    if any(ord(c) > 0x7F for c in folded):
        return None
    return folded.upper()


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    source = os.path.join(root, "tools", "lexicon", "sources", "places.tsv")
    target = os.path.join(root, "tools", "demo", "gbr_places.tsv")
    names = []
    seen = set()
    for line in open(source, encoding="utf-8"):
        fields = line.rstrip("\n").split("\t")
        if line.startswith("#") or fields[0] != "GBR" or fields[1] in FEATURES_LEFT_OUT:
            continue
        name = ascii_capitals(fields[2])
        if name is None or name in seen:
            continue
        seen.add(name)
        names.append(name)
    missing = [t for t in AUTHORED if t not in seen]
    if missing:
        raise SystemExit("authored towns not in the extract: %s" % ", ".join(missing))
    with open(target, "w", encoding="utf-8") as out:
        out.write("# Demonstration data: the British towns and villages of\n"
                  "# tools/lexicon/sources/places.tsv (GeoNames cities500, CC BY 4.0)\n"
                  "# with an authored county and postcode districts for well-known\n"
                  "# towns (tools/demo/make_gbr_places.py); not a postcode list.\n"
                  "# Columns: post town, county, postcode districts (blank-separated).\n")
        for name in sorted(names):
            county, districts = AUTHORED.get(name, ("", ""))
            out.write("%s\t%s\t%s\n" % (name, county, districts))


if __name__ == "__main__":
    main()
