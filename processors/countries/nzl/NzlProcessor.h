// NzlProcessor: the certified processor of New Zealand. It checks one
// address against the country reference file "NZL5C1.MD" and writes exactly
// one result for it.
//
// Unlike a CountryProcessor it has no virtual operations: it loads the
// parsed input into its working record (NzlWorkingData), checks that the
// input may be searched, confirms the postcode and locality in the file's
// locality index, runs the one family of address checks the input's kind
// calls for (postal delivery, rural delivery, urban street address) against
// the address index, and writes the result record with its status texts,
// result parameters and, when EnrichmentSendRight is ON, the SendRight
// enrichment.
//
//     NzlProcessor p(allocator, request, parameters.Process, input, parsed, results);
//     p.Run();   // 0, always; results holds one record more
//
// Errors: Run reports none (an address that cannot be matched ends
// "INVALID"). Reads outside a table of the reference file raise the views'
// AssertException, allocation failures OutOfMemoryException; both travel to
// the API boundary.
//
// Thread-safety: one object per process call, used on the calling thread;
// the constant tables are read-only.

#ifndef QV_PROCESSORS_COUNTRIES_NZL_NZLPROCESSOR_H
#define QV_PROCESSORS_COUNTRIES_NZL_NZLPROCESSOR_H

#include <array>
#include <cstdint>

#include "QV_XMLParser/Parameters.h"
#include "base/Allocator.h"
#include "model/AddressRecord.h"
#include "processors/base/CountryProcessorArguments.h"
#include "processors/countries/nzl/NzlWorkingData.h"
#include "refdata/ArrayView.h"
#include "text/UniString.h"
#include "text/UniStringArray.h"

namespace QV {

// The validity words.
inline constexpr const char* kNzlValidU = "VALID_U";
inline constexpr const char* kNzlValidB = "VALID_B";
inline constexpr const char* kNzlInvalid = "INVALID";

// The SendRight enrichment kind.
inline constexpr std::uint32_t kNzlSendRightKind = 64;

// Exact comparison: the same UTF-16 units (two empty texts are equal).
bool NzlSameText(const UniString& a, const UniString& b);

// The parts of a house-number text: leading blanks skipped, the digits
// appended to `number`, blanks skipped, the ASCII letters appended to
// `suffix`; it stops at the first other character.
void SplitNzlHouseNumber(const UniString& text, UniString& number, UniString& suffix);

// The key parts of the lookup keys: the character count as one base-36
// digit ("0" from 36 on), and the counts of the three consonant groups
// "BCDFGHJ", "KLMNPQR", "TVWXZ" as base-36 digits (a count from 36 on
// writes nothing).
UniString NzlLengthCode(ZBRL::Allocator* allocator, const UniString& text);
UniString NzlConsonantCounts(ZBRL::Allocator* allocator, const UniString& text);

// The two indexes of the reference file.
enum class NzlIndex { kLocality, kAddress };

// Candidate texts of one lookup.
using NzlTextList = UniStringArray;

// The parsed form of one address-index candidate text: 22 positions split
// at ";" (position k at index k - 1).
struct NzlAddressCandidate {
  static constexpr int kPositions = 22;
  explicit NzlAddressCandidate(ZBRL::Allocator* allocator);
  // Fills every position from `text`; false (nothing changed) for an empty
  // text.
  bool Parse(const UniString& text);
  const UniString& At(int position) const { return m_positions[position - 1]; }

  std::array<UniString, kPositions> m_positions;
};

class NzlProcessor {
 public:
  NzlProcessor(ZBRL::Allocator* allocator, const ProcessorRequest& lookup,
               const ProcessSettings& parameters, const AddressRecord& input,
               AddressRecordList& parseCandidates, AddressRecordList& results);
  ~NzlProcessor();
  NzlProcessor(const NzlProcessor&) = delete;
  NzlProcessor& operator=(const NzlProcessor&) = delete;

  // The whole run; returns 0.
  std::int32_t Run();

  // The steps, in run order.
  void LoadInput();
  bool CheckSearchPreconditions();
  bool SearchAddress();
  void ClearDeliveryPointId();
  void CopyToResult();
  void WriteResultRecord();
  void WriteStatusCodes();
  void WriteElementRelevance();
  void WriteResultPercentage();
  void WriteProcessStatus();
  void WriteSendRightEnrichment();

