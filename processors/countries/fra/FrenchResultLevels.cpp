// French result levels and review: the address type letter, an entrance
// given as second building put first, a weakly matched organisation moved
// down a level, the delivery service of the reference's street line, the
// remainders of matched input words, and the review mark of a CASS run.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "model/ResultStatusTexts.h"
#include "processors/base/EntryErasers.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// A missing match reads as quality 0, so callers can compare ranges without testing for null.
std::int32_t QualityOf(const MatchState& state, std::int64_t kind) {
  const ElementMatch* m = state.MatchAt(0, kind);
  return m != nullptr ? m->m_i32Quality : 0;
}
std::int32_t ScoreOf(const MatchState& state, std::int64_t kind) {
  const ElementMatch* m = state.MatchAt(0, kind);
  return m != nullptr ? m->m_i32Score : 0;
}

UniString Upper(const UniString& text) {
  UniString u(text);
  if ((u.GetClassFlags() & CC_LOWER) != 0) u.ToUpper();
  return u;
}

// Exact comparison, unit by unit: letter case counts, and two empty texts are equal.
bool SameUnits4(const UniString& a, const UniString& b) {
  if (a.GetUnitLength() != b.GetUnitLength()) return false;
  for (std::uint32_t i = 0; i < a.GetUnitLength(); ++i) {
    if (a.GetUnits()[i] != b.GetUnits()[i]) return false;
  }
  return true;
}

}  // namespace

bool CountryProcessorFRA::IsSpecialEntry(const CandidateReference& reference) {
  return reference.m_bSpecialEntry != 0;
}

// The tests form a ranking and the first that holds decides, so their order is part of the result.
// With organisation quality 7 at 650,000, street quality 7 at 760,000, no building or delivery
// service and no special entry, L fails because the street is above 6, F fails on the score, and S
// is chosen.
void CountryProcessorFRA::ResultCodeLetter(CandidateRecord& result, MatchState& state,
                                           const CandidateReference& reference) {
  const std::int32_t level = ResultLevel();
  const std::int32_t o = QualityOf(state, kTermOrganization);
  const std::int32_t s = QualityOf(state, kTermStreet);
  const std::int32_t b = QualityOf(state, kTermBuilding);
  const std::int32_t d = QualityOf(state, kTermDeliveryService);
  const std::int32_t n = state.m_aResults[2].m_i32Quality;
  const bool special = IsSpecialEntry(reference);
  // A delivery service counts when it matched: quality 8 is the code of an
  // element the reference did not match, which the base gives the number
  // results of every record.
  auto matched = [](std::int32_t q) { return q > 6 && q != 8; };
  const char* letter = nullptr;
  // Fast completion gives U only from level 7 on; in the other modes level 2 is enough.
  if (m_eProcessMode == kProcessFastCompletion ? level >= 7 : level >= 2) {
    letter = "U";
  } else if (o > 6 && ((s <= 6 && b <= 6) || special)) {
    letter = "L";
  } else if (o > 9 || (o == 7 && ScoreOf(state, kTermOrganization) > 699999)) {
    // A quality of 7 needs a minimum score here, 700,000 for organisation and building and 750,000
    // for the street, while one above 9 counts without a look at the score.
    letter = "F";
  } else if (matched(n) || (n == 0 && matched(d))) {
    // The delivery service's own match is consulted only when the number result has quality 0.
    letter = "P";
  } else if (b > 9 || (b == 7 && ScoreOf(state, kTermBuilding) > 699999)) {
    letter = "B";
  } else if (s > 9 || (s == 7 && ScoreOf(state, kTermStreet) > 749999)) {
    letter = "S";
  } else if (special) {
    // From here on no element was strong enough, and the letter follows from the entry and from
    // what the record contains. P needs a delivery service with neither street nor building; an
    // empty record gets S.
    letter = "G";
  } else if (result.GetStreetCount() != 0 || result.GetBuildingCount() != 0 ||
             result.GetDeliveryServiceCount() == 0) {
    letter = "S";
  } else {
    letter = "P";
  }
  result.resultTexts[kAddressType].AssignLatin1(letter, 1);
}

