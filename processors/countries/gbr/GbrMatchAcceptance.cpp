// British match records after the reference matching: whether a record
// whose postcode only roughly matched may stand, whether the base's
// conflict check runs, and the house-number results of the thoroughfare
// and the dependent thoroughfare (the two street levels) shared between
// them.
//
// The second reference record is the processor's current element match
// (m_currentElementMatch, index -1: none), as the base's British
// acceptance branch reads it; the current reference record is present when
// m_i32ReferenceIndex is not negative; the marked-candidate set is
// m_candidateMarks. The first status code of an element match is its
// m_i32ResolutionCode, that of an element result its m_i32StatusDigit; the
// common verification test is the base's status-digit rule set.

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/terms/InputTerm.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

// The fields of an element match that a record may lack (a missing level
// reads as no match: no text, score and quality 0, weak).
struct MatchView {
  // Null stands for a missing match. The accessors cover that, but code that reads through e
  // directly must first pass a test that null fails, such as a score above a positive limit.
  const ElementMatch* e;
  std::int32_t Quality() const { return e != nullptr ? e->m_i32Quality : 0; }
  std::int32_t Score() const { return e != nullptr ? e->m_i32Score : 0; }
  bool HasText() const { return e != nullptr && !e->m_usText.IsEmpty(); }
  bool IsWeak() const { return e == nullptr || e->IsWeak(); }
};

// Levels count from 0 here, so At(m, 1, slot) reads the second level.
MatchView At(const MatchState& m, std::uint64_t level, int slot) { return {m.MatchAt(level, slot)}; }

bool HoldsBlank(const UniString& text) { return text.FindChar(u' ', 0) >= 0; }

bool EndsWithDigit(const UniString& text) {
  const std::uint32_t n = text.GetUnitLength();
  if (n == 0) return false;
  const char16_t last = text.GetUnits()[n - 1];
  return last >= u'0' && last <= u'9';
}

}  // namespace

// Returns true when the record may not stand. The tests run in order and the first one that
// decides wins: strong organisation, street, delivery, building or sub-building evidence lets the
// record stand before the text count can veto it, and the localities and candidate marks settle
// the rest. Moving the text count up would refuse records that a strong street now keeps.
bool CountryProcessorGBR::VetoesMatchAcceptance() {
  const MatchState& m = m_matchState;
  const ElementMatch& postal = m.m_emPostalCode;
  // Any postcode quality other than 7 or 8 is outside this rule and is not vetoed.
  if (postal.m_i32Quality != 7 && postal.m_i32Quality != 8) return false;
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  const MatchView organization = At(m, 0, kTermOrganization);
  // A score of 980000 or more is enough alone; from 900000 to 979999 the input must also have an
  // organisation row. At 950000 without such a row the later tests decide.
  if (organization.Score() > 899999 &&
      (organization.Score() > 979999 || m_inputTermRows[kTermOrganization].Count() != 0)) {
    return false;
  }
  // One element that is not weak and scores at least 800000 keeps the record. A weak match does
  // not count here, however high its score.
  for (const int slot : {kTermStreet, kTermDeliveryService, kTermBuilding}) {
    const MatchView e = At(m, 0, slot);
    if (!e.IsWeak() && e.Score() > 799999) return false;
  }
  const std::uint64_t levels = m.m_rows.Count();
  // At the second level a match that is not weak is enough, with no score limit.
  if (levels >= 2) {
    for (const int slot : {kTermStreet, kTermDeliveryService, kTermBuilding}) {
      if (!At(m, 1, slot).IsWeak()) return false;
    }
  }
  const MatchView subBuilding = At(m, 0, kTermSubBuilding);
  // The score test must stay ahead of the read through e: a missing sub-building scores 0 and
  // fails it, so e is not null when its text is read.
  if (postal.m_i32Score > 849999 && subBuilding.Score() > 949999 &&
      HoldsBlank(subBuilding.e->m_usText)) {
    return false;
  }
  if (!fast) {
    // Two texts among the five elements veto the record, because none of them was strong enough to
    // return above. Fast completion skips the count and goes straight to the localities.
    int texts = 0;
    for (const int slot : {kTermStreet, kTermDeliveryService, kTermBuilding, kTermSubBuilding,
                           kTermOrganization}) {
      if (At(m, 0, slot).HasText()) ++texts;
    }
    if (texts >= 2) return true;
  }
  const MatchView l1 = At(m, 0, kTermLocality);
  // A first locality of 910000 or more settles a single-level record. With more levels the second
  // locality must be absent (quality 0) or equally strong: 950000 over a second locality of
  // quality 7 and 850000 falls through to the tests below.
  if (l1.Score() > 909999) {
    if (levels < 2) return false;
    const MatchView l2 = At(m, 1, kTermLocality);
    if (l2.Quality() == 0 || l2.Score() > 909999) return false;
    if (fast && l2.Quality() == 8 && (m_ui32TermSummary & 0x611f) == 0) return false;
  }
  // A current element match vetoes even a marked candidate, because it is tested first.
  if (m_currentElementMatch.m_i32Index != -1) return true;
  if (TestBit(m_candidateMarks, m.m_stCurrentCandidate)) return false;
  if (levels <= 2) return true;
  // The third locality decides here. Up to 909999 it vetoes, from 980000 it lets the record stand,
  // and between them it vetoes when the first two are both at most 909999. So 950000 stands beside
  // a first locality of 930000 but not beside two of 800000.
  const std::int32_t l3 = At(m, 2, kTermLocality).Score();
  if (l3 <= 909999) return true;
  return l3 <= 979999 && l1.Score() <= 909999 && At(m, 1, kTermLocality).Score() <= 909999;
}

