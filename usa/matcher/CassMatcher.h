// CassMatcher: the working object of one CASS run. It holds the handles to
// the US reference data, the run's search work items and the candidates
// the search builds; the steps of the run (the matcher steps, the ZIP and
// city pass, the searches, the scoring) are its operations.
//
//     CassMatcher matcher(working, region, manager, cache, contextCache);
//     if (matcher.AddCandidate()) {
//       CassCandidate& c = matcher.LastCandidate();
//       ...
//     }
//     matcher.Reset();   // before a repeated attempt
//
// Bounds: at most 9,000 candidates per run, and none once the working
// allocator has 1 MiB or less left (AddCandidate answers false and changes
// nothing). Work items, candidates and the id sets come from the "CASS
// Result" region; short-lived texts from the working allocator.
//
// Failures: refused allocations throw OutOfMemoryException (a construction
// that fails frees what it built first); reads outside a reference table
// throw AssertException. No step catches either.
//
// Thread-safety: one matcher per run, on the run's thread; no locks.

#ifndef QV_USA_MATCHER_CASSMATCHER_H
#define QV_USA_MATCHER_CASSMATCHER_H

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "base/PointerList.h"
#include "usa/CassCandidate.h"
#include "usa/matcher/CassWorkItem.h"
#include "usa/matcher/IdSet64.h"
#include "usa/matcher/UsTableAccess.h"

namespace QV {

class DatabaseManager;
class ByteStringList;
class ContextCache;
class EmbeddedTables;
struct CassProcessor;
class NumberRangeMatchList;

class CassMatcher {
 public:
  static constexpr std::uint64_t kMaxCandidates = 9000;
  static constexpr std::uint64_t kMinFreeBytes = 1048576;
  static constexpr std::uint64_t kIdSetCapacity = 10000;
  static constexpr std::uint64_t kWorkItemCapacity = 36001;
  static constexpr std::uint64_t kCandidateCapacity = 9301;

  // CassMatcher::Construct. `region` holds the lists, items and id sets;
  // `blockCache` is the context's cache for reads (may be null);
  // `contextCache` gives the EmbeddedTables (may be null).
  CassMatcher(ZBRL::Allocator* working, ZBRL::Allocator* region, const DatabaseManager* manager,
              ContextCache* blockCache, ContextCache* contextCache);
  // CassMatcher::Destruct.
  ~CassMatcher();
  CassMatcher(const CassMatcher&) = delete;
  CassMatcher& operator=(const CassMatcher&) = delete;

  // Appends a new candidate in its initial state; false (nothing changed)
  // at 9,000 candidates or with 1 MiB or less free in the working allocator.
  bool AddCandidate();
  // The candidate added last (m_stCandidatesAdded - 1); there must be one.
  CassCandidate& LastCandidate() { return *m_candidates[m_stCandidatesAdded - 1]; }
  CassCandidate& Candidate(std::uint64_t i) { return *m_candidates[i]; }
  std::uint64_t CandidateCount() const { return m_stCandidatesAdded; }
  // Frees every candidate and work item (the arrays stay), clears the
  // candidate count and the six lookup results; the id sets, m_stMark and
  // m_stCountAtFinalStage keep their values.
  void Reset();

  // --- Matcher steps of the CASS flow -------------------------------------
  bool TestDeliveryLineName(CassProcessor& p);
  bool HasInputStreetAlias(CassProcessor& p);
  bool IsKnownFirmName(const CassProcessor& p) const;
  bool IsKnownZipCityPair(const ByteString& zip, const ByteString& city) const;
  // The city index lists `city` (capitals) as a city of at least one record.
  bool ListsCity(const ByteString& city) const;
  bool IsMarkedZip(const ByteString& zip) const;
  bool IsPreferredZipCityPair(const ByteString& zip, const ByteString& city) const;
  bool FillStateFromZipCity(CassProcessor& p);
  bool AcceptInputZipPlus4(CassProcessor& p);
  std::uint32_t CheckBuiltInTableA(const CassProcessor& p, CassCandidate& c) const;
  std::uint32_t CheckBuiltInTableB(const CassProcessor& p, CassCandidate& c) const;
  void ShareResultQuota(const CassProcessor& p, std::int32_t minimumOrder, std::uint32_t* quota,
                        std::uint32_t* remainder) const;

