// ScannerSet: the scanners of one CJK machine over the address text: the
// line scanner of SCAN_LINE_CMD (16) and the fourteen element scanners of
// SCAN_CNTR_CMD (17) to SCAN_REST_CMD (30), on the scan state that keeps the
// lines, the memo of the named rules and the tokens the scans produce.
//
// The scanners are made in this order, the same for the six CJK countries
// (only the country and, for Hong Kong, the line grammar differ):
//
//   16 line      17 CNTR    18 PC      19 PV       20 LO        21 DLO
//   22 DDLO      23 STREET  24 HNO     27 delivery service (POBOX_DESC)
//   25 BLDG      26 SBLDG   28 CMP     29 CONTACT  30 REST
//
// An element scanner gives a token its grammar stored without a class the
// scanner's default class (the delivery-service scanner POBOX_DESC, the
// others the class named above).
//
// RunElementScan is the handler of the scan commands: it runs the scanner
// of the record's command id from the record's Position over the record's
// text, into the record's token list (the active one when UseActiveList,
// the record's `reference`, is set; each token's group is the record's line
// index):
//   - tokens added: NewItemCount, TOKEN_FOUND, PreviousPosition = the old
//     Position, Position = where the scanner's match ended;
//   - lines put on the line stack by this or an earlier scan and at least
//     two lines there: TOKEN_FOUND as well (NewItemCount 0), once;
//   - nothing: TOKEN_NOT_FOUND unless TOKEN_FOUND is pending; NothingFound
//     and the stop flag are set.
// LineChanged tells whether the scan runs on another line than the previous
// one. A command without a scanner (80 SCAN_EMAIL_CMD) answers 0 and leaves
// the record as it was.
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
class KeywordRegistry;
class RuleStack;

// A named description of one scanner: "Street Scanner", "ST", the scan
// command it answers (91, none, by default) and the country (0 by default).
struct ScannerDescriptor {
  UniString Name;
  UniString Code;
  std::int32_t ElementCode = 91;
  std::int32_t Country = 0;
};

class ScannerSet {
 public:
  static constexpr std::int32_t kScannerCount = 15;  // ids 16 to 30

  // The line grammar and the element scanners of `country`; grammars on
  // `ruleAllocator`, lines and items on `contextAllocator`.
  ScannerSet(ZBRL::Allocator* ruleAllocator, ZBRL::Allocator* contextAllocator,
             std::int32_t country);
  ~ScannerSet();
  ScannerSet(const ScannerSet&) = delete;
  ScannerSet& operator=(const ScannerSet&) = delete;

  // Forgets lines, items and the memo; the scan position is the start.
  void Reset();
  // A new line: the scan position goes back to 0 unless keepPosition.
  void BeginLine(std::int32_t length, bool keepPosition);

  std::int32_t LineCount() const { return static_cast<std::int32_t>(m_state.LineCount()); }
  // The line's text; an empty string past the end.
  const UniString& LineText(std::int32_t line) const;
  // A counted copy of the line's shared data (empty past the end).
  SharedWordArrayHandle LineData(std::int32_t line) const;
  // Whether the line exists and holds a token.
  bool HasLineMarks(std::int32_t line) const { return m_state.HasLine(line); }
  // The scan starts at the line's start position.
  void SetScanPosition(std::int32_t line, bool keep);
  // Where the next scan starts (the end of the last match).
  std::int32_t Position() const { return m_state.position; }

  std::int32_t RunElementScan(MachineRecord& record);
  // Runs every scanner in creation order over `text` from position 0; false
  // as soon as one fails.
  bool ResetAndScanAll(const UniString& text);
  // One text scanned by the scanner of command `commandId`: the position
  // back to 0 unless keepPosition, memo and saved contexts emptied, the text
  // pushed as a line and the lines' case boundaries marked; the scanner then
  // runs over a copy of the text, upper-cased when it held small letters.
  // False when the scan fails or the command has no scanner.
  bool ScanText(const UniString& text, std::int32_t commandId, bool keepPosition);
  // Appends a line holding a new empty line token and a copy of `text`.
  void PushLine(const UniString& text) { m_state.PushLine(text); }

  // The scanner of the record's command id: its start rules, a copy of
  // `stack` made its start rules, its grammar built again, its keywords
  // registered. Without a scanner: null, false, nothing.
  RuleStack* GetScannerRuleStack(const MachineRecord& record);
  bool SetScannerRuleStack(const MachineRecord& record, const RuleStack& stack);
  bool RebuildScanner(const MachineRecord& record);
  void RegisterScannerHints(const MachineRecord& record, KeywordRegistry& registry);

  // Fills the fifteen descriptors in creation order, once, for one of the
  // six CJK countries (42, 93, 110, 117, 130, 218); nothing otherwise.
  void DescribeScanners(std::int32_t country);
  // DescribeScanners, then the descriptors (DescriptorCount of them).
  const ScannerDescriptor* GetScannerDescriptors(std::int32_t country);
  std::int32_t DescriptorCount() const { return m_descriptorCount; }

  // The scanner of a scan command id; null without one.
  ScanGrammar* ScannerFor(std::int32_t commandId);
  ScanState& GetState() { return m_state; }

 private:
  ZBRL::Allocator* m_ruleAllocator;
  ZBRL::Allocator* m_contextAllocator;
  std::int32_t m_country;
  ScanState m_state;
  LineGrammarCJK* m_linesCJK = nullptr;
  LineGrammarHKG* m_linesHKG = nullptr;
  // The element scanners in creation order, and by command id - 17.
  GrammarSet* m_elements[kScannerCount - 1] = {};
  GrammarSet* m_byId[kScannerCount - 1] = {};
  bool m_linesPushed = false;
  ScannerDescriptor m_descriptors[kScannerCount];
  std::int32_t m_descriptorCount = 0;
};

}  // namespace QV

#endif  // QV_CJK_STRATEGIES_SCANNERSET_H
