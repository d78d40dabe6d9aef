// The runners of PARSE_STRATEGY_CMD and CHECK_LINE_CMD: each drives a
// machine of its own over the address's input lines, from the last line to
// the first, on the processor's one machine record.
//
// EvaluationRunner (PARSE_STRATEGY_CMD) runs the evaluation machine: it
// selects the token-pattern list (B for one line or mode flag 1, with the
// multi-line flag 0; else A with the flag 1), loads the last line, sends
// RESET and START_PARSING and follows the events; NEXT_LINE moves to the
// line before, and on line 0, or on an event without transition, the run
// ends with END_STRATEGY.
//
// LineRunner (CHECK_LINE_CMD) runs the line-walking machine the same way
// for input of two or more lines (else TOKEN_NOT_FOUND at once), ending
// with END_PARSING, with REPEAT_NEXT_LINE's inner loop of at most 500
// steps. Its machine gets the element strategy, which loads the token
// patterns and adds no state.
//
//     EvaluationRunner evaluation(allocator, &registry, &scanners, 110);
//     evaluation.Run(record);
//
// Thread-safety: belong to one processor.

#ifndef QV_CJK_MACHINE_RUNNERS_H
#define QV_CJK_MACHINE_RUNNERS_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/machine/StrategyMachine.h"

namespace QV {

class ScannerSet;
class TokenStrategyEngine;
struct MachineRecord;

class EvaluationRunner {
 public:
  // Builds its machine with the evaluation strategy of `country`.
  EvaluationRunner(ZBRL::Allocator* allocator, const EventCommandRegistry* registry,
                   ScannerSet* scanners, std::int32_t country);
  EvaluationRunner(const EvaluationRunner&) = delete;
  EvaluationRunner& operator=(const EvaluationRunner&) = delete;

  // The engine whose pattern list the run selects (set once it is built).
  void SetEngine(TokenStrategyEngine* engine) { m_engine = engine; }
  std::int32_t Run(MachineRecord& record);
  StrategyMachine& Machine() { return m_machine; }

 private:
  ZBRL::Allocator* m_allocator;
  std::int32_t m_country;
  std::int32_t m_strategyType = 3;
  ScannerSet* m_scanners;
  TokenStrategyEngine* m_engine = nullptr;
  StrategyMachine m_machine;
};

class LineRunner {
 public:
  // Builds its machine with the element strategy of `country`, which loads
  // the token patterns into `engine`.
  LineRunner(ZBRL::Allocator* allocator, const EventCommandRegistry* registry,
             ScannerSet* scanners, TokenStrategyEngine* engine, std::int32_t country);
  LineRunner(const LineRunner&) = delete;
  LineRunner& operator=(const LineRunner&) = delete;

  std::int32_t Run(MachineRecord& record);
  // The inner loop on REPEAT_NEXT_LINE.
  bool RunRepeatedLine(MachineRecord& record);
  StrategyMachine& Machine() { return m_machine; }

  static constexpr std::int32_t kMaxRepeatedSteps = 500;

 private:
  void MoveToLine(MachineRecord& record, std::int32_t line);

  ZBRL::Allocator* m_allocator;
  std::int32_t m_strategyType = 1;
  ScannerSet* m_scanners;
  StrategyMachine m_machine;
};

// The handlers' entries.
std::int32_t RunEvaluation(EvaluationRunner& runner, MachineRecord& record);
std::int32_t RunLineWalk(LineRunner& runner, MachineRecord& record);

}  // namespace QV

#endif  // QV_CJK_MACHINE_RUNNERS_H
