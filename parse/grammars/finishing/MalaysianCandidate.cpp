/*
 * Adjusts the levels of two level-1 localities, then splits a closing number off the first street
 * when no house number exists.
 */
#include "parse/grammars/finishing/MalaysianCandidate.h"

#include <cstdint>

#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/finishing/CheckTexts.h"
#include "parse/grammars/finishing/CheckValues.h"

namespace QV {

namespace {

void LocalityLevels(ParseResult& r) {
  if (r.LocalityList.Count() != 2 || r.LocalityList[0].Level != 1 || r.LocalityList[1].Level != 1) {
    return;
  }
  LocalityValue& a = r.LocalityList[0];
  LocalityValue& b = r.LocalityList[1];
  for (LocalityValue* l : {&a, &b}) {
    if (UpperCopy(l->Text1()).FindAscii("SEKSYEN", 0) >= 0) l->Level = 4;
  }
  // The span flag is applied after the name test, so a flagged SEKSYEN locality ends with level 2,
  // not 4.
  const bool first = a.range.HasSpanFlag20();
  const bool second = b.range.HasSpanFlag20();
  if (first) a.Level = 2;
  if (second) b.Level = 2;
  // Two flagged localities would leave none at level 1, so the later one goes back: origins 3 and
  // 5 give levels 2 and 1. On a tie the first in the list goes back.
  if (first && second) {
    if (a.range.GetOriginRef() < b.range.GetOriginRef()) {
      b.Level = 1;
    } else {
      a.Level = 1;
    }
  }
}

// A number word with a non-empty rest before it; `rest` keeps that rest.
bool TakeNumberWord(UniString& rest, UniString& word) {
  word = UniString::TakeTailAt(u' ', rest);
  return !word.IsEmpty() && IsAllDecimalDigits(word) && !rest.IsEmpty();
}

void TrailingNumber(ParseResult& r) {
  if (!r.HouseNumberList.IsEmpty() || r.StreetList.IsEmpty()) return;
  StreetValue& s = r.StreetList[0];
  UniString rest = TrimmedUpperCopy(s.Text1());
  if (rest.GetCharLength() < 4) return;
  UniString last(nullptr);
  UniString before(nullptr);
  // Both calls shorten rest: JALAN SS 2 24 gives 24, then 2, and leaves JALAN SS. JALAN 24 fails
  // at the second call, so that street keeps its number.
  if (!TakeNumberWord(rest, last) || !TakeNumberWord(rest, before)) return;
  UniString name(s.Text1());
  UniString::TakeTailAt(u' ', name);
  name.TrimIfSpaced();
  s.Text1() = name;
  AppendNumberOfLastStreet(r, TokenRange::ConstructSub(s.range, 0, 0), last);
}

}  // namespace

bool RepairMalaysianLocalitiesAndNumber(ParseResult& r) {
  LocalityLevels(r);
  TrailingNumber(r);
  return true;
}

}  // namespace QV
