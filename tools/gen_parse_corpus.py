#!/usr/bin/env python3
"""Writes the parse corpus bench/corpus/parse_corpus.txt: the addresses that
the PARSE golden test (tools/parse_golden.cpp) and the corpus benchmark
(bench/ParseCorpusBench.cpp) run through the C interface.

Every address is written by the project: streets, numbers, postal codes and
localities of the shape each country writes them, varied by a fixed
pseudo-random sequence (the output is the same on every run), plus the lines
of the rule tests' cases with a country line. Forms mixed: formatted lines
(1 to 8), the whole address as one text under several delimiters, discrete
elements and named input lines; with and without a country name; upper,
lower and mixed case.

The format of the file is described in bench/ParseCorpus.h.

Usage: gen_parse_corpus.py [--out FILE]
"""
import argparse
import os

# name (English), native name, ISO3, format of the locality line, addresses.
# Locality-line formats: "PL" postal code first, "LP" locality first, "LSP"
# locality, province, postal code; "LP2" locality then postal code on the
# next line. Street order: "NS" number first, "SN" number after the street.
COUNTRIES = [
    ("UNITED STATES", "USA", "USA", "LSP", "NS", [
        ("Main Street", "1", "62701", "Springfield", "IL"),
        ("Pennsylvania Ave NW", "1600", "20500", "Washington", "DC"),
        ("W Madison St", "233", "60606", "Chicago", "IL"),
        ("Elm Street", "742", "97403", "Eugene", "OR"),
        ("N Broadway", "15", "10013", "New York", "NY"),
        ("Sunset Blvd", "8200", "90046", "Los Angeles", "CA"),
        ("Peachtree Rd NE", "3500", "30326", "Atlanta", "GA"),
        ("Commerce St", "400", "75202", "Dallas", "TX"),
    ]),
    ("CANADA", "Canada", "CAN", "LSP", "NS", [
        ("Queen St W", "100", "M5H 2N2", "Toronto", "ON"),
        ("Main Street", "123", "M5V 3L9", "Toronto", "ON"),
        ("Wellington St", "111", "K1A 0A9", "Ottawa", "ON"),
        ("Rue Sainte-Catherine Ouest", "1500", "H3C 3J7", "Montreal", "QC"),
        ("Granville St", "701", "V6C 1T2", "Vancouver", "BC"),
        ("Jasper Ave", "10020", "T5J 1S6", "Edmonton", "AB"),
        ("Barrington St", "1800", "B3J 3K1", "Halifax", "NS"),
        ("Portage Ave", "393", "R3B 3H6", "Winnipeg", "MB"),
    ]),
    ("UNITED KINGDOM", "United Kingdom", "GBR", "LP", "NS", [
        ("Downing Street", "10", "SW1A 2AA", "London", ""),
        ("High Street", "25", "OX1 4AP", "Oxford", ""),
        ("Deansgate", "221", "M3 4EN", "Manchester", ""),
        ("Princes Street", "48", "EH2 2YJ", "Edinburgh", ""),
        ("Church Road", "7", "CF14 2DX", "Cardiff", ""),
        ("Station Road", "3", "BS1 6QF", "Bristol", ""),
        ("Victoria Street", "102", "BT1 3GN", "Belfast", ""),
        ("Park Lane", "56", "L1 8JQ", "Liverpool", ""),
    ]),
    ("GERMANY", "Deutschland", "DEU", "PL", "SN", [
        ("Berliner Straße", "12", "10115", "Berlin", ""),
        ("Hauptstrasse", "5", "69117", "Heidelberg", ""),
        ("Kurfürstendamm", "21", "10719", "Berlin", ""),
        ("Marienplatz", "8", "80331", "München", ""),
        ("Königsallee", "92a", "40212", "Düsseldorf", ""),
        ("Schillerstr.", "3", "70173", "Stuttgart", ""),
        ("Am Markt", "1", "28195", "Bremen", ""),
        ("Goethestraße", "44", "60313", "Frankfurt am Main", ""),
    ]),
    ("FRANCE", "France", "FRA", "PL", "NS", [
        ("Rue de Rivoli", "10", "75001", "Paris", ""),
        ("Rue de la Paix", "1", "75002", "Paris", ""),
        ("Boulevard de la Croisette", "58", "06400", "Cannes", ""),
        ("Avenue Jean Jaurès", "14", "69007", "Lyon", ""),
        ("Place Bellecour", "2", "69002", "Lyon", ""),
        ("Rue Sainte-Catherine", "120", "33000", "Bordeaux", ""),
        ("Quai des Belges", "5", "13001", "Marseille", ""),
        ("Allée des Tilleuls", "3 bis", "67000", "Strasbourg", ""),
    ]),
    ("ITALY", "Italia", "ITA", "PL", "SN", [
        ("Via Roma", "12", "00184", "Roma", "RM"),
        ("Via Garibaldi", "7", "16124", "Genova", "GE"),
        ("Corso Vittorio Emanuele II", "45", "10123", "Torino", "TO"),
        ("Piazza del Duomo", "1", "20121", "Milano", "MI"),
        ("Via Toledo", "256", "80134", "Napoli", "NA"),
        ("Viale dei Mille", "30", "50131", "Firenze", "FI"),
    ]),
    ("SPAIN", "España", "ESP", "PL", "SN", [
        ("Calle Mayor", "5", "28013", "Madrid", ""),
        ("Avenida Diagonal", "640", "08017", "Barcelona", ""),
        ("Calle de Alcalá", "48", "28014", "Madrid", ""),
        ("Paseo de Gracia", "92", "08008", "Barcelona", ""),
        ("Calle Sierpes", "30", "41004", "Sevilla", ""),
        ("Plaza del Ayuntamiento", "1", "46002", "Valencia", ""),
    ]),
    ("NETHERLANDS", "Nederland", "NLD", "PL", "SN", [
        ("Damrak", "1", "1012 LG", "Amsterdam", ""),
        ("Kerkstraat", "14", "3511 LM", "Utrecht", ""),
        ("Coolsingel", "40", "3011 AD", "Rotterdam", ""),
        ("Lange Voorhout", "34", "2514 EE", "Den Haag", ""),
        ("Stationsplein", "9", "5611 AB", "Eindhoven", ""),
    ]),
    ("BELGIUM", "België", "BEL", "PL", "SN", [
        ("Rue de la Loi", "16", "1000", "Bruxelles", ""),
        ("Meir", "50", "2000", "Antwerpen", ""),
        ("Korenmarkt", "3", "9000", "Gent", ""),
        ("Place Saint-Lambert", "8", "4000", "Liège", ""),
    ]),
    ("AUSTRIA", "Österreich", "AUT", "PL", "SN", [
        ("Stephansplatz", "1", "1010", "Wien", ""),
        ("Getreidegasse", "9", "5020", "Salzburg", ""),
        ("Herrengasse", "16", "8010", "Graz", ""),
        ("Maria-Theresien-Straße", "18", "6020", "Innsbruck", ""),
    ]),
    ("SWITZERLAND", "Schweiz", "CHE", "PL", "SN", [
        ("Bahnhofstrasse", "21", "8001", "Zürich", ""),
        ("Rue du Rhône", "40", "1204", "Genève", ""),
        ("Bundesplatz", "3", "3003", "Bern", ""),
        ("Via Nassa", "5", "6900", "Lugano", ""),
    ]),
    ("AUSTRALIA", "Australia", "AUS", "LSP", "NS", [
        ("George Street", "200", "2000", "Sydney", "NSW"),
        ("Collins St", "101", "3000", "Melbourne", "VIC"),
        ("Queen Street", "80", "4000", "Brisbane", "QLD"),
        ("Hay Street", "140", "6000", "Perth", "WA"),
        ("King William St", "25", "5000", "Adelaide", "SA"),
    ]),
    ("NEW ZEALAND", "New Zealand", "NZL", "LP", "NS", [
        ("Queen Street", "29", "1010", "Auckland", ""),
        ("Lambton Quay", "150", "6011", "Wellington", ""),
        ("Hurstmere Road", "5", "0622", "Takapuna", ""),
        ("Colombo Street", "91", "8011", "Christchurch", ""),
    ]),
    ("IRELAND", "Ireland", "IRL", "LP", "NS", [
        ("O'Connell Street", "12", "D01 F5P2", "Dublin 1", ""),
        ("Grafton Street", "79", "D02 VF65", "Dublin 2", ""),
        ("Patrick Street", "40", "T12 X2Y3", "Cork", ""),
        ("Shop Street", "8", "H91 K2W3", "Galway", ""),
    ]),
    ("SWEDEN", "Sverige", "SWE", "PL", "SN", [
        ("Drottninggatan", "53", "111 21", "Stockholm", ""),
        ("Kungsgatan", "12", "411 19", "Göteborg", ""),
        ("Stortorget", "4", "211 22", "Malmö", ""),
    ]),
    ("NORWAY", "Norge", "NOR", "PL", "SN", [
        ("Karl Johans gate", "22", "0159", "Oslo", ""),
        ("Bryggen", "15", "5003", "Bergen", ""),
        ("Storgata", "7", "9008", "Tromsø", ""),
    ]),
    ("DENMARK", "Danmark", "DNK", "PL", "SN", [
        ("Strøget", "18", "1160", "København K", ""),
        ("Vestergade", "9", "8000", "Aarhus C", ""),
        ("Kongensgade", "44", "5000", "Odense C", ""),
    ]),
    ("FINLAND", "Suomi", "FIN", "PL", "SN", [
        ("Mannerheimintie", "10", "00100", "Helsinki", ""),
        ("Hämeenkatu", "25", "33200", "Tampere", ""),
        ("Aurakatu", "8", "20100", "Turku", ""),
    ]),
    ("POLAND", "Polska", "POL", "PL", "SN", [
        ("ul. Marszałkowska", "140", "00-061", "Warszawa", ""),
        ("ul. Floriańska", "14", "31-019", "Kraków", ""),
        ("ul. Piotrkowska", "100", "90-006", "Łódź", ""),
        ("ul. Długa", "45", "80-831", "Gdańsk", ""),
    ]),
    ("CZECH REPUBLIC", "Česká republika", "CZE", "PL", "SN", [
        ("Václavské náměstí", "1", "110 00", "Praha 1", ""),
        ("Masarykova", "12", "602 00", "Brno", ""),
        ("Nádražní", "5", "702 00", "Ostrava", ""),
    ]),
    ("PORTUGAL", "Portugal", "PRT", "PL", "SN", [
        ("Rua Augusta", "100", "1100-053", "Lisboa", ""),
        ("Avenida dos Aliados", "20", "4000-064", "Porto", ""),
        ("Rua Ferreira Borges", "7", "3000-180", "Coimbra", ""),
    ]),
    ("BRAZIL", "Brasil", "BRA", "LSP", "SN", [
        ("Avenida Paulista", "1578", "01310-200", "São Paulo", "SP"),
        ("Rua das Flores", "45", "80010-000", "Curitiba", "PR"),
        ("Avenida Atlântica", "1702", "22021-001", "Rio de Janeiro", "RJ"),
        ("Quadra 5 Conjunto B", "12", "70000-000", "Brasília", "DF"),
    ]),
    ("MEXICO", "México", "MEX", "PL", "SN", [
        ("Avenida Reforma", "222", "06600", "Ciudad de México", "CDMX"),
        ("Calle Hidalgo", "15", "44100", "Guadalajara", "JAL"),
        ("Avenida Constitución", "400", "64000", "Monterrey", "NL"),
    ]),
    ("SOUTH AFRICA", "South Africa", "ZAF", "LP", "NS", [
        ("Long Street", "117", "8001", "Cape Town", ""),
        ("Jan Smuts Avenue", "44", "2196", "Johannesburg", ""),
        ("West Street", "300", "4001", "Durban", ""),
    ]),
    ("THAILAND", "Thailand", "THA", "LP", "NS", [
        ("Sukhumvit Road", "99", "10110", "Khlong Toei Bangkok", ""),
        ("Silom Road", "191", "10500", "Bang Rak Bangkok", ""),
        ("Nimmanhaemin Road", "8", "50200", "Chiang Mai", ""),
    ]),
    ("INDIA", "India", "IND", "LP", "NS", [
        ("MG Road", "42", "560001", "Bengaluru", ""),
        ("Marine Drive", "7", "400020", "Mumbai", ""),
        ("Connaught Place", "15", "110001", "New Delhi", ""),
    ]),
]

