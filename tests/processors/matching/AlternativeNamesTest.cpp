// The alternative-name pass: which alternatives are tried, the nearly exact
// matches that are passed over, direct and dispatched alternatives and the
// French form.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::ReferenceRecordFixture;

class AlternativeNamesTest : public ReferenceRecordFixture {};

TEST_F(AlternativeNamesTest, ADirectAlternativeReplacesAWeakerMatch) {
  for (std::int32_t before : {999951, 999950, 0}) {
    SCOPED_TRACE(before);
    auto p = Probe(Country::kDEU);
    p->AddInput(kTermStreet, "MAIN STREET");
    p->Interpret("HAUPTSTRASSE|MAIN STREET", "S1|A134", 9);
    ElementMatch& street = p->Match(0, kTermStreet);
    street.m_i32Score = before;
    p->Alternatives("HAUPTSTRASSE|MAIN STREET", "S1|A134", 9);
    if (before > 999950) {
      EXPECT_EQ(street.m_i32Score, before);
      EXPECT_EQ(street.m_pInputTerm, nullptr);
      continue;
    }
    EXPECT_EQ(street.m_i32Score, 1000000);
    EXPECT_NE(street.m_pInputTerm, nullptr);
    EXPECT_EQ(street.m_i32Index, 9);
    const SearchTerm* term = p->Term(kTermStreet, 0);
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(term->m_i32Score, 1000000);
    ASSERT_TRUE(term->IsLinked());
    EXPECT_EQ(Narrow(term->m_usAlternativeKey), Narrow(term->m_pInputTerm->m_usWorkingText));
    EXPECT_EQ(term->m_u64LanguageDigit, 4u);
  }
}

TEST_F(AlternativeNamesTest, DispatchedAlternativesByTheSettingsValue) {
  struct Case {
    std::int32_t value;
    bool adopted;
  };
  // Codes: letter, level, class, language. The input names the alternative
  // of class 1: dispatched with 3, and with 1 (every class but 3).
  const Case cases[] = {{0, false}, {1, true}, {2, false}, {3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    auto p = Probe(Country::kDEU);
    p->AddInput(kTermStreet, "HIGH STREET");
    p->m_i32AlternativeNames = c.value;
    const char* words = "HAUPTSTRASSE|MAIN STREET|HIGH STREET|X";
    const char* codes = "S1|A121|A111|B1";
    p->Interpret(words, codes);
    p->Alternatives(words, codes);
    const ElementMatch& street = p->Match(0, kTermStreet);
    if (!c.adopted) {
      // The street's own word missed the input: the street threshold,
      // unlinked.
      EXPECT_EQ(street.m_i32Score, 650000);
      EXPECT_EQ(street.m_pInputTerm, nullptr);
      EXPECT_NE(street.m_i32Kind, 5);
      continue;
    }
    // A carried match of the street's own word.
    EXPECT_EQ(street.m_i32Score, 999999);
    EXPECT_EQ(street.m_i32Kind, 5);
    EXPECT_EQ(Narrow(street.m_usText), "HAUPTSTRASSE");
    EXPECT_EQ(Narrow(p->Term(kTermStreet, 0)->m_usAlternativeCode), "A111");
  }
}

TEST_F(AlternativeNamesTest, AFrenchAlternativeIsCarriedWithTheOwnWord) {
  auto p = Probe(Country::kFRA);
  p->AddInput(kTermStreet, "RUE DE LA PAIX");
  p->m_i32AlternativeNames = 1;
  p->Interpret("R DE LA PAIX|RUE DE LA PAIX", "S1|A121");
  p->Alternatives("R DE LA PAIX|RUE DE LA PAIX", "S1|A121");
  const ElementMatch& street = p->Match(0, kTermStreet);
  EXPECT_EQ(street.m_i32Score, 999999);
  EXPECT_EQ(street.m_i32Kind, 5);
  EXPECT_EQ(Narrow(street.m_usText), "R DE LA PAIX");
  EXPECT_EQ(Narrow(p->Term(kTermStreet, 0)->m_usAlternativeCode), "A121");
}

TEST_F(AlternativeNamesTest, AlternativesBelongToTheWordJustBefore) {
  auto p = Probe(Country::kDEU);
  p->AddInput(kTermStreet, "MAIN STREET");
  // An alternative before any element word, and one after a building word
  // that follows the street, are not the street's.
  const char* words = "MAIN STREET|HAUPTSTRASSE|TOWER|MAIN STREET";
  const char* codes = "A131|S1|B1|A131";
  p->Interpret(words, codes);
  p->Alternatives(words, codes);
  // Both matches stay at the thresholds of their elements, unlinked.
  EXPECT_EQ(p->Match(0, kTermStreet).m_i32Score, 650000);
  EXPECT_EQ(p->Match(0, kTermStreet).m_pInputTerm, nullptr);
  EXPECT_EQ(p->Match(0, kTermBuilding).m_i32Score, 550000);  // no building input
  EXPECT_EQ(p->Match(0, kTermBuilding).m_pInputTerm, nullptr);
}

}  // namespace
}  // namespace QV
