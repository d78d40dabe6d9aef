// Brazilian match evaluation: the designators of planned-city addresses
// (blocks and sets written as Roman numerals, digits or letters) and the
// kilometre markers keep apart streets that differ only by one of them,
// in the term links, the term scores, the candidate comparison and the
// checks of the best match.
//
// The texts of a term as these hooks read them (TermTextRoles.h):
//   first text   the entry text          main text  the normalised text
//   word text    the clean text          full text  the working text
//   type word    the leading descriptor, else the trailing one
//   designators  the two pattern texts   number text an input term's own
// The word-set list is the candidate-set store's first- and second-word
// hits: each a text (the token's) and the candidates it came from.

#include "processors/countries/bra/CountryProcessorBRA.h"

#include "processors/countries/bra/BrazilianRuleTexts.h"
#include "processors/matching/ElementScoreTables.h"
#include "processors/ranking/CandidateComparison.h"
#include "processors/ranking/CandidateComparisonReads.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/SearchTerm.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

using namespace BrazilText;

constexpr std::int32_t kStreetStatusPosition = 6;
constexpr std::int32_t kWorse = 3;

const UniString& TypeWord(const TermBase& t) {
  return t.m_usLeadingDescriptor.IsEmpty() ? t.m_usTrailingDescriptor : t.m_usLeadingDescriptor;
}

std::size_t Length(const UniString& t) { return t.GetUnitLength(); }

// Tests the two letters alone, without a following blank, so "KM23" counts as well.
bool StartsWithKm(const Text16& t) { return t.compare(0, 2, u"KM") == 0; }

// The n-th word (from 0) of `t`, empty when it has fewer.
Text16 WordAt(Text16 t, std::size_t n) {
  t = Trim(t);
  for (std::size_t i = 0; i < n && !t.empty(); ++i) {
    CutFirstWord(t);
    t = Trim(t);
  }
  return CutFirstWord(t);
}

// Bit n of a candidate set (bit 0 the least significant of word 0).
bool HasBit(const ZBRL::BitSet& set, std::uint64_t n) {
  // Candidate 37 is bit 5 of word 1. A number beyond the stored words counts as not in the set.
  const std::uint64_t word = n / 32;
  return word < set.WordCount() && (set.Words()[word] >> (n % 32) & 1u) != 0;
}

}  // namespace

// ---- Designators ----------------------------------------------------------------

bool CountryProcessorBRA::DesignatorsEquivalent(const UniString& x, const UniString& y) {
  const Text16 a = Units(x);
  const Text16 b = Units(y);
  if (!a.empty() && !b.empty() && AllDigits(b)) {
    bool ok = false;
    const std::uint32_t roman = x.ParseRomanNumeral(&ok);
    // "IV" equals "4" and "04". Numerals above 20 and numbers of more than two digits do not take
    // part.
    if (ok && roman >= 1 && roman <= 20 && b.size() <= 2) {
      std::uint32_t value = 0;
      // Full-width digits start at 0xFF10 and need their own base to give the same value as ASCII
      // digits.
      for (char16_t u : b) value = value * 10 + (u >= 0xFF10 ? u - 0xFF10 : u - u'0');
      if (value == roman) return true;
    }
  }
  // A single letter stands for a longer designator that begins with it as a word of its own: "A"
  // matches "A 12" but not "AB 12".
  if (a.size() == 1 && b.size() > 2 && b[1] == u' ' && a[0] == b[0]) return true;
  // Blanks in x are ignored when y has none, so "12 A" matches "12A".
  if (HasBlank(a) && !HasBlank(b)) {
    Text16 joined;
    for (char16_t u : a) {
      if (u != u' ') joined += u;
    }
    if (joined == b) return true;
  }
  return false;
}

// Both orders are tried because the rules in DesignatorsEquivalent are one-sided: "4" against "IV"
// matches only after swapping.
bool CountryProcessorBRA::DesignatorsEquivalentEitherWay(const UniString& x, const UniString& y) {
  return Units(x) == Units(y) || DesignatorsEquivalent(x, y) || DesignatorsEquivalent(y, x);
}

