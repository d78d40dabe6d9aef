/*
 * Pins down how texts are joined. AppendWithSeparator adds the separator even before an empty
 * text, but not to an empty target, whereas JoinWithBlank skips empty pieces so that no stray
 * blank appears.
 */
#include "parse/InputLoaderText.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/ParseTestText.h"

namespace QV {
namespace {

using testtext::Text;
using testtext::U;

TEST(InputLoaderTextTest, AppendWithSeparator) {
  struct Case {
    std::u16string target, separator, text, expected;
  } cases[] = {
      {u"", u" ", u"PARIS", u"PARIS"},           // empty target: the text only
      {u"RUE", u" ", u"", u"RUE "},              // empty text: the separator still
      {u"RUE", u"", u"BLANCHE", u"RUEBLANCHE"},  // no separator
      {u"RUE", u", ", u"BLANCHE", u"RUE, BLANCHE"},
      {u"", u"", u"", u""},
  };
  for (const Case& c : cases) {
    UniString target = Text(c.target);
    AppendWithSeparator(target, Text(c.separator), Text(c.text));
    EXPECT_EQ(U(target), c.expected);
  }
}

TEST(InputLoaderTextTest, BlankStringAndJoiningPieces) {
  UniString blank = Text(u"XYZ");
  // The old content is replaced, and the result is one blank, not an empty string.
  MakeBlankString(blank);
  EXPECT_EQ(U(blank), u" ");

  UniString line;
  JoinWithBlank(line, Text(u""));
  EXPECT_TRUE(line.IsEmpty());
  // The empty piece after RUE must leave no second blank before DE LA PAIX.
  JoinWithBlank(line, Text(u"RUE"));
  JoinWithBlank(line, Text(u""));
  JoinWithBlank(line, Text(u"DE LA PAIX"));
  EXPECT_EQ(U(line), u"RUE DE LA PAIX");
}

}  // namespace
}  // namespace QV
