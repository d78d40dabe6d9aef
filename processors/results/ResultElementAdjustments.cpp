// Adjustments of a result record against the match state: trailing input
// words of an organization or a locality that the reference does not hold
// become residue, the level names of the matched reference entry go to the
// locality and province levels, and a Chinese number-like sub-building or
// building becomes the house number.

#include "processors/base/CountryProcessor.h"
#include "processors/base/ProcessorWordConstants.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

// Moves text between the entries of a result record and keeps the match state in step with it. The
// two remainder splits work alike: an upper-cased copy of the input loses one word at a time from
// its end, each trial is scored against the matched text, and what lies behind the chosen cut can
// become a residue entry through AddRemainderResidue. The number move edits the street, building
// and sub-building entries and then settles the kinds and qualities to fit. The splits and the
// move test their conditions first and change nothing when one fails.
std::int32_t Length(const UniString& text) { return static_cast<std::int32_t>(text.GetCharLength()); }

// Drops the last blank-separated word of `text` and the blanks before it.
void DropLastWord(UniString& text) {
  const std::int32_t length = Length(text);
  // An empty text gets -1 here, so the search never starts at position -1. Without a blank the
  // text stays as it is, which is why the callers loop only while a blank is left.
  const std::int32_t blank = length == 0 ? -1 : text.FindUnitBackward(u' ', length - 1);
  if (blank < 0) return;
  text.Truncate(blank);
  text.TrimTrailing();
}

// `score` less `perCharacter` for every character by which `shorter` falls
// short of `reference`.
std::int32_t ShortfallScore(std::int32_t score, const UniString& shorter,
                            const UniString& reference, std::int32_t perCharacter) {
  // The difference is taken in 64 bits and may be negative; a text at least as long as the
  // reference keeps its score. With 10000 per character, a reference of 12 characters and a text
  // of 10, a score of 850000 becomes 830000. The result never falls below 0.
  const std::int64_t missing = static_cast<std::int64_t>(Length(reference)) - Length(shorter);
  if (missing <= 0) return score;
  const std::int64_t lowered = score - missing * perCharacter;
  return lowered < 0 ? 0 : static_cast<std::int32_t>(lowered);
}

// Upper-cased copies of the input text and the matched text; false when
// the input is not longer than the matched text.
bool UpperCasedLongerInput(const UniString& whole, const UniString& text, UniString& input,
                           UniString& reference) {
  // The lengths are compared before any copy is made, so on false both output texts are left
  // untouched.
  if (Length(whole) <= Length(text)) return false;
  input.Assign(whole);
  reference.Assign(text);
  ToUpperIfLower(input);
  ToUpperIfLower(reference);
  return true;
}

bool IsDigitText(const UniString& text) { return !text.IsEmpty() && text.IsAllDigits(); }

}  // namespace

// The token info is the caller's, taken from the level 1 entry the words were cut from, or 0 when
// there is no such entry. The return value is the index of the new residue entry.
std::uint64_t CountryProcessor::AddRemainderResidue(CandidateRecord& result,
                                                    const UniString& text,
                                                    std::int64_t token1) {
  const std::uint64_t r = result.AddResidueEntry(0x80000000u, 0);
  result.SetResidueElementListText(r, 0, text);
  result.SetResidueTokenInfo1(r, token1);
  return r;
}

