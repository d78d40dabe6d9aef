// CassProcessor: the working record of one US request, from the moment its
// input is copied in until its results are written out. The input loader
// fills Input; the line parser cleans it and fills Parsed (the address as
// read) and Standard (the form the lookups use); the CASS run, the matcher,
// the checks and the step dispatcher work on the run flags and the
// candidates; the result writers read it all. No US request state lives
// anywhere else.
//
//     void* storage = ZBRL::Allocate(allocator, sizeof(CassProcessor));
//     CassProcessor* p = CassProcessor::Construct(storage, allocator, maxResults);
//     p->LoadInput(inputRecord);
//     ...
//     CassProcessor::Destruct({allocator, p});
//
// Every text is a ByteString or a LazyByteString on the processor's
// allocator, except the 46 LookupStrings (on the default allocator). Run
// flags are addressed by number; UsRunFlag names those that several stages
// share, and maps the flag names of the street-key test.
//
// Failures: a refused allocation throws OutOfMemoryException; a failed
// construction releases what it built first (the caller still owns the
// storage). Destruction and ResetWorkingState cannot fail.
//
// Thread-safety: none; a processor belongs to one request and is used by
// one thread at a time under the address object's lock.

#ifndef QV_USA_CASSPROCESSOR_H
#define QV_USA_CASSPROCESSOR_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/PointerList.h"
#include "text/ElementStatusCodes.h"
#include "usa/ByteString.h"
#include "usa/CassCandidate.h"
#include "usa/FieldArray.h"
#include "usa/LazyByteString.h"
#include "usa/UsAddressParts.h"

