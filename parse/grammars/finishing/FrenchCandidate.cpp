#include "parse/grammars/finishing/FrenchCandidate.h"

#include <cstdint>

#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/finishing/CheckTexts.h"
#include "parse/grammars/finishing/FrenchLocalitySteps.h"
#include "text/CharClass.h"
#include "words/OneLineAddresses.h"

namespace QV {

namespace {

constexpr std::uint32_t kContactWord = 0x80;
constexpr std::uint32_t kOrganisationWord = 0x100;
constexpr std::uint32_t kStreetTypeWord = 0x800;
constexpr std::uint32_t kBuildingWord = 0x2000;
constexpr std::uint64_t kRecipientPiece = 4;  // "CHEZ" here is no misparse

bool IsDigit(std::uint32_t cp) { return (CharClassOf(cp) & CC_DIGIT) != 0; }

// The number of leading digits of the text.
std::int32_t LeadingDigits(const UniString& text) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t k = 0;
  while (k < length && IsDigit(text.CodePointAt(k))) ++k;
  return k;
}

// The number of trailing digits of the text.
std::int32_t TrailingDigits(const UniString& text) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t k = 0;
  while (k < length && IsDigit(text.CodePointAt(length - 1 - k))) ++k;
  return k;
}

std::uint64_t PieceOf(const TokenRange& range) { return range.GetToken(0).originReference; }

// A house number holding no tokens.
HouseNumberValue& AppendNumber(ParseResult& r, const UniString& number, std::int32_t link) {
  HouseNumberValue& h = r.HouseNumberList[r.HouseNumberList.AppendNew()];
  h.Text1() = number;
  h.Link = link;
  return h;
}

// A new value of `list` over `range` whose text k is the range's text.
template <class List>
void AppendNamed(List& list, const TokenRange& range, std::size_t k) {
  auto& v = list[list.AppendNew()];
  v.range = range;
  v.Text(k) = RangeText(range);
}

// 1. Of three streets, the earliest "CHEZ" one not of piece 4.
void ThreeStreetRecipient(ParseResult& r) {
  std::uint64_t best = 3;
  for (std::uint64_t i = 0; i < 3; ++i) {
    if (!TrimmedUpperCopy(r.StreetList[i].Text2()).EqualsAscii("CHEZ")) continue;
    if (best == 3 || PieceOf(r.StreetList[i].range) < PieceOf(r.StreetList[best].range)) best = i;
  }
  if (best == 3 || PieceOf(r.StreetList[best].range) == kRecipientPiece) return;
  AppendNamed(r.OrganizationList, r.StreetList[best].range, 1);
  r.StreetList.Remove(best);
}

// 4.1. Pre-descriptor "R LE": "R", and "LE " before the name.
void RLeRepair(ParseResult& r) {
  for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) {
    StreetValue& s = r.StreetList[i];
    UniString p = TrimmedUpperCopy(s.Text2());
    if (!p.EndsWithAscii(" LE")) continue;
    p.Truncate(static_cast<std::int32_t>(p.GetCharLength()) - 2);
    p.TrimIfSpaced();
    if (!p.EqualsAscii("R")) continue;
    s.Text2() = p;
    UniString name(s.Text1().GetAllocator());
    name.AppendAsciiN("LE ", 3);
    name.Append(s.Text1());
    s.Text1() = name;
  }
}

// 4.2. Of two streets without house number, the "CHEZ" one.
void TwoStreetRecipient(ParseResult& r) {
  if (!r.StreetList[1].Text2().EqualsAscii("CHEZ")) return;
  std::uint64_t which = 1;
  if (r.StreetList[0].Text2().EqualsAscii("CHEZ") &&
      RangeHoldsWordClass(r.StreetList[1].range, kStreetTypeWord)) {
    which = 0;
  }
  const TokenRange range(r.StreetList[which].range);
  if (PieceOf(range) == kRecipientPiece) return;
  if (RangeHoldsWordClass(range, kBuildingWord) && r.BuildingList.IsEmpty()) {
    AppendNamed(r.BuildingList, range, 1);
  } else if (RangeHoldsWordClass(range, kOrganisationWord) && r.OrganizationList.IsEmpty()) {
    AppendNamed(r.OrganizationList, range, 1);
  } else if (RangeHoldsWordClass(range, kContactWord) && r.ContactList.IsEmpty()) {
    AppendNamed(r.ContactList, range, 5);
  } else {
    AppendNamed(r.OrganizationList, range, 1);
  }
  r.StreetList.Remove(which);
}

// "12 RUE X" with no house number: number 12, name "RUE X".
void LeadingNumberOfName(ParseResult& r) {
  StreetValue& s = r.StreetList[0];
  if (!s.Text2().IsEmpty() || s.Text1().IsEmpty()) return;
  const std::int32_t k = LeadingDigits(s.Text1());
  if (k == 0) return;
  const UniString digits = UniString::ConstructLeft(s.Text1(), k);
  s.Text1() = TrimmedCopy(UniString::ConstructSubstring(s.Text1(), k, -1));
  AppendNumber(r, digits, static_cast<std::int32_t>(r.StreetList.Count()) - 1);
}

