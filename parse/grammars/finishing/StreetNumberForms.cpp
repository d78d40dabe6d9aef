/*
 * Repairs house numbers in five rules that run one after the other on the same result. Three of
 * them cut a number out of the street name and need an empty house-number list, so at most one of
 * the three adds a number per call. The postal-code rule runs first and may empty that list, which
 * lets one of them find another number in the name. The residue rule needs a result without
 * streets, so it cannot meet a number they made.
 */
#include "parse/grammars/finishing/StreetNumberForms.h"

#include <cstdint>

#include "parse/grammars/finishing/CheckTexts.h"
#include "parse/grammars/finishing/CheckValues.h"

namespace QV {

namespace {

// The last word of `rest` (trimmed); `rest` keeps what stands before it.
UniString TakeLastWord(UniString& rest) {
  UniString word = UniString::TakeTailAt(u' ', rest);
  word.TrimIfSpaced();
  return word;
}

bool IsRoman(const UniString& word) {
  bool ok = false;
  // Both a zero value and a failed parse count as not Roman.
  return word.ParseRomanNumeral(&ok) != 0 && ok;
}

// A new house number holding no tokens, linked to the last street.
void AppendNumber(ParseResult& r, const UniString& number) {
  AppendNumberOfLastStreet(r, r.GetBaseRange(), number);
}

void NumberToPostalCode(ParseResult& r, const ParseWorkspace& workspace) {
  if (r.LocalityList.Count() != 1 || r.HouseNumberList.Count() != 1 ||
      r.StreetList.Count() != 1 || !r.PostalCodeList.IsEmpty() ||
      !workspace.Input.HouseNumberList.IsEmpty()) {
    return;
  }
  const HouseNumberValue& number = r.HouseNumberList[0];
  const std::uint64_t numberPiece = number.range.GetOriginRef();
  if (r.StreetList[0].range.GetOriginRef() == numberPiece ||
      r.LocalityList[0].range.GetOriginRef() > numberPiece) {
    return;
  }
  PostalCodeValue& code = r.PostalCodeList[r.PostalCodeList.AppendNew()];
  code.range = number.range;
  code.Text3() = number.Text1();
  code.Level = 1;
  // The reference number points to this element, so it is removed only after its range and text
  // were taken.
  r.HouseNumberList.Remove(0);
}

void NoNumberMarker(ParseResult& r) {
  if (!r.HouseNumberList.IsEmpty() || r.StreetList.Count() != 1) return;
  UniString& name = r.StreetList[0].Text1();
  UniString u(name);
  u.ToUpper();
  u.TrimIfSpaced();
  // A name that is only "S/N" or "SN" stays, as no street name would be left.
  if (u.GetCharLength() <= 3) return;
  std::int32_t n = 0;
  if (UniString::ConstructRight(u, 3).EqualsAscii("S/N")) {
    n = 3;
  } else if (UniString::ConstructRight(u, 2).EqualsAscii("SN")) {
    n = 2;
  } else {
    return;
  }
  // The tests ran on an upper-case copy; the marker is cut from the name itself, so "Calle Mayor
  // s/n" yields "s/n".
  const UniString marker = UniString::ConstructRight(name, n);
  name.Truncate(static_cast<std::int32_t>(name.GetCharLength()) - n);
  name.TrimIfSpaced();
  AppendNumber(r, marker);
}

void RomanNumber(ParseResult& r) {
  if (!r.HouseNumberList.IsEmpty() || r.StreetList.Count() != 1) return;
  StreetValue& street = r.StreetList[0];
  if (!street.Text5().IsEmpty() || !street.Text3().IsEmpty()) return;
  UniString rest = TrimmedCopy(street.Text1());
  const UniString numeral = TakeLastWord(rest);
  if (numeral.IsEmpty() || !IsRoman(numeral) || rest.IsEmpty()) return;
  const UniString before = TakeLastWord(rest);
  // "AVENIDA 5 IV" has 5 before IV and AVENIDA left over, so IV is taken; "AVENIDA IV" stays
  // whole.
  if (before.IsEmpty() || !(IsRoman(before) || IsDigitsOnly(before)) || rest.IsEmpty()) return;
  UniString& name = street.Text1();
  name.Truncate(static_cast<std::int32_t>(name.GetCharLength() - numeral.GetCharLength()));
  name.TrimIfSpaced();
  AppendNumber(r, numeral);
}

void RepeatedPostalCode(ParseResult& r) {
  if (r.HouseNumberList.Count() != 1 || !r.StreetList.IsEmpty() || r.PostalCodeList.IsEmpty() ||
      r.HouseNumberList[0].Link != -1) {
    return;
  }
  const UniString number = TrimmedCopy(r.HouseNumberList[0].Text1());
  const UniString& code = r.PostalCodeList[0].Text3();
  if (!SameUnits(number, code)) return;
  ResidueValue& residue = r.ResidueList[r.ResidueList.AppendNew()];
  residue.range = r.PostalCodeList[0].range;
  residue.Text2() = r.HouseNumberList[0].Text1();
  r.HouseNumberList.Remove(0);
}

void GluedDigits(ParseResult& r) {
  if (!r.HouseNumberList.IsEmpty() || r.StreetList.Count() != 1) return;
  UniString rest = TrimmedCopy(r.StreetList[0].Text1());
  const UniString word = TakeLastWord(rest);
  if (!HasLetter(word) || !HasDigit(word) || rest.IsEmpty()) return;
  std::int32_t prefix = 0;
  const std::int32_t length = static_cast<std::int32_t>(word.GetCharLength());
  while (prefix < length) {
    const std::uint32_t cp = word.CodePointAt(prefix);
    if (cp >= u'0' && cp <= u'9') break;
    ++prefix;
  }
  // For "PORT12" prefix is 4 of 6: "PORT" returns to the name and the last 2 characters are the
  // number. A word starting with a digit, such as "12B", has prefix 0 and stays.
  if (prefix == 0 || prefix >= length) return;
  UniString& name = r.StreetList[0].Text1();
  name = rest;
  name.AppendAsciiN(" ", 1);
  name.Append(UniString::ConstructLeft(word, prefix));
  AppendNumber(r, UniString::ConstructRight(word, length - prefix));
}

}  // namespace

bool CheckStreetNumberForms(ParseResult& result, const ParseWorkspace& workspace) {
  NumberToPostalCode(result, workspace);
  NoNumberMarker(result);
  RomanNumber(result);
  RepeatedPostalCode(result);
  GluedDigits(result);
  return true;
}

}  // namespace QV
