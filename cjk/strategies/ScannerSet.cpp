// The scanners of a CJK machine and the scan commands.

#include "cjk/strategies/ScannerSet.h"

#include <memory>
#include <new>

#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

// One row of the scanner table: command id, default class, name and code.
struct ScannerRow {
  std::int32_t command;
  std::int32_t tokenClass;
  const char* name;
  const char* code;
};

// In creation order; the delivery-service scanner comes before the
// building scanners and files classless tokens as POBOX_DESC.
constexpr ScannerRow kScanners[ScannerSet::kScannerCount] = {
    {16, TOKEN_CLASS_LINE, "Line Scanner", "LINE"},
    {17, TOKEN_CLASS_CNTR, "Country Scanner", "CNTR"},
    {18, TOKEN_CLASS_PC, "Postal Code Scanner", "PC"},
    {19, TOKEN_CLASS_PV, "Province Scanner", "PV"},
    {20, TOKEN_CLASS_LO, "Locality Scanner", "LO"},
    {21, TOKEN_CLASS_DLO, "Dependent Locality Scanner", "DLO"},
    {22, TOKEN_CLASS_DDLO, "Double Dependent Locality Scanner", "DDLO"},
    {23, TOKEN_CLASS_STREET, "Street Scanner", "ST"},
    {24, TOKEN_CLASS_HNO, "House Number Scanner", "HNO"},
    {27, TOKEN_CLASS_POBOX_DESC, "Delivery Service Scanner", "DS"},
    {25, TOKEN_CLASS_BLDG, "Building Scanner", "BLD"},
    {26, TOKEN_CLASS_SBLDG, "Sub Building Scanner", "SBLD"},
    {28, TOKEN_CLASS_CMP, "Company Scanner", "CMP"},
    {29, TOKEN_CLASS_CONTACT, "Contact Scanner", "CT"},
    {30, TOKEN_CLASS_REST, "Rest Scanner", "REST"},
};

constexpr StrategyEventId kTokenFound = 2;
constexpr StrategyEventId kTokenNotFound = 3;

bool IsCjkCountry(std::int32_t country) {
  switch (country) {
    case 42: case 93: case 110: case 117: case 130: case 218: return true;
    default: return false;
  }
}

// A grammar on `allocator`; nothing kept when it fails to build.
template <class T, class... Args>
T* Make(ZBRL::Allocator* allocator, Args... args) {
  // The object gets the allocator that holds its own storage as first constructor argument. If the
  // constructor throws, only the raw storage is left to give back.
  void* storage = ZBRL::Allocate(allocator, sizeof(T));
  try {
    return new (storage) T(allocator, args...);
  } catch (...) {
    allocator->Free(storage, sizeof(T));
    throw;
  }
}

// Takes the pointer by reference and clears it, so a second call on the same pointer does nothing.
// The allocator must be the one given to Make.
template <class T>
void Drop(ZBRL::Allocator* allocator, T*& object) {
  if (object == nullptr) return;
  std::destroy_at(object);
  allocator->Free(object, sizeof(T));
  object = nullptr;
}

// LineText returns a reference, so the empty answer needs an object that outlives the call.
const UniString& EmptyLine() {
  static const UniString empty(ZBRL::GetDefaultAllocator());
  return empty;
}

}  // namespace

ScannerSet::ScannerSet(ZBRL::Allocator* ruleAllocator, ZBRL::Allocator* contextAllocator,
                       std::int32_t country)
    : m_ruleAllocator(ruleAllocator),
      m_contextAllocator(contextAllocator),
      m_country(country),
      m_state(ruleAllocator, contextAllocator) {
  try {
    // Just one of the two line grammar pointers is set. ScannerFor and ResetAndScanAll test
    // m_linesHKG to choose between them.
    if (country == 93) {
      m_linesHKG = Make<LineGrammarHKG>(ruleAllocator, contextAllocator, country);
    } else {
      m_linesCJK = Make<LineGrammarCJK>(ruleAllocator, contextAllocator, country);
    }
    // Starts at 1 because row 0 is the line scanner, made above. Creation order and command order
    // differ from row 9 on: command 27 goes to m_elements[8] but to m_byId[10].
    for (std::int32_t i = 1; i < kScannerCount; ++i) {
      const ScannerRow& row = kScanners[i];
      m_elements[i - 1] = Make<GrammarSet>(ruleAllocator, contextAllocator, country, row.command,
                                           row.tokenClass);
      m_byId[row.command - 17] = m_elements[i - 1];
    }
  } catch (...) {
    this->~ScannerSet();
    throw;
  }
}

ScannerSet::~ScannerSet() {
  // Destroys the element scanners in reverse creation order. m_byId holds second pointers to the
  // same scanners, so its entries are cleared and not dropped.
  for (std::int32_t i = kScannerCount - 2; i >= 0; --i) {
    Drop(m_ruleAllocator, m_elements[i]);
    m_byId[i] = nullptr;
  }
  Drop(m_ruleAllocator, m_linesHKG);
  Drop(m_ruleAllocator, m_linesCJK);
}

