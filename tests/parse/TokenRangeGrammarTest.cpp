/*
 * Checks how ranges over a text remember grammar outcomes, narrow themselves to their uncovered
 * part and put origin flags on new tokens. Outcomes recorded through one range are kept with the
 * text, so a different range over the same span finds them again; the tests look them up through
 * freshly built ranges to prove that. The last test builds a second tokenizer from a parser to see
 * which settings it takes over.
 */
#include <gtest/gtest.h>

#include "parse/GeneralParser.h"
#include "parse/TokenRange.h"
#include "support/ParserTestSupport.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::Units;

TEST(TokenRangeGrammarTest, MemoAnswersTheFirstMatchingRecord) {
  ParserOnRegion p;
  TextSegment s = p.AddText(u"10 DOWNING STREET");
  TokenRange r = TokenRange::ConstructSub(s, 1, 2);
  // Hints and score have to be set before the success is recorded, because the record takes them
  // from the range: D_ST, weight 4 and score 90 come back in the hit below.
  r.AddHint(D_ST, 4);
  r.SetScore(1, 90, 0);
  r.RecordGrammarSuccess(StreetGrammar, 1, 100020, 2, 2);
  EXPECT_EQ(r.GetRuleId(), 100020);
  r.RecordGrammarFailure(StreetGrammar, 2, 2);
  TokenRange later = TokenRange::ConstructSub(s, 1, 2);
  later.AddHint(D_NR, 1);
  later.RecordGrammarSuccess(StreetGrammar, 1, 7, 2, 1);  // never answers: an earlier one does

  const GrammarMemoRecord hit = TokenRange::ConstructSub(s, 1, 2).LookupGrammarMemo(7, 1, 2);
  EXPECT_EQ(hit.valid, 1);
  EXPECT_EQ(hit.success, 1);
  EXPECT_EQ(hit.ruleId, 100020u);
  EXPECT_EQ(hit.score, 90);
  EXPECT_EQ(hit.hints, D_ST);
  EXPECT_EQ(hit.weight, 4);
  EXPECT_EQ(hit.grammar, StreetGrammar);
  EXPECT_EQ(hit.passValue, 2u);
  const GrammarMemoRecord failure = r.LookupGrammarMemo(StreetGrammar, 2, 2);
  // A remembered failure shows the same grammar 15 and score 100 as the empty record further down;
  // valid is what tells a known failure from no answer at all.
  EXPECT_EQ(failure.valid, 1);
  EXPECT_EQ(failure.success, 0);
  EXPECT_EQ(failure.grammar, 15);
  EXPECT_EQ(failure.score, 100);
  // Other depth, grammar or span: the empty record with the pass flags asked.
  for (const GrammarMemoRecord& none :
       {r.LookupGrammarMemo(StreetGrammar, 1, 3), r.LookupGrammarMemo(LocalityGrammar, 1, 2),
        TokenRange::ConstructSub(s, 0, 2).LookupGrammarMemo(StreetGrammar, 1, 2)}) {
    EXPECT_EQ(none.valid, 0);
    EXPECT_EQ(none.score, 100);
    EXPECT_EQ(none.passFlags, 1u);
    EXPECT_EQ(none.grammar, 15);
  }
  TokenRange applied = TokenRange::ConstructSub(s, 1, 2);
  applied.AddHint(C_PC, 9);
  // Hints are merged, while weight, score and rule are replaced: C_PC stays beside D_ST, but the
  // weight becomes 4 and not 9 + 4.
  applied.ApplyMemoRecord(hit);
  EXPECT_EQ(applied.GetHintMask(), D_ST | C_PC);
  EXPECT_EQ(applied.GetWeight(), 4);
  EXPECT_EQ(applied.GetScore(), 90);
  EXPECT_EQ(applied.GetRuleId(), 100020);
}

