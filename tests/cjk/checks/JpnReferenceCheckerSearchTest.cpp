// Tests of the Japanese reference checker's search of a text against the
// reference: the longest leading part inside the window, the established
// district text, the one-character trim after a postal-code match, and the
// suffix searches of sub-districts and streets.

#include <gtest/gtest.h>

#include <string>

#include "cjk/checks/JpnReferenceChecker.h"
#include "cjk/checks/SearchWindow.h"
#include "tests/cjk/checks/JpnReferenceCheckerFixture.h"

namespace QV {
namespace {

// Gives the searches a window built from the text itself, which single tests then narrow or
// preset.
class JpnReferenceCheckerSearchTest : public Testing::JpnReferenceCheckerFixture {
 protected:
  // A window over the whole text.
  static SearchWindow Over(const UniString& text) {
    SearchWindow w;
    w.SetFromText(text);
    return w;
  }
};

TEST_F(JpnReferenceCheckerSearchTest, LongestLeadingPartInsideTheWindow) {
  writer.AddName(2, AreaKey(u"東日本橋"), {1});
  writer.AddName(2, AreaKey(u"東日"), {2});
  JpnReferenceChecker& c = Make();
  const UniString text = Text(u"東日本橋一番");
  SearchWindow whole = Over(text);
  // The argument 8 searches the names written with AddName(2). «東日本橋» and «東日» both lead the text;
  // the longer wins with end 4, leaving «一番».
  EXPECT_TRUE(c.SearchReference(text, 8, whole));
  EXPECT_EQ(whole.GetMatchStart(), 0);
  EXPECT_EQ(whole.GetMatchEnd(), 4);

  SearchWindow first3 = Over(text);
  // The narrowed window has no room for the four characters of «東日本橋», so the search falls back to
  // «東日», ending at 2.
  first3.SetWindow(0, 2);
  EXPECT_TRUE(c.SearchReference(text, 8, first3));
  EXPECT_EQ(first3.GetMatchEnd(), 2);

  // Nothing of the text: the match end is -1, its start kept.
  const UniString other = Text(u"西新宿");
  SearchWindow miss = Over(other);
  // Preset to values other than the defaults, so that a kept start of 1 can be told from one reset
  // to 0.
  miss.SetMatch(1, 2);
  EXPECT_FALSE(c.SearchReference(other, 8, miss));
  EXPECT_EQ(miss.GetMatchEnd(), -1);
  EXPECT_EQ(miss.GetMatchStart(), 1);
}

TEST_F(JpnReferenceCheckerSearchTest, TextStartingWithTheEstablishedDistrictIsNotSearched) {
  writer.AddName(2, AreaKey(u"本町"), {1});
  JpnReferenceChecker& c = Make();
  const UniString text = Text(u"本町三丁目");
  c.DistrictText = Text(u"本町");
  SearchWindow w = Over(text);
  EXPECT_FALSE(c.SearchReference(text, 8, w));
  // The count shows that the search stopped before any lookup, rather than looking up «本町» and
  // rejecting it.
  EXPECT_EQ(c.LookupCount(), 0u);
  // With another district set, the same text and window match, so the established district alone
  // had prevented the search.
  c.DistrictText = Text(u"北町");
  EXPECT_TRUE(c.SearchReference(text, 8, w));
  EXPECT_GT(c.LookupCount(), 0u);
}

TEST_F(JpnReferenceCheckerSearchTest, TrimAfterAPostalCodeMatchShortensOnlyMatchesAboveTwo) {
  writer.AddName(2, AreaKey(u"日本橋本町"), {1});
  writer.AddName(2, AreaKey(u"本町"), {2});
  JpnReferenceChecker& c = Make();
  struct Case {
    std::u16string text;
    std::int32_t end;
    // Whether the trim is still pending afterwards. «日本橋本町» is cut from 5 to 4 and uses it up;
    // «本町», with only 2 characters, is left whole and the trim waits for a later match.
    bool trimLeft;
  };
  const Case cases[] = {{u"日本橋本町", 4, false}, {u"本町", 2, true}};
  for (const Case& k : cases) {
    // Set for each case, because a shortened match clears it.
    c.TrimNextMatch = true;
    const UniString text = Text(k.text);
    SearchWindow w = Over(text);
    EXPECT_TRUE(c.SearchReference(text, 8, w));
    EXPECT_EQ(w.GetMatchEnd(), k.end) << k.end;
    EXPECT_EQ(c.TrimNextMatch, k.trimLeft) << k.end;
  }
}

TEST_F(JpnReferenceCheckerSearchTest, SubDistrictEndingInMachiIsShortenedFromTheFrontOnlyInSuffixSearch) {
  const std::uint32_t id = AddArea("市", "区", "本町");
  writer.AddName(1, AreaKey(u"市"), {id});
  writer.AddName(3, AreaKey(u"本町"), {id});
  Make();
  const UniString text = Text(u"北本町");
  for (bool suffix : {false, true}) {
    // A new checker for each setting, so the loaded kind, the confirmed locality and the suffix
    // flag all have to be set again.
    JpnReferenceChecker& c = Renew();
    ASSERT_TRUE(LoadKind(u"市", 1));
    c.LocalityConfirmed = true;
    c.SuffixSearch = suffix;
    SearchWindow w = Over(text);
    // No known name leads «北本町». With the suffix search on, dropping «北» finds «本町» at 1 to 3;
    // with it off, the start stays 0 and the end becomes -1.
    EXPECT_EQ(c.SearchReference(text, 9, w), suffix);
    EXPECT_EQ(w.GetMatchStart(), suffix ? 1 : 0);
    EXPECT_EQ(w.GetMatchEnd(), suffix ? 3 : -1);
  }
}

TEST_F(JpnReferenceCheckerSearchTest, StreetSuffixSearchSkipsCandidatesWithChomeOrDigits) {
  const std::uint32_t area = AddArea("市", "区", "町");
  writer.AddName(3, AreaKey(u"町"), {area});
  writer.AddStreet(area, StreetKey(u"中通"), {AddStreetRecord("中通")});
  // Written to the reference so that the miss for «北三丁目» is not merely due to an absent street.
  writer.AddStreet(area, StreetKey(u"３丁目"), {AddStreetRecord("３丁目")});
  Make();
  struct Case {
    std::u16string text;
    bool found;
    std::int32_t start;
  };
  // «中通» is found at 1 in «北中通», but not in «1北中通», where the text has a digit. The start of the
  // rows that find nothing is not compared.
  const Case cases[] = {{u"北中通", true, 1}, {u"北三丁目", false, 0}, {u"1北中通", false, 0}};
  for (const Case& k : cases) {
    JpnReferenceChecker& c = Renew();
    ASSERT_TRUE(LoadKind(u"町", 3));
    c.SuffixSearch = true;
    const UniString text = Text(k.text);
    SearchWindow w = Over(text);
    EXPECT_EQ(c.SearchReference(text, 10, w), k.found) << Testing::Narrow(text);
    if (k.found) {
      EXPECT_EQ(w.GetMatchStart(), k.start);
      // The street found has to run to the end of the text, here 3.
      EXPECT_EQ(w.GetMatchEnd(), static_cast<std::int32_t>(text.GetCharLength()));
    }
  }
}

}  // namespace
}  // namespace QV
