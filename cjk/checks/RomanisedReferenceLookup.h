// RomanisedReferenceLookup: confirms the area and street tokens of a
// romanised Japanese address against the reference data. Key lookups find
// the entries of a postal code, of an area token under its level prefix
// ("1_", "2_", "3_") or of a street token under a parent area ("§" id "_"),
// each into an IdSet of its own pushed on the lookup's stack; record scans
// read the tagged record of every id found and score its field for the
// token class against the token; relations compare the sets of two results.
//
//     RomanisedReferenceLookup lookup(allocator, &tables, 110);
//     RomanisedReferenceLookup::LookupResult area, street;
//     lookup.LookupAndScoreArea(U("KAMIMACHI"), TOKEN_CLASS_DDLO, 900000, area, empty);
//     street = area;                                // the street scan reads area's set
//     lookup.LookupAndScoreStreet(U("NAKADORI"), TOKEN_CLASS_STREET, 900000, street);
//
// Area records are read through the tables' kind slots, street records
// through the search slots. Ids are scanned in list order; runs of equal
// field values are scored once and a perfect area score ends a scan. At
// most kMaxScorings records are scored between two ResetScoringBudget calls
// (one check command); past that every scan ends with what it has, and the
// stop is counted.
//
// Errors: an id past the slots raises AssertException ("ulLookupID <=
// ratLookupSlots.GetNumberOfElements()"), a text outside the character
// table AssertException, a read failure FileException; the objects of the
// scan are freed on the way out. Allocation failures OutOfMemoryException.
//
// Thread-safety: one lookup per check of one address.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/checks/LookupTextMatcher.h"
#include "cjk/checks/MatchText.h"
#include "processors/base/OwnedPointerList.h"
#include "processors/terms/KeyBuilder.h"
#include "refdata/IdSet.h"
#include "text/UniString.h"
#include "words/ProcessorToken.h"
#include "words/ProcessorTokenizer.h"

namespace QV {

class RomanisedReferenceLookup {
 public:
  static constexpr std::uint64_t kMaxScorings = 10000;

  // What one lookup found for one token.
  struct LookupResult {
    bool found = false;    // the key lookup found the entry
    bool exact = false;    // under the token's own normalised text
    bool matched = false;  // a field scored at least the minimum (and passed the filter)
    bool perfect = false;  // a field scored more than 999,999
    bool throughStreet = false;
    bool streetFirst = false;
    std::int32_t score = 0;         // best score seen
    std::uint64_t idSetIndex = 0;   // position of the result's IdSet in the pushed list
    std::int32_t tokenClass = 0;    // set by the caller before the relations

    // What a scan answers: matched, perfect and the two spare flags (found
    // and exact stay).
    void ClearMatchFlags() { matched = perfect = throughStreet = streetFirst = false; }
    // The six flags and the score.
    void Clear() {
      found = exact = matched = perfect = throughStreet = streetFirst = false;
      score = 0;
    }
  };

  // The tables are not owned and must outlive the lookup.
  RomanisedReferenceLookup(ZBRL::Allocator* allocator, const LookupTextTables* tables,
                           std::int32_t country);
  RomanisedReferenceLookup(const RomanisedReferenceLookup&) = delete;
  RomanisedReferenceLookup& operator=(const RomanisedReferenceLookup&) = delete;

  // ---- Sets ----
  IdSet& PushIdSet();
  IdSet& TopIdSet();
  // The pushed set at `index`, the base set when the index is not below the
  // pushed count.
  IdSet& IdSetAt(std::uint64_t index);
  std::uint64_t PushedCount() const { return m_pushed.Count(); }
  void ReleasePushedIdSets() { m_pushed.Clear(); }
  // Base kind and restricted lists 1-3 emptied, pushed sets released, the
  // reader's narrowing flags cleared, the token lists emptied.
  void Reset();
  void ClearTokenLists();

