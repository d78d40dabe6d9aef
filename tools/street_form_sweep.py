#!/usr/bin/env python3
"""One address in every form a user writes it, one verdict.

Runs a sample of the authored streets of the demonstration countries through
the sample host in BATCH, each address written as comma lines, as one
complete text (--single-line, as AddressComplete= in the validation set), as
input elements (the number inside Street= and as Number=), with the street
type abbreviated and in full, in upper and in lower case, and compares the
verdict letter, the level and the main elements of the first result of
every form with those of the first form. Prints each address whose forms
disagree, with every form's answer and, where a step of the engine decides
the difference or it is known and left, that step or cause (SEPARATIONS);
exits 1 when any other difference is found.

A level 3 where the street is written otherwise than the reference file
spells it (an abbreviation expanded or shortened) is the recheck of the
whole street text under the DATABASE descriptor, not a disagreement: such
forms are compared with one another, apart from the forms that write the
file's spelling.

With --rows, every input of the validation set written as comma lines
(tests/quality/validation/) is also run as one complete text in the mode of
its row (BATCH, FASTCOMPLETION, INTERACTIVE, CERTIFIED; --modes picks some),
and the addresses whose two forms disagree are counted per country and mode
(listed with --list); a measure, not a verdict: many rows are ill-formed on
purpose.

Usage: tools/street_form_sweep.py [--sample BUILD/qv_sample]
                                  [--database BUILD/demo]
                                  [--rows [--list] [--modes MODE,...]]
                                  [COUNTRY ...]
"""

import argparse
import sys

from sample_host import run_sample

# Per country: (number, street as the file spells it, the other spelling of
# its type, locality, province, postal code). The comma lines are written in
# the country's order (LINES); the elements are the same pieces.
SAMPLE = {
    "AUS": [
        ("300", "Pitt St", "Pitt Street", "Sydney", "NSW", "2000"),
        ("120", "Bourke St", "Bourke Street", "Melbourne", "VIC", "3000"),
        ("150", "St Kilda Rd", "St Kilda Road", "Melbourne", "VIC", "3004"),
        ("100", "Campbell Pde", "Campbell Parade", "Bondi Beach", "NSW", "2026"),
        ("100", "Miller St", "Miller Street", "North Sydney", "NSW", "2060"),
    ],
    "NZL": [
        ("10", "Lambton Quay", "Lambton Qy", "Wellington", "", "6011"),
        ("12", "Willis Street", "Willis St", "Wellington", "", "6011"),
        ("100", "Queen Street", "Queen St", "Auckland", "", "1010"),
        ("100", "Colombo Street", "Colombo St", "Christchurch", "", "8011"),
        ("50", "Customs Street East", "Customs St E", "Auckland", "", "1010"),
    ],
    "GBR": [
        ("60", "Oxford Road", "Oxford Rd", "Manchester", "", "M1 7ED"),
        ("40", "Baker Street", "Baker St", "London", "", "NW1 6XE"),
        ("10", "Downing Street", "Downing St", "London", "", "SW1A 2AA"),
        ("100", "New Street", "New St", "Birmingham", "", "B2 4QA"),
        ("650", "Wilmslow Road", "Wilmslow Rd", "Didsbury, Manchester", "", "M20 2QY"),
    ],
    "USA": [
        ("150", "Main St", "Main Street", "Springfield", "IL", "62701"),
        ("50", "Oak Ave", "Oak Avenue", "Springfield", "IL", "62701"),
        ("350", "5th Ave", "5th Avenue", "New York", "NY", "10118"),
        ("400", "Park Ave", "Park Avenue", "New York", "NY", "10022"),
        ("500", "N Michigan Ave", "North Michigan Avenue", "Chicago", "IL", "60611"),
    ],
    "CAN": [
        ("100", "King St W", "King Street West", "Toronto", "ON", "M5V 2T6"),
        ("120", "Wellington St", "Wellington Street", "Ottawa", "ON", "K1A 0A9"),
        ("200", "Bank St", "Bank Street", "Ottawa", "ON", "K1P 5M9"),
        ("50", "Spadina Ave", "Spadina Avenue", "Toronto", "ON", "M5V 2H1"),
        ("100", "Rue Saint-Jacques", "Rue St-Jacques", "Montréal", "QC", "H2Y 1L6"),
    ],
    "FRA": [
        ("5", "Rue des Lilas", "R des Lilas", "Antony", "", "92160"),
        ("10", "Rue de la Paix", "R de la Paix", "Paris", "", "75002"),
        ("20", "Boulevard Saint Michel", "Bd Saint Michel", "Paris", "", "75005"),
        ("30", "Avenue Jean Medecin", "Av Jean Medecin", "Nice", "", "06000"),
    ],
    "DEU": [
        ("10", "Hohe Straße", "Hohe Str.", "Köln", "", "50667"),
        ("10", "Leopoldstraße", "Leopoldstr.", "München", "", "80802"),
        ("10", "Chausseestraße", "Chausseestr.", "Berlin", "", "10115"),
        ("30", "Kurfürstendamm", "Kurfürstendamm", "Berlin", "", "10719"),
    ],
    "BRA": [
        ("1000", "Avenida Paulista", "Av. Paulista", "São Paulo", "SP", "01310-100"),
        ("200", "Avenida Ipiranga", "Av. Ipiranga", "São Paulo", "SP", "01047-000"),
        ("500", "Rua Augusta", "R. Augusta", "São Paulo", "SP", "01305-000"),
        ("100", "Rua Oscar Freire", "R. Oscar Freire", "São Paulo", "SP", "01426-001"),
        ("1000", "Avenida Atlântica", "Av. Atlântica", "Rio de Janeiro", "RJ", "22021-001"),
    ],
    "JPN": [
        ("2-5-1", "自由が丘", "自由ヶ丘", "目黒区", "東京都", "〒152-0035"),
        ("1-9-1", "丸の内", "丸ノ内", "千代田区", "東京都", "〒100-0005"),
        ("4-6-16", "銀座", "銀座", "中央区", "東京都", "〒104-0061"),
    ],
}