TEST(TokenRangeGrammarTest, BestMemoRecordIsTheLongestThenTheHighestScore) {
  ParserOnRegion p;
  TextSegment s = p.AddText(u"A B C D");
  auto record = [&](std::uint64_t start, std::uint64_t count, ElementHintMask hints,
                    std::int32_t score, std::int32_t rule) {
    TokenRange r = TokenRange::ConstructSub(s, start, count);
    r.AddHint(hints, 1);
    r.SetScore(1, score, 0);
    r.RecordGrammarSuccess(LocalityGrammar, 1, rule, 1, 1);
  };
  // With nothing recorded the answer has score 0, unlike the empty record of a keyed lookup, which
  // has score 100.
  EXPECT_EQ(s.FindBestMemoRecord().valid, 0);
  EXPECT_EQ(s.FindBestMemoRecord().score, 0);
  // Rule 1 covers one token, so its score of 99 loses to the 40 of rule 2, which covers two.
  record(0, 1, 0x80, 99, 1);
  record(1, 2, 0x80, 40, 2);
  record(2, 2, 0x80, 40, 3);   // same length, not higher: the earlier stays
  record(0, 3, D_NR, 100, 4);  // a house number alone never counts
  TokenRange f = TokenRange::ConstructSub(s, 0, 3);
  f.RecordGrammarFailure(LocalityGrammar, 1, 1);
  EXPECT_EQ(s.FindBestMemoRecord().ruleId, 2u);
  record(3, 1, 0x80, 100, 5);
  // Same span and grammar as rule 2. A keyed lookup would answer the earlier record, but the
  // search for the best one weighs both, and 41 beats 40.
  record(1, 2, 0x40, 41, 6);
  EXPECT_EQ(s.FindBestMemoRecord().ruleId, 6u);
  // Only spans starting inside the range.
  EXPECT_EQ(TokenRange::ConstructSub(s, 3, 1).FindBestMemoRecord().ruleId, 5u);
}

TEST(TokenRangeGrammarTest, NarrowToUncoveredIgnoresPartsOutsideTheRange) {
  ParserOnRegion p;
  TextSegment s = p.AddText(u"A B C D E F G");
  struct Case {
    std::uint64_t start, count;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> found;
    std::uint64_t wantStart, wantCount;
  };
  // In the third case tokens 1, 2, 4 and 5 are left over, and the range becomes the earlier run, 1
  // and 2. With 0+3 and 5+2 found, only 3 and 4 remain of 1 to 5.
  const Case cases[] = {
      {1, 5, {}, 1, 5},
      {1, 5, {{1, 2}}, 3, 3},
      {1, 5, {{3, 1}}, 1, 2},
      {1, 5, {{0, 3}, {5, 2}}, 3, 2},   // pieces reaching past both ends
      {1, 5, {{0, 7}}, 6, 0},           // all covered: empty at the old end
      {2, 2, {{5, 2}, {0, 1}}, 2, 2},   // pieces wholly outside mark nothing
      {2, 0, {{2, 1}}, 2, 0},
  };
  for (const Case& c : cases) {
    TokenRange r = TokenRange::ConstructSub(s, c.start, c.count);
    std::vector<TokenRange> values;
    for (auto [start, count] : c.found) values.push_back(TokenRange::ConstructSub(s, start, count));
    // Pointers are taken only once values is complete, since a growing vector may move its
    // elements and leave earlier pointers dangling.
    std::vector<const TokenRange*> pointers;
    for (const TokenRange& v : values) pointers.push_back(&v);
    // True comes back even when nothing is left, so a caller has to look at the count.
    EXPECT_TRUE(r.NarrowToUncovered(pointers));
    EXPECT_EQ(r.GetStart(), c.wantStart) << c.start << "+" << c.count;
    EXPECT_EQ(r.GetCount(), c.wantCount) << c.start << "+" << c.count;
  }
}

