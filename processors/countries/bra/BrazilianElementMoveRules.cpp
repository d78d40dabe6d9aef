// The Brazilian rules that re-read whole elements the parser gave the wrong
// kind: a second street that is a district, a street line the parser cut
// although it is one name, a dependent locality that
// continues the street name, a street, building and sub-building cut from
// one source item, a first street that is an organisation and a building
// name that is a locality.

#include "processors/countries/bra/CountryProcessorBRA.h"

#include <utility>

#include "processors/base/EntryErasers.h"
#include "processors/countries/bra/BrazilianRuleTexts.h"

namespace QV {
namespace {

using namespace BrazilText;

constexpr std::uint32_t kLevel1Added = 0x41;
constexpr std::uint32_t kLevel2Added = 0x42;
// The street attribute bit that keeps a second street's number with it.
constexpr std::uint32_t kKeepsNumber = 0x40;

}  // namespace

// Makes a candidate in which the text of street b is a locality, while a number found with it goes
// to street a. Like the other rules here it edits a copy and hands that to
// ApplyCandidateRulesGuarded. The source record is still read after the copy is appended, so
// appending must leave existing records in place.
bool CountryProcessorBRA::SecondStreetToDependentLocality(CandidateRecord& c, std::uint64_t a,
                                                          std::uint64_t b) {
  using namespace BrazilRule;
  if (IsRuleBlocked(c, kSecondStreetToDependentLocality, kSet)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kSecondStreetToDependentLocality, kSet);
  // The number moves only if street a has none of its own. It must move before the text of b is
  // read, or it would become part of the locality name.
  if (c.GetStreetPartCount(b) == 1 && c.GetStreetPartCount(a) == 0 &&
      (c.GetStreetAttr1(b) & kKeepsNumber) == 0) {
    copy.MoveStreetParts(b, a);
  }
  // Its lists, then its house number, then its additional information.
  UniString full(copy.GetAllocator());
  static_cast<const AddressRecord&>(copy).GetStreetText(b, full, true, false);
  Text16 text = Trim(Units(full));
  // A number moved above gives street a a part, so this second search for a leading number is then
  // skipped.
  if (copy.GetStreetPartCount(a) == 0 && !text.empty() && IsDigitUnit(text[0])) {
    Text16 tidy;
    for (char16_t u : text) {
      // Hyphens become blanks and runs of blanks shrink to one, so that "10-CENTRO" splits into
      // "10", the number of street a, and "CENTRO", the locality.
      const char16_t v = u == u'-' ? u' ' : u;
      if (v == u' ' && (tidy.empty() || tidy.back() == u' ')) continue;
      tidy += v;
    }
    text = Trim(tidy);
    Text16 rest = text;
    const Text16 w = CutFirstWord(rest);
    if (AllDigits(w) || (w.size() > 1 && text.size() >= 2 && IsDigitUnit(text[text.size() - 2]))) {
      text = rest;
      AddNumberPart(copy, a, w);
    }
  }
  // The text and the number have been taken by now; after this b no longer names that street.
  EraseStreetEntry(copy, b);
  // Nothing is left for a locality when the text was only a number such as "12". The rules are not
  // run on the copy then, and the result is true only if the candidate count is beyond its limit.
  if (text.empty()) return !IsCandidateCountWithinLimit();
  const std::uint64_t l = copy.AddLocalityEntry(kLevel2Added);
  copy.SetLocalityElementListText(l, 1, Make(copy.GetAllocator(), text));
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorBRA::StreetFromInputLine(CandidateRecord& c, std::uint64_t a) {
  using namespace BrazilRule;
  if (a >= c.GetStreetCount() || IsRuleBlocked(c, kStreetFromInputLine, kSet)) return false;
  UniString line(c.GetAllocator());
  // The search comes before the copy, so a street without such a line adds no candidate.
  if (!FindWholeInputStreetLine(c, a, line)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kStreetFromInputLine, kSet);
  // The new reading replaces the old one instead of standing beside it. Clearing the flag after
  // the copy is made leaves the copy's own flag alone.
  c.m_bActive = 0;
  copy.ClearStreetEntry(a);
  copy.SetStreetElementListText(a, 2, line);
  // The whole line is now the street name, so separate number parts must not remain beside it.
  copy.ClearStreetParts(a);
  return ApplyCandidateRulesGuarded(copy);
}

// Joins the locality to the end of the street name: "RUA DAS" and "FLORES" become "RUA DAS
// FLORES". An empty name, or one ending in a digit such as "RUA 7", is left alone. The source
// candidate is not deactivated here.
bool CountryProcessorBRA::MergeDependentLocalityIntoStreet(CandidateRecord& c, std::uint64_t a,
                                                           std::uint64_t d) {
  using namespace BrazilRule;
  Text16 name = Trim(StreetList(c, a, 2));
  if (name.empty() || EndsWithDigit(name)) return false;
  if (IsRuleBlocked(c, kMergeDependentLocalityIntoStreet, kSet)) return false;
  UniString locality(c.GetAllocator());
  c.GetLocalityText(d, locality, false);
  name = name + u" " + Trim(Units(locality));
  CandidateRecord& copy = AppendRuleCopy(c, kMergeDependentLocalityIntoStreet, kSet);
  SetList(copy, a, 2, name);
  copy.RemoveLocalityEntry(d);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorBRA::JoinStreetBuildingSubBuilding(CandidateRecord& c, std::uint64_t a,
                                                        std::uint64_t e, std::uint64_t g) {
  using namespace BrazilRule;
  if (IsRuleBlocked(c, kJoinStreetBuildingSubBuilding, kSet)) return false;
  const std::int64_t s = c.GetStreetTokenInfo1(a);
  const std::uint32_t flags = c.GetStreetTokenInfo3(a);
  // All three entries must agree in source item and flags, because their positions can be compared
  // only within one item.
  if (c.GetBuildingTokenInfo1(e) != s || c.GetSubBuildingTokenInfo1(g) != s ||
      c.GetBuildingTokenInfo3(e) != flags || c.GetSubBuildingTokenInfo3(g) != flags) {
    return false;
  }
  const std::int64_t ps = c.GetStreetTokenInfo2(a);
  const std::int64_t pb = c.GetBuildingTokenInfo2(e);
  const std::int64_t pg = c.GetSubBuildingTokenInfo2(g);
  UniString t(c.GetAllocator());
  static_cast<const AddressRecord&>(c).GetStreetText(a, t, false, false);
  const Text16 st = Units(t);
  static_cast<const AddressRecord&>(c).GetBuildingText(e, t, true, false);
  const Text16 bt = Units(t);
  static_cast<const AddressRecord&>(c).GetSubBuildingText(g, t, true);
  const Text16 sbt = Units(t);
  bool withNumber = false;
  std::int64_t pn = 0;
  Text16 hn;
  if (c.GetStreetPartCount(a) == 1 && c.GetStreetPartTokenInfo3(a, 0) == flags &&
      c.GetStreetPartTokenInfo1(a, 0) == s) {
    pn = c.GetStreetPartTokenInfo2(a, 0);
    // The number joins the name only if the building or the sub-building follows it. With the
    // street at 1, sub-building at 3 and building at 4, a number at 2 is joined, while one at 5
    // stays the house number.
    withNumber = pn < pb || pn < pg;
    c.GetStreetText(a, t, true);
    hn = Units(t);
  }
  // The texts in the order of their positions; equal positions keep the
  // order street, sub-building, building, number. Sorting, not counting up
  // to the positions, so that any position value costs the same.
  struct Piece {
    std::int64_t position;
    int rank;
    const Text16* text;
  };
  Piece pieces[4] = {{ps, 0, &st}, {pg, 1, &sbt}, {pb, 2, &bt}, {pn, 3, &hn}};
  const int count = withNumber ? 4 : 3;
  // Insertion sort over the pieces in use; without a number the fourth is ignored. Street at 4,
  // sub-building at 9 and building at 4 come out as street, building, sub-building.
  for (int i = 1; i < count; ++i) {
    for (int j = i; j > 0; --j) {
      const Piece& x = pieces[j - 1];
      const Piece& y = pieces[j];
      if (x.position < y.position || (x.position == y.position && x.rank < y.rank)) break;
      std::swap(pieces[j - 1], pieces[j]);
    }
  }
  Text16 joined;
  for (int i = 0; i < count; ++i) joined = Joined(joined, *pieces[i].text);
  CandidateRecord& copy = AppendRuleCopy(c, kJoinStreetBuildingSubBuilding, kSet);
  if (ps != 0) SetList(copy, a, 3, Text16());
  EraseSubBuildingEntry(copy, g);
  EraseBuildingEntry(copy, e);
  // The number is already in the joined text and would otherwise appear twice.
  if (withNumber) copy.ClearStreetParts(a);
  SetList(copy, a, 2, Trim(joined));
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorBRA::FirstStreetToOrganization(CandidateRecord& c, std::uint64_t b) {
  using namespace BrazilRule;
  if (IsRuleBlocked(c, kFirstStreetToOrganization, kSet)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kFirstStreetToOrganization, kSet);
  copy.MoveStreetToOrganization(b);
  // Only the copy with the organisation stays active, not both readings.
  c.m_bActive = 0;
  return ApplyCandidateRulesGuarded(copy);
}

// Reads a building name as localities, in one of two ways. If the lexicon knows its parts, it is
// split into a level 1 and a level 2 name, with a second candidate if the first isn't accepted;
// otherwise the whole text becomes one level 2 locality.
bool CountryProcessorBRA::BuildingToLocality(CandidateRecord& c, std::uint64_t e,
                                             std::uint64_t locality) {
  using namespace BrazilRule;
  ZBRL::Allocator* al = c.GetAllocator();
  if (IsRuleBlocked(c, kBuildingToLocality, kSet)) return false;
  // A sub-building cut from the same source item belongs with the building, so the building is not
  // re-read.
  if (c.GetSubBuildingCount() != 0 &&
      c.GetSubBuildingTokenInfo3(0) == c.GetBuildingTokenInfo3(e) &&
      c.GetSubBuildingTokenInfo1(0) == c.GetBuildingTokenInfo1(e)) {
    return false;
  }
  UniString t(al);
  static_cast<const AddressRecord&>(c).GetBuildingText(e, t, true, false);
  Text16 bt = Units(t);
  const std::int64_t origin = c.GetBuildingTokenInfo1(e);
  const std::uint32_t flags = c.GetBuildingTokenInfo3(e);
  // The new entry takes over the building's origin and flags, so it still points to the source
  // item the text came from.
  const auto addLocality = [&](CandidateRecord& r, std::uint32_t level, const Text16& name) {
    const std::uint64_t l = r.AddLocalityEntry(level);
    r.SetLocalityElementListText(l, 1, Make(al, name));
    r.SetLocalityTokenInfo1(l, origin);
    r.SetLocalityTokenInfo3(l, flags);
    return l;
  };
  if (HasBlank(bt)) {
    Text16 rest = Upper(bt);
    const Text16 first = CutFirstWord(rest);
    Text16 joined;
    // The words after the first are looked up as one word without blanks: "X Y Z" is checked as
    // "X" and "YZ". The upper-case text serves the lookup only; the entries get the text as
    // written.
    for (char16_t u : rest) {
      if (u != u' ') joined += u;
    }
    if (IsCountryLexiconWord(al, Make(al, first), Country::kBRA, 2) &&
        IsCountryLexiconWord(al, Make(al, joined), Country::kBRA, 1)) {
      CandidateRecord& copy = AppendRuleCopy(c, kBuildingToLocality, kSet);
      EraseBuildingEntry(copy, e);
      const Text16 last = CutLastWord(bt);
      // Without a usable locality index the copy only loses its building, and no locality is
      // added.
      if (locality == AddressRecord::kNotFound || locality >= copy.GetLocalityCount()) {
        return ApplyCandidateRulesGuarded(copy);
      }
      copy.MoveLocalityToResidue(locality, false);
      // For the building "X Y" the old locality goes to the residue, "X" becomes level 1 and "Y"
      // level 2.
      addLocality(copy, kLevel1Added, bt);
      addLocality(copy, kLevel2Added, last);
      // With two or more provinces there is no second reading. Otherwise it is tried only when the
      // first one returns false.
      if (c.GetProvinceCount() >= 2) return ApplyCandidateRulesGuarded(copy);
      if (ApplyCandidateRulesGuarded(copy)) return true;
      // The second reading: the locality names the state.
      CandidateRecord& second = AppendRuleCopy(c, kBuildingToLocality, kSet);
      // This copy starts again from the source, so it still has the locality that the first
      // reading moved to the residue.
      EraseBuildingEntry(second, e);
      const std::uint64_t f = second.FindLocalityEntryByLevel(0x1, false);
      if (f == AddressRecord::kNotFound) return ApplyCandidateRulesGuarded(second);
      UniString ft(al);
      second.GetLocalityText(f, ft, false);
      // The index was found in the second copy but is used on the source. That works because only
      // a building has been erased so far, so both hold the same localities.
      const std::int64_t fOrigin = c.GetLocalityTokenInfo1(f);
      const std::uint32_t fFlags = c.GetLocalityTokenInfo3(f);
      // At most one province can be present here. It makes room for the level 1 locality, which
      // becomes the province with its own origin and flags.
      if (second.GetProvinceCount() == 1) second.MoveProvinceToResidue(0, false);
      const std::uint64_t p = second.AddProvinceEntry(kLevel1Added);
      second.SetProvinceElementListText(p, 3, ft);
      second.SetProvinceTokenInfo1(p, fOrigin);
      second.SetProvinceTokenInfo3(p, fFlags);
      // The entry is reused for the first part of the building text. It can be cleared only now,
      // after its old text has gone to the province.
      second.ClearLocalityEntry(f);
      second.SetLocalityElementListText(f, 1, Make(al, bt));
      second.SetLocalityTokenInfo1(f, origin);
      second.SetLocalityTokenInfo3(f, flags);
      addLocality(second, kLevel2Added, last);
      return ApplyCandidateRulesGuarded(second);
    }
  }
  CandidateRecord& copy = AppendRuleCopy(c, kBuildingToLocality, kSet);
  EraseBuildingEntry(copy, e);
  addLocality(copy, kLevel2Added, bt);
  // Closes the gap left by the erased building: level 2 becomes 1 and level 3 becomes 2, while
  // level 1 stays.
  for (std::uint64_t i = 0; i < copy.GetBuildingCount(); ++i) {
    const std::uint32_t level = copy.GetBuildingLevel(i);
    if (level > 1 && level != AddressRecord::kNotFound) copy.SetBuildingLevel(i, level - 1);
  }
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
