// The street candidate rules: a street name that ends in a house number, a
// street name that ends in the designator "N", and numbers written with
// leading zeros. Each rule appends a rewritten copy of the candidate to the
// first candidate list, marks the copy with its rule bit and lets the rule
// dispatcher work on the copy in turn.

#include "processors/base/CountryProcessor.h"

#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Rule set 1 bits of the street rules.
constexpr std::uint32_t kSplitTrailingNumberBit = 7;
constexpr std::uint32_t kDetachTrailingNBit = 2;
constexpr std::uint32_t kStripLeadingZerosBit = 17;
// Copies deeper than this are not handed to the dispatcher.
constexpr std::uint64_t kMaxRuleDepth = 5;
// The flag a rule sets on a copy whose house number it rewrote.
constexpr std::uint32_t kNumberRewritten = 0x40;

// The text after the last blank of `text`; `text` keeps what stands before
// that blank. False, with nothing changed, when `text` has no blank.
bool TakeLastWord(UniString& text, UniString& word) {
  std::int32_t last = -1;
  for (std::int32_t at = text.FindChar(u' ', 0); at >= 0; at = text.FindChar(u' ', at + 1)) {
    last = at;
  }
  if (last < 0) return false;
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  word = UniString::ConstructSubstring(text, last + 1, length - last - 1);
  text = UniString::ConstructSubstring(text, 0, last);
  return true;
}

bool IsAllZeros(const UniString& word) {
  for (std::uint32_t k = 0; k < word.GetCharLength(); ++k) {
    if (word.CodePointAt(static_cast<std::int32_t>(k)) != u'0') return false;
  }
  return true;
}

}  // namespace

// True when the candidate takes no rules, or when some candidate of either
// list already carries the candidate's rule bits with `bit` added to set 1:
// the street rule then made that reading before.
bool CountryProcessor::IsRuleOutcomePresent(const CandidateRecord& candidate,
                                            std::uint32_t bit) const {
  if (candidate.m_bTakesRules == 0) return true;
  const std::uint64_t set1 = candidate.m_aui64RuleSets[1] | (std::uint64_t{1} << bit);
  for (const CandidateList* list : {&m_candidates, &m_addedCandidates}) {
    for (std::uint64_t i = 0; i < list->Count(); ++i) {
      const CandidateRecord& other = (*list)[i];
      if (other.m_aui64RuleSets[0] == candidate.m_aui64RuleSets[0] &&
          other.m_aui64RuleSets[1] == set1 &&
          other.m_aui64RuleSets[2] == candidate.m_aui64RuleSets[2]) {
        return true;
      }
    }
  }
  return false;
}

namespace {

// The copy a street rule appends, marked with the rule's bit of set 1.
CandidateRecord& AppendFirstListCopy(CandidateList& candidates, const CandidateRecord& candidate,
                                std::uint32_t bit) {
  CandidateRecord& copy = candidates.AppendCopy(candidate);
  copy.m_aui64RuleSets[1] |= std::uint64_t{1} << bit;
  copy.m_bTakesRules = 1;
  copy.m_ui64RuleDepth += 1;
  return copy;
}

}  // namespace

bool CountryProcessor::RunRuleCopy(CandidateRecord& copy) {
  if (!IsCandidateCountWithinLimit()) return true;
  return copy.m_ui64RuleDepth <= kMaxRuleDepth && ApplyCandidateRules(copy);
}

