// Prefecture patterns of province terms (the suffix a romanised prefecture
// name is known under) and the mark of Kyoto addresses in street notation.

#include "processors/countries/jpn/CountryProcessorJPN.h"

#include "processors/countries/jpn/JapaneseTexts.h"
#include "processors/terms/TermBase.h"

namespace QV {

using namespace JapaneseTexts;

namespace {

// Province terms get their name patterns from SplitStreetNameAndType, fed with the term's own
// text, with that text plus a prefecture suffix, or with the caller's text when the term is blank.
// Patterns of term and caller's text are joined when all of them end in ^^. Separately, a match
// state whose first row lies in Kyoto and names a street by a street word gets its correction
// flags replaced.
bool IsBlankOnly(const UniString& text) {
  return text.IsEmpty() || (text.GetClassFlags() & ~static_cast<std::uint32_t>(CC_SPACE)) == 0;
}

}  // namespace

void CountryProcessorJPN::BuildProvincePatterns(TermBase& term, const UniString& text, bool flag) {
  SplitStreetNameAndType(term.m_usNamePart, term.m_usNameVariant2, term.m_usNamePartAlt,
                         term.m_usNameVariant, text, kTermProvince, 0, flag);
}

void CountryProcessorJPN::BuildProvinceTermPatterns(TermBase& term, const UniString& text,
                                                    bool flag) {
  const UniString& s = term.m_usEntryText;
  if (IsBlankOnly(s)) {
    if (IsBlankOnly(text)) {
      term.m_usNamePart.AssignUnits(nullptr, 0);
    } else {
      BuildProvincePatterns(term, text, flag);
    }
    return;
  }
  if (flag) {
    BuildProvincePatterns(term, s, true);
  } else if (!HoldsJapanese(s)) {
    UniString suffixed(m_pAllocator, s);
    bool build = true;
    // TOKYO must be tested before KYOTO, because TOKYOTO contains both. Only the bare name is
    // built, as TOKYO-TO; longer texts starting with TOKYO build nothing here.
    if (s.StartsWithAscii("TOKYO")) {
      build = s.EqualsAscii("TOKYO");
      if (build) suffixed.AppendAscii("-TO");
    } else if (s.FindAscii("KYOTO", 0) >= 0 || s.FindAscii("OSAKA", 0) >= 0) {
      build = !s.EndsWithAscii("FU");
      suffixed.AppendAscii("-FU");
    } else if (s.FindAscii("HOKKAIDO", 0) >= 0) {
      build = false;
    } else {
      // AICHI is built as AICHI-KEN, while a name already ending in KEN is not built and the term
      // keeps the patterns it had.
      build = !s.EndsWithAscii("KEN");
      suffixed.AppendAscii("-KEN");
    }
    if (build) BuildProvincePatterns(term, suffixed, false);
  }
  if (!Ends(term.m_usNamePart, u"^^") || !Ends(term.m_usNamePartAlt, u"^^")) return;
  UniString u(m_pAllocator);
  UniString v(m_pAllocator);
  UniString scratch(m_pAllocator);
  UniString copy(m_pAllocator);
  // The outputs u and v correspond to m_usNamePart and m_usNamePartAlt; the other two are
  // discarded.
  SplitStreetNameAndType(u, scratch, v, copy, text, kTermProvince, 0, flag);
  if (!Ends(u, u"^^") || !Ends(v, u"^^")) return;
  // Each pattern loses one closing ^ before joining, so A^^ and B^^ become A^B^.
  for (UniString* t : {&u, &v, &term.m_usNamePart, &term.m_usNamePartAlt}) {
    t->Truncate(Length(*t) - 1);
  }
  if (!u.IsEmpty()) term.m_usNamePart.Append(u);
  if (!v.IsEmpty()) term.m_usNamePartAlt.Append(v);
}

void CountryProcessorJPN::AdjustAddressTypeFlags(const MatchState& state,
                                                 std::uint32_t& correctionFlags) {
  if (state.m_rows.Count() == 0) return;
  const CandidateMatch& row = state.m_rows[0];
  const UniString& locality = row.m_aMatches[kTermLocality].m_usText;
  if (!Starts(locality, u"京都市") && !locality.StartsWithAscii("KYOTO")) return;
  if ((correctionFlags & 0x1u) != 0) return;
  const UniString& street = row.m_aMatches[kTermStreet].m_usText;
  // DOORI needs its own entry because it does not contain DORI.
  for (const std::u16string_view word : {u"通", u"道", u"路", u"筋", u"DORI", u"DOORI"}) {
    if (Has(street, word)) {
      // The value is assigned, not added, so flags set earlier are replaced; a set lowest bit has
      // already ended the method above.
      correctionFlags = 0x22;
      return;
    }
  }
}

}  // namespace QV
