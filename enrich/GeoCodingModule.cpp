// GeoCodingModule: the lookups, the strategy and the stored geocode.

#include "enrich/GeoCodingModule.h"

#include <cstring>

#include "enrich/ValueText.h"
#include "refdata/HashedLookup.h"
#include "text/constants/CountryIndex.h"

namespace QV {

using namespace ValueText;

// Finds the position of one address result and writes it, with a four-character status, into that
// result. LookupEGC is the entry: it sets m_record, prepares the context, tries the second table
// if one applies, then hands over to the Japanese lookup or the strategy loop. These build a key,
// search it with FindIn, read the hit with ReadEGCValue and parse it into x and y. Key sizes,
// country check and unit text come from the header in m_current, so it must be switched before a
// table is searched. m_flags carries the level reached to EGCStatusTag.
GeoCodingModule::GeoCodingModule(ZBRL::Allocator* allocator, const TableAccess* geo,
                                 const TableAccess* second, ResultFormatContext& context,
                                 std::int32_t identifiedCountry, std::int32_t country,
                                 std::int32_t type)
    : m_allocator(allocator),
      m_geo(geo),
      m_second(second),
      m_context(context),
      m_identifiedCountry(identifiedCountry),
      m_country(country),
      m_type(type) {
  m_segments.reserve(20);
  if (second != nullptr) m_secondHeader = &second->table->Header();
  if (geo != nullptr) {
    const GeoFileHeader& h = geo->table->Header();
    m_current = &h;
    m_alternativeOrder = h.alternativeOrder == 1;
    m_strategy = h.strategyNumber;
    m_strategyDigits = h.strategyDigits;
  } else {
    m_current = m_secondHeader;
  }
  // The second table's header decides on locality levels for the whole module when it is given,
  // even for keys later built for the first table.
  const GeoFileHeader* levels = m_secondHeader != nullptr ? m_secondHeader : m_current;
  m_localityLevels = levels != nullptr && levels->localityLevels == 1;
  if (m_secondHeader != nullptr) m_conditionLevel = m_secondHeader->conditionLevel;
}

// Copies exactly four characters, so a tag must have at least that many. m_record must be set
// before.
void GeoCodingModule::SetStatus(const char* tag) {
  m_record->resultTexts[kGeoCodingStatus].AssignLatin1(tag, 4);
}

// Works on m_current, so the caller selects the table first. On a mismatch the status is written
// here, and a later lookup in the other table may overwrite it.
bool GeoCodingModule::OtherCountry() {
  if (m_current->countryIndex == m_country) return false;
  SetStatus("EGC0");
  return true;
}

UniString GeoCodingModule::ReadEGCValue(const TableAccess& access, std::uint32_t r,
                                        int k) const {
  // Record 0 means no hit, and callers start `found` at -1, so a failed search reads as the empty
  // text. Descriptor 1 is refused too; the searches in this module leave it out of their lists.
  if (r == 0 || k < 0 || k > 5 || k == 1) return UniString(m_allocator);
  return ReadSupplementaryValue(*access.table, access.cache, k, r, access.allocator);
}

// The order of the descriptors is their priority, as the first hit ends the search. On a miss
// `found` keeps the caller's value.
std::uint32_t GeoCodingModule::FindIn(const TableAccess& access, const LookupKey& key,
                                      std::initializer_list<int> descriptors, int& found) const {
  if (!key.Searchable()) return 0;
  for (int k : descriptors) {
    const std::uint32_t id =
        HashedLookup(access.table->Index(k), access.cache, key.Bytes(), key.KeyLength());
    if (id != 0) {
      found = k;
      return id;
    }
  }
  return 0;
}

// Reuses the result's record of kind 2 if there is one, so a repeated call overwrites the position
// instead of adding another. The unit text comes from m_current, which must still be the table
// that gave x and y.
void GeoCodingModule::StoreGeocode(const std::u16string& x, const std::u16string& y) {
  std::uint64_t index = m_record->FindEnrichmentOfKind(0x2);
  if (index == AddressRecord::kNotFound) index = m_record->AddEnrichment(0x2);
  if (m_record->enrichments[index].SlotCount() < 3) return;
  auto put = [&](std::uint64_t slot, const UniString& text) {
    ElementItem item(m_allocator);
    item.value.Assign(text);
    m_record->SetEnrichmentValueAt(index, slot, item);
  };
  const char* unit = m_current->unitText;
  put(2, UniString::ConstructFromCountedText(m_allocator, unit,
                                             static_cast<std::uint32_t>(std::strlen(unit)), 4));
  put(0, Make(m_allocator, y));
  put(1, Make(m_allocator, x));
}

std::int32_t GeoCodingModule::LookupEGC(AddressRecord& result, const AddressRecord& input,
                                        const AddressRecord& keySource) {
  m_flags = 0;
  m_record = &result;
  // Parsed results are positioned too.
  if ((m_context.RecordFlagsOf(result) & 0xD) == 0) return 0;
  m_context.ResetForCountry(m_country, m_country, "00000000000000000000");
  m_context.PrepareForOutput(keySource, input);
  if (m_second != nullptr && m_type != kGeoNone) {
    m_current = m_secondHeader;
    // Only 20 ends the search here. Both 10 (other country) and 1 (no hit or no coordinates) go on
    // to the checks below.
    if (LookupEGCSecondTable() == 20) {
      SetStatus(m_type == kGeoRooftop ? "EGCB" : m_type == kGeoParcelCentroid ? "EGCA" : "EGC9");
      return 0;
    }
  }
  if (m_geo == nullptr) return 1;
  // Rooftop and parcel-centroid requests never fall back.
  if (m_type == kGeoRooftop || m_type == kGeoParcelCentroid) return 1;
  m_current = &m_geo->table->Header();
  return m_country == Country::kJPN ? LookupEGCJPN() : LookupEGCByStrategy();
}

// Needs m_current on the second header and m_record set, as LookupEGC arranges. A hit counts only
// if both coordinates come out of the value; otherwise nothing is stored.
std::int32_t GeoCodingModule::LookupEGCSecondTable() {
  if (OtherCountry()) return 10;
  LookupKey key;
  BuildEGCStreetKey(key);
  int found = -1;
  const std::uint32_t id = FindIn(*m_second, key, {0, 2, 3, 4, 5}, found);
  if (id == 0) return 1;
  m_flags = 8;
  const UniString value = ReadEGCValue(*m_second, id, found);
  std::u16string x, y;
  ParseEGCSecondTableValue(ViewOf(value), x, y);
  if (x.empty() || y.empty()) return 1;
  StoreGeocode(x, y);
  return 20;
}

std::int32_t GeoCodingModule::LookupEGCByStrategy() {
  if (OtherCountry()) return 10;
  std::uint32_t strategy = m_strategy;
  std::uint32_t digits = m_strategyDigits;
  // Without a usable strategy in the header the default order applies. The alternative order 87564
  // tries the postal code in its second size before the locality.
  if (strategy == 0 || digits == 0) {
    strategy = m_alternativeOrder ? 87564 : 87654;
    digits = 5;
  }
  std::uint32_t record = 0;
  std::u16string x, y;
  RunEGCStrategy(strategy, digits, record, x, y);
  if (record != 0) StoreGeocode(x, y);
  SetStatus(EGCStatusTag());
  return 0;
}

// Takes the strategy digit by digit, each naming one lookup level, and returns at the first level
// that settles the position. A street hit without a house number does not return: it is saved, and
// a later digit 7 delivers it.
void GeoCodingModule::RunEGCStrategy(std::uint32_t strategy, std::uint32_t digits,
                                     std::uint32_t& record, std::u16string& x,
                                     std::u16string& y) {
  record = 0;
  if (strategy == 0 || digits == 0) return;
  m_flags = 0;
  x.clear();
  y.clear();
  std::u16string savedX, savedY;
  std::uint32_t saved = 0;
  std::uint64_t rest = strategy;
  for (std::uint32_t i = 0; i < digits; ++i) {
    // The digits from the most significant: a digit count above the
    // number's own gives leading zeros, which are skipped.
    const std::uint32_t m = digits - 1 - i;
    std::uint64_t power = 1;
    // Stopping once power exceeds rest keeps it from overflowing at large digit counts. For 87654
    // with 5 digits, power is 10000, which gives digit 8 and rest 7654; with 6 digits, power stops
    // at 100000, which gives digit 0 and leaves rest whole for the next round.
    for (std::uint32_t k = 0; k < m && power <= rest; ++k) power *= 10;
    const std::uint64_t digit = power > rest ? 0 : rest / power;
    rest = power > rest ? rest : rest % power;
    LookupKey key;
    int found = -1;
    switch (digit) {
      case 4:
      case 5: {
        BuildEGCPostalKey(key, digit == 4);
        record = FindIn(*m_geo, key, {0}, found);
        if (record == 0) break;
        ParseEGCStreetValue(ViewOf(ReadEGCValue(*m_geo, record, found)), x, y);
        // Assigned after parsing, so bits the parser may have set are dropped and the status names
        // the postal level alone.
        m_flags = digit == 4 ? 1 : 2;
        return;
      }
      case 6: {
        BuildEGCLocalityKey(key);
        record = FindIn(*m_geo, key, {0}, found);
        if (record == 0) break;
        ParseEGCStreetValue(ViewOf(ReadEGCValue(*m_geo, record, found)), x, y);
        m_flags = 4;
        return;
      }
      case 7:
        // Can succeed only if an 8 came earlier in the strategy, since only that step fills the
        // saved point.
        if (saved != 0) {
          x = savedX;
          y = savedY;
          record = saved;
          m_flags = 8;
          return;
        }
        break;
      case 8: {
        BuildEGCStreetKey(key);
        record = FindIn(*m_geo, key, {2, 3, 4, 5}, found);
        if (record == 0) break;
        // Must be set before parsing: bit 16 is tested right after the call, and assigning 8 later
        // would erase it.
        m_flags = 8;
        ParseEGCStreetValue(ViewOf(ReadEGCValue(*m_geo, record, found)), x, y);
        if ((m_flags & 16) != 0) return;
        savedX = x;
        savedY = y;
        saved = record;
        break;
      }
      default: break;
    }
  }
}

// Tries the street key, then the locality key only if the street has no record. Unlike the
// strategy's street step, the search includes descriptor 0. Success needs both coordinates.
std::int32_t GeoCodingModule::LookupEGCJPN() {
  if (OtherCountry()) return 10;
  std::u16string x, y;
  LookupKey key;
  BuildEGCStreetKey(key);
  int found = -1;
  // A street found but without coordinates does not fall back to the
  // locality.
  std::uint32_t id = FindIn(*m_geo, key, {0, 2, 3, 4, 5}, found);
  if (id != 0) {
    ParseEGCJPNValue(ViewOf(ReadEGCValue(*m_geo, id, found)), x, y, false);
  } else {
    BuildEGCLocalityKey(key);
    id = FindIn(*m_geo, key, {0, 2, 3, 4, 5}, found);
    if (id != 0) ParseEGCJPNValue(ViewOf(ReadEGCValue(*m_geo, id, found)), x, y, true);
  }
  if (id != 0 && !x.empty() && !y.empty()) {
    StoreGeocode(x, y);
    SetStatus(EGCStatusTag());
    return 0;
  }
  SetStatus(EGCStatusTag());
  return 1;
}

// The bits are tested from postal code to street, so the first one set decides. Bit 16 counts only
// together with 8: 24 gives EGC8, 8 gives EGC7, and 0 gives EGC0.
const char* GeoCodingModule::EGCStatusTag() const {
  const std::uint32_t f = m_flags;
  if (f & 1) return "EGC4";
  if (f & 2) return "EGC5";
  if (f & 4) return "EGC6";
  if ((f & 8) == 0) return "EGC0";
  return (f & 16) != 0 ? "EGC8" : "EGC7";
}

}  // namespace QV