namespace QV {

class AddressRecord;
class CassMatcher;
class ContextCache;
class DatabaseManager;
class EmbeddedTables;

// RunFlags shared by several stages.
enum UsRunFlag : int {
  kRunHasMilitaryBox = 1,
  kRunHasRuralRoute = 2,
  kRunHasHighwayContract = 3,
  kRunHasGeneralDelivery = 4,
  kRunHasPoBox = 5,
  kRunHasStreet = 6,
  kRunHasUrbanizationText = 10,
  kRunUrbanizationFromLines = 17,
  kRunPmbOnLine1 = 20,
  kRunPmbOnLine2 = 21,
  kRunBuildingAsDeliveryLine2 = 29,
  kRunNoBlankBeforeSuffix = 35,
  kRunSpanishFormA = 48,
  kRunKeptAcrossReset = 66,
  kRunCityFromElement = 80,
  kRunUrbanizationFromElement = 81,
  kRunStateFromElement = 82,
  kRunZipFromElement = 83,
  kRunOrganizationFromLines = 84,
  kRunFlagCount = 85
};

// The further texts of UsAddressParts that the line parser writes and the
// matcher, the checks and the street-key test read.
enum UsPartsText : int {
  kPartsStreetNoVowels = 1,  // the whole street without vowels after its first letter
  kPartsSuffixWord = 2,      // the street type spelled out
  kPartsStreetAlt = 3,       // a second whole-street text
  kPartsLookupName = 4,      // the street name for lookups
  kPartsExtraText = 12,
};

// N line strings with the allocator and a pointer to the first line.
template <int N>
struct UsLineArray {
  static constexpr int kCount = N;
  explicit UsLineArray(ZBRL::Allocator* allocator)
      : m_pAllocator(allocator), Lines(allocator), m_pFirst(Lines.Data()) {}
  ZBRL::Allocator* m_pAllocator;
  FieldArray<ByteString, N> Lines;
  ByteString* m_pFirst;
};

// The residue lines of Input and Parsed: six strings, filled in order of
// addition; once all six are taken, further texts go to the sixth.
struct UsResidueLines : UsLineArray<6> {
  using UsLineArray::UsLineArray;
  // The text into the first empty line, which is then trimmed; with all six
  // taken, a blank and the text are appended to the sixth, which is trimmed.
  void Add(const ByteString& text);
  // Add for a non-empty text; an empty one changes nothing. `owner` (the
  // calling object) is not read.
  void AddIfNotEmpty(const void* owner, const ByteString& text);
};

// The input lines: slot 0 is the line classifier's joining slot, slots 1
// to 9 the address lines.
struct UsInputLines : UsLineArray<10> {
  using UsLineArray::UsLineArray;
};

struct CassInputFields {
  explicit CassInputFields(ZBRL::Allocator* a);
  UsInputLines Lines;
  ByteString LineDelimiter;
  std::uint32_t LineCount = 0;
  ByteString Country, Organization, Organization2, Contact, DeliveryLine, DeliveryLine2,
      Urbanization, LastLine, City, State, Zip, Zip4, HouseNumber, HouseNumberDescriptor,
      SecondaryNumber, SecondaryDescriptor;
  UsAddressParts Parts;
  ByteString UnitType1, UnitNumber1, UnitType2, UnitNumber2, UnitType3, UnitNumber3, Building,
      DeliveryServiceType, DeliveryServiceNumber, DeliveryServiceQualifier,
      DeliveryService2Type, DeliveryService2Number, DeliveryExtra;
  // A text that marks the address as one of a commercial mail receiving
  // agency: when set, a confirmed agency address is reported as carrying
  // its private mailbox. The input loading and the line parser leave it
  // empty; a host of the processor may set it before the run.
  ByteString CmraMarkerText;
  UsResidueLines Residue;
};

// The element texts that Parsed and Standard share, in their order.
struct CassElementFields {
  explicit CassElementFields(ZBRL::Allocator* a);
  // Clears Firm to RouteBoxNumber (not Country) and the parts' working texts.
  void ClearWorkingTexts();
  ByteString Country, Firm, Urbanization, City, State, Zip, Zip4, PrimaryNumber,
      RouteBoxDesignator, RouteBoxNumber;
  UsAddressParts Parts;
};

// DualBoxDesignator and DualBoxNumber are the PO box of the request ("PO
// BOX 123", alone or beside a street): the line parser and the element
// input write them, the main search tries the number against PO box
// records and the checks read it as the request's box number. The
// RouteBoxNumber of the element texts is another text (the third of a
// number split).
struct CassParsedFields : CassElementFields {
  explicit CassParsedFields(ZBRL::Allocator* a);
  ByteString UnitType1, UnitNumber1, UnitType2, UnitNumber2, UnitType3, UnitNumber3, Building,
      DualBoxDesignator, DualBoxNumber, BoxQualifier, PmbDesignator, PmbNumber, GeneralDelivery;
  UsResidueLines Residue;
};

struct CassStandardFields : CassElementFields {
  explicit CassStandardFields(ZBRL::Allocator* a);
  ByteString UnitType1, UnitTypeAlt1, UnitNumber1, UnitType2, UnitTypeAlt2, UnitNumber2,
      UnitType3, UnitTypeAlt3, UnitNumber3, Building, DualBoxDesignator, DualBoxNumber,
      BoxQualifier, PmbDesignator, PmbNumber, GeneralDelivery;
};

// The candidate list: pointers to candidates that the list owns.
class CassCandidateList : public ZBRL::PointerList<CassCandidate*> {
 public:
  // CassCandidateList::Construct: room for n pointers and n candidates in
  // their initial state. A refused allocation releases what was made.
  CassCandidateList(ZBRL::Allocator* allocator, std::uint64_t n);
  // DestroyCassCandidateList.
  ~CassCandidateList();
};

// Destroys every candidate of the list, the last first, then frees the
// pointer array.
void DestroyCassCandidateList(ZBRL::PointerList<CassCandidate*>& list);

struct CassProcessor {
  static constexpr int kLookupStringCount = 46;

  // The owning handle of the process drivers.
  struct Owner {
    ZBRL::Allocator* allocator;
    CassProcessor* processor;
  };

  // CassProcessor::Construct: builds the record in `storage` (taken by the
  // caller from `allocator`) with `maxResultCount` pre-made candidates.
  static CassProcessor* Construct(void* storage, ZBRL::Allocator* allocator,
                                  std::uint64_t maxResultCount);
  // Releases everything the processor owns, then gives its storage back.
  static void Destruct(Owner owner);
  // The same release without the final free (storage of the caller's own).
  static void TearDownInPlace(CassProcessor* processor);

  CassProcessor(ZBRL::Allocator* allocator, std::uint64_t maxResultCount);
  CassProcessor(const CassProcessor&) = delete;
  CassProcessor& operator=(const CassProcessor&) = delete;

  // Clears the working state before a re-run of the CASS run: candidate 0's
  // result texts, the run flags (all but 66), ResultCount, StepsApplied and
  // the element, parts, unit, box and residue texts of Parsed and Standard.
  // Input, the countries, the unit designators' second forms and the
  // counters are kept.
  void ResetWorkingState();

