#!/usr/bin/env python3
"""Generates text/CharClassTableData.h, the compact form of CharClassTable.

CharClassTable holds one 32-bit class word for each of the 65,536 UTF-16 unit
values. The word is the OR of the class bits below; text/CharClassTable.cpp
expands the compact form into the flat table at compile time.

Sources
  * The fixed bits (Latin, Greek, Cyrillic, Hebrew, kana, Hangul, Thai, case,
    white space, digits, dashes, punctuation, surrogates) are the unit ranges
    written out below; their member counts are checked.
  * The ideograph group bits 6, 7, 8, 9 and 12 are derived from the Unihan
    database of the Debian package `unicode-data`
    (/usr/share/unicode/Unihan_*.txt.bz2), UnicodeData.txt of the same package,
    and Python's 'gbk' codec. See IDEOGRAPH GROUPS below for the rule.

Usage
  gen_char_classes.py [--unicode-dir DIR] [--output FILE] [--check]
  --check compares the freshly generated text with FILE and fails on a
  difference (the output file is committed).

Python 3 standard library only.
"""

import argparse
import bz2
import os
import sys

# ---------------------------------------------------------------------------
# Class bits
# ---------------------------------------------------------------------------
CC_LATIN_EXTENDED = 0x1
CC_LATIN_DIACRITIC = 0x2
CC_LATIN_BEYOND_LATIN1 = 0x4
CC_GREEK = 0x8
CC_CYRILLIC = 0x10
CC_HEBREW = 0x20
CC_HAN = 0x40
CC_HAN_GROUP_A = 0x80
CC_HAN_GROUP_B = 0x100
CC_JAPANESE_SPECIFIC = 0x200
CC_KANA = 0x400
CC_HANGUL = 0x800
CC_HAN_GROUP_C = 0x1000
CC_INDIC = 0x2000
CC_THAI = 0x4000
CC_ARABIC = 0x8000
CC_UPPER = 0x10000
CC_LOWER = 0x20000
CC_SPACE = 0x40000
CC_DIGIT = 0x80000
CC_DASH = 0x100000
CC_NON_LATIN1 = 0x200000
CC_UNDERSCORE = 0x1000000
CC_APOSTROPHE = 0x2000000
CC_SEMICOLON = 0x4000000
CC_SLASH = 0x8000000
CC_NON_ALNUM = 0x10000000
CC_WIDE_SPACE = 0x20000000
CC_SURROGATE = 0x40000000


def parse_ranges(text):
    """'00C0-00D6, 00D8, ...' -> set of unit values."""
    units = set()
    for item in text.replace('\n', ' ').split(','):
        item = item.strip()
        if not item:
            continue
        if '-' in item:
            lo, hi = item.split('-')
            units.update(range(int(lo, 16), int(hi, 16) + 1))
        else:
            units.add(int(item, 16))
    return units


def parse_case_list(text):
    """Case lists: items 'A-B', 'X', 'even A-B', 'odd A-B' separated by ';'."""
    units = set()
    for item in text.replace('\n', ' ').split(';'):
        item = item.strip()
        if not item:
            continue
        parity = None
        if item.startswith('even '):
            parity, item = 0, item[5:]
        elif item.startswith('odd '):
            parity, item = 1, item[4:]
        if '-' in item:
            lo, hi = (int(x, 16) for x in item.split('-'))
        else:
            lo = hi = int(item, 16)
        for u in range(lo, hi + 1):
            if parity is None or u % 2 == parity:
                units.add(u)
    return units


LATIN_EXTENDED = parse_ranges("""
    00C0-00D6, 00D8-00F6, 00F8-0137, 0139-017F, 0181-018C, 018E-0199, 019C-019D,
    019F-01A9, 01AC-01B9, 01BC-01BD, 01BF, 01C4-021F, 0222-0233, 0253-0254,
    0256-0257, 0259, 025B, 0260, 0263, 0268-0269, 026F, 0272, 0275, 0280, 0283,
    0288, 028A-028B, 0292, 1E00-1E97, 1E99, 1E9B, 1E9E, 1EA0-1EF9, 2000-2063,
    206A-206F, E3A8, E535, E77A""")
LATIN_DIACRITIC = LATIN_EXTENDED - parse_ranges(
    "0132-0133, 0149, 01C4-01CC, 01F1-01F3, 1E9E, 2000-206F")
