#!/usr/bin/env python3
"""Generates the sixteen line-layout tables of the general parser:

  parse/LineLayoutTables.cpp           recipient and locality lines
  parse/DeliveryLineLayoutTables.cpp   delivery address lines
  parse/FormattedLineLayoutTables.cpp  formatted address lines

The layouts are written below in the notation the parser's documentation
uses: an entry is its zone mask followed by its hint groups. The derived
formatted layouts are expanded from their parents here, so the C++ sources
hold plain constant records. The CountryIndex order is that of the code list
in text/constants/CountryIndex.h.

Usage: gen_line_layouts.py [--root DIR] [--check]
  --check  compares the committed files with what would be generated.
"""
import argparse
import os
import sys

from gen_country_iso_codes import country_codes

HINTS = {
    "C_CO": 0x1, "C_ISO": 0x2, "C_LO6": 0x4, "C_LO5": 0x8, "C_LO4": 0x10, "C_LO3": 0x20,
    "C_LO2": 0x40, "C_LO1": 0x80, "C_PV1": 0x100, "C_PV2": 0x200, "C_PV3": 0x400,
    "C_PC": 0x800, "D_DS": 0x1000, "D_BLDG": 0x2000, "D_SBLDG": 0x4000, "D_ST": 0x8000,
    "D_NR": 0x10000, "R_ORG": 0x20000, "R_DEP": 0x40000, "R_CNT": 0x80000,
    "X_RES": 0x100000, "C_CSLL": 0x200000, "R_FCT": 0x400000, "D_SDI": 0x1000000,
}
LOCALITY_BITS = 0xFC  # C_LO6 .. C_LO1

# Groups of the formatted-layout notation.
GROUPS = {
    "R": 0x4E0000, "D": 0x1F000, "P": 0x700, "C": 0x3, "PC": 0x800, "CSLL": 0x200000,
    "L1": 0x80, "L2": 0x40, "L3": 0x20, "L12": 0xC0, "L23": 0x60, "L123": 0xE0,
    "L123456": 0xFC, "none": 0,
}


def entry(text):
    """'7 R D L1 PC CSLL' -> (7, 0x6FF880)."""
    words = text.split()
    zone, hints = int(words[0]), 0
    for w in words[1:]:
        hints |= GROUPS[w] if w in GROUPS else HINTS[w]
    return (zone, hints)


# ---- Recipient lines (every country, all four tables) ----
RECIPIENT = {
    1: ["R"],
    2: ["R", "R"],
    3: ["R", "R", "R"],
    4: ["R_ORG R_CNT R_FCT", "R", "R_ORG R_DEP", "R_ORG R_CNT R_FCT"],
    5: ["R_ORG R_CNT R_FCT", "R_ORG R_CNT R_FCT", "R_ORG R_DEP", "R", "R_ORG R_CNT R_FCT"],
    6: ["R_ORG R_CNT R_FCT", "R_ORG R_CNT R_FCT", "R_ORG R_DEP", "R_ORG R_DEP",
        "R_ORG R_CNT R_FCT", "R_ORG R_CNT R_FCT"],
}


def short_records(zone, lines_of):
    """Seven records of ten entries: lines 1..L from lines_of(L), then
    {zone, 0} up to entry 6 and {0, 0} from entry 7 on."""
    records = []
    for count in range(7):
        lines = lines_of(count)
        rec = list(lines) + [(zone, 0)] * (6 - len(lines)) + [(0, 0)] * 4
        records.append(rec)
    return records


def recipient_variant():
    return short_records(1, lambda L: [(1, entry("0 " + h)[1]) for h in RECIPIENT.get(L, [])])


def locality_variant(hints):
    return short_records(4, lambda L: [(4, hints)] * L)


# ---- Delivery address lines ----
DELIVERY_LABELS = {"D": 0x1F000, "Dx": 0x1E000, "RD": 0x4FF000, "RDx": 0x4FE000, "CD": 0x9F000}
DELIVERY_SUFFIX = {"LO1": 0x80, "LO2": 0x40, "LO3": 0x20, "LO23": 0x60}