// Returns true when the conflict check is to be skipped. The call is not a pure question: it can
// raise the score of the first-level organisation in the record. A vetoed record returns before
// that happens.
bool CountryProcessorGBR::SkipMatchConflictCheck() {
  if (VetoesMatchAcceptance()) return true;
  MatchState& m = m_matchState;
  const ElementMatch& postal = m.m_emPostalCode;
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  ElementMatch* organization = m.MatchAt(0, kTermOrganization);
  // An organisation written out in the input (ACME LIMITED for ACME LTD).
  if (postal.m_i32Quality == 13 && organization != nullptr && organization->m_i32Quality == 7 &&
      organization->m_i32Score >= 830001 && organization->m_i32Score <= 879999 &&
      organization->m_pInputTerm != nullptr) {
    // The blanks are removed from copies, so spacing does not affect the comparison and the stored
    // texts stay as they are.
    UniString a(m_pAllocator, organization->m_usText);
    UniString b(m_pAllocator, TermText(*organization->m_pInputTerm));
    a.RemoveWhiteSpace();
    b.RemoveWhiteSpace();
    // The emptiness tests keep a text made up of blanks alone from counting as the beginning of
    // the other one.
    const bool begins = (!b.IsEmpty() && a.StartsWith(b)) || (!a.IsEmpty() && b.StartsWith(a));
    if (begins ||
        ScoreElementTexts(kTermOrganization, kTermOrganization, a, b, fast ? 0 : 1) > 879999) {
      // 880000 lies just above the accepted window of 830001 to 879999, so a repeated call leaves
      // the score alone.
      organization->m_i32Score = 880000;
    }
  }
  // The rise above needs postcode quality 13 and the rest needs 7, so one record never goes
  // through both. In fast completion the answer is false once the veto has passed.
  if (fast || postal.m_i32Quality != 7) return false;
  const MatchView street = At(m, 0, kTermStreet);
  if (m_i32ReferenceIndex >= 0 && At(m, 0, kTermBuilding).Quality() != 13) {
    // A street of 820000 to 879999 needs a postcode of at least 690000 behind it; from 880000 it
    // counts without that. With a postcode of 650000, a street of 850000 is not strong but one of
    // 890000 is.
    const bool strongStreet = street.Quality() != 8 && street.Score() > 819999 &&
                              (postal.m_i32Score > 689999 || street.Score() > 879999);
    if (!strongStreet) {
      const MatchView delivery = At(m, 0, kTermDeliveryService);
      const MatchView org = At(m, 0, kTermOrganization);
      // The check is skipped when neither delivery service nor organisation makes up for the
      // street. A missing match scores 0 and so fails as well.
      if ((delivery.Quality() == 8 || delivery.Score() <= 819999) &&
          (org.Quality() == 8 || org.Score() <= 819999)) {
        return true;
      }
    }
  }
  // A unit number the reference record does not hold.
  const ElementMatch* found = m.MatchAt(0, kTermSubBuilding);
  if (found == nullptr) return false;
  const ElementMatch& unit = *found;
  if (unit.m_i32Quality != 7 || unit.m_pInputTerm == nullptr || unit.m_usText.IsEmpty() ||
      !EndsWithDigit(unit.m_usText)) {
    return false;
  }
  // Just the last words are compared, so FLAT 12 agrees with UNIT 12. With 12 in the match and 14
  // in the input, the result is true unless the term's own number text is 12.
  const UniString last = UniString::ConstructLastWord(unit.m_usText);
  const UniString input = UniString::ConstructLastWord(TermText(*unit.m_pInputTerm));
  return !SameUnits(last, input) && !SameUnits(last, unit.m_pInputTerm->m_usNumberText);
}

