// TextScanCursor.

#include "cjk/checks/TextScanCursor.h"

#include "text/CharClass.h"
#include "text/CodePointPredicates.h"

namespace QV {
namespace {

constexpr std::uint32_t kFullWidthZero = 0xFF10;

bool IsCjkNumeralCut(std::uint32_t cp) {
  switch (cp) {
    case 0x3007: case 0x4E00: case 0x4E8C: case 0x4E09: case 0x56DB: case 0x4E94:
    case 0x516D: case 0x4E03: case 0x516B: case 0x4E5D: case 0x5341: case 0x767E:
    case 0x5343: case kFullWidthZero:
      return true;
    default:
      return false;
  }
}

bool IsDigitCut(std::uint32_t cp) {
  return (cp >= 0x30 && cp <= 0x39) || (cp >= 0x2160 && cp <= 0x217F) ||
         (cp >= 0xFF10 && cp <= 0xFF19);
}

// Every character carries the decimal-digit class.
bool HasOnlyDigitClass(const UniString& text) {
  if ((text.GetClassFlags() & CC_DIGIT) == 0 || text.IsEmpty()) return false;
  const auto n = static_cast<std::int32_t>(text.GetCharLength());
  for (std::int32_t i = 0; i < n; ++i) {
    if ((CharClassOf(text.CodePointAt(i)) & CC_DIGIT) == 0) return false;
  }
  return true;
}

// Element types of the kinds 4 to 15.
constexpr std::int32_t kElementTypeOfKind[12] = {15, 16, 16, 16, 16, 16, 2, 2, 16, 16, 16, 2};

void RemoveLeadingDashLike(UniString& text) {
  if (!text.IsEmpty() && IsHyphenCodePoint(text.CodePointAt(0))) text.KeepRange(1, -1);
}

void TrimWhiteSpace(UniString& text) {
  if ((text.GetClassFlags() & CC_SPACE) == 0) return;
  if (text.GetClassFlags() & CC_WIDE_SPACE) {
    text.TrimFull();
  } else {
    text.TrimSimple();
  }
}

}  // namespace

std::int32_t TextScanCursor::ElementTypeOfKind(std::int32_t kind) {
  return kind >= 4 && kind <= 15 ? kElementTypeOfKind[kind - 4] : 16;
}

void TextScanCursor::CutToLookupBound(UniString& text) {
  if (text.GetCharLength() > static_cast<std::uint32_t>(kMaxLookupChars)) {
    text.Truncate(kMaxLookupChars);
  }
}

const UniString& TextScanCursor::BlockMarker() {
  static const UniString marker = UniString::ConstructFromUnitsCounted(u"\u4E01\u76EE", 2);
  return marker;
}

const UniString& TextScanCursor::TownMarker() {
  static const UniString marker = UniString::ConstructFromUnitsCounted(u"\u753A", 1);
  return marker;
}

bool EqualsCodePointUtf16(const char16_t* text, std::uint32_t length, std::uint32_t cp) {
  if (text == nullptr || length != 1) return false;
  if (cp > 0xFFFF) {
    return text[0] == static_cast<char16_t>(((cp - 0x10000) >> 10) + 0xD800) &&
           text[1] == static_cast<char16_t>((cp & 0x3FF) + 0xDC00);
  }
  return text[0] == static_cast<char16_t>(cp);
}

TextScanCursor::TextScanCursor(ZBRL::Allocator* allocator, std::int32_t country,
                               const UniString* text, std::int32_t kind, std::uint64_t start,
                               std::uint64_t end, std::int32_t mode)
    : m_pAllocator(allocator),
      m_tNormalizer(allocator),
      m_i32Mode(mode),
      m_i32Country(country),
      m_i32Kind(kind),
      m_pusText(text),
      m_usCandidate(allocator),
      m_usLookupText(allocator),
      m_u64Start(start),
      m_u64End(end) {}

TextScanCursor::TextScanCursor(ZBRL::Allocator* allocator, const TextScanCursor& other,
                               std::int32_t mode)
    : TextScanCursor(allocator, other.m_i32Country, other.m_pusText, other.m_i32Kind,
                     other.m_u64Start, other.m_u64End, mode) {
  m_u64Back = other.m_u64Back;
  m_u64Front = other.m_u64Front;
}

void TextScanCursor::Advance() {
  // Guarded here as well as by the readers: a used-up region ends the scan
  // instead of letting the positions wrap.
  if (!CanAdvance() || m_pusText == nullptr) {
    m_usCandidate.AssignOrClear(UniString(m_pAllocator));
    m_bDone = true;
    return;
  }
  if (m_i32Mode == 1) {
    while (m_u64Back != 0 && m_u64Back != m_u64End) {
      const auto at = static_cast<std::int32_t>(m_u64End - m_u64Back);
      const std::uint32_t c1 = m_pusText->CodePointAt(at);
      const std::uint32_t c0 = m_pusText->CodePointAt(at - 1);
      const bool splitsNumber =
          (IsCjkNumeralCut(c1) && IsCjkNumeralCut(c0)) || (IsDigitCut(c1) && IsDigitCut(c0));
      if (!splitsNumber) break;
      ++m_u64Back;
      if (m_u64Back > m_u64End || m_u64Start + m_u64Front > m_u64End - m_u64Back || m_bDone) {
        return;
      }
    }
  }
  const std::uint64_t first = m_u64Start + m_u64Front;
  const std::uint64_t count = m_u64End - m_u64Back - first;
  m_usCandidate.AssignSubstring(*m_pusText, static_cast<std::int32_t>(first),
                                static_cast<std::int32_t>(count));
  if (m_usCandidate.IsEmpty()) {
    m_bDone = true;
    return;
  }
  NormalizeCandidate(m_i32Kind, m_usCandidate, m_usLookupText);
  if (m_i32Kind == 4 || m_i32Kind == 10 || m_i32Kind == 11 || m_i32Kind == 15) {
    m_bDone = false;
  } else {
    m_bDone = HasOnlyDigitClass(m_usLookupText);
  }
  if (m_i32Mode == 1) {
    ++m_u64Back;
  } else {
    ++m_u64Front;
  }
}

void TextScanCursor::NormalizeCandidate(std::int32_t kind, UniString& candidate,
                                        UniString& lookupText) {
  if (kind != 4) {
    candidate.RemoveLeadingZeros();
    RemoveLeadingDashLike(candidate);
  }
  if (kind == 9) {
    m_tNormalizer.SetCountry(m_i32Country);
    m_tNormalizer.Normalize(lookupText, candidate, 16);
  } else {
    const bool townWithNumber = candidate.GetCharLength() > 1 &&
                                candidate.CodePointAt(0) == TownMarker().CodePointAt(0) &&
                                (CharClassOf(candidate.CodePointAt(1)) & CC_DIGIT) != 0;
    if (!townWithNumber) NormalizeNumberSuffix(kind, candidate);
    m_tNormalizer.SetCountry(m_i32Country);
    m_tNormalizer.Normalize(lookupText, candidate, ElementTypeOfKind(kind));
    if (kind == 10) {
      lookupText.ApplyFilterPass(11);
      CutToLookupBound(lookupText);
      return;
    }
  }
  TrimWhiteSpace(candidate);
  TrimWhiteSpace(lookupText);
  lookupText.ApplyFilterPass(11);
  if (kind == 7) lookupText.PrependAsciiN("1_", 2);
  if (kind == 9) lookupText.PrependAsciiN("3_", 2);
  CutToLookupBound(lookupText);
}

void TextScanCursor::NormalizeNumberSuffix(std::int32_t kind, UniString& text) {
  if (kind != 10 && kind != 11 && kind != 15) return;
  const std::int32_t marker = text.Find(BlockMarker(), 0);
  if (!HasOnlyDigitClass(text) && marker <= 0) {
    if (text.GetCharLength() < 2 ||
        !IsDigitCut(text.CodePointAt(static_cast<std::int32_t>(text.GetCharLength()) - 1))) {
      return;
    }
  }
  text = UniString::ConstructFullWidthDigits(text);
  if (marker > 0) {
    text.ConvertKanjiNumeralRun(marker, true, true);
  } else {
    text.Append(BlockMarker());
  }
}

}  // namespace QV