def delivery_entry(text):
    """'7 RD+LO3' -> (7, 0x4FF020)."""
    zone, label = text.split()
    base, _, suffix = label.partition("+")
    return (int(zone), DELIVERY_LABELS[base] | (DELIVERY_SUFFIX[suffix] if suffix else 0))


DELIVERY_STANDARD = {
    1: {1: "2 D", 2: "3 RD|6 D+LO1", 3: "3 RD|2 D|6 D+LO1", 4: "3 RD|2 D|2 D|6 D+LO1",
        5: "3 RD|2 RD|2 D|2 D|6 D+LO1", 6: "3 RD|2 RDx|2 D|2 D|2 D|2 D"},
    2: {1: "2 D", 2: "3 RD|2 D", 3: "3 RD|2 D|2 D", 4: "3 RD|2 D|2 D|2 D",
        5: "3 RD|3 RD|2 D|2 D|2 D", 6: "3 RD|3 RDx|2 D|2 D|2 D|2 D"},
    3: {1: "2 D", 2: "7 RD+LO3|6 D+LO23", 3: "7 RD+LO3|6 D+LO23|6 D+LO23",
        4: "7 RD+LO3|2 D|6 D+LO23|6 D+LO23", 5: "7 RD+LO3|2 RD|2 D|6 D+LO23|6 D+LO23",
        6: "7 RD+LO3|2 RD|2 D|2 D|6 D+LO23|6 D+LO23"},
    4: {1: "2 D", 2: "7 RD+LO1|2 D", 3: "7 RD+LO1|6 D+LO1|2 D",
        4: "7 RD+LO1|6 D+LO1|6 D+LO1|2 D", 5: "7 RD+LO1|7 RD+LO1|6 D+LO1|2 D|2 D",
        6: "7 RD+LO1|7 RDx+LO1|6 D+LO1|6 D+LO1|2 D|2 D"},
    5: {1: "2 D", 2: "7 RD+LO2|2 D", 3: "7 RD+LO2|6 D+LO2|2 D",
        4: "7 RD+LO2|6 D+LO2|6 D+LO2|2 D", 5: "7 RD+LO2|7 RD+LO2|6 D+LO2|2 D|2 D",
        6: "7 RD+LO2|7 RDx+LO2|6 D+LO2|6 D+LO2|2 D|2 D"},
    6: {1: "2 D", 2: "3 RD|3 CD", 3: "3 RD|3 CD|2 D", 4: "3 RD|3 CD|2 D|2 D",
        5: "3 RD|3 RD|2 D|2 D|2 D", 6: "3 RD|3 RDx|2 D|2 D|2 D|2 D"},
    8: {1: "2 D+LO23", 2: "7 RD+LO3|6 D+LO23", 3: "7 RD+LO3|6 D+LO2|6 D+LO23",
        4: "7 RD+LO3|2 D|2 D|6 D+LO23", 5: "7 RD+LO3|2 RD|2 D|2 D|6 D+LO23",
        6: "7 RD+LO3|2 RD|2 D|2 D|2 D|6 D+LO23"},
}
DELIVERY_STANDARD[7] = DELIVERY_STANDARD[2]

DELIVERY_WIDE_CHANGES = {
    (1, 5): "3 RD|3 RD|2 D|2 D|6 D+LO1",
    (1, 6): "3 RD|3 RDx|2 D|2 D|2 D|2 D",
    (3, 1): "6 D+LO3",
    (3, 5): "7 RD+LO3|3 RD|2 D|6 D+LO23|6 D+LO23",
    (3, 6): "7 RD+LO3|3 RD|2 D|2 D|6 D+LO23|6 D+LO23",
    (6, 1): "3 D",
    (6, 2): "3 RD|2 D",
    (6, 3): "3 RD|2 D|2 D",
    (6, 4): "3 RD|2 D|2 D|2 D",
    (8, 1): "6 D+LO23",
    (8, 5): "7 RD+LO3|3 RD|2 D|2 D|6 D+LO23",
    (8, 6): "7 RD+LO3|3 RD|2 D|2 D|2 D|6 D+LO23",
}
DELIVERY_NARROW_CHANGES = {(6, 1): "2 D"}

