// CassProcessor: construction, teardown, the candidate list and the reset
// before a re-run.
#include "usa/CassProcessor.h"

#include <cstring>
#include <new>

#include "usa/UsGlobalConstants.h"

namespace QV {

// Members are built in the order of their declaration, each on the same allocator. If one throws,
// the language destroys those already built, so no cleanup code is needed here.
CassInputFields::CassInputFields(ZBRL::Allocator* a)
    : Lines(a),
      LineDelimiter(a),
      Country(a),
      Organization(a),
      Organization2(a),
      Contact(a),
      DeliveryLine(a),
      DeliveryLine2(a),
      Urbanization(a),
      LastLine(a),
      City(a),
      State(a),
      Zip(a),
      Zip4(a),
      HouseNumber(a),
      HouseNumberDescriptor(a),
      SecondaryNumber(a),
      SecondaryDescriptor(a),
      Parts(a),
      UnitType1(a),
      UnitNumber1(a),
      UnitType2(a),
      UnitNumber2(a),
      UnitType3(a),
      UnitNumber3(a),
      Building(a),
      DeliveryServiceType(a),
      DeliveryServiceNumber(a),
      DeliveryServiceQualifier(a),
      DeliveryService2Type(a),
      DeliveryService2Number(a),
      DeliveryExtra(a),
      CmraMarkerText(a),
      Residue(a) {}

CassElementFields::CassElementFields(ZBRL::Allocator* a)
    : Country(a),
      Firm(a),
      Urbanization(a),
      City(a),
      State(a),
      Zip(a),
      Zip4(a),
      PrimaryNumber(a),
      RouteBoxDesignator(a),
      RouteBoxNumber(a),
      Parts(a) {}

// The shared element texts are built first, as the base, then the texts that belong to the parsed
// form alone.
CassParsedFields::CassParsedFields(ZBRL::Allocator* a)
    : CassElementFields(a),
      UnitType1(a),
      UnitNumber1(a),
      UnitType2(a),
      UnitNumber2(a),
      UnitType3(a),
      UnitNumber3(a),
      Building(a),
      DualBoxDesignator(a),
      DualBoxNumber(a),
      BoxQualifier(a),
      PmbDesignator(a),
      PmbNumber(a),
      GeneralDelivery(a),
      Residue(a) {}

// Unlike the parsed form, this one has a second text for each unit designator and no residue
// lines.
CassStandardFields::CassStandardFields(ZBRL::Allocator* a)
    : CassElementFields(a),
      UnitType1(a),
      UnitTypeAlt1(a),
      UnitNumber1(a),
      UnitType2(a),
      UnitTypeAlt2(a),
      UnitNumber2(a),
      UnitType3(a),
      UnitTypeAlt3(a),
      UnitNumber3(a),
      Building(a),
      DualBoxDesignator(a),
      DualBoxNumber(a),
      BoxQualifier(a),
      PmbDesignator(a),
      PmbNumber(a),
      GeneralDelivery(a) {}

// Covers just the members of this base. Units, boxes and the other texts of the derived structs
// are cleared separately in ResetWorkingState.
void CassElementFields::ClearWorkingTexts() {
  for (ByteString* text : {&Firm, &Urbanization, &Zip, &Zip4, &City, &State}) text->Clear();
  Parts.ClearWorkingTexts();
  for (ByteString* text : {&PrimaryNumber, &RouteBoxDesignator, &RouteBoxNumber}) text->Clear();
}

// ---------------------------------------------------------------------------
// The candidate list
// ---------------------------------------------------------------------------

CassCandidateList::CassCandidateList(ZBRL::Allocator* allocator, std::uint64_t n)
    : ZBRL::PointerList<CassCandidate*>(allocator, 1) {
  // With n of 0 the list stays without candidates, so code that reads candidate 0 has to check
  // Count() first, as ResetWorkingState does.
  if (n == 0) return;
  try {
    // Room for all n pointers is taken before the first candidate is made, so the loop fills
    // storage that is already there.
    ReserveExactly(n);
    for (std::uint64_t i = 0; i < n; ++i) {
      void* block = ZBRL::Allocate(allocator, sizeof(CassCandidate));
      CassCandidate* candidate = new (block) CassCandidate(allocator);
      Append(&candidate);
    }
  } catch (...) {
    // The destructor of this class does not run when its constructor throws, so the candidates
    // appended so far must be destroyed here before the exception goes on.
    DestroyCassCandidateList(*this);
    throw;
  }
}

CassCandidateList::~CassCandidateList() { DestroyCassCandidateList(*this); }

// Used by both the destructor and the failed constructor, so it must cope with a partly filled
// list. An empty one skips the loop and just releases its storage.
void DestroyCassCandidateList(ZBRL::PointerList<CassCandidate*>& list) {
  ZBRL::Allocator* allocator = list.GetAllocator();
  while (list.Count() > 0) {
    CassCandidate* candidate = list[list.Count() - 1];
    // The pointer leaves the list before its candidate is destroyed, so the list never holds a
    // pointer to a dead object.
    list.RemoveLast();
    candidate->~CassCandidate();
    // The size has to match the one passed to Allocate in the constructor.
    allocator->Free(candidate, sizeof(CassCandidate));
  }
  list.ReleaseStorage();
}

// ---------------------------------------------------------------------------
// The processor
// ---------------------------------------------------------------------------

CassProcessor::CassProcessor(ZBRL::Allocator* allocator, std::uint64_t maxResultCount)
    : m_pAllocator(allocator),
      MaxResultCount(maxResultCount),
      Input(allocator),
      Parsed(allocator),
      Standard(allocator),
      Candidates(allocator, maxResultCount),
      ElementStatus(allocator),
      LookupStrings(ZBRL::GetDefaultAllocator()) {}

// Placement new takes no memory for the record itself: storage must hold sizeof(CassProcessor)
// bytes, suitably aligned.
CassProcessor* CassProcessor::Construct(void* storage, ZBRL::Allocator* allocator,
                                        std::uint64_t maxResultCount) {
  return new (storage) CassProcessor(allocator, maxResultCount);
}

// The allocator comes from the handle, not from the processor, whose members are gone by the time
// its storage is freed. A null processor is accepted and nothing happens.
void CassProcessor::Destruct(Owner owner) {
  if (owner.processor == nullptr) return;
  TearDownInPlace(owner.processor);
  owner.allocator->Free(owner.processor, sizeof(CassProcessor));
}

// Afterwards the storage holds no object, so the processor must not be used or torn down again.
void CassProcessor::TearDownInPlace(CassProcessor* processor) { processor->~CassProcessor(); }

namespace {

// Candidate 0 back to its state at creation for the fields a run writes;
// its markup texts, result delimiter, standard lines, second unit forms and
// eLOT values stay.
void ResetWorkingCandidate(CassCandidate& c) {
  // A candidate text that a run writes must be listed here, or the value of the previous run shows
  // up in the next one.
  for (LazyByteString* text :
       {&c.Firm, &c.DeliveryLine, &c.SecondLine, &c.LastLine, &c.Urbanization, &c.City,
        &c.State, &c.Zip, &c.Zip4, &c.PrimaryNumber, &c.BoxDesignator, &c.RouteBoxNumber,
        &c.RouteBoxDesignator, &c.UnitDesignator1, &c.UnitNumber1, &c.UnitDesignator2,
        &c.UnitNumber2, &c.UnitDesignator3, &c.UnitNumber3, &c.Building, &c.ReferenceName,
        &c.DualBoxDesignator, &c.DualBoxNumber, &c.BoxQualifier, &c.PmbDesignator,
        &c.PmbNumber, &c.GeneralDelivery, &c.SecondProvince, &c.CityAlternative,
        &c.DeliveryPoint, &c.CarrierRoute, &c.RecordType, &c.FinanceNumber, &c.LacsIndicator,
        &c.CongressionalDistrict, &c.CountyCode, &c.CountyName, &c.TimeZone,
        &c.LacsLinkReturnCode, &c.SuiteLinkReturnCode, &c.DpvFootnote1, &c.DpvFootnote2,
        &c.DpvFootnote3}) {
    ClearLazy(*text);
  }
  c.Parts.ClearWorkingTexts();
  for (int i = 0; i < CassCandidate::kAlternativeLineCount; ++i) ClearLazy(c.AlternativeLines[i]);
  // The candidate's own function decides which match flags are cleared, whereas RecordFlags below
  // are zeroed as a whole.
  CassCandidate::ClearFlagsForRestep(c.MatchFlags);
  c.DpvConfirmation = 0;
  c.RdiState = 0;
  // These start at -1, not 0, so an untouched field can be told from one in which 0 was stored.
  for (std::int32_t* tri : {&c.DpvCmra, &c.DpvPbsa, &c.DpvDoorNotAccessible, &c.DpvNoStat,
                            &c.DpvFalsePositive, &c.Dsf2Vacant, &c.Dsf2NoStats}) {
    *tri = -1;
  }
  // The two ranks start at 10 and 4, so zeroing the whole struct would not restore the initial
  // state.
  c.RankLevel = 10;
  c.RankClass = 4;
  c.NumberState = 0;
  c.UnitState = 0;
  c.UrbanizationState = 0;
  std::memset(c.RecordFlags, 0, sizeof c.RecordFlags);
}

}  // namespace

// Only candidate 0 is reset; any others keep their contents. RunDepth and the retry counts are
// left alone, so a repeated run can still see how often it has been restarted.
void CassProcessor::ResetWorkingState() {
  CountOverflow = 0;
  if (Candidates.Count() > 0) ResetWorkingCandidate(*Candidates[0]);
  // Flag 66 is saved first because the memset wipes the whole array. FullScopeCode reads it after
  // a re-run.
  const std::uint8_t kept = RunFlags[kRunKeptAcrossReset];
  std::memset(RunFlags, 0, sizeof RunFlags);
  RunFlags[kRunKeptAcrossReset] = kept;
  // Back to 1, the value a new processor starts with, not 0.
  ResultCount = 1;
  StepsApplied = 0;

  Parsed.ClearWorkingTexts();
  // The call above clears the texts shared with Standard; these are the ones Parsed adds. A new
  // text in CassParsedFields needs an entry here.
  for (ByteString* text :
       {&Parsed.Building, &Parsed.GeneralDelivery, &Parsed.PmbDesignator, &Parsed.PmbNumber,
        &Parsed.DualBoxDesignator, &Parsed.DualBoxNumber, &Parsed.BoxQualifier,
        &Parsed.UnitType1, &Parsed.UnitNumber1, &Parsed.UnitType2, &Parsed.UnitNumber2,
        &Parsed.UnitType3, &Parsed.UnitNumber3}) {
    text->Clear();
  }
  // Added texts go into the first empty line, so leftovers would shift them: with two old lines
  // kept, the first new text would land in the third.
  for (int i = 0; i < UsResidueLines::kCount; ++i) Parsed.Residue.Lines[i].Clear();

  Standard.ClearWorkingTexts();
  // The alternative unit designators are left out on purpose of the kept state, so UnitTypeAlt1 to
  // UnitTypeAlt3 survive the reset.
  for (ByteString* text :
       {&Standard.Building, &Standard.GeneralDelivery, &Standard.PmbDesignator,
        &Standard.PmbNumber, &Standard.DualBoxDesignator, &Standard.DualBoxNumber,
        &Standard.BoxQualifier, &Standard.UnitType1, &Standard.UnitNumber1,
        &Standard.UnitType2, &Standard.UnitNumber2, &Standard.UnitType3,
        &Standard.UnitNumber3}) {
    text->Clear();
  }
}

// ---------------------------------------------------------------------------
// Delimiters
// ---------------------------------------------------------------------------

ByteString SelectDelimiter1(std::uint32_t setting) {
  // COMMA, LF, CR, PIPE, TAB, SEMICOLON, SPACE; CRLF and anything else.
  static constexpr int kConstant[7] = {16, 1, 0, 29, 25, 17, 3};
  // The table holds positions in UsStrings(), so reordering those constants means changing it too.
  // Setting 3 picks entry 29, while 7 or 500 fails the bound test and picks entry 2.
  const ByteString& constant = GlobalConstants::UsStrings()[setting < 7 ? kConstant[setting] : 2];
  return ByteString(constant);
}

// Both delimiters share one mapping, so a change to the table affects input and result lines
// alike.
ByteString SelectDelimiter2(std::uint32_t setting) { return SelectDelimiter1(setting); }

}  // namespace QV
