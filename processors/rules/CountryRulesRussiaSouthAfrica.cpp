// The Russian and South African country rules: a Russian building number
// that is the house number, a flat written after the house number on the
// street's line, the word GOROD in front of a city and a flat number at the
// end of the street text; and South African locality pairs written in the
// other order and building lines that hold a locality with its postal
// code. All use rule set 2.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CountryRuleTexts.h"
#include "processors/base/EntryErasers.h"
#include "processors/search/PostalCodeLookup.h"
#include "processors/terms/TermBase.h"
#include "refdata/IdSet.h"
#include "words/TokenKeys.h"

namespace QV {

using namespace country_rules;

namespace {

// Turns one reading of an address into another by working on copies of a candidate. A rule first
// asks IsRuleBlocked about its own bit, then tests the indexes and texts, and only then calls
// AppendRuleCopy with that same bit and rule set. Texts are read before they are cleared, edits go
// to the copy, and ApplyCandidateRulesGuarded decides the result, where true means stop. Some
// rules also clear m_bActive on the candidate they were given, so the old reading gives way to the
// new one. SplitBuildingPostalCode can also end the run without a copy, when the building line
// contradicts the input.
constexpr std::uint32_t kRuleSet = 2;
// Russia
constexpr std::uint32_t kBuildingNumberBit = 0;
constexpr std::uint32_t kStreetAndFlatBit = 1;
constexpr std::uint32_t kGorodBit = 2;
constexpr std::uint32_t kStreetTailBit = 3;
// South Africa
constexpr std::uint32_t kBuildingPostalCodeBit = 0;
// The South African bits start again at 0 within the same rule set, so bit 1 here equals
// kStreetAndFlatBit above. A bit identifies a rule only together with the country whose rules are
// running.
constexpr std::uint32_t kLocalityPairBit = 1;
constexpr std::uint32_t kOverlappingLocalitiesBit = 2;
// The sub-building attribute of a flat written on the street's line.
constexpr std::uint32_t kFlatOnStreetLineAttr = 0x1000;
// Entry-fix flag of a locality whose GOROD word was dropped.
constexpr std::uint32_t kGorodDropped = 0x4;
// Position of the building in the second status string.
constexpr std::uint32_t kBuildingStatusPosition = 8;
// Positions of the postal code and the locality in the first status string.
constexpr std::uint32_t kPostalCodeStatusPosition = 0;
constexpr std::uint32_t kLocalityStatusPosition = 2;
// The status digit of an element the input contradicts.
constexpr std::uint16_t kConflictStatus = 4;
// Level flags of a residue entry.
constexpr std::uint32_t kResidueLevel = 0x80000000u;
// Words the street tail rule looks at from the end.
constexpr int kMaxTailWords = 3;

bool IsWhiteSpace(std::uint32_t cp) { return (CharClassOf(cp) & CC_SPACE) != 0; }

// A text as the reference keys compare it: upper case, no blanks.
UniString CompareKey(const UniString& text) {
  // Works on an upper-case copy, so the caller's text keeps its form: "Cape Town" gives
  // "CAPETOWN".
  UniString key = Upper(text);
  RemoveBlanks(key);
  return key;
}

}  // namespace

// Accepts only a building text made wholly of digits, adds it to street s1 as a new part and
// removes the building from the copy. The given candidate stays active only if the rules applied
// to the copy return true.
bool CountryProcessor::TurnBuildingNumberIntoHouseNumber(CandidateRecord& candidate,
                                                         std::uint64_t s1, std::uint64_t b1) {
  if (IsRuleBlocked(candidate, kBuildingNumberBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || b1 >= candidate.GetBuildingCount()) return false;
  UniString number(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetBuildingText(b1, number, true, false);
  if (!IsAllDigitClass(number)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kBuildingNumberBit, kRuleSet);
  const std::uint64_t part = copy.AddStreetPart(s1, 0, 0);
  copy.SetStreetPartElementListText(s1, part, 0, number);
  // The number is already held in its own string and stored in the street part, so the entry can
  // go. From here on b1 no longer names this building in the copy.
  EraseBuildingEntry(copy, b1);
  copy.ShiftBuildingLevels(1);
  if (HasInputElement(kTermBuilding)) {
    // The codes are taken over first and the building digit set afterwards; the other order would
    // overwrite the digit.
    copy.statusCodes.Assign(candidate.statusCodes);
    copy.statusCodes.SetDigit2(kBuildingStatusPosition, 8);
  }
  const bool stop = ApplyCandidateRulesGuarded(copy);
  if (!stop) candidate.m_bActive = 0;
  return stop;
}

// Rebuilds one street name from the street's text followed by the flat's text, when the token data
// show that both belong to one stretch of input. The given candidate stays active beside the copy.
bool CountryProcessor::JoinStreetAndSubBuilding(CandidateRecord& candidate, std::uint64_t s1,
                                                std::uint64_t sb1) {
  if (IsRuleBlocked(candidate, kStreetAndFlatBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount() || sb1 >= candidate.GetSubBuildingCount()) return false;
  // The test below reads part 0, so a street without parts has to leave here.
  if (candidate.GetStreetPartCount(s1) == 0) return false;
  const std::int64_t ref = candidate.GetSubBuildingTokenInfo1(sb1);
  const std::int64_t streetAux = candidate.GetStreetTokenInfo2(s1);
  // Street, first street part and sub-building must share token info 1, and street and
  // sub-building also token info 3. Token info 2 must rise strictly from part to street to
  // sub-building: 3, 10, 18 passes, while 12, 10, 18 or two equal values fail. The attribute bit
  // must be set and the street's element list 4 must be empty.
  if (candidate.GetStreetTokenInfo3(s1) != candidate.GetSubBuildingTokenInfo3(sb1) ||
      candidate.GetStreetTokenInfo1(s1) != ref || candidate.GetStreetPartTokenInfo1(s1, 0) != ref ||
      !(candidate.GetStreetPartTokenInfo2(s1, 0) < streetAux) ||
      !(streetAux < candidate.GetSubBuildingTokenInfo2(sb1)) ||
      (candidate.GetSubBuildingAttr1(sb1) & kFlatOnStreetLineAttr) == 0 ||
      !candidate.IsStreetElementListEmpty(s1, 4)) {
    return false;
  }
  const AddressRecord& record = candidate;
  UniString text(m_pAllocator);
  record.GetStreetText(s1, text, true, true);
  UniString flat(m_pAllocator);
  record.GetSubBuildingText(sb1, flat, false);
  AppendWord(text, flat);
  CandidateRecord& copy = AppendRuleCopy(candidate, kStreetAndFlatBit, kRuleSet);
  // Both texts were joined beforehand, so parts and entry can be emptied before the joined text
  // goes into element list 2.
  copy.ClearStreetParts(s1);
  copy.ClearStreetEntry(s1);
  copy.SetStreetElementListText(s1, 2, text);
  // The flat's parts move to the street before the sub-building is erased; erasing first would
  // lose them, and sb1 would no longer name the entry.
  copy.MovePartsFromSubBuildingToStreet(sb1, s1);
  EraseSubBuildingEntry(copy, sb1);
  copy.ShiftSubBuildingLevels(1);
  return ApplyCandidateRulesGuarded(copy);
}

// Takes the first word off the locality text and compares its normalised form with GOROD, so other
// spellings count if the normaliser maps them to that word. "GOROD TVER" leaves "TVER" as the
// locality of the copy.
bool CountryProcessor::DropGorodWord(CandidateRecord& candidate, std::uint64_t l1) {
  if (IsRuleBlocked(candidate, kGorodBit, kRuleSet)) return false;
  if (l1 >= candidate.GetLocalityCount()) return false;
  UniString text(m_pAllocator);
  candidate.GetLocalityText(l1, text, false);
  UniString word = TakeFirstWord(text);
  UniString normalised(m_pAllocator);
  m_elementNormalizer.NormalizeField(normalised, word, 5);
  if (!normalised.EqualsAscii("GOROD")) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kGorodBit, kRuleSet);
  // Clearing comes before setting, since the other order would wipe the shortened text.
  copy.ClearLocalityEntry(l1);
  copy.SetLocalityElementListText(l1, 1, text);
  copy.m_aui32ChangeFlags[0] |= kGorodDropped;
  return ApplyCandidateRulesGuarded(copy);
}

// Walks back from the end of the street text to the first word that starts with a digit. That word
// becomes the house number, the words behind it name a new sub-building, and the former house
// number becomes the number of that sub-building. For "LENINA ULITSA 12 KV" with number 5 the copy
// has street "LENINA ULITSA", number 12 and sub-building "KV" with number 5.
bool CountryProcessor::SplitStreetTailToSubBuilding(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kStreetTailBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount()) return false;
  UniString text(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetStreetText(s1, text, false, true);
  // Words are split at any white space here.
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(i));
    if (cp != u' ' && IsWhiteSpace(cp)) text.ReplaceCodePoint(cp, u' ');
  }
  UniString number(m_pAllocator);
  // The present number text is saved here because part 0 of the street is overwritten further
  // down.
  candidate.GetStreetText(s1, number, true);
  // The first word is set aside and joined on again later, so it is never taken as the number: "12
  // LENINA" leaves only "LENINA" to search, which has no digit, and the rule ends.
  const UniString first = TakeFirstWord(text);
  UniString gathered(m_pAllocator);
  // The loop also ends once the remaining words hold no digit, as no number can then be found in
  // front of the gathered ones.
  for (int round = 0; round < kMaxTailWords && !text.IsEmpty() && HasDigitClass(text); ++round) {
    UniString word = TakeLastWord(text);
    if (word.IsEmpty() || !IsAsciiDigit(word.CodePointAt(0))) {
      // Words come off from the back, so each one is put in front of those gathered earlier to
      // keep the written order. The text gathered this way ends in a blank.
      word.AppendAscii(" ");
      word.Append(gathered);
      gathered = word;
      continue;
    }
    CandidateRecord& copy = AppendRuleCopy(candidate, kStreetTailBit, kRuleSet);
    const std::uint64_t flat = copy.AddSubBuildingEntry(kAddedLevel1, 0, 1);
    const std::uint64_t part = copy.AddSubBuildingPart(flat);
    copy.SetSubBuildingPartElementListText(flat, part, 0, number);
    copy.SetSubBuildingElementListText(flat, 1, gathered);
    UniString name(first);
    AppendWord(name, text);
    copy.ClearStreetEntry(s1);
    copy.SetStreetElementListText(s1, 2, name);
    // A street without parts needs one before the number can be stored at index 0; an existing
    // part 0 has its number replaced.
    if (copy.GetStreetPartCount(s1) == 0) copy.AddStreetPart(s1, 0, 0);
    copy.SetStreetPartElementListText(s1, 0, 0, word);
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

// Cuts a postal code off the building text and checks it against the input's postal code and
// locality. Agreement yields a copy in which the building has become a locality; disagreement
// moves the building to residue in the given candidate and returns true.
bool CountryProcessor::SplitBuildingPostalCode(CandidateRecord& candidate, std::uint64_t building) {
  if (IsRuleBlocked(candidate, kBuildingPostalCodeBit, kRuleSet)) return false;
  if (building >= candidate.GetBuildingCount()) return false;
  UniString name(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetBuildingText(building, name, false, false);
  UniString postalCode(m_pAllocator);
  UniString locality(m_pAllocator);
  // The return value is not used; the two outputs are tested instead. The code is empty when
  // neither the last nor the first word is accepted as one, and the locality is empty when the
  // remaining text is no locality key.
  SplitPostalCodeFromName(name, postalCode, locality);
  if (postalCode.IsEmpty() || locality.IsEmpty()) return false;
  // A building line that names another postal code or a locality outside
  // its postal code contradicts the input: the rules of the run stop and
  // the building is kept as residue.
  const auto conflict = [&](std::uint32_t position) {
    m_bStopCandidates = 1;
    m_elementStatusCodes.SetDigit1(position, kConflictStatus);
    candidate.MoveBuildingToResidue(building, false);
    return true;
  };
  const bool hasPostalCode = candidate.GetPostalCodeCount() != 0;
  if (hasPostalCode) {
    UniString given(m_pAllocator);
    candidate.GetPostalCodeText(0, given);
    // Only the given code is turned into a key, so "21 96" in the input agrees with "2196" from
    // the building.
    if (!SameUnits(CompareKey(given), postalCode)) return conflict(kPostalCodeStatusPosition);
  }
  // Without a locality there is nothing to compare the code with, so the rule leaves the candidate
  // unchanged.
  if (candidate.GetLocalityCount() == 0) return false;
  const UniString givenLocality = CompareKey(candidate.GetLocalityElementList(0, 1).JoinText());
  PostalCodeLookup lookup(m_pAllocator, m_referenceTables);
  lookup.Load(postalCode);
  // It is the input's locality, not the one cut from the building, that must belong to the cut-off
  // code.
  if (!lookup.MatchesLocality(givenLocality)) return conflict(kLocalityStatusPosition);
  CandidateRecord& copy = AppendRuleCopy(candidate, kBuildingPostalCodeBit, kRuleSet);
  copy.AddLocality(locality, 0);
  // A code that was given equals the cut-off one at this point, so the second writing is kept as
  // residue with the building's token info instead of as another postal code.
  if (hasPostalCode) {
    const std::uint64_t r = copy.AddResidueEntry(kResidueLevel, 0);
    copy.SetResidueElementListText(r, 1, postalCode);
    copy.SetResidueTokenInfo1(r, candidate.GetBuildingTokenInfo1(building));
  } else {
    const std::uint64_t p = copy.AddPostalCodeEntry(1);
    copy.SetPostalCodeElementListText(p, 3, postalCode);
  }
  EraseBuildingEntry(copy, building);
  if (ApplyCandidateRulesGuarded(copy)) return true;
  candidate.m_bActive = 0;
  return false;
}

// Puts l1 on level 2 in either case. If the reference data know the text of l2, it takes level 1;
// otherwise, also when the text is empty or there are no tables, l2 is moved to residue.
bool CountryProcessor::SwapLocalitiesOrDropSecond(CandidateRecord& candidate, std::uint64_t l1,
                                                  std::uint64_t l2) {
  if (IsRuleBlocked(candidate, kLocalityPairBit, kRuleSet)) return false;
  if (l1 >= candidate.GetLocalityCount() || l2 >= candidate.GetLocalityCount()) return false;
  UniString text(m_pAllocator);
  candidate.GetLocalityText(l2, text, false);
  bool known = false;
  if (!text.IsEmpty() && HasReferenceTables()) {
    // The look-up gets its own copy, because the text is needed again for the test of its last
    // character.
    UniString key(text);
    IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
    known = ids.LoadKind(key, 1);
  }
  CandidateRecord& copy = AppendRuleCopy(candidate, kLocalityPairBit, kRuleSet);
  copy.SetLocalityLevel(l1, 2);
  if (known) {
    copy.SetLocalityLevel(l2, 1);
  } else {
    const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
    copy.MoveLocalityToResidue(l2, false);
    // A dropped text that ends in a digit, such as "EXT 12", also retires the given candidate,
    // whatever the rules return for the copy; "EXT" would leave it active.
    if (n > 0 && IsAsciiDigit(text.CodePointAt(n - 1))) candidate.m_bActive = 0;
  }
  return ApplyCandidateRulesGuarded(copy);
}

// Exchanges the levels only when one text begins with the other, as with "SANDTON" and "SANDTON
// EXT 3", and the reference data know the second. Unlike SwapLocalitiesOrDropSecond, it makes no
// copy when the second is unknown.
bool CountryProcessor::SwapOverlappingLocalities(CandidateRecord& candidate, std::uint64_t l1,
                                                 std::uint64_t l2) {
  if (IsRuleBlocked(candidate, kOverlappingLocalitiesBit, kRuleSet)) return false;
  if (l1 >= candidate.GetLocalityCount() || l2 >= candidate.GetLocalityCount()) return false;
  UniString second(m_pAllocator);
  candidate.GetLocalityText(l2, second, false);
  UniString first(m_pAllocator);
  candidate.GetLocalityText(l1, first, false);
  if (!first.StartsWith(second) && !second.StartsWith(first)) return false;
  if (second.IsEmpty() || !HasReferenceTables()) return false;
  UniString key(second);
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  if (!ids.LoadKind(key, 1)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kOverlappingLocalitiesBit, kRuleSet);
  copy.SetLocalityLevel(l1, 2);
  copy.SetLocalityLevel(l2, 1);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
