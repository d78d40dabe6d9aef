/*
 * Turns a numeric delimiter setting into text stored in the workspace, and encodes which kinds of
 * element a saved result holds as a row of '0' and '3' characters. The two select functions share
 * one lookup and differ only in the workspace field they set. The status code is assembled in a
 * local array and copied out as the last step, so a refused call leaves the caller's buffer as it
 * was.
 */
#include "parse/ParserDelimiters.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace QV {

UniString DelimiterText(std::int32_t setting) {
  static const char16_t* const kDelimiters[] = {u",", u"\n", u"\r", u"|",
                                                u"\t", u";", u" ", u"\r\n"};
  // The range test keeps negative and large settings from indexing outside the table.
  const char16_t* text = setting >= 0 && setting <= 7 ? kDelimiters[setting] : u"\r\n";
  return UniString::ConstructFromUnitsCounted(
      text, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(text)));
}

void SelectInputDelimiter(ParseWorkspace& workspace, std::int32_t setting) {
  workspace.Input.Delimiter = DelimiterText(setting);
}

void SelectResultDelimiter(ParseWorkspace& workspace, std::int32_t setting) {
  workspace.SecondLineDelimiter = DelimiterText(setting);
}

namespace {

// Sets positions `set` and `clear` by the lowest level bit of the values.
template <class List>
void MarkLevels(const List& list, char* code, int set, int clear) {
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    code[(list[i].Level & 1) ? set : clear] = '3';
  }
}

}  // namespace

bool BuildElementParseStatus(const ParseWorkspace& workspace, char* buffer,
                             std::size_t capacity, std::uint64_t index) {
  if (buffer == nullptr || capacity < kElementParseStatusLength + 1 ||
      index >= workspace.SavedValueSets.Count()) {
    return false;
  }
  const ParseResult& r = workspace.SavedValueSets[index];
  char code[kElementParseStatusLength + 1];
  std::memset(code, '0', kElementParseStatusLength);
  code[kElementParseStatusLength] = '\0';
  // Only the first postal code counts; later ones in the list do not affect the code.
  if (const PostalCodeValue* pc = r.PostalCodeList.At(0)) {
    if (!pc->Text3().IsEmpty()) code[0] = '3';
    if (!pc->Text4().IsEmpty()) code[1] = '3';
  }
  MarkLevels(r.LocalityList, code, 2, 3);
  MarkLevels(r.ProvinceList, code, 4, 5);
  MarkLevels(r.StreetList, code, 6, 7);
  const std::uint64_t pairs = std::min(r.StreetList.Count(), r.HouseNumberList.Count());
  // Street n is paired with house number n, and the street's level picks the position. With two
  // streets and one house number only the first street is looked at; at level 1 it sets position
  // 8.
  for (std::uint64_t n = 0; n < pairs; ++n) code[(r.StreetList[n].Level & 1) ? 8 : 9] = '3';
  MarkLevels(r.DeliveryServiceList, code, 10, 11);
  MarkLevels(r.BuildingList, code, 12, 13);
  MarkLevels(r.SubBuildingList, code, 14, 15);
  if (!r.OrganizationList.IsEmpty()) code[16] = '3';
  if (!r.DepartmentList.IsEmpty()) code[17] = '3';
  MarkLevels(r.CountryList, code, 18, 19);
  std::memcpy(buffer, code, sizeof code);
  return true;
}

}  // namespace QV