// Returns true when the match is doubtful and writes the resolution codes of the elements behind
// the doubt on the way. A false answer can still leave codes behind: the street and one locality
// may be marked before the final test says no.
bool CountryProcessorGBR::IsMatchDoubtful(MatchState& record) {
  // 1. An element result left undecided.
  for (ElementResult& r : record.m_aResults) {
    // The first undecided result ends the search, so later results keep their status digits.
    if (r.m_i32Quality == 3 || r.m_i32Kind == 3) {
      r.m_i32StatusDigit = 3;
      return true;
    }
  }
  // 2.
  if (ConfirmStatusDigits(record)) return true;
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  const std::uint64_t levels = record.m_rows.Count();
  ElementMatch& postal = record.m_emPostalCode;
  ElementMatch* street = record.MatchAt(0, kTermStreet);
  ElementMatch* delivery = record.MatchAt(0, kTermDeliveryService);
  ElementMatch* building = record.MatchAt(0, kTermBuilding);
  ElementMatch* unit = record.MatchAt(0, kTermSubBuilding);
  ElementMatch* organization = record.MatchAt(0, kTermOrganization);
  ElementMatch* locality = record.MatchAt(0, kTermLocality);
  ElementMatch* province = record.MatchAt(0, kTermProvince);
  ElementMatch* street2 = record.MatchAt(1, kTermStreet);
  ElementMatch* locality2 = record.MatchAt(1, kTermLocality);
  ElementMatch* locality3 = record.MatchAt(2, kTermLocality);
  // These readers and markers accept null: a missing match reads as 0 and a mark on it is dropped.
  // The rules below can therefore name any level without testing for it first.
  const auto q = [](const ElementMatch* m) { return m != nullptr ? m->m_i32Quality : 0; };
  const auto kind = [](const ElementMatch* m) { return m != nullptr ? m->m_i32Kind : 0; };
  const auto score = [](const ElementMatch* m) { return m != nullptr ? m->m_i32Score : 0; };
  const auto is78 = [&q](const ElementMatch* m) { return q(m) == 7 || q(m) == 8; };
  const auto mark = [](ElementMatch* m) {
    if (m != nullptr) m->m_i32ResolutionCode = 7;
  };
  // Unlike mark, this keeps a code that is already set.
  const auto markUnset = [](ElementMatch* m) {
    if (m != nullptr && m->m_i32ResolutionCode == 0) m->m_i32ResolutionCode = 7;
  };
  const auto setStreet = [street](std::int32_t code) {
    if (street != nullptr) street->m_i32ResolutionCode = code;
  };
  const std::int32_t p = postal.m_i32Quality;
  const std::int32_t r0 = record.m_aResults[0].m_i32Quality;
  const std::int32_t r1 = record.m_aResults[1].m_i32Quality;
  const bool released = organization != nullptr && organization->m_bReleased != 0;
  // The unit rule's first form: postcode, street (5) and organisation.
  const auto unitAddress = [&] {
    mark(&postal);
    setStreet(5);
    mark(organization);
    return true;
  };
  // 5. The final test, with or without its tests of exact elements.
  const auto finalTest = [&](bool exactTests) {
    // With the exact tests on, a single 13 on one of these elements or on either house number
    // makes the match not doubtful.
    if (exactTests) {
      if (q(delivery) == 13 || q(building) == 13 || q(unit) == 13 || q(organization) == 13) {
        return false;
      }
      if (r0 == 13 || r1 == 13) return false;
    }
    // What remains doubtful is a building of quality 8 in a record of two or more levels, whose
    // second street has quality 8 or kind 2, with a 4 or 8 on at least one house number.
    if (q(building) != 8 || levels < 2 || (q(street2) != 8 && kind(street2) != 2)) return false;
    return r0 == 4 || r0 == 8 || r1 == 4 || r1 == 8;
  };
  // 3. Unit addresses under a postcode that is not a rough match.
  if (p != 7) {
    // The unit address reading needs both a first street of kind 3 and a released organisation.
    // With an exact postcode (13) it also needs a building text that starts with UNIT.
    if (kind(street) != 3 || !released) return finalTest(true);
    if (p != 13) return unitAddress();
    if (building != nullptr && building->m_usText.StartsWithAscii("UNIT ")) {
      setStreet(5);
      // A building or sub-building of quality 7 or 8 and at most 949999 is given up: UNIT 4 at
      // 900000 is reset, at 960000 it is kept. The new values are written after Reset so that it
      // cannot wipe them. The answer is true even if neither element was reset.
      for (ElementMatch* m : {building, unit}) {
        if (m == nullptr || !is78(m) || m->m_i32Score > 949999) continue;
        m->Reset(false);
        m->m_bReleased = 1;
        m->m_i32Kind = 2;
        m->m_i32Quality = 4;
      }
      return true;
    }
    return finalTest(true);
  }
  // 4. A rough postcode (7).
  const auto step8 = [&] {
    // With a street of kind 3, the organisation's release chooses between the unit address and the
    // final test. Other streets get the final test without the exact tests, so a 13 elsewhere does
    // not clear them.
    if (kind(street) == 3) return released ? unitAddress() : finalTest(true);
    return finalTest(false);
  };
  // An exact delivery service or building outweighs the rough postcode, except under a street of
  // kind 3.
  if (q(delivery) == 13 || q(building) == 13) {
    if (kind(street) != 3) return false;
    return released ? unitAddress() : finalTest(true);
  }
  if (q(organization) == 13) return step8();
  // The numbers are open if either is 13, or if neither is 4 or 8 and they are not both 0. So 9
  // with 0 is open, while 4 with 9 and 0 with 0 are not. Open numbers skip the building and
  // locality rules below.
  const bool numbersOpen = r0 == 13 || r1 == 13 ||
                           (r0 != 4 && r0 != 8 && r1 != 4 && r1 != 8 && !(r0 == 0 && r1 == 0));
  if (!numbersOpen) {
    if (kind(building) == 3 || q(building) == 8) {
      mark(&postal);
      mark(building);
      if (levels >= 2 && q(street2) == 8) mark(street2);
      if (is78(locality)) mark(locality);
      return true;
    }
    // Reached when the building is neither kind 3 nor quality 8, so the second street carries the
    // doubt alone.
    if (levels >= 2 && q(street2) == 8) {
      mark(&postal);
      mark(street2);
      if (is78(locality)) mark(locality);
      return true;
    }
    if (is78(locality)) {
      // A building of quality 8 has already returned, so 7 is the value that passes here. With any
      // other building the street rules go on, because the else branch is for localities outside 7
      // and 8.
      if (is78(building)) {
        mark(building);
        mark(&postal);
        mark(locality);
        return true;
      }
    } else if (q(building) == 7 && (q(street) == 8 || kind(street) == 1 || kind(street) == 2)) {
      mark(&postal);
      mark(street);
      mark(building);
      return true;
    }
  }
  // 4.7. The street.
  if (q(street) == 8) {
    if (postal.m_i32Kind == 3) {
      mark(&postal);
      mark(street);
      return true;
    }
    return step8();
  }
  if (q(street) != 7) return step8();
  // Both scores must be low: a postcode of 740000 with a street of 970000 is doubtful, but a
  // street of 980000 moves on to the locality.
  if (postal.m_i32Score <= 749999 && score(street) <= 979999) {
    mark(&postal);
    markUnset(street);
    return true;
  }
  // Fast completion is stricter: a first locality of 800000 counts as low there and passes
  // otherwise.
  const std::int32_t threshold = fast ? 900000 : 700000;
  // A second or third locality with a quality above 9 prevents this doubt.
  if (q(locality) == 7 && score(locality) < threshold &&
      (levels == 1 || (q(locality2) <= 9 && (levels == 2 || q(locality3) <= 9)))) {
    mark(&postal);
    mark(locality);
    return true;
  }
  bool postalMarked = false;
  // The postcode already decides for doubt here, but the return waits so that the province or the
  // street gets its code too.
  if (postal.m_i32Score <= 600000) {
    mark(&postal);
    postalMarked = true;
  }
  // In fast completion the limit of 0 leaves just a province that scored nothing.
  const std::int32_t provinceLimit = fast ? 0 : 610000;
  if (q(province) == 7 && score(province) <= provinceLimit) {
    mark(province);
    markUnset(street);
    return true;
  }
  markUnset(street);
  if (postalMarked) return true;
  bool second = false, third = false;
  // A kind 1 locality at one level is marked but does not decide; both levels together do. With
  // one alone, the final steps give the answer.
  if (levels >= 2 && kind(locality2) == 1) {
    mark(locality2);
    second = true;
  }
  if (levels >= 3 && kind(locality3) == 1) {
    mark(locality3);
    third = true;
  }
  if (second && third) return true;
  return step8();
}

