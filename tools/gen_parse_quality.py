#!/usr/bin/env python3
"""Writes the parse quality set tests/quality/parse/addresses.tsv: labelled
addresses that tools/parse_quality.cpp runs through the C interface in PARSE
and compares with the elements a user expects.

Every address is written by the project: streets, numbers, postal codes and
localities of the shape each country's post and its people write them (no
address data of anyone else). Each address of a country is given in the
forms the C interface takes, ordinary ones first:
  L   formatted lines with the country name in the country's language
  C   the whole address as one comma-separated text (AddressComplete)
  E   discrete elements
  D   formatted lines without a country line, the country given as the
      address object's default
then the awkward forms written out by hand (AWKWARD), each with what a user
expects.

The format of the output is described in tools/parse_quality.cpp.

Usage: gen_parse_quality.py [--out FILE]
"""
import argparse
import os

from parse_quality_cjk import cjk_records

# ISO3, country name as written, street-line form, locality-line form,
# addresses (street, number, postal code, locality, province as written or "",
# sub-building or "").
# Street-line forms: "NS" number first, "SN" number after the street, "SCN"
# number after the street and a comma. Locality-line forms: "PL" postal code
# first, "LP" locality then postal code, "LSP" locality, province, postal
# code, "PLS" postal code, locality, province, "L/P" locality on one line and
# the postal code on the next, "LS/P" locality and province on one line, the
# postal code on the next; "L-S/P" locality, " - ", province, then the postal
# code on the next line.
COUNTRIES = [
    ("USA", "USA", "NS", "LSP", [
        ("Main Street", "120", "62701", "Springfield", "IL", ""),
        ("Pine St", "42", "98101", "Seattle", "WA", ""),
        ("Maple Avenue", "17", "10601", "White Plains", "NY", ""),
        ("Congress Ave", "1100", "78701", "Austin", "TX", ""),
        ("Oak Drive", "9", "30301", "Atlanta", "GA", ""),
        ("Market St", "500", "94105", "San Francisco", "CA", ""),
        ("Lake Shore Drive", "3300", "60657", "Chicago", "IL", ""),
        ("Washington Blvd", "75", "48226", "Detroit", "MI", ""),
    ]),
    ("CAN", "Canada", "NS", "LSP", [
        ("Queen St W", "100", "M5H 2N2", "Toronto", "ON", ""),
        ("Rue Sherbrooke Ouest", "1500", "H3G 1L3", "Montréal", "QC", ""),
        ("Robson Street", "800", "V6Z 3B7", "Vancouver", "BC", ""),
        ("Elgin Street", "150", "K2P 1L4", "Ottawa", "ON", ""),
        ("Stephen Ave", "225", "T2P 1B6", "Calgary", "AB", ""),
        ("Spring Garden Road", "5640", "B3J 3M7", "Halifax", "NS", ""),
        ("Main Street", "330", "R3C 1A5", "Winnipeg", "MB", ""),
        ("Albert Street", "2100", "S4P 2V1", "Regina", "SK", ""),
    ]),
    ("GBR", "United Kingdom", "NS", "L/P", [
        ("Station Road", "3", "BS1 6QF", "Bristol", "", ""),
        ("High Street", "25", "OX1 4AP", "Oxford", "", ""),
        ("King Street", "14", "M2 4LQ", "Manchester", "", ""),
        ("George Street", "81", "EH2 3ES", "Edinburgh", "", ""),
        ("Queen Street", "40", "CF10 2GP", "Cardiff", "", ""),
        ("Bold Street", "62", "L1 4EA", "Liverpool", "", ""),
        ("Church Lane", "7", "YO1 8BE", "York", "", ""),
        ("Victoria Road", "118", "LS6 1DY", "Leeds", "", ""),
    ]),
    ("IRL", "Ireland", "NS", "L/P", [
        ("Grafton Street", "22", "D02 VF65", "Dublin", "", ""),
        ("Patrick Street", "58", "T12 X2KH", "Cork", "", ""),
        ("Shop Street", "9", "H91 D2FY", "Galway", "", ""),
        ("O'Connell Street", "31", "V94 K7PN", "Limerick", "", ""),
        ("Main Street", "4", "A91 F6R2", "Dundalk", "", ""),
        ("John Street", "16", "X91 KP3H", "Waterford", "", ""),
    ]),
    ("DEU", "Deutschland", "SN", "PL", [
        ("Hauptstraße", "5", "69117", "Heidelberg", "", ""),
        ("Goethestraße", "44", "60313", "Frankfurt am Main", "", ""),
        ("Lindenallee", "12", "50968", "Köln", "", ""),
        ("Bahnhofstr.", "3", "70173", "Stuttgart", "", ""),
        ("Am Markt", "1", "28195", "Bremen", "", ""),
        ("Schulweg", "17a", "22089", "Hamburg", "", ""),
        ("Friedrichstraße", "120", "10117", "Berlin", "", ""),
        ("Leopoldstraße", "8", "80802", "München", "", ""),
    ]),
    ("AUT", "Österreich", "SN", "PL", [
        ("Mariahilfer Straße", "77", "1060", "Wien", "", ""),
        ("Herrengasse", "16", "8010", "Graz", "", ""),
        ("Getreidegasse", "9", "5020", "Salzburg", "", ""),
        ("Maria-Theresien-Straße", "18", "6020", "Innsbruck", "", ""),
        ("Landstraße", "31", "4020", "Linz", "", ""),
        ("Hauptplatz", "2", "9500", "Villach", "", ""),
    ]),
    ("CHE", "Schweiz", "SN", "PL", [
        ("Bahnhofstrasse", "21", "8001", "Zürich", "", ""),
        ("Marktgasse", "40", "3011", "Bern", "", ""),
        ("Freie Strasse", "68", "4001", "Basel", "", ""),
        ("Pilatusstrasse", "15", "6003", "Luzern", "", ""),
        ("Rue du Rhône", "48", "1204", "Genève", "", ""),
        ("Avenue de la Gare", "10", "1003", "Lausanne", "", ""),
    ]),
    ("FRA", "France", "NS", "PL", [
        ("Rue de Rivoli", "10", "75001", "Paris", "", ""),
        ("Avenue Jean Jaurès", "14", "69007", "Lyon", "", ""),
        ("Boulevard Carnot", "33", "06400", "Cannes", "", ""),
        ("Rue Nationale", "51", "59000", "Lille", "", ""),
        ("Place du Capitole", "2", "31000", "Toulouse", "", ""),
        ("Rue Sainte-Catherine", "120", "33000", "Bordeaux", "", ""),
        ("Quai de la Fosse", "7", "44000", "Nantes", "", ""),
        ("Rue des Francs-Bourgeois", "26", "67000", "Strasbourg", "", ""),
    ]),
    ("BEL", "België", "SN", "PL", [
        ("Meir", "50", "2000", "Antwerpen", "", ""),
        ("Veldstraat", "12", "9000", "Gent", "", ""),
        ("Rue Neuve", "111", "1000", "Bruxelles", "", ""),
        ("Bondgenotenlaan", "34", "3000", "Leuven", "", ""),
        ("Rue de la Cathédrale", "9", "4000", "Liège", "", ""),
        ("Steenstraat", "18", "8000", "Brugge", "", ""),
    ]),
    ("NLD", "Nederland", "SN", "PL", [
        ("Kalverstraat", "92", "1012 PH", "Amsterdam", "", ""),
        ("Lijnbaan", "10", "3012 EL", "Rotterdam", "", ""),
        ("Oudegracht", "158", "3511 AZ", "Utrecht", "", ""),
        ("Grote Markt", "3", "9711 LV", "Groningen", "", ""),
        ("Lange Voorhout", "34", "2514 EE", "Den Haag", "", ""),
        ("Stationsweg", "7", "5611 BA", "Eindhoven", "", ""),
    ]),
    ("LUX", "Luxembourg", "NS", "PL", [
        ("Grand-Rue", "15", "1661", "Luxembourg", "", ""),
        ("Avenue de la Liberté", "40", "1930", "Luxembourg", "", ""),
        ("Rue de l'Alzette", "60", "4011", "Esch-sur-Alzette", "", ""),
        ("Route d'Arlon", "283", "8011", "Strassen", "", ""),
        ("Rue du Fossé", "8", "1536", "Luxembourg", "", ""),
        ("Rue de la Gare", "21", "9233", "Diekirch", "", ""),
    ]),
    ("ITA", "Italia", "SN", "PLS", [
        ("Via del Corso", "12", "00186", "Roma", "RM", ""),
        ("Via Garibaldi", "7", "16124", "Genova", "GE", ""),
        ("Corso Buenos Aires", "45", "20124", "Milano", "MI", ""),
        ("Via Toledo", "256", "80132", "Napoli", "NA", ""),
        ("Piazza Maggiore", "1", "40124", "Bologna", "BO", ""),
        ("Via dei Calzaiuoli", "30", "50122", "Firenze", "FI", ""),
        ("Corso Italia", "88", "95129", "Catania", "CT", ""),
        ("Via Po", "14", "10123", "Torino", "TO", ""),
    ]),
    ("ESP", "España", "SCN", "PL", [
        ("Calle de Alcalá", "50", "28014", "Madrid", "", ""),
        ("Carrer de Balmes", "132", "08008", "Barcelona", "", ""),
        ("Avenida de la Constitución", "21", "41004", "Sevilla", "", ""),
        ("Calle Colón", "18", "46004", "Valencia", "", ""),
        ("Gran Vía", "28", "48001", "Bilbao", "", ""),
        ("Calle Mayor", "5", "30001", "Murcia", "", ""),
        ("Paseo de la Independencia", "24", "50004", "Zaragoza", "", ""),
        ("Calle Larios", "4", "29005", "Málaga", "", ""),
    ]),
    ("PRT", "Portugal", "SN", "PL", [
        ("Rua Augusta", "100", "1100-053", "Lisboa", "", ""),
        ("Avenida da Liberdade", "245", "1250-143", "Lisboa", "", ""),
        ("Rua de Santa Catarina", "312", "4000-443", "Porto", "", ""),
        ("Rua Ferreira Borges", "85", "3000-180", "Coimbra", "", ""),
        ("Avenida 25 de Abril", "12", "2750-512", "Cascais", "", ""),
        ("Rua do Souto", "40", "4700-329", "Braga", "", ""),
    ]),
    ("BRA", "Brasil", "SN", "L-S/P", [
        ("Avenida Paulista", "1000", "01310-100", "São Paulo", "SP", ""),
        ("Rua das Laranjeiras", "210", "22240-003", "Rio de Janeiro", "RJ", ""),
        ("Avenida Afonso Pena", "1500", "30130-005", "Belo Horizonte", "MG", ""),
        ("Rua XV de Novembro", "300", "80020-310", "Curitiba", "PR", ""),
        ("Avenida Sete de Setembro", "88", "40060-001", "Salvador", "BA", ""),
        ("Rua da Praia", "45", "90010-000", "Porto Alegre", "RS", ""),
    ]),
    ("MEX", "México", "SN", "PLS", [
        ("Avenida Juárez", "40", "06010", "Ciudad de México", "CDMX", ""),
        ("Calle Morelos", "112", "44100", "Guadalajara", "Jal.", ""),
        ("Avenida Constitución", "600", "64000", "Monterrey", "N.L.", ""),
        ("Calle 60", "491", "97000", "Mérida", "Yuc.", ""),
        ("Avenida Reforma", "15", "72000", "Puebla", "Pue.", ""),
        ("Calle Hidalgo", "23", "76000", "Querétaro", "Qro.", ""),
    ]),
    ("ARG", "Argentina", "SN", "PL", [
        ("Avenida Corrientes", "1234", "C1043AAZ", "Buenos Aires", "", ""),
        ("Calle Florida", "520", "C1005AAL", "Buenos Aires", "", ""),
        ("San Martín", "850", "X5000IBQ", "Córdoba", "", ""),
        ("Bulevar Oroño", "1100", "S2000DSJ", "Rosario", "", ""),
        ("Avenida San Martín", "1200", "M5500AAL", "Mendoza", "", ""),
        ("Calle 7", "776", "B1900TFN", "La Plata", "", ""),
    ]),
    ("CHL", "Chile", "SN", "L/P", [
        ("Avenida Providencia", "1208", "7500000", "Santiago", "", ""),
        ("Calle Esmeralda", "1074", "2340000", "Valparaíso", "", ""),
        ("Avenida Libertad", "1348", "2520000", "Viña del Mar", "", ""),
        ("Calle O'Higgins", "940", "4030000", "Concepción", "", ""),
        ("Avenida Alemania", "0671", "4780000", "Temuco", "", ""),
        ("Calle Prat", "828", "1240000", "Antofagasta", "", ""),
    ]),
    ("COL", "Colombia", "SN", "PL", [
        ("Carrera 7", "32-16", "110311", "Bogotá", "", ""),
        ("Calle 10", "43-12", "050021", "Medellín", "", ""),
        ("Avenida 6 Norte", "23-45", "760045", "Cali", "", ""),
        ("Carrera 54", "68-80", "080020", "Barranquilla", "", ""),
        ("Calle 36", "20-15", "680006", "Bucaramanga", "", ""),
        ("Avenida El Dorado", "68-51", "111071", "Bogotá", "", ""),
    ]),
    ("AUS", "Australia", "NS", "LSP", [
        ("George St", "345", "2000", "Sydney", "NSW", "12"),
        ("Collins Street", "120", "3000", "Melbourne", "VIC", ""),
        ("Queen Street", "88", "4000", "Brisbane", "QLD", ""),
        ("Hay Street", "600", "6000", "Perth", "WA", ""),
        ("King William Street", "25", "5000", "Adelaide", "SA", ""),
        ("Elizabeth Street", "47", "7000", "Hobart", "TAS", ""),
        ("Northbourne Avenue", "10", "2601", "Canberra", "ACT", ""),
        ("Smith Street", "21", "0800", "Darwin", "NT", ""),
    ]),
    ("NZL", "New Zealand", "NS", "LP", [
        ("Old Taupo Road", "516", "3015", "Rotorua", "", ""),
        ("Queen Street", "205", "1010", "Auckland", "", ""),
        ("Lambton Quay", "90", "6011", "Wellington", "", ""),
        ("Colombo Street", "150", "8011", "Christchurch", "", ""),
        ("George Street", "380", "9016", "Dunedin", "", ""),
        ("Victoria Street", "60", "3204", "Hamilton", "", ""),
    ]),
    ("ZAF", "South Africa", "NS", "LP", [
        ("Long Street", "117", "8001", "Cape Town", "", ""),
        ("Jan Smuts Avenue", "25", "2196", "Johannesburg", "", ""),
        ("Florida Road", "170", "4001", "Durban", "", ""),
        ("Church Street", "350", "0002", "Pretoria", "", ""),
        ("Main Road", "12", "7945", "Muizenberg", "", ""),
        ("Nelson Mandela Drive", "48", "9301", "Bloemfontein", "", ""),
    ]),
    ("IND", "India", "NS", "LP", [
        ("MG Road", "45", "560001", "Bengaluru", "", ""),
        ("Park Street", "18", "700016", "Kolkata", "", ""),
        ("Linking Road", "102", "400050", "Mumbai", "", ""),
        ("Anna Salai", "600", "600002", "Chennai", "", ""),
        ("Janpath", "11", "110001", "New Delhi", "", ""),
        ("FC Road", "27", "411004", "Pune", "", ""),
    ]),
    ("SWE", "Sverige", "SN", "PL", [
        ("Drottninggatan", "53", "111 21", "Stockholm", "", ""),
        ("Kungsgatan", "12", "411 19", "Göteborg", "", ""),
        ("Stortorget", "4", "211 22", "Malmö", "", ""),
        ("Storgatan", "27", "903 26", "Umeå", "", ""),
        ("Vaksalagatan", "8", "753 20", "Uppsala", "", ""),
        ("Västra Storgatan", "15", "582 22", "Linköping", "", ""),
    ]),
    ("NOR", "Norge", "SN", "PL", [
        ("Karl Johans gate", "22", "0159", "Oslo", "", ""),
        ("Torgallmenningen", "8", "5014", "Bergen", "", ""),
        ("Munkegata", "30", "7011", "Trondheim", "", ""),
        ("Kirkegata", "4", "4006", "Stavanger", "", ""),
        ("Storgata", "51", "9008", "Tromsø", "", ""),
        ("Vestre Haugen", "74", "1055", "Oslo", "", ""),
    ]),
    ("DNK", "Danmark", "SN", "PL", [
        ("Strøget", "12", "1160", "København K", "", ""),
        ("Vestergade", "20", "8000", "Aarhus C", "", ""),
        ("Nørregade", "7", "5000", "Odense C", "", ""),
        ("Bispensgade", "16", "9000", "Aalborg", "", ""),
        ("Jernbanegade", "3", "6700", "Esbjerg", "", ""),
        ("Algade", "42", "4000", "Roskilde", "", ""),
    ]),
    ("FIN", "Suomi", "SN", "PL", [
        ("Mannerheimintie", "14", "00100", "Helsinki", "", ""),
        ("Hämeenkatu", "20", "33200", "Tampere", "", ""),
        ("Aurakatu", "8", "20100", "Turku", "", ""),
        ("Kauppakatu", "31", "40100", "Jyväskylä", "", ""),
        ("Isokatu", "16", "90100", "Oulu", "", ""),
        ("Kirkkokatu", "5", "15140", "Lahti", "", ""),
    ]),
    ("POL", "Polska", "SN", "PL", [
        ("ul. Marszałkowska", "10", "00-590", "Warszawa", "", ""),
        ("ul. Floriańska", "24", "31-019", "Kraków", "", ""),
        ("ul. Piotrkowska", "86", "90-102", "Łódź", "", ""),
        ("ul. Długa", "45", "80-827", "Gdańsk", "", ""),
        ("ul. Świdnicka", "12", "50-068", "Wrocław", "", ""),
        ("ul. Półwiejska", "2", "61-888", "Poznań", "", ""),
    ]),
    ("CZE", "Česká republika", "SN", "PL", [
        ("Masarykova", "12", "602 00", "Brno", "", ""),
        ("Václavské náměstí", "56", "110 00", "Praha 1", "", ""),
        ("Nádražní", "28", "702 00", "Ostrava", "", ""),
        ("Americká", "42", "301 00", "Plzeň", "", ""),
        ("Horní náměstí", "5", "779 00", "Olomouc", "", ""),
        ("Palackého", "14", "370 01", "České Budějovice", "", ""),
    ]),
    ("SVK", "Slovensko", "SN", "PL", [
        ("Obchodná", "25", "811 06", "Bratislava", "", ""),
        ("Hlavná", "68", "040 01", "Košice", "", ""),
        ("Štúrova", "9", "949 01", "Nitra", "", ""),
        ("Námestie SNP", "14", "974 01", "Banská Bystrica", "", ""),
        ("Hlavná", "3", "080 01", "Prešov", "", ""),
        ("Mierová", "41", "821 05", "Bratislava", "", ""),
    ]),
    ("HUN", "Magyarország", "SN", "LP", [
        ("Váci utca", "19", "1052", "Budapest", "", ""),
        ("Andrássy út", "60", "1062", "Budapest", "", ""),
        ("Kossuth Lajos utca", "8", "4024", "Debrecen", "", ""),
        ("Király utca", "22", "7621", "Pécs", "", ""),
        ("Kárász utca", "11", "6720", "Szeged", "", ""),
        ("Baross tér", "3", "9021", "Győr", "", ""),
    ]),
    ("SVN", "Slovenija", "SN", "PL", [
        ("Slovenska cesta", "54", "1000", "Ljubljana", "", ""),
        ("Gosposka ulica", "13", "2000", "Maribor", "", ""),
        ("Prešernova cesta", "7", "4000", "Kranj", "", ""),
        ("Trg svobode", "2", "3000", "Celje", "", ""),
        ("Kidričeva ulica", "16", "6000", "Koper", "", ""),
        ("Titov trg", "4", "1000", "Ljubljana", "", ""),
    ]),
    ("HRV", "Hrvatska", "SN", "PL", [
        ("Ilica", "43", "10000", "Zagreb", "", ""),
        ("Marmontova ulica", "5", "21000", "Split", "", ""),
        ("Korzo", "22", "51000", "Rijeka", "", ""),
        ("Stradun", "9", "20000", "Dubrovnik", "", ""),
        ("Europske avenije", "12", "31000", "Osijek", "", ""),
        ("Ulica kralja Tomislava", "30", "23000", "Zadar", "", ""),
    ]),
    ("ROU", "România", "SN", "PL", [
        ("Strada Lipscani", "27", "030033", "București", "", ""),
        ("Bulevardul Eroilor", "15", "400129", "Cluj-Napoca", "", ""),
        ("Strada Republicii", "40", "500030", "Brașov", "", ""),
        ("Bulevardul Ștefan cel Mare", "8", "700063", "Iași", "", ""),
        ("Strada Mercy", "2", "300085", "Timișoara", "", ""),
        ("Strada Mihai Viteazu", "11", "900682", "Constanța", "", ""),
    ]),
    ("GRC", "Greece", "SN", "PL", [
        ("Ermou", "25", "105 63", "Athens", "", ""),
        ("Tsimiski", "40", "546 24", "Thessaloniki", "", ""),
        ("Maizonos", "112", "262 22", "Patras", "", ""),
        ("Dikaiosynis", "18", "712 01", "Heraklion", "", ""),
        ("Panepistimiou", "30", "106 79", "Athens", "", ""),
        ("Kolokotroni", "9", "412 22", "Larissa", "", ""),
    ]),
    ("TUR", "Türkiye", "SN", "PL", [
        ("İstiklal Caddesi", "120", "34433", "İstanbul", "", ""),
        ("Atatürk Bulvarı", "55", "06420", "Ankara", "", ""),
        ("Kıbrıs Şehitleri Caddesi", "38", "35220", "İzmir", "", ""),
        ("Cumhuriyet Caddesi", "14", "07100", "Antalya", "", ""),
        ("Atatürk Caddesi", "61", "16010", "Bursa", "", ""),
        ("İnönü Caddesi", "7", "01120", "Adana", "", ""),
    ]),
]

