// The country of one input record: its Country elements, then its
// formatted lines from the last upward, and the script of Chinese and
// Japanese input; the Netherlands Antilles resolved to their successors.

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "lexicon/CountryNameTables.h"
#include "lexicon/CountryRecognitionDictionary.h"

#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/CjkCountryChoice.h"
#include "words/CjkScriptClassifier.h"
#include "words/CountryNameHelpers.h"
#include "words/CountryNameMemo.h"
#include "words/CountryRecognition.h"
#include "words/DefaultCountryLines.h"
#include "words/OneLineAddresses.h"

namespace QV {

namespace {

// Class flags of the scripts that a piece of a line keeps out of the
// transliteration before the filter.
constexpr std::uint32_t kOtherScripts =
    CC_GREEK | CC_CYRILLIC | CC_HEBREW | CC_HAN | CC_HAN_GROUP_A | CC_HAN_GROUP_B |
    CC_JAPANESE_SPECIFIC | CC_KANA | CC_HANGUL | CC_HAN_GROUP_C | CC_INDIC | CC_THAI | CC_ARABIC;

// The joined text of formatted line `line` (from 1) into `text`; false for
// a line the record does not have.
bool FormattedLineText(const AddressRecord& record, std::int32_t line, UniString& text) {
  if (line < 1 || static_cast<std::uint64_t>(line) > record.GetFormattedAddressLineCount())
    return false;
  text = record.GetFormattedAddressLineElementList(static_cast<std::uint64_t>(line - 1), 0)
             .JoinText();
  return true;
}

bool OnlyBlanks(const UniString& s) {
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i)
    if (s.GetUnits()[i] != u' ') return false;
  return true;
}

// The joined text of the first list of `lists` that is neither empty nor
// only blanks (the last one's text otherwise).
template <typename ListOf>
UniString FirstFilledList(std::initializer_list<int> lists, ListOf listOf) {
  UniString text;
  for (int e : lists) {
    text = listOf(e).JoinText();
    if (!OnlyBlanks(text)) break;
  }
  return text;
}

// True for a text with letters of another script and no ASCII letter or
// digit: what the ASCII filter would empty.
bool IsOtherScriptName(const UniString& s) {
  if ((s.GetClassFlags() & kOtherScripts) == 0) return false;
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) {
    const char16_t u = s.GetUnits()[i];
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
      return false;
  }
  return true;
}

}  // namespace

bool IsNameParticle(const UniString& word) {
  static constexpr std::u16string_view kParticles[] = {
      u"DE", u"DE LA", u"LES", u"LOS", u"DO", u"DAS", u"DES", u"LE", u"DOS", u"LA",
      u"DA", u"DEL",   u"DU",  u"AM",  u"IN", u"OF",  u"DER", u"DIE", u"THE"};
  const std::u16string_view w(word.GetUnits(), word.GetUnitLength());
  for (std::u16string_view p : kParticles)
    if (w == p) return true;
  return false;
}

void CountryRecognitionResult::SetLineDelimiter(std::uint32_t kind) {
  static constexpr const char* kDelimiters[] = {",", "\n", "\r", "|", "\t", ";", " "};
  m_delimiter.Truncate(0);
  m_delimiter.AppendAscii(kind < 7 ? kDelimiters[kind] : "\r\n");
}

int CountryRecognitionResult::RecognizeCountryOfRecord(const AddressRecord& record,
                                                       std::int32_t& country, std::int32_t& line,
                                                       bool noLineSearch, bool& codeMatch) {
  // The element and line searches look the same words up many times.
  CountryNameMemoScope memo;
  country = 0;
  codeMatch = false;
  m_foundByScript = false;
  m_foundGluedOntoLastWord = false;
  const std::uint64_t n = record.GetCountryCount();
  UniString last(m_allocator);
  for (std::uint64_t i = 0; i < n; ++i) {
    UniString text = FirstFilledList(
        {0, 3, 1, 2, 4}, [&](int e) -> const ElementItemList& {
          return record.GetCountryElementList(i, e);
        });
    last.Assign(text);
    text.TrimFull();
    if (text.GetCharLength() <= 1) continue;
    CountryNameMatch match{};
    std::uint8_t score = 0;
    const std::int32_t found = RecognizeCountryName(text, score, match);
    if (match.ucForm > 3) codeMatch = true;
    if (found != 0) {
      line = -1;
      country = ResolveNetherlandsAntilles(record, found, -1);
      return kRecognitionFound;
    }
  }
  if (!noLineSearch) {
    last.RemoveCodePoint(u'\r');
    last.RemoveCodePoint(u'\n');
    if (n == 0 || OnlyBlanks(last)) {
      std::int32_t found = 0;
      if (RecognizeCountryInLines(record, found, line, codeMatch) == kRecognitionFound) {
        country = ResolveNetherlandsAntilles(record, found, line);
        return kRecognitionFound;
      }
    }
  }
  return kRecognitionNotFound;
}

