// GeoCodingModule: the postal-code, locality and street keys, each from
// the size lists of the header of the table being searched.

#include "enrich/GeoCodingModule.h"

namespace QV {

UniString GeoCodingModule::EGCLocalityText() const {
  UniString text = m_context.GetLocalityKeyText();
  if (m_localityLevels) {
    for (std::uint32_t level : {2u, 4u, 8u, 16u, 32u}) {
      text.Append(m_context.GetLocalityKeyTextAtLevel(level));
    }
  }
  return text;
}

void GeoCodingModule::BuildEGCPostalKey(LookupKey& key, bool first) {
  m_sizes.ReadPostalList(m_current->sizeLists[2]);
  BuildTextKey(key, LeftChars(m_context.GetPostalCodeKeyText(), m_sizes.p[first ? 0 : 1]));
}

void GeoCodingModule::BuildEGCLocalityKey(LookupKey& key) {
  m_sizes.ReadLocalityList(m_current->sizeLists[1]);
  BuildLocalityKey(key, m_sizes, m_context.GetPostalCodeKeyText(), EGCLocalityText());
}

void GeoCodingModule::BuildEGCStreetKey(LookupKey& key) {
  m_sizes.ReadStreetList(m_current->sizeLists[0]);
  const UniString street = m_context.GetStreetKeyTextAtLevel(1, false);
  BuildStreetKey(key, m_sizes, m_context.GetPostalCodeKeyText(), EGCLocalityText(), street,
                 street);
}

}  // namespace QV
