// Writing linked terms and leftover words into candidates, removing entries
// by kind and level, and reading the part bits of a reference sub-entry.

#include "model/LevelMatching.h"
#include "processors/matching/MatchWorkspace.h"
#include "processors/base/ProcessorHelpers.h"
#include "processors/terms/TermBase.h"
#include "words/KeywordEnds.h"

namespace QV {
namespace {

// Writes the texts of matched terms and leftover words into a candidate, removes entries by kind
// and level, and reads which number sections a reference sub-entry fills. The writes share one
// pattern: a kind and a level index give a level flag, the entry with that flag is looked up, and
// a new one is added only when none is found. Later writes can thus add to an entry that an
// earlier one made. A negative level index counts as 0 throughout.
std::uint32_t SixLevelFlag(std::int64_t index) {
  return LevelFlagOfIndex(static_cast<std::uint64_t>(index < 0 ? 0 : index), 6);
}

// Passes 3 for organizations and 6 for the other kinds. Writing and removing both take their flag
// from here, so that a removal looks for the same flag the write used.
std::uint32_t LevelFlagOfKind(std::int64_t kind, std::int64_t index) {
  const std::uint64_t i = static_cast<std::uint64_t>(index < 0 ? 0 : index);
  return LevelFlagOfIndex(i, kind == kTermOrganization ? 3 : 6);
}

// The five pieces of an element text, each trimmed when it holds a blank.
struct ElementWords {
  explicit ElementWords(ZBRL::Allocator* allocator)
      : leading(allocator), keyword(allocator), name(allocator), trailingKeyword(allocator),
        trailing(allocator) {}
  UniString leading, keyword, name, trailingKeyword, trailing;
};

// Cuts a text at the keywords found at its ends, then trims the five pieces. The mode goes with
// the kind of element: the callers pass 1 for streets, 3 for buildings and 4 for sub-buildings.
void SplitWords(const UniString& text, std::int32_t country, std::int16_t mode,
                ElementWords& words) {
  SplitKeywordEnds(text, country, mode, words.leading, words.keyword, words.name,
                   words.trailingKeyword, words.trailing);
  for (UniString* piece : {&words.leading, &words.keyword, &words.name, &words.trailingKeyword,
                           &words.trailing}) {
    piece->TrimIfSpaced();
  }
}

// The status of a sub-entry with more than eight sections.
constexpr std::int32_t kSubEntryOverflow = 206;

}  // namespace

// Looks for the sub-entry of a reference record that belongs to lookupId and reports its text and
// its filled number slots. With no tables, an empty record or no matching id, text and bits keep
// whatever the caller passed in.
void MatchWorkspace::ReadReferencePartBits(std::uint32_t lookupId, std::uint32_t recordIndex,
                                           UniString& text, ZBRL::BitSet& bits) {
  const DatabaseTables* tables = GetReferenceTables();
  if (tables == nullptr) return;
  const ReferenceRecord record = tables->ReadReferenceRecord(recordIndex);
  if (record.idCount == 0 || record.byteCount == 0) return;
  RangeBuffer<StoredId> ids(m_pWorkAllocator, 1);
  RangeBuffer<std::uint8_t> bytes(m_pWorkAllocator, 1);
  // Sub-entry i belongs to primary id i (the stored form holds the
  // secondary list first).
  tables->ReadReferenceIdList2(record, ids);
  tables->ReadReferenceBytes(record, bytes);
  // The pointers p and end refer to the buffer of `bytes`, which must stay unchanged until the
  // walk is over.
  const char* p = reinterpret_cast<const char*>(bytes.Data());
  const char* end = p + bytes.Count();
  auto nextBar = [end](const char* from) {
    while (from < end && *from != '|') ++from;
    return from;
  };
  // Ids and sub-entries advance together, and the walk stops when either runs out. With ids 7, 9,
  // 7 and the bytes "A|B|C", lookup id 9 reads "B".
  for (std::uint64_t k = 0; k < ids.Count() && p < end; ++k) {
    const char* stop = nextBar(p);
    if (IdValue(ids[k]) == lookupId) {
      text.AssignLatin1(p, static_cast<std::uint32_t>(stop - p));
      // A sub-entry of more than eight sections is inconsistent data.
      if (!CollectSectionSlots(p, stop, m_ai64NumberSlotMap, bits)) SetStatus(kSubEntryOverflow);
      // An id may occur more than once, so a match that leaves bits empty does not end the search.
      // A later match then replaces the text, and if none sets a bit, the text of the last match
      // remains.
      if (bits.Any()) return;
    }
    // An empty sub-entry still uses up its id: in "A||C" the third id belongs to "C". Skipping
    // empty ones would shift the pairs after it.
    p = stop < end ? stop + 1 : end;
  }
}

// Stores a text in the first part of the entry that a result slot stands for. GetResultSlot turns
// the index into a row, which selects the kind of entry, and a level; a negative row means that
// nothing is written.
void MatchWorkspace::SetCandidatePartText(CandidateRecord& candidate, const UniString& text,
                                          std::int64_t index) {
  std::int64_t row, level;
  GetResultSlot(index, row, level);
  if (row < 0) return;
  // The level is lowered by one to make the index for the flag, so level 1 gives index 0 and level
  // 2 gives index 1. Level 0 becomes -1, which SixLevelFlag also reads as 0.
  const std::uint32_t flag = SixLevelFlag(level - 1);
  switch (row) {
    case kTermStreet: {
      std::uint64_t i = candidate.FindStreetEntryByLevel(flag, false);
      if (i == AddressRecord::kNotFound) i = candidate.AddStreetEntry(flag, 0, 0);
      // The text goes to part 0, which must exist before it is set. Adding a part only when there
      // is none lets a repeated call reach the same part.
      if (candidate.GetStreetPartCount(i) == 0) candidate.AddStreetPart(i, 0, 0);
      candidate.SetStreetPartElementListText(i, 0, 0, text);
      break;
    }
    case kTermDeliveryService: {
      std::uint64_t i = candidate.FindDeliveryServiceEntryByLevel(flag, false);
      if (i == AddressRecord::kNotFound) i = candidate.AddDeliveryServiceEntry(flag);
      if (candidate.GetDeliveryServicePartCount(i) == 0) candidate.AddDeliveryServicePart(i);
      candidate.SetDeliveryServicePartElementListText(i, 0, 0, text);
      break;
    }
    case kTermBuilding: {
      std::uint64_t i = candidate.FindBuildingEntryByLevel(flag, false);
      if (i == AddressRecord::kNotFound) i = candidate.AddBuildingEntry(flag, 0, 0);
      if (candidate.GetBuildingPartCount(i) == 0) candidate.AddBuildingPart(i);
      candidate.SetBuildingPartElementListText(i, 0, 0, text);
      break;
    }
    // Any row not named above ends up as a sub-building, so a new kind of result row needs its own
    // case.
    default: {
      std::uint64_t i = candidate.FindSubBuildingEntryByLevel(flag, false);
      if (i == AddressRecord::kNotFound) i = candidate.AddSubBuildingEntry(flag, 0, 0);
      if (candidate.GetSubBuildingPartCount(i) == 0) candidate.AddSubBuildingPart(i);
      candidate.SetSubBuildingPartElementListText(i, 0, 0, text);
      break;
    }
  }
}

// Removes at most one entry per call, the one that the lookup for this kind and level returns.
// When there is none, or the kind is not listed, the record stays as it is.
void MatchWorkspace::RemoveEntryByKindAndLevel(AddressRecord& record, std::int64_t kind,
                                               std::int64_t level) {
  const std::uint32_t flag = LevelFlagOfKind(kind, level);
  auto remove = [](auto& entries, std::uint64_t i) {
    if (i != AddressRecord::kNotFound && i < entries.Count()) entries.RemoveAt(i);
  };
  switch (kind) {
    case kTermStreet:
      remove(record.streetEntries, record.FindStreetEntryByLevel(flag, false));
      break;
    case kTermDeliveryService:
      remove(record.deliveryServiceEntries, record.FindDeliveryServiceEntryByLevel(flag, false));
      break;
    case kTermBuilding:
      remove(record.buildingEntries, record.FindBuildingEntryByLevel(flag, false));
      break;
    case kTermSubBuilding:
      remove(record.subBuildingEntries, record.FindSubBuildingEntryByLevel(flag, false));
      break;
    case kTermOrganization:
      remove(record.organizationEntries, record.FindOrganizationEntryByLevel(flag, false));
      break;
    case kTermLocality: {
      const std::uint64_t i = record.FindLocalityEntryByLevel(flag, false);
      if (i != AddressRecord::kNotFound) record.RemoveLocalityEntry(i);
      break;
    }
    case kTermProvince:
      remove(record.provinceEntries, record.FindProvinceEntryByLevel(flag, false));
      break;
    default:
      break;
  }
}

// Copies the input term linked to a search term into the candidate's entry of the same kind and
// level. The main text comes from the input term, while the part text comes from the search term's
// own detail text and is skipped when empty. A search term without a linked input term changes
// nothing.
void MatchWorkspace::WriteLinkedTermToCandidate(CandidateRecord& candidate,
                                                const SearchTerm& term) {
  if (term.m_pInputTerm == nullptr) return;
  const std::int64_t kind = term.m_i64Kind;
  const std::uint32_t flag = LevelFlagOfKind(kind, term.m_i64SubKind);
  const UniString& text = term.m_pInputTerm->m_usEntryText;
  const UniString& part = term.m_usDetailText;
  ElementWords words(m_pWorkAllocator);
  const std::int32_t country = GetCountry();
  switch (kind) {
    case kTermStreet: {
      std::uint64_t i = candidate.FindStreetEntryByLevel(flag, false);
      if (i == AddressRecord::kNotFound) i = candidate.AddStreetEntry(flag, 0, 0);
      // The lists agree with SplitBareStreetText: the name in 2, a street word before it in 3, one
      // after it in 4. If STREET is a keyword, "MAIN STREET" puts "MAIN" in list 2 and "STREET" in
      // list 4.
      SplitWords(text, country, 1, words);
      candidate.SetStreetElementListText(i, 3, words.keyword);
      candidate.SetStreetElementListText(i, 5, words.leading);
      candidate.SetStreetElementListText(i, 2, words.name);
      candidate.SetStreetElementListText(i, 4, words.trailingKeyword);
      candidate.SetStreetElementListText(i, 6, words.trailing);
      if (!part.IsEmpty()) {
        candidate.AddStreetPart(i, 0, 0);
        candidate.SetStreetPartElementListText(i, 0, 0, part);
      }
      break;
    }
    case kTermDeliveryService: {
      std::uint64_t i = candidate.FindDeliveryServiceEntryByLevel(flag, false);
      if (i == AddressRecord::kNotFound) i = candidate.AddDeliveryServiceEntry(flag);
      if (!part.IsEmpty()) {
        candidate.AddDeliveryServicePart(i);
        candidate.SetDeliveryServicePartElementListText(i, 0, 0, part);
      }
      // Delivery service texts are not split at keywords; the whole text goes to list 1.
      candidate.SetDeliveryServiceElementListText(i, 1, text);
      break;
    }
    case kTermBuilding: {
      std::uint64_t i = candidate.FindBuildingEntryByLevel(flag, false);
      if (i == AddressRecord::kNotFound) i = candidate.AddBuildingEntry(flag, 0, 0);
      SplitWords(text, country, 3, words);
      candidate.SetBuildingElementListText(i, 2, words.keyword);
      candidate.SetBuildingElementListText(i, 4, words.leading);
      candidate.SetBuildingElementListText(i, 1, words.name);
      candidate.SetBuildingElementListText(i, 3, words.trailingKeyword);
      candidate.SetBuildingElementListText(i, 5, words.trailing);
      if (!part.IsEmpty()) {
        candidate.AddBuildingPart(i);
        candidate.SetBuildingPartElementListText(i, 0, 0, part);
      }
      break;
    }
    case kTermSubBuilding: {
      std::uint64_t i = candidate.FindSubBuildingEntryByLevel(flag, false);
      if (i == AddressRecord::kNotFound) i = candidate.AddSubBuildingEntry(flag, 0, 0);
      SplitWords(text, country, 4, words);
      candidate.SetSubBuildingElementListText(i, 2, words.keyword);
      candidate.SetSubBuildingElementListText(i, 1, words.name);
      candidate.SetSubBuildingElementListText(i, 3, words.trailingKeyword);
      if (!part.IsEmpty()) {
        candidate.AddSubBuildingPart(i);
        candidate.SetSubBuildingPartElementListText(i, 0, 0, part);
      }
      break;
    }
    case kTermOrganization: {
      std::uint64_t i = candidate.FindOrganizationEntryByLevel(flag, false);
      if (i == AddressRecord::kNotFound) i = candidate.AddOrganizationEntry(flag, 0);
      candidate.SetOrganizationElementListText(i, 1, text);
      break;
    }
    case kTermLocality: {
      std::uint64_t i = candidate.FindLocalityEntryByLevel(flag, false);
      if (i == AddressRecord::kNotFound) i = candidate.AddLocalityEntry(flag);
      candidate.SetLocalityElementListText(i, 1, text);
      // Applies to a locality of sub-kind 0 whose input text came from the province row. The test
      // is for exactly 0, so a negative sub-kind writes to the same level without setting the
      // status digit and the flag.
      if (term.m_i64SubKind == 0 && term.m_pInputTerm->m_i64SourceRow == kTermProvince) {
        candidate.statusCodes.SetDigit2(2, 8);
        candidate.m_ui32ProcessorFlags |= 4;
      }
      break;
    }
    case kTermProvince: {
      std::uint64_t i = candidate.FindProvinceEntryByLevel(flag, false);
      if (i == AddressRecord::kNotFound) i = candidate.AddProvinceEntry(flag);
      candidate.SetProvinceElementListText(i, 3, text);
      break;
    }
    default:
      break;
  }
}

}  // namespace QV