# Numbered roads: rural roads named by a class and a number ("Range Road
# 232", "Farm to Market Road 1960"), the number being the road's name, and
# roads numbered by their type ("Sideroad 10", "Rang 5", "FM 1960"). Each is
# written on its lines and on one line without commas. ISO3, house number,
# road, unit or "", locality, province, postal code.
NUMBERED_ROADS = [
    ("CAN", "52022", "Range Road 232", "", "Sherwood Park", "AB", "T8B 1A1"),
    ("CAN", "52022", "Rge Rd 232", "", "Sherwood Park", "AB", "T8B 1A1"),
    ("CAN", "52022", "Range Road 232", "Unit 4", "Sherwood Park", "AB", "T8B 1A1"),
    ("CAN", "4", "Township Road 530", "", "Parkland County", "AB", "T7Y 1A1"),
    ("CAN", "26", "Twp Rd 530", "", "Parkland County", "AB", "T7Y 1A1"),
    ("CAN", "2100", "County Road 12", "", "Picton", "ON", "K0K 2T0"),
    ("CAN", "2100", "County Rd 12", "Suite 3", "Picton", "ON", "K0K 2T0"),
    ("CAN", "12", "Regional Road 25", "", "Milton", "ON", "L9T 2X5"),
    ("CAN", "7", "Concession Road 5", "", "Uxbridge", "ON", "L9P 1R1"),
    ("CAN", "7", "Conc Rd 5", "", "Uxbridge", "ON", "L9P 1R1"),
    ("CAN", "150", "Provincial Road 340", "", "Wawanesa", "MB", "R0K 2G0"),
    ("CAN", "30", "Secondary Road 11", "", "Elliot Lake", "ON", "P5A 2T1"),
    ("CAN", "1200", "Hwy 2", "", "Belleville", "ON", "K8N 1A1"),
    ("CAN", "23", "Sideroad 10", "", "Tecumseth", "ON", "L0G 1A0"),
    ("CAN", "3500", "Rang 5", "", "Saint-Ours", "QC", "J0G 1P0"),
    ("USA", "4000", "Ranch Road 620", "", "Austin", "TX", "78734"),
    ("USA", "4000", "Ranch Rd 620", "", "Austin", "TX", "78734"),
    ("USA", "9000", "Farm to Market Road 1960", "", "Humble", "TX", "77338"),
    ("USA", "12", "FM 1960", "", "Houston", "TX", "77073"),
    ("USA", "12", "Township Road 12", "", "Ashland", "OH", "44805"),
    ("USA", "12", "Twp Rd 12", "", "Ashland", "OH", "44805"),
    ("USA", "75", "County Rd 12", "", "Fort Plain", "NY", "13339"),
    ("USA", "88", "Co Rd 5", "", "Fort Plain", "NY", "13339"),
    ("USA", "300", "County Road 12", "Apt 4", "Midland", "TX", "79701"),
    ("USA", "1500", "State Rd 84", "", "Fort Lauderdale", "FL", "33312"),
    ("USA", "500", "US Highway 1", "", "Jupiter", "FL", "33477"),
]


