// The postal code of a reference entry, its alternatives and qualifier,
// matched against the postal-code words of the input.

#include <algorithm>

#include "processors/base/CountryProcessor.h"
#include "processors/matching/ElementScoreTables.h"
#include "processors/search/LookupTextLists.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kAlternativeScore = 999999;
constexpr std::int32_t kContainedFullLength = 999950;
constexpr std::int32_t kContained = 950000;
constexpr std::int32_t kZeroStrippedAlternative = 999500;

// The postal-code flags of code 0: its last three characters (two of a code
// of at most three) as a decimal number; 0 counts as 1.
std::int32_t ParsePostalCodeFlags(const UniString& code) {
  const auto length = static_cast<std::int32_t>(code.GetCharLength());
  const std::int32_t take = length <= 3 ? 2 : 3;
  const std::int32_t start = length > take ? length - take : 0;
  const UniString tail = UniString::ConstructSubstring(code, start, length - start);
  bool ok = false;
  const std::uint32_t value = tail.ToUnsigned(&ok);
  return value == 0 || !ok ? 1 : static_cast<std::int32_t>(value & 0x7FFFFFFF);
}

// The quality code that an exact match on an alternative gets from the
// second character of its code; `quality` unchanged for any other.
void AlternativeQuality(const UniString& code, std::int32_t& quality) {
  switch (CodeChar(code, 1)) {
    case u'1': quality = 11; break;
    case u'2': quality = 10; break;
    case u'3': quality = 12; break;
    default: break;
  }
}

}  // namespace

