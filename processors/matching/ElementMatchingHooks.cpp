// The country questions of the element matching: partial postal-code
// scores, the postal-code qualifier match and its penalty, the re-match of
// a delivery-service term with a new text, and the Irish snapshot and
// locality-chain tests.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermTextRoles.h"
#include "refdata/IdSet.h"

namespace QV {
namespace {

// True when two five-character postal codes differ in exactly one of their
// third, fourth and fifth characters (the first two are already equal).
bool PostalCodesDifferInOnePlace(const UniString& a, const UniString& b) {
  int differences = 0;
  for (std::int32_t i = 2; i < 5; ++i) {
    if (a.CodePointAt(i) != b.CodePointAt(i)) ++differences;
  }
  return differences == 1;
}

// True when both texts hold at least `n` characters and their first `n`
// characters are equal.
bool SameLeadingCharacters(const UniString& a, const UniString& b, std::int32_t n) {
  if (a.GetCharLength() < static_cast<std::uint32_t>(n) ||
      b.GetCharLength() < static_cast<std::uint32_t>(n)) {
    return false;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    if (a.CodePointAt(i) != b.CodePointAt(i)) return false;
  }
  return true;
}

}  // namespace

bool CountryProcessor::ScorePostalCodeTerm(InputTerm& input, std::int32_t& score,
                                           const UniString& /*qualifier*/) {
  const UniString& k = NormalizedText(input);
  const UniString& r = m_usReferencePostalCode;
  const std::uint32_t kLength = k.GetCharLength();
  const std::uint32_t rLength = r.GetCharLength();
  switch (m_eCountry) {
    case Country::kTUR:
      if (rLength != 5 || r.FirstCodePoint() == u'0' || !SameLeadingCharacters(k, r, 2)) {
        return false;
      }
      score = kLength == 5 && PostalCodesDifferInOnePlace(k, r) ? 990000 : 900000;
      return true;
    case Country::kIRL:
      if (rLength != 7 || r.FirstCodePoint() == u'0' || !SameLeadingCharacters(k, r, 3)) {
        return false;
      }
      score = r.StartsWith(k) ? 990000 : 900000;
      return true;
    case Country::kKOR:
      if (rLength != 5 || kLength < 6 || m_candidateSets.m_bExtendedArchive != 0) return false;
      score = k.StartsWith(r) ? 990000 : 800000;
      return true;
    default:
      return false;
  }
}

void CountryProcessor::MatchPostalCodeQualifier(InputTerm& input, const UniString& qualifier,
                                                std::uint32_t lookupId) {
  if (m_eCountry != Country::kSAU && m_eCountry != Country::kIRN) return;
  const UniString& own = QualifierText(input);
  ElementMatch& match = m_postalQualifierMatch;
  std::int32_t score = -1;
  if (!own.IsEmpty()) {
    const ElementMatch& postal = m_matchState.m_emPostalCode;
    match.m_i32Kind = 1;
    match.m_i32OriginCode = 2;
    match.m_i64InputTermRow = postal.m_i64InputTermRow;
    match.m_i64InputTermColumn = postal.m_i64InputTermColumn;
    match.m_pInputTerm = postal.m_pInputTerm;
    if (SameUnits(own, qualifier)) score = kExactScore;
  } else if (qualifier.IsEmpty()) {
    score = kExactScore;
  }
  if (score < 0) {
    score = m_matchingLibrary.CompareStrings(kMatcher16, own, qualifier, 1);
    if ((m_ui32DatabaseOptions & 0x2) != 0) SubtractClampedAtZero(score, 50000);
  }
  SetElementMatchScore(match, kTermPostalCode, score, qualifier,
                       static_cast<std::int32_t>(lookupId));
  match.ClassifyScore(false);
}

void CountryProcessor::AdjustQualifierPenalty() {
  if (m_eCountry != Country::kSAU || m_postalQualifierMatch.m_i32Quality != 7) return;
  m_matchState.m_i32Score -= (kExactScore - m_postalQualifierMatch.m_i32Score) / 50;
}

void CountryProcessor::RematchDeliveryServiceTerm(SearchTerm& term, std::int64_t /*unused*/,
                                                  const UniString& text,
                                                  std::int32_t referenceId) {
  auto setTexts = [&] {
    FullText(term).AssignOrClear(text);
    TermText(term).AssignOrClear(text);
  };
  if (!(SameUnits(TermText(term), text) && term.m_i64InputTermRow != -1)) {
    m_matchState.m_i32OutcomeFlags |= 0x10;
    term.Reset();
    setTexts();
    SplitStreetDescriptorWords(PreDescriptor(term), PostDescriptor(term), FullText(term), 1);
    term.ComposeKeys(kTermDeliveryService, m_eCountry);
    term.BuildKeyText();
    const ElementMatch* delivery = m_matchState.MatchAt(0, kTermDeliveryService);
    if (term.m_i64SubKind == 0 && delivery != nullptr && delivery->m_i32Kind != 0) {
      ChooseInputTermForSearchTerm(term, kTermDeliveryService, true, false);
      // A record with flag 0x40 keeps the reference's own text: the input's
      // delivery-service words are not tried for it.
      if (!term.IsLinked() &&
          ((m_ui32ReferenceFlagWord & 0x40) != 0 || !TryDeliveryServiceWords(term))) {
        term.Reset();
        setTexts();
        term.BuildKeyText();
        if (m_inputTermRows[kTermDeliveryService].Count() == 0) {
          LinkSearchTermToInputTerm(term, 999000, -1, -1);
          term.m_i64InputTermRow = kTermDeliveryService;
        } else {
          LinkSearchTermToInputTerm(term, 999000, kTermDeliveryService, 0);
        }
      }
    } else {
      MatchTermWords(term, kTermDeliveryService,
                     GetScoreLimit(kTermDeliveryService, term.m_i64SubKind), true);
    }
  }
  if (term.m_i64SubKind < 0) return;
  ElementMatch* match = EnsureMatchRow(static_cast<std::uint64_t>(term.m_i64SubKind),
                                       kTermDeliveryService);
  if (match == nullptr) return;
  FillElementMatch(*match, term, referenceId);
  match->ClassifyScore(false);
}

// The reference data's delivery-service words tried in turn against the
// delivery-service input terms of the term's level: the first input term
// that holds one takes the term's link (the term keeps its own texts);
// false when no input term holds a listed word.
bool CountryProcessor::TryDeliveryServiceWords(SearchTerm& term) {
  SearchTerm probe(m_pAllocator, m_eCountry, term.m_i64Kind, term.m_i64SubKind);
  if (!ChooseDeliveryServiceWordTerm(probe)) return false;
  LinkSearchTermToInputTerm(term, probe.m_i32Score, probe.m_i64InputTermRow,
                            probe.m_i64InputTermColumn);
  return true;
}

void CountryProcessor::RunIrishSnapshotStep() {
  if (m_eCountry != Country::kIRL) return;
  MarkIrishSnapshots();
  ResolveOrganizationAlternatives();
}

bool CountryProcessor::CheckIrishLocalityChain(const AddressRecord& record) {
  if (m_eCountry != Country::kIRL || !HasReferenceTables()) return false;
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  static constexpr std::uint32_t kLevelFlags[3] = {0x1, 0x2, 0x4};
  static constexpr const char* kPrefixes[3] = {"1_", "2_", "3_"};
  for (int n = 0; n < 3; ++n) {
    const std::uint64_t i = record.FindLocalityEntryByLevel(kLevelFlags[n], true);
    if (i >= record.GetLocalityCount()) return false;
  }
  for (int n = 0; n < 3; ++n) {
    const std::uint64_t i = record.FindLocalityEntryByLevel(kLevelFlags[n], true);
    UniString key(m_pAllocator);
    record.GetLocalityText(i, key, false);
    key.NormalizeForCompare(false);
    key.PrependAsciiN(kPrefixes[n], 2);
    if (!ids.LoadKind(key, n + 1)) return false;
  }
  return ids.FindFirstCommon(1, 2) && ids.FindFirstCommon(1, 3) && ids.FindFirstCommon(2, 3);
}

}  // namespace QV
