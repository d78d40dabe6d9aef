// The line-walking and evaluation runs.

#include "cjk/machine/Runners.h"

#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/StrategySelection.h"
#include "cjk/machine/TokenStrategyEngine.h"
#include "cjk/strategies/ScannerSet.h"

namespace QV {
namespace {

// Drives two strategy machines over the scanned lines, from the last to the first, on one shared
// record. A walk clears the record's run state, loads the last line, sends events 1 and 0, and
// then keeps sending whatever stands in record.nextEvent until the machine refuses it or the lines
// run out. Between steps the runners react to a few events by loading the line before or saving
// the line counter. The line walk also has a bounded inner loop for event 11.
constexpr StrategyEventId kStartParsing = 0;
constexpr StrategyEventId kReset = 1;
constexpr StrategyEventId kTokenNotFound = 3;
constexpr StrategyEventId kTokenError = 6;
constexpr StrategyEventId kEndParsing = 7;
constexpr StrategyEventId kNextLine = 10;
constexpr StrategyEventId kRepeatNextLine = 11;
constexpr StrategyEventId kEndStrategy = 14;

void ReleaseLineData(MachineRecord& record) {
  ZBRL::Allocator* const allocator = record.intArray.allocator;
  // The allocator is put back after the release, so intArray keeps the same one for its next data.
  record.intArray.Release();
  record.intArray.allocator = allocator;
}

// The run context before a walk over the lines.
void ResetForLines(MachineRecord& record) {
  MachineRecord::ReleaseText(record.lineText);
  if (record.parseItems != nullptr) record.parseItems->Clear();  // the referenced list too
  record.reference = 0;
  record.lineCounter = 0;
  record.savedLineCounter = 0;
  record.startsSet = 1;
  record.stopFlag = 0;
  ReleaseLineData(record);
}

// Line i's text (and scan position) into the record; with `withData` also
// its shared data.
void LoadLine(ScannerSet& scanners, MachineRecord& record, std::int32_t line, bool withData) {
  scanners.SetScanPosition(line, false);
  record.Position = scanners.Position();
  // Of several lines (pieces of one text) a scan begun again on the line
  // begins at its start; a line alone begins at the text's start.
  record.lineStart = scanners.LineCount() >= 2 ? record.Position : 0;
  record.NothingFound = 0;
  const UniString& text = scanners.LineText(line);
  record.lineText.AssignOrClear(text);
  if (withData) {
    // The previous line's data is given up before the assignment overwrites the only reference the
    // record has to it.
    ReleaseLineData(record);
    record.intArray = scanners.LineData(line);
  }
}

// START_PARSING after RESET: false (TOKEN_NOT_FOUND, one-line mode) when
// the machine handles neither.
bool Start(StrategyMachine& machine, MachineRecord& record) {
  // The result is ignored: only the answer to event 0 decides whether the walk starts.
  machine.ProcessEvent(kReset, record);
  if (machine.ProcessEvent(kStartParsing, record)) return true;
  record.nextEvent = kTokenNotFound;
  record.romanisedDispatch = 0;
  return false;
}

// The start of a walk over `lines` lines: the run context reset, the last
// line loaded, RESET and START_PARSING sent.
bool BeginWalk(StrategyMachine& machine, ScannerSet& scanners, MachineRecord& record,
               std::int32_t lines, bool withData) {
  // Must come before LoadLine, since it releases the line text and data that LoadLine fills in.
  ResetForLines(record);
  LoadLine(scanners, record, lines - 1, withData);
  record.lineIndex = lines - 1;
  record.lineCount = lines;
  return Start(machine, record);
}

}  // namespace

// ---- EvaluationRunner ----

EvaluationRunner::EvaluationRunner(ZBRL::Allocator* allocator,
                                   const EventCommandRegistry* registry, ScannerSet* scanners,
                                   std::int32_t country)
    : m_allocator(allocator), m_country(country), m_scanners(scanners),
      m_machine(allocator, registry) {
  StrategyBuildContext context(allocator, &m_machine, nullptr);
  SelectStrategy(context, country, m_strategyType);
}

std::int32_t EvaluationRunner::Run(MachineRecord& record) {
  // A selector left from an earlier run would make the first state run a single command instead of
  // its whole list.
  record.commandSelector = kStrategyEventNone;
  const std::int32_t lines = m_scanners->LineCount();
  // With nativeScript 1 and three lines, list 1 and romanisedDispatch 0 are chosen, yet the walk
  // still covers all three lines, starting at index 2.
  const bool oneLine = record.nativeScript == 1 || lines < 2;
  if (m_engine != nullptr) m_engine->SelectPatternList(oneLine ? 1 : 0);
  record.romanisedDispatch = oneLine ? 0 : 1;
  // Leaves before lines - 1 could become the index -1; the pattern list and romanisedDispatch are
  // already set by then.
  if (lines == 0) return 0;
  std::int32_t t = lines - 1;
  if (!BeginWalk(m_machine, *m_scanners, record, lines, true)) return 0;
  for (;;) {
    if (!m_machine.ProcessEvent(record.nextEvent, record)) break;
    const StrategyEventId e = record.nextEvent;
    if (e == kNextLine) {
      if (t == 0) break;
      --t;
      LoadLine(*m_scanners, record, t, true);
      record.lineIndex = t;
      record.SaveLineCounter();
    } else if (e == kTokenNotFound) {
      record.SaveLineCounter();
    }
  }
  record.nextEvent = kEndStrategy;
  return 1;
}

// ---- LineRunner ----

LineRunner::LineRunner(ZBRL::Allocator* allocator, const EventCommandRegistry* registry,
                       ScannerSet* scanners, TokenStrategyEngine* engine, std::int32_t country)
    : m_allocator(allocator), m_scanners(scanners), m_machine(allocator, registry) {
  StrategyBuildContext context(allocator, &m_machine, engine);
  SelectStrategy(context, country, m_strategyType);
}

void LineRunner::MoveToLine(MachineRecord& record, std::int32_t line) {
  // Loads without the line's shared data, so moving between lines leaves intArray alone, unlike in
  // the evaluation walk.
  LoadLine(*m_scanners, record, line, false);
  record.lineIndex = line;
  record.SaveLineCounter();
}

std::int32_t LineRunner::Run(MachineRecord& record) {
  record.commandSelector = kStrategyEventNone;
  const std::int32_t lines = m_scanners->LineCount();
  if (lines < 2 || record.nativeScript == 1) {
    record.nextEvent = kTokenNotFound;
    record.romanisedDispatch = 0;
    record.SaveLineCounter();
    return 0;
  }
  record.romanisedDispatch = 1;
  std::int32_t t = lines - 1;
  if (!BeginWalk(m_machine, *m_scanners, record, lines, false)) return 0;
  for (;;) {
    if (!m_machine.ProcessEvent(record.nextEvent, record)) break;
    StrategyEventId e = record.nextEvent;
    if (e == kNextLine && t == 0) break;
    if (e == kRepeatNextLine) {
      // The inner loop moves through lines by itself, so t has to catch up with the record before
      // the outer walk goes on.
      if (RunRepeatedLine(record)) t = record.lineIndex;
      e = record.nextEvent;
      if (e == kNextLine && t == 0) break;
    }
    if (e == kNextLine) {
      --t;
      MoveToLine(record, t);
    } else if (e == kTokenNotFound) {
      record.SaveLineCounter();
    }
  }
  record.nextEvent = kEndParsing;
  return 1;
}

bool LineRunner::RunRepeatedLine(MachineRecord& record) {
  std::int32_t n = record.lineIndex;
  if (n == 0) {
    // No line is left to repeat on, so the event becomes 10, and Run, finding t at 0, ends the
    // walk.
    record.nextEvent = kNextLine;
    return true;
  }
  if (record.nextEvent == kRepeatNextLine) {
    // The line before is loaded first, so the machine handles event 11 with that line's text in
    // the record.
    --n;
    MoveToLine(record, n);
  }
  for (std::int32_t i = 0; i < kMaxRepeatedSteps; ++i) {
    // The result is true only from the second pass on; an inner loop that stops in its first pass
    // reports false, and Run then keeps its own t.
    if (!m_machine.ProcessEvent(record.nextEvent, record)) return i > 0;
    const StrategyEventId e = record.nextEvent;
    if (e == kTokenError || e == kNextLine) return i > 0;
    if (e == kRepeatNextLine) {
      if (n == 0) {
        record.nextEvent = kNextLine;
        return i > 0;
      }
      --n;
      MoveToLine(record, n);
    } else if (e == kTokenNotFound) {
      record.SaveLineCounter();
    }
  }
  // When the steps are used up, the outer loop carries on with the event that stands in the
  // record.
  return true;
}

std::int32_t RunEvaluation(EvaluationRunner& runner, MachineRecord& record) {
  return runner.Run(record);
}

std::int32_t RunLineWalk(LineRunner& runner, MachineRecord& record) { return runner.Run(record); }

}  // namespace QV
