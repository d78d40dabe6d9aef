// ScannerSet: the scanners of one CJK processor over the address text: the
// line grammar of SCAN_LINE_CMD and the fourteen element scanners of
// SCAN_CNTR_CMD to SCAN_REST_CMD (the country's GrammarSets), on the scan
// state that keeps the lines, the memo of the named rules and the parse
// items the scans produce.
//
// RunElementScan is the handler of the scan commands: it runs the scanner
// the record's command id names from the scan position over the record's
// text. Tokens it adds go to the record's token list (their group is the
// current line index): the event becomes TOKEN_FOUND. When none is added
// the event becomes TOKEN_NOT_FOUND, unless a TOKEN_FOUND is pending, and
// the stop flag is set.
//
// Stand-in: the CJK parse strategies replace this with their scanner set
// (scanner map, scan progress, e-mail scans); only what the machines use is
// here.
//
//     ScannerSet scanners(longLived, perCall, 110);
//     scanners.Reset();
//     record.commandId = 16;
//     scanners.RunElementScan(record);   // the lines of record.text
//
// Thread-safety: belongs to one processor.

#ifndef QV_CJK_STRATEGIES_SCANNERSET_H
#define QV_CJK_STRATEGIES_SCANNERSET_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/LineGrammars.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/SharedWordArrayHandle.h"
#include "text/UniString.h"

namespace QV {

struct MachineRecord;

class ScannerSet {
 public:
  static constexpr std::int32_t kElementScanCount = 14;  // ids 17 to 30

  // The line grammar and the element scanners of `country`; grammars on
  // `ruleAllocator`, lines and items on `contextAllocator`.
  ScannerSet(ZBRL::Allocator* ruleAllocator, ZBRL::Allocator* contextAllocator,
             std::int32_t country);
  ~ScannerSet();
  ScannerSet(const ScannerSet&) = delete;
  ScannerSet& operator=(const ScannerSet&) = delete;

  // Forgets lines, items and the memo; the scan position is the start.
  void Reset();

  std::int32_t LineCount() const { return static_cast<std::int32_t>(m_state.LineCount()); }
  // The line's text; an empty string past the end.
  const UniString& LineText(std::int32_t line) const;
  // A counted copy of the line's shared data (empty past the end).
  SharedWordArrayHandle LineData(std::int32_t line) const;
  // The scan starts at the line's start position.
  void SetScanPosition(std::int32_t line, bool keep);

  std::int32_t RunElementScan(MachineRecord& record);

  ScanState& GetState() { return m_state; }

 private:
  ScanGrammar* ScannerFor(std::int32_t commandId);

  ZBRL::Allocator* m_ruleAllocator;
  ZBRL::Allocator* m_contextAllocator;
  std::int32_t m_country;
  ScanState m_state;
  LineGrammarCJK* m_linesCJK = nullptr;
  LineGrammarHKG* m_linesHKG = nullptr;
  GrammarSet* m_elements[kElementScanCount] = {};
};

}  // namespace QV

#endif  // QV_CJK_STRATEGIES_SCANNERSET_H