  // Input standardisation: the dictionary form of a word of the class mask
  // (short form or variant); `changed` tells whether the forms differ.
  void StandardizeWord(UniString& text, std::uint32_t classMask, bool useShortForm);
  void StandardizeWordWithChange(UniString& text, std::uint32_t classMask, bool useShortForm,
                                 bool& changed);

  // Word tests of the precondition check and the search.
  bool IsListedSuburb(const UniString& text) const;
  bool IsListedDeliveryOffice(const UniString& text) const;
  static bool IsAcceptedDeliveryTypeWord(const UniString& text);
  static bool IsAcceptedStreetTypeWord(const UniString& text);

  // The key of field code 0-15, or the empty text.
  UniString BuildLookupKey(std::uint32_t code) const;
  // The candidate texts under `key`: false when no list record exists.
  bool LookUpCandidateTexts(NzlIndex index, const UniString& key, NzlTextList& texts) const;
  // The same in two steps, for callers that stop early: the ids of the list
  // record, then the text of one id (id 0: the empty text).
  bool LookUpCandidateIds(NzlIndex index, const UniString& key, RangeBuffer<StoredId>& ids) const;
  void ReadCandidateText(NzlIndex index, StoredId id, UniString& text) const;

  // The checks of the search.
  bool CheckLocality(std::uint32_t mode);
  bool CheckUrbanAddress(std::uint32_t mode, UniString& validity);
  bool CheckRuralDeliveryAddress(std::uint32_t mode, UniString& validity);
  bool CheckPostalDelivery(std::uint32_t mode, UniString& validity);
  UniString LookUpTownList(const UniString& key) const;
  bool IsLocalityInTownList(const UniString& locality, const UniString& key) const;
  void ApplyCandidate(const NzlAddressCandidate& candidate, bool keepIdentifier);
  void RecordUrbanMatch(const NzlAddressCandidate& candidate);

  // The derived score of a process status.
  static std::int32_t DeriveMailabilityScore(const char* status);

  // Lookups of the reference file made so far (keys that reached an index).
  std::uint32_t LookupCount() const { return m_ui32Lookups; }

  NzlWorkingData& Data() { return *m_pWorkingData; }
  const NzlWorkingData& Data() const { return *m_pWorkingData; }

 private:
  // Appends " " and `word` to the working street name, clears `word` and its
  // input copy, and makes the input copy of the street name the joined name.
  void JoinToStreetName(UniString& word, UniString& inputWord);
  // The second pass of the urban and rural checks: every candidate passing
  // `test` is taken over and its identifier cleared; the index of the last
  // one, or the text count when none passed.
  template <typename Test>
  std::uint64_t TakeOverEveryPassing(const NzlTextList& texts, NzlAddressCandidate& candidate,
                                     const Test& test);
  // Sets the match flags shared by the urban and rural checks.
  void RecordStreetMatch(const NzlAddressCandidate& candidate);
  UniString Latin1(const char* text) const;
  const AddressRecord* ParsedInput() const;
  AddressRecord* Result();

  ProcessorRequest m_lookup;
  ZBRL::Allocator* m_pAllocator;
  const ProcessSettings* m_pParameters;
  const AddressRecord* m_pInputRecord;
  AddressRecordList* m_pParseCandidates;
  AddressRecordList* m_pResults;
  ZBRL::Allocator* m_pOwnAllocator;
  NzlWorkingData* m_pWorkingData;
  // The index of the result record the run appended (none before).
  std::uint64_t m_resultIndex = AddressRecord::kNotFound;
  mutable std::uint32_t m_ui32Lookups = 0;
};

// The code tables of the reference file: word to code (decode false) or
// code to word (decode true). An empty text gives the "none" code ("00" for
// street types, "0" otherwise) in both directions; an unknown word gives the
// "none" code, an unknown code the empty word.
UniString MapStreetType(ZBRL::Allocator* allocator, const UniString& text, bool decode);
UniString MapStreetQualifier(ZBRL::Allocator* allocator, const UniString& text, bool decode);
UniString MapDeliveryType(ZBRL::Allocator* allocator, const UniString& text, bool decode);

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_NZL_NZLPROCESSOR_H
