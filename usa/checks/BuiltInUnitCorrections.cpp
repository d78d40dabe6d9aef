/*
 * Overrides the unit of the request's first candidate from a small constant table. The candidate's
 * ZIP code, add-on, route and delivery point are compared with each row in turn. The first row
 * that agrees in all four writes its designator and number over what was there; with no such row
 * the candidate stays as it is.
 */
#include "usa/checks/BuiltInUnitCorrections.h"

#include <cstring>

#include "usa/CassProcessor.h"

namespace QV {

namespace {

struct UnitCorrection {
  const char* zip;
  const char* addOn;
  const char* route;
  const char* deliveryPoint;
  const char* designator;
  const char* unit;  // null: "1" for primary number 92, else "2"
};

constexpr UnitCorrection kCorrections[] = {
    {"10803", "3708", "C005", "52", "STE", "202"}, {"03748", "3208", "R004", "19", "#", nullptr},
    {"01339", "9721", "R001", "53", "#", "1"},     {"27828", "2005", "C003", "41", "#", "B"},
    {"01201", "6297", "C007", "70", "STE", "70"},  {"27828", "2135", "C003", "52", "#", "A"},
    {"01340", "9774", "R002", "96", "#", "B"},     {"03748", "3128", "R004", "47", "#", "2"},
    {"03748", "3030", "R002", "29", "#", "1"},     {"03748", "3577", "R004", "11", "#", "2"},
    {"03748", "3033", "R002", "06", "#", "1"},
};

// Whole-text equality; an empty field never matches.
bool Is(const LazyByteString& field, const char* text) {
  const ByteString& t = field.Get();
  const std::size_t n = std::strlen(text);
  return t.GetLength() != 0 && t.GetLength() == n && std::memcmp(t.GetBuffer(), text, n) == 0;
}

}  // namespace

void ApplyBuiltInUnitCorrections(CassProcessor& p) {
  // The caller must have at least one candidate in the list, since element 0 is taken without
  // looking at the count.
  CassCandidate& c = *p.Candidates[0];
  for (const UnitCorrection& row : kCorrections) {
    if (!Is(c.Zip, row.zip) || !Is(c.Zip4, row.addOn) || !Is(c.CarrierRoute, row.route) ||
        !Is(c.DeliveryPoint, row.deliveryPoint)) {
      continue;
    }
    c.UnitDesignator1.SetCString(row.designator);
    c.UnitNumber1.SetCString(row.unit != nullptr ? row.unit : Is(c.PrimaryNumber, "92") ? "1" : "2");
    // No two rows share all four keys, so the order of the table does not matter.
    return;
  }
}

}  // namespace QV