void CountryProcessorFRA::ReviseResultEntries(CandidateRecord& result, MatchState& state,
                                              std::int32_t /*flag*/) {
  if (state.m_rows.Count() < 2) return;
  ElementMatch* b2 = state.MatchAt(1, kTermBuilding);
  ElementMatch* b1 = state.MatchAt(0, kTermBuilding);
  if (b1 == nullptr || b2 == nullptr || b2->m_i32Kind != 2 || result.GetBuildingCount() < 2) return;
  const std::uint64_t a = result.FindBuildingEntryByLevel(1, true);
  const std::uint64_t b = result.FindBuildingEntryByLevel(2, true);
  if (a >= result.GetBuildingCount() || b >= result.GetBuildingCount()) return;
  UniString text(m_pAllocator);
  result.AddressRecord::GetBuildingText(b, text, true, false);
  text = Upper(text);
  // The blank belongs to the test: 'ENT A' is an entrance, but 'ENTREPOT A' is not.
  if (!text.StartsWithAscii("ENTREE ") && !text.StartsWithAscii("ENT ")) return;
  // Levels in the record and matches in the state change places together; swapping only one side
  // would leave each building with the other's match result.
  result.SetBuildingLevel(a, 2);
  result.SetBuildingLevel(b, 1);
  ElementMatch swap(m_pAllocator);
  swap.Assign(*b1);
  b1->Assign(*b2);
  b2->Assign(swap);
  result.SortBuildingEntriesByLevel();
}

// Handles a sole organisation with kind 3 and quality 7. It becomes the second organisation below
// a new first entry, or, in certified mode with the building match still vacant, it is moved to
// the building.
void CountryProcessorFRA::ReviseResultOrganization(CandidateRecord& result, MatchState& state) {
  ElementMatch* o1 = state.MatchAt(0, kTermOrganization);
  if (result.GetOrganizationCount() != 1 || o1 == nullptr || o1->m_i32Kind != 3 ||
      o1->m_i32Quality != 7 || o1->m_bReleased != 0) {
    return;
  }
  const ElementMatch* building = state.MatchAt(0, kTermBuilding);
  const bool buildingMatched =
      building != nullptr && (building->m_i32Kind != 0 || building->m_i32Quality != 0);
  if (m_eProcessMode != kProcessCertified || buildingMatched) {
    if (state.m_rows.Count() > 1) {
      const ElementMatch* o2 = state.MatchAt(1, kTermOrganization);
      // A second organisation match already in use would be overwritten below, so the record stays
      // as it is.
      if (o2 != nullptr && (o2->m_i32Kind != 0 || o2->m_i32Quality != 0)) return;
    }
    result.SetOrganizationLevel(0, 2);
    result.AddOrganizationEntry(9, 0);
    result.SortOrganizationEntriesByLevel();
    o1->m_i32Kind = 0;
    o1->m_i32Quality = 8;
    while (state.m_rows.Count() < 2) state.m_rows.AppendNew();
    // Looked up only after the rows may have grown, and o1 is not used past that point, so no
    // older pointer into the rows is relied on.
    ElementMatch* o2 = state.MatchAt(1, kTermOrganization);
    o2->m_i32Kind = 2;
    o2->m_i32Quality = 4;
    return;
  }
  result.MoveOrganizationToBuilding(0);
  o1->m_i32Kind = 0;
  o1->m_i32Quality = 8;
  // The building takes over the same kind 2 and quality 4 that the second organisation gets in the
  // other branch.
  if (ElementMatch* b = state.MatchAt(0, kTermBuilding)) {
    b->m_i32Kind = 2;
    b->m_i32Quality = 4;
  }
}

// Acts only on codes whose second character is '1'. The result tells whether the delivery service
// is accepted, which is not the same as written: with a number quality of 6 or less nothing is
// written, yet a delivery service match of quality 13 still returns true.
bool CountryProcessorFRA::WriteReferenceDeliveryService(MatchState& state,
                                                        const UniString& name,
                                                        const UniString& code,
                                                        CandidateRecord& result) {
  if (code.GetCharLength() < 2 || code.CodePointAt(1) != '1') return false;
  const ElementMatch* d = state.MatchAt(0, kTermDeliveryService);
  // Finds the level 1 entry or adds one, filled with the matched text if there is any. It runs
  // only on the paths that need an entry, so a refusal leaves the record without a new one.
  auto levelOneEntry = [&]() {
    std::uint64_t e = result.FindDeliveryServiceEntryByLevel(1, false);
    if (e >= result.GetDeliveryServiceCount()) {
      e = result.AddDeliveryServiceEntry(0x10001);
      if (d != nullptr && !d->m_usText.IsEmpty()) result.SetDeliveryServiceElementListText(e, 1, d->m_usText);
    }
    return e;
  };
  // Here the text of the entry stays and only its token info changes; the reference name is not
  // used.
  if (m_bDeliveryWordFlag != 0) {
    result.SetDeliveryServiceTokenInfo1(levelOneEntry(), 2);
    return true;
  }
  if (state.m_aResults[2].m_i32Quality <= 6) return d != nullptr && d->m_i32Quality == 13;
  const std::uint64_t e = levelOneEntry();
  result.SetDeliveryServiceElementListText(e, 1, name);
  result.SetDeliveryServiceTokenInfo1(e, 5);
  return true;
}

