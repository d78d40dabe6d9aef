// The order in which the Brazilian country rules are tried, the stops after
// a rule that answered true or retired its candidate, and the bounds of the
// rule tree.

#include <string>
#include <vector>

#include "tests/processors/countries/bra/BrazilianProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::BrazilianProcessorFixture;
using ProcessorTesting::OpenProcessorBRA;
using ProcessorTesting::Text;

// Records every rule the dispatcher tries; the rule named `stopAt` answers
// true, the one named `retireAt` retires the candidate and answers false.
class SpyProcessorBRA : public OpenProcessorBRA {
 public:
  using OpenProcessorBRA::OpenProcessorBRA;
  std::vector<std::string> tried;
  // Empty means that no rule stops the pass, because the names given to Try are all non-empty. The
  // same holds for retireAt.
  std::string stopAt;
  std::string retireAt;

  // The name is recorded before anything else, so the rule that stops the dispatcher is itself the
  // last entry of the list. Both comparisons are between a std::string and a C string and so
  // compare the text, not the pointer.
  bool Try(CandidateRecord& c, const char* name) {
    tried.emplace_back(name);
    if (retireAt == name) c.m_bActive = 0;
    return stopAt == name;
  }
  // This and the overrides below ignore the indices they get and change nothing but the active
  // flag, so later conditions of the dispatcher still see the candidate as the test filled it. The
  // override keyword matters: if a rule's signature changes, the build breaks here instead of the
  // real rule running unrecorded.
  bool SplitKilometreFromDeliveryService(CandidateRecord& c, std::uint64_t, std::uint64_t) override {
    return Try(c, "KmDelivery");
  }
  bool SplitKilometreFromStreet(CandidateRecord& c, std::uint64_t) override {
    return Try(c, "KmStreet");
  }
  bool StreetFromInputLine(CandidateRecord& c, std::uint64_t) override {
    return Try(c, "InputLine");
  }
  bool MergeHouseNumberIntoStreetName(CandidateRecord& c, std::uint64_t, std::uint64_t,
                                      bool) override {
    return Try(c, "MergeNumber");
  }
  bool MergeBlockIntoStreetName(CandidateRecord& c, std::uint64_t) override {
    return Try(c, "MergeBlock");
  }
  bool JoinStreetBuildingSubBuilding(CandidateRecord& c, std::uint64_t, std::uint64_t,
                                     std::uint64_t) override {
    return Try(c, "Join");
  }
  bool SplitSubBuildingWordFromStreetName(CandidateRecord& c, std::uint64_t) override {
    return Try(c, "SubBuildingWord");
  }
  bool SplitTrailingNumberFromStreetName(CandidateRecord& c, std::uint64_t) override {
    return Try(c, "TrailingNumber");
  }
  bool SplitNumberFromStreetName(CandidateRecord& c, std::uint64_t) override {
    return Try(c, "SplitNumber");
  }
  bool SplitBracketFromStreetName(CandidateRecord& c, std::uint64_t) override {
    return Try(c, "Bracket");
  }
  bool MergeLotIntoStreetName(CandidateRecord& c, std::uint64_t, std::uint64_t) override {
    return Try(c, "MergeLot");
  }
  bool MergeDependentLocalityIntoStreet(CandidateRecord& c, std::uint64_t,
                                        std::uint64_t) override {
    return Try(c, "MergeLocality");
  }
  bool MoveTrailingNumberFromAddInfo(CandidateRecord& c, std::uint64_t) override {
    return Try(c, "AddInfoNumber");
  }
  bool FirstStreetToOrganization(CandidateRecord& c, std::uint64_t) override {
    return Try(c, "Organization");
  }
  bool SplitFloorFromStreetName(CandidateRecord& c, std::uint64_t, std::uint64_t) override {
    return Try(c, "Floor");
  }
  bool StateNameLocalityRule(CandidateRecord& c, std::uint64_t) override {
    return Try(c, "StateName");
  }
  bool SecondStreetToDependentLocality(CandidateRecord& c, std::uint64_t,
                                       std::uint64_t) override {
    return Try(c, "SecondStreet");
  }
  bool BuildingToLocality(CandidateRecord& c, std::uint64_t, std::uint64_t) override {
    return Try(c, "Building");
  }
};