# Lines a host puts above or below the address.
ORGANISATIONS = ["ACME GmbH", "Quelldorf Consulting Ltd", "Société Générale SA",
                 "Müller & Söhne KG", "Northwind Traders Inc", "Bright Ideas Pty Ltd"]
CONTACTS = ["John Smith", "Mr. Peter Miller", "Dr. Anna Schmidt", "Mme Claire Dubois",
            "Attn: Sales Department", "c/o Maria Rossi"]
SUB_BUILDINGS = ["Apt 4B", "Flat 2", "Suite 300", "Unit 12", "Floor 3", "Room 101"]
BUILDINGS = ["Tower B", "Sunrise Tower", "Building A", "Harbour House", "Block 12"]
PO_BOXES = ["PO Box 123", "P.O. Box 55", "Postfach 10 20 30", "BP 12", "Apartado 45",
            "Box 9"]
TEST_LINES = [
    '  Main-st_, 5 ',
    '# 12 BIS',
    '# 12 PO BOX',
    '# 12 QUATER',
    '#12-3 rue (B)',
    '#12-3 rue',
    '007 HIGH ST',
    '01 02 PO BOX 1234',
    '01 PO BOX 1234',
    '10 DOWNING STREET NORTH',
    '10 DOWNING STREET',
    '10 DOWNING',
    '10 STREET',
    '10-12 ARR',
    '100 MAIN ST SUITE 200',
    '100 MAIN ST',
    '1011 BERLIN',
    '10110 BANGKOK',
    '10115 BERLIN DEUTSCHLAND',
    '10115 BERLIN FOO',
    '10115 BERLIN GERMANY',
    '10115 BERLIN HAUS',
    '10115 BERLIN',
    '10115 BERLIN-HAUS',
    '10115 Berlin Deutschland',
    '10115 Berlin',
    '10115 DEUTSCHLAND',
    '10115 FOO',
    '10115 HAVEN',
    '10115 MITTE',
    '10115 QUELLDORF 10110',
    '10115 QUELLDORF',
    '11000 NOVE MESTO 12',
    '11000 PRAHA 1',
    '11000 PRAHA 1234',
    '11000 PRAHA',
    '12 3 rue B',
    '12 34 MAIN ST',
    '12 A RUA FLORES 45',
    '12 ABC MOO',
    '12 ABCD-5/',
    '12 BAD EMS',
    '12 BIS 3',
    '12 BIS A',
    '12 CALLE 5 B',
    '12 CALLE 5',
    '12 CALLE B',
    '12 ESPLANADE',
    '12 FLORES BRANCAS 45',
    '12 HAUPTSTRASSE',
    '12 HIGH STREET NE',
    '12 KERKWEG',
    '12 Ly Thuong Kiet',
    '12 MAIN 3',
    '12 MAIN FIRST',
    '12 MAIN ROAD STREET 5',
    '12 MAIN ROAD STREET',
    '12 MAIN ST',
    '12 MAIN STREET',
    '12 MOUNT EDEN',
    '12 NORTH MAIN STREET',
    '12 NORTH ROAD',
    '12 PAK 34',
    '12 PO BOX',
    '12 QUATER',
    '12 QUINQUIES',
    '12 RUA DAS FLORES 45',
    '12 SMITH TOWER',
    '12 SMITH',
    '12 SUNSET TOWER',
    '12 SUNSET',
    '12 TOWER',
    '12 ULM EMS',
    '12 ULM ROAD',
    '12 rue de la Paix',
    '12, 34 MAIN ST',
    '123 MAIN 45',
    '123/45 MOO 6',
    '12A HIGH ST',
    '12HGHSTRTN',
    '12HIGHSTRETNE',
    '12NW MAIN NW',
    '12STRASSE',
    '12STREET',
    '12TH FLOOR',
    '12th Oak',
    '14 MAIN ST',
    '15 ARRONDISSEMENT',
    '1ER MAI 2',
    '1ST AVENUE SITE 5 COMP 12',
    '1ST AVENUE',
    '1ST KERKWEG',
    '1ST MAIN',
    '1ST NORTH MAIN STREET',
    '211 LOTE',
    '21STREET',
    '2ND FLOOR 12',
    '2ND FLOOR 12A',
    '2ND FLOOR',
    '2ND MAIN ST',
    '2ND SECTION',
    '2ND ST SEC 2',
    '3 . FLOOR',
    '3 INTERNO',
    '3A FLOOR',
    '3EME ETAGE',
    '3M ESPANA',
    '3M ESPANIA',
    '3RD STREET',
    '4711 BANG KOK DEUTSCHLAND',
    '4711 BANGKOK',
    '4711 DEUTSCHLAND',
    '4711 FOO',
    '5 2 FLOOR',
    '5 BLOCK A',
    '5 TAKAPUNA',
    '75001 CEDEX 01',
    '75001 CEDEX',
    '75001 PARIS',
    '75002 PARIS FR',
    'A 2 FLOOR',
    'A1 PO BOX 1234',
    'A12 HIGH ST',
    'AARHUS 8',
    'ABC 4711 XY',
    'ABCDEFGHIJKLMNOPQRSTUVWXYZ 123',
    'ABCDEFGHIJKLMNOPQRST~9',
    'ACME PO BOX # 12',
    'ACME PO BOX 12',
    'ACME POB 12 A',
    'ACME POB 12',
    'ACME POB X 12',
    'APARTMENT NR 7',
    'APT 12 / 14',
    'APT 12 14',
    'APT 12 15',
    'APT 12, 15',
    'APT 12-15',
    'APT 12-80',
    'APT 12345B',
    'APT 15-12',
    'APT 4 MAIN STREET',
    'APT 4 MAIN',
    'APT 4 ST JOHN STREET',
    'APT 4 STREET MARY',
    'APT 4 XYZ STREET MARY',
    'AREA ESPECIAL 4',
    'ARR. 15 ARR.',
    'AVENUE ROYALE RR 2',
    'BANGKOK 10110 DEUTSCHLAND',
    'BANGKOK 10110',
    'BANGKOK 4711',
    'BERLIN 1011',
    'BERLIN 10115 STREET',
    'BERLIN 10115 X',
    'BERLIN 10115',
    'BERLIN 12 ABC DEUTSCHLAND',
    'BERLIN 12 ABCD DEUTSCHLAND',
    'BERLIN 12 BAYERN DEUTSCHLAND',
    'BERLIN 4711 DEUTSCHLAND',
    'BERLIN FOO 10115 BAR BAZ QUX',
    'BERLINER STR 12',
    'BLDG A.12',
    'BLK 12345',
    'BLK NO 12',
    'BLOCK # 5',
    'BLOCK 1 2 3 4',
    'BLOCK 12 (3)',
    'BLOCK 12 / 3',
    'BLOCK 12 A',
    'BLOCK 12',
    'BLOCK 12-3',
    'BLOCK 12.3',
    'BLOCK 12/3',
    'BLOCK NO 5',
    'BOX 12 MAIN STREET',
    'BOX 12 MAIN',
    'BOX 12 MC',
    'BOX 12 RR 3',
    'BP 12 MAIN STREET',
    'BP 12 STREET 7',
    'BP 12 XYZ STREET MARY',
    'BUILDING A 12',
    'Berlin 10115',
    'Berliner Strasse 12',
    'C-12 SITE 4',
    'C/- PO BOX 12',
    'CALLE 12 # 34',
    'CALLE 12 BIS',
    'CALLE 12BIS',
    'CALLE MAYOR 5 APT 4 B',
    'CALLE MAYOR 5 APT 4',
    'CALLE MAYOR 5 KAT 2 APT 4',
    'CALLE MAYOR 5',
    'CALLE MAYOR APT 4',
    'CALLE MAYOR PLAZA 12',
    'CARRERA 7',
    'CEDEX 75001 PARIS',
    'CEP 01310-100',
    'CEP 10400',
    'CEP 1101',
    'CEP 1234 5678',
    'CEPX 01310',
    'CO PO BOX 12',
    'COLONIA 5',
    'D-10115 Berlin',
    'DEU 12345',
    'DEU-12345',
    'ESCALDES AD500',
    'ESPLANADE 12 APT 4',
    'ESPLANADE 12 APT',
    'ESPLANADE 12',
    'FLAT # 3',
    'FLAT 3 APT',
    'FLAT 9 MAIN STREET',
    'FLAT 9 ROAD',
    'FLOOR 12',
    'FLOOR 2 ND',
    'FLOOR 2ND',
    'FOO 10115 BAR BAZ',
    'FOO 10115 BAR BERLIN BAZ DEUTSCHLAND',
    'FOO 10115 BERLIN',
    'FOO 4711',
    'GANGNAM 123 A',
    'GER 12345',
    'HAIDIAN DISTRICT 100080',
    'HAUPT 12',
    'HAUPTSTRASSE 12',
    'HAUPTSTRASSE 12A',
    'HAUPTSTRASSE 3',
    'HAUPTSTRASSE NR 12 B',
    'HAUPTSTRASSE NR 12',
    'HAUS 1A B',
    'HAUS 5TE',
    'HAVEN 10115',
    'HIGH ROAD 7',
    'HIGH ST 14',
    'HIGHSTREET~12B',
    'HIGHSTRET_12',
    'HIGHSTRET_1234',
    'HIGHSTRET_12B',
    'HOUSE 12 14',
    'HOUSE 12',
    'Hauptstrasse 1',
    'Hauptstrasse 5',
    'JALAN /3',
    'JALAN 12/',
    'JALAN 12/3',
    'JONGNO 2 GU',
    'KAT 2 APT 4',
    'KERKSTRAAT 12',
    'KINGSTON 12 ROAD',
    'KINGSTON ROAD 12',
    'KINGSTOWN VC0100',
    'KIRCHWEG 4',
    'KNGSTN12',
    'KNGSTN12RD',
    'LOCKED BAG # 3',
    'LOCKED BAG 4 MAIN STREET',
    'LOCKED BAG 4',
    'MAIN  ST   12 ',
    'MAIN # 12',
    'MAIN 10115 BERLIN',
    'MAIN 12 ST',
    'MAIN APT 4',
    'MAIN BOX 12',
    'MAIN ST 12',
    'MAIN ST 12B',
    'MAIN ST 13',
    'MAIN ST 14',
    'MAIN ST 5',
    'MAIN ST PO BOX 12',
    'MAIN STREET 12',
    'MAIN STREET APT 4 KAT 2',
    'MAIN STREET APT 4',
    'MAIN STREET FLAT 9 ROAD',
    'MAIN STREET FLAT 9',
    'MAIN STREET KAT 2 APT 4',
    'MAIN STREET OF APT 4',
    'MAIN STREET OF FLAT 9',
    'MAIN STREET PO BOX 12 MC',
    'MAIN STREET PO BOX 12',
    'MAIN STREET PO BOX 12. MC',
    'MAIN SUITES 2',
    'MAIN suite 12B EAST',
    'MAIN-ST_, 5',
    'MAYOR CALLE 12',
    'MAYOR GRANDE 5',
    'MAYOR PLAZA 12',
    'MISISIPI1100',
    'MISSISSIPPI 1100',
    'Main Road 5',
    'Mississippi 1100',
    'NORD 4711',
    'NOTEXT 5',
    'NR 12 HAUPTSTRASSE',
    "O'NEIL 5",
    'OF APT 4',
    'OF FLAT 9',
    'ONTARIO K1A',
    'P O BOX 12',
    'PAK 123456',
    'PAK: 123456',
    'PAKET 12',
    'PARIS 75001 CEDEX',
    'PARIS 75001',
    'PARIS F-75001',
    'PARIS PLAGE 12',
    'PARIS PLAGE 123',
    'PARIS PLAGE 1234',
    'PARIS PLAGE, 12',
    'PLOT # 7',
    'PLOT 5 & 6',
    'PLOT 5 / 6',
    'PLOT 5 6',
    'PO BOX # 12',
    'PO BOX 10012',
    'PO BOX 12 A',
    'PO BOX 12 KM 5 A',
    'PO BOX 12 KM 5',
    'PO BOX 12 LOT 3 SITE 2',
    'PO BOX 12 LOT 3',
    'PO BOX 12 MAIN STREET',
    'PO BOX 12 MAIN',
    'PO BOX 12 MC MAIN STREET',
    'PO BOX 12 MI 5',
    'PO BOX 12 SENTRUM',
    'PO BOX 12 SITE 3',
    'PO BOX 12 Y 34',
    'PO BOX 12',
    'PO BOX 12--34',
    'PO BOX 12-3',
    'PO BOX 12-34',
    'PO BOX 12-B',
    'PO BOX 12-BC',
    'PO BOX 12. MAIN STREET',
    'PO BOX 12. MC MAIN STREET',
    'PO BOX 123',
    'PO BOX 12SENTRUM',
    'PO BOX 5 MAIN STREET',
    'PO BOX 5',
    'PO BOX A 12',
    'PO BOX A 123',
    'PO BOX A-12 X',
    'PO BOX A12 NO 3',
    'PO BOX A12',
    'PO BOX NR 12',
    'POB # 12',
    'POSTFACH 12',
    'PRAHA 10-12',
    'PRAHA 123',
    'PRAHA 1234',
    'PRAHA 4A',
    'PROMENADE 7',
    'Paris Plage 12',
    'Plage 12',
    'QD. 07 CONJ CJ 8',
    'QI 5 CONJUNTO B 3',
    'QUADRA 5 12',
    'QUADRA 5 CONJUNTO',
    'QUADRA 5 LOTE 12',
    'QUADRA 5 LT',
    'QUADRA5LOTE',
    'ROUTE 12',
    'RR 5 SITE 3',
    'RUA DAS FLORES 45',
    'RUE 12, ',
    'RURAL ROUTE 5',
    'S5 COMP 3',
    'SAINT JEAN 2',
    'SECTION 2',
    'SITE 5 COMP 12',
    'SITE 5 COMP',
    'SITE 5 MAIN',
    'SITE 5 POST BOX 3',
    'STRASSE 10115',
    'STRASSE 4711',
    'STREET 12 5',
    'STREET 12 X 5',
    'STREET 12',
    'STREET DE MAWAR WISMA BNI 12',
    'STREET DE ROAD WISMA BNI 12',
    'STREET MARY APT 4',
    'STREET SUDIRMAN 12',
    'STREET SUDIRMAN WISMA BNI 12',
    'SUDIRMAN RAYA WISMA BNI 12',
    'SUNRISE 2 TOWER',
    'SUNRISE 3 TOWER 2',
    'SUNRISE TOWER # 2',
    'SUNRISE TOWER 2',
    'SUNRISE TOWER, 2',
    'SUNSET STREET APT 4',
    'SUNSET STREET KAT 2 APT 4',
    'Suite 2ND MAIN ST',
    'TAKAPUNA 5',
    'TOWER 1 2 A',
    'TOWER 1 2',
    'TOWER 12 B',
    'TOWER 12 PLAZA',
    'TOWER 12',
    'TOWER 2A',
    'TOWER 2ND',
    'TOWER A 1',
    'TOWER APT 5',
    'UNIT 12 34A',
    'UNIT 12-34',
    'UNIT 3 12',
    'UNIT 3,12',
    'UNIT 3.12',
    'VINTE E UM LOTE 5',
    'WORKSHOP 3',
    'X1 YYYY Z',
    'X1YYYY Z',
    'c/o PO BOX 12',
    'pak 123.456',
    'quadra 5 lote 12',
]


