// Thai letter transliteration, conversion passes 37 and 38, and the choice
// of pass 16 (see ThaiTransliteration.h).

#include "text/passes/ThaiTransliteration.h"

#include <cstdint>

#include "text/passes/RomanizationOutput.h"
#include "text/passes/ThaiRomanization.h"
#include "text/UniString.h"

namespace QV {

namespace {

constexpr char16_t kFirstThai = 0x0E01;
constexpr char16_t kLastThai = 0x0E5B;

// The sequence of pass 37 for each unit U+0E01-U+0E5B.
constexpr const char16_t* kThaiLetters[kLastThai - kFirstThai + 1] = {
    u"k",  // U+0E01 ก
    u"k\u0304h",  // U+0E02 ข
    u"k\u0323\u0304h",  // U+0E03 ฃ
    u"kh",  // U+0E04 ค
    u"k\u2019h",  // U+0E05 ฅ
    u"k\u0323h",  // U+0E06 ฆ
    u"ng",  // U+0E07 ง
    u"c",  // U+0E08 จ
    u"c\u0304h",  // U+0E09 ฉ
    u"ch",  // U+0E0A ช
    u"s",  // U+0E0B ซ
    u"c\u0323h",  // U+0E0C ฌ
    u"y\u0323",  // U+0E0D ญ
    u"d\u0323",  // U+0E0E ฎ
    u"t\u0323",  // U+0E0F ฏ
    u"t\u0323\u0304h",  // U+0E10 ฐ
    u"t\u0331h",  // U+0E11 ฑ
    u"t\u031Bh",  // U+0E12 ฒ
    u"n\u0323",  // U+0E13 ณ
    u"d",  // U+0E14 ด
    u"t",  // U+0E15 ต
    u"t\u0304h",  // U+0E16 ถ
    u"th",  // U+0E17 ท
    u"t\u0323h",  // U+0E18 ธ
    u"n",  // U+0E19 น
    u"b",  // U+0E1A บ
    u"p",  // U+0E1B ป
    u"p\u0304h",  // U+0E1C ผ
    u"f\u0304",  // U+0E1D ฝ
    u"ph",  // U+0E1E พ
    u"f",  // U+0E1F ฟ
    u"p\u0323h",  // U+0E20 ภ
    u"m",  // U+0E21 ม
    u"y",  // U+0E22 ย
    u"r",  // U+0E23 ร
    u"v",  // U+0E24 ฤ
    u"l",  // U+0E25 ล
    u"\u0142",  // U+0E26 ฦ
    u"w",  // U+0E27 ว
    u"s\u0323\u0304",  // U+0E28 ศ
    u"s\u031B\u0304",  // U+0E29 ษ
    u"s\u0304",  // U+0E2A ส
    u"h\u0304",  // U+0E2B ห
    u"l\u0323",  // U+0E2C ฬ
    u"x",  // U+0E2D อ
    u"h\u0323",  // U+0E2E ฮ
    u"=\u0338",  // U+0E2F ฯ
    u"a",  // U+0E30 ะ
    u"a\u0323",  // U+0E31 
    u"a\u0304",  // U+0E32 า
    u"a\u030A",  // U+0E33 ำ
    u"i",  // U+0E34 
    u"i\u0304",  // U+0E35 
    u"u\u0323",  // U+0E36 
    u"u\u0323\u0304",  // U+0E37 
    u"u",  // U+0E38 
    u"u\u0304",  // U+0E39 
    u" ",  // U+0E3A 
    u" ",  // U+0E3B ฻
    u" ",  // U+0E3C ฼
    u" ",  // U+0E3D ฽
    u" ",  // U+0E3E ฾
    u" ",  // U+0E3F ฿
    u"e",  // U+0E40 เ
    u"\u00E6",  // U+0E41 แ
    u"o",  // U+0E42 โ
    u"\u0131",  // U+0E43 ใ
    u"i\u0323",  // U+0E44 ไ
    u"\u0268",  // U+0E45 ๅ
    u"\u00AB",  // U+0E46 ๆ
    u"\u02D8",  // U+0E47 
    u"`",  // U+0E48 
    u"^",  // U+0E49 
    u"\u00B4",  // U+0E4A 
    u"\u02C7",  // U+0E4B 
    u"\u02BB",  // U+0E4C 
    u"\u00B0",  // U+0E4D 
    u"~",  // U+0E4E 
    u"\u00A7",  // U+0E4F ๏
    u"0",  // U+0E50 ๐
    u"1",  // U+0E51 ๑
    u"2",  // U+0E52 ๒
    u"3",  // U+0E53 ๓
    u"4",  // U+0E54 ๔
    u"5",  // U+0E55 ๕
    u"6",  // U+0E56 ๖
    u"7",  // U+0E57 ๗
    u"8",  // U+0E58 ๘
    u"9",  // U+0E59 ๙
    u"\u01C1",  // U+0E5A ๚
    u"\u00BB",  // U+0E5B ๛
};

// The spacing character that pass 38 writes for a unit of pass 37.
char16_t SpacingForm(char16_t u) {
  switch (u) {
    case 0x0304: return 0x00AF;  // combining macron: macron
    case 0x0323: return 0x00B8;  // combining dot below: cedilla
    case 0x031B: return 0x00DE;  // combining horn: capital thorn
    case 0x0331: return 0x005F;  // combining macron below: low line
    case 0x030A: return 0x00B0;  // combining ring above: degree sign
    case 0x0338: return 0x00D8;  // combining long solidus: capital O with stroke
    case 0x2019: return 0x0027;  // right single quotation mark: apostrophe
    case 0x0142: return 0x00BF;  // small l with stroke: inverted question mark
    case 0x0268: return 0x00CF;  // small i with stroke: capital I with diaeresis
    case 0x02D8: return 0x00CC;  // breve: capital I with grave
    case 0x02C7: return 0x00A8;  // caron: diaeresis
    case 0x02BB: return 0x00B9;  // modifier turned comma: superscript one
    default: return u;
  }
}

int Transliterate(UniString& text, bool spacing) {
  const std::uint32_t n = text.GetUnitLength();
  if (n == 0) return 0;
  RomanizationOutput out(text, std::uint64_t{4} * n);
  const char16_t* in = text.GetUnits();
  for (std::uint32_t i = 0; i < n && in[i] != 0; ++i) {
    const char16_t u = in[i];
    if (u < kFirstThai || u > kLastThai) {
      out.Put(u);
      continue;
    }
    for (const char16_t* p = kThaiLetters[u - kFirstThai]; *p != 0; ++p) {
      out.Put(spacing ? SpacingForm(*p) : *p);
    }
  }
  return out.Install();
}

}  // namespace

int TransliterateThaiLetters(UniString& text, std::int32_t /*argument*/) {
  return Transliterate(text, false);
}

int TransliterateThaiLettersSpacing(UniString& text, std::int32_t /*argument*/) {
  return Transliterate(text, true);
}

int RomanizeThai(UniString& text, std::int32_t argument) {
  if (argument == 0) return TransliterateThaiLetters(text, 0);
  return RomanizeThaiPhonetic(text);
}

}  // namespace QV