def Lines(country, number, street, locality, province, postal):
    """The comma lines of an address as the country writes them."""
    if country == "JPN":
        return f"{postal} {province}{locality}{street}{number}"
    if country in ("FRA",):
        return f"{number} {street}, {postal} {locality}"
    if country == "DEU":
        return f"{street} {number}, {postal} {locality}"
    if country == "BRA":
        return f"{street} {number}, {locality} - {province}, {postal}"
    if country == "GBR":
        return f"{number} {street}, {locality} {postal}"
    last = " ".join(p for p in (locality, province, postal) if p)
    return f"{number} {street}, {last}"


def Elements(country, number, street, locality, province, postal, split):
    if country == "JPN":
        pieces = [f"Street={street}{number}"]
    elif split:
        pieces = [f"Street={street}", f"Number={number}"]
    elif country in ("DEU", "BRA"):
        pieces = [f"Street={street} {number}"]
    else:
        pieces = [f"Street={number} {street}"]
    # The sample host cuts its argument at the commas: a district before its
    # town ("Didsbury, Manchester") leaves the elements, the town stays.
    pieces.append(f"Locality={locality.split(', ')[-1]}")
    if province:
        pieces.append(f"Province={province}")
    pieces.append(f"PostalCode={postal}")
    return ", ".join(pieces)


def Upper(text):
    """Capitals as a user types them: ß stays ß (Python's upper writes SS, a
    transcription the recheck of the street text counts as a difference)."""
    return "".join(c if c == "ß" else c.upper() for c in text)