// ---- Remainders of matched input words ---------------------------------------

std::int64_t CountryProcessorFRA::KeptPrefixLength(UniString input, const UniString& reference,
                                                   std::int32_t penalty, bool localitySearch,
                                                   bool cedexStops, bool& exact,
                                                   bool& cedexRemoved, bool organization) {
  exact = false;
  cedexRemoved = false;
  auto score = [&](const UniString& i) {
    return organization ? ScoreElementTexts(kTermOrganization, kTermOrganization, i, reference, 0)
                        : ScoreStreetNamePair(i, reference);
  };
  std::int32_t best = score(input);
  std::int64_t kept = input.GetCharLength();
  const std::int64_t rn = reference.GetCharLength();
  while (input.FindChar(u' ', 0) >= 0) {
    const UniString removed = UniString::TakeLastWord(input);
    // Tells about the last word taken off, even when that removal was then rejected by the score.
    cedexRemoved = removed.EqualsAscii("CEDEX");
    if (!localitySearch) {
      // Equality ends the search without a score, but it is tested only after a word has been
      // removed, so an input equal from the start does not set exact.
      if (SameUnits4(input, reference)) {
        kept = input.GetCharLength();
        exact = true;
        break;
      }
      if (input.GetCharLength() < 4) break;
    } else if (cedexRemoved && cedexStops) {
      // Leaves kept at the length that still includes CEDEX: 'PARIS CEDEX' keeps all 11
      // characters.
      break;
    }
    std::int32_t s = score(input);
    const std::int64_t in = input.GetCharLength();
    // Each character short of the reference costs one penalty, so that cutting too far does not
    // pay: 8 characters against 10 at a penalty of 10,000 lose 20,000.
    if (in < rn) s -= static_cast<std::int32_t>(penalty * (rn - in));
    // Only a strict gain goes on; an equal score keeps the longer text.
    if (best >= s) break;
    if (input.FindChar(u' ', 0) < 0) {
      kept = in;
      break;
    }
    best = s;
    kept = in;
  }
  return kept;
}

// Stores what the input street has beyond the matched one as a residue entry. 'RUE VICTOR HUGO
// PROLONGEE' against 'RUE VICTOR HUGO': RUE is set aside with extra 4, the search keeps 11, so 15
// of 25 characters stay, and after the blank the last 9, 'PROLONGEE', are left over.
void CountryProcessorFRA::SplitStreetRemainder(CandidateRecord& result, MatchState& state) {
  const ElementMatch* s = state.MatchAt(0, kTermStreet);
  if (s == nullptr || s->m_usText.IsEmpty() || s->m_i32Quality != 7 || s->m_i64InputTermRow != 0 ||
      s->m_pInputTerm == nullptr) {
    return;
  }
  const UniString& whole = s->m_pInputTerm->m_usNormalizedText;
  UniString input = Upper(whole);
  UniString reference = Upper(s->m_usText);
  std::int64_t extra = 0;
  UniString i0 = UniString::ConstructFirstWord(input);
  UniString r0 = UniString::ConstructFirstWord(reference);
  if (input.FindChar(u' ', 0) >= 0 && reference.FindChar(u' ', 0) >= 0 &&
      IsElementKeyword(i0, Country::kFRA, 1, true) && IsElementKeyword(r0, Country::kFRA, 1, true)) {
    // The length comes from the input's own word, as the cut is made in the input; the reference
    // may use another keyword of a different length. The 1 is the blank after it.
    extra = static_cast<std::int64_t>(UniString::TakeFirstWord(input).GetCharLength()) + 1;
    UniString::TakeFirstWord(reference);
  }
  if (input.GetCharLength() <= reference.GetCharLength()) return;
  bool exact = false;
  bool cedex = false;
  const std::int64_t kept = KeptPrefixLength(input, reference, 10000, false, false, exact, cedex) + extra;
  const std::int64_t n = whole.GetCharLength();
  // One character beyond the kept part would be just the separating blank.
  if (kept + 1 >= n) return;
  UniString remainder = UniString::ConstructRight(whole, static_cast<std::int32_t>(n - kept - 1));
  remainder.TrimFull();
  // A bare number or a single 'N' is not worth a residue entry.
  if (remainder.IsEmpty() || IsAllDigits(remainder) || remainder.EqualsAscii("N")) return;
  const std::uint64_t r = result.AddResidueEntry(0x80000000u, 0);
  result.SetResidueElementListText(r, 0, remainder);
  result.SetResidueTokenInfo1(r, 3);
}

