// The folds that bring element values into their comparison form.
#include "text/UniString.h"

#include <cstdint>
#include <cstring>
#include <iterator>

#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Folds strings into plain forms that can be compared: marks become blanks, runs of blanks shrink,
// letters go to upper case and national scripts go through a conversion pass. The loops write
// straight into m_buffer, so lengths and flags are recomputed before later steps rely on them.
// TransliterateForCountry works on a second string and finishes it with NormalizeForCompare.
bool IsAsciiAlnumOrBlank(char16_t u) {
  return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
         u == u' ';
}

}  // namespace

bool UniString::KeepAlphanumerics(bool keepLeadingHash, bool cutAtHyphenDigit) {
  if (IsEmpty()) return false;
  // Copied before the conversion pass, so the result also reports a change that the pass alone
  // made.
  const UniString before(GetAllocator(), *this);
  ApplyConversionPass(18, 0);
  if (keepLeadingHash && cutAtHyphenDigit) {
    // The scan starts at 1, so a hyphen in front never empties the text; "AB-12" is cut to "AB",
    // while "AB-C" keeps its tail for the blanking loop.
    for (std::uint32_t i = 1; i + 1 < m_unitLength; ++i) {
      if (m_buffer[i] == u'-' && m_buffer[i + 1] >= u'0' && m_buffer[i + 1] <= u'9') {
        m_unitLength = i;
        m_buffer[i] = 0;
        break;
      }
    }
  }
  bool changed = false;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    const char16_t u = m_buffer[i];
    if (IsAsciiAlnumOrBlank(u) || (i == 0 && u == u'#' && keepLeadingHash)) continue;
    m_buffer[i] = u' ';
    changed = true;
  }
  if (changed || m_unitLength != before.m_unitLength) RecomputeLengthsAndFlags();
  CollapseRuns(0x20);
  TrimSimple();
  return m_unitLength != before.m_unitLength ||
         std::memcmp(m_buffer, before.m_buffer, m_unitLength * sizeof(char16_t)) != 0;
}

void UniString::BlankPunctuation() {
  // All marks become blanks before the runs are collapsed, so "A, B" ends as "A B" with a single
  // blank.
  for (char16_t mark : {u',', u';', u'-', u'_', u'\''}) ReplaceCodePoint(mark, u' ');
  CollapseRuns(0x20);
  TrimSimple();
}

}  // namespace QV

namespace QV {
namespace {

// The separators that keyword tests read as blanks (the full stop apart).
constexpr char16_t kKeywordSeparators[] = u"/,:;_-|^(){}[]'`&#%\\\"?!~";
static_assert(std::size(kKeywordSeparators) == 25);  // 24 and the terminator

// The separators as bits of the ASCII range, one test a character.
struct SeparatorBits {
  // Bit s % 64 of word s / 64 stands for character s: '_' is 95, so it is bit 31 of word 1.
  std::uint64_t word[2] = {};
  constexpr SeparatorBits() {
    // The terminator is left out, or a 0 unit would test as a separator.
    for (char16_t s : kKeywordSeparators)
      if (s != 0) word[s / 64] |= std::uint64_t{1} << (s % 64);
  }
};
constexpr SeparatorBits kSeparatorBits;

bool IsKeywordSeparator(char16_t u) {
  // The range test must come first: a unit of 128 or more would index past the two words.
  return u < 128 && (kSeparatorBits.word[u / 64] >> (u % 64) & 1) != 0;
}

}  // namespace

void UniString::NormalizeForCompare(bool keepDots) {
  if (IsEmpty()) return;
  bool changed = false;
  for (std::uint32_t i = 0; i < m_unitLength; ++i) {
    const char16_t u = m_buffer[i];
    if ((u == u'.' && !keepDots) || IsKeywordSeparator(u)) {
      m_buffer[i] = u' ';
      changed = true;
    }
  }
  if (changed) RecomputeLengthsAndFlags();
  if ((m_classFlags & CC_SPACE) != 0) {
    if ((m_classFlags & CC_WIDE_SPACE) != 0) TrimFull();
    else TrimSimple();
  }
  CollapseRuns(0x20);
  if (!IsEmpty() && (m_classFlags & CC_LOWER) != 0) {
    if ((m_classFlags & CC_NON_LATIN1) != 0) ToUpperRange(0, -1);
    else ToUpper();
  }
  // Capital sharp s becomes U+00DF only after the case step, so one produced there is folded too.
  ReplaceCodePoint(0x1E9E, 0xDF);
}

void UniString::AssignDigitsOf(const UniString& source, std::uint32_t maxOther) {
  // This string is emptied before source is read, so source must be another object.
  TruncateTo(0);
  std::uint32_t other = 0;
  const char16_t* u = source.GetUnits();
  const std::uint32_t n = source.GetUnitLength();
  for (std::uint32_t i = 0; i < n; ++i) {
    if (u[i] >= u'0' && u[i] <= u'9') {
      const char digit = static_cast<char>(u[i]);
      AppendAsciiN(&digit, 1);
      continue;
    }
    ++other;
    // A surrogate pair is one character.
    if (u[i] >= 0xD800 && u[i] <= 0xDBFF && i + 1 < n && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF)
      ++i;
  }
  // A maxOther of 0 sets no limit; with 1, "12-34" gives "1234" but "1-2-3" gives an empty string.
  if (maxOther != 0 && other > maxOther) TruncateTo(0);
}

}  // namespace QV

