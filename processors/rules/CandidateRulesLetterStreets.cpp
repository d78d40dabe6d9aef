// Two candidate rules: a lettered road ("A" with the number 12 becomes the
// street "A 12" without a house number), and a building text whose words
// were run together ("MainTown") split at the case change into localities
// when the reference data knows a part.

#include "processors/candidates/CandidateRecordInternals.h"
#include "processors/base/CountryProcessor.h"
#include "processors/base/EntryErasers.h"
#include "refdata/IdSet.h"
#include "text/CharClass.h"

namespace QV {

namespace {

constexpr std::uint32_t kJoinLetterBit = 5;      // rule set 1
constexpr std::uint32_t kBuildingWordsBit = 34;  // rule set 0
// The copy's rule flag: its localities came from a building text.
constexpr std::uint32_t kLocalitiesFromBuilding = 8;
// Every split point of a word appends the word's right part for a later
// pass, so a text with many case changes would be split again and again;
// the reference is asked at most this often per call.
constexpr int kMaxSplitLookups = 32;

bool IsAsciiLetter(char16_t u) { return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'); }

// Appends `word` with one blank between (none after a trailing blank, none
// at the start).
void AppendWord(UniString& text, const UniString& word) { text.AppendWithSeparator(word, u' '); }

}  // namespace

bool CountryProcessor::JoinLetterNumberStreetName(CandidateRecord& candidate, std::uint64_t s) {
  if (IsRuleBlockedInSet1(candidate, kJoinLetterBit)) return false;
  if (s >= candidate.GetStreetCount()) return false;
  UniString name = candidate.GetStreetElementList(s, 2).JoinText();
  UniString number(m_pAllocator);
  candidate.GetStreetText(s, number, true);
  if (name.GetUnitLength() != 1 || !IsAsciiLetter(name.GetUnits()[0])) return false;
  if (number.IsEmpty() || (number.GetClassFlags() & ~CC_DIGIT) != 0) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kJoinLetterBit, 1);
  AppendWord(name, number);
  copy.SetStreetElementListText(s, 2, name);
  copy.ClearStreetParts(s);
  // The copy stands beside its source and is not given to the rules; only
  // when it passed the candidate limit does the dispatch stop, so that no
  // later rule adds a candidate beyond it.
  return !IsCandidateCountWithinLimit();
}

bool CountryProcessor::MoveBuildingWordsToLocality(CandidateRecord& candidate, std::uint64_t b) {
  if (IsRuleBlockedInSet0(candidate, kBuildingWordsBit)) return false;
  if (b >= candidate.GetBuildingCount() || !HasReferenceTables()) return false;
  UniString text(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetBuildingText(b, text, true, false);
  if ((text.GetClassFlags() & CC_NON_LATIN1) != 0) return false;
  UniString left(m_pAllocator);
  int lookups = 0;
  // Each pass takes the first word off; a split point appends the word's
  // right part again, so the text shrinks by at least its first blank.
  while (text.FindChar(u' ', 0) >= 0) {
    UniString word = UniString::TakeHeadAt(u' ', text);
    const char16_t* u = word.GetUnits();
    for (std::uint32_t i = 1; i < word.GetUnitLength(); ++i) {
      if (lookups == kMaxSplitLookups) return false;
      if (!(u[i] >= 'A' && u[i] <= 'Z' && u[i - 1] >= 'a' && u[i - 1] <= 'z')) continue;
      AppendWord(left, UniString::ConstructLeft(word, static_cast<std::int32_t>(i)));
      AppendWord(text, UniString::ConstructRight(
                           word, static_cast<std::int32_t>(word.GetUnitLength() - i)));
      ++lookups;
      IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
      UniString key3(m_pAllocator, left);
      UniString key2(m_pAllocator, text);
      const bool found3 = ids.LoadKind(key3, 3);
      const bool found2 = ids.LoadKind(key2, 2);
      if (!found3 && !found2) continue;
      CandidateRecord& copy = AppendRuleCopy(candidate, kBuildingWordsBit, 0);
      const std::int64_t origin = candidate.GetBuildingTokenInfo1(b);
      copy.AddLocality(text, origin);
      copy.AddLocality(left, origin);
      EraseBuildingEntry(copy, b);
      copy.ShiftBuildingLevels(1);
      copy.m_ui32ProcessorFlags |= kLocalitiesFromBuilding;
      bool retire = ids.FindFirstCommon(2, 3);
      if (!retire && candidate.GetPostalCodeCount() > 0) {
        UniString postal = candidate.GetPostalCodeElementList(0, 0).JoinText();
        retire = ids.LoadFromText(postal) && (ids.FindFirstInKind(2) || ids.FindFirstInKind(3));
      }
      if (retire) candidate.m_bActive = 0;
      return ApplyCandidateRulesGuarded(copy);
    }
  }
  return false;
}

}  // namespace QV
