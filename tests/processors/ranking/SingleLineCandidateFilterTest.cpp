// The single-line candidate filter and its reference-reading predicates:
// known places (with the US state split), numbered streets, outscored
// candidates, and the stages of the filter over hint-scored candidates.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "QV_XMLParser/Parameters.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

class FilterProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bDataVariant;
  using CountryProcessor::m_bSingleLineOnly;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_results;
  using CountryProcessor::m_usSingleLineText;
  using CountryProcessor::TakeSingleInputLine;
};

class SingleLineCandidateFilterTest : public CountryProcessorFixture {
 protected:
  // Localities BERLIN (entry 1), SPRINGFIELD (entry 2, its lookup text
  // naming the state IL as a part) and DECATUR (its text ending with IL),
  // postal code 10115 in the postal-code index.
  void UseFixture(const char* name) {
    Testing::ReferenceDataWriter writer;
    writer.settings.textCharset = 1;
    writer.AddLookupString(0, "_BERLIN_\xA4L1");
    writer.AddLookupString(0, "_SPRINGFIELD_|_IL_\xA4L1|P1");
    writer.AddLookupString(0, "_DECATUR_IL\xA4L1");
    writer.AddKey(0, "BERLIN", {1}, {1});
    writer.AddKey(0, "SPRINGFIELD", {2}, {2});
    writer.AddKey(0, "DECATUR", {3}, {3});
    // The postal code's own ids: an id record listing the three localities.
    writer.AddKey(1, "10115", {1}, {writer.AddIdRecord({1, 2, 3}, {}, {})});
    UseDatabase(writer, name);
  }

  // US places keyed under their whole names: SAINT PAUL (entry 1, ZIP code
  // 55101), PAUL (entry 2, 83347, another state's) and FORT WORTH (entry
  // 3); 55102 serves none of them.
  void UseUsFixture() {
    Testing::ReferenceDataWriter writer;
    writer.settings.textCharset = 1;
    writer.AddLookupString(0, "_SAINT PAUL_|_MN_\xA4L1");
    writer.AddLookupString(0, "_PAUL_|_ID_\xA4L1");
    writer.AddLookupString(0, "_FORT WORTH_|_TX_\xA4L1");
    const char* keys[] = {"SAINTPAUL", "PAUL", "FORTWORTH"};
    for (std::uint32_t i = 1; i <= 3; ++i) writer.AddKey(0, keys[i - 1], {i}, {i});
    writer.AddKey(1, "55101", {1}, {writer.AddIdRecord({1}, {}, {})});
    writer.AddKey(1, "83347", {2}, {writer.AddIdRecord({2}, {}, {})});
    writer.AddKey(1, "55102", {4}, {writer.AddIdRecord({4}, {}, {})});
    UseDatabase(writer, "USA5BI.MD");
  }

  // A candidate with the hint score `score` ("" for none), and a street,
  // locality and postal code when given.
  // Gives the candidate one formatted address line.
  void AddLine(AddressRecord& c, const char* text) {
    const std::uint64_t i = c.AddFormattedAddressLineEntry(0, 0);
    ElementItemList line(&allocator);
    line.AppendValue(Text(text), 0, 0);
    c.SetFormattedAddressLineElementList(i, 0, line);
  }

  static void Fill(CandidateRecord& c, const char* score, const char* street, const char* number,
                   const char* locality, const char* postal) {
    c.m_usHintScore = Text(score);
    if (street != nullptr) {
      const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
      c.SetStreetElementListText(s, 2, Text(street));
      if (number != nullptr) c.SetStreetElementListText(s, 4, Text(number));
    }
    if (locality != nullptr) c.SetLocalityElementListText(c.AddLocalityEntry(0x1), 1, Text(locality));
    if (postal != nullptr) c.SetPostalCodeElementListText(c.AddPostalCodeEntry(0x1), 0, Text(postal));
  }
};