// A 13 on the second house number is carried over to the first, with kind 6; the second result
// itself stays unchanged.
void CountryProcessorGBR::AdjustSecondStreetResult(MatchState& record) {
  if (record.m_aResults[1].m_i32Quality != 13) return;
  record.m_aResults[0].m_i32Quality = 13;
  record.m_aResults[0].m_i32Kind = 6;
}

void CountryProcessorGBR::AdjustWrittenHouseNumber(CandidateRecord& result, MatchState& record) {
  const std::uint64_t s1 = result.FindStreetEntryByLevel(0x1, false);
  const std::uint64_t s2 = result.FindStreetEntryByLevel(0x2, false);
  // An index not below the street count means that no entry has that level. Unless both entries
  // exist, nothing is changed.
  if (s1 >= result.GetStreetCount() || s2 >= result.GetStreetCount()) return;
  ElementResult& first = record.m_aResults[0];
  ElementResult& second = record.m_aResults[1];
  // If the second street alone has a house-number result and its entry has parts, the number
  // belongs there and the first entry loses its parts. This comes before the two resets, which
  // clear the result of an entry without parts.
  if (first.m_i32Kind == 0 && first.m_i32Quality == 0 && second.m_i32Kind != 0 &&
      second.m_i32Quality != 0 && result.GetStreetPartCount(s2) != 0) {
    result.ClearStreetParts(s1);
  }
  if (result.GetStreetPartCount(s2) == 0) second.Reset();
  if (result.GetStreetPartCount(s1) == 0) first.Reset();
}