// House number "12 A" or "12 V": the letter belongs to the street type.
void LetterAfterNumber(ParseResult& r, std::int32_t country) {
  HouseNumberValue& h = r.HouseNumberList[0];
  StreetValue& s = r.StreetList[0];
  const std::int32_t b = h.Text1().FindChar(u' ', 0);
  if (b <= 0) return;
  const UniString t = TrimmedCopy(UniString::ConstructSubstring(h.Text1(), b + 1, -1));
  if (t.GetCharLength() != 1) return;
  const UniString before = UniString::ConstructLeft(h.Text1(), b);
  if (t.EqualsAscii("V") || t.EqualsAscii("v")) {
    UniString type(t);
    type.AppendAsciiN("X ", 2);
    type.Append(s.Text2());
    UniString key(type);
    std::uint32_t entry = 0;
    if ((LookupWordClass(key, country, true, entry) & kStreetTypeWord) == 0) return;
    h.Text1() = before;
    s.Text2() = type;
  } else if ((t.EqualsAscii("A") || t.EqualsAscii("a")) && s.Text2().IsEmpty()) {
    // A name already starting with the word "A" keeps the letter with the
    // number's text rather than doubling it.
    if (UpperCopy(s.Text1()).StartsWithAscii("A ")) return;
    h.Text1() = before;
    s.Text2() = t;
  }
}

// "12 BIS RUE" read with number 5: the number gains the name's leading
// digits.
void SecondNumberInName(ParseResult& r, std::int32_t country) {
  StreetValue& s = r.StreetList[0];
  if (s.range.GetOriginFlags() == 0x100 || !s.Text2().IsEmpty() || s.Text1().IsEmpty()) return;
  if (IsOrdinalWord(UniString::ConstructBeforeFirst(s.Text1(), u' '), country)) return;
  const std::int32_t k = LeadingDigits(s.Text1());
  const std::int32_t b = s.Text1().FindChar(u' ', 0);
  if (k == 0 || (b != -1 && b != k)) return;
  AppendJoined(r.HouseNumberList[0].Text1(), " ", UniString::ConstructLeft(s.Text1(), k));
  UniString rest = UniString::ConstructSubstring(s.Text1(), k, -1);
  rest.TrimLeading();
  s.Text1() = rest;
}

// 5. A locality whose tokens hold "CHEZ" is the recipient.
void LocalityRecipient(ParseResult& r) {
  for (std::uint64_t i = 0; i < 2 && i < r.LocalityList.Count(); ++i) {
    const UniString text = RangeText(r.LocalityList[i].range);
    if (text.FindAscii("CHEZ", 0) < 0) continue;
    AppendNamed(r.OrganizationList, r.LocalityList[i].range, 1);
    r.LocalityList.Remove(i);
    return;
  }
}

// 8. A free house number of input piece 2 is a sub-building.
void FreeNumberOfPieceTwo(ParseResult& r) {
  std::uint64_t h = 2;
  if (r.HouseNumberList[0].Link == -1) {
    h = 0;
  } else if (r.HouseNumberList[1].Link == -1) {
    h = 1;
  }
  if (h == 2 || PieceOf(r.HouseNumberList[h].range) != 2) return;
  AppendNamed(r.SubBuildingList, r.HouseNumberList[h].range, 1);
  r.HouseNumberList.Remove(h);
}

// 10. "RUE DU PORT 12" with no house number: number 12. The year of a date
// that ends the name stays ("RUE DU 11 NOVEMBRE 1918").
void TrailingNumberOfName(ParseResult& r) {
  StreetValue& s = r.StreetList[0];
  if (!s.Text3().IsEmpty() || s.Text1().IsEmpty() || EndsInFrenchDateYear(s.Text1())) return;
  const std::int32_t k = TrailingDigits(s.Text1());
  if (k == 0) return;
  const std::int32_t length = static_cast<std::int32_t>(s.Text1().GetCharLength());
  UniString rest = UniString::ConstructLeft(s.Text1(), length - k);
  rest.TrimTrailing();
  if (rest.IsEmpty() || rest.CodePointAt(static_cast<std::int32_t>(rest.GetCharLength()) - 1) == u'-') {
    return;
  }
  AppendNumber(r, UniString::ConstructRight(s.Text1(), k), 0);
  s.Attribute |= 0x40;
  s.Text1() = rest;
}

