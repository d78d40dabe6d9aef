// MachineRecord: the record every state action and command of a CJK
// strategy machine receives (as the `item` of CommandHandler::Execute and
// StrategyState::Enter). It carries the command being executed, the event
// the receivers set for the machine to feed next, the composed text of the
// call, the processor's parse-item list and the working fields the scan
// state and the strategies share.
//
//     MachineRecord record(allocatorA, parseItems, parseItemAllocator);
//     record.commandId = 16;           // SCAN_LINE_CMD
//     handler->Execute(&record);       // sets record.nextEvent
//     record.Destroy();                // handle, item blocks and text
//
// Thread-safety: belongs to one processor; used under its address object's
// mutex.

#ifndef QV_CJK_MACHINE_MACHINERECORD_H
#define QV_CJK_MACHINE_MACHINERECORD_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/machine/EventCommandRegistry.h"
#include "cjk/machine/IntArrayHandle.h"
#include "cjk/machine/ItemBlockList.h"
#include "text/UniString.h"

namespace QV {

class ParseItemList;

struct MachineRecord {
  // A record at its construction values: no call data, every id NONE (91),
  // an empty text and an empty handle on `parseItemAllocator`, the item
  // blocks on `blockAllocator`, the flag that starts at 1 and both script
  // flags at 1, everything else 0.
  MachineRecord(ZBRL::Allocator* blockAllocator, ParseItemList* items,
                ZBRL::Allocator* parseItemAllocator);
  MachineRecord(const MachineRecord&) = delete;
  MachineRecord& operator=(const MachineRecord&) = delete;
  ~MachineRecord() { Destroy(); }

  // Releases the integer-array handle (emptying it), frees the item blocks
  // and the text's heap block. The record stays usable: its handle, list and
  // text are empty, its other fields unchanged; a second call frees nothing.
  void Destroy();
  // Gives a text's heap block back: the text is empty in its inline buffer.
  static void ReleaseText(UniString& s);

  const void* callData = nullptr;  // the caller's reference-data access, per run
  StrategyEventId commandId = kStrategyEventNone;
  StrategyEventId nextEvent = kStrategyEventNone;
  StrategyEventId thirdEvent = kStrategyEventNone;  // reset by the strategy receivers
  UniString text;                                   // the call's composed text
  ParseItemList* parseItems;                        // the processor's, not owned
  ItemBlockList itemBlocks;
  IntArrayHandle intArray;
  // The scan commands' fields: where the next scan starts in the line, where
  // the last successful one started, how many tokens it added; whether the
  // scan ran on another line than the one before, and whether a scan found
  // nothing (set with the stop flag, cleared when a line is loaded).
  std::int32_t Position = 0;
  std::int32_t PreviousPosition = 0;
  // Where the loaded line starts in the scanned text: 0 for a text of its
  // own, the piece's start when the lines are pieces of one text.
  std::int32_t lineStart = 0;
  std::int32_t NewItemCount = 0;
  std::uint8_t LineChanged = 0;
  std::uint8_t NothingFound = 0;
  std::uint8_t severalResults = 0;  // the processor's not-parse-mode flag
  std::uint8_t startsSet = 1;       // a run sets it back to 1
  std::uint8_t startsClear = 0;     // a run sets it back to 0
  // UseActiveList: scans and checks work on the active list of the
  // record's tokens (the referred-to list when there is one).
  std::uint8_t reference = 0;
  // Set by a check that moved the position back over a token that reached
  // the old position; and by the checks that leave alternative readings.
  std::uint8_t OverlapFlag = 0;
  std::uint8_t AlternativesFlag = 0;
  // The multi-line flag: 1 while a runner works on input of two or more
  // lines; check commands then go to the romanised check handler instead
  // of the country's own.
  std::int32_t romanisedDispatch = 0;
  // The mode flag: 1 when the text holds the country's script, which makes
  // the runners treat the input as one line. Copied from the processor.
  std::int32_t nativeScript = 1;
  std::int32_t preferredScript = 1;  // copied from the processor per run
  std::int32_t last = 0;

  // The states' command selection (91: every command; 89: until one sets
  // the stop flag) and the stop flag the handlers set.
  StrategyEventId commandSelector = kStrategyEventNone;
  std::uint8_t stopFlag = 0;
  // The line a runner reads: its text, its index (lines are walked from the
  // last to the first), the number of lines, and the per-line counter with
  // the copy a line change or TOKEN_NOT_FOUND saves.
  UniString lineText;
  std::int32_t lineIndex = 0;
  std::int32_t lineCount = 0;
  std::int32_t lineCounter = 0;
  std::int32_t savedLineCounter = 0;

  // State entries of the current process call over all machines of the
  // processor, and how often the budget stopped a run.
  static constexpr std::uint32_t kMaxStateEntries = 100000;
  std::uint32_t stateEntries = 0;
  std::uint32_t budgetStops = 0;

  // Copies the line counter to the saved counter and clears it.
  void SaveLineCounter() {
    savedLineCounter = lineCounter;
    lineCounter = 0;
  }
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_MACHINERECORD_H
