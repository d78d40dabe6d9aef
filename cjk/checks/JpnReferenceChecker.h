// JpnReferenceChecker: the one object through which the Japanese evaluation
// confirms the area part of an address (postal code, municipality, district,
// sub-district, street) against the Japanese reference data, and re-cuts the
// tokens so that each confirmed part lies in one token of its class.
//
//     JpnReferenceChecker checker(work, tables, 110, &handler);
//     SearchWindow w;
//     w.SetFromText(token.GetText());
//     if (checker.SearchReference(token.GetText(), TOKEN_CLASS_DLO, w)) ...
//     checker.MatchCombination(record, positions, workText, false);
//
// Layers, bottom up: lookups of one candidate key by token class (what the
// checker already confirmed narrows what a key may name), the name variants
// tried when a key is not found as written, the search of the longest
// leading part of a text that the reference holds, the matching of a token
// combination (district, then sub-district, then street, with retries) and
// the re-cutting of the tokens at the confirmed boundaries.
//
// The reference context is the record's callData: a LookupTextTables over
// the Japanese reference file. Neither it nor the handler is owned. The
// checker lives for one evaluation pre-step; every string it makes uses
// its allocator.
//
// Errors: lookups that find nothing answer false; table reads that fail
// raise the reference layer's exceptions, allocation failures
// OutOfMemoryException; the checker's temporaries are freed on the way out.
//
// Thread-safety: one checker per evaluation and thread.

#ifndef QV_CJK_CHECKS_JPNREFERENCECHECKER_H
#define QV_CJK_CHECKS_JPNREFERENCECHECKER_H

#include <cstdint>
#include <functional>

#include "base/Allocator.h"
#include "cjk/checks/ClassMatcherTable.h"
#include "cjk/checks/LookupTextMatcher.h"
#include "cjk/checks/SearchWindow.h"
#include "cjk/framework/CjkToken.h"
#include "cjk/framework/IntArray.h"
#include "refdata/IdSet.h"
#include "text/UniString.h"
#include "words/ElementNormalizer.h"

namespace QV {

struct MachineRecord;
class ParseItemList;
class CheckHandlerJPN;
class TextScanCursor;

class JpnReferenceChecker {
 public:
  // Lookups by class one checker makes at most; past that every lookup
  // answers false and is counted as refused.
  static constexpr std::uint64_t kMaxLookups = 10000;

  // All flags false, DistrictText empty; the id set and the record lookup
  // over `reference` (not owned, must outlive the checker).
  JpnReferenceChecker(ZBRL::Allocator* allocator, const LookupTextTables* reference,
                      std::int32_t country, CheckHandlerJPN* handler);
  ~JpnReferenceChecker();
  JpnReferenceChecker(const JpnReferenceChecker&) = delete;
  JpnReferenceChecker& operator=(const JpnReferenceChecker&) = delete;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  const LookupTextTables* GetReference() const { return m_reference; }
  std::int32_t GetCountry() const { return m_country; }
  CheckHandlerJPN* GetHandler() const { return m_handler; }
  IdSet& GetIdSet() { return m_idSet; }
  LookupTextMatcher& GetRecordLookup() { return m_recordLookup; }

  // The token list the checker's operations read: the record's, or its
  // active list when the record's UseActiveList flag is set; null without
  // a list.
  static ParseItemList* TokenList(const MachineRecord& record);
  // The first token of the class in that list; the list's empty token when
  // the class has none (or the record has no list: a shared empty token).
  static const CjkToken& TokenOfClass(const MachineRecord& record, std::int32_t tokenClass);

  // ---- Lookups by token class ----

  // Lookups made so far (at most kMaxLookups), lookups refused since the
  // budget was spent, and whether it is spent.
  std::uint64_t LookupCount() const { return m_lookupCount; }
  std::uint64_t BudgetStops() const { return m_budgetStops; }
  bool LookupBudgetSpent() const { return m_lookupCount >= kMaxLookups; }