// ---- Word-set list --------------------------------------------------------------

template <typename Test>
bool CountryProcessorBRA::AnyWordSetRecord(Test test) const {
  // First-word hits are tested before second-word hits, and the walk ends at the first record that
  // passes.
  const WordHitList* lists[] = {&m_candidateSets.FirstWordHits(),
                                &m_candidateSets.SecondWordHits()};
  for (const WordHitList* list : lists) {
    for (std::uint64_t i = 0; i < list->Count(); ++i) {
      if (test((*list)[i].info)) return true;
    }
  }
  return false;
}

bool CountryProcessorBRA::AnyWordSetRecordShares(const ZBRL::BitSet& candidates,
                                                 bool (*textTest)(const Text16&)) const {
  // One record has to meet both conditions; a shared candidate in one and a fitting text in
  // another do not count.
  return AnyWordSetRecord([&](const HitInfo& info) {
    return info.candidates.Intersects(candidates) && textTest(Units(info.tokenText));
  });
}

bool CountryProcessorBRA::HasWordSetRecords() const {
  return m_candidateSets.FirstWordHits().Count() != 0 ||
         m_candidateSets.SecondWordHits().Count() != 0;
}

// ---- Rating of the best match ----------------------------------------------------

void CountryProcessorBRA::AdjustBestMatchRating() {
  MatchState& m = m_matchState;
  const ElementMatch* locality = m.MatchAt(0, kTermLocality);
  const ElementMatch* street = m.MatchAt(0, kTermStreet);
  if (locality == nullptr || street == nullptr) return;
  if (m.m_emPostalCode.m_i32Quality < 10) return;
  // Quality 8 and values from 10 up pass; 9 does not.
  if (locality->m_i32Quality != 8 && locality->m_i32Quality < 10) return;
  const int row = m_eProcessMode == kProcessFastCompletion ? 1 : 0;
  if (street->m_i32Score > ElementScoreThresholds[row][0]) return;
  const InputTermRow& streets = m_inputTermRows[kTermStreet];
  if (streets.Count() == 0) return;
  // Without a first designator in the first street input term, only a unique single pair
  // qualifies.
  if (streets[0].m_usPattern1.IsEmpty() && m.m_bUniqueSinglePair == 0) return;
  // Both limits work in one direction: a score of 600000 rises to 650000 while 700000 stays, and a
  // mark of 4 drops to 2 while 1 stays.
  if (m.m_i32Score < 650000) m.m_i32Score = 650000;
  if (m.m_i32Mark > 2) m.m_i32Mark = 2;
}

// ---- Term links and scores ------------------------------------------------------

