// BrazilianReferenceWriter: a Brazilian main reference file "BRA5BI.MD" for
// the Brazilian processor's tests and the API example: cities in their
// states, streets in their postal codes (eight digits, written without the
// dash), and districts whose ids meet the city's or not. The records and
// keys have the national form of GermanReferenceWriter (see there); the
// state is the locality's province value.
//
//     QV::Testing::BrazilianReferenceWriter w;
//     const auto campinas = w.AddCity("CAMPINAS", "SP");
//     w.AddStreet(campinas, "RUA AUGUSTA", "13010000", "1-2000");
//     w.AddDistrict("CAMBUI", campinas, true);    // keyed with the city's id
//     w.AddDistrict("LAPA", campinas, false);     // an id of its own
//     std::string path = w.Write(temp, "BRA5BI.MD");
//
// A district that meets its city is keyed in the word index with the city's
// lookup id (and scope), so that an id set loading the city as one kind and
// the district as another finds a common id; one that does not is a
// locality record of its own in the city's state.
//
// Thread-safety: one writer per caller.

#ifndef QV_TESTS_SUPPORT_REFDB_BRAZILIANREFERENCEWRITER_H
#define QV_TESTS_SUPPORT_REFDB_BRAZILIANREFERENCEWRITER_H

#include <cstdint>
#include <string>

#include "tests/support/refdb/GermanReferenceWriter.h"

namespace QV::Testing {

class BrazilianReferenceWriter {
 public:
  GermanReferenceWriter national;

  BrazilianReferenceWriter() {
    national.data.settings.shortestPostalCode = 8;
    national.data.settings.longestPostalCode = 8;
  }

  std::size_t AddCity(const std::string& name, const std::string& state) {
    return national.AddLocality(name, state);
  }
  void AddStreet(std::size_t city, const std::string& street, const std::string& postalCode,
                 const std::string& numbers) {
    national.AddStreet(city, street, postalCode, numbers);
  }
  void AddDistrict(const std::string& name, std::size_t city, bool meetsCity) {
    const GermanReferenceWriter::Locality& c = national.GetLocality(city);
    if (meetsCity) {
      national.data.AddKey(0, GermanStreetKey(name), {c.lookupId}, {c.scope});
    } else {
      national.AddLocality(name, c.province);
    }
  }

  ReferenceDataWriter& Data() { return national.data; }
  ByteVector& Build() { return national.Build(); }
  std::string Write(TempFiles& temp, const std::string& name) { return national.Write(temp, name); }
};

// The API example's file: CAMPINAS in SP holds RUA AUGUSTA 1-2000 under
// 13010000; CAMBUI is a district keyed with CAMPINAS's id, LAPA one of its
// own.
inline BrazilianReferenceWriter BrazilianReference() {
  BrazilianReferenceWriter w;
  const std::size_t campinas = w.AddCity("CAMPINAS", "SP");
  w.AddStreet(campinas, "RUA AUGUSTA", "13010000", "1-2000");
  w.AddDistrict("CAMBUI", campinas, true);
  w.AddDistrict("LAPA", campinas, false);
  return w;
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_BRAZILIANREFERENCEWRITER_H
