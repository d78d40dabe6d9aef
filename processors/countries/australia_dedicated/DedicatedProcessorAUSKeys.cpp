// DedicatedProcessorAUS: the lookup key builder and its encoders. The
// reference tables hold their keys in the same forms, so every character of
// a key is part of the format.

#include <cstring>

#include "processors/countries/australia_dedicated/AusDeliveryTables.h"
#include "processors/countries/australia_dedicated/AusSignatureTables.h"
#include "processors/countries/australia_dedicated/AusSubBuildingTypeTable.h"
#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"

namespace QV {

namespace {

// Appends the field when it is not empty.
void AppendField(UniString& key, const UniString& field) {
  if (!field.IsEmpty()) key.Append(field);
}

// Appends the first character of the field; nothing for an empty field (a
// 0 unit cannot stand inside a string, and a key ends at it anyway).
void AppendFirstChar(UniString& key, const UniString& field) {
  if (!field.IsEmpty()) key.AppendCodePoint(field.CodePointAt(0));
}

// The digit of a value 0-35; nullptr above.
const char* Base36Digit(std::uint32_t value, char (&decimal)[2]) {
  if (value <= 9) {
    decimal[0] = static_cast<char>('0' + value);
    decimal[1] = 0;
    return decimal;
  }
  return value <= 35 ? s_akusBase36Letters[value - 10] : nullptr;
}

// Column 0 of the first row whose long or short form equals the text;
// nullptr when none does. Rows end at an empty column 0.
const char* FindCode(const AusCodedForms* rows, const UniString& text) {
  if (text.IsEmpty()) return nullptr;
  for (; rows->code[0] != 0; ++rows) {
    if (text.EqualsAscii(rows->longForm) || text.EqualsAscii(rows->shortForm)) return rows->code;
  }
  return nullptr;
}

void RemoveChar(UniString& key, std::uint32_t cp) {
  if (key.FindChar(cp, 0) >= 0) key.RemoveCodePoint(cp);
}

enum Finish : std::uint8_t {
  kNone = 0,
  kBlanks = 1,
  kHyphens = 2,
  kCut = 4,
};

}  // namespace

UniString DedicatedProcessorAUS::EncodeNameLength(const UniString& text) const {
  UniString digit(m_pAllocator);
  char decimal[2];
  const char* d = Base36Digit(text.GetCharLength(), decimal);
  digit.AppendAscii(d != nullptr ? d : "0");
  return digit;
}

UniString DedicatedProcessorAUS::EncodeLetterGroupCounts(const UniString& text) const {
  std::uint32_t counts[4] = {};
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t cp = text.CodePointAt(i);
    if (cp == 0 || cp > 0x7F) continue;
    for (int g = 0; g < 4; ++g) {
      if (std::strchr(s_akusLetterGroups[g], static_cast<int>(cp)) != nullptr) ++counts[g];
    }
  }
  UniString digits(m_pAllocator);
  char decimal[2];
  for (int g = 1; g < 4; ++g) {
    const char* d = Base36Digit(counts[g], decimal);
    if (d != nullptr) digits.AppendAscii(d);
  }
  return digits;
}

UniString DedicatedProcessorAUS::PadNumberToFive(const UniString& text) const {
  UniString padded(m_pAllocator);
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  if (n >= 5) {
    padded.Assign(text);
    padded.KeepRight(5);
    return padded;
  }
  for (std::int32_t i = n; i < 5; ++i) padded.AppendAscii("0");
  AppendField(padded, text);
  return padded;
}

UniString DedicatedProcessorAUS::PadNumberToFour(const UniString& text) const {
  UniString padded(m_pAllocator);
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  if (n >= 4) {
    padded.Assign(text);
    padded.Truncate(4);
    return padded;
  }
  for (std::int32_t i = n; i < 4; ++i) padded.AppendAscii("0");
  AppendField(padded, text);
  return padded;
}

UniString DedicatedProcessorAUS::SubBuildingTypeCode(const UniString& word) const {
  UniString code(m_pAllocator);
  const char* found = FindCode(s_akusSubBuildingTypeCodes, word);
  code.AppendAscii(found != nullptr ? found : "0");
  return code;
}

UniString DedicatedProcessorAUS::DeliveryTypeCode(const UniString& type) const {
  UniString code(m_pAllocator);
  const char* found = FindCode(s_akusDeliveryTypeCodes, type);
  code.AppendAscii(found != nullptr ? found : "0");
  return code;
}

UniString DedicatedProcessorAUS::DeliveryClassCode(const UniString& type,
                                                   bool secondVariant) const {
  UniString code(m_pAllocator);
  if (!m_pWork->m_fldMatch.m_usStreetName.IsEmpty() && !secondVariant) {
    code.AppendAscii("0");
  } else if (!type.IsEmpty()) {
    const char* found = FindCode(s_akusDeliveryClassCodes, type);
    code.AppendAscii(found != nullptr ? found : "4");
  }
  return code;
}