def numbered_road_rows(iso3, number, road, unit, locality, province, postal):
    want = (f"Country={iso3}\tProvince={province}\tLocality={locality}\tPostalCode={postal}\t"
            f"Street={road}\tNumber={number}" + (f"\tSubBuilding={unit}" if unit else ""))
    street = f"{number} {road}" + (f" {unit}" if unit else "")
    return [(f"L@{iso3}\t{street}\t{locality}\t{province} {postal}", want),
            (f"L@{iso3}\t{street} {locality} {province} {postal}", want)]


# Awkward forms and the cases users report, written out whole: the record as
# the set file takes it (kind, fields), then the expected elements.
AWKWARD = [
    # Province codes written after the locality.
    ("L\t100 Queen St W\tToronto ON M5H 2N2\tCanada",
     "Country=CAN\tProvince=ON\tLocality=Toronto\tPostalCode=M5H 2N2\tStreet=Queen St W\tNumber=100"),
    ("C\tCOMMA\t100 Queen St W, Toronto ON M5H 2N2, Canada",
     "Country=CAN\tProvince=ON\tLocality=Toronto\tPostalCode=M5H 2N2\tStreet=Queen St W\tNumber=100"),
    ("L\t1500 Rue Sherbrooke Ouest\tMontréal QC H3G 1L3\tCanada",
     "Country=CAN\tProvince=QC\tLocality=Montréal\tPostalCode=H3G 1L3\t"
     "Street=Rue Sherbrooke Ouest\tNumber=1500"),
    ("C\tCOMMA\t1500 Rue Sherbrooke Ouest, Montréal QC H3G 1L3, Canada",
     "Country=CAN\tProvince=QC\tLocality=Montréal\tPostalCode=H3G 1L3\t"
     "Street=Rue Sherbrooke Ouest\tNumber=1500"),
    ("L\tVia del Corso 12\t00186 Roma RM\tItalia",
     "Country=ITA\tProvince=RM\tLocality=Roma\tPostalCode=00186\tStreet=Via del Corso\tNumber=12"),
    ("C\tCOMMA\tVia del Corso 12, 00186 Roma RM, Italia",
     "Country=ITA\tProvince=RM\tLocality=Roma\tPostalCode=00186\tStreet=Via del Corso\tNumber=12"),
    ("L\tAvenida Paulista 1000\tSão Paulo - SP\t01310-100\tBrasil",
     "Country=BRA\tProvince=SP\tLocality=São Paulo\tPostalCode=01310-100\t"
     "Street=Avenida Paulista\tNumber=1000"),
    ("C\tCOMMA\tAvenida Paulista 1000, São Paulo - SP, 01310-100, Brasil",
     "Country=BRA\tProvince=SP\tLocality=São Paulo\tPostalCode=01310-100\t"
     "Street=Avenida Paulista\tNumber=1000"),
    ("L\tAvenida Reforma 222\tCol. Juárez\t06600 Ciudad de México\tCDMX\tMéxico",
     "Country=MEX\tProvince=CDMX\tLocality=Ciudad de México\tLocality#2=Juárez\t"
     "PostalCode=06600\tStreet=Avenida Reforma\tNumber=222"),
    ("C\tCOMMA\tAvenida Reforma 222, Col. Juárez, 06600 Ciudad de México, CDMX, México",
     "Country=MEX\tProvince=CDMX\tLocality=Ciudad de México\tLocality#2=Juárez\t"
     "PostalCode=06600\tStreet=Avenida Reforma\tNumber=222"),
    ("L\tMasarykova 12\t602 00 Brno\tČeská republika",
     "Country=CZE\tLocality=Brno\tPostalCode=602 00\tStreet=Masarykova\tNumber=12"),
    ("C\tCOMMA\tMasarykova 12, 602 00 Brno, Česká republika",
     "Country=CZE\tLocality=Brno\tPostalCode=602 00\tStreet=Masarykova\tNumber=12"),
    ("L\t12/345 George St\tSydney NSW 2000\tAustralia",
     "Country=AUS\tProvince=NSW\tLocality=Sydney\tPostalCode=2000\tStreet=George St\t"
     "Number=345\tSubBuilding=12"),
    ("C\tCOMMA\t12/345 George St, Sydney NSW 2000, Australia",
     "Country=AUS\tProvince=NSW\tLocality=Sydney\tPostalCode=2000\tStreet=George St\t"
     "Number=345\tSubBuilding=12"),
    ("# A mend, not the answer of the parse as it stood: a lone line of a house number and",
     "# street words with a street type is a street line (it was read as a postal code"),
    ("# of three digits and localities such as ROAD and RUA)", None),
    ("E\tStreet=516 Old Taupo Road\tCountry=NZL",
     "Country=NZL\tStreet=Old Taupo Road\tNumber=516"),
    ("L@NZL\t516 Old Taupo Road", "Country=NZL\tStreet=Old Taupo Road\tNumber=516"),
    ("E\tFormattedAddressLine#1=516 Old Taupo Road\tCountry=NZL",
     "Country=NZL\tStreet=Old Taupo Road\tNumber=516"),
    ("E\tFormattedAddressLine#1=Rua Augusta 100\tCountry=PRT",
     "Country=PRT\tStreet=Rua Augusta\tNumber=100"),
    ("E\tStreet=Rua Augusta 100\tCountry=PRT", "Country=PRT\tStreet=Rua Augusta\tNumber=100"),
    ("L@PRT\tRua Augusta 100", "Country=PRT\tStreet=Rua Augusta\tNumber=100"),
    ("# A mend: a country word inside a street line of the default country is part of the",
     "# street's name (Cuba of Cuba Street was read as the country Cuba)"),
    ("L@NZL\t50 Cuba Street", "Country=NZL\tStreet=Cuba Street\tNumber=50"),
    ("L@NZL\t50 Cuba Street\tWellington 6011",
     "Country=NZL\tLocality=Wellington\tPostalCode=6011\tStreet=Cuba Street\tNumber=50"),
    ("# An e-mail address on a line of its own: the residue rule reads only names of three",
     "# or more labels, so no grammar reads it and the line-hint inference gives the unread"),
    ("# first line the recipient hints: it is the organisation, its case kept as written",
     None),
    ("L@DEU\tinfo@example.de\tLeopoldstraße 50\t80802 München",
     "Country=DEU\tLocality=München\tPostalCode=80802\tStreet=Leopoldstraße\tNumber=50\t"
     "Organization=info@example.de"),
    # Place names that are street names.
    ("L@NOR\tVestre Haugen 74", "Country=NOR\tStreet=Vestre Haugen\tNumber=74"),
    ("L\tVestre Haugen 74\t1055 Oslo\tNorge",
     "Country=NOR\tLocality=Oslo\tPostalCode=1055\tStreet=Vestre Haugen\tNumber=74"),
    ("L@PRT\tTv. da Horta 27A", "Country=PRT\tStreet=Tv. da Horta\tNumber=27A"),
    ("L\tTv. da Horta 27A\t1200-208 Lisboa\tPortugal",
     "Country=PRT\tLocality=Lisboa\tPostalCode=1200-208\tStreet=Tv. da Horta\tNumber=27A"),
    ("L@GBR\t3 Station Road\tBristol",
     "Country=GBR\tLocality=Bristol\tStreet=Station Road\tNumber=3"),
    ("L@CHE\tMasarykova 12", "Country=CHE\tStreet=Masarykova\tNumber=12"),
    ("L\tMeir 50\t2000 Antwerpen\tBelgië",
     "Country=BEL\tLocality=Antwerpen\tPostalCode=2000\tStreet=Meir\tNumber=50"),
    ("L\tRue Neuve 111\t1000 Bruxelles\tBelgique",
     "Country=BEL\tLocality=Bruxelles\tPostalCode=1000\tStreet=Rue Neuve\tNumber=111"),
    # Upper case as some senders write it.
    ("L\t120 MAIN STREET\tSPRINGFIELD IL 62701\tUSA",
     "Country=USA\tProvince=IL\tLocality=Springfield\tPostalCode=62701\tStreet=Main Street\t"
     "Number=120"),
    ("L\tHAUPTSTRASSE 5\t69117 HEIDELBERG\tDEUTSCHLAND",
     "Country=DEU\tLocality=Heidelberg\tPostalCode=69117\tStreet=Hauptstrasse\tNumber=5"),
    ("L\t10 RUE DE RIVOLI\t75001 PARIS\tFRANCE",
     "Country=FRA\tLocality=Paris\tPostalCode=75001\tStreet=Rue de Rivoli\tNumber=10"),
    # Sub-buildings.
    ("L\tApt 4B\t120 Main Street\tSpringfield IL 62701\tUSA",
     "Country=USA\tProvince=IL\tLocality=Springfield\tPostalCode=62701\tStreet=Main Street\t"
     "Number=120\tSubBuilding=Apt 4B"),
    ("L\tFlat 2\t25 High Street\tOxford\tOX1 4AP\tUnited Kingdom",
     "Country=GBR\tLocality=Oxford\tPostalCode=OX1 4AP\tStreet=High Street\tNumber=25\t"
     "SubBuilding=Flat 2"),
    ("L\tUnit 5\t88 Queen Street\tBrisbane QLD 4000\tAustralia",
     "Country=AUS\tProvince=QLD\tLocality=Brisbane\tPostalCode=4000\tStreet=Queen Street\t"
     "Number=88\tSubBuilding=Unit 5"),
    # A house's, a building's or an estate's name before the street, on the
    # street's line without commas (as British, Australian, New Zealand and
    # Irish senders write it) or on a piece of its own.
    ("L@GBR\tUnit 5 Riverside Industrial Estate Manchester M17 1AB",
     "Country=GBR\tLocality=Manchester\tPostalCode=M17 1AB\tSubBuilding=Unit 5\t"
     "Building=Riverside Industrial Estate"),
    ("L@GBR\tUnit 3 Kingsway Business Park Rochdale OL16 4NW",
     "Country=GBR\tLocality=Rochdale\tPostalCode=OL16 4NW\tSubBuilding=Unit 3\t"
     "Building=Kingsway Business Park"),
    ("L@GBR\tRose Cottage Mill Lane Ashford TN24 8AB",
     "Country=GBR\tLocality=Ashford\tPostalCode=TN24 8AB\tStreet=Mill Lane\tBuilding=Rose Cottage"),
    ("L@GBR\tIvy House Church Street Ledbury HR8 1DH",
     "Country=GBR\tLocality=Ledbury\tPostalCode=HR8 1DH\tStreet=Church Street\t"
     "Building=Ivy House"),
    ("L@GBR\tThe Old Rectory Church Lane Little Gaddesden HP4 1NX",
     "Country=GBR\tLocality=Little Gaddesden\tPostalCode=HP4 1NX\tStreet=Church Lane\t"
     "Building=The Old Rectory"),
    ("L@GBR\tThe Coach House 14 Station Road Cambridge CB1 2JB",
     "Country=GBR\tLocality=Cambridge\tPostalCode=CB1 2JB\tStreet=Station Road\tNumber=14\t"
     "Building=The Coach House"),
    ("L@GBR\tHolly Lodge 7 Park Road Harrogate HG1 5AB",
     "Country=GBR\tLocality=Harrogate\tPostalCode=HG1 5AB\tStreet=Park Road\tNumber=7\t"
     "Building=Holly Lodge"),
    ("L@AUS\tBrighton Pavilion Esplanade Brighton VIC 3186",
     "Country=AUS\tProvince=VIC\tLocality=Brighton\tPostalCode=3186\tStreet=Esplanade\t"
     "Building=Brighton Pavilion"),
    ("L@AUS\tRialto Towers 525 Collins Street Melbourne VIC 3000",
     "Country=AUS\tProvince=VIC\tLocality=Melbourne\tPostalCode=3000\tStreet=Collins Street\t"
     "Number=525\tBuilding=Rialto Towers"),
    ("L@AUS\tKings Centre Main Street Mornington VIC 3931",
     "Country=AUS\tProvince=VIC\tLocality=Mornington\tPostalCode=3931\tStreet=Main Street\t"
     "Building=Kings Centre"),
    ("L@NZL\tHarbour Chambers 12 Lambton Quay Wellington 6011",
     "Country=NZL\tLocality=Wellington\tPostalCode=6011\tStreet=Lambton Quay\tNumber=12\t"
     "Building=Harbour Chambers"),
    ("L@NZL\tRose Cottage Karori Road Karori 6012",
     "Country=NZL\tLocality=Karori\tPostalCode=6012\tStreet=Karori Road\tBuilding=Rose Cottage"),
    ("L@IRL\tIvy House Main Street Kinsale P17 X123",
     "Country=IRL\tLocality=Kinsale\tPostalCode=P17 X123\tStreet=Main Street\tBuilding=Ivy House"),
    ("L@GBR\tThe Old Mill, 12 Bridge Street, Bath BA2 4AS",
     "Country=GBR\tLocality=Bath\tPostalCode=BA2 4AS\tStreet=Bridge Street\tNumber=12\t"
     "Building=The Old Mill"),
    ("L\tThe Old Mill\t12 Bridge Street\tBath\tBA2 4AS\tUnited Kingdom",
     "Country=GBR\tLocality=Bath\tPostalCode=BA2 4AS\tStreet=Bridge Street\tNumber=12\t"
     "Building=The Old Mill"),
    ("L@GBR\tKingsley House, 10-12 Church Road, Hove BN3 2FL",
     "Country=GBR\tLocality=Hove\tPostalCode=BN3 2FL\tStreet=Church Road\tNumber=10-12\t"
     "Building=Kingsley House"),
    ("L@GBR\tRose Cottage, Mill Lane, Ashford, TN24 8AB",
     "Country=GBR\tLocality=Ashford\tPostalCode=TN24 8AB\tStreet=Mill Lane\tBuilding=Rose Cottage"),
    ("L@USA\tWrigley Building, 410 N Michigan Ave, Chicago, IL 60611",
     "Country=USA\tProvince=IL\tLocality=Chicago\tPostalCode=60611\tStreet=N Michigan Ave\t"
     "Number=410\tBuilding=Wrigley Building"),
    ("L@USA\tFlatiron Building, 175 Fifth Avenue, New York, NY 10010",
     "Country=USA\tProvince=NY\tLocality=New York\tPostalCode=10010\tStreet=Fifth Avenue\t"
     "Number=175\tBuilding=Flatiron Building"),
    ("L@USA\tPark Plaza, 123 Main St, Boston, MA 02108",
     "Country=USA\tProvince=MA\tLocality=Boston\tPostalCode=02108\tStreet=Main St\t"
     "Number=123\tBuilding=Park Plaza"),
    ("L@USA\tHarbor Center\t100 Pier Rd\tBaltimore MD 21202",
     "Country=USA\tProvince=MD\tLocality=Baltimore\tPostalCode=21202\tStreet=Pier Rd\t"
     "Number=100\tBuilding=Harbor Center"),
    ("L@USA\tRand Tower, 527 Marquette Ave, Minneapolis, MN 55402",
     "Country=USA\tProvince=MN\tLocality=Minneapolis\tPostalCode=55402\tStreet=Marquette Ave\t"
     "Number=527\tBuilding=Rand Tower"),
    ("L@USA\tSmith Tower\t506 2nd Ave\tSeattle WA 98104",
     "Country=USA\tProvince=WA\tLocality=Seattle\tPostalCode=98104\tStreet=2nd Ave\t"
     "Number=506\tBuilding=Smith Tower"),
    ("L@CAN\tMarine Building, 355 Burrard Street, Vancouver BC V6C 2G8",
     "Country=CAN\tProvince=BC\tLocality=Vancouver\tPostalCode=V6C 2G8\tStreet=Burrard Street\t"
     "Number=355\tBuilding=Marine Building"),
    ("L@AUS\tRialto Towers, 525 Collins Street, Melbourne VIC 3000",
     "Country=AUS\tProvince=VIC\tLocality=Melbourne\tPostalCode=3000\tStreet=Collins Street\t"
     "Number=525\tBuilding=Rialto Towers"),
    ("L@NZL\tHarbour Chambers, 12 Lambton Quay, Wellington 6011",
     "Country=NZL\tLocality=Wellington\tPostalCode=6011\tStreet=Lambton Quay\tNumber=12\t"
     "Building=Harbour Chambers"),
    ("L@IRL\tIvy House, Main Street, Kinsale, P17 X123",
     "Country=IRL\tLocality=Kinsale\tPostalCode=P17 X123\tStreet=Main Street\tBuilding=Ivy House"),
    ("L@FRA\tRésidence Les Tilleuls, 12 rue des Lilas, 69003 Lyon",
     "Country=FRA\tLocality=Lyon\tPostalCode=69003\tStreet=rue des Lilas\tNumber=12\t"
     "Building=Résidence Les Tilleuls"),
    ("L\tRésidence Les Tilleuls\t12 rue des Lilas\t69003 Lyon\tFrance",
     "Country=FRA\tLocality=Lyon\tPostalCode=69003\tStreet=rue des Lilas\tNumber=12\t"
     "Building=Résidence Les Tilleuls"),
    ("L@DEU\tHaus Sonnenschein, Bergstraße 5, 79102 Freiburg",
     "Country=DEU\tLocality=Freiburg\tPostalCode=79102\tStreet=Bergstraße\tNumber=5\t"
     "Building=Haus Sonnenschein"),
    # Post boxes.
    ("L\tPO Box 1234\tSpringfield IL 62705\tUSA",
     "Country=USA\tProvince=IL\tLocality=Springfield\tPostalCode=62705\t"
     "DeliveryService=PO Box 1234"),
    ("L\tPostfach 1234\t69001 Heidelberg\tDeutschland",
     "Country=DEU\tLocality=Heidelberg\tPostalCode=69001\tDeliveryService=Postfach 1234"),
    # A whole address on one line with its commas.
    ("L\tFriedrichstraße 120, 10117 Berlin, Deutschland",
     "Country=DEU\tLocality=Berlin\tPostalCode=10117\tStreet=Friedrichstraße\tNumber=120"),
    ("L\t10 Rue de Rivoli, 75001 Paris, France",
     "Country=FRA\tLocality=Paris\tPostalCode=75001\tStreet=Rue de Rivoli\tNumber=10"),
    ("L\tCalle de Alcalá 50, 28014 Madrid, España",
     "Country=ESP\tLocality=Madrid\tPostalCode=28014\tStreet=Calle de Alcalá\tNumber=50"),
    # Countries named in English.
    ("L\tKalverstraat 92\t1012 PH Amsterdam\tNetherlands",
     "Country=NLD\tLocality=Amsterdam\tPostalCode=1012 PH\tStreet=Kalverstraat\tNumber=92"),
    ("L\tBahnhofstrasse 21\t8001 Zürich\tSwitzerland",
     "Country=CHE\tLocality=Zürich\tPostalCode=8001\tStreet=Bahnhofstrasse\tNumber=21"),
    ("L\tMariahilfer Straße 77\t1060 Wien\tAustria",
     "Country=AUT\tLocality=Wien\tPostalCode=1060\tStreet=Mariahilfer Straße\tNumber=77"),
    ("L\tDrottninggatan 53\t111 21 Stockholm\tSweden",
     "Country=SWE\tLocality=Stockholm\tPostalCode=111 21\tStreet=Drottninggatan\tNumber=53"),
    ("L\tul. Marszałkowska 10\t00-590 Warszawa\tPoland",
     "Country=POL\tLocality=Warszawa\tPostalCode=00-590\tStreet=ul. Marszałkowska\tNumber=10"),
    ("L\tVia Toledo 256\t80132 Napoli NA\tItaly",
     "Country=ITA\tProvince=NA\tLocality=Napoli\tPostalCode=80132\tStreet=Via Toledo\t"
     "Number=256"),
    ("L\tRua Augusta 100\t1100-053 Lisboa\tPortugal",
     "Country=PRT\tLocality=Lisboa\tPostalCode=1100-053\tStreet=Rua Augusta\tNumber=100"),
    ("# A mend: a vertical bar in a line or an element parts words as a blank does (the",
     "# postal code before it was read as a dependent locality, lost from the formatted line)"),
    ("L@DEU\t10115|Berlin", "Country=DEU\tLocality=Berlin\tPostalCode=10115"),
    ("L@DEU\tHauptstr. 5|10115 Berlin",
     "Country=DEU\tLocality=Berlin\tPostalCode=10115\tStreet=Hauptstr.\tNumber=5"),
    ("E@DEU\tLocality=10115|Berlin", "Country=DEU\tLocality=Berlin\tPostalCode=10115"),
    ("L@DEU\tFriedrichstraße 120 | 10117 Berlin",
     "Country=DEU\tLocality=Berlin\tPostalCode=10117\tStreet=Friedrichstraße\tNumber=120"),
    ("L@FRA\t10 Rue de Rivoli|75001 Paris",
     "Country=FRA\tLocality=Paris\tPostalCode=75001\tStreet=Rue de Rivoli\tNumber=10"),
    ("# A mend: a town's district after the town on a German last line (the word-list rule",
     "# found no district, and Berlin Mitte came out whole as the dependent locality, no town)"),
    ("L@DEU\t10115 Berlin Mitte", "Country=DEU\tLocality=Berlin\tLocality#2=Mitte\tPostalCode=10115"),
    ("L@DEU\tHauptstr. 5\t10115 Berlin Mitte",
     "Country=DEU\tLocality=Berlin\tLocality#2=Mitte\tPostalCode=10115\tStreet=Hauptstr.\t"
     "Number=5"),
    ("C\tCOMMA\tChausseestraße 10, 10115 Berlin Mitte, Deutschland",
     "Country=DEU\tLocality=Berlin\tLocality#2=Mitte\tPostalCode=10115\tStreet=Chausseestraße\t"
     "Number=10"),
    ("L@DEU\t80331 München Altstadt",
     "Country=DEU\tLocality=München\tLocality#2=Altstadt\tPostalCode=80331"),
    ("# A miss the engine's rules decide: a district joined to its town by a hyphen is one word "
     "unit, and the word-list rule",
     "# for postal code, town and district takes lines of three units or more; the rule of "
     "digits then a locality takes Berlin-Mitte, a district name of the lexicon, with the "
     "dependent-locality hint, and the start of the locality line moves the locality to the "
     "level that hint names, so no town is left for the formatted line"),
    ("L@DEU\t10115 Berlin-Mitte", "Country=DEU\tLocality=Berlin\tLocality#2=Mitte\tPostalCode=10115"),
    ("# A mend: a house number written as a word (it was read as the first word of the "
     "street's name)", None),
    ("L@USA\tThree Embarcadero Center\tSan Francisco CA 94111",
     "Country=USA\tProvince=CA\tLocality=San Francisco\tPostalCode=94111\t"
     "Street=Embarcadero Center\tNumber=Three"),
    ("C@USA\tCOMMA\tThree Embarcadero Center, San Francisco, CA 94111",
     "Country=USA\tProvince=CA\tLocality=San Francisco\tPostalCode=94111\t"
     "Street=Embarcadero Center\tNumber=Three"),
    ("L@GBR\tOne Canada Square\tLondon\tE14 5AB",
     "Country=GBR\tLocality=London\tPostalCode=E14 5AB\tStreet=Canada Square\tNumber=One"),
    ("L@AUS\tTwo George St\tSydney NSW 2000",
     "Country=AUS\tProvince=NSW\tLocality=Sydney\tPostalCode=2000\tStreet=George St\tNumber=Two"),
    ("L@CAN\tFive Elgin Street\tOttawa ON K2P 1L4",
     "Country=CAN\tProvince=ON\tLocality=Ottawa\tPostalCode=K2P 1L4\tStreet=Elgin Street\t"
     "Number=Five"),
    ("L@NZL\tNine Queen Street\tAuckland 1010",
     "Country=NZL\tLocality=Auckland\tPostalCode=1010\tStreet=Queen Street\tNumber=Nine"),
    ("# A mend: a name without a legal form before the house number on the street's own",
     "# line is the organisation's (it was read as a part of the street's name)"),
    ("L@USA\tBlue Bottle Coffee 66 Mint St, San Francisco, CA 94103",
     "Country=USA\tProvince=CA\tLocality=San Francisco\tPostalCode=94103\tStreet=Mint St\t"
     "Number=66\tOrganization=Blue Bottle Coffee"),
    ("L@USA\tBlue Bottle Coffee 66 Mint St\tSan Francisco CA 94103",
     "Country=USA\tProvince=CA\tLocality=San Francisco\tPostalCode=94103\tStreet=Mint St\t"
     "Number=66\tOrganization=Blue Bottle Coffee"),
    ("L@CAN\tMaple Leaf Books 100 Queen St W, Toronto ON M5H 2N2",
     "Country=CAN\tProvince=ON\tLocality=Toronto\tPostalCode=M5H 2N2\tStreet=Queen St W\t"
     "Number=100\tOrganization=Maple Leaf Books"),
    ("L@AUS\tHarbour View Dental 12 George St Sydney NSW 2000",
     "Country=AUS\tProvince=NSW\tLocality=Sydney\tPostalCode=2000\tStreet=George St\t"
     "Number=12\tOrganization=Harbour View Dental"),
    ("L@NZL\tKelburn Books 112 Cuba Street, Wellington 6011",
     "Country=NZL\tLocality=Wellington\tPostalCode=6011\tStreet=Cuba Street\tNumber=112\t"
     "Organization=Kelburn Books"),
    ("L@GBR\tSmith and Jones Solicitors 10 High Street, Oxford, OX1 4AP",
     "Country=GBR\tLocality=Oxford\tPostalCode=OX1 4AP\tStreet=High Street\tNumber=10\t"
     "Organization=Smith and Jones Solicitors"),
    ("L@FRA\tBoulangerie Dupont 8 rue des Lilas 69003 Lyon",
     "Country=FRA\tLocality=Lyon\tPostalCode=69003\tStreet=rue des Lilas\tNumber=8\t"
     "Organization=Boulangerie Dupont"),
    ("L@FRA\tBoulangerie Dupont 8 rue des Lilas\t69003 Lyon",
     "Country=FRA\tLocality=Lyon\tPostalCode=69003\tStreet=rue des Lilas\tNumber=8\t"
     "Organization=Boulangerie Dupont"),
    ("L@DEU\tPraxis Dr. Müller Hauptstraße 5 12345 Musterstadt",
     "Country=DEU\tLocality=Musterstadt\tPostalCode=12345\tStreet=Hauptstraße\tNumber=5\t"
     "Organization=Praxis Dr. Müller"),
    ("L@DEU\tPraxis Dr. Müller Hauptstraße 5\t12345 Musterstadt",
     "Country=DEU\tLocality=Musterstadt\tPostalCode=12345\tStreet=Hauptstraße\tNumber=5\t"
     "Organization=Praxis Dr. Müller"),
    ("L@AUT\tBäckerei Huber Mariahilfer Straße 77 1060 Wien",
     "Country=AUT\tLocality=Wien\tPostalCode=1060\tStreet=Mariahilfer Straße\tNumber=77\t"
     "Organization=Bäckerei Huber"),
    ("L@CHE\tApotheke Keller Bahnhofstrasse 21\t8001 Zürich",
     "Country=CHE\tLocality=Zürich\tPostalCode=8001\tStreet=Bahnhofstrasse\tNumber=21\t"
     "Organization=Apotheke Keller"),
    ("# A street of an adjective and a street word stays whole", None),
    ("L@DEU\tAlte Landstraße 5\t12345 Musterstadt",
     "Country=DEU\tLocality=Musterstadt\tPostalCode=12345\tStreet=Alte Landstraße\tNumber=5"),
    ("# A mend: a unit's number alone after the street, without a comma, ends the delivery",
     "# part (the whole line after the house number was read as the street)"),
    ("L@USA\t1000 Market St 1400 Denver CO 80202",
     "Country=USA\tProvince=CO\tLocality=Denver\tPostalCode=80202\tStreet=Market St\t"
     "Number=1000\tSubBuilding=1400"),
    ("L@USA\t1000 Market St 1400\tDenver CO 80202",
     "Country=USA\tProvince=CO\tLocality=Denver\tPostalCode=80202\tStreet=Market St\t"
     "Number=1000\tSubBuilding=1400"),
    ("L@USA\t350 Fifth Avenue 5100 New York NY 10118",
     "Country=USA\tProvince=NY\tLocality=New York\tPostalCode=10118\tStreet=Fifth Avenue\t"
     "Number=350\tSubBuilding=5100"),
    ("L@CAN\t100 Queen St W 1400 Toronto ON M5H 2N2",
     "Country=CAN\tProvince=ON\tLocality=Toronto\tPostalCode=M5H 2N2\tStreet=Queen St W\t"
     "Number=100\tSubBuilding=1400"),
    ("# A mend: a numbered road keeps its number, a unit after it is the unit (the number",
     "# after ROAD was read as the unit's: Street RANGE ROAD, SubBuilding 232)"),
    *[row for road in NUMBERED_ROADS for row in numbered_road_rows(*road)],
    ("# A mend: given as the Street element, a Canadian numbered road keeps its number (it",
     "# was read as a box number or a unit), and a number after a named street is its unit"),
    *[(f"E\tStreet={number} {road}\tLocality={locality}\tProvince={province}\tCountry=CAN",
       f"Country=CAN\tProvince={province}\tLocality={locality}\tStreet={road}\tNumber={number}"
       + (f"\tSubBuilding={unit}" if unit else ""))
      for number, road, unit, locality, province in [
          ("52022", "Range Road 232", "", "Sherwood Park", "AB"),
          ("52022", "Rge Rd 232", "", "Sherwood Park", "AB"),
          ("4", "Township Road 530", "", "Parkland County", "AB"),
          ("4", "Twp Rd 530", "", "Parkland County", "AB"),
          ("2100", "County Road 12", "", "Picton", "ON"),
          ("1500", "Regional Road 25", "", "Milton", "ON"),
          ("23", "Sideroad 10", "", "Caledon", "ON"),
          ("12", "Concession 5", "", "Caledon", "ON"),
          ("3500", "Rang 5", "", "Saint-Hyacinthe", "QC"),
          ("1200", "Hwy 2", "", "Belleville", "ON"),
      ]],
    ("E\tStreet=2007 Kathy Street 570\tLocality=Toronto\tProvince=ON\tCountry=CAN",
     "Country=CAN\tProvince=ON\tLocality=Toronto\tStreet=Kathy Street\tNumber=2007\t"
     "SubBuilding=570"),
]