DELIVERY_CERTIFIED = {
    1: {1: "2 D", 2: "2 RD|6 D+LO1", 3: "2 RD|2 D|6 D+LO1", 4: "2 RD|2 D|2 D|6 D+LO1",
        5: "2 RD|2 RD|2 D|2 D|6 D+LO1", 6: "2 RD|2 RDx|2 D|2 D|2 D|2 D"},
    2: {1: "2 D", 2: "2 RD|2 D", 3: "2 RD|2 D|2 D", 4: "2 RD|2 D|2 D|2 D",
        5: "2 RD|2 RD|2 D|2 D|2 D", 6: "2 RD|2 RDx|2 D|2 D|2 D|2 D"},
    3: {1: "6 D+LO3", 2: "6 RD+LO3|6 D+LO3", 3: "6 RD+LO3|2 D|6 D+LO3",
        4: "6 RD+LO3|2 D|2 D|6 D+LO3", 5: "6 RD+LO3|2 RD|2 D|2 D|6 D+LO3",
        6: "6 RD+LO3|2 RD|2 D|2 D|2 D|6 D+LO3"},
    4: {1: "2 D", 2: "6 RD+LO1|2 D", 3: "6 RD+LO1|6 D+LO1|2 D",
        4: "6 RD+LO1|6 D+LO1|6 D+LO1|2 D", 5: "6 RD+LO1|6 RD+LO1|6 D+LO1|2 D|2 D",
        6: "6 RD+LO1|6 RDx+LO1|6 D+LO1|6 D+LO1|2 D|2 D"},
    5: DELIVERY_STANDARD[5],
    6: {1: "2 D", 2: "2 D|3 CD", 3: "2 D|2 D|2 D", 4: "2 D|2 D|2 D|2 D",
        5: "2 D|2 D|2 D|2 D|2 D", 6: "2 D|2 Dx|2 D|2 D|2 D|2 D"},
    7: {1: "2 D", 2: "3 RD|6 D+LO1", 3: "3 RD|2 D|6 D+LO1", 4: "3 RD|2 D|2 D|6 D+LO1",
        5: "3 RD|2 D|2 D|2 D|6 D+LO1", 6: "3 RD|2 D|2 D|2 D|6 D+LO1|2 D"},
}

VARIANT3_COUNTRIES = "GTM IND IRL JPN MEX PAK PHL TCA TUR VEN"
DELIVERY_COUNTRIES = {
    "Standard": {2: "FRA", 3: "IDN " + VARIANT3_COUNTRIES, 4: "HUN", 5: "DEU", 6: "CAN",
                 7: "SGP", 8: "GBR"},
    "Wide": {2: "FRA", 3: VARIANT3_COUNTRIES, 4: "HUN", 5: "DEU", 6: "CAN", 7: "SGP", 8: "GBR"},
    "Certified": {2: "FRA", 3: "GBR " + VARIANT3_COUNTRIES, 4: "HUN", 5: "DEU", 6: "CAN",
                  7: "AUS"},
}
DELIVERY_COUNTRIES["Narrow"] = DELIVERY_COUNTRIES["Wide"]


def delivery_variants(table, changes=None):
    """variant number -> seven records. Variant 0 (which no country takes)
    repeats variant 1."""
    out = {}
    for v, rows in table.items():
        def lines_of(count, v=v, rows=rows):
            text = (changes or {}).get((v, count), rows.get(count))
            return [delivery_entry(e) for e in text.split("|")] if text else []
        out[v] = short_records(2, lines_of)
    return out