void CountryProcessorFRA::SplitLocalityRemainder(CandidateRecord& result, MatchState& state) {
  const ElementMatch* l = state.MatchAt(0, kTermLocality);
  if (l == nullptr || l->m_i32Quality != 7 || l->m_pInputTerm == nullptr || l->m_i64InputTermRow != 5) {
    return;
  }
  const UniString& whole = l->m_pInputTerm->m_usNormalizedText;
  if (whole.GetCharLength() <= l->m_usText.GetCharLength()) return;
  UniString input(whole);
  input.KeepAlphanumerics(false, false);
  const UniString reference = Upper(l->m_usText);
  bool exact = false;
  bool cedex = false;
  const bool cedexStops = (state.m_ui32ReferenceKind & 0x40) != 0;
  const std::int64_t kept = KeptPrefixLength(input, reference, 5000, true, cedexStops, exact, cedex);
  const std::int64_t n = whole.GetCharLength();
  // n - kept - 1 below 1 leaves nothing over.
  if (n - kept - 1 < 1) return;
  UniString remainder = UniString::ConstructRight(whole, static_cast<std::int32_t>(n - kept - 1));
  // Takes the number after CEDEX out of the remainder. For 'PARIS CEDEX 08', if the search drops
  // 08 and then stops at CEDEX, kept is 11 and the remainder '08'; it is all digits, so nothing is
  // left and no residue is written.
  if (cedex) {
    UniString rest(remainder);
    rest.TrimFull();
    const UniString first = UniString::TakeFirstWord(rest);
    if ((first.GetClassFlags() & CC_DIGIT) != 0 && IsAllDigits(first)) remainder = rest;
  }
  // Only this copy is trimmed, for the emptiness test; the residue gets the remainder as cut.
  UniString check(remainder);
  check.TrimFull();
  if (check.IsEmpty()) return;
  const std::uint64_t r = result.AddResidueEntry(0x80000000u, 0);
  result.SetResidueElementListText(r, 1, remainder);
  result.SetResidueTokenInfo1(r, 2);
}

// Unlike the street and locality remainders, the words left over become a second organisation
// rather than residue. This needs a single organisation at level 1, since entry 0 is taken as its
// source.
void CountryProcessorFRA::SplitOrganizationRemainder(CandidateRecord& result, MatchState& state) {
  ElementMatch* o = state.MatchAt(0, kTermOrganization);
  if (o == nullptr || o->m_usText.IsEmpty() || o->m_i32Quality != 7 || o->m_i64InputTermRow != 4 ||
      o->m_pInputTerm == nullptr || result.GetOrganizationCount() != 1 ||
      result.GetOrganizationLevel(0) != 1) {
    return;
  }
  const UniString& whole = o->m_pInputTerm->m_usNormalizedText;
  const UniString input = Upper(whole);
  const UniString reference = Upper(o->m_usText);
  if (input.GetCharLength() <= reference.GetCharLength()) return;
  bool exact = false;
  bool cedex = false;
  const std::int64_t kept =
      KeptPrefixLength(input, reference, 10000, false, false, exact, cedex, true);
  const std::int64_t n = whole.GetCharLength();
  // The reference name was found whole at the start of the input, so the match is raised from
  // quality 7 to 13 even though words are left over. For 'MAIRIE SERVICE TECHNIQUE' against
  // 'MAIRIE', a search that gets down to MAIRIE keeps 6 of 24 characters and leaves the 17 of
  // 'SERVICE TECHNIQUE'.
  if (exact && kept < n) {
    o->m_i32Kind = 6;
    o->m_i32Quality = 13;
  }
  if (kept + 1 >= n) return;
  UniString remainder = UniString::ConstructRight(whole, static_cast<std::int32_t>(n - kept - 1));
  remainder.TrimFull();
  if (remainder.IsEmpty()) return;
  const std::uint64_t e = result.AddOrganizationEntry(10, 0);
  result.SetOrganizationElementListText(e, 1, remainder);
  result.SetOrganizationTokenInfo1(e, result.GetOrganizationTokenInfo1(0));
  // The new entry needs a match in the second row, so that row is added first if the state has
  // only one.
  if (state.m_rows.Count() < 2) state.m_rows.AppendNew();
  ElementMatch* o2 = state.MatchAt(1, kTermOrganization);
  o2->m_i32Kind = 2;
  o2->m_i32Quality = 4;
}

