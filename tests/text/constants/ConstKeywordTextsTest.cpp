// ConstKeywordTexts: the 672 members once built, by index, and their
// storage.

#include "text/constants/ConstKeywordTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

namespace Pos = KeywordTextPos;

using UniStringTesting::Text;

// Runs each test on a freshly built set of texts: SetUp constructs the members in place and
// TearDown destroys them with an explicit call. One test walks the whole index range against
// kKeywordTextTable and looks at storage too. The other pins chosen indexes to literals written
// here, so a changed table entry that the first test would accept can still show.
class ConstKeywordTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before Construct so that the later comparison covers the building alone; the holder
    // object already exists by then.
    usedBefore = ZBRL::GetDefaultAllocator()->GetUsed();
    texts->Construct();
  }
  void TearDown() override { texts->Destroy(); }

  std::unique_ptr<ConstKeywordTexts> texts = std::make_unique<ConstKeywordTexts>();
  std::uint64_t usedBefore = 0;
};

TEST_F(ConstKeywordTextsTest, EveryMemberHoldsItsLiteralInline) {
  for (std::size_t i = 0; i < ConstKeywordTexts::kCount; ++i) {
    const ByteText& t = texts->At(i);
    ASSERT_EQ(Text(t), std::string(kKeywordTextTable[i].text)) << "member " << i;
    // The terminator lies just past the counted length; for the empty member 170 that is byte 0.
    EXPECT_EQ(t.GetText()[t.GetLength()], '\0') << "member " << i;
    EXPECT_EQ(t.GetFrontOffset(), 0u) << "member " << i;
    EXPECT_TRUE(t.UsesInlineBuffer()) << "member " << i;
    EXPECT_EQ(t.GetAllocator(), ZBRL::GetDefaultAllocator()) << "member " << i;
  }
  // Building took nothing from the default allocator.
  EXPECT_EQ(ZBRL::GetDefaultAllocator()->GetUsed(), usedBefore);
}

TEST_F(ConstKeywordTextsTest, MembersByIndex) {
  const struct {
    std::size_t index;
    std::string text;
  } cases[] = {
      {504, "SEATTLE NAVAL SUPPORT ACTIVI"},
      {Pos::usSEATTLE_NAVAL_SUPPORT_ACTIVI, "SEATTLE NAVAL SUPPORT ACTIVI"},
      {170, ""},
      {9, "  "},
      {535, " "},
      {453, "R R "},
      {396, "\xA7"},
      {469, "REP\xDA" "BLICA"},
      {72, "C\\"},
      {2, "|"},
      {155, "EAST"},
      {369, "NORTH"},
      {526, "SOUTH"},
      {632, "WEST"},
      {568, "$"},
      {277, "ING"},
      {0, "|B_"},
      {671, "XIV"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(texts->At(c.index)), c.text) << "member " << c.index;
  }
  EXPECT_EQ(texts->At(504).GetLength(), 28u);
  // REP, the byte DA and BLICA make 3 + 1 + 5 = 9 bytes. The literal above is split because B is a
  // hexadecimal digit and would otherwise be read into the escape.
  EXPECT_EQ(texts->At(469).GetLength(), 9u);
  // Member 13 is a 10-byte upper-case domain name.
  const std::string firm = Text(texts->At(13));
  EXPECT_EQ(firm.size(), 10u);
  EXPECT_NE(firm.find('.'), std::string::npos);
  // Equal texts are distinct members.
  EXPECT_NE(&(*texts)[Pos::usEAST], &(*texts)[Pos::usEAST_2]);
  EXPECT_EQ(Text((*texts)[Pos::usEAST]), Text((*texts)[Pos::usEAST_2]));
}

}  // namespace
}  // namespace QV