# ---- Formatted address lines ----
DEFAULT_STANDARD = {
    1: ["7 R D P C L1 PC CSLL"],
    2: ["7 R D L1 PC CSLL", "4 P C L1 PC CSLL"],
    3: ["3 R D", "7 R D P L1 PC CSLL", "4 P C L1 PC CSLL"],
    4: ["3 R D", "7 R D L1 PC CSLL", "6 D P C L1 PC CSLL", "4 P C L1 PC CSLL"],
    5: ["3 R D", "7 R D L1 PC", "7 D P L1 PC CSLL R_CNT R_FCT",
        "6 P C L1 PC CSLL D_DS D_BLDG D_SBLDG D_ST", "4 P C L1 PC CSLL"],
    6: ["3 R D_BLDG D_SBLDG D_ST D_NR", "3 R D", "7 R D L1 CSLL", "6 D P L1 PC CSLL",
        "6 D P C L1 PC CSLL", "4 P C L1 PC CSLL"],
    7: ["3 R D_DS D_BLDG D_SBLDG D_ST", "3 R D", "3 R D", "6 D P L1 PC CSLL",
        "6 D P L1 PC CSLL", "4 P C L1 PC CSLL", "4 P C L1 PC CSLL"],
    8: ["3 R D_DS D_BLDG D_SBLDG D_ST", "3 R D", "3 R D", "3 R D", "6 D P L1 PC CSLL",
        "6 D P L1 PC CSLL", "4 P C L1 PC CSLL", "4 P C L1 PC CSLL"],
    9: ["3 R D_DS D_BLDG D_SBLDG", "3 R D", "3 R D", "3 R D", "2 D", "6 D P L1 PC CSLL",
        "6 D P L1 PC CSLL", "4 P C L1 PC CSLL", "4 P C L1 PC CSLL"],
    10: ["3 R D_DS D_BLDG D_SBLDG", "3 R D", "3 R D", "3 R D", "2 D", "2 D",
         "6 D P L1 PC CSLL", "6 D P L1 PC CSLL", "4 P C L1 PC CSLL", "4 P C L1 PC CSLL"],
}

FRANCE_STANDARD = {
    1: ["7 R D C L12 PC CSLL"],
    2: ["3 R D", "4 C L12 PC CSLL"],
    3: ["3 R D", "7 R D L12 PC CSLL", "4 C L12 PC CSLL"],
    4: ["3 R D", "7 R D L12 PC", "7 R D L2", "4 C L12 PC CSLL"],
    5: ["3 R D", "7 R D L12", "7 R D L2", "7 R D L2", "4 C L12 PC CSLL"],
    6: ["3 R D_BLDG D_SBLDG D_ST D_NR", "3 R D", "7 R D L2", "7 R D L2",
        "6 C L12 PC CSLL D_DS D_ST D_NR", "4 C L12 PC CSLL"],
    7: ["3 R D_BLDG D_SBLDG", "3 R D", "3 R D", "6 D L12 PC CSLL", "6 D L12 PC CSLL",
        "6 C L12 PC CSLL D_ST D_NR", "4 C L12 PC CSLL"],
    8: ["3 R D_DS D_BLDG D_SBLDG", "3 R D", "3 R D", "7 R D L2", "6 D L12 PC CSLL",
        "6 D L12 PC CSLL", "6 C L12 PC CSLL D_ST D_NR", "4 C L12 PC CSLL"],
    9: ["3 R D_DS D_BLDG D_SBLDG", "3 R D", "3 R D", "3 R D", "6 D L2", "6 D L12 PC CSLL",
        "6 D L12 PC CSLL", "6 C L12 PC CSLL D_ST D_NR", "4 C L12 PC CSLL"],
    10: ["3 R D_DS D_BLDG D_SBLDG", "3 R D", "3 R D", "3 R D", "2 D", "6 D L2",
         "6 D L12 PC CSLL", "6 D L12 PC CSLL", "6 C L12 PC CSLL D_ST D_NR", "4 C L12 PC CSLL"],
}

_FC8 = ["1 R", "3 D R_CNT R_FCT", "2 D", "2 D", "6 P C L12 PC CSLL D_DS D_ST D_NR",
        "4 P C L12 PC CSLL", "0 none", "0 none"]
FRANCE_CERTIFIED = {
    1: ["1 R"],
    2: ["1 R", "3 R D"],
    3: ["1 R", "3 R D", "2 D"],
    4: ["1 R", "3 R D", "2 D", "2 D"],
    5: ["1 R", "3 R D", "2 D", "2 D", "6 P C L12 PC CSLL D_DS D_ST D_NR"],
    6: ["1 R_CNT R_FCT", "3 R D", "3 D R_ORG R_DEP", "3 D R_ORG R_DEP",
        "6 C L12 CSLL D_DS D_BLDG D_ST D_NR", "4 P C L12 PC CSLL"],
    7: ["1 R", "3 R D", "2 D", "2 D", "6 P C L12 PC CSLL D_DS D_ST D_NR",
        "4 P C L12 PC CSLL", "0 none"],
    8: _FC8,
    9: _FC8 + ["0 none"],
    10: _FC8 + ["0 none", "0 none"],
}

