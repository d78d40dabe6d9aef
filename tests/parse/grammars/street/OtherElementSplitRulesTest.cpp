// The street rules that split a line into a street and values of other
// elements: localities (22, 23, 24, 25, 26, 27, 69, 301), sub-buildings (12,
// 53, 63, 440, 441, 442), buildings (12, 72, 76, 78, 326, 431), delivery
// services (54, 55, 172, 174), contacts (71), organisations (70), a
// landmark phrase and a province (45) and a numbered block (32); with them
// the street-type rules of AUS and NZL (650, 67). Their builds hand the
// parts to the result set. The nested grammars are stand-in
// rules accepting fixed texts; the rule under test sits in the street table
// beside stand-in street rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "parse/ElementHints.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "support/RuleListSupport.h"
#include "tests/parse/grammars/street/StreetRuleTesting.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::SyntheticRules;
using streettest::AcceptTexts;
using streettest::Hex;
using streettest::Narrow;
using streettest::StreetLine;

// Tries one built-in street rule at a time against short lines. OtherElementGrammars holds the
// rule tables, copies of the built-in street rules beside synthetic ones, and its Line method
// makes a parser line whose rule lists name the rule under test. ExpectRule takes each case
// through Recognise and, when the line is accepted, through BuildParts, which writes the street
// value and the result set out as strings for comparison. Recognition and build share the line's
// run state, and both mark the rule busy there through BusyRule. Some tests call BuildParts, or
// the rule itself, directly to show where a build is wider than its recogniser.
constexpr std::uint32_t kStreetOrigin = 0x100;

// Stand-ins:
//   street 999 (pass 1, D_ST): MAIN STREET, OLD MAIN STREET, RUE DE LA PAIX,
//     IMM RUE, LA PAIX, GRANDE AVENUE, GUL SOKAK, JALAN AMPANG, NANJING ROAD,
//     MG ROAD, RUA DAS FLORES, SHEIKH ZAYED ROAD, GANGNAM DAERO, GARDEN FLAT,
//     RESIDENCE LES PINS, AV REFORMA, AVENUE OF STARS, MANNERHEIMINTIE,
//     AVENUE, JALAN SUDIRMAN, CALLE MAYOR, RUA AUGUSTA
//   street 995 (pass 2, D_ST): OLD ROAD, RUA NOVA, OLD
//   street 996 (pass 1, D_ST | D_NR): 12 NATHAN ROAD, 12 MAIN STREET, 12 MG ROAD,
//     MAIN STREET 12, RUA AUGUSTA 123, CALLE MAYOR 12
//   sub-building 1 (pass 1, D_SBLDG): FLAT 4, BAT C, ENTREE B, B, KAT 3,
//     DAIRE 5, GARDEN FLAT, BLOCK 3, ROOM 5, APTO 5; 2 (pass 2): ESC 2; 3:
//     UNIT 7
//     (weight 2)
//   building 1 (pass 1, D_BLDG): SUNSET TOWER, RESIDENCE LES PINS, GOLDEN
//     PLAZA, A BLOK, GUL APT, NATHAN ROAD; 102 (both passes): TORRE A, REFORMA
//     TORRE A
//   locality 1 (pass 1): JARDIM AMERICA, XUHUI, TAMAN MELAWATI (C_LO2);
//     MODA MAH (C_LO3); ISTANBUL, SEOCHO, ZZQX, MARG, PARK LANE, JAKARTA
//     (C_LO1); PUNE (C_LO1, score 70)
//   delivery service 1: PO BOX 5, RMB 12, RD (D_DS); organisation 1: ACME PTY
//   LTD (R_ORG); contact 1: JOHN SMITH, JOHN (R_CNT); province 1: KARNATAKA
//   (C_PV1); house number 1 (both passes): 12, 45 (D_NR)
class OtherElementGrammars {
 public:
  // Fills the table in two steps: first the real street rules under test, copied from the built-in
  // tables, then small synthetic rules that accept fixed texts. Because the nested readings are
  // fixed, a refused line can be traced to one missing or unsuitable part. The ids in the loop are
  // the same ones the Records test lists, so a rule added for a new test belongs in both places.
  OtherElementGrammars() {
    for (std::int32_t rule : {12, 19, 20, 22, 28, 43, 50, 56, 57, 62, 150, 216, 223, 323, 328,
                              430, 435, 635, 640, 730, 731, 734, 735, 324, 335, 379, 262,
                              37, 236, 58, 252, 325, 321, 450, 60, 155, 650, 67, 23, 24, 25, 26, 27, 32, 39, 45, 48, 53, 54, 55, 63,
                              66, 69, 70, 71, 72, 76, 78, 80, 172, 174, 219, 301, 326, 330, 431, 440,
                              441, 442, 641, 740}) {
      // Add first makes a record that accepts no text and returns a reference to it; the
      // assignment then overwrites the whole record with the built-in one, pass mode included.
      // Find returns null for an id without a rule, and its result is dereferenced here, so an id
      // may stand in the list only if the built-in street table has it.
      m_rules.Add(StreetGrammar, rule, AcceptTexts({}, 0)) =
          *BuiltInGrammarRuleTables().Find(StreetGrammar, rule);
    }
    // These streets carry D_ST without D_NR, so a case that expects D_NR must get it from street
    // 996 or from the rule itself. GARDEN FLAT and RESIDENCE LES PINS are also accepted as a unit
    // and as a building, which lets the cases show how a rule treats a part with two readings. LA
    // PAIX and AVENUE read as streets too, so a refusal of those comes from a further test in the
    // rule.
    m_rules.Add(StreetGrammar, 999,
                AcceptTexts({u"MAIN STREET", u"OLD MAIN STREET", u"RUE DE LA PAIX", u"IMM RUE",
                             u"LA PAIX", u"GRANDE AVENUE", u"GUL SOKAK", u"JALAN AMPANG",
                             u"NANJING ROAD", u"MG ROAD", u"RUA DAS FLORES",
                             u"SHEIKH ZAYED ROAD", u"GANGNAM DAERO", u"GARDEN FLAT",
                             u"RESIDENCE LES PINS", u"AV REFORMA", u"AVENUE OF STARS",
                             u"MANNERHEIMINTIE", u"AVENUE", u"JALAN SUDIRMAN", u"CALLE MAYOR",
                             u"RUA AUGUSTA"},
                            D_ST));
    // Read in the second pass alone. A line with one of these streets therefore shows whether a
    // rule looks for its street in both passes or just one, and whether a second-pass reading
    // costs score: rule 441 gives OLD ROAD 70 where a first-pass street gets 100. OLD and OLD ROAD
    // are both present so that a case can tell a street with a keyword at its end from one
    // without.
    m_rules.Add(StreetGrammar, 995, AcceptTexts({u"OLD ROAD", u"RUA NOVA", u"OLD"}, D_ST))
        .passMode = 2;
    // Streets that include their house number. Their extra D_NR hint is how rules such as 58, 70
    // and 76 come to report a number although it stays inside the street text and is not pushed as
    // an item of its own.
    m_rules.Add(StreetGrammar, 996,
                AcceptTexts({u"12 NATHAN ROAD", u"12 MAIN STREET", u"12 MG ROAD", u"MAIN STREET 12",
                             u"RUA AUGUSTA 123", u"CALLE MAYOR 12"},
                            D_ST | D_NR));
    m_rules.Add(SubBuildingGrammar, 1,
                AcceptTexts({u"FLAT 4", u"BAT C", u"ENTREE B", u"B", u"KAT 3", u"DAIRE 5",
                             u"GARDEN FLAT", u"BLOCK 3", u"ROOM 5", u"APTO 5"},
                            D_SBLDG));
    // The one unit that needs the second pass. Rules that accept ESC 2 in a first-pass case, such
    // as 731 and 441, must therefore search the units in both passes.
    m_rules.Add(SubBuildingGrammar, 2, AcceptTexts({u"ESC 2"}, D_SBLDG)).passMode = 2;
    // The arguments after the hint are score and weight. The weight of 2 is what rules 53 and 20
    // turn down, so UNIT 7 reads as a unit and still fails there.
    m_rules.Add(SubBuildingGrammar, 3, SyntheticRules::AcceptText(u"UNIT 7", D_SBLDG, 100, 2));
    m_rules.Add(BuildingGrammar, 1,
                AcceptTexts({u"SUNSET TOWER", u"RESIDENCE LES PINS", u"GOLDEN PLAZA", u"A BLOK",
                             u"GUL APT", u"NATHAN ROAD"},
                            D_BLDG));
    // The id matters here: rule 72 looks for building rule 102 in particular and ignores rule 1.
    // Pass mode 3 joins first (1) and second (2). Of the two texts one is the tail of the other,
    // which separates rules that take the longest tail from those that take the shortest.
    m_rules.Add(BuildingGrammar, 102, AcceptTexts({u"TORRE A", u"REFORMA TORRE A"}, D_BLDG))
        .passMode = 3;
    // The localities are spread over several rules because AcceptTexts gives one hint mask to all
    // its texts. A rule that asks for a certain kind of locality is then tested by changing the
    // name alone, for example MODA MAH (C_LO3) for ISTANBUL (C_LO1).
    m_rules.Add(LocalityGrammar, 1,
                AcceptTexts({u"JARDIM AMERICA", u"XUHUI", u"TAMAN MELAWATI"}, C_LO2));
    m_rules.Add(LocalityGrammar, 2, AcceptTexts({u"MODA MAH"}, C_LO3));
    m_rules.Add(LocalityGrammar, 3,
                AcceptTexts({u"ISTANBUL", u"SEOCHO", u"ZZQX", u"MARG", u"PARK LANE", u"JAKARTA"},
                            C_LO1));
    // The score of 70 differs from the 100 of the other localities so that the mean rule 48 takes
    // becomes visible: (70 + 100 + 100) / 3 = 90.
    m_rules.Add(LocalityGrammar, 4, SyntheticRules::AcceptText(u"PUNE", C_LO1, 70));
    m_rules.Add(DeliveryServiceGrammar, 1, AcceptTexts({u"PO BOX 5", u"RMB 12", u"RD"}, D_DS));
    m_rules.Add(OrganizationGrammar, 1, AcceptTexts({u"ACME PTY LTD"}, R_ORG));
    m_rules.Add(ContactGrammar, 1, AcceptTexts({u"JOHN SMITH", u"JOHN"}, R_CNT));
    m_rules.Add(ProvinceGrammar, 1, AcceptTexts({u"KARNATAKA"}, C_PV1));
    // Pass mode 3 lets the number be read in either pass, since rules such as 301 are tried in the
    // second pass and rule 63 in the first.
    m_rules.Add(HouseNumberGrammar, 1, AcceptTexts({u"12", u"45"}, D_NR)).passMode = 3;
  }

  // Gives the caller a new line with its own rule lists, made from the tables of this object. The
  // callers keep the grammars object in the same scope and declare it first, so it is destroyed
  // after the line. A test may replace a list afterwards, as the one for rule 72 does with the
  // buildings.
  std::unique_ptr<StreetLine> Line(std::int32_t country, std::int32_t rule) {
    auto line = std::make_unique<StreetLine>(country, m_rules.Tables());
    // The rule under test stands in the same list as the synthetic streets. A search for a nested
    // street would therefore offer it the parts as well, which is why Recognise and BuildParts
    // hold a BusyRule while they run it.
    line->SetList(StreetGrammar, {rule, 999, 995, 996});
    line->SetList(SubBuildingGrammar, {1, 2, 3});
    line->SetList(BuildingGrammar, {1, 102});
    line->SetList(LocalityGrammar, {1, 2, 3, 4});
    line->SetList(DeliveryServiceGrammar, {1});
    line->SetList(OrganizationGrammar, {1});
    line->SetList(ContactGrammar, {1});
    line->SetList(ProvinceGrammar, {1});
    line->SetList(HouseNumberGrammar, {1});
    // With an empty list no postal-code rule can read the numbers in the test lines.
    line->SetList(PostalCodeGrammar, {});
    return line;
  }

 private:
  SyntheticRules m_rules;
};

// What the build pushed: the street-rule test's items, then buildings
// ("BL:" text / level), organisations ("OR:"), contacts ("CT:"), provinces
// ("PV:") and localities ("LO:" text / level / hint mask).
std::string PushedAll(const GrammarResultSet& r) {
  // Items are grouped by element kind, not by their place in the line. Two lines with the same
  // parts in another order give the same string, as rule 56 shows with the unit before or after
  // the building. Within one kind the list index decides, so rule 328 prints A BLOK before GUL APT
  // although the line has them the other way round.
  std::string out = StreetLine::Pushed(r);
  auto add = [&out](const std::string& item) { out += (out.empty() ? "" : " ") + item; };
  for (std::uint64_t i = 0; i < r.BuildingList.Count(); ++i) {
    add("BL:" + Narrow(r.BuildingList[i].range.GetText(0)) + "/" + Hex(r.BuildingList[i].Level));
  }
  for (std::uint64_t i = 0; i < r.OrganizationList.Count(); ++i) {
    const auto& v = r.OrganizationList[i];
    add("OR:" + Narrow(v.range.GetText(0)) + "/" + Hex(v.Level));
  }
  for (std::uint64_t i = 0; i < r.ContactList.Count(); ++i) {
    add("CT:" + Narrow(r.ContactList[i].range.GetText(0)) + "/" + Hex(r.ContactList[i].Level));
  }
  for (std::uint64_t i = 0; i < r.ProvinceList.Count(); ++i) {
    add("PV:" + Narrow(r.ProvinceList[i].range.GetText(0)) + "/" + Hex(r.ProvinceList[i].Level));
  }
  // Localities print their hint mask as a third field, since level and hint are set together by
  // some rules and left out by others. In the cases level 1 goes with 80 (C_LO1), level 2 with 40
  // (C_LO2) and level 4 with 20 (C_LO3); 80000000 with mask 0 is a locality handed on without
  // either.
  for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) {
    const auto& v = r.LocalityList[i];
    add("LO:" + Narrow(v.range.GetText(0)) + "/" + Hex(v.Level) + "/" + Hex(v.HintMask));
  }
  return out;
}

// Marks the street rule busy while it runs, as the grammar driver does, so
// that the street grammar the rule runs on its parts does not offer the
// same rule the whole line again.
class BusyRule {
 public:
  // The level is saved before it is raised, so the rule is marked at the level it runs on and the
  // grammars it starts run one level deeper.
  BusyRule(GrammarRunState& state, std::int32_t rule)
      : m_state(state), m_rule(rule), m_level(state.busyLevel) {
    m_state.MarkBusy(StreetGrammar, m_rule, m_level);
    ++m_state.busyLevel;
  }
  // Undoes the constructor in reverse order: the level goes down first, then the mark is cleared
  // at the level saved at the start. As this is a destructor, it also runs when an early return
  // leaves the scope, so the next rule run on the same line finds the state as it was.
  ~BusyRule() {
    --m_state.busyLevel;
    m_state.ClearBusy(StreetGrammar, m_rule, m_level);
  }
  // A copy would lower the level and clear the mark a second time when it is destroyed, so copying
  // is ruled out.
  BusyRule(const BusyRule&) = delete;
  BusyRule& operator=(const BusyRule&) = delete;

