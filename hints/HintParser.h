// HintParser: one run of the free-form hint parser over the complete-address
// text of an address object. It re-tokenises the text with the general
// parser's tokenizer, finds combinations that give every token an element,
// orders and filters them, and writes the selected ones as address records.
//
//     HintContext context(allocator, &file, cache, &parser, country, &parameters);
//     HintParser hp(allocator, parser, context, country, input);   // Construct
//     hp.Run();
//     hp.EmitResults(candidates);
//     // ~HintParser: Destroy
//
// Run is called once, then EmitResults once. Texts longer than the
// country's MaxHintTextLength, implausible token sequences (more than 50
// tokens among them) and runs without an accepted combination emit nothing.
// At most 99 combinations survive Run, so one result list of 100 records is
// always room enough. Allocation failures raise OutOfMemoryException; the
// parser can then still be destroyed.
//
// Thread-safety: one run on one thread; only constant tables are shared.
#ifndef QV_HINTS_HINTPARSER_H
#define QV_HINTS_HINTPARSER_H

#include <cstdint>

#include "hints/CombinationList.h"
#include "hints/HintStore.h"
#include "hints/correctors/HintCorrector.h"
#include "model/AddressRecord.h"
#include "parse/TokenRange.h"

namespace QV {

class GeneralParser;
class HintContext;

// The longest complete-address text, in characters, that the hint parser
// takes for a country (index 0: no country); 0 outside 0 to 250.
std::uint64_t MaxHintTextLength(std::int32_t country) noexcept;

// The sort order of the combinations of a run: pattern-matched first, then
// accepted before rejected, order kept before order broken, fully confirmed
// before partly, more confirmed tokens, more unconfirmed reference groups,
// more grammar-confirmed groups, higher score. Negative: a first.
int CompareCombinations(const HintCombination& a, const HintCombination& b);

class HintParser {
 public:
  static constexpr std::uint64_t kMaxCombinations = 99;
  static constexpr std::uint64_t kHintLists = 50;

  // Construct: the range a copy of the parser's whole-input range, token
  // count 0, an empty combination list and a hint store with room for 50
  // positions.
  HintParser(ZBRL::Allocator* allocator, GeneralParser& parser, HintContext& context,
             std::int32_t country, const AddressRecord& input);
  // Destroy: the hint store's lists, the range, then the combination list.
  ~HintParser() = default;
  HintParser(const HintParser&) = delete;
  HintParser& operator=(const HintParser&) = delete;

  // Computes the combinations of the input's complete-address text.
  void Run();
  // Appends one record per selected combination to `target` and returns
  // how many it appended.
  std::uint64_t EmitResults(AddressRecordList& target);
  // Writes one combination into a fresh record.
  void EmitCombination(const HintCombination& c, AddressRecord& record);

  const CombinationList& GetCombinations() const { return m_combinations; }
  CombinationList& GetCombinations() { return m_combinations; }
  const TokenRange& GetRange() const { return m_range; }
  std::uint64_t GetTokenCount() const { return m_tokenCount; }
  HintStore& GetHintStore() { return m_store; }
  // What the corrector's building spent in the last Run.
  const HintBuildCounters& GetCounters() const { return m_counters; }
  // The steps of the mask-table search in the last Run (0 when it did not
  // run).
  std::uint64_t GetSearchSteps() const { return m_searchSteps; }

  // Removes combinations without groups, keeps only accepted ones in
  // order when two or more are accepted, then keeps the first 99.
  void FilterCombinations();

 private:
  // The two inputs answered without correction; true when one applied.
  bool AnswerPostalCodeAlone(const UniString& text);
  bool AnswerNumberAndWord();
  void AddFixedCombination(std::initializer_list<std::pair<ElementHintMask, std::uint64_t>> groups,
                           std::int32_t score);

  // Writing (HintParserWriting.cpp).
  void WriteStreet(AddressRecord& record, const TokenRange* street, const TokenRange* number,
                   std::uint32_t level);
  void WriteHouseNumber(AddressRecord& record, std::int64_t street, const TokenRange& number,
                        std::uint32_t level);
  // Runs the street grammar on a group the rating left unanalysed; a
  // directional after the street type that the grammar leaves unread is cut
  // off into `directional` and the group shrinks to the street before it.
  void AnalyseStreetGroup(TokenRange& group, TokenRange& directional);
  // True for a British sub-building group of words alone that holds no
  // unit's value ("ROSE COTTAGE", "BASEMENT FLAT"; not "FLAT A"): the
  // house's name, written as the building, as its line of its own gives it.
  bool IsBritishHouseName(const TokenRange& group) const;
  // The end of a British unit with its value that opens a sub-building
  // group whose other words are a house's name ("FLAT 3 ROSE HOUSE": FLAT 3
  // and ROSE HOUSE), so that the unit is written as the sub-building and the
  // name as the building, as the two lines give them; 0 for any other group.
  std::uint64_t BritishUnitBeforeHouseName(const TokenRange& group) const;
  void WriteSubBuilding(AddressRecord& record, const TokenRange& group, std::uint32_t level);
  // Writes a unit that the street's analysis read as a number after the
  // street, as a sub-building of its own.
  void WriteUnit(AddressRecord& record, const TokenRange& unit);
  void WriteDeliveryService(AddressRecord& record, const TokenRange& group, std::uint32_t level);
  // Writes the grammar's reading of a delivery-service group into entry
  // k and the services found inside it after it; false, nothing written,
  // when the reading fails or holds values of other kinds.
  bool WriteAnalysedDeliveryService(AddressRecord& record, std::uint64_t k,
                                    const TokenRange& analysed, std::uint32_t level);

  ZBRL::Allocator* m_allocator;
  std::int32_t m_country;
  GeneralParser* m_parser;
  HintContext* m_context;
  const AddressRecord* m_input;
  TokenRange m_range;
  CombinationList m_combinations;
  std::uint64_t m_tokenCount = 0;
  HintStore m_store;
  // The recipient line a complete text opens with, left out of the hint
  // search and written as the contact of every result; empty without one.
  UniString m_recipient;
  HintBuildCounters m_counters;
  std::uint64_t m_searchSteps = 0;
};

}  // namespace QV

#endif  // QV_HINTS_HINTPARSER_H
