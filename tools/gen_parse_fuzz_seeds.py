#!/usr/bin/env python3
"""Writes the seed corpus of the parse fuzz target (fuzz/corpus/ParseFuzz/):
address lines and elements of Germany, Great Britain, Canada, France,
Thailand, Brazil, Mexico, Turkey, Singapore, India, Australia, New Zealand,
China, Spain, Malaysia, Ireland and Denmark in the target's byte format. File names are the SHA-1 of the
contents, as libFuzzer names the inputs it adds.

The format (see fuzz/ParseFuzz.cpp): a switch byte (delimiter = byte % 9,
0x40 certified mode, 0x20 the whole pipeline), the country byte (index into
COUNTRIES below), the country-line byte, then entries of
{kind, list, levels, length, characters}. A character is its code minus
0x20 when printable ASCII, else 0xF0 followed by its UTF-16 unit, high byte
first.

Usage: gen_parse_fuzz_seeds.py [--root DIR]
"""
import argparse
import hashlib
import os

COUNTRIES = ["DEU", "GBR", "CAN", "FRA", "THA", "BRA", "MEX", "TUR", "SGP", "IND", "AUS", "NZL",
             "CHN", "ESP", "MYS", "IRL", "DNK"]
# Entry kinds of the target.
FORMATTED, DELIVERY, STREET, POSTAL_CODE, LOCALITY = 0, 2, 8, 6, 5
# Whole pipeline under PARSE, and under CERTIFIED with the delimiter 1.
SWITCHES = [0x24, 0x64]