  // --- Reference street record evaluation -----------------------------------
  // Whether street record `lookupId` fits the parsed input street: writes
  // the record's four parts, the match score and flags into `out` and the
  // match status into *status on the paths that set one. May correct the
  // processor's parsed streets in place (kept on the accepting paths).
  bool EvaluateReferenceRecord(CassProcessor& p, std::uint32_t lookupId, std::int32_t* status,
                               UsAddressParts* out, std::uint8_t flag);
  // Files the words of `input` (and `input2`) after `refStreet` as
  // urbanization, unit, floor or extra words; false for an empty reference
  // or input.
  bool AssignSurplusStreetText(CassProcessor& p, UsAddressParts* out, const ByteString& refStreet,
                               ByteString& input, ByteString& input2);

  // --- ZIP and city pass, work items, street keys ----------------------------
  // Seeds work items from the ZIP code and the city of the last line, merges
  // them and evaluates them (mode 1 exact, 0 alternates); true when an
  // evaluation produced work.
  bool SearchByZipAndCity(CassProcessor& p, std::uint8_t mode);
  bool SeedFromZip(CassProcessor& p);
  bool SeedFromCity(CassProcessor& p, std::uint8_t force);
  // Tries the input's street texts against every id of one work item.
  bool EvaluateWorkItem(CassProcessor& p, const ZBRL::GrowableBuffer<std::uint32_t>& ids,
                        std::uint64_t item, std::uint8_t mode);
  bool MatchStreetTextForId(CassProcessor& p, std::uint32_t id, std::uint64_t item, ByteString& t,
                            std::uint8_t mode);
  // The street key "id_NAME" as a child work item of `parent`.
  bool AddStreetKeyItem(const ByteString& name, std::uint32_t id, std::uint64_t parent);
  // The same for the `length` bytes of `name`.
  bool AddStreetKeyItem(const char* name, std::uint32_t length, std::uint32_t id,
                        std::uint64_t parent);
  bool TryStandardNames(ByteString& name, std::uint32_t id, std::uint64_t parent);
  bool TryAlternativeStandardNames(ByteString& name, std::uint32_t id, std::uint64_t parent);
  // The standard forms of a street name (StandardizeStreetName, at most 127
  // characters), remembered for the names asked: the street-key search asks
  // the same input names and variants again for every id of a request.
  // Without `nameKeys` only the standard form and the written text (the
  // exact mode reads the first form alone). The text stays valid until the
  // next name is asked.
  const std::string& StandardStreetForms(const ByteString& name, bool nameKeys);
  bool TryStreetNameVariants(CassProcessor& p, const ByteString& t, std::uint32_t id,
                             std::uint64_t parent, std::uint8_t mode);
  bool TryPoBoxKey(std::uint32_t id, std::uint64_t parent);
  bool TryGeneralDeliveryKey(std::uint32_t id, std::uint64_t parent);
  bool TryRouteKey(CassProcessor& p, std::uint32_t id, std::uint64_t parent);

  // --- Main search, number try, last-line and range-entry fill ---------------
  // Evaluates every reference id of a street-key work item, makes candidates
  // of the records that fit and tries the input's numbers against their
  // ranges; true when a number fitted.
  bool SearchWorkItem(CassProcessor& p, const CassWorkItem& item, bool flag);
  // The number tries of a street-key item whose input has a primary
  // number (record `index`, evaluated with `status`): a pending unit
  // joined to the number, the number as written, without blanks, with a
  // trailing letter as its unit, after the post-directional. True when one
  // fitted; the request's number and unit fields keep the form that did.
  bool TryNumberWithUnits(CassProcessor& p, const CassWorkItem& item, std::uint32_t index,
                          const UsAddressParts& parts, std::int32_t status);
  // One number text against the ranges of record `index` of the item.
  bool MatchNumberToRanges(CassProcessor& p, const CassWorkItem& item, std::uint32_t index,
                           const UsAddressParts& parts, ByteString& number, bool last);
  // The number try's fill of ZIP and locality for entry `entry` with the
  // ZIP-equals-input and alternate-city flags (nothing for an entry beyond
  // the last-line values).
  void FillZipFlags(CassProcessor& p, CassCandidate& c, const UsWordList& lastLines,
                    std::int32_t entry);
  // No number fitted record `id`: one candidate per run of its entries that
  // share a last line (the last candidate takes the first run).
  void SpreadRecordGroups(CassProcessor& p, const UsAddressParts& parts, std::uint32_t id,
                          const UsWordList& lastLines);
  // The per-fit filling of the number try for fits already made (no range
  // matching, no text adjustment): the first fit fills the last candidate,
  // each further one a new candidate.
  bool AddCandidatesFromMatches(CassProcessor& p, const UsAddressParts& parts,
                                const ByteString& number, const StreetRecord& record,
                                const UsWordList& lastLines, const NumberRangeMatchList* results);
  // ZIP, state and locality of name `index` from the per-name last-line
  // values; false for a negative index.
  bool FillCandidateZipAndLocality(CassProcessor& p, CassCandidate& c, const UsWordList& values,
                                   std::int32_t index);
  std::uint32_t ScoreCandidateZipAndState(CassProcessor& p, CassCandidate& c,
                                          std::uint32_t zipStateId);
  bool IsZipOfKind3(const ByteString& zip) const;
  // Fills the candidate's locality from locality text `localityId` and
  // scores it against the request's city (0 to 10,020; 0 at once for id 0).
  // Sets the candidate's urbanization score and name, its locality marks
  // and the request's locality flags and status digits.
  std::uint32_t ScoreCandidateLocality(CassProcessor& p, CassCandidate& c,
                                       std::uint32_t localityId);
  // Whether the work items point at different candidates: one item with
  // more than one candidate id, or items whose first ids differ.
  bool WorkItemsDisagree() const;
  // Add-on range, record type, route and district of name `index`.
  bool FillCandidateFromRangeEntry(CassProcessor& p, CassCandidate& c, const StreetRecord& record,
                                   std::int32_t index, std::uint32_t subIndex);

