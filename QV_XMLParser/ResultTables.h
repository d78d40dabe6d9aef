// The fixed facts of the result interface that the getters and the result
// XML writer share: the item elements with their limits, default types and
// type tables, and the 24 enrichments with their record kinds, messages,
// status parameters, not-processed codes and the types the writer lists.
//
// All values are those of the result name tables (ResultNameTables.h).
//
// Thread-safety: constant data.

#ifndef QV_XMLPARSER_RESULTTABLES_H
#define QV_XMLPARSER_RESULTTABLES_H

#include <cstdint>
#include <string_view>

#include "QV_XMLParser/NameTable.h"
#include "QV_XMLParser/ResultNameTables.h"

namespace QV {

// Values of the three shared enumerations by name; a name that is not in
// the table does not compile.
consteval std::uint32_t ResultElementOf(std::string_view name) {
  return NameValue(kResultElementNamesList, name) - 1;
}
consteval std::uint32_t VarAttrOf(std::string_view name) {
  return NameValue(kVarAttrNamesList, name) - 1;
}
consteval std::uint32_t StatAttrOf(std::string_view name) {
  return NameValue(kStatAttrNamesList, name) - 1;
}

// Elements at or above this value are no address elements or lines.
inline constexpr std::uint32_t kFirstNonAddressElement = ResultElementOf("Residue") + 1;

// An element that carries items.
struct ItemElementInfo {
  std::uint32_t element;       // ResultElement value
  std::uint32_t limit;         // item numbers 1 .. limit
  std::uint32_t defaultType;   // value in `types`
  const NameTable* types;
};
inline constexpr int kItemElementCount = 13;
extern const ItemElementInfo kItemElements[kItemElementCount];
// The entry of an element, null when it carries no items.
const ItemElementInfo* FindItemElement(std::uint32_t element);

// An enrichment: its element, record kind bit, the message when a result
// lacks it, default type, status parameter (eVarAttr), not-processed code,
// type table and the types the result XML writes, in order.
struct EnrichmentInfo {
  std::uint32_t element;
  std::uint32_t kindBit;
  const char* missingMessage;
  std::uint32_t defaultType;
  std::uint32_t statusAttr;
  const char* notProcessedCode;
  const NameTable* types;
  const std::uint32_t* writtenTypes;
  std::uint32_t writtenTypeCount;
};
// In the order of the result XML's EnrichmentData attributes and children.
inline constexpr int kEnrichmentCount = 24;
extern const EnrichmentInfo kEnrichments[kEnrichmentCount];
const EnrichmentInfo* FindEnrichmentByElement(std::uint32_t element);
const EnrichmentInfo* FindEnrichmentByStatus(std::uint32_t varAttr);

// The eVarAttr values of the result data parameters, in the order of the
// ResultData attributes of the result XML.
inline constexpr int kResultDataAttrCount = 10;
extern const std::uint32_t kResultDataAttrs[kResultDataAttrCount];
bool IsResultDataAttr(std::uint32_t varAttr);

}  // namespace QV

#endif  // QV_XMLPARSER_RESULTTABLES_H