bool CountryProcessorBRA::VetoTermLink(std::int32_t& score, const SearchTerm& s,
                                       const InputTerm& i, bool& stop) {
  stop = false;
  const auto veto = [&]() {
    score = 0;
    stop = true;
    return true;
  };
  // Second designators conflict only when both terms have one; a missing one is no contradiction.
  // This is the only veto that also records a status digit for the street.
  if (!s.m_usPattern2.IsEmpty() && !i.m_usPattern2.IsEmpty() &&
      !DesignatorsEquivalentEitherWay(s.m_usPattern2, i.m_usPattern2)) {
    m_elementStatusCodes.SetDigit1(kStreetStatusPosition, 3);
    return veto();
  }
  const Text16 iMain = Units(NormalizedText(i));
  const Text16 sMain = Units(NormalizedText(s));
  // Despite its name this is a length in text units, not a number of words; the same holds for
  // sFull, so the limits below compare lengths.
  const std::size_t iWords = Length(NormalizedKey(i));
  const std::size_t sFull = Length(FullText(s));
  if (HasWordSetRecords()) {
    // Also true when neither term has a first designator.
    const bool oneDesignator = i.m_usPattern1.IsEmpty() || s.m_usPattern1.IsEmpty();
    if (oneDesignator && WordCount(iMain) != WordCount(sMain) &&
        (iWords + 8 < sFull || sMain.size() < 5)) {
      Text16 rest = Trim(iMain);
      const Text16 first = CutFirstWord(rest);
      rest = Trim(rest);
      // Spares names that begin with a number: input "15 DE NOVEMBRO" against "RUA QUINZE DE
      // NOVEMBRO" differs in word count, but the reference ends with "DE NOVEMBRO", so this check
      // does not veto.
      const bool numberedName = WordCount(iMain) > 2 && !first.empty() && AllDigits(first) &&
                                sMain.size() >= rest.size() &&
                                sMain.compare(sMain.size() - rest.size(), rest.size(), rest) == 0;
      if (!numberedName &&
          AnyWordSetRecordShares(i.m_bsCandidates,
                                 [](const Text16& t) { return !StartsWithKm(t); })) {
        return veto();
      }
    }
    // A short input key against a clearly longer reference, such as 5 against 8 units, is refused
    // when a long word-set text shares a candidate with the input. Scores from 800000 up are
    // exempt.
    if (score <= 799999 && iWords <= 7 && iWords + 2 < sFull &&
        AnyWordSetRecordShares(i.m_bsCandidates, [](const Text16& t) { return t.size() > 8; })) {
      return veto();
    }
    if (i.m_usPattern1.IsEmpty() || s.m_usPattern1.IsEmpty()) {
      // A reference name of up to 4 units cannot stand for an input more than 10 units longer, for
      // example 4 against 15.
      if (!sMain.empty() && sMain.size() <= 4 && sMain.size() + 10 < iMain.size()) return veto();
    }
  }
  const Text16 sWord = Units(NormalizedKey(s));
  const Text16 iWord = Units(NormalizedKey(i));
  // What remains is an input key ending in a digit against a reference key without one. That is
  // vetoed unless the input's number text is filled, or one of the keys is empty.
  if (sWord.empty() || iWord.empty() || !i.m_usNumberText.IsEmpty() || EndsWithDigit(sWord) ||
      !EndsWithDigit(iWord)) {
    return false;
  }
  return veto();
}

void CountryProcessorBRA::AdjustTermScore(SearchTerm& s, InputTerm& i, MatchFlags& details,
                                          std::int32_t& score) {
  const Text16 sMain = Units(NormalizedText(s));
  const Text16 iMain = Units(NormalizedText(i));
  const bool sameType = !TypeWord(s).IsEmpty() && SameUnits(TypeWord(s), TypeWord(i));
  const std::int32_t* v = details.m_ai32Counters;
  // Only middling scores, from 600001 to 849999, are corrected here, and only when the type words
  // are missing or differ.
  if (score > 600000 && details.m_i32Kept == 2 && v[2] < 2 && v[3] < 2 && v[4] < 2 && !sameType &&
      score <= 849999) {
    const Text16 second = WordAt(iMain, 1);
    if (WordAt(iMain, 0) == WordAt(sMain, 0) && !second.empty() && AllDigits(second) &&
        second == WordAt(sMain, 1)) {
      // Equal first words followed by the same number add 120000, capped at 850000: 620000 becomes
      // 740000, and 780000 becomes 850000.
      score = score + 120000 > 850000 ? 850000 : score + 120000;
    }
    // This sees the score after the raise, so a long pair at 700000 that was lifted to 820000
    // survives, while one at 740000 falls to 0.
    if (score <= 799999 && sMain.size() > 20 && iMain.size() > 20) score = 0;
  }
  const Text16 sFirst = Units(TermText(s));
  const Text16 iFirst = Units(TermText(i));
  // A reference that is nothing but a number must not take an input that merely ends in one: "15"
  // against "RUA SETOR 15" scores 0, unless the input has its own number text.
  if (!sFirst.empty() && AllDigits(sFirst) && EndsWithDigit(iFirst) &&
      (iFirst.size() > sFirst.size() + 8 || WordCount(iFirst) > 2) && i.m_usNumberText.IsEmpty()) {
    score = 0;
  }
}