int CountryRecognitionResult::RecognizeCountryInLines(const AddressRecord& record,
                                                      std::int32_t& country, std::int32_t& line,
                                                      bool& codeMatch) {
  const std::int32_t n = static_cast<std::int32_t>(record.GetFormattedAddressLineCount());
  if (n == 0) return kRecognitionNotFound;
  auto lineText = [&](std::int32_t index) {
    return record.GetFormattedAddressLineElementList(static_cast<std::uint64_t>(index), 0)
        .JoinText();
  };
  CountrySearchWindow where;
  if (n == 1) {
    // One line of ideographs, kana or Hangul: a country named at its start
    // or end, else the country its writing shows (a guess the caller's
    // default overrides).
    const UniString text = lineText(0);
    const std::int32_t named = CjkCountryNamedInText(text);
    if (named != 0) {
      country = named;
      return kRecognitionFound;
    }
    const std::int32_t script = ChooseCjkCountryByScript(text);
    if (script != 0) {
      country = script;
      m_foundByScript = true;
      return kRecognitionFound;
    }
  }
  auto found = [&](std::int32_t c, std::int32_t l) {
    country = c;
    line = l;
    return kRecognitionFound;
  };
  // The first line's answer, asked at most once per call.
  bool firstLineSearched = false;
  std::int32_t firstLineCountry = 0;

  const bool onePiece = m_delimiter.IsEmpty() || m_delimiter.EqualsAscii("\r\n");
  for (std::int32_t index = n - 1; index >= 0; --index) {
    const std::int32_t position = index + 1;
    const UniString text = lineText(index);
    UniString trimmed(m_allocator, text);
    trimmed.TrimFull();
    if (trimmed.GetCharLength() < 2) continue;
    where.line = position;

    if (index == n - 1) {
      // A country key as the last word of the last line.
      UniString copy(m_allocator, text);
      UniString blank(m_allocator);
      blank.AppendAscii(" ");
      if (!m_delimiter.IsEmpty() && !m_delimiter.HasSameUnits(blank)) {
        std::uint32_t before;
        do {
          before = copy.GetUnitLength();
          copy.ReplaceAll(m_delimiter, blank);
        } while (copy.GetUnitLength() < before);
      }
      copy.TrimFull();
      UniString word = UniString::ConstructLastWord(copy);
      UniString key(m_allocator, word);
      const std::uint32_t length = key.GetCharLength();
      if (length == 2 || length == 3) {
        const std::int32_t c = FindDictionaryEntry(key);
        if (c == Country::kNAM) {
          CountryNameMatch m{};
          std::uint8_t s = 0;
          if (RecognizeCountryName(text, s, m) == Country::kVNM) return found(Country::kVNM, position);
        } else if (c != 0) {
          return found(c, position);
        }
      }
      const std::int32_t vehicle = RecognizeVehicleCodePrefix(text);
      if (vehicle != 0) {
        country = vehicle;
        return kRecognitionFound;
      }
      // A complete text on one line whose last comma part is a country's
      // name alone names that country, as the same text written as lines
      // does: "RUA CHILE 10, SALVADOR - BA, 40020-000, BRASIL" is Brazilian,
      // whatever country word its street holds.
      if (onePiece) {
        const std::int32_t last = LastCommaPartCountry(text);
        if (last != 0) return found(last, position);
      }
    }

    // The pieces of the line, from the last to the first. Every delimiter
    // but CR LF is one unit.
    const char16_t* units = text.GetUnits();
    const char16_t split = onePiece ? 0 : m_delimiter.GetUnits()[0];
    std::uint32_t pieceEnd = text.GetUnitLength();
    for (;;) {
      std::uint32_t pieceStart = pieceEnd;
      if (onePiece) {
        pieceStart = 0;
      } else {
        while (pieceStart > 0 && units[pieceStart - 1] != split) --pieceStart;
      }
      const bool more = pieceStart > 0;
      UniString piece = UniString::ConstructFromUnitsCountedWithAllocator(
          m_allocator, units + pieceStart, pieceEnd - pieceStart);
      if (more) pieceEnd = pieceStart - 1;
      // The filter keeps ASCII letters only: a Latin piece with accented
      // letters is transliterated first, as every other country-name lookup
      // is, so that a name in its own language ("België", "România") is not
      // cut short to letters that name nothing. Other scripts go to the
      // filter as they are.
      if ((piece.GetClassFlags() & CC_LATIN_DIACRITIC) != 0 &&
          (piece.GetClassFlags() & kOtherScripts) == 0) {
        piece.ApplyConversionPass(0, 0);
      }
      // A piece written wholly in another script ("대한민국", "한국",
      // "РОССИЯ") keeps no letter through the filter, so its native country
      // names would never be seen: the piece as written is recognised first.
      if (IsOtherScriptName(piece)) {
        UniString written(m_allocator, piece);
        written.TrimFull();
        written.ToUpper();
        CountryNameMatch m{};
        std::uint8_t s = 0;
        const std::int32_t c = RecognizeCountryName(written, s, m);
        if (c != 0 && s >= 90) {
          codeMatch = codeMatch || m.ucForm > 3;
          return found(c, position);
        }
      }
      piece.ApplyFilterPass(0);
      if (!OnlyBlanks(piece)) {
        piece.ToUpper();
        if (piece.EqualsAscii("KOREA")) return found(Country::kKOR, position);
        std::uint8_t score = 0;
        bool code = false;
        const std::int32_t c = RecognizeCountryInText(piece, score, where, code);
        m_foundGluedOntoLastWord = c != 0 && m_windowGluedOntoLastWord;
        if (c != 0 && score >= 90) {
          codeMatch = codeMatch || code;
          return found(c, position);
        }
        const std::int32_t vehicle = RecognizeVehicleCodePrefix(piece);
        if (vehicle != 0) {
          codeMatch = true;
          return found(vehicle, position);
        }
        if (c != 0) return found(c, position);
        if (index >= (n - 1) / 2) {
          if (!firstLineSearched) {
            firstLineSearched = true;
            CountrySearchWindow first;
            first.line = 1;
            std::uint8_t s = 0;
            bool firstCode = false;
            firstLineCountry = RecognizeCountryInText(lineText(0), s, first, firstCode);
          }
          const std::int32_t f = firstLineCountry;
          if (f == Country::kSDN || f == Country::kSSD || f == Country::kKAZ ||
              f == Country::kKGZ) {
            return found(f, 1);
          }
          UniString whole(m_allocator, text);
          const std::int32_t simple = LookupCountryNameSimple(whole);
          if (simple != 0) return found(simple, position);
          const std::int32_t wordHit = LookupWordsOfLine(text);
          if (wordHit != 0) return found(wordHit, position);
        }
      }
      if (!more) break;
    }
  }
  line = -1;
  return kRecognitionNotFound;
}

