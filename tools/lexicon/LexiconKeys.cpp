// lexicon_keys: the build-time host tool that turns source words into the
// keys the lexicon's lookups build, by running the lookups' own
// normalisation (lexicon/LexiconKey.cpp) over them.
//
// Input, one request a line: MODE <tab> NUMBER <tab> UTF-8 text. Output, one
// line per request: the key bytes in hex ("-" for none), a tab, and a second
// field that depends on the mode.
//   C  country word, full normalisation; second field: the length in
//      characters of the word as the recognition measures its input (upper
//      case, "&" counted as AND, no blanks, not transliterated)
//   S  country word, short normalisation (no filter pass)
//   W  word-class word for CountryIndex NUMBER, with filter pass 0; the key
//      is the first 25 bytes
//   w  the same without filter pass 0 (the apostrophes stay)
//   K  keyword name: conversion pass 0, upper case, filter pass 0, spaces
//      removed, shortened to 23 characters and the count cut off when longer
//      than 25 (NUMBER 57: the long lookups' 55 and 57)
//   L  keyword name as the country processors' word tests key it: filter pass
//      0, spaces removed, upper case with the capital sharp s written as
//      U+00DF, shortened as K (NUMBER 57 too; no conversion pass)
//   J  conversion pass 0 for CountryIndex NUMBER, then upper case
//   E  the text encoded in CharsetCode NUMBER; second field "1" when it
//      decodes back to the same text, else "0"
//
// Used only by tools/lexicon/gen_lexicon.py; never shipped.

#include <cstdio>
#include <iostream>
#include <string>

#include "lexicon/LexiconKey.h"
#include "text/UniString.h"

namespace {

using QV::UniString;

std::string Hex(const char* bytes, std::uint32_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (std::uint32_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out.empty() ? "-" : out;
}

std::string KeyOf(const UniString& word, std::uint32_t size, bool mayCut = false) {
  std::string buffer(size, '\0');
  const std::uint32_t n = QV::ExportLexiconKey(word, buffer.data(), size);
  // A key cut by the export would not be the word (the word-class lookups
  // cut theirs the same way).
  if (n < word.GetUnitLength() && !mayCut) return "-";
  return Hex(buffer.data(), n);
}

void Shorten(UniString& word, std::uint32_t keep, std::uint32_t limit) {
  const std::uint32_t n = word.GetCharLength();
  if (n <= limit) return;
  word.Truncate(static_cast<std::int32_t>(keep));
  word.AppendAscii(std::to_string(n - keep).c_str());
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::size_t t1 = line.find('\t');
    const std::size_t t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    if (t2 == std::string::npos) {
      std::cout << "-\t0\n";
      continue;
    }
    const char mode = line[0];
    const int number = std::stoi(line.substr(t1 + 1, t2 - t1 - 1));
    const std::string text = line.substr(t2 + 1);
    UniString word = UniString::ConstructFromCountedText(
        nullptr, text.data(), static_cast<std::uint32_t>(text.size()), QV::kCharsetUtf8);
    std::string key = "-";
    std::uint32_t extra = 0;
    switch (mode) {
      case 'C': {
        // The second field is the name's length as the recognition measures
        // the text it looks up: upper case, "&" as AND, without blanks, and
        // not transliterated ("BELGIË" is 6 long, its key BELGIYO 7).
        UniString written(word);
        QV::UpperCaseLexiconWord(written);
        QV::RemoveLexiconSpaces(written);
        extra = written.GetCharLength();
        for (std::uint32_t i = 0; i < written.GetUnitLength(); ++i) {
          if (written.GetUnits()[i] == u'&') extra += 2;
        }
        word.ApplyConversionPass(0, 0);
        QV::UpperCaseLexiconWord(word);
        word.ApplyFilterPass(0);
        if (!word.IsEmpty()) {
          QV::RemoveLexiconSpaces(word);
          if (word.GetCharLength() >= 1 && word.GetCharLength() <= 28) key = KeyOf(word, 29);
        }
        break;
      }
      case 'S':
        if (QV::NormalizeCountryWordShort(word) && word.GetCharLength() <= 28) key = KeyOf(word, 29);
        break;
      case 'W':
      case 'w':
        QV::NormalizeWordClassWord(word, number, mode == 'W');
        if (!word.IsEmpty()) key = KeyOf(word, 26, true);
        break;
      case 'K':
        word.ApplyConversionPass(0, 0);
        QV::UpperCaseLexiconWord(word);
        word.ApplyFilterPass(0);
        QV::RemoveLexiconSpaces(word);
        if (number == 57) {
          Shorten(word, 55, 57);
        } else {
          Shorten(word, 23, 25);
        }
        if (!word.IsEmpty()) key = KeyOf(word, 61);
        break;
      case 'L':
        word.ApplyFilterPass(0);
        QV::RemoveLexiconSpaces(word);
        QV::UpperCaseLexiconWord(word);
        word.ReplaceCodePoint(0x1E9E, 0xDF);
        if (number == 57) {
          Shorten(word, 55, 57);
        } else {
          Shorten(word, 23, 25);
        }
        if (!word.IsEmpty()) key = KeyOf(word, 61);
        break;
      case 'J':
        word.ApplyConversionPass(0, number);
        QV::UpperCaseLexiconWord(word);
        if (!word.IsEmpty()) key = KeyOf(word, 61);
        break;
      case 'E': {
        std::string buffer(4 * text.size() + 8, '\0');
        std::uint32_t size = static_cast<std::uint32_t>(buffer.size());
        const int status = word.EncodeToBuffer(buffer.data(), size, number);
        if (status == 0 && size >= 1) {
          const std::uint32_t n = size - 1;
          key = Hex(buffer.data(), n);
          bool failed = false;
          UniString back = UniString::ConstructFromCountedText(nullptr, buffer.data(), n, number, &failed);
          extra = (!failed && back.GetUnitLength() == word.GetUnitLength() &&
                   std::char_traits<char16_t>::compare(back.GetUnits(), word.GetUnits(),
                                                       word.GetUnitLength()) == 0)
                      ? 1
                      : 0;
        }
        break;
      }
      default:
        break;
    }
    std::cout << key << '\t' << extra << '\n';
  }
  return 0;
}