// ---- Candidate comparison and the best match ---------------------------------------

bool CountryProcessorBRA::VetoCandidatePreference(CandidateComparison& f, CandidateComparison& g) {
  using namespace comparison;
  const ElementMatch* fs = Match(f, 0, kTermStreet);
  const ElementMatch* gs = Match(g, 0, kTermStreet);
  const std::int32_t fCode = f.m_pStreetTerm != nullptr ? f.m_pStreetTerm->m_i32RangeCode : 0;
  const std::int32_t gCode = g.m_pStreetTerm != nullptr ? g.m_pStreetTerm->m_i32RangeCode : 0;
  // Equal totals and street quality 13 on both sides leave the text length to decide: true when f
  // has the shorter street text and another reference.
  if (Total(f) == Total(g) && Quality(fs) == 13 && Quality(gs) == 13 && fCode == 0 && gCode == 0 &&
      Length(Text(fs)) < Length(Text(gs)) && !SharesStreetReference(f, g)) {
    const Text16 ft = Upper(Units(Text(fs)));
    const Text16 gt = Upper(Units(Text(gs)));
    const std::size_t km = gt.find(u"KM ", ft.size());
    // When the longer text has a kilometre marker beyond the length of the shorter one, as in
    // "RODOVIA BR 101 KM 23" against "RODOVIA BR 101", the extra length is no reason for a veto.
    const bool markerOnly = km != Text16::npos && ft.find(u"KM ") == Text16::npos;
    if (!markerOnly) return true;
  }
  // g lies inside the input's stretch and is not worse in postal code, locality, street or
  // building. That beats an f outside or near the stretch, or one without a code whose postal code
  // is worse.
  if (g.m_ePostal != kWorse && g.m_eLocality1 != kWorse && g.m_eStreet != kWorse &&
      g.m_eBuilding != kWorse && gCode == 13) {
    if (fCode == 7 || fCode == 4 || (fCode == 0 && f.m_ePostal == kWorse)) return true;
  }
  return false;
}

bool CountryProcessorBRA::SharesStreetReference(const CandidateComparison& f,
                                                const CandidateComparison& g) {
  using namespace comparison;
  // Negative identifiers never count as shared, even when both are equal.
  return f.m_pReference != nullptr && g.m_pReference != nullptr && Id1(f) >= 0 && Id1(f) == Id1(g);
}

// Any number of ranked states other than one asks for more searching, including none. The later
// checks look for weak points in the single state that is left.
bool CountryProcessorBRA::NeedsFurtherSearch() {
  if (RankedStateCount() != 1) return true;
  const MatchState& m = m_matchStates[0];
  const ElementMatch* street = m.MatchAt(0, kTermStreet);
  const std::int32_t c = street != nullptr ? street->m_i32Quality : 0;
  if (street != nullptr && c >= 7 && m_inputTermRows[kTermStreet].Count() != 0 &&
      street->m_i64InputTermRow > 0) {
    return true;
  }
  // Candidate numbers run through m_candidates first and continue in m_addedCandidates, so a
  // number at or past the first count belongs to an added one.
  const bool derived = m.m_stCurrentCandidate >= m_candidates.Count();
  if (street != nullptr && c != 4 && street->m_i32Kind != 0 && c < 10 && derived) return true;
  if (street != nullptr && c == 7 && street->m_pInputTerm != nullptr) {
    const InputTerm& t = *street->m_pInputTerm;
    const Text16 matched = Units(street->m_usText);
    // A matched street without any digit, for an input without a first designator, is too vague to
    // stop on.
    if (!HasDigit(matched) && t.m_usPattern1.IsEmpty()) return true;
    const Text16 first = Units(TermText(t));
    // When the input street ends in a digit, the matched text has to end in one too. This returns
    // at once, so the house-number check below is skipped.
    if (EndsWithDigit(first)) return matched.empty() || !EndsWithDigit(matched);
  }
  const std::int32_t number = m.m_aResults[0].m_i32Quality;
  // House-number qualities 1 to 8 continue the search; 0 and values above 8 do not.
  return number >= 1 && number <= 8;
}