TEST_F(SingleLineCandidateFilterTest, PlaceKnownByPostalCodeAndLocality) {
  UseFixture("DEU5BI.MD");
  FilterProbe p(Arguments(Country::kDEU, kProcessBatch));
  struct Case {
    const char* locality;
    const char* postal;
    bool partial;
    bool known;
  };
  const Case cases[] = {
      {"BERLIN", "10115", false, true},  {"Berlin", "10115", false, true},  // upper-cased
      {"BERLIN", "99999", false, false}, {"BERLN", "10115", false, false},
      {"BERLIN", nullptr, false, false}, {"BERLIN", nullptr, true, true},   // partial
      {nullptr, "10115", true, true},    {nullptr, "99999", true, false},
      {nullptr, nullptr, true, true},    {nullptr, nullptr, false, false},
  };
  for (const Case& c : cases) {
    CandidateRecord r(&allocator);
    Fill(r, "", nullptr, nullptr, c.locality, c.postal);
    EXPECT_EQ(p.IsPlaceKnown(r, c.partial), c.known)
        << (c.locality ? c.locality : "-") << " " << (c.postal ? c.postal : "-") << " " << c.partial;
  }
}

TEST_F(SingleLineCandidateFilterTest, UsLocalityEndingInItsStateIsSplit) {
  UseFixture("USA5BI.MD");
  FilterProbe p(Arguments(Country::kUSA, kProcessBatch));
  // The US fixture has no postal-code index entry the test can rely on, so
  // the postal code is accepted by the reference index of key 10115.
  CandidateRecord split(&allocator);
  Fill(split, "", nullptr, nullptr, "SPRINGFIELD IL", "10115");
  EXPECT_TRUE(p.IsPlaceKnown(split, false));
  ASSERT_EQ(split.GetProvinceCount(), 1u);
  EXPECT_EQ(Narrow(split.GetProvinceElementList(0, 0).JoinText()), "IL");
  EXPECT_EQ(split.GetProvinceLevelFlags(0), 0x41u);
  EXPECT_EQ(Narrow(split.GetLocalityElementList(0, 1).JoinText()), "SPRINGFIELD");
  // A lookup text that ends with the state does not split.
  CandidateRecord tail(&allocator);
  Fill(tail, "", nullptr, nullptr, "DECATUR IL", "10115");
  EXPECT_FALSE(p.IsPlaceKnown(tail, false));
  EXPECT_EQ(tail.GetProvinceCount(), 0u);
}

// A US city whose name opens with SAINT or FORT is keyed under the whole
// word, and PAUL is a place of another state: a reading is known in the
// short form its addresses carry, and its ZIP code serves it or not.
TEST_F(SingleLineCandidateFilterTest, UsPlaceKnownInItsShortFormAndServedByItsZipCode) {
  UseUsFixture();
  struct Case {
    std::int32_t country;
    const char* locality;
    const char* postal;
    bool known;
    bool served;
  };
  const Case cases[] = {
      {Country::kUSA, "ST PAUL", "55101", true, true},
      {Country::kUSA, "St. Paul", "55101", true, true},
      {Country::kUSA, "SAINT PAUL", "55101", true, true},
      {Country::kUSA, "PAUL", "55101", true, false},  // a place of another state
      {Country::kUSA, "PAUL", "83347", true, true},
      {Country::kUSA, "ST PAUL", "83347", true, false},
      {Country::kUSA, "ST PAUL", "99999", false, false},
      {Country::kUSA, "FT WORTH", nullptr, true, false},
      {Country::kUSA, "ST WORTH", nullptr, false, false},
      {Country::kUSA, "STPAUL", nullptr, false, false},
      {Country::kDEU, "ST PAUL", "55101", false, false},  // the US forms only
  };
  for (const Case& c : cases) {
    FilterProbe p(Arguments(c.country, kProcessBatch));
    CandidateRecord r(&allocator);
    Fill(r, "", nullptr, nullptr, c.locality, c.postal);
    EXPECT_EQ(p.IsPlaceKnown(r, true), c.known) << c.country << " " << c.locality;
    EXPECT_EQ(p.IsPlaceOfPostalCode(r), c.served) << c.country << " " << c.locality;
  }
  // The numbered-street stage looks the locality up in the same forms.
  FilterProbe p(Arguments(Country::kUSA, kProcessBatch));
  CandidateRecord street(&allocator);
  Fill(street, "", "MAIN ST", "5", "FT WORTH", nullptr);
  EXPECT_TRUE(p.IsNumberedStreetCandidate(street, true));
}

