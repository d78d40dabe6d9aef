#include "parse/grammars/finishing/ThaiCandidate.h"

#include <cstdint>

#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/finishing/CheckTexts.h"
#include "parse/grammars/finishing/CheckValues.h"

namespace QV {

namespace {

constexpr std::int32_t kNoNumberBuilding = 0x20;

// 1. The first building's number is the house number.
void BuildingNumber(ParseResult& r) {
  if (r.BuildingList.IsEmpty() || r.StreetList.IsEmpty() || !r.HouseNumberList.IsEmpty()) return;
  BuildingValue& b = r.BuildingList[0];
  if ((b.Attribute & kNoNumberBuilding) != 0) return;
  if (!b.Text3().IsEmpty() || !b.Text4().IsEmpty()) {
    AppendNumberOfLastStreet(r, b.range, b.Text2());
    b.Text2().TruncateTo(0);
    return;
  }
  UniString text(b.Text2());
  text.AppendWithSeparator(b.Text1(), u' ');
  text.TrimIfSpaced();
  UniString word = UniString::ConstructBeforeFirst(text, u' ');
  if (word.FindChar(u'/', 0) >= 0) word.RemoveCodePoint(u'/');
  if (word.FindChar(u'-', 0) >= 0) word.RemoveCodePoint(u'-');
  if (word.IsEmpty() || !IsAllDecimalDigits(word)) return;
  AppendNumberOfLastStreet(r, b.range, text);
  r.BuildingList.Remove(0);
}

// 2. Street levels and the link of a single house number.
void LevelsAndLink(ParseResult& r) {
  const std::uint64_t n = r.StreetList.Count();
  const std::uint64_t h = r.HouseNumberList.Count();
  if (n == 2) {
    const bool first = (r.StreetList[0].Level & 2u) != 0;
    const bool second = (r.StreetList[1].Level & 2u) != 0;
    if (first != second) {
      r.StreetList[first ? 0 : 1].Level = 2;
      if (first && h == 1) {
        r.HouseNumberList[0].Link = 1;
        return;
      }
    }
  }
  if (n >= 1 && h == 1 && r.HouseNumberList[0].Link == -1) {
    for (std::uint64_t i = 0; i < n; ++i) {
      if ((r.StreetList[i].Level & 1u) != 0) {
        r.HouseNumberList[0].Link = r.StreetList[i].Link;
        break;
      }
    }
  }
  if (n == 0 && h >= 1) {
    HouseNumberValue& number = r.HouseNumberList[0];
    if (HasLetter(number.Text1())) return;
    UniString rest(number.Text1());
    const UniString last = UniString::TakeTailAt(u' ', rest);
    if (last.IsEmpty() || rest.IsEmpty() || !IsAllDecimalDigits(last)) return;
    number.Text1() = rest;
    AppendOwnLinkedStreet(r, number.range).Text1() = last;
  }
}

// 3. Number and rest.
void SplitNumbers(ParseResult& r) {
  for (std::uint64_t i = 0; i < r.HouseNumberList.Count(); ++i) {
    HouseNumberValue& h = r.HouseNumberList[i];
    const std::int32_t blank = h.Text1().FindChar(u' ', 0);
    if (blank < 0) continue;
    const UniString rest = UniString::ConstructSubstring(h.Text1(), blank + 1, -1);
    if (rest.IsEmpty()) continue;
    h.Text4() = rest;
    h.Text1().Truncate(blank);
  }
}

}  // namespace

bool RepairThaiHouseNumbers(ParseResult& r) {
  BuildingNumber(r);
  LevelsAndLink(r);
  SplitNumbers(r);
  return true;
}

}  // namespace QV
