// The New Zealand search: the driver, the locality check and the three
// families of address checks (urban, rural delivery, postal delivery) with
// the candidate take-over they share.
//
// Each check reads its candidate texts first, then tests them in list
// order; a taken-over candidate writes into the working record also when it
// does not end the search, so the working record is what the last
// taken-over candidate left, plus the match flags of the accepted one.

#include <cstdint>
#include <utility>

#include "processors/base/ProcessorHelpers.h"
#include "processors/countries/nzl/NzlProcessor.h"

namespace QV {

namespace {

// Candidate types of the address index.
constexpr std::int32_t kTypeRural = 6;
constexpr std::int32_t kTypeUrban = 7;
// Types 1 to 5 are the postal rows of the table in ApplyCandidate; 6 and 7 are the street kinds,
// which CheckPostalDelivery turns away by comparing against this limit.
constexpr std::int32_t kLastPostalType = 5;
constexpr std::int32_t kTypeRuralCommunityBox = 3;
constexpr std::int32_t kTownListKeyKind = 17;

// The index pack serves only to repeat the constructor call, so that each element is built on the
// given allocator.
template <std::size_t... I>
std::array<UniString, sizeof...(I)> EmptyTexts(ZBRL::Allocator* allocator,
                                               std::index_sequence<I...>) {
  return {{((void)I, UniString(allocator))...}};
}

// Splits `text` at ";" into `fields` (the rest of the text lands in the last
// field reached; text behind the last field's ";" is dropped).
template <std::size_t N>
void SplitFields(const UniString& text, std::array<UniString, N>& fields) {
  // Empty fields keep their place: "A;;C" split into five fields gives "A", "", "C", "", "". The
  // field positions used by the checks depend on this.
  const char16_t* u = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  std::uint32_t start = 0;
  for (std::size_t k = 0; k < N; ++k) {
    std::uint32_t end = start;
    while (end < n && u[end] != u';') ++end;
    if (start < n) {
      fields[k].AssignUnits(u + start, end - start);
    } else {
      // Fields the text does not reach are cleared, because the same array is filled from one
      // candidate after another and a leftover would be compared as if it belonged to the new one.
      fields[k].AssignUnits(nullptr, 0);
    }
    start = end < n ? end + 1 : n;
  }
}

// The working second sub-building: type and number joined by one blank,
// trimmed.
UniString SecondSubBuilding(const NzlWorkingData& w) {
  // With both parts empty only the joining blank is there, and it has to be trimmed away: the
  // callers take an empty text to mean that no second sub-building was given.
  UniString text(w.m_pAllocator, w.m_usSubBuilding2Type);
  text.AppendAscii(" ");
  text.Append(w.m_usSubBuilding2Number);
  text.TrimIfSpaced();
  return text;
}

bool Equal(const UniString& a, const UniString& b) { return NzlSameText(a, b); }

// "If the working record has one, it equals the candidate's."
bool EqualWhenGiven(const UniString& working, const UniString& candidate) {
  return working.IsEmpty() || Equal(working, candidate);
}

// The building test of urban test 1 and rural tests A and C.
bool BuildingAgrees(const UniString& working, const UniString& candidate) {
  // Stricter than EqualWhenGiven: a working record without a building name refuses a candidate
  // that has one.
  return working.IsEmpty() ? candidate.IsEmpty() : Equal(working, candidate);
}

// The second-sub-building rules S1 (strict false) and S2 (strict true) over
// the count c of candidates naming a second sub-building.
bool SecondSubBuildingAgrees(const UniString& w, const UniString& p, std::uint64_t c, bool strict) {
  // Example with an empty w and p "FLOOR 2": the strict rule refuses it; the lenient rule accepts
  // it when c is 1, since only one candidate names a second sub-building, but refuses it from c =
  // 2 on, where the choice would be ambiguous.
  if (c == 0) return w.IsEmpty() || p.IsEmpty() || Equal(w, p);
  if (strict) return w.IsEmpty() ? p.IsEmpty() : Equal(w, p);
  if (c >= 2) return Equal(w, p);
  return w.IsEmpty() || Equal(w, p);
}

}  // namespace

NzlAddressCandidate::NzlAddressCandidate(ZBRL::Allocator* allocator)
    : m_positions(EmptyTexts(allocator, std::make_index_sequence<kPositions>())) {}

// Replaces all positions at once. An empty text returns false and leaves the positions of the
// previously parsed text in place, so the return value tells whether they belong to this text.
bool NzlAddressCandidate::Parse(const UniString& text) {
  if (text.IsEmpty()) return false;
  SplitFields(text, m_positions);
  return true;
}

// ---------------------------------------------------------------------------
// Shared pieces
// ---------------------------------------------------------------------------

void NzlProcessor::JoinToStreetName(UniString& word, UniString& inputWord) {
  // Moves a separately held street word into the name, so "HIGH" and "STREET" become "HIGH STREET"
  // with an empty word. The input copies follow in step: the input name takes the joined text and
  // the input word is emptied, so a later comparison of word and input word does not report the
  // move as a change.
  NzlWorkingData& w = Data();
  w.m_usStreetName.AppendAscii(" ");
  if (!word.IsEmpty()) w.m_usStreetName.Append(word);
  word.AssignUnits(nullptr, 0);
  w.m_usInputStreetName.AssignOrClear(w.m_usStreetName);
  inputWord.AssignUnits(nullptr, 0);
}

// Takes over identifier, delivery kind and, where the input had none, the unit type. Callers check
// the delivery point identifier afterwards to see whether the candidate can end the search, so
// with keepIdentifier set the outcome depends on the identifier already in the record.
void NzlProcessor::ApplyCandidate(const NzlAddressCandidate& candidate, bool keepIdentifier) {
  NzlWorkingData& w = Data();
  if (!keepIdentifier) w.m_usDeliveryPointId.AssignOrClear(candidate.At(1));
  w.m_bUrbanOrRural = w.m_bPostal = w.m_bRural = 0;
  // Delivery kind and flags (urban-or-rural, postal, rural) of types 1-7.
  static constexpr struct {
    const char* kind;
    std::uint8_t u, p, r;
  } kTypes[] = {{"BAG", 0, 1, 0},       {"BOX", 0, 1, 0},     {"CMB RURAL", 0, 1, 1},
                {"CMB URBAN", 0, 1, 0}, {"COUNTER", 0, 1, 0}, {"RURAL", 1, 0, 1},
                {"URBAN", 1, 0, 0}};
  // The type is one-based and the table zero-based: type 6 reads row 5, "RURAL", and sets
  // urban-or-rural and rural but not postal. A type outside 1 to 7 leaves the three flags at 0 and
  // the delivery kind as it was.
  const std::int32_t type = candidate.At(2).ToInt();
  if (type >= 1 && type <= 7) {
    const auto& t = kTypes[type - 1];
    w.m_usDeliveryKind = Latin1(t.kind);
    w.m_bUrbanOrRural = t.u;
    w.m_bPostal = t.p;
    w.m_bRural = t.r;
  }
  // The candidate's unit type goes to the result side only; the working text stays empty, which
  // lets WriteStatusCodes recognise a unit type the input lacked.
  if (w.m_usUnitType.IsEmpty() && !candidate.At(5).IsEmpty()) {
    w.m_usResultUnitType.AssignOrClear(candidate.At(5));
  }
}

template <typename Test>
std::uint64_t NzlProcessor::TakeOverEveryPassing(const NzlTextList& texts,
                                                 NzlAddressCandidate& candidate, const Test& test) {
  // The count serves as the "none passed" value, since no index can reach it. With four texts of
  // which 1 and 3 pass, the result is 3; with none passing it is 4. The loop does not stop at the
  // first hit, so the caller has to record the match for the returned index.
  std::uint64_t last = texts.Count();
  for (std::uint64_t i = 0; i < texts.Count(); ++i) {
    candidate.Parse(texts[i]);
    if (!test(candidate)) continue;
    ApplyCandidate(candidate, false);
    ClearDeliveryPointId();
    last = i;
  }
  return last;
}

// Flags are set here but not reset, so the callers run this only for the candidate they accept. An
// element the working record lacks gets no flag.
void NzlProcessor::RecordStreetMatch(const NzlAddressCandidate& c) {
  NzlWorkingData& w = Data();
  ZBRL::Allocator* a = m_pAllocator;
  if (!w.m_usStreetName.IsEmpty()) {
    if (Equal(w.m_usStreetName, c.At(9))) w.Flag(kNzlMatchStreet) = 1;
    // Any value other than "0" in position 12 marks the street as changed, even when the names are
    // equal. WriteStatusCodes reads the changed flag as one of the reasons to treat the street as
    // altered.
    if (!c.At(12).EqualsAscii("0")) {
      w.Flag(kNzlMatchStreet, kNzlMark) = 1;
      w.m_bStreetChanged = 1;
    }
  }
  // The candidate's type is mapped first because the working type is already standardised. If
  // standardising changed what the input held, the mark byte is set instead of the matched byte.
  if (!w.m_usStreetType.IsEmpty() && Equal(w.m_usStreetType, MapStreetType(a, c.At(10), true))) {
    if (Equal(w.m_usStreetType, w.m_usInputStreetType)) {
      w.Flag(kNzlMatchStreetType) = 1;
    } else {
      w.Flag(kNzlMatchStreetType, kNzlMark) = 1;
    }
  }
  if (!w.m_usHouseNumberSuffix.IsEmpty() && Equal(w.m_usHouseNumberSuffix, c.At(4))) {
    w.Flag(kNzlMatchSuffix) = 1;
  }
  if (!w.m_usHouseNumber.IsEmpty() && Equal(w.m_usHouseNumber, c.At(3))) {
    w.Flag(kNzlMatchHouseNumber) = 1;
  }
  if (!w.m_usUnitNumber.IsEmpty() && !c.At(6).IsEmpty() && Equal(w.m_usUnitNumber, c.At(6))) {
    w.Flag(kNzlMatchUnit) = 1;
  }
  if (!w.m_usUnitType.IsEmpty() && !c.At(5).IsEmpty() &&
      Equal(w.m_usUnitType, MapStreetType(a, c.At(5), true))) {
    if (Equal(w.m_usUnitType, w.m_usInputUnitType)) {
      w.Flag(kNzlMatchUnitType) = 1;
    } else {
      w.Flag(kNzlMatchUnitType, kNzlMark) = 1;
    }
  }
  if (!w.m_usBuildingName.IsEmpty() && !c.At(8).IsEmpty() && Equal(w.m_usBuildingName, c.At(8))) {
    w.Flag(kNzlMatchBuilding) = 1;
  }
}

// The second sub-building is recorded for urban candidates only; the rural check calls
// RecordStreetMatch directly and does not test position 7.
void NzlProcessor::RecordUrbanMatch(const NzlAddressCandidate& candidate) {
  RecordStreetMatch(candidate);
  NzlWorkingData& w = Data();
  const UniString second = SecondSubBuilding(w);
  if (!second.IsEmpty() && !candidate.At(7).IsEmpty() && Equal(second, candidate.At(7))) {
    w.Flag(kNzlMatchSubBuilding2) = 1;
  }
}

// ---------------------------------------------------------------------------
// Search driver
// ---------------------------------------------------------------------------

bool NzlProcessor::SearchAddress() {
  // Runs from coarse to fine: postcode, then locality and suburb, then the address checks for the
  // kind of input. Each step must succeed before the next one starts, and the return value is true
  // only if an address check accepted a candidate.
  NzlWorkingData& w = Data();
  {
    // Only the existence of an entry matters here, so the identifiers live in their own scope and
    // are released before the further lookups.
    RangeBuffer<StoredId> ids(m_pAllocator, 1);
    const bool known = LookUpCandidateIds(NzlIndex::kLocality, BuildLookupKey(0), ids);
    w.Flag(kNzlMatchPostcode) = known ? 1 : 0;
    if (!known) return false;
  }

  // A listed suburb must be confirmed together with the locality. Only if that fails may a postal
  // address try again by locality alone, and only when the suburb text is a listed delivery
  // office; the text is then used as the delivery office.
  if (!w.m_usSuburb.IsEmpty() && IsListedSuburb(w.m_usSuburb)) {
    if (CheckLocality(2)) {
      w.m_usValidity = Latin1(kNzlValidB);
    } else {
      // Set before the exits below, so that they leave the record invalid; it is raised again only
      // after the locality alone was confirmed.
      w.m_usValidity = Latin1(kNzlInvalid);
      if (!w.m_bHasPostalDelivery || !IsListedDeliveryOffice(w.m_usSuburb)) return false;
      if (!CheckLocality(1)) return false;
      w.m_usValidity = Latin1(kNzlValidB);
      w.m_usDeliveryOffice.AssignOrClear(w.m_usSuburb);
    }
  } else if (CheckLocality(1)) {
    w.m_usValidity = Latin1(kNzlValidB);
  } else {
    w.m_usValidity = Latin1(kNzlInvalid);
    return false;
  }

  using Check = bool (NzlProcessor::*)(std::uint32_t, UniString&);
  // One round of the search: the second check runs only if the first refused, and join tells
  // whether the accepted street is to be held as a single name.
  struct Stage {
    Check check;
    std::uint32_t first;
    std::uint32_t second;  // 0: no second check
    bool join;
  };
  static constexpr Stage kPostal[] = {{&NzlProcessor::CheckPostalDelivery, 15, 0, false}};
  // The first check of each round wants the exact house number, suffix and unit; the second also
  // accepts a match on street and rural delivery number alone.
  static constexpr Stage kRural[] = {{&NzlProcessor::CheckRuralDeliveryAddress, 10, 9, false},
                                     {&NzlProcessor::CheckRuralDeliveryAddress, 12, 11, true}};
  // The resulting order is 4, 3, 6, 5, 8, 7: in each round the check for suffix and unit comes
  // before the plain one, and the street is tried with separate parts before joined ones. The
  // order matters because a joining check changes the working street for all checks after it.
  static constexpr Stage kUrban[] = {{&NzlProcessor::CheckUrbanAddress, 4, 3, false},
                                     {&NzlProcessor::CheckUrbanAddress, 6, 5, true},
                                     {&NzlProcessor::CheckUrbanAddress, 8, 7, true}};
  const Stage* stages = nullptr;
  std::size_t count = 0;
  // Exactly one of street and postal delivery must be present. With both or neither no check
  // applies, and the validity stays as the locality step set it.
  if (!w.m_bHasStreet && w.m_bHasPostalDelivery) {
    stages = kPostal;
    count = std::size(kPostal);
  } else if (w.m_bHasStreet && !w.m_bHasPostalDelivery) {
    stages = w.m_bHasRuralDelivery ? kRural : kUrban;
    count = w.m_bHasRuralDelivery ? std::size(kRural) : std::size(kUrban);
  } else {
    return false;
  }

  // Has to start as invalid: the rural and postal checks can return early without writing it, and
  // the loop reads it to decide whether to stop.
  UniString s = Latin1(kNzlInvalid);
  for (std::size_t i = 0; i < count; ++i) {
    const Stage& stage = stages[i];
    bool accepted = (this->*stage.check)(stage.first, s);
    if (!accepted && stage.second != 0) accepted = (this->*stage.check)(stage.second, s);
    if (accepted) {
      w.m_usValidity.AssignOrClear(s);
      // Modes 7 and 8 join only the qualifier, so a street type still held separately is moved
      // into the name here.
      if (stage.join) {
        w.m_usStreetName.AppendAscii(" ");
        w.m_usStreetName.Append(w.m_usStreetType);
        w.m_usStreetType.AssignUnits(nullptr, 0);
      }
    }
    // A refusing check leaves the text invalid, so this goes on to the next round; the validity in
    // the record is not touched by refusals.
    if (!s.EqualsAscii(kNzlInvalid)) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Locality check
// ---------------------------------------------------------------------------

bool NzlProcessor::CheckLocality(std::uint32_t mode) {
  // Mode 1 confirms the locality alone, mode 2 locality and suburb. The first fitting entry
  // decides, and flags are written only for that one.
  if (mode != 1 && mode != 2) return false;
  NzlWorkingData& w = Data();
  RangeBuffer<StoredId> ids(m_pAllocator, 1);
  if (!LookUpCandidateIds(NzlIndex::kLocality, BuildLookupKey(mode), ids)) return false;
  // Name, locality number, suburb number, locality, suburb.
  std::array<UniString, 5> fields = EmptyTexts(m_pAllocator, std::make_index_sequence<5>());
  UniString text(m_pAllocator);
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    ReadCandidateText(NzlIndex::kLocality, ids[i], text);
    if (!text.IsEmpty()) SplitFields(text, fields);
    if (!Equal(fields[3], w.m_usLocality)) continue;
    // An entry without a suburb fits in both modes; one with a suburb must name the working
    // suburb, in mode 1 too.
    if (!fields[4].IsEmpty() && !Equal(fields[4], w.m_usSuburb)) continue;
    w.Flag(kNzlMatchLocality) = 1;
    // A number other than 0 marks the locality as changed, which turns its result status into 'D'
    // when the working and result texts differ.
    if (fields[1].ToUnsigned() != 0) w.m_bLocalityChanged = 1;
    if (mode == 1) {
      w.Flag(kNzlMatchSuburb) = 0;
    } else {
      w.Flag(kNzlMatchSuburb) = 1;
      if (fields[2].ToUnsigned() != 0) w.m_bSuburbChanged = 1;
    }
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Urban address check
// ---------------------------------------------------------------------------

bool NzlProcessor::CheckUrbanAddress(std::uint32_t mode, UniString& validity) {
  // Written before any exit, so each early return reports invalid.
  validity = Latin1(kNzlInvalid);
  if (mode < 3 || mode > 8) return false;
  NzlWorkingData& w = Data();
  // Without a suffix or unit number this mode has nothing to add to mode 3, which the driver tries
  // next.
  if (mode == 4 && w.m_usHouseNumberSuffix.IsEmpty() && w.m_usUnitNumber.IsEmpty()) return false;
  NzlTextList texts(m_pAllocator);
  const UniString key = BuildLookupKey(mode);
  if (key.IsEmpty() || !LookUpCandidateTexts(NzlIndex::kAddress, key, texts)) return false;
  // The join must come after the key was built from the separate parts, and before the tests,
  // which compare the joined name. It is skipped when the lookup fails.
  if (mode == 5 || mode == 6) JoinToStreetName(w.m_usStreetType, w.m_usInputStreetType);
  if (mode == 7 || mode == 8) JoinToStreetName(w.m_usStreetQualifier, w.m_usInputStreetQualifier);

  // Counted over the whole list, before any candidate is tested, because SecondSubBuildingAgrees
  // judges one candidate by how many others name a second sub-building.
  std::uint64_t c = 0;
  {
    NzlAddressCandidate probe(m_pAllocator);
    for (std::uint64_t i = 0; i < texts.Count(); ++i) {
      if (probe.Parse(texts[i]) && !probe.At(7).IsEmpty()) ++c;
    }
  }
  const UniString second = SecondSubBuilding(w);
  ZBRL::Allocator* a = m_pAllocator;
  auto streetAgrees = [&](const NzlAddressCandidate& k) {
    return Equal(w.m_usHouseNumber, k.At(3)) && Equal(w.m_usStreetName, k.At(9)) &&
           Equal(w.m_usStreetType, MapStreetType(a, k.At(10), true)) &&
           Equal(w.m_usStreetQualifier, MapStreetQualifier(a, k.At(11), true));
  };
  auto isUrban = [](const NzlAddressCandidate& k) { return k.At(2).ToInt() == kTypeUrban; };
  // Wants the bare address: a candidate with a unit type, unit number or suffix is refused
  // whatever the working record holds.
  auto test1 = [&](const NzlAddressCandidate& k) {
    return isUrban(k) && k.At(5).IsEmpty() && k.At(6).IsEmpty() && k.At(4).IsEmpty() &&
           SecondSubBuildingAgrees(second, k.At(7), c, false) &&
           BuildingAgrees(w.m_usBuildingName, k.At(8)) && streetAgrees(k);
  };
  // The fallback of the plain modes: house number and street must agree, while unit, suffix and
  // building are ignored.
  auto test2 = [&](const NzlAddressCandidate& k) { return isUrban(k) && streetAgrees(k); };
  // Unit number and suffix must agree outright; unit type and building name count only if the
  // working record has them.
  auto test3 = [&](const NzlAddressCandidate& k) {
    return isUrban(k) && EqualWhenGiven(w.m_usUnitType, k.At(5)) &&
           Equal(w.m_usUnitNumber, k.At(6)) && Equal(w.m_usHouseNumberSuffix, k.At(4)) &&
           SecondSubBuildingAgrees(second, k.At(7), c, true) &&
           EqualWhenGiven(w.m_usBuildingName, k.At(8)) && streetAgrees(k);
  };
  // The fallback drops suffix, building and second sub-building, but compares the unit type even
  // if the working record has none.
  auto test4 = [&](const NzlAddressCandidate& k) {
    return isUrban(k) && streetAgrees(k) && Equal(w.m_usUnitNumber, k.At(6)) &&
           Equal(w.m_usUnitType, k.At(5));
  };
  const bool plain = mode % 2 == 1;
  validity = Latin1(kNzlValidB);
  if (texts.Count() == 0) {
    validity = Latin1(kNzlInvalid);
    return false;
  }

  NzlAddressCandidate candidate(m_pAllocator);
  // Parses the text again because after the second pass the candidate object holds the last text
  // of the list, not necessarily the accepted one.
  auto accept = [&](std::uint64_t i) {
    validity = Latin1(w.m_usDeliveryPointId.IsEmpty() ? kNzlValidB : kNzlValidU);
    candidate.Parse(texts[i]);
    RecordUrbanMatch(candidate);
    return true;
  };
  // test1 passes only bare addresses, so if the input names a suffix or unit, the candidate's
  // identifier would belong to a less specific address and is not taken. For unit 2 at number 10,
  // a candidate for plain number 10 leaves the identifier as it was; if that is empty, the second
  // pass decides.
  const bool keep = plain && !(w.m_usHouseNumberSuffix.IsEmpty() && w.m_usUnitNumber.IsEmpty() &&
                               w.m_usUnitType.IsEmpty());
  for (std::uint64_t i = 0; i < texts.Count(); ++i) {
    candidate.Parse(texts[i]);
    if (!(plain ? test1(candidate) : test3(candidate))) continue;
    ApplyCandidate(candidate, keep);
    // A passing candidate without an identifier does not end the loop, since a later one may carry
    // one.
    if (!w.m_usDeliveryPointId.IsEmpty()) return accept(i);
  }
  const std::uint64_t last = TakeOverEveryPassing(
      texts, candidate, [&](const NzlAddressCandidate& k) { return plain ? test2(k) : test4(k); });
  if (last == texts.Count()) {
    validity = Latin1(kNzlInvalid);
    return false;
  }
  return accept(last);
}

// ---------------------------------------------------------------------------
// Rural-delivery address check
// ---------------------------------------------------------------------------

bool NzlProcessor::CheckRuralDeliveryAddress(std::uint32_t mode, UniString& validity) {
  // The early exits leave validity untouched and rely on the caller having set it to invalid.
  if (mode < 9 || mode > 12) return false;
  NzlWorkingData& w = Data();
  NzlTextList texts(m_pAllocator);
  if (!LookUpCandidateTexts(NzlIndex::kAddress, BuildLookupKey(mode), texts)) return false;
  if (mode == 11 || mode == 12) JoinToStreetName(w.m_usStreetType, w.m_usInputStreetType);

  ZBRL::Allocator* a = m_pAllocator;
  // The part shared by all rural tests. A missing rural delivery number refuses every candidate,
  // so two missing numbers cannot count as agreement.
  auto common = [&](const NzlAddressCandidate& k) {
    return k.At(2).ToInt() == kTypeRural && Equal(w.m_usStreetName, k.At(9)) &&
           Equal(w.m_usStreetType, MapStreetType(a, k.At(10), true)) &&
           Equal(w.m_usStreetQualifier, MapStreetQualifier(a, k.At(11), true)) &&
           !w.m_usRuralDeliveryNumber.IsEmpty() && Equal(w.m_usRuralDeliveryNumber, k.At(21));
  };
  // For addresses without a house number: neither side may have one, and the candidate may have no
  // suffix or unit either.
  auto testA = [&](const NzlAddressCandidate& k) {
    return common(k) && k.At(3).IsEmpty() && k.At(4).IsEmpty() && k.At(5).IsEmpty() &&
           k.At(6).IsEmpty() && BuildingAgrees(w.m_usBuildingName, k.At(8)) &&
           w.m_usHouseNumber.IsEmpty();
  };
  auto testC = [&](const NzlAddressCandidate& k) {
    return common(k) && BuildingAgrees(w.m_usBuildingName, k.At(8)) &&
           Equal(w.m_usHouseNumber, k.At(3)) && Equal(w.m_usHouseNumberSuffix, k.At(4)) &&
           EqualWhenGiven(w.m_usUnitType, k.At(5)) && Equal(w.m_usUnitNumber, k.At(6));
  };
  NzlAddressCandidate candidate(m_pAllocator);
  auto record = [&](std::uint64_t i) {
    candidate.Parse(texts[i]);
    RecordStreetMatch(candidate);
    if (!w.m_usRuralDeliveryNumber.IsEmpty() && !candidate.At(21).IsEmpty() &&
        Equal(w.m_usRuralDeliveryNumber, candidate.At(21))) {
      w.Flag(kNzlMatchRuralDelivery) = 1;
    }
    return true;
  };

  // Modes 9 and 11 fall back to a second pass over street and rural delivery number; 10 and 12 end
  // after the first pass, leaving the fallback to the driver's second check.
  const bool twoPasses = mode == 9 || mode == 11;
  if (twoPasses) {
    // This value stands if the second pass decides; a first-pass hit with an identifier replaces
    // it.
    validity = Latin1(kNzlValidB);
    if (texts.Count() == 0) {
      validity = Latin1(kNzlInvalid);
      return false;
    }
  }
  for (std::uint64_t i = 0; i < texts.Count(); ++i) {
    candidate.Parse(texts[i]);
    if (!(twoPasses ? testA(candidate) : testC(candidate))) continue;
    ApplyCandidate(candidate, false);
    if (!w.m_usDeliveryPointId.IsEmpty()) {
      validity = Latin1(kNzlValidU);
      return record(i);
    }
  }
  if (!twoPasses) {
    validity = Latin1(kNzlInvalid);
    return false;
  }
  // The test is looser than testA: a candidate with a house number, unit or other building passes
  // too.
  const std::uint64_t last = TakeOverEveryPassing(texts, candidate, common);
  if (last == texts.Count()) {
    validity = Latin1(kNzlInvalid);
    return false;
  }
  return record(last);
}

// ---------------------------------------------------------------------------
// Postal-delivery check and town lists
// ---------------------------------------------------------------------------

UniString NzlProcessor::LookUpTownList(const UniString& key) const {
  // Returns the towns as one text separated by "|", or an empty text if there is no usable list.
  // Only the first entry found is read; "$TC;A|B" yields "A|B".
  UniString towns(m_pAllocator);
  if (key.IsEmpty()) return towns;
  RangeBuffer<StoredId> ids(m_pAllocator, 1);
  const UniString listKey = MakeFieldMarkerText(towns, kTownListKeyKind, key);
  if (!LookUpCandidateIds(NzlIndex::kLocality, listKey, ids) || ids.Count() == 0) return towns;
  UniString text(m_pAllocator);
  ReadCandidateText(NzlIndex::kLocality, ids[0], text);
  UniString head(m_pAllocator);
  if (!text.SplitAtString(Latin1(";"), head, towns) || !head.EqualsAscii("$TC")) {
    // The split may already have filled the text when the head turns out wrong, so it is emptied
    // again.
    towns.AssignUnits(nullptr, 0);
  }
  return towns;
}

bool NzlProcessor::IsLocalityInTownList(const UniString& locality, const UniString& key) const {
  UniString rest = LookUpTownList(key);
  const UniString bar = Latin1("|");
  UniString piece(m_pAllocator);
  UniString after(m_pAllocator);
  while (rest.GetCharLength() >= 2) {
    // The last town has no bar behind it; emptying the remainder is what ends the loop after it.
    if (!rest.SplitAtString(bar, piece, after)) after.AssignUnits(nullptr, 0);
    if (Equal(piece, locality)) return true;
    rest = std::move(after);
    // The moved-from text is replaced by a fresh one before the next split writes into it.
    after = UniString(m_pAllocator);
  }
  return false;
}

bool NzlProcessor::CheckPostalDelivery(std::uint32_t mode, UniString& validity) {
  if (mode != 15) return false;
  NzlWorkingData& w = Data();
  NzlTextList texts(m_pAllocator);
  if (!LookUpCandidateTexts(NzlIndex::kAddress, BuildLookupKey(mode), texts)) return false;
  ZBRL::Allocator* a = m_pAllocator;
  auto testD = [&](const NzlAddressCandidate& k) {
    const std::int32_t type = k.At(2).ToInt();
    if (type > kLastPostalType) return false;
    // Type 3 must carry the working rural delivery number; the other postal types are refused as
    // soon as the working record has such a number.
    if (type == kTypeRuralCommunityBox ? !Equal(w.m_usRuralDeliveryNumber, k.At(21))
                                       : !w.m_usRuralDeliveryNumber.IsEmpty()) {
      return false;
    }
    if (!Equal(w.m_usDeliveryType, MapDeliveryType(a, k.At(13), true))) return false;
    if (!EqualWhenGiven(w.m_usDeliveryNumber, k.At(14))) return false;
    if (!EqualWhenGiven(w.m_usDeliveryOffice, k.At(15))) return false;
    // The town list is looked up only if the candidate's own locality differs, which saves an
    // index access for direct hits.
    return Equal(w.m_usLocality, k.At(18)) || IsLocalityInTownList(w.m_usLocality, k.At(19));
  };
  NzlAddressCandidate candidate(m_pAllocator);
  for (std::uint64_t i = 0; i < texts.Count(); ++i) {
    candidate.Parse(texts[i]);
    if (!testD(candidate)) continue;
    ApplyCandidate(candidate, false);
    // There is no weaker second pass here: without an identifier no candidate is accepted, so a
    // hit always reports kNzlValidU.
    if (w.m_usDeliveryPointId.IsEmpty()) continue;
    candidate.Parse(texts[i]);
    // testD lets a missing number or office pass, so a flag needs both sides to be present.
    auto matched = [](const UniString& working, const UniString& value) {
      return !working.IsEmpty() && !value.IsEmpty() && Equal(working, value);
    };
    if (matched(w.m_usRuralDeliveryNumber, candidate.At(21))) w.Flag(kNzlMatchRuralDelivery) = 1;
    if (!candidate.At(13).IsEmpty() &&
        matched(w.m_usDeliveryType, MapDeliveryType(a, candidate.At(13), true))) {
      w.Flag(kNzlMatchDeliveryType) = 1;
    }
    if (matched(w.m_usDeliveryNumber, candidate.At(14))) w.Flag(kNzlMatchDeliveryNumber) = 1;
    if (matched(w.m_usDeliveryOffice, candidate.At(15))) w.Flag(kNzlMatchDeliveryOffice) = 1;
    validity = Latin1(kNzlValidU);
    return true;
  }
  validity = Latin1(kNzlInvalid);
  return false;
}

}  // namespace QV