// The readings of "5 MAIN ST, ST PAUL MN 55101": the one whose ZIP code
// serves its place stays, the readings of PAUL, ID go; where no reading's
// code serves its place, the known ones all stay.
TEST_F(SingleLineCandidateFilterTest, UsReadingServedByItsZipCodeOutlastsAnotherStatesPlace) {
  UseUsFixture();
  for (const char* zip : {"55101", "55102"}) {
    FilterProbe p(Arguments(Country::kUSA, kProcessBatch));
    p.m_candidates.Clear();
    Fill(p.m_candidates.AppendNew(), "329", "MAIN ST", "5", "ST PAUL", zip);
    Fill(p.m_candidates.AppendNew(), "229", "MAIN ST ST", "5", "PAUL", zip);
    Fill(p.m_candidates.AppendNew(), "426", "MAIN ST", "5", "PAUL", zip);
    p.m_usSingleLineText = Text("5 MAIN ST, ST PAUL MN 55101");
    p.FilterSingleLineCandidates();
    const bool served = std::string(zip) == "55101";
    EXPECT_TRUE(p.m_candidates[0].IsActive()) << zip;
    EXPECT_EQ(p.m_candidates[1].IsActive(), !served) << zip;
    EXPECT_EQ(p.m_candidates[2].IsActive(), !served) << zip;
  }
}

TEST_F(SingleLineCandidateFilterTest, NumberedStreetNeedsNameNumberAndKnownLocality) {
  UseFixture("DEU5BI.MD");
  FilterProbe p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord known(&allocator), unknown(&allocator), unnumbered(&allocator);
  Fill(known, "", "HAUPTSTR", "5", "BERLIN", nullptr);
  Fill(unknown, "", "HAUPTSTR", "5", "BERLN", nullptr);
  Fill(unnumbered, "", "HAUPTSTR", nullptr, "BERLIN", nullptr);
  EXPECT_TRUE(p.IsNumberedStreetCandidate(known, true));
  EXPECT_FALSE(p.IsNumberedStreetCandidate(unknown, true));
  EXPECT_TRUE(p.IsNumberedStreetCandidate(unknown, false));
  EXPECT_FALSE(p.IsNumberedStreetCandidate(unnumbered, false));
}

// Great Britain with no length setting: house numbers of more than four
// characters (before a "-" and a "/") outscore a candidate with two number
// items; a best score of 200 never outscores through the score distance.
TEST_F(SingleLineCandidateFilterTest, OutscoredByNumberLengthAndScore) {
  FilterProbe p(Arguments(Country::kGBR, kProcessBatch));
  struct Case {
    const char* number;
    const char* second;  // a second item of the number list, or none
    const char* score;
    std::uint32_t best;
    bool outscored;
  };
  const Case cases[] = {
      {"12345/6-7", "A", "90", 90, true}, {"12345/6", "A", "90", 90, true},
      {"12345", "A", "90", 90, true},     {"12", "34", "90", 90, false},
      {"12345", nullptr, "90", 90, false}, {"12", nullptr, "10", 199, true},
      {"12", nullptr, "10", 200, false},  {"12", nullptr, "x", 199, false},  // not numeric
  };
  for (const Case& c : cases) {
    CandidateRecord r(&allocator);
    Fill(r, c.score, "HIGH STREET", nullptr, nullptr, nullptr);
    const std::uint64_t part = r.AddStreetPart(0, 0, 0);
    ElementItemList number(&allocator);
    number.AppendValue(Text(c.number), 0, 0);
    if (c.second != nullptr) number.AppendValue(Text(c.second), 0, 0);
    r.SetStreetPartElementList(0, part, 0, number);
    ASSERT_EQ(r.GetStreetPartElementList(0, part, 0).Count(), c.second != nullptr ? 2u : 1u);
    EXPECT_EQ(p.IsOutscoredCandidate(r, c.best, 0), c.outscored) << c.number << " " << c.best;
  }
}

