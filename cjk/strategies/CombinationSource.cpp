// The current token combination of a strategy context and its one-shot scan
// state.

#include <memory>
#include <new>

#include "cjk/framework/TokenClass.h"
#include "cjk/machine/StrategyMachine.h"
#include "cjk/strategies/PatternScanner.h"

namespace QV {
namespace {

// Turns an arrangement of candidate indexes into token class records, and those records into a
// state whose commands scan a line for each class in turn. SetFromPermutation reads its indexes
// against the order of this table, so moving an entry changes what every arrangement means. The
// records must be set before BuildScanState, which copies their commands into m_scanState;
// RunScanState then executes that state. At most one scan state exists at a time, owned by this
// object and allocated from the work allocator.
constexpr std::int32_t kCandidates[CombinationSource::kCandidateCount] = {
    TOKEN_CLASS_CNTR,       TOKEN_CLASS_PC,         TOKEN_CLASS_PV,     TOKEN_CLASS_LO,
    TOKEN_CLASS_DLO,        TOKEN_CLASS_DDLO,       TOKEN_CLASS_STREET, TOKEN_CLASS_DEPST,
    TOKEN_CLASS_HNO,        TOKEN_CLASS_DEL_SERVICE, TOKEN_CLASS_POBOX_DESC, TOKEN_CLASS_BLDG,
    TOKEN_CLASS_SBLDG,      TOKEN_CLASS_CMP,        TOKEN_CLASS_CONTACT, TOKEN_CLASS_REST,
};

}  // namespace

CombinationSource::CombinationSource(ZBRL::Allocator* allocator, ZBRL::Allocator* workAllocator,
                                     StrategyMachine* machine)
    : m_allocator(allocator),
      m_workAllocator(workAllocator),
      m_candidates(allocator, 1),
      m_current(workAllocator, 1),
      m_machine(machine) {
  FillCandidateClasses();
}

CombinationSource::~CombinationSource() { DestroyScanState(); }

void CombinationSource::Reset() {
  m_current.Clear();
  m_current.ReleaseStorage();
  DestroyScanState();
}

void CombinationSource::FillCandidateClasses() {
  m_candidates.Clear();
  for (const std::int32_t c : kCandidates) m_candidates.Append(&c);
}

bool CombinationSource::SetFromPermutation(const ZBRL::IntArray& permutation) {
  if (permutation.Count() == 0) return false;
  m_current.Clear();
  for (std::uint64_t i = 0; i < permutation.Count(); ++i) {
    const std::int32_t x = permutation[i];
    // An index outside the candidates becomes a TOKEN_CLASS_NONE record instead of being dropped,
    // so positions still match the arrangement: {0, 16} gives CNTR, NONE and then the closing
    // REST.
    const std::int32_t c = x >= 0 && static_cast<std::uint64_t>(x) < m_candidates.Count()
                               ? m_candidates[static_cast<std::uint64_t>(x)]
                               : TOKEN_CLASS_NONE;
    const ZBRL::TokenClassEntry entry{static_cast<std::uint32_t>(c), 0, 0};
    m_current.Append(&entry);
  }
  // The early return for an empty arrangement guarantees a last record here. {0, 1} becomes CNTR
  // PC REST, while {15} is REST already and stays a single record.
  if (m_current[m_current.Count() - 1].tokenClass != TOKEN_CLASS_REST) {
    const ZBRL::TokenClassEntry rest{TOKEN_CLASS_REST, 0, 0};
    m_current.Append(&rest);
  }
  return true;
}

void CombinationSource::DestroyScanState() {
  if (m_scanState == nullptr) return;
  StrategyState* state = m_scanState;
  // The member is cleared first, so it never points at a destroyed state, even if NewScanState
  // throws afterwards.
  m_scanState = nullptr;
  std::destroy_at(state);
  m_workAllocator->Free(state, sizeof(StrategyState));
}

// Needs a scan state, so NewScanState must have run before.
void CombinationSource::AddScanCommand(std::int32_t tokenClass) {
  const CommandBinding& command = m_machine != nullptr
                                      ? m_machine->GetCommandById(ScanCommandForClass(tokenClass))
                                      : NotFoundCommandBinding;
  m_scanState->AddCommand(command);
}

void CombinationSource::NewScanState() {
  DestroyScanState();
  void* storage = ZBRL::Allocate(m_workAllocator, sizeof(StrategyState));
  try {
    m_scanState = new (storage) StrategyState(m_workAllocator, UniString());
  } catch (...) {
    // The constructor failed, so no object exists to destroy; only its raw storage goes back, and
    // m_scanState stays null.
    m_workAllocator->Free(storage, sizeof(StrategyState));
    throw;
  }
}

void CombinationSource::BuildScanState() {
  NewScanState();
  for (std::uint64_t i = 0; i < m_current.Count(); ++i) {
    AddScanCommand(static_cast<std::int32_t>(m_current[i].tokenClass));
  }
}

void CombinationSource::BuildScanStateForRecord(const ZBRL::TokenClassEntry& entry) {
  const std::int32_t tokenClass = static_cast<std::int32_t>(entry.tokenClass);
  NewScanState();
  AddScanCommand(tokenClass);
}

std::int32_t CombinationSource::RunScanState(MachineRecord& record) {
  return m_scanState == nullptr ? 0 : m_scanState->Execute(record);
}

}  // namespace QV