 private:
  // Held by reference, so the line that owns the run state must outlive the guard.
  GrammarRunState& m_state;
  std::int32_t m_rule;
  std::uint64_t m_level;
};

// The result of one build as plain strings. It keeps apart what the rule wrote into its own street
// value and what it handed to the result set, because a rule may do either or both.
struct Built {
  bool built = false;
  // name "|" post-descriptor "|" post-directional "|" additional
  // information "|" join flags (hex); empty when the build left the street
  // value alone
  std::string own;
  // The text from PushedAll; empty when the build handed on nothing, as with rule 223.
  std::string pushed;
};

// Runs the rule's build into a fresh street value (link 7) and a result set
// whose delivery-service list already holds `fullServices` values.
Built BuildParts(StreetLine& line, std::int32_t rule, const TextSegment& segment,
                 int fullServices = 0) {
  // The build gets its own copy of the segment, which leaves the caller's const segment untouched
  // for further use.
  TextSegment whole(segment);
  StreetValue street(line.parser().GetAllocator(), whole);
  // The 7 is a marker that shows up in the output. A house number printed as "NR:12@7" was linked
  // to this street value, as in rules 67, 32, 172 and 219, while "@1" or "@-1" in rules 63 and 301
  // shows that the build took its link from elsewhere.
  street.Link = 7;
  GrammarResultSet results(line.parser().GetAllocator(), whole);
  // The fillers hold the whole line at level 0, so they are easy to tell from a delivery service
  // that the build adds itself, which covers a part of the line.
  for (int i = 0; i < fullServices; ++i) results.AddValue(results.DeliveryServiceList, whole);
  Built b;
  // Needed for the build as well as for recognition, because builds search the line again for
  // their cuts and may run the street grammar on the parts.
  const BusyRule busy(line.state(), rule);
  b.built = line.Rule(rule).build(whole, street, nullptr, &results, line.parser().GetWorkspace(),
                                  line.parser(), line.state());
  // All six texts count towards the question whether the build touched the street value, although
  // four of them are printed. Rule 223 shows the difference: it fills just the pre-descriptor, so
  // the result is "||||0" and not an empty string.
  const std::string texts = Narrow(street.Text1()) + Narrow(street.Text2()) +
                            Narrow(street.Text3()) + Narrow(street.Text4()) +
                            Narrow(street.Text5()) + Narrow(street.Text6());
  // The join flags count too, so a build that set flags and no text would still show. In the cases
  // below, flag 20 appears where a hyphen stood between name and keyword, 40 where the house
  // number followed the street, and 80 with a number in front, as in rules 67 and 66.
  if (!texts.empty() || street.JoinFlags() != 0) {
    b.own = Narrow(street.Text1()) + "|" + Narrow(street.Text3()) + "|" +
            Narrow(street.Text5()) + "|" + Narrow(street.Text6()) + "|" +
            Hex(static_cast<std::uint32_t>(street.JoinFlags()));
  }
  b.pushed = PushedAll(results);
  return b;
}

// Puts the line to the recogniser of one rule with the rule marked busy. The mark is gone again on
// return, so the build that follows sets its own at the same level.
StreetLine::Outcome Recognise(StreetLine& line, std::int32_t rule, const TextSegment& segment,
                              std::uint32_t pass) {
  const BusyRule busy(line.state(), rule);
  return line.Recognise(rule, segment, pass);
}

// One line with what its rule must make of it. For a refused line the score is 0 and the check
// ends there; the hints, weight and strings of such a row are never compared and are left as zeros
// and empty strings.
struct Case {
  std::int32_t country;
  std::u16string text;
  std::uint32_t pass;
  std::int32_t score;  // 0: refused
  ElementHintMask hints;
  std::int32_t weight;
  const char* pushed;
  // The default is a claim, not a gap: an accepted case that leaves it out requires that the build
  // wrote no text and no join flag into the rule's own street value.
  const char* own = "";
  // The origin given to the line when it is added. The default of 1 reappears as the house
  // number's link in rules 63 and 321. Several rules refuse under kStreetOrigin a line they accept
  // under this default.
  std::uint32_t origin = 1;
};

// Checks recognition first, then the build, so a case shows both that the rule takes the line and
// that it finds the same cuts again when it builds.
void ExpectRule(std::int32_t rule, std::initializer_list<Case> cases) {
  OtherElementGrammars grammars;
  for (const Case& c : cases) {
    // A new line for every case, while the rule tables are shared. Whatever one case leaves in the
    // run state or the workspace cannot reach the next; rules 22 and 19 do look at the workspace,
    // so this matters for them.
    auto line = grammars.Line(c.country, rule);
    const TextSegment s = line->Add(c.text, c.origin);
    const std::string label = std::to_string(rule) + " " + keywordtest::Narrow(c.text) +
                              " in " + std::to_string(c.country) + " pass " +
                              std::to_string(c.pass);
    const StreetLine::Outcome o = Recognise(*line, rule, s, c.pass);
    // A wrong answer here ends the function, so the later cases of the same call are not tried.
    // The checks further down use EXPECT and let the remaining cases run.
    ASSERT_EQ(o.accepted, c.score != 0) << label;
    if (!o.accepted) continue;
    EXPECT_EQ(o.score, c.score) << label;
    EXPECT_EQ(Hex(o.hints), Hex(c.hints)) << label;
    EXPECT_EQ(o.weight, c.weight) << label;
    // The build receives the segment alone and none of the hints or scores from the outcome. It
    // must work out the parts by itself. Rule 48, which looks at the hints of the street value,
    // consequently hands on no locality here and has a test of its own for that.
    const Built b = BuildParts(*line, rule, s);
    EXPECT_TRUE(b.built) << label;
    EXPECT_EQ(b.pushed, c.pushed) << label;
    EXPECT_EQ(b.own, c.own) << label;
  }
}

// Compares the records of the street rules themselves. The other tests copy whole records from the
// built-in table, so a changed number might leave their lines accepted and go unnoticed there. The
// first number of a row is the rule id, and the rows name the same rules that the constructor of
// OtherElementGrammars copies.
TEST(OtherElementSplitRulesTest, Records) {
  using rulelisttest::kAny;
  rulelisttest::ExpectRuleRecords(StreetGrammar, {
                                                     {27, 4, kAny, 3, kAny, 1},
                                                     {326, 10, kAny, 8, kAny, 1},
                                                     {78, 4, kAny, 2, kAny, 1},
                                                     {441, 4, kAny, 2, kAny, 1},
                                                     {12, 1, kAny, 1, kAny, 1},
                                                     {32, 5, kAny, 2, 7, 1},
                                                     {440, 4, kAny, 2, kAny, 1},
                                                     {72, 4, kAny, 2, kAny, 1},
                                                     {69, 4, kAny, 2, kAny, 1},
                                                     {45, 5, kAny, 2, kAny, 1},
                                                     {53, 4, kAny, 2, kAny, 1},
                                                     {54, 4, kAny, 2, kAny, 1},
                                                     {63, 4, kAny, 2, kAny, 1},
                                                     {71, 4, kAny, 2, kAny, 1},
                                                     {25, 4, kAny, 2, kAny, 1},
                                                     {442, 4, kAny, 2, kAny, 1},
                                                     {70, 4, kAny, 2, kAny, 1},
                                                     {55, 4, kAny, 2, kAny, 1},
                                                     {172, 6, kAny, 3, kAny, 2},
                                                     {174, 6, kAny, 3, kAny, 2},
                                                     {24, 4, kAny, 2, kAny, 1},
                                                     {26, 4, kAny, 3, kAny, 1},
                                                     {22, 4, 1022, 2, 1022, 1},
                                                     {76, 4, kAny, 2, kAny, 1},
                                                     {431, 4, kAny, 2, kAny, 1},
                                                     {301, 1, kAny, 1, kAny, 2},
                                                     {23, 4, kAny, 3, kAny, 1},
                                                     {20, 4, kAny, 2, kAny, 1},
                                                     {740, 4, kAny, 2, kAny, 1},
                                                     {330, 10, kAny, 5, kAny, 1},
                                                     {48, 1, kAny, 1, kAny, 1},
                                                     {66, 6, kAny, 4, kAny, 1},
                                                     {19, 4, kAny, 1, kAny, 1},
                                                     {39, 1, kAny, 1, kAny, 1},
                                                     {80, 4, kAny, 2, kAny, 1},
                                                     {219, 6, kAny, 3, kAny, 2},
                                                     {641, 4, kAny, 2, kAny, 1},
                                                     {50, 4, kAny, 2, kAny, 1},
                                                     {28, 4, kAny, 3, kAny, 1},
                                                     {62, 4, kAny, 2, kAny, 1},
                                                     {150, 4, kAny, 2, kAny, 2},
                                                     {328, 10, kAny, 6, kAny, 1},
                                                     {731, 4, kAny, 2, kAny, 1},
                                                     {216, 6, kAny, 3, kAny, 1},
                                                     {223, 4, kAny, 3, kAny, 2},
                                                     {323, 7, kAny, 3, kAny, 1},
                                                     {57, 4, kAny, 2, kAny, 1},
                                                     {43, 4, kAny, 2, kAny, 1},
                                                     {734, 4, kAny, 2, kAny, 1},
                                                     {56, 4, kAny, 2, kAny, 1},
                                                     {430, 4, kAny, 2, kAny, 1},
                                                     {435, 6, kAny, 3, kAny, 1},
                                                     {640, 4, kAny, 2, kAny, 1},
                                                     {635, 4, kAny, 2, kAny, 1},
                                                     {730, 4, kAny, 2, kAny, 1},
                                                     {735, 4, kAny, 2, kAny, 1},
                                                     {324, 10, kAny, 6, kAny, 1},
                                                     {335, 10, kAny, 5, kAny, 1},
                                                     {379, 4, kAny, 2, kAny, 1},
                                                     {262, 8, kAny, 3, kAny, 2},
                                                     {37, 1, kAny, 3, kAny, 1},
                                                     {236, 13, 60, 7, 15, 1},
                                                     {58, 4, kAny, 2, kAny, 1},
                                                     {252, 4, kAny, 2, kAny, 2},
                                                     {325, 10, kAny, 6, kAny, 1},
                                                     {321, 10, kAny, 5, kAny, 1},
                                                     {450, 1, kAny, 3, kAny, 2},
                                                     {60, 4, kAny, 2, kAny, 1},
                                                     {155, 8, kAny, 4, kAny, 2},
                                                     {650, 4, kAny, 2, kAny, 2},
                                                     {67, 6, kAny, 3, kAny, 1},
                                                 });
}

// The recogniser asks for more than a street and a building that both read. AVENUE is a street to
// rule 999 and fails for having one token; GUL SOKAK is one too and fails for having no
// street-type word. The pass changes the score from 100 to 60 and leaves the parts as they are.
TEST(OtherElementSplitRulesTest, StreetThenBuildingAtTheBestCut) {
  ExpectRule(50, {
                     {Country::kGBR, u"MAIN STREET SUNSET TOWER", 1, 100, D_ST | D_BLDG, 2,
                      "ST:MAIN STREET@0/1 BL:SUNSET TOWER/1"},
                     {Country::kGBR, u"MAIN STREET SUNSET TOWER", 2, 60, D_ST | D_BLDG, 2,
                      "ST:MAIN STREET@0/1 BL:SUNSET TOWER/1"},
                     // A street of one token.
                     {Country::kGBR, u"AVENUE SUNSET TOWER", 1, 0, 0, 0, ""},
                     // No street-type word before the cut.
                     {Country::kGBR, u"GUL SOKAK SUNSET TOWER", 1, 0, 0, 0, ""},
                     {Country::kGBR, u"MAIN STREET XYZ", 1, 0, 0, 0, ""},
                 });
  // The build searches without the street-type test.
  OtherElementGrammars grammars;
  auto line = grammars.Line(Country::kGBR, 50);
  // The same words that the recogniser has just refused come apart without complaint here. The
  // build relies on being called after an accepted recognition and is no check in itself.
  EXPECT_EQ(BuildParts(*line, 50, line->Add(u"GUL SOKAK SUNSET TOWER")).pushed,
            "ST:GUL SOKAK@0/1 BL:SUNSET TOWER/1");
}

// Hints and pushed level have different sources. The recogniser reports the hint of the nested
// locality rule, so ZZQX gives C_LO1, but the build looks at the span attribute and, finding none,
// hands ZZQX on as level 2 with mask 40. JAKARTA has the attribute and keeps level 1 with mask 80.
// The street OLD, known to the second pass, is found when the rule itself runs in that pass and
// not before.
TEST(OtherElementSplitRulesTest, StreetThenLocalityOfAnyLevel) {
  ExpectRule(28, {
                     {Country::kIDN, u"JALAN SUDIRMAN XUHUI", 1, 100, C_LO2 | D_ST, 2,
                      "ST:JALAN SUDIRMAN@0/1 LO:XUHUI/2/40"},
                     {Country::kIDN, u"JALAN SUDIRMAN JAKARTA", 1, 100, C_LO1 | D_ST, 2,
                      "ST:JALAN SUDIRMAN@0/1 LO:JAKARTA/1/80"},
                     // No span attribute: a dependent locality.
                     {Country::kIDN, u"JALAN SUDIRMAN ZZQX", 1, 100, C_LO1 | D_ST, 2,
                      "ST:JALAN SUDIRMAN@0/1 LO:ZZQX/2/40"},
                     // The street is read in the rule's own pass.
                     {Country::kIDN, u"OLD XUHUI", 1, 0, 0, 0, ""},
                     {Country::kIDN, u"OLD XUHUI", 2, 60, C_LO2 | D_ST, 2,
                      "ST:OLD@0/1 LO:XUHUI/2/40"},
                     {Country::kIDN, u"JALAN SUDIRMAN XUHUI", 1, 0, 0, 0, "", "", kStreetOrigin},
                     {Country::kIDN, u"JALAN SUDIRMAN", 1, 0, 0, 0, ""},
                 });
}

// A unit is needed on both sides, so a line that lacks either one is refused. No nested rule
// accepts MAIN STREET 7; the second line passes because the 7 is set aside for the test and MAIN
// STREET is read. The build must put the 7 back, otherwise a word of the input would be lost.
TEST(OtherElementSplitRulesTest, UnitStreetUnit) {
  ExpectRule(62, {
                     {Country::kSGP, u"FLAT 4 MAIN STREET ROOM 5", 1, 100, D_SBLDG | D_ST, 3,
                      "SB:FLAT 4/80000000 SB:ROOM 5/80000000 ST:MAIN STREET@0/0"},
                     // Tested without its last word with a digit, handed on
                     // with it.
                     {Country::kSGP, u"FLAT 4 MAIN STREET 7 ROOM 5", 1, 100, D_SBLDG | D_ST, 3,
                      "SB:FLAT 4/80000000 SB:ROOM 5/80000000 ST:MAIN STREET 7@0/0"},
                     {Country::kSGP, u"MAIN STREET ROOM 5", 1, 0, 0, 0, ""},
                     {Country::kSGP, u"FLAT 4 MAIN STREET", 1, 0, 0, 0, ""},
                 });
}