# Countries whose postal codes are written with a country prefix ("L-1661"):
# the prefix is the country's, not part of the code, so the code comes out
# without it.
POSTAL_PREFIXES = {"LUX": "L-"}


def street_line(form, street, number):
    if form == "NS":
        return f"{number} {street}"
    if form == "SCN":
        return f"{street}, {number}"
    return f"{street} {number}"


def locality_lines(form, postal, locality, province):
    """The lines that carry postal code, locality and province."""
    p = f" {province}" if province else ""
    if form == "PL":
        return [f"{postal} {locality}"]
    if form == "LP":
        return [f"{locality} {postal}"]
    if form == "LSP":
        return [f"{locality}{p} {postal}"]
    if form == "PLS":
        return [f"{postal} {locality}{p}"]
    if form == "L/P":
        return [locality, postal]
    if form == "L-S/P":
        return [f"{locality} - {province}" if province else locality, postal]
    raise ValueError(form)


def expected(iso3, street, number, postal, locality, province, sub):
    fields = [f"Country={iso3}"]
    if province:
        fields.append(f"Province={province}")
    fields += [f"Locality={locality}", f"PostalCode={postal}", f"Street={street}",
               f"Number={number}"]
    if sub:
        fields.append(f"SubBuilding={sub}")
    return "\t".join(fields)


