// Tests of the Japanese reference checker's combination matching and
// re-cuts: how the tokens of a run are re-cut so that a confirmed
// district, sub-district or street lies in one token of its class (texts,
// inserted tokens, marks, end position, positions), which positions a
// re-cut consumes, and the order of searches and retries over a small
// Japanese reference file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/checks/JpnReferenceChecker.h"
#include "cjk/checks/SearchWindow.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "support/cjk/TokenListBuilder.h"
#include "tests/cjk/checks/JpnReferenceCheckerFixture.h"

namespace QV {
namespace {

using Testing::Utf8Text;

// Input for Build: a token class and UTF-8 text. No position is given, because Build derives it
// from the order of the tokens.
struct Token {
  std::int32_t tokenClass;
  const char* text;
};

// Appends the tokens one after another on line 0, each its text's length.
void Build(ParseItemList& list, const std::vector<Token>& tokens) {
  std::int32_t begin = 0;
  for (const Token& t : tokens) {
    // Counted in characters, not bytes, since spans and match offsets are in characters: «本町三»
    // counts 3, although it takes nine bytes in UTF-8.
    const std::int32_t n = static_cast<std::int32_t>(
        UniString::ConstructFromText(t.text, kCharsetUtf8).GetCharLength());
    // The start runs on across the tokens, so «本町三» and «丁目五» get starts 0 and 3.
    MatchInfo info = Testing::Span(begin, n);
    info.group = 0;
    Testing::AddToken(list, t.tokenClass, t.text, info);
    begin += n;
  }
}

// Covers the classes named in the expected strings. A class without a case, such as
// TOKEN_CLASS_BLDG, comes out as "?", so an expectation that needs it needs a case here first.
const char* ClassName(std::int32_t c) {
  switch (c) {
    case TOKEN_CLASS_TRASH: return "TRASH";
    case TOKEN_CLASS_DLO: return "DLO";
    case TOKEN_CLASS_DDLO: return "DDLO";
    case TOKEN_CLASS_STREET: return "STREET";
    case TOKEN_CLASS_NR1: return "NR1";
    case TOKEN_CLASS_REST: return "REST";
    default: return "?";
  }
}

// Each token as "CLASS text", "*" after a marked one, "=" and the class
// for storing when one is set; the match length checked against the text.
std::vector<std::string> Describe(const ParseItemList& list) {
  std::vector<std::string> out;
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    const CjkToken& t = list.TokenAt(i);
    // A token emptied by a re-cut keeps its class and the separating space, which is why the
    // expected strings hold two spaces, as in "DLO  *".
    std::string s = std::string(ClassName(t.GetTokenClass())) + " " + Utf8Text(t.GetText());
    if (t.IsMarked()) s += " *";
    if (t.GetAssignedClass() != 0) s += std::string(" =") + ClassName(t.GetAssignedClass());
    // A re-cut has to move the match length together with the text. The check is non-fatal, so a
    // mismatch is reported with the token's description and the remaining tokens are still listed.
    EXPECT_EQ(t.GetMatchInfo().GetLength(), static_cast<std::int32_t>(t.GetText().GetCharLength()))
        << s;
    out.push_back(s);
  }
  return out;
}

// Copies the array into a vector, which gtest can compare and print.
std::vector<std::int32_t> Entries(const ZBRL::IntArray& a) {
  std::vector<std::int32_t> out;
  for (std::uint64_t i = 0; i < a.Count(); ++i) out.push_back(a[i]);
  return out;
}

// Clears first, so one array can be refilled for each case. Append takes the address of the value.
void Fill(ZBRL::IntArray& a, const std::vector<std::int32_t>& values) {
  a.Clear();
  for (std::int32_t v : values) a.Append(&v);
}

// Selects which of the checker's three split methods a row calls.
enum class Member { kDistrict, kSubDistrict, kStreet };

// One row: the tokens and a match set by hand as input, then the expected return value, end
// position, token list and positions.
struct RecutCase {
  const char* what;
  Member member;
  std::vector<Token> tokens;
  std::vector<std::int32_t> positions;
  // Start and exclusive end of the match, counted over the joined texts of only those tokens
  // listed in positions. With {1} for «北», «中町二», «5», the match 0 to 2 is «中町».
  std::int32_t matchStart;
  std::int32_t matchEnd;
  bool result;
  std::int32_t end;  // not checked for the street member
  std::vector<std::string> after;
  // An inserted token can gain an entry, turning {0} into {0, 1}, but need not: the STREET placed
  // behind an emptied block token gets none.
  std::vector<std::int32_t> positionsAfter;
  bool modified = false;  // the list's mark: a REST copy was appended
};

// Calls the split methods directly with a prepared match, so the re-cuts are checked apart from
// any search of the reference.
TEST(JpnReferenceCheckerRecutTest, TokensAreRecutAtTheConfirmedBoundary) {
  // No row loses a character: what the match leaves over goes to a neighbour, an inserted token or
  // one appended at the end. The order can change, as when «北» of «北中町» ends up behind «中町». A new
  // row should keep to this.
  const RecutCase cases[] = {
      {"sub-district taking the block number's 丁目 from the street token",
       Member::kSubDistrict, {{TOKEN_CLASS_DDLO, "本町三"}, {TOKEN_CLASS_STREET, "丁目五"}}, {0, 1},
       0, 5, true, 1, {"DDLO 本町三丁目 *", "STREET 五 *"}, {0, 1}},
      {"sub-district ending inside its token, no street after it", Member::kSubDistrict,
       {{TOKEN_CLASS_DDLO, "中町二"}, {TOKEN_CLASS_NR1, "5"}}, {0}, 0, 2, true, 0,
       {"DDLO 中町 *", "STREET 二 *", "NR1 5"}, {0, 1}},
      {"sub-district ending inside its token, the street after it takes the rest",
       Member::kSubDistrict, {{TOKEN_CLASS_DDLO, "中町二"}, {TOKEN_CLASS_STREET, "通"}}, {0}, 0, 2,
       true, 0, {"DDLO 中町 *", "STREET 二通 *"}, {0}},
      {"sub-district ending inside its token after a street: no token inserted",
       Member::kSubDistrict,
       {{TOKEN_CLASS_STREET, "北"}, {TOKEN_CLASS_DDLO, "中町二"}, {TOKEN_CLASS_NR1, "5"}}, {1}, 0,
       2, true, 1, {"STREET 北", "DDLO 中町 *", "NR1 二5 *"}, {1}},
      {"sub-district match starting inside its token: the leading part goes to the street",
       Member::kSubDistrict, {{TOKEN_CLASS_DDLO, "北中町"}, {TOKEN_CLASS_NR1, "5"}}, {0}, 1, 3, true,
       0, {"DDLO 中町 *", "STREET 北 *", "NR1 5"}, {0, 1}},
      {"sub-district ending before its token", Member::kSubDistrict,
       {{TOKEN_CLASS_DLO, "北本町"}, {TOKEN_CLASS_DDLO, "三丁目"}}, {0, 1}, 0, 2, true, 1,
       {"DLO  *", "DDLO 北本 *", "STREET 町三丁目 *"}, {0, 1, 2}},
      {"sub-district inside a street token, no block token", Member::kSubDistrict,
       {{TOKEN_CLASS_STREET, "本町三丁目"}}, {0}, 0, 2, true, 0,
       {"DDLO 本町 *", "STREET 三丁目 *"}, {0, 1}},
      {"sub-district written as a district", Member::kSubDistrict,
       {{TOKEN_CLASS_DLO, "本町"}, {TOKEN_CLASS_NR1, "3"}}, {0}, 0, 2, true, 0,
       {"DLO  *", "DDLO 本町 *", "NR1 3 *"}, {0}},
      {"sub-district written as a district, its rest appended as REST", Member::kSubDistrict,
       {{TOKEN_CLASS_DLO, "本町一"}}, {0}, 0, 2, true, 0, {"DLO  *", "DDLO 本町 *", "REST 一 *"},
       {0}, true},
      {"district ending inside its token before the block token", Member::kDistrict,
       {{TOKEN_CLASS_DLO, "中央区銀座"}, {TOKEN_CLASS_DDLO, "一丁目"}}, {0, 1}, 0, 3, true, 0,
       {"DLO 中央区 * =DLO", "DDLO 銀座一丁目 *"}, {0, 1}},
      {"district over the first two characters of a block token", Member::kDistrict,
       {{TOKEN_CLASS_DDLO, "本町三丁目"}}, {0}, 0, 2, true, 0,
       {"DLO 本町 * =DLO", "DDLO 三丁目 *"}, {0, 1}},
      {"street after two unmatched characters of its token", Member::kStreet,
       {{TOKEN_CLASS_STREET, "北区中通"}, {TOKEN_CLASS_NR1, "5"}}, {0}, 2, 4, true, 0,
       {"STREET 中通 *", "NR1 5", "TRASH 北区 =TRASH"}, {0}},
      {"street ending inside a block token, no street token", Member::kStreet,
       {{TOKEN_CLASS_DDLO, "中通三"}}, {0}, 0, 2, true, 0,
       {"DDLO  *", "STREET 中通 *", "REST 三"}, {0}, true},
      {"a match start of -1 counts as 0, the number stays", Member::kStreet,
       {{TOKEN_CLASS_STREET, "中通"}, {TOKEN_CLASS_NR1, "5"}}, {0, 1}, -1, 2, true, 0,
       {"STREET 中通 *", "NR1 5"}, {0, 1}},
      {"no characters matched", Member::kSubDistrict,
       {{TOKEN_CLASS_DDLO, "本町"}, {TOKEN_CLASS_STREET, "通"}}, {0, 1}, 0, 0, false, -1,
       {"DDLO 本町", "STREET 通"}, {0, 1}},
  };
  for (const RecutCase& k : cases) {
    // Heap, list and record are new for each row, so nothing a re-cut leaves behind reaches the
    // next one. The heap is declared first and therefore destroyed last.
    ZBRL::HeapManager heap{1u << 20, "Recut"};
    ParseItemList tokens(&heap, &heap);
    MachineRecord record(&heap, &tokens, &heap);
    Build(tokens, k.tokens);
    ZBRL::IntArray positions(&heap, 1);
    Fill(positions, k.positions);
    JpnReferenceChecker checker(&heap, nullptr, 110, nullptr);
    SearchWindow window;
    // Wider than the joined text of any row; the longest, «中央区銀座一丁目», has eight characters.
    window.SetWindow(0, 20);
    window.SetMatch(k.matchStart, k.matchEnd);
    // Set for the empty match 0 to 0 as well, so the false result expected there does not come
    // from an unset flag.
    window.SetMatched(true);
    UniString text(&heap);
    // No row expects -2, so a split method that leaves end unwritten is noticed. The row without
    // matched characters expects -1.
    std::int32_t end = -2;
    bool result = false;
    switch (k.member) {
      case Member::kDistrict:
        result = checker.SplitAtDistrict(window, positions, record, end);
        break;
      case Member::kSubDistrict:
        result = checker.SplitAtSubDistrict(window, positions, record, end);
        break;
      case Member::kStreet:
        result = checker.SplitAtStreet(window, positions, text, record);
        // SplitAtStreet has no end argument. Taking over the expected value lets the shared
        // comparison below hold for street rows.
        end = k.end;
        break;
    }
    EXPECT_EQ(result, k.result) << k.what;
    EXPECT_EQ(end, k.end) << k.what;
    EXPECT_EQ(Describe(tokens), k.after) << k.what;
    EXPECT_EQ(Entries(positions), k.positionsAfter) << k.what;
    // Only the two rows that append a REST token expect the mark. The TRASH token appended for
    // «北区» leaves it unset.
    EXPECT_EQ(tokens.GetMark(), k.modified) << k.what;
    tokens.Clear();
    record.Destroy();
  }
}

// The original boundary lies after three characters. A match ending at 5 takes two more, «丁目», and
// the old text «本町三» is kept as second text; one ending at 6 takes three more, and the second text
// stays empty.
TEST(JpnReferenceCheckerRecutTest, SubDistrictKeepsItsTextBeforeTheCutWhenItTakesAtMostTwoMore) {
  ZBRL::HeapManager heap{1u << 20, "Recut"};
  ParseItemList tokens(&heap, &heap);
  MachineRecord record(&heap, &tokens, &heap);
  Build(tokens, {{TOKEN_CLASS_DDLO, "本町三"}, {TOKEN_CLASS_STREET, "丁目五"}});
  ZBRL::IntArray positions(&heap, 1);
  JpnReferenceChecker checker(&heap, nullptr, 110, nullptr);
  for (std::int32_t matchEnd : {5, 6}) {
    // Refilled on each pass, because a re-cut may change the entries.
    Fill(positions, {0, 1});
    SearchWindow window;
    window.SetFromText(UniString::ConstructFromText("本町三丁目五", kCharsetUtf8));
    window.SetMatch(0, matchEnd);
    std::int32_t end = -1;
    checker.SplitAtSubDistrict(window, positions, record, end);
    EXPECT_EQ(Utf8Text(tokens.TokenAt(0).GetSecondText()), matchEnd == 5 ? "本町三" : "")
        << matchEnd;
    // The re-cut has altered both tokens, so the list is built anew for the next match end. The
    // list left after the last pass is cleared below the loop.
    tokens.Clear();
    Build(tokens, {{TOKEN_CLASS_DDLO, "本町三"}, {TOKEN_CLASS_STREET, "丁目五"}});
  }
  tokens.Clear();
  record.Destroy();
}

// One token list serves all cases; only the positions are refilled. They start as 0 to 4, so
// dropping up to index 1 removes 0 and 1, while keeping the sub-district removes 0 alone.
TEST(JpnReferenceCheckerRecutTest, ConsumedPositionsDropUpToTheEndTokenUnlessItStaysACandidate) {
  ZBRL::HeapManager heap{1u << 20, "Recut"};
  ParseItemList tokens(&heap, &heap);
  Build(tokens, {{TOKEN_CLASS_DLO, "北区"},
                 {TOKEN_CLASS_DDLO, "本町"},
                 {TOKEN_CLASS_STREET, "中通"},
                 {TOKEN_CLASS_NR1, "3"},
                 {TOKEN_CLASS_BLDG, "ビル"}});
  // The row with index 3 depends on this mark: it expects the number's own entry to stay.
  tokens.HandleAt(3).token->SetMarked(true);
  struct Case {
    std::int32_t index;
    bool streetConsumed;
    bool keepSubDistrict;
    std::vector<std::int32_t> after;
  };
  const Case cases[] = {
      {0, false, false, {1, 2, 3, 4}},  // DLO consumed with its entry
      {1, false, false, {2, 3, 4}},
      {1, false, true, {1, 2, 3, 4}},   // the sub-district kept for its own re-cut
      {2, false, false, {2, 3, 4}},     // a street with text stays
      {2, true, false, {3, 4}},         // unless the street was consumed
      {3, true, false, {3, 4}},         // a marked number stays
      {4, false, false, {4}},           // a building with text stays
      {-1, false, false, {}},           // no entry: nothing stays
      {9, false, false, {}},
  };
  for (const Case& c : cases) {
    ZBRL::IntArray positions(&heap, 1);
    Fill(positions, {0, 1, 2, 3, 4});
    JpnReferenceChecker::DropConsumedPositions(positions, c.index, tokens, c.streetConsumed,
                                               c.keepSubDistrict);
    EXPECT_EQ(Entries(positions), c.after) << c.index << " " << c.streetConsumed;
  }
  tokens.Clear();
}

// ---- Matching a combination against the reference ----

class JpnReferenceCheckerMatchingTest : public Testing::JpnReferenceCheckerFixture {
 protected:
  // Both were built on the fixture's tables, so they are emptied while those still exist, the list
  // before the record that refers to it.
  void TearDown() override {
    tokens.Clear();
    record.Destroy();
  }
  // Replaces the positions and runs one combination. The flag goes to the checker unchanged; the
  // test with «北本郷中通» shows a case that succeeds only when it is set.
  bool Match(const std::vector<std::int32_t>& at, bool flag = false) {
    Fill(positions, at);
    return checker->MatchCombination(record, positions, work, flag);
  }