void CountryProcessorGBR::OnReferenceAssigned(MatchState& state) {
  AdjustSecondStreetResult(state);
}

// The answer is the acceptance veto, so true means that the rough match may not stand.
bool CountryProcessorGBR::IsBuildingKeyword() { return VetoesMatchAcceptance(); }

// The ext-code step asks this slot just before it writes the two house-number
// codes; the British street-number codes take its place.
void CountryProcessorGBR::AdjustMalaysianStreet(MatchState& state) { AdjustStreetNumberCodes(state); }

// An entry the level-1 street does not cover stays when the term combination
// covers the dependent thoroughfare.
bool CountryProcessorGBR::KeepsReferenceEntry(const MatchState& state, std::uint64_t combination) {
  return CoversSecondStreet(state, combination);
}

bool CountryProcessorGBR::CompleteResultUnits(MatchState& state, CandidateReference& /*context*/,
                                              CandidateAttributes& /*extra*/) {
  // The state is changed as well as judged, since the doubt test writes its codes into it.
  return IsMatchDoubtful(state);
}

bool CountryProcessorGBR::CoversSecondStreet(const MatchState& record, std::uint64_t index) const {
  if (record.m_rows.Count() < 2 || index >= m_termCoverage.Count()) return false;
  const ElementMatch* second = record.MatchAt(1, kTermStreet);
  // The term's sub-kind is its level, as the term tokenising reads it.
  if (second->m_pInputTerm == nullptr || second->m_pInputTerm->m_i64Level != 2) return false;
  // One candidate in common is enough.
  return m_termCoverage[index].m_bsCandidates.Intersects(second->m_bsCandidates);
}

