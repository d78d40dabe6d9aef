// British reference lookups: keys of the marker form skipped when their
// text was already looked up, a postcode that found nothing searched again
// under its sector and district with a wildcard, and whether the result set
// stands or the search must be widened; a strong postcode match searches
// its postcode again before the conflict check.

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/terms/TermTextRoles.h"
#include "words/ProcessorToken.h"

namespace QV {
namespace {

constexpr char16_t kSectionMark = 0xA7;  // '§'

bool EndsWithMarker(const UniString& key) {
  const std::uint32_t n = key.GetUnitLength();
  if (n == 0) return false;
  const char16_t last = key.GetUnits()[n - 1];
  return last == u'$' || last == kSectionMark;
}

// The first n characters of `text` followed by the wildcard '_'.
UniString WildcardPattern(const UniString& text, std::int32_t n) {
  UniString pattern = UniString::ConstructFirstChars(text, n);
  pattern.AppendCodePoint(u'_');
  return pattern;
}

}  // namespace

bool CountryProcessorGBR::SkipsSearchKey(const UniString& key, const UniString& text) const {
  if (!EndsWithMarker(key)) return false;
  UniString sought(m_pAllocator, text);
  sought.Append(UniString::ConstructFirstChars(key, static_cast<std::int32_t>(key.GetCharLength()) - 1));
  return WasKeyLookedUp(sought);
}

template <typename Find>
bool CountryProcessorGBR::WildcardKeyFallback(const UniString& text, Find find) const {
  const std::uint32_t length = text.GetCharLength();
  if (length < 7) return false;
  if (length >= 8 && find(WildcardPattern(text, 6))) return true;
  return find(WildcardPattern(text, 5));
}

bool CountryProcessorGBR::SearchKeyFallback(ProcessorToken& token, const UniString& key,
                                            std::uint32_t a, std::uint32_t b, bool alternate) {
  if (m_ui16ReferenceVersion >= 6) return false;
  return WildcardKeyFallback(token.m_usText, [&](const UniString& pattern) {
    ProcessorToken tried(m_pAllocator, token);
    tried.m_usText.AssignOrClear(pattern);
    return AddKeyGroup(tried, key, a, b, 1, false, false, alternate);
  });
}

bool CountryProcessorGBR::CompletionKeyFallback(ProcessorToken& prefix, const UniString& key,
                                                std::uint32_t a, std::uint32_t b) {
  return WildcardKeyFallback(prefix.m_usText, [&](const UniString& pattern) {
    return m_referenceIdSearch.AddCompletionKeyGroup(pattern, key, a, b, true);
  });
}

bool CountryProcessorGBR::AcceptsResultSet() {
  const std::uint64_t records = RankedStateCount();
  if (records == 0) return true;
  bool stopped = false;
  for (std::uint64_t i = 0; i < records && !stopped; ++i) {
    const MatchState& m = m_matchStates[i];
    const ElementResult& number = m.m_aResults[0];
    const std::int32_t postal = m.m_emPostalCode.m_i32Quality;
    const ElementMatch* street = m.MatchAt(0, kTermStreet);
    const ElementMatch* building = m.MatchAt(0, kTermBuilding);
    const ElementMatch* locality = m.MatchAt(0, kTermLocality);
    if (number.m_i32Kind == 2 || number.m_i32Quality == 8) {
      stopped = true;
    } else if (number.m_i32Kind == 3 && postal == 7) {
      stopped = true;
    } else if (postal == 7 && building != nullptr && building->m_i32Kind == 2) {
      stopped = true;
    } else if (street != nullptr && street->m_i32Kind == 3) {
      return true;
    } else if (postal == 8 || postal == 13 ||
               (locality != nullptr && locality->m_i32Quality == 13)) {
      return false;
    }
  }
  if (!stopped) return true;
  m_bGbrAreFlag = 0;
  // The widening pass runs once per address: a second stop finds nothing
  // new for it.
  if (m_bResultSetWidened == 0) {
    m_bResultSetWidened = 1;
    SearchResultsAgain(500);
  }
  return true;
}

bool CountryProcessorGBR::HasAreaInput() const {
  const auto longer = [this](std::int64_t row, std::uint32_t than) {
    const InputTermRow& terms = m_inputTermRows[row];
    for (std::uint64_t i = 0; i < terms.Count(); ++i) {
      if (FullText(terms[i]).GetCharLength() > than) return true;
    }
    return false;
  };
  return longer(kTermLocality, 2) || longer(kTermPostalCode, 3);
}

// ---- Slot overrides of the reference search ----------------------------------

bool CountryProcessorGBR::ComparesResultsA(const ProcessorToken& key, const UniString& scopeKey) {
  return SkipsSearchKey(key.m_usText, scopeKey);
}

bool CountryProcessorGBR::ComparesResultsB(ProcessorToken& token, const UniString& scopeKey,
                                                  std::uint32_t scopeId, std::uint32_t scopeCount,
                                                  bool alternate) {
  return SearchKeyFallback(token, scopeKey, scopeId, scopeCount, alternate);
}

bool CountryProcessorGBR::ComparesResultsC(ProcessorToken& prefix, const UniString& scopeKey,
                                                  std::uint32_t scopeId, std::uint32_t scopeCount) {
  return CompletionKeyFallback(prefix, scopeKey, scopeId, scopeCount);
}

bool CountryProcessorGBR::ResearchPostalCode(std::uint64_t value) {
  if (m_matchState.m_emPostalCode.m_i32Score <= 900000) return false;
  SearchPostalCodeKeys(value, 1, 1, 0);
  if (HasNoAcceptableCandidate(false)) SearchPostalCodeKeys(value, 0, 1, 0);
  if (HasNoAcceptableCandidate(false)) DropConflictingElementMatches();
  return true;
}

bool CountryProcessorGBR::DropsResult() { return !AcceptsResultSet(); }

bool CountryProcessorGBR::IgnoresSnapshot(std::uint64_t ids) { return ResearchPostalCode(ids); }

// The run stores this answer as its flag before the search: the British
// flag says whether the input names an area at all.
bool CountryProcessorGBR::SummariseTerms() { return HasAreaInput(); }

}  // namespace QV