LATIN_BEYOND_LATIN1 = LATIN_DIACRITIC - parse_ranges("00C0-00FE, 0178")

GREEK = parse_ranges("0386-038A, 038C, 038E-03A1, 03A3-03CE, 03D0-03D1, 03D5")
CYRILLIC = parse_ranges("0401, 0410-044F, 0451")
HEBREW = parse_ranges("05D0-05EA, 05F0-05F3")
HAN_FIXED = parse_ranges(
    "3000-3003, 3005-3012, 3014-301B, 301D-301F, 30FC, FF00-FF64, FF70")
JAPANESE_FIXED = parse_ranges("3040, 3097-30A0, 30FB, 30FD-30FF, FF9E-FF9F")
KANA = parse_ranges("""
    3000-3003, 3006-3012, 3014-301B, 301D-301F, 3040-30FF, FF00-FF19,
    FF1B-FF64, FF66-FF9F""")
HANGUL = parse_ranges("AC00-D7A3")
THAI = parse_ranges("0E02-0E3A, 0E3F-0E5B")
SPACE = parse_ranges("0020, 00A0, 2000-200B, 202F, 205F, 3000, FEFF")
DIGIT = parse_ranges("0030-0039, 0E50, 0E53-0E59, FF10-FF19")
DASH = parse_ranges("002D, 2010-2015, FF0D")
NON_LATIN1 = set(range(0x100, 0x10000))
SURROGATE = set(range(0xD800, 0xE000))
ALNUM_OR_NUL_OR_SPACE = parse_ranges("0000, 0020, 0030-0039, 0041-005A, 0061-007A")

UPPER = parse_case_list("""
    0041-005A; 00C0-00D6; 00D8-00DE; even 0100-0136; odd 0139-0147;
    even 014A-0178; odd 0179-017D; 0181-0182; 0184; 0186-0187; 0189-018B;
    018E-0191; 0193-0194; 0196-0198; 019C-019D; 019F-01A0; 01A2; 01A4;
    01A6-01A7; 01A9; 01AC; 01AE-01AF; 01B1-01B3; 01B5; 01B7-01B8; 01BC;
    01C4-01C5; 01C7-01C8; 01CA-01CB; odd 01CD-01DB; even 01DE-01EE; 01F1-01F2;
    01F4; 01F6-01F8; even 01FA-0232; 0386; 0388-038A; 038C; 038E-038F;
    0391-03A1; 03A3-03AB; 0400-042F; even 0460-0480; even 048C-04BE; 04C1;
    04C3; 04C7; 04CB; even 04D0-04F4; 04F8; 0531-0556; even 1E00-1E94;
    even 1E9E-1EF8; 1F08-1F0F; 1F18-1F1D; 1F28-1F2F; 1F38-1F3F; 1F48-1F4D;
    odd 1F59-1F5F; 1F68-1F6F; 1F88-1F8F; 1F98-1F9F; 1FA8-1FAF; 1FB8-1FBC;
    1FBE; 1FC8-1FCC; 1FD8-1FDB; 1FE8-1FEC; 1FF8-1FFC; 2126; 212A-212B;
    2160-216F; 24B6-24CF; FF21-FF3A""")
LOWER = parse_case_list("""
    0061-007A; 00B5; 00DF-00F6; 00F8-00FF; odd 0101-0137; even 013A-0148;
    odd 014B-0177; even 017A-017E; 017F; 0183; 0185; 0188; 018C; 0192; 0195;
    0199; 01A1; 01A3; 01A5; 01A8; 01AD; 01B0; 01B4; 01B6; 01B9; 01BD; 01BF;
    01C5-01C6; 01C8-01C9; 01CB-01CC; even 01CE-01DC; odd 01DD-01EF;
    01F2-01F3; 01F5; odd 01F9-021F; odd 0223-0233; 0253-0254; 0256-0257;
    0259; 025B; 0260; 0263; 0268-0269; 026F; 0272; 0275; 0280; 0283; 0288;
    028A-028B; 0292; 0345; 03AC-03CE; odd 03D5-03EF; 03F2; 0430-045F;
    odd 0461-0481; odd 048D-04BF; 04C2; 04C4; 04C8; 04CC; odd 04D1-04F5;
    04F9; 0561-0586; 0E02-0E3A; 0E3F-0E4F; odd 1E01-1E9B; odd 1EA1-1EF9;
    1F00-1F07; 1F10-1F15; 1F20-1F27; 1F30-1F37; 1F40-1F45; odd 1F51-1F57;
    1F60-1F67; 1F70-1F7D; 1F80-1F87; 1F90-1F97; 1FA0-1FA7; 1FB0-1FB1; 1FB3;
    1FC3; 1FD0-1FD1; 1FE0-1FE1; 1FE5; 1FF3; 2170-217F; 24D0-24E9; FF41-FF5A""")

