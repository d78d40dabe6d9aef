// Tests of the character-reference decoding behind filter 6 and the 8-bit
// constructors.

#include <gtest/gtest.h>

#include <string>

#include "text/charset/CharsetEntities.h"
#include "text/UniString.h"
#include "text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Text;

// Runs the decoder on a copy of the input and returns the resulting text. The recount has to come
// between the decoding and the two reads after it, since IsConsistent compares the stored lengths
// and flags with the units and Text takes its length from them.
std::u16string Decode(const std::u16string& input) {
  UniString s = Make(input);
  EXPECT_EQ(DecodeCharacterEntities(s), 0);
  s.RecomputeLengthsAndFlags();
  EXPECT_TRUE(IsConsistent(s));
  return Text(s);
}

TEST(CharsetEntitiesTest, NamedReferencesFromTheEntityTable) {
  // Names are case-sensitive: &eacute; and &Eacute; give different letters, and &AMP; is copied. A
  // new '&' ends an unfinished name and may itself start a reference, so "&abcdefgh&lt;" keeps its
  // first nine units and still decodes the '<'.
  const std::u16string cases[][2] = {
      {u"&amp;&#65;&#x42;&lt;&nbsp;", u"&AB<\u00A0"},
      {u"Caf&eacute; &Eacute;cole", u"Caf\u00E9 \u00C9cole"},
      {u"&quot;&apos;&tilde;&rarrw;", u"\"'~\u219D"},
      {u"&hearts;&lang;&ohm;&frac12;&Scaron;", u"\u2661\u2329\u2126\u00BD\u0160"},
      {u"&euro; &bogus; &AMP;", u"&euro; &bogus; &AMP;"},
      {u"&ampy &amp", u"&ampy &amp"},
      {u"&abcdefghi;x", u"&abcdefghi;x"},
      {u"&abcdefgh&lt;", u"&abcdefgh<"},
      {u"a&&amp;&;b&", u"a&&&;b&"},
      {u"&\u00E9;&am\u0100;", u"&\u00E9;&am\u0100;"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c[0]), c[1]);
}

TEST(CharsetEntitiesTest, NumericReferences) {
  // The refused values sit on the borders: 0xD800 and 56320 (0xDC00) are surrogates, and 0x110000
  // is one past the last code point. The twenty nines exceed 64 bits, so an overflow must not wrap
  // round to a valid character.
  const std::u16string cases[][2] = {
      {u"&#X4a;&#x4A;&#74;", u"JJJ"},
      {u"x&#x1F600;&#128512;", u"x\U0001F600\U0001F600"},
      // Ended by anything but ';' right after the digits: copied unchanged,
      // and the text goes on.
      {u"AT&#38 Main St 5", u"AT&#38 Main St 5"},
      {u"&#;z", u"&#;z"},
      {u"&#x;&#xG1;&#12a;", u"&#x;&#xG1;&#12a;"},
      {u"&#65;&#66", u"A&#66"},
      // Values that name no character are copied and never end the text.
      {u"&#0;z", u"&#0;z"},
      {u"&#xD800;&#56320;", u"&#xD800;&#56320;"},
      {u"&#x110000;&#99999999999999999999;", u"&#x110000;&#99999999999999999999;"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c[0]), c[1]);
}

TEST(CharsetEntitiesTest, WorksInPlaceAndLeavesTextsWithoutAmpersand) {
  UniStringTesting::TestAllocator heap;
  UniString s = Make(u"Caf&#233; &amp; Bar, Rue de l&apos;Eglise 12", &heap);
  const char16_t* before = s.GetUnits();
  // From here on the heap refuses any request above zero bytes, so the decoding has to manage with
  // the buffer the text already has. It can, because a reference is longer than its character:
  // "&#233;" shrinks from six units to one.
  heap.SetLimit(0);
  DecodeCharacterEntities(s);
  s.RecomputeLengthsAndFlags();
  EXPECT_EQ(Text(s), u"Caf\u00E9 & Bar, Rue de l'Eglise 12");
  EXPECT_EQ(s.GetUnits(), before);

  UniString plain = Make(u"no references");
  // No recount follows here, so the stored length must still be right after the call.
  DecodeCharacterEntities(plain);
  EXPECT_EQ(Text(plain), u"no references");
}

TEST(CharsetEntitiesTest, LookupCharacterEntity) {
  // The name is passed without '&' and ';', and its length is the argument, not a terminator. Zero
  // is the answer for "no such name", as with length 0 below, although the pointer still leads to
  // "amp".
  EXPECT_EQ(LookupCharacterEntity(u"amp", 3), 0x26u);
  EXPECT_EQ(LookupCharacterEntity(u"thetas", 6), 0x3B8u);
  EXPECT_EQ(LookupCharacterEntity(u"amp", 0), 0u);
  EXPECT_EQ(LookupCharacterEntity(u"abcdefghi", 9), 0u);
  EXPECT_EQ(LookupCharacterEntity(u"\u0101mp", 3), 0u);
}

}  // namespace
}  // namespace QV
