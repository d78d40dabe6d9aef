// UsUnitEntries: entries of the unit record shared by the unit scans.
#include "usa/UsUnitScans.h"

namespace QV {

bool UnitEntryInUse(const UsUnitParts& units, std::size_t e) {
  return !units.Entry(e, UsUnitParts::kDesignator).IsEmpty() ||
         !units.Entry(e, UsUnitParts::kNumber).IsEmpty();
}

void MoveUnitEntry(UsUnitParts& units, std::size_t from, std::size_t to) {
  for (std::size_t m = 0; m < 5; ++m) {
    units.Entry(to, m).Assign(units.Entry(from, m));
    units.Entry(from, m).Clear();
  }
  units.m_abDesignatorAbbreviated[to] = units.m_abDesignatorAbbreviated[from];
  units.m_abDesignatorAbbreviated[from] = 0;
}

}  // namespace QV