// Removes a second locality that merely repeats the end of the street name, as with street 'CHEMIN
// DE BELLEVUE' and locality 'BELLEVUE'. It stays when its own match has a quality other than 0, 1
// or 4.
void CountryProcessorFRA::CheckStreetLocalityOverlap(CandidateRecord& result, MatchState& state) {
  const ElementMatch* s = state.MatchAt(0, kTermStreet);
  if (s == nullptr || s->m_i32Quality != 7) return;
  ElementMatch* l2 = state.m_rows.Count() > 1 ? state.MatchAt(1, kTermLocality) : nullptr;
  if (l2 != nullptr && l2->m_i32Quality != 0 && l2->m_i32Quality != 1 && l2->m_i32Quality != 4) return;
  const std::uint64_t si = result.FindStreetEntryByLevel(1, false);
  const std::uint64_t li = result.FindLocalityEntryByLevel(2, false);
  if (si >= result.GetStreetCount() || li >= result.GetLocalityCount()) return;
  const UniString street = Upper(result.GetStreetElementList(si, 2).JoinText());
  const UniString locality = Upper(result.GetLocalityElementList(li, 1).JoinText());
  if (street.IsEmpty() || locality.IsEmpty() || !street.EndsWith(locality)) return;
  const InputTermRow& row = m_inputTermRows[kTermStreet];
  for (std::uint64_t k = 0; k < row.Count(); ++k) {
    // If a street of the input ends with the same words, the user wrote them as part of the
    // street, and the locality is left in place.
    if (Upper(row[k].m_usWorkingText).EndsWith(locality)) return;
  }
  result.RemoveLocalityEntry(li);
  // The match goes with the entry, or the state would still report a locality the record no longer
  // has.
  if (l2 != nullptr) l2->Reset(false);
}

// ---- Review of the best match ------------------------------------------------

void CountryProcessorFRA::FinishFrenchRun() {
  if (m_pProcessParameters == nullptr || m_pProcessParameters->EnrichmentCASS != kSwitchOn) return;
  if (m_results.Count() == 0) return;
  CandidateRecord& first = m_results[0];
  // The kind-16 record found, or the one added: the value goes there.
  std::uint64_t record = first.FindEnrichmentOfKind(16);
  if (record >= first.GetEnrichmentCount() || first.GetEnrichmentKind(record) != 16) {
    record = first.AddEnrichment(16);
  }
  if (record >= first.GetEnrichmentCount()) return;
  // The record of kind 16 is present in either case; only its value depends on the review flag.
  if (m_bReviewFlag == 0) return;
  ElementItem item(m_pAllocator);
  item.value.AssignLatin1("AVE", 3);
  first.SetEnrichmentValueAt(record, 0, item);
}

