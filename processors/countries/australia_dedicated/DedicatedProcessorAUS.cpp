// DedicatedProcessorAUS: construction, the run sequence and its small steps.

#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"

#include <new>

#include "text/CharClass.h"

namespace QV {

namespace {

// The status positions of the element groups checked for completeness.
constexpr std::uint32_t kPostcodePosition = 0;
constexpr std::uint32_t kLocalityPosition = 2;
constexpr std::uint32_t kStatePosition = 4;
constexpr std::uint32_t kStreetPosition = 6;
constexpr std::uint32_t kHouseNumberPosition = 8;
constexpr std::uint32_t kDeliveryPosition = 10;
// Digit 2 marks an element group with no text; digit 7 marks one that has text but whose lookups
// were skipped.
constexpr std::uint16_t kDigitAbsent = 2;
constexpr std::uint16_t kDigitNotLookedUp = 7;

}  // namespace

// Apart from the allocator, the arguments are kept as pointers to the caller's objects, so they
// must outlive this processor. Only the work record is owned here.
DedicatedProcessorAUS::DedicatedProcessorAUS(ZBRL::Allocator* allocator,
                                             const ProcessorRequest& mainTables,
                                             const ProcessorRequest& secondTables,
                                             const ProcessSettings& parameters,
                                             const ResultSettings& resultParameters,
                                             const AddressRecord& inputRecord,
                                             AddressRecordList& parseResults,
                                             AddressRecordList& results)
    : m_pAllocator(allocator),
      m_pMainTables(&mainTables),
      m_pSecondTables(&secondTables),
      m_pParameters(&parameters),
      m_pResultParameters(&resultParameters),
      m_pInputRecord(&inputRecord),
      m_pParseResults(&parseResults),
      m_pResults(&results),
      m_pWork(nullptr),
      m_StreetVariants(allocator) {
  void* block = ZBRL::Allocate(allocator, sizeof(AusWorkRecord));
  // If the record's constructor throws, this object's destructor does not run, so the raw block
  // has to be given back here before the exception goes on.
  try {
    m_pWork = new (block) AusWorkRecord(allocator);
  } catch (...) {
    allocator->Free(block, sizeof(AusWorkRecord));
    throw;
  }
}

DedicatedProcessorAUS::~DedicatedProcessorAUS() {
  // Placement new needs this explicit destructor call, and it must come before the block is freed
  // with the size it was allocated with.
  m_pWork->~AusWorkRecord();
  m_pAllocator->Free(m_pWork, sizeof(AusWorkRecord));
}

AddressRecord* DedicatedProcessorAUS::FirstResult() {
  return m_pResults->Count() == 0 ? nullptr : &(*m_pResults)[0];
}

std::int32_t DedicatedProcessorAUS::Run() {
  LoadInputLines();
  ParseElements(false);
  // Set before the completeness check, so an input that fails it skips the lookups and reaches the
  // output step still coded EX.
  m_pWork->m_Result.m_usResultCode.AssignLatin1("EX", 2);
  if (CheckCompleteness()) {
    if (!RunReferenceLookups()) MarkNoMatch();
    // A second pass (never a third) without the extra sub-building entry.
    if (m_pWork->m_bSecondPass != 0) {
      ParseElements(true);
      // Clears what the first pass left in the comparison flags, except row 19 and flags 6 and 7
      // of each row, which carry over into the second pass.
      for (int row = 0; row < 19; ++row) {
        for (int flag : {0, 1, 2, 3, 4, 5, 8}) m_pWork->m_Result.m_aCheckRows[row][flag] = 0;
      }
      m_pWork->m_Result.m_usUnmatchedText.Truncate(0);
      if (!RunReferenceLookups()) MarkNoMatch();
    }
  }
  AssembleOutputFields();
  // The steps below complete the one result record; with an empty parse
  // list none is written, and they leave the result list alone.
  const std::uint64_t before = m_pResults->Count();
  WriteResultRecord();
  if (m_pResults->Count() == before) return 0;
  BuildElementStatus();
  SetElementRelevance();
  SetResultPercentage();
  SetProcessStatus();
  if (m_pParameters->EnrichmentAMAS == kSwitchOn) WriteAmasEnrichment();
  return 0;
}

void DedicatedProcessorAUS::LoadInputLines() {
  UniString* lines[] = {&m_pWork->m_usInputLine1, &m_pWork->m_usInputLine2,
                        &m_pWork->m_usInputLine3};
  const std::uint64_t n = m_pInputRecord->GetFormattedAddressLineCount();
  for (std::uint64_t i = 0; i < n && i < 3; ++i) {
    const UniString joined = m_pInputRecord->GetFormattedAddressLineElementList(i, 0).JoinText();
    if ((joined.GetClassFlags() & (CC_UPPER | CC_LOWER | CC_DIGIT)) != 0) lines[i]->Assign(joined);
  }
}

// Decides whether the lookups run, and records status digits as it goes. Absent groups are marked
// on both outcomes, present ones only when the answer is false.
bool DedicatedProcessorAUS::CheckCompleteness() {
  const AusAddressFields& m = m_pWork->m_fldMatch;
  ElementStatusCodes& codes = m_pWork->m_StatusCodes;
  const bool postcode = !m.m_usPostcode.IsEmpty();
  const bool locality = !m.m_usLocality.IsEmpty();
  const bool state = !m.m_usState.IsEmpty();
  const bool street =
      !m.m_usStreetName.IsEmpty() || !m.m_usStreetType.IsEmpty() || !m.m_usStreetSuffix.IsEmpty();
  // A lot number counts as a house number, so an address with only a lot is not marked as lacking
  // one.
  const bool house = !m.m_usHouseNumber1.IsEmpty() || !m.m_usHouseNumber1Suffix.IsEmpty() ||
                     !m.m_usLotNumber.IsEmpty();
  const bool delivery = !m.m_usPostalDeliveryType.IsEmpty() ||
                        !m.m_usPostalDeliveryNumber.IsEmpty() ||
                        !m.m_usPostalDeliveryPrefix.IsEmpty() ||
                        !m.m_usPostalDeliverySuffix.IsEmpty();
  if (!postcode) codes.SetDigit1(kPostcodePosition, kDigitAbsent);
  if (!locality) codes.SetDigit1(kLocalityPosition, kDigitAbsent);
  if (!state) codes.SetDigit1(kStatePosition, kDigitAbsent);
  // A postal delivery excuses a missing street and house number. Without one, the delivery
  // position is marked absent only if the street is missing too; a plain street address leaves it
  // untouched.
  if (!delivery) {
    if (!street) codes.SetDigit1(kStreetPosition, kDigitAbsent);
    if (!house) codes.SetDigit1(kHouseNumberPosition, kDigitAbsent);
    if (!street) codes.SetDigit1(kDeliveryPosition, kDigitAbsent);
  }
  // Both parse counts must be at least 2; one high count does not make up for the other.
  if (m.m_abFlags[0] > 1 && m.m_abFlags[1] > 1) return true;
  const bool present[] = {postcode, locality, state, street, house, delivery};
  const std::uint32_t positions[] = {kPostcodePosition, kLocalityPosition,   kStatePosition,
                                     kStreetPosition,   kHouseNumberPosition, kDeliveryPosition};
  // With only postcode and locality filled, positions 0 and 2 get 7 here, while 4, 6, 8 and 10
  // keep the 2 set above.
  for (int g = 0; g < 6; ++g) {
    if (present[g]) codes.SetDigit1(positions[g], kDigitNotLookedUp);
  }
  return false;
}

// Replaces EX with E1, which separates an input whose lookups failed from one that never reached
// them.
void DedicatedProcessorAUS::MarkNoMatch() {
  m_pWork->m_Result.m_usDpid.AssignLatin1("00000000", 8);
  m_pWork->m_Result.m_usResultCode.AssignLatin1("E1", 2);
}

}  // namespace QV
