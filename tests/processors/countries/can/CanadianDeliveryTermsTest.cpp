// Canadian delivery-service terms: the reference key split into type and
// rest, the match by delivery type, the input terms normalised, the route
// glued to its number taken apart from its street.

#include <string>

#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

class DeliveryProbe : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  using CountryProcessor::RuleDeliveryServiceToStreet;
};

// Reads reference records as the run does, with the file's delivery-type
// table.
class RecordReadingProbe : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  bool Interpret(const char* words, const char* codes) {
    StringList w(m_pAllocator);
    StringList c(m_pAllocator);
    w.Split(Text(m_pAllocator, words), Text(m_pAllocator, "|"));
    c.Split(Text(m_pAllocator, codes), Text(m_pAllocator, "|"));
    return InterpretReferenceRecord(w, c, 7);
  }
  void SetDeliveryTypes(std::initializer_list<std::uint32_t> types) {
    m_ui32DeliveryTypeCount = 0;
    for (std::uint32_t t : types) m_aui32DeliveryTypes[m_ui32DeliveryTypeCount++] = t;
  }
  // A delivery-service input term of `type`, its text prepared as a search
  // term's would be.
  void AddPreparedInput(const char* text, const char* type) {
    SearchTerm scratch(m_pAllocator, m_eCountry, kTermDeliveryService, 0);
    PrepareSearchTermWords(scratch, Text(m_pAllocator, text));
    InputTerm& in = m_inputTermRows[kTermDeliveryService].AppendNew();
    in.m_usEntryText.AssignOrClear(scratch.m_usEntryText);
    in.m_usWorkingText.AssignOrClear(scratch.m_usWorkingText);
    in.m_usNormalizedText.AssignOrClear(scratch.m_usNormalizedText);
    in.m_usCleanText.AssignOrClear(scratch.m_usCleanText);
    in.m_usQualifierText2 = Text(m_pAllocator, type);
    in.m_i64Level = 1;
    SetBit(in.m_bsCandidates, 0);
  }
};

class CanadianDeliveryTermsTest : public CanadianRuleFixture {
 protected:
  static std::string S(const UniString& text) { return Narrow(text); }
  // A delivery-service input term of type `type` (text `text`).
  static void AddInput(OpenProcessorCAN& p, const char* text, const char* type) {
    InputTerm& in = p.m_inputTermRows[kTermDeliveryService].AppendNew();
    TermText(in) = Text(text);
    in.m_usQualifierText2 = Text(type);
  }
};

TEST_F(CanadianDeliveryTermsTest, KeyTextSplitsIntoTypeAndRest) {
  struct Case {
    const char* key;
    const char* designator;
    const char* text;
    const char* delivery;
  };
  const Case cases[] = {
      {"X_PO BOX_2", "PO BOX", "2", ""},  // the rest "2" names no type
      {"X_RR_", "RR", "", "RR"},
      {"X_RR", "", "X", ""},
      {"SS", "", "SS", ""},
      {"X_RURAL ROUTE_", "RURAL ROUTE", "", ""},
      {"X_CASE POSTALE_", "CASE POSTALE", "", "CP"},
      {"X_PR_", "PR", "", "GD"},
      {"X_ SS _", "SS", "", "SS"},
      {"X_RR_CP_Z", "RR", "CP", "CP"},
      {"X__5", "", "5", ""},
  };
  auto p = MakeProcessor();
  for (const Case& k : cases) {
    SearchTerm term(&allocator, Country::kCAN, kTermDeliveryService, 0);
    FullText(term) = Text(k.key);
    p->SplitDeliveryKey(term);
    EXPECT_EQ(S(QualifierText(term)), k.designator) << k.key;
    EXPECT_EQ(S(TermText(term)), k.text) << k.key;
    EXPECT_EQ(S(term.m_usQualifierText2), k.delivery) << k.key;
    if (*k.delivery != 0) {
      EXPECT_EQ(S(FirstKeyVariant(term)), k.delivery) << k.key;
      EXPECT_EQ(S(SecondKeyVariant(term)), k.delivery) << k.key;
    }
  }
}

