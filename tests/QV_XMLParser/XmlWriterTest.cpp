// The shared writer layout: the character filter of the one-byte charsets,
// including characters above U+FFFF.

#include "QV_XMLParser/XmlWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ModelTestSupport.h"
#include "text/UniString.h"

namespace QV {
namespace {

using ModelTesting::Text;

std::u16string Filtered(const std::u16string& text, CharsetCode charset) {
  UniString s = UniString::ConstructFromUnitsCounted(text.data(),
                                                     static_cast<std::uint32_t>(text.size()));
  ApplyCharsetFilter(s, charset);
  return Text(s);
}

TEST(XmlWriterTest, CharsetFilterByCharset) {
  constexpr CharsetCode kWindows1252 = 28;
  struct Case {
    const char16_t* text;
    CharsetCode charset;
    const char16_t* expected;
  };
  const Case cases[] = {
      // ISO-8859-1 keeps Latin-1, other one-byte charsets keep ASCII only.
      {u"a\u00E9\u20AC", kCharsetLatin1, u"a\u00E9&#8364;"},
      {u"a\u00E9\u20AC", kWindows1252, u"a&#233;&#8364;"},
      {u"a\u00E9\u20AC", kCharsetUtf8, u"a\u00E9\u20AC"},
      {u"a\u00E9\u20AC", 3, u"a\u00E9\u20AC"},  // UTF-16
      // A character above U+FFFF is one reference of its code point, not
      // two references of its surrogate halves.
      {u"x\U0001F600y", kCharsetLatin1, u"x&#128512;y"},
      {u"\U0001F600\U00010000", kWindows1252, u"&#128512;&#65536;"},
      {u"\u00E9\U0001F600\u00E9", kWindows1252, u"&#233;&#128512;&#233;"},
      {u"x\U0001F600", kCharsetUtf8, u"x\U0001F600"},
      // Lone surrogates stay unit references.
      {u"a\xD800" "b", kCharsetLatin1, u"a&#55296;b"},
      {u"\xDC00\xD800", kCharsetLatin1, u"&#56320;&#55296;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.charset));
    EXPECT_EQ(Filtered(c.text, c.charset), c.expected);
  }
}

}  // namespace
}  // namespace QV
