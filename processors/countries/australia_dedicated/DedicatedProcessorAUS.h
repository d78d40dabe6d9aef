// DedicatedProcessorAUS: the processor of Australian addresses in CERTIFIED
// mode. The process driver creates one per call, runs it once and destroys
// it. It reads the address from the general parser's first candidate, checks
// it against the two files of the certified Australian reference database and
// writes exactly one result record with its result parameters
// (ProcessStatus, MailabilityScore, ResultPercentage, ElementRelevance,
// AddressType) and, when EnrichmentAMAS is ON, the AMAS enrichment record
// and AMASStatus.
//
//     DedicatedProcessorAUS processor(allocator, main, second, process, result,
//                                     input, parseCandidates, results);
//     processor.Run();   // always 0; failures become result codes and digits
//
// All state lives in one AusWorkRecord on the call's allocator. The steps
// report no errors: a missing element or a failed lookup becomes a result
// code ("E1" ... "E6") and status digits. Allocation failures throw
// OutOfMemoryException, reference reads FileException or AssertException;
// nothing is caught inside: the owner destroys the object and lets the
// exception go on.
//
// Thread-safety: none inside; one object belongs to one call on one thread.
// The constant tables it reads are shared read-only by every thread.

#ifndef QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_DEDICATEDPROCESSORAUS_H
#define QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_DEDICATEDPROCESSORAUS_H

#include <cstdint>

#include "QV_XMLParser/Parameters.h"
#include "base/Allocator.h"
#include "model/AddressRecord.h"
#include "processors/base/CountryProcessorArguments.h"
#include "processors/base/PatternText.h"
#include "refdata/ArrayView.h"
#include "text/charset/CharsetCodes.h"
#include "processors/countries/australia_dedicated/AusWorkRecord.h"
#include "processors/countries/australia_dedicated/StreetSignatureVariants.h"
#include "text/UniString.h"

namespace QV {

class DedicatedProcessorAUS {
 public:
  // The key types of BuildLookupKey: 0 to 31; any other gives the empty key.
  static constexpr std::uint32_t kKeyTypeCount = 32;
  // The key limit of the keyed index reads.
  static constexpr std::int32_t kMaxKeyLength = 28;
  // The AMAS enrichment kind and its slot count.
  static constexpr std::uint32_t kAmasKind = 32;
  static constexpr std::uint64_t kAmasSlots = 22;

  // Stores the arguments (kept alive by the caller for the call) and builds
  // the work record on `allocator`.
  DedicatedProcessorAUS(ZBRL::Allocator* allocator, const ProcessorRequest& mainTables,
                        const ProcessorRequest& secondTables, const ProcessSettings& parameters,
                        const ResultSettings& resultParameters, const AddressRecord& inputRecord,
                        AddressRecordList& parseResults, AddressRecordList& results);
  ~DedicatedProcessorAUS();

  DedicatedProcessorAUS(const DedicatedProcessorAUS&) = delete;
  DedicatedProcessorAUS& operator=(const DedicatedProcessorAUS&) = delete;

  // Runs the steps in their order; always 0.
  std::int32_t Run();

  AusWorkRecord& Work() { return *m_pWork; }
  const AusWorkRecord& Work() const { return *m_pWork; }

  // --- Run steps (DedicatedProcessorAUS.cpp) --------------------------------
  // Copies the texts of formatted address lines 1 to 3 that hold a letter or
  // digit into the work record's input lines.
  void LoadInputLines();
  // Marks absent groups (digit 2) and, when no lookup will run, present ones
  // (digit 7) in the first status string; true when the lookups run.
  bool CheckCompleteness();
  // No reference match: identifier "00000000", result code "E1".
  void MarkNoMatch();

  // --- Element parse pass (DedicatedProcessorAUSParse.cpp) -----------------
  // Fills the input and working field sets from the first parse result; the
  // second pass reads the second sub-building entry into the unplaced text
  // and the first one again. Nothing for an empty parse-result list.
  void ParseElements(bool secondPass);