TEST_F(CanadianDeliveryTermsTest, TypeTermLinksToTheInputOfItsType) {
  struct Case {
    const char* postalCode;
    const char* key;
    std::int64_t column;  // -1: no link
    const char* matchText;
  };
  // The input's postal code decides (the reference's is rural wherever a
  // rural record is read); the match names the record's type.
  const Case cases[] = {
      {"N0E1K0", "X_SS_", 0, "SS"},  // rural: the first typed input term
      {"N0E1K0", "X_GD_", 0, "GD"},
      {"M5V2T6", "X_SS_", 2, "SS"},
      {"M5V2T6", "X_GD_", -1, "GD"},
      {"", "X_GD_", -1, "GD"},
      {"M5V2T6", "X_MAIN_", -1, "PO BOX"},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    p->m_usReferencePostalCode = Text("N0E1K0");
    if (*k.postalCode != '\0') {
      TermText(p->m_inputTermRows[kTermPostalCode].AppendNew()) = Text(k.postalCode);
    }
    AddInput(*p, "RR", "RR");
    AddInput(*p, "CP", "");
    AddInput(*p, "SS", "SS");
    SearchTerm term(&allocator, Country::kCAN, kTermDeliveryService, 0);
    // Through the slot: a code of 64 or more matches by type only.
    p->MatchRouteTerm(term, 0x40, Text(k.key), 7);
    const ElementMatch* match = p->m_matchState.MatchAt(0, kTermDeliveryService);
    ASSERT_NE(match, nullptr) << k.key;
    EXPECT_EQ(S(match->m_usText), k.matchText) << k.key;
    EXPECT_EQ(term.m_i64InputTermColumn, k.column) << k.key;
    if (k.column >= 0) {
      EXPECT_EQ(term.m_i32Score, 1000000) << k.key;
      EXPECT_EQ(match->m_i32Score, 1000000) << k.key;
      EXPECT_EQ(match->m_i64InputTermColumn, k.column) << k.key;
    } else {
      EXPECT_EQ(term.m_i32Score, 999000) << k.key;
      EXPECT_EQ(match->m_i32Score, 999000) << k.key;
      EXPECT_EQ(match->m_i32Kind, 4) << k.key;
      EXPECT_EQ(match->m_i32Quality, 7) << k.key;
    }
  }
}

// The delivery-service word of a reference record goes to the Canadian
// match, the low byte of the record's delivery-type code choosing the way:
// a box word (no bit 0x40 or 0x80) is compared with the input's words and
// marks the state (0x10); general delivery, whose type carries bit 0x80 in
// the file, is linked by its delivery type alone.
TEST_F(CanadianDeliveryTermsTest, RecordDeliveryWordTakesTheCanadianMatch) {
  struct Case {
    const char* words;
    const char* codes;
    std::int64_t column;  // the input term linked
    bool marked;          // bit 0x10 of the state's flags
  };
  const Case cases[] = {
      {"TORONTO__PO BOX", "D104", 0, true},
      {"_GD_", "D105", 1, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.words);
    AddParseCandidates(1);
    RecordReadingProbe p(Arguments(Country::kCAN, kProcessBatch));
    p.SetDeliveryTypes({0x40, 0x80, 0x100, 0x200, 0x400 | 0x80});
    p.AddPreparedInput("PO BOX", "CP");
    p.AddPreparedInput("GD", "GD");
    p.Interpret(k.words, k.codes);
    const ElementMatch* match = p.m_matchState.MatchAt(0, kTermDeliveryService);
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->m_i32Score, 1000000);
    EXPECT_EQ(match->m_i64InputTermColumn, k.column);
    EXPECT_EQ((p.m_matchState.m_i32OutcomeFlags & 0x10) != 0, k.marked);
  }
}

TEST_F(CanadianDeliveryTermsTest, TextSetAsideBracketAndUnchangedKey) {
  auto p = MakeProcessor();
  AddInput(*p, "RR", "RR");
  SearchTerm bracketed(&allocator, Country::kCAN, kTermDeliveryService, 0);
  p->MatchRouteTerm(bracketed, 0x80, Text("X_RR_["), 7);
  EXPECT_EQ(S(FullText(bracketed)), "X_RR_[");
  EXPECT_EQ(S(bracketed.m_usQualifierText2), "RR");
  EXPECT_EQ(bracketed.m_i64InputTermColumn, 0);
  // The same text again is not split again: the element match is filled
  // from the term as it stands.
  SearchTerm term(&allocator, Country::kCAN, kTermDeliveryService, 0);
  p->MatchRouteTerm(term, 0x80, Text("X_RR_"), 7);
  ElementMatch* match = p->m_matchState.MatchAt(0, kTermDeliveryService);
  ASSERT_NE(match, nullptr);
  match->m_i32Score = 0;
  p->MatchRouteTerm(term, 0x80, Text("X_RR_"), 7);
  EXPECT_EQ(term.m_i64InputTermColumn, 0);
  EXPECT_EQ(match->m_i32Score, 1000000);
}

TEST_F(CanadianDeliveryTermsTest, InputTermsNormalised) {
  struct Case {
    const char* text;
    const char* designator;
    std::int32_t mode;
    const char* expectText;
    const char* delivery;
    bool punctuation;
  };
  const Case cases[] = {
      {"R R", "", kProcessCertified, "RR", "RR", true},
      {"R R", "", kProcessBatch, "RR", "RR", false},
      {"P.O. BOX", "", kProcessCertified, "PO BOX", "CP", true},
      {"C.P.", "", kProcessBatch, "CP", "CP", false},
      {"BOX", "RURAL ROUTE", kProcessCertified, "BOX", "RR", false},
      {"SERVICE SUBURBAIN", "", kProcessCertified, "SERVICE SUBURBAIN", "SS", false},
      {"MR", "", kProcessCertified, "MR", "GD", false},
      {"STN", "", kProcessCertified, "STN", "", false},
      {"", "", kProcessCertified, "", "", false},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor(k.mode);
    CandidateRecord& c = p->AddSearchCandidate();
    InputTerm term(&allocator);
    TermText(term) = Text(k.text);
    QualifierText(term) = Text(k.designator);
    term.m_usQualifierText2 = Text("XX");
    p->ScanRouteWords(c, 0, term);
    EXPECT_EQ(S(TermText(term)), k.expectText) << k.text;
    EXPECT_EQ(S(term.m_usQualifierText2), k.delivery) << k.text;
    EXPECT_EQ(term.m_abFlags[2] != 0, k.punctuation) << k.text;
  }
}

