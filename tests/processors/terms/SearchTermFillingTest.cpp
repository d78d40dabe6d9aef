// Filling a search term from a reference word text.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

// Fills the fields of a search term from one word text and checks what lands in the name,
// descriptors, qualifiers, extra text and patterns. Underscores divide the text into pieces:
// FillSearchTermFromReference reads six of them, PrepareSearchTermWords four, so the same text can
// fill different fields. A text without underscores is a name, from which a German street type may
// be split off. BuildSearchTerms takes tagged texts and uses the first way for street words and
// the second for locality words. Country rules fixed by the probe also cut or move parts of the
// name.
class SearchTermFillingTest : public CountryProcessorFixture {
 protected:
  // The term is looked up by kind and level 0, so fills of one kind with one probe go to the same
  // term. Check a result before the next Fill, and expect each fill to replace what the last one
  // left.
  SearchTerm& Fill(TermProbe& p, const char* text, std::int64_t language = 0,
                   std::int64_t kind = kTermStreet) {
    SearchTerm& term = p.m_searchTerms[p.FindOrAddSearchTerm(kind, 0)];
    p.FillSearchTermFromReference(term, Text(text), language);
    return term;
  }
  // A substring is enough here, so the tests do not depend on the full pattern notation around a
  // word.
  static bool Holds(const UniString& text, const char* part) {
    return Narrow(text).find(part) != std::string::npos;
  }
};

// "Hauptstr" is upper-cased and stays whole in the full text and the name. Just the patterns are
// split: "STR" goes to the trailing descriptor and "HAUPT" remains in the name part and the key.
TEST_F(SearchTermFillingTest, GermanCompoundStreetsLoseTheirStreetType) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  SearchTerm& term = Fill(p, "Hauptstr");
  EXPECT_EQ(Narrow(FullText(term)), "HAUPTSTR");
  EXPECT_EQ(Narrow(TermText(term)), "HAUPTSTR");
  EXPECT_TRUE(Holds(PostDescriptor(term), "STR")) << Narrow(PostDescriptor(term));
  EXPECT_TRUE(Holds(term.m_usNamePart, "HAUPT")) << Narrow(term.m_usNamePart);
  EXPECT_FALSE(Holds(term.m_usNamePart, "STR")) << Narrow(term.m_usNamePart);
  EXPECT_TRUE(Holds(term.m_usKey, "HAUPT")) << Narrow(term.m_usKey);

  // " LANDSTR" comes before "STR" and carries the long forms.
  SearchTerm& land = Fill(p, "ALTE LANDSTR");
  // 17 is the length of the expected ending. The size is tested first because size() - 17 would
  // wrap round for a shorter text and substr would throw.
  EXPECT_TRUE(Narrow(PostDescriptor(land)).size() >= 17 &&
              Narrow(PostDescriptor(land)).substr(Narrow(PostDescriptor(land)).size() - 17) ==
                  "?LANDSTRASE|?LDST")
      << Narrow(PostDescriptor(land));
  EXPECT_TRUE(Holds(land.m_usNamePart, "ALTE")) << Narrow(land.m_usNamePart);
  EXPECT_FALSE(Holds(land.m_usNamePart, "LAND")) << Narrow(land.m_usNamePart);

  // A given trailing descriptor piece leaves the compound alone.
  SearchTerm& pieces = Fill(p, "___WEG_HAUPTSTR");
  EXPECT_TRUE(TermText(pieces).IsEmpty());
  EXPECT_TRUE(Holds(PostDescriptor(pieces), "HAUPTSTR")) << Narrow(PostDescriptor(pieces));
}

TEST_F(SearchTermFillingTest, FrenchWordsOfAMultilingualDatabaseKeepTheirCompounds) {
  Testing::ReferenceDataWriter writer;
  // The list makes German language 1 and French language 2, the numbers passed to Fill below. The
  // database has to be in place before the probe is built.
  writer.settings.languageList = "1;DEU2;FRA";
  UseDatabase(writer, "CHE5BI.MD");
  TermProbe p(Arguments(Country::kCHE, kProcessBatch));
  ASSERT_TRUE(p.AllowsCompoundSplit(0));
  ASSERT_TRUE(p.AllowsCompoundSplit(1));
  ASSERT_FALSE(p.AllowsCompoundSplit(2));
  // The same word is filled twice and only the language differs: as German it gives up "STR", as
  // French it gets no descriptor. The second fill must also clear the descriptor of the first.
  EXPECT_TRUE(Holds(PostDescriptor(Fill(p, "BAHNHOFSTR", 1)), "STR"));
  EXPECT_TRUE(PostDescriptor(Fill(p, "BAHNHOFSTR", 2)).IsEmpty());
}

