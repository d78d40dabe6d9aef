// GeoCodingModule: the position of every result of one process call.
//
// The module reads the country's geocoding table ("5GC.MD") and, by the
// geocoding type, a second, more precise table (rooftop, parcel centroid,
// arrival point). In the geocoding table it falls back level by level in
// the order of the strategy digits (8 street with house number, 7 the
// street point saved by 8, 6 locality, 5 and 4 the postal code in its two
// sizes; the default order 87654, or 87564 when the header asks for it);
// in the second table it tries the street key only. A position is stored
// as the EnrichmentRecord of kind 2 of the result: slot 0 the latitude,
// slot 1 the longitude (decimal degrees with "."), slot 2 the unit text of
// the table that gave it; GeoCodingStatus says at which level it was found:
//
//   "EGC4"/"EGC5" postal code, "EGC6" locality, "EGC7" street, "EGC8" house
//   number, "EGC9"/"EGCA"/"EGCB" arrival point / parcel centroid / rooftop,
//   "EGC0" nothing (or a table of another country).
//
// A street value is a small text database: an optional default point
// ("#" + one character + x ";" y, then "|"), then entries "specs@coords"
// separated by "|": a range L-U (odd), L+U (even), L~U (all numbers) with a
// polyline (first point in degrees with ",", later points as deltas in
// millionths), or an exact number with its own point. The position of a
// number inside a range is interpolated along the polyline.
//
// Thread-safety: one module per process call on the set-up's stack; the
// tables are shared read-only.

#ifndef QV_ENRICH_GEOCODINGMODULE_H
#define QV_ENRICH_GEOCODINGMODULE_H

#include <cstdint>
#include <string>
#include <vector>

#include "enrich/EnrichmentModule.h"
#include "enrich/LookupKey.h"

namespace QV {

// One straight piece of a street polyline (millionths of a degree).
struct EGCSegment {
  std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::uint32_t firstNumber = 0, lastNumber = 0;
  std::uint32_t length = 0;
  std::uint32_t kind = 0;  // 1 odd, 2 even, 3 all numbers
};

// The geocoding types as the settings name them.
enum GeoCodingType : std::int32_t {
  kGeoRooftop = 0,
  kGeoParcelCentroid = 1,
  kGeoNone = 2,
  kGeoArrivalPoint = 3,
};

// Coordinates beyond this many millionths (1,000 degrees) give no position.
inline constexpr std::int64_t kMaxMicroDegrees = 1000000000;

// A stored coordinate ("13,376788", "-12,5", "9") in millionths of a
// degree; 0 for an empty text. `ok` (optional) is false for a text that is
// no number or far beyond any coordinate (a billion degrees).
std::int64_t ParseMicroDegrees(std::u16string_view text, bool* ok = nullptr);
// The same in 32 bits: a value outside reads as 0.
std::int32_t ParseMicroDegrees32(std::u16string_view text);
// v millionths as "-0.000005" (at least one integer digit, six decimals).
std::u16string WriteMicroDegrees(std::int64_t v, char16_t separator);

class GeoCodingModule {
 public:
  // `geo` and `second` may be null (not both); each given table has its
  // header loaded.
  GeoCodingModule(ZBRL::Allocator* allocator, const TableAccess* geo, const TableAccess* second,
                  ResultFormatContext& context, std::int32_t identifiedCountry,
                  std::int32_t country, std::int32_t type);
  GeoCodingModule(const GeoCodingModule&) = delete;
  GeoCodingModule& operator=(const GeoCodingModule&) = delete;

  // 0 (skipped, found in the second table, or the strategy ran), 1 (nothing
  // could be looked up or found without fallback), 10 (other country).
  std::int32_t LookupEGC(AddressRecord& result, const AddressRecord& input,
                         const AddressRecord& keySource);
  std::int32_t LookupEGCSecondTable();
  std::int32_t LookupEGCByStrategy();
  std::int32_t LookupEGCJPN();
  // Runs `digits` strategy digits of `strategy`; `record` 0 when nothing
  // was found.
  void RunEGCStrategy(std::uint32_t strategy, std::uint32_t digits, std::uint32_t& record,
                      std::u16string& x, std::u16string& y);
  const char* EGCStatusTag() const;

  // ---- Keys (GeoCodingKeys.cpp), from the current header's lists
  void BuildEGCPostalKey(LookupKey& key, bool first);
  void BuildEGCLocalityKey(LookupKey& key);
  void BuildEGCStreetKey(LookupKey& key);
  UniString EGCLocalityText() const;

  // ---- Values (GeoCodeValues.cpp); x is the longitude, y the latitude
  void ParseEGCStreetValue(std::u16string_view value, std::u16string& x, std::u16string& y);
  void SelectEGCEntry(std::u16string_view value, std::u16string& spec,
                      std::u16string& coordinates, std::int64_t houseNumber);
  bool MatchEGCHouseNumber(std::u16string& specs, std::int64_t houseNumber);
  static void RaiseRangeUpperBound(std::u16string& spec, int kind);
  void BuildEGCSegments(std::u16string_view spec, std::u16string_view polyline, int kind);
  void InterpolateEGCPosition(std::u16string& x, std::u16string& y, std::uint32_t houseNumber);
  void ParseEGCSecondTableValue(std::u16string_view value, std::u16string& x, std::u16string& y);
  bool MatchEGCHouseRange(std::u16string_view spec, std::u16string_view houseNumber) const;
  bool MatchEGCCondition(std::u16string_view condition) const;
  void ParseEGCJPNValue(std::u16string_view value, std::u16string& x, std::u16string& y,
                        bool locality);

  std::uint32_t Flags() const { return m_flags; }
  const std::vector<EGCSegment>& Segments() const { return m_segments; }
  void SetCurrentHeader(const GeoFileHeader* header) { m_current = header; }

 private:
  // "EGC0" and true when the current header belongs to another country.
  bool OtherCountry();
  // Record r of descriptor k of `access`'s table, or the empty text.
  UniString ReadEGCValue(const TableAccess& access, std::uint32_t r, int k) const;
  // The first of `descriptors` that holds `key`; 0 for none.
  std::uint32_t FindIn(const TableAccess& access, const LookupKey& key,
                       std::initializer_list<int> descriptors, int& found) const;
  void StoreGeocode(const std::u16string& x, const std::u16string& y);
  void SetStatus(const char* tag);

  ZBRL::Allocator* m_allocator;
  const TableAccess* m_geo;
  const TableAccess* m_second;
  ResultFormatContext& m_context;
  AddressRecord* m_record = nullptr;
  std::int32_t m_identifiedCountry;
  std::int32_t m_country;
  const GeoFileHeader* m_current = nullptr;
  const GeoFileHeader* m_secondHeader = nullptr;
  std::int32_t m_type;
  std::vector<EGCSegment> m_segments;
  KeyPartSizes m_sizes;
  std::uint32_t m_flags = 0;
  bool m_alternativeOrder = false;
  bool m_localityLevels = false;
  std::uint32_t m_strategy = 0;
  std::uint8_t m_strategyDigits = 0;
  std::uint8_t m_conditionLevel = 0;
};

}  // namespace QV

#endif  // QV_ENRICH_GEOCODINGMODULE_H