class BrazilianRuleDispatcherTest : public BrazilianProcessorFixture {
 protected:
  // Make returns an OpenProcessorBRA, which has neither the record nor the two switches, so the
  // spy needs a maker of its own.
  std::unique_ptr<SpyProcessorBRA> MakeSpy() {
    return std::make_unique<SpyProcessorBRA>(Arguments(Country::kBRA, kProcessBatch));
  }
  // Hides the inherited AddStreet, so inside this fixture all six arguments must be given. The
  // origin ties a street to other elements with the same token info 1, and the flags go into token
  // info 3.
  static std::uint64_t AddStreet(CandidateRecord& c, std::uint32_t level, const char* name,
                                 const char* number, std::int64_t origin, std::uint32_t flags) {
    const std::uint64_t s = c.AddStreetEntry(level, 0, 0);
    c.SetStreetElementListText(s, 2, Text(name));
    if (number != nullptr) {
      const std::uint64_t part = c.AddStreetPart(s, 0, 0);
      c.SetStreetPartElementListText(s, part, 0, Text(number));
    }
    c.SetStreetTokenInfo1(s, origin);
    c.SetStreetTokenInfo3(s, flags);
    return s;
  }
  // Every element the street branch looks at: a delivery service with a
  // number, a numbered street, a sub-building of the street's origin, a
  // building, a level-2 street before it and a level-2 locality of its
  // line.
  static void FillStreetBranch(CandidateRecord& c) {
    const std::uint64_t f = c.AddDeliveryServiceEntry(0x1);
    // The part gets no text. Its presence is enough for the kilometre rule of the delivery service
    // to be tried.
    c.AddDeliveryServicePart(f);
    // Origin 7 is shared with the sub-building and the level-2 locality below, while RUA Y has 3
    // and so lies before this street. Changing one of these numbers alters which elements belong
    // together, and with that the expected order.
    AddStreet(c, 0x1, "RUA X", "12", 7, 0x1);
    AddStreet(c, 0x2, "RUA Y", nullptr, 3, 0x1);
    const std::uint64_t g = c.AddSubBuildingEntry(0x1, 0, 0);
    c.SetSubBuildingElementListText(g, 1, Text("CASA"));
    c.SetSubBuildingTokenInfo1(g, 7);
    const std::uint64_t e = c.AddBuildingEntry(0x1, 0, 0);
    c.SetBuildingElementListText(e, 1, Text("EDIFICIO SOL"));
    AddLocality(c, 0x1, "CAMPINAS");
    const std::uint64_t d = AddLocality(c, 0x2, "CAMBUI");
    c.SetLocalityTokenInfo1(d, 7);
    c.SetLocalityTokenInfo3(d, 0x1);
  }
  static std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    // The parentheses are needed: without them the + would belong to the last operand of the
    // conditional, the first name would add only "", and the result would stay empty for every
    // list. As written, {"A", "B"} gives "A B" and an empty vector gives "".
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
  }
};

TEST_F(BrazilianRuleDispatcherTest, WithoutLevelOneStreetOrLocalityNoRuleRuns) {
  auto p = MakeSpy();
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x2, "RUA X", "12", 1, 0);
  AddLocality(c, 0x2, "CAMBUI");
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried), "");
  // A delivery service with a number is tried even then.
  c.AddDeliveryServicePart(c.AddDeliveryServiceEntry(0x1));
  // The record is not cleared between the two calls. It need not be, since the first call left it
  // empty, and the list compared next holds the second call's tries only.
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried), "KmDelivery");
}

TEST_F(BrazilianRuleDispatcherTest, TheStreetBranchInItsOrder) {
  auto p = MakeSpy();
  CandidateRecord& c = p->AddSearchCandidate();
  FillStreetBranch(c);
  // No rule is told to stop or retire, so every try answers false on an active candidate and the
  // pass runs to its end.
  EXPECT_FALSE(p->ApplyCountryRules(c));
  // The pieces of the literal are joined by the compiler, so the blank at the end of a piece is
  // the separator that Joined writes between two names.
  EXPECT_EQ(Joined(p->tried),
            "KmDelivery KmStreet MergeNumber MergeBlock Join SubBuildingWord SplitNumber Bracket "
            "MergeLot MergeLocality Organization StateName");
}

TEST_F(BrazilianRuleDispatcherTest, AnAddInfoStreetBeforeItsNextLine) {
  auto p = MakeSpy();
  CandidateRecord& c = p->AddSearchCandidate();
  // The street has no house number and the candidate no delivery service, sub-building or
  // building, so the rules that need one of these are absent from the expected list. Text in list
  // 9 and a second street of the following origin, 5 after 4, bring in AddInfoNumber, InputLine,
  // Floor and SecondStreet instead.
  const std::uint64_t a = AddStreet(c, 0x1, "RUA X", nullptr, 4, 0x1);
  c.SetStreetElementListText(a, 9, Text("FUNDOS"));
  AddStreet(c, 0x2, "RUA Y", nullptr, 5, 0x1);
  AddLocality(c, 0x1, "CAMPINAS");
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried),
            "KmStreet InputLine SplitNumber Bracket AddInfoNumber Floor SecondStreet");
}

TEST_F(BrazilianRuleDispatcherTest, TheRuleHistoryLeavesRulesOut) {
  auto p = MakeSpy();
  CandidateRecord& c = p->AddSearchCandidate();
  FillStreetBranch(c);
  // Set 2 bit 5 (number merged): no kilometre split of the street, no
  // trailing-number or sub-building-word split; set 1 bit 3: no number
  // merge, no number split, no lot merge.
  c.m_aui64RuleSets[2] = std::uint64_t{1} << BrazilRule::kMergeHouseNumberIntoStreetName;
  // Of the twelve names in the full order six remain. Bracket drops out too, besides the rules
  // named above. The one is widened before the shift, so that the same form also works for bits
  // above 31.
  c.m_aui64RuleSets[1] = std::uint64_t{1} << 3;
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried), "KmDelivery MergeBlock Join MergeLocality Organization StateName");
}