// Compares the saved match states with one another. A first score of 800,000 or more, or fewer
// than two states, settles the question at once.
bool CountryProcessorFRA::IsMatchAmbiguous() {
  const std::uint64_t n = m_stSavedStatesInUse < m_matchStates.Count() ? m_stSavedStatesInUse
                                                                       : m_matchStates.Count();
  if (n <= 1 || m_matchStates[0].m_i32Score > 799999) return false;
  bool differs = false;
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& m = m_matchStates[i];
    const ElementMatch* s = m.MatchAt(0, kTermStreet);
    const ElementMatch* l = m.MatchAt(0, kTermLocality);
    if (s != nullptr && s->m_i32Kind != 0 && s->m_i32Quality == 4) return true;
    // Once two neighbouring states differ in locality or postal code, differs stays set for the
    // states that follow; those already passed are not looked at again.
    if (!differs && i > 0) {
      const MatchState& before = m_matchStates[i - 1];
      const ElementMatch* lb = before.MatchAt(0, kTermLocality);
      // With a match missing on either side the pointers are compared, so only two missing
      // localities count as the same.
      const bool sameL = (l == nullptr || lb == nullptr) ? l == lb : SameUnits4(l->m_usText, lb->m_usText);
      if (!sameL || !SameUnits4(m.m_emPostalCode.m_usText, before.m_emPostalCode.m_usText)) {
        differs = true;
      }
    }
    if (differs && s != nullptr && s->m_i32Quality == 7 && s->m_i32Score <= 879999 &&
        ((l != nullptr && l->m_i32Quality <= 9) || m.m_emPostalCode.m_i32Quality <= 9)) {
      return true;
    }
  }
  return false;
}

void CountryProcessorFRA::ReviewMatchQuality(MatchState& m) { ReviewMatchQuality(m, m_currentAttributes); }

// Raises the review flag and notes resolution codes on the matches. It never clears the flag, so
// one raised earlier survives. The checks run in order and a later code replaces an earlier one: a
// street given 3 or 4 here can end up with 7.
void CountryProcessorFRA::ReviewMatchQuality(MatchState& m, const CandidateAttributes& perMatch) {
  if (ResultLevel() > 1) return;
  ElementMatch* s = m.MatchAt(0, kTermStreet);
  ElementMatch* l = m.MatchAt(0, kTermLocality);
  ElementMatch& pc = m.m_emPostalCode;
  if (s == nullptr || l == nullptr) return;
  // Street: a partial street close to the limit, a reading flagged on the
  // way, a house number run into the street input, or a "RUE" of the input
  // that no match took.
  if (s->m_i32Quality == 7) {
    // The margin reaches 49,999 above the limit: with a limit of 700,000, a score of 749,999 is
    // flagged and 750,000 is not. The sum is made in 64 bits so that it cannot overflow.
    if (s->m_i32Score <= static_cast<std::int64_t>(GetScoreLimit(0, 0)) + 49999) m_bReviewFlag = 1;
    const InputTerm* t = nullptr;
    const std::int64_t row = s->m_i64InputTermRow;
    const std::int64_t column = s->m_i64InputTermColumn;
    // The match may carry a row or column outside the input terms; t then stays null and the
    // checks on the input text are left out.
    if (row >= 0 && row < kInputTermRowCount && column >= 0 &&
        static_cast<std::uint64_t>(column) < m_inputTermRows[row].Count()) {
      t = &m_inputTermRows[row][static_cast<std::uint64_t>(column)];
    }
    if (s->m_i32Score <= 849999 && (perMatch.m_abFlags[0] != 0 || (t != nullptr && t->m_abFlags[0] != 0))) {
      m_bReviewFlag = 1;
    }
    if (t != nullptr) {
      const UniString& first = TermText(*t);
      const UniString head = UniString::ConstructLeft(first, 5);
      // Only the first five characters are looked at: '12RUE' mixes letters and digits, while 'RUE
      // DU 8 MAI' gives 'RUE D' and passes.
      if (head.HasLettersAndDigits()) {
        const std::int32_t further = t->m_usNumberText.IsEmpty() ? -1 : first.Find(t->m_usNumberText, 0);
        // A street name that is itself mixed excuses the input if it scored at least 920,000 or
        // the number stands no further than position 5. The -1 for a missing number text also
        // meets the second condition.
        const bool streetMixed = s->m_usText.HasLettersAndDigits() && (s->m_i32Score > 919999 || further <= 5);
        if (!streetMixed) {
          m_bReviewFlag = 1;
          s->m_i32ResolutionCode = 3;
        }
      }
      const InputTermRow& streets = m_inputTermRows[kTermStreet];
      const CandidateRecord* firstCandidate = GetCandidate(0);
      if (streets.Count() > 1 && firstCandidate != nullptr && firstCandidate->GetStreetCount() > 1) {
        for (std::uint64_t k = 0; k < streets.Count(); ++k) {
          if (!PreDescriptor(streets[k]).EqualsAscii("RUE")) continue;
          if (IsInputTermMatched(m, kTermStreet, static_cast<std::int64_t>(k), false)) continue;
          m_bReviewFlag = 1;
          s->m_i32ResolutionCode = 4;
        }
      }
    }
  }
  // Locality: partial at most 850,000 (exactly 850,000 passes when postal
  // code and street are strong).
  if (l->m_i32Quality == 7 && l->m_i32Score <= 850000) {
    if (!(l->m_i32Score == 850000 && pc.m_i32Quality > 9 && s->m_i32Quality > 9)) m_bReviewFlag = 1;
    // A weak postal code or a weak street beside a partial locality marks both elements of the
    // pair, so the street gets code 7 in either case.
    if (pc.m_i32Quality <= 9 && pc.m_i32Kind != 0) {
      pc.m_i32ResolutionCode = 7;
      s->m_i32ResolutionCode = 7;
    }
    if (s->m_i32Quality <= 9 && s->m_i32Kind != 0) {
      l->m_i32ResolutionCode = 7;
      s->m_i32ResolutionCode = 7;
    }
  }
  // Postal code.
  if (pc.m_i32Quality == 7 &&
      (pc.m_i32Score <= 499999 || (pc.m_i32Score <= 699999 && l->m_i32Quality <= 9))) {
    pc.m_i32ResolutionCode = 7;
    s->m_i32ResolutionCode = 7;
    m_bReviewFlag = 1;
  }
  // A partial street read from a residence name.
  if (s->m_i32Score <= 869999 && perMatch.m_ausTexts[0].EqualsAscii("RESIDENCE") &&
      s->m_mfMatch.m_ai32Counters[4] == 15 && s->m_mfMatch.m_ai32Counters[5] == 2) {
    m_bReviewFlag = 1;
  }
  // Street and organisation both unmatched, no strong delivery service or
  // building.
  ElementMatch* o = m.MatchAt(0, kTermOrganization);
  const ElementMatch* d = m.MatchAt(0, kTermDeliveryService);
  const ElementMatch* b = m.MatchAt(0, kTermBuilding);
  if (o != nullptr && d != nullptr && b != nullptr && s->m_i32Quality == 8 && o->m_i32Quality == 8 &&
      d->m_i32Quality <= 10 && b->m_i32Quality <= 10) {
    s->m_i32ResolutionCode = 7;
    o->m_i32ResolutionCode = 7;
    if (m.m_aResults[0].m_i32Quality == 8) m.m_aResults[0].m_i32StatusDigit = 7;
    m_bReviewFlag = 1;
  }
}

