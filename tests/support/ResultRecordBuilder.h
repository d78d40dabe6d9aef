// A builder of result address records for the result-formatting tests:
// entries with their level flags, attributes, element lists and parts,
// line entries and the header words, in a few readable calls.
//
//     TestRegion region;
//     AddressRecord r(region.get());
//     ResultRecordBuilder b(r);
//     std::uint64_t s = b.Street(1, {{2, u"MAIN ST"}});      // list 2 = "MAIN ST"
//     b.StreetPart(s, {{0, u"12"}, {1, u"A"}});             // house number 12 A
//     b.SubBuilding(1, {{2, u"APT"}}, /*attr1=*/0, /*attr3=*/0x10);
//     b.Header(0x2, 0, 0);                                   // address type 2
//
// Texts are cut into word items at blanks and hyphens, as the record's own
// text setters do. Every text and item lives on the record's allocator.

#ifndef QV_TESTS_SUPPORT_RESULTRECORDBUILDER_H
#define QV_TESTS_SUPPORT_RESULTRECORDBUILDER_H

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/AddressRecord.h"
#include "text/UniString.h"

namespace QV::ModelTesting {

// Fills a caller's AddressRecord directly: every call writes to the record at once, so there is no
// final build step. The entry methods append an entry, set the attributes they take, then store
// one text for each {list, text} pair, and return the index the record gave the new entry. The
// part methods need that index, so an entry has to be added before its parts. The line methods
// instead hand over a ready element list. Indexes are plain integers, so the compiler does not
// notice one that is passed to the wrong kind of part method.
class ResultRecordBuilder {
 public:
  using Lists = std::initializer_list<std::pair<int, std::u16string>>;

  explicit ResultRecordBuilder(AddressRecord& record) : r(record) {}

  // Header words 1 (address type), 2 and 3.
  ResultRecordBuilder& Header(std::uint32_t word1, std::uint32_t word2, std::uint32_t word3) {
    // The words are assigned, not merged with what the record holds: Header(0x2, 0, 0) leaves
    // exactly 2, 0 and 0. Mind the order, as the third argument goes to secondWord and the second
    // to candidateWritten.
    r.elementPresence = word1;
    r.candidateWritten = word2;
    r.secondWord = word3;
    return *this;
  }

  std::uint64_t Contact(std::uint32_t levels, Lists lists, std::uint32_t attr2 = 0) {
    const std::uint64_t i = r.AddContactEntry(levels, 0);
    // Set even when the argument is left at 0, so the value does not depend on what adding the
    // entry put there.
    r.SetContactAttr2(i, attr2);
    // Pairs are applied in the order written; with an empty `lists` the entry stays without texts
    // from here.
    for (const auto& [e, text] : lists) r.SetContactElementListText(i, e, Make(text));
    return i;
  }
  std::uint64_t Organization(std::uint32_t levels, Lists lists, std::uint32_t attr1 = 0,
                             std::uint32_t attr2 = 0) {
    // attr1 goes in with the new entry, while attr2 needs its own setter afterwards, once the
    // index is known.
    const std::uint64_t i = r.AddOrganizationEntry(levels, attr1);
    r.SetOrganizationAttr2(i, attr2);
    for (const auto& [e, text] : lists) r.SetOrganizationElementListText(i, e, Make(text));
    return i;
  }
  std::uint64_t Street(std::uint32_t levels, Lists lists, std::uint32_t attr1 = 0,
                       std::uint32_t attr3 = 0) {
    const std::uint64_t i = r.AddStreetEntry(levels, attr1, 0);
    // The last argument is attr3 here but attr2 in Organization, so a positional value changes
    // meaning between the two methods.
    r.SetStreetAttr3(i, attr3);
    for (const auto& [e, text] : lists) r.SetStreetElementListText(i, e, Make(text));
    return i;
  }
  std::uint64_t DeliveryService(std::uint32_t levels, Lists lists, std::uint32_t attr3 = 0) {
    const std::uint64_t i = r.AddDeliveryServiceEntry(levels);
    r.SetDeliveryServiceAttr3(i, attr3);
    for (const auto& [e, text] : lists) r.SetDeliveryServiceElementListText(i, e, Make(text));
    return i;
  }
  std::uint64_t Building(std::uint32_t levels, Lists lists, std::uint32_t attr1 = 0,
                         std::uint32_t attr3 = 0) {
    const std::uint64_t i = r.AddBuildingEntry(levels, attr1, 0);
    r.SetBuildingAttr3(i, attr3);
    for (const auto& [e, text] : lists) r.SetBuildingElementListText(i, e, Make(text));
    return i;
  }
  std::uint64_t SubBuilding(std::uint32_t levels, Lists lists, std::uint32_t attr1 = 0,
                            std::uint32_t attr3 = 0) {
    const std::uint64_t i = r.AddSubBuildingEntry(levels, attr1, 0);
    r.SetSubBuildingAttr3(i, attr3);
    for (const auto& [e, text] : lists) r.SetSubBuildingElementListText(i, e, Make(text));
    return i;
  }
  // The optional third argument is attr2, as in Province and Contact; in DeliveryService the same
  // position sets attr3.
  std::uint64_t Locality(std::uint32_t levels, Lists lists, std::uint32_t attr2 = 0) {
    const std::uint64_t i = r.AddLocalityEntry(levels);
    r.SetLocalityAttr2(i, attr2);
    for (const auto& [e, text] : lists) r.SetLocalityElementListText(i, e, Make(text));
    return i;
  }
  std::uint64_t Province(std::uint32_t levels, Lists lists, std::uint32_t attr2 = 0) {
    const std::uint64_t i = r.AddProvinceEntry(levels);
    r.SetProvinceAttr2(i, attr2);
    for (const auto& [e, text] : lists) r.SetProvinceElementListText(i, e, Make(text));
    return i;
  }
  std::uint64_t Residue(std::uint32_t levels, Lists lists) {
    const std::uint64_t i = r.AddResidueEntry(levels, 0);
    for (const auto& [e, text] : lists) r.SetResidueElementListText(i, e, Make(text));
    return i;
  }
  std::uint64_t PostalCode(std::uint32_t levels, Lists lists) {
    const std::uint64_t i = r.AddPostalCodeEntry(levels);
    for (const auto& [e, text] : lists) r.SetPostalCodeElementListText(i, e, Make(text));
    return i;
  }