ADDRESSES = [
    ("DEU", [(FORMATTED, "Berliner Straße 12"), (FORMATTED, "10115 Berlin"),
             (FORMATTED, "Deutschland")]),
    ("DEU", [(STREET, "Hauptstrasse 5"), (POSTAL_CODE, "10115"), (LOCALITY, "Berlin")]),
    ("DEU", [(FORMATTED, "info@mail.example.de")]),
    ("GBR", [(FORMATTED, "10 Downing Street"), (FORMATTED, "London SW1A 2AA")]),
    ("GBR", [(FORMATTED, "PO BOX 123"), (FORMATTED, "Manchester M60 1AA"),
             (FORMATTED, "United Kingdom")]),
    ("GBR", [(FORMATTED, "www.example.com")]),
    ("CAN", [(FORMATTED, "Apt 1204 Tower B 1500 Rue Sainte-Catherine Ouest CP 6128 "
                         "Succ Centre-Ville Montreal QC H3C 3J7 Canada")]),
    ("CAN", [(DELIVERY, "123 Main Street"), (FORMATTED, "Toronto ON M5V 3L9")]),
    ("CAN", [(FORMATTED, "PO Box 55 Stn Main"), (FORMATTED, "Ottawa ON K1P 1J1")]),
    ("FRA", [(FORMATTED, "1 Rue de la Paix"), (FORMATTED, "75002 Paris"),
             (FORMATTED, "France")]),
    ("FRA", [(FORMATTED, "BP 12"), (FORMATTED, "13001 Marseille Cedex 01")]),
    ("THA", [(FORMATTED, "99/1 ถนนสุขุมวิท"), (FORMATTED, "แขวงคลองเตย เขตคลองเตย"),
             (FORMATTED, "กรุงเทพฯ 10110")]),
    ("THA", [(FORMATTED, "99 Sukhumvit Road"), (FORMATTED, "Khlong Toei Bangkok 10110"),
             (FORMATTED, "Thailand")]),
    # Street lines of the street rules' own examples.
    ("DEU", [(FORMATTED, "Hauptstraße 5"), (FORMATTED, "10115 Berlin")]),
    ("DEU", [(FORMATTED, "12 Bahnhofstr."), (FORMATTED, "Bahnhofstraße")]),
    ("CAN", [(FORMATTED, "12 Main St W Apt 5"), (FORMATTED, "Toronto ON M5V 3L9")]),
    ("CAN", [(FORMATTED, "5-120 Route 4 Lot 7 Con 3"), (FORMATTED, "12 Rue de Gare Bureau 2")]),
    ("BRA", [(FORMATTED, "Quadra 5"), (FORMATTED, "QD 5 Alfa 7 10 Loja"),
             (FORMATTED, "Brasilia DF 70000-000")]),
    ("BRA", [(FORMATTED, "Rodovia BR 116 12"), (FORMATTED, "Praia Grande Avenida 120")]),
    ("MEX", [(FORMATTED, "Calle 12 34-56"), (FORMATTED, "Carrera 12A 34-56"),
             (FORMATTED, "06000 Ciudad de Mexico")]),
    ("TUR", [(FORMATTED, "Lale Sokak Gul Apt 12"), (FORMATTED, "Zeytin 12"),
             (FORMATTED, "34000 Istanbul")]),
    ("SGP", [(FORMATTED, "12 Ang Mo Kio Avenue 3"), (FORMATTED, "#05-12"),
             (FORMATTED, "Singapore 560012")]),
    ("IND", [(FORMATTED, "House No 12 MG Road"), (FORMATTED, "Near Temple Opp Park"),
             (FORMATTED, "Bangalore 560001")]),
    ("AUS", [(FORMATTED, "Unit 5 12 Main St North"), (FORMATTED, "PO Box 9 12 Main St"),
             (FORMATTED, "Sydney NSW 2000")]),
    ("NZL", [(FORMATTED, "12 Queen Street North"), (FORMATTED, "12 Main State Highway 1"),
             (FORMATTED, "Auckland 1010")]),
    # Lines of the locality, contact, delivery-service and house-number
    # rules: two localities in one line, sections, blocks, district words,
    # boxes and rural delivery, unit and civic numbers, and a contact line of
    # many joins.
    ("GBR", [(FORMATTED, "JOHN SMITH"), (FORMATTED, "10 Downing Street"),
             (FORMATTED, "London"), (FORMATTED, "SW1A 2AA")]),
    ("CAN", [(FORMATTED, "BOX 123"), (FORMATTED, "OTTAWA ON K1A 0B1")]),
    ("CAN", [(FORMATTED, "12-345 MAIN ST"), (FORMATTED, "Ottawa ON K1A 0B1")]),
    ("NZL", [(FORMATTED, "R D 2"), (FORMATTED, "Wellington")]),
    ("NZL", [(FORMATTED, "A/12 Queen Street"), (FORMATTED, "Mount Eden Auckland")]),
    ("AUS", [(FORMATTED, "12/345 George St"), (FORMATTED, "Goulburn via Yass NSW 2580")]),
    ("AUS", [(FORMATTED, "PO Box 5"), (FORMATTED, "Sydney / Goulburn")]),
    ("IND", [(FORMATTED, "Flat 4 2nd Block Manipal"), (FORMATTED, "Udupi 576104")]),
    ("CHN", [(FORMATTED, "Tower B-12 Beijing, Haidian District 100080 China")]),
    ("CHN", [(FORMATTED, "Chaoyang, Beijing"), (FORMATTED, "Foo Bar 100080")]),
    ("ESP", [(FORMATTED, "Calle Mayor 12-14,3-4"), (FORMATTED, "28013 Madrid")]),
    ("MYS", [(FORMATTED, "12 Jalan 7/2"), (FORMATTED, "Shah Alam Seksyen 7"),
             (FORMATTED, "40000 Selangor")]),
    ("TUR", [(FORMATTED, "Moda Mahalle 12"), (FORMATTED, "Kadikoy Istanbul Turkey")]),
    ("FRA", [(FORMATTED, "12 et 14 Rue de la Paix"), (FORMATTED, "Lyon Cedex 03")]),
    ("THA", [(FORMATTED, "99/1 Moo 15"), (FORMATTED, "ตำบลบางรัก เขตบางรัก")]),
    ("MEX", [(FORMATTED, "MZ 5 LT 3 Tlalpan"), (FORMATTED, "Sector 5")]),
    ("GBR", [(FORMATTED, " AND ".join(["X"] * 21)), (FORMATTED, "London")]),
    # Last lines with a marker word, a district or a country line after them,
    # block and lot, floor and door, a locality via another and lines in
    # free order.
    ("FRA", [(FORMATTED, "75008 Paris Cedex 08"), (FORMATTED, "France")]),
    ("FRA", [(FORMATTED, "Batiment A1"), (FORMATTED, "N°12 Rue de la Paix"),
             (FORMATTED, "75008PARIS")]),
    ("IRL", [(FORMATTED, "Dublin 4"), (FORMATTED, "Ireland")]),
    ("IRL", [(FORMATTED, "12 Main Street"), (FORMATTED, "Dublin 2A"), (FORMATTED, "Dublin 1000")]),
    ("DNK", [(FORMATTED, "Vestergade 12"), (FORMATTED, "5000 Odense SV"),
             (FORMATTED, "Danmark")]),
    ("MEX", [(FORMATTED, "Calle Hidalgo 12 Mz 5 Lt 3"), (FORMATTED, "06000 Ciudad de Mexico")]),
    ("ESP", [(FORMATTED, "Calle Mayor 5"), (FORMATTED, "3º A"), (FORMATTED, "Bloque A 2 3"),
             (FORMATTED, "28013 Madrid")]),
    ("IND", [(FORMATTED, "Karnataka"), (FORMATTED, "Bangalore 560001"), (FORMATTED, "12 MG Road")]),
    ("AUS", [(FORMATTED, "Unit 5 12 Main St"), (FORMATTED, "NSW2000 Goulburn via Yass")]),
    ("NZL", [(FORMATTED, "Flat 2 12 Queen Street"), (FORMATTED, "RD 2 Wellington 6011")]),
]


def text_bytes(text):
    units = text.encode("utf-16-be")
    out = bytearray()
    count = 0
    for i in range(0, len(units), 2):
        u = units[i] << 8 | units[i + 1]
        if 0x20 <= u < 0x7F:
            out.append(u - 0x20)
        else:
            out += bytes([0xF0, u >> 8, u & 0xFF])
        count += 1
    assert count < 256, text
    return bytes([count]) + bytes(out)


def seed(switch, country, entries):
    out = bytearray([switch, COUNTRIES.index(country), 0])
    for kind, text in entries:
        out += bytes([kind, 0, 0]) + text_bytes(text)
    return bytes(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()
    folder = os.path.join(args.root, "fuzz", "corpus", "ParseFuzz")
    os.makedirs(folder, exist_ok=True)
    for switch in SWITCHES:
        for country, entries in ADDRESSES:
            data = seed(switch, country, entries)
            with open(os.path.join(folder, hashlib.sha1(data).hexdigest()), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
