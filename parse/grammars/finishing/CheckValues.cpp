/*
 * Appends linked values to a parse result; links are positions in the street list, so streets must
 * be appended before their numbers.
 */
#include "parse/grammars/finishing/CheckValues.h"

#include <cstdint>

namespace QV {

StreetValue& AppendOwnLinkedStreet(ParseResult& r, const TokenRange& range) {
  const std::uint64_t index = r.StreetList.AppendNew();
  StreetValue& s = r.StreetList[index];
  s.range = range;
  s.Link = static_cast<std::int32_t>(index);
  return s;
}

HouseNumberValue& AppendNumberOfLastStreet(ParseResult& r, const TokenRange& range,
                                           const UniString& number) {
  HouseNumberValue& h = r.HouseNumberList[r.HouseNumberList.AppendNew()];
  h.range = range;
  h.Text1() = number;
  // The cast comes before the subtraction: three streets give 2, and none gives 0 - 1 = -1 in
  // signed arithmetic.
  h.Link = static_cast<std::int32_t>(r.StreetList.Count()) - 1;
  return h;
}

}  // namespace QV
