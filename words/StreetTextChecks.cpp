// Whether a text may stand as the street name of a candidate: every country
// accepts it except Brazil, where block and lot designators, highway
// prefixes and a bare keyword are told apart from street names.
#include "model/AddressRecord.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"
#include "words/TokenKeys.h"
#include "words/UnitView.h"
#include "words/VariantPatternBuilder.h"

namespace QV {

namespace {

// Upper case with U+1E9E as U+00DF.
UniString UpperSharpS(const UniString& text) {
  UniString u(text);
  UpperCaseKey(u);
  return u;
}

// A word in its comparison form: conversion pass 18 (no diacritics), upper
// case.
UniString Converted(const UniString& word) {
  UniString w(word);
  w.ApplyConversionPass(18, 0);
  UpperCaseKey(w);
  return w;
}

bool IsConjunto(std::u16string_view w) { return w == u"CONJUNTO" || w == u"CONJ" || w == u"CJ"; }

}  // namespace

bool VariantPatternBuilder::CheckStreetText(const AddressRecord& record,
                                            const UniString& text) const {
  return m_country != Country::kBRA || CheckBrazilStreetText(record, text);
}

bool VariantPatternBuilder::CheckBrazilStreetText(const AddressRecord& record,
                                                  const UniString& text) const {
  if ((record.elementPresence & 0x20) != 0 && (record.elementPresence & 0x01) == 0) return false;
  const UniString u = UpperSharpS(text);
  const std::u16string_view whole = UnitView(u);
  if (whole == u"RUA Q" || whole == u"RUA DA QUADRA" || whole == u"BR") return true;
  if (whole == u"KM" || IsBrazilHighwayPrefix(u)) return false;
  UniString rest(text);
  const UniString last = Converted(UniString::TakeLastWord(rest));
  const bool restHasBlank = (rest.GetClassFlags() & CC_SPACE) != 0;
  if (IsBrasiliaUnitWord(last, false)) {
    const std::u16string_view l = UnitView(last);
    if (IsConjunto(l) || l == u"LOTE" || l == u"LT") return true;
    if (!restHasBlank) return false;
    return IsConjunto(UnitView(Converted(UniString::ConstructLastWord(rest))));
  }
  if (!restHasBlank) {
    if (!rest.IsEmpty() || record.GetStreetCount() == 0) return true;
    UniString probe(last);
    if (!IsElementKeyword(probe, m_country, 1, false)) return true;
    return record.GetStreetElementList(0, 3).IsEmpty() ||
           record.GetStreetElementList(0, 4).IsEmpty();
  }
  UniString pair = Converted(UniString::ConstructLastWord(rest));
  pair.AppendAscii(" ");
  pair.Append(last);
  return !IsBrasiliaUnitWord(pair, false);
}

}  // namespace QV
