// What each rule class writes to a property writer: its members, in order,
// under their member names.

#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/Combinators.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PropertyWriter.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

namespace {

// An 8-bit text (bytes as U+0000 to U+00FF) on the default allocator; a
// null text gives the empty string.
UniString Name(const char* text) {
  return UniString::ConstructFromText(text, kCharsetLatin1);
}

// The names of the token classes 0 to 38.
const char* const kTokenClassNames[] = {
    "TOKEN_CLASS_NONE",        "TOKEN_CLASS_TRASH",      "TOKEN_CLASS_ZIP",
    "TOKEN_CLASS_CNTR",        "TOKEN_CLASS_PC",         "TOKEN_CLASS_PV",
    "TOKEN_CLASS_CITY",        "TOKEN_CLASS_LO",         "TOKEN_CLASS_DLO",
    "TOKEN_CLASS_DDLO",        "TOKEN_CLASS_STREET",     "TOKEN_CLASS_DEPST",
    "TOKEN_CLASS_DEPST2",      "TOKEN_CLASS_DEPST3",     "TOKEN_CLASS_HNO",
    "TOKEN_CLASS_NR1",         "TOKEN_CLASS_NR2",        "TOKEN_CLASS_NR3",
    "TOKEN_CLASS_NR4",         "TOKEN_CLASS_BLDG",       "TOKEN_CLASS_BLDG2",
    "TOKEN_CLASS_BLDG3",       "TOKEN_CLASS_BLDG4",      "TOKEN_CLASS_BLDG5",
    "TOKEN_CLASS_SBLDG",       "TOKEN_CLASS_SBLDG2",     "TOKEN_CLASS_SBLDG_DESC",
    "TOKEN_CLASS_DEL_SERVICE", "TOKEN_CLASS_POBOX_DESC", "TOKEN_CLASS_CMP",
    "TOKEN_CLASS_CONTACT",     "TOKEN_CLASS_REST",       "TOKEN_CLASS_LINE",
    "TOKEN_CLASS_POBOX_NO",    "TOKEN_CLASS_DDLO_DESC",  "TOKEN_CLASS_PV2",
    "TOKEN_CLASS_PV3",         "TOKEN_CLASS_SBNR1",      "TOKEN_CLASS_SBNR2",
};

// The four helpers below build the name text anew for each call and pass false as the writer's
// last argument. The direct writer calls further down pass false as well, so keep the two in step
// when that argument changes.
void Bool(PropertyWriter& w, bool v, const char* name) { w.WriteBool(v, Name(name), false); }
void Int(PropertyWriter& w, std::int32_t v, const char* name) { w.WriteInt(v, Name(name), false); }
void Unsigned(PropertyWriter& w, std::uint64_t v, const char* name) {
  // A count of 4294967298 would come out as 2, since the upper half is cut off before the writer
  // sees it.
  w.WriteUnsigned(static_cast<std::uint32_t>(v), Name(name), false);  // the low 32 bits
}
void String(PropertyWriter& w, const UniString& v, const char* name) {
  w.WriteString(v, Name(name), false);
}

}  // namespace

// ---- Output rules ----

void AssignResult::WriteProperties(PropertyWriter& writer) const {
  // The bound 38 is the last index of kTokenClassNames, and the table is read by the class number
  // itself. Class 6 gives TOKEN_CLASS_CITY; -1 or 39 gives the empty text. A new class therefore
  // needs its name at its own index and a higher bound here, or it is written without a name.
  const bool known = m_eAssignTokenType >= 0 && m_eAssignTokenType <= 38;
  // The table is indexed only when the range test held. An unknown class still writes the
  // property, with an empty value, so the number itself does not appear in the output.
  String(writer, Name(known ? kTokenClassNames[m_eAssignTokenType] : ""), "m_eAssignTokenType");
  Bool(writer, m_bForceStoreToken, "m_bForceStoreToken");
}

// The members of m_info are written flat beside the rule name, under their bare field names and
// without a group for m_info.
void RuleBaseInfo::WriteProperties(PropertyWriter& writer) const {
  String(writer, m_sRuleName, "m_sRuleName");
  // The weight has a writer call of its own instead of going through Int, so the writer decides
  // how a match level is shown.
  writer.WriteMatchLevel(m_info.MatchingWeight, Name("MatchingWeight"), false);
  Bool(writer, m_info.LeftMatch, "LeftMatch");
  Bool(writer, m_info.MiddleMatch, "MiddleMatch");
  Bool(writer, m_info.RightMatch, "RightMatch");
  Bool(writer, m_info.CityFound, "CityFound");
  Bool(writer, m_info.RuralAreaFound, "RuralAreaFound");
  Bool(writer, m_info.MachiFound, "MachiFound");
}

// ---- Combinators ----

void RepeatMatch::WriteProperties(PropertyWriter& writer) const {
  Bool(writer, m_bRepeatUntilFirstMatch, "m_bRepeatUntilFirstMatch");
}

void ExtractMaxWordUntil::WriteProperties(PropertyWriter& writer) const {
  Int(writer, m_i32MaxLen, "m_i32MaxLen");
}

// ---- CJK leaves ----