bool CountryProcessor::RuleSplitTrailingNumber(const CandidateRecord& candidate,
                                               std::uint64_t a) {
  if (a >= candidate.streetEntries.Count()) return false;
  if (IsRuleOutcomePresent(candidate, kSplitTrailingNumberBit)) return false;
  UniString name = candidate.GetStreetElementList(a, 2).JoinText();
  const bool fromList0 = name.IsEmpty();
  if (fromList0) name = candidate.GetStreetElementList(a, 0).JoinText();
  UniString number(m_pAllocator);
  if (!TakeLastWord(name, number)) return false;
  if (name.FindChar(u' ', 0) < 0 || !IsAllDigits(number)) return false;

  const bool hasContent = candidate.HasStreetContent(a);
  CandidateRecord& copy = AppendFirstListCopy(m_candidates, candidate, kSplitTrailingNumberBit);
  copy.SetStreetElementListText(a, 2, name);
  if (!hasContent) {
    const std::uint64_t part = copy.AddStreetPart(a, 0, 0);
    copy.SetStreetPartElementListText(a, part, 0, number);
  } else {
    const std::uint64_t r = copy.AddResidueEntry(0x80000000u, 0);
    copy.SetResidueElementListText(r, 0, number);
    copy.residueEntries[r].fields.token1 = copy.streetEntries[a].fields.token1;
    if (copy.streetEntries[a].fields.token3 == 256) copy.m_ui32ProcessorFlags |= kNumberRewritten;
  }
  if (fromList0) copy.GetStreetElementList(a, 0).Clear();
  return RunRuleCopy(copy);
}

bool CountryProcessor::RuleDetachTrailingN(const CandidateRecord& candidate, std::uint64_t a) {
  if (a >= candidate.streetEntries.Count()) return false;
  if (IsRuleOutcomePresent(candidate, kDetachTrailingNBit)) return false;
  UniString number(m_pAllocator);
  candidate.GetStreetText(a, number, false);
  UniString name = candidate.GetStreetElementList(a, 2).JoinText();
  UniString word(m_pAllocator);
  if (!TakeLastWord(name, word)) {
    word.AssignOrClear(name);
    EmptyText(name);
  }
  ToUpperIfLower(word);
  if (!word.EqualsAscii("N.") && !word.EqualsAscii("N")) return false;

  CandidateRecord& copy = AppendFirstListCopy(m_candidates, candidate, kDetachTrailingNBit);
  copy.SetStreetElementListText(a, 2, name);
  if (copy.GetStreetPartCount(a) == 0) copy.AddStreetPart(a, 0, 0);
  copy.SetStreetPartElementListText(a, 0, 0, number);
  copy.SetStreetPartElementListText(a, 0, 2, word);
  return RunRuleCopy(copy);
}

bool CountryProcessor::RuleStripLeadingZeros(const CandidateRecord& candidate, std::uint64_t a) {
  if (a >= candidate.streetEntries.Count()) return false;
  if (IsRuleOutcomePresent(candidate, kStripLeadingZerosBit)) return false;
  UniString text(m_pAllocator);
  candidate.AddressRecord::GetStreetText(a, text, true, false);
  text.TrimIfSpaced();
  const std::uint32_t length = text.GetCharLength();

  UniString rebuilt(m_pAllocator);
  UniString word(m_pAllocator);
  std::int32_t start = 0;
  const std::int32_t end = static_cast<std::int32_t>(length);
  while (start < end) {
    std::int32_t blank = text.FindChar(u' ', start);
    if (blank < 0) blank = end;
    if (blank > start) {
      word = UniString::ConstructSubstring(text, start, blank - start);
      UniString stripped(m_pAllocator, word);
      const bool allZeros = IsAllZeros(stripped);
      if (stripped.CodePointAt(0) == u'0' && !(m_eCountry == Country::kCOL && allZeros)) {
        while (stripped.GetCharLength() > 1 && stripped.CodePointAt(0) == u'0') {
          stripped = UniString::ConstructSubstring(stripped, 1, stripped.GetCharLength() - 1);
        }
      }
      const std::uint32_t first = stripped.CodePointAt(0);
      rebuilt.AppendWithSeparator(first >= u'0' && first <= u'9' ? stripped : word, u' ');
    }
    start = blank + 1;
  }
  if (rebuilt.GetCharLength() >= length) return false;

  CandidateRecord& copy = AppendFirstListCopy(m_candidates, candidate, kStripLeadingZerosBit);
  copy.ClearStreetEntry(a);
  copy.m_ui32ProcessorFlags |= kNumberRewritten;
  copy.SetStreetElementListText(a, 2, rebuilt);
  return RunRuleCopy(copy);
}

}  // namespace QV