// 10. Buildings "N 5" are the house number.
void NNumberBuildings(ParseResult& r) {
  for (std::uint64_t i = 0; i < r.BuildingList.Count(); ++i) {
    const UniString& name = r.BuildingList[i].Text1();
    const std::int32_t length = static_cast<std::int32_t>(name.GetCharLength());
    if (name.IsEmpty() || length > 8) continue;
    const std::int32_t k = TrailingDigits(name);
    if (k == 0) continue;
    const UniString letter = TrimmedCopy(UniString::ConstructLeft(name, length - k));
    if (!letter.EqualsAscii("N") && !letter.EqualsAscii("n")) continue;
    AppendNumber(r, name, 0);
    r.BuildingList.Remove(i);
  }
}

// 11. An unlinked number of five digits or more is the postal code.
void LongNumberAsPostalCode(ParseResult& r) {
  const std::uint64_t h = r.HouseNumberList[0].Link < 0 ? 0 : 1;
  const HouseNumberValue& number = r.HouseNumberList[h];
  if (number.Text1().GetCharLength() < 5 || !IsDigitsOnly(number.Text1())) return;
  PostalCodeValue& code = r.PostalCodeList[r.PostalCodeList.AppendNew()];
  code.range = number.range;
  code.Text3() = RangeText(number.range);
  code.Level = 1;
  r.HouseNumberList.Remove(h);
}

// Whether the range covers its input line (piece) whole.
bool CoversItsPiece(const TokenRange& range) {
  if (range.IsEmpty()) return false;
  const std::uint64_t piece = PieceOf(range);
  const std::int32_t count = static_cast<std::int32_t>(range.GetCount());
  const bool first = range.GetStart() == 0 || range.GetTokenAt(-1, true).originReference != piece;
  return first && range.GetTokenAt(count, true).originReference != piece;
}

// A French postal code stands before the commune on one line; a line of a
// name alone with the code alone on the next names the commune, not a
// street ("VILLENEUVE" / "33710"). Only a name without a street-type word
// or digits, with no locality, house number or other street.
void CommuneLineAbovePostalCode(ParseResult& r) {
  if (r.StreetList.Count() != 1 || !r.LocalityList.IsEmpty() || !r.HouseNumberList.IsEmpty() ||
      r.PostalCodeList.Count() != 1) {
    return;
  }
  const TokenRange& name = r.StreetList[0].range;
  const TokenRange& code = r.PostalCodeList[0].range;
  if (PieceOf(code) != PieceOf(name) + 1 || !CoversItsPiece(name) || !CoversItsPiece(code) ||
      RangeHoldsWordClass(name, kStreetTypeWord)) {
    return;
  }
  for (std::uint64_t i = 0; i < name.GetCount(); ++i) {
    if (name.GetToken(i).hasDigits != 0) return;
  }
  LocalityValue& l = r.LocalityList[r.LocalityList.AppendNew()];
  l.range = name;
  l.Text1() = RangeText(l.range);
  r.StreetList.Remove(0);
}

}  // namespace

bool CheckFrenchCandidate(ParseResult& r, const ParseWorkspace& workspace) {
  const std::int32_t country = workspace.CountryIndex;
  const std::uint64_t h0 = r.HouseNumberList.Count();
  const std::uint64_t l0 = r.LocalityList.Count();
  CommuneLineAbovePostalCode(r);
  if (r.StreetList.Count() == 3) ThreeStreetRecipient(r);
  const std::uint64_t s1 = r.StreetList.Count();
  bool single = false;
  if (s1 >= 1) {
    RLeRepair(r);
    if (s1 == 2 && h0 == 0) {
      TwoStreetRecipient(r);
    } else if (!(s1 == 2 && h0 == 1)) {
      single = s1 == 1;
      if (h0 == 0 && s1 == 1) LeadingNumberOfName(r);
      if (h0 == 1 && s1 == 1) {
        LetterAfterNumber(r, country);
        SecondNumberInName(r, country);
      }
    }
  }
  if (single && l0 == 2 && r.OrganizationList.IsEmpty()) LocalityRecipient(r);
  if (s1 == 0 && l0 == 2) FrenchDependentLocalityStreet(r);
  if (r.LocalityList.Count() == 2) FrenchPieceFiveLocality(r);
  if (h0 == 2 && single && r.HouseNumberList.Count() == 2) FreeNumberOfPieceTwo(r);
  if (r.HouseNumberList.IsEmpty() && r.StreetList.IsEmpty() && r.LocalityList.Count() == 2) {
    FrenchLocalityNumber(r);
  }
  if (r.HouseNumberList.IsEmpty() && r.StreetList.Count() == 1) {
    TrailingNumberOfName(r);
    if (r.HouseNumberList.IsEmpty() && r.StreetList.Count() == 1 && !r.BuildingList.IsEmpty()) {
      NNumberBuildings(r);
    }
  }
  if (r.PostalCodeList.IsEmpty() && r.StreetList.Count() == 1 && r.HouseNumberList.Count() == 2) {
    LongNumberAsPostalCode(r);
  }
  FrenchCountryWords(r);
  FrenchResidues(r, country);
  return true;
}

}  // namespace QV