// The rule's own street value keeps the further text at level 2; the
// street goes on as a street value of the value's former level.
TEST(OtherElementSplitRulesTest, StreetThenFurtherText) {
  // Both streets pass although one belongs to the first pass and the other to the second, so the
  // rule looks in both; the score is 70 either way. The street must begin the line, which refuses
  // XYZ MAIN STREET, and something must follow it. The further text needs no nested reading:
  // HINTERHAUS is accepted by none of the synthetic rules.
  ExpectRule(150, {
                      {Country::kAUT, u"MAIN STREET HINTERHAUS", 2, 70, D_ST, 1,
                       "ST:MAIN STREET@0/1", "|||HINTERHAUS|0"},
                      {Country::kAUT, u"OLD ROAD HINTERHAUS", 2, 70, D_ST, 1, "ST:OLD ROAD@0/1",
                       "|||HINTERHAUS|0"},
                      {Country::kAUT, u"MAIN STREET", 2, 0, 0, 0, ""},
                      {Country::kAUT, u"XYZ MAIN STREET", 2, 0, 0, 0, ""},
                  });
}

// Cuts the line into four parts, which gives weight 4. The head must read as a building, yet the
// build hands it on as a street value, and the hints hold no D_ST. Rule 326 has the opposite
// demand on its head. The refused lines lack a readable head, any head at all, and the unit.
TEST(OtherElementSplitRulesTest, BuildingHeadTwoBuildingsAndUnit) {
  ExpectRule(328, {
                      {Country::kTUR, u"GOLDEN PLAZA GUL APT A BLOK DAIRE 5", 1, 100,
                       D_SBLDG | D_BLDG, 4,
                       "SB:DAIRE 5/80000000 ST:GOLDEN PLAZA@0/0 BL:A BLOK/80000000 "
                       "BL:GUL APT/80000000"},
                      // The head must read as a building.
                      {Country::kTUR, u"CICEK GUL APT A BLOK DAIRE 5", 1, 0, 0, 0, ""},
                      {Country::kTUR, u"GUL APT A BLOK DAIRE 5", 1, 0, 0, 0, ""},
                      {Country::kTUR, u"GOLDEN PLAZA GUL APT A BLOK", 1, 0, 0, 0, ""},
                  });
}

// FLAT 4 comes from the first pass and ESC 2 from the second, and both lines score 100, so the
// pass of the unit costs nothing. The unit is pushed at level 1, where rule 730, which has the
// unit in front, leaves it at 80000000.
TEST(OtherElementSplitRulesTest, StreetThenUnitOfEitherPass) {
  ExpectRule(731, {
                      {Country::kNZL, u"MAIN STREET FLAT 4", 1, 100, D_SBLDG | D_ST, 2,
                       "SB:FLAT 4/1 ST:MAIN STREET@0/1"},
                      {Country::kNZL, u"MAIN STREET ESC 2", 1, 100, D_SBLDG | D_ST, 2,
                       "SB:ESC 2/1 ST:MAIN STREET@0/1"},
                      {Country::kNZL, u"XYZ FLAT 4", 1, 0, 0, 0, ""},
                      {Country::kNZL, u"MAIN STREET", 1, 0, 0, 0, ""},
                  });
}

// The name and keyword name the street; the side street goes on; a leading
// locality is handed on in TUR only when it is a neighbourhood.
TEST(OtherElementSplitRulesTest, StreetThenSideStreet) {
  // MODA MAH is cut off in front and pushed at level 4. ISTANBUL also reads as a locality, but as
  // C_LO1, so it stays in the name, which becomes ISTANBUL ATATURK; the words are kept either way.
  // MANNERHEIMINTIE is a street to rule 999, so its refusal comes from the missing keyword. The
  // last line fails because no name stands before the first keyword.
  ExpectRule(216, {
                      {Country::kTUR, u"ATATURK STREET OLD MAIN STREET", 1, 90, D_ST, 2,
                       "ST:OLD MAIN STREET@0/0", "ATATURK|STREET|||0"},
                      {Country::kTUR, u"ATATURK STREET OLD MAIN STREET", 2, 50, D_ST, 2,
                       "ST:OLD MAIN STREET@0/0", "ATATURK|STREET|||0"},
                      {Country::kTUR, u"MODA MAH ATATURK STREET OLD MAIN STREET", 1, 90, D_ST, 2,
                       "ST:OLD MAIN STREET@0/0 LO:MODA MAH/4/20", "ATATURK|STREET|||0"},
                      {Country::kTUR, u"ISTANBUL ATATURK STREET OLD MAIN STREET", 1, 90, D_ST, 2,
                       "ST:OLD MAIN STREET@0/0", "ISTANBUL ATATURK|STREET|||0"},
                      // The side street holds no keyword.
                      {Country::kTUR, u"ATATURK STREET MANNERHEIMINTIE", 1, 0, 0, 0, ""},
                      {Country::kTUR, u"ATATURK STREET", 1, 0, 0, 0, ""},
                      {Country::kTUR, u"STREET OLD MAIN STREET", 1, 0, 0, 0, ""},
                  });
}

// The line must be the keyword and nothing else. The hints name a sub-building beside the street,
// and the weight is 2, although there is just one word. The own string is "||||0" because the word
// goes to a text that BuildParts does not print.
TEST(OtherElementSplitRulesTest, LoneStreetKeyword) {
  ExpectRule(223, {
                      {Country::kTUR, u"STREET", 2, 60, D_ST | D_SBLDG, 2, "", "||||0"},
                      {Country::kTUR, u"STREET FLAT 4", 2, 0, 0, 0, ""},
                      {Country::kTUR, u"MAIN STREET", 2, 0, 0, 0, ""},
                  });
  OtherElementGrammars grammars;
  auto line = grammars.Line(Country::kTUR, 223);
  // StreetLine's own Build exposes the pre-descriptor, which settles where the keyword went.
  EXPECT_EQ(line->Build(223, line->Add(u"STREET")).preDescriptor, "STREET");
}

// The unit stands between street and building, and a line without the unit or without the building
// is refused. RESIDENCE LES PINS is accepted by street rule 999, so that line fails because the
// part can also be read as a building, not because a street is missing.
TEST(OtherElementSplitRulesTest, StreetUnitThenBuilding) {
  const char* const pushed = "SB:FLAT 4/1 ST:MAIN STREET@0/1 BL:SUNSET TOWER/80000000";
  ExpectRule(323, {
                      {Country::kBRA, u"MAIN STREET FLAT 4 SUNSET TOWER", 1, 100,
                       D_ST | D_BLDG | D_SBLDG, 3, pushed},
                      {Country::kESP, u"MAIN STREET FLAT 4 SUNSET TOWER", 1, 100,
                       D_ST | D_BLDG | D_SBLDG, 3, pushed},
                      // A street part that also reads as a building.
                      {Country::kBRA, u"RESIDENCE LES PINS FLAT 4 SUNSET TOWER", 1, 0, 0, 0, ""},
                      {Country::kBRA, u"MAIN STREET SUNSET TOWER", 1, 0, 0, 0, ""},
                      {Country::kBRA, u"MAIN STREET FLAT 4", 1, 0, 0, 0, ""},
                  });
  // ESP: the line must be one whole input element; BRA reads a part of one.
  OtherElementGrammars grammars;
  // The element has seven words and the segment covers the first six, which are the line accepted
  // above for both countries. The single difference is the XYZ that follows in the same element,
  // so the two answers show the whole-element test at work in ESP alone.
  for (const std::int32_t country : {Country::kESP, Country::kBRA}) {
    auto line = grammars.Line(country, 323);
    const TextSegment whole = line->Add(u"MAIN STREET FLAT 4 SUNSET TOWER XYZ");
    EXPECT_EQ(Recognise(*line, 323, TextSegment::ConstructSub(whole, 0, 6), 1).accepted,
              country == Country::kBRA)
        << country;
  }
}

// The comma alone decides where to cut. Without it the line is refused although both halves would
// read, and a comma at the very end leaves no street behind it. The comma is dropped from the
// building that is handed on. In the last line the part before the comma is a delivery service,
// not a building.
TEST(OtherElementSplitRulesTest, BuildingCommaStreet) {
  ExpectRule(57, {
                     {Country::kBEL, u"RESIDENCE LES PINS, RUE DE LA PAIX", 1, 100,
                      D_BLDG | D_ST, 2, "ST:RUE DE LA PAIX@0/0 BL:RESIDENCE LES PINS/80000000"},
                     // Without a comma, or with one after the last word.
                     {Country::kBEL, u"RESIDENCE LES PINS RUE DE LA PAIX", 1, 0, 0, 0, ""},
                     {Country::kBEL, u"SUNSET TOWER,", 1, 0, 0, 0, ""},
                     {Country::kBEL, u"PO BOX 5, RUE DE LA PAIX", 1, 0, 0, 0, ""},
                 });
}

// Rule 43 replaces the hint word and leaves the score as it was.
TEST(OtherElementSplitRulesTest, BuildingUnitThenStreet) {
  // As the rule sets no score, the 100 in the first row is what the segment already held. The
  // three refused lines each lack one part: the unit, the building, then the street.
  ExpectRule(43, {
                     {Country::kIND, u"SUNSET TOWER FLAT 4 MG ROAD", 1, 100,
                      D_BLDG | D_SBLDG | D_ST, 3,
                      "SB:FLAT 4/80000000 ST:MG ROAD@0/0 BL:SUNSET TOWER/80000000"},
                     {Country::kIND, u"SUNSET TOWER MG ROAD", 1, 0, 0, 0, ""},
                     {Country::kIND, u"FLAT 4 MG ROAD", 1, 0, 0, 0, ""},
                     {Country::kIND, u"SUNSET TOWER FLAT 4", 1, 0, 0, 0, ""},
                 });
  OtherElementGrammars grammars;
  auto line = grammars.Line(Country::kIND, 43);
  // The segment is not const here because the recogniser is called on it directly. Recognise hands
  // back an outcome, which would not show what became of values set beforehand.
  TextSegment s = line->Add(u"SUNSET TOWER FLAT 4 MG ROAD");
  // A hint that does not belong to this line. If the rule added its hints to the old ones, D_NR
  // would still be in the mask and the exact comparison below would fail.
  s.SetHintMask(D_NR);
  // 37 is a score no other case uses, so finding it again after an accepted line shows that the
  // rule did not write one.
  s.SetScore(1, 37, 0);
  ASSERT_TRUE(line->Rule(43).recognize(s, line->parser().GetWorkspace(), line->parser(),
                                       line->state(), 1));
  EXPECT_EQ(s.GetHintMask(), D_BLDG | D_SBLDG | D_ST);
  EXPECT_EQ(s.GetScore(), 37);
}

// The refused line could also be cut into RMB 12 and OLD MAIN STREET, and nested rules accept
// both. The rule therefore does not try every cut: with MAIN STREET taken as the street, RMB 12
// OLD is left over and no delivery service reads that.
TEST(OtherElementSplitRulesTest, DeliveryServiceThenStreetOfTheAlternativeTable) {
  ExpectRule(734, {
                      {Country::kNZL, u"RMB 12 MAIN STREET", 1, 100, D_DS | D_ST, 2,
                       "ST:MAIN STREET@0/1 DS:RMB 12/1"},
                      {Country::kNZL, u"RMB 12 OLD MAIN STREET", 1, 0, 0, 0, ""},
                  });
}

// Building and unit designations are cut from the end in turn; each adds
// 1 to the weight, the street 1 more.
TEST(OtherElementSplitRulesTest, StreetThenBuildingAndUnitDesignations) {
  // The weight shows the count: building 1, unit 1 and street 1 make 3, and without the unit it is
  // 2. Unit and building may come in either order, and the pushed string is the same for both
  // because PushedAll groups by kind. A building must be among the parts, while the unit may be
  // missing.
  ExpectRule(56, {
                     {Country::kARE, u"MAIN STREET SUNSET TOWER FLAT 4", 1, 100,
                      D_ST | D_BLDG | D_SBLDG, 3,
                      "SB:FLAT 4/1 ST:MAIN STREET@0/1 BL:SUNSET TOWER/1"},
                     {Country::kARE, u"MAIN STREET FLAT 4 SUNSET TOWER", 2, 60,
                      D_ST | D_BLDG | D_SBLDG, 3,
                      "SB:FLAT 4/1 ST:MAIN STREET@0/1 BL:SUNSET TOWER/1"},
                     {Country::kARE, u"MAIN STREET SUNSET TOWER", 1, 100, D_ST | D_BLDG, 2,
                      "ST:MAIN STREET@0/1 BL:SUNSET TOWER/1"},
                     // No building designation.
                     {Country::kARE, u"MAIN STREET FLAT 4", 1, 0, 0, 0, ""},
                     // A street of one token.
                     {Country::kARE, u"AVENUE SUNSET TOWER", 1, 0, 0, 0, ""},
                     {Country::kARE, u"XYZ STREET SUNSET TOWER", 1, 0, 0, 0, ""},
                 });
}

// AVENUE is accepted as a street by rule 999, so its refusal shows a separate test: a street part
// that is nothing but a keyword does not count as a street. The last line has no building to cut
// off.
TEST(OtherElementSplitRulesTest, StreetThenBuildingWithoutOrganisation) {
  ExpectRule(430, {
                      {Country::kFRA, u"RUE DE LA PAIX RESIDENCE LES PINS", 1, 100, D_BLDG | D_ST,
                       2, "ST:RUE DE LA PAIX@0/1 BL:RESIDENCE LES PINS/80000000"},
                      // A street part that is a street keyword as a whole.
                      {Country::kFRA, u"AVENUE RESIDENCE LES PINS", 1, 0, 0, 0, ""},
                      {Country::kFRA, u"RUE DE LA PAIX", 1, 0, 0, 0, ""},
                  });
}

