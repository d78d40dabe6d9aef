// UsStringConstants: the entries by number, their storage, the two pair
// lists, failure during construction and the program's instance.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "text/UniStringTestSupport.h"
#include "usa/UsGlobalConstants.h"
#include "usa/UsStringConstants.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// Checks a numbered table of string constants: the texts, where each is stored, how entries
// compare, and the order in which its word pairs are applied. The fixture constructs the table on
// its own allocator before each of its tests and destroys it afterwards; the last two tests use a
// separate table and the program's shared instance. Texts are compared through this helper, which
// goes by length and leaves the buffer alone for an empty entry, whose buffer is null.
std::string Text(const ByteString& s) {
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

class UsStringConstantsTest : public ::testing::Test {
 protected:
  void SetUp() override { m_constants->Construct(&m_allocator); }
  void TearDown() override { m_constants->Destroy(); }
  // Declared before the table so that it is destroyed after it; the entries keep a pointer to this
  // allocator.
  TestAllocator m_allocator;
  std::unique_ptr<UsStringConstants> m_constants = std::make_unique<UsStringConstants>();
};

TEST_F(UsStringConstantsTest, EntriesByNumber) {
  const UsStringConstants& k = *m_constants;
  const struct {
    std::size_t index;
    const char* text;
  } cases[] = {
      {0, "\r"},       {2, "\r\n"},      {3, " "},           {6, "\\"},
      {7, ""},         {20, "\""},       {22, "\xB4"},        {25, "\t"},
      {29, "|"},       {31, "&"},        {32, "  "},         {37, "# "},
      {38, "A"},       {54, "Y"},        {58, "NW"},          {59, "BOX"},
      {73, "NORTHWEST"}, {89, "GG"},     {93, "NN"},          {105, " ST NE"},
      {111, "C/-"},    {118, "PMB "},    {122, "\xA7"},       {128, "\xA7"},
      {129, "\xA4"},   {131, "\xB6"},    {136, "+"},          {140, "00000000"},
      {148, "0"},      {151, "ST"},      {157, "G"},          {160, "9999"},
      {176, "U1"},     {182, "GENERAL DELIVERY"}, {196, "USNS"}, {202, " LIMITED"},
      {203, "99"},     {204, "73"},      {230, "99"},         {231, "INT"},
      {233, "14"},     {238, " AND "},   {239, "FLUSHING"},   {283, "NA"},
      {284, "ATTENTION:"}, {297, "CO "}, {307, "STOP"},       {316, "CR"},
      {323, "_RD"},    {325, "XXXX"},
      // the pair lists: word at 326 + 2k, abbreviation after it
      {326, "SPRINGS"}, {327, "SPGS"},   {476, "PENINSULA"},  {477, "PNSL"},
      {478, "SPGS"},   {479, "SPG"},     {514, "SO "},        {515, "S "},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(k[c.index]), c.text) << c.index;
  EXPECT_EQ(Text(k[324]), std::string(53, ' '));
  // Entries 29, 119 and 134 are separate numbers with the same text, so equality goes by content.
  EXPECT_TRUE(k[29].Equals(k[119]));
  EXPECT_TRUE(k[29].Equals(k[134]));
}

TEST_F(UsStringConstantsTest, ValuesCompareByTextAndUtf8DoesNotMatch) {
  const UsStringConstants& k = *m_constants;
  EXPECT_TRUE(k[7].Equals(ByteString(&m_allocator)));
  EXPECT_TRUE(k[324].Equals(ByteString(&m_allocator, std::string(53, ' ').c_str())));
  // The table holds the single byte B4, while the UTF-8 form is the two bytes C2 B4, so the two
  // differ in length and content.
  EXPECT_FALSE(k[22].Equals(ByteString(&m_allocator, "\xC2\xB4")));
  EXPECT_FALSE(k[122].Equals(ByteString(&m_allocator, "\xC2\xA7")));
}

TEST_F(UsStringConstantsTest, StorageFollowsTheTextLength) {
  const UsStringConstants& k = *m_constants;
  std::size_t heap = 0;
  for (std::size_t i = 0; i < UsStringConstants::kCount; ++i) {
    const ByteString& e = k[i];
    ASSERT_EQ(e.GetAllocator(), &m_allocator) << i;
    // Length picks the storage: SPRINGS with 7 characters stays inline, FLUSHING with 8 goes to
    // the allocator.
    if (e.GetLength() == 0) {
      EXPECT_EQ(e.GetBuffer(), nullptr) << i;
    } else if (e.GetLength() <= 7) {
      EXPECT_TRUE(e.UsesInlineBuffer()) << i;
    } else {
      EXPECT_FALSE(e.UsesInlineBuffer()) << i;
      ++heap;
    }
  }
  // One block for each long entry and no others, so an extra or leaked allocation during Construct
  // shows up here.
  EXPECT_EQ(m_allocator.BlockCount(), heap);
}

TEST_F(UsStringConstantsTest, PairListsWalkInOrder) {
  const UsStringConstants& k = *m_constants;
  const WordAbbreviation* city = k.CityWordAbbreviations();
  // PARK at 15 runs before PARKDALE at 52, so the name is already PKDALE when the longer word is
  // tried.
  EXPECT_EQ(Text(city[15].m_bsWord), "PARK");
  EXPECT_EQ(Text(city[52].m_bsWord), "PARKDALE");
  // Applying the first list in order turns PARKDALE into PKDALE: "PARK"
  // comes first.
  ByteString name(&m_allocator, "PARKDALE");
  for (std::size_t i = 0; i < UsStringConstants::kCityPairCount; ++i) {
    name.Replace(city[i].m_bsWord, city[i].m_bsAbbreviation);
  }
  EXPECT_EQ(Text(name), "PKDALE");
  ByteString palm(&m_allocator, "PALM SPRINGS");
  for (std::size_t i = 0; i < UsStringConstants::kCityPairCount; ++i) {
    palm.Replace(city[i].m_bsWord, city[i].m_bsAbbreviation);
  }
  EXPECT_EQ(Text(palm), "PALM SPGS");
  // Entry 515 seen through the second list: 478 + 2 * 18 + 1.
  EXPECT_EQ(Text(k.ExtraCityWordAbbreviations()[18].m_bsAbbreviation), "S ");
}

TEST(UsStringConstantsBuildTest, RefusedAllocationUnbuildsEverything) {
  // Enough for some long texts, not for all of them.
  for (int allowed : {0, 3, 20}) {
    TestAllocator allocator;
    auto constants = std::make_unique<UsStringConstants>();
    int calls = 0;
    // Grants the first `allowed` requests and answers null from then on; with 3, the fourth call
    // fails. The counter is reached through a pointer because a local class cannot use the
    // enclosing function's local variables.
    struct Counting : TestAllocator {
      int* calls;
      int allowed;
      void* Allocate(std::uint64_t size) override {
        return (*calls)++ < allowed ? TestAllocator::Allocate(size) : nullptr;
      }
    } counting;
    counting.calls = &calls;
    counting.allowed = allowed;
    EXPECT_THROW(constants->Construct(&counting), ZBRL::Exception::OutOfMemoryException);
    // Destroy is not called here, so Construct itself must give back the blocks it got before the
    // exception leaves it.
    EXPECT_EQ(counting.BlockCount(), 0u) << allowed;
  }
}

TEST(UsStringConstantsBuildTest, TheProgramInstanceIsBuiltOnTheDefaultAllocator) {
  // No Construct call is needed: the accessor hands out a table that is already built.
  const UsStringConstants& k = GlobalConstants::UsStrings();
  EXPECT_EQ(Text(k[182]), "GENERAL DELIVERY");
  EXPECT_EQ(k[182].GetAllocator(), ZBRL::GetDefaultAllocator());
  EXPECT_EQ(Text(k[515]), "S ");
}

}  // namespace
}  // namespace QV