std::int32_t CountryRecognitionResult::LastCommaPartCountry(const UniString& text) {
  std::uint32_t start = text.GetUnitLength();
  while (start > 0 && text.GetUnits()[start - 1] != u',') --start;
  if (start == 0) return 0;
  const UniString part = UniString::ConstructFromUnitsCountedWithAllocator(
      m_allocator, text.GetUnits() + start, text.GetUnitLength() - start);
  return CountryOfPart(part);
}

std::int32_t CountryRecognitionResult::CountryOfPart(const UniString& text) {
  UniString part(m_allocator, text);
  part.TrimFull();
  // Two letters after the last comma are a state or province far more often
  // than a country ("SPRINGFIELD, IL", "TORONTO, ON").
  if (part.GetCharLength() < 3 || part.ContainsAsciiDigit()) return 0;
  if ((part.GetClassFlags() & CC_LATIN_DIACRITIC) != 0 && (part.GetClassFlags() & kOtherScripts) == 0) {
    part.ApplyConversionPass(0, 0);
  }
  part.ToUpper();
  CountryNameMatch match{};
  std::uint8_t score = 0;
  const std::int32_t c = RecognizeCountryName(part, score, match);
  return score == 100 ? c : 0;
}

std::int32_t CountryRecognitionResult::LookupWordsOfLine(const UniString& text) {
  const char16_t* p = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  UniString word(m_allocator), next(m_allocator);
  std::uint32_t i = 0;
  auto nextWord = [&](UniString& out) {
    while (i < n && p[i] == u' ') ++i;
    const std::uint32_t start = i;
    while (i < n && p[i] != u' ') ++i;
    out.Truncate(0);
    out.AppendUtf16N(p + start, static_cast<std::int32_t>(i - start));
    return i > start;
  };
  bool have = nextWord(word);
  while (have) {
    const bool haveNext = nextWord(next);
    if (!word.ContainsAsciiDigit()) {
      const std::int32_t c = LookupCountryNameSimple(word);
      if (c != 0) {
        UniString particle(m_allocator, next);
        particle.ToUpper();
        if (!(haveNext && IsNameParticle(particle))) return c;
      }
    }
    std::swap(word, next);
    have = haveNext;
  }
  return 0;
}

