// JpnReferenceChecker: lookups of one key by token class and the name
// variants tried after the key itself.

#include "cjk/checks/JpnReferenceChecker.h"

namespace QV {

bool JpnReferenceChecker::LookupByClass(std::int32_t, const UniString&, const UniString&) {
  return false;
}

bool JpnReferenceChecker::CheckDistrict(const UniString&, const UniString&) { return false; }

bool JpnReferenceChecker::CheckSubDistrict(const UniString&, const UniString&, bool&) {
  return false;
}

bool JpnReferenceChecker::CheckSubDistrictByPostalCode(const UniString&, const UniString&) {
  return false;
}

bool JpnReferenceChecker::CheckStreet(const UniString&, const UniString&) { return false; }

UniString JpnReferenceChecker::NormalizeAreaKey(const UniString&) { return UniString(m_allocator); }

UniString JpnReferenceChecker::NormalizeStreetKey(const UniString&) {
  return UniString(m_allocator);
}

UniString JpnReferenceChecker::NormalizeKeyForClass(const UniString&, std::int32_t) {
  return UniString(m_allocator);
}

bool JpnReferenceChecker::CheckDistrictVariants(const UniString&, const UniString&) {
  return false;
}

bool JpnReferenceChecker::CheckSubDistrictVariants(const UniString&, const UniString&) {
  return false;
}

bool JpnReferenceChecker::CheckStreetVariants(const UniString&, const UniString&) {
  return false;
}

void JpnReferenceChecker::ConvertNumeralsBeforeMarkers(std::int32_t, UniString&) {}

void JpnReferenceChecker::AppendChomeToNumber(std::int32_t, UniString&) {}

}  // namespace QV
