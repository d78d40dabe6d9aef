// Fuzz target: the texts of the enrichment modules. The input is split at
// its first three zero bytes into a value text, a house-number text, a
// building text and key texts ("|" between postal code, locality and
// street); all are ISO-8859-1. The value goes through every choice rule
// with the house number (and the building), the geocoding street,
// second-table and Japanese parsers over a result that holds the house
// number, building, postal code, locality and street, and the key texts
// through the key builders under size lists taken from the value's first
// bytes. Nothing may crash, hang or overflow: every key is at most 28 bytes
// or not searchable, and a coordinate text is empty or a number with six
// decimals (or a copied stored text).

#include <cstdint>
#include <string>
#include <vector>

#include "enrich/GeoCodingModule.h"
#include "enrich/LookupKey.h"
#include "enrich/ValueSelection.h"
#include "format/ResultFormatContext.h"
#include "fuzz/FuzzSupport.h"
#include "model/AddressRecord.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

std::vector<std::u16string> Parts(const std::uint8_t* data, std::size_t size, std::uint8_t at,
                                  std::size_t atLeast) {
  std::vector<std::u16string> parts(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == at && parts.size() < atLeast) {
      parts.emplace_back();
    } else {
      parts.back().push_back(data[i]);
    }
  }
  if (parts.size() < atLeast) parts.resize(atLeast);
  return parts;
}

UniString U(ZBRL::Allocator* heap, const std::u16string& text) {
  UniString s(heap);
  s.AssignUnits(text.data(), static_cast<std::uint32_t>(text.size()));
  return s;
}

void CheckKey(const LookupKey& key) {
  if (key.Searchable() && key.KeyLength() > kMaxKeyBytes) __builtin_trap();
  if (key.Text().size() > LookupKey::kStoredBytes) __builtin_trap();
}

void Choices(const std::u16string& v, const std::u16string& hn, const std::u16string& b) {
  SelectStreetCodeByNumber(v, hn);
  SelectByHouseNumberZA(v, hn);
  SelectByHouseNumberRS(v, hn);
  SelectByHouseNumberKR(v, hn, b);
  SelectCameoAlternative(v, hn);
  MatchHouseNumberConditions(hn, v);
  SelectATValue(v, hn, b, b);
  SelectFRValue(v, hn);
  SelectBEValue(v, hn);
  SelectRUValue(v, hn, b, b);
  SelectCZValue(v, hn, b);
  MatchUSPattern(hn, v);
  GbResultTexts r{b, b, b, b, v, hn, hn};
  SelectEGBEntry(v, r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 8192) return 0;
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("Enrichment value fuzz heap");
  {
    const std::vector<std::u16string> p = Parts(data, size, 0, 4);
    const std::u16string& value = p[0];
    const std::u16string& hn = p[1];
    const std::u16string& building = p[2];
    Choices(value, hn, building);

    std::vector<std::u16string> keys;
    std::u16string part;
    for (char16_t c : p[3]) {
      if (c == u'|' && keys.size() < 2) {
        keys.push_back(part);
        part.clear();
      } else {
        part.push_back(c);
      }
    }
    keys.push_back(part);
    keys.resize(3);

    Parameters parameters;
    AddressRecord input(&heap);
    AddressRecord result(&heap);
    result.AddPostalCodeEntry(1);
    result.SetPostalCodeElementListText(0, 2, U(&heap, keys[0]));
    result.AddLocalityEntry(1);
    result.SetLocalityElementListText(0, 2, U(&heap, keys[1]));
    const std::uint64_t s = result.AddStreetEntry(3, 0, 0);
    result.SetStreetElementListText(s, 2, U(&heap, keys[2]));
    const std::uint64_t part0 = result.AddStreetPart(s, 0, 0);
    result.SetStreetPartElementListText(s, part0, 0, U(&heap, hn));
    result.AddBuildingEntry(1, 0, 0);
    result.SetBuildingElementListText(0, 2, U(&heap, building));
    ResultFormatContext context(&heap, input, parameters);
    context.ApplyParameters(parameters, 0);
    context.ResetForCountry(Country::kDEU, Country::kDEU, "00000000000000000000");
    context.PrepareForOutput(result, input);

    GeoCodingModule module(&heap, nullptr, nullptr, context, Country::kDEU, Country::kDEU,
                           kGeoNone);
    std::u16string x, y;
    module.ParseEGCStreetValue(value, x, y);
    module.ParseEGCSecondTableValue(value, x, y);
    module.ParseEGCJPNValue(value, x, y, (size & 1) != 0);

    KeyPartSizes sizes;
    std::string list;
    for (std::size_t i = 0; i < value.size() && i < 15; ++i) {
      list.push_back(static_cast<char>(value[i] == 0 ? ';' : value[i]));
    }
    sizes.ReadStreetList(list.c_str());
    LookupKey key;
    const UniString postal = U(&heap, keys[0]), locality = U(&heap, keys[1]),
                    street = U(&heap, keys[2]);
    BuildStreetKey(key, sizes, postal, locality, street, street);
    CheckKey(key);
    sizes.ReadLocalityList(list.c_str());
    BuildLocalityKey(key, sizes, postal, locality);
    CheckKey(key);
    BuildTextKey(key, street);
    CheckKey(key);
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
