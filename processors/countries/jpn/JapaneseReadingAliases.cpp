// The katakana readings of Japanese reference names: a name followed by an
// alias pair ("A" code) is written as its reading, in the reading
// conventions of Japanese addresses.

#include "processors/countries/jpn/CountryProcessorJPN.h"

#include "QV_XMLParser/Parameters.h"
#include "processors/candidates/CandidateAttributes.h"
#include "processors/terms/TermBase.h"
#include "text/japanese/ProcessorKeyHelpers.h"

namespace QV {
namespace {

constexpr std::int32_t kScriptAdminAlt =
    ValueCode(NameValue(kPreferredScriptNamesList, "POSTAL_ADMIN_ALT"));
constexpr std::int32_t kLanguageEnglish =
    ValueCode(NameValue(kPreferredLanguageNamesList, "ENGLISH"));

// Character k of a code, 0 past its end.
std::uint32_t CodeCharAt(const UniString& code, std::int32_t k) {
  return k < static_cast<std::int32_t>(code.GetCharLength()) ? code.CodePointAt(k) : 0u;
}

// p1 + "_" + p2 + p3 + p4 + "_" + rest, where p1 to p4 stand before the
// first four "_" of the reading and rest after the fourth; a reading with
// fewer "_" leaves the later parts empty.
UniString JoinReadingParts(const UniString& reading, bool closing) {
  UniString source(reading);
  UniString parts[4];
  for (UniString& part : parts) part = UniString::TakeHeadAt(u'_', source);
  UniString joined(parts[0]);
  joined.AppendAscii("_");
  for (int k = 1; k < 4; ++k) joined.Append(parts[k]);
  joined.AppendAscii("_");
  joined.Append(source);
  if (closing) joined.AppendAscii("_");
  return joined;
}

}  // namespace

bool CountryProcessorJPN::AssignAliasReferenceText(MatchState& state,
                                                   const UniString& primaryValue,
                                                   const std::vector<UniString>& values,
                                                   const std::vector<UniString>& codes,
                                                   std::size_t at, std::int32_t kind,
                                                   std::uint64_t result) {
  const std::size_t count = values.size() < codes.size() ? values.size() : codes.size();
  if (at >= count) return false;
  const UniString& name = values[at];
  const UniString& ownCode = codes[at];
  std::size_t next = at + 1;
  if (next >= count) return false;
  if (kind == kTermProvince) {
    // A province alias whose third code character is above 3 (other than
    // 8) gives way to the pair after it; a code without one is used.
    const std::uint32_t third = CodeCharAt(codes[next], 2);
    if (third != 0 && third > u'3' && third != u'8') {
      if (++next >= count) return false;
    }
  }
  const UniString& value = values[next];
  const UniString& code = codes[next];
  if (CodeCharAt(code, 0) != u'A') return false;
  m_bAdjustResultCandidates = 1;
  m_bResultElementsRewritten = 1;

  const ResultSettings* settings = m_pResultParameters;
  const bool adminAlt = settings != nullptr && settings->PreferredScript == kScriptAdminAlt;
  const bool english = settings != nullptr && settings->PreferredLanguage == kLanguageEnglish;
  UniString reading(m_pAllocator, value);
  switch (kind) {
    case kTermStreet: {
      JapaneseNormalizer::AddAzaReadings(reading, name);
      CandidateAttributes marks(m_pAllocator);
      const UniString text(m_pAllocator, primaryValue);
      AssignStreetWords(state, marks, text, reading, ownCode, result, true);
      return true;
    }
    case kTermBuilding:
      FormatResultProvince(state, reading, ownCode, result);
      return true;
    case kTermSubBuilding:
      FormatResultSubBuilding(state, JoinReadingParts(reading, true), ownCode, result);
      return true;
    case kTermOrganization:
      JapaneseNormalizer::ExpandCompanyMark(reading, adminAlt);
      FormatResultLocality(state, JoinReadingParts(reading, false), ownCode, result);
      return true;
    case kTermLocality: {
      // The level code of the name with the alias's language digit; kept
      // as it is when either code has no fourth character.
      UniString levelCode(m_pAllocator, ownCode);
      const std::uint32_t fourth = CodeCharAt(code, 3);
      if (fourth != 0 && CodeCharAt(ownCode, 3) != 0) levelCode.SetCodePointAt(3, fourth);
      const std::uint32_t digit = CodeCharAt(levelCode, 1);
      const std::int32_t level =
          levelCode.GetCharLength() > 1 ? static_cast<std::int32_t>(digit) - u'0' : 1;
      JapaneseNormalizer::HyphenateMunicipalSuffix(reading, level, adminAlt, english);
      JapaneseNormalizer::AddAzaReadings(reading, name);
      reading.AppendAscii("_");
      UniString text(m_pAllocator, primaryValue);
      AssignLocalityWords(state, text, reading, levelCode, result, true);
      return true;
    }
    case kTermProvince:
      JapaneseNormalizer::HyphenatePrefectureSuffix(reading, adminAlt, english);
      reading.AppendAscii("_");
      AssignProvinceWords(state, reading, ownCode, result);
      return true;
    default:
      return false;
  }
}

}  // namespace QV