  // The province text of segment (zip, addOn, recordType) whose current
  // text is `copy`: true when `out` took a verified table text; otherwise
  // `out` is left equal to `copy` (or untouched when nothing was found).
  bool LookUpProvinceText(const ByteString& zip, const ByteString& addOn,
                          const ByteString& recordType, const ByteString& copy,
                          LazyByteString& out);

  // --- Units --------------------------------------------------------------------
  // The unit list `id` of a street-record name against the input's units:
  // the candidate's unit texts, unit match code (RankLevel), designator
  // match code (RankClass), slot and points; true when the list asks for no
  // unit (the flag is set here, never cleared).
  bool CheckCandidateUnitList(CassProcessor& p, CassCandidate& c, std::uint32_t id);
  // 0 when designator `d` fits the input's designator of `slot`, 2 when
  // one side has none, 4 otherwise.
  static std::uint32_t MatchUnitDesignator(const CassProcessor& p, const ByteString& d,
                                           std::int32_t slot);
  // The input's unit numbers against unit range `range` (which some rules
  // replace); the unit match code (0 match ... 10 none) and the slot used.
  std::uint32_t MatchUnitNumber(CassProcessor& p, CassCandidate& c, ByteString& range,
                                std::int32_t* slot);

  // --- Range expansion and input units -----------------------------------------
  // Turns the matched name group of `group` into result candidates of the
  // request, one per primary number, at most `quota` numbers per name (0:
  // no quota) and never beyond the request's candidates (then CountOverflow
  // is set); the result of the last ExpandRangeText.
  bool ExpandCandidateRanges(CassProcessor& p, CassCandidate& group, std::int32_t quota);
  // The numbers of range text `text` ("1+9", "2=10") joined by "|" into
  // `out`, at most `quota` of them (0: the text itself); `skipFirst` leaves
  // the first number out. True when exactly `quota` numbers were written.
  bool ExpandRangeText(CassProcessor& p, const ByteString& text, std::int32_t quota,
                       bool skipFirst, ByteString& out);
  // Chooses the input units that result candidate `c` carries.
  bool ApplyInputUnit(CassProcessor& p, CassCandidate& c);

