// The Japanese country rules: the order in which the repairs are offered to
// a candidate, and the look-ups the rules share. The entries are found once
// at entry (again where a step says so); a rule that answers true ends the
// dispatch, and several steps end it when the candidate was closed.

#include "processors/countries/jpn/CountryProcessorJPN.h"
#include "processors/countries/jpn/JapaneseRuleSupport.h"
#include "refdata/IdSet.h"

namespace QV {

using namespace JapaneseRules;

// Passes one candidate through the repair rules, from the upper localities over the street number
// levels down to the text of the block area, so that a later step works on what an earlier one
// changed. The look-ups give an entry index or kNone, and Exists decides which rules can be
// offered at all. Which rules a candidate has already been through is read from its own set 2
// bits, and the copy helpers below use the same table of bits. The name look-ups at the end turn a
// text into normalized keys for an IdSet and answer false without reference tables.
bool CountryProcessorJPN::ApplyCountryRules(CandidateRecord& c) {
  const std::uint64_t l1 = Locality(c, 1);
  std::uint64_t l2 = Locality(c, 2);
  std::uint64_t l3 = Locality(c, 3);
  const std::uint64_t s1 = Street(c, 1);
  const std::uint64_t s2 = Street(c, 2);
  const auto closed = [&c] { return !c.IsActive(); };
  // Only l2 and l3 are refreshed; l1, s1 and s2 keep the values found at entry.
  const auto refind = [&] {
    l2 = Locality(c, 2);
    l3 = Locality(c, 3);
  };

  // Municipality, district and block area.
  if (Exists(l1)) {
    if (Exists(l3)) {
      if (RuleKyotoChome(c, s1, l1, l3)) return true;
      if (closed()) return false;
    }
    if (c.IsLocalityMarkClear(4) && RuleResplitLocalities(c, s1, l1, l2, l3)) return true;
    if (closed()) return false;
    if (Exists(l2) && c.IsLocalityEntryEmpty(l1)) {
      if (RuleSwapCityLevels(c, l1, l2)) return true;
      if (closed()) return false;
    }
  }

  // The number levels.
  bool toPartStep = false;
  if (!Exists(s1)) {
    toPartStep = Exists(s2);
  } else {
    if (!Exists(s2) && !HasRule(c, kNumberStreetToPart)) {
      if (Parts(c, s1) != 0) {
        if (RuleSplitStreetParts(c, s1)) return true;
      } else {
        if (RuleNumberStreetAndBlock(c, s1, l2, l3)) return true;
        refind();
        if (closed()) return false;
      }
    }
    // The whole word of set 2 has to be zero here, not just one bit, so a copy marked by a
    // Japanese rule is not offered this step. The rule's answer is not used: the dispatch goes on
    // with the localities looked up again.
    if ((!Exists(l2) || !Exists(l3)) && c.m_aui64RuleSets[kRuleSet] == 0) {
      RuleStreetToLocality(c, s1, l2, l3);
      refind();
    }
    if (Exists(l3)) RuleMergeStreetIntoBlock(c, s1, l3);
    if (Exists(s2)) {
      if (!HasRule(c, kNumberStreetToPart) && RuleJoinNumberLevels(c, s1, s2)) return true;
      toPartStep = true;
    }
  }
  if (toPartStep) {
    const std::uint32_t bits = Set2(c);
    // The three values make the mask 0xA080 (0x80, 0x2000 and 0x8000); a candidate marked with one
    // of them skips the part step.
    const std::uint32_t numbered =
        Value(kNumberStreetAndBlock) | Value(kJoinNumberLevels) | Value(kSplitStreetParts);
    // The test for a missing s1 must stand first, because it keeps kNone out of the calls that
    // take s1 as an index.
    if ((bits & numbered) == 0 &&
        (!Exists(s1) || (c.IsStreetEntryBare(s1, false) && Parts(c, s1) == 0))) {
      if (RuleNumberStreetToPart(c, s1, s2)) return true;
    }
  }

  // The block-area texts.
  if (Exists(l3)) {
    if (RuleBlockNumeralsToDigits(c, l3)) return true;
    if (RuleSwapSmallKe(c, l3)) return true;
    if (!HasRule(c, kBlockNumeralsToDigits) && RuleLocalityTailToNumber(c, l3)) return true;
    if (c.GetStreetCount() == 0 && RuleLocalityToStreet(c, l3)) return true;
    if (RuleStripAreaPrefix(c, l3)) return true;
    if (m_candidateSets.m_bVariantKeys != 0 && RuleDropMachiSuffix(c, l3)) return true;
    if (closed()) return false;
  }
  if (Exists(l2) && c.GetStreetCount() == 0) return RuleSplitFourCharDistrict(c, l2);
  return false;
}

// Gives null when the candidate count is not within its limit, so a caller has to test the
// pointer. The id is the position in kTable, not the bit: kSwapSmallKe is 3 and its bit is 4. It
// is not checked against kRuleCount.
CandidateRecord* CountryProcessorJPN::AppendJapaneseRuleCopy(const CandidateRecord& c, int id) {
  if (!IsCandidateCountWithinLimit()) return nullptr;
  return &AppendRuleCopy(c, Bit(static_cast<Id>(id)), kRuleSet);
}

bool CountryProcessorJPN::IsJapaneseRuleBlocked(const CandidateRecord& c, int id) const {
  return IsRuleBlocked(c, Bit(static_cast<Id>(id)), kRuleSet);
}

UniString CountryProcessorJPN::FirstForm(const UniString& text) const {
  UniString value(m_pAllocator, text);
  UniString out(m_pAllocator);
  m_elementNormalizer.Normalize(out, value, 16);
  out.TrimSimple();
  return out;
}

UniString CountryProcessorJPN::SecondForm(const UniString& text) const {
  UniString value(m_pAllocator, text);
  UniString shortForm(m_pAllocator);
  UniString fullForm(m_pAllocator);
  m_elementNormalizer.Abbreviate(shortForm, fullForm, value, 16);
  fullForm.TrimSimple();
  return fullForm;
}

// The second form is only built when the first finds nothing, so ids is filled from one form or
// the other.
bool CountryProcessorJPN::IsKnownName(IdSet& ids, const UniString& text, int kind) const {
  if (!HasReferenceTables()) return false;
  UniString first = FirstForm(text);
  if (ids.LoadKind(first, kind)) return true;
  UniString second = SecondForm(text);
  return ids.LoadKind(second, kind);
}

// Only the text is normalized; the prefix goes in front as it is and must already be in look-up
// form. There is no second try as in IsKnownName.
bool CountryProcessorJPN::KnownWithPrefix(IdSet& ids, const char* prefix, const UniString& text,
                                          int kind) const {
  if (!HasReferenceTables()) return false;
  UniString key(m_pAllocator);
  key.AppendAscii(prefix);
  key.Append(NormalizeForLookup(text));
  return ids.LoadKind(key, kind);
}

}  // namespace QV
