/*
 * Fills the values that hold recognised address elements. For streets it separates a street type
 * written together with the name. For country-specific locality lines it gives every component a
 * range built from the base range, takes levels and attributes from other values, and treats a
 * line as empty only when no component holds a token.
 */
#include "parse/ParseValue.h"

#include "parse/grammars/StreetWordTests.h"

namespace QV {

void StreetValue::AssignFields(const UniString& text4, const UniString& text2,
                               const UniString& text1, const UniString& text3,
                               const UniString& text5, Allocator* allocator,
                               std::int32_t country) {
  Text4() = text4;
  Text2() = text2;
  bool split = false;
  if ((country == kCountryAUT || country == kCountryCHE || country == kCountryDEU) &&
      text2.IsEmpty() && !text1.IsEmpty() && text3.IsEmpty()) {
    const UniString word(allocator, text1);
    UniString ending(allocator);
    FindGluedStreetTypeSuffix(allocator, word, ending, country);
    const std::uint32_t length = text1.GetCharLength();
    const std::uint32_t endingLength = ending.GetCharLength();
    // An ending as long as text1 would leave no name, so it is not split off. A space before the
    // ending means it is not glued. With the ending "STR", "HAUPTSTR" has length 8, index 4 holds
    // "T", and the name becomes "HAUPT"; in "HAUPT STR" index 5 is the space, so the text stays
    // whole.
    if (!ending.IsEmpty() && endingLength < length &&
        text1.CodePointAt(static_cast<std::int32_t>(length - endingLength - 1)) != u' ') {
      // Ending first: text1 may be this value's own Text1.
      Text3() = ending;
      Text1() = UniString::ConstructLeft(text1, static_cast<std::int32_t>(length - endingLength));
      split = true;
      JoinFlags() = 2;
    }
  }
  if (!split) {
    Text1() = text1;
    Text3() = text3;
  }
  Text5() = text5;
}

LocalityLineValue::LocalityLineValue(Allocator* allocator, const TokenRange& base)
    : LocalityLineToken(allocator, base) {
  for (TokenRange& c : Components) c = TokenRange(base);
}

LocalityLineValue::LocalityLineValue(Allocator*, const TokenRange& base,
                                     const LocalityLineValue& source)
    : LocalityLineToken(source) {
  // The source's components are not carried over: a copy starts with fresh ranges, and only the
  // head, the eight words and the trailing words come from the source.
  for (TokenRange& c : Components) c = TokenRange(base);
  for (int i = 0; i < 12; ++i) Trailing[i] = source.Trailing[i];
}

bool LocalityLineValue::IsEmpty() const {
  for (const TokenRange& c : Components) {
    if (!c.IsEmpty()) return false;
  }
  return true;
}

LocalityLineValue& LocalityLineValue::AssignWithPair2(const LocalityToken& source) {
  AssignHeadOfKind(source, KIND_LOCALITY_LINE);
  // Pair 1 is Words[2] and Words[3]; the other six words keep what they held.
  PairLevel(1) = source.Level;
  PairAttribute(1) = static_cast<std::uint32_t>(source.Attribute);
  return *this;
}

}  // namespace QV
