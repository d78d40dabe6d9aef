// The candidate rule that checks a candidate's localities against its one
// postal code: a level-2 locality that the postal code confirms on the
// postal code's own line becomes level 1, and a locality text whose leading
// words name a locality of the postal code is rewritten to that name.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CandidateRuleTexts.h"
#include "processors/terms/TermBase.h"
#include "processors/search/WordPairMatcher.h"

namespace QV {

using namespace RuleTexts;

namespace {

constexpr std::uint32_t kPostalCodeLocalityBit = 24;  // set 0
// The longest locality key compared with the word index.
constexpr std::int32_t kMaxLocalityKey = 21;

// The reference key form of a locality text: the form the reference
// search gives its locality keys (upper-cased, letters, digits and blanks
// only), with the blanks removed.
UniString ReferenceKeyOf(const UniString& text) {
  UniString key(text);
  ToUpperIfLower(key);
  key.ApplyFilterPass(0);
  key.RemoveCodePoint(u' ');
  return key;
}

bool IsIndexKeyLength(const UniString& key) {
  return key.GetCharLength() >= 6 && key.GetCharLength() <= 28;
}

}  // namespace

bool CountryProcessor::RulePostalCodeLocality(CandidateRecord& candidate, std::uint64_t l1,
                                              std::uint64_t l2, std::uint64_t p1) {
  if (IsRuleBlocked(candidate, kPostalCodeLocalityBit, 0)) return false;
  if (!HasReferenceTables() || candidate.postalCodeEntries.Count() == 0) return false;
  const std::uint64_t localities = candidate.localityEntries.Count();
  const bool hasL1 = l1 < localities;
  const bool hasL2 = l2 < localities;

  WordPairMatcher matcher(m_pAllocator, m_referenceTables);
  UniString postal(m_pAllocator);
  candidate.GetPostalCodeText(0, postal);
  if (HasWhiteSpace(postal)) postal.RemoveCodePoint(u' ');
  ToUpperIfLower(postal);
  matcher.SetFirstWord(postal);

  const EntryFields& code = candidate.postalCodeEntries.At(0).fields;
  if (hasL2) {
    const EntryFields& locality = candidate.localityEntries.At(l2).fields;
    // The postal-code index holds whole postal codes only, so a hit is one
    // of the full length without dropped characters.
    if ((code.token3 == 1 || code.token3 == 4) && code.token3 == locality.token3 &&
        code.token1 == locality.token1 && matcher.FirstHit().info.recordNumber != 0) {
      UniString text(m_pAllocator);
      candidate.GetLocalityText(l2, text, false);
      bool confirmed = matcher.Intersect(ReferenceKeyOf(text));
      if (!confirmed && HoldsText(candidate.GetLocalityElementList(l2, 6))) {
        confirmed = matcher.Intersect(WithoutBlanks(candidate.GetLocalityElementList(l2, 1).JoinText()));
      }
      if (confirmed) {
        CandidateRecord& copy = AppendRuleCopy(candidate, kPostalCodeLocalityBit, 0);
        candidate.m_bActive = 0;
        copy.SetLocalityLevel(l2, 1);
        if (hasL1) copy.SetLocalityLevel(l1, 2);
        return ApplyCandidateRulesGuarded(copy);
      }
    }
  }

  // Each locality that exists is tried in turn until one decides.
  for (const std::uint64_t l : {hasL1 ? l1 : l2, hasL1 ? l2 : std::uint64_t{255}}) {
    if (l >= localities) continue;
    int result = 0;
    MatchLocalityToPostalCode(candidate, l, matcher, 1, result);
    if (result != 0) return result == 1;
  }
  if (p1 >= candidate.provinceEntries.Count()) return false;
  UniString province = candidate.GetProvinceElementList(p1, 3).JoinText();
  if (province.IsEmpty()) province = candidate.GetProvinceElementList(p1, 0).JoinText();
  UniString accumulated(m_pAllocator);
  std::uint8_t stop = 0;
  return ApplyPostalCodeLocalityMatch(candidate, accumulated, stop, matcher,
                                      WithoutBlanks(province), province, 0, p1);
}

void CountryProcessor::MatchLocalityToPostalCode(CandidateRecord& candidate,
                                                 std::uint64_t locality, WordPairMatcher& matcher,
                                                 std::int32_t mode, int& result) {
  result = 0;
  UniString text(m_pAllocator);
  candidate.GetLocalityText(locality, text, false);
  UniString key = ReferenceKeyOf(text);
  if (static_cast<std::int32_t>(key.GetCharLength()) > kMaxLocalityKey) key.Truncate(kMaxLocalityKey);
  // A locality that the index knows, or that the postal code links, is
  // consistent as it stands.
  if (IsIndexKeyLength(key) && IsWordIndexKey(key)) {
    result = -1;
    return;
  }
  key.ApplyFilterPass(11);
  if ((IsIndexKeyLength(key) && IsWordIndexKey(key)) || matcher.Intersect(key)) {
    result = -1;
    return;
  }
  UniString accumulated(m_pAllocator);
  UniString rest(text);
  // Every round takes one word off the rest, so the walk ends.
  do {
    accumulated = JoinedWithBlank(accumulated, UniString::TakeFirstWord(rest));
    UniString wordKey(accumulated);
    ToUpperIfLower(wordKey);
    wordKey.RemoveCodePoint(u' ');
    std::uint8_t stop = 0;
    if (ApplyPostalCodeLocalityMatch(candidate, accumulated, stop, matcher, wordKey, rest, mode)) {
      result = 1;
      return;
    }
    if (stop != 0) {
      result = -1;
      return;
    }
  } while (HasWhiteSpace(rest));
}

bool CountryProcessor::ApplyPostalCodeLocalityMatch(CandidateRecord& candidate,
                                                    UniString& accumulated, std::uint8_t& stop,
                                                    WordPairMatcher& matcher, const UniString& key,
                                                    const UniString& text, std::int32_t mode,
                                                    std::uint64_t readProvince) {
  if (!matcher.Intersect(key)) return false;
  // The shared ids come from the postal code's linked ids, in host order.
  const CandidateSet& shared = matcher.Result();
  for (std::uint64_t i = 0; i < shared.ids.Count(); ++i) {
    const std::uint32_t id = shared.ids[i];
    std::int32_t level = 0;
    std::int32_t type = 0;
    if (!MatchLookupEntryName(text, id, level, type)) continue;
    if (level > 3) return false;
    if (type != 5) continue;

    CandidateRecord& copy = AppendRuleCopy(candidate, kPostalCodeLocalityBit, 0);
    const std::uint32_t mask = level == 0 ? 0x1u : level == 1 ? 0x2u : 0x4u;
    std::uint64_t x = candidate.FindLocalityEntryByLevel(mask, false);
    if (x >= copy.localityEntries.Count()) x = copy.AddLocalityEntry(mask | 0x40);
    if (copy.localityEntries.At(x).fields.token3 == 32 || mode == 2) {
      copy.m_aui32ChangeFlags[0] |= level == 0 ? 0x4u : 0x8u;
    }
    if (level == 0 && mode == 2 && !accumulated.IsEmpty()) {
      const std::uint64_t second = copy.FindLocalityEntryByLevel(0x2, false);
      if (second < copy.localityEntries.Count()) {
        copy.ClearLocalityEntry(second);
        copy.SetLocalityElementListText(second, 1, accumulated);
        EmptyText(accumulated);
      }
    }
    if (accumulated.IsEmpty()) copy.GetLocalityText(x, accumulated, false);
    copy.ClearLocalityEntry(x);
    copy.SetLocalityElementListText(x, 1, text);
    // The words now read as the town are not also the province: a complete
    // text's "MANCHESTER M1 7ED", also read as the county of that name, must
    // not come back with a province typed and corrected.
    if (readProvince < copy.provinceEntries.Count()) copy.DropProvinceEntry(readProvince);
    std::int32_t otherLevel = 0;
    std::int32_t otherType = 0;
    if (MatchLookupEntryName(accumulated, id, otherLevel, otherType)) {
      if (otherType == 5) {
        copy.AddLocality(accumulated, copy.localityEntries.At(x).fields.token1);
      } else if (otherType == 6 && copy.provinceEntries.Count() == 0) {
        const std::uint64_t p = copy.AddProvinceEntry(0x41);
        copy.SetProvinceElementListText(p, 3, accumulated);
      }
    } else if (MatchLookupToRecord(copy, accumulated, level, type)) {
      candidate.m_bActive = 0;
    }
    stop = 1;
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

bool CountryProcessor::MatchLookupEntryName(const UniString& text, std::uint32_t id,
                                            std::int32_t& level, std::int32_t& type) {
  std::uint64_t valueLevel = 0;
  std::uint64_t kind = 0;
  if (!FindTextInLookupValues(text, id, valueLevel, kind)) return false;
  level = static_cast<std::int32_t>(valueLevel);
  type = static_cast<std::int32_t>(kind);
  return true;
}

bool CountryProcessor::MatchLookupToRecord(CandidateRecord& copy, const UniString& text,
                                           std::int32_t level, std::int32_t type) {
  if (!HasReferenceTables() || text.IsEmpty()) return false;
  // The lookup ids that the text's key posts, in order; the first whose
  // values name the text places it.
  WordPairMatcher words(m_pAllocator, m_referenceTables);
  words.SetSecondWord(ReferenceKeyOf(text));
  const WordHit& hit = words.SecondHit();
  if (hit.info.recordNumber == 0) return false;
  for (std::uint64_t i = 0; i < hit.ids.Count(); ++i) {
    std::uint64_t found = 0;
    std::uint64_t kind = 0;
    if (!FindTextInLookupValues(text, hit.Id(i), found, kind)) continue;
    // The caller has just filled that level and type.
    if (static_cast<std::int32_t>(found) == level && static_cast<std::int32_t>(kind) == type) {
      continue;
    }
    const std::uint32_t mask = std::uint32_t{1} << found;
    if (kind == kTermLocality) {
      std::uint64_t x = copy.FindLocalityEntryByLevel(mask, false);
      if (x >= copy.localityEntries.Count()) {
        x = copy.AddLocalityEntry(mask | 0x40);
      } else {
        copy.ClearLocalityEntry(x);
      }
      copy.SetLocalityElementListText(x, 1, text);
      return true;
    }
    // A province is added only where the copy has none at that level.
    if (kind == kTermProvince &&
        copy.FindProvinceEntryByLevel(mask, false) >= copy.provinceEntries.Count()) {
      copy.SetProvinceElementListText(copy.AddProvinceEntry(mask | 0x40), 3, text);
      return true;
    }
  }
  return false;
}

}  // namespace QV