  // Declared before the record, which is constructed with this list's address.
  ParseItemList tokens{&tables, &tables};
  MachineRecord record{&tables, &tokens, &tables};
  ZBRL::IntArray positions{&tables, 1};
  UniString work{&tables};
};

// The joined text is «日本橋本町三丁目». The tokens part after four characters but the district ends after
// three, so «本» has to move into the block token before the sub-district can match as a whole.
TEST_F(JpnReferenceCheckerMatchingTest, DistrictThenSubDistrictAreCutOutOfTheJoinedText) {
  writer.AddName(2, AreaKey(u"日本橋"), {1});
  const std::uint32_t id = AddArea("中央区", "日本橋", "本町三丁目");
  writer.AddName(3, AreaKey(u"本町三丁目"), {id});
  Make();
  Build(tokens, {{TOKEN_CLASS_DLO, "日本橋本"}, {TOKEN_CLASS_DDLO, "町三丁目"}});
  EXPECT_TRUE(Match({0, 1}));
  // Only the district carries a class for storing. The empty marked STREET is a token added after
  // the sub-district, which used up the rest of the text.
  EXPECT_EQ(Describe(tokens),
            (std::vector<std::string>{"DLO 日本橋 * =DLO", "DDLO 本町三丁目 *", "STREET  *"}));
  EXPECT_FALSE(checker->SecondPass);
}

// «中央» is the only name written, so «銀座» cannot be confirmed after it. The call fails, asks for a
// second pass and leaves both tokens uncut and unmarked.
TEST_F(JpnReferenceCheckerMatchingTest, DistrictWithoutASubDistrictAfterItIsDroppedForASecondPass) {
  writer.AddName(2, AreaKey(u"中央"), {1});
  Make();
  Build(tokens, {{TOKEN_CLASS_DLO, "中央"}, {TOKEN_CLASS_DDLO, "銀座"}});
  EXPECT_FALSE(Match({0, 1}));
  EXPECT_TRUE(checker->SecondPass);
  EXPECT_EQ(Describe(tokens), (std::vector<std::string>{"DLO 中央", "DDLO 銀座"}));
}

TEST_F(JpnReferenceCheckerMatchingTest, SubDistrictAloneOverTheTextIsRetriedShorterForAStreet) {
  // «中町二» is a sub-district of its own; «中町» with the street «二»
  // after it is what the retry finds.
  const std::uint32_t whole = AddArea("市", "区", "中町二");
  const std::uint32_t shorter = AddArea("市", "区", "中町");
  writer.AddName(1, AreaKey(u"市"), {whole, shorter});
  writer.AddName(3, AreaKey(u"中町二"), {whole});
  writer.AddName(3, AreaKey(u"中町"), {shorter});
  // The street belongs to the shorter area only, so «二» can be confirmed only once «中町» has been
  // chosen.
  writer.AddStreet(shorter, StreetKey(u"二"), {AddStreetRecord("二")});
  Make();
  // Fatal on failure, since the searches below depend on the loaded areas.
  ASSERT_TRUE(LoadKind(u"市", 1));
  checker->LocalityConfirmed = true;
  Build(tokens, {{TOKEN_CLASS_DDLO, "中町二"}});
  // The first match, 0 to 3, leaves no text for a street. The retry ends at 2, and «二» from 2 to 3
  // is then found as the street.
  EXPECT_TRUE(Match({0}));
  EXPECT_TRUE(checker->SecondPass);
  // The street token ends the run: an empty number token follows it.
  EXPECT_EQ(Describe(tokens),
            (std::vector<std::string>{"DDLO 中町 *", "STREET 二 *", "NR1  *"}));
}

TEST_F(JpnReferenceCheckerMatchingTest, ThirdTryIsKeptOnlyWhenItsStreetReachesPastTheFirstSubDistrict) {
  // Sub-districts «桜木花道», «桜木花» and «桜木»; only after «桜木» does a
  // street follow: «花道場» (past the first sub-district's end) or «花道»
  // (not past it).
  struct Case {
    // In «桜木花道場» the first sub-district ends at 4. From 2, «花道場» reaches 5, so the third try is
    // kept; «花道» reaches only 4, so the first sub-district returns and «場» is left to the street
    // token.
    const char* street;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"花道場", {"DDLO 桜木 *", "STREET 花道場 *", "NR1  *"}},
      {"花道", {"DDLO 桜木花道 *", "STREET 場 *"}},
  };
  int n = 0;
  for (const Case& k : cases) {
    // Starts an empty reference, so the areas and street of the previous case are gone.
    writer = Testing::JapaneseReferenceWriter();
    std::vector<std::uint32_t> all;
    std::uint32_t shortest = 0;
    // Longest name first: after the loop, shortest holds the id of «桜木», the area the street is
    // added to. Another order would attach the street elsewhere.
    for (const char16_t* name : {u"桜木花道", u"桜木花", u"桜木"}) {
      const std::uint32_t id = AddArea("市", "区", Testing::Utf8Text(Text(name)));
      writer.AddName(3, AreaKey(name), {id});
      all.push_back(id);
      shortest = id;
    }
    writer.AddName(1, AreaKey(u"市"), all);
    writer.AddStreet(shortest, StreetKey(Units(Utf8(k.street))), {AddStreetRecord(k.street)});
    // The counter gives each case a reference file name of its own, JPNZ1.MD and then JPNZ2.MD.
    Make("JPNZ" + std::to_string(++n) + ".MD");
    ASSERT_TRUE(LoadKind(u"市", 1));
    checker->LocalityConfirmed = true;
    tokens.Clear();
    Build(tokens, {{TOKEN_CLASS_DDLO, "桜木花道場"}});
    EXPECT_TRUE(Match({0})) << k.street;
    EXPECT_EQ(Describe(tokens), k.after) << k.street;
  }
}