std::int32_t CountryRecognitionResult::ResolveNetherlandsAntilles(const AddressRecord& record,
                                                                  std::int32_t country,
                                                                  std::int32_t line) {
  if (country != Country::kANT) return country;
  auto successor = [&](UniString text) {
    const std::int32_t c = LookupCountryNameSimple(text);
    return c == Country::kBES || c == Country::kCUW || c == Country::kSXM ? c : 0;
  };
  std::int32_t c = 0;
  if (line == -1) {
    for (std::uint64_t i = 0; c == 0 && i < record.GetProvinceCount(); ++i) {
      UniString t = record.GetProvinceElementList(i, 0).JoinText();
      if (t.IsEmpty()) t = record.GetProvinceElementList(i, 3).JoinText();
      c = successor(std::move(t));
    }
    for (std::uint64_t i = 0; c == 0 && i < record.GetLocalityCount(); ++i) {
      UniString t = record.GetLocalityElementList(i, 0).JoinText();
      if (t.IsEmpty()) t = record.GetLocalityElementList(i, 1).JoinText();
      c = successor(std::move(t));
    }
    for (std::uint64_t i = 0; c == 0 && i < record.GetCountrySpecificLocalityLineCount(); ++i) {
      c = successor(record.GetCountrySpecificLocalityLineElementList(i, 0).JoinText());
    }
  } else if (record.GetFormattedAddressLineCount() >= 2) {
    const std::int64_t from = std::min<std::int64_t>(
        line, static_cast<std::int64_t>(record.GetFormattedAddressLineCount()));
    for (std::int64_t l = from; c == 0 && l >= 1; --l) {
      c = successor(
          record.GetFormattedAddressLineElementList(static_cast<std::uint64_t>(l - 1), 0)
              .JoinText());
    }
  }
  return c != 0 ? c : country;
}

bool CountryRecognitionResult::LastPieceOfLines(const AddressRecord& record, UniString& piece) {
  for (std::uint64_t i = record.GetFormattedAddressLineCount(); i > 0; --i) {
    UniString text = record.GetFormattedAddressLineElementList(i - 1, 0).JoinText();
    text.RemoveCodePoint(u'\r');
    text.RemoveCodePoint(u'\n');
    // CR LF and no delimiter keep the line whole.
    const bool onePiece = m_delimiter.IsEmpty() || m_delimiter.EqualsAscii("\r\n");
    const char16_t split = onePiece ? 0 : m_delimiter.GetUnits()[0];
    const char16_t* units = text.GetUnits();
    std::uint32_t end = text.GetUnitLength();
    while (end > 0) {
      std::uint32_t start = end;
      if (onePiece) {
        start = 0;
      } else {
        while (start > 0 && units[start - 1] != split) --start;
      }
      piece = UniString::ConstructFromUnitsCountedWithAllocator(m_allocator, units + start,
                                                                end - start);
      if (!OnlyBlanks(piece)) return true;
      end = start > 0 ? start - 1 : 0;
    }
  }
  return false;
}

