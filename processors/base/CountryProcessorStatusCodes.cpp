// The element status-code checks of the country processor and the
// normalisation of element number texts.

#include "processors/base/CountryProcessor.h"

namespace QV {
namespace {

constexpr std::uint32_t kStatusPositions = 18;

// The status value 0-13 at position i ('0'-'9', 'C'-'F'); 0 past the end
// or for any other character.
std::uint32_t StatusAt(const UniString& codes, std::uint32_t i) {
  if (i >= codes.GetUnitLength()) return 0;
  const char16_t c = codes.GetUnits()[i];
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'C' && c <= u'F') return 10 + (c - u'C');
  return 0;
}

// The text without any blank.
UniString WithoutBlanks(const UniString& text) {
  UniString copy(text);
  copy.RemoveCodePoint(u' ');
  return copy;
}

bool AllDigits(const UniString& text) {
  if (text.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] < u'0' || text.GetUnits()[i] > u'9') return false;
  }
  return true;
}

void StripLeadingZeros(UniString& text) {
  std::int32_t n = 0;
  while (static_cast<std::uint32_t>(n) + 1 < text.GetUnitLength() && text.GetUnits()[n] == u'0') ++n;
  if (n > 0) text.KeepRight(static_cast<std::int32_t>(text.GetCharLength()) - n);
}

}  // namespace

void CountryProcessor::BeforeFallbackResult() { m_ui32StatusCodeMask = 0; }

bool CountryProcessor::ClassifyStatusCode(const MatchState& /*match*/, const UniString& codes) {
  for (std::uint32_t i = 6; i < kStatusPositions; ++i) {
    const std::uint32_t status = StatusAt(codes, i);
    if (status == 7 || status == 8 || status >= 10) return false;
    if ((i == 8 || i == 9) && status == 9) return false;
  }
  return true;
}

bool CountryProcessor::AreTrailingStatusCodesZero(const UniString& codes) {
  for (std::uint32_t i = 6; i < kStatusPositions; ++i) {
    if (StatusAt(codes, i) != 0) return false;
  }
  return true;
}

void CountryProcessor::FormatElementText(UniString& text, bool stripZeros) {
  const std::int32_t hyphen = text.FindChar(u'-', 0);
  if (hyphen < 0) {
    if (stripZeros) {
      if (text.FindChar(u' ', 0) >= 0) text.TrimFull();
      StripLeadingZeros(text);
    }
  } else {
    UniString before = UniString::ConstructLeft(text, hyphen);
    UniString after = UniString::ConstructSubstring(
        text, hyphen + 1, static_cast<std::int32_t>(text.GetCharLength()) - hyphen - 1);
    for (UniString* part : {&before, &after}) {
      if (part->IsEmpty()) continue;
      if (part->FindChar(u'/', 0) < 0) {
        part->RemoveCodePoint(u' ');
      } else {
        part->TrimFull();
      }
      if (stripZeros) StripLeadingZeros(*part);
    }
    UniString joined(before);
    joined.AppendAscii("-");
    joined.Append(after);
    text.Assign(joined);
  }
  if (text.IsEmpty()) return;
  const UniString compact = WithoutBlanks(text);
  if (AllDigits(compact) && compact.GetUnitLength() < text.GetUnitLength()) {
    text.Assign(compact);
    return;
  }
  text.CollapseRuns(u' ');
}

}  // namespace QV