# Derived layouts: (name, parent, {"k/l": entry}, full locality set or None,
# extra rule). Parents come first.
DERIVED = [
    ("DefaultWide", "DefaultStandard", {
        "2/1": "3 R D", "5/2": "7 R D L1", "5/3": "6 D P L1 PC CSLL",
        "5/4": "6 P C L1 PC CSLL D_DS", "6/5": "4 P C L1 PC CSLL",
        "7/1": "3 R D_BLDG D_SBLDG", "8/1": "3 R D_DS D_BLDG D_SBLDG"}, None),
    ("DefaultNarrow", "DefaultWide", {"5/4": "6 P C L1 PC CSLL D_DS D_ST"}, None),
    ("ArmeniaStandard", "DefaultStandard", {
        "2/1": "3 R D", "5/3": "6 D P L1 PC CSLL", "5/4": "6 P C L1 PC CSLL D_DS D_ST",
        "6/3": "7 R D L1 PC CSLL", "6/5": "4 P C L1 PC CSLL",
        "7/1": "3 R D_BLDG D_SBLDG", "8/1": "3 R D_DS D_BLDG D_SBLDG"}, None),
    ("ArmeniaWide", "ArmeniaStandard", {"5/4": "6 P C L1 PC CSLL D_DS"}, None),
    ("AustraliaCertified", "DefaultWide", {
        "2/1": "7 R D P C L1 PC CSLL", "2/2": "6 D P C L1 PC CSLL",
        "4/2": "7 R D P L1 PC CSLL", "5/3": "7 R D P L1 PC CSLL",
        "7/1": "3 R D_DS D_BLDG D_SBLDG D_ST", "7/6": "6 D P L1 PC CSLL",
        "8/1": "3 R D_DS D_BLDG D_SBLDG D_ST"}, None),
    ("Hungary", "DefaultWide", {}, "hungary"),
    ("TwoLevelCertified", "DefaultWide", {
        "4/2": "7 R D L12 PC", "6/3": "7 R D L2", "8/4": "7 R D L2", "9/5": "6 D L2",
        "10/6": "6 D L2"}, 0xC0),
    ("TwoLevelWide", "TwoLevelCertified", {
        "5/4": "6 P C L12 PC CSLL D_DS D_ST D_NR",
        "6/5": "6 P C L12 PC CSLL D_ST D_NR", "7/6": "6 P C L12 PC CSLL D_ST D_NR",
        "8/7": "6 P C L12 PC CSLL D_ST D_NR", "9/8": "6 P C L12 PC CSLL D_ST D_NR",
        "10/9": "6 P C L12 PC CSLL D_ST D_NR"}, None),
    ("TwoLevelStandard", "TwoLevelWide", {"6/2": "7 R D L12", "6/3": "7 R D L12"}, None),
    ("ThreeLevelWide", "TwoLevelCertified", {
        "3/1": "7 R D L3", "4/1": "7 R D L3", "6/2": "7 R D L3", "6/3": "7 R D L23",
        "7/3": "7 R D L3", "8/3": "7 R D L3", "8/4": "7 R D L23", "9/4": "7 R D L3",
        "9/5": "6 D L23", "10/5": "6 D L3", "10/6": "6 D L23"}, 0xE0),
    ("ThreeLevelStandard", "ThreeLevelWide", {
        "4/2": "7 R D P L123 PC", "5/3": "6 D P L123 PC CSLL R_CNT",
        "5/4": "6 P C L123 PC CSLL D_DS D_ST", "6/1": "3 R D", "7/1": "3 R D",
        "7/2": "7 R D L3", "8/2": "7 R D L3"}, None),
    ("IrelandStandard", "ThreeLevelStandard", {"3/1": "7 R D L123 CSLL"}, None),
    ("IndiaNarrow", "ThreeLevelWide", {
        "3/1": "3 R D", "4/1": "3 R D", "6/2": "7 R D L123456", "6/3": "7 R D L123456",
        "7/1": "3 R D_BLDG D_SBLDG D_ST D_NR", "7/3": "7 R D L123456", "8/1": "3 R D",
        "8/3": "7 R D L123456", "8/4": "7 R D L123456",
        "9/6": "6 D P L123 PC CSLL", "9/7": "6 D P L123 PC CSLL", "9/8": "4 P C L123 PC CSLL",
        "9/9": "4 P C L123 PC CSLL", "10/7": "6 D P L123 PC CSLL",
        "10/8": "6 D P L123 PC CSLL", "10/9": "4 P C L123 PC CSLL",
        "10/10": "4 P C L123 PC CSLL"}, 0xFC),
    ("IndiaStandard", "IndiaNarrow", {"5/4": "6 P C L123456 PC CSLL D_DS D_ST D_NR"}, None),
    ("NewZealandCertified", "FranceStandard", {
        "2/1": "7 R D C L12 PC CSLL", "2/2": "6 D C L12 PC CSLL",
        "3/3": "5 C L12 PC CSLL R_CNT", "4/2": "7 R D L12 PC CSLL", "4/3": "6 D C L12 PC CSLL",
        "4/4": "5 C L12 PC CSLL R_CNT", "5/3": "7 R D L12 PC CSLL",
        "5/4": "6 C L12 PC CSLL D_DS D_ST D_NR", "6/3": "7 R D L12 CSLL",
        "6/4": "6 D L12 PC CSLL", "6/5": "6 C L12 PC CSLL D_DS",
        "7/1": "3 R D_DS D_BLDG D_SBLDG D_ST", "7/6": "6 D L12 PC CSLL",
        "8/1": "3 R D_DS D_BLDG D_SBLDG D_ST", "8/4": "3 R D", "8/7": "4 C L12 PC CSLL",
        "9/5": "2 D", "9/8": "4 C L12 PC CSLL", "10/6": "2 D", "10/9": "4 C L12 PC CSLL"}, None),
]

