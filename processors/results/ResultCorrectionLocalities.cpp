// Locality corrections of a result: a two-level locality whose joined names
// stand in one input line is confirmed at both levels; and for input given
// as one line, the words in front of the locality that the reference
// locality does not cover are cut off, word by word while the similarity
// holds, and kept in a new residue entry.

#include "processors/base/CountryProcessor.h"

#include "processors/results/ResultCorrectionTexts.h"
#include "processors/terms/TermKeyRoles.h"

namespace QV {
namespace {

using namespace ResultCorrection;

// Each character the shortened input has fewer than the reference costs
// this much similarity.
constexpr std::int32_t kMissingCharCost = 8000;

bool AnyLineHolds(const AddressRecord& input, std::uint64_t lines, const UniString& text,
                  const ElementItemList& (AddressRecord::*list)(std::uint64_t, int) const) {
  for (std::uint64_t i = 0; i < lines; ++i) {
    if (Upper(ListText((input.*list)(i, 0))).Find(text, 0) >= 0) return true;
  }
  return false;
}

}  // namespace

void CountryProcessor::ConfirmLocalityPairInLines(CandidateRecord& result, MatchState& state) {
  if (state.m_rows.Count() < 2) return;
  ElementMatch* first = state.MatchAt(0, kTermLocality);
  ElementMatch* second = state.MatchAt(1, kTermLocality);
  const AddressRecord& input = GetInputRecord();
  if (QualityOf(first) != 7 || QualityOf(second) != 8 || input.GetLocalityCount() != 0) return;
  const std::uint64_t l1 = result.FindLocalityEntryByLevel(LevelFlag(1), false);
  const std::uint64_t l2 = result.FindLocalityEntryByLevel(LevelFlag(2), false);
  if (l1 == kMissing || l2 == kMissing) return;
  UniString L = ListText(result.GetLocalityElementList(l1, 1));
  L.AppendWithSeparator(ListText(result.GetLocalityElementList(l2, 1)), u' ');
  UpperCaseIfNeeded(L);
  const std::uint64_t local = input.GetCountrySpecificLocalityLineCount();
  const bool found =
      local != 0 ? AnyLineHolds(input, local, L, &AddressRecord::GetCountrySpecificLocalityLineElementList)
                 : AnyLineHolds(input, input.GetFormattedAddressLineCount(), L,
                                &AddressRecord::GetFormattedAddressLineElementList);
  if (!found) return;
  SetKindQuality(first, 6, 13);
  first->m_i32Score = kExactScore;
  MakeMatchPerfect(second, state);
}

void CountryProcessor::SplitLocalityResidue(CandidateRecord& result, const CandidateRecord* source,
                                            MatchState& state) {
  ElementMatch* locality = state.MatchAt(0, kTermLocality);
  if (QualityOf(locality) != 7) return;
  UniString R = locality->m_usText;
  UniString I(m_pAllocator);
  if (locality->m_pInputTerm != nullptr) {
    I = SecondKey(*locality->m_pInputTerm);
  } else {
    if (source == nullptr || source->GetLocalityCount() == 0) return;
    source->GetLocalityText(0, I, true);
  }
  const bool wideI = (I.GetClassFlags() & CC_NON_LATIN1) != 0;
  const bool wideR = (R.GetClassFlags() & CC_NON_LATIN1) != 0;
  if (wideI != wideR || R.IsEmpty() || Chars(R) >= Chars(I)) return;
  UpperCaseIfNeeded(I);
  UpperCaseIfNeeded(R);
  const UniString J(I);
  std::int32_t d = ScoreTextPair(kTermLocality, kTermLocality, I, R, false);
  std::int32_t e = Chars(I);
  std::int32_t s = 0;
  // Every pass drops one word, so the walk ends within the text's length.
  while (I.FindChar(u' ', 0) >= 0) {
    UniString::TakeFirstWord(I);
    s = ScoreTextPair(kTermLocality, kTermLocality, I, R, false);
    if (Chars(I) < Chars(R)) s -= kMissingCharCost * (Chars(R) - Chars(I));
    if (s < d) break;
    e = Chars(I);
    if (I.FindChar(u' ', 0) < 0) break;
    d = s;
  }
  if (e >= Chars(J)) return;
  const UniString K = UniString::ConstructLeft(J, Chars(J) - e - 1);
  if (s == kExactScore && !HasInputElement(kTermLocality)) SetKindQuality(locality, 6, 13);
  const std::uint64_t residue = result.AddResidueEntry(0x80000000u, 0);
  result.SetResidueElementListText(residue, 0, K);
  const std::uint64_t l1 = result.FindLocalityEntryByLevel(LevelFlag(1), false);
  if (l1 != kMissing) result.SetResidueTokenInfo1(residue, result.GetLocalityTokenInfo1(l1));
}

}  // namespace QV
