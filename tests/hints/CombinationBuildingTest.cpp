// Building combinations over tagged inputs whose own hints are switched off:
// the filler groups a hint pattern asks for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hints/HintParserFixture.h"

namespace QV {
namespace {

class CombinationBuildingTest : public CorrectionRuleTest {
 protected:
  // A group of a combination made by hand: its first token, its length and
  // its hint.
  struct Group {
    std::uint64_t first, count;
    ElementHintMask mask;
  };
  // Builds on a combination of `groups`, which cover the prepared text, and
  // tells whether the corrector filed one, in the accepted list or in a
  // side list; `shape` names the groups.
  bool FilesGroups(const std::vector<Group>& groups, std::string& shape) {
    HintCombination k(&heap, hints->GetRange());
    shape.clear();
    for (const Group& g : groups) {
      TokenRange r = TokenRange::ConstructSub(hints->GetRange(), g.first, g.count);
      r.SetHintMask(g.mask);
      k.AddGroup(r);
      shape += " " + std::to_string(g.first) + "+" + std::to_string(g.count) + ":" +
               std::to_string(g.mask);
    }
    std::uint64_t budget = 0;
    corrector->BuildCombinations(count, k, budget);
    return results->GetCount() + corrector->GetSideList(1).GetCount() +
               corrector->GetSideList(2).GetCount() + corrector->GetSideList(3).GetCount() !=
           0;
  }
};

// Whether a combination the corrector filed, in the accepted list or in a
// side list, passes `test`.
template <typename Test>
bool AnyFiled(const CombinationList& accepted, HintCorrector& corrector, Test test) {
  for (int side = 0; side <= 3; ++side) {  // 0: the accepted list
    const CombinationList& list = side == 0 ? accepted : corrector.GetSideList(side);
    for (std::uint64_t i = 0; i < list.GetCount(); ++i) {
      if (test(list.GetAt(i))) return true;
    }
  }
  return false;
}

// Whether `built` holds a street group of two words from `start`.
bool HasTwoWordStreetAt(const HintCombination& built, std::uint64_t start) {
  for (std::uint64_t g = 0; g < built.GetGroupCount(); ++g) {
    const TokenRange& group = built.GetGroup(g);
    if (group.GetHintMask() == D_ST && group.GetStart() == start && group.GetCount() == 2) return true;
  }
  return false;
}

// A filler group stands for one element: one that would hold a line
// delimiter is never built on ("RUE | DE RIVOLI, PARIS" read as a street
// type and a commune "DE RIVOLI, PARIS"); up to the delimiter, or after it,
// it is.
TEST_F(CombinationBuildingTest, FillerGroupNeverReachesOverALineDelimiter) {
  const struct {
    std::uint64_t first, length;
    bool built;
  } cases[] = {
      {1, 3, false},  // DE RIVOLI, PARIS
      {2, 2, false},  // RIVOLI, PARIS
      {1, 2, true},   // DE RIVOLI,
      {3, 1, true},   // PARIS
  };
  for (const auto& c : cases) {
    Prepare("RUE DE RIVOLI, PARIS", Country::kFRA);
    ASSERT_EQ(count, 4u);
    const HintCombination empty(&heap, hints->GetRange());
    std::uint64_t budget = 0;
    corrector->AddFillerGroup(empty, c.first, c.length, C_LO1, budget);
    EXPECT_EQ(corrector->GetCounters().buildCalls != 0, c.built)
        << "filler at " << c.first << " of " << c.length << " tokens";
  }
}

// A French name joined by hyphens is one element: a combination that cuts
// it between two groups (the province SAINT-MARTIN and the commune LYON of
// "SAINT-MARTIN-LYON") is never filed; a hyphen written between blanks
// separates, and elsewhere the cut is left to the rating.
TEST_F(CombinationBuildingTest, FrenchHyphenatedNameIsNeverCutBetweenGroups) {
  struct Case {
    const char* text;
    std::int32_t country;
    std::uint64_t firstGroup;  // tokens of the first group, the rest the second; 0: one group
    bool filed;
  };
  for (const Case& c : {Case{"SAINT-MARTIN-LYON", Country::kFRA, 2, false},
                        Case{"SAINT-MARTIN-LYON", Country::kFRA, 1, false},
                        Case{"SAINT-MARTIN-LYON", Country::kFRA, 0, true},
                        Case{"SAINT-MARTIN - LYON", Country::kFRA, 2, true},
                        Case{"SAINT-MARTIN-LYON", Country::kDEU, 2, true}}) {
    Prepare(c.text, c.country);
    ASSERT_EQ(count, 3u) << c.text;
    HintCombination k(&heap, hints->GetRange());
    const std::uint64_t first = c.firstGroup == 0 ? count : c.firstGroup;
    TokenRange a = TokenRange::ConstructSub(hints->GetRange(), 0, first);
    a.SetHintMask(c.firstGroup == 0 ? C_LO1 : C_PV1);
    k.AddGroup(a);
    if (c.firstGroup != 0) {
      TokenRange b = TokenRange::ConstructSub(hints->GetRange(), first, count - first);
      b.SetHintMask(C_LO1);
      k.AddGroup(b);
    }
    std::uint64_t budget = 0;
    corrector->BuildCombinations(count, k, budget);
    const std::uint64_t filed = results->GetCount() + corrector->GetSideList(1).GetCount() +
                                corrector->GetSideList(2).GetCount() +
                                corrector->GetSideList(3).GetCount();
    EXPECT_EQ(filed != 0, c.filed) << c.text << " " << c.country << " cut after " << c.firstGroup;
  }
}

// A German delivery service is named by its keyword (Postfach), so no word
// is one filled in without it: "Unbekanntestraße 5, 04109" was read as a
// delivery service with its number, rated above the street, and
// "Kurfürstendam, Berlin" as a delivery service where its lines read the
// street. Other fillers over the word, and the filler in other countries,
// stay.
TEST_F(CombinationBuildingTest, GermanStreetWordIsNoDeliveryServiceFiller) {
  const struct {
    std::int32_t country;
    bool streetHint;
    ElementHintMask kind;
    bool built;
  } cases[] = {
      {Country::kDEU, true, D_DS, false},
      {Country::kDEU, false, D_DS, false},
      {Country::kDEU, true, C_LO1, true},
      {Country::kAUT, true, D_DS, true},
      {Country::kAUT, false, D_DS, true},
  };
  for (const auto& c : cases) {
    Prepare("UNBEKANNTESTRASSE 5, 04109", c.country);
    ASSERT_EQ(count, 3u);
    if (c.streetHint) Set(HS_GRAMMAR, D_ST, 0, 1, 600000);
    const HintCombination empty(&heap, hints->GetRange());
    std::uint64_t budget = 0;
    corrector->AddFillerGroup(empty, 0, 1, c.kind, budget);
    EXPECT_EQ(corrector->GetCounters().buildCalls != 0, c.built)
        << c.country << " street hint " << c.streetHint << " kind " << c.kind;
  }
}

// An Australian town's first word written short ("N SYDNEY NSW", "STH
// YARRA VIC") is no delivery service of its own: read as one, the text
// answered SYDNEY (YARRA, in another state) with a box type for no box. A
// compass word written out, a filler of more words and the same word in
// another country still take it.
TEST_F(CombinationBuildingTest, AustralianShortCompassWordIsNoDeliveryServiceFiller) {
  const struct {
    const char* text;
    std::int32_t country;
    std::uint64_t length;
    bool built;
  } cases[] = {
      {"N SYDNEY NSW", Country::kAUS, 1, false},
      {"STH YARRA VIC", Country::kAUS, 1, false},
      {"W PERTH WA", Country::kAUS, 1, false},
      {"NORTH SYDNEY NSW", Country::kAUS, 1, true},
      {"N SYDNEY NSW", Country::kAUS, 2, true},
      {"N SYDNEY NSW", Country::kNZL, 1, true},
  };
  for (const auto& c : cases) {
    Prepare(c.text, c.country);
    const HintCombination empty(&heap, hints->GetRange());
    std::uint64_t budget = 0;
    corrector->AddFillerGroup(empty, 0, c.length, D_DS, budget);
    EXPECT_EQ(corrector->GetCounters().buildCalls != 0, c.built) << c.text << " " << c.country;
  }
}

// An Australian town typed whole is never read as two elements, the town
// of its last words standing for it: as one complete text "NORTH SYDNEY NSW
// 3803" read NORTH as a delivery service and answered SYDNEY with a box
// type, "UPPER BINGARA NSW" read UPPER as a sub-building in BINGARA, where
// their lines answer the town typed. A combination with the town as one
// group, one whose groups no locality hint covers together, one over a
// switched-off hint and one of another country are filed.
TEST_F(CombinationBuildingTest, AustralianTownTypedWholeIsNeverTwoElements) {
  struct Case {
    std::int32_t country;
    std::int32_t townWords;  // of the locality hint at NORTH; 0: none
    bool deactivated;
    std::vector<Group> groups;
    bool filed;
  };
  const Group state{2, 1, C_PV1}, code{3, 1, C_PC};
  const Case cases[] = {
      {Country::kAUS, 2, false, {{0, 1, D_DS}, {1, 1, C_LO1}, state, code}, false},
      {Country::kAUS, 2, false, {{0, 1, D_SBLDG}, {1, 1, C_LO1}, state, code}, false},
      {Country::kAUS, 2, false, {{0, 1, C_LO1}, {1, 1, C_LO1}, state, code}, false},
      {Country::kAUS, 2, false, {{0, 1, D_SBLDG}, {1, 1, D_ST}, state, code}, false},
      {Country::kAUS, 2, false, {{0, 2, C_LO1}, state, code}, true},
      {Country::kAUS, 1, false, {{0, 1, D_DS}, {1, 1, C_LO1}, state, code}, true},
      {Country::kAUS, 0, false, {{0, 1, D_DS}, {1, 1, C_LO1}, state, code}, true},
      {Country::kAUS, 2, true, {{0, 1, D_DS}, {1, 1, C_LO1}, state, code}, true},
      {Country::kNZL, 2, false, {{0, 1, D_DS}, {1, 1, C_LO1}, state, code}, true},
  };
  for (const Case& c : cases) {
    Prepare("NORTH SYDNEY NSW 3803", c.country);
    ASSERT_EQ(count, 4u);
    if (c.townWords != 0) {
      const std::int64_t h = Store().SetHint(HS_REFERENCE, C_LO1, 0, c.townWords, 1000000);
      ASSERT_GE(h, 0);
      if (c.deactivated) Store().GetList(0)[static_cast<std::uint64_t>(h)].Deactivate();
    }
    std::string shape;
    const bool filed = FilesGroups(c.groups, shape);
    EXPECT_EQ(filed, c.filed) << c.country << " town of " << c.townWords << " words"
                              << (c.deactivated ? " (off)" : "") << ", groups" << shape;
  }
}

// Nor as three elements: "CAPE RANGE NATIONAL PARK WA" as one text read
// CAPE as a delivery service and RANGE as a street before the town
// NATIONAL PARK and answered it in Tasmania. Filed: the town as one group,
// and the same three groups where the locality hint covers only NATIONAL
// PARK.
TEST_F(CombinationBuildingTest, AustralianTownTypedWholeIsNeverThreeElements) {
  const Group state{4, 1, C_PV1};
  const struct {
    std::int32_t townStart, townWords;  // the locality hint
    std::vector<Group> groups;
    bool filed;
  } cases[] = {
      {0, 4, {{0, 1, D_DS}, {1, 1, D_ST}, {2, 2, C_LO1}, state}, false},
      {0, 4, {{0, 1, C_LO1}, {1, 1, D_ST}, {2, 2, C_LO1}, state}, false},
      {0, 4, {{0, 4, C_LO1}, state}, true},
      {2, 2, {{0, 1, D_DS}, {1, 1, D_ST}, {2, 2, C_LO1}, state}, true},
  };
  for (const auto& c : cases) {
    Prepare("CAPE RANGE NATIONAL PARK WA", Country::kAUS);
    ASSERT_EQ(count, 5u);
    ASSERT_GE(Store().SetHint(HS_REFERENCE, C_LO1, c.townStart, c.townWords, 1000000), 0);
    std::string shape;
    EXPECT_EQ(FilesGroups(c.groups, shape), c.filed)
        << "town hint at " << c.townStart << ", groups" << shape;
  }
}

// A German town right after its postal code that also names a state
// (Hamburg, Berlin) is the town: "Unbekanntestraße 5, 80331 Hamburg" read
// with the state alone let München's code stand against the town typed
// (I1, where its lines give C2). The state reading stays where no locality
// hint covers the words, where no postal code comes before them, and in
// other countries.
TEST_F(CombinationBuildingTest, GermanTownAfterItsPostalCodeIsNotReadAsTheStateAlone) {
  const struct {
    const char* text;
    std::int32_t country;
    bool localityHint;
    bool stateBuilt;
  } cases[] = {
      {"UNBEKANNTESTRASSE 5, 80331 HAMBURG", Country::kDEU, true, false},
      {"UNBEKANNTESTRASSE 5, 80331 HAMBURG", Country::kDEU, false, true},
      {"UNBEKANNTESTRASSE 5, 80331 HAMBURG", Country::kAUT, true, true},
      {"UNBEKANNTESTRASSE 5, HAMBURG", Country::kDEU, true, true},
  };
  for (const auto& c : cases) {
    Prepare(c.text, c.country);
    const std::uint64_t town = count - 1;
    const auto at = static_cast<std::int32_t>(town);
    Set(HS_KEYWORD, D_ST, 0, 1);
    Set(HS_GRAMMAR, D_NR, 1, 1);
    if (town == 3) Set(HS_KEYWORD, C_PC, 2, 1);
    Set(HS_REFERENCE, C_PV1, at, 1);
    if (c.localityHint) Set(HS_REFERENCE, C_LO1, at, 1);
    HintCombination head(&heap, hints->GetRange());
    const ElementHintMask masks[] = {D_ST, D_NR, C_PC};
    for (std::uint64_t g = 0; g < town; ++g) {
      TokenRange group = TokenRange::ConstructSub(hints->GetRange(), g, 1);
      group.SetHintMask(masks[g]);
      head.AddGroup(group);
    }
    std::uint64_t budget = 0;
    corrector->BuildCombinations(town, head, budget);
    const bool state = AnyFiled(*results, *corrector, [&](const HintCombination& built) {
      const TokenRange& last = built.GetGroup(built.GetGroupCount() - 1);
      return last.GetHintMask() == C_PV1 && last.GetStart() == town;
    });
    EXPECT_EQ(state, c.stateBuilt) << c.text << " " << c.country << " locality " << c.localityHint;
  }
}

// A German line of words no hint reaches before another line is one street
// up to its delimiter, or up to the house number ending it ("Aachener
// Strase, Köln", "Aachener Strase 30, 50674 Köln", the type word misspelt:
// no reading held the street and the text gave I1). Another hint inside the
// line, a word of digits alone, a line that ends the text, or another
// country builds no such street.
TEST_F(CombinationBuildingTest, GermanStreetLineWithoutHintsIsOneStreet) {
  const struct {
    const char* text;
    std::int32_t country;
    std::int32_t hintAt;  // a locality hint at this token besides the town's; -1: none
    bool built;
  } cases[] = {
      {"AACHENER STRASE, KOELN", Country::kDEU, -1, true},
      {"AACHENER STRASE, KOELN", Country::kDEU, 1, false},
      {"AACHENER STRASE, KOELN", Country::kAUT, -1, false},
      {"KOELN, AACHENER STRASE", Country::kDEU, -1, false},
      {"POSTFACH 1234, KOELN", Country::kDEU, -1, false},
      {"AACHENER STRASE 30, 50674 KOELN", Country::kDEU, -1, true},
      {"AACHENER STRASE 30, 50674 KOELN", Country::kDEU, 1, false},
      {"AACHENER STRASE 30, 50674 KOELN", Country::kAUT, -1, false},
  };
  for (const auto& c : cases) {
    Prepare(c.text, c.country);
    const std::string text(c.text);
    const bool townFirst = text.rfind("KOELN", 0) == 0;
    const bool number = text.find(" 30,") != std::string::npos;
    ASSERT_EQ(count, number ? 5u : 3u);
    if (number) {
      // The tagging's own one-word street before the number stays, as in a
      // run.
      HintList& first = Store().GetList(0);
      for (std::uint64_t i = 0; i < first.Count(); ++i) {
        if (first[i].GetMask() == D_ST && first[i].GetCount() == 1) first[i].Reactivate();
      }
      Set(HS_GRAMMAR, D_NR, 2, 1, 900000);
      Set(HS_KEYWORD, C_PC, 3, 1);
    }
    Set(HS_REFERENCE, C_LO1, townFirst ? 0 : static_cast<std::int32_t>(count) - 1, 1);
    if (c.hintAt >= 0) Set(HS_REFERENCE, C_LO1, c.hintAt, 1);
    HintCombination head(&heap, hints->GetRange());
    if (townFirst) {
      TokenRange town = TokenRange::ConstructSub(hints->GetRange(), 0, 1);
      town.SetHintMask(C_LO1);
      head.AddGroup(town);
    }
    const std::uint64_t start = townFirst ? 1 : 0;
    std::uint64_t budget = 0;
    corrector->BuildCombinations(start, head, budget);
    const bool street = AnyFiled(*results, *corrector, [&](const HintCombination& built) {
      return HasTwoWordStreetAt(built, start);
    });
    EXPECT_EQ(street, c.built) << c.text << " " << c.country << " hint at " << c.hintAt;
  }
}

// A New Zealand street line whose words no hint reaches, opening the text
// or after the house number that opens its line, is one street up to its
// delimiter, and after a house number none of its words is filled in as a
// locality ("10 Cuba Stret, Wellington", the type word misspelt: the reading
// of STRET as a suburb beside CUBA as the street won, I4 where the lines give
// C4; "Cuba Stret, Wellington" I4 with the street CUBA). A suburb hint in the
// line ("Te Aro"), or another country, keeps the readings as they were.
TEST_F(CombinationBuildingTest, NewZealandStreetLineWithoutHintsIsOneStreet) {
  const struct {
    const char* text;
    std::int32_t country;
    std::int32_t suburbAt;      // a locality hint from this word of the line; -1: none
    std::int32_t suburbLength;  // and of this many words
    bool street;                // a street of the line's two words filed
    bool suburb;                // a locality filler on its second word built on
  } cases[] = {
      {"10 CUBA STRET, WELLINGTON", Country::kNZL, -1, 0, true, false},
      {"10 CUBA STRET, WELLINGTON", Country::kNZL, 1, 1, false, true},
      {"10 CUBA STRET, WELLINGTON", Country::kAUS, -1, 0, false, true},
      {"CUBA STRET, WELLINGTON", Country::kNZL, -1, 0, true, true},
      {"TE ARO, WELLINGTON", Country::kNZL, 0, 2, false, true},
      {"CUBA STRET, WELLINGTON", Country::kAUS, -1, 0, false, true},
  };
  for (const auto& c : cases) {
    const bool number = std::string(c.text).rfind("10 ", 0) == 0;
    const std::uint64_t start = number ? 1 : 0;
    // The hints of the text, then a combination that holds the number.
    const auto prepare = [&]() {
      Prepare(c.text, c.country);
      ASSERT_EQ(count, start + 3);
      if (number) Set(HS_GRAMMAR, D_NR, 0, 1, 900000);
      // The one-word street the correction rules make after the number
      // stays, as in a run; without a number the word is a street by hand.
      bool street = false;
      HintList& list = Store().GetList(start);
      for (std::uint64_t i = 0; i < list.Count(); ++i) {
        if (list[i].GetMask() != D_ST || list[i].GetCount() != 1) continue;
        list[i].Reactivate();
        street = true;
      }
      if (!street) Set(HS_KEYWORD, D_ST, static_cast<std::int32_t>(start), 1);
      if (c.suburbAt >= 0) {
        Set(HS_REFERENCE, C_LO1, static_cast<std::int32_t>(start) + c.suburbAt, c.suburbLength);
      }
      Set(HS_REFERENCE, C_LO1, static_cast<std::int32_t>(count) - 1, 1);
    };
    const auto withNumber = [&](HintCombination& head) {
      if (!number) return;
      TokenRange group = TokenRange::ConstructSub(hints->GetRange(), 0, 1);
      group.SetHintMask(D_NR);
      head.AddGroup(group);
    };
    {
      prepare();
      HintCombination head(&heap, hints->GetRange());
      withNumber(head);
      std::uint64_t budget = 0;
      corrector->BuildCombinations(start, head, budget);
      const bool street = AnyFiled(*results, *corrector, [&](const HintCombination& built) {
        return HasTwoWordStreetAt(built, start);
      });
      EXPECT_EQ(street, c.street) << c.text << " " << c.country << " suburb at " << c.suburbAt;
    }
    prepare();
    HintCombination head(&heap, hints->GetRange());
    withNumber(head);
    std::uint64_t budget = 0;
    corrector->AddFillerGroup(head, start + 1, 1, C_LO1, budget);
    EXPECT_EQ(corrector->GetCounters().buildCalls != 0, c.suburb)
        << c.text << " " << c.country << " suburb at " << c.suburbAt;
  }
}

// A German text of one line whose first word no grammar reads as a street
// ("Bad Homburg": BAD a street type word alone) is no street of that word
// before the town, which read HOMBURG as a misspelt Hamburg (C2); the
// whole line may be the town, though a street the grammar reads starts
// inside it, but not over a street type word ("Karl Marx Allee"). Nor is a
// town no hint names the street's first word ("KARL" before "MARX ALLEE").
// With a line delimiter, a grammar's street, a hint of the town, or in
// another country, the readings stay as they were.
TEST_F(CombinationBuildingTest, GermanOneLineTextIsNoStreetAndTownOutOfOrder) {
  const struct {
    const char* text;
    std::int32_t country;
    ElementHintMask first;  // the street-type keyword at 0, or a locality hint there
    bool grammarStreet;     // of the first word alone
    bool typeWordLast;      // the last word is a street type word
    bool streetAndTown;     // a one-word street, then a town
    bool townAndStreet;     // a one-word town, then a street
    bool wholeTown;
  } cases[] = {
      {"BAD HOMBURG", Country::kDEU, D_ST, false, false, false, false, true},
      {"BAD HOMBURG", Country::kDEU, D_ST, true, false, true, false, true},
      {"BAD, HOMBURG", Country::kDEU, D_ST, false, false, true, true, false},
      {"BAD HOMBURG", Country::kAUT, D_ST, false, false, true, true, false},
      {"KARL ALLEE", Country::kDEU, 0, false, true, false, false, false},
      {"KARL ALLEE", Country::kDEU, C_LO1, false, true, false, true, false},
      {"KARL ALLEE", Country::kAUT, 0, false, true, false, true, false},
  };
  for (const auto& c : cases) {
    Prepare(c.text, c.country);
    ASSERT_EQ(count, 2u);
    if (c.first == D_ST) Set(c.grammarStreet ? HS_GRAMMAR : HS_KEYWORD, D_ST, 0, 1, 600000);
    if (c.first == C_LO1) Set(HS_REFERENCE, C_LO1, 0, 1);
    Set(c.typeWordLast ? HS_KEYWORD : HS_GRAMMAR, D_ST, 1, 1, 600000);
    const HintCombination empty(&heap, hints->GetRange());
    std::uint64_t budget = 0;
    corrector->BuildCombinations(0, empty, budget);
    // The first two groups' masks of a filed combination are `a`, `b` (0:
    // no second group).
    const auto filed = [&](ElementHintMask a, ElementHintMask b) {
      return AnyFiled(*results, *corrector, [&](const HintCombination& built) {
        const ElementHintMask second =
            built.GetGroupCount() == 2 ? built.GetGroup(1).GetHintMask() : 0;
        return built.GetGroup(0).GetHintMask() == a && second == b &&
               built.GetGroupCount() <= 2;
      });
    };
    const bool streetAndTown = filed(D_ST, C_LO1);
    const bool townAndStreet = filed(C_LO1, D_ST);
    const bool wholeTown = filed(C_LO1, 0);
    const std::string at = std::string(c.text) + " " + std::to_string(c.country);
    EXPECT_EQ(streetAndTown, c.streetAndTown) << at;
    EXPECT_EQ(townAndStreet, c.townAndStreet) << at;
    EXPECT_EQ(wholeTown, c.wholeTown) << at;
  }
}

// A locality followed by a province swallows the tokens up to the
// province's hint, but never over a line delimiter ("PO BOX 12 STN B,
// TORONTO ON" read with the municipality "STN B, TORONTO").
TEST_F(CombinationBuildingTest, LocalityReachesTheProvinceOnlyWithinItsLine) {
  const struct {
    const char* text;
    bool built;
  } cases[] = {
      {"KING, BAY TORONTO ON", true},
      {"KING, BAY, TORONTO ON", false},
      {"KING, BAY TORONTO, ON", true},  // the delimiter ends the locality
  };
  for (const auto& c : cases) {
    Prepare(c.text, Country::kCAN);
    ASSERT_EQ(count, 4u) << c.text;
    Set(HS_KEYWORD, C_PV1, 3, 1);
    HintCombination street(&heap, hints->GetRange());
    TokenRange name = TokenRange::ConstructSub(hints->GetRange(), 0, 1);
    name.SetHintMask(D_ST);
    street.AddGroup(name);
    TokenRange place = TokenRange::ConstructSub(hints->GetRange(), 1, 1);
    place.SetHintMask(C_LO1);
    street.AddGroup(place);
    std::uint64_t budget = 0;
    corrector->BuildCombinations(2, street, budget);
    // The first call is this one; the locality widened to the province
    // builds on from the province.
    EXPECT_EQ(corrector->GetCounters().buildCalls > 1, c.built) << c.text;
  }
}

// A German town right after its postal code that ends the text takes the
// words after it though a street hint starts there ("60313 Frankfurt a. M."
// with A read as a street type): no street follows the town. Any other
// hint there, or another country, still stops it.
TEST_F(CombinationBuildingTest, GermanTownAfterItsPostalCodeTakesWordsWithAStreetHint) {
  const struct {
    std::int32_t country;
    ElementHintMask later;
    bool whole;
  } cases[] = {
      {Country::kDEU, D_ST, true},
      {Country::kDEU, C_PV1, false},
      {Country::kAUT, D_ST, false},
  };
  for (const auto& c : cases) {
    Prepare("ZEIL 20, 60313 FRANKFURT A M", c.country);
    ASSERT_EQ(count, 6u);
    Set(HS_KEYWORD, c.later, 4, 1);
    HintCombination head(&heap, hints->GetRange());
    const ElementHintMask masks[] = {D_ST, D_NR, C_PC};
    for (std::uint64_t g = 0; g < 3; ++g) {
      TokenRange group = TokenRange::ConstructSub(hints->GetRange(), g, 1);
      group.SetHintMask(masks[g]);
      head.AddGroup(group);
    }
    std::uint64_t budget = 0;
    corrector->BuildCombinations(3, head, budget);
    bool whole = false;
    for (int side = 0; side <= 3; ++side) {  // 0: the accepted list
      const CombinationList& list = side == 0 ? *results : corrector->GetSideList(side);
      for (std::uint64_t i = 0; i < list.GetCount(); ++i) {
        const HintCombination& built = list.GetAt(i);
        const TokenRange& last = built.GetGroup(built.GetGroupCount() - 1);
        whole = whole || (last.GetHintMask() == C_LO1 && last.GetStart() == 3 &&
                          last.GetCount() == 3);
      }
    }
    EXPECT_EQ(whole, c.whole) << c.country << " hint " << c.later;
  }
}

// A Brazilian reading whose one locality is a bairro without its town reads
// it where the lines of the same text put it: as the locality, or, for a
// name of the locality grammar's dependent localities (JARDIM PAULISTA), as
// the dependent locality, the rule then asking for the reading as it was to
// be filed too. A town beside it, a second bairro or another country leave
// the reading as it is.
TEST_F(CombinationBuildingTest, BrazilianBairroWithoutItsTownIsReadAsItsLinesRead) {
  struct Group {
    std::uint64_t words;
    ElementHintMask read, kept;
  };
  const struct {
    const char* text;
    std::int32_t country;
    std::vector<Group> rest;  // the groups after the street's two words and the number
    bool fileAsRead;
  } cases[] = {
      {"RUA AUGUSTA 500, CONSOLACAO", Country::kBRA, {{1, C_LO2, C_LO1}}, false},
      {"RUA AUGUSTA 500, CONSOLACAO, SP", Country::kBRA, {{1, C_LO2, C_LO1}, {1, C_PV1, C_PV1}}, false},
      {"RUA AUGUSTA 500, CONSOLACAO", Country::kBRA, {{1, C_LO1, C_LO1}}, false},
      {"RUA AUGUSTA 500, CONSOLACAO, SAO PAULO", Country::kBRA, {{1, C_LO2, C_LO2}, {2, C_LO1, C_LO1}}, false},
      {"RUA AUGUSTA 500, CONSOLACAO, CENTRO", Country::kBRA, {{1, C_LO2, C_LO2}, {1, C_LO2, C_LO2}}, false},
      {"RUA AUGUSTA 2000, JARDIM PAULISTA", Country::kBRA, {{2, C_LO1, C_LO2}}, true},
      {"RUA AUGUSTA 2000, JARDIM PAULISTA", Country::kBRA, {{2, C_LO2, C_LO2}}, false},
      {"RUA AUGUSTA 500, CONSOLACAO", Country::kPRT, {{1, C_LO2, C_LO2}}, false},
      {"RUA AUGUSTA 2000, JARDIM PAULISTA", Country::kPRT, {{2, C_LO1, C_LO1}}, false},
  };
  for (const auto& k : cases) {
    Prepare(k.text, k.country);
    HintCombination c(&heap, hints->GetRange());
    std::vector<Group> groups = {{2, D_ST, D_ST}, {1, D_NR, D_NR}};
    groups.insert(groups.end(), k.rest.begin(), k.rest.end());
    std::uint64_t at = 0;
    for (const Group& group : groups) {
      TokenRange g = TokenRange::ConstructSub(hints->GetRange(), at, group.words);
      g.SetHintMask(group.read);
      c.AddGroup(g);
      at += group.words;
    }
    ASSERT_EQ(at, count) << k.text;
    EXPECT_EQ(corrector->ReadLoneDistrictAsLocality(c), k.fileAsRead) << k.text << " " << k.country;
    ASSERT_EQ(c.GetGroupCount(), groups.size()) << k.text;
    for (std::uint64_t g = 0; g < groups.size(); ++g) {
      EXPECT_EQ(c.GetGroup(g).GetHintMask(), groups[g].kept) << k.text << " " << k.country << " group " << g;
    }
  }
}

// A Brazilian town followed by the state of its name, read as two
// localities, is the town and its state, as its lines read it; where the
// words may name no state, differ, or the country is another, the reading
// stays.
TEST_F(CombinationBuildingTest, BrazilianTownFollowedByItsStateOfOneName) {
  const struct {
    const char* text;
    std::int32_t country;
    std::uint64_t words;  // of each of the two places
    ElementHintMask second;
    bool stateHint;
    ElementHintMask kept;
  } cases[] = {
      {"AVENIDA IPIRANGA 200, SAO PAULO - SAO PAULO", Country::kBRA, 2, C_LO1, true, C_PV1},
      {"AVENIDA IPIRANGA 200, SAO PAULO - SAO PAULO", Country::kBRA, 2, C_LO2, true, C_PV1},
      {"AVENIDA IPIRANGA 200, SAO PAULO - SAO PAULO", Country::kBRA, 2, C_LO1, false, C_LO1},
      {"AVENIDA IPIRANGA 200, SAO PAULO - SAO CARLOS", Country::kBRA, 2, C_LO1, true, C_LO1},
      {"AVENIDA IPIRANGA 200, SAO PAULO - SAO PAULO", Country::kPRT, 2, C_LO1, true, C_LO1},
  };
  for (const auto& k : cases) {
    Prepare(k.text, k.country);
    const std::uint64_t town = 3;  // after the street's two words and the number
    ASSERT_EQ(town + 2 * k.words, count) << k.text;
    if (k.stateHint) {
      Set(HS_REFERENCE, C_PV1, static_cast<std::int32_t>(town + k.words),
          static_cast<std::int32_t>(k.words));
    }
    HintCombination c(&heap, hints->GetRange());
    const struct {
      std::uint64_t at, words;
      ElementHintMask mask;
    } groups[] = {{0, 2, D_ST}, {2, 1, D_NR}, {town, k.words, C_LO1},
                  {town + k.words, k.words, k.second}};
    for (const auto& group : groups) {
      TokenRange g = TokenRange::ConstructSub(hints->GetRange(), group.at, group.words);
      g.SetHintMask(group.mask);
      c.AddGroup(g);
    }
    corrector->ReadRepeatedTownAsState(c);
    ASSERT_EQ(c.GetGroupCount(), 4u) << k.text;
    EXPECT_EQ(c.GetGroup(2).GetHintMask(), C_LO1) << k.text << " " << k.country;
    EXPECT_EQ(c.GetGroup(3).GetHintMask(), k.kept) << k.text << " " << k.country;
  }
}

}  // namespace
}  // namespace QV
