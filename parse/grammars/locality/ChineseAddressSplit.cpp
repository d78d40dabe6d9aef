/*
 * Cuts a working copy of the address down from its ends, then finds a district word among the
 * units that remain and picks the cut around it. The unit count, the last comma and the place of
 * the word decide how much goes to the district. What lies outside is offered to one grammar after
 * another, and the first that reads it names the field it fills. Fields are written as soon as
 * they are found, so `parts` may already hold end parts when the split returns false.
 */
#include "parse/grammars/locality/ChineseAddressSplit.h"

#include "parse/ElementHints.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"
#include "parse/grammars/locality/LocalityWords.h"

namespace QV {

namespace {

// An empty part is refused before any grammar runs. The match works on a copy, not on `part`,
// which the callers offer to several grammars in turn and then store.
bool Accepts(const TextSegment& part, std::int32_t g, std::uint32_t passFlags, bool firstMatch) {
  if (part.HasNoUnits()) return false;
  TextSegment copy(part);
  return copy.MatchSubGrammar(g, passFlags, firstMatch);
}

// Takes the longest part of grammar g off the front, else (unless
// `prefixOnly`) off the back of `r`; stores it in `out` when found.
void TakeEnd(TextSegment& r, std::int32_t g, bool prefixOnly, TextSegment& out) {
  TextSegment part;
  std::uint32_t pass = kLocalityBothPasses;
  r.TakeLongestPrefixOf(part, g, pass, false, false);
  if (part.HasNoUnits() && !prefixOnly) {
    // Set again so that the suffix trial starts with both passes, whatever the prefix trial left
    // in the variable.
    pass = kLocalityBothPasses;
    r.TakeLongestSuffixOf(part, g, pass, false, false);
  }
  if (!part.HasNoUnits()) out = part;
}

// Gives the part to the first grammar that reads it; true when one did.
// Without `fallback` a part no grammar reads is left unassigned;
// `streetFirstMatch` is the first-match flag of the two street tests.
bool Classify(const TextSegment& part, ChineseAddressParts& parts, bool streetFirstMatch,
              bool fallback) {
  if (part.HasNoUnits()) return false;
  struct Test {
    std::int32_t g;
    std::uint32_t pass;
    TextSegment ChineseAddressParts::*out;
  };
  // The order is the priority. StreetGrammar stands twice: its second pass comes last, so a part
  // that the locality, province or country grammar reads in pass 1 is not taken for a street by
  // pass 2.
  const Test tests[] = {
      {BuildingGrammar, kLocalityBothPasses, &ChineseAddressParts::building},
      {StreetGrammar, 1, &ChineseAddressParts::street},
      {LocalityGrammar, 1, &ChineseAddressParts::locality},
      {ProvinceGrammar, 1, &ChineseAddressParts::province},
      {CountryGrammar, 1, &ChineseAddressParts::country},
      {StreetGrammar, 2, &ChineseAddressParts::street},
  };
  for (const Test& t : tests) {
    if (Accepts(part, t.g, t.pass, t.g == StreetGrammar && streetFirstMatch)) {
      parts.*t.out = part;
      return true;
    }
  }
  // The fallback fills the locality but the result stays false: true means that a grammar read the
  // part, not merely that it was stored.
  if (fallback) parts.locality = part;
  return false;
}

// The part before a district word that closes the address: a building at
// its front joins nothing, a whole building, or the first grammar that
// reads it.
void HandleLeadingPart(TextSegment& r, const TextSegment& before, ChineseAddressParts& parts) {
  if (before.HasNoUnits()) return;
  TextSegment b(before);
  TextSegment prefix;
  // The prefix is cut from the copy `b`. As `before` starts at the front of `r`, the same count of
  // units can be dropped from `r`, and the district then becomes all that follows the building,
  // replacing the shorter one the caller set.
  if (parts.building.HasNoUnits() && TakeShortestBuildingPrefix(b, prefix)) {
    parts.building = prefix;
    r.DropFrontUnits(prefix.GetUnitCount());
    parts.district = r;
    return;
  }
  if (parts.building.HasNoUnits() && Accepts(before, BuildingGrammar, kLocalityBothPasses, false)) {
    parts.building = before;
    return;
  }
  // Unlike the table in Classify, this one has no building, which was dealt with above, and it
  // tries a house number before the second street pass.
  const struct {
    std::int32_t g;
    std::uint32_t pass;
    bool firstMatch;
    TextSegment ChineseAddressParts::*out;
  } tests[] = {
      {StreetGrammar, 1, true, &ChineseAddressParts::street},
      {LocalityGrammar, 1, false, &ChineseAddressParts::locality},
      {ProvinceGrammar, 1, false, &ChineseAddressParts::province},
      {CountryGrammar, 1, false, &ChineseAddressParts::country},
      {HouseNumberGrammar, 1, false, &ChineseAddressParts::houseNumber},
      {StreetGrammar, 2, true, &ChineseAddressParts::street},
  };
  for (const auto& t : tests) {
    if (Accepts(before, t.g, t.pass, t.firstMatch)) {
      parts.*t.out = before;
      return;
    }
  }
  parts.locality = before;
}

// The units from `from` up to but not including `to`. `from` must not exceed `to`, or the unsigned
// difference wraps.
TextSegment Units(const TextSegment& r, std::uint64_t from, std::uint64_t to) {
  return TextSegment::ConstructSub(r, from, to - from);
}

}  // namespace

bool SplitChineseAddressParts(const TextSegment& range, ChineseAddressParts& parts) {
  TextSegment r(range);
  TakeEnd(r, SubBuildingGrammar, false, parts.subBuilding);
  if (r.HasNoUnits()) return false;
  TakeEnd(r, HouseNumberGrammar, false, parts.houseNumber);
  if (r.HasNoUnits()) return false;
  TakeEnd(r, BuildingGrammar, true, parts.building);
  if (r.HasNoUnits()) return false;

  // The longest trailing postal code, house number or country.
  bool trailing = false;
  const std::uint64_t all = r.GetUnitCount();
  // Starting at the whole of `r` makes the longest suffix win. With 6 units and a match at i = 4,
  // the last 2 units are stored and dropped, and 4 remain.
  for (std::uint64_t i = 0; i < all && !trailing; ++i) {
    const TextSegment suffix = TextSegment::ConstructTail(r, i);
    TextSegment ChineseAddressParts::*out = nullptr;
    if (Accepts(suffix, PostalCodeGrammar, 1, false)) {
      out = &ChineseAddressParts::postalCode;
    } else if (Accepts(suffix, HouseNumberGrammar, 1, false)) {
      out = &ChineseAddressParts::houseNumber;
    } else if (Accepts(suffix, CountryGrammar, 1, false)) {
      out = &ChineseAddressParts::country;
    }
    if (out != nullptr) {
      parts.*out = suffix;
      r.DropBackUnits(all - i);
      trailing = true;
    }
  }
  if (r.HasNoUnits()) return false;

  // The district word (a three-word one wins wherever it stands) and the
  // last comma.
  const std::uint64_t n = r.GetUnitCount();
  bool found = false;
  std::uint64_t p = 0, length = 0;
  std::int64_t comma = -1;
  for (std::uint64_t m = 0; m < n; ++m) {
    for (std::uint64_t w = 3; w >= 1; --w) {
      if (m + w > n) continue;
      if (!IsChineseDistrictWord(Units(r, m, m + w).CopyMatchText())) continue;
      // The first match is kept, at its longest since `w` counts down, until a three-word match
      // replaces it. A one-word match at unit 1 followed by a three-word match at unit 3 ends with
      // p = 3 and length = 3.
      if (w == 3 || !found) p = m, length = w;
      found = true;
    }
    if (r.GetUnitToken(m).trailingSeparators.FindChar(',', 0) >= 0) {
      comma = static_cast<std::int64_t>(m);
    }
  }
  if (!found) return false;

  const std::int64_t at = static_cast<std::int64_t>(p);
  // The last comma is the border when it stands before the word. With 4 units, a comma after unit
  // 1 and the word at unit 3, units 2 and 3 are the district and units 0 and 1 are classified.
  if (comma >= 0 && comma < at) {
    const std::uint64_t c = static_cast<std::uint64_t>(comma);
    parts.district = Units(r, c + 1, n);
    Classify(Units(r, 0, c + 1), parts, true, true);
    return true;
  }
  if (comma > at) {
    parts.district = Units(r, 0, p + length);
    Classify(Units(r, p + length, n), parts, false, true);
    return true;
  }
  if (comma < 0 && n <= 3) {
    parts.district = r;
    return true;
  }
  // The word closes the address, so just the one unit before it counts as its name. With n = 4, p
  // = 3 and length = 1 the district is units 2 and 3, and units 0 and 1 go to HandleLeadingPart.
  if (p > 0 && !trailing && p + length == n) {
    parts.district = Units(r, p - 1, n);
    HandleLeadingPart(r, Units(r, 0, p - 1), parts);
    return true;
  }
  const std::uint64_t s = p == 0 ? length : p + length;
  // From the middle onwards, the front is tried as the other part first, then the back. No
  // fallback is allowed in these trials, because a failed one must leave the fields free for the
  // next cut; the locality is filled by hand when both fail.
  if (s >= n / 2) {
    parts.district = Units(r, p, n);
    if (Classify(Units(r, 0, p), parts, true, false)) return true;
    parts.district = Units(r, 0, p + 1);
    if (Classify(Units(r, p + 1, n), parts, true, false)) return true;
    parts.district = Units(r, p, n);
    if (p > 0) parts.locality = Units(r, 0, p);
    return true;
  }
  // The word lies in the first half. With n = 6, p = 1 and length = 1, s is 2, below 3: units 0
  // and 1 are the district and the other four are classified, as a locality if no grammar reads
  // them.
  parts.district = Units(r, 0, s);
  Classify(Units(r, s, n), parts, false, true);
  return true;
}

}  // namespace QV