// Three rules for the same order of parts in different countries. Rule 435 scores a street by the
// pass it was found in, 100 or 60, and leaves the service at level 80000000, where 635 and 735 use
// level 1. RD is accepted by the nested delivery-service rule in every country, so the refusal in
// NZL comes from rule 735 itself.
TEST(OtherElementSplitRulesTest, StreetThenDeliveryServicePhrase) {
  ExpectRule(435, {
                      {Country::kFRA, u"RUE DE LA PAIX PO BOX 5", 1, 100, D_DS | D_ST, 2,
                       "ST:RUE DE LA PAIX@0/1 DS:PO BOX 5/80000000"},
                      // The street read only in the second pass scores 60.
                      {Country::kFRA, u"OLD ROAD PO BOX 5", 1, 60, D_DS | D_ST, 2,
                       "ST:OLD ROAD@0/1 DS:PO BOX 5/80000000"},
                      {Country::kFRA, u"XYZ RUE DE LA PAIX PO BOX 5", 1, 0, 0, 0, ""},
                  });
  ExpectRule(635, {
                      {Country::kAUS, u"MAIN STREET PO BOX 5", 1, 100, D_DS | D_ST, 2,
                       "ST:MAIN STREET@0/1 DS:PO BOX 5/1"},
                      {Country::kAUS, u"MAIN STREET RD", 1, 100, D_DS | D_ST, 2,
                       "ST:MAIN STREET@0/1 DS:RD/1"},
                      {Country::kAUS, u"XYZ PO BOX 5", 1, 0, 0, 0, ""},
                  });
  // NZL: a rural delivery is no such phrase.
  ExpectRule(735, {
                      {Country::kNZL, u"MAIN STREET PO BOX 5", 1, 100, D_DS | D_ST, 2,
                       "ST:MAIN STREET@0/1 DS:PO BOX 5/1"},
                      {Country::kNZL, u"MAIN STREET RD", 1, 0, 0, 0, ""},
                  });
}

// The organisation must be followed at once by the street. With XYZ between them neither the
// organisation nor the street can take the extra word, and the line is refused. The street goes on
// at level 1, and the organisation without a level of its own.
TEST(OtherElementSplitRulesTest, OrganisationThenStreetOfTheAlternativeTable) {
  ExpectRule(640, {
                      {Country::kAUS, u"ACME PTY LTD MAIN STREET", 1, 100, R_ORG | D_ST, 2,
                       "ST:MAIN STREET@0/1 OR:ACME PTY LTD/80000000"},
                      {Country::kAUS, u"ACME PTY LTD XYZ MAIN STREET", 1, 0, 0, 0, ""},
                  });
}

// The unit must begin the line, so a delivery service in front refuses it, and all that follows
// the unit must be a street. ESC 2 is found in the first pass with the full score although its
// rule belongs to the second, so the unit may come from either.
TEST(OtherElementSplitRulesTest, ShortestUnitThenStreet) {
  ExpectRule(730, {
                      {Country::kNZL, u"FLAT 4 MAIN STREET", 1, 100, D_SBLDG | D_ST, 2,
                       "SB:FLAT 4/80000000 ST:MAIN STREET@0/0"},
                      {Country::kNZL, u"ESC 2 MAIN STREET", 1, 100, D_SBLDG | D_ST, 2,
                       "SB:ESC 2/80000000 ST:MAIN STREET@0/0"},
                      {Country::kNZL, u"PO BOX 5 FLAT 4 MAIN STREET", 1, 0, 0, 0, ""},
                      {Country::kNZL, u"FLAT 4 XYZ", 1, 0, 0, 0, ""},
                  });
}

// Needs four parts: one unit, a missing building or an unreadable street is enough to refuse. The
// units are listed from the end of the line, FLAT 4 before ROOM 5, which is the reverse of rules
// 62 and 20.
TEST(OtherElementSplitRulesTest, StreetBuildingAndTwoUnits) {
  ExpectRule(324, {
                      {Country::kESP, u"CALLE MAYOR SUNSET TOWER ROOM 5 FLAT 4", 1, 100,
                       D_ST | D_BLDG | D_SBLDG, 4,
                       "SB:FLAT 4/80000000 SB:ROOM 5/80000000 ST:CALLE MAYOR@0/0 "
                       "BL:SUNSET TOWER/80000000"},
                      {Country::kESP, u"CALLE MAYOR SUNSET TOWER FLAT 4", 1, 0, 0, 0, ""},
                      {Country::kESP, u"CALLE MAYOR ROOM 5 FLAT 4", 1, 0, 0, 0, ""},
                      {Country::kESP, u"XYZ SUNSET TOWER ROOM 5 FLAT 4", 1, 0, 0, 0, ""},
                  });
}

// The building is any trailing dictionary building word.
TEST(OtherElementSplitRulesTest, StreetBuildingWordAndUnit) {
  // The building grammar here knows SUNSET TOWER but not TOWER alone, so the first line can be
  // accepted only through the dictionary word. XYZ in the same place is no such word and refuses
  // the line, and XYZ in place of the street does the same.
  ExpectRule(335, {
                      {Country::kAUT, u"MAIN STREET TOWER FLAT 4", 1, 100,
                       D_ST | D_SBLDG | D_BLDG, 3,
                       "SB:FLAT 4/80000000 ST:MAIN STREET@0/0 BL:TOWER/80000000"},
                      {Country::kAUT, u"MAIN STREET XYZ FLAT 4", 1, 0, 0, 0, ""},
                      {Country::kAUT, u"XYZ TOWER FLAT 4", 1, 0, 0, 0, ""},
                  });
}

// The unit is the shortest tail that reads, which is FLAT 4 in the last line. That leaves MAIN
// STREET ROOM 5 as the street, and no street rule reads it, so the line is refused instead of
// being cut again. A street from the second pass lowers the first-pass score from 100 to 70.
TEST(OtherElementSplitRulesTest, StreetThenShortestUnit) {
  ExpectRule(379, {
                      {Country::kTWN, u"MAIN STREET FLAT 4", 1, 100, D_ST | D_SBLDG, 2,
                       "SB:FLAT 4/80000000 ST:MAIN STREET@0/0"},
                      {Country::kTWN, u"OLD ROAD FLAT 4", 1, 70, D_ST | D_SBLDG, 2,
                       "SB:FLAT 4/80000000 ST:OLD ROAD@0/0"},
                      // The street must reach back to the start; a first unit
                      // stays with it.
                      {Country::kTWN, u"XYZ MAIN STREET FLAT 4", 1, 0, 0, 0, ""},
                      {Country::kTWN, u"MAIN STREET ROOM 5 FLAT 4", 1, 0, 0, 0, ""},
                  });
}

// Neither RDC nor the long form is among the texts of the sub-building rules, so the rule finds
// the ground floor by its own words. The blanks are removed for the comparison alone; the unit
// handed on still reads REZ DE CHAUSSEE. The street may come from either pass, and the score
// follows the rule's pass: 70 in the second, 100 in the first.
TEST(OtherElementSplitRulesTest, StreetThenGroundFloor) {
  const char* const pushed = "SB:RDC/80000000 ST:MAIN STREET@0/0";
  ExpectRule(262, {
                      {Country::kBEL, u"MAIN STREET RDC", 2, 70, D_SBLDG | D_ST, 2, pushed},
                      {Country::kBEL, u"MAIN STREET RDC", 1, 100, D_SBLDG | D_ST, 2, pushed},
                      // The long form, its blanks removed.
                      {Country::kBEL, u"MAIN STREET REZ DE CHAUSSEE", 2, 70, D_SBLDG | D_ST, 2,
                       "SB:REZ DE CHAUSSEE/80000000 ST:MAIN STREET@0/0"},
                      {Country::kBEL, u"OLD ROAD RDC", 2, 70, D_SBLDG | D_ST, 2,
                       "SB:RDC/80000000 ST:OLD ROAD@0/0"},
                      {Country::kBEL, u"MAIN STREET ETAGE", 2, 0, 0, 0, ""},
                      {Country::kBEL, u"MAIN STREET", 2, 0, 0, 0, ""},
                  });
}

// The last number becomes the unit, and the one before it stays with the street, so MAIN STREET 12
// is pushed in one piece and the hints hold no D_NR. Both words at the end must be numbers: B as
// the last one or X before it refuses the line.
TEST(OtherElementSplitRulesTest, NumberedStreetThenNumberUnit) {
  ExpectRule(37, {
                     {Country::kARG, u"MAIN STREET 12 5", 1, 100, D_SBLDG | D_ST, 2,
                      "SB:5/80000000 ST:MAIN STREET 12@0/0"},
                     // The unit before the street's number is a number too.
                     {Country::kARG, u"MAIN 7 12 5", 1, 0, 0, 0, ""},
                     {Country::kARG, u"MAIN STREET 12 B", 1, 0, 0, 0, ""},
                     {Country::kARG, u"MAIN STREET X 5", 1, 0, 0, 0, ""},
                 });
}

// Each of the first three refused lines changes one part of the accepted one: four digits for
// three, three letters for two, and four digits for one at the end. The last has no readable
// street. The number after the street is handed on as a sub-building, not as a house number, which
// is why the hints lack D_NR and two SB items appear.
TEST(OtherElementSplitRulesTest, StreetNumberLettersNumber) {
  ExpectRule(236, {
                      {Country::kPRT, u"RUA AUGUSTA 123 RC 2", 1, 100, D_SBLDG | D_ST, 4,
                       "SB:123/80000000 SB:RC 2/80000000 ST:RUA AUGUSTA@0/0"},
                      {Country::kPRT, u"RUA AUGUSTA 1234 RC 2", 1, 0, 0, 0, ""},
                      {Country::kPRT, u"RUA AUGUSTA 123 ESQ 2", 1, 0, 0, 0, ""},
                      {Country::kPRT, u"RUA AUGUSTA 123 RC 2345", 1, 0, 0, 0, ""},
                      {Country::kPRT, u"XYZ 123 RC 2", 1, 0, 0, 0, ""},
                  });
}

// The D_NR hint comes from the nested reading of RUA AUGUSTA 123, and the number stays in the
// street text. With a street that has no number the hint is absent, as in the SGP line. The unit
// must follow the street directly: XYZ between them refuses the line, and so does the absence of a
// unit.
TEST(OtherElementSplitRulesTest, StreetWithNumberThenUnit) {
  ExpectRule(58, {
                     {Country::kBRA, u"RUA AUGUSTA 123 APTO 5", 1, 100, D_SBLDG | D_ST | D_NR, 2,
                      "SB:APTO 5/1 ST:RUA AUGUSTA 123@0/1"},
                     // SGP stops at a street without a number.
                     {Country::kSGP, u"MAIN STREET FLAT 4", 1, 100, D_SBLDG | D_ST, 2,
                      "SB:FLAT 4/1 ST:MAIN STREET@0/1"},
                     {Country::kBRA, u"RUA AUGUSTA 123 XYZ FLAT 4", 1, 0, 0, 0, ""},
                     {Country::kBRA, u"RUA AUGUSTA 123", 1, 0, 0, 0, ""},
                 });
}

// The part before the unit is not read as a street; one token is too few.
TEST(OtherElementSplitRulesTest, TwoTokensThenUnit) {
  // No street rule accepts XYZ NOVA, so the D_ST hint rests on the position before the unit alone.
  // The least that can stand there is two tokens, which is why NOVA FLAT 4 fails. The unit may
  // come from either pass.
  ExpectRule(252, {
                      {Country::kBRA, u"XYZ NOVA FLAT 4", 2, 60, D_SBLDG | D_ST, 2,
                       "SB:FLAT 4/1 ST:XYZ NOVA@0/1"},
                      {Country::kBRA, u"XYZ NOVA ESC 2", 2, 60, D_SBLDG | D_ST, 2,
                       "SB:ESC 2/1 ST:XYZ NOVA@0/1"},
                      {Country::kBRA, u"NOVA FLAT 4", 2, 0, 0, 0, ""},
                  });
}

// The same three kinds of part as in rule 323, here with the building before the unit. A line that
// lacks the unit or the building is refused. All parts but the street are handed on at level
// 80000000.
TEST(OtherElementSplitRulesTest, StreetBuildingThenUnit) {
  ExpectRule(325, {
                      {Country::kBRA, u"RUA DAS FLORES SUNSET TOWER FLAT 4", 1, 100,
                       D_SBLDG | D_BLDG | D_ST, 3,
                       "SB:FLAT 4/80000000 ST:RUA DAS FLORES@0/0 BL:SUNSET TOWER/80000000"},
                      {Country::kBRA, u"RUA DAS FLORES SUNSET TOWER", 1, 0, 0, 0, ""},
                      {Country::kBRA, u"RUA DAS FLORES FLAT 4", 1, 0, 0, 0, ""},
                  });
}

// Units at levels 4, 2 and 1 from the end of the line; in ESP the house
// number goes on linked by the street's origin.
TEST(OtherElementSplitRulesTest, StreetWithNumberThenThreeUnits) {
  // The two countries treat the same line differently. ESP cuts the 12 off and pushes it as a
  // house number with link 1, the origin the line was added with, leaving CALLE MAYOR; ARG pushes
  // CALLE MAYOR 12 whole. ARG also takes a street without a number, and D_NR then drops out of the
  // hints. The weight is 2 whatever the number of parts, and three units are needed.
  constexpr ElementHintMask kHints = D_SBLDG | D_ST | D_NR;
  ExpectRule(321, {
                      {Country::kESP, u"CALLE MAYOR 12 BLOCK 3 ROOM 5 FLAT 4", 1, 100, kHints, 2,
                       "NR:12@1/80000000 SB:FLAT 4/4 SB:ROOM 5/2 SB:BLOCK 3/1 "
                       "ST:CALLE MAYOR@0/1"},
                      {Country::kARG, u"CALLE MAYOR 12 BLOCK 3 ROOM 5 FLAT 4", 1, 100, kHints, 2,
                       "SB:FLAT 4/4 SB:ROOM 5/2 SB:BLOCK 3/1 ST:CALLE MAYOR 12@0/1"},
                      {Country::kESP, u"CALLE MAYOR 12 ROOM 5 FLAT 4", 1, 0, 0, 0, ""},
                      // ESP: the street must end in a house number.
                      {Country::kESP, u"CALLE MAYOR BLOCK 3 ROOM 5 FLAT 4", 1, 0, 0, 0, ""},
                      {Country::kARG, u"CALLE MAYOR BLOCK 3 ROOM 5 FLAT 4", 1, 100,
                       D_SBLDG | D_ST, 2,
                       "SB:FLAT 4/4 SB:ROOM 5/2 SB:BLOCK 3/1 ST:CALLE MAYOR@0/1"},
                  });
}

// The hints and the weight speak of a street alone, although the build hands on a building as
// well. Code that looks at the recogniser's answer therefore does not learn of the building until
// the build has run. The scores are low, 60 in the first pass and 20 in the second. A building
// without a street before it is refused.
TEST(OtherElementSplitRulesTest, StreetThenBuildingOfTheSecondPass) {
  ExpectRule(450, {
                      {Country::kFRA, u"MAIN STREET SUNSET TOWER", 2, 20, D_ST, 1,
                       "ST:MAIN STREET@0/0 BL:SUNSET TOWER/80000000"},
                      {Country::kFRA, u"MAIN STREET SUNSET TOWER", 1, 60, D_ST, 1,
                       "ST:MAIN STREET@0/0 BL:SUNSET TOWER/80000000"},
                      {Country::kFRA, u"SUNSET TOWER", 2, 0, 0, 0, ""},
                  });
}

