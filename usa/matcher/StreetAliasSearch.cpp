// CassMatcher::SearchStreetAliases: the alias texts of the first alias group
// found for a candidate, kept when their streets fit the candidate and the
// input street. Collect mode gives the candidate every fitting alias's
// official street in turn and gathers the distinct ones in the request's
// list of alternative streets; single-apply mode gives the candidate the
// first street of the first fitting type "A" or "O" alias.
#include "usa/ByteStringList.h"
#include "usa/CassProcessor.h"
#include "usa/HouseNumberMatch.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/StreetAliasText.h"

namespace QV {

namespace {

using namespace MatcherText;
using namespace AliasFields;

// Whether the candidate's number lies in a range of the list for its ZIP.
struct RangeExamination {
  bool covered = false;
  std::int32_t result = 0;
};

void Examine(ZBRL::Allocator* a, CassCandidate& c, const ByteString& ranges,
             RangeExamination& r) {
  ByteString items(a), zip(a);
  if (ranges.FindChar('|') != ByteString::kNotFound) {
    items.Assign(ranges);
  } else {
    ranges.SplitAt(ByteString(a, "!"), items, zip, -1);
  }
  if (Empty(items)) return;
  const ByteString& candidateZip = c.Zip.Get();
  const bool anyZip = Is(candidateZip, "00000");
  // Each pass takes one item off the list, so the loop ends with it.
  while (true) {
    ByteString item(a), rest(a), number(a);
    items.SplitAt(ByteString(a, "|"), item, rest, -1);
    items.Assign(rest);
    SplitRangeItem(item, number, zip);
    if (anyZip && Is(item, "%")) number.AssignCString("+");
    if (!Empty(number) && (zip.Equals(candidateZip) || anyZip)) {
      r.result = MatchHouseNumber(a, c.Parts.ExtraTexts[kPartsPrimaryNumber].Materialise(), number,
                                  &c.MatchFlags[kFlagNumberMatched]);
      if (r.result != 0) {
        r.covered = true;
        return;
      }
    } else if (Is(number, "%")) {
      r.covered = true;
      r.result = 2;
      return;
    }
    if (Empty(items)) {
      r.result = 0;
      return;
    }
  }
}

}  // namespace

bool CassMatcher::SearchStreetAliases(CassProcessor& p, CassCandidate& c, bool collect,
                                      bool restrictToRanges) {
  if (m_pStreetAliasDatabase == nullptr) return false;
  const UsTableAccess aliases{m_pAllocator, m_pStreetAliasDatabase, m_pBlockCache};
  if (!aliases.IsUsable()) return false;
  p.LookupStringCount = 0;
  ByteString keys(m_pAllocator);
  BuildAliasKeys(c, p.RunFlags[kRunDeliveryLineScan] != 0, keys);
  ByteStringList list(m_pAllocator);
  list.Split(keys, ByteString(m_pAllocator, "|"), nullptr);
  std::uint32_t group = 0;
  ByteString key(m_pAllocator);
  for (const ByteStringList::Node* n = list.GetFirst(); n != nullptr && group == 0; n = n->next) {
    group = FindAliasGroup(aliases, n->text);
    if (group != 0) key.Assign(n->text);
  }
  if (group == 0) return false;
  UsWordList ids(m_pAllocator);
  ReadAliasIds(aliases, group, ids);
  if (ids.Count() == 0) return false;
  RangeExamination range;
  bool passed = false;
  for (std::uint64_t i = 0;
       i < ids.Count() && p.LookupStringCount < CassProcessor::kLookupStringCount; ++i) {
    const ByteString text = ReadAliasText(aliases, ids.Value(i));
    if (!AliasFitsInputStreet(p, c, key, text)) continue;
    AliasText alias(m_pAllocator);
    alias.Parse(text);
    if (restrictToRanges) Examine(m_pAllocator, c, alias.ranges, range);
    if (collect) {
      const bool keep = restrictToRanges && !Empty(c.Parts.ExtraTexts[kPartsPrimaryNumber].Get()) &&
                        range.result == 0;
      if (!keep) {
        AssignFourParts(c.Parts, alias.second);
        const ByteString& whole = c.Parts.WholeStreet.Get();
        bool known = false;
        for (std::uint32_t k = 0; k < p.LookupStringCount && !known; ++k) {
          known = p.LookupStrings[k].Equals(whole);
        }
        if (!known) p.LookupStrings[p.LookupStringCount++].Assign(whole);
      }
      passed = true;
      continue;
    }
    if (alias.type == 'A' && alias.secondWhole.Equals(c.Parts.WholeStreet.Get())) {
      AssignFourParts(c.Parts, alias.first);
      return !range.covered;
    }
    if (alias.type == 'O' && p.PreserveStreetAlias != 0) {
      const ByteString first = alias.NormalisedFirst();
      ByteString inputA(p.Parsed.Parts.WholeStreet.Materialise());
      inputA.ToUpper();
      if (p.RunFlags[kRunTypeOOverride] != 0 || first.Equals(inputA) ||
          first.Equals(p.Standard.Parts.WholeStreet.Get())) {
        AssignFourParts(c.Parts, alias.first);
        p.ElementStatus.SetDigit2(6, 5);
        return !range.covered;
      }
    }
    passed = true;
  }
  return passed && !range.covered;
}

}  // namespace QV
