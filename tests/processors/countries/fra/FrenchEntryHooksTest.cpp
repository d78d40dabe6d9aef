// French entry hooks: CEDEX in a locality term, the delivery words, bare
// streets with a repetition suffix, "ENTREE" buildings and house-number
// pairs.

#include <string>

#include "tests/processors/countries/fra/FrenchProcessorFixture.h"

namespace QV {
namespace {

using ProcessorTesting::FrenchProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class FrenchEntryHooksTest : public FrenchProcessorFixture {};

TEST_F(FrenchEntryHooksTest, CedexLeavesTheLocalityTerm) {
  struct Case {
    const char* name;
    const char* sorting;
    const char* term;
    const char* termAfter;
    const char* nameAfter;
    const char* sortingAfter;
  };
  const Case cases[] = {
      {"PARIS CEDEX", "", "PARIS CEDEX", "PARIS", "PARIS", "CEDEX"},
      // The parse already split CEDEX off: only the term changes.
      {"PARIS", "", "PARIS CEDEX", "PARIS", "PARIS", ""},
      {"CEDEX", "", "CEDEX", "CEDEX", "CEDEX", ""},
      {"LYON", "", "LYON", "LYON", "LYON", ""},
  };
  for (const Case& k : cases) {
    auto p = Make(kProcessBatch);
    auto c = Candidate();
    const std::uint64_t l = c->AddLocalityEntry(0x1);
    c->SetLocalityElementListText(l, 1, Text(k.name));
    InputTerm term(&allocator);
    term.m_usCleanText = Text(&allocator, k.term);
    p->AdjustResultEntry(*c, l, term);
    EXPECT_EQ(Narrow(term.m_usCleanText), k.termAfter) << k.name;
    EXPECT_EQ(Joined(c->GetLocalityElementList(l, 1)), k.nameAfter) << k.name;
    EXPECT_EQ(Joined(c->GetLocalityElementList(l, 6)), k.sortingAfter) << k.name;
  }
}

TEST_F(FrenchEntryHooksTest, DeliveryWordFlag) {
  struct Case {
    const char* text;
    std::int64_t kind;
    bool flag;
  };
  for (const Case& k : {Case{"CP", 1, true}, Case{"CP ", 1, false}, Case{"CP", 0, false},
                        Case{"cidex", 1, false}, Case{"CASE POSTALE", 1, true}}) {
    auto p = Make(kProcessBatch);
    auto c = Candidate();
    InputTerm term(&allocator);
    term.m_usCleanText = Text(&allocator, k.text);
    p->InspectDeliveryServiceTerm(*c, 0, term, k.kind);
    EXPECT_EQ(p->DeliveryWordFlag(), k.flag) << k.text;
  }
}

TEST_F(FrenchEntryHooksTest, BareStreetWithRepetitionSuffix) {
  struct Case {
    const char* text;
    const char* number;
    const char* type;
    const char* name;
  };
  for (const Case& k : {Case{"12BIS RUE DE LA PAIX", "12 BIS", "RUE", "DE LA PAIX"},
                        Case{"12A AVENUE FOCH", "12 A", "AVENUE", "FOCH"},
                        Case{"12 BIS RUE X", nullptr, "", ""},
                        Case{"RUE X", nullptr, "", ""}}) {
    auto p = Make(kProcessBatch);
    auto c = Candidate();
    const std::uint64_t s = c->AddStreetEntry(0x1, 0, 0);
    c->SetStreetElementListText(s, 0, Text(k.text));
    p->CompleteCandidateStreets(*c);
    if (k.number == nullptr) {
      EXPECT_EQ(c->GetStreetPartCount(s), 0u) << k.text;
      EXPECT_EQ(Joined(c->GetStreetElementList(s, 0)), k.text);
      continue;
    }
    ASSERT_EQ(c->GetStreetPartCount(s), 1u) << k.text;
    EXPECT_EQ(Joined(c->GetStreetPartElementList(s, 0, 0)), k.number);
    EXPECT_EQ(Joined(c->GetStreetElementList(s, 3)), k.type);
    EXPECT_EQ(Joined(c->GetStreetElementList(s, 2)), k.name);
    EXPECT_EQ(Joined(c->GetStreetElementList(s, 0)), "");
  }
}

TEST_F(FrenchEntryHooksTest, NumberedBuildingWithoutTextsIsTheEntrance) {
  auto p = Make(kProcessBatch);
  auto c = Candidate();
  const std::uint64_t b = c->AddBuildingEntry(0x1, 0, 0);
  const std::uint64_t part = c->AddBuildingPart(b);
  c->SetBuildingPartElementListText(b, part, 0, Text("3"));
  InputTerm term(&allocator);
  EXPECT_EQ(p->HandleIrishSlashBuilding(*c, b, term, 0), 0);
  EXPECT_EQ(Joined(c->GetBuildingElementList(b, 1)), "ENTREE");
  EXPECT_TRUE(p->EntranceNamed());
  const std::uint64_t named = c->AddBuildingEntry(0x2, 0, 0);
  c->AddBuildingPart(named);
  c->SetBuildingElementListText(named, 3, Text("BAT"));
  auto q = Make(kProcessBatch);
  q->HandleIrishSlashBuilding(*c, named, term, 0);
  EXPECT_EQ(Joined(c->GetBuildingElementList(named, 1)), "");
  EXPECT_FALSE(q->EntranceNamed());
}

TEST_F(FrenchEntryHooksTest, HouseNumberPairs) {
  struct Case {
    const char* number;
    const char* after;
    bool answer;
    bool corrected;
    bool reformatted;
    const char* entrance;
    const char* codes2;
  };
  const Case cases[] = {
      {"12 14", "12", false, true, false, nullptr, "00000000000000000000"},
      {"12 13", "12", true, false, false, "ENTREE 13", "00000000000090000000"},
      {"5-7", "5", false, true, false, nullptr, "00000000000000000000"},
      {"12TER", "12T", false, false, true, nullptr, "00000000000000000000"},
      {"12BIS", "12B", false, false, true, nullptr, "00000000000000000000"},
      {"12QUATER", "12Q", false, false, true, nullptr, "00000000000000000000"},
      {"12QUINQUES", "12C", false, false, true, nullptr, "00000000000000000000"},
  };
  for (const Case& k : cases) {
    auto p = Make(kProcessBatch);
    auto c = Candidate();
    AddStreet(*c, "RUE X", k.number);
    UniString number = Text(&allocator, k.number);
    EXPECT_EQ(p->SplitStreetNumberWords(*c, number), k.answer) << k.number;
    EXPECT_EQ(Narrow(number), k.after) << k.number;
    EXPECT_EQ(p->HouseNumberCorrected(), k.corrected) << k.number;
    EXPECT_EQ(p->HouseNumberReformatted(), k.reformatted) << k.number;
    EXPECT_EQ(std::string(p->StatusCodes().GetText2()), k.codes2) << k.number;
    if (k.entrance != nullptr) {
      ASSERT_EQ(c->GetBuildingCount(), 1u);
      UniString b(&allocator);
      c->AddressRecord::GetBuildingText(0, b, true, false);
      EXPECT_EQ(Narrow(b), k.entrance);
      EXPECT_EQ(c->GetBuildingTokenInfo1(0), 3);
      EXPECT_EQ(Joined(c->GetStreetPartElementList(0, 0, 0)), "12");
    } else {
      EXPECT_EQ(c->GetBuildingCount(), 0u) << k.number;
    }
  }
}

TEST_F(FrenchEntryHooksTest, NumberOnlyStreetBecomesAResidue) {
  auto p = Make(kProcessBatch);
  auto c = Candidate();
  AddStreet(*c, "RUE X", "4");
  const std::uint64_t s = AddStreet(*c, "", "12");
  c->SetStreetPartTokenInfo1(s, 0, 2);
  EXPECT_TRUE(p->HandleNumberOnlyStreet(*c, s));
  ASSERT_EQ(c->GetStreetCount(), 1u);
  ASSERT_EQ(c->GetResidueCount(), 1u);
  EXPECT_EQ(Joined(c->GetResidueElementList(0, 0)), "12");
  EXPECT_EQ(c->GetResidueTokenInfo1(0), 2);
}

// Reaches the base street-split rule and the candidates the rules derive.
class StreetSplitProbe : public CountryProcessorFRA {
 public:
  using CountryProcessorFRA::CountryProcessorFRA;
  // Street 0 split at its comma, the left side kept as the street.
  bool SplitAtSeparator(CandidateRecord& c) {
    return RuleSplitStreetAtSeparator(c, 0, true, true, false);
  }
  std::uint64_t AddedCount() const { return m_addedCandidates.Count(); }
  const CandidateRecord& Added(std::uint64_t i) const { return m_addedCandidates[i]; }
  // Inactive candidates up to `total` candidates in all.
  void FillAdded(std::uint64_t total) {
    while (TotalCount() < total) m_addedCandidates.AppendNew().m_bActive = 0;
  }
  std::uint64_t TotalCount() const { return m_candidates.Count() + m_addedCandidates.Count(); }
};

// The base rule that splits a street at a comma hands the right-hand text
// to the French parse: a street line with its number becomes a second
// street of the rule's copy and, in a further copy, the street with the
// left-hand street as its building; a text that is no street line is left
// to the rule.
TEST_F(FrenchEntryHooksTest, StreetSplitRuleParsesTheRightHandText) {
  struct Case {
    const char* line;
    bool parsed;
  };
  const Case cases[] = {
      {"RUE DES LILAS, 12 RUE DE LA PAIX", true},
      {"RUE DES LILAS, RUE DE LA PAIX", false},
  };
  for (const Case& k : cases) {
    auto p = std::make_unique<StreetSplitProbe>(Arguments(Country::kFRA, kProcessBatch));
    auto c = Candidate();
    AddStreet(*c, k.line, "5");
    p->SplitAtSeparator(*c);
    ASSERT_GT(p->AddedCount(), 0u) << k.line;
    const CandidateRecord& copy = p->Added(0);
    EXPECT_EQ(Joined(copy.GetStreetElementList(0, 2)), "RUE DES LILAS");
    ASSERT_EQ(copy.GetStreetCount(), k.parsed ? 2u : 1u) << k.line;
    bool derived = false;
    for (std::uint64_t i = 0; i < p->AddedCount(); ++i) {
      const CandidateRecord& d = p->Added(i);
      if ((d.m_aui64RuleSets[0] & (1ull << 23)) == 0 || d.m_ui64RuleDepth != copy.m_ui64RuleDepth + 1) {
        continue;
      }
      derived = d.GetStreetCount() == 1 && Joined(d.GetStreetElementList(0, 2)) == "DE LA PAIX" &&
                d.GetBuildingCount() == 1 && Joined(d.GetBuildingElementList(0, 1)) == "RUE DES LILAS";
      if (derived) break;
    }
    EXPECT_EQ(derived, k.parsed) << k.line;
    if (!k.parsed) continue;
    EXPECT_EQ(copy.GetStreetLevelFlags(1), 0x42u);
    EXPECT_EQ(Joined(copy.GetStreetElementList(1, 3)), "RUE");
    EXPECT_EQ(Joined(copy.GetStreetElementList(1, 2)), "DE LA PAIX");
    ASSERT_EQ(copy.GetStreetPartCount(1), 1u);
    EXPECT_EQ(Joined(copy.GetStreetPartElementList(1, 0, 0)), "12");
  }
}

// A true French answer means the rules under the copy reached the
// candidate limit; the base rule's own run of the copy then adds nothing.
TEST_F(FrenchEntryHooksTest, StreetSplitAtTheCandidateLimitAddsNoSecondCopy) {
  auto p = std::make_unique<StreetSplitProbe>(Arguments(Country::kFRA, kProcessBatch));
  const std::uint64_t limit = 30;
  p->FillAdded(limit - 1);
  auto c = Candidate();
  AddStreet(*c, "RUE DES LILAS, 12 RUE DE LA PAIX", "5");
  EXPECT_TRUE(p->SplitAtSeparator(*c));
  // The rule's copy, then the one candidate whose rule pass found the limit.
  EXPECT_EQ(p->TotalCount(), limit + 1);
  const CandidateRecord& copy = p->Added(p->AddedCount() - 2);
  EXPECT_EQ(copy.GetStreetCount(), 2u);
}

// The building reading derived from the split rule's copy is one level
// below that copy: it is made while it stays within depth 6 and not once the
// copy itself stands at 6, so that no candidate of the tree is deeper than
// the dispatcher allows.
TEST_F(FrenchEntryHooksTest, StreetSplitDerivesNoCopyBelowTheDepthBound) {
  struct Case {
    std::uint64_t depth;  // of the candidate the rule is given
    bool derived;
  };
  for (const Case& k : {Case{4, true}, Case{5, false}}) {
    auto p = std::make_unique<StreetSplitProbe>(Arguments(Country::kFRA, kProcessBatch));
    auto c = Candidate();
    AddStreet(*c, "RUE DES LILAS, 12 RUE DE LA PAIX", "5");
    c->m_ui64RuleDepth = k.depth;
    EXPECT_FALSE(p->SplitAtSeparator(*c));
    ASSERT_GT(p->AddedCount(), 0u);
    EXPECT_EQ(p->Added(0).m_ui64RuleDepth, k.depth + 1);
    bool derived = false;
    for (std::uint64_t i = 0; i < p->AddedCount(); ++i) {
      const CandidateRecord& d = p->Added(i);
      EXPECT_LE(d.m_ui64RuleDepth, 6u) << "depth " << k.depth << ", candidate " << i;
      derived = derived || (d.m_ui64RuleDepth == k.depth + 2 && d.GetBuildingCount() == 1 &&
                            Joined(d.GetBuildingElementList(0, 1)) == "RUE DES LILAS");
    }
    EXPECT_EQ(derived, k.derived) << "depth " << k.depth;
  }
}

}  // namespace
}  // namespace QV