TEST_F(JpnReferenceCheckerMatchingTest, SubDistrictEndsWhereAStreetFoundAfterItBegins) {
  // No sub-district is known; the suffix search finds the street «中通» at
  // the end of the block token, and the block is taken to end before it.
  const std::uint32_t area = AddArea("市", "区", "町");
  writer.AddName(3, AreaKey(u"町"), {area});
  writer.AddStreet(area, StreetKey(u"中通"), {AddStreetRecord("中通")});
  Make();
  ASSERT_TRUE(LoadKind(u"町", 3));
  Build(tokens, {{TOKEN_CLASS_DDLO, "北本郷中通"}});
  // Without the flag the street inside the block token is not found, and the tokens stay as built.
  // The second half relies on this, as it reuses them.
  EXPECT_FALSE(Match({0}, false));
  EXPECT_EQ(Describe(tokens), (std::vector<std::string>{"DDLO 北本郷中通"}));
  // Starts again with a new checker state, so the kind has to be loaded again before matching.
  Renew();
  ASSERT_TRUE(LoadKind(u"町", 3));
  EXPECT_TRUE(Match({0}, true));
  // «中通» covers 3 to 5 of the block token, so the block keeps 0 to 3, «北本郷», although the
  // reference does not hold that name.
  EXPECT_EQ(Describe(tokens),
            (std::vector<std::string>{"DDLO 北本郷 *", "STREET 中通 *", "NR1  *"}));
}

