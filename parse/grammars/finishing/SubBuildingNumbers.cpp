/*
 * Corrects sub-buildings whose number landed in the name, after two country steps. For Austria a
 * house number at the end of the street name is recovered and the number read before becomes a
 * unit; for Poland short mixed names become numbers. The last loop runs for every country and
 * turns lone one-character names into numbers.
 */
#include "parse/grammars/finishing/SubBuildingNumbers.h"

#include <cstdint>

#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/KeywordTableKeys.h"
#include "parse/grammars/finishing/CheckTexts.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// The next level of a sub-building holding exactly one of levels 1 to 5.
std::uint32_t NextLevel(std::uint32_t level) {
  switch (level) {
    // Level 1 becomes 2 and level 16 becomes 32; combined or other values stay as they are.
    case 1: case 2: case 4: case 8: case 16: return level << 1;
    default: return level;
  }
}

void SplitAustrianWeg(ParseResult& r, std::int32_t country) {
  if (r.StreetList.Count() != 1 || r.HouseNumberList.Count() != 1) return;
  StreetValue& street = r.StreetList[0];
  UniString post(street.Text3());
  post.TrimIfSpaced();
  post.ToUpper();
  if (!post.EqualsAscii("WEG")) return;
  UniString kept(street.Text1());
  UniString last = UniString::TakeTailAt(u' ', kept);
  last.TrimIfSpaced();
  kept.TrimIfSpaced();
  if (!HasDigit(last)) return;

  for (std::uint64_t i = 0; i < r.SubBuildingList.Count(); ++i) {
    // Existing units move to the next level first, so that the new unit can take level 1.
    r.SubBuildingList[i].Level = NextLevel(r.SubBuildingList[i].Level);
  }
  HouseNumberValue& number = r.HouseNumberList[0];
  SubBuildingValue& unit = r.SubBuildingList[r.SubBuildingList.AppendNew()];
  unit.range = street.range;
  // The old number and the street's descriptor go to the unit before they can be overwritten.
  // "LANGE GASSE 5" with descriptor WEG and number 3 gives unit WEG 3 and house number 5.
  unit.Text2() = number.Text1();
  unit.Text1() = street.Text3();
  number.Text1() = last;

  UniString shortened(kept);
  const UniString word = UniString::TakeTailAt(u' ', shortened);
  std::uint32_t value = 0;
  // If GASSE is a street-type word, "LANGE GASSE" becomes name LANGE with descriptor GASSE.
  if (!IsBlankText(shortened) && !IsBlankText(word) &&
      IsStreetTypeWord(word, country, value)) {
    street.Text1() = shortened;
    street.Text3() = word;
  } else {
    street.Text1() = kept;
  }
  unit.Level = 1;
}

// The name becomes the number.
void NameToNumber(SubBuildingValue& unit) {
  unit.Text2() = unit.Text1();
  unit.Text1().TruncateTo(0);
}

}  // namespace

bool CheckSubBuildingNumbers(ParseResult& r, const ParseWorkspace& workspace) {
  const std::int32_t country = workspace.CountryIndex;
  if (country == Country::kAUT) SplitAustrianWeg(r, country);
  if (country == Country::kPOL) {
    for (std::uint64_t i = 0; i < r.SubBuildingList.Count(); ++i) {
      SubBuildingValue& unit = r.SubBuildingList[i];
      const UniString& name = unit.Text1();
      if (IsBlankText(unit.Text2()) && !name.IsEmpty() && name.GetCharLength() <= 3 &&
          HasLetter(name) && HasDigit(name)) {
        NameToNumber(unit);
      }
    }
  }
  for (std::uint64_t i = 0; i < r.SubBuildingList.Count(); ++i) {
    SubBuildingValue& unit = r.SubBuildingList[i];
    if (IsBlankText(unit.Text2()) && IsBlankText(unit.Text3()) &&
        IsBlankText(unit.Text4()) && unit.Text1().GetCharLength() == 1) {
      NameToNumber(unit);
    }
  }
  return true;
}

}  // namespace QV