# Mends of the country recognition that rows of a country rely on, written
# above the country's rows.
COUNTRY_NOTES = {
    "BRA": "a locality named like a country (Salvador) or a state code that is a country "
           "code (ES) before the CEP is read under the default Brazil: a mend",
    "ITA": "a province code that is a country code (FI of Firenze, CO of Como) after the "
           "locality is read under the default Italy: a mend",
}


def records():
    out = []
    for iso3, name, sform, lform, addresses in COUNTRIES:
        out.append(f"# {iso3}")
        if iso3 in COUNTRY_NOTES:
            out.append(f"# {COUNTRY_NOTES[iso3]}")
        for street, number, postal, locality, province, sub in addresses:
            want = expected(iso3, street, number, postal, locality, province, sub)
            postal = POSTAL_PREFIXES.get(iso3, "") + postal
            sline = street_line(sform, street, number)
            if sub:
                sline = f"{sub}/{sline}" if sform == "NS" else f"{sline}/{sub}"
            lines = [sline] + locality_lines(lform, postal, locality, province)
            out.append("\t".join(["L"] + lines + [name]) + "\t=>\t" + want)
            out.append("C\tCOMMA\t" + ", ".join(lines + [name]) + "\t=>\t" + want)
            elements = [f"Street={street}", f"Number={number}", f"PostalCode={postal}",
                        f"Locality={locality}"]
            if province:
                elements.append(f"Province={province}")
            if sub:
                elements.append(f"SubBuilding={sub}")
            elements.append(f"Country={name}")
            out.append("\t".join(["E"] + elements) + "\t=>\t" + want)
            out.append("\t".join([f"L@{iso3}"] + lines) + "\t=>\t" + want)
    out.append("# Awkward forms and reported cases (those the forms above already hold")
    out.append("# are not repeated)")
    seen = {line.split("\t=>\t", 1)[0] for line in out if not line.startswith("#")}
    for record, want in AWKWARD:
        if record.startswith("#"):
            out.append(record)
            if want is not None:
                out.append(want)
        elif record not in seen:
            out.append(record + "\t=>\t" + want)
    return out


