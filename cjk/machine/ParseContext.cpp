// Check dispatch through the parse context.

#include "cjk/machine/ParseContext.h"

#include "cjk/machine/MachineRecord.h"

namespace QV {

// Picks one of seven embedded check handlers by the country number and the record's
// romanisedDispatch, binds it to the current work items and the record's tokens, and runs its
// check. The country is fixed at construction, while the work-item list is set separately and must
// be in place before a dispatch whose handler reads it.
ParseContext::ParseContext(ZBRL::Allocator* longLived, ZBRL::Allocator* perCall,
                           std::int32_t country)
    : m_jpn(longLived, perCall),
      m_romanised(longLived, perCall),
      m_chn(longLived),
      m_hkg(longLived),
      m_mac(longLived),
      m_twn(longLived),
      m_kor(longLived),
      m_country(country) {}

CheckHandler* ParseContext::CountryHandler() {
  switch (m_country) {
    case 110: return &m_jpn;
    case 42: return &m_chn;
    case 93: return &m_hkg;
    case 117: return &m_kor;
    case 130: return &m_mac;
    case 218: return &m_twn;
    default: return nullptr;
  }
}

void ParseContext::ResetCountryHandlers() {
  if (CheckHandler* own = CountryHandler()) own->Reset();
  if (m_country == 110) m_romanised.Reset();
}

bool ParseContext::DispatchCheck(MachineRecord& record) {
  CheckHandler* own = CountryHandler();
  // The country is tested first, so an unlisted one gives false even when romanisedDispatch is 1.
  if (own == nullptr) return false;
  CheckHandler* handler = nullptr;
  if (record.romanisedDispatch == 0) handler = own;
  if (record.romanisedDispatch == 1) handler = &m_romanised;
  if (handler == nullptr) return false;
  handler->Bind(m_workItems, record.parseItems);
  return handler->Dispatch(record);
}

std::int32_t DispatchCheckCommand(ParseContext& context, MachineRecord& record) {
  return context.DispatchCheck(record) ? 1 : 0;
}

}  // namespace QV
