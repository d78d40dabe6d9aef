// Language alternatives of coded values: the 'A' codes behind a value whose
// third character is '3' name the same element in another language (the
// fourth character is its number). When the result's language is chosen
// and the value is not in it but an alternative is, the alternative is
// written through the element's writer instead; otherwise the element match
// is marked: origin 5 when an alternative exists (the value stays in the
// database language), 14 when the chosen language has none.

#include "processors/base/CountryProcessor.h"

#include "processors/results/ResultSettingCodes.h"

#include "processors/search/ValueParts.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kScriptDatabase = ValueCode(NameValue(kPreferredScriptNamesList, "DATABASE"));
constexpr std::int32_t kScriptAdminAlt = ValueCode(NameValue(kPreferredScriptNamesList, "POSTAL_ADMIN_ALT"));
constexpr std::int32_t kScriptAdminPref = ValueCode(NameValue(kPreferredScriptNamesList, "POSTAL_ADMIN_PREF"));
constexpr std::int32_t kScriptPreserve = ValueCode(NameValue(kPreferredScriptNamesList, "PRESERVE_INPUT"));
constexpr std::int32_t kLanguageEnglish = ValueCode(NameValue(kPreferredLanguageNamesList, "ENGLISH"));
constexpr std::int32_t kLanguageDatabase = ValueCode(NameValue(kPreferredLanguageNamesList, "DATABASE"));

std::int64_t DigitValue(std::uint32_t c) { return c >= u'0' && c <= u'9' ? c - u'0' : -1; }

void MarkOrigin(MatchState& state, std::uint32_t level, std::int64_t kind, std::int32_t origin) {
  while (state.m_rows.Count() < level) state.m_rows.AppendNew();
  ElementMatch& m = state.m_rows[level - 1].m_aMatches[kind];
  if (m.m_i32OriginCode == 0) m.m_i32OriginCode = origin;
}

// "p1_p2p3p4_rest_" (the rest left out when empty), or without the final
// '_' for organisations: the sub-building and organisation forms of an
// alternative value.
UniString JoinAlternativeParts(const UniString& alternative, bool closing) {
  UniString source(alternative);
  UniString text = UniString::TakeHeadAt(u'_', source);
  text.AppendAscii("_");
  for (int i = 0; i < 3; ++i) text.Append(UniString::TakeHeadAt(u'_', source));
  text.AppendAscii("_");
  text.Append(source);
  if (closing) text.AppendAscii("_");
  return text;
}

}  // namespace

bool CountryProcessor::ApplyLanguageAlternative(MatchState& state, const UniString& primaryValue,
                                                const std::vector<UniString>& values,
                                                const std::vector<UniString>& codes, std::size_t at,
                                                std::int32_t kind, std::uint64_t result) {
  if (at >= codes.size() || kind < 0 || kind >= CandidateMatch::kGroups) return false;
  const ResultSettings* settings = m_pResultParameters;
  if (settings == nullptr) return false;
  const std::int32_t script = settings->PreferredScript;
  const bool scriptWanted = (m_eCountry == Country::kJPN && script != kScriptDatabase &&
                             script != kScriptAdminPref && script != kScriptPreserve) ||
                            script == kScriptAdminAlt;
  if (scriptWanted && KeepsLocalityWord(state, primaryValue, values, codes, at, kind, result)) {
    return true;
  }
  const std::int32_t preferred = settings->PreferredLanguage;
  if (m_stLanguageAlternativeCount < 2 ||
      (m_stLanguageAlternativeCount == 2 && preferred == kPreferredLanguageAlternative3)) {
    return false;
  }
  const UniString& own = codes[at];
  const std::uint32_t level = CodeLevel(own, 6);
  if (level == 0) return false;
  bool marking = false;
  if (m_stLanguageChoice == 0) {
    while (state.m_rows.Count() < level) state.m_rows.AppendNew();
    if (preferred == kLanguageEnglish) {
      if (m_stEnglishLanguage != 0) MarkOrigin(state, level, kind, 14);
      return false;
    }
    if (preferred != kLanguageDatabase) return false;
    marking = true;
  }
  const std::uint32_t letter = CodeChar(own, 0);
  const std::int64_t choice = static_cast<std::int64_t>(m_stLanguageChoice);
  const bool ownLanguage =
      kind == kTermStreet ? letter == u'S' && DigitValue(CodeChar(own, 4)) == choice
                          : (letter == u'A' || letter == u'L' || letter == u'P') &&
                                DigitValue(CodeChar(own, 3)) == choice;
  if (ownLanguage) {
    m_bLanguageAssigned = 1;
    if (preferred != kLanguageDatabase) return false;
    marking = true;
  }
  const UniString empty(m_pAllocator);
  const UniString& current = at < values.size() ? values[at] : empty;
  for (std::size_t j = at + 1; j < codes.size() && CodeChar(codes[j], 0) == u'A'; ++j) {
    if (CodeChar(codes[j], 2) != u'3') continue;
    if (marking) {
      MarkOrigin(state, level, kind, 5);
      return false;
    }
    if (DigitValue(CodeChar(codes[j], 3)) != choice) continue;
    m_bLanguageAssigned = 1;
    m_bCorrectionApplied = 1;
    const UniString& alternative = j < values.size() ? values[j] : empty;
    switch (kind) {
      case kTermStreet: {
        CandidateAttributes fresh(m_pAllocator);
        fresh.m_ai32Values[0] = 0;
        AssignStreetWords(state, fresh, primaryValue, alternative, own, result, true);
        return true;
      }
      case kTermBuilding:
        FormatResultProvince(state, alternative, own, result);
        return true;
      case kTermSubBuilding:
        FormatResultSubBuilding(state, JoinAlternativeParts(alternative, true), own, result);
        return true;
      case kTermOrganization:
        FormatResultLocality(state, JoinAlternativeParts(alternative, false), own, result);
        return true;
      case kTermLocality: {
        UniString primary(primaryValue);
        UniString value(alternative);
        value.AppendAscii("_");
        UniString code(own);
        if (code.GetCharLength() > 3) code.SetCodePointAt(3, CodeChar(codes[j], 3));
        AssignLocalityWords(state, primary, value, code, result, true);
        return true;
      }
      case kTermProvince: {
        UniString value(alternative);
        value.AppendAscii("_");
        value.Append(UniString::ConstructAfterLast(current, u'_'));
        AssignProvinceWords(state, value, own, result);
        return true;
      }
      default:
        return false;
    }
  }
  if (!marking) MarkOrigin(state, level, kind, 14);
  return false;
}

}  // namespace QV