LAYOUT_ORDER = [
    "DefaultStandard", "DefaultWide", "DefaultNarrow", "ArmeniaStandard", "ArmeniaWide",
    "AustraliaCertified", "Hungary", "TwoLevelCertified", "TwoLevelWide", "TwoLevelStandard",
    "ThreeLevelWide", "ThreeLevelStandard", "IrelandStandard", "IndiaNarrow", "IndiaStandard",
    "FranceStandard", "NewZealandCertified", "FranceCertified",
]

TWO_LEVEL = "BGD BRA CPV DOM EST HKG LKA LTU MYS VGB ZAF"
THREE_LEVEL = "CYM GBR GTM JPN MEX PAK PHL TCA TUR VEN"
# countries -> layout per table (Standard, Wide, Narrow, Certified).
FORMATTED_COUNTRIES = [
    (TWO_LEVEL, "TwoLevelStandard", "TwoLevelWide", "TwoLevelWide", "TwoLevelCertified"),
    ("BEL", "TwoLevelStandard", "TwoLevelWide", "DefaultNarrow", "DefaultWide"),
    ("NZL", "TwoLevelStandard", "TwoLevelWide", "TwoLevelWide", "NewZealandCertified"),
    ("FRA", "FranceStandard", "TwoLevelWide", "TwoLevelWide", "FranceCertified"),
    (THREE_LEVEL, "ThreeLevelStandard", "ThreeLevelWide", "ThreeLevelWide", "ThreeLevelWide"),
    ("IRL", "IrelandStandard", "ThreeLevelWide", "ThreeLevelWide", "ThreeLevelWide"),
    ("HUN", "Hungary", "Hungary", "Hungary", "Hungary"),
    ("IND", "IndiaStandard", "IndiaStandard", "IndiaNarrow", "IndiaNarrow"),
    ("ARM", "ArmeniaStandard", "ArmeniaWide", "ArmeniaStandard", "DefaultWide"),
    ("AUS", "DefaultStandard", "DefaultWide", "DefaultNarrow", "AustraliaCertified"),
]
FORMATTED_DEFAULTS = ("DefaultStandard", "DefaultWide", "DefaultNarrow", "DefaultWide")