# US addresses as people and web forms write them, every state and DC:
# number, pre-directional, street, post-directional, city, state code, state
# name, ZIP code. Each is written in six forms (us_records): comma-separated
# "City, ST ZIP"; one line without commas; "City ST ZIP" after one comma; no
# ZIP code; the state by name; a unit ("Apt", "Ste", "Unit", "#") with a
# ZIP+4 code. The state codes that are also country codes (IL, MA, CO, CA, IN
# ...) are read as the state under the default country USA: a mend of the
# country recognition, which read them as the country against the default.
US_ADDRESSES = [
    ("3", "", "Oak Ave", "", "Mobile", "AL", "Alabama", "36602"),
    ("410", "W", "4th Ave", "", "Anchorage", "AK", "Alaska", "99501"),
    ("2200", "N", "Central Ave", "", "Phoenix", "AZ", "Arizona", "85004"),
    ("500", "", "Main St", "", "Little Rock", "AR", "Arkansas", "72201"),
    ("1600", "", "Amphitheatre Pkwy", "", "Mountain View", "CA", "California", "94043"),
    ("5", "", "Main St", "", "Denver", "CO", "Colorado", "80202"),
    ("90", "", "State House Sq", "", "Hartford", "CT", "Connecticut", "06103"),
    ("10", "", "Market St", "", "Wilmington", "DE", "Delaware", "19801"),
    ("100", "", "Ocean Dr", "", "Miami Beach", "FL", "Florida", "33139"),
    ("191", "", "Peachtree St", "NE", "Atlanta", "GA", "Georgia", "30303"),
    ("2255", "", "Kalakaua Ave", "", "Honolulu", "HI", "Hawaii", "96815"),
    ("150", "N", "Capitol Blvd", "", "Boise", "ID", "Idaho", "83702"),
    ("1060", "W", "Addison St", "", "Chicago", "IL", "Illinois", "60613"),
    ("200", "E", "Washington St", "", "Indianapolis", "IN", "Indiana", "46204"),
    ("400", "", "Locust St", "", "Des Moines", "IA", "Iowa", "50309"),
    ("120", "SE", "6th Ave", "", "Topeka", "KS", "Kansas", "66603"),
    ("300", "W", "Main St", "", "Louisville", "KY", "Kentucky", "40202"),
    ("701", "", "Main St", "", "Baton Rouge", "LA", "Louisiana", "70802"),
    ("45", "", "Exchange St", "", "Portland", "ME", "Maine", "04101"),
    ("100", "", "Light St", "", "Baltimore", "MD", "Maryland", "21202"),
    ("12", "", "Elm St", "", "Boston", "MA", "Massachusetts", "02108"),
    ("75", "", "Washington Blvd", "", "Detroit", "MI", "Michigan", "48226"),
    ("800", "", "Nicollet Mall", "", "Minneapolis", "MN", "Minnesota", "55402"),
    ("200", "S", "Lamar St", "", "Jackson", "MS", "Mississippi", "39201"),
    ("1200", "", "Market St", "", "Saint Louis", "MO", "Missouri", "63103"),
    ("20", "N", "Last Chance Gulch", "", "Helena", "MT", "Montana", "59601"),
    ("1500", "", "Farnam St", "", "Omaha", "NE", "Nebraska", "68102"),
    ("3600", "S", "Las Vegas Blvd", "", "Las Vegas", "NV", "Nevada", "89109"),
    ("77", "", "Lake Rd", "", "Lebanon", "NH", "New Hampshire", "03766"),
    ("30", "", "Montgomery St", "", "Jersey City", "NJ", "New Jersey", "07302"),
    ("400", "", "Central Ave", "SW", "Albuquerque", "NM", "New Mexico", "87102"),
    ("350", "", "Fifth Avenue", "", "New York", "NY", "New York", "10118"),
    ("301", "", "Fayetteville St", "", "Raleigh", "NC", "North Carolina", "27601"),
    ("400", "", "Broadway", "", "Bismarck", "ND", "North Dakota", "58501"),
    ("100", "E", "Broad St", "", "Columbus", "OH", "Ohio", "43215"),
    ("100", "N", "Broadway Ave", "", "Oklahoma City", "OK", "Oklahoma", "73102"),
    ("45", "", "Pine St", "", "Portland", "OR", "Oregon", "97204"),
    ("1500", "", "Market St", "", "Philadelphia", "PA", "Pennsylvania", "19102"),
    ("44", "", "Shore Dr", "", "Newport", "RI", "Rhode Island", "02840"),
    ("1200", "", "Main St", "", "Columbia", "SC", "South Carolina", "29201"),
    ("101", "N", "Phillips Ave", "", "Sioux Falls", "SD", "South Dakota", "57104"),
    ("12", "", "Oak St", "", "Franklin", "TN", "Tennessee", "37064"),
    ("1100", "", "Congress Ave", "", "Austin", "TX", "Texas", "78701"),
    ("200", "S", "Main St", "", "Salt Lake City", "UT", "Utah", "84101"),
    ("85", "", "Church St", "", "Burlington", "VT", "Vermont", "05401"),
    ("1200", "E", "Broad St", "", "Richmond", "VA", "Virginia", "23219"),
    ("1301", "", "Pike St", "", "Seattle", "WA", "Washington", "98101"),
    ("500", "", "Virginia St", "E", "Charleston", "WV", "West Virginia", "25301"),
    ("10", "E", "Main St", "", "Madison", "WI", "Wisconsin", "53703"),
    ("200", "W", "17th St", "", "Cheyenne", "WY", "Wyoming", "82001"),
    ("1600", "", "Pennsylvania Ave", "NW", "Washington", "DC", "District of Columbia", "20500"),
]
US_UNITS = ["Apt 4B", "Ste 200", "Unit 5", "# 310"]