class Sequence:
    """A fixed pseudo-random sequence (a 32-bit linear congruential
    generator), so that the corpus is the same on every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def below(self, n):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return (self.state >> 8) % n

    def pick(self, items):
        return items[self.below(len(items))]


def cased(seq, text):
    form = seq.below(6)
    if form == 0:
        return text.upper()
    if form == 1:
        return text.lower()
    return text


def street_line(order, street, number):
    return f"{number} {street}" if order == "NS" else f"{street} {number}"


def locality_line(form, postal, locality, province):
    if form == "PL":
        return f"{postal} {locality}"
    if form == "LSP" and province:
        return f"{locality} {province} {postal}"
    return f"{locality} {postal}"


def address_records(seq, country):
    english, native, iso3, form, order, addresses = country
    out = []
    for street, number, postal, locality, province in addresses:
        sl = street_line(order, street, number)
        ll = locality_line(form, postal, locality, province)
        name = seq.pick([english, native, english.title(), iso3])
        # Formatted lines with and without a country line.
        out.append(["L", sl, ll, english])
        out.append(["L" if seq.below(2) else f"L@{iso3}", cased(seq, sl), cased(seq, ll)])
        out.append(["L", sl.upper(), ll.upper(), native.upper()])
        # One line holding the whole address.
        out.append(["L", f"{sl} {ll} {name}" if seq.below(2) else f"{sl}, {ll}, {name}"])
        # The whole address as one text.
        delimiter = seq.pick(["COMMA", "LF", "PIPE", "SEMICOLON", "CRLF"])
        parts = [sl, ll] + ([name] if seq.below(3) else [])
        out.append(["C" if len(parts) == 3 else f"C@{iso3}", delimiter, "\\n".join(cased(seq, p) for p in parts)])
        # Discrete elements, and named input lines.
        elements = ["E", f"Street={street}", f"Number={number}", f"PostalCode={postal}",
                    f"Locality={locality}"]
        if province:
            elements.append(f"Province={province}")
        if seq.below(4):
            elements.append(f"Country={name}")
        elif seq.below(2):
            elements[0] = f"E@{iso3}"
        out.append(elements)
        named = ["E", f"DeliveryAddressLine#1={sl}", f"CountrySpecificLocalityLine#1={ll}"]
        if seq.below(4):
            named.append(f"Country={english}")
        out.append(named)
        # Longer addresses: 4 to 8 lines with recipient, organisation,
        # building, sub-building and post-box lines.
        extras = []
        if seq.below(2):
            extras.append(seq.pick(CONTACTS))
        if seq.below(2):
            extras.append(seq.pick(ORGANISATIONS))
        if seq.below(3) == 0:
            extras.append(seq.pick(BUILDINGS))
        body = [sl]
        if seq.below(2):
            body.insert(0, seq.pick(SUB_BUILDINGS)) if seq.below(2) else body.append(
                seq.pick(SUB_BUILDINGS))
        if seq.below(4) == 0:
            body.append(seq.pick(PO_BOXES))
        lines = extras + body + [ll, seq.pick([english, native])]
        if len(lines) < 4:
            lines.insert(0, seq.pick(CONTACTS))
        out.append(["L"] + [cased(seq, line) for line in lines[:8]])
    return out


def test_line_records(seq):
    out = []
    for i, line in enumerate(TEST_LINES):
        country = COUNTRIES[i % len(COUNTRIES)]
        english, native, _, form, _, addresses = country
        _, _, postal, locality, province = addresses[i % len(addresses)]
        kind = i % 4
        if kind == 0:
            out.append(["L", line])
        elif kind == 1:
            out.append(["L", line, english])
        elif kind == 2:
            out.append(["L", line, locality_line(form, postal, locality, province), native])
        else:
            out.append([f"E@{country[2]}", f"DeliveryAddressLine#1={line}",
                        f"CountrySpecificLocalityLine#1={locality_line(form, postal, locality, province)}"])
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "bench",
                                                      "corpus", "parse_corpus.txt"))
    args = parser.parse_args()
    seq = Sequence(43)
    records = []
    for country in COUNTRIES:
        records.append(["#", country[2]])
        records += address_records(seq, country)
    records.append(["#", "lines of the rule tests' cases"])
    records += test_line_records(seq)
    count = 0
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write("# The parse corpus: written by tools/gen_parse_corpus.py; the format is in\n"
                "# bench/ParseCorpus.h. Results are recorded in parse_golden.txt.\n")
        for r in records:
            if r[0] == "#":
                f.write(f"# {r[1]}\n")
                continue
            for field in r[1:]:
                assert "\t" not in field and "\n" not in field and field.strip(), r
            f.write("\t".join(r) + "\n")
            count += 1
    print(f"{count} addresses written to {args.out}")


if __name__ == "__main__":
    main()