  // Does the key name a reference record of the level the kind stands for
  // (4 postal code, 7 municipality, 8 district, 9 sub-district, 10, 11 and
  // 15 street), consistent with what is already confirmed? Other kinds:
  // false, nothing changed.
  bool LookupByClass(std::int32_t kind, const UniString& key, const UniString& raw);
  bool CheckDistrict(const UniString& key, const UniString& raw);
  // `postalConfirmed` is set when the postal code's records confirmed it.
  bool CheckSubDistrict(const UniString& key, const UniString& raw, bool& postalConfirmed);
  // On success the next successful search ends one character earlier.
  bool CheckSubDistrictByPostalCode(const UniString& key, const UniString& raw);
  bool CheckStreet(const UniString& key, const UniString& raw);
  // The lookup key of a text: normalised as an area (element type 16) or a
  // street (2), trimmed, reduced to ASCII letters and digits, at most 21
  // characters.
  UniString NormalizeAreaKey(const UniString& text);
  UniString NormalizeStreetKey(const UniString& text);
  // The same with the element type of a lookup kind.
  UniString NormalizeKeyForClass(const UniString& text, std::int32_t kind);

  // ---- Name variants ----

  // The rewritten forms of the raw text tried in a fixed order after the
  // key itself; the first form found decides.
  bool CheckDistrictVariants(const UniString& key, const UniString& raw);
  bool CheckSubDistrictVariants(const UniString& key, const UniString& raw);
  bool CheckStreetVariants(const UniString& key, const UniString& raw);
  // Kind 9: the kanji numerals before 条 and 丁目 become full-width digits.
  static void ConvertNumeralsBeforeMarkers(std::int32_t kind, UniString& text);
  // Kinds 10, 11, 15: a number gets full-width digits and 丁目.
  static void AppendChomeToNumber(std::int32_t kind, UniString& text);

  // ---- Searching a text ----

  // The longest leading part of the text inside the window that the
  // reference confirms for the kind; its place in the window's match
  // fields. False: MatchEnd -1, MatchStart unchanged.
  bool SearchReference(const UniString& text, std::int32_t kind, SearchWindow& window);

  // ---- Matching a token combination ----

  // Confirms the tokens at `positions` (item indexes, combination order)
  // against the reference and re-cuts them at the confirmed boundaries;
  // true when a re-cut was made. `text` is the pre-step's working text;
  // `flag` allows suffix searches for sub-districts and streets.
  bool MatchCombination(MachineRecord& context, ZBRL::IntArray& positions, UniString& text,
                        bool flag);
  bool FillWindows(const UniString& combination, SearchWindow& window, ClassMatcherTable& list);
  bool MatchWindows(MachineRecord& context, ZBRL::IntArray& positions, UniString& text);
  bool ApplyWindows(ClassMatcherTable& list, ZBRL::IntArray& positions, MachineRecord& context,
                    UniString& text);
  // Drops the entries of positions up to the first equal to `index` (that
  // one too unless its token stays a candidate); empties positions when no
  // entry equals it.
  static void DropConsumedPositions(ZBRL::IntArray& positions, std::int32_t index,
                                    const ParseItemList& list, bool streetConsumed,
                                    bool keepSubDistrict);

  // ---- Re-cutting tokens ----

  // Move token boundaries so that the window's match lies in one token of
  // the class (DLO, DDLO, STREET); true when a token changed. `end` is the
  // position of the token that ends the match (-1 when none did).
  bool SplitAtDistrict(SearchWindow& window, ZBRL::IntArray& positions, MachineRecord& context,
                       std::int32_t& end);
  bool SplitAtSubDistrict(SearchWindow& window, ZBRL::IntArray& positions,
                          MachineRecord& context, std::int32_t& end);
  bool SplitAtStreet(SearchWindow& window, ZBRL::IntArray& positions, UniString& text,
                     MachineRecord& context);

  // ---- Readers and combination checks ----