// Acts only on a level 1 organization match of quality 7 that came from the organization input
// row, and only when the result holds exactly one organization, at level 1. The input term itself
// is not shortened here, unlike in SplitLocalityRemainder.
void CountryProcessor::SplitOrganizationRemainder(CandidateRecord& result, MatchState& state) {
  ElementMatch* match = state.MatchAt(0, kTermOrganization);
  if (match == nullptr || match->m_pInputTerm == nullptr || match->m_usText.IsEmpty() ||
      match->m_i32Quality != 7 || match->m_i64InputTermRow != kTermOrganization ||
      result.GetOrganizationCount() != 1 || result.GetOrganizationLevel(0) != 1) {
    return;
  }
  const UniString& whole = FullText(*match->m_pInputTerm);
  UniString input(m_pAllocator);
  UniString reference(m_pAllocator);
  if (!UpperCasedLongerInput(whole, match->m_usText, input, reference)) return;
  std::int32_t best = ScoreElementTexts(kTermOrganization, kTermOrganization, input, reference, 0);
  // The number of leading characters to keep. It starts at the full length, so an input without a
  // blank leaves the loop unrun and no remainder is split off.
  std::int32_t keep = Length(input);
  while (input.FindChar(u' ', 0) >= 0) {
    const std::int32_t current = Length(input);
    DropLastWord(input);
    // Equal units end the search at once, as no further cut could fit better; the match is marked
    // with kind 6 and quality 13.
    if (SameUnits(input, reference)) {
      if (Length(whole) <= Length(input)) return;
      match->m_i32Kind = 6;
      match->m_i32Quality = 13;
      keep = Length(input);
      break;
    }
    // A cut that leaves fewer than four characters is refused, and the length before that cut is
    // kept.
    if (Length(input) < 4) {
      keep = current;
      break;
    }
    const std::int32_t score = ShortfallScore(
        ScoreElementTexts(kTermOrganization, kTermOrganization, input, reference, 0), input,
        reference, 10000);
    // A cut must raise the score; a tie stops here. If the best is 820000 and the next trial
    // scores 840000 but is 5 characters short of the reference, it counts as 790000, so the length
    // before that cut stays.
    if (score <= best) {
      keep = current;
      break;
    }
    best = score;
    keep = Length(input);
  }
  if (keep >= Length(whole)) return;
  // The extra 1 skips the blank at the cut. For "ACME TOOLS BERLIN", 17 characters with 10 kept,
  // the right 6 characters give "BERLIN".
  const UniString rest = UniString::ConstructRight(whole, Length(whole) - 1 - keep);
  const std::uint64_t level1 = result.FindOrganizationEntryByLevel(0x1, true);
  AddRemainderResidue(result, rest,
                      level1 < result.GetOrganizationCount()
                          ? result.GetOrganizationTokenInfo1(level1)
                          : 0);
  // With an organization among the input elements, kind 4 and quality 7 are written last and so
  // also replace the 6 and 13 of an equal text.
  if (HasInputElement(kTermOrganization)) {
    match->m_i32Kind = 4;
    match->m_i32Quality = 7;
  }
}

void CountryProcessor::SplitLocalityRemainder(CandidateRecord& result, MatchState& state) {
  ElementMatch* match = state.MatchAt(0, kTermLocality);
  if (match == nullptr || match->m_pInputTerm == nullptr || match->m_i32Quality != 7 ||
      match->m_i64InputTermRow != kTermLocality ||
      (match->m_pInputTerm->m_abFlags[0] & 0x20) != 0 || match->m_usText.IsEmpty()) {
    return;
  }
  // A reference to the text of the input term, not a copy: the truncation further down changes
  // what later readers of this term see.
  UniString& whole = FullText(*match->m_pInputTerm);
  UniString input(m_pAllocator);
  UniString reference(m_pAllocator);
  if (!UpperCasedLongerInput(whole, match->m_usText, input, reference)) return;
  std::int32_t best = ScoreElementTexts(kTermLocality, kTermLocality, input, reference, 0);
  std::int32_t last = best;
  std::int32_t keep = Length(input);
  while (input.FindChar(u' ', 0) >= 0) {
    const std::int32_t current = Length(input);
    DropLastWord(input);
    // The shortfall costs 8000 per missing character here, against 10000 for organizations, and
    // there is no minimum length: cutting can go on down to a single word.
    last = ShortfallScore(ScoreElementTexts(kTermLocality, kTermLocality, input, reference, 0),
                          input, reference, 8000);
    // An equal score goes on cutting.
    if (last < best) {
      keep = current;
      break;
    }
    best = last;
    keep = Length(input);
  }
  if (keep >= Length(whole)) return;
  // The remainder has to be copied out before the term is truncated, since both use the same text.
  const UniString rest = UniString::ConstructRight(whole, Length(whole) - 1 - keep);
  // The input keeps what was kept, not the word the last trial dropped.
  whole.Truncate(keep);
  const std::uint64_t inputLevel1 = m_inputCandidate.FindLocalityEntryByLevel(0x1, true);
  const bool inputHasLocality = inputLevel1 < m_inputCandidate.GetLocalityCount() &&
                                !m_inputCandidate.IsLocalityEntryEmpty(inputLevel1);
  if (!inputHasLocality && last == kExactScore) {
    match->m_i32Kind = 6;
    match->m_i32Quality = 13;
  }
  ElementMatch* province = state.MatchAt(0, kTermProvince);
  // A residue entry is made when the result has no province, when the input had a level 1 locality
  // of its own, or when the province match comes from the province input row. In the remaining
  // case no entry is added; for Mexico a province match of quality 8 is set to kind 4 and quality
  // 7 instead.
  if (result.GetProvinceCount() == 0 || inputHasLocality ||
      (province != nullptr && province->m_i64InputTermRow == kTermProvince &&
       HasInputElement(kTermProvince))) {
    const std::uint64_t level1 = result.FindLocalityEntryByLevel(0x1, true);
    AddRemainderResidue(
        result, rest,
        level1 < result.GetLocalityCount() ? result.GetLocalityTokenInfo1(level1) : 0);
  } else if (m_eCountry == Country::kMEX && province != nullptr && province->m_i32Quality == 8) {
    province->m_i32Kind = 4;
    province->m_i32Quality = 7;
  }
}

