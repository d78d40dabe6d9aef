/*
 * Gathers the two halves of a postal code in the first entry, from a second entry or from the
 * front of a locality.
 */
#include "parse/grammars/finishing/DutchPostalCode.h"

#include <cstdint>

namespace QV {

namespace {

// A-Z, a-z, or anything from U+00C0 on.
bool IsCodeLetter(std::uint32_t cp) {
  return (cp >= u'A' && cp <= u'Z') || (cp >= u'a' && cp <= u'z') || cp >= 0xC0;
}

bool MergeTwoCodes(ParseResult& r) {
  PostalCodeValue& p = r.PostalCodeList[0];
  const PostalCodeValue& q = r.PostalCodeList[1];
  const std::uint32_t pl = p.Text3().GetCharLength();
  const std::uint32_t ql = q.Text3().GetCharLength();
  // The lengths alone decide which half is which; their characters are not tested.
  if (pl == 4 && ql == 2) {
    p.Text4() = q.Text3();
  } else if (pl == 2 && ql == 4) {
    // The letters must move to text 4 before the digits overwrite text 3.
    p.Text4() = p.Text3();
    p.Text3() = q.Text3();
  } else {
    return false;
  }
  r.PostalCodeList.Remove(1);
  return true;
}

bool LettersFromLocality(ParseResult& r) {
  PostalCodeValue& p = r.PostalCodeList[0];
  if (p.Text3().GetCharLength() != 4) return false;
  for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) {
    UniString& name = r.LocalityList[i].Text1();
    // Four characters cover the two letters, the blank and at least one character of the name. "AB
    // AMSTERDAM" gives text 4 "AB" and leaves "AMSTERDAM".
    if (name.GetCharLength() < 4 || !IsCodeLetter(name.CodePointAt(0)) ||
        !IsCodeLetter(name.CodePointAt(1)) || name.CodePointAt(2) != u' ') {
      continue;
    }
    p.Text4() = UniString::ConstructLeft(name, 2);
    name = UniString::ConstructSubstring(name, 3, -1);
    return true;
  }
  return false;
}

}  // namespace

bool MergeDutchPostalCode(ParseResult& r) {
  if (r.PostalCodeList.Count() == 2) return MergeTwoCodes(r);
  if (r.PostalCodeList.Count() == 1 && !r.LocalityList.IsEmpty()) return LettersFromLocality(r);
  return false;
}

}  // namespace QV
