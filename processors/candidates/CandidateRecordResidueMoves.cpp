// Moves of an entry into the residue, the record's element for text that
// belongs nowhere: the entry's whole text becomes a new residue entry unless
// the residue holds it already, and the entry is removed in every case.

#include "processors/candidates/CandidateRecord.h"
#include "processors/candidates/CandidateRecordMoveRules.h"
#include "processors/base/EntryErasers.h"
#include "processors/base/ProcessorUtilities.h"

namespace QV {

namespace {

using candidate_detail::CopyOrigin;

constexpr std::uint32_t kResidueLevelFlags = 0x80000000u;

// Adds `text` as a residue entry with the origin values of `source` unless
// a residue entry holds it already.
template <typename Entry>
void AddResidueText(CandidateRecord& record, const UniString& text, const Entry& source,
                    bool toFirstList) {
  if (record.ResidueContains(text)) return;
  const std::uint64_t r = record.AddResidueEntry(kResidueLevelFlags, 0);
  record.SetResidueElementListText(r, toFirstList ? 0 : 1, text);
  CopyOrigin(record.residueEntries[r], source);
}

// Entry i's text (read by `getText`) goes to the residue, then `erase`
// removes the entry.
template <typename Entries, typename GetText, typename Erase>
void MoveToResidue(CandidateRecord& record, const Entries& entries, std::uint64_t i,
                   bool toFirstList, GetText getText, Erase erase) {
  if (i >= entries.Count()) return;
  UniString text(record.GetAllocator());
  getText(text);
  AddResidueText(record, text, entries[i], toFirstList);
  erase();
}

}  // namespace

void CandidateRecord::MoveOrganizationToResidue(std::uint64_t i, bool toFirstList) {
  MoveToResidue(
      *this, organizationEntries, i, toFirstList,
      [&](UniString& text) { GetOrganizationText(i, text); },
      [&] { EraseEntry(organizationEntries, i); });
}

void CandidateRecord::MovePostalCodeToResidue(std::uint64_t i, bool toFirstList) {
  MoveToResidue(
      *this, postalCodeEntries, i, toFirstList,
      [&](UniString& text) { GetPostalCodeText(i, text); },
      [&] { ErasePostalCodeEntry(*this, i); });
}

void CandidateRecord::MoveLocalityToResidue(std::uint64_t i, bool toFirstList) {
  MoveToResidue(
      *this, localityEntries, i, toFirstList,
      [&](UniString& text) { GetLocalityText(i, text, false); },
      [&] { localityEntries.RemoveAt(i); });
}

void CandidateRecord::MoveProvinceToResidue(std::uint64_t i, bool toFirstList) {
  MoveToResidue(
      *this, provinceEntries, i, toFirstList,
      [&](UniString& text) { GetProvinceText(i, text); },
      [&] { EraseProvinceEntry(*this, i); });
}

void CandidateRecord::MoveStreetToResidue(std::uint64_t i, bool numberFirst, bool toFirstList) {
  MoveToResidue(
      *this, streetEntries, i, toFirstList,
      [&](UniString& text) { AddressRecord::GetStreetText(i, text, true, numberFirst); },
      [&] { EraseStreetEntry(*this, i); });
}

void CandidateRecord::MoveDeliveryServiceToResidue(std::uint64_t i, bool toFirstList) {
  MoveToResidue(
      *this, deliveryServiceEntries, i, toFirstList,
      [&](UniString& text) { GetDeliveryServiceText(i, text, true, true); },
      [&] { EraseDeliveryServiceEntry(*this, i); });
}

void CandidateRecord::MoveBuildingToResidue(std::uint64_t i, bool toFirstList) {
  MoveToResidue(
      *this, buildingEntries, i, toFirstList,
      [&](UniString& text) { AddressRecord::GetBuildingText(i, text, true, false); },
      [&] { EraseBuildingEntry(*this, i); });
}

void CandidateRecord::MoveSubBuildingToResidue(std::uint64_t i, bool toFirstList) {
  MoveToResidue(
      *this, subBuildingEntries, i, toFirstList,
      [&](UniString& text) { AddressRecord::GetSubBuildingText(i, text, true); },
      [&] { EraseSubBuildingEntry(*this, i); });
}

}  // namespace QV
