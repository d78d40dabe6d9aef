/*
 * Turns the first sub-building marked with the single letter Д into a house number when there is
 * one street and no house number yet.
 */
#include "parse/grammars/finishing/RussianCandidate.h"

#include <cstdint>

#include "parse/grammars/finishing/CheckTexts.h"
#include "parse/grammars/finishing/CheckValues.h"

namespace QV {

namespace {

constexpr std::uint32_t kHouseLetter = 0x0414;  // Д, "дом"

}  // namespace

bool CheckRussianCandidate(ParseResult& r, const ParseWorkspace&) {
  if (!r.HouseNumberList.IsEmpty() || r.StreetList.Count() != 1) return true;
  for (std::uint64_t i = 0; i < r.SubBuildingList.Count(); ++i) {
    const SubBuildingValue& u = r.SubBuildingList[i];
    const UniString& descriptor = !u.Text4().IsEmpty() ? u.Text4() : u.Text3();
    UniString letter(descriptor);
    if (letter.FindChar(u'.', 0) >= 0) letter.RemoveCodePoint(u'.');
    letter = TrimmedUpperCopy(letter);
    if (letter.GetCharLength() != 1 || letter.CodePointAt(0) != kHouseLetter) continue;
    // The number is built from the descriptor as written, not from the normalised letter: д. with
    // a text 2 of 5 gives д. 5.
    UniString number(descriptor);
    AppendJoined(number, " ", u.Text2());
    AppendNumberOfLastStreet(r, r.GetBaseRange(), number);
    r.SubBuildingList.Remove(i);
    return true;
  }
  return true;
}

}  // namespace QV