def full_layout(records_by_count):
    """count -> list of entry texts  ==>  11 records of 10 (zone, hints)."""
    out = [[(0, 0)] * 10]
    for count in range(1, 11):
        lines = [entry(e) for e in records_by_count[count]]
        assert len(lines) == count, (count, lines)
        out.append(lines + [(0, 0)] * (10 - count))
    return out


def derive(parent, changes, rule):
    layout = [list(r) for r in parent]
    if rule == "hungary":
        for count in range(3, 11):
            rec = layout[count]
            for j in range(count):
                zone, hints = rec[j]
                if zone == 3:
                    rec[j] = (7, hints | HINTS["C_LO1"])
                elif zone == 2:
                    rec[j] = (6, hints | HINTS["C_LO1"])
    elif rule is not None:
        full = 0
        for rec in layout:
            for _, hints in rec:
                full |= hints & LOCALITY_BITS
        for rec in layout:
            for j, (zone, hints) in enumerate(rec):
                if hints & LOCALITY_BITS == full:
                    rec[j] = (zone, (hints & ~LOCALITY_BITS) | rule)
    for key, text in changes.items():
        count, line = (int(x) for x in key.split("/"))
        assert 1 <= line <= count
        layout[count][line - 1] = entry(text)
    return layout


def formatted_layouts():
    layouts = {
        "DefaultStandard": full_layout(DEFAULT_STANDARD),
        "FranceStandard": full_layout(FRANCE_STANDARD),
        "FranceCertified": full_layout(FRANCE_CERTIFIED),
    }
    for name, parent, changes, rule in DERIVED:
        layouts[name] = derive(layouts[parent], changes, rule)
    assert sorted(layouts) == sorted(LAYOUT_ORDER)
    return layouts


# ---- Output ----
HEADER = """// Generated by tools/gen_line_layouts.py: do not edit; change the script and
// run it again.
"""


def fmt_record(rec):
    """A record as two lines of five entries."""
    cells = [f"{{{z}, 0x{h:X}}}" for z, h in rec]
    return "{{" + ", ".join(cells[:5]) + ",\n      " + ", ".join(cells[5:]) + "}}"


def fmt_index(values):
    lines = []
    for i in range(0, 256, 32):
        lines.append("    " + ", ".join(str(v) for v in values[i:i + 32]) + ",")
    return "\n".join(lines)


def index_for(countries, assignment, default, index_of):
    values = [default] * 256
    for codes, v in assignment:
        for code in codes.split():
            values[countries[code]] = v
    for i in range(251, 256):
        values[i] = 0
    return values


def emit_records(out, name, records):
    out.append(f"const LineLayoutRecord {name}[{len(records)}] = {{")
    for r in records:
        out.append("    " + fmt_record(r) + ",")
    out.append("};")


def emit_table(out, name, variant_names, index, record_count):
    out.append(f"const LineLayoutRecord* const {name}Variants[] = {{")
    for i in range(0, len(variant_names), 4):
        out.append("    " + ", ".join(variant_names[i:i + 4]) + ",")
    out.append("};")
    out.append(f"const std::int32_t {name}Index[256] = {{")
    out.append(fmt_index(index))
    out.append("};")


def emit_table_objects(out, names, record_count, count_of):
    out.append("}  // namespace")
    out.append("")
    for name in names:
        out.append(f"const LineLayoutTable {name} = {{{name}Variants, {count_of[name]},")
        out.append(f"    {record_count}, {name}Index}};")
    out.append("")
    out.append("}  // namespace QV")