TEST_F(SearchTermFillingTest, PiecesAndCountryRulesOfTheName) {
  // An underscore text: descriptor, type, name, type, descriptor, extra.
  TermProbe bra(Arguments(Country::kBRA, kProcessBatch));
  // The name is the third piece and "X" the sixth. "KM 12" is cut from the name and would be the
  // extra text, as in the next fill, but a sixth piece takes precedence.
  SearchTerm& road = Fill(bra, "__RODOVIA BR 101 KM 12___X");
  EXPECT_EQ(Narrow(TermText(road)), "RODOVIA BR 101");
  EXPECT_EQ(Narrow(TailText(road)), "X");  // piece 6 replaces the kilometre part
  SearchTerm& plain = Fill(bra, "__RODOVIA BR 101 KM 12");
  EXPECT_EQ(Narrow(TailText(plain)), "KM 12");

  TermProbe twn(Arguments(Country::kTWN, kProcessBatch));
  // The part before the comma holds "SEC", so it moves to the extra text and loses its full stop,
  // and the part after the comma becomes the name.
  SearchTerm& sec = Fill(twn, "__ZHONGSHAN RD SEC. 2, DAAN");
  EXPECT_EQ(Narrow(TermText(sec)), "DAAN");
  EXPECT_EQ(Narrow(TailText(sec)), "ZHONGSHAN RD SEC 2");
  // Without "SEC" before the comma nothing moves.
  SearchTerm& noSec = Fill(twn, "__DAAN, ZHONGSHAN");
  EXPECT_EQ(Narrow(TermText(noSec)), "DAAN, ZHONGSHAN");

  TermProbe kor(Arguments(Country::kKOR, kProcessBatch));
  // The leading "#" is dropped for Korea and kept for Germany.
  EXPECT_EQ(Narrow(TermText(Fill(kor, "#SEJONG"))), "SEJONG");
  TermProbe deu(Arguments(Country::kDEU, kProcessBatch));
  EXPECT_EQ(Narrow(TermText(Fill(deu, "#SEJONG"))), "#SEJONG");
}

TEST_F(SearchTermFillingTest, CompassWordOfATrailingDescriptorBecomesTheType) {
  TermProbe p(Arguments(Country::kUSA, kProcessBatch));
  // The third piece is the name and the fifth is "ST NW". Its last word is a compass word, so it
  // leaves the descriptor and appears written out in the trailing qualifier.
  SearchTerm& term = Fill(p, "__MAIN__ST NW");
  EXPECT_EQ(Narrow(TermText(term)), "MAIN");
  EXPECT_TRUE(Holds(term.m_usTrailingQualifier, "NORTH WEST")) << Narrow(term.m_usTrailingQualifier);
  EXPECT_FALSE(Holds(PostDescriptor(term), "NW")) << Narrow(PostDescriptor(term));
  // Another last word stays in the descriptor.
  SearchTerm& other = Fill(p, "__MAIN__ST X");
  // This also shows that the qualifier of the previous fill does not survive in the term.
  EXPECT_TRUE(other.m_usTrailingQualifier.IsEmpty());
}

// When the fifth piece is nothing but a compass word, moving it leaves no descriptor words. Both
// the descriptor pattern and its plain text must then be empty, or the word would count twice.
TEST_F(SearchTermFillingTest, ACompassWordAloneIsTheTypeAndNoDescriptor) {
  TermProbe p(Arguments(Country::kUSA, kProcessBatch));
  SearchTerm& term = Fill(p, "__MAIN__N");
  EXPECT_EQ(Narrow(TermText(term)), "MAIN");
  EXPECT_TRUE(Holds(term.m_usTrailingQualifier, "NORTH")) << Narrow(term.m_usTrailingQualifier);
  EXPECT_TRUE(PostDescriptor(term).IsEmpty()) << Narrow(PostDescriptor(term));
  EXPECT_TRUE(QualifierText(term).IsEmpty()) << Narrow(QualifierText(term));
}

// Makes the processor's current street type public, so that a test can set it before filling a
// term.
class StreetTypeProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_usCurrentStreetType;
};