// Writes second code 7 when a house number was matched on a street that the input gave without
// one. Say the input has 12 on MILL COURT and no number on HIGH STREET, the first result is 13,
// the second 0, and the first street's term reads HIGH STREET: the first result gets the code.
void CountryProcessorGBR::AdjustStreetNumberCodes(MatchState& record) {
  if (record.m_rows.Count() < 2 || record.m_stCurrentCandidate == 0) return;
  const ElementMatch* first = record.MatchAt(0, kTermStreet);
  const ElementMatch* second = record.MatchAt(1, kTermStreet);
  if (first->m_i32Quality <= 6 || second->m_i32Quality <= 6) return;
  if (first->m_pInputTerm == nullptr || second->m_pInputTerm == nullptr ||
      first->m_i64InputTermRow != 0 || second->m_i64InputTermRow != 0) {
    return;
  }
  const CandidateRecord& input = m_inputCandidate;
  if (input.GetStreetCount() != 2) return;
  const std::int32_t b = record.m_aResults[0].m_i32Quality;
  const std::int32_t c = record.m_aResults[1].m_i32Quality;
  ElementResult* target = nullptr;
  const UniString* x = nullptr;
  // Exactly one house-number result may be 9 or 13 and the other must be 0; otherwise it is
  // unclear which street to judge.
  if ((b == 9 || b == 13) && c == 0) {
    target = &record.m_aResults[0];
    x = &TermText(*first->m_pInputTerm);
  } else if ((c == 9 || c == 13) && b == 0) {
    target = &record.m_aResults[1];
    x = &TermText(*second->m_pInputTerm);
  } else {
    return;
  }
  if (x->IsEmpty()) return;
  // The input street with one number part and the one without a part.
  std::uint64_t numbered = 0;
  // Two number parts on one street, or parts on both or neither, leave the codes alone.
  if (input.GetStreetPartCount(0) == 1 && input.GetStreetPartCount(1) == 0) {
    numbered = 0;
  } else if (input.GetStreetPartCount(1) == 1 && input.GetStreetPartCount(0) == 0) {
    numbered = 1;
  } else {
    return;
  }
  UniString f(m_pAllocator);
  UniString s(m_pAllocator);
  static_cast<const AddressRecord&>(input).GetStreetText(numbered, f, false, false);
  // Subtracting from 1 gives the other street because the input has exactly two.
  static_cast<const AddressRecord&>(input).GetStreetText(1 - numbered, s, false, false);
  ToUpperIfLower(f);
  ToUpperIfLower(s);
  // Streets with the same text are left out, since the text could not tell which of them carried
  // the number.
  if (!f.IsEmpty() && !s.IsEmpty() && !SameUnits(f, s) && SameUnits(s, *x)) target->m_i32Code2 = 7;
}

// As a side effect this can raise the organisation's score in the current record.
bool CountryProcessorGBR::SkipsConflictCheck() { return SkipMatchConflictCheck(); }

// The element-result writer ends here, once the house numbers stand in the
// result's street entries.
void CountryProcessorGBR::CompareRouteValues(CandidateRecord& result, MatchState& state) {
  AdjustWrittenHouseNumber(result, state);
}

}  // namespace QV
