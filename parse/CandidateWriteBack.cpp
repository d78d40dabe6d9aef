/*
 * Turns one saved parse result into the entries of an address record. WriteCandidate picks the
 * result and a WriteBack object runs one step per kind of element, each copying texts, attributes
 * and the origin of the value's range into entries, up to a fixed number. The steps share one
 * array of written flags, reset for each list, and hand leftover values to the residue list, so
 * the residue step has to come last. The parse result is changed on the way: house number links,
 * postal code order, residue and status codes. PostalCodeOrder ranks postal codes before they are
 * written.
 */
#include "parse/CandidateWriteBack.h"

#include <algorithm>
#include <cstring>

#include "base/GrowableBuffer.h"
#include "model/LevelMatching.h"
#include "parse/LineHintTables.h"
#include "parse/grammars/CountryParseContext.h"

namespace QV {

namespace {

// This bit belongs to no level, so it is masked off where the code asks whether a word holds
// anything else.
constexpr std::uint32_t kParserMade = 0x80000000u;
// The six level bits 0x1 to 0x20 together.
constexpr std::uint32_t kLevelBits = 0x3F;
// The origin kind a sub-building's tokens carry from the input.
constexpr std::int32_t kSubBuildingOrigin = 0x800;

// Makes the buffer at least n bytes long and every byte of it 0.
void ZeroToSize(ZBRL::GrowableBuffer<std::uint8_t>& buffer, std::uint64_t n) {
  // The buffer only grows. After a list of 6 values a list of 2 still finds at least 6 bytes, and
  // the memset clears them all, so no flag survives from an earlier list.
  if (buffer.Count() < n) {
    buffer.Reserve(n);
    buffer.SetCount(n);
  }
  // memset needs a valid pointer even for length 0, hence the test.
  if (buffer.Count() != 0) std::memset(buffer.Items(), 0, buffer.Count());
}

// Gives a value without a level bit level 1 and keeps its other bits: 0x80000000 becomes
// 0x80000001, while 0x4 stays 0x4.
std::uint32_t LevelOrFirst(std::uint32_t level) {
  return (level & kLevelBits) == 0 ? level | 1u : level;
}

// One pass over one parse result. It keeps references only, so workspace, input, record and result
// must outlive it. The input record is read but not changed; the parse result is modified.
class WriteBack {
 public:
  WriteBack(ParseWorkspace& ws, const AddressRecord& input, AddressRecord& out, ParseResult& r)
      : m_ws(ws), m_in(input), m_out(out), m_r(r), m_written(ws.GetAllocator(), 1) {}

  void Run();

 private:
  // ---- Helpers ----
  // The written flags of the list being processed, on the parser's
  // allocator.
  template <class List>
  void ResetWritten(const List& list) {
    // Call this before marking anything in a list. The flags describe one list at a time, so
    // MoveUnwritten for the previous list must already have run.
    m_listSize = list.Count();
    ZeroToSize(m_written, m_listSize);
  }
  // The bound is the size of the current list, not of the buffer, which may be longer. An index
  // past the list reads as unwritten.
  bool Written(std::uint64_t i) const { return i < m_listSize && m_written[i] != 0; }
  void MarkWritten(std::uint64_t i) {
    if (i < m_listSize) m_written[i] = 1;
  }
  // Appends a residue value over the range of every unwritten value among
  // the first `limit` of the list.
  template <class List>
  void MoveUnwritten(const List& list, std::uint64_t limit = ~0ull) {
    // The default limit is the largest 64-bit number, so without an argument the whole list is
    // examined.
    const std::uint64_t n = std::min(list.Count(), limit);
    for (std::uint64_t i = 0; i < n; ++i) {
      if (Written(i)) continue;
      // Only the range goes over, not the texts the parser split out of it. Values skipped as
      // empty were never marked, so their ranges move too.
      const ResidueValue moved(m_ws.GetAllocator(), list[i].range);
      m_r.ResidueList.AppendCopy(moved);
    }
  }
  // The three origin values of a range's first token into an entry.
  template <class S1, class S2, class S3>
  void Origins(S1 set1, S2 set2, S3 set3, std::uint64_t i, const TokenRange& range) {
    (m_out.*set1)(i, static_cast<std::int64_t>(range.GetOriginRef()));
    (m_out.*set2)(i, static_cast<std::int64_t>(range.GetOriginAux()));
    (m_out.*set3)(i, range.GetOriginFlags());
  }
  // Used for departments and functions, where a value without a text of its own still stands for
  // the words of its range.
  static UniString TextOrRange(const UniString& text, const TokenRange& range) {
    return text.IsEmpty() ? range.GetText(0) : UniString(text);
  }