bool CountryRecognitionResult::IsLastLineOfDefaultCountry(const AddressRecord& record,
                                                          std::int32_t defaultCountry) {
  UniString piece(m_allocator);
  if (!LastPieceOfLines(record, piece)) return false;
  if (IsDefaultCountryLastLine(m_allocator, piece, defaultCountry)) return true;
  // A complete text on one line ("RUA CHILE 10, VITORIA - ES"): its last
  // line is the part after the last comma; where that part holds only the
  // postal code, it is that code, or the code with the part before it. That part speaks for the default
  // country when it carries a postal code, or a province code set off from
  // the locality by a dash, or is a locality of the country's lists alone
  // ("RUA CHILE 10, SALVADOR"); a province code alone after a comma may be
  // any country's ("MADRID ES").
  const char16_t* units = piece.GetUnits();
  const auto lastComma = [units](std::uint32_t end) {
    while (end > 0 && units[end - 1] != u',') --end;
    return static_cast<std::int32_t>(end) - 1;
  };
  std::int32_t at = lastComma(piece.GetUnitLength());
  if (at < 0) return false;
  bool letter = false;
  for (std::uint32_t i = static_cast<std::uint32_t>(at) + 1; i < piece.GetUnitLength(); ++i) {
    const char16_t c = units[i];
    letter = letter || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c >= 0xC0;
  }
  if (!letter) {
    // A last part of the postal code alone, as on a line of its own.
    const UniString postal = UniString::ConstructFromUnitsCountedWithAllocator(
        m_allocator, units + at + 1, piece.GetUnitLength() - static_cast<std::uint32_t>(at) - 1);
    if (IsDefaultCountryLastLine(m_allocator, postal, defaultCountry)) return true;
    at = lastComma(static_cast<std::uint32_t>(at));
    if (at < 0) return false;
  }
  const UniString tail = UniString::ConstructFromUnitsCountedWithAllocator(
      m_allocator, units + at + 1, piece.GetUnitLength() - static_cast<std::uint32_t>(at) - 1);
  const bool dash = tail.Find(UniString::ConstructFromUnitsCounted(u" - ", 3), 0) >= 0 ||
                    tail.Find(UniString::ConstructFromUnitsCounted(u" \u2013 ", 3), 0) >= 0;
  if (!dash && !tail.ContainsAsciiDigit()) {
    // "50 SMITH ST, DARWIN, NT": a province code alone after the locality's
    // part, the two read as the one last line they make, as they are read
    // on lines of their own.
    const std::int32_t before = lastComma(static_cast<std::uint32_t>(at));
    UniString line = UniString::ConstructFromUnitsCountedWithAllocator(
        m_allocator, units + before + 1, static_cast<std::uint32_t>(at - before - 1));
    line.AppendAscii(" ");
    line.Append(tail);
    if (IsDefaultCountryLastLine(m_allocator, line, defaultCountry)) return true;
    // "123 MAIN ST, PERU IL": a locality with the default country's province
    // code after it, as the same last line on a line of its own is read,
    // unless that code is itself a country's key ("CALLE MAYOR 5, MADRID ES"
    // stays Spanish). A German town of the country's lists before its
    // Land's code is German whatever country the code also names
    // ("LEOPOLDSTRASSE 10, MÜNCHEN BY"), as on its own line.
    UniString trimmed(m_allocator, tail);
    trimmed.TrimFull();
    UniString code = UniString::ConstructLastWord(trimmed);
    code.ToUpper();
    if (IsDefaultCountryLastLine(m_allocator, tail, defaultCountry) &&
        (FindDictionaryEntry(code) == 0 || defaultCountry == Country::kDEU)) {
      return true;
    }
  }
  return ((dash || tail.ContainsAsciiDigit()) &&
          IsDefaultCountryLastLine(m_allocator, tail, defaultCountry)) ||
         IsDefaultCountryLocalityAlone(m_allocator, tail, defaultCountry);
}

bool CountryRecognitionResult::IsDefaultCountryCodeEndingText(const AddressRecord& record,
                                                              std::int32_t defaultCountry) {
  UniString piece(m_allocator);
  if (defaultCountry == 0 || !LastPieceOfLines(record, piece)) return false;
  std::uint32_t start = piece.GetUnitLength();
  while (start > 0 && piece.GetUnits()[start - 1] != u',') --start;
  if (start == 0) return false;
  UniString code = UniString::ConstructFromUnitsCountedWithAllocator(
      m_allocator, piece.GetUnits() + start, piece.GetUnitLength() - start);
  code.TrimFull();
  const std::uint32_t length = code.GetCharLength();
  if (length < 2 || length > 3 || code.ContainsAsciiDigit() || code.FindChar(u' ', 0) >= 0) return false;
  code.ToUpper();
  CountryNameMatch match{};
  std::uint8_t score = 0;
  return RecognizeCountryName(code, score, match) == defaultCountry && score == 100 && match.ucForm > 3;
}

