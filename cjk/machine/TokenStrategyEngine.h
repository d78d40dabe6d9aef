// TokenStrategyEngine: the part of a CJK processor that works on whole
// token combinations. It holds the two token-pattern lists the element
// strategies fill (list A serves input of two or more lines, list B
// single-line input), the pattern scanner that looks for a pattern of a
// table among a line's tokens, and runs the commands of the evaluation
// strategy:
//
//   83 INIT_STATES_CMD    scanner reset; SUCCESS; answers whether the
//                         selected list is prepared
//   85 GET_TOKEN_COMB_CMD the table of the line (group by line count, table
//                         by line index) to the scanner after SUCCESS;
//                         TOKEN_NOT_FOUND when the table has no entry or the
//                         scanner none left
//   86 SCAN_TOKEN_CMD     the scanner's steps
//   79 EVAL_SCAN_TOKEN_CMD the combination found matched against the token
//                         list and each element checked: NEXT_LINE, or
//                         TOKEN_ERROR with the line's tokens of the
//                         combination removed
//   84, 87, 88            the token strategy's permutation, count and store
//
// Ids 80-82 and ids outside 79-88 answer 1 and change nothing.
//
//     TokenStrategyEngine engine(longLived, perCall, &evaluation, &context, 110);
//     engine.SelectPatternList(0);
//     engine.BeginPatternGroup();
//     engine.CurrentPatternGroup().Append();       // one table
//     engine.PreparePatternGroups();
//
// The Japanese and Hong Kong element strategies do not load their tables into
// every engine: UseSharedPatternLists lets an engine read the lists of one
// engine built once per process (cjk/strategies/SharedPatternLists.h). A
// shared list is never changed: the first change an engine asks of it
// (BeginPatternGroup, CurrentPatternGroup, counting a combination) gives the
// engine its own copy of the list first.
//
// Thread-safety: belongs to one processor; the shared lists it reads are
// read-only and may be read by any number of engines on other threads.

#ifndef QV_CJK_MACHINE_TOKENSTRATEGYENGINE_H
#define QV_CJK_MACHINE_TOKENSTRATEGYENGINE_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/PointerList.h"
#include "cjk/framework/ItemArray.h"
#include "cjk/strategies/PatternScanner.h"

namespace QV {

class ParseContext;
class StrategyMachine;
struct MachineRecord;

// An ordered list of pattern tables.
using PatternGroup = ZBRL::ItemArray;

class TokenStrategyEngine {
 public:
  TokenStrategyEngine(ZBRL::Allocator* allocator, ZBRL::Allocator* workAllocator,
                      StrategyMachine* evaluation, ParseContext* context, std::int32_t country);
  ~TokenStrategyEngine();
  TokenStrategyEngine(const TokenStrategyEngine&) = delete;
  TokenStrategyEngine& operator=(const TokenStrategyEngine&) = delete;

  // Between addresses: the scanner's full reset and the source's.
  void Reset();
  std::int32_t Execute(MachineRecord& record);

  // The pattern lists: 0 selects list A, 1 list B.
  void SelectPatternList(std::int32_t list) { m_selected = list; }
  std::int32_t SelectedPatternList() const { return m_selected; }
  void BeginPatternGroup();
  // The last group of the selected list; the default group when it is
  // empty.
  PatternGroup& CurrentPatternGroup();
  // Prepares every table of the selected list, once in the engine's life.
  void PreparePatternGroups();
  // Reads both lists of `source` (which must outlive this engine and never
  // change again) in place of lists of its own; false, and nothing changes,
  // when this engine's lists are not both empty.
  bool UseSharedPatternLists(const TokenStrategyEngine& source);
  bool IsShared(std::int32_t list) const { return m_shared[list == 0 ? 0 : 1] != 0; }
  // Pins the trees of every table of both lists (IntHashMap::PinPatternTree)
  // so that other engines may share them.
  void PinPatternTrees();
  bool IsPrepared(std::int32_t list) const { return m_prepared[list == 0 ? 0 : 1] != 0; }
  std::uint64_t GroupCount(std::int32_t list) const { return List(list).Count(); }
  // The first group of the selected list with `lineCount` tables; the
  // default group when none has.
  PatternGroup& GroupForLineCount(std::int32_t lineCount);

  // The scanner's test of one element of a pattern at `position`.
  bool CheckClass(std::int32_t tokenClass, std::uint8_t flagA, std::uint8_t flagB,
                  MachineRecord& record, std::int32_t position);
  // Removes the tokens of the scanner's combination that stand on `line`.
  void RemoveCombinationTokens(MachineRecord& record, std::int32_t line);
  // Removes every token of the class on `line`.
  void RemoveClassTokensOfLine(MachineRecord& record, std::int32_t tokenClass,
                               std::int32_t line);

  std::int32_t GetCountry() const { return m_country; }
  PatternScanner& Scanner() { return m_scanner; }
  CombinationSource& Source() { return m_source; }

 private:
  using GroupList = ZBRL::PointerList<PatternGroup*>;
  GroupList& List(std::int32_t list) { return list == 0 ? m_listA : m_listB; }
  const GroupList& List(std::int32_t list) const { return list == 0 ? m_listA : m_listB; }
  void DestroyList(GroupList& list, bool shared);
  // Replaces the groups of a shared list by copies of the engine's own.
  void OwnList(std::int32_t list);

  std::int32_t GetTokenCombination(MachineRecord& record);
  std::int32_t ScanTokens(MachineRecord& record);
  std::int32_t EvaluateScanToken(MachineRecord& record);

  ZBRL::Allocator* m_allocator;
  ZBRL::Allocator* m_workAllocator;
  std::int32_t m_country;
  GroupList m_listA;
  GroupList m_listB;
  PermutationIterator m_permutations;
  CombinationSource m_source;
  StrategyMachine* m_evaluation;
  ParseContext* m_context;
  PatternGroup m_defaultGroup;
  std::uint8_t m_prepared[2] = {0, 0};
  std::uint8_t m_shared[2] = {0, 0};
  PatternScanner m_scanner;
  std::int32_t m_selected = 0;
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_TOKENSTRATEGYENGINE_H