  // ---- Steps ----
  void WriteKeys();
  void WriteAddressKind();
  void WriteCountries();
  void WriteStreets();
  void AttachNumbers(std::uint64_t entry, std::int32_t link);
  void WriteNumber(std::uint64_t entry, HouseNumberValue& number);
  void WriteLooseNumbers();
  void WriteDeliveryServices();
  void WriteBuildings();
  void WriteSubBuildings();
  void WriteSubBuilding(std::uint64_t entry, const SubBuildingValue& v, bool setLevel);
  void WriteProvinces();
  void WriteLocalities();
  void WriteLocality(const LocalityValue& v);
  void WritePostalCodes();
  void WriteOrganizations();
  void WriteContacts();
  void WriteResidue();

  ParseWorkspace& m_ws;
  const AddressRecord& m_in;
  AddressRecord& m_out;
  ParseResult& m_r;
  ZBRL::GrowableBuffer<std::uint8_t> m_written;
  std::uint64_t m_listSize = 0;
};

void WriteBack::WriteKeys() {
  // Keys come straight from the input record, not from the parse result.
  for (std::uint64_t k = 0; k < m_in.GetKeyCount(); ++k) {
    // The level follows from the position: keys 0, 1 and 2 get 0x1, 0x2 and 0x4, and any later key
    // gets 0x4 as well.
    const std::uint64_t e = m_out.AddKeyEntry(LevelFlagOfIndex(k, 3));
    m_out.SetKeyElementList(e, 0, m_in.GetKeyElementList(k, 0));
    m_out.SetKeyElementList(e, 1, m_in.GetKeyElementList(k, 1));
  }
}

void WriteBack::WriteAddressKind() {
  // Starts from the flags of the result and adds bit 2 for streets and bit 1 for delivery
  // services; flags 0x80000000 with both present give 0x80000003.
  std::uint32_t word = m_r.ResultFlags;
  const bool street = !m_r.StreetList.IsEmpty();
  const bool delivery = !m_r.DeliveryServiceList.IsEmpty();
  if (street) word |= 2;
  if (delivery) word |= 1;
  // With neither list filled and no flag besides the parser bit, the word falls back to 2. This is
  // an assignment, so 0x80000000 becomes 2 and loses its top bit.
  if (!street && !delivery && (word & ~kParserMade) == 0) word = 2;
  m_out.elementPresence = word;
}

void WriteBack::WriteCountries() {
  const ParseValueList<CountryValue>& list = m_r.CountryList;
  if (m_out.countryEntries.Count() == 0) {
    // A fresh record gets an entry for the parse's country and no text.
    m_out.AddCountryEntry(0, 0);
  } else {
    ResetWritten(list);
    const std::uint64_t n = std::min<std::uint64_t>(list.Count(), 3);
    // Every value goes to entry 0. A later value sets the attribute and origins again, but touches
    // only those element lists for which it has a text.
    for (std::uint64_t i = 0; i < n; ++i) {
      const CountryValue& v = list[i];
      if (v.IsEmpty()) continue;
      // Indexed by element list: list 0 takes text 5, lists 1 to 4 take the text of the same
      // number.
      static constexpr int kTextOfList[5] = {5, 1, 2, 3, 4};
      for (int e = 0; e < 5; ++e) {
        if (!v.Text(kTextOfList[e]).IsEmpty()) m_out.SetCountryElementListText(0, e, v.Text(kTextOfList[e]));
      }
      m_out.SetCountryAttr1(0, static_cast<std::uint32_t>(v.ExtraAttribute));
      Origins(&AddressRecord::SetCountryTokenInfo1, &AddressRecord::SetCountryTokenInfo2,
              &AddressRecord::SetCountryTokenInfo3, 0, v.range);
      MarkWritten(i);
    }
    // Covers the values after the third and the empty ones. The branch for a fresh record moves
    // nothing to the residue.
    MoveUnwritten(list);
  }
  // Entry 0 exists after either branch, so the country index can be set without a further test.
  m_out.SetCountryIndex(0, m_ws.CountryIndex);
}

// Adds the number as a new part of the given street entry, so an entry can receive several numbers
// through repeated calls.
void WriteBack::WriteNumber(std::uint64_t entry, HouseNumberValue& number) {
  m_out.SetStreetAttr2(entry, 1);
  const std::uint64_t part = m_out.AddStreetPart(entry, 0, 0);
  m_out.SetStreetPartElementListText(entry, part, 2, number.Text2());
  m_out.SetStreetPartElementListText(entry, part, 0, number.Text1());
  m_out.SetStreetPartElementListText(entry, part, 4, number.Text4());
  m_out.SetStreetPartTokenInfo1(entry, part, static_cast<std::int64_t>(number.range.GetOriginRef()));
  m_out.SetStreetPartTokenInfo2(entry, part, static_cast<std::int64_t>(number.range.GetOriginAux()));
  m_out.SetStreetPartTokenInfo3(entry, part, number.range.GetOriginFlags());
  // The link doubles as the written mark. It keeps AttachNumbers from using the number again and
  // tells WriteLooseNumbers to pass over it.
  number.Link = kHouseNumberWritten;
}

// Gives a street its house numbers. A street link of -1 means none. Otherwise the first number
// with the same link is taken alone; if there is no such number, all numbers whose own link is -1
// are attached. With street link 2, numbers linked -1 and 2 yield just the second, while numbers
// linked -1 and -1 both become parts.
void WriteBack::AttachNumbers(std::uint64_t entry, std::int32_t link) {
  if (link == -1) return;
  ParseValueList<HouseNumberValue>& numbers = m_r.HouseNumberList;
  // Numbers already written carry this value as their link, so searching for it would find one of
  // them and write it twice.
  if (link != kHouseNumberWritten) {
    for (std::uint64_t j = 0; j < numbers.Count(); ++j) {
      if (numbers[j].Link == link) {
        WriteNumber(entry, numbers[j]);
        return;
      }
    }
  }
  for (std::uint64_t j = 0; j < numbers.Count(); ++j) {
    if (numbers[j].Link == -1) WriteNumber(entry, numbers[j]);
  }
}

void WriteBack::WriteStreets() {
  ParseValueList<StreetValue>& list = m_r.StreetList;
  ResetWritten(list);
  // The limit counts list positions, so an empty value among the first six uses up a place.
  const std::uint64_t n = std::min<std::uint64_t>(list.Count(), 6);
  for (std::uint64_t i = 0; i < n; ++i) {
    const StreetValue& v = list[i];
    if (v.IsEmpty()) continue;
    const std::uint64_t e = m_out.AddStreetEntry(v.Level, static_cast<std::uint32_t>(v.Attribute), 0);
    m_out.SetStreetAttr3(e, static_cast<std::uint32_t>(v.ExtraAttribute));
    // Text t + 1 goes to the list at position t: text 1 to list 2, text 5 to list 6, text 6 to
    // list 9.
    static constexpr int kLists[6] = {2, 3, 4, 5, 6, 9};
    for (int t = 0; t < 6; ++t) m_out.SetStreetElementListText(e, kLists[t], v.Text(t + 1));
    Origins(&AddressRecord::SetStreetTokenInfo1, &AddressRecord::SetStreetTokenInfo2,
            &AddressRecord::SetStreetTokenInfo3, e, v.range);
    MarkWritten(i);
    // Streets are served in list order, so the first street that falls back to the unlinked
    // numbers takes them all.
    AttachNumbers(e, v.Link);
  }
  // The street entries are not sorted yet, because WriteLooseNumbers still finds them by index; it
  // sorts them when it is done.
  MoveUnwritten(list);
}

// Places the numbers no street has claimed by position: number j goes to street entry j, or to a
// new entry when that one already has a part.
void WriteBack::WriteLooseNumbers() {
  ParseValueList<HouseNumberValue>& list = m_r.HouseNumberList;
  ResetWritten(list);
  const std::uint64_t n = std::min<std::uint64_t>(list.Count(), 6);
  for (std::uint64_t j = 0; j < n; ++j) {
    HouseNumberValue& v = list[j];
    // Already a part of some street; marking it keeps it out of the residue.
    if (v.Link == kHouseNumberWritten) {
      MarkWritten(j);
      continue;
    }
    if (v.IsEmpty()) continue;
    // The level serves any entries added to reach index j. With one street and a loose number at j
    // = 2, entries 1 and 2 are added with flag 0x4 and the number goes into entry 2.
    const std::uint32_t level = LevelFlagOfIndex(j, 6);
    while (m_out.streetEntries.Count() <= j) m_out.AddStreetEntry(level, 0, 0);
    std::uint64_t entry = j;
    if (m_out.GetStreetPartCount(j) != 0) entry = m_out.AddStreetEntry(level, 0, 0);
    WriteNumber(entry, v);
    MarkWritten(j);
  }
  // The loop above saw at most six numbers, but AttachNumbers searches the whole list. A seventh
  // number attached to a street has to be marked here or it would also appear in the residue.
  for (std::uint64_t j = 0; j < list.Count(); ++j) {
    if (list[j].Link == kHouseNumberWritten) MarkWritten(j);
  }
  MoveUnwritten(list);
  // Sorting any earlier would break the match between number index and entry index.
  m_out.SortStreetEntriesByLevel();
}

void WriteBack::WriteDeliveryServices() {
  const ParseValueList<DeliveryServiceValue>& list = m_r.DeliveryServiceList;
  ResetWritten(list);
  const std::uint64_t n = std::min<std::uint64_t>(list.Count(), 3);
  for (std::uint64_t i = 0; i < n; ++i) {
    const DeliveryServiceValue& v = list[i];
    if (v.IsEmpty()) continue;
    const std::uint64_t e = m_out.AddDeliveryServiceEntry(v.Level);
    m_out.SetDeliveryServiceAttr3(e, static_cast<std::uint32_t>(v.ExtraAttribute));
    m_out.SetDeliveryServiceElementListText(e, 1, v.Text4());
    m_out.SetDeliveryServiceElementListText(e, 2, v.Text2());
    m_out.SetDeliveryServiceElementListText(e, 3, v.Text3());
    m_out.SetDeliveryServiceElementListText(e, 7, v.Text(6));
    Origins(&AddressRecord::SetDeliveryServiceTokenInfo1,
            &AddressRecord::SetDeliveryServiceTokenInfo2,
            &AddressRecord::SetDeliveryServiceTokenInfo3, e, v.range);
    MarkWritten(i);
    // Text 5 is stored twice, in the entry's own list 5 and in list 0 of a new part; without the
    // text no part is made.
    if (!v.Text5().IsEmpty()) {
      m_out.SetDeliveryServiceElementListText(e, 5, v.Text5());
      const std::uint64_t part = m_out.AddDeliveryServicePart(e);
      m_out.SetDeliveryServicePartElementListText(e, part, 0, v.Text5());
    }
  }
  MoveUnwritten(list);
  m_out.SortDeliveryServiceEntriesByLevel();
}

void WriteBack::WriteBuildings() {
  const ParseValueList<BuildingValue>& list = m_r.BuildingList;
  ResetWritten(list);
  const std::uint64_t n = std::min<std::uint64_t>(list.Count(), 6);
  for (std::uint64_t i = 0; i < n; ++i) {
    const BuildingValue& v = list[i];
    if (v.IsEmpty()) continue;
    // Any bit other than the parser bit counts as a given level and the word is kept whole.
    // Otherwise the position decides: level 0x80000000 at i = 2 becomes 0x4.
    const std::uint32_t level = (v.Level & ~kParserMade) != 0 ? v.Level : LevelFlagOfIndex(i, 6);
    const std::uint64_t e = m_out.AddBuildingEntry(level, static_cast<std::uint32_t>(v.Attribute), 0);
    m_out.SetBuildingAttr3(e, static_cast<std::uint32_t>(v.ExtraAttribute));
    m_out.SetBuildingElementListText(e, 1, v.Text1());
    m_out.SetBuildingElementListText(e, 2, v.Text3());
    m_out.SetBuildingElementListText(e, 3, v.Text4());
    Origins(&AddressRecord::SetBuildingTokenInfo1, &AddressRecord::SetBuildingTokenInfo2,
            &AddressRecord::SetBuildingTokenInfo3, e, v.range);
    MarkWritten(i);
    // As with delivery services, this text goes both to the entry and to a part of its own.
    if (!v.Text2().IsEmpty()) {
      m_out.SetBuildingElementListText(e, 6, v.Text2());
      const std::uint64_t part = m_out.AddBuildingPart(e);
      m_out.SetBuildingPartElementListText(e, part, 0, v.Text2());
    }
  }
  MoveUnwritten(list);
  m_out.SortBuildingEntriesByLevel();
}

// Fills an existing entry. With setLevel false the level flags of the entry stay as they are,
// which the pass for values without a level relies on.
void WriteBack::WriteSubBuilding(std::uint64_t e, const SubBuildingValue& v, bool setLevel) {
  if (setLevel) m_out.SetSubBuildingLevelFlags(e, v.Level);
  m_out.SetSubBuildingAttr1(e, static_cast<std::uint32_t>(v.Attribute));
  m_out.SetSubBuildingAttr3(e, static_cast<std::uint32_t>(v.ExtraAttribute));
  m_out.SetSubBuildingElementListText(e, 2, v.Text3());
  m_out.SetSubBuildingElementListText(e, 1, v.Text1());
  m_out.SetSubBuildingElementListText(e, 3, v.Text4());
  Origins(&AddressRecord::SetSubBuildingTokenInfo1, &AddressRecord::SetSubBuildingTokenInfo2,
          &AddressRecord::SetSubBuildingTokenInfo3, e, v.range);
  if (!v.Text2().IsEmpty()) {
    m_out.SetSubBuildingElementListText(e, 4, v.Text2());
    const std::uint64_t part = m_out.AddSubBuildingPart(e);
    m_out.SetSubBuildingPartElementListText(e, part, 0, v.Text2());
  }
}

// Works in two passes. Values with a level go to the entry whose index matches that level; then
// values without one fill the gaps or extend the array. The order matters, since a value without a
// level could otherwise occupy an entry that belongs to a level.
void WriteBack::WriteSubBuildings() {
  const ParseValueList<SubBuildingValue>& list = m_r.SubBuildingList;
  ResetWritten(list);
  bool secondPass = false;
  const std::uint64_t n = std::min<std::uint64_t>(list.Count(), 6);
  for (std::uint64_t i = 0; i < n; ++i) {
    const SubBuildingValue& v = list[i];
    if (v.IsEmpty()) continue;
    if ((v.Level & kLevelBits) == 0) {
      secondPass = true;
      continue;
    }
    // The slot is the index of the lowest level bit: 0x4 gives 2, 0x6 gives 1. The search ends by
    // slot 5, because the test above guarantees one of the six bits.
    std::uint64_t slot = 0;
    while (((v.Level >> slot) & 1) == 0) ++slot;
    // A sub-building the input gave keeps its level: a mismatch is noted.
    const OriginRecord origin = v.range.GetFirstTokenOrigin();
    // Level 1 against an origin word of 2 sets digit 14, level 2 against a word of 1 sets digit
    // 15. The digits go into the parse result, whose status codes Run copies at the end.
    if (origin.kind == kSubBuildingOrigin) {
      if ((v.Level & 1) != 0 && origin.fourthWord > 1) {
        m_r.StatusCodes.SetDigit2(14, 7);
      } else if ((v.Level & kLevelBits) != origin.fourthWord) {
        m_r.StatusCodes.SetDigit2(15, 7);
      }
    }
    while (m_out.subBuildingEntries.Count() <= slot) m_out.AddSubBuildingEntry(0, 0, 0);
    // Entries added just to reach the slot have flags 0. For level 0x4 in an empty record, entries
    // 0 and 1 remain as placeholders for the second pass.
    WriteSubBuilding(slot, v, true);
    MarkWritten(i);
  }
  if (secondPass) {
    // Placeholders filled here keep no level; they are remembered as taken
    // so that the next value without a level does not overwrite them.
    std::uint8_t taken[6] = {};
    // Unlike the first pass, this one walks the entire list, so a value without a level beyond the
    // sixth can still fill a gap.
    for (std::uint64_t j = 0; j < list.Count(); ++j) {
      const SubBuildingValue& v = list[j];
      if (v.IsEmpty() || (v.Level & kLevelBits) != 0) continue;
      const std::uint64_t count = m_out.subBuildingEntries.Count();
      std::uint64_t k = 0;
      // Finds the first entry with neither a level nor a taken mark. With flags 0, 0, 0x4, three
      // values without a level go to entry 0, entry 1 and a new entry 3 with flag 0x8.
      while (k < count && ((m_out.GetSubBuildingLevelFlags(k) & kLevelBits) != 0 ||
                           (k < 6 && taken[k] != 0))) {
        ++k;
      }
      // Only indexes 0 to 5 are used, which is also the range of taken. A value that finds no
      // place stays unmarked and moves to the residue.
      if (k > 5) continue;
      if (k == count) m_out.AddSubBuildingEntry(LevelFlagOfIndex(k, 6), static_cast<std::uint32_t>(v.Attribute), 0);
      // The value has no level to give, so the flags of the placeholder or of the new entry stand.
      WriteSubBuilding(k, v, false);
      taken[k] = 1;
      MarkWritten(j);
    }
  }
  MoveUnwritten(list);
  m_out.SortSubBuildingEntriesByLevel();
}

void WriteBack::WriteProvinces() {
  const ParseValueList<ProvinceValue>& list = m_r.ProvinceList;
  ResetWritten(list);
  const std::uint64_t n = std::min<std::uint64_t>(list.Count(), 6);
  for (std::uint64_t i = 0; i < n; ++i) {
    const ProvinceValue& v = list[i];
    if (v.IsEmpty()) continue;
    // A province without a level bit is filed under level 1 instead of by its position.
    const std::uint64_t e = m_out.AddProvinceEntry(LevelOrFirst(v.Level));
    m_out.SetProvinceAttr1(e, static_cast<std::uint32_t>(v.Attribute));
    m_out.SetProvinceAttr2(e, static_cast<std::uint32_t>(v.ExtraAttribute));
    m_out.SetProvinceElementListText(e, 2, v.Text1());
    m_out.SetProvinceElementListText(e, 3, v.Text2());
    m_out.SetProvinceElementListText(e, 4, v.Text3());
    Origins(&AddressRecord::SetProvinceTokenInfo1, &AddressRecord::SetProvinceTokenInfo2,
            &AddressRecord::SetProvinceTokenInfo3, e, v.range);
    MarkWritten(i);
  }
  MoveUnwritten(list);
  m_out.SortProvinceEntriesByLevel();
}

void WriteBack::WriteLocality(const LocalityValue& v) {
  const std::uint64_t e = m_out.AddLocalityEntry(LevelOrFirst(v.Level));
  m_out.SetLocalityAttr1(e, static_cast<std::uint32_t>(v.Attribute));
  m_out.SetLocalityAttr2(e, static_cast<std::uint32_t>(v.ExtraAttribute));
  m_out.SetLocalityElementListText(e, 1, v.Text1());
  m_out.SetLocalityElementListText(e, 6, v.Text2());
  m_out.SetLocalityElementListText(e, 9, v.Text3());
  Origins(&AddressRecord::SetLocalityTokenInfo1, &AddressRecord::SetLocalityTokenInfo2,
          &AddressRecord::SetLocalityTokenInfo3, e, v.range);
}

// Which localities get the six places depends on the postal codes. Of seven localities with only
// the last on a postal code's line, that one is written first, then the first five, and the sixth
// goes to the residue.
void WriteBack::WriteLocalities() {
  const ParseValueList<LocalityValue>& list = m_r.LocalityList;
  ResetWritten(list);
  // Six localities at most; the others go to the residue.
  std::uint64_t room = 6;
  auto write = [&](std::uint64_t i) {
    // The same index can be offered several times, by two postal codes of one line and again by
    // the final loop; the written flag lets it through once. Empty values use up no room here.
    if (room == 0 || Written(i) || list[i].IsEmpty()) return;
    WriteLocality(list[i]);
    MarkWritten(i);
    --room;
  };
  // Localities from the line of a postal code first.
  for (std::uint64_t p = 0; p < m_r.PostalCodeList.Count(); ++p) {
    const std::uint64_t line = m_r.PostalCodeList[p].range.GetOriginRef();
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      if (list[i].range.GetOriginRef() == line) write(i);
    }
  }
  for (std::uint64_t i = 0; i < list.Count(); ++i) write(i);
  MoveUnwritten(list);
  m_out.SortLocalityEntriesByLevel();
}

void WriteBack::WritePostalCodes() {
  ParseValueList<PostalCodeValue>& list = m_r.PostalCodeList;
  // Sorting comes before ResetWritten, so the flags refer to the sorted positions and the three
  // places go to the front of the ranking.
  if (list.Count() > 1) {
    list.Sort([](const PostalCodeValue& a, const PostalCodeValue& b) {
      return PostalCodeOrder(a, b) < 0;
    });
  }
  ResetWritten(list);
  const std::uint64_t n = std::min<std::uint64_t>(list.Count(), 3);
  for (std::uint64_t i = 0; i < n; ++i) {
    const PostalCodeValue& v = list[i];
    if (v.IsEmpty()) continue;
    // Each postal code gets level 1, so rank shows only in the order of the entries, and no sort
    // by level follows.
    const std::uint64_t e = m_out.AddPostalCodeEntry(1);
    m_out.SetPostalCodeElementListText(e, 5, v.Text1());
    m_out.SetPostalCodeAttr1(e, 1);
    m_out.SetPostalCodeAttr2(e, static_cast<std::uint32_t>(v.ExtraAttribute));
    m_out.SetPostalCodeElementListText(e, 3, v.Text3());
    m_out.SetPostalCodeElementListText(e, 4, v.Text4());
    Origins(&AddressRecord::SetPostalCodeTokenInfo1, &AddressRecord::SetPostalCodeTokenInfo2,
            &AddressRecord::SetPostalCodeTokenInfo3, e, v.range);
    MarkWritten(i);
  }
  MoveUnwritten(list);
}

void WriteBack::WriteOrganizations() {
  const ParseValueList<OrganizationValue>& list = m_r.OrganizationList;
  ResetWritten(list);
  const std::uint64_t n = std::min<std::uint64_t>(list.Count(), 3);
  for (std::uint64_t i = 0; i < n; ++i) {
    const OrganizationValue& v = list[i];
    if (v.IsEmpty()) continue;
    const std::uint64_t e =
        m_out.AddOrganizationEntry(v.Level, static_cast<std::uint32_t>(v.Attribute));
    m_out.SetOrganizationAttr2(e, static_cast<std::uint32_t>(v.ExtraAttribute));
    for (int t = 1; t <= 4; ++t) m_out.SetOrganizationElementListText(e, t, v.Text(t));
    Origins(&AddressRecord::SetOrganizationTokenInfo1, &AddressRecord::SetOrganizationTokenInfo2,
            &AddressRecord::SetOrganizationTokenInfo3, e, v.range);
    MarkWritten(i);
  }
  MoveUnwritten(list);
  // Sorted before the departments are handled, because they address organization entries by index.
  m_out.SortOrganizationEntriesByLevel();

  const ParseValueList<DepartmentValue>& departments = m_r.DepartmentList;
  ResetWritten(departments);
  const std::uint64_t d = std::min<std::uint64_t>(departments.Count(), 3);
  for (std::uint64_t i = 0; i < d; ++i) {
    const DepartmentValue& v = departments[i];
    if (v.IsEmpty()) continue;
    // Department i joins organization entry i and sets its list 4, second attribute and origins
    // anew, in place of what the organization gave. If there is no such entry, one is added with
    // the level of the position, 0x2 for i = 1.
    std::uint64_t e = i;
    if (m_out.organizationEntries.Count() < i + 1) {
      e = m_out.AddOrganizationEntry(LevelFlagOfIndex(i, 3), static_cast<std::uint32_t>(v.Attribute));
    }
    m_out.SetOrganizationElementListText(e, 4, TextOrRange(v.Text1(), v.range));
    m_out.SetOrganizationAttr2(e, static_cast<std::uint32_t>(v.ExtraAttribute));
    Origins(&AddressRecord::SetOrganizationTokenInfo1, &AddressRecord::SetOrganizationTokenInfo2,
            &AddressRecord::SetOrganizationTokenInfo3, e, v.range);
    MarkWritten(i);
  }
  MoveUnwritten(departments);
}

void WriteBack::WriteContacts() {
  const ParseValueList<ContactValue>& list = m_r.ContactList;
  ResetWritten(list);
  const std::uint64_t n = std::min<std::uint64_t>(list.Count(), 3);
  for (std::uint64_t i = 0; i < n; ++i) {
    const ContactValue& v = list[i];
    if (v.IsEmpty()) continue;
    const std::uint64_t e = m_out.AddContactEntry(v.Level, static_cast<std::uint32_t>(v.Attribute));
    m_out.SetContactAttr2(e, static_cast<std::uint32_t>(v.ExtraAttribute));
    // Indexed by text number: text 5 goes to list 1, texts 2 to 4 keep their number, and texts 6
    // to 9 go to lists 7 to 10. The first two elements are not read, as the loop starts at 2.
    static constexpr int kListOfText[10] = {0, 0, 2, 3, 4, 1, 7, 8, 9, 10};
    for (int t = 2; t <= 9; ++t) m_out.SetContactElementListText(e, kListOfText[t], v.Text(t));
    Origins(&AddressRecord::SetContactTokenInfo1, &AddressRecord::SetContactTokenInfo2,
            &AddressRecord::SetContactTokenInfo3, e, v.range);
    MarkWritten(i);
  }
  // The order must be final before functions are matched to contacts by index.
  m_out.SortContactEntriesByLevel();
  MoveUnwritten(list);

  const ParseValueList<FunctionValue>& functions = m_r.FunctionList;
  ResetWritten(functions);
  const std::uint64_t f = std::min<std::uint64_t>(functions.Count(), 3);
  for (std::uint64_t i = 0; i < f; ++i) {
    const FunctionValue& v = functions[i];
    if (v.IsEmpty()) continue;
    std::uint64_t e = i;
    if (m_out.contactEntries.Count() < i + 1) {
      e = m_out.AddContactEntry(LevelFlagOfIndex(i, 3), static_cast<std::uint32_t>(v.Attribute));
    }
    // List 8 is also the target of contact text 7, so a function takes the place of that text in
    // entry i.
    m_out.SetContactElementListText(e, 8, TextOrRange(v.Text1(), v.range));
    m_out.SetContactAttr2(e, static_cast<std::uint32_t>(v.ExtraAttribute));
    Origins(&AddressRecord::SetContactTokenInfo1, &AddressRecord::SetContactTokenInfo2,
            &AddressRecord::SetContactTokenInfo3, e, v.range);
    MarkWritten(i);
  }
  MoveUnwritten(functions);
}

void WriteBack::WriteResidue() {
  const ParseValueList<ResidueValue>& list = m_r.ResidueList;
  // Values the parser itself put in the residue come before those moved here by earlier steps, so
  // they have first claim on the six entries.
  const std::uint64_t n = std::min<std::uint64_t>(list.Count(), 6);
  for (std::uint64_t i = 0; i < n; ++i) {
    const ResidueValue& v = list[i];
    const std::uint64_t e = m_out.AddResidueEntry(kParserMade, 0);
    if (!v.IsEmpty()) {
      for (int t = 0; t < 3; ++t) m_out.SetResidueElementListText(e, t, v.Text(t + 1));
    } else {
      // A value with no texts, such as a moved range, is represented by the text of its range in
      // list 2.
      m_out.SetResidueElementListText(e, 2, v.range.GetText(0));
    }
    Origins(&AddressRecord::SetResidueTokenInfo1, &AddressRecord::SetResidueTokenInfo2,
            &AddressRecord::SetResidueTokenInfo3, e, v.range);
  }
  m_out.RemoveEmptyResidueEntries();
}

// The order of steps carries dependencies: streets claim numbers before loose ones are placed,
// localities read the postal codes before these are sorted, and residue follows every step that
// can add to it.
void WriteBack::Run() {
  m_out.candidateWritten = 1;
  m_out.elementPresence = 0;
  WriteKeys();
  WriteAddressKind();
  WriteCountries();
  WriteStreets();
  WriteLooseNumbers();
  WriteDeliveryServices();
  WriteBuildings();
  WriteSubBuildings();
  WriteProvinces();
  WriteLocalities();
  WritePostalCodes();
  WriteOrganizations();
  WriteContacts();
  WriteResidue();
  // Copied last because WriteSubBuildings may still set digits in the result's codes.
  m_out.statusCodes.Assign(m_r.StatusCodes);
}


}  // namespace