# ---------------------------------------------------------------------------
# IDEOGRAPH GROUPS
#
# Bits 6, 7, 8, 9 and 12 of the ideographs are the triggers of the CJK
# conversion passes and evidence of the script. The engine fixes only their
# sizes and bounds; this generator chooses the members by the rule below.
#
# Domain: the original unified block U+4E00-U+9FA5 ("URO"), the later unified
# ideographs U+9FA6-U+9FC3 and the compatibility ideographs U+F900-U+FA2D.
# Every ideograph carries at most one of the five bits; U+3400-U+4DBF carries
# none. Inside the URO the groups are filled in this order, each taking the
# first N candidates of its ranking that no earlier group took:
#
#   bit 12 CC_HAN_GROUP_C, 58, Korean-only hanja: in KS X 1001 or KS X 1002
#          (kKSC0/kKSC1), with a Hangul reading (kHangul), in none of GB 2312
#          (kGB0), Big Five (kBigFive), JIS X 0208 (kJis0). Ranked: hanja for
#          personal names (kKoreanName) first, then by code point.
#   bit 9  CC_JAPANESE_SPECIFIC, 237, Japanese-only kanji: in JIS X 0208,
#          JIS X 0212 or the IBM Japan extension (kJis0/kJis1/kIBMJapan), with
#          an on or kun reading, in none of GB 2312, Big Five, KS X 1001.
#          Ranked: Joyo and Jinmeiyo kanji first, then by frequency, then by
#          code point.
#   bit 8  CC_HAN_GROUP_B, 31, Cantonese-only characters: in HKSCS (kHKSCS),
#          with a Cantonese reading, in none of GB 2312, Big Five, JIS X 0208,
#          KS X 1001. Ranked: characters with a Hong Kong glyph (kHKGlyph)
#          first, then by frequency, then by code point.
#   bit 7  CC_HAN_GROUP_A, 3,231, traditional forms: in Big Five, with a
#          simplified variant other than itself, not in GB 2312. Ranked by
#          frequency (kFrequency, absent = rarest), then Unihan core set
#          (kUnihanCore2020) membership, then code point.
#   none   289, the least attested: ranked by being in none of GB 2312,
#          Big Five, JIS X 0208, KS X 1001 (first), then by being outside the
#          Unihan core set (kUnihanCore2020), then by the number of national
#          character sets that hold the ideograph (NATIONAL_SETS, fewest
#          first), then by the number of readings (fewest first), then by code
#          point.
#   bit 6  CC_HAN, every other URO ideograph.
#
# Outside the URO, bit 6 goes to 26 unified ideographs (no canonical
# decomposition): the first 17 of U+9FA6-U+9FC3 ranked by having a reading,
# then having a G, H or T source, then code point; and the first 9 of the
# unified ideographs of the compatibility block that have a GBK code, by code
# point. All compatibility ideographs with a canonical decomposition, and the
# rest, carry none. So all but 17 of the bit-6 ideographs have a GBK code.
#
# Frequency is kFrequency (1 most frequent .. 5), absent counted as 6.
# Each group is also kept within the bounds that the engine's pass tables
# cover (IDEOGRAPH_BOUNDS).
# ---------------------------------------------------------------------------
IDEOGRAPH_TARGETS = {
    CC_HAN: 17082,
    CC_HAN_GROUP_A: 3231,
    CC_HAN_GROUP_B: 31,
    CC_JAPANESE_SPECIFIC: 237,
    CC_HAN_GROUP_C: 58,
}
IDEOGRAPH_BOUNDS = {
    CC_HAN: (0x4E00, 0xFA2C),
    CC_HAN_GROUP_A: (0x4E2C, 0xF90E),
    CC_HAN_GROUP_B: (0x4FEC, 0xF936),
    CC_JAPANESE_SPECIFIC: (0x4E44, 0xFA2D),
    CC_HAN_GROUP_C: (0x4E37, 0x97B0),
}
URO = range(0x4E00, 0x9FA6)
LATER_UNIFIED = range(0x9FA6, 0x9FC4)
COMPAT = range(0xF900, 0xFA2E)
URO_WITHOUT_GROUP = 289
NON_GBK_HAN = 17
OUTSIDE_URO_HAN = 26

