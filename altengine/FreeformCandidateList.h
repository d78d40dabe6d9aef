// The records of the alternative engine: FreeformElementSet (an address as
// four lists of line texts and thirteen element blocks), FreeformCandidate
// (one candidate built from a reference record) and FreeformCandidateList
// (the working record: the input in the same layout, the joined input text,
// the candidates and the input's element status digits).
//
// Element codes name an element and one of its alternatives: the element's
// base plus the alternative number (Locality 39-44, PostalCode 45-47,
// Province 48-53, Street 54-59, HouseNumber 60-65, Building 66-71,
// SubBuilding 72-77, DeliveryService 78-80, Organization 81-83).
//
//     FreeformCandidateList* work = FreeformCandidateList::Construct(allocator);
//     FreeformCandidate& c = work->AppendCandidate();
//     ...
//     FreeformCandidateList::Destroy(work);
//
// Every record and text lives on the engine's allocator. Records are large
// (about 100 KB per element set) and are only ever allocated, never put on
// the stack. Thread-safety: one engine run.

#ifndef QV_ALTENGINE_FREEFORMCANDIDATELIST_H
#define QV_ALTENGINE_FREEFORMCANDIDATELIST_H

#include <cstdint>

#include "altengine/FreeformElementBlock.h"
#include "base/Allocator.h"
#include "base/PointerList.h"
#include "text/ElementStatusCodes.h"
#include "text/UniString.h"

namespace QV {

// Element code bases.
enum FreeformElementBase : std::int32_t {
  kCodeLocality = 38,
  kCodePostalCode = 44,
  kCodeProvince = 47,
  kCodeStreet = 53,
  kCodeHouseNumber = 59,
  kCodeBuilding = 65,
  kCodeSubBuilding = 71,
  kCodeDeliveryService = 77,
  kCodeOrganization = 80,
  kCodeContact = 83,
  kCodeResidue = 86,
};

// Line kinds of the text lists.
enum FreeformLineKind : std::int32_t {
  kLineRecipient = 0,
  kLineDeliveryAddress = 1,
  kLineCountrySpecificLocality = 2,
  kLineFormattedAddress = 3,
};

struct FreeformElementSet {
  explicit FreeformElementSet(ZBRL::Allocator* allocator);

  FreeformTextList m_RecipientLines;
  FreeformTextList m_DeliveryAddressLines;
  FreeformTextList m_CountrySpecificLocalityLines;
  FreeformTextList m_FormattedAddressLines;
  FreeformElementBlock m_Key;
  FreeformElementBlock m_Country;
  FreeformElementBlock m_Locality;
  FreeformElementBlock m_PostalCode;
  FreeformElementBlock m_Province;
  FreeformElementBlock m_Street;
  FreeformElementBlock m_HouseNumber;
  FreeformElementBlock m_Building;
  FreeformElementBlock m_SubBuilding;
  FreeformElementBlock m_DeliveryService;
  FreeformElementBlock m_Organization;
  FreeformElementBlock m_Contact;
  FreeformElementBlock m_Residue;
};

struct FreeformCandidate {
  explicit FreeformCandidate(ZBRL::Allocator* allocator) : m_Elements(allocator) {}

  std::int32_t m_i32Points = 0;
  std::uint8_t m_bValid = 0;
  std::uint32_t m_ui32Unmatched = 0;
  std::uint8_t m_bChosen = 0;
  FreeformElementSet m_Elements;
  std::int32_t m_i32Score = 0;
};

// An object of type T built on `allocator` (T(allocator)), and its release.
template <typename T>
T* NewOnAllocator(ZBRL::Allocator* allocator);
template <typename T>
void DeleteOnAllocator(ZBRL::Allocator* allocator, T* object);

class FreeformCandidateList {
 public:
  // At most this many accepted candidates.
  static constexpr std::uint64_t kMaxAccepted = 99;

  // A new, empty working record on `allocator` (throws OutOfMemoryException).
  static FreeformCandidateList* Construct(ZBRL::Allocator* allocator);
  // Releases the candidates, every text and the record; null does nothing.
  static void Destroy(FreeformCandidateList* list);

  FreeformCandidateList(const FreeformCandidateList&) = delete;
  FreeformCandidateList& operator=(const FreeformCandidateList&) = delete;

  // A new empty candidate at the end of the candidate pointers.
  FreeformCandidate& AppendCandidate();
  // Releases the last candidate; nothing when there is none. m_ulCount is
  // not touched.
  void DropLastCandidate();
  std::uint64_t CandidateCount() const { return m_Items.Count(); }
  FreeformCandidate& Candidate(std::uint64_t i) { return *m_Items[i]; }

  // Appends a blank and the line (when not empty) to the input text and
  // refreshes its capitalised copy and the working copy. Always true.
  bool AppendToInputText(const UniString& line);

  ZBRL::Allocator* Allocator() const { return m_pAllocator; }

  std::uint8_t m_bInteractive = 0;
  std::uint64_t m_ulCount = 0;
  FreeformElementSet m_Input;
  UniString m_usInputText;
  UniString m_usInputTextCapitalised;
  UniString m_usInputTextWork;
  std::uint8_t m_bLinesNormalised = 0;
  UniString m_usLocalityRest;
  ZBRL::PointerList<FreeformCandidate*> m_Items;
  ElementStatusCodes m_StatusCodes;

 private:
  template <typename T>
  friend T* NewOnAllocator(ZBRL::Allocator* allocator);
  template <typename T>
  friend void DeleteOnAllocator(ZBRL::Allocator* allocator, T* object);

  explicit FreeformCandidateList(ZBRL::Allocator* allocator);
  ~FreeformCandidateList();

  ZBRL::Allocator* m_pAllocator;
};

}  // namespace QV

#endif  // QV_ALTENGINE_FREEFORMCANDIDATELIST_H
