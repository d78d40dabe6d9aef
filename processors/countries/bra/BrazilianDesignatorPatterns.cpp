// Designators of planned Brazilian districts ("QUADRA 10", "CONJUNTO A",
// "LOTE 5", "SETOR B") read into the two pattern texts of the terms, and
// the district written on a street's own line read as the end of that
// street's name.

#include "processors/countries/bra/CountryProcessorBRA.h"

#include "processors/countries/bra/BrazilianRuleTexts.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/SearchTerm.h"
#include "processors/terms/TermTextRoles.h"
#include "refdata/IdSet.h"

namespace QV {
namespace {

// The element type of a locality name for the element normaliser.
constexpr std::int32_t kLocalityNameType = 16;
// The most locality entries whose reading into a street one call tracks.
constexpr std::uint64_t kMaxReadLocalities = 64;

bool HoldsBlank(const UniString& text) { return text.FindChar(u' ', 0) >= 0; }

}  // namespace

void CountryProcessorBRA::AddInputTermPatterns(InputTerm& term, std::int64_t row) {
  if (row != kTermStreet && row != kTermBuilding && row != kTermSubBuilding) return;
  const UniString& words = NormalizedKey(term);
  if (!HoldsBlank(words)) return;
  m_wordContext.ExtractNumbers(words, term.m_usPattern1, term.m_usPattern2);
}

void CountryProcessorBRA::AddSearchTermPatterns(SearchTerm& term) {
  const UniString& main = NormalizedText(term);
  if (!HoldsBlank(main)) return;
  m_wordContext.ExtractNumbers(main, term.m_usPattern1, term.m_usPattern2);
}

UniString CountryProcessorBRA::LocalityLookupKey(const UniString& text) const {
  UniString key(m_pAllocator);
  UniString value(m_pAllocator, text);
  m_elementNormalizer.NormalizeField(key, value, kLocalityNameType);
  return key;
}

void CountryProcessorBRA::ReviseCandidateLocalities(CandidateRecord& c) {
  RegroupLocalitiesByOrigin(c);
  const std::uint64_t localities = c.GetLocalityCount();
  if (localities <= 2) return;

  const bool reference = HasReferenceTables();
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  bool cityKnown = false;
  if (reference) {
    UniString city(m_pAllocator);
    const std::uint64_t l1 = c.FindLocalityEntryByLevel(0x1, false);
    if (l1 < localities) c.GetLocalityText(l1, city, false);
    UniString key = LocalityLookupKey(city);
    cityKnown = !key.IsEmpty() && ids.LoadKind(key, 1);
  }

  // The localities read into the copy's street: their own list, so that a
  // real origin position stays what it is.
  bool taken[kMaxReadLocalities] = {};
  CandidateRecord* copy = nullptr;
  const std::uint64_t streets = c.GetStreetCount();
  for (std::uint64_t i = 0; i < streets; ++i) {
    if (c.GetStreetPartCount(i) != 0 || HasTokenInfoMark(c.GetStreetTokenInfo3(i))) continue;
    for (std::uint64_t j = 0; j < localities && j < kMaxReadLocalities; ++j) {
      if (c.GetLocalityLevel(j) != 2 || HasTokenInfoMark(c.GetLocalityTokenInfo3(j)) ||
          c.GetLocalityTokenInfo1(j) != c.GetStreetTokenInfo1(i)) {
        continue;
      }
      UniString t(m_pAllocator);
      c.GetLocalityText(j, t, false);
      if (copy == nullptr) {
        // Each copy is walked by the candidate loop and may be revised in
        // turn: like every other copy, it is made only within the limit.
        if (!IsCandidateCountWithinLimit()) return;
        copy = &m_candidates.AppendCopy(c);
      }
      copy->ComposeStreetText(i, t, false);
      taken[j] = true;
      if (cityKnown) {
        UniString key = LocalityLookupKey(t);
        if (key.IsEmpty() || !ids.LoadKind(key, 2) || !ids.FindFirstCommon(1, 2)) c.m_bActive = 0;
      }
    }
  }
  if (copy == nullptr) return;
  // The higher index first, so that the lower ones still name their entry.
  for (std::uint64_t j = localities; j-- > 0;) {
    if (j < kMaxReadLocalities && taken[j]) copy->RemoveLocalityEntry(j);
  }
}

}  // namespace QV
