#include "parse/grammars/finishing/StreetDescriptorParticles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "parse/CountryFinishing.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::MakeText;
using parsetesting::ParserOnRegion;
using parsetesting::Units;

struct Street {
  std::u16string input;  // the street's tokens
  std::u16string pre, name, post;
};

class StreetDescriptorParticlesTest : public ::testing::Test {
 protected:
  // A workspace with one result for `country`.
  void Start(std::int32_t country) {
    ws.reset();  // before the region it lives on
    whole.reset();
    p.reset();   // one test region at a time
    p = std::make_unique<ParserOnRegion>(country);
    // A range object of its own: assigning a range keeps the tokenizer it
    // had, and the workspace holds on to the range.
    whole = std::make_unique<TokenRange>(TokenRange::ConstructWhole(p->parser->GetTokenizer()));
    ws = std::make_unique<ParseWorkspace>(p->region.get(), *whole);
    ws->CountryIndex = country;
    ws->SavedValueSets.AppendNew();
    ws->ResultCount = 1;
  }
  StreetValue& Add(const Street& s) {
    auto& list = ws->SavedValueSets[0].StreetList;
    StreetValue& v = list[list.AppendNew()];
    v.range = p->AddText(s.input);
    v.Text1() = MakeText(s.name);
    v.Text2() = MakeText(s.pre);
    v.Text3() = MakeText(s.post);
    return v;
  }
  std::unique_ptr<ParserOnRegion> p;
  std::unique_ptr<TokenRange> whole;
  std::unique_ptr<ParseWorkspace> ws;
};

TEST_F(StreetDescriptorParticlesTest, APostDescriptorAfterAParticleJoinsTheName) {
  const Street chemin = {u"CHEMIN DE LA CROIX", u"CHEMIN", u"DE LA", u"CROIX"};
  struct Case {
    std::int32_t country;
    Street street;
    std::u16string name, post;
  } cases[] = {
      {Country::kFRA, chemin, u"DE LA CROIX", u""},
      {Country::kCHE, chemin, u"DE LA CROIX", u""},  // German, then French
      {Country::kCAN, chemin, u"DE LA CROIX", u""},  // English, then French
      {Country::kJPN, chemin, u"DE LA", u"CROIX"},   // no particle list
      {Country::kCHN, chemin, u"DE LA", u"CROIX"},   // an empty list
      {Country::kDEU, chemin, u"DE LA", u"CROIX"},   // LA is no German particle
      {Country::kDEU, {u"WEG AN DEM RING", u"WEG", u"AN DEM", u"RING"}, u"AN DEM RING", u""},
      {Country::kGBR, {u"CROIX", u"", u"", u"CROIX"}, u"", u"CROIX"},  // its word comes first
      {Country::kFRA, {u"DE CROIX", u"", u"", u"CROIX"}, u" CROIX", u""},  // empty name
      // The last descriptor word is the pre-descriptor's: the token before it
      // decides, and the post-descriptor is what joins the name.
      {Country::kFRA, {u"ROUTE CROIX LA CHEMIN", u"CHEMIN", u"ROUTE", u"CROIX"},
       u"ROUTE CROIX", u""},
      // The descriptor is found by the input's own spelling, the particle by
      // its match text.
      {Country::kFRA, {u"chemin de la Croix", u"chemin", u"de la", u"Croix"}, u"de la Croix", u""},
      {Country::kFRA, {u"chemin de la Croix", u"chemin", u"de la", u"CROIX"}, u"de la", u"CROIX"},
      // Neither descriptor: nothing to do.
      {Country::kFRA, {u"DE LA CROIX", u"", u"DE LA CROIX", u""}, u"DE LA CROIX", u""},
  };
  for (const Case& c : cases) {
    Start(c.country);
    StreetValue& v = Add(c.street);
    EXPECT_TRUE(CheckStreetDescriptorParticles(ws->SavedValueSets[0], *ws));
    EXPECT_EQ(Units(v.Text1()), c.name) << c.country << " " << c.street.input.size();
    EXPECT_EQ(Units(v.Text3()), c.post) << c.country << " " << c.street.input.size();
    EXPECT_EQ(Units(v.Text2()), c.street.pre) << c.country;
  }
}

TEST_F(StreetDescriptorParticlesTest, TheCandidateChecksRunItOnEveryStreet) {
  Start(Country::kFRA);
  Add({u"CHEMIN DE LA CROIX", u"CHEMIN", u"DE LA", u"CROIX"});
  Add({u"RUE DU MOULIN", u"RUE", u"DU MOULIN", u""});
  Add({u"ALLEE DES PINS", u"ALLEE", u"DES PINS", u""});
  // The delivery-phrase check answers false when it turns no street.
  EXPECT_EQ(CheckCandidates(*ws, *p->parser), 0);
  const auto& streets = ws->SavedValueSets[0].StreetList;
  ASSERT_EQ(streets.Count(), 3u);
  EXPECT_EQ(Units(streets[0].Text1()), u"DE LA CROIX");
  EXPECT_TRUE(streets[0].Text3().IsEmpty());
  EXPECT_EQ(Units(streets[1].Text1()), u"DU MOULIN");
}

TEST(StreetDescriptorParticlesTableTest, CountriesReadTheirLanguagesLists) {
  struct Case {
    std::int32_t country;
    std::int32_t list;
    bool reads;
  } cases[] = {
      {Country::kCHE, 1, true},  {Country::kCHE, 2, true},  {Country::kCHE, 3, true},
      {Country::kCHE, 0, false}, {Country::kCAN, 0, true},  {Country::kCAN, 2, true},
      {Country::kPRI, 0, true},  {Country::kPRI, 4, true},  {Country::kCOM, 2, true},
      {Country::kCOM, 6, true},  {Country::kNLD, 11, true}, {Country::kBRA, 7, true},
      {Country::kJPN, 0, false}, {0, 0, false},             {Country::kFRA, 12, false},
      {Country::kFRA, -1, false}, {251, 2, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountryUsesParticleList(c.country, c.list), c.reads) << c.country << "/" << c.list;
  }
}

}  // namespace
}  // namespace QV