// Sets the candidate the result is built from. Above level 1 it can only fall back to candidate 0,
// in certified and batch mode; otherwise it ranks the candidates, but only for a street of quality
// 1 to 6. In the remaining cases the current choice stands.
void CountryProcessorFRA::ChooseFrenchResultCandidate(MatchState& m) {
  const std::int32_t level = ResultLevel();
  const bool settling = m_eProcessMode == kProcessCertified || m_eProcessMode == kProcessBatch;
  if (level > 1 && settling) {
    if (m_bLocalitySplit != 0) {
      m.m_stCurrentCandidate = 0;
      return;
    }
    const CandidateRecord* c = GetCandidate(m.m_stCurrentCandidate);
    if (m_bReviewFlag != 0 && c != nullptr && (c->m_aui64RuleSets[1] & 1u) != 0) {
      m.m_stCurrentCandidate = 0;
    }
    return;
  }
  const ElementMatch* s = m.MatchAt(0, kTermStreet);
  if (s == nullptr || s->m_i32Quality < 1 || s->m_i32Quality > 6 || level > 1) return;
  const ElementMatch* l2 = m.m_rows.Count() > 1 ? m.MatchAt(1, kTermLocality) : nullptr;
  const bool secondLocalityRule = s->m_i32Quality == 4 && l2 != nullptr && l2->m_i32Kind == 3;
  std::uint64_t best = 0;
  // Starting below 0 lets the first active candidate win even with a score of 0. With no active
  // candidate, best stays 0.
  std::int32_t bestScore = -1;
  for (std::uint64_t i = 0; i < CandidateCount(); ++i) {
    const CandidateRecord* c = GetCandidate(i);
    if (c == nullptr || !c->IsActive()) continue;
    std::int32_t score = 0;
    const std::uint64_t st = c->FindStreetEntryByLevel(1, false);
    if (st < c->GetStreetCount()) {
      // The weights rank the features strictly: 8 for list 2 outweighs 4 + 2 + 1 for all the rest.
      // Candidates with 12, 14 and 14 points give the second, as a tie keeps the earlier one.
      if (!c->GetStreetElementList(st, 2).JoinText().IsEmpty()) score += 8;
      if (!c->GetStreetElementList(st, 3).JoinText().IsEmpty()) score += 4;
      if (c->GetStreetPartCount(st) > 0) {
        score += 2;
        if ((c->GetStreetAttr1(st) & 0x80) != 0) score += 1;
      }
    }
    // Under the second-locality rule a candidate with bit 10 set takes the lead whatever its
    // score. Its own score then becomes the mark to beat, so a later, richer candidate can still
    // replace it.
    if (score > bestScore || (secondLocalityRule && (c->m_aui64RuleSets[2] & (1u << 10)) != 0)) {
      best = i;
      bestScore = score;
    }
  }
  m.m_stCurrentCandidate = best;
}