void WriteCandidate(ParseWorkspace& workspace, const AddressRecord& input, AddressRecord& out,
                    std::uint64_t index) {
  // The index must lie below both counts; otherwise the output record stays untouched.
  if (index >= workspace.SavedValueSets.Count() || index >= workspace.ResultCount) return;
  // The saved set is passed by reference and altered by the run, so a second write of the same
  // index would start from used links and a longer residue list.
  WriteBack(workspace, input, out, workspace.SavedValueSets[index]).Run();
}

// A negative result puts a first. The criteria apply in turn, each only when the one before ties:
// a hint mask, a country code found, a length that did not fail, fewer swapped characters, and
// finally the higher origin reference.
int PostalCodeOrder(const PostalCodeValue& a, const PostalCodeValue& b) {
  if ((a.HintMask != 0) != (b.HintMask != 0)) return a.HintMask != 0 ? -1 : 1;
  const PostalCodeLengthWindow window = PostalCodeLengthsOf(a.range.GetCountryIndex());
  auto check = [&](const PostalCodeValue& v) {
    const std::uint64_t length = v.Text3().GetCharLength();
    CountryParseContext context(length, 1);
    // Clamps the length of text 3 into the window: for 5 to 7, length 3 gives 5, 6 stays 6 and 9
    // gives 7. The inner maximum keeps the upper bound from falling below the lower one.
    context.expectedLength =
        std::min(std::max(length, window.shortest), std::max(window.longest, window.shortest));
    // The scan has to run before the context is returned, since the comparisons below read its
    // findings.
    context.ScanDigits(TextSegment::ConstructFromRange(v.range));
    return context;
  };
  const CountryParseContext ca = check(a);
  const CountryParseContext cb = check(b);
  if (ca.countryCodeFound != cb.countryCodeFound) return ca.countryCodeFound ? -1 : 1;
  if (ca.lengthFailed != cb.lengthFailed) return ca.lengthFailed ? 1 : -1;
  // Both kinds of substitution weigh the same: one letter for a digit beats one of each, 1 against
  // 2.
  const std::uint64_t sa = ca.lettersForDigits + ca.digitsForLetters;
  const std::uint64_t sb = cb.lettersForDigits + cb.digitsForLetters;
  if (sa != sb) return sa < sb ? -1 : 1;
  const std::uint64_t oa = a.range.GetOriginRef();
  const std::uint64_t ob = b.range.GetOriginRef();
  if (oa == ob) return 0;
  // The larger origin reference wins, so a code from 3 goes before one from 1.
  return oa > ob ? -1 : 1;
}

}  // namespace QV