  // --- The checks' side of the run -------------------------------------------
  // Evaluates the pending work items and chooses the run's result into the
  // processor's candidates; true when there was one.
  bool ChooseFinalCandidate(CassProcessor& p, bool firstPass);
  // Fills result candidate `target` from matcher candidate `source`: the
  // reference values or the input's own by the processing level and the
  // record kind. `further` when `target` is a result behind the first.
  // Marks the source's ZIP key flag and may give back its city penalty.
  void CompleteCandidate(CassProcessor& p, CassCandidate& target, CassCandidate& source,
                         bool further = false);
  // The delivery-point check of a candidate (mode 1 full, 0 light): its
  // delivery-point code, 0 not checked, 1 not confirmed, 2 to 4 confirmed.
  std::int32_t CheckDeliveryPoint(CassProcessor& p, CassCandidate& c, std::int32_t mode);
  // Takes an unconfirmed ZIP+4 match back from the request's first
  // candidate (its add-on, or the whole match with the input lines
  // restored).
  void WithdrawMatch(CassProcessor& p);
  // Looks the candidate's street up among the street records of its ZIP
  // code (the four parts compared without blanks and case) and, when one
  // is there, writes that record's four parts and the whole street into the
  // candidate; true when it did. The three flags are not read.
  bool RefreshCandidateStreet(CassProcessor& p, CassCandidate& c, bool a, bool b, bool d);
  // The same lookup without writing: true when the street is there, and
  // then `matched` (when given; it starts at 0) becomes 1.
  bool RecheckStreet(CassProcessor& p, const CassCandidate& c, bool a, bool b, bool d,
                     std::uint8_t* matched);
  // Runs the light delivery-point check on the leading candidates (those
  // within 3100 rank points of the first, from the first on) and raises the
  // scores of the confirmed ones; without any raise, evens out those within
  // 199 points of the first. The index of the group's last candidate
  // (`start` when the first has no carrier route). There must be one.
  std::uint64_t ConfirmLeadingCandidates(CassProcessor& p, std::uint64_t start);
  // Lifts the first high-rise candidate without a unit after `index` 1000
  // points above the first candidate; true when one was lifted.
  bool PromoteHighRiseDefault(std::uint64_t index);
  // With exactly two candidates that have a carrier route (the first
  // always counts), of equal rank, record type, route, finance number and
  // urbanization but another add-on or city: their route into `out`, true.
  // Otherwise false and `out` unchanged.
  bool GetCommonRouteOfPair(LazyByteString& out) const;
  // The input-level result of a working candidate (outcome 192).
  void AssignUniqueZipDefault(CassProcessor& p);
  // Copies the inner matcher's candidates that tie with its best one on
  // RankScore into `outer`, in order, while `outer` takes them.
  static void CopyBestCandidatesTo(CassMatcher& inner, CassMatcher& outer);

  // --- Firm names --------------------------------------------------------------
  // Reads firm `id` into the candidate and scores the input organisation
  // against it; 0 when the firm text is empty, else 1.
  std::uint32_t MatchFirmName(CassProcessor& p, CassCandidate& c, std::uint32_t id);
  // The firm text of `id` (not "POST OFFICE" or "POSTMASTER") into `out`.
  bool ReadFirmName(std::uint32_t id, ByteString& out) const;

  // --- Text helpers ---------------------------------------------------------
  // A number word in front of the parsed street name ("ONE MAIN") moved into
  // the primary number in its digit form ("1"), in both parses.
  static void SplitNumberWord(CassProcessor& p, const ByteString& word, const ByteString& digits);
  // The standard forms of the last candidate's street suffix (the spelled-out
  // type) and of its three unit designators, where a form is still empty.
  void StandardizeLastCandidateWords();

  // --- High-rise units ----------------------------------------------------------
  // Refines the candidates to unit level in the certified and wide modes:
  // orders them and sends each high-rise alternate record of the input ZIP
  // to the base-record re-run (input line with "#") or the unit search.
  // `base` is the work item's base number.
  void RunHighRisePass(CassProcessor& p, std::uint32_t base);
  // One candidate per base high-rise entry of the ZIP+4 key zip + addOnLow,
  // scored on the input's street and firm; true when any was added.
  bool SearchHighRiseUnits(CassProcessor& p, CassCandidate& c, std::uint32_t base,
                           const ByteString& zip, const ByteString& addOnLow);
  // Scores firm text `id` against `first` (or, when that is empty,
  // `second`) into the candidate's firm and name score; false only for an
  // empty firm text.
  bool ScoreFirmName(CassProcessor& p, const ByteString& first, const ByteString& second,
                     CassCandidate& c, std::uint32_t id);
  // Runs the whole CASS flow once more, nested, on the address line of the
  // base record of ZIP+4 key zip + keyTail with the request's unit; at most
  // once per request. True when the nested run gave a carrier route (or
  // the base record's street is the input's own).
  bool RerunWithBaseRecord(CassProcessor& p, std::uint32_t base, const ByteString& zip,
                           const ByteString& keyTail);
  // The street-record ids and the street-text ids the ZIP+4 key lists
  // (the ZIP index from data version 5, the street-key index before); false
  // when the key is absent, lists more than 126,000 ids or has no text list.
  bool ReadZip4KeyLists(const ByteString& key, std::uint32_t base, UsWordList& streetIds,
                        UsWordList& textIds) const;
  // Street record `id` of such a key: its entries (split at "|") and their
  // last-line words; false when it has no entries.
  bool ReadUnitEntries(std::uint32_t id, StreetRecord& record, ByteStringList& entries,
                       UsWordList& lastLines) const;
  // Whether entry `k`'s last line lies outside the ZIP code the first work
  // item found (never when that item has no ZIP key).
  bool IsEntryOfOtherZip(const UsWordList& lastLines, std::uint64_t k) const;