MAJOR_SETS = ('kGB0', 'kBigFive', 'kJis0', 'kKSC0')
NATIONAL_SETS = ('kGB0', 'kGB1', 'kGB3', 'kGB5', 'kGB7', 'kGB8', 'kBigFive',
                 'kCNS1992', 'kJis0', 'kJis1', 'kJIS0213', 'kIBMJapan', 'kKSC0',
                 'kKSC1', 'kKPS0', 'kKPS1', 'kHKSCS')
READINGS = ('kMandarin', 'kCantonese', 'kJapaneseOn', 'kJapaneseKun',
            'kKorean', 'kHangul', 'kVietnamese')


def load_unihan(unicode_dir):
    props = {}
    for part in ('IRGSources', 'Readings', 'Variants', 'OtherMappings',
                 'DictionaryLikeData'):
        path = os.path.join(unicode_dir, 'Unihan_%s.txt.bz2' % part)
        with bz2.open(path, 'rt', encoding='utf-8') as fh:
            for line in fh:
                if line.startswith('#') or not line.strip():
                    continue
                cp, key, value = line.rstrip('\n').split('\t', 2)
                c = int(cp[2:], 16)
                if c < 0x10000:
                    props.setdefault(c, {})[key] = value
    return props


def load_decompositions(unicode_dir):
    decomposed = set()
    with open(os.path.join(unicode_dir, 'UnicodeData.txt'), encoding='utf-8') as fh:
        for line in fh:
            fields = line.split(';')
            if fields[5]:
                decomposed.add(int(fields[0], 16))
    return decomposed


def has_gbk(c):
    try:
        chr(c).encode('gbk')
        return True
    except UnicodeEncodeError:
        return False


def ideograph_groups(unicode_dir):
    """Returns {code point: group bit} for the ideographs that carry one."""
    props = load_unihan(unicode_dir)
    decomposed = load_decompositions(unicode_dir)

    def p(c):
        return props.get(c, {})

    def has(c, *keys):
        return any(k in p(c) for k in keys)

    def frequency(c):
        return int(p(c).get('kFrequency', '6'))

    def other_variant(c, key):
        return any(v.split('<')[0] != 'U+%04X' % c for v in p(c).get(key, '').split())

    groups = {}

    def fill(bit, count, candidates, key):
        lo, hi = IDEOGRAPH_BOUNDS[bit]
        pool = sorted((c for c in candidates if lo <= c <= hi and c not in groups), key=key)
        assert len(pool) >= count, (hex(bit), len(pool))
        for c in pool[:count]:
            groups[c] = bit

    fill(CC_HAN_GROUP_C, IDEOGRAPH_TARGETS[CC_HAN_GROUP_C],
         [c for c in URO if has(c, 'kKSC0', 'kKSC1') and has(c, 'kHangul')
          and not has(c, 'kGB0', 'kBigFive', 'kJis0')],
         lambda c: (not has(c, 'kKoreanName'), c))
    fill(CC_JAPANESE_SPECIFIC, IDEOGRAPH_TARGETS[CC_JAPANESE_SPECIFIC],
         [c for c in URO if has(c, 'kJis0', 'kJis1', 'kIBMJapan')
          and has(c, 'kJapaneseOn', 'kJapaneseKun')
          and not has(c, 'kGB0', 'kBigFive', 'kKSC0')],
         lambda c: (not has(c, 'kJoyoKanji', 'kJinmeiyoKanji'), frequency(c), c))
    fill(CC_HAN_GROUP_B, IDEOGRAPH_TARGETS[CC_HAN_GROUP_B],
         [c for c in URO if has(c, 'kHKSCS') and has(c, 'kCantonese')
          and not has(c, 'kGB0', 'kBigFive', 'kJis0', 'kKSC0')],
         lambda c: (not has(c, 'kHKGlyph'), frequency(c), c))
    fill(CC_HAN_GROUP_A, IDEOGRAPH_TARGETS[CC_HAN_GROUP_A],
         [c for c in URO if has(c, 'kBigFive') and not has(c, 'kGB0')
          and other_variant(c, 'kSimplifiedVariant')],
         lambda c: (frequency(c), not has(c, 'kUnihanCore2020'), c))

    rest = sorted((c for c in URO if c not in groups),
                  key=lambda c: (has(c, *MAJOR_SETS), has(c, 'kUnihanCore2020'),
                                 sum(has(c, k) for k in NATIONAL_SETS),
                                 sum(has(c, k) for k in READINGS), c))
    without = set(rest[:URO_WITHOUT_GROUP])
    for c in rest[URO_WITHOUT_GROUP:]:
        groups[c] = CC_HAN

    later = sorted(LATER_UNIFIED,
                   key=lambda c: (not has(c, *READINGS),
                                  not has(c, 'kIRG_GSource', 'kIRG_HSource', 'kIRG_TSource'), c))
    for c in later[:NON_GBK_HAN]:
        groups[c] = CC_HAN
    compat_unified = [c for c in COMPAT if c not in decomposed and has_gbk(c)]
    for c in compat_unified[:OUTSIDE_URO_HAN - NON_GBK_HAN]:
        groups[c] = CC_HAN

    # Checks of the engine's stated facts about the groups.
    for bit, count in IDEOGRAPH_TARGETS.items():
        members = [c for c, b in groups.items() if b == bit]
        assert len(members) == count, (hex(bit), len(members), count)
        lo, hi = IDEOGRAPH_BOUNDS[bit]
        assert all(lo <= c <= hi for c in members), hex(bit)
    assert len(without) == URO_WITHOUT_GROUP
    assert sum(1 for c in URO if c not in groups) == URO_WITHOUT_GROUP
    assert all(c in URO or c in LATER_UNIFIED or c in COMPAT for c in groups)
    assert sum(1 for c, b in groups.items() if b == CC_HAN and not has_gbk(c)) == NON_GBK_HAN
    assert all(has(c, 'kCantonese') for c, b in groups.items() if b == CC_HAN_GROUP_B)
    assert all(has(c, 'kHangul', 'kKorean') for c, b in groups.items() if b == CC_HAN_GROUP_C)
    return groups