// Handles China only, where the single street has no part yet and the house number result is still
// at quality 0. The sub-building is tried first and the building second; they cannot both act,
// because the first needs a result without buildings and the second needs exactly one.
void CountryProcessor::MoveNumberToHouseNumber(CandidateRecord& result, MatchState& state) {
  if (m_eCountry != Country::kCHN) return;
  ElementResult& house = state.m_aResults[0];
  // Gives the house number kind 2 and quality 4 and resets the level 1 match of the element the
  // number came from, whose entry the caller removes.
  auto settle = [&](std::int64_t kind) {
    house.m_i32Kind = 2;
    house.m_i32Quality = 4;
    if (ElementMatch* m = state.MatchAt(0, kind)) m->Reset(false);
  };
  // Both callers have checked that street 0 exists and has no parts, so the part added here is
  // part 0.
  auto numberInto = [&](const UniString& text) {
    result.AddStreetPart(0, 0, 0);
    result.SetStreetPartElementListText(0, 0, 0, text);
  };
  const ElementMatch* unit = state.MatchAt(0, kTermSubBuilding);
  if (result.GetBuildingCount() == 0 && result.GetSubBuildingCount() == 1 &&
      result.GetStreetCount() == 1 && result.GetStreetPartCount(0) == 0 && unit != nullptr &&
      unit->m_usText.IsEmpty() && house.m_i32Quality == 0) {
    if (result.GetSubBuildingPartCount(0) == 0) {
      UniString text(m_pAllocator);
      static_cast<const AddressRecord&>(result).GetSubBuildingText(0, text, false);
      // Without parts, only a text that ends with kKeywordHAO is taken as a number; any other
      // sub-building stays where it is.
      if (text.EndsWithUnits(kKeywordHAO)) {
        numberInto(text);
        result.subBuildingEntries.RemoveAt(0);
        settle(kTermSubBuilding);
      }
    } else {
      const std::int32_t unitQuality = state.m_aResults[5].m_i32Quality;
      bool named = false;
      // Text in one of these lists means that the sub-building has more than its parts, so it is
      // not moved. The quality test after it lets 0, 1, 2 and 4 through and stops at 3 and from 5
      // upwards.
      for (const int e : {1, 2, 3, 5, 6}) named = named || !result.IsSubBuildingElementListEmpty(0, e);
      if (!named && unitQuality != 3 && unitQuality < 5) {
        // The parts are copied to the street before the entry that owns them is removed.
        result.streetEntries[0].parts.Assign(result.subBuildingEntries[0].parts);
        result.subBuildingEntries.RemoveAt(0);
        settle(kTermSubBuilding);
      }
    }
  }
  const ElementMatch* building = state.MatchAt(0, kTermBuilding);
  if (result.GetBuildingCount() == 1 && result.GetStreetCount() == 1 &&
      result.GetStreetPartCount(0) == 0 && result.GetBuildingPartCount(0) == 0 &&
      building != nullptr && building->m_usText.IsEmpty() && house.m_i32Quality == 0) {
    UniString text(m_pAllocator);
    static_cast<const AddressRecord&>(result).GetBuildingText(0, text, false, false);
    // A building moves only when its whole text is digits: "12" becomes the house number, "12A"
    // stays a building.
    if (IsDigitText(text)) {
      numberInto(text);
      result.buildingEntries.RemoveAt(0);
      settle(kTermBuilding);
    }
  }
}

// False only when three things meet: quality 10 or 11, m_i32OutputCodeC equal to 2, and '1' as the
// fifth character of the reference text. With the first two given, "12341" yields false and
// "12340" yields true.
bool CountryProcessor::LocalityDistributionFlag(const ElementMatch& locality,
                                                const UniString& referenceText) const {
  // A reference text of fewer than five characters has no fifth character.
  const bool marked = referenceText.GetCharLength() >= 5 && referenceText.CodePointAt(4) == u'1';
  return !((locality.m_i32Quality == 10 || locality.m_i32Quality == 11) && m_i32OutputCodeC == 2 &&
           marked);
}

}  // namespace QV