  // --- Street aliases ----------------------------------------------------------
  // The alias keys of the candidate joined by "|": the whole-street key,
  // then (unless `shortKeys`) the two name-and-suffix keys, then the two
  // name keys. An empty ZIP code of the candidate becomes "00000".
  void BuildAliasKeys(CassCandidate& c, bool shortKeys, ByteString& out);
  // The alias texts of the candidate's first alias group found, kept when
  // they fit (AliasFitsInputStreet). Collect mode gives the candidate each
  // kept alias's second street and gathers the distinct ones in the
  // request's LookupStrings (at most 46); single-apply mode gives it the
  // first street of the first kept type "A" (second street equal to the
  // candidate's) or "O" (first street equal to the input's) alias. With
  // `restrictToRanges` the aliases' range lists decide for the candidate's
  // number. True when an alias was kept and no range covered the number.
  bool SearchStreetAliases(CassProcessor& p, CassCandidate& candidate, bool collect,
                           bool restrictToRanges);
  // Brings the candidate's street into the form the alias database
  // prescribes (types "A"/"P", "O", "C"; at most 24 texts per group), over
  // every alias key or, with `singleKey`, the whole street and ZIP code.
  // With `rangeFlag` the range lists decide for the candidate's number:
  // false when it lies within an alias range. Otherwise true exactly when
  // no alias group was found.
  bool ApplyAliasTypes(CassProcessor& p, CassCandidate& c, bool rangeFlag, bool singleKey);
  // Whether alias `text` (found by `key`) stands for the input street while
  // its official form is not already the input's or the candidate's.
  bool AliasFitsInputStreet(CassProcessor& p, const CassCandidate& c, const ByteString& key,
                            const ByteString& text);
  // Whether the input street agrees with `P` through the systematic
  // spellings of state, county, highway, road and route streets; mode 1
  // ignores the directionals.
  bool CompareStreetParts(CassProcessor& p, const UsAddressParts& P, std::uint8_t mode);
  // Whether the standard parse's street name with HOLLOW, RIDGE and VILLAGE
  // abbreviated (HOLW, RDG, VLG) is the whole street of `parts` (joined
  // again here); false when the name holds none of the three.
  bool MatchAbbreviatedAlternateName(const CassProcessor& p, UsAddressParts& parts);
  // The street record of the candidate's ZIP code that holds its street,
  // its parts in `found`.
  bool FindZipStreet(const CassCandidate& c, UsAddressParts& found) const;

  ZBRL::Allocator* m_pAllocator;
  ZBRL::Allocator* m_pRegion;
  const DatabaseManager* m_pDatabaseManager;
  ContextCache* m_pBlockCache;
  UsTableAccess m_usTables;
  const UsDatabaseFile* m_pStreetAliasDatabase;
  const EmbeddedTables* m_pEmbeddedTables;
  ContextCache* m_pContextCache;
  // Names looked up without building a string for the asking.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
      return std::hash<std::string_view>{}(text);
    }
  };
  using FormsByName = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
  // The standard forms of the names asked, without and with their keys.
  FormsByName m_standardForms[2];
  std::uint32_t m_ulCityKey = 0;
  std::uint32_t m_ulZipKey = 0;
  std::uint32_t m_ulStreetKey = 0;
  std::uint32_t m_ulCityAlternative = 0;
  std::uint32_t m_bZipFound = 0;
  std::uint32_t m_bStreetKeyFound = 0;
  // Ids already evaluated (an id, marked apart in the exact mode), keys of
  // records already made candidates (street-key base and id), street-key
  // records already used: kept as 64-bit pairs so that large bases and ids
  // never collide.
  IdSet64 m_visitedIds;
  IdSet64 m_seenRecordKeys;
  IdSet64 m_usedStreetKeys;
  CassWorkItemList m_workItems;
  std::uint64_t m_stMark = 0;
  std::uint64_t m_stCandidatesAdded = 0;
  std::uint64_t m_stCountAtFinalStage = 0;
  ZBRL::PointerList<CassCandidate*> m_candidates;
};

}  // namespace QV

#endif  // QV_USA_MATCHER_CASSMATCHER_H