def build_table(unicode_dir):
    table = [0] * 0x10000

    def add(units, bit):
        for u in units:
            table[u] |= bit

    add(LATIN_EXTENDED, CC_LATIN_EXTENDED)
    add(LATIN_DIACRITIC, CC_LATIN_DIACRITIC)
    add(LATIN_BEYOND_LATIN1, CC_LATIN_BEYOND_LATIN1)
    add(GREEK, CC_GREEK)
    add(CYRILLIC, CC_CYRILLIC)
    add(HEBREW, CC_HEBREW)
    add(HAN_FIXED, CC_HAN)
    add(JAPANESE_FIXED, CC_JAPANESE_SPECIFIC)
    add(KANA, CC_KANA)
    add(HANGUL, CC_HANGUL)
    add(THAI, CC_THAI)
    add(UPPER, CC_UPPER)
    add(LOWER, CC_LOWER)
    add(SPACE, CC_SPACE)
    add(DIGIT, CC_DIGIT)
    add(DASH, CC_DASH)
    add(NON_LATIN1, CC_NON_LATIN1)
    add([0x5F], CC_UNDERSCORE)
    add([0x27], CC_APOSTROPHE)
    add([0x3B], CC_SEMICOLON)
    add([0x2F], CC_SLASH)
    add(set(range(0x10000)) - ALNUM_OR_NUL_OR_SPACE, CC_NON_ALNUM)
    add(SPACE - {0x20}, CC_WIDE_SPACE)
    add(SURROGATE, CC_SURROGATE)
    for c, bit in ideograph_groups(unicode_dir).items():
        table[c] |= bit
    check_table(table)
    return table


def count(table, bit):
    return sum(1 for w in table if w & bit)


