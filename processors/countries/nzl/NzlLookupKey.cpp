// The lookup keys of the New Zealand reference file: the postcode, then for
// each name a compressed signature (length digit, first and last two
// characters, three consonant-group counts), the codes of the street type,
// qualifier and delivery type, then numbers. The file stores its records
// under keys made by exactly these rules, so every character and every cut
// below is part of the file format.

#include <cstdint>

#include "processors/countries/nzl/NzlProcessor.h"

namespace QV {

namespace {

constexpr const char* kConsonantGroups[3] = {"BCDFGHJ", "KLMNPQR", "TVWXZTV"};

void AppendBase36Digit(UniString& out, std::uint32_t value) {
  out.AppendCodePoint(value < 10 ? u'0' + value : u'A' + (value - 10));
}

bool GroupHolds(const char* group, std::uint32_t cp) {
  for (const char* g = group; *g != '\0'; ++g) {
    if (static_cast<std::uint32_t>(static_cast<unsigned char>(*g)) == cp) return true;
  }
  return false;
}

UniString First(const UniString& text, std::int32_t n) { return UniString::ConstructLeft(text, n); }

UniString Last(const UniString& text, std::int32_t n) {
  return n >= static_cast<std::int32_t>(text.GetCharLength()) ? UniString(text)
                                                              : UniString::ConstructRight(text, n);
}

}  // namespace

UniString NzlLengthCode(ZBRL::Allocator* allocator, const UniString& text) {
  UniString out(allocator);
  const std::uint32_t n = text.GetCharLength();
  AppendBase36Digit(out, n < 36 ? n : 0);
  return out;
}

UniString NzlConsonantCounts(ZBRL::Allocator* allocator, const UniString& text) {
  std::uint32_t counts[3] = {};
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t cp = text.CodePointAt(i);
    for (int g = 0; g < 3; ++g) {
      if (GroupHolds(kConsonantGroups[g], cp)) ++counts[g];
    }
  }
  UniString out(allocator);
  for (std::uint32_t count : counts) {
    if (count < 36) AppendBase36Digit(out, count);
  }
  return out;
}

UniString NzlProcessor::BuildLookupKey(std::uint32_t code) const {
  const NzlWorkingData& w = Data();
  ZBRL::Allocator* a = m_pAllocator;
  UniString key(a);
  if (w.m_usPostcode.GetCharLength() != 4 || code > 15) return key;
  const bool qualifierFolded = code == 7 || code == 8 || code == 13 || code == 14;
  if (qualifierFolded && !w.m_usStreetType.IsEmpty()) return key;

  // sig(T): length, first two, last two, consonant counts.
  auto appendSignature = [&](const UniString& t) {
    key.Append(NzlLengthCode(a, t));
    key.Append(First(t, 2));
    key.Append(Last(t, 2));
    key.Append(NzlConsonantCounts(a, t));
  };
  // The name part: S, or S + " " + A (type folded), or S + " " + B.
  auto name = [&]() {
    UniString t(a, w.m_usStreetName);
    if (code == 3 || code == 4 || code == 9 || code == 10) return t;
    t.AppendAscii(" ");
    t.Append(qualifierFolded ? w.m_usStreetQualifier : w.m_usStreetType);
    return t;
  };
  // The code pair after the name: type and qualifier codes, "00" + qualifier
  // code with the type folded, "00" + "0" with the qualifier folded.
  auto codes = [&]() {
    if (code == 3 || code == 4 || code == 9 || code == 10) {
      key.Append(MapStreetType(a, w.m_usStreetType, false));
      key.Append(MapStreetQualifier(a, w.m_usStreetQualifier, false));
    } else if (qualifierFolded) {
      key.AppendAscii("000");
    } else {
      key.AppendAscii("00");
      key.Append(MapStreetQualifier(a, w.m_usStreetQualifier, false));
    }
  };

  switch (code) {
    case 0:
      key.AppendAscii("$");
      key.Append(w.m_usPostcode);
      return key;
    case 1: {
      UniString t = UniString::ConstructConcatWithAllocator(a, w.m_usPostcode, w.m_usLocality);
      key.Append(First(t, 28));
      return key;
    }
    case 2: {
      UniString t(a, w.m_usPostcode);
      t.Append(NzlLengthCode(a, w.m_usSuburb));
      t.Append(w.m_usSuburb);
      key.Append(First(t, 13));
      key.Append(NzlConsonantCounts(a, w.m_usSuburb));
      key.Append(NzlLengthCode(a, w.m_usLocality));
      key.Append(First(w.m_usLocality, 8));
      key.Append(NzlConsonantCounts(a, w.m_usLocality));
      return key;
    }
    case 15:
      key.Append(w.m_usPostcode);
      key.Append(MapDeliveryType(a, w.m_usDeliveryType, false));
      key.Append(First(w.m_usDeliveryNumber, 10));
      if (!w.m_usDeliveryOffice.IsEmpty()) {
        // The office's signature takes four characters at each end.
        key.Append(NzlLengthCode(a, w.m_usDeliveryOffice));
        key.Append(First(w.m_usDeliveryOffice, 4));
        key.Append(Last(w.m_usDeliveryOffice, 4));
        key.Append(NzlConsonantCounts(a, w.m_usDeliveryOffice));
      }
      return key;
    default:
      break;
  }

  // Codes 3 to 14: the even codes add the suffix and the unit.
  key.Append(w.m_usPostcode);
  const bool rural = code >= 9;
  if (code % 2 == 0) {
    key.Append(w.m_usHouseNumberSuffix);
    key.Append(First(w.m_usUnitNumber, rural ? 3 : 6));
  }
  appendSignature(name());
  codes();
  if (!rural) {
    key.Append(w.m_usHouseNumber);
  } else if (code % 2 == 1) {
    key.Append(First(w.m_usRuralDeliveryNumber, 6));
  } else {
    key.Append(First(w.m_usRuralDeliveryNumber, 3));
    key.Append(w.m_usHouseNumber);
  }
  return key;
}

}  // namespace QV