TEST_F(JpnReferenceCheckerMatchingTest, StreetBeforeTheBlockIsCutFirstAndConsumesTheRun) {
  const std::uint32_t area = AddArea("市", "区", "町");
  writer.AddName(3, AreaKey(u"町"), {area});
  // «本町» is a known name, and the re-cut does produce it as block text. It still stays unmarked,
  // because the call ends once the street is cut.
  writer.AddName(3, AreaKey(u"本町"), {area});
  writer.AddStreet(area, StreetKey(u"中通"), {AddStreetRecord("中通")});
  Make();
  ASSERT_TRUE(LoadKind(u"町", 3));
  Build(tokens, {{TOKEN_CLASS_STREET, "中通本"}, {TOKEN_CLASS_DDLO, "町"}});
  const std::uint64_t before = checker->LookupCount();
  // The street takes 0 to 2 of «中通本», and «本» moves in front of «町». The result is false and no
  // position is left, even though a street was confirmed.
  EXPECT_FALSE(Match({0, 1}));
  EXPECT_EQ(Entries(positions), std::vector<std::int32_t>{});
  EXPECT_EQ(Describe(tokens), (std::vector<std::string>{"STREET 中通 *", "DDLO 本町"}));
  // Only the street was looked for: the other levels had an empty text.
  const std::uint64_t streetOnly = checker->LookupCount() - before;
  Renew();
  ASSERT_TRUE(LoadKind(u"町", 3));
  tokens.Clear();
  // The same characters with the classes swapped, so that the block token now comes before the
  // street token.
  Build(tokens, {{TOKEN_CLASS_DDLO, "中通本"}, {TOKEN_CLASS_STREET, "町"}});
  Match({0, 1});
  EXPECT_GT(checker->LookupCount(), streetOnly);
}

}  // namespace
}  // namespace QV
