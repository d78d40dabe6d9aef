#!/usr/bin/env python3
"""Writes the hand-made seed inputs of the fuzz targets whose seeds do not
come from the tests' documents (tools/gen_fuzz_corpus.py) or the fixture
writer (tools/refdb_fuzz_seeds.cpp): a few inputs per target in the byte
layout its header describes, each one reaching the target's main path with
an ordinary address, plus one at a size or shape limit. The replay tests
(fuzz/FuzzTargets.cmake) run every file of fuzz/corpus/<Target>/ once.

Usage: gen_fuzz_seeds.py [--root DIR]   (writes DIR/fuzz/corpus/<Target>/<name>)
"""
import argparse
import os
import struct


def utf16(text):
    return text.encode("utf-16-le")


def latin1(text):
    return text.encode("latin-1")


def z(*parts):
    """Parts joined by zero bytes."""
    return b"\0".join(parts)


def gbr(kind, text, origin=1, flags=2, attr=6):
    """One record of GbrProcessorFuzz: kind, length, text, three value bytes."""
    return bytes([kind, len(text)]) + text + bytes([origin, flags, attr])


SEEDS = {
    "AltEngineFuzz": {
        # Line kind bytes: 0 formatted line; reference words; run byte then records.
        "formatted_lines": z(b"\x0012 MG Road\n\x00Bangalore 560001",
                             b"MG\nROAD\nBANGALORE\n560001",
                             b"\x00" + b"12|MG ROAD|BANGALORE|560001", b""),
        "elements_interactive": z(b"\x05MG Road\n\x06Bangalore\n\x07560001",
                                  b"MG\nROAD", b"\x1d" + b"1|MG ROAD|BANGALORE|560001\n2|BRIGADE ROAD|BANGALORE|560025", b""),
        "damaged_file": z(b"\x00Flat 4, Residency Road", b"RESIDENCY", b"\x02", b"\x00\x10\xff\xff\xff"),
    },
    "CallSequenceFuzz": {
        # Steps: call, name index, number, buffer size, text length, text.
        "line_process_read": bytes([1, 4, 0, 0, 22]) + b"Hauptstr. 5 10115 Berl"
        + bytes([3, 0, 0, 0, 0]) + bytes([4, 0, 1, 40, 0]) + bytes([6, 0, 0, 63, 0]),
        "element_then_clear": bytes([0, 1, 1, 0, 6]) + b"Berlin" + bytes([0, 2, 1, 0, 5]) + b"10115"
        + bytes([3, 0, 0, 0, 0]) + bytes([5, 9, 0, 8, 0]) + bytes([7, 0, 0, 0, 0]) + bytes([4, 3, 2, 1, 0]),
        "xml_input": bytes([2, 0, 0, 0, 23]) + b"<InputData></InputData>" + bytes([3, 0, 0, 0, 0])
        + bytes([6, 0, 0, 0, 0]),
        "tiny_buffers": bytes([1, 4, 1, 0, 10]) + b"75001 Pari" + bytes([3, 0, 0, 0, 0])
        + bytes([4, 3, 1, 1, 0]) + bytes([5, 10, 0, 1, 0]) + bytes([6, 0, 0, 1, 0]),
    },
    "CandidateCheckFuzz": {
        "deu_street": bytes([0, 3]) + bytes([12]) + b"Hauptstrasse" + bytes([0]) + bytes([1]) + b"5"
        + bytes([1]) + bytes([5]) + b"10115" + bytes([0]) + bytes(range(1, 60)),
        "gbr_lines": bytes([1, 2]) + bytes([10]) + b"High Stree" + bytes([1]) + bytes([6]) + b"London"
        + bytes([0]) + bytes(range(60, 140)),
    },
    "CjkFrameworkFuzz": {
        "hong_kong": utf16("香港九龍彌敦道123號"),
        "japan": utf16("〒100-0001\n東京都千代田区千代田1-1"),
        "korea": utf16("서울특별시 종로구 세종대로 209"),
        "mixed_lines": utf16("台北市\n信義區\n市府路1號\n110"),
    },
    "CountryProcessorFuzz": {
        "number_in_range": z(b"12", b"10-20|1-99 GERADE", b"\x01\x02\x03"),
        "letters_and_ranges": z(b"12a", b"12a-12c|2-8 UNGERADE|5", b""),
        "no_header": z(b"7", b"1-9"),
    },
    "CountryRecognitionFuzz": {
        "country_line": bytes([3, 1]) + utf16("Deutschland\nHauptstr. 5\n10115 Berlin"),
        "formatted_only": bytes([2, 0]) + utf16("10 Downing Street\nLondon SW1A 2AA\nUnited Kingdom"),
        "province_code": bytes([0x2a, 2]) + utf16("Toronto ON M5V 2T6\nCanada"),
        "one_letter_words": bytes([1, 0]) + utf16(" ".join("abcdefghijklmnopqrstuvwxyz" * 4)),
    },
    "DeclarationReaderFuzz": {
        "utf16_declaration": utf16('<?xml version="1.0" encoding="UTF-16"?><a/>'),
        "no_declaration": utf16("<SetConfig/>"),
        "cut_short": utf16('<?xml version="1.0" enc'),
    },
    "DedicatedProcessorAusFuzz": {
        "street_address": b"\x00" + z(b"GEORGE", b"ST", b"", b"100", b"", b"UNIT", b"5", b"", b"",
                                       b"", b"", b"2000", b"NEW SOUTH WALES", b"NSW", b"SYDNEY"),
        "po_box": b"\x05" + z(b"", b"", b"", b"", b"", b"", b"", b"", b"", b"PO BOX", b"123",
                              b"3000", b"VICTORIA", b"VIC", b"MELBOURNE"),
        "ranges": b"\x0a" + z(b"KING", b"RD", b"E", b"10-12A", b"QUEEN ST", b"LEVEL", b"3"),
    },
    "DedicatedProcessorNzlFuzz": {
        "street": z(b"QUEEN STREET\nQUEEN ST", b"AUCKLAND\nAUCKLAND CENTRAL",
                    b"QUEEN|ST|100|1010|AUCKLAND|AUCKLAND CENTRAL||||", b""),
        "rural_delivery": z(b"STATE HIGHWAY 1", b"KAIKOURA",
                            b"STATE HIGHWAY 1||2345|7300|KAIKOURA||RD|2|2345|", b""),
        "damaged": z(b"LAMBTON QUAY", b"WELLINGTON", b"LAMBTON|QUAY|1|6011|WELLINGTON|||||3",
                     b"\x00\x20\xff\xff\xff"),
    },
    "EnrichmentValueFuzz": {
        "german_street_code": z(b"11000000012345", b"5", b"", b"10115|Berlin|Hauptstr."),
        "coordinates": z(b"52.520008;13.404954", b"12a", b"Haus 2", b"75001|Paris|Rue de Rivoli"),
        "long_keys": z(b"A" * 64, b"1-3", b"B", b"9" * 40 + b"|" + b"L" * 40 + b"|" + b"S" * 40),
    },
    "FormatRecordFuzz": {
        # Header: country, mode, format type, flags, max items, casing, max lines, country type.
        "street_locality": bytes([0x3e, 3, 0, 1, 0, 0, 0, 0])
        + bytes([2, 0xFF, 0, 10]) + b"Hauptstr. " + bytes([11, 0xFF, 0, 1]) + b"5"
        + bytes([4, 0xFF, 0, 5]) + b"10115" + bytes([7, 0xFF, 0, 6]) + b"Berlin"
        + bytes([10, 0xFF, 0, 11]) + b"Deutschland",
        "utf16_contact": bytes([0x4d, 1, 2, 3, 2, 1, 4, 2])
        + bytes([0x80, 0xFF, 0, 8]) + utf16("Åsa")
        + bytes([0x81, 0, 0, 6]) + utf16("ACM") + bytes([7, 1, 0, 6]) + b"London",
        "many_lines": bytes([0, 0, 1, 0, 20, 5, 20, 1])
        + b"".join(bytes([k % 11, 0xFF, 0, 4]) + b"Line" for k in range(30)),
    },
    "HanziPassFuzz": {
        "simplified": utf16("北京市朝阳区建国路88号"),
        "traditional": utf16("臺北市中正區重慶南路一段122號"),
        "lone_surrogates": utf16("香港") + b"\x00\xd8" + utf16("中環") + b"\x00\xdc",
    },
    "HintParserFuzz": {
        "deu": b"\x00" + latin1("Hauptstraße 5 10115 Berlin"),
        "utf16": b"\x01\xff" + utf16("12 rue de Rivoli 75001 Paris"),
        "numbers_only": b"\x02" + b"1 2 3 4 5 6 7 8 9 10 11 12",
    },
    "LexiconFuzz": {
        "street_word": b"\x3e" + utf16("strasse"),
        "normalised": b"\x3f" + utf16("Straße"),
        "country_name": b"\x01" + utf16("Deutschland"),
        "long_word": b"\x00" + utf16("x" * 199),
    },
    "ParserRuntimeFuzz": {
        "ascii_texts": bytes([11]) + b"Hauptstr 5 " + bytes([11]) + b"10115 Berli" + bytes(range(0, 40)),
        "wide_units": bytes([6, 200, 0xd8, 0x00, 65, 66, 200, 0x30, 0x00, 67]) + bytes(range(40, 90)),
    },
    "ProcessorTokenizerFuzz": {
        "number_words": b"\x00twenty one main street",
        "french": b"\x05vingt et un rue de la paix",
        "ordinal": b"\x0a1st avenue apt 3b",
        "wide": b"\x07" + "北京路12号".encode("utf-16-be"),
    },
    "ReferenceRecordInterpretationFuzz": {
        "two_lists": latin1("HAUPT|STR|5\xa4A1|B2|C3") + b"\x00" + bytes([0, 1, 2, 3, 4, 5]),
        "unequal": latin1("RUE|DE|LA|PAIX\xa4X1") + b"\x00" + bytes([1, 0, 0, 1]),
        "no_settings": latin1("MAIN|ST"),
    },
    "UsLineParserFuzz": {
        "delivery_last_line": bytes([0, 0, 0, 0]) + z(b"", b"", b"", b"123 MAIN ST", b"", b"",
                                                      b"SPRINGFIELD IL 62701"),
        "certified_fields": bytes([1, 1, 3, 5]) + z(b"ACME INC", b"", b"JOHN DOE", b"PO BOX 45", b"",
                                                    b"", b"", b"CHICAGO", b"IL", b"60601", b"1234"),
    },
    "UsTablesFuzz": {
        "string_operations": b"\x00MAIN STREET NORTH\x00\x03\x05ST",
        "dictionaries": b"\x01AVENUE",
        "house_numbers": b"\x02123A\x00100-198 E|1-99 O",
        "tables": b"\x03\x01\x02\x03\x04\x00",
    },
    "UsTextFuzz": {
        "street": bytes([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]) + b"ONE HUNDRED TWENTY THIRD ST NW",
        "state": bytes([0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2]) + b"NEW YORK NY 10001",
        "ordinal": bytes([255] * 12) + b"21ST AVE",
    },
    "CassChecksFuzz": {
        "range_search": bytes([0, 3]) + b"100|198|E" + b"\0" + b"150",
        "box_range": bytes([1, 0]) + z(b"1-99", b"45", b"0001", b"0050"),
        "detail_record": bytes([2, 1]) + b"N_MAIN_ST_|100_198_E|APT|1_50_O|S|C005",
        # A record-file input of nothing past its two leading bytes: the
        # street/box choice once read a byte past the input.
        "records_two_bytes": bytes([3, 0]),
        "records_damaged": bytes([3, 0x10, 0, 5, 0x41]) + b"627011234",
        "firm_words": bytes([4, 1]) + z(b"ACME WIDGET CORPORATION", b"SUITE 100", b"", b""),
        "suites": bytes([5, 0]) + b"ACME\0STE 100",
        "delivery_points": bytes([6, 2]) + bytes(range(0, 32)),
        "key_lines": bytes([7, 0]) + b"62701|1234|ACME",
    },
    # Records of kind, length, text and three value bytes (origin, flags,
    # attribute) after one option byte.
    "GbrProcessorFuzz": {
        "seed01_street_po_number": bytes([0x50]) + gbr(0, b"HIGH STREET") + gbr(0, b"PO", 2)
        + gbr(4, b"MANCHESTER") + gbr(5, b"M1 1AE"),
        "seed02_units": bytes([0x10]) + gbr(2, b"FLAT 03", 1, 2, 12) + gbr(7, b"FLAT 3", 1, 3, 1)
        + gbr(6, b"FLAT 003") + gbr(8, b"12&14") + gbr(8, b"&14"),
        "seed03_the_names": bytes([0x00]) + gbr(9, b"THE AVENUE", 1, 4) + gbr(9, b"THE CRESCENT", 1, 10)
        + gbr(1, b"A", 3, 10) + gbr(3, b"ACME LTD"),
        "seed04_postcodes": bytes([0x01]) + b"".join(gbr(5, t) for t in [
            b"DN55 1PT", b"W1A 1HQ", b"EC1A 1BB", b"M1.1AE", b"S0 1AA", b"", b".....", b"B12"]),
    },
}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = ap.parse_args()
    for target, seeds in SEEDS.items():
        folder = os.path.join(args.root, "fuzz", "corpus", target)
        os.makedirs(folder, exist_ok=True)
        for name, data in seeds.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