void CountryProcessor::MatchElementAgainstReference(std::uint32_t lookupId) {
  if (lookupId == 0) return;
  UniString text(m_pAllocator);
  if (!ReadPostalCodeText(lookupId, text) || text.IsEmpty()) return;
  ElementMatch& match = m_matchState.m_emPostalCode;
  const std::int32_t keptKind = match.m_i32Kind;
  match.Reset(false);
  match.m_i32Kind = keptKind;

  StringList entries(m_pAllocator);
  StringList codes(m_pAllocator);
  if (!SplitLookupText(text, entries, codes)) {
    SetStatus(kProcessorLimitReached);
    return;
  }
  if (entries.GetCount() == 0) return;
  const StringList::Node* firstEntry = entries.GetHead();
  const StringList::Node* firstCode = codes.GetHead();
  match.m_usText.AssignOrClear(firstEntry->text);
  std::int32_t flags = ParsePostalCodeFlags(firstCode->text);
  if (m_eCountry == Country::kFRA && (flags & 0x41) == 1) flags &= ~0x1;
  m_i32PostalCodeFlags = flags;
  // The record's attribute flags go with the match state, so that a saved
  // state still tells what kind of record it was matched against.
  m_matchState.m_ui32ReferenceKind = static_cast<std::uint32_t>(flags);
  if ((flags & 3) == 2) m_bPostalFlag2 = 1;
  if ((flags & 0x41) == 1) m_bPostalFlag1 = 1;

  UniString qualifier(m_pAllocator);
  const UniString underscore =
      UniString::ConstructFromUnitsCountedWithAllocator(m_pAllocator, u"_", 1);
  if (!match.m_usText.SplitAtString(underscore, m_usReferencePostalCode, qualifier)) {
    m_usReferencePostalCode.AssignOrClear(match.m_usText);
    EmptyText(qualifier);
  }
  m_matchState.m_i32OutcomeFlags |= 0x20;
  match.m_bReferenceValue = 1;
  match.m_i32OriginCode = 4;

  if (match.m_usText.StartsWithAscii("#") &&
      (m_eCountry == Country::kKOR || m_candidateSets.m_bExtendedArchive != 0)) {
    if (m_eCountry == Country::kKOR && m_candidateSets.m_bExtendedArchive == 0) {
      match.m_i32Score = 0;
      match.m_i32Kind = 3;
      match.m_i32Quality = 3;
      return;
    }
    match.m_usText.KeepRight(static_cast<std::int32_t>(match.m_usText.GetCharLength()) - 1);
    if (m_usReferencePostalCode.StartsWithAscii("#")) {
      m_usReferencePostalCode.KeepRight(
          static_cast<std::int32_t>(m_usReferencePostalCode.GetCharLength()) - 1);
    }
    match.m_i32ArchiveCode = 15;
  }

  const UniString& r = m_usReferencePostalCode;
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  // The string comparer sees "M11AE" and "M1 1AE" as different codes; the
  // postal-code comparer reads codes as people type them (blanks and hyphens
  // do not count, swapped digits are forgiven). A code scores what the
  // better of the two sees, so no score of the string comparer falls.
  // `plain` keeps the string comparer's own score: it alone decides whether
  // the leading zeros are put back, since the postal-code comparer rates
  // "123" against "00123" high although only the padded code is the same.
  const bool lowered = (m_ui32DatabaseOptions & 0x2) != 0;
  auto lower = [lowered](std::int32_t v) { return !lowered ? v : v > 50000 ? v - 50000 : 0; };
  auto codeScore = [&](const UniString& a, const UniString& b, std::int32_t& plain) {
    plain = m_matchingLibrary.CompareStrings(kMatcher16, a, b, 1);
    return std::max(plain, m_matchingLibrary.ComparePostalCodes(a, b));
  };
  // The same, both scores lowered by the database's option.
  auto loweredCodeScore = [&](const UniString& a, const UniString& b, std::int32_t& plain) {
    const std::int32_t v = lower(codeScore(a, b, plain));
    plain = lower(plain);
    return v;
  };
  auto link = [&](std::uint64_t column) {
    LinkElementMatchToInput(match, kLookupTermRow, static_cast<std::int64_t>(column));
  };
  std::int32_t best = 0;
  InputTermRow& terms = m_inputTermRows[kLookupTermRow];
  for (std::uint64_t i = 0; i < terms.Count(); ++i) {
    InputTerm& input = terms[i];
    const UniString& k = NormalizedText(input);
    const UniString& t = TermText(input);
    if (k.IsEmpty()) continue;
    const std::uint32_t kLength = k.GetCharLength();
    const std::uint32_t rLength = r.GetCharLength();
    std::int32_t s = 0;
    std::int32_t plain = -1;
    if (SameUnits(k, r) || SameUnits(t, r)) {
      s = kExactScore;
    } else if (ScoreReferenceElement(input, s, qualifier)) {
      // The country settled the score.
    } else if ((m_ui32CountryOptions & 0x40000) != 0) {
      if (kLength == rLength) s = loweredCodeScore(k, r, plain);
    } else if (fast) {
      s = codeScore(k, r, plain);
      if (s < kExactScore && kLength + 1 < m_bPostalCodeLength && !r.StartsWith(k)) {
        const std::int64_t s2 = m_matchingLibrary.CompareStrings(kMatcher16, k, r, m_eProcessMode);
        s = static_cast<std::int32_t>(k.FirstCodePoint() == r.FirstCodePoint()
                                          ? (9 * static_cast<std::int64_t>(s) + s2) / 10
                                          : (3 * static_cast<std::int64_t>(s) + s2) / 4);
      }
    } else if (kLength > rLength && (k.StartsWith(r) || k.EndsWith(r))) {
      s = rLength == m_bPostalCodeLength ? kContainedFullLength : kContained;
    } else {
      s = loweredCodeScore(k, r, plain);
    }
    if (s > best) {
      best = s;
      link(i);
    }
    if (!fast && (plain < 0 ? s : plain) <= 599999 && r.StartsWithAscii("0") && rLength > kLength) {
      UniString padded(m_pAllocator);
      for (std::uint32_t n = kLength; n < rLength; ++n) padded.AppendAscii("0");
      padded.Append(k);
      const std::int32_t zeros = m_matchingLibrary.CompareStrings(kMatcher16, r, padded, 1);
      if (zeros > best) {
        best = zeros;
        link(i);
      }
    }
    if (best >= kContainedFullLength) continue;
    const StringList::Node* entry = firstEntry->next;
    for (const StringList::Node* code = firstCode->next;
         code != nullptr && entry != nullptr && CodeChar(code->text, 0) == u'A';
         code = code->next, entry = entry->next) {
      UniString alternative(m_pAllocator, entry->text);
      ToUpperIfLower(alternative);
      alternative.RemoveCodePoint(u'_');
      if (SameUnits(alternative, t)) {
        link(i);
        match.m_i32Score = kAlternativeScore;
        match.m_i32TakenOver = 1;
        match.m_i32Index = static_cast<std::int32_t>(lookupId);
        AlternativeQuality(code->text, match.m_i32Quality);
        match.m_i32Kind = 4;
        m_usReferencePostalCode.AssignOrClear(alternative);
      } else if (alternative.GetCharLength() < t.GetCharLength()) {
        UniString stripped(m_pAllocator, t);
        while (stripped.GetCharLength() > alternative.GetCharLength() &&
               stripped.StartsWithAscii("0")) {
          stripped.KeepRight(static_cast<std::int32_t>(stripped.GetCharLength()) - 1);
        }
        if (SameUnits(stripped, alternative)) best = kZeroStrippedAlternative;
      }
    }
  }

  if (best == 0 && (m_ui32CountryOptions & 0x40000) != 0 && match.m_i32Kind != 0) {
    match.m_i32OriginCode = 0;
    match.m_i32Index = static_cast<std::int32_t>(lookupId);
  } else if (match.m_i32Score != kAlternativeScore) {
    const UniString kept(m_pAllocator, match.m_usText);
    SetElementMatchScore(match, kTermPostalCode, best, kept,
                         static_cast<std::int32_t>(lookupId));
    match.ClassifyScore(false);
  }

  if ((flags & 0x40) != 0) m_bPostalFlag40 = 1;
  if (match.m_i32Quality > 9 &&
      (m_postalQualifierMatch.m_i32Quality == 0 || m_postalQualifierMatch.m_i32Quality >= 10)) {
    const auto id = static_cast<std::uint32_t>(match.m_i32Index);
    if (!IsIdListed(id)) m_highQualityIds.Append(&id);
  }
  if (match.m_i32Kind > m_i32HighestPostalKind) m_i32HighestPostalKind = match.m_i32Kind;
  if (!qualifier.IsEmpty() && match.m_pInputTerm != nullptr) {
    AdjustReferenceScore(*match.m_pInputTerm, qualifier, lookupId);
  }
  if (match.m_i32Quality == 13) {
    m_ui32OutcomeFlags |= static_cast<std::uint32_t>(flags);
    m_ui32OutcomeFlagsTwin |= static_cast<std::uint32_t>(flags);
    m_perfectPostalCodeMatch.Assign(match);
    m_pGroupStore->m_ui64FirstListWeight = GroupLimitBase();
    m_pGroupStore->m_ui64IdRecordWeight = 4 * GroupLimitBase();
    if ((m_ui32OutcomeFlags & 0x1) != 0) m_ui32DatabaseOptions |= 0x4;
  } else if (m_perfectPostalCodeMatch.m_i32Index == -1) {
    const int row = fast ? 1 : 0;
    if (4 * GroupLimitBase() < m_pGroupStore->m_ui64FirstListWeight &&
        best > ElementScoreLimits[row][kTermPostalCode]) {
      m_pGroupStore->m_ui64FirstListWeight = 4 * GroupLimitBase();
      m_pGroupStore->m_ui64IdRecordWeight = 12 * GroupLimitBase();
    }
  }
}

}  // namespace QV
