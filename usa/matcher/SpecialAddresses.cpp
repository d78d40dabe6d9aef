// The built-in special addresses.
#include "usa/matcher/SpecialAddresses.h"

#include <cstring>

namespace QV {

namespace {

bool BeginsWith(const ByteString& text, const char* prefix) {
  const std::uint32_t n = static_cast<std::uint32_t>(std::strlen(prefix));
  // The length is tested first so that memcmp never reads past the end of a shorter text.
  return text.GetLength() >= n && std::memcmp(text.GetBuffer(), prefix, n) == 0;
}

bool Is(const ByteString& text, const char* value) {
  return text.Equals(ByteString(nullptr, value));
}

// Matched as prefixes, so MAIN also covers MAIN ST and MAINLAND. The test starts at the first
// character, which is why lines with a house number need entries of their own.
constexpr const char* kExcludedPrefixes[] = {
    "7 GATEWAY CTR", "6 GATEWAY CTR", "5 GATEWAY CTR",    "4 GATEWAY CTR", "3 GATEWAY CTR",
    "2 GATEWAY CTR", "1 GATEWAY CTR", "529 MAIN ST",      "2904 THE ALAMEDA", "MAIN ST",
    "MAIN",          "FARMHOUSE",     "MILL RD"};

struct SpecialCandidate {
  const char* zip;
  const char* organisation;  // null: no organisation may be given
  const char* street;
};
constexpr SpecialCandidate kSpecialCandidates[] = {
    {"00918", "PARQUE DE LOYOLA I", "AVE JESUS T PINERO"},
    {"12590", nullptr, "LITTLE FALLS TRAILER PARK"},
    {"00966", "COND ARCOS DE SUCHVILLE", "COND ARCOS DE SUCHVILLE"},
    {"00969", "COND PLAZA DEL PRADO I", "CARR 833"},
};

}  // namespace

bool StartsWithPxUsArmy(const ByteString& text) { return BeginsWith(text, "PX US ARMY"); }

bool IsExcludedSpecialLine(const ByteString& text) {
  for (const char* prefix : kExcludedPrefixes) {
    if (BeginsWith(text, prefix)) return true;
  }
  return false;
}

bool IsBuiltInSpecialCandidate(const CassCandidate& candidate, const ByteString& organisation) {
  // Only the organisation is raised to upper case, on a copy. ZIP code and street are compared as
  // the candidate holds them, so they must match the table exactly.
  ByteString upper(organisation);
  upper.ToUpper();
  const ByteString& zip = candidate.Zip.Get();
  const ByteString& street = candidate.Parts.WholeStreet.Get();
  for (const SpecialCandidate& s : kSpecialCandidates) {
    // The first entry with the candidate's ZIP code decides, so a second entry for the same ZIP
    // code would never be reached.
    if (!Is(zip, s.zip)) continue;
    // For 12590 any organisation rules the candidate out; for 00969 it must be COND PLAZA DEL
    // PRADO I, in any case.
    const bool organisationFits = s.organisation == nullptr ? organisation.GetLength() == 0
                                                            : Is(upper, s.organisation);
    return organisationFits && Is(street, s.street);
  }
  return false;
}

bool IsBuiltInZipCityPair(const ByteString&) { return false; }

}  // namespace QV
