// Street-name word corrections: the fused German street-type ending of a
// name ("STR", "STR.", "STRASSE", "STRAßE") flagged and, under
// PRESERVE_INPUT, replaced by the ending the input used, cased like the
// reference; the Taiwanese section text split off a name; and, for Taiwan
// and Thailand, the name's variant pattern replaced by the input's.

#include "processors/base/CountryProcessor.h"

#include "processors/results/ResultSettingCodes.h"

#include "processors/search/ValueParts.h"

#include "processors/terms/InputTerm.h"
#include "processors/terms/TermKeyRoles.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {


// The text is searched in an upper-cased copy and cut in its original spelling, so a name keeps
// its own case outside the replaced part. For German names one length function measures the ending
// of both the name and the input, and the case helpers give the input's ending the look of the one
// it replaces. The section split and the pattern replacement work independently of that, cutting
// at a comma or where the extracted pattern is found.
bool IsUpperAscii(std::uint32_t c) { return c >= u'A' && c <= u'Z'; }
bool IsLowerAscii(std::uint32_t c) { return c >= u'a' && c <= u'z'; }

// The case mode that the reference's ending shows.
std::uint32_t CaseModeOf(const UniString& text) {
  // A missing character reads as 0, which is no letter. "Str" gives 3, "STR" and a lone "S" give
  // 1, "str" gives 2; 0 makes ApplyWordCase leave the text alone.
  const std::uint32_t first = text.GetCharLength() > 0 ? text.CodePointAt(0) : 0;
  const std::uint32_t second = text.GetCharLength() > 1 ? text.CodePointAt(1) : 0;
  if (IsUpperAscii(first)) return IsLowerAscii(second) ? 3 : 1;
  return IsLowerAscii(first) ? 2 : 0;
}

}  // namespace

// The text must already be upper case. Each spelling has its own length, so two endings can be
// compared by length alone; 0 means no such ending.
std::uint32_t CountryProcessor::GetGermanStreetTypeLength(const UniString& text) {
  if (text.EndsWithAscii("STR")) return 3;
  if (text.EndsWithAscii("STR.")) return 4;
  if (text.EndsWithAscii("STRASSE")) return 7;
  if (text.EndsWithUnits(u"STRA\u00DFE") || text.EndsWithUnits(u"STRA\u1E9EE")) return 6;
  return 0;
}

void CountryProcessor::ApplyWordCase(UniString& text, std::uint32_t mode) {
  if (mode == 0 || text.IsEmpty()) return;
  if (mode == 1) {
    UpperCaseForCompare(text);
    return;
  }
  text.ToLower();
  if (mode == 3 && IsLowerAscii(text.GetUnits()[0])) {
    text.SetCodePointAt(0, text.GetUnits()[0] - u'a' + u'A');
  }
}

void CountryProcessor::ApplyGermanStreetTypeForm(const UniString& name, UniString& text, ElementMatch& match,
                                                 std::uint32_t& formFlags) {
  text.Assign(name);
  UpperCaseForCompare(text);
  const std::uint32_t n = GetGermanStreetTypeLength(text);
  text.Assign(name);
  if (n == 0) return;
  formFlags |= 0x100000u;
  const std::int32_t preferred = m_pResultParameters != nullptr ? m_pResultParameters->GlobalPreferredDescriptor : 0;
  // The second flag marks an ending that goes against the preferred form: length 3 or 4 where long
  // is wanted, 6 or 7 where short is. The text itself changes only in the preserve branch.
  if (preferred == kPreferredDescriptorLong) {
    if (n <= 4) formFlags |= 0x20000000u;
  } else if (preferred == kPreferredDescriptorShort) {
    if (n >= 5) formFlags |= 0x20000000u;
  } else if (preferred == kPreferredDescriptorPreserve && match.m_pInputTerm != nullptr) {
    const InputTerm& input = *match.m_pInputTerm;
    UniString ending(m_pAllocator);
    std::uint32_t m = 0;
    // The descriptor key is measured without upper-casing and used whole as the ending; only an
    // empty key leads to the term's text.
    if (!DescriptorKey(input).IsEmpty()) {
      ending.Assign(DescriptorKey(input));
      m = GetGermanStreetTypeLength(ending);
    } else {
      UniString inputName(TermText(input));
      UpperCaseForCompare(inputName);
      m = GetGermanStreetTypeLength(inputName);
      if (m <= TermText(input).GetCharLength()) {
        ending = UniString::ConstructRight(TermText(input), static_cast<std::int32_t>(m));
      }
    }
    // With the name "Hauptstraße" (n = 6) and the input "HAUPTSTR." (m = 4), mode 2 lowers the
    // ending and the text becomes "Hauptstr.".
    if (m != 0 && m != n && n <= name.GetCharLength()) {
      m_bCorrectionApplied = 1;
      const std::uint32_t mode = CaseModeOf(UniString::ConstructRight(name, static_cast<std::int32_t>(n)));
      text = UniString::ConstructLeft(name, static_cast<std::int32_t>(name.GetCharLength() - n));
      ApplyWordCase(ending, mode);
      text.Append(ending);
    }
  }
}

void CountryProcessor::SplitOffSectionWord(UniString& section, UniString& name) {
  const std::int32_t comma = name.FindChar(u',', 0);
  if (comma < 1) return;
  section.Assign(name);
  UpperCaseForCompare(section);
  const std::int32_t sec = section.FindAscii("SEC", 0);
  if (sec >= 0 && sec < comma) {
    section = UniString::TakeHeadAt(u',', name);
    section.TrimIfSpaced();
    name.TrimIfSpaced();
    return;
  }
  // The section still holds the upper-cased search copy here, so it is emptied when no "SEC"
  // stands before the comma.
  section.AssignOrClear(UniString(section.GetAllocator()));
}

bool CountryProcessor::ReplaceStreetPatternWithInput(ElementMatch& match, UniString& name) {
  const bool taiwan = m_eCountry == Country::kTWN;
  if (!taiwan && m_eCountry != Country::kTHA) return false;
  // The code of the way the linked term was matched.
  const std::int32_t code = match.m_mfMatch.m_ai32Counters[4];
  if (match.m_pInputTerm == nullptr || (code != 2 && code != 15)) return false;
  const UniString& input = taiwan ? match.m_pInputTerm->m_usPattern1 : match.m_pInputTerm->m_usPattern2;
  if (input.IsEmpty()) return false;
  UniString first(m_pAllocator), second(m_pAllocator);
  m_wordContext.ExtractNumbers(name, first, second);
  const UniString& pattern = taiwan ? first : second;
  if (pattern.IsEmpty()) return false;
  std::int32_t at = name.Find(pattern, 0);
  // A pattern the name does not spell as such (a number word read as
  // digits) leaves the name alone.
  if (at < 0) return false;
  if (!taiwan) {
    // For Thailand a second occurrence, starting at least two characters after the first, takes
    // precedence; no third one is looked for.
    const std::int32_t later = name.Find(pattern, at + 2);
    if (later >= 0) at = later;
  }
  UniString out = UniString::ConstructLeft(name, at);
  out.Append(input);
  out.Append(UniString::ConstructSubstring(name, at + static_cast<std::int32_t>(pattern.GetCharLength()), -1));
  name.Assign(out);
  // Only code 2 lowers a quality above 11 to 9; a match of code 15 keeps its kind and quality.
  if (match.m_i32Quality > 11 && code == 2) {
    match.m_i32Kind = 5;
    match.m_i32Quality = 9;
  }
  return true;
}

}  // namespace QV