def us_records():
    out = ["# United States addresses as people and forms write them",
           "# Mends: a city line above a state name of several words and the ZIP code is",
           "# the city (Sioux Falls, South Dakota 57104); District of Columbia is read as",
           "# the state in the last line; a one-line street without a street type ends",
           "# before the known place of the last line (400 Broadway Bismarck ND 58501)"]
    for i, (number, pre, street, post, city, st, name, zipc) in enumerate(US_ADDRESSES):
        full = " ".join(x for x in (pre, street, post) if x)
        dline = f"{number} {full}"
        unit = US_UNITS[i % len(US_UNITS)]
        zip4 = f"{zipc}-{1000 + 37 * i:04d}"

        def want(postal, sub="", province=st):
            f = ["Country=USA", f"Province={province}", f"Locality={city}"]
            if postal:
                f.append(f"PostalCode={postal}")
            f += [f"Street={full}", f"Number={number}"]
            if sub:
                f.append(f"SubBuilding={sub}")
            return "\t".join(f)

        rows = [
            (f"C@USA\tCOMMA\t{dline}, {city}, {st} {zipc}", want(zipc)),
            (f"L@USA\t{dline} {city} {st} {zipc}", want(zipc)),
            (f"L@USA\t{dline}, {city} {st} {zipc}", want(zipc)),
            (f"C@USA\tCOMMA\t{dline}, {city}, {st}", want("")),
            (f"C@USA\tCOMMA\t{dline}, {city}, {name} {zipc}", want(zipc)),
            (f"L@USA\t{dline} {unit}\t{city}, {st} {zip4}", want(zip4, unit)),
        ]
        out += [f"{r}\t=>\t{w}" for r, w in rows]
    return out


# One-line addresses without commas, as a single web-form field holds them:
# ISO3, then (street, number, postal code, locality, province or "").
ONE_LINE = {
    "AUS": [
        ("George St", "12", "2000", "Sydney", "NSW"), ("Collins Street", "120", "3000", "Melbourne", "VIC"),
        ("Queen Street", "88", "4000", "Brisbane", "QLD"), ("Hay Street", "600", "6000", "Perth", "WA"),
        ("King William Street", "25", "5000", "Adelaide", "SA"), ("Elizabeth Street", "47", "7000", "Hobart", "TAS"),
        ("Northbourne Avenue", "10", "2601", "Canberra", "ACT"), ("Smith Street", "21", "0800", "Darwin", "NT"),
        ("Pitt St", "201", "2000", "Sydney", "NSW"), ("Bourke Street", "310", "3000", "Melbourne", "VIC"),
        ("Adelaide St", "45", "4000", "Brisbane", "QLD"), ("Murray Street", "140", "6000", "Perth", "WA"),
        ("Rundle Mall", "77", "5000", "Adelaide", "SA"), ("Macquarie Street", "9", "7000", "Hobart", "TAS"),
        ("Oxford Street", "52", "2021", "Paddington", "NSW"), ("Chapel Street", "230", "3141", "South Yarra", "VIC"),
        ("Brunswick Street", "18", "4006", "Fortitude Valley", "QLD"), ("Beaufort Street", "400", "6003", "Highgate", "WA"),
        ("Sturt Street", "15", "3350", "Ballarat", "VIC"), ("Mitchell Street", "60", "0800", "Darwin", "NT"),
    ],
    "CAN": [
        ("Queen St W", "100", "M5H 2N2", "Toronto", "ON"), ("Robson Street", "800", "V6Z 3B7", "Vancouver", "BC"),
        ("Elgin Street", "150", "K2P 1L4", "Ottawa", "ON"), ("Stephen Ave", "225", "T2P 1B6", "Calgary", "AB"),
        ("Spring Garden Road", "5640", "B3J 3M7", "Halifax", "NS"), ("Main Street", "330", "R3C 1A5", "Winnipeg", "MB"),
        ("Albert Street", "2100", "S4P 2V1", "Regina", "SK"), ("Jasper Ave", "10200", "T5J 1Y7", "Edmonton", "AB"),
        ("King St E", "40", "M5C 1E5", "Toronto", "ON"), ("Granville Street", "900", "V6Z 1L2", "Vancouver", "BC"),
        ("Bank Street", "250", "K2P 1X4", "Ottawa", "ON"), ("Water Street", "180", "A1C 1A9", "St. John's", "NL"),
        ("Queen Street", "140", "C1A 4B4", "Charlottetown", "PE"), ("King Street", "50", "E3B 1E2", "Fredericton", "NB"),
        ("Broadway Ave", "210", "S7N 1B5", "Saskatoon", "SK"), ("Portage Ave", "400", "R3C 0C3", "Winnipeg", "MB"),
        ("Government Street", "1000", "V8W 1X6", "Victoria", "BC"), ("Dundas St", "380", "N6B 1V7", "London", "ON"),
        ("Franklin Ave", "4910", "X1A 2P9", "Yellowknife", "NT"), ("Main Street", "2131", "Y1A 2B4", "Whitehorse", "YT"),
    ],
    "GBR": [
        ("Station Road", "3", "BS1 6QF", "Bristol", ""), ("High Street", "25", "OX1 4AP", "Oxford", ""),
        ("King Street", "14", "M2 4LQ", "Manchester", ""), ("George Street", "81", "EH2 3ES", "Edinburgh", ""),
        ("Queen Street", "40", "CF10 2GP", "Cardiff", ""), ("Bold Street", "62", "L1 4EA", "Liverpool", ""),
        ("Church Lane", "7", "YO1 8BE", "York", ""), ("Victoria Road", "118", "LS6 1DY", "Leeds", ""),
        ("Park Road", "9", "NW1 4SH", "London", ""), ("Mill Lane", "22", "CB2 1RX", "Cambridge", ""),
        ("New Street", "150", "B2 4NH", "Birmingham", ""), ("Castle Street", "5", "EH2 3AH", "Edinburgh", ""),
        ("Clifton Road", "31", "BS8 1AF", "Bristol", ""), ("Oxford Road", "270", "M13 9PL", "Manchester", ""),
        ("Union Street", "100", "AB11 6BH", "Aberdeen", ""), ("Princes Street", "44", "EH2 2BY", "Edinburgh", ""),
        ("West Street", "8", "BN1 2RE", "Brighton", ""), ("Great George Street", "12", "LS1 3BB", "Leeds", ""),
        ("Northumberland Street", "60", "NE1 7DE", "Newcastle upon Tyne", ""), ("Albert Road", "17", "PO5 2SE", "Southsea", ""),
    ],
    "NZL": [
        ("Old Taupo Road", "516", "3015", "Rotorua", ""), ("Queen Street", "205", "1010", "Auckland", ""),
        ("Lambton Quay", "90", "6011", "Wellington", ""), ("Colombo Street", "150", "8011", "Christchurch", ""),
        ("George Street", "380", "9016", "Dunedin", ""), ("Victoria Street", "60", "3204", "Hamilton", ""),
        ("Riccarton Road", "310", "8041", "Christchurch", ""), ("Cuba Street", "112", "6011", "Wellington", ""),
        ("Ponsonby Road", "240", "1011", "Auckland", ""), ("Devonport Road", "33", "3110", "Tauranga", ""),
        ("Trafalgar Street", "120", "7010", "Nelson", ""), ("Emerson Street", "41", "4110", "Napier", ""),
        ("Dee Street", "77", "9810", "Invercargill", ""), ("Broadway", "5", "4414", "Palmerston North", ""),
        ("Devon Street West", "96", "4310", "New Plymouth", ""), ("Stafford Street", "18", "7910", "Timaru", ""),
        ("Heretaunga Street East", "200", "4122", "Hastings", ""), ("Bank Street", "29", "0110", "Whangarei", ""),
        ("Karangahape Road", "150", "1010", "Auckland", ""), ("Willis Street", "300", "6011", "Wellington", ""),
    ],
    "DEU": [
        ("Hauptstraße", "5", "69117", "Heidelberg", ""), ("Goethestraße", "44", "60313", "Frankfurt am Main", ""),
        ("Lindenallee", "12", "50968", "Köln", ""), ("Bahnhofstr.", "3", "70173", "Stuttgart", ""),
        ("Am Markt", "1", "28195", "Bremen", ""), ("Schulweg", "17a", "22089", "Hamburg", ""),
        ("Friedrichstraße", "120", "10117", "Berlin", ""), ("Leopoldstraße", "8", "80802", "München", ""),
        ("Königstraße", "20", "90402", "Nürnberg", ""), ("Marktplatz", "2", "04109", "Leipzig", ""),
        ("Schillerstraße", "33", "01069", "Dresden", ""), ("Kaiserstraße", "61", "76133", "Karlsruhe", ""),
        ("Breite Straße", "14", "23552", "Lübeck", ""), ("Lange Straße", "9", "26122", "Oldenburg", ""),
        ("Rosenweg", "4", "33602", "Bielefeld", ""), ("Mühlenstraße", "27", "48143", "Münster", ""),
        ("Gartenstraße", "15", "72074", "Tübingen", ""), ("Bergstraße", "70", "44135", "Dortmund", ""),
        ("Kirchplatz", "3", "55116", "Mainz", ""), ("Ludwigstraße", "11", "93047", "Regensburg", ""),
    ],
    "ESP": [
        ("Calle Mayor", "5", "28013", "Madrid", ""), ("Calle de Alcalá", "50", "28014", "Madrid", ""),
        ("Carrer de Balmes", "132", "08008", "Barcelona", ""), ("Avenida de la Constitución", "21", "41004", "Sevilla", ""),
        ("Calle Colón", "18", "46004", "Valencia", ""), ("Gran Vía", "28", "48001", "Bilbao", ""),
        ("Paseo de la Independencia", "24", "50004", "Zaragoza", ""), ("Calle Larios", "4", "29005", "Málaga", ""),
        ("Calle Real", "12", "15003", "A Coruña", ""), ("Calle Uría", "30", "33003", "Oviedo", ""),
        ("Calle San Fernando", "40", "03001", "Alicante", ""), ("Calle Toledo", "15", "28005", "Madrid", ""),
        ("Avenida de Madrid", "60", "36204", "Vigo", ""), ("Calle Zapatería", "8", "31001", "Pamplona", ""),
        ("Rambla de Catalunya", "90", "08008", "Barcelona", ""), ("Calle Mayor", "22", "30001", "Murcia", ""),
        ("Calle Santiago", "10", "47001", "Valladolid", ""), ("Paseo de Gracia", "43", "08007", "Barcelona", ""),
        ("Calle Triana", "75", "35002", "Las Palmas de Gran Canaria", ""), ("Calle Ancha", "3", "11001", "Cádiz", ""),
    ],
    "FRA": [
        ("Rue de Rivoli", "10", "75001", "Paris", ""), ("Avenue Jean Jaurès", "14", "69007", "Lyon", ""),
        ("Boulevard Carnot", "33", "06400", "Cannes", ""), ("Rue Nationale", "51", "59000", "Lille", ""),
        ("Place du Capitole", "2", "31000", "Toulouse", ""), ("Rue Sainte-Catherine", "120", "33000", "Bordeaux", ""),
        ("Quai de la Fosse", "7", "44000", "Nantes", ""), ("Rue des Francs-Bourgeois", "26", "67000", "Strasbourg", ""),
        ("Rue de la République", "45", "13001", "Marseille", ""), ("Avenue de la Gare", "8", "21000", "Dijon", ""),
        ("Rue du Faubourg Saint-Honoré", "55", "75008", "Paris", ""), ("Cours Mirabeau", "20", "13100", "Aix-en-Provence", ""),
        ("Rue Paradis", "18", "13006", "Marseille", ""), ("Rue de Siam", "40", "29200", "Brest", ""),
        ("Boulevard Victor Hugo", "12", "06000", "Nice", ""), ("Rue Saint-Jean", "9", "54000", "Nancy", ""),
        ("Rue d'Alsace", "3", "38000", "Grenoble", ""), ("Place Stanislas", "1", "54000", "Nancy", ""),
        ("Rue Gambetta", "27", "80000", "Amiens", ""), ("Avenue Foch", "60", "57000", "Metz", ""),
    ],
    "ITA": [
        ("Via del Corso", "12", "00186", "Roma", "RM"), ("Via Garibaldi", "7", "16124", "Genova", "GE"),
        ("Corso Buenos Aires", "45", "20124", "Milano", "MI"), ("Via Toledo", "256", "80132", "Napoli", "NA"),
        ("Piazza Maggiore", "1", "40124", "Bologna", "BO"), ("Via dei Calzaiuoli", "30", "50122", "Firenze", "FI"),
        ("Corso Italia", "88", "95129", "Catania", "CT"), ("Via Po", "14", "10123", "Torino", "TO"),
        ("Via Roma", "20", "90133", "Palermo", "PA"), ("Via Nazionale", "50", "00184", "Roma", "RM"),
        ("Corso Vittorio Emanuele", "101", "20122", "Milano", "MI"), ("Via Mazzini", "9", "37121", "Verona", "VR"),
        ("Via Sparano", "60", "70121", "Bari", "BA"), ("Via Manzoni", "3", "20121", "Milano", "MI"),
        ("Via Indipendenza", "44", "40121", "Bologna", "BO"), ("Strada Nuova", "10", "27100", "Pavia", "PV"),
        ("Via Dante", "5", "09127", "Cagliari", "CA"), ("Corso Umberto", "70", "98039", "Taormina", "ME"),
        ("Via Etnea", "200", "95131", "Catania", "CT"), ("Via San Lorenzo", "16", "16123", "Genova", "GE"),
    ],
    "NLD": [
        ("Kalverstraat", "92", "1012 PH", "Amsterdam", ""), ("Lijnbaan", "10", "3012 EL", "Rotterdam", ""),
        ("Oudegracht", "158", "3511 AZ", "Utrecht", ""), ("Grote Markt", "3", "9711 LV", "Groningen", ""),
        ("Lange Voorhout", "34", "2514 EE", "Den Haag", ""), ("Stationsweg", "7", "5611 BA", "Eindhoven", ""),
        ("Damrak", "70", "1012 LM", "Amsterdam", ""), ("Coolsingel", "40", "3011 AD", "Rotterdam", ""),
        ("Breestraat", "120", "2311 CS", "Leiden", ""), ("Vismarkt", "12", "6511 VJ", "Nijmegen", ""),
        ("Steenstraat", "5", "6828 CA", "Arnhem", ""), ("Vrijthof", "20", "6211 LD", "Maastricht", ""),
        ("Hoogstraat", "33", "5611 JR", "Eindhoven", ""), ("Zijlstraat", "58", "2011 TP", "Haarlem", ""),
        ("Langestraat", "9", "1811 JA", "Alkmaar", ""), ("Oude Ebbingestraat", "41", "9712 HB", "Groningen", ""),
        ("Wijnhaven", "14", "3011 WH", "Rotterdam", ""), ("Herestraat", "66", "9711 LK", "Groningen", ""),
        ("Nieuwstraat", "2", "7411 LK", "Deventer", ""), ("Grote Kerkstraat", "25", "8011 PE", "Zwolle", ""),
    ],
}


