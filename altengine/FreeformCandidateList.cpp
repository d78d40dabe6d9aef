// The working record and the candidates of the alternative engine.

#include "altengine/FreeformCandidateList.h"

#include <new>

namespace QV {

// Creates and releases the working record and its candidates on one allocator. NewOnAllocator and
// DeleteOnAllocator form a pair that must agree on the type, because Free is given sizeof(T). The
// list owns its candidates through bare pointers: AppendCandidate creates them, and
// DropLastCandidate or the destructor releases them from the end. The input text grows line by
// line, and its two derived copies are rebuilt each time.
template <typename T>
T* NewOnAllocator(ZBRL::Allocator* allocator) {
  void* memory = ZBRL::Allocate(allocator, sizeof(T));
  try {
    return new (memory) T(allocator);
  } catch (...) {
    allocator->Free(memory, sizeof(T));
    throw;
  }
}

template <typename T>
void DeleteOnAllocator(ZBRL::Allocator* allocator, T* object) {
  object->~T();
  allocator->Free(object, sizeof(T));
}

// The maxima follow the gaps between the element code bases: Locality starts at 38 and PostalCode
// at 44, which leaves 6 codes. A larger maximum here would run into the next element's codes.
FreeformElementSet::FreeformElementSet(ZBRL::Allocator* allocator)
    : m_RecipientLines(allocator, 6),
      m_DeliveryAddressLines(allocator, 6),
      m_CountrySpecificLocalityLines(allocator, 6),
      m_FormattedAddressLines(allocator, 19),
      m_Key(allocator, 3),
      m_Country(allocator, 3),
      m_Locality(allocator, 6),
      m_PostalCode(allocator, 3),
      m_Province(allocator, 6),
      m_Street(allocator, 6),
      m_HouseNumber(allocator, 6),
      m_Building(allocator, 6),
      m_SubBuilding(allocator, 6),
      m_DeliveryService(allocator, 3),
      m_Organization(allocator, 3),
      m_Contact(allocator, 3),
      m_Residue(allocator, 6) {}

FreeformCandidateList::FreeformCandidateList(ZBRL::Allocator* allocator)
    : m_Input(allocator),
      m_usInputText(allocator),
      m_usInputTextCapitalised(allocator),
      m_usInputTextWork(allocator),
      m_usLocalityRest(allocator),
      m_Items(allocator, 1),
      m_StatusCodes(allocator),
      m_pAllocator(allocator) {
  m_Items.ReserveExactly(100);
}

FreeformCandidateList::~FreeformCandidateList() {
  while (m_Items.Count() != 0) DropLastCandidate();
}

FreeformCandidateList* FreeformCandidateList::Construct(ZBRL::Allocator* allocator) {
  return NewOnAllocator<FreeformCandidateList>(allocator);
}

void FreeformCandidateList::Destroy(FreeformCandidateList* list) {
  if (list == nullptr) return;
  // The allocator pointer is read as an argument, before the destructor ends the record that holds
  // it.
  DeleteOnAllocator(list->m_pAllocator, list);
}

FreeformCandidate& FreeformCandidateList::AppendCandidate() {
  // Room is made before the candidate exists, so a failure to grow the list cannot strand a
  // finished candidate.
  m_Items.Reserve(m_Items.Count() + 1);
  FreeformCandidate* candidate = NewOnAllocator<FreeformCandidate>(m_pAllocator);
  m_Items.Append(&candidate);
  return *candidate;
}

void FreeformCandidateList::DropLastCandidate() {
  if (m_Items.Count() == 0) return;
  FreeformCandidate* last = m_Items[m_Items.Count() - 1];
  m_Items.RemoveLast();
  DeleteOnAllocator(m_pAllocator, last);
}

bool FreeformCandidateList::AppendToInputText(const UniString& line) {
  m_usInputText.AppendAscii(" ");
  if (!line.IsEmpty()) m_usInputText.Append(line);
  // Both copies are rebuilt from the whole text, so edits made to the working copy are lost with
  // the next line.
  m_usInputTextCapitalised.AssignOrClear(m_usInputText);
  m_usInputTextCapitalised.Capitalize();
  m_usInputTextWork.AssignOrClear(m_usInputTextCapitalised);
  return true;
}

}  // namespace QV