def check_table(table):
    # Member counts of the fixed bits.
    assert count(table, CC_LATIN_EXTENDED) == 726
    assert count(table, CC_LATIN_DIACRITIC) == 604
    assert count(table, CC_LATIN_BEYOND_LATIN1) == 542
    assert min(u for u in range(0x10000) if table[u] & CC_LATIN_BEYOND_LATIN1) == 0xFF
    assert count(table, CC_UPPER) == 688
    assert count(table, CC_LOWER) == 780
    assert count(table, CC_INDIC) == 0 and count(table, CC_ARABIC) == 0
    assert all(w & 0x80C00000 == 0 for w in table)  # bits 22, 23, 31
    assert table[0x0E01] & CC_THAI == 0
    assert table[0x0E51] & CC_DIGIT == 0 and table[0x0E52] & CC_DIGIT == 0
    # Ideographs: every ideograph of the domains carries at most one group bit,
    # U+3400-U+4DBF none.
    groups = CC_HAN | CC_HAN_GROUP_A | CC_HAN_GROUP_B | CC_JAPANESE_SPECIFIC | CC_HAN_GROUP_C
    for c in list(URO) + list(LATER_UNIFIED) + list(COMPAT):
        assert bin(table[c] & groups).count('1') <= 1, hex(c)
    for c in range(0x3400, 0x4DC0):
        assert table[c] == 0x10200000, hex(c)
    for bit, n in IDEOGRAPH_TARGETS.items():
        fixed = {CC_HAN: HAN_FIXED, CC_JAPANESE_SPECIFIC: JAPANESE_FIXED}.get(bit, set())
        assert count(table, bit) == n + len(fixed), hex(bit)
    # Worked class words.
    worked = {
        0x41: 0x10000, 0x61: 0x20000, 0x35: 0x80000, 0x20: 0x40000,
        0x2D: 0x10100000, 0x5F: 0x11000000, 0xE9: 0x10020003, 0xFF: 0x10020007,
        0xA0: 0x30040000, 0x3000: 0x30240440, 0xAC00: 0x10200800,
        0xD800: 0x50200000, 0xDFFF: 0x50200000, 0x0000: 0,
    }
    for u, w in worked.items():
        assert table[u] == w, (hex(u), hex(table[u]), hex(w))


# ---------------------------------------------------------------------------
# Output: a palette of the distinct class words and a two-level index
# (256 pages of 256 palette indices, equal pages stored once).
# ---------------------------------------------------------------------------
def emit(table):
    palette = sorted(set(table))
    assert len(palette) <= 256
    slot = {w: i for i, w in enumerate(palette)}
    pages, page_of = [], []
    seen = {}
    for hi in range(256):
        page = tuple(slot[table[hi * 256 + lo]] for lo in range(256))
        if page not in seen:
            seen[page] = len(pages)
            pages.append(page)
        page_of.append(seen[page])
    out = []
    w = out.append
    w('// Generated by tools/gen_char_classes.py from the range lists of the class')
    w('// bits, Unihan and UnicodeData.txt (Debian unicode-data) and the GBK code page.')
    w('// Do not edit: run the generator. Compact form of CharClassTable: the class')
    w('// word of unit u is kCharClassPalette[kCharClassPages[kCharClassPageOf[u >> 8]][u & 0xFF]].')
    w('#pragma once')
    w('')
    w('#include <cstdint>')
    w('')
    w('namespace QV {')
    w('namespace CharClassData {')
    w('')
    w('inline constexpr int kPaletteSize = %d;' % len(palette))
    w('inline constexpr int kPageCount = %d;' % len(pages))
    w('')
    w('inline constexpr std::uint32_t kCharClassPalette[kPaletteSize] = {')
    for i in range(0, len(palette), 6):
        w('    ' + ' '.join('0x%08X,' % x for x in palette[i:i + 6]))
    w('};')
    w('')
    w('inline constexpr std::uint8_t kCharClassPageOf[256] = {')
    for i in range(0, 256, 16):
        w('    ' + ' '.join('%d,' % x for x in page_of[i:i + 16]))
    w('};')
    w('')
    w('inline constexpr std::uint8_t kCharClassPages[kPageCount][256] = {')
    for page in pages:
        w('    {')
        for i in range(0, 256, 32):
            w('        ' + ','.join('%d' % x for x in page[i:i + 32]) + ',')
        w('    },')
    w('};')
    w('')
    w('}  // namespace CharClassData')
    w('}  // namespace QV')
    return '\n'.join(out) + '\n'


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--unicode-dir', default='/usr/share/unicode')
    ap.add_argument('--output', default=os.path.join(here, '..', 'text', 'CharClassTableData.h'))
    ap.add_argument('--check', action='store_true')
    args = ap.parse_args()
    text = emit(build_table(args.unicode_dir))
    if args.check:
        with open(args.output, encoding='utf-8') as fh:
            if fh.read() != text:
                sys.exit('%s is out of date: run %s' % (args.output, sys.argv[0]))
        return
    with open(args.output, 'w', encoding='utf-8') as fh:
        fh.write(text)


if __name__ == '__main__':
    main()