  // Part sub-entries (lists 0-4) of an entry; the part index is returned.
  std::uint64_t StreetPart(std::uint64_t i, Lists lists, std::uint32_t attr = 0) {
    // `i` must come from Street on the same record. With {{0, u"12"}, {1, u"A"}} one part is
    // added, and both texts go to that same part `j`, in lists 0 and 1.
    const std::uint64_t j = r.AddStreetPart(i, 0, attr);
    for (const auto& [e, text] : lists) r.SetStreetPartElementListText(i, j, e, Make(text));
    return j;
  }
  std::uint64_t BuildingPart(std::uint64_t i, Lists lists) {
    const std::uint64_t j = r.AddBuildingPart(i);
    for (const auto& [e, text] : lists) r.SetBuildingPartElementListText(i, j, e, Make(text));
    return j;
  }
  std::uint64_t SubBuildingPart(std::uint64_t i, Lists lists) {
    const std::uint64_t j = r.AddSubBuildingPart(i);
    for (const auto& [e, text] : lists) {
      r.SetSubBuildingPartElementListText(i, j, e, Make(text));
    }
    return j;
  }
  std::uint64_t DeliveryServicePart(std::uint64_t i, Lists lists) {
    const std::uint64_t j = r.AddDeliveryServicePart(i);
    for (const auto& [e, text] : lists) {
      r.SetDeliveryServicePartElementListText(i, j, e, Make(text));
    }
    return j;
  }

  // Line entries holding one text in list 0.
  std::uint64_t DeliveryAddressLine(const std::u16string& text) {
    const std::uint64_t i = r.AddDeliveryAddressLineEntry(0, 0);
    // Replaces list 0 as a whole with a finished list, where the entry methods pass a text to a
    // setter.
    r.SetDeliveryAddressLineElementList(i, 0, ListOf(text));
    return i;
  }
  std::uint64_t FormattedAddressLine(const std::u16string& text) {
    const std::uint64_t i = r.AddFormattedAddressLineEntry(0, 0);
    r.SetFormattedAddressLineElementList(i, 0, ListOf(text));
    return i;
  }

  // Within the class this hides the namespace's free Make, whose allocator defaults to null, so
  // texts built here get the record's allocator. The length is passed explicitly, so no terminator
  // is needed.
  UniString Make(const std::u16string& text) const {
    return UniString::ConstructFromUnitsCountedWithAllocator(
        r.GetAllocator(), text.data(), static_cast<std::uint32_t>(text.size()));
  }

 private:
  ElementItemList ListOf(const std::u16string& text) const {
    return ElementItemList(r.GetAllocator(), Make(text), 0, 0, EmptyUniString);
  }

  // Not owned: the record must outlive the builder.
  AddressRecord& r;
};

}  // namespace QV::ModelTesting

#endif  // QV_TESTS_SUPPORT_RESULTRECORDBUILDER_H
