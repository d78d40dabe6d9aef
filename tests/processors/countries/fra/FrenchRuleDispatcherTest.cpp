// The order in which the French country rules are tried, the stops after a
// rule that answered true or retired its candidate, and the bounds of the
// rule tree.

#include <string>
#include <vector>

#include "tests/processors/countries/fra/FrenchRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchRuleFixture;
using ProcessorTesting::OpenProcessorFRA;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Records every rule the dispatcher tries (with its first entry argument);
// the rule named `stopAt` answers true, the one named `retireAt` retires
// the candidate and answers false.
class SpyProcessorFRA : public OpenProcessorFRA {
 public:
  using OpenProcessorFRA::OpenProcessorFRA;
  // Names in call order. Try only appends, so a test that runs the dispatcher twice clears this
  // list in between.
  std::vector<std::string> tried;
  // While this is unset it equals no rule name, so each spied rule answers false and the
  // dispatcher runs as far as the record lets it.
  std::string stopAt;
  // Independent of stopAt: a rule named in both would retire the candidate and also answer true.
  std::string retireAt;

  // Entry 255 is the "no entry" index and adds "(none)" to the recorded name, so ResidueToStreet
  // called with 255 is logged as "ResidueToStreet(none)". Only ResidueToStreet and
  // StreetFromBuildingOrLocality pass their entry on. The other rules use the default 0 and are
  // logged by plain name even if their own argument was 255.
  bool Try(CandidateRecord& c, const char* name, std::uint64_t entry = 0) {
    tried.emplace_back(entry == 255 ? std::string(name) + "(none)" : name);
    // Clearing the active flag is the whole of retiring here. The answer stays separate, so a test
    // can tell a stop caused by an inactive candidate from one caused by true.
    if (retireAt == name) c.m_bActive = 0;
    return stopAt == name;
  }
// The rule's parameter list contains commas, so it is taken as variable arguments and pasted back
// whole. The override keyword makes the build fail when a signature here no longer matches the
// base class; without it the real rule would run unnoticed and leave no record. The body is
// written after the macro call.
#define QV_SPY(Rule, ...) \
  bool Rule(__VA_ARGS__) override
  // None of these overrides calls the base rule, so texts and entries stay as the test built them.
  // The recorded order therefore depends on the dispatcher's own conditions and not on what an
  // earlier rule changed.
  QV_SPY(NumeroInStreetNameRule, CandidateRecord& c, std::uint64_t, std::int64_t) { return Try(c, "NumeroInStreetName"); }
  QV_SPY(NumeroResidueRule, CandidateRecord& c, std::uint64_t, std::int64_t) { return Try(c, "NumeroResidue"); }
  QV_SPY(NumbersInStreetNameRule, CandidateRecord& c, std::uint64_t, std::int64_t, bool, bool) { return Try(c, "NumbersInStreetName"); }
  QV_SPY(ResidueToStreetRule, CandidateRecord& c, std::uint64_t s) { return Try(c, "ResidueToStreet", s); }
  // Passes the building index on because the dispatcher can try this rule twice in one run, once
  // with a building and once with 255; plain names would make the two calls look alike.
  QV_SPY(StreetFromBuildingOrLocalityRule, CandidateRecord& c, std::uint64_t b, std::uint64_t) { return Try(c, "StreetFromBuildingOrLocality", b); }
  QV_SPY(SubBuildingToStreetRule, CandidateRecord& c, std::uint64_t, std::int64_t) { return Try(c, "SubBuildingToStreet"); }
  QV_SPY(LocalityToStreetRule, CandidateRecord& c, std::uint64_t, std::uint64_t) { return Try(c, "LocalityToStreet"); }
  QV_SPY(BuildingToStreetRule, CandidateRecord& c, std::uint64_t) { return Try(c, "BuildingToStreet"); }
  QV_SPY(SecondStreetToSubBuildingRule, CandidateRecord& c, std::uint64_t, std::int64_t) { return Try(c, "SecondStreetToSubBuilding"); }
  QV_SPY(LocalityToSubBuildingRule, CandidateRecord& c, std::uint64_t, std::uint64_t) { return Try(c, "LocalityToSubBuilding"); }
  QV_SPY(SecondLocalityRule, CandidateRecord& c, std::uint64_t, std::uint64_t, std::uint64_t, std::int64_t) { return Try(c, "SecondLocality"); }
  QV_SPY(SecondStreetRule, CandidateRecord& c, std::uint64_t, std::uint64_t, std::uint64_t, std::int64_t, std::int64_t, bool, bool) { return Try(c, "SecondStreet"); }
  QV_SPY(WideNumberRangeRule, CandidateRecord& c, std::uint64_t) { return Try(c, "WideNumberRange"); }
  QV_SPY(ResidueBesideStreetRule, CandidateRecord& c, std::uint64_t, std::int64_t) { return Try(c, "ResidueBesideStreet"); }
  QV_SPY(OrganizationIntoStreetNameRule, CandidateRecord& c, std::uint64_t, std::uint64_t, std::int64_t) { return Try(c, "OrganizationIntoStreetName"); }
  QV_SPY(RepetitionSuffixRule, CandidateRecord& c, std::uint64_t) { return Try(c, "RepetitionSuffix"); }
  QV_SPY(PostDescriptorRule, CandidateRecord& c, std::uint64_t, std::uint64_t, std::int64_t) { return Try(c, "PostDescriptor"); }
  QV_SPY(ZaBuildingToStreetRule, CandidateRecord& c, std::uint64_t) { return Try(c, "ZaBuildingToStreet"); }
  QV_SPY(SwapStreetAndBuildingRule, CandidateRecord& c, std::uint64_t, std::uint64_t) { return Try(c, "SwapStreetAndBuilding"); }
  QV_SPY(BuildingWordInStreetNameRule, CandidateRecord& c, std::uint64_t) { return Try(c, "BuildingWordInStreetName"); }
  QV_SPY(BuildingKeywordStreetRule, CandidateRecord& c, std::uint64_t) { return Try(c, "BuildingKeywordStreet"); }
  QV_SPY(TrailingEntranceRule, CandidateRecord& c, std::uint64_t) { return Try(c, "TrailingEntrance"); }
  QV_SPY(SlashNumberToBuildingRule, CandidateRecord& c, std::uint64_t, std::uint64_t) { return Try(c, "SlashNumberToBuilding"); }
  QV_SPY(ChambreToSubBuildingRule, CandidateRecord& c, std::uint64_t) { return Try(c, "ChambreToSubBuilding"); }
  QV_SPY(MergeTwoBuildingsRule, CandidateRecord& c, std::uint64_t, std::uint64_t) { return Try(c, "MergeTwoBuildings"); }
  QV_SPY(MergeBuildingAndSubBuildingRule, CandidateRecord& c, std::uint64_t, std::uint64_t) { return Try(c, "MergeBuildingAndSubBuilding"); }
  QV_SPY(PostalCodeInLocalityRule, CandidateRecord& c, std::uint64_t, std::int64_t) { return Try(c, "PostalCodeInLocality"); }
  QV_SPY(BracketedLocalityRule, CandidateRecord& c, std::uint64_t) { return Try(c, "BracketedLocality"); }
  QV_SPY(SplitTwoWordLocalityRule, CandidateRecord& c, std::uint64_t) { return Try(c, "SplitTwoWordLocality"); }
  QV_SPY(ResidueLineToLocalityRule, CandidateRecord& c, std::int64_t) { return Try(c, "ResidueLineToLocality"); }
  QV_SPY(BuildingLineToLocalityRule, CandidateRecord& c, std::uint64_t, std::int64_t) { return Try(c, "BuildingLineToLocality"); }
  QV_SPY(CedexStreetRule, CandidateRecord& c, std::uint64_t, std::uint64_t, std::uint64_t) { return Try(c, "CedexStreet"); }
  QV_SPY(ContactToOrganizationRule, CandidateRecord& c, std::uint64_t, std::uint64_t) { return Try(c, "ContactToOrganization"); }
  QV_SPY(ResidueToOrganizationRule, CandidateRecord& c) { return Try(c, "ResidueToOrganization"); }
#undef QV_SPY
};