TEST_F(BrazilianRuleDispatcherTest, TrueOrARetiredCandidateStopsTheDispatcher) {
  struct Case {
    const char* stop;
    const char* retire;
    // True appears only where a rule answered true. A retired candidate gives false, just like a
    // pass in which nothing happened, so a caller has to look at the active flag to tell the two
    // apart.
    bool answer;
    const char* tried;
  };
  // Retiring does not end the pass after every rule. After KmDelivery and MergeNumber nothing more
  // is tried, but a candidate retired by SplitNumber still goes through Bracket and the rest up to
  // StateName. An answer of true from SplitNumber, in contrast, ends the pass at once.
  for (const Case& k : {Case{"KmStreet", "", true, "KmDelivery KmStreet"},
                        Case{"", "MergeNumber", false, "KmDelivery KmStreet MergeNumber"},
                        Case{"", "KmDelivery", false, "KmDelivery"},
                        Case{"Join", "", true, "KmDelivery KmStreet MergeNumber MergeBlock Join"},
                        Case{"", "SplitNumber", false,
                             "KmDelivery KmStreet MergeNumber MergeBlock Join SubBuildingWord "
                             "SplitNumber Bracket MergeLot MergeLocality Organization StateName"},
                        Case{"SplitNumber", "", true,
                             "KmDelivery KmStreet MergeNumber MergeBlock Join SubBuildingWord "
                             "SplitNumber"}}) {
    auto p = MakeSpy();
    p->stopAt = k.stop;
    p->retireAt = k.retire;
    CandidateRecord& c = p->AddSearchCandidate();
    FillStreetBranch(c);
    // In each case just one of the two names is set, so printing both names the rule concerned.
    EXPECT_EQ(p->ApplyCountryRules(c), k.answer) << k.stop << k.retire;
    EXPECT_EQ(Joined(p->tried), k.tried) << k.stop << k.retire;
  }
}

TEST_F(BrazilianRuleDispatcherTest, TheBuildingBecomesALocalityUnlessItsHistorySaysNo) {
  // The value -1 stands for an empty history. It must not reach the shift below, where a negative
  // count would be undefined, hence the test for bit >= 0.
  for (int bit : {-1, 14, 15}) {
    auto p = MakeSpy();
    CandidateRecord& c = p->AddSearchCandidate();
    AddLocality(c, 0x1, "CAMPINAS");
    const std::uint64_t e = c.AddBuildingEntry(0x1, 0, 0);
    c.SetBuildingElementListText(e, 1, Text("JARDIM AMERICA"));
    if (bit >= 0) c.m_aui64RuleSets[0] = std::uint64_t{1} << bit;
    EXPECT_FALSE(p->ApplyCountryRules(c));
    // Either bit of set 0 is enough by itself to keep the building rule from being tried, and with
    // no street in the candidate nothing else is tried in its place.
    EXPECT_EQ(Joined(p->tried), bit < 0 ? "Building" : "") << bit;
  }
  // Not plain: origin flag 0x20 of the building's token.
  auto p = MakeSpy();
  CandidateRecord& c = p->AddSearchCandidate();
  AddLocality(c, 0x1, "CAMPINAS");
  const std::uint64_t e = c.AddBuildingEntry(0x1, 0, 0);
  c.SetBuildingTokenInfo3(e, 0x20);
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried), "");
}

// The real state-name rule at the bounds of the rule tree: a copy of depth
// 6 gets no rule pass; with 31 candidates the first copy stops the pass.
TEST_F(BrazilianRuleDispatcherTest, TheRuleTreeEndsAtItsBounds) {
  {
    auto p = Make();
    CandidateRecord& c = p->AddSearchCandidate(5);
    AddLocality(c, 0x1, "SAO PAULO");
    AddLocality(c, 0x2, "MOOCA");
    EXPECT_FALSE(p->ApplyCountryRules(c));
    ASSERT_EQ(p->CopyCount(), 1u);
    // The copy is one level deeper than its source, 5 + 1 = 6. It is still made and counted; the
    // bound only denies it a pass of its own.
    EXPECT_EQ(p->Copy(0).m_ui64RuleDepth, 6u);
  }
  {
    auto p = Make();
    // These 29 and the next one make 30 candidates, so the copy is the 31st. Their depth of 0
    // gives a copy of depth 1, far from the depth bound, which leaves the number of candidates as
    // the reason for the stop.
    for (int i = 0; i < 29; ++i) p->AddSearchCandidate(0);
    CandidateRecord& c = p->AddSearchCandidate(0);
    AddLocality(c, 0x1, "SAO PAULO");
    AddLocality(c, 0x2, "MOOCA");
    // The answer is true here although the same two localities gave false above, where only one
    // candidate was in the list.
    EXPECT_TRUE(p->ApplyCountryRules(c));
    EXPECT_EQ(p->CopyCount(), 1u);
  }
}

}  // namespace
}  // namespace QV
