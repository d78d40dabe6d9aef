// The scanners of a CJK processor and the scan commands.

#include "cjk/strategies/ScannerSet.h"

#include <memory>
#include <new>

#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {
namespace {

constexpr std::int32_t kElementClasses[ScannerSet::kElementScanCount] = {
    TOKEN_CLASS_CNTR,   TOKEN_CLASS_PC,     TOKEN_CLASS_PV,          TOKEN_CLASS_LO,
    TOKEN_CLASS_DLO,    TOKEN_CLASS_DDLO,   TOKEN_CLASS_STREET,      TOKEN_CLASS_HNO,
    TOKEN_CLASS_BLDG,   TOKEN_CLASS_SBLDG,  TOKEN_CLASS_DEL_SERVICE, TOKEN_CLASS_CMP,
    TOKEN_CLASS_CONTACT, TOKEN_CLASS_REST,
};

constexpr StrategyEventId kTokenFound = 2;
constexpr StrategyEventId kTokenNotFound = 3;

// A grammar on `allocator`; nothing kept when it fails to build.
template <class T, class... Args>
T* Make(ZBRL::Allocator* allocator, Args... args) {
  void* storage = ZBRL::Allocate(allocator, sizeof(T));
  try {
    return new (storage) T(allocator, args...);
  } catch (...) {
    allocator->Free(storage, sizeof(T));
    throw;
  }
}

template <class T>
void Drop(ZBRL::Allocator* allocator, T*& object) {
  if (object == nullptr) return;
  std::destroy_at(object);
  allocator->Free(object, sizeof(T));
  object = nullptr;
}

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
    if (country == 93) {
      m_linesHKG = Make<LineGrammarHKG>(ruleAllocator, contextAllocator, country);
    } else {
      m_linesCJK = Make<LineGrammarCJK>(ruleAllocator, contextAllocator, country);
    }
    for (std::int32_t i = 0; i < kElementScanCount; ++i) {
      m_elements[i] = Make<GrammarSet>(ruleAllocator, contextAllocator, country, 17 + i,
                                       kElementClasses[i]);
    }
  } catch (...) {
    this->~ScannerSet();
    throw;
  }
}

ScannerSet::~ScannerSet() {
  for (std::int32_t i = kElementScanCount - 1; i >= 0; --i) Drop(m_ruleAllocator, m_elements[i]);
  Drop(m_ruleAllocator, m_linesHKG);
  Drop(m_ruleAllocator, m_linesCJK);
}

void ScannerSet::Reset() {
  m_state.Reset();
  m_state.BeginText();
}

const UniString& ScannerSet::LineText(std::int32_t line) const {
  if (line < 0 || line >= LineCount()) return EmptyLine();
  return m_state.Line(static_cast<std::uint64_t>(line)).text;
}

SharedWordArrayHandle ScannerSet::LineData(std::int32_t line) const {
  return m_state.GetLineArray(line);
}

void ScannerSet::SetScanPosition(std::int32_t line, bool) {
  std::int32_t start = 0;
  if (line >= 0 && line < LineCount()) {
    const CjkToken* token = m_state.Line(static_cast<std::uint64_t>(line)).token.token;
    if (token != nullptr && token->GetMatchInfo().start > 0) start = token->GetMatchInfo().start;
  }
  m_state.position = start;
  m_state.lineIndex = line < 0 ? 0 : line;
}

ScanGrammar* ScannerSet::ScannerFor(std::int32_t id) {
  if (id == 16) {
    return m_linesHKG != nullptr ? static_cast<ScanGrammar*>(m_linesHKG) : m_linesCJK;
  }
  if (id >= 17 && id <= 30) return m_elements[id - 17];
  return nullptr;  // the e-mail scan has no scanner
}

std::int32_t ScannerSet::RunElementScan(MachineRecord& record) {
  ScanGrammar* scanner = ScannerFor(record.commandId);
  if (scanner == nullptr) return 0;
  const std::uint64_t linesBefore = m_state.LineCount();
  const std::uint64_t itemsBefore = m_state.ItemCount();
  const std::int32_t position = m_state.position;
  m_state.BeginText();
  if (!scanner->Run(m_state, record.text)) return 0;  // failed: event unchanged
  m_state.position = position;
  std::uint64_t added = m_state.LineCount() - linesBefore;
  ParseItemList* tokens = record.parseItems;
  for (std::uint64_t i = itemsBefore; i < m_state.ItemCount() && tokens != nullptr; ++i) {
    const ParseItem& item = m_state.Item(i);
    MatchInfo info = item.info;
    info.group = record.lineIndex;
    tokens->GetActive().Append(CjkTokenHandle::Make(tokens->GetAllocator(), item.tokenClass, info));
    ++added;
  }
  if (added != 0) {
    record.nextEvent = kTokenFound;
  } else {
    if (record.nextEvent != kTokenFound) record.nextEvent = kTokenNotFound;
    record.stopFlag = 1;
  }
  return 1;
}

}  // namespace QV
