/*
 * Repairs one Canadian result in place, in a fixed order. Street-type words are first moved
 * between a street's name and its descriptors by comparing lexicon ranks. Then a spare street may
 * fill an empty locality list, which can leave the single street that the spare house number step
 * asks for. Two described delivery services are ordered last, through their levels and not their
 * list positions.
 */
#include "parse/grammars/finishing/CanadianCandidate.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/KeywordTableKeys.h"
#include "parse/grammars/finishing/CheckTexts.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// A Canadian street-type word and its rank (0 when none is given).
bool StreetTypeRank(const UniString& text, std::uint32_t& rank) {
  std::uint32_t value = 0;
  std::uint8_t code = 0;
  // Cleared before the lookup so that RankOf, which ignores the return value, yields 0 for an
  // unknown word.
  rank = 0;
  if (text.IsEmpty() || !LookupStreetTypeEntry(text, Country::kCAN, value, code)) return false;
  rank = code;
  return true;
}

std::uint32_t RankOf(const UniString& text) {
  std::uint32_t rank = 0;
  StreetTypeRank(text, rank);
  return rank;
}

// "RUE PRINCIPALE" with post-descriptor "X" of a lower rank: pre-descriptor
// RUE, name "PRINCIPALE X".
void RepairPostDescriptor(StreetValue& s) {
  const std::vector<UniString> words = SplitWords(s.Text1());
  if (words.empty()) return;
  std::uint32_t r0 = 0;
  // An unknown post-descriptor ranks 0, so it gives way to a leading type word of rank 1 or more.
  if (!StreetTypeRank(words[0], r0) || RankOf(s.Text3()) >= r0) return;
  UniString name = JoinWords(words, 1, words.size());
  // The name was the type word alone: "RUE" with post-descriptor "X" becomes pre-descriptor RUE,
  // name X.
  if (name.IsEmpty()) {
    name = s.Text3();
  } else {
    AppendJoined(name, " ", s.Text3());
  }
  s.Text2() = words[0];
  s.Text1() = name;
  s.Text3().TruncateTo(0);
}

// "LAURENT ST" with pre-descriptor "ST": name "ST LAURENT", post "ST".
void RepairPreDescriptor(StreetValue& s) {
  const std::vector<UniString> words = SplitWords(s.Text1());
  if (words.empty()) return;
  const std::size_t n = words.size();
  std::uint32_t rank = 0;
  std::size_t tail = 0;
  if (StreetTypeRank(words[n - 1], rank)) tail = 1;
  std::uint32_t twoRank = 0;
  // Tested even when the last word already matched; a two-word type takes both words out of the
  // name, and the higher rank counts.
  if (n >= 2 && StreetTypeRank(JoinWords(words, n - 2, n), twoRank)) {
    tail = 2;
    rank = std::max(rank, twoRank);
  }
  if (tail == 0) return;
  const UniString type = JoinWords(words, n - tail, n);
  const UniString& pre = s.Text2();
  const bool saint = type.EqualsAscii("ST");
  // The bonus favours "ST" as the street type: with a rank of 3 it counts 13, so a pre-descriptor
  // of rank 12 still moves into the name.
  if (saint) rank += 10;
  if (!((saint && (pre.EqualsAscii("ST") || pre.EqualsAscii("ST."))) || RankOf(pre) < rank)) return;
  UniString name(pre);
  // When the name is nothing but the type, the old pre-descriptor alone becomes the name.
  if (n > tail) AppendJoined(name, " ", JoinWords(words, 0, n - tail));
  s.Text1() = name;
  s.Text2().TruncateTo(0);
  s.Text3() = type;
}

// A street gets at most one repair, and the post-descriptor is looked at first. One that is
// already "ST" leaves the street unchanged.
void StreetTypes(ParseResult& r) {
  for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) {
    StreetValue& s = r.StreetList[i];
    if (s.Text3().EqualsAscii("ST")) continue;
    if (!IsBlankText(s.Text3())) {
      RepairPostDescriptor(s);
    } else if (!IsBlankText(s.Text2())) {
      RepairPreDescriptor(s);
    }
  }
}

// Expects exactly two streets, which the caller checks. Street 1 is preferred if its link is 0,
// then street 0; with neither, nothing changes.
void SpareStreetToLocality(ParseResult& r) {
  std::uint64_t i;
  if (r.StreetList[1].Link == 0) {
    i = 1;
  } else if (r.StreetList[0].Link == 0) {
    i = 0;
  } else {
    return;
  }
  LocalityValue& l = r.LocalityList[r.LocalityList.AppendNew()];
  l.range = r.StreetList[i].range;
  // Taken from the whole token range, so descriptor words in it are kept in the locality.
  l.Text1() = RangeText(l.range);
  r.StreetList.Remove(i);
}

void SpareNumberToSubBuilding(ParseResult& r) {
  // The first number goes if its link is -1, otherwise the second.
  const std::uint64_t k = r.HouseNumberList[0].Link != -1 ? 1 : 0;
  const HouseNumberValue& h = r.HouseNumberList[k];
  SubBuildingValue& u = r.SubBuildingList[r.SubBuildingList.AppendNew()];
  u.range = h.range;
  u.Text2() = h.Text2();
  // Text2 leads: "A" and "12" give "A12".
  u.Text2().Append(h.Text1());
  r.HouseNumberList.Remove(k);
}

void SetLevels(ParseResult& r, std::uint32_t first, std::uint32_t second) {
  r.DeliveryServiceList[0].Level = first;
  r.DeliveryServiceList[1].Level = second;
}

bool TwoDescribedServices(const ParseResult& r) {
  return r.DeliveryServiceList.Count() == 2 && !r.DeliveryServiceList[0].Text4().IsEmpty() &&
         !r.DeliveryServiceList[1].Text4().IsEmpty();
}

void DeliveryServiceOrder(ParseResult& r) {
  if (!TwoDescribedServices(r)) return;
  const bool first = IsLexiconClass400Word(r.DeliveryServiceList[0].Text4(), Country::kCAN);
  const bool second = IsLexiconClass400Word(r.DeliveryServiceList[1].Text4(), Country::kCAN);
  // A class 400 service gets level 2 when the other is not of that class. If both or neither are,
  // the levels stay as they were.
  if (first && !second) SetLevels(r, 2, 1);
  if (second && !first) SetLevels(r, 1, 2);
  UniString& descriptor = r.DeliveryServiceList[0].Text4();
  descriptor.ToUpper();
  // Runs after the class test because "RR" overrides it: the service with that descriptor gets
  // level 1, the first one winning if both have it.
  if (descriptor.EqualsAscii("RR")) {
    SetLevels(r, 1, 2);
  } else if (r.DeliveryServiceList[1].Text4().EqualsAscii("RR")) {
    SetLevels(r, 2, 1);
  }
}

}  // namespace

bool CheckCanadianCandidate(ParseResult& r) {
  const std::uint64_t n = r.StreetList.Count();
  if (n == 1) r.StreetList[0].Level = 1;
  StreetTypes(r);
  if (n == 2 && r.LocalityList.IsEmpty()) SpareStreetToLocality(r);
  // The street count is read again here, since n still holds the count from before a street became
  // the locality.
  if (r.SubBuildingList.IsEmpty() && r.HouseNumberList.Count() == 2 && r.StreetList.Count() == 1) {
    SpareNumberToSubBuilding(r);
  }
  DeliveryServiceOrder(r);
  return true;
}

}  // namespace QV
