// AddressRecord: construction, copy, destruction, result reset, clear and
// assignment; AddressRecordList.

#include "model/AddressRecord.h"

#include <cstring>

#include "base/Exceptions.h"
#include "model/RecordConstants.h"

namespace QV {

namespace {

// Builds, copies, resets and destroys the record that holds one parsed address, and keeps a
// fixed-capacity list of such records. A new record starts with empty entry arrays and reaches its
// initial result codes through ResetResultFields, which Clear uses again after giving the blocks
// back. There are two ways to copy: the copy constructor builds fresh members on a given
// allocator, while Assign overwrites an existing record and also takes over the spare entries and
// postal-code input kinds. In both constructors the bit sets draw on a region laid over a buffer
// inside the record itself, so buffer, region and sets must stay declared in that order.
constexpr const char* kInnerRegionName = "HMAOBS";
// Given as both size arguments of each set. Three sets of 64 bits need 24 bytes for their bits, a
// small part of the 4,096-byte inner buffer.
constexpr std::uint64_t kBitSetBits = 64;
constexpr std::int32_t kBitSetGrowthMode = 0;

}  // namespace

// The initialisers run in the order the members are declared in the class, whatever order is
// written here, so a new member must be placed in the header with its dependencies before it. The
// two processing flags start at 1, unlike the other processing fields; ResetProcessingState
// repeats these values and has to be kept in step.
AddressRecord::AddressRecord(Allocator* allocator, std::uint32_t firstWord,
                             std::uint32_t secondWordValue)
    : m_allocator(allocator),
      elementPresence(firstWord),
      candidateWritten(0),
      secondWord(secondWordValue),
      keyEntries(allocator),
      contactEntries(allocator),
      organizationEntries(allocator),
      streetEntries(allocator),
      deliveryServiceEntries(allocator),
      postalCodeEntries(allocator),
      buildingEntries(allocator),
      subBuildingEntries(allocator),
      localityEntries(allocator),
      provinceEntries(allocator),
      countryEntries(allocator),
      residueEntries(allocator),
      addressCompleteEntries(allocator),
      recipientLineEntries(allocator),
      countrySpecificLocalityLineEntries(allocator),
      deliveryAddressLineEntries(allocator),
      formattedAddressLineEntries(allocator),
      enrichments(allocator, 1),
      postalCodeInputKinds{0, 0, 0},
      addressCodeType(0),
      addressCode(allocator),
      shortStatus{},
      mailabilityScore(0),
      elementInputStatus{},
      elementResultStatus{},
      statusCodes(allocator),
      resultTexts(allocator),
      separatorCodes{},
      m_innerRegion(ZBRL::MemoryRegion::ConstructOnBuffer(m_innerBuffer, kInnerRegionBytes,
                                                          kInnerRegionName)),
      bitSets{ZBRL::BitSet(&m_innerRegion, kBitSetBits, kBitSetBits, kBitSetGrowthMode),
              ZBRL::BitSet(&m_innerRegion, kBitSetBits, kBitSetBits, kBitSetGrowthMode),
              ZBRL::BitSet(&m_innerRegion, kBitSetBits, kBitSetBits, kBitSetGrowthMode)},
      processingWord(0),
      processingFlag1(1),
      processingFlag2(1),
      processingValue1(0),
      processingValue2(0),
      processingWide1(0),
      processingWide2(0) {
  // The plain result fields are already 0 at this point; the call is needed for the initial codes
  // of the result texts.
  ResetResultFields();
}

// Members are built in order and, should one throw, the ones already built
// are destroyed in reverse order before the exception passes on.
AddressRecord::AddressRecord(Allocator* allocator, const AddressRecord& source)
    : m_allocator(allocator),
      elementPresence(source.elementPresence),
      candidateWritten(source.candidateWritten),
      secondWord(source.secondWord),
      keyEntries(allocator, source.keyEntries),
      contactEntries(allocator, source.contactEntries),
      organizationEntries(allocator, source.organizationEntries),
      streetEntries(allocator, source.streetEntries),
      deliveryServiceEntries(allocator, source.deliveryServiceEntries),
      postalCodeEntries(allocator, source.postalCodeEntries),
      buildingEntries(allocator, source.buildingEntries),
      subBuildingEntries(allocator, source.subBuildingEntries),
      localityEntries(allocator, source.localityEntries),
      provinceEntries(allocator, source.provinceEntries),
      countryEntries(allocator, source.countryEntries),
      residueEntries(allocator, source.residueEntries),
      addressCompleteEntries(allocator, source.addressCompleteEntries),
      recipientLineEntries(allocator, source.recipientLineEntries),
      countrySpecificLocalityLineEntries(allocator, source.countrySpecificLocalityLineEntries),
      deliveryAddressLineEntries(allocator, source.deliveryAddressLineEntries),
      formattedAddressLineEntries(allocator, source.formattedAddressLineEntries),
      enrichments(allocator, source.enrichments),
      postalCodeInputKinds{0, 0, 0},  // not copied: assignment copies them
      addressCodeType(source.addressCodeType),
      addressCode(allocator, source.addressCode),
      shortStatus{},
      mailabilityScore(source.mailabilityScore),
      elementInputStatus{},
      elementResultStatus{},
      statusCodes(allocator, source.statusCodes),
      resultTexts(allocator, source.resultTexts),
      separatorCodes{},
      m_innerRegion(ZBRL::MemoryRegion::ConstructOnBuffer(m_innerBuffer, kInnerRegionBytes,
                                                          kInnerRegionName)),
      bitSets{ZBRL::BitSet(&m_innerRegion, source.bitSets[0]),
              ZBRL::BitSet(&m_innerRegion, source.bitSets[1]),
              ZBRL::BitSet(&m_innerRegion, source.bitSets[2])},
      processingWord(source.processingWord),
      processingFlag1(source.processingFlag1),
      processingFlag2(source.processingFlag2),
      processingValue1(source.processingValue1),
      processingValue2(source.processingValue2),
      processingWide1(source.processingWide1),
      processingWide2(source.processingWide2) {
  // Array members cannot be initialised from another array in the initialiser list, so they are
  // zeroed there and filled here. The status buffers are copied whole, including bytes behind the
  // terminator, whereas Assign stops at the terminator.
  std::memcpy(separatorCodes, source.separatorCodes, sizeof separatorCodes);
  std::memcpy(shortStatus, source.shortStatus, sizeof shortStatus);
  std::memcpy(elementInputStatus, source.elementInputStatus, sizeof elementInputStatus);
  std::memcpy(elementResultStatus, source.elementResultStatus, sizeof elementResultStatus);
}

// The members go in reverse order of declaration: bit sets (the last
// first), inner region, result texts 29 to 1, status digits, address code,
// enrichment records, element blocks from FormattedAddressLine to Key.
AddressRecord::~AddressRecord() = default;

AddressRecord& AddressRecord::operator=(const AddressRecord& source) {
  if (this != &source) Assign(source);
  return *this;
}

// Runs at the end of construction and near the end of Clear, and can also be called alone to drop
// old results while keeping the entries. A new result field has to be added here, or it would
// survive into the next result.
void AddressRecord::ResetResultFields() {
  resultTexts.ResetCodes();
  std::memset(elementResultStatus, 0, sizeof elementResultStatus);
  std::memset(elementInputStatus, 0, sizeof elementInputStatus);
  std::memset(shortStatus, 0, sizeof shortStatus);
  mailabilityScore = 0;
  addressCodeType = 0;
  addressCode.AssignOrClear(EmptyUniString);
  statusCodes.ResetDigits1();
  statusCodes.ResetDigits2();
}

// Must give the same values as the constructor's initialisers, including 1 for both flags.
void AddressRecord::ResetProcessingState() {
  processingWord = 0;
  processingFlag1 = 1;
  processingFlag2 = 1;
  processingValue1 = 0;
  processingValue2 = 0;
  processingWide1 = 0;
  processingWide2 = 0;
}

// Both constructor words end up as 0, not as the values once passed in, so a cleared record
// matches one built with the default arguments.
void AddressRecord::Clear() {
  ResetProcessingState();
  for (ZBRL::BitSet& set : bitSets) {
    // The words are zeroed in place, so a set keeps its size and its storage in the inner region.
    // A 64-bit set has two 32-bit words, which makes 8 bytes; a set without words is skipped.
    if (set.WordCount() != 0) {
      std::memset(set.Words(), 0, set.WordCount() * sizeof(std::uint32_t));
    }
  }
  resultTexts.ReleaseAll();
  addressCodeType = 0;
  addressCode.Release();
  statusCodes.ResetDigits1();
  statusCodes.ResetDigits2();
  elementResultStatus[0] = 0;
  elementInputStatus[0] = 0;
  shortStatus[0] = 0;
  mailabilityScore = 0;
  enrichments.Release();
  // The blocks are given back in reverse order of declaration, as in the destructor. A new element
  // block needs its own line here.
  formattedAddressLineEntries.Release();
  deliveryAddressLineEntries.Release();
  countrySpecificLocalityLineEntries.Release();
  recipientLineEntries.Release();
  addressCompleteEntries.Release();
  residueEntries.Release();
  countryEntries.Release();
  provinceEntries.Release();
  localityEntries.Release();
  subBuildingEntries.Release();
  buildingEntries.Release();
  postalCodeEntries.Release();
  deliveryServiceEntries.Release();
  streetEntries.Release();
  organizationEntries.Release();
  contactEntries.Release();
  keyEntries.Release();
  // Has to follow ReleaseAll, because it puts the initial codes back into the result texts. It
  // also zeroes the status buffers completely, where the lines above cleared only their first
  // character.
  ResetResultFields();
  secondWord = 0;
  // ResetResultFields leaves the input kinds and separator codes alone, so they are cleared
  // separately.
  std::memset(postalCodeInputKinds, 0, sizeof postalCodeInputKinds);
  std::memset(separatorCodes, 0, sizeof separatorCodes);
  candidateWritten = 0;
  elementPresence = 0;
}

namespace {

// The array assignment is followed by a separate one for the spare entry. Accessors answer an
// index past the count with that entry, so without the second step two records could differ for
// such an index.
template <typename Array>
void AssignBlock(Array& target, const Array& source) {
  target.Assign(source);
  target.Spare().AssignFrom(source.Spare());
}

// Copies a zero-terminated status buffer up to and with its terminator.
template <std::size_t N>
void CopyStatusText(char (&target)[N], const char (&source)[N]) {
  // At most N - 1 characters are taken, which leaves room for the terminator even if the source
  // has none. With N = 4, "I4" gives n = 2: two characters are copied, target[2] becomes 0 and
  // target[3] keeps its old value. Four characters without a terminator give n = 3, and the last
  // one is dropped.
  std::size_t n = 0;
  while (n + 1 < N && source[n] != 0) ++n;
  std::memcpy(target, source, n);
  target[n] = 0;
}

}  // namespace

// There is no rollback: if an allocation throws part way, the members before it already hold the
// source's values and the later ones still their own. A new field must be added here as well as in
// the copy constructor.
void AddressRecord::Assign(const AddressRecord& source) {
  // operator= makes the same test, but Assign is public and can be called directly.
  if (this == &source) return;
  elementPresence = source.elementPresence;
  candidateWritten = source.candidateWritten;
  secondWord = source.secondWord;
  AssignBlock(keyEntries, source.keyEntries);
  AssignBlock(contactEntries, source.contactEntries);
  AssignBlock(organizationEntries, source.organizationEntries);
  AssignBlock(streetEntries, source.streetEntries);
  AssignBlock(deliveryServiceEntries, source.deliveryServiceEntries);
  AssignBlock(postalCodeEntries, source.postalCodeEntries);
  AssignBlock(buildingEntries, source.buildingEntries);
  AssignBlock(subBuildingEntries, source.subBuildingEntries);
  AssignBlock(localityEntries, source.localityEntries);
  AssignBlock(provinceEntries, source.provinceEntries);
  AssignBlock(countryEntries, source.countryEntries);
  AssignBlock(residueEntries, source.residueEntries);
  AssignBlock(addressCompleteEntries, source.addressCompleteEntries);
  AssignBlock(recipientLineEntries, source.recipientLineEntries);
  AssignBlock(countrySpecificLocalityLineEntries, source.countrySpecificLocalityLineEntries);
  AssignBlock(deliveryAddressLineEntries, source.deliveryAddressLineEntries);
  AssignBlock(formattedAddressLineEntries, source.formattedAddressLineEntries);
  enrichments.Assign(source.enrichments);
  addressCodeType = source.addressCodeType;
  addressCode.AssignOrClear(source.addressCode);
  std::memcpy(postalCodeInputKinds, source.postalCodeInputKinds, sizeof postalCodeInputKinds);
  CopyStatusText(shortStatus, source.shortStatus);
  mailabilityScore = source.mailabilityScore;
  CopyStatusText(elementInputStatus, source.elementInputStatus);
  CopyStatusText(elementResultStatus, source.elementResultStatus);
  statusCodes.Assign(source.statusCodes);
  resultTexts.Assign(source.resultTexts);
  std::memcpy(separatorCodes, source.separatorCodes, sizeof separatorCodes);
  for (int k = 0; k < 3; ++k) bitSets[k].Assign(source.bitSets[k]);
  processingWord = source.processingWord;
  processingFlag1 = source.processingFlag1;
  processingFlag2 = source.processingFlag2;
  processingValue1 = source.processingValue1;
  processingValue2 = source.processingValue2;
  processingWide1 = source.processingWide1;
  processingWide2 = source.processingWide2;
}

// Gives the by-level list finders something to refer to when no entry matches, so they can return
// a reference in every case.
const ElementItemList& AddressRecord::EmptyList() { return EmptyElementItemList(); }

AddressRecord& AddressRecordList::AppendNew() {
  // With 99 records the next one goes into slot 99 and the count becomes 100; the call after that
  // throws before touching the storage.
  if (m_count >= kCapacity) {
    throw ZBRL::Exception::AssertException("m_count < kCapacity");
  }
  // The record is built directly in the list's own storage, since its inner region points into the
  // record and it could not be moved there afterwards.
  AddressRecord* record = new (m_storage + m_count * sizeof(AddressRecord))
      AddressRecord(m_allocator, 0, 0);
  // Counted only once construction has succeeded. If the constructor throws, the count is
  // unchanged and Clear will not destroy a record that was never finished.
  ++m_count;
  return *record;
}

// The count drops before each destructor call, so Slot receives the index of the last live record:
// with three records, slots 2, 1 and 0. The list can be filled again afterwards, and clearing an
// empty one does nothing.
void AddressRecordList::Clear() {
  while (m_count != 0) Slot(--m_count)->~AddressRecord();
}

}  // namespace QV