// Both halves must read as streets. The first is pushed as "@0/1" and the second as "@1/2", so the
// two can be told apart in the same list. The PRT line runs in the second pass and finds OLD ROAD
// there. RUE DE LA PAIX alone ends in LA PAIX, which is a street too, but RUE DE before it is not.
TEST(OtherElementSplitRulesTest, StreetThenSecondStreet) {
  ExpectRule(60, {
                     {Country::kCRI, u"MAIN STREET RUE DE LA PAIX", 1, 100, D_ST, 2,
                      "ST:MAIN STREET@0/1 ST:RUE DE LA PAIX@1/2"},
                     {Country::kPRT, u"MAIN STREET OLD ROAD", 2, 60, D_ST, 2,
                      "ST:MAIN STREET@0/1 ST:OLD ROAD@1/2"},
                     {Country::kCRI, u"XYZ RUE DE LA PAIX", 1, 0, 0, 0, ""},
                     {Country::kCRI, u"RUE DE LA PAIX", 1, 0, 0, 0, ""},
                 });
}

// The split lies at the last keyword with another keyword right before
// it, the line's last token left out; the rear street begins with that
// keyword's last token.
TEST(OtherElementSplitRulesTest, TwoStreetsAtDoubledKeyword) {
  // In MAIN STREET ROAD XYZ the keywords STREET and ROAD are neighbours, so the line is cut
  // between them. No street rule accepts ROAD XYZ, so the rear part is not put to that test. MAIN
  // ROAD XYZ has one keyword; in STREET ROAD XYZ no name stands before the pair; in MAIN STREET
  // ROAD the second keyword is the last token, which the search leaves out.
  ExpectRule(155, {
                      {Country::kTHA, u"MAIN STREET ROAD XYZ", 2, 60, D_ST, 2,
                       "ST:MAIN STREET@0/1 ST:ROAD XYZ@1/2"},
                      {Country::kTHA, u"MAIN STREET ROAD XYZ QRS", 2, 60, D_ST, 2,
                       "ST:MAIN STREET@0/1 ST:ROAD XYZ QRS@1/2"},
                      {Country::kTHA, u"MAIN ROAD XYZ", 2, 0, 0, 0, ""},
                      {Country::kTHA, u"STREET ROAD XYZ", 2, 0, 0, 0, ""},
                      {Country::kTHA, u"MAIN STREET ROAD", 2, 0, 0, 0, ""},
                  });
}

// KINGS is accepted by none of the nested rules, so the name is free text, but a particle such as
// DE alone does not count as one. A hyphen between name and type is kept in neither text; flag 20
// records it. A missing name or a last word that is no street type refuses the line.
TEST(OtherElementSplitRulesTest, NameThenStreetType) {
  ExpectRule(650, {
                      {Country::kAUS, u"KINGS AVENUE", 2, 60, D_ST, 1, "", "KINGS|AVENUE|||0"},
                      {Country::kAUS, u"KINGS - AVENUE", 2, 60, D_ST, 1, "", "KINGS|AVENUE|||20"},
                      {Country::kAUS, u"DE AVENUE", 2, 0, 0, 0, ""},
                      {Country::kAUS, u"AVENUE", 2, 0, 0, 0, ""},
                      {Country::kAUS, u"KINGS XYZ", 2, 0, 0, 0, ""},
                  });
}

// The street-type word stays in the name; in the first pass the name may
// hold no unit, building or box word.
TEST(OtherElementSplitRulesTest, HouseNumberStreetTypeThenName) {
  // The type word must come right after the number and be followed by something, which refuses 12
  // KINGS AVENUE and 12 AVENUE. The post-descriptor stays empty because AVENUE remains in the
  // name, and the number is linked to the rule's own street value (@7). The second pass drops the
  // word test, so 12 AVENUE FLAT is refused at first and later accepted with 60.
  ExpectRule(67, {
                     {Country::kNZL, u"12 AVENUE OF STARS", 1, 95, D_NR | D_ST, 1,
                      "NR:12@7/80000000", "AVENUE OF STARS||||80"},
                     {Country::kNZL, u"12 AVENUE FLAT", 1, 0, 0, 0, ""},
                     {Country::kNZL, u"12 AVENUE FLAT", 2, 60, D_NR | D_ST, 1, "NR:12@7/80000000",
                      "AVENUE FLAT||||80"},
                     {Country::kNZL, u"AVENUE OF STARS", 1, 0, 0, 0, ""},
                     {Country::kNZL, u"12 KINGS AVENUE", 1, 0, 0, 0, ""},
                     {Country::kNZL, u"12 AVENUE", 1, 0, 0, 0, ""},
                 });
}

// The street must reach the end of the line: the 12 after GUL SOKAK is enough to refuse it, since
// no street rule accepts that text. ISTANBUL reads as a locality but with C_LO1, and the rule
// wants C_LO3, which it hands on as level 4 with mask 20. GUL SOKAK and OLD ROAD both score 100 in
// the first pass, so the pass of the street costs nothing.
TEST(OtherElementSplitRulesTest, NeighbourhoodThenStreet) {
  ExpectRule(27, {
                     {Country::kTUR, u"MODA MAH GUL SOKAK", 1, 100, C_LO3 | D_ST, 2,
                      "ST:GUL SOKAK@0/0 LO:MODA MAH/4/20"},
                     {Country::kTUR, u"MODA MAH GUL SOKAK", 2, 60, C_LO3 | D_ST, 2,
                      "ST:GUL SOKAK@0/0 LO:MODA MAH/4/20"},
                     // TUR reads the street in the second pass too.
                     {Country::kTUR, u"MODA MAH OLD ROAD", 1, 100, C_LO3 | D_ST, 2,
                      "ST:OLD ROAD@0/0 LO:MODA MAH/4/20"},
                     {Country::kTUR, u"MODA MAH GUL SOKAK", 1, 0, 0, 0, "", "", kStreetOrigin},
                     // The locality part must be a neighbourhood.
                     {Country::kTUR, u"ISTANBUL GUL SOKAK", 1, 0, 0, 0, ""},
                     {Country::kTUR, u"MODA MAH GUL SOKAK 12", 1, 0, 0, 0, ""},
                     {Country::kTUR, u"MODA MAH", 1, 0, 0, 0, ""},
                 });
}

// Like rule 328 with a second unit, but the demand on the head is reversed: it must not read as a
// street, and CICEK, which no nested rule knows, is accepted. The head is still pushed as a street
// value, while the hints name just units and buildings. The other refused lines lack one building,
// one unit, and the head.
TEST(OtherElementSplitRulesTest, NameTwoBuildingsTwoUnits) {
  ExpectRule(326,
             {
                 {Country::kTUR, u"CICEK GUL APT A BLOK KAT 3 DAIRE 5", 1, 100, D_SBLDG | D_BLDG, 4,
                  "SB:DAIRE 5/80000000 SB:KAT 3/80000000 ST:CICEK@0/0 BL:A BLOK/80000000 "
                  "BL:GUL APT/80000000"},
                 // The name may not be a street of its own.
                 {Country::kTUR, u"MAIN STREET GUL APT A BLOK KAT 3 DAIRE 5", 1, 0, 0, 0, ""},
                 {Country::kTUR, u"CICEK A BLOK KAT 3 DAIRE 5", 1, 0, 0, 0, ""},
                 {Country::kTUR, u"CICEK GUL APT A BLOK DAIRE 5", 1, 0, 0, 0, ""},
                 {Country::kTUR, u"GUL APT A BLOK KAT 3 DAIRE 5", 1, 0, 0, 0, ""},
             });
}

// The cut between building and street lies after a building word. GOLDEN GATE has none, so that
// line fails although unit and street both read. All three parts are needed, and the weight of 3
// counts them. The unit may come from the second pass without loss of score, as ESC 2 shows.
TEST(OtherElementSplitRulesTest, UnitBuildingStreetSplitAfterBuildingWord) {
  ExpectRule(78, {
                     {Country::kCHN, u"FLAT 4 SUNSET TOWER NANJING ROAD", 1, 100,
                      D_SBLDG | D_BLDG | D_ST, 3,
                      "SB:FLAT 4/80000000 ST:NANJING ROAD@0/0 BL:SUNSET TOWER/80000000"},
                     {Country::kCHN, u"FLAT 4 SUNSET TOWER NANJING ROAD", 2, 60,
                      D_SBLDG | D_BLDG | D_ST, 3,
                      "SB:FLAT 4/80000000 ST:NANJING ROAD@0/0 BL:SUNSET TOWER/80000000"},
                     // A second-pass unit serves too.
                     {Country::kCHN, u"ESC 2 SUNSET TOWER NANJING ROAD", 1, 100,
                      D_SBLDG | D_BLDG | D_ST, 3,
                      "SB:ESC 2/80000000 ST:NANJING ROAD@0/0 BL:SUNSET TOWER/80000000"},
                     {Country::kCHN, u"SUNSET TOWER NANJING ROAD", 1, 0, 0, 0, ""},
                     // No building word before the street.
                     {Country::kCHN, u"FLAT 4 GOLDEN GATE NANJING ROAD", 1, 0, 0, 0, ""},
                     {Country::kCHN, u"FLAT 4 SUNSET TOWER XYZ", 1, 0, 0, 0, ""},
                 });
}

// In the first pass the street decides the score: 100 when it is read in the first pass, 70 when
// it takes the second. A second-pass unit such as ESC 2 does not lower it. When the rule itself
// runs in the second pass the same OLD ROAD line gets 60. Nothing may stand between unit and
// street.
TEST(OtherElementSplitRulesTest, UnitThenStreetOfEitherPass) {
  ExpectRule(441, {
                      {Country::kFRA, u"BAT C RUE DE LA PAIX", 1, 100, D_SBLDG | D_ST, 2,
                       "SB:BAT C/80000000 ST:RUE DE LA PAIX@0/1"},
                      {Country::kFRA, u"BAT C OLD ROAD", 1, 70, D_SBLDG | D_ST, 2,
                       "SB:BAT C/80000000 ST:OLD ROAD@0/1"},
                      {Country::kFRA, u"BAT C OLD ROAD", 2, 60, D_SBLDG | D_ST, 2,
                       "SB:BAT C/80000000 ST:OLD ROAD@0/1"},
                      {Country::kFRA, u"ESC 2 RUE DE LA PAIX", 1, 100, D_SBLDG | D_ST, 2,
                       "SB:ESC 2/80000000 ST:RUE DE LA PAIX@0/1"},
                      {Country::kFRA, u"BAT C XYZ RUE DE LA PAIX", 1, 0, 0, 0, ""},
                      {Country::kFRA, u"RUE DE LA PAIX", 1, 0, 0, 0, ""},
                  });
}

// Rule 12 sets no score: the copy keeps its own.
TEST(OtherElementSplitRulesTest, StreetThenPartInParentheses) {
  // The 100 of the second-pass line is the score the segment started with, so it says nothing
  // about the quality of the match. The part is read without its parentheses, as the nested texts
  // have none, but it is handed on with them. Without parentheses there is no cut, even where both
  // halves would read.
  ExpectRule(12, {
                     {Country::kFRA, u"RUE DE LA PAIX (RESIDENCE LES PINS)", 1, 100,
                      D_BLDG | D_ST, 2,
                      "ST:RUE DE LA PAIX@0/1 BL:(RESIDENCE LES PINS)/80000000"},
                     // A sub-building sets the weight to 1.
                     {Country::kFRA, u"RUE DE LA PAIX (BAT C)", 1, 100, D_SBLDG | D_ST, 1,
                      "SB:(BAT C)/80000000 ST:RUE DE LA PAIX@0/1"},
                     // The street is read in the rule's own pass.
                     {Country::kFRA, u"OLD ROAD (BAT C)", 1, 0, 0, 0, ""},
                     {Country::kFRA, u"OLD ROAD (BAT C)", 2, 100, D_SBLDG | D_ST, 1,
                      "SB:(BAT C)/80000000 ST:OLD ROAD@0/1"},
                     {Country::kFRA, u"RUE DE LA PAIX BAT C", 1, 0, 0, 0, ""},
                     {Country::kFRA, u"RUE DE LA PAIX (XYZ)", 1, 0, 0, 0, ""},
                     {Country::kFRA, u"XYZ (BAT C)", 1, 0, 0, 0, ""},
                 });
}

// Rule 32 names the street with the line without its last two tokens and
// hands on the part after the first two: as the rule is recorded.
TEST(OtherElementSplitRulesTest, NumberedBlockAndStreet) {
  // Traced for the first line: the house number 45 is taken off, which leaves 12 STREET 5 AVENUE.
  // Without its last two tokens that is 12 STREET, the rule's own street, and after the first two
  // it is 5 AVENUE, which is pushed. The number adds one to the weight and is linked to the own
  // street value (@7). Both halves must begin with a number and the second needs a keyword.
  ExpectRule(32, {
                     {Country::kKWT, u"12 STREET 5 AVENUE 45", 1, 90, D_NR | D_ST, 3,
                      "NR:45@7/80000000 ST:5 AVENUE@0/0", "12 STREET||||0"},
                     {Country::kKWT, u"12 STREET 5 AVENUE", 1, 90, D_ST, 2, "ST:5 AVENUE@0/0",
                      "12 STREET||||0"},
                     {Country::kKWT, u"12 STREET 5 AVENUE", 2, 60, D_ST, 2, "ST:5 AVENUE@0/0",
                      "12 STREET||||0"},
                     {Country::kKWT, u"12 STREET 5", 1, 0, 0, 0, ""},
                     {Country::kKWT, u"A STREET 5 AVENUE", 1, 0, 0, 0, ""},
                     {Country::kKWT, u"12 STREET X AVENUE", 1, 0, 0, 0, ""},
                     {Country::kKWT, u"12 STREET 5 XYZ", 1, 0, 0, 0, ""},
                 });
}

// The two IMM RUE lines differ in the unit alone, so the refusal needs both the IMM word and an
// entrance. LA PAIX is accepted as a street by rule 999; what refuses it is the particle at its
// start. The street must reach up to the unit, so XYZ between them fails. A second-pass street
// costs score in the first pass: 70 for OLD ROAD.
TEST(OtherElementSplitRulesTest, StreetThenEntranceOrBlock) {
  ExpectRule(440, {
                      {Country::kFRA, u"RUE DE LA PAIX ENTREE B", 1, 100, D_SBLDG | D_ST, 2,
                       "SB:ENTREE B/80000000 ST:RUE DE LA PAIX@0/1"},
                      // An entrance of an "IMM..." street is a building's.
                      {Country::kFRA, u"IMM RUE ENTREE B", 1, 0, 0, 0, ""},
                      {Country::kFRA, u"IMM RUE BAT C", 1, 100, D_SBLDG | D_ST, 2,
                       "SB:BAT C/80000000 ST:IMM RUE@0/1"},
                      {Country::kFRA, u"OLD ROAD BAT C", 1, 70, D_SBLDG | D_ST, 2,
                       "SB:BAT C/80000000 ST:OLD ROAD@0/1"},
                      {Country::kFRA, u"OLD ROAD ESC 2", 2, 60, D_SBLDG | D_ST, 2,
                       "SB:ESC 2/80000000 ST:OLD ROAD@0/1"},
                      // A street that begins with a particle.
                      {Country::kFRA, u"LA PAIX BAT C", 1, 0, 0, 0, ""},
                      {Country::kFRA, u"RUE DE LA PAIX XYZ BAT C", 1, 0, 0, 0, ""},
                      {Country::kFRA, u"BAT C", 1, 0, 0, 0, ""},
                  });
}