bool CountryRecognitionResult::IsLocalitySpeltUnlikeCountry(const AddressRecord& record,
                                                            std::int32_t country) {
  UniString piece(m_allocator);
  if (!LastPieceOfLines(record, piece)) return false;
  piece.TrimFull();
  piece.ToUpper();
  // The last word, and the word before it: a number (a postal code or the
  // end of one) puts the last word in a locality's place.
  const char16_t* units = piece.GetUnits();
  std::uint32_t end = piece.GetUnitLength();
  std::uint32_t start = end;
  while (start > 0 && units[start - 1] != u' ' && units[start - 1] != u',') --start;
  if (start == 0 || start == end) return false;
  std::uint32_t before = start;
  while (before > 0 && (units[before - 1] == u' ' || units[before - 1] == u',')) --before;
  if (before == 0 || units[before - 1] < u'0' || units[before - 1] > u'9') return false;
  UniString word = UniString::ConstructFromUnitsCountedWithAllocator(m_allocator, units + start,
                                                                     end - start);
  if ((word.GetClassFlags() & CC_LATIN_DIACRITIC) == 0) return false;
  for (CountryNameLanguage language = 0; language < kCountryNameLanguageCount; ++language) {
    UniString name = GetCountryName(m_allocator, country, language);
    name.ToUpper();
    if (name.HasSameUnits(word)) return false;
  }
  return true;
}

bool CountryRecognitionResult::IsCountryWordInsideLocality(const AddressRecord& record,
                                                            std::int32_t country,
                                                            std::int32_t defaultCountry) {
  UniString piece(m_allocator);
  if (!IsPostalFirstCountry(defaultCountry) || !LastPieceOfLines(record, piece)) return false;
  piece.TrimFull();
  // A whole address on the line: its last line.
  std::uint32_t cut = 0;
  if (!EndsInLastLineOf(m_allocator, piece, defaultCountry) &&
      FindOneLineAddressCut(m_allocator, piece, defaultCountry, cut)) {
    piece = UniString::ConstructFromUnitsCountedWithAllocator(
        m_allocator, piece.GetUnits() + cut, piece.GetUnitLength() - cut);
  }
  if (!EndsInLastLineOf(m_allocator, piece, defaultCountry)) return false;
  piece.ToUpper();
  // The locality's words: those after the postal code.
  std::vector<UniString> words;
  const char16_t* units = piece.GetUnits();
  const std::uint32_t n = piece.GetUnitLength();
  for (std::uint32_t i = 0; i < n;) {
    while (i < n && (units[i] == u' ' || units[i] == u',')) ++i;
    const std::uint32_t start = i;
    while (i < n && units[i] != u' ' && units[i] != u',') ++i;
    if (i > start) {
      words.push_back(
          UniString::ConstructFromUnitsCountedWithAllocator(m_allocator, units + start, i - start));
    }
  }
  std::size_t first = 0;
  while (first < words.size() && words[first].ContainsAsciiDigit()) ++first;
  if (words.size() < first + 2) return false;
  // A locality that is or ends in a country's name keeps that country.
  for (std::size_t from = first; from < words.size(); ++from) {
    UniString rest(m_allocator);
    for (std::size_t k = from; k < words.size(); ++k) {
      if (k > from) rest.AppendAscii(" ");
      rest.Append(words[k]);
    }
    if (LookupCountryNameSimple(rest) != 0) return false;
  }
  for (std::size_t k = first; k + 1 < words.size(); ++k) {
    UniString word(m_allocator, words[k]);
    if (LookupCountryNameSimple(word) == country) return true;
  }
  return false;
}