void ScannerSet::Reset() {
  m_state.Reset();
  m_state.BeginText();
}

// The length plays no part; only the scan position can change here, and the line index stays as it
// was.
void ScannerSet::BeginLine(std::int32_t, bool keepPosition) {
  if (!keepPosition) m_state.position = 0;
}

const UniString& ScannerSet::LineText(std::int32_t line) const {
  if (line < 0 || line >= LineCount()) return EmptyLine();
  return m_state.Line(static_cast<std::uint64_t>(line)).text;
}

SharedWordArrayHandle ScannerSet::LineData(std::int32_t line) const {
  return m_state.GetLineArray(line);
}

// A line that does not exist, has no token or has no positive start gives position 0. For a token
// with start 10 and tokenStart 12, the scan begins at 12 when there are two or more lines and at
// 10 when there is one.
void ScannerSet::SetScanPosition(std::int32_t line, bool) {
  std::int32_t start = 0;
  if (line >= 0 && line < LineCount()) {
    // Of several lines, each starts where its token starts (its match
    // start is where the line break after it was found). One line alone
    // keeps the match start of its whole-text token, which the one-line
    // strategies scan from.
    const CjkToken* token = m_state.Line(static_cast<std::uint64_t>(line)).token.token;
    if (token != nullptr && LineCount() >= 2) {
      if (token->GetMatchInfo().tokenStart > 0) start = token->GetMatchInfo().tokenStart;
    } else if (token != nullptr && token->GetMatchInfo().start > 0) {
      start = token->GetMatchInfo().start;
    }
  }
  m_state.position = start;
  // RunElementScan compares this index with the record's to set LineChanged. A negative line is
  // stored as 0.
  m_state.lineIndex = line < 0 ? 0 : line;
}

// The cast gives both branches of the conditional a common base pointer type, as the two line
// grammars are different classes.
ScanGrammar* ScannerSet::ScannerFor(std::int32_t id) {
  if (id == 16) {
    return m_linesHKG != nullptr ? static_cast<ScanGrammar*>(m_linesHKG) : m_linesCJK;
  }
  if (id >= 17 && id <= 30) return m_byId[id - 17];
  return nullptr;  // the e-mail scan has no scanner
}

namespace {
bool commandIsElement(std::int32_t id) { return id >= 17 && id <= 30; }
}  // namespace

std::int32_t ScannerSet::RunElementScan(MachineRecord& record) {
  ScanGrammar* scanner = ScannerFor(record.commandId);
  if (scanner == nullptr) return 0;  // the record stays as it was
  ParseItemList* items = record.parseItems;
  // A record without a token list is still scanned, but its items are then neither copied nor
  // counted.
  ParseItemList* target = items == nullptr ? nullptr : (record.reference != 0 ? &items->GetActive() : items);
  // Must be read before the record's line index is stored in the state below, or the two would
  // always be equal.
  const bool lineChanged = record.lineIndex != m_state.lineIndex;
  const std::int32_t start = record.Position;
  m_state.position = start;
  m_state.lineIndex = record.lineIndex;
  record.NewItemCount = 0;
  m_state.BeginText();
  record.LineChanged = lineChanged ? 1 : 0;

  // The state keeps items and lines from before, so these counts mark where the output of this
  // scan begins.
  const std::uint64_t linesBefore = m_state.LineCount();
  const std::uint64_t itemsBefore = m_state.ItemCount();
  // Romanised lines are the pieces of one text: a line's scans end where
  // the line ends, so that no element is read from the lines after it.
  const std::int32_t line = record.lineIndex;
  if (record.romanisedDispatch == 1 && commandIsElement(record.commandId) && line >= 0 &&
      line < LineCount() && start >= record.lineStart) {
    // The line's start may be the blank before it: it ends at the comma
    // after it.
    const std::int32_t length = static_cast<std::int32_t>(record.text.GetCharLength());
    // First guess for the end, moved on to the next comma. In "A ROAD, B CITY, C" with lineStart 7
    // and a line text of 6 characters, it starts at 13, the Y, and stops at the comma at 14.
    std::int32_t end =
        record.lineStart + static_cast<std::int32_t>(LineText(line).GetCharLength());
    while (end < length && record.text.CodePointAt(end) != ',') ++end;
    // Without a comma before the end of the text there is nothing to cut off, and the whole text
    // is scanned.
    if (end < length) {
      UniString own(m_state.GetContextAllocator(), record.text);
      // Only the tail is removed, so positions found in the shortened copy are valid in
      // record.text too.
      own.Truncate(end);
      if (!scanner->Run(m_state, own)) return 0;  // failed: event unchanged
    } else if (!scanner->Run(m_state, record.text)) {
      return 0;
    }
  } else if (!scanner->Run(m_state, record.text)) {
    return 0;  // failed: event unchanged
  }
  // Remembered across calls: a scan that pushes lines and also adds tokens leaves the flag set,
  // and a later scan that adds none can still answer with the found event once.
  if (m_state.LineCount() > linesBefore) m_linesPushed = true;
  std::int32_t added = 0;
  for (std::uint64_t i = itemsBefore; i < m_state.ItemCount() && target != nullptr; ++i) {
    const ParseItem& item = m_state.Item(i);
    // Works on a copy of the match data, so setting the group leaves the item in the scan state as
    // it was.
    MatchInfo info = item.info;
    info.group = record.lineIndex;
    const CjkToken token(target->GetAllocator(), item.tokenClass, info);
    target->AppendWithText(token, item.text);
    // A classless token also gives the scanner's class to the last item
    // still without one.
    if (item.classless && target->HasClass(TOKEN_CLASS_NONE)) {
      const std::int32_t n = target->IndexCount(TOKEN_CLASS_NONE);
      const std::int32_t last = n > 0 ? target->IndexAt(TOKEN_CLASS_NONE, n - 1) : -1;
      if (last >= 0) target->SetItemClass(last, item.tokenClass);
    }
    ++added;
  }
  if (added != 0) {
    record.NewItemCount = added;
  } else if (m_linesPushed && m_state.LineCount() > 1) {
    m_linesPushed = false;
  } else {
    // A found event that is already pending is kept, yet NothingFound and the stop flag are set
    // all the same. Returning here leaves Position and PreviousPosition unchanged.
    if (record.nextEvent != kTokenFound) record.nextEvent = kTokenNotFound;
    record.NothingFound = 1;
    record.stopFlag = 1;
    return 1;
  }
  record.nextEvent = kTokenFound;
  // Uses the start saved before the run, because the scanner moves m_state.position.
  record.PreviousPosition = start;
  record.Position = m_state.position;
  return 1;
}