  // --- Output (DedicatedProcessorAUSOutput.cpp) ------------------------------
  // Decides what is reported: the confirmed fields completed from the
  // working set when an identifier was found, the input fields otherwise.
  void AssembleOutputFields();
  // Appends the one result record and writes the output fields into its
  // element lists; nothing when the parse-result list is empty.
  void WriteResultRecord();

  // --- Element status (DedicatedProcessorAUSElementStatus.cpp) -------------
  // Grades each field group of the input against the output and writes
  // ElementResultStatus, ElementInputStatus and the status codes of the
  // first result record; nothing when there is none.
  void BuildElementStatus();
  // Writes and returns R[p] for one input and output text (copies: they may
  // be upper-cased); `row` is the group's check row.
  char ResultStatusChar(char* r, int p, UniString in, UniString out, bool changed, bool marked,
                        const std::uint8_t* row, bool dpidValid) const;
  // Writes I[p] from R[p] and the source text, or leaves it.
  void InputStatusDigit(const char* r, char* i, int p, const UniString& source) const;

  // --- Result parameters (DedicatedProcessorAUSResultParameters.cpp) --------
  // Each works on the first result record; nothing when there is none.
  void SetElementRelevance();
  void SetResultPercentage();
  void SetProcessStatus();
  // The digit of ProcessStatus for `letter` from the relevance and input
  // status texts (20 characters each; positions 0-17 read).
  char ProcessStatusLevel(char letter, const UniString& relevance, const char* inputStatus) const;
  // A delivery-point identifier counts as found when not empty and not
  // "00000000".
  bool IsDpidFound() const;

  // --- AMAS enrichment (DedicatedProcessorAUSAmas.cpp) ----------------------
  // Writes the 22 slots of the result's AMAS enrichment record and
  // AMASStatus; nothing when there is no result record.
  void WriteAmasEnrichment();
  // The text preceded by '0's up to `width` characters; longer texts whole.
  UniString PadNumberLeft(const UniString& text, std::int32_t width) const;

  // --- Lookup keys (DedicatedProcessorAUSKeys.cpp) --------------------------
  // The key text of `keyType` from `postcodeKey` and the working fields; the
  // empty string when the type gives no key.
  UniString BuildLookupKey(std::uint32_t keyType, const UniString& postcodeKey,
                           bool secondVariant, std::uint32_t tagNumber) const;
  UniString EncodeNameLength(const UniString& text) const;
  UniString EncodeLetterGroupCounts(const UniString& text) const;
  UniString PadNumberToFive(const UniString& text) const;
  UniString PadNumberToFour(const UniString& text) const;
  UniString SubBuildingTypeCode(const UniString& word) const;
  UniString DeliveryTypeCode(const UniString& type) const;
  UniString DeliveryClassCode(const UniString& type, bool secondVariant) const;
  // False when a numbered candidate has an unnumbered type or the reverse.
  static bool IsDeliveryTypeConsistent(const UniString& type, const UniString& number);

  // --- Keyed reference rows (DedicatedProcessorAUSKeyedRows.cpp) ----------
  // The four words of key entry `index` of a 16-byte key-entry array, the
  // stored 0xFFFFFFFC of words 2 and 3 read as 0. An index outside the
  // array raises the view's AssertException.
  static void ReadKeyEntry(ContextCache* cache, const ArrayView<RecordBytes<16>>& array,
                           std::uint64_t index, std::uint32_t (&words)[4]);
  // The hit of the key in key index k (0-2) of `tables`: 0 for an empty
  // key, a table set without a database, or a key the index does not hold.
  std::uint32_t FindKeyHit(const ProcessorRequest& tables, int k, const UniString& key) const;
  // Reads the row ids of the key entry of a hit; false when it has none.
  bool ReadKeyedRowIds(const ProcessorRequest& tables, int k, std::uint32_t hit,
                       RangeBuffer<StoredId>& ids) const;
  // The row text of a row id through slot table k; empty for id 0.
  UniString ReadRowText(const ProcessorRequest& tables, int k, std::uint32_t id,
                        CharsetCode charset) const;
  // The row parsers consume the row text (fields separated by ';').
  bool ParseLocalityRow(UniString& row);
  bool ParsePostcodeRow(UniString& row);
  bool ParseStreetAliasRow(UniString& row, UniString& field9, UniString& name, UniString& type,
                           UniString& suffix) const;
  bool ParseRowStreetName(UniString& row, UniString& name) const;
  // Replaces the locality key by the locality of the one reference row that
  // the postcode (or state) and locality designate; unchanged otherwise.
  void ResolveLocalityKey(UniString& localityKey) const;
  // The one postcode that the reference rows of the parsed locality give in
  // the parsed state and delivery class; empty when they give none or
  // several, or when no state was parsed.
  UniString SingleLocalityPostcode() const;
  // The locality and state of the one reference row of the parsed postcode
  // (the postcode's own key); false, with both left as they are, when the
  // postcode has none or several.
  bool SinglePostcodeLocality(UniString& locality, UniString& state) const;