void ExtractKanjiNumber::WriteProperties(PropertyWriter& writer) const {
  // Written only when set: a missing m_kbSingleKanji in the output means false. Flags such as
  // m_bSkipSpaces below are written in both states, so absence has no such meaning for them.
  if (m_kbSingleKanji) Bool(writer, true, "m_kbSingleKanji");
}

void ExtractKanaKanjiOrderingSymbol::WriteProperties(PropertyWriter& writer) const {
  Bool(writer, m_bSkipSpaces, "m_bSkipSpaces");
}

void ExtractGeoDirection::WriteProperties(PropertyWriter& writer) const {
  Bool(writer, m_bOptional, "m_bOptional");
}

// ---- Latin and number leaves ----

void ExtractWord::WriteProperties(PropertyWriter& writer) const {
  String(writer, m_rsWantedWord, "m_rsWantedWord");
  Bool(writer, m_bMatchCurrentPosition, "m_bMatchCurrentPosition");
  Bool(writer, m_bSkipSpaces, "m_bSkipSpaces");
}

// The length limit comes first and the three flags follow in a fixed order; anything that compares
// outputs as text depends on that order staying the same.
void ExtractMaxNumber::WriteProperties(PropertyWriter& writer) const {
  Int(writer, m_i32MaxLen, "m_i32MaxLen");
  Bool(writer, m_bSkipFirstSpaces, "m_bSkipFirstSpaces");
  Bool(writer, m_bIgnoreSpace, "m_bIgnoreSpace");
  Bool(writer, m_bSkipFirstOtherCharacters, "m_bSkipFirstOtherCharacters");
}

void ExtractWordUntilNumber::WriteProperties(PropertyWriter& writer) const {
  String(writer, m_rsSearchedWord, "m_rsSearchedWord");
  Bool(writer, m_bTrimRight, "m_bTrimRight");
}

void ExtractMaxNumberIncludeWord::WriteProperties(PropertyWriter& writer) const {
  Int(writer, m_i32MaxDigitLen, "m_i32MaxDigitLen");
  String(writer, m_sSuffixWord, "m_sSuffixWord");
  Bool(writer, m_bSkipOtherCharacters, "m_bSkipOtherCharacters");
}

// The rule writes either its word list or its single word after the length, never both.
void ExtractMaxWordWithPrefix::WriteProperties(PropertyWriter& writer) const {
  Int(writer, m_i32MaxLen, "m_i32MaxLen");
  // A list that is present wins even if a searched word is set too. The choice rests on the
  // pointer alone, not on how many words the list holds.
  if (m_psWordList != nullptr) {
    writer.WriteStringList(m_psWordList, Name("m_psWordList"), false);
    // The search flag belongs to the list, so it is left out when the single word is written.
    Bool(writer, m_bBinarySearch, "m_bBinarySearch");
  } else {
    String(writer, m_rsSearchedWord, "m_rsSearchedWord");
  }
}

void ExtractWordFromList::WriteProperties(PropertyWriter& writer) const {
  writer.WriteStringList(m_psWordList, Name("m_psWordList"), false);
  // The length is a property of its own beside the list and passes through Unsigned, so it is
  // limited to 32 bits there. ExtractMaxWordWithPrefix writes its list without a length.
  Unsigned(writer, m_stWordListLen, "m_stWordListLen");
  Bool(writer, m_bBinarySearch, "m_bBinarySearch");
}

void ExtractNumber::WriteProperties(PropertyWriter& writer) const {
  Int(writer, m_i32Len, "m_i32Len");
  Bool(writer, m_bIgnoreSpace, "m_bIgnoreSpace");
  Bool(writer, m_bSkipFirstOtherCharacters, "m_bSkipFirstOtherCharacters");
}

void ExtractAlphaLetter::WriteProperties(PropertyWriter& writer) const {
  Bool(writer, m_bSkipSpaces, "m_bSkipSpaces");
}

void ExtractWithoutWord::WriteProperties(PropertyWriter& writer) const {
  String(writer, m_sExcludeWord, "m_sExcludeWord");
  Bool(writer, m_bSkipOverWord, "m_bSkipOverWord");
}

// EolMatch, BolMatch and ExtractAlphaLetter write the same single property, so these lines alone
// do not tell the rule classes apart.
void EolMatch::WriteProperties(PropertyWriter& writer) const {
  Bool(writer, m_bSkipSpaces, "m_bSkipSpaces");
}

void BolMatch::WriteProperties(PropertyWriter& writer) const {
  Bool(writer, m_bSkipSpaces, "m_bSkipSpaces");
}

void IsLatin::WriteProperties(PropertyWriter& writer) const {
  Int(writer, m_i32CheckLen, "m_i32CheckLen");
  Bool(writer, m_bSkipSpaces, "m_bSkipSpaces");
}

void MinMaxLen::WriteProperties(PropertyWriter& writer) const {
  // Both bounds go through Unsigned rather than Int, so a bound of 4294967295 reaches the writer
  // as that number and not as -1.
  Unsigned(writer, m_ui32MinLen, "m_ui32MinLen");
  Unsigned(writer, m_ui32MaxLen, "m_ui32MaxLen");
}

}  // namespace QV