// AV REFORMA is a street to rule 999 and TORRE A a building, so a cut there would read on both
// sides. The rule takes the longer building instead and leaves AV as the street. SUNSET TOWER
// belongs to building rule 1, which this rule does not ask. A building alone, without a street
// before it, is refused.
TEST(OtherElementSplitRulesTest, StreetThenBuildingOfRule102) {
  ExpectRule(72, {
                     // The longest tail rule 102 reads.
                     {Country::kMEX, u"AV REFORMA TORRE A", 1, 100, D_BLDG | D_ST, 1,
                      "ST:AV@0/0 BL:REFORMA TORRE A/80000000"},
                     {Country::kMEX, u"MAIN STREET TORRE A", 2, 60, D_BLDG | D_ST, 1,
                      "ST:MAIN STREET@0/0 BL:TORRE A/80000000"},
                     {Country::kMEX, u"TORRE A", 1, 0, 0, 0, ""},
                     {Country::kMEX, u"MAIN STREET SUNSET TOWER", 1, 0, 0, 0, ""},
                 });
  // Without rule 102 in the building list the rule reads nothing.
  OtherElementGrammars grammars;
  auto line = grammars.Line(Country::kMEX, 72);
  // Replaces the list that Line set. TORRE A is then unknown, though the record of rule 102 is
  // still in the tables: the rule goes by the list.
  line->SetList(BuildingGrammar, {1});
  EXPECT_FALSE(Recognise(*line, 72, line->Add(u"MAIN STREET TORRE A"), 1).accepted);
}

// A first-pass street may be followed by further words, which then go on as part of the street, as
// WEST does; APT is a unit word and refuses the line. A second-pass street has no such freedom:
// OLD ROAD must reach the locality, and DE between them fails. ZZQX is read with C_LO1, not C_LO2,
// and is turned down.
TEST(OtherElementSplitRulesTest, StreetThenDependentLocality) {
  ExpectRule(69, {
                     {Country::kCHN, u"NANJING ROAD XUHUI", 1, 100, C_LO2 | D_ST, 2,
                      "ST:NANJING ROAD@0/1 LO:XUHUI/2/40"},
                     // A first-pass street prefix; the words after it hold no
                     // unit, building or box word.
                     {Country::kCHN, u"NANJING ROAD WEST XUHUI", 1, 100, C_LO2 | D_ST, 2,
                      "ST:NANJING ROAD WEST@0/1 LO:XUHUI/2/40"},
                     {Country::kCHN, u"NANJING ROAD APT XUHUI", 1, 0, 0, 0, ""},
                     {Country::kCHN, u"OLD ROAD XUHUI", 1, 100, C_LO2 | D_ST, 2,
                      "ST:OLD ROAD@0/1 LO:XUHUI/2/40"},
                     {Country::kCHN, u"OLD ROAD DE XUHUI", 1, 0, 0, 0, ""},
                     {Country::kCHN, u"NANJING ROAD XUHUI", 1, 0, 0, 0, "", "", kStreetOrigin},
                     // The locality must read as a dependent locality.
                     {Country::kCHN, u"NANJING ROAD ZZQX", 1, 0, 0, 0, ""},
                     {Country::kCHN, u"XUHUI", 1, 0, 0, 0, ""},
                 });
}

TEST(OtherElementSplitRulesTest, StreetLandmarkAndProvince) {
  // The phrase begins at the landmark word and runs to the province or to the end of the line; it
  // becomes the additional information of the rule's own street value. Words before it are pushed
  // as a street even when no street rule reads them, as with XYZ, but then the hints leave out
  // D_ST, the weight is 1 and the score drops. A line without a landmark word is refused.
  ExpectRule(
      45, {
              {Country::kIND, u"MG ROAD NEAR CITY MALL KARNATAKA", 1, 100, D_ST | C_PV1 | D_SDI, 2,
               "ST:MG ROAD@0/0 PV:KARNATAKA/80000000", "|||NEAR CITY MALL|0"},
              {Country::kIND, u"MG ROAD OPP BUS STAND", 1, 100, D_ST | D_SDI, 2,
               "ST:MG ROAD@0/0", "|||OPP BUS STAND|0"},
              // Without a street before it, the phrase scores 80 in the
              // first pass, 60 in the second.
              {Country::kIND, u"BEHIND CITY MALL", 1, 80, D_SDI, 1, "", "|||BEHIND CITY MALL|0"},
              {Country::kIND, u"XYZ OPPOSITE CITY MALL", 1, 80, D_SDI, 1, "ST:XYZ@0/0",
               "|||OPPOSITE CITY MALL|0"},
              {Country::kIND, u"XYZ OPPOSITE CITY MALL", 2, 60, D_SDI, 1, "ST:XYZ@0/0",
               "|||OPPOSITE CITY MALL|0"},
              {Country::kIND, u"MG ROAD", 1, 0, 0, 0, ""},
          });
}

// GARDEN FLAT is both a street and a unit in the nested rules, which is what separates the two
// countries here. UNIT 7 is a unit as well but has weight 2, so it is turned down for its weight
// and not for its text. In the hyphen form the hyphen belongs to neither part and is dropped.
TEST(OtherElementSplitRulesTest, UnitThenStreetOrJoinedByHyphen) {
  ExpectRule(53, {
                     {Country::kGBR, u"FLAT 4 MAIN STREET", 1, 100, D_SBLDG | D_ST, 2,
                      "SB:FLAT 4/80000000 ST:MAIN STREET@0/0"},
                     {Country::kNZL, u"B - MAIN STREET", 1, 100, D_SBLDG | D_ST, 2,
                      "SB:B/80000000 ST:MAIN STREET@0/0"},
                     // The remainder may also read as a unit in GBR only.
                     {Country::kGBR, u"FLAT 4 GARDEN FLAT", 1, 100, D_SBLDG | D_ST, 2,
                      "SB:FLAT 4/80000000 ST:GARDEN FLAT@0/0"},
                     {Country::kNZL, u"FLAT 4 GARDEN FLAT", 1, 0, 0, 0, ""},
                     // A unit read with weight 2.
                     {Country::kGBR, u"UNIT 7 MAIN STREET", 1, 0, 0, 0, ""},
                     {Country::kGBR, u"MAIN STREET", 1, 0, 0, 0, ""},
                 });
}

// Both streets score 100 in the first pass, so the pass of the street makes no difference here,
// unlike in rule 435. The street part must read, and it must be there: a delivery service alone is
// refused.
TEST(OtherElementSplitRulesTest, StreetThenDeliveryService) {
  ExpectRule(54, {
                     {Country::kDEU, u"MAIN STREET PO BOX 5", 1, 100, D_DS | D_ST, 2,
                      "ST:MAIN STREET@0/0 DS:PO BOX 5/80000000"},
                     {Country::kDEU, u"OLD ROAD PO BOX 5", 1, 100, D_DS | D_ST, 2,
                      "ST:OLD ROAD@0/0 DS:PO BOX 5/80000000"},
                     {Country::kDEU, u"XYZ PO BOX 5", 1, 0, 0, 0, ""},
                     {Country::kDEU, u"PO BOX 5", 1, 0, 0, 0, ""},
                 });
  // A full delivery-service list drops that part; the street still goes on.
  OtherElementGrammars grammars;
  auto line = grammars.Line(Country::kDEU, 54);
  // Three values fill the list before the build starts. The build still returns true, and PO BOX 5
  // is missing from the result without any other sign, so a caller cannot tell from the return
  // value that a part was dropped.
  const Built b = BuildParts(*line, 54, line->Add(u"MAIN STREET PO BOX 5"), 3);
  EXPECT_TRUE(b.built);
  EXPECT_EQ(b.pushed,
            "ST:MAIN STREET@0/0 DS:MAIN STREET PO BOX 5/0 DS:MAIN STREET PO BOX 5/0 "
            "DS:MAIN STREET PO BOX 5/0");
}

// The house number's link is the origin of the street part (here the
// line's, 1), not the street's position.
TEST(OtherElementSplitRulesTest, StreetNumberThenUnit) {
  // In MAIN STREET 7 12 FLAT 4 the last number before the unit is the house number, and the 7
  // stays with the street. Street, number and unit are all needed, and the weight of 3 counts
  // them. The own street value has link 7, so "@1" can only have come from the line's origin.
  ExpectRule(63, {
                     {Country::kSGP, u"MAIN STREET 12 FLAT 4", 1, 100, D_SBLDG | D_NR | D_ST, 3,
                      "NR:12@1/80000000 SB:FLAT 4/80000000 ST:MAIN STREET@0/0"},
                     // A street ending in a word with a digit is tested
                     // without it and handed on with it.
                     {Country::kSGP, u"MAIN STREET 7 12 FLAT 4", 1, 100, D_SBLDG | D_NR | D_ST, 3,
                      "NR:12@1/80000000 SB:FLAT 4/80000000 ST:MAIN STREET 7@0/0"},
                     {Country::kSGP, u"MAIN STREET FLAT 4", 1, 0, 0, 0, ""},
                     {Country::kSGP, u"MAIN STREET 12", 1, 0, 0, 0, ""},
                 });
}

// JOHN alone is a contact to the nested rule and is still refused here, so the rule asks for more
// than that reading; rule 641 is the one that takes JOHN before a street. The contact must reach
// up to the street, which XYZ prevents. The rule is tried in the second pass and scores 60.
TEST(OtherElementSplitRulesTest, ContactThenStreet) {
  ExpectRule(71, {
                     {Country::kAUS, u"JOHN SMITH MAIN STREET", 2, 60, D_ST | R_CNT, 2,
                      "ST:MAIN STREET@0/1 CT:JOHN SMITH/80000000"},
                     {Country::kAUS, u"JOHN MAIN STREET", 2, 0, 0, 0, ""},
                     {Country::kAUS, u"JOHN SMITH XYZ MAIN STREET", 2, 0, 0, 0, ""},
                     {Country::kAUS, u"MAIN STREET", 2, 0, 0, 0, ""},
                 });
}

// Several refusals concern the words between a first-pass street and the locality. EAST may stand
// there and is kept in the street; a keyword (EAST ROAD), a particle (DE) or a unit word (APT) may
// not. ZZQX reads as a locality but has no span attribute. The same RUA NOVA line passes in ZAF
// and fails in BRA, where a second-pass street is not looked for.
TEST(OtherElementSplitRulesTest, StreetThenLocalityOfSpanAttribute) {
  ExpectRule(25, {
                     {Country::kZAF, u"RUA DAS FLORES JARDIM AMERICA", 1, 100, C_LO2 | D_ST, 2,
                      "ST:RUA DAS FLORES@0/1 LO:JARDIM AMERICA/2/40"},
                     // A first-pass prefix: the whole part goes on as street.
                     {Country::kZAF, u"MAIN STREET EAST JARDIM AMERICA", 1, 100, C_LO2 | D_ST, 2,
                      "ST:MAIN STREET EAST@0/1 LO:JARDIM AMERICA/2/40"},
                     {Country::kZAF, u"MAIN STREET EAST ROAD JARDIM AMERICA", 1, 0, 0, 0, ""},
                     {Country::kZAF, u"MAIN STREET DE JARDIM AMERICA", 1, 0, 0, 0, ""},
                     {Country::kZAF, u"MAIN STREET APT JARDIM AMERICA", 1, 0, 0, 0, ""},
                     // A second-pass street outside BRA only.
                     {Country::kZAF, u"RUA NOVA JARDIM AMERICA", 1, 100, C_LO2 | D_ST, 2,
                      "ST:RUA NOVA@0/1 LO:JARDIM AMERICA/2/40"},
                     {Country::kBRA, u"RUA NOVA JARDIM AMERICA", 1, 0, 0, 0, ""},
                     {Country::kBRA, u"RUA DAS FLORES JARDIM AMERICA", 1, 0, 0, 0, "", "",
                      kStreetOrigin},
                     {Country::kBRA, u"RUA DAS FLORES ZZQX", 1, 0, 0, 0, ""},
                 });
}

// The unit decides how strict the street test is: GRANDE AVENUE passes before BAT C, a first-pass
// unit, and fails before ESC 2, a second-pass one, because it ends in a keyword. RESIDENCE LES
// PINS is a street to rule 999 but also a building, which refuses it. The unit is pushed at level
// 1, where rule 440 leaves it at 80000000.
TEST(OtherElementSplitRulesTest, StreetThenUnitPart) {
  ExpectRule(442, {
                      {Country::kFRA, u"RUE DE LA PAIX BAT C", 1, 100, D_SBLDG | D_ST, 2,
                       "SB:BAT C/1 ST:RUE DE LA PAIX@0/1"},
                      {Country::kFRA, u"RUE DE LA PAIX ESC 2", 1, 100, D_SBLDG | D_ST, 2,
                       "SB:ESC 2/1 ST:RUE DE LA PAIX@0/1"},
                      // After a second-pass unit the street may not end in a
                      // street keyword.
                      {Country::kFRA, u"GRANDE AVENUE BAT C", 1, 100, D_SBLDG | D_ST, 2,
                       "SB:BAT C/1 ST:GRANDE AVENUE@0/1"},
                      {Country::kFRA, u"GRANDE AVENUE ESC 2", 1, 0, 0, 0, ""},
                      // A street part that reads as a building.
                      {Country::kFRA, u"RESIDENCE LES PINS BAT C", 1, 0, 0, 0, ""},
                      {Country::kFRA, u"XYZ BAT C", 1, 0, 0, 0, ""},
                  });
}

// The street is read together with its number, which brings D_NR into the hints; the number stays
// in the street text and no NR item is pushed. Under kStreetOrigin the same line is refused. A
// word between organisation and street, or an organisation alone, is refused as well.
TEST(OtherElementSplitRulesTest, OrganisationThenStreet) {
  ExpectRule(70, {
                     {Country::kAUS, u"ACME PTY LTD 12 MAIN STREET", 1, 100, R_ORG | D_ST | D_NR,
                      2, "ST:12 MAIN STREET@0/1 OR:ACME PTY LTD/80000000"},
                     {Country::kAUS, u"ACME PTY LTD 12 MAIN STREET", 1, 0, 0, 0, "", "",
                      kStreetOrigin},
                     {Country::kAUS, u"ACME PTY LTD XYZ MAIN STREET", 1, 0, 0, 0, ""},
                     {Country::kAUS, u"ACME PTY LTD", 1, 0, 0, 0, ""},
                 });
}