// Tests of the order use MakeSpy, where rules only report. Tests of the candidate limit and of
// repeated runs use the inherited MakeOpen, where the real rules make copies.
class FrenchRuleDispatcherTest : public FrenchRuleFixture {
 protected:
  // Loads no reference data. The caller owns the processor, and the records a test fills belong to
  // that processor, so it has to outlive them.
  std::unique_ptr<SpyProcessorFRA> MakeSpy() {
    return std::make_unique<SpyProcessorFRA>(Arguments(Country::kFRA, kProcessBatch));
  }
  // Turns the order into one string, so a failed comparison prints both sequences in full. No
  // names give an empty string.
  static std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    // The separator depends on the text built so far, which puts no blank before the first name.
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
  }
};

// With no street there is still one call, ResidueToStreet with 255 in place of the street index.
// The organisation rule joins in only after a residue has been added, which is why the same record
// is run twice.
TEST_F(FrenchRuleDispatcherTest, EmptyRecordReachesTheEndAndAnswersFalse) {
  auto p = MakeSpy();
  CandidateRecord& c = p->AddSearchCandidate();
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried), "ResidueToStreet(none)");
  // With a residue the organisation rule answers last.
  Residue(c, "SOCIETE X", 1);
  // Without this the second expectation would also contain the name from the first run.
  p->tried.clear();
  p->stopAt = "ResidueToOrganization";
  EXPECT_TRUE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried), "ResidueToStreet(none) ResidueToOrganization");
}