bool CountryRecognitionResult::StartsWithStreetLineOfDefaultCountry(const UniString& text,
                                                                     std::int32_t defaultCountry) {
  if (!IsPostalFirstCountry(defaultCountry) && !WritesEnglishStreets(defaultCountry))
    return false;
  UniString line(m_allocator, text);
  line.TrimFull();
  // The delivery part: up to the last comma, else up to the one-line cut.
  std::int32_t end = -1;
  for (std::int32_t at = line.FindChar(u',', 0); at >= 0; at = line.FindChar(u',', at + 1))
    end = at;
  std::uint32_t cut = 0;
  if (end < 0 && FindOneLineAddressCut(m_allocator, line, defaultCountry, cut))
    end = static_cast<std::int32_t>(cut);
  if (end <= 0) return false;
  const auto n = static_cast<std::uint32_t>(end);
  UniString rest = UniString::ConstructFromUnitsCountedWithAllocator(
      m_allocator, line.GetUnits() + n, line.GetUnitLength() - n);
  rest.RemoveCodePoint(u',');
  rest.TrimFull();
  if (!EndsInLastLineOf(m_allocator, rest, defaultCountry)) return false;
  // The country word must lie in the delivery part: the last line names none.
  if ((rest.GetClassFlags() & CC_LATIN_DIACRITIC) != 0) rest.ApplyConversionPass(0, 0);
  rest.ApplyFilterPass(0);
  rest.ToUpper();
  std::uint8_t score = 0;
  bool code = false;
  CountrySearchWindow where;
  if (!OnlyBlanks(rest) && RecognizeCountryInText(rest, score, where, code) != 0) return false;
  // The street line is the delivery part's last comma piece, or all of it.
  std::uint32_t start = n;
  while (start > 0 && line.GetUnits()[start - 1] != u',') --start;
  const UniString street =
      UniString::ConstructFromUnitsCountedWithAllocator(m_allocator, line.GetUnits() + start, n - start);
  return IsLoneStreetLine(street, defaultCountry) || IsEnglishStreetLine(street, defaultCountry);
}

bool CountryRecognitionResult::IsCountryLineAbovePostalCode(const AddressRecord& record,
                                                            std::int32_t line) {
  const std::uint64_t n = record.GetFormattedAddressLineCount();
  if (line < 1 || static_cast<std::uint64_t>(line) >= n) return false;
  // A line that is a country's name alone names it wherever it stands.
  UniString own = record.GetFormattedAddressLineElementList(static_cast<std::uint64_t>(line - 1), 0)
                      .JoinText();
  own.TrimFull();
  if (LookupCountryNameSimple(own) != 0) return false;
  for (std::uint64_t i = static_cast<std::uint64_t>(line); i < n; ++i) {
    const UniString text = record.GetFormattedAddressLineElementList(i, 0).JoinText();
    std::uint32_t digits = 0;
    for (std::uint32_t k = 0; k < text.GetUnitLength(); ++k) {
      const char16_t u = text.GetUnits()[k];
      if (u >= u'0' && u <= u'9') {
        ++digits;
      } else if (u != u' ' && u != u'-' && u != u'\t') {
        return false;
      }
    }
    if (digits < 4) return false;
  }
  return true;
}

bool CountryRecognitionResult::IsStreetLineOfDefaultCountry(const AddressRecord& record,
                                                            std::int32_t line,
                                                            std::int32_t defaultCountry) {
  UniString text(m_allocator);
  if (!FormattedLineText(record, line, text)) return false;
  text.RemoveCodePoint(u'\r');
  text.RemoveCodePoint(u'\n');
  if (IsLoneStreetLine(text, defaultCountry) || IsEnglishStreetLine(text, defaultCountry))
    return true;
  const bool onePiece = m_delimiter.IsEmpty() || m_delimiter.EqualsAscii("\r\n");
  if (onePiece) return StartsWithStreetLineOfDefaultCountry(text, defaultCountry);
  const char16_t split = m_delimiter.GetUnits()[0];
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  for (std::uint32_t start = 0; start < n;) {
    std::uint32_t end = start;
    while (end < n && units[end] != split) ++end;
    const UniString piece =
        UniString::ConstructFromUnitsCountedWithAllocator(m_allocator, units + start, end - start);
    if (IsLoneStreetLine(piece, defaultCountry) || IsEnglishStreetLine(piece, defaultCountry))
      return true;
    start = end + 1;
  }
  return false;
}