TEST(TokenRangeGrammarTest, OriginTextFlags) {
  using K = TokenRange::OriginText;
  struct Case {
    K kind;
    std::uint64_t number;
    std::uint32_t flag;
  };
  // A nonzero number picks the second flag of a street, organization or contact, as 512 in place
  // of 256; a locality keeps 32 with number 7.
  const Case cases[] = {
      {K::kFormattedLine, 0, 1},  {K::kRecipientLine, 0, 2},    {K::kDeliveryLine, 0, 4},
      {K::kLocalityLine, 0, 8},   {K::kLocality, 0, 32},        {K::kPostalCode, 0, 64},
      {K::kProvince, 0, 128},     {K::kStreet, 0, 256},         {K::kStreet, 7, 512},
      {K::kBuilding, 0, 1024},    {K::kSubBuilding, 0, 2048},   {K::kDeliveryService, 0, 4096},
      {K::kOrganization, 0, 8192}, {K::kOrganization, 4, 16384}, {K::kContact, 0, 32768},
      {K::kContact, 8, 65536},    {K::kLocality, 7, 32},
  };
  for (const Case& c : cases) EXPECT_EQ(TokenRange::OriginTextFlag(c.kind, c.number), c.flag);

  ParserOnRegion p;
  TokenRange r;
  r = TokenRange::ConstructWhole(p.parser->GetTokenizer());
  OriginRecord origin;
  r.AppendOriginText(K::kStreet, parsetesting::MakeText(u"MAIN ST"), 7, 3, origin);
  EXPECT_EQ(r.GetCount(), 2u);
  EXPECT_EQ(r.GetFirstToken().originFlags, 512u);
  EXPECT_EQ(r.GetFirstToken().originKind, 7u);
  EXPECT_EQ(r.GetFirstToken().originReference, 3u);
  EXPECT_EQ(p.parser->GetTokenizer().GetOriginFlagWord(), 513u);
}

TEST(TokenRangeGrammarTest, AppendToLastTokenAndTextStarts) {
  ParserOnRegion p;
  TextSegment s = p.AddText(u"MAIN ST");
  s.AppendToLastToken(parsetesting::MakeText(u"."));
  EXPECT_EQ(Units(s.GetLastToken().trailingSeparators), u".");
  EXPECT_EQ(Units(s.GetLastToken().normalizedTrailingSeparators), u".");
  TokenRange empty = TokenRange::ConstructSub(s, 0, 0);
  empty.AppendToLastToken(parsetesting::MakeText(u"X"));  // nothing to append to
  EXPECT_EQ(Units(s.GetFirstToken().trailingSeparators), u" ");

  Tokenizer& t = p.parser->GetTokenizer();
  // Starting a text without adding tokens still records its start, at the next free index 2, and
  // its flag 16.
  t.BeginText(16);
  EXPECT_EQ(t.GetTextStartToken(1), 2u);
  EXPECT_EQ(t.GetOriginFlagWord() & 16u, 16u);
  EXPECT_EQ(&t.GetTokenWithCache(1), &t.GetToken(1));
  EXPECT_EQ(&t.GetTokenWithCache(2), &EmptyTokenEntry());
}

TEST(TokenRangeGrammarTest, ShortLivedTokenizerOfTheParser) {
  for (std::int32_t delimiter : {0, 4}) {
    ParserOnRegion p(57);
    // Set before the tokenizer is built, since it takes the delimiter over in its constructor;
    // with 4 the tab is left out of its separators.
    p.parser->SetFormatDelimiter(delimiter);
    Tokenizer t(*p.parser);
    EXPECT_EQ(t.GetParser(), p.parser.get());
    EXPECT_EQ(t.GetCountryIndex(), 57);
    EXPECT_EQ(t.GetAllocator(), p.parser->GetAllocator());
    EXPECT_EQ(t.GetSeparatorSet().FindChar(u'\t', 0) >= 0, delimiter != 4) << delimiter;
  }
  ParserOnRegion p;
  EXPECT_EQ(p.parser->GetTokenizer().GetParser(), p.parser.get());
}

}  // namespace
}  // namespace QV