TEST_F(SingleLineCandidateFilterTest, LoneFormattedLineBecomesAStreet) {
  FilterProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.m_candidates.Clear();
  CandidateRecord& c = p.m_candidates.AppendNew();
  AddLine(c, "hauptstr 5 berlin");
  p.FilterSingleLineCandidates();
  EXPECT_EQ(Narrow(p.m_usSingleLineText), "HAUPTSTR 5 BERLIN");
  ASSERT_EQ(c.GetStreetCount(), 1u);
  EXPECT_EQ(c.GetStreetLevelFlags(0), 0x42u);
  EXPECT_EQ(Narrow(c.GetStreetElementList(0, 2).JoinText()), "hauptstr 5 berlin");
  EXPECT_EQ(c.GetFormattedAddressLineCount(), 0u);
  EXPECT_FALSE(c.IsActive());
  // Two such candidates: nothing changes.
  p.m_candidates.Clear();
  for (int i = 0; i < 2; ++i) {
    CandidateRecord& d = p.m_candidates.AppendNew();
    AddLine(d, "X 1");
  }
  p.FilterSingleLineCandidates();
  EXPECT_EQ(p.m_candidates[0].GetStreetCount(), 0u);
  EXPECT_TRUE(p.m_candidates[0].IsActive());
  EXPECT_TRUE(p.m_candidates[1].IsActive());
}

