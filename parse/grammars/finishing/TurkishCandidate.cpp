#include "parse/grammars/finishing/TurkishCandidate.h"

#include <cstdint>

#include "parse/grammars/DistrictNameTests.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/finishing/CheckTexts.h"

namespace QV {

namespace {

constexpr std::uint32_t kLevelThree = 4;

// The leading designation of the name (empty when there is none); `rest`
// receives what follows it.
UniString LeadingDesignation(const UniString& name, std::int32_t country, UniString& rest) {
  rest = name;
  UniString prefix(name.GetAllocator());
  while (!rest.IsEmpty()) {
    if (!prefix.IsEmpty()) prefix.AppendAsciiN(" ", 1);
    const UniString word = UniString::TakeHeadAt(u' ', rest);
    prefix.Append(word);
    UniString copy(prefix);
    if (NormalizeDistrictPrefix(copy, country) && IsMahalleWord(prefix)) return prefix;
  }
  return UniString(name.GetAllocator());
}

void DesignationsToLocalities(ParseResult& r, std::int32_t country) {
  if (r.StreetList.IsEmpty() || r.LocalityList.Count() >= 3) return;
  std::uint64_t p = 0;
  while (p < r.StreetList.Count()) {
    StreetValue& s = r.StreetList[p];
    UniString rest(s.Text1().GetAllocator());
    const UniString prefix = LeadingDesignation(s.Text1(), country, rest);
    if (prefix.IsEmpty()) {
      ++p;
      continue;
    }
    s.Text1() = TrimmedCopy(rest);
    LocalityValue& l = r.LocalityList[r.LocalityList.AppendNew()];
    l.range = s.range;
    l.Text1() = prefix;
    l.Level = kLevelThree;
    if (s.IsEmpty()) {
      r.StreetList.Remove(p);
    } else {
      ++p;
    }
  }
}

void LeadingNumbers(ParseResult& r) {
  if (!r.HouseNumberList.IsEmpty() || r.StreetList.Count() != 1 || r.LocalityList.IsEmpty()) return;
  const std::uint64_t line = r.StreetList[0].range.GetOriginRef();
  for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) {
    LocalityValue& l = r.LocalityList[i];
    if (l.Level != kLevelThree || l.range.GetOriginRef() != line) continue;
    UniString rest(l.Text1());
    const UniString word = UniString::TakeHeadAt(u' ', rest);
    if (!IsDigitsOnly(word)) continue;
    l.Text1() = rest;
    HouseNumberValue& h = r.HouseNumberList[r.HouseNumberList.AppendNew()];
    h.range = l.range;
    h.Text1() = word;
    h.Link = 0;
  }
}

}  // namespace

bool CheckTurkishCandidate(ParseResult& r, const ParseWorkspace& workspace) {
  DesignationsToLocalities(r, workspace.CountryIndex);
  LeadingNumbers(r);
  return true;
}

}  // namespace QV