  // CassProcessor::Run: the CASS run on `processor` with a matcher of its
  // own on `region`: parses the lines, searches and evaluates, closes the
  // working candidate with one outcome code (StepCode) and may run itself
  // again on a changed input. With `merge` and an outer matcher the run's
  // best candidates are handed to that matcher. `tables` is the handle of
  // the built-in US tables; `cache` the request's block cache (may be
  // null). Refused allocations throw OutOfMemoryException.
  static void Run(ZBRL::Allocator* allocator, ZBRL::Allocator* region,
                  const DatabaseManager* manager, ContextCache* cache,
                  const EmbeddedTables* const* tables, CassProcessor& processor, bool merge,
                  CassMatcher* outer);

  // Copies the request's address into Input (CassInput.cpp).
  void LoadInput(const AddressRecord& input);

  // Keeps a text that the line parser set aside: the Parsed residue lines
  // (UsResidueLines::Add), which reach the result.
  void AddExtraLine(const ByteString& text) { Parsed.Residue.Add(text); }

  ZBRL::Allocator* Allocator() const { return m_pAllocator; }

  // Setting flags, set by the CASS process driver from the Parameters.
  std::uint8_t CertifiedMode = 0;
  std::uint8_t InteractiveMode = 0;
  std::uint8_t NarrowOptimization = 0;
  std::uint8_t WideOptimization = 0;
  std::uint8_t AbbreviateElements = 0;
  std::uint8_t LocalityLevelScope = 0;
  std::uint8_t StreetLevelScope = 0;
  std::uint8_t DeliveryPointLevelScope = 0;
  std::uint8_t PreserveStreetAlias = 0;
  std::uint8_t PreserveLocalityAlias = 0;
  std::uint8_t LocalityAliasOff = 0;
  std::uint8_t StandardizeInvalid = 0;
  std::uint8_t StreetPriority = 0;
  std::uint8_t DeliveryServicePriority = 0;
  std::uint8_t ExpandNoRanges = 0;
  std::uint8_t ExpandAllRanges = 0;
  std::uint8_t ExpandValidRanges = 0;
  std::uint8_t FlexibleRanges = 0;
  std::uint8_t LongDescriptors = 0;
  std::uint8_t ShortDescriptors = 0;
  std::uint8_t PreserveDescriptors = 0;

 private:
  ZBRL::Allocator* m_pAllocator;

 public:
  std::uint64_t MaxResultCount;
  std::uint8_t CountOverflow = 0;
  CassInputFields Input;
  CassParsedFields Parsed;
  CassStandardFields Standard;
  std::uint8_t RunFlags[kRunFlagCount] = {};
  CassCandidateList Candidates;
  std::uint64_t ResultCount = 1;
  ElementStatusCodes ElementStatus;
  std::uint32_t RunDepth = 0;
  std::uint32_t CheckRetryCount = 0;
  std::uint32_t StreetRetryCount = 0;
  std::uint32_t CityRetryCount = 0;
  std::uint32_t MatcherRetryCount = 0;  // non-zero: no further nested base-record run
  std::uint32_t BaseRecordRunCount = 0;  // nested base-record runs started for the request
  std::uint32_t ZipRetryCount = 0;
  FieldArray<ByteString, kLookupStringCount> LookupStrings;
  std::uint32_t LookupStringCount = 0;
  std::int32_t StepCode = 0;
  std::uint8_t StepsApplied = 0;
};

// RunCassInResultRegion: CassProcessor::Run in a memory region "CASS
// Result" of all the bytes `allocator` has available but 10 MiB (blocks past
// it come from the allocator itself). With 10 MiB or less available it
// throws OutOfMemoryException before the run starts.
void RunCassInResultRegion(ZBRL::Allocator* allocator, const DatabaseManager* manager,
                           ContextCache* cache, const EmbeddedTables* const* tables,
                           CassProcessor& processor);

// The input and result line delimiters of the FormatDelimiter settings
// (0 COMMA ",", 1 LF, 2 CR, 3 PIPE "|", 4 TAB, 5 SEMICOLON ";", 6 SPACE " ",
// 7 CRLF and any other value "\r\n"): a copy of the UsStringConstants
// entry on the constant's allocator.
ByteString SelectDelimiter1(std::uint32_t setting);
ByteString SelectDelimiter2(std::uint32_t setting);

}  // namespace QV

#endif  // QV_USA_CASSPROCESSOR_H