# Differences that a step of the engine decides, or that are known and left,
# with the step or the cause: (country, a part of the form's name, a part of
# the input text in small letters, the note printed). A difference that none
# of these names counts.
SEPARATIONS = [
    ("CAN", "single line lower case", "",
     "named: the postal-code check compares the characters typed with the code in its format; a "
     "complete text's code keeps its small letters (lines: the postal-code grammar writes capitals)"),
    ("GBR", "single line lower case", "",
     "named: the postal-code check compares the characters typed with the code in its format; a "
     "complete text's code keeps its small letters (lines: the postal-code grammar writes capitals)"),
    ("GBR", "single line upper case", "",
     "left: the hint parser's reading of the town as the county wins in capitals (C4, the county "
     "corrected to its full name), the complete-text county case of GBR row 275"),
    ("GBR", "single line", "didsbury",
     "left: the hint parser's reading of the town as the county (C4), as for the capitals above"),
    ("NZL", "single line", "",
     "left: the street of a complete text is written as one plain name (the rating of the hint "
     "parser keeps no grammar rule on its groups), so an abbreviated type is a correction (C4)"),
    ("DEU", "other spelling", "str.",
     "left: a street type joined to the name and abbreviated (Leopoldstr.) is matched with "
     "differences (C4), where the same type written apart (Hohe Str.) gives V3"),
]


def Separation(country, form, text):
    for c, f, t, note in SEPARATIONS:
        if c == country and f in form and t in text.lower():
            return note
    return None


FIELDS = ("Street", "Number", "PostalCode", "Locality", "Province")


def Run(sample, database, country, addresses, single_line, mode="BATCH"):
    answers = [{"ps": r.get("ProcessStatus", ""),
                **{f: r[f + " 1"] for f in FIELDS if f + " 1" in r}}
               for r in run_sample(sample, database, country, mode, addresses, single_line,
                                   check=True)]
    if len(answers) != len(addresses):
        raise SystemExit(f"{country}: {len(answers)} answers for {len(addresses)} addresses")
    return answers


def Answer(a):
    return (a["ps"],) + tuple(a.get(f, "").upper() for f in FIELDS)


def Sweep(sample, database, country, entry):
    number, street, other, locality, province, postal = entry
    forms = []  # (name, text, single line, spelt as the file spells it)
    for spelt, s in ((True, street), (False, other)):
        tag = "file spelling" if spelt else "other spelling"
        if s == street and not spelt:
            continue
        base = Lines(country, number, s, locality, province, postal)
        forms.append((f"lines, {tag}", base, False, spelt))
        forms.append((f"single line, {tag}", base, True, spelt))
        forms.append((f"elements, {tag}",
                      Elements(country, number, s, locality, province, postal, False), False, spelt))
        if country != "JPN":
            forms.append((f"elements with Number=, {tag}",
                          Elements(country, number, s, locality, province, postal, True), False, spelt))
            forms.append((f"lines upper case, {tag}", Upper(base), False, spelt))
            forms.append((f"lines lower case, {tag}", base.lower(), False, spelt))
            forms.append((f"single line upper case, {tag}", Upper(base), True, spelt))
            forms.append((f"single line lower case, {tag}", base.lower(), True, spelt))
    answers = {}
    for single in (False, True):
        chosen = [f for f in forms if f[2] == single]
        for f, a in zip(chosen, Run(sample, database, country, [f[1] for f in chosen], single)):
            answers[f[0]] = a
    differs = 0
    for spelt in (True, False):
        group = [f for f in forms if f[3] == spelt]
        if not group:
            continue
        first = Answer(answers[group[0][0]])
        odd = [f for f in group if Answer(answers[f[0]]) != first]
        if not odd:
            continue
        open_ = [f for f in odd if Separation(country, f[0], f[1]) is None]
        differs += 1 if open_ else 0
        print(f"{country} {group[0][1]}" + ("" if open_ else " (separated by named steps or known causes)"))
        for f in group:
            a = answers[f[0]]
            mark = " " if f not in odd else "*" if f in open_ else "="
            print(f"  {mark} {a['ps']:3} " + " | ".join(a.get(x, "-") for x in FIELDS) +
                  f"    [{f[0]}] {f[1]}")
            if f in odd and f not in open_:
                print(f"        {Separation(country, f[0], f[1])}")
    # Across the spellings, the comma lines: the letter and the elements are
    # one verdict; the level may be 3 where the street is written otherwise
    # than the file spells it (the recheck of the street text).
    lines = [f for f in forms if f[0].startswith("lines, ")]
    if len(lines) == 2:
        a, b = answers[lines[0][0]], answers[lines[1][0]]
        if a["ps"][:1] != b["ps"][:1] or Answer(a)[1:] != Answer(b)[1:]:
            named = Separation(country, "other spelling", lines[1][1])
            differs += 0 if named else 1
            print(f"{country} {lines[0][1]} {a['ps']} against {lines[1][1]} {b['ps']}" +
                  (f"\n        {named}" if named else f": {Answer(a)} / {Answer(b)}"))
    return differs