  // The readers of the pre-step. Each reads the first token of the class
  // (false at once when there is none), searches its whole text under the
  // reader's own lookup kind (4 postal code, 5 prefecture, 7 municipality,
  // 8 district, whatever class was read) and, when the match covers the
  // token's length, sets its flags: PostalCodeConfirmed and ShortPostalCode
  // (at most 6 characters); PrefectureConfirmed; LocalityConfirmed and
  // DloAsLocality (read from a DLO token); DloConfirmed and DistrictText.
  // True when the flags were set.
  bool ReadPostalCode(MachineRecord& context, std::int32_t tokenClass);
  bool ReadPrefecture(MachineRecord& context, std::int32_t tokenClass);
  bool ReadLocality(MachineRecord& context, std::int32_t tokenClass);
  bool ReadDistrict(MachineRecord& context, std::int32_t tokenClass);

  // A token-class combination: present when its classes stand on
  // consecutive items of the record's current line. Its tokens are then
  // taken class by class, each the first of its class after the one taken
  // before (after item 0 for the first), into the positions handed to
  // MatchCombination; with `optionalRest` the next REST token follows when
  // the list has one. The lead token (the first taken) may rule the
  // combination out once the district is known:
  //   kStandard: DloConfirmed or DloAsLocality, and the lead token is a DLO;
  //   kFiveClass: DloAsLocality, or DloConfirmed and the lead token is a DLO.
  enum class LeadRule : std::uint8_t { kNone, kStandard, kFiveClass };
  struct Combination {
    std::int32_t classes[5];
    std::int32_t count;
    bool optionalRest;
    bool suffixSearch;  // the flag RunCombination hands to MatchCombination
    LeadRule rule;
  };
  static constexpr std::int32_t kCombinationCheckCount = 48;
  // Check n (1-48) in the order the pre-step tries them; null outside.
  static const Combination* CombinationCheck(std::int32_t n);
  // 2 when the combination is absent, ruled out by its lead token or the
  // lookup budget is spent (counted in ChecksPastBudget); otherwise 0 when
  // MatchCombination, given the combination's suffix-search flag, confirms
  // the taken positions and 1 when it does not.
  std::int32_t RunCombination(const Combination& combination, MachineRecord& context,
                              UniString& text);
  // Check n of the table as the pre-step calls it; 2 for n outside 1-48.
  std::int32_t RunCombinationCheck(std::int32_t n, MachineRecord& context, UniString& text);
  // When set, RunCombination asks this instead of MatchCombination (tests
  // record the positions handed over).
  std::function<bool(MachineRecord&, ZBRL::IntArray&, UniString&, bool)> CombinationMatcher;
  // Combination checks answered 2 because the lookup budget was spent.
  std::uint32_t ChecksPastBudget = 0;

  // ---- What the checker has established (all false at construction) ----
  bool PostalCodeConfirmed = false;
  bool ShortPostalCode = false;
  bool PrefectureConfirmed = false;
  bool LocalityConfirmed = false;
  bool DloConfirmed = false;
  bool PostalCodeMatchesLocality = false;
  bool DloAsLocality = false;
  bool TrimNextMatch = false;
  bool SuffixSearch = false;
  bool SecondPass = false;
  UniString DistrictText;

 private:
  // The record lookup's three cached sub-district answers cleared.
  void ResetSubDistrictAnswers();
  // The suffix search of one outer candidate: that candidate, then ever
  // shorter trailing parts; the first confirmed sets the window's match.
  bool SearchSuffixes(const TextScanCursor& outer, std::int32_t kind, SearchWindow& window);

  ZBRL::Allocator* m_allocator;
  const LookupTextTables* m_reference;
  std::int32_t m_country;
  CheckHandlerJPN* m_handler;
  IdSet m_idSet;
  LookupTextMatcher m_recordLookup;
  ElementNormalizer m_normalizer;
  std::uint64_t m_lookupCount = 0;
  std::uint64_t m_budgetStops = 0;
};

}  // namespace QV

#endif  // QV_CJK_CHECKS_JPNREFERENCECHECKER_H
