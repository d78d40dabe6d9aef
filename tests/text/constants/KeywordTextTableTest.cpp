/*
 * Checks the keyword text table: its names, the bytes of its texts, and which texts occur more
 * than once. Members are addressed by index, and IndexOfText searches the other way, from text to
 * index. Equal texts at different indexes remain separate members, so the tests count members and
 * distinct texts separately. The last test works out how many distinct members are reached through
 * the word lists and by direct index.
 */
#include "text/constants/KeywordTextTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace QV {
namespace {

// There is no range check: i must be below kKeywordTextCount.
std::string_view TextAt(std::size_t i) { return kKeywordTextTable[i].text; }

// The index of the first member holding `text`, or -1.
int IndexOfText(std::string_view text) {
  for (std::size_t i = 0; i < kKeywordTextCount; ++i) {
    if (TextAt(i) == text) return static_cast<int>(i);
  }
  return -1;
}

TEST(KeywordTextTableTest, MembersAndNames) {
  EXPECT_EQ(std::size(kKeywordTextTable), 672u);
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < kKeywordTextCount; ++i) {
    const std::string_view n = kKeywordTextTable[i].name;
    // Must stop the test on failure, as substr(2) throws on a name shorter than two characters.
    ASSERT_GT(n.size(), 2u) << i;
    EXPECT_EQ(n.substr(0, 2), "us") << i;
    for (char c : n.substr(2)) {
      EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') << n;
    }
    EXPECT_TRUE(names.insert(n).second) << "duplicate name " << n;
    // This holds only while names are unique, since a second member of the same name could not be
    // found by it.
    EXPECT_EQ(FindKeywordTextPosition(n), static_cast<std::int32_t>(i)) << n;
  }
  EXPECT_EQ(KeywordTextPos::usEMPTY, 170);
  EXPECT_EQ(FindKeywordTextPosition("usEMPTY"), 170);
  EXPECT_EQ(FindKeywordTextPosition(""), -1);
  // "EAST" is a member's text, not a name, and the search looks at names.
  EXPECT_EQ(FindKeywordTextPosition("EAST"), -1);
}

// The first member of every group of ten, and the last member: a shifted or
// missing entry anywhere shows here.
TEST(KeywordTextTableTest, EveryTenthMember) {
  const struct {
    int index;
    std::string_view text;
  } rows[] = {
      {0, "|B_"},          {10, "ALT"},          {20, "ARAB"},
      {30, "BEACON HILL"}, {40, "BOSQUE"},       {50, "BUILDING"},
      {60, "CAMBRIDGE"},   {70, "CASA"},         {80, "CENTRAL"},
      {90, "CHAS"},        {100, "CIRS"},        {110, "COLINA"},
      {120, "CORNER"},     {130, "CRESCENTA"},   {140, "DEL"},
      {150, "DUWAMISH"},   {160, "EDWARDSPORT"}, {170, ""},
      {180, "FACTOR"},     {190, "FOREST PARK"}, {200, "G DELIV"},
      {210, "GATE"},       {220, "GEN DELIVER"}, {230, "GENERAL DELIVE"},
      {240, "GEORGETOWN"}, {250, "HACIENDA"},    {260, "HC RTE"},
      {270, "HOSP"},       {280, "IS"},          {290, "JARD"},
      {300, "KA"},         {310, "LK FOREST PARK"}, {320, "LOWER"},
      {330, "MIN"},        {340, "MT"},          {350, "NEW HAVEN"},
      {360, "NOGATE"},     {370, "NORTH CITY"},  {380, "NOVILLE"},
      {390, "OESTE"},      {400, "P O BOXX"},    {410, "PENTHOUSE"},
      {420, "PMB"},        {430, "POBOX"},       {440, "PROVINCE"},
      {450, "R D"},        {460, "RURAL"},       {470, "REPUBLIK"},
      {480, "ROBERT"},     {490, "RURAL FREE DELIVERY"}, {500, "SE"},
      {510, "SHOREWOOD"},  {520, "SOFIELDS"},    {530, "SOUTHBURY"},
      {540, "SPNGDALE"},   {550, "SPRINGER"},    {560, "ST RT"},
      {570, "SLIP"},       {580, "SUR"},         {590, "TIMES SQUARE"},
      {600, "UNIVERSITY"}, {610, "VEREDA"},      {620, "VOLKS"},
      {630, "WEDGWOOD"},   {640, "WILLIAMS"},    {650, "WMSTON"},
      {660, "I"},          {670, "XIII"},        {671, "XIV"},
  };
  for (const auto& r : rows) EXPECT_EQ(TextAt(r.index), r.text) << r.index;
}

// The members the tokenizer reads directly.
TEST(KeywordTextTableTest, DirectlyReadMembers) {
  // Indexes matter here, not just texts: "EAST" must be at 155 although 153 holds it too, and "|"
  // at 2 although 1 does.
  const struct {
    int index;
    std::string_view text;
  } rows[] = {
      {2, "|"},     {9, "  "},    {155, "EAST"}, {369, "NORTH"}, {526, "SOUTH"},
      {632, "WEST"}, {396, "\xA7"}, {568, "$"},  {151, "E"},     {342, "N"},
      {495, "S"},   {624, "W"},   {277, "ING"},  {170, ""},
  };
  for (const auto& r : rows) EXPECT_EQ(TextAt(r.index), r.text) << r.index;
}