bool CountryRecognitionResult::IsCountryNamedAsStreetOfDefaultCountry(
    const AddressRecord& record, std::int32_t line, std::int32_t country,
    std::int32_t defaultCountry) {
  UniString text(m_allocator);
  if (!FormattedLineText(record, line, text)) return false;
  text.ToUpper();
  // Words between blanks, commas and the line delimiter.
  const char16_t split = m_delimiter.IsEmpty() ? u',' : m_delimiter.GetUnits()[0];
  std::vector<std::u16string_view> words;
  const char16_t* p = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  for (std::uint32_t i = 0; i < n;) {
    const auto apart = [&](char16_t c) {
      return c == u' ' || c == u',' || c == u'\t' || c == u'\r' || c == u'\n' || c == split;
    };
    while (i < n && apart(p[i])) ++i;
    const std::uint32_t start = i;
    while (i < n && !apart(p[i])) ++i;
    if (i > start) words.emplace_back(p + start, i - start);
  }
  const std::int32_t main = GetMainCountry(m_allocator, country);
  // Words [from, to) name the country: one to three words without digits.
  const auto namesCountry = [&](std::size_t from, std::size_t to) {
    UniString name(m_allocator);
    for (std::size_t k = from; k < to; ++k) {
      std::u16string_view w = words[k];
      for (char16_t c : w)
        if (c >= u'0' && c <= u'9') return false;
      // "RUE D'ESPAGNE": the elided particle is no part of the name.
      if (k == from && w.size() > 2 && w[1] == u'\'' && (w[0] == u'D' || w[0] == u'L'))
        w.remove_prefix(2);
      if (k > from) name.AppendAscii(" ");
      name.AppendUtf16N(w.data(), static_cast<std::int32_t>(w.size()));
    }
    const std::int32_t c = LookupCountryNameSimple(name);
    return c != 0 && GetMainCountry(m_allocator, c) == main;
  };
  const auto IsParticleWord = [&](std::u16string_view w) {
    UniString word(m_allocator);
    word.AppendUtf16N(w.data(), static_cast<std::int32_t>(w.size()));
    return IsNameParticle(word);
  };
  std::vector<bool> street(words.size(), false);
  bool found = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (IsLeadingStreetType(words[i], defaultCountry)) {
      std::size_t j = i + 1;
      while (j + 1 < words.size() && IsParticleWord(words[j])) ++j;
      for (std::size_t k = 1; k <= 3 && j + k <= words.size(); ++k) {
        if (!namesCountry(j, j + k)) continue;
        for (std::size_t m = i; m < j + k; ++m) street[m] = true;
        found = true;
        break;
      }
    }
    if (i > 0 && IsTrailingStreetType(words[i], defaultCountry)) {
      for (std::size_t k = 1; k <= 3 && k <= i; ++k) {
        if (!namesCountry(i - k, i)) continue;
        for (std::size_t m = i - k; m <= i; ++m) street[m] = true;
        found = true;
        break;
      }
    }
  }
  if (!found) return false;
  // The rest of the line must name no country of its own.
  UniString rest(m_allocator);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (street[i]) continue;
    if (!rest.IsEmpty()) rest.AppendAscii(" ");
    rest.AppendUtf16N(words[i].data(), static_cast<std::int32_t>(words[i].size()));
  }
  if (rest.IsEmpty()) return true;
  std::uint8_t score = 0;
  bool code = false;
  CountrySearchWindow where;
  return RecognizeCountryInText(rest, score, where, code) == 0 && LookupWordsOfLine(rest) == 0;
}

int CountryRecognitionResult::GuessCjkCountry(const AddressRecord& record, std::int32_t& country,
                                              bool noLineSearch) {
  country = 0;
  for (std::uint64_t i = 0; i < record.GetLocalityCount(); ++i) {
    const UniString text = FirstFilledList({1, 0}, [&](int e) -> const ElementItemList& {
      return record.GetLocalityElementList(i, e);
    });
    const std::int32_t c = ChooseCjkCountryByScript(text);
    if (c != 0) {
      country = c;
      return kRecognitionFound;
    }
  }
  if (!noLineSearch) {
    for (std::uint64_t i = 0; i < record.GetFormattedAddressLineCount(); ++i) {
      const std::int32_t c =
          ChooseCjkCountryByScript(record.GetFormattedAddressLineElementList(i, 0).JoinText());
      if (c != 0) {
        country = c;
        return kRecognitionFound;
      }
    }
  }
  return kRecognitionNotFound;
}

}  // namespace QV
