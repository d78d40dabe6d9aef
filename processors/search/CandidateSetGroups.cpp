// Candidate-set groups: a group is loaded from its 16-byte record (first
// value, count, the byte offsets of its element-id list A and its
// reference-id list B) with the distinct reference ids of list B; the
// postal-code filter then keeps the element ids whose postal-code text
// fits a postal code of the input.

#include "processors/base/CountryProcessor.h"

#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

// At most this many distinct reference ids are kept per group.
constexpr std::uint64_t kMaxDistinctIds = 10000;

// The decimal value of the second and third characters of a code ("X12":
// 12; missing characters count as 0).
std::uint32_t CodeValue(const UniString& code) { return code.ParseDigits(1, 2); }

}  // namespace

void CountryProcessor::LoadCandidateSetGroup(WordHit& group, std::uint32_t index,
                                             const UniString& name) {
  group.info.recordNumber = index;
  group.info.marks[kMarkLoaded] = 1;
  group.info.keyText.AssignOrClear(name);
  const WordEntryValues values = ReadWordEntryRecord(m_referenceTables, kWordIndex, index);
  group.info.SetEntry(values);
  if (values.count == 0) {
    group.ids.ReleaseStorage();
    group.subIds.ReleaseStorage();
    return;
  }
  m_referenceTables.ReadIds(values.subIdOffset, values.count, group.subIds);
  m_referenceTables.ReadIds(values.idOffset, values.count, group.ids);
  for (std::uint64_t i = 0; i < group.subIds.Count(); ++i) {
    const std::uint32_t id = group.SubId(i);
    bool known = false;
    for (std::uint64_t k = 0; k < group.collected.Count() && !known; ++k) known = group.collected[k] == id;
    if (!known && group.collected.Count() < kMaxDistinctIds) group.collected.Append(&id);
  }
}

void CountryProcessor::CollectIdsMatchingInputPostalCode(const WordHit& group) {
  const std::uint64_t n = group.ids.Count();
  if (n < 2) return;
  const InputTermRow& postal = m_inputTermRows[kLookupTermRow];
  const auto matches = [&](const UniString& text, const InputTerm& term) {
    return SameUnits(text, TermText(term)) || SameUnits(text, FullText(term));
  };
  UniString text(m_pAllocator);
  for (std::uint64_t i = 1; i < n; ++i) {
    const std::uint32_t id = group.Id(i);
    if (IsIdListed(id)) continue;
    if (!ReadPostalCodeText(id, text)) return;
    // head "_" rest, the rest ending in U+00A4 and a code.
    const std::int32_t cut = text.FindChar(u'_', 0);
    const UniString head = cut < 0 ? UniString(m_pAllocator, text) : UniString::ConstructLeft(text, cut);
    const UniString rest = cut < 0 ? UniString(m_pAllocator) : UniString::ConstructSubstring(text, cut + 1, -1);
    bool found = false;
    for (std::uint64_t t = 0; t < postal.Count() && !found; ++t) found = matches(head, postal[t]);
    if (found) {
      m_postalMatchedIds.Append(&id);
      std::int32_t last = -1;
      for (std::int32_t at = rest.FindChar(0xA4, 0); at >= 0; at = rest.FindChar(0xA4, at + 1)) last = at;
      m_aui32AccumulatedTailBits[1] |= CodeValue(UniString::ConstructSubstring(rest, last + 1, -1));
      continue;
    }
    const std::int32_t mark = rest.FindChar(0xA4, 0);
    const UniString before = mark < 0 ? UniString(m_pAllocator, rest) : UniString::ConstructLeft(rest, mark);
    const UniString code = mark < 0 ? UniString(m_pAllocator) : UniString::ConstructSubstring(rest, mark + 1, -1);
    for (std::uint64_t t = 0; t < postal.Count(); ++t) {
      if (!matches(before, postal[t])) continue;
      m_postalMatchedIds.Append(&id);
      m_aui32AccumulatedTailBits[1] |= CodeValue(code);
    }
  }
}

}  // namespace QV