bool CountryProcessorBRA::ConfirmQualifiedCandidate() {
  if (RankedStateCount() == 0) return false;
  const MatchState& m = m_matchStates[0];
  const ElementMatch* street = m.MatchAt(0, kTermStreet);
  if (street == nullptr || street->m_i32Quality <= 6 || m.m_emPostalCode.m_i32Quality != 8 ||
      !HasWordSetRecords() || m_addedCandidates.Count() == 0 ||
      m.m_stCurrentCandidate < m_candidates.Count()) {
    return false;
  }
  const std::uint64_t number = m.m_stCurrentCandidate;
  // The leading candidate is an added one here; it is confirmed only if some word-set record came
  // from that very candidate.
  return AnyWordSetRecord([number](const HitInfo& info) { return HasBit(info.candidates, number); });
}

void CountryProcessorBRA::AdjustLocalityMatchAfterSearch() {
  MatchState& m = m_matchState;
  if (m.m_rows.Count() < 2) return;
  ElementMatch* l1 = m.MatchAt(0, kTermLocality);
  const ElementMatch* l2 = m.MatchAt(1, kTermLocality);
  // Applies when the second row's locality scores at least 950000 while the first row's has kind 3
  // and quality 7.
  if (l1 == nullptr || l2 == nullptr || l2->m_i32Score <= 949999 || l1->m_i32Quality != 7 ||
      l1->m_i32Kind != 3) {
    return;
  }
  const std::uint64_t base = m_candidates.Count();
  const std::uint64_t bit = std::uint64_t{1} << BrazilRule::kStateNameLocality;
  for (std::uint64_t k = 0; k < m_addedCandidates.Count(); ++k) {
    if ((m_addedCandidates[k].m_aui64RuleSets[BrazilRule::kSet] & bit) == 0) continue;
    const std::uint64_t number = base + k;
    // The second locality must stem from a candidate made by the state-name rule; added candidates
    // are numbered after the m_candidates entries, hence base + k.
    if (!HasBit(l2->m_bsCandidates, number)) continue;
    const int row = m_eProcessMode == kProcessFastCompletion ? 1 : 0;
    l1->m_i32Kind = 0;
    l1->m_i32Quality = 8;
    // The score is set to exactly the locality threshold for the current mode, in step with the
    // raised quality. The first fitting candidate ends the loop.
    l1->m_i32Score = ElementScoreThresholds[row][kTermLocality];
    l1->m_bSecondLink = 0;
    return;
  }
}

// True only outside fast completion, with street and postal code both at quality 7, when the
// reference street has a first designator and the input term linked to it has none.
bool CountryProcessorBRA::SkipMatchConflictCheck() {
  if (m_eProcessMode == kProcessFastCompletion) return false;
  const MatchState& m = m_matchState;
  const ElementMatch* street = m.MatchAt(0, kTermStreet);
  if (street == nullptr || street->m_i32Quality != 7 || m.m_emPostalCode.m_i32Quality != 7 ||
      m_i32ReferenceIndex < 0) {
    return false;
  }
  const std::int64_t t = FindSearchTerm(kTermStreet, 0);
  // A negative index means no such search term; it must be caught before the cast to unsigned
  // below.
  if (t < 0) return false;
  const SearchTerm& term = m_searchTerms[static_cast<std::uint64_t>(t)];
  return !term.m_usPattern1.IsEmpty() && term.m_pInputTerm != nullptr &&
         term.m_i64InputTermRow == kTermStreet && term.m_pInputTerm->m_usPattern1.IsEmpty();
}

}  // namespace QV