TEST_F(SearchTermFillingTest, AKeptKilometreTypeCutsItFromTheStreetName) {
  struct Case {
    const char* kept;
    std::int64_t kind;
    const char* name;
  };
  // The cut needs both conditions: "KM" kept as the current street type and a term of the street
  // kind. If either is absent, "RODOVIA 12 KM" stays whole.
  const Case cases[] = {{"KM", kTermStreet, "RODOVIA 12"},
                        {"", kTermStreet, "RODOVIA 12 KM"},
                        {"KM", kTermBuilding, "RODOVIA 12 KM"}};
  for (const Case& c : cases) {
    StreetTypeProbe p(Arguments(Country::kITA, kProcessBatch));
    // The kept type has to be set before Fill, which reads it while it builds the name.
    p.m_usCurrentStreetType = Text(c.kept);
    EXPECT_EQ(Narrow(TermText(Fill(p, "__RODOVIA 12 KM", 0, c.kind))), c.name) << c.kept;
  }
}

TEST_F(SearchTermFillingTest, FrenchAlternatePatternOfAPlainName) {
  TermProbe p(Arguments(Country::kFRA, kProcessBatch));
  SearchTerm& term = Fill(p, "__VICTOR HUGO");
  // Each word of the name gets its own closed group, and the value 1 tells that a pattern is
  // present. The fills below must bring it back to 0.
  EXPECT_EQ(term.m_i32AlternatePattern, 1);
  EXPECT_EQ(Narrow(term.m_usAlternatePattern), "_VICTOR^^_HUGO^^__");
  // One word, or a descriptor piece: no pattern.
  EXPECT_EQ(Fill(p, "__HUGO").m_i32AlternatePattern, 0);
  EXPECT_EQ(Fill(p, "RUE__VICTOR HUGO").m_i32AlternatePattern, 0);
}

// Input-side texts: descriptor, name, trailing descriptor, extra.
TEST_F(SearchTermFillingTest, InputTextsFillNameDescriptorsAndExtra) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  struct Case {
    const char* text;
    std::int64_t kind;
    const char* raw;
    const char* name;
    const char* extra;
  };
  // The raw text ends before the underscore that leads to a filled fourth piece: "_BERLIN__MITTE"
  // becomes "_BERLIN_" and "___X" becomes "__". With just two underscores "MITTE" is the third
  // piece, a trailing descriptor, so the name and the extra text are empty. In "_A12_" the name
  // changes to "A 12", but the raw text does not.
  const Case cases[] = {
      {"ALTER MARKT", kTermLocality, "ALTER MARKT", "ALTER MARKT", ""},  // bare name
      {"_Berlin_", kTermLocality, "_BERLIN_", "BERLIN", ""},
      {"_BERLIN__MITTE", kTermLocality, "_BERLIN_", "BERLIN", "MITTE"},  // extra cut off
      {"__MITTE", kTermLocality, "__MITTE", "", ""},                      // no name
      {"_A12_", kTermBuilding, "_A12_", "A 12", ""},                      // number separated
      {"____", kTermLocality, "____", "", ""},                            // no piece at all
      {"___X", kTermLocality, "__", "", "X"},
  };
  for (const Case& c : cases) {
    SearchTerm& term = p.m_searchTerms[p.FindOrAddSearchTerm(c.kind, 0)];
    p.PrepareSearchTermWords(term, Text(c.text));
    EXPECT_EQ(Narrow(FullText(term)), c.raw) << c.text;
    EXPECT_EQ(Narrow(TermText(term)), c.name) << c.text;
    EXPECT_EQ(Narrow(TailText(term)), c.extra) << c.text;
    EXPECT_EQ(term.m_i64Kind, c.kind) << c.text;
  }
  // The separated number reaches the key text and the normalised name.
  SearchTerm& building = p.m_searchTerms[p.FindOrAddSearchTerm(kTermBuilding, 0)];
  p.PrepareSearchTermWords(building, Text("_A12_"));
  EXPECT_EQ(Narrow(building.m_usKeyText), "A 12");
  EXPECT_TRUE(Holds(NormalizedText(building), " 12")) << Narrow(NormalizedText(building));
  EXPECT_FALSE(NormalizedKey(building).IsEmpty());
  EXPECT_FALSE(building.m_usKey.IsEmpty());
}