// The US parse keeps its one line beside the element it read from it: a
// line read as the locality or as the postal code stays that element, and
// the candidate stays active for the search (made a street, the line left
// the candidate inactive, so a postal code typed alone completed nothing).
TEST_F(SingleLineCandidateFilterTest, ALineTheParseReadAsAnElementIsNoLoneLine) {
  struct Case {
    const char* line;
    const char* locality;
    const char* postal;
  } cases[] = {
      {"62701", nullptr, "62701"},
      {"SPRINGFIELD", "SPRINGFIELD", nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    FilterProbe p(Arguments(Country::kUSA, kProcessFastCompletion));
    p.m_candidates.Clear();
    CandidateRecord& c = p.m_candidates.AppendNew();
    AddLine(c, k.line);
    Fill(c, "", nullptr, nullptr, k.locality, k.postal);
    p.FilterSingleLineCandidates();
    EXPECT_EQ(Narrow(p.m_usSingleLineText), k.line);
    EXPECT_EQ(c.GetStreetCount(), 0u);
    EXPECT_EQ(c.GetFormattedAddressLineCount(), 1u);
    EXPECT_TRUE(c.IsActive());
  }
}

// Hint-scored candidates of one line: the street-number stage keeps the
// numbered streets in a known locality; the score stage drops the first
// outscored candidate and every one after it, never candidate 0.
TEST_F(SingleLineCandidateFilterTest, StagesOfHintScoredCandidates) {
  UseFixture("DEU5BI.MD");
  FilterProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.m_candidates.Clear();
  const auto add = [&](const char* score, const char* number, const char* locality) {
    CandidateRecord& c = p.m_candidates.AppendNew();
    Fill(c, score, "HAUPTSTR", number, locality, nullptr);
    return &c;
  };
  CandidateRecord* best = add("90", "5", "BERLIN");
  AddLine(*best, "Hauptstr 5 Berlin");
  CandidateRecord* unknown = add("88", "5", "BERLN");     // locality unknown
  CandidateRecord* digit = add("85", "5", "1 BERLIN");    // unknown too
  CandidateRecord* second = add("80", "5", "BERLIN");     // kept
  CandidateRecord* placeless = add("99", "5", nullptr);   // no place
  p.FilterSingleLineCandidates();
  EXPECT_TRUE(best->IsActive());
  EXPECT_FALSE(unknown->IsActive());
  EXPECT_FALSE(digit->IsActive());
  EXPECT_TRUE(second->IsActive());
  EXPECT_FALSE(placeless->IsActive());

  // A locality that starts with a digit outscores its candidate, and the
  // candidates after it go as well.
  p.m_candidates.Clear();
  best = add("90", nullptr, "BERLIN");
  CandidateRecord* numbered = add("88", nullptr, "10 BERLIN");
  CandidateRecord* after = add("87", nullptr, "BERLIN");
  p.m_usSingleLineText = Text("");
  p.FilterSingleLineCandidates();
  EXPECT_TRUE(best->IsActive());
  EXPECT_FALSE(numbered->IsActive());
  EXPECT_FALSE(after->IsActive());
}

// "PO BOX" anywhere in the line keeps the candidates with a delivery
// service, when there is one.
TEST_F(SingleLineCandidateFilterTest, PostBoxLineKeepsDeliveryServices) {
  FilterProbe p(Arguments(Country::kDEU, kProcessBatch));
  for (const bool withBox : {true, false}) {
    p.m_candidates.Clear();
    for (int i = 0; i < 2; ++i) {
      CandidateRecord& c = p.m_candidates.AppendNew();
      Fill(c, "90", nullptr, nullptr, "BERLIN", nullptr);
      if (i == 1 && withBox) c.AddDeliveryServiceEntry(0x1);
    }
    CandidateRecord& head = p.m_candidates[0];
    AddLine(head, "XPO BOXES 7 BERLIN");
    p.FilterSingleLineCandidates();
    EXPECT_EQ(p.m_candidates[0].IsActive(), !withBox) << withBox;
    EXPECT_TRUE(p.m_candidates[1].IsActive()) << withBox;
  }
}

// A one-line input read in the single-line format makes the filter strict:
// a candidate without a place goes even when it names a street; otherwise
// (the formatted-line format, or FASTCOMPLETION in any format) only an
// empty one goes.
TEST_F(SingleLineCandidateFilterTest, StrictSingleLineDropsEveryPlacelessCandidate) {
  const std::int32_t singleLine = ValueCode(NameValue(kFormatAddressCompleteNamesList, "SINGLE_LINE"));
  const std::int32_t formatted =
      ValueCode(NameValue(kFormatAddressCompleteNamesList, "FORMATTED_ADDRESS_LINE"));
  // Four words: the street-number stage asks for a known locality, which
  // neither candidate has, and narrows nothing.
  AddLine(inputRecord, "Hauptstr 5 in Berlin");
  struct Case {
    std::int32_t format;
    std::int32_t mode;
    bool streetKept;
  };
  const Case cases[] = {
      {singleLine, kProcessBatch, false},
      {formatted, kProcessBatch, true},
      {singleLine, kProcessFastCompletion, true},
  };
  for (const Case& c : cases) {
    input.FormatAddressComplete = c.format;
    FilterProbe p(Arguments(Country::kDEU, c.mode));
    EXPECT_EQ(p.SingleLineInput(), c.format == singleLine || c.mode == kProcessFastCompletion);
    p.m_candidates.Clear();
    CandidateRecord& placed = p.m_candidates.AppendNew();
    Fill(placed, "90", nullptr, nullptr, "BERLIN", nullptr);
    AddLine(placed, "Hauptstr 5 in Berlin");
    CandidateRecord& street = p.m_candidates.AppendNew();
    Fill(street, "90", "HAUPTSTR", "5", nullptr, nullptr);
    p.FilterSingleLineCandidates();
    EXPECT_TRUE(placed.IsActive()) << c.format << " " << c.mode;
    EXPECT_EQ(street.IsActive(), c.streetKept) << c.format << " " << c.mode;
  }
}

TEST_F(SingleLineCandidateFilterTest, TheSingleInputLinePreparesTheCandidatesAndNoResult) {
  AddParseCandidates(1);
  FilterProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.m_candidates.Clear();
  CandidateRecord& c = p.m_candidates.AppendNew();
  AddLine(c, "hauptstr 5 berlin");
  p.TakeSingleInputLine();
  EXPECT_EQ(Narrow(p.m_usSingleLineText), "HAUPTSTR 5 BERLIN");
  EXPECT_EQ(c.GetStreetCount(), 1u);
  // The parse candidates are candidates, not results: the results come
  // from the matching (or the fallback result at the end of the run).
  EXPECT_EQ(p.m_results.Count(), 0u);
}

}  // namespace
}  // namespace QV
