// The pattern scanner while it finds nothing, and the check commands of the
// token classes.

#include "cjk/strategies/PatternScanner.h"

#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"

namespace QV {

std::int32_t CheckCommandForClass(std::int32_t c) {
  switch (c) {
    case TOKEN_CLASS_CNTR: return 37;
    case TOKEN_CLASS_PC: return 38;
    case TOKEN_CLASS_PV: return 39;
    case TOKEN_CLASS_LO: return 41;
    case TOKEN_CLASS_DLO: return 42;
    case TOKEN_CLASS_DDLO: return 43;
    case TOKEN_CLASS_STREET: return 44;
    case TOKEN_CLASS_DEPST: case TOKEN_CLASS_HNO: case TOKEN_CLASS_NR1: case TOKEN_CLASS_NR2:
    case TOKEN_CLASS_NR3: return 45;
    case TOKEN_CLASS_BLDG: return 46;
    case TOKEN_CLASS_SBLDG: return 47;
    case TOKEN_CLASS_DEL_SERVICE: case TOKEN_CLASS_POBOX_DESC: case TOKEN_CLASS_POBOX_NO:
      return 48;
    case TOKEN_CLASS_CMP: return 49;
    case TOKEN_CLASS_CONTACT: return 50;
    default: return 77;
  }
}

std::int32_t ScanCommandForClass(std::int32_t c) {
  switch (c) {
    case TOKEN_CLASS_TRASH: case TOKEN_CLASS_ZIP: case TOKEN_CLASS_CITY: case TOKEN_CLASS_REST:
      return 30;
    case TOKEN_CLASS_CNTR: return 17;
    case TOKEN_CLASS_PC: return 18;
    case TOKEN_CLASS_PV: case TOKEN_CLASS_PV2: case TOKEN_CLASS_PV3: return 19;
    case TOKEN_CLASS_LO: return 20;
    case TOKEN_CLASS_DLO: case TOKEN_CLASS_DDLO_DESC: return 21;
    case TOKEN_CLASS_DDLO: return 22;
    case TOKEN_CLASS_STREET: return 23;
    case TOKEN_CLASS_DEPST: case TOKEN_CLASS_DEPST2: case TOKEN_CLASS_DEPST3: case TOKEN_CLASS_HNO:
    case TOKEN_CLASS_NR1: case TOKEN_CLASS_NR2: case TOKEN_CLASS_NR3: case TOKEN_CLASS_NR4:
      return 24;
    case TOKEN_CLASS_BLDG: case TOKEN_CLASS_BLDG2: case TOKEN_CLASS_BLDG3: case TOKEN_CLASS_BLDG4:
      return 25;
    case TOKEN_CLASS_SBLDG: case TOKEN_CLASS_SBLDG2: return 26;
    case TOKEN_CLASS_DEL_SERVICE: case TOKEN_CLASS_POBOX_DESC: case TOKEN_CLASS_POBOX_NO:
      return 27;
    case TOKEN_CLASS_CMP: return 28;
    case TOKEN_CLASS_CONTACT: return 29;
    case TOKEN_CLASS_LINE: return 16;
    default: return 4;  // no scan command
  }
}

void PatternScanner::Reset(bool full) {
  m_combination.Clear();
  if (full) {
    m_table = nullptr;
    m_next = 0;
  }
}

void PatternScanner::LoadTable(const ZBRL::IntHashMap& table) {
  m_table = &table;
  m_next = 0;
  m_combination.Clear();
}

bool PatternScanner::HasEntriesLeft() const {
  return m_table != nullptr && m_next < m_table->GetCount();
}

bool PatternScanner::Step(TokenStrategyEngine&, MachineRecord& record) {
  if (m_table != nullptr) m_next = m_table->GetCount();
  m_combination.Clear();
  record.nextEvent = 3;  // TOKEN_NOT_FOUND
  m_stepped = true;
  return false;
}

}  // namespace QV
