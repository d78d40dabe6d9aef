// JpnReferenceChecker: the record, its construction and the token reader.

#include "cjk/checks/JpnReferenceChecker.h"

#include "cjk/checks/CheckHandlers.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {
namespace {

// Lets the checker be built without a reference context: a null `reference` yields a table set
// with the allocator and two null pointers instead of being dereferenced in the constructor's
// initializer list.
DatabaseTables TablesOf(ZBRL::Allocator* allocator, const LookupTextTables* reference) {
  if (reference != nullptr) return reference->database;
  return DatabaseTables{allocator, nullptr, nullptr};
}

}  // namespace

// m_recordLookup is handed the address of m_idSet, so the class must keep declaring m_idSet first:
// members are initialized in declaration order, whatever order this list has.
JpnReferenceChecker::JpnReferenceChecker(ZBRL::Allocator* allocator,
                                         const LookupTextTables* reference, std::int32_t country,
                                         CheckHandlerJPN* handler)
    : DistrictText(allocator),
      m_allocator(allocator),
      m_reference(reference),
      m_country(country),
      m_handler(handler),
      m_idSet(allocator, TablesOf(allocator, reference), country),
      m_recordLookup(allocator, &m_idSet, reference),
      m_normalizer(allocator) {}

JpnReferenceChecker::~JpnReferenceChecker() = default;

ParseItemList* JpnReferenceChecker::TokenList(const MachineRecord& record) {
  return CheckHandler::TokensOf(record);
}

const CjkToken& JpnReferenceChecker::TokenOfClass(const MachineRecord& record,
                                                  std::int32_t tokenClass) {
  // The method returns a reference, so the empty token must outlive the call; this one static
  // instance serves every record without a token list.
  static const CjkToken none(TOKEN_CLASS_NONE, MatchInfo());
  const ParseItemList* list = TokenList(record);
  if (list == nullptr) return none;
  return list->FirstOfClass(tokenClass);
}

}  // namespace QV