def generate_short_tables(countries):
    out = [HEADER, '#include "parse/LineLayout.h"', "", "namespace QV {", "namespace {", ""]
    out.append("// Recipient lines: one variant, shared by every country and every table.")
    emit_records(out, "kRecipient", recipient_variant())
    out.append("")
    out.append("// Country-specific locality lines: variants 0, 1 and 3 admit C_LO3, 2 not.")
    emit_records(out, "kLocalityWithLevel3", locality_variant(0x200FE3))
    emit_records(out, "kLocalityWithoutLevel3", locality_variant(0x200FC3))
    out.append("")
    loc_index = index_for(countries, [
        ("BGD BRA CHN CPV CYM DEU DOM EST FRA HKG LKA LTU MYS NZL VGB ZAF", 2),
        ("GBR GTM IND IRL JPN MEX PAK PHL TCA TUR VEN", 3)], 1, countries)
    rec_index = [0] * 256
    names = []
    for mode in ("Standard", "Wide", "Narrow", "Certified"):
        emit_table(out, f"RecipientLayout{mode}", ["kRecipient"], rec_index, 7)
        emit_table(out, f"LocalityLayout{mode}",
                   ["kLocalityWithLevel3", "kLocalityWithLevel3", "kLocalityWithoutLevel3",
                    "kLocalityWithLevel3"], loc_index, 7)
        names += [f"RecipientLayout{mode}", f"LocalityLayout{mode}"]
    counts = {n: (1 if n.startswith("Recipient") else 4) for n in names}
    emit_table_objects(out, names, 7, counts)
    return "\n".join(out) + "\n"


def generate_delivery_tables(countries):
    out = [HEADER, '#include "parse/LineLayout.h"', "", "namespace QV {", "namespace {", ""]
    tables = {
        "Standard": delivery_variants(DELIVERY_STANDARD),
        "Wide": delivery_variants(DELIVERY_STANDARD, DELIVERY_WIDE_CHANGES),
        "Narrow": delivery_variants(DELIVERY_STANDARD,
                                    {**DELIVERY_WIDE_CHANGES, **DELIVERY_NARROW_CHANGES}),
        "Certified": delivery_variants(DELIVERY_CERTIFIED),
    }
    names, counts = [], {}
    for mode, variants in tables.items():
        vnames = []
        for v in sorted(variants):
            emit_records(out, f"kDelivery{mode}{v}", variants[v])
            vnames.append(f"kDelivery{mode}{v}")
        vnames = [vnames[0]] + vnames  # variant 0 repeats variant 1
        index = index_for(countries, [(c, v) for v, c in DELIVERY_COUNTRIES[mode].items()], 1,
                          countries)
        name = f"DeliveryLayout{mode}"
        emit_table(out, name, vnames, index, 7)
        out.append("")
        names.append(name)
        counts[name] = len(vnames)
    emit_table_objects(out, names, 7, counts)
    return "\n".join(out) + "\n"


def generate_formatted_tables(countries):
    layouts = formatted_layouts()
    out = [HEADER, '#include "parse/LineLayout.h"', "", "namespace QV {", "namespace {", ""]
    for name in LAYOUT_ORDER:
        emit_records(out, f"k{name}", layouts[name])
    out.append("")
    names, counts = [], {}
    for t, mode in enumerate(("Standard", "Wide", "Narrow", "Certified")):
        used = [FORMATTED_DEFAULTS[t]]
        for row in FORMATTED_COUNTRIES:
            if row[1 + t] not in used:
                used.append(row[1 + t])
        assignment = [(row[0], used.index(row[1 + t])) for row in FORMATTED_COUNTRIES]
        index = index_for(countries, assignment, 0, countries)
        name = f"FormattedLayout{mode}"
        emit_table(out, name, [f"k{u}" for u in used], index, 11)
        out.append("")
        names.append(name)
        counts[name] = len(used)
    emit_table_objects(out, names, 11, counts)
    return "\n".join(out) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    countries = {code: i + 1 for i, code in enumerate(country_codes(args.root))}
    outputs = {
        "parse/LineLayoutTables.cpp": generate_short_tables(countries),
        "parse/DeliveryLineLayoutTables.cpp": generate_delivery_tables(countries),
        "parse/FormattedLineLayoutTables.cpp": generate_formatted_tables(countries),
    }
    stale = []
    for path, text in outputs.items():
        full = os.path.join(args.root, path)
        if args.check:
            if not os.path.exists(full) or open(full, encoding="ascii").read() != text:
                stale.append(path)
        else:
            with open(full, "w", encoding="ascii") as f:
                f.write(text)
    if stale:
        sys.exit("out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