// Searching from the end, STREET alone is no street and MAIN STREET is, so the search stops there.
// What is left must be a delivery service as a whole: RMB 12 is, RMB 12 OLD is not, and the longer
// street OLD MAIN STREET is not tried. Both parts are pushed at level 1.
TEST(OtherElementSplitRulesTest, DeliveryServiceThenShortestStreet) {
  ExpectRule(55, {
                     {Country::kAUS, u"RMB 12 MAIN STREET", 1, 100, D_DS | D_ST, 2,
                      "ST:MAIN STREET@0/1 DS:RMB 12/1"},
                     // The street is the shortest tail: "OLD" is left for the
                     // delivery service.
                     {Country::kAUS, u"RMB 12 OLD MAIN STREET", 1, 0, 0, 0, ""},
                     {Country::kAUS, u"MAIN STREET", 1, 0, 0, 0, ""},
                 });
}

// The street goes into the rule's own value with flag 40, the number is linked to it (@7), and the
// service is pushed. The score of 20 and the weight of 1 are low for three parts. A unit before
// the street is not cut off but stays in the name: HRV allows BAT C and not FLAT 4, BRA allows
// FLAT 4. PO BOX 5 12 45 has no street words between the service and the number.
TEST(OtherElementSplitRulesTest, DeliveryServiceStreetAndHouseNumber) {
  constexpr ElementHintMask kHints = D_NR | D_ST;
  ExpectRule(172, {
                      {Country::kARE, u"PO BOX 5 SHEIKH ZAYED ROAD 45", 2, 20, kHints, 1,
                       "NR:45@7/80000000 DS:PO BOX 5/80000000", "SHEIKH ZAYED ROAD||||40"},
                      {Country::kARE, u"PO BOX 5 SHEIKH ZAYED ROAD", 2, 0, 0, 0, ""},
                      {Country::kARE, u"SHEIKH ZAYED ROAD 45", 2, 0, 0, 0, ""},
                      {Country::kARE, u"PO BOX 5 12 45", 2, 0, 0, 0, ""},
                      {Country::kARE, u"PO BOX 5 SHEIKH ZAYED ROAD 45 PO BOX 5", 2, 0, 0, 0, ""},
                      // A unit before the street: BRA, and HRV without a digit.
                      {Country::kARE, u"PO BOX 5 BAT C MAIN ROAD 45", 2, 0, 0, 0, ""},
                      {Country::kHRV, u"PO BOX 5 BAT C MAIN ROAD 45", 2, 20, kHints, 1,
                       "NR:45@7/80000000 DS:PO BOX 5/80000000", "BAT C MAIN ROAD||||40"},
                      {Country::kHRV, u"PO BOX 5 FLAT 4 MAIN ROAD 45", 2, 0, 0, 0, ""},
                      {Country::kBRA, u"PO BOX 5 FLAT 4 MAIN ROAD 45", 2, 20, kHints, 1,
                       "NR:45@7/80000000 DS:PO BOX 5/80000000", "FLAT 4 MAIN ROAD||||40"},
                  });
}

// One line with a house number and one without are both refused, in the pass in which the similar
// rule 172 accepts its lines. Just the recogniser is tried, so nothing is stated here about the
// build.
TEST(OtherElementSplitRulesTest, Rule174AcceptsNothing) {
  OtherElementGrammars grammars;
  auto line = grammars.Line(Country::kARE, 174);
  for (const char16_t* text : {u"PO BOX 5 SHEIKH ZAYED ROAD", u"PO BOX 5 MAIN STREET 45"}) {
    EXPECT_FALSE(Recognise(*line, 174, line->Add(text), 2).accepted);
  }
}

// OLD ROAD is accepted in the first pass because it ends in a keyword and OLD before it is a
// second-pass street. OLD without a keyword does not get that far, and DE after the keyword spoils
// it. ZZQX carries the hint C_LO1 like ISTANBUL, so its refusal shows that the hint alone is not
// enough. The locality is pushed at level 1 with mask 80.
TEST(OtherElementSplitRulesTest, StreetThenLocalityOfLevel1) {
  ExpectRule(24, {
                     {Country::kTUR, u"GUL SOKAK ISTANBUL", 1, 100, C_LO1 | D_ST, 2,
                      "ST:GUL SOKAK@0/1 LO:ISTANBUL/1/80"},
                     // Ending in a street keyword, the part before it read in
                     // the second pass; the whole part goes on as street.
                     {Country::kTUR, u"OLD ROAD ISTANBUL", 1, 100, C_LO1 | D_ST, 2,
                      "ST:OLD ROAD@0/1 LO:ISTANBUL/1/80"},
                     {Country::kTUR, u"OLD ISTANBUL", 1, 0, 0, 0, ""},
                     {Country::kTUR, u"OLD ROAD DE ISTANBUL", 1, 0, 0, 0, ""},
                     {Country::kTUR, u"GUL SOKAK ISTANBUL", 1, 0, 0, 0, "", "", kStreetOrigin},
                     // The locality must be a locality name.
                     {Country::kTUR, u"GUL SOKAK ZZQX", 1, 0, 0, 0, ""},
                 });
}

// The street is looked for in the first pass alone, so OLD ROAD fails, and it must reach the
// locality. The locality must be of the C_LO3 kind, which refuses ISTANBUL; it is handed on at
// level 4 with mask 20.
TEST(OtherElementSplitRulesTest, StreetThenDistrict) {
  ExpectRule(26, {
                     {Country::kTUR, u"GUL SOKAK MODA MAH", 1, 100, C_LO3 | D_ST, 2,
                      "ST:GUL SOKAK@0/1 LO:MODA MAH/4/20"},
                     {Country::kTUR, u"OLD ROAD MODA MAH", 1, 0, 0, 0, ""},
                     {Country::kTUR, u"GUL SOKAK XYZ MODA MAH", 1, 0, 0, 0, ""},
                     {Country::kTUR, u"GUL SOKAK ISTANBUL", 1, 0, 0, 0, ""},
                 });
  // The build hands on only the street prefix the street grammar reads;
  // without one, the locality alone.
  OtherElementGrammars grammars;
  auto line = grammars.Line(Country::kTUR, 26);
  // The recogniser has refused this line above. The build cuts off the locality, keeps GUL SOKAK
  // and leaves out XYZ altogether, so on a line that was not accepted first a word can disappear.
  EXPECT_EQ(BuildParts(*line, 26, line->Add(u"GUL SOKAK XYZ MODA MAH")).pushed,
            "ST:GUL SOKAK@0/1 LO:MODA MAH/4/20");
  EXPECT_EQ(BuildParts(*line, 26, line->Add(u"XYZ MODA MAH")).pushed, "LO:MODA MAH/4/20");
}

// MYS also looks for the street in the second pass and IND does not, which the two OLD lines show.
// ZZQX keeps C_LO1 in the recogniser's hints while the build pushes it with level 80000000 and
// mask 0, so here, unlike in rule 28, a missing span attribute is not replaced by a default level.
// Under kStreetOrigin the line is refused.
TEST(OtherElementSplitRulesTest, StreetThenLocalityWhileNoneHeld) {
  ExpectRule(22, {
                     {Country::kMYS, u"JALAN AMPANG TAMAN MELAWATI", 1, 100, C_LO2 | D_ST, 2,
                      "ST:JALAN AMPANG@0/1 LO:TAMAN MELAWATI/2/40"},
                     // No span attribute: no level and no hint.
                     {Country::kMYS, u"JALAN AMPANG ZZQX", 1, 100, C_LO1 | D_ST, 2,
                      "ST:JALAN AMPANG@0/1 LO:ZZQX/80000000/0"},
                     {Country::kMYS, u"OLD TAMAN MELAWATI", 1, 100, C_LO2 | D_ST, 2,
                      "ST:OLD@0/1 LO:TAMAN MELAWATI/2/40"},
                     {Country::kIND, u"OLD TAMAN MELAWATI", 1, 0, 0, 0, ""},
                     // A second-pass street may not end in a street keyword.
                     {Country::kMYS, u"OLD ROAD TAMAN MELAWATI", 1, 0, 0, 0, ""},
                     {Country::kMYS, u"JALAN AMPANG TAMAN MELAWATI", 1, 0, 0, 0, "", "",
                      kStreetOrigin},
                 });
  // Once the formatted lines' candidate holds a locality, the rule reads
  // nothing.
  OtherElementGrammars grammars;
  auto line = grammars.Line(Country::kMYS, 22);
  const TextSegment s = line->Add(u"JALAN AMPANG TAMAN MELAWATI");
  ParseWorkspace* workspace = line->parser().GetWorkspace();
  // Puts a locality hint where an earlier reading would have left one. The same segment is then
  // tried again with D_ST in that place and accepted, so it is the locality that blocks the rule
  // and not just any hint in the record.
  workspace->FormattedLines.FirstCandidate().HintRecords[0][0] = C_LO1;
  EXPECT_FALSE(Recognise(*line, 22, s, 1).accepted);
  workspace->FormattedLines.FirstCandidate().HintRecords[0][0] = D_ST;
  EXPECT_TRUE(Recognise(*line, 22, s, 1).accepted);
}

// The number is read as part of the street and stays there; it shows in the D_NR hint and not as
// an item of its own. NATHAN ROAD is also a building to rule 1, which HKG allows at the end of the
// street part and CHN does not. A street without a number is still accepted, without D_NR.
// Building, unit and street are all needed, so a lone ROAD fails.
TEST(OtherElementSplitRulesTest, BuildingUnitThenStreetWithNumber) {
  constexpr ElementHintMask kHints = D_SBLDG | D_ST | D_NR | D_BLDG;
  ExpectRule(76, {
                     {Country::kHKG, u"GOLDEN PLAZA FLAT 4 12 NATHAN ROAD", 1, 100, kHints, 3,
                      "SB:FLAT 4/80000000 ST:12 NATHAN ROAD@0/0 BL:GOLDEN PLAZA/80000000"},
                     // A street part ending in a building: CHN refuses.
                     {Country::kCHN, u"GOLDEN PLAZA FLAT 4 12 NATHAN ROAD", 1, 0, 0, 0, ""},
                     // No window reads a house number: the last one's street.
                     {Country::kHKG, u"GOLDEN PLAZA FLAT 4 MAIN STREET", 2, 60,
                      D_SBLDG | D_ST | D_BLDG, 3,
                      "SB:FLAT 4/80000000 ST:MAIN STREET@0/0 BL:GOLDEN PLAZA/80000000"},
                     {Country::kHKG, u"FLAT 4 12 NATHAN ROAD", 1, 0, 0, 0, ""},
                     {Country::kHKG, u"GOLDEN PLAZA 12 NATHAN ROAD", 1, 0, 0, 0, ""},
                     {Country::kHKG, u"ROAD", 1, 0, 0, 0, ""},
                 });
}

// Even in the first pass a street that is found just in the second scores 60, where rule 441 would
// give 70. The street must begin right after the building: neither the particle DE nor the number
// 12 may stand between them. A street without a building before it is refused.
TEST(OtherElementSplitRulesTest, BuildingThenStreet) {
  ExpectRule(431, {
                      {Country::kFRA, u"RESIDENCE LES PINS RUE DE LA PAIX", 1, 100, D_BLDG | D_ST,
                       2, "ST:RUE DE LA PAIX@0/1 BL:RESIDENCE LES PINS/80000000"},
                      {Country::kFRA, u"RESIDENCE LES PINS OLD ROAD", 1, 60, D_BLDG | D_ST, 2,
                       "ST:OLD ROAD@0/1 BL:RESIDENCE LES PINS/80000000"},
                      {Country::kFRA, u"RESIDENCE LES PINS DE RUE DE LA PAIX", 1, 0, 0, 0, ""},
                      {Country::kFRA, u"RESIDENCE LES PINS 12 RUE DE LA PAIX", 1, 0, 0, 0, ""},
                      {Country::kFRA, u"RUE DE LA PAIX", 1, 0, 0, 0, ""},
                  });
}

// The house number is optional and adds one to the weight, 3 against 2. It is linked with -1,
// unlike the numbers that other rules tie to their own street value (@7) or to the origin (@1).
// The locality is pushed without level and hint mask although the recogniser reports C_LO1. Street
// and locality are both required.
TEST(OtherElementSplitRulesTest, HouseNumberStreetThenLocality) {
  ExpectRule(301, {
                      {Country::kKOR, u"12 GANGNAM DAERO SEOCHO", 2, 60, D_NR | D_ST | C_LO1, 3,
                       "NR:12@-1/80000000 ST:GANGNAM DAERO@0/0 LO:SEOCHO/80000000/0"},
                      {Country::kKOR, u"GANGNAM DAERO SEOCHO", 2, 60, D_ST | C_LO1, 2,
                       "ST:GANGNAM DAERO@0/0 LO:SEOCHO/80000000/0"},
                      {Country::kKOR, u"12 GANGNAM DAERO", 2, 0, 0, 0, ""},
                      {Country::kKOR, u"12 SEOCHO", 2, 0, 0, 0, ""},
                  });
}

// The mirror image of rule 22: the locality comes first and the street must run to the end, so a
// trailing XYZ refuses the line. ZZQX has no span attribute and is again pushed without a level
// and with mask 0, while the recogniser still reports C_LO1. A locality alone is not enough, and
// kStreetOrigin refuses the line.
TEST(OtherElementSplitRulesTest, LocalityThenStreet) {
  ExpectRule(23, {
                     {Country::kMYS, u"TAMAN MELAWATI JALAN AMPANG", 1, 100, C_LO2 | D_ST, 2,
                      "ST:JALAN AMPANG@0/1 LO:TAMAN MELAWATI/2/40"},
                     {Country::kMYS, u"ZZQX JALAN AMPANG", 1, 100, C_LO1 | D_ST, 2,
                      "ST:JALAN AMPANG@0/1 LO:ZZQX/80000000/0"},
                     {Country::kMYS, u"TAMAN MELAWATI JALAN AMPANG XYZ", 1, 0, 0, 0, ""},
                     {Country::kMYS, u"TAMAN MELAWATI JALAN AMPANG", 1, 0, 0, 0, "", "",
                      kStreetOrigin},
                     {Country::kMYS, u"TAMAN MELAWATI", 1, 0, 0, 0, ""},
                 });
}

// The street is taken apart into name, keyword and, if present, directional; QUEEN is known to no
// nested rule, so the name is free text. The hints include D_NR although the only number is that
// of the unit and no NR item is pushed. The street needs both a name and a keyword, and the line
// needs a unit in front.
TEST(OtherElementSplitRulesTest, UnitWithNumberThenTypedStreet) {
  constexpr ElementHintMask kHints = D_SBLDG | D_ST | D_NR;
  ExpectRule(66, {
                     {Country::kNZL, u"FLAT 4 QUEEN STREET NORTH", 1, 100, kHints, 2,
                      "SB:FLAT 4/80000000", "QUEEN|STREET|NORTH||80"},
                     {Country::kNZL, u"FLAT 4 QUEEN STREET", 2, 60, kHints, 2,
                      "SB:FLAT 4/80000000", "QUEEN|STREET|||80"},
                     // The unit number is followed by another number, by a
                     // hyphen, or by a further unit.
                     {Country::kNZL, u"FLAT 4 12 QUEEN STREET", 1, 0, 0, 0, ""},
                     {Country::kNZL, u"FLAT 4-QUEEN STREET", 1, 0, 0, 0, ""},
                     {Country::kNZL, u"FLAT 4 ROOM 5 QUEEN STREET", 1, 0, 0, 0, ""},
                     {Country::kNZL, u"FLAT 4 QUEEN", 1, 0, 0, 0, ""},
                     {Country::kNZL, u"FLAT 4 STREET", 1, 0, 0, 0, ""},
                     {Country::kNZL, u"QUEEN STREET", 1, 0, 0, 0, ""},
                 });
}