namespace QV {
namespace {

// The conversion pass that brings each national script to Latin.
std::int32_t NationalScriptPass(std::int32_t country) {
  switch (country) {
    case Country::kBGR: return 30;
    case Country::kBLR: return 28;
    case Country::kGRC: return 3;
    case Country::kMKD: return 26;
    case Country::kRUS: return 5;
    case Country::kTHA: return 38;
    case Country::kUKR: return 24;
    default: return -1;
  }
}

bool EndsWithMarker(const UniString& s, char16_t side) {
  const std::uint32_t n = s.GetUnitLength();
  return n >= 2 && s.GetUnits()[n - 2] == u'_' && s.GetUnits()[n - 1] == side;
}

}  // namespace

void UniString::TransliterateForCountry(UniString& out, std::int32_t country) const {
  char16_t marker = 0;
  if (EndsWithMarker(*this, u'R')) marker = u'R';
  else if (EndsWithMarker(*this, u'L')) marker = u'L';
  const std::uint32_t baseUnits = marker != 0 ? m_unitLength - 2 : m_unitLength;
  out.TruncateTo(0);
  out.AppendUtf16N(m_buffer, static_cast<std::int32_t>(baseUnits));
  const std::int32_t pass = NationalScriptPass(country);
  if (pass >= 0) out.ApplyConversionPass(pass, country);
  // The country's own normalization is for text that came through unchanged, as when the country
  // has no pass and no marker was cut.
  if (out.GetUnitLength() == m_unitLength &&
      std::memcmp(out.GetUnits(), m_buffer, m_unitLength * sizeof(char16_t)) == 0) {
    out.NormalizeForCountry(country);
    if (country == Country::kJPN) {
      std::uint32_t zeros = 0;
      while (zeros < out.GetUnitLength() && out.GetUnits()[zeros] == u'0') ++zeros;
      if (zeros != 0) {
        const UniString rest = ConstructSubstring(out, static_cast<std::int32_t>(zeros),
                                                  static_cast<std::int32_t>(out.GetCharLength()));
        out.Assign(rest);
      }
    }
  }
  out.ApplyFilterPass(0);
  if (!out.IsEmpty()) out.NormalizeForCompare(false);
  // The marker goes back on last, because NormalizeForCompare would turn its '_' into a blank.
  if (marker != 0) {
    const char16_t tail[2] = {u'_', marker};
    out.AppendUtf16N(tail, 2);
  }
}

}  // namespace QV
