// Number-form lookups (see NumberFormDictionary.h); the tables themselves
// are generated into NumberFormTablesData.cpp.

#include "match/tables/NumberFormDictionary.h"

#include "text/constants/CountryIndex.h"

namespace QV {

// Turns a written number into its value, kind and class, using the dictionary that suits a
// country. The country selects a dictionary, the perfect hash yields an id, and that id selects a
// packed 32-bit entry to unpack into the record. Countries outside the switch share one fallback
// dictionary, and id 0 means not found. Country suffix words go through the same hash lookup with
// a set of their own.
NumberFormDictionaryIndex NumberFormDictionaryOf(std::int32_t country) {
  using namespace Country;
  switch (country) {
    case kARG: case kBOL: case kCHL: case kCOL: case kCRI: case kCUB: case kDOM:
    case kECU: case kESP: case kGTM: case kGUY: case kHND: case kHTI: case kMEX:
    case kNIC: case kPAN: case kPER: case kPRY: case kSLV: case kURY: case kVEN:
      return kNumberFormsSpanish;
    case kAUS: case kGBR: case kNZL: case kTTO: case kUSA:
      return kNumberFormsEnglish;
    case kAUT: case kDEU:
      return kNumberFormsGerman;
    case kBEL: case kFRA:
      return kNumberFormsFrench;
    case kBRA:
      return kNumberFormsBrazil;
    case kCAN:
      return kNumberFormsCanada;
    case kCHE:
      return kNumberFormsSwitzerland;
    case kITA:
      return kNumberFormsItaly;
    case kPRT:
      return kNumberFormsPortugal;
    default:
      return kNumberFormsOther;
  }
}

// Bits 0-9 hold the value, so at most 1023; kind and class take four bits each, then one bit per
// flag. For example, 21525 = 21 + (5 << 10) + (1 << 14) gives value 21, NF_DIGITS,
// kNumberClassNumeric.
NumberFormInfo UnpackNumberForm(std::uint32_t packed) {
  return NumberFormInfo{static_cast<std::int32_t>(packed & 0x3FFu),
                        static_cast<std::int32_t>((packed >> 10) & 0xFu),
                        static_cast<std::int32_t>((packed >> 14) & 0xFu),
                        static_cast<std::uint8_t>((packed >> 18) & 1u),
                        static_cast<std::uint8_t>((packed >> 19) & 1u)};
}

std::uint32_t FindNumberForm(NumberFormDictionaryIndex index, const std::uint8_t* text,
                             std::uint32_t length) {
  // The index must be in range before it selects a table entry.
  if (index < 0 || index >= kNumberFormDictionaryCount) return 0;
  return PerfectHashFind(kNumberFormDictionaries[index].hash, text, length);
}

bool LookupNumberForm(std::int32_t country, const std::uint8_t* text, std::uint32_t length,
                      std::uint32_t flags, NumberFormInfo& out) {
  const NumberFormDictionaryIndex index = NumberFormDictionaryOf(country);
  const std::uint32_t id = FindNumberForm(index, text, length);
  if (id == 0) {
    out = kNumberFormNotFound;
    return false;
  }
  out = UnpackNumberForm(kNumberFormDictionaries[index].values[id]);
  // Bit 0 of flags selects the period forms, which are derived here because the tables never store
  // them; other kinds stay unchanged.
  if ((flags & 1u) != 0) {
    if (out.m_i32NumberKind == NF_DIGITS) out.m_i32NumberKind = NF_DIGITS_PERIOD;
    if (out.m_i32NumberKind == NF_ROMAN) out.m_i32NumberKind = NF_ROMAN_PERIOD;
  }
  return true;
}

namespace {

// No source names the words of this set, so it holds none.
const std::uint8_t kSuffixDisplacement[4] = {0, 0, 0, 0};
const std::uint16_t kSuffixCheck[1] = {0};
// Size 0 makes PerfectHashFind return 0 before it reads either array.
const MatchHashDictionary kCountrySuffixWordSet = {0x9E3779B9u, 3u, 30u, 0u, 11u,
                                                     nullptr, kSuffixDisplacement, kSuffixCheck};

}  // namespace

std::uint32_t FindCountrySuffixWord(const std::uint8_t* text, std::uint32_t length) {
  return PerfectHashFind(kCountrySuffixWordSet, text, length);
}

std::uint32_t FindCountrySuffixWordChecked(const std::uint8_t* text, std::uint32_t length) {
  if (length < 5 || length > 11) return 0;
  return FindCountrySuffixWord(text, length);
}

}  // namespace QV