TEST_F(CanadianDeliveryTermsTest, StationAfterTheBoxNumberBecomesASecondService) {
  struct Case {
    const char* number;
    std::uint64_t parts;
    const char* expectNumber;
    const char* station;  // null: no second service
  };
  const Case cases[] = {
      {"12 Stn A", 1, "12", "Stn A"},
      {"12 SUCC CENTRE-VILLE", 1, "12", "SUCC CENTRE-VILLE"},
      {"12 MAIN", 1, "12 MAIN", nullptr},
      {"12A STN A", 1, "12A STN A", nullptr},
      {"12 STN A", 2, "12 STN A", nullptr},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t d = c.AddDeliveryServiceEntry(0x1);
    c.SetDeliveryServiceElementListText(d, 1, Text("PO BOX"));
    for (std::uint64_t i = 0; i < k.parts; ++i) {
      c.SetDeliveryServicePartElementListText(d, c.AddDeliveryServicePart(d), 0, Text(k.number));
    }
    InputTerm term(&allocator);
    TermText(term) = Text("PO BOX");
    term.m_usNumberText = Text(k.number);
    p->NormalizeDeliveryTerm(c, d, term);
    EXPECT_EQ(S(term.m_usNumberText), k.expectNumber) << k.number;
    EXPECT_EQ(S(term.m_usQualifierText2), "CP") << k.number;
    if (k.station == nullptr) {
      EXPECT_EQ(c.GetDeliveryServiceCount(), 1u) << k.number;
      continue;
    }
    ASSERT_EQ(c.GetDeliveryServiceCount(), 2u) << k.number;
    EXPECT_EQ(S(c.GetDeliveryServicePartElementList(d, 0, 0).JoinText()), "12");
    EXPECT_EQ(S(c.GetDeliveryServiceElementList(1, 1).JoinText()), k.station);
    EXPECT_EQ(c.GetDeliveryServiceLevelFlags(1), 0x20002u);
  }
}

TEST_F(CanadianDeliveryTermsTest, RouteGluedToItsNumberIsSplitFromTheStreet) {
  // Through the base rule that reads a delivery service as a street.
  auto p = MakeProcessor<DeliveryProbe>();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t d = c.AddDeliveryServiceEntry(0x1);
  c.SetDeliveryServiceElementListText(d, 1, Text("RR5 MAIN ST"));
  c.SetDeliveryServiceTokenInfo1(d, 3);
  p->RuleDeliveryServiceToStreet(c, d);
  EXPECT_FALSE(c.IsActive());
  ASSERT_GE(p->CopyCount(), 1u);
  CandidateRecord& n = p->Copy(0);
  ASSERT_EQ(n.GetStreetCount(), 1u);
  EXPECT_EQ(List(n, 0, 2), "MAIN ST");
  EXPECT_EQ(n.GetStreetLevelFlags(0), 0x41u);
  EXPECT_EQ(n.GetStreetTokenInfo1(0), 3);
  ASSERT_EQ(n.GetDeliveryServiceCount(), 1u);
  EXPECT_EQ(S(n.GetDeliveryServiceElementList(0, 1).JoinText()), "RR");
  ASSERT_EQ(n.GetDeliveryServicePartCount(0), 1u);
  EXPECT_EQ(S(n.GetDeliveryServicePartElementList(0, 0, 0).JoinText()), "5");

  // No number glued to the word, no delivery word, or a service from token
  // kind 4096: nothing is taken.
  struct Case {
    const char* text;
    std::uint32_t origin;
  };
  const Case refused[] = {{"RR MAIN ST", 0}, {"HWY5 MAIN ST", 0}, {"RR5 MAIN ST", 4096}};
  for (const Case& k : refused) {
    CandidateRecord& r = p->AddSearchCandidate();
    const std::uint64_t e = r.AddDeliveryServiceEntry(0x1);
    r.SetDeliveryServiceElementListText(e, 1, Text(k.text));
    r.SetDeliveryServiceTokenInfo3(e, k.origin);
    EXPECT_FALSE(p->SplitDeliveryServiceText(r, e, Text(k.text))) << k.text;
    EXPECT_EQ(r.GetStreetCount(), 0u) << k.text;
    EXPECT_EQ(S(r.GetDeliveryServiceElementList(e, 1).JoinText()), k.text);
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