  // --- Lookup driver (DedicatedProcessorAUSLookupDriver.cpp) ---------------
  // Decides which lookups run, in which order and on which variant of the
  // input; true when a match was accepted or the final evaluation accepted
  // the input.
  bool RunReferenceLookups();
  // Whether the locality key of `keyType` exists (the second locality's
  // key in the third index as a fall-back); writes the match-level digits.
  bool ProbeLocalityKey(std::uint32_t keyType);
  // The street name followed by the extra words, type and suffix that are
  // set, each after a blank.
  UniString JoinStreetText() const;
  bool LookupLocalityAlias(int attempt, UniString& postcodeKey);

  // --- Street and delivery row lookup (DedicatedProcessorAUSRowLookup.cpp) -
  // Finds the one acceptable reference row of a street or postal-delivery
  // address under the key of `keyType` (the second house number's key with
  // `rangeVariant`) in `tables`; the row stays in the output fields. Key type
  // 30 only tests that the key exists.
  bool LookupReferenceRows(int attempt, std::uint32_t keyType, const UniString& postcodeKey,
                           const ProcessorRequest& tables, bool rangeVariant);

  // --- Locality lookups (DedicatedProcessorAUSLocalityLookups.cpp) ---------
  // Rows under a locality key: the postcode that belongs to the address
  // (written into `postcodeKey`), an alias confirmed (`aliasMode`) or the
  // one postcode and locality that street rows confirm (`confirmMode`).
  bool LookupLocality(int attempt, std::uint32_t keyType, UniString& postcodeKey, bool aliasMode,
                      bool confirmMode);
  // Checks a locality written in an alternative form; may replace the
  // working locality by its alias.
  bool VerifyLocalityKeys(int attempt, UniString& postcodeKey);
  // Whether the postcode key exists, or (`resolve`) the postcode row of the
  // address's locality that a street row confirms.
  bool LookupPostcodeLocality(int attempt, std::uint32_t keyType, UniString& postcodeKey,
                              bool resolve);

  // --- Street checks (DedicatedProcessorAUSStreetChecks.cpp) ----------------
  // Replaces the street by the first alias street a street row confirms
  // (else by the first alias); false when the street text has no alias.
  bool LookupStreetAlias(int attempt, const UniString& postcodeKey);
  // Looks the street up under the signatures one edit away from its own;
  // rows whose street name is equal or near-equal count (key type 0 only).
  bool LookupStreetVariants(int attempt, std::uint32_t keyType, const UniString& postcodeKey,
                            const ProcessorRequest& tables);
  // Whether another street of the postcode area nearly bears the street's
  // name (mode 0; 1 and 2 retry with the length digit one lower, higher).
  bool HasNearMissStreet(int attempt, const UniString& postcodeKey, const ProcessorRequest& tables,
                         int mode);