TEST(KeywordTextTableTest, ExactBytes) {
  EXPECT_EQ(TextAt(535), " ");
  EXPECT_EQ(TextAt(453), "R R ");
  EXPECT_EQ(TextAt(72), "C\\");
  EXPECT_EQ(TextAt(136), "C/");
  EXPECT_EQ(TextAt(504), "SEATTLE NAVAL SUPPORT ACTIVI");
  EXPECT_EQ(TextAt(504).size(), 28u);
  EXPECT_EQ(TextAt(396).size(), 1u);
  ASSERT_EQ(TextAt(469).size(), 9u);
  // The literal is split because B is a hex digit: written in one piece, the escape would run on
  // as \xDAB.
  EXPECT_EQ(TextAt(469), "REP\xDA" "BLICA");
  EXPECT_EQ(static_cast<unsigned char>(TextAt(469)[3]), 0xDA);
  // Member 13: a 10-byte upper-case firm name in the form of a domain name.
  EXPECT_EQ(TextAt(13).size(), 10u);
  EXPECT_NE(TextAt(13).find('.'), std::string_view::npos);

  for (std::size_t i = 0; i < kKeywordTextCount; ++i) {
    const std::string_view t = TextAt(i);
    // Every text fits a ByteText's inline buffer with room to spare; 504 is the
    // one longest.
    if (i != 504) {
      EXPECT_LT(t.size(), 28u) << i;
    }
    for (std::size_t k = 0; k < t.size(); ++k) {
      const unsigned char c = static_cast<unsigned char>(t[k]);
      // Two bytes in the whole table lie outside ASCII: the single byte of member 396 and the
      // fourth byte of member 469.
      if ((i == 396 && k == 0) || (i == 469 && k == 3)) continue;
      EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << i;
      EXPECT_FALSE(c >= 'a' && c <= 'z') << i;
    }
  }
}

TEST(KeywordTextTableTest, RepeatedTextsAreSeparateMembers) {
  std::map<std::string_view, std::vector<int>> byText;
  for (std::size_t i = 0; i < kKeywordTextCount; ++i) {
    // Indexes are added in rising order, so the vectors can be compared directly with the sorted
    // ones expected below.
    byText[TextAt(i)].push_back(static_cast<int>(i));
  }
  // 672 members less 9 repeats: three extra for "|", and one each for the six other repeated
  // texts.
  EXPECT_EQ(byText.size(), 663u);
  std::map<std::string_view, std::vector<int>> repeated;
  for (const auto& [text, at] : byText) {
    if (at.size() > 1) repeated[text] = at;
  }
  const std::map<std::string_view, std::vector<int>> expected = {
      {"|", {1, 2, 414, 508}}, {"|L_", {3, 4}},   {"|R_", {6, 7}},     {"COLINA", {102, 110}},
      {"EAST", {153, 155}},    {"-", {274, 331}}, {"RURAL", {460, 489}},
  };
  EXPECT_EQ(repeated, expected);
}

// Every text of the member lists that the tokenizer's word sets keep is a
// member.
TEST(KeywordTextTableTest, MemberListTextsArePresent) {
  const std::vector<std::vector<std::string_view>> lists = {
      {"AVE", "AVENIDA", "CLL", "CALLE", "CMT", "CAMINITO", "CAM", "CAMINO", "CER", "CERRADA",
       "CIR", "CIRCULO", "ENT", "ENTRADA", "PSO", "PASEO", "PLA", "PLACITA", "RCH", "RANCHO",
       "VER", "VEREDA", "VIS", "VISTA"},
      {"VD", "PK", "WAY", "TER", "BLVD", "TPKE", "CREEKK", "EXT"},
      {"CMNS", "COMMONS", "CMN", "COMMON"},
      {"BROADWAY", "CAMBRIGE", "CAMBRIDGE", "HIGHWAY", "KINGSMILL"},
      {"DEL", "RES", "EXT", "COND", "CARR", "CAS", "COOP", "CORP", "DEPT", "GEN DEL", "HOSP",
       "IND", "SEC", "TERR", "CIRS", "SITE"},
      {"#", "APT", "APTS", "APARTMENT", "BLDG", "BUILDING", "BSMT", "DEPT", "DEPARTMENT", "FL",
       "FRNT", "HANGER", "HNGR", "LOT", "LOWR", "LOWER", "LBBY", "PH", "PIER", "OFC", "OFFICE",
       "REAR", "RM", "STE", "SPC", "STOP", "SUITE", "SLIP", "SIDE", "TRLR", "TRAILER", "UNIT",
       "UPPER", "UPPR"},
  };
  // The lists hold 91 entries. "EXT" and "DEPT" each stand in two of them, and the set keeps one
  // index for a repeated text, so 89 members remain; the empty text makes 90.
  std::set<int> members;
  for (const auto& list : lists) {
    for (std::string_view t : list) {
      const int at = IndexOfText(t);
      EXPECT_GE(at, 0) << t;
      members.insert(at);
    }
  }
  members.insert(IndexOfText(""));
  EXPECT_EQ(IndexOfText(""), 170);
  // Together with the empty text they name 90 distinct members; with the 14
  // read directly, 103 members are read at all.
  EXPECT_EQ(members.size(), 90u);
  // Index 170 is already in the set through the empty text, so these 14 add 13 members: 90 + 13 =
  // 103. Index 155 is new, as "EAST" is in none of the lists.
  for (int direct : {2, 9, 155, 369, 526, 632, 396, 568, 151, 342, 495, 624, 277, 170}) {
    members.insert(direct);
  }
  EXPECT_EQ(members.size(), 103u);
}

}  // namespace
}  // namespace QV
