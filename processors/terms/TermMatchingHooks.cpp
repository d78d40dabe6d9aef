// The base bodies of the term-matching hooks, the stand-ins of the processor
// steps that the term matching calls, and the reads of lookup texts.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermTextRoles.h"
#include "refdata/LookupString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

std::int32_t CountryProcessor::ScoreElementTexts(std::int64_t kind, std::int64_t code,
                                                 const UniString& a, const UniString& b,
                                                 std::int32_t flag) {
  return ScoreTextPair(kind, code, a, b, flag != 0);
}

void CountryProcessor::NoteQualifierMatch(SearchTerm& /*term*/, std::int64_t /*column*/,
                                          bool /*equal*/) {}

bool CountryProcessor::PresetProvinceTerm(SearchTerm& /*term*/, const UniString& /*value*/) {
  return false;
}

void CountryProcessor::SplitStreetDescriptorWords(UniString& first, UniString& second,
                                                  const UniString& text, std::int64_t kind) {
  StreetDescriptorWords(first, second, text, kind, false, false, false);
}

// The combined forms of a term's text and its variant text are its
// variant pattern "NAME^VARIANT^" ("NAME^^" without a variant) and, for
// non-Latin texts, the key of the same form: the short-form pattern of the
// term, padded to align the word counts.
void CountryProcessor::ComposeVariantTexts(SearchTerm& term, UniString& variant) {
  ProvinceWordPattern(term, variant, true);
}

// The street scorer: 1,000,000 at once for equal normalised keys (or the
// term's key equal to the input's full text), else the key or native-key
// measures less their penalty.
std::int32_t CountryProcessor::ScoreTermAgainstInputTerm(SearchTerm& term, InputTerm& input,
                                                         MatchFlags& detail) {
  return ScoreStreetTerm(term, input, detail);
}

// The street matcher is the input-term linking of Latin terms at level 1:
// with `sameLevel` only the input terms of level 1 are tried, else only the
// others.
void CountryProcessor::MatchStreetTerm(SearchTerm& term, std::int64_t row, std::int32_t minimum,
                                       bool sameLevel) {
  ScoreSearchTermAgainstInput(term, row, 0, minimum, sameLevel ? 1 : 0, 1);
}

void CountryProcessor::AdjustScoreByQualifier(std::int32_t& score, const UniString& text,
                                              const UniString& qualifier) {
  ScoreInitials(score, text, qualifier);
}

void CountryProcessor::ResetAreaMatches() {
  for (std::uint64_t r = 0; r < m_matchState.m_rows.Count(); ++r) {
    for (const std::int64_t k : {kTermLocality, kTermProvince}) {
      ElementMatch& match = m_matchState.m_rows[r].m_aMatches[k];
      const std::int32_t kind = match.m_i32Kind;
      match.Reset(false);
      if (m_bKeepAreaMatchKinds != 0) match.m_i32Kind = kind;
    }
  }
}

// A deeper locality or the province contradicts the level-1 locality when it
// is matched and holds only candidates the level-1 match does not.
bool CountryProcessor::IsLocalityMatchConclusive() const {
  const ElementMatch* locality = m_matchState.MatchAt(0, kTermLocality);
  if (locality == nullptr || locality->m_i32Quality != 13) return false;
  auto contradicts = [&](const ElementMatch* other) {
    return other != nullptr && other->m_i32Kind != 0 && !other->m_bsCandidates.IsEmpty() &&
           !locality->m_bsCandidates.IsEmpty() &&
           !other->m_bsCandidates.Intersects(locality->m_bsCandidates);
  };
  for (std::uint64_t r = 1; r < m_matchState.m_rows.Count(); ++r) {
    if (contradicts(&m_matchState.m_rows[r].m_aMatches[kTermLocality])) return false;
  }
  return !contradicts(m_matchState.MatchAt(0, kTermProvince));
}

// An area match keeps the origin its lookup code gave it only while the
// lookup flag of its level is set (0x40, 0x200, 0x400 for localities of
// level 1, 2 and deeper; 0x80 for provinces) and something was matched
// (quality code above 0); otherwise it tells no origin.
void CountryProcessor::SettleAreaMatchOrigins() {
  const std::int32_t flags = m_matchState.m_i32OutcomeFlags;
  for (std::uint64_t r = 0; r < m_matchState.m_rows.Count(); ++r) {
    const std::int32_t localityBit = r == 0 ? 0x40 : (r == 1 ? 0x200 : 0x400);
    ElementMatch& locality = m_matchState.m_rows[r].m_aMatches[kTermLocality];
    if ((flags & localityBit) == 0 || locality.m_i32Quality == 0) locality.m_i32OriginCode = 0;
    ElementMatch& province = m_matchState.m_rows[r].m_aMatches[kTermProvince];
    if ((flags & 0x80) == 0 || province.m_i32Quality == 0) province.m_i32OriginCode = 0;
  }
}

// Postal-code texts are single-byte text whatever the data declares. An id
// past the postal-code table names no postal code (the place-only step
// hands over the id of an area entry, which need not be one) and gives no
// text.
bool CountryProcessor::ReadPostalCodeText(std::uint32_t lookupId, UniString& text) {
  if (!HasReferenceTables()) return false;
  const ArrayView<LookupSlot> slots = m_referenceFile->View<LookupSlot>(15);
  if (lookupId > slots.GetNumberOfElements()) return false;
  text = ReadLookupString(m_pAllocator, m_referenceTables.cache, slots,
                          m_referenceFile->View<std::uint8_t>(10), lookupId, kCharsetLatin1);
  return true;
}

bool CountryProcessor::ReadLocalityText(std::uint32_t lookupId, UniString& text) {
  if (!HasReferenceTables()) return false;
  text = ReadLookupString(m_pAllocator, m_referenceTables.cache,
                          m_referenceFile->View<LookupSlot>(13),
                          m_referenceFile->View<std::uint8_t>(10), lookupId,
                          m_referenceFile->GetTextEncoding());
  return true;
}

}  // namespace QV