  // --- Street rows and their comparison (DedicatedProcessorAUSCompare.cpp) -
  // Counter sets of CompareField: counters 1-4 (rows 0-15) or 7-10 (the
  // locality row).
  static constexpr int kStreetCounters = 1;
  static constexpr int kLocalityCounters = 7;
  // Takes the fields of a street row (from the last to the first) into the
  // output fields; the postcode is the key's first four characters. False
  // for an empty row or a postcode that is not all digits.
  bool ParseStreetRow(UniString& row, const UniString& key);
  // Whether the row holds the fragment's head or tail (with the field
  // separator when `withSeparator`), cut by the fragment's length.
  static bool ContainsStreetFragment(const UniString& fragment, const UniString& row,
                                     bool withSeparator);
  // Compares the input fields of the working set with the output fields and
  // sets the check rows and counters.
  void CompareCandidate(bool streetMode);
  // Compares one input field with its reference field; true when equal.
  bool CompareField(const UniString& input, const UniString& reference, int counters, int row);
  // The same text but for one character changed, added or dropped once the
  // punctuation "-&./\" and U+0091 are removed; false when equal.
  static bool IsNearEqual(const UniString& a, const UniString& b);
  // The match-level digits of the positions a key type covers.
  void SetMatchLevelDigits(std::uint32_t keyType, int variant);
  void SetMatchLevelDigit(int position, int level);

  // --- Match evaluation (DedicatedProcessorAUSEvaluation.cpp) --------------
  // Whether the row in the output fields is an acceptable match for the
  // input; writes the status digits that explain the decision.
  bool EvaluateMatch(int attempt);
  bool CheckUnitAndLevel();
  bool CheckHouseNumberParity() const;
  bool CheckStreetTypeAlias() const;
  bool IsOutputDeliveryTypeConsistent() const;
  bool IsDeliveryPrefixAcceptable() const;

  // --- Parse-pass normalisers (DedicatedProcessorAUSNormalisers.cpp) --------
  // Replaces the text by its lexicon short form (or variant) for Australia
  // when the lexicon gives it a class of `classMask`; true when replaced.
  // `changed` reports a difference (or an entry that asks for a report).
  bool StandardiseWord(UniString& text, std::uint32_t classMask, std::uint8_t& changed,
                       bool useShortForm) const;
  bool StandardiseWordUnflagged(UniString& text, std::uint32_t classMask, bool useShortForm) const;
  // Removes from the list and returns the shortest trailing run of words
  // (never the first word) already written as a street-type short form;
  // empty, the list unchanged, when there is none.
  UniString DetachStreetTypeWords(ElementItemList& list) const;
  void SplitHouseNumber(const UniString& text, UniString& first, UniString& firstSuffix,
                        UniString& second, UniString& secondSuffix) const;
  void SplitDeliveryNumber(UniString& text, UniString& prefix, UniString& suffix) const;
  UniString StripShortLastWord(const UniString& text) const;
  void StripOrdinalSuffix(UniString& text) const;
  void NormaliseBlanks(UniString& text) const;
  bool ReplaceOrdinalAbbreviation(UniString& text) const;
  bool ReplaceDeliveryLongForm(UniString& text) const;
  bool ReplaceOrdinalWord(UniString& text) const;

 private:
  AddressRecord* FirstResult();

  ZBRL::Allocator* m_pAllocator;
  const ProcessorRequest* m_pMainTables;
  const ProcessorRequest* m_pSecondTables;
  const ProcessSettings* m_pParameters;
  const ResultSettings* m_pResultParameters;
  const AddressRecord* m_pInputRecord;
  AddressRecordList* m_pParseResults;
  AddressRecordList* m_pResults;
  AusWorkRecord* m_pWork;
  StreetSignatureVariants m_StreetVariants;
};

// Exact equality: the same UTF-16 units, no case folding.
inline bool IsSameText(const UniString& a, const UniString& b) {
  const std::uint32_t n = a.GetUnitLength();
  if (n != b.GetUnitLength()) return false;
  for (std::uint32_t i = 0; i < n; ++i) {
    if (a.GetUnits()[i] != b.GetUnits()[i]) return false;
  }
  return true;
}

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_DEDICATEDPROCESSORAUS_H