ROW_MODES = ("BATCH", "FASTCOMPLETION", "INTERACTIVE", "CERTIFIED")


def RowSweep(sample, database, countries, listing, modes=ROW_MODES):
    """Lines against one complete text over the validation set's rows, each
    input in the mode of its row."""
    import glob
    import os
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "quality",
                          "validation")
    totals = {}
    for path in sorted(glob.glob(os.path.join(folder, "validation_cases_*.tsv"))):
        country = path[-7:-4]
        if countries and country not in countries:
            continue
        inputs = {mode: [] for mode in modes}
        with open(path, encoding="utf-8") as rows:
            for row in rows:
                f = row.rstrip("\n").split("\t")
                if row.startswith("#") or len(f) < 7 or f[0] not in inputs or "=" in f[6]:
                    continue
                if f[6] not in inputs[f[0]]:
                    inputs[f[0]].append(f[6])
        for mode in modes:
            if not inputs[mode]:
                continue
            lines = Run(sample, database, country, inputs[mode], False, mode)
            single = Run(sample, database, country, inputs[mode], True, mode)
            same = 0
            for text, a, b in zip(inputs[mode], lines, single):
                if Answer(a) == Answer(b):
                    same += 1
                elif listing:
                    print(f"  {country} {mode} {text}: lines {Answer(a)} / complete text {Answer(b)}")
            print(f"{country} {mode}: {same} of {len(inputs[mode])} line inputs give the verdict "
                  "of their lines as one complete text")
            agreeing, total = totals.get(mode, (0, 0))
            totals[mode] = (agreeing + same, total + len(inputs[mode]))
    for mode in modes:
        if mode in totals:
            print(f"all {mode}: {totals[mode][0]} of {totals[mode][1]}")
    print(f"all: {sum(a for a, _ in totals.values())} of {sum(t for _, t in totals.values())}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--sample", default="build/dev/qv_sample")
    parser.add_argument("--database", default="build/dev/demo")
    parser.add_argument("--rows", action="store_true")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--modes", default=",".join(ROW_MODES),
                        help="the row modes of --rows, separated by commas")
    parser.add_argument("countries", nargs="*")
    options = parser.parse_args()
    if options.rows:
        modes = [m for m in options.modes.upper().split(",") if m]
        unknown = [m for m in modes if m not in ROW_MODES]
        if unknown:
            parser.error(f"unknown mode {unknown[0]}: one of {', '.join(ROW_MODES)}")
        RowSweep(options.sample, options.database, options.countries, options.list, modes)
        return 0
    differs = 0
    for country in options.countries or SAMPLE:
        for entry in SAMPLE[country]:
            differs += Sweep(options.sample, options.database, country, entry)
    print(f"{differs} addresses whose forms disagree without a named step")
    return 1 if differs else 0


if __name__ == "__main__":
    sys.exit(main())