def one_line_text(iso3, street, number, postal, locality, province):
    p = f" {province}" if province else ""
    if iso3 in ("AUS", "CAN"):
        return f"{number} {street} {locality}{p} {postal}"
    if iso3 in ("GBR", "NZL"):
        return f"{number} {street} {locality} {postal}"
    if iso3 == "FRA":
        return f"{number} {street} {postal} {locality}"
    return f"{street} {number} {postal} {locality}{p}"


def one_line_records():
    out = ["# One-line addresses without commas (one web-form field): the delivery part",
           "# and the last line are told apart as their comma form tells them; a mend: a",
           "# street without a street type (5 Broadway Palmerston North 4414) ends before the",
           "# known place of the last line, and a second street type opens a known place",
           "# (Water Street St. John's NL)"]
    for iso3, addresses in ONE_LINE.items():
        for street, number, postal, locality, province in addresses:
            text = one_line_text(iso3, street, number, postal, locality, province)
            want = expected(iso3, street, number, postal, locality, province, "")
            out.append(f"L@{iso3}\t{text}\t=>\t{want}")
    return out


def one_line_country_records():
    """One-line addresses that end in the country's name, with and without
    commas, under the country as default: the name stays with the last line."""
    names = {c[0]: c[1] for c in COUNTRIES}
    out = ["# One-line addresses ending in the country's name, with and without commas (a",
           "# mend: the whole line after the house number was read as the street)"]
    out.append("L@GBR\t10 Downing Street, London SW1A 2AA, United Kingdom\t=>\t"
               + expected("GBR", "Downing Street", "10", "SW1A 2AA", "London", "", ""))
    out.append("L@USA\t350 Fifth Avenue, New York NY 10118, USA\t=>\t"
               + expected("USA", "Fifth Avenue", "350", "10118", "New York", "NY", ""))
    out.append("L@USA\t350 Fifth Avenue New York NY 10118 USA\t=>\t"
               + expected("USA", "Fifth Avenue", "350", "10118", "New York", "NY", ""))
    for iso3 in ("AUS", "CAN", "GBR", "NZL"):
        for street, number, postal, locality, province in ONE_LINE[iso3][:2]:
            text = one_line_text(iso3, street, number, postal, locality, province)
            want = expected(iso3, street, number, postal, locality, province, "")
            p = f" {province}" if province else ""
            last = f"{locality}{p} {postal}"
            out.append(f"L@{iso3}\t{number} {street}, {last}, {names[iso3]}\t=>\t{want}")
            out.append(f"L@{iso3}\t{text} {names[iso3]}\t=>\t{want}")
    return out


# US cities with their state and ZIP code and no street, as a web form's one
# field or a host's lines give them: (city, state, ZIP code).
US_CITY_LINES = [
    ("CHICAGO", "IL", "60613"),
    ("SPRINGFIELD", "IL", "62701"),
    ("BOSTON", "MA", "02108"),
]


def us_city_line_records():
    out = ["# A US city, state and ZIP code without a street, under the default USA. On one",
           "# line, commas and all, it is the last line (a mend: the comma cut gave the city",
           "# a line of its own and it was read as the street)"]
    for city, st, zipc in US_CITY_LINES:
        want = f"Country=USA\tProvince={st}\tLocality={city}\tPostalCode={zipc}"
        out.append(f"L@USA\t{city}, {st}, {zipc}\t=>\t{want}")
    want = "Country=USA\tProvince=IL\tLocality=CHICAGO\tPostalCode=60613"
    out += ["# Given as lines of their own (the comma as the line delimiter, or the city on",
            "# the line above the state and ZIP code), a lone line above the last line is",
            "# the delivery line whatever it says: the US line classifier joins a city line",
            "# to the state below it only with a further line above both, and the last-line",
            "# parse takes the city from the line above only from a second delivery line",
            "# under a state written out, so CHICAGO stays the street",
            f"C@USA\tCOMMA\tCHICAGO, IL, 60613\t=>\t{want}",
            f"L@USA\tCHICAGO\tIL 60613\t=>\t{want}"]
    return out


# Australian suburbs that the place lists hold as sections of a city, after a
# street line: (street, number, postal code, suburb, state).
AUS_SUBURBS = [
    ("Oxford Street", "52", "2021", "Paddington", "NSW"),
    ("Northbourne Ave", "10", "2612", "Braddon", "ACT"),
    ("Smith St", "50", "3066", "Collingwood", "VIC"),
    ("High St", "100", "6160", "Fremantle", "WA"),
    ("Pittwater Road", "40", "2095", "Manly", "NSW"),
    ("Grey St", "100", "4101", "South Brisbane", "QLD"),
    ("Campbell Parade", "120", "2026", "Bondi Beach", "NSW"),
]


def aus_suburb_records():
    out = ["# Australian suburbs known as sections of a city: in Australia the suburb is the",
           "# locality of the address; the line was lost whole after a street line and the",
           "# suburb read as a dependent locality (a mend of a plainly wrong reading)"]
    for street, number, postal, suburb, state in AUS_SUBURBS:
        dline = f"{number} {street}"
        base = ["Country=AUS", f"Province={state}", f"Locality={suburb}"]
        tail = [f"Street={street}", f"Number={number}"]
        with_code = "\t".join(base + [f"PostalCode={postal}"] + tail)
        rows = [
            (f"L@AUS\t{dline}\t{suburb} {state} {postal}", with_code),
            (f"C@AUS\tCOMMA\t{dline}, {suburb}, {state} {postal}", with_code),
            (f"L@AUS\t{dline}\t{suburb} {state}", "\t".join(base + tail)),
        ]
        out += [f"{r}\t=>\t{w}" for r, w in rows]
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "tests", "quality", "parse", "addresses.tsv")
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=default)
    args = ap.parse_args()
    head = ["# The parse quality set: written by tools/gen_parse_quality.py; the format is in",
            "# tools/parse_quality.cpp. Shares right are recorded in recorded_shares.tsv."]
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("\n".join(head + records() + us_records() + aus_suburb_records() + one_line_records() + one_line_country_records() + us_city_line_records() + cjk_records()) + "\n")


if __name__ == "__main__":
    main()