TEST_F(SearchTermFillingTest, InputTextDescriptorsAndCanadianLocalityKey) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  SearchTerm& street = p.m_searchTerms[p.FindOrAddSearchTerm(kTermStreet, 0)];
  // The key text joins descriptor, name and trailing descriptor without blanks, giving
  // "AMMARKTPLATZ", while the name field holds the middle piece alone.
  p.PrepareSearchTermWords(street, Text("AM_MARKT_PLATZ"));
  EXPECT_EQ(Narrow(TermText(street)), "MARKT");
  EXPECT_FALSE(PreDescriptor(street).IsEmpty());
  EXPECT_FALSE(PostDescriptor(street).IsEmpty());
  // The descriptor text holds the piece last given to the descriptor words.
  EXPECT_EQ(Narrow(QualifierText(street)), "PLATZ");
  EXPECT_EQ(Narrow(street.m_usKeyText), "AMMARKTPLATZ");

  // Canada keys a locality by its name alone.
  TermProbe can(Arguments(Country::kCAN, kProcessBatch));
  SearchTerm& city = can.m_searchTerms[can.FindOrAddSearchTerm(kTermLocality, 0)];
  // The descriptor "ST" is left out of the key text for the locality. The same text filled as a
  // street below keeps it, so the rule depends on the kind as well as the country.
  can.PrepareSearchTermWords(city, Text("ST_LAURENT_"));
  EXPECT_EQ(Narrow(city.m_usKeyText), "LAURENT");
  SearchTerm& street2 = can.m_searchTerms[can.FindOrAddSearchTerm(kTermStreet, 0)];
  can.PrepareSearchTermWords(street2, Text("ST_LAURENT_"));
  EXPECT_EQ(Narrow(street2.m_usKeyText), "STLAURENT");
}

TEST_F(SearchTermFillingTest, StreetTypeSuffixes) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  struct Case {
    const char* suffix;
    bool expected;
  };
  // "STRASSE12" has exactly nine characters and still counts. "STR" alone is no suffix here,
  // although "Hauptstr" is split at it, so compound splitting does not rest on this test alone.
  const Case cases[] = {
      {"SIEDLUNG", true}, {"SDLG", true}, {"SDL.", true}, {"STRABE", true},
      {"STRASSE", true},  {"STRASSEN", true}, {"STRASSE12", true},
      {"STRASSE123", false},  // longer than nine characters
      {"ALLEE", false},       {"STR", false},   {"HAUPT", false}, {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(p.IsStreetTypeSuffix(Text(c.suffix)), c.expected) << c.suffix;
  }
  // A compound street keeps "...ALLEE" as its name.
  SearchTerm& allee = Fill(p, "SONNENALLEE");
  EXPECT_TRUE(PostDescriptor(allee).IsEmpty()) << Narrow(PostDescriptor(allee));
  SearchTerm& siedlung = Fill(p, "WALDSIEDLUNG");
  EXPECT_TRUE(Holds(PostDescriptor(siedlung), "SIEDLUNG")) << Narrow(PostDescriptor(siedlung));
  EXPECT_TRUE(Holds(siedlung.m_usNamePart, "WALD")) << Narrow(siedlung.m_usNamePart);
}

// The tagged word texts of a reference entry: street words fill their terms
// as reference words, locality words as input-side texts.
TEST_F(SearchTermFillingTest, TaggedReferenceWordsFillTheirTerms) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  // The byte A4 divides each word text from its tag, L for the locality and S for the street. The
  // hex escape ends there because neither letter is a hex digit; a tag beginning with A to F would
  // be read as part of the escape.
  p.BuildSearchTerms(Text("_Berlin__Mitte\xA4L1"), Text("Hauptstr\xA4S1"), false);
  const std::int64_t street = p.FindSearchTerm(kTermStreet, 0);
  // A negative index means that no term was found. It has to be ruled out before the cast below,
  // which would turn it into a huge unsigned index.
  ASSERT_GE(street, 0);
  const SearchTerm& s = p.m_searchTerms[static_cast<std::uint64_t>(street)];
  EXPECT_TRUE(Holds(PostDescriptor(s), "STR")) << Narrow(PostDescriptor(s));
  EXPECT_FALSE(Holds(s.m_usNamePart, "STR")) << Narrow(s.m_usNamePart);
  const std::int64_t city = p.FindSearchTerm(kTermLocality, 0);
  ASSERT_GE(city, 0);
  const SearchTerm& l = p.m_searchTerms[static_cast<std::uint64_t>(city)];
  // Read as a reference text, "BERLIN" would be the second of six pieces and not the name. Getting
  // it as the name, with "MITTE" as the extra text, shows that the four-piece reading was used.
  EXPECT_EQ(Narrow(TermText(l)), "BERLIN");
  EXPECT_EQ(Narrow(TailText(l)), "MITTE");
}

}  // namespace
}  // namespace QV