// ---- Slot overrides -------------------------------------------------------------

void CountryProcessorFRA::OnMatchStateReset(MatchState& state) { ChooseFrenchResultCandidate(state); }

void CountryProcessorFRA::ApplyLaneAndAlleyWords(CandidateRecord& result, MatchState& state,
                                                 std::int32_t flag) {
  // Only the result-record call (flag 0), right after the house-number
  // parts were written; at both calls the building matches would be
  // swapped twice.
  if (flag == 0) ReviseResultEntries(result, state, flag);
}
void CountryProcessorFRA::WriteResultStreetLine(CandidateRecord& candidate, MatchState& state) {
  SplitStreetRemainder(candidate, state);
}
void CountryProcessorFRA::WriteResultLocalities(CandidateRecord& result, MatchState& state) {
  SplitLocalityRemainder(result, state);
}
void CountryProcessorFRA::WriteResultOrganization(CandidateRecord& result, MatchState& state) {
  SplitOrganizationRemainder(result, state);
}
void CountryProcessorFRA::FinishCertified() { FinishFrenchRun(); }
void CountryProcessorFRA::AdjustResultUnit(CandidateRecord& result, MatchState& state) {
  ReviseResultOrganization(result, state);
}
void CountryProcessorFRA::OnResultLine(CandidateRecord& result, MatchState& state) {
  CheckStreetLocalityOverlap(result, state);
}

// Falls back to candidate 0 when the review flag is up, the chosen candidate carries the
// residue-to-street rule and its number is a single character: '5' falls back, '12' keeps the
// choice. The flag must therefore be settled before this call.
void CountryProcessorFRA::PrepareUnverifiedResult(MatchState& m) {
  const CandidateRecord* c = GetCandidate(m.m_stCurrentCandidate);
  bool first = false;
  if (m_bReviewFlag != 0 && c != nullptr &&
      (c->m_aui64RuleSets[2] & (1ull << FrenchRule::kResidueToStreet)) != 0) {
    for (std::uint64_t k = 0; k < c->GetStreetCount() && !first; ++k) {
      if (c->GetStreetPartCount(k) == 0) continue;
      // The number of the first street with parts, all its texts together.
      first = c->GetStreetPartElementList(k, 0, 0).JoinText().GetCharLength() == 1;
      // Only the first street with parts decides, whatever its number looks like.
      break;
    }
  }
  if (first) m.m_stCurrentCandidate = 0;
  PrepareResultSlot(0, m.m_stCurrentCandidate, m, false);
}

// ---- Slot overrides -----------------------------------------------------------

void CountryProcessorFRA::PrepareResult(MatchState& state) { PrepareUnverifiedResult(state); }

bool CountryProcessorFRA::KeepsUnmatchedResult() { return IsMatchAmbiguous(); }

bool CountryProcessorFRA::CompleteResultUnits(MatchState& state, CandidateReference& context,
                                              CandidateAttributes& extra) {
  return IsMatchDoubtful(state, context, extra);
}

bool CountryProcessorFRA::IsResultPostBox(MatchState& state, CandidateReference& /*reference*/,
                                          CandidateAttributes& /*details*/, const UniString& value,
                                          const UniString& code, std::uint64_t result) {
  // The index is checked because the slot may not exist yet; without a record there is nothing to
  // write to, and the answer is no.
  if (result >= m_results.Count()) return false;
  return WriteReferenceDeliveryService(state, value, code, m_results[result]);
}

}  // namespace QV
