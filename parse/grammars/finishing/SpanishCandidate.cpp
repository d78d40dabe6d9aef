/*
 * Moves parts of a Spanish address that were read as one text into their own elements, in four
 * stages that share the result's lists. The first cuts a number off the street name, and the
 * second cuts units off the house number, mainly at hyphens. The third gives kinds to the
 * sub-buildings, so it must follow the second to see the units made there. The last splits off a
 * word after a blank, and its unit gets no kind here.
 */
#include "parse/grammars/finishing/SpanishCandidate.h"

#include <cstdint>
#include <vector>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/finishing/CheckTexts.h"
#include "text/constants/CountryIndex.h"
#include "parse/grammars/finishing/CheckValues.h"

namespace QV {

namespace {

constexpr std::uint32_t kSubBuildingWord = 0x4000;
constexpr std::uint32_t kMasculine = 0x400;  // º or °: a floor
constexpr std::uint32_t kFeminine = 0x100;   // ª: a door
// A sub-building that already has one of these bits is skipped by SubBuildingKinds.
constexpr std::uint32_t kClassified = 0x400 | 0x100 | 0x80;

bool IsOrdinal(const UniString& word) {
  return IsNumberWithMasculineSign(word) || IsNumberWithFeminineSign(word);
}

// The pieces of the text between hyphens (empty pieces kept).
std::vector<UniString> SplitAtHyphens(const UniString& text) {
  std::vector<UniString> pieces;
  UniString rest(text);
  for (;;) {
    const std::int32_t at = rest.FindChar(u'-', 0);
    if (at < 0) break;
    pieces.push_back(UniString::ConstructLeft(rest, at));
    rest = UniString::ConstructSubstring(rest, at + 1, -1);
  }
  // Text without a hyphen gives one piece, so the result is never empty.
  pieces.push_back(rest);
  return pieces;
}

// The pieces [0, count), trimmed, each but the last followed by "-".
UniString JoinPieces(const std::vector<UniString>& pieces, std::size_t count) {
  UniString joined(nullptr);
  for (std::size_t i = 0; i < count; ++i) {
    const UniString piece = TrimmedCopy(pieces[i]);
    joined.Append(piece);
    if (i + 1 < count) joined.AppendAsciiN("-", 1);
  }
  return joined;
}

void AppendUnit(ParseResult& r, const TokenRange& range, const UniString& number) {
  SubBuildingValue& u = r.SubBuildingList[r.SubBuildingList.AppendNew()];
  u.range = range;
  u.Text2() = number;
}

// 1. "CALLE MAYOR N12": name "CALLE MAYOR N", house number 12.
void GluedNumber(ParseResult& r) {
  if (r.StreetList.Count() != 1 || !r.HouseNumberList.IsEmpty()) return;
  StreetValue& s = r.StreetList[0];
  UniString rest = TrimmedCopy(s.Text1());
  const UniString last = TrimmedCopy(UniString::TakeTailAt(u' ', rest));
  if (!HasLetter(last) || !HasDigit(last) || rest.IsEmpty()) return;
  const std::int32_t length = static_cast<std::int32_t>(last.GetCharLength());
  std::int32_t p = 0;
  while (p < length - 1 && !(last.CodePointAt(p) >= u'0' && last.CodePointAt(p) <= u'9')) ++p;
  // For "N12" the loop stops at p = 1, giving letters "N" and number "12"; a word such as "12B"
  // stops at 0 and is left alone.
  if (p == 0) return;
  const UniString letters = UniString::ConstructLeft(last, p);
  AppendJoined(rest, " ", letters);
  s.Text1() = rest;
  AppendNumberOfLastStreet(r, TokenRange::ConstructSub(s.range, 0, 0),
                           UniString::ConstructRight(last, length - p));
}

// 2. Hyphen-joined parts.
void HyphenParts(ParseResult& r) {
  if (r.HouseNumberList.Count() != 1) return;
  HouseNumberValue& h = r.HouseNumberList[0];
  UniString& number = h.Text1();
  std::vector<UniString> pieces = SplitAtHyphens(number);
  // Rejoining trims the pieces, so "12 - 3º - 2ª" becomes "12-3º-2ª" and the ordinal tests below
  // see no blanks around a piece.
  if (pieces.size() >= 2) {
    number = JoinPieces(pieces, pieces.size());
  }
  pieces = SplitAtHyphens(number);
  // From "12-3º-2ª" this takes "2ª" as a unit and leaves "12-3º"; the next split then takes "3º"
  // and leaves "12".
  if (pieces.size() == 3 && IsOrdinal(pieces[2])) {
    AppendUnit(r, h.range, pieces[2]);
    number = JoinPieces(pieces, 2);
  }
  pieces = SplitAtHyphens(number);
  if (pieces.size() == 2 && IsOrdinal(pieces[1])) {
    AppendUnit(r, h.range, pieces[1]);
    number = pieces[0];
  }
  UniString rest = TrimmedCopy(number);
  UniString tail = UniString::TakeTailAt(u'-', rest);
  // A hyphen must remain in rest, so "12-14-3" gives number 12-14 and unit 3, while "12-14" stays
  // whole.
  if (!rest.IsEmpty() && !tail.IsEmpty() && rest.FindChar(u'-', 0) >= 1) {
    number = rest;
    AppendUnit(r, h.range, tail);
    return;
  }
  rest = TrimmedCopy(number);
  tail = UniString::TakeTailAt(u' ', rest);
  // The same condition applies at a blank: "12-14 B" gives 12-14 and unit B, but "12 B" has no
  // hyphen and is left to TrailingWord.
  if (!rest.IsEmpty() && !tail.IsEmpty() && rest.FindChar(u'-', 0) >= 1) {
    number = rest;
    AppendUnit(r, h.range, tail);
  }
}

// 3. Kinds of the sub-buildings not yet classified.
void SubBuildingKinds(ParseResult& r) {
  for (std::uint64_t i = 0; i < r.SubBuildingList.Count(); ++i) {
    SubBuildingValue& u = r.SubBuildingList[i];
    if ((u.Level & kClassified) != 0) continue;
    // Text4 takes precedence over Text3 as the word to look up.
    const UniString& descriptor = !u.Text4().IsEmpty() ? u.Text4() : u.Text3();
    if (!descriptor.IsEmpty()) {
      UniString key(descriptor);
      std::uint32_t entry = 0;
      const std::uint32_t flags = LookupWordClass(key, Country::kESP, true, entry);
      if (entry != 0 && (flags & kSubBuildingWord) != 0) {
        u.Level |= GetDictionaryEntryValue(static_cast<std::int32_t>(entry), kSubBuildingWord);
      }
    } else if (u.Text1().IsEmpty()) {
      // Without a descriptor or a name the ordinal sign decides: "3º" gets 0x400 and "2ª" gets
      // 0x100.
      if (IsNumberWithMasculineSign(u.Text2())) {
        u.Level |= kMasculine;
      } else if (IsNumberWithFeminineSign(u.Text2())) {
        u.Level |= kFeminine;
      }
    }
  }
}

// 4. "12 B": house number 12, unit B; "12 BIS" stays.
void TrailingWord(ParseResult& r) {
  if (r.HouseNumberList.Count() != 1 || r.SubBuildingList.Count() > 1) return;
  HouseNumberValue& h = r.HouseNumberList[0];
  if (h.Text1().IsEmpty()) return;
  UniString rest(h.Text1());
  const UniString tail = UniString::TakeTailAt(u' ', rest);
  if (tail.IsEmpty() || rest.IsEmpty() || TrimmedUpperCopy(tail).EqualsAscii("BIS")) return;
  h.Text1() = rest;
  AppendUnit(r, h.range, tail);
}

}  // namespace

bool CheckSpanishCandidate(ParseResult& r) {
  GluedNumber(r);
  HyphenParts(r);
  SubBuildingKinds(r);
  TrailingWord(r);
  return true;
}

}  // namespace QV