  // ---- Lookups ----
  // The postal code (dashes removed): all four flags and 1,000,000 when found.
  void LookupExact(const UniString& text, LookupResult& result);
  // The area key, else a variant key; no scoring.
  bool LookupArea(const UniString& text, std::int32_t tokenClass, LookupResult& result);
  void LookupAndScoreArea(const UniString& text, std::int32_t tokenClass, std::int32_t minimum,
                          LookupResult& result, const UniString& filter);
  // Scores the records of `ids` against the text; matched is the answer.
  bool ScoreAreaRecords(const RangeBuffer<StoredId>& ids, const UniString& text,
                        std::int32_t tokenClass, std::int32_t minimum, LookupResult& result,
                        const UniString& filter);
  bool ScoreRestrictedAreaRecords(const UniString& text, std::int32_t tokenClass,
                                  std::int32_t minimum, LookupResult& result,
                                  const UniString& filter);
  // The street under each block area (kind list 3) of the result's set.
  void LookupAndScoreStreet(const UniString& text, std::int32_t tokenClass, std::int32_t minimum,
                            LookupResult& result);
  void ScoreStreetRecords(const UniString& text, std::int32_t tokenClass, std::int32_t minimum,
                          LookupResult& result);

  // ---- Relations ----
  bool SharesFoundId(const LookupResult& a, const LookupResult& b);
  bool KindListsIntersect(const LookupResult& a, const LookupResult& b);
  bool RestrictByArea(const LookupResult& a, const LookupResult& b);
  bool RestrictByFoundIds(const LookupResult& a, const LookupResult& b);

  // ---- Budget ----
  void ResetScoringBudget() { m_u64Scorings = 0; }
  std::uint64_t ScoringCount() const { return m_u64Scorings; }
  // Scans ended by the budget since construction.
  std::uint64_t BudgetStops() const { return m_u64BudgetStops; }

  void TokeniseAreaForms(const MatchText& text);
  void TokeniseStreetForms(const MatchText& text);

  // ---- Class mappings ----
  static int KindOfClass(std::int32_t tokenClass);
  static UniString LevelPrefix(ZBRL::Allocator* allocator, int kind);
  static IdSetEntry& ListForClass(IdSet& set, std::int32_t tokenClass);
  static IdSetEntry& RestrictedListForClass(IdSet& set, std::int32_t tokenClass);
  static UniString ParentKey(ZBRL::Allocator* allocator, std::uint32_t id);
  // The pattern occurs in the text at a position above 0.
  static bool FoundAfterStart(const UniString& text, const UniString& pattern);

 private:
  struct RecordScan;
  static constexpr std::int32_t kSkipped = -1;
  static constexpr std::int32_t kBudgetSpent = -2;
  // Counts one scoring; false (and the stop counted) when the budget is spent.
  bool TakeScoring();
  // Reads record `id` of the scan's kind and scores its field for the
  // class against the token: the score, kSkipped for an empty field or
  // the value scored just before, kBudgetSpent once the budget is used up.
  std::int32_t ScoreRecord(RecordScan& scan, std::uint32_t id);
  // The token lists emptied, then the text's variants generated, wrapped and
  // tokenised into the area or the street forms.
  void PrepareForms(MatchText& text, bool street);
  // Loads `key` into kind `kind` of the top set.
  bool LoadAreaKey(const UniString& key, int kind);

  ZBRL::Allocator* m_pAllocator;
  std::int32_t m_i32Country;
  const LookupTextTables* m_pTables;
  IdSet m_baseIdSet;
  OwnedPointerList<IdSet> m_pushed;
  LookupTextMatcher m_reader;
  ProcessorTokenizer m_tokenizer;
  KeyBuilder m_splitter;
  ProcessorTokenList m_areaWork;
  ProcessorTokenList m_areaTokens;
  ProcessorTokenList m_thirdList;
  ProcessorTokenList m_streetTokens;
  std::uint64_t m_u64Scorings = 0;
  std::uint64_t m_u64BudgetStops = 0;
};

}  // namespace QV
