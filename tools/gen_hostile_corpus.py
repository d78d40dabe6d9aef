#!/usr/bin/env python3
"""Writes bench/corpus/hostile_corpus.txt: addresses no host should send but
any host may, at the limits the C interface accepts (255 characters a value,
19 formatted lines, 4,845 characters of AddressComplete), for the worst-case
benchmark (bench/WorstCaseBench.cpp). The format is the parse corpus' one
(bench/ParseCorpus.h). Every line is written by this script; nothing is
taken from address data.

Usage: gen_hostile_corpus.py [--out FILE]
"""
import argparse
import os

VALUE = 255            # characters of one input value
LINES = 19             # formatted address lines
COMPLETE = 4845        # characters of AddressComplete


def fill(words, limit=VALUE, sep=" "):
    """Words repeated in turn up to `limit` characters."""
    out = ""
    i = 0
    while True:
        w = words[i % len(words)]
        nxt = w if not out else out + sep + w
        if len(nxt) > limit:
            return out
        out = nxt
        i += 1


def L(lines, country=None):
    return ("L" if country is None else "L@" + country) + "\t" + "\t".join(lines)


def C(text, country=None, delimiter="COMMA"):
    return ("C" if country is None else "C@" + country) + "\t" + delimiter + "\t" + text


def E(fields, country=None):
    return ("E" if country is None else "E@" + country) + "\t" + "\t".join(
        f"{k}={v}" for k, v in fields)


LETTERS = list("abcdefghijklmnopqrstuvwxyz")
DIGITS = [str(d) for d in range(10)]
PLACES = ["Berlin", "Paris", "London", "New York", "Saint-Denis", "Rio de Janeiro", "Springfield"]
STREET_TYPES = ["Street", "Road", "Avenue", "Rue", "Straße", "Str.", "Calle", "Via", "Boulevard",
                "Lane", "Chemin", "Allee", "Weg", "Platz", "Place", "Court"]
CONTACT = ["Mr", "Mrs", "Dr", "Prof", "John", "Smith", "c/o", "Attn", "GmbH", "Ltd", "Inc",
           "Company", "Corporation", "Department", "Sales", "& Co", "SA", "AG", "Bank", "Hotel"]
SCRIPTS = ["Москва", "Αθήνα", "東京都", "서울", "القاهرة", "กรุงเทพ", "Berlin", "תל אביב", "मुंबई",
           "北京市", "Straße", "ул.", "δρόμος", "丁目", "번지"]
FRENCH = ("Monsieur Jean Pierre Dupont chez Madame Marie Claire Durand Résidence Les Jardins "
          "du Parc Bâtiment B Escalier 3 Étage 2 Porte 12 Appartement 45 Lieu-dit La Grande "
          "Ferme 12 bis rue de la République Zone Industrielle Nord 75001 Paris Cedex 01 "
          "France").split()


def records():
    out = []
    # One-character words: one line, every line, the whole address as one text.
    for c in (None, "FRA", "DEU", "USA"):
        out.append(L([fill(LETTERS)], c))
    out.append(L([fill(LETTERS)] * LINES))
    out.append(C(fill(LETTERS, COMPLETE)))
    # Digits: single digits, long numbers, number-like runs.
    out.append(L([fill(DIGITS)] * LINES))
    out.append(L([fill(["1234567890"] * 3, VALUE, "")] * LINES))
    out.append(L([fill(["12", "3a", "4-6", "7/8", "9 bis"])] * 4, "FRA"))
    out.append(C(fill(DIGITS, COMPLETE), None, "LF"))
    # Repeated place names.
    out.append(L([fill(PLACES)] * LINES))
    out.append(L([fill(["Berlin"])] * LINES, "DEU"))
    out.append(L([fill(["10115 Berlin"])] * 3 + ["Deutschland"]))
    out.append(C(fill(["Paris", "France"], COMPLETE), None, "COMMA"))
    # Repeated street types.
    out.append(L([fill(STREET_TYPES)] * LINES))
    out.append(L([fill(["12 Main Street"])] * LINES, "USA"))
    out.append(L([fill(["Rue"]), "75001 Paris"], "FRA"))
    out.append(L([fill(["Hauptstraße 5"]), "10115 Berlin"], "DEU"))
    # Contact and organisation words.
    out.append(L([fill(CONTACT)] * LINES))
    out.append(L([" ".join(CONTACT)] + ["1 Main Street", "Springfield IL 62701"]))
    out.append(L([" ".join(CONTACT[:20])] * 5 + ["10 Downing Street", "London SW1A 2AA"], "GBR"))
    out.append(E([("Contact", fill(CONTACT)), ("Organization", fill(CONTACT)),
                  ("Street", fill(STREET_TYPES)), ("Locality", fill(PLACES)),
                  ("PostalCode", fill(DIGITS))]))
    # Mixed scripts.
    out.append(L([fill(SCRIPTS)] * LINES))
    out.append(C(fill(SCRIPTS, COMPLETE)))
    # A French one-line address of 41 words, and the same over lines.
    out.append(L([" ".join(FRENCH[:41])], "FRA"))
    out.append(C(" ".join(FRENCH), "FRA"))
    # AddressComplete at its limit with line breaks between short lines.
    out.append(C(fill(["1 Main Street\\nSpringfield IL 62701"], COMPLETE, "\\n"), None, "LF"))
    out.append(C(fill(["Hauptstraße 5, 10115 Berlin"], COMPLETE, ", "), "DEU"))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "bench",
                                                  "corpus", "hostile_corpus.txt"))
    args = ap.parse_args()
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Hostile inputs at the limits of the C interface: written by\n"
                "# tools/gen_hostile_corpus.py; the format is in bench/ParseCorpus.h.\n")
        for r in records():
            f.write(r + "\n")


if __name__ == "__main__":
    main()