bool DedicatedProcessorAUS::IsDeliveryTypeConsistent(const UniString& type,
                                                     const UniString& number) {
  if (number.IsEmpty()) {
    for (const char* t : s_akusNumberedDeliveryTypes) {
      if (type.EqualsAscii(t)) return false;
    }
  } else {
    for (const char* t : s_akusUnnumberedDeliveryTypes) {
      if (type.EqualsAscii(t)) return false;
    }
  }
  return true;
}

UniString DedicatedProcessorAUS::BuildLookupKey(std::uint32_t keyType,
                                                const UniString& postcodeKey,
                                                bool secondVariant,
                                                std::uint32_t tagNumber) const {
  if (keyType >= kKeyTypeCount) return UniString();
  const AusAddressFields& m = m_pWork->m_fldMatch;
  const UniString& locality = secondVariant ? m.m_usLocality2 : m.m_usLocality;
  const UniString& houseNumber = secondVariant ? m.m_usHouseNumber2 : m.m_usHouseNumber1;
  const UniString& houseSuffix =
      secondVariant ? m.m_usHouseNumber2Suffix : m.m_usHouseNumber1Suffix;
  const bool lotForm = m.m_usHouseNumber1.IsEmpty() && !m.m_usLotNumber.IsEmpty();

  UniString key(m_pAllocator);
  std::int32_t exact = -1;
  std::uint8_t finish = kNone;

  // The postcode cut to 4, the street-name signature; types 0 to 2.
  auto signature = [&]() {
    AppendField(key, postcodeKey);
    key.Truncate(4);
    key.Append(EncodeNameLength(m.m_usStreetName));
    AppendField(key, m.m_usStreetName);
    key.Truncate(6);
    key.Append(EncodeLetterGroupCounts(m.m_usStreetName));
  };
  // The house number or lot of types 0 to 2.
  auto number = [&](bool seven) {
    if (lotForm) {
      key.AppendAscii("L");
      key.Append(PadNumberToFive(m.m_usLotNumber));
      if (seven) key.AppendAscii("0");
    } else {
      key.AppendAscii("H");
      key.Append(PadNumberToFive(houseNumber));
      if (seven) {
        if (houseSuffix.IsEmpty()) {
          key.AppendAscii("0");
        } else {
          key.Append(houseSuffix);
        }
      }
    }
  };
  // A marker, the state cut to `stateCut`, the postcode, the cut.
  auto statePostcode = [&](const char* marker, std::int32_t stateCut, std::int32_t cut) {
    key.AppendAscii(marker);
    AppendField(key, m.m_usState);
    key.Truncate(stateCut);
    AppendField(key, postcodeKey);
    key.Truncate(cut);
  };
  auto stateZeros = [&](const char* marker, std::int32_t stateCut) {
    key.AppendAscii(marker);
    AppendField(key, m.m_usState);
    key.Truncate(stateCut);
    key.AppendAscii("0000");
    AppendField(key, locality);
  };
  auto streetWords = [&]() {
    AppendField(key, m.m_usStreetExtra);
    AppendField(key, m.m_usStreetType);
    AppendField(key, m.m_usStreetSuffix);
  };

  switch (keyType) {
    case 0:
    case 1:
      signature();
      number(keyType == 0);
      key.Append(SubBuildingTypeCode(m.m_usFlatUnitType));
      key.Append(PadNumberToFour(m.m_usFlatUnitNumber));
      exact = keyType == 0 ? 21 : 20;
      break;
    case 2:
      signature();
      number(false);
      exact = 15;
      break;
    case 3:
    case 4:
      AppendField(key, postcodeKey);
      key.Truncate(4);
      key.Append(DeliveryTypeCode(m.m_usPostalDeliveryType));
      key.Append(PadNumberToFive(m.m_usPostalDeliveryNumber));
      exact = 10;
      if (keyType == 3) {
        if (!m.m_usPostalDeliveryPrefix.IsEmpty()) {
          AppendFirstChar(key, m.m_usPostalDeliveryPrefix);
        } else if (!m.m_usPostalDeliverySuffix.IsEmpty()) {
          AppendFirstChar(key, m.m_usPostalDeliverySuffix);
        } else {
          key.AppendAscii("0");
        }
        exact = 11;
      }
      break;
    case 5:
    case 6:
      AppendField(key, postcodeKey);
      key.Truncate(4);
      AppendField(key, m.m_usStreetName);
      streetWords();
      finish = keyType == 5 ? (kBlanks | kCut) : (kBlanks | kHyphens | kCut);
      break;
    case 7:
    case 12:
      AppendField(key, m.m_usState);
      key.Truncate(3);
      AppendField(key, postcodeKey);
      key.Truncate(7);
      if (keyType == 7) {
        AppendField(key, locality);
        finish = kBlanks | kHyphens | kCut;
      } else {
        AppendFirstChar(key, locality);
      }
      break;
    case 8:
      AppendField(key, postcodeKey);
      key.Truncate(4);
      AppendField(key, locality);
      finish = kBlanks | kHyphens | kCut;
      break;
    case 9:
      stateZeros("", 3);
      finish = kBlanks | kHyphens | kCut;
      break;
    case 10:
      AppendField(key, m.m_usState);
      key.Truncate(3);
      key.Append(DeliveryClassCode(m.m_usPostalDeliveryType, secondVariant));
      AppendField(key, locality);
      finish = kBlanks | kHyphens | kCut;
      break;
    case 11:
      AppendField(key, locality);
      finish = kBlanks | kHyphens;
      break;
    case 13:
      statePostcode("%", 4, 8);
      AppendField(key, locality);
      finish = kBlanks | kCut;
      break;
    case 14:
      stateZeros("%", 4);
      finish = kBlanks | kCut;
      break;
    case 15:
    case 20:
      statePostcode(keyType == 15 ? "%" : "$", 4, 8);
      AppendFirstChar(key, locality);
      break;
    case 16:
    case 21:
      key.AppendAscii(keyType == 16 ? "%" : "$");
      AppendField(key, locality);
      finish = kCut;
      break;
    case 17:
      statePostcode("$", 4, 8);
      AppendField(key, locality);
      finish = kBlanks | kHyphens | kCut;
      break;
    case 18:
      key.AppendAscii("$");
      AppendField(key, postcodeKey);
      key.Truncate(5);
      AppendField(key, locality);
      finish = kBlanks | kHyphens | kCut;
      break;
    case 19:
      stateZeros("$", 4);
      finish = kBlanks | kHyphens | kCut;
      break;
    case 22:
      // The full street text already holds the type and suffix words: they
      // are appended only to the bare name.
      key.AppendAscii("!");
      if (!m.m_usStreetFull.IsEmpty()) {
        key.Append(m.m_usStreetFull);
      } else {
        AppendField(key, m.m_usStreetName);
        streetWords();
      }
      finish = kBlanks | kHyphens | kCut;
      break;
    case 23:
      key.AppendAscii("!!");
      AppendField(key, m.m_usStreetName);
      finish = kBlanks | kHyphens | kCut;
      break;
    case 26: {
      static const UniString* const kNoField = nullptr;
      const UniString* fields[] = {kNoField,           &m.m_usFlatUnitType, &m.m_usFloorLevelType,
                                   &m.m_usStreetType,  &m.m_usStreetSuffix, &m.m_usPostalDeliveryType,
                                   &m.m_usState,       kNoField};
      key.AppendAscii("#");
      if (tagNumber < 8) {
        key.AppendAscii(s_akusFieldTags[tagNumber]);
        if (fields[tagNumber] != nullptr) AppendField(key, *fields[tagNumber]);
      }
      finish = kCut;
      break;
    }
    case 27:
    case 28:
      key.AppendAscii(keyType == 27 ? "%" : "$");
      AppendField(key, postcodeKey);
      exact = 5;
      break;
    case 29:
      AppendField(key, postcodeKey);
      exact = 4;
      break;
    case 30: {
      // The street words are kept whole: the head is cut to make room.
      UniString tail(m_pAllocator);
      const UniString* words[] = {&m.m_usStreetExtra, &m.m_usStreetType, &m.m_usStreetSuffix};
      for (const UniString* w : words) {
        if (w->IsEmpty()) continue;
        tail.AppendAscii(" ");
        tail.Append(*w);
      }
      key.AppendAscii("#");
      AppendField(key, postcodeKey);
      AppendFirstChar(key, m.m_usLocality);
      if (!m.m_usLocality.IsEmpty()) {
        key.AppendCodePoint(
            m.m_usLocality.CodePointAt(static_cast<std::int32_t>(m.m_usLocality.GetCharLength()) - 1));
      }
      AppendField(key, m.m_usStreetName);
      const std::int32_t room = kMaxKeyLength - static_cast<std::int32_t>(tail.GetCharLength());
      if (room <= 0) {
        key = UniString(m_pAllocator);
      } else {
        key.Truncate(room);
      }
      AppendField(key, tail);
      finish = kCut;
      break;
    }
    case 31:
      AppendField(key, postcodeKey);
      key.Truncate(4);
      AppendFirstChar(key, m.m_usStreetName);
      key.Append(EncodeNameLength(m.m_usStreetName));
      streetWords();
      finish = kCut;
      break;
    default:  // 24, 25: no key
      break;
  }

  if (exact >= 0 && static_cast<std::int32_t>(key.GetCharLength()) != exact) {
    return UniString(m_pAllocator);
  }
  if ((finish & kBlanks) != 0) RemoveChar(key, ' ');
  if ((finish & kHyphens) != 0) RemoveChar(key, '-');
  if ((finish & kCut) != 0) key.Truncate(kMaxKeyLength);
  return key;
}

}  // namespace QV