// PARK LANE has the same shape as QUEEN STREET, a name and a keyword, and is refused because the
// nested locality rule accepts it. The hyphen of QUEEN-STREET ends up in neither text and is
// recorded as flag 20. A keyword without a name, or a name without a keyword, is refused.
TEST(OtherElementSplitRulesTest, NameThenStreetKeyword) {
  ExpectRule(19, {
                     {Country::kGBR, u"QUEEN STREET", 1, 100, D_ST, 1, "", "QUEEN|STREET|||0"},
                     {Country::kGBR, u"QUEEN-STREET", 2, 60, D_ST, 1, "", "QUEEN|STREET|||20"},
                     {Country::kGBR, u"STREET", 1, 0, 0, 0, ""},
                     {Country::kGBR, u"QUEEN", 1, 0, 0, 0, ""},
                     // The locality grammar reads the whole line.
                     {Country::kGBR, u"PARK LANE", 1, 0, 0, 0, ""},
                 });
  // Once the formatted lines' candidate holds a locality, the line is a
  // street.
  OtherElementGrammars grammars;
  auto line = grammars.Line(Country::kGBR, 19);
  const TextSegment s = line->Add(u"PARK LANE");
  // With a locality already held, the locality reading of PARK LANE no longer counts against the
  // street. The same words thus get a different answer depending on what the workspace holds, so
  // the record must be set before the recogniser runs.
  line->parser().GetWorkspace()->FormattedLines.FirstCandidate().HintRecords[0][0] = C_LO3;
  EXPECT_TRUE(Recognise(*line, 19, s, 1).accepted);
}

// The plain form needs two units; BLOCK 3 alone is refused, while one unit will do when a hyphen
// joins it to the street. UNIT 7 reads as a unit but has weight 2, which the rule does not take.
// GARDEN FLAT is a street and also a unit, and the second reading refuses it. The units keep the
// order of the line, BLOCK 3 before ROOM 5.
TEST(OtherElementSplitRulesTest, TwoUnitsThenStreetOrJoinedByHyphen) {
  ExpectRule(20, {
                     {Country::kCHN, u"BLOCK 3 ROOM 5 NANJING ROAD", 1, 100, D_SBLDG | D_ST, 3,
                      "SB:BLOCK 3/80000000 SB:ROOM 5/80000000 ST:NANJING ROAD@0/0"},
                     // The hyphen form has one unit and weight 2.
                     {Country::kCHN, u"B - NANJING ROAD", 1, 100, D_SBLDG | D_ST, 2,
                      "SB:B/80000000 ST:NANJING ROAD@0/0"},
                     {Country::kCHN, u"BLOCK 3 NANJING ROAD", 1, 0, 0, 0, ""},
                     {Country::kCHN, u"UNIT 7 ROOM 5 NANJING ROAD", 1, 0, 0, 0, ""},
                     // The rest may not read as a unit as well.
                     {Country::kCHN, u"BLOCK 3 ROOM 5 GARDEN FLAT", 1, 0, 0, 0, ""},
                     {Country::kCHN, u"PO BOX 5 BLOCK 3 ROOM 5 NANJING ROAD", 1, 0, 0, 0, ""},
                 });
}

// Gives the same parts as rule 70 for the same line, with the number left in the street text and
// D_NR in the hints. The organisation must reach up to the street, and an organisation without a
// street after it is refused.
TEST(OtherElementSplitRulesTest, OrganisationThenStreetAtTheEnd) {
  ExpectRule(740, {
                      {Country::kNZL, u"ACME PTY LTD 12 MAIN STREET", 1, 100, R_ORG | D_ST | D_NR,
                       2, "ST:12 MAIN STREET@0/1 OR:ACME PTY LTD/80000000"},
                      {Country::kNZL, u"ACME PTY LTD XYZ MAIN STREET", 1, 0, 0, 0, ""},
                      {Country::kNZL, u"ACME PTY LTD", 1, 0, 0, 0, ""},
                  });
}

// Each trailing part is the shortest tail its grammar reads ("TORRE A",
// not "REFORMA TORRE A").
TEST(OtherElementSplitRulesTest, StreetLocalityBuildingUnit) {
  // The parts come off the end one after the other: FLAT 4, TORRE A, JARDIM AMERICA, and AV
  // REFORMA is left as the street. The locality must be of the C_LO2 kind, so ZZQX with C_LO1
  // fails; it is pushed without level and mask all the same. RESIDENCE LES PINS is turned down
  // because it reads as a building too. The weight of 4 counts the parts.
  ExpectRule(330, {
                      {Country::kMEX, u"AV REFORMA JARDIM AMERICA TORRE A FLAT 4", 1, 100,
                       D_BLDG | C_LO2 | D_SBLDG | D_ST, 4,
                       "SB:FLAT 4/80000000 ST:AV REFORMA@0/1 BL:TORRE A/80000000 "
                       "LO:JARDIM AMERICA/80000000/0"},
                      // A street part that also reads as a building.
                      {Country::kMEX, u"RESIDENCE LES PINS JARDIM AMERICA TORRE A FLAT 4", 1, 0,
                       0, 0, ""},
                      {Country::kMEX, u"AV REFORMA ZZQX TORRE A FLAT 4", 1, 0, 0, 0, ""},
                      {Country::kMEX, u"AV REFORMA JARDIM AMERICA FLAT 4", 1, 0, 0, 0, ""},
                  });
}

// Here the pushed strings hold the street alone, because BuildParts leaves the street value
// without locality hints and this build hands on localities by those hints. The weight is 3 even
// with one locality. XUHUI and ISTANBUL are first-pass readings, so the second pass, which the
// rule also uses for the localities, finds neither.
TEST(OtherElementSplitRulesTest, StreetThenLocalitiesScoredByTheirMean) {
  constexpr ElementHintMask kHints = D_ST | D_NR | C_LO2 | C_LO1;
  ExpectRule(48, {
                     {Country::kIND, u"12 MG ROAD XUHUI ISTANBUL", 1, 100, kHints, 3,
                      "ST:12 MG ROAD@0/0"},
                     // The localities are read in the rule's own pass.
                     {Country::kIND, u"12 MG ROAD XUHUI ISTANBUL", 2, 0, 0, 0, ""},
                     // (70 + 100 + 100) / 3: a missing locality counts 100.
                     {Country::kIND, u"12 MG ROAD PUNE", 1, 90, D_ST | D_NR | C_LO1, 3,
                      "ST:12 MG ROAD@0/0"},
                     {Country::kIND, u"MG ROAD PUNE", 1, 90, D_ST | C_LO1, 3, "ST:MG ROAD@0/0"},
                     // A last locality that is part of a road word.
                     {Country::kIND, u"12 MG ROAD MARG", 1, 0, 0, 0, ""},
                     {Country::kIND, u"12 MG ROAD XYZ ISTANBUL", 1, 0, 0, 0, ""},
                 });
  // The outer locality takes the most significant level of the street
  // value's hints, the inner one the least significant.
  OtherElementGrammars grammars;
  auto line = grammars.Line(Country::kIND, 48);
  const TextSegment s = line->Add(u"12 MG ROAD XUHUI ISTANBUL");
  struct LevelCase {
    ElementHintMask streetHints;
    const char* pushed;
  };
  // Traced for C_LO1 | C_LO3: ISTANBUL, the outer locality, gets C_LO1 and so level 1 with mask
  // 80, and XUHUI gets C_LO3 and so level 4 with mask 20. With C_LO2 alone the most and the least
  // significant level are the same, and both are pushed at level 2. With D_ST there is no level to
  // give, and no locality is pushed.
  for (const LevelCase& c : {
           LevelCase{C_LO1 | C_LO3, "ST:12 MG ROAD@0/0 LO:ISTANBUL/1/80 LO:XUHUI/4/20"},
           LevelCase{C_LO2, "ST:12 MG ROAD@0/0 LO:ISTANBUL/2/40 LO:XUHUI/2/40"},
           LevelCase{D_ST, "ST:12 MG ROAD@0/0"},
       }) {
    // A copy for each round, so every build starts from the same line whatever the one before did
    // to its segment.
    TextSegment whole(s);
    StreetValue street(line->parser().GetAllocator(), whole);
    // This is why the loop does not use BuildParts, which offers no way to set the hints of the
    // street value before the build runs.
    street.HintMask = c.streetHints;
    GrammarResultSet results(line->parser().GetAllocator(), whole);
    // Lives inside the loop body, so the mark is cleared at the end of each round and the next
    // build starts at the same level.
    const BusyRule busy(line->state(), 48);
    ASSERT_TRUE(line->Rule(48).build(whole, street, nullptr, &results,
                                     line->parser().GetWorkspace(), line->parser(),
                                     line->state()));
    EXPECT_EQ(PushedAll(results), c.pushed) << Hex(c.streetHints);
  }
}

// Rule 641 accepts once its contact, street and street-type tests pass.
TEST(OtherElementSplitRulesTest, ContactThenStreetOfATypeWord) {
  // JOHN is enough as a contact here, whereas rule 71 refuses it. In the second line both halves
  // are accepted by nested rules, a contact and a street, and the line still fails, so two good
  // readings do not suffice. XYZ between contact and street, or a missing contact, refuses the
  // line.
  ExpectRule(641, {
                      {Country::kAUS, u"JOHN AVENUE OF STARS", 1, 100, D_ST | R_CNT, 2,
                       "ST:AVENUE OF STARS@0/1 CT:JOHN/80000000"},
                      {Country::kAUS, u"JOHN SMITH MAIN STREET", 1, 0, 0, 0, ""},
                      {Country::kAUS, u"JOHN XYZ AVENUE OF STARS", 1, 0, 0, 0, ""},
                      {Country::kAUS, u"AVENUE OF STARS", 1, 0, 0, 0, ""},
                  });
}

// The unit is a single character followed by a number. BB is too long, 4 is a digit where the
// character should be, and B C does not end in a number. The word before the character must be a
// number as well, and it stays in the street text without a D_NR hint. The score is 80 in the
// first pass and 60 in the second.
TEST(OtherElementSplitRulesTest, StreetNumberThenCharacterAndNumber) {
  constexpr ElementHintMask kHints = D_ST | D_SBLDG;
  const char* const pushed = "SB:B 5/80000000 ST:MANNERHEIMINTIE 12@0/1";
  ExpectRule(39, {
                     {Country::kFIN, u"MANNERHEIMINTIE 12 B 5", 1, 80, kHints, 2, pushed},
                     {Country::kFIN, u"MANNERHEIMINTIE 12 B 5", 2, 60, kHints, 2, pushed},
                     // A final dot stays with the last number.
                     {Country::kFIN, u"MANNERHEIMINTIE 12 B 5.", 1, 80, kHints, 2,
                      "SB:B 5./80000000 ST:MANNERHEIMINTIE 12@0/1"},
                     {Country::kFIN, u"MANNERHEIMINTIE 12 BB 5", 1, 0, 0, 0, ""},
                     {Country::kFIN, u"MANNERHEIMINTIE 12 B C", 1, 0, 0, 0, ""},
                     {Country::kFIN, u"MANNERHEIMINTIE C B 5", 1, 0, 0, 0, ""},
                     {Country::kFIN, u"MANNERHEIMINTIE 12 4 5", 1, 0, 0, 0, ""},
                     {Country::kFIN, u"12 B 5", 1, 0, 0, 0, ""},
                 });
}

// The comma is optional and belongs to neither part, so both forms of the line push the same
// strings. The recogniser reports C_LO2 for XUHUI, while the build hands it on without a level and
// with mask 0. The street part must read as a street, and a line without a locality is refused.
TEST(OtherElementSplitRulesTest, StreetPartThenLocality) {
  const char* const pushed = "ST:NANJING ROAD@0/0 LO:XUHUI/80000000/0";
  ExpectRule(80, {
                     {Country::kCHN, u"NANJING ROAD, XUHUI", 1, 100, D_ST | C_LO2, 2, pushed},
                     {Country::kCHN, u"NANJING ROAD XUHUI", 1, 100, D_ST | C_LO2, 2, pushed},
                     {Country::kCHN, u"XYZ, XUHUI", 1, 0, 0, 0, ""},
                     // After the failed split at ROAD the next token is not
                     // tried.
                     {Country::kCHN, u"ROAD XYZ, XUHUI", 1, 0, 0, 0, ""},
                     {Country::kCHN, u"NANJING ROAD", 1, 0, 0, 0, ""},
                 });
}

// Name and keyword fill the rule's own value, and the number behind the building is linked to it
// (@7, flag 40). One building part can give two BL items when it begins with a locality, as with
// ISTANBUL and SITESI. Between the first keyword and the number there may be no further number (45
// GUL) and no second street keyword (GUL ROAD). A name before the keyword is required.
TEST(OtherElementSplitRulesTest, StreetKeywordBuildingAndHouseNumber) {
  constexpr ElementHintMask kHints = D_NR | D_ST | D_BLDG;
  ExpectRule(219, {
                      {Country::kTUR, u"ATATURK STREET GUL APT 12", 2, 50, kHints, 2,
                       "NR:12@7/80000000 BL:GUL APT/80000000", "ATATURK|STREET|||40"},
                      // A locality at the building's start is a building part
                      // of its own.
                      {Country::kTUR, u"ATATURK STREET ISTANBUL SITESI 12", 2, 50, kHints, 2,
                       "NR:12@7/80000000 BL:ISTANBUL/80000000 BL:SITESI/80000000", "ATATURK|STREET|||40"},
                      {Country::kTUR, u"ATATURK STREET GUL APT 12", 1, 90, kHints, 2,
                       "NR:12@7/80000000 BL:GUL APT/80000000", "ATATURK|STREET|||40"},
                      {Country::kTUR, u"ATATURK STREET GUL APT", 2, 0, 0, 0, ""},
                      {Country::kTUR, u"ATATURK STREET 45 GUL 12", 2, 0, 0, 0, ""},
                      {Country::kTUR, u"ATATURK STREET GUL ROAD 12", 2, 0, 0, 0, ""},
                      {Country::kTUR, u"STREET GUL APT 12", 2, 0, 0, 0, ""},
                      {Country::kTUR, u"ATATURK STREET GUL APT FLAT 4", 2, 0, 0, 0, ""},
                  });
}

}  // namespace
}  // namespace QV