// All scanners work on the one shared state. The position is set to 0 once, before the line
// scanner, and is not set again here between scanners. A failure ends the run without undoing what
// earlier scanners produced.
bool ScannerSet::ResetAndScanAll(const UniString& text) {
  m_state.position = 0;
  m_state.BeginText();
  ScanGrammar* lines = m_linesHKG != nullptr ? static_cast<ScanGrammar*>(m_linesHKG) : m_linesCJK;
  if (!lines->Run(m_state, text)) return false;
  for (GrammarSet* scanner : m_elements) {
    if (!scanner->Run(m_state, text)) return false;
  }
  return true;
}

bool ScannerSet::ScanText(const UniString& text, std::int32_t commandId, bool keepPosition) {
  if (!keepPosition) m_state.position = 0;
  m_state.BeginText();
  // The push must come before the marking, which works on the lines in the state, and before the
  // copy, which reads the last line.
  m_state.PushLine(text);
  m_state.MarkCaseBoundaries();
  // The pushed line's text is the copy: upper-cased by the marking when it
  // held small letters.
  const UniString copy(m_state.GetContextAllocator(), m_state.Line(m_state.LineCount() - 1).text);
  // The lookup comes after the push, so a command without a scanner returns false but leaves the
  // text in the state as a line.
  ScanGrammar* scanner = ScannerFor(commandId);
  return scanner != nullptr && scanner->Run(m_state, copy);
}

RuleStack* ScannerSet::GetScannerRuleStack(const MachineRecord& record) {
  ScanGrammar* scanner = ScannerFor(record.commandId);
  return scanner == nullptr ? nullptr : scanner->GetRuleStack();
}

bool ScannerSet::SetScannerRuleStack(const MachineRecord& record, const RuleStack& stack) {
  ScanGrammar* scanner = ScannerFor(record.commandId);
  if (scanner == nullptr) return false;
  scanner->SetRuleStack(stack);
  return true;
}

// False can mean either that the command has no scanner or that the rebuild failed.
bool ScannerSet::RebuildScanner(const MachineRecord& record) {
  ScanGrammar* scanner = ScannerFor(record.commandId);
  return scanner != nullptr && scanner->Rebuild();
}

void ScannerSet::RegisterScannerHints(const MachineRecord& record, KeywordRegistry& registry) {
  ScanGrammar* scanner = ScannerFor(record.commandId);
  if (scanner != nullptr) scanner->RegisterHints(registry);
}

void ScannerSet::DescribeScanners(std::int32_t country) {
  // The count is also the guard: once it is above 0, later calls change nothing, so the
  // descriptors keep the country of the first successful call.
  if (m_descriptorCount != 0 || !IsCjkCountry(country)) return;
  for (const ScannerRow& row : kScanners) {
    ScannerDescriptor& d = m_descriptors[m_descriptorCount];
    d.Name = UniString::ConstructFromText(row.name, kCharsetLatin1);
    d.Code = UniString::ConstructFromText(row.code, kCharsetLatin1);
    d.ElementCode = row.command;
    d.Country = country;
    // Raised only after the descriptor is filled, so the count covers completed entries only.
    ++m_descriptorCount;
  }
}

// The pointer is never null. For a country outside the list with nothing filled before, it leads
// to default descriptors, so callers must go by DescriptorCount.
const ScannerDescriptor* ScannerSet::GetScannerDescriptors(std::int32_t country) {
  DescribeScanners(country);
  return m_descriptors;
}

}  // namespace QV