// The only building sits at level 0x2 and there is no street. StreetFromBuildingOrLocality is
// tried first with a real entry and then with 255. Both calls answer false, so the run goes on to
// ResidueToStreet.
TEST_F(FrenchRuleDispatcherTest, SecondBuildingWithoutStreetTriesBothBuildings) {
  auto p = MakeSpy();
  CandidateRecord& c = p->AddSearchCandidate();
  Building(c, 0x2, "12 RUE DE LA GARE");
  Locality(c, 0x2, "LE HAMEAU");
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried),
            "StreetFromBuildingOrLocality StreetFromBuildingOrLocality(none) ResidueToStreet(none)");
}

// Retiring and answering true are different stops. In the first run PostalCodeInLocality answers
// false but leaves the candidate inactive, so neither the later locality rules nor ResidueToStreet
// are tried, and the dispatcher itself still answers false.
TEST_F(FrenchRuleDispatcherTest, RetiringPostalCodeRuleEndsTheLocalitySteps) {
  auto p = MakeSpy();
  CandidateRecord& c = p->AddSearchCandidate();
  Locality(c, 0x1, "PARIS 75011 CEDEX");
  Locality(c, 0x2, "BASTILLE");
  p->retireAt = "PostalCodeInLocality";
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried), "StreetFromBuildingOrLocality(none) PostalCodeInLocality");
  // Without retiring: the sub-building reading leaves the candidate active
  // and the second-locality rule follows.
  c.m_bActive = 1;
  // The setting would otherwise retire the candidate at the same rule again and the second run
  // would end where the first did.
  p->retireAt.clear();
  p->tried.clear();
  // Ends the run at the rule of interest, so the expected list need not name what would come after
  // it.
  p->stopAt = "SecondLocality";
  EXPECT_TRUE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried), "StreetFromBuildingOrLocality(none) PostalCodeInLocality "
                              "LocalityToSubBuilding SecondLocality");
}

// The street text is "cedex" in small letters, so reaching CedexStreet shows that the dispatcher's
// check for the word accepts lower case. The two rules before it are tried and answer false.
TEST_F(FrenchRuleDispatcherTest, LowerCaseCedexStreetIsTried) {
  auto p = MakeSpy();
  CandidateRecord& c = p->AddSearchCandidate();
  Street(c, 0x1, "cedex", nullptr, 4, 4);
  Building(c, 0x1, "LES PINS", 3, 4);
  Locality(c, 0x1, "PARIS");
  p->stopAt = "CedexStreet";
  EXPECT_TRUE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried), "ChambreToSubBuilding PostalCodeInLocality CedexStreet");
}

// No rule stops or retires here, so the list is the complete order for a street with number,
// building, residue, postal code and one locality. A rule moved within the dispatcher shows up as
// a changed string.
TEST_F(FrenchRuleDispatcherTest, NumberedStreetOrder) {
  auto p = MakeSpy();
  CandidateRecord& c = p->AddSearchCandidate();
  Street(c, 0x1, "RUE DES LILAS", "12", 4, 1);
  Building(c, 0x1, "LES PINS", 5, 1);
  Locality(c, 0x1, "ANTONY");
  AddPostalCode(c, "92160");
  // Origin 5 follows the street's 4, which makes this a residue of the next line.
  Residue(c, "LA FORET", 5);
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried),
            "ChambreToSubBuilding SlashNumberToBuilding RepetitionSuffix BracketedLocality ResidueLineToLocality "
            "BuildingLineToLocality WideNumberRange NumbersInStreetName ResidueBesideStreet "
            "NumeroInStreetName ResidueToStreet SplitTwoWordLocality ResidueToOrganization");
}

// The counterpart of NumberedStreetOrder for a street without a number part.
// SlashNumberToBuilding, RepetitionSuffix and WideNumberRange are in that order and absent from
// this one.
TEST_F(FrenchRuleDispatcherTest, StreetWithPostDescriptorOrder) {
  auto p = MakeSpy();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = Street(c, 0x1, "DES LILAS", nullptr, 4, 1);
  // Element list 4 holds the word that follows the name, here 'RUE' after 'DES LILAS'. This is the
  // text PostDescriptor works on.
  c.SetStreetElementListText(s, 4, Text("RUE"));
  Residue(c, "LA FORET", 5, 1);
  Locality(c, 0x1, "ANTONY");
  // The order has SecondLocality at its head and LocalityToStreet further down; the record with a
  // single locality in NumberedStreetOrder gets neither.
  Locality(c, 0x2, "LE HAMEAU", 5, 1);
  AddPostalCode(c, "92160");
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(Joined(p->tried),
            "SecondLocality PostDescriptor TrailingEntrance NumbersInStreetName NumeroResidue "
            "NumeroInStreetName LocalityToStreet ResidueToStreet ResidueToOrganization");
}

TEST_F(FrenchRuleDispatcherTest, CandidateLimitEndsTheTree) {
  auto p = MakeOpen();
  // 29 here and one below make 30, so the next copy is the one that passes the limit.
  for (int i = 0; i < 29; ++i) p->AddSearchCandidate();
  CandidateRecord& c = p->AddSearchCandidate();
  // The trailing 'N12' gives NumeroInStreetNameRule something to copy, so the limit is reached by
  // a real rule.
  Street(c, 0x1, "RUE DE LA PAIX N12", nullptr, 2, 0);
  // 30 candidates: the first copy makes 31 and the answer travels up.
  EXPECT_TRUE(p->ApplyCountryRules(c));
  // One copy and no more: the true answer kept the remaining rules from adding theirs.
  EXPECT_EQ(p->CopyCount(), 1u);
}

// A candidate remembers which rules have been applied to it. The same text would match again on
// the second run, so an unchanged count shows that the remembered rules hold back a duplicate
// copy.
TEST_F(FrenchRuleDispatcherTest, SecondRunOnOneCandidateAddsNothing) {
  auto p = MakeOpen();
  CandidateRecord& c = p->AddSearchCandidate();
  Street(c, 0x1, "RUE DE LA PAIX N12", nullptr, 2, 0);
  EXPECT_FALSE(p->ApplyCountryRules(c));
  const std::uint64_t copies = p->CopyCount();
  // Guards the last comparison: if the first run made no copy, equal counts would prove nothing.
  ASSERT_GT(copies, 0u);
  EXPECT_FALSE(p->ApplyCountryRules(c));
  EXPECT_EQ(p->CopyCount(), copies);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// The parse's reading of 'BIS RUE DES LILAS 12': the tree holds the reading
// with the suffix behind the number.
TEST_F(FrenchRuleDispatcherTest, TreeMovesTheRepetitionSuffix) {
  auto p = MakeOpen(true);
  // Depth 0 instead of the usual 5, so copies made by a rule can get a rule pass of their own and
  // the tree is more than one level deep.
  CandidateRecord& c = p->AddSearchCandidate(0);
  Street(c, 0x1, "BIS RUE DES LILAS", "12", 1, 4);
  Locality(c, 0x1, "ANTONY", 2, 4);
  AddPostalCode(c, "92160");
  // The answer is not checked, since this test is about which readings the tree holds.
  p->ApplyCountryRules(c);
  bool found = false;
  // Other rules may add copies too, so the reading is looked for in the whole list and not at a
  // fixed index.
  for (std::uint64_t i = 0; i < p->CopyCount(); ++i) {
    const CandidateRecord& copy = p->Copy(i);
    // The rule's bit ties the reading to the repetition rule. The street count is tested before
    // street 0 is read, and the blank at the start of the name is left over from cutting off
    // 'BIS'.
    if (HasSet2Bit(copy, FrenchRule::kRepetitionSuffix) && copy.GetStreetCount() == 1 &&
        StreetList(copy, 0, 2) == " RUE DES LILAS" && HouseNumber(copy, 0) == "12 BIS") {
      found = true;
    }
  }
  // Prints the number of copies on failure, which tells an empty tree from one that lacks this
  // reading.
  EXPECT_TRUE(found) << p->CopyCount();
  EXPECT_TRUE(c.IsActive());
}

}  // namespace
}  // namespace QV
