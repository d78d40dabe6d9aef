// Street rule 75 (CHN first, HKG): a Latin-script line written from the
// smallest element to the largest with commas between them ("FLAT 5, 12/F,
// GOLDEN TOWER, 12 NATHAN ROAD, KOWLOON"). The line is split at its commas;
// each group is given an element kind in a fixed order by the element's own
// grammar, groups no grammar took are placed by their neighbours, and every
// part goes to the range's result set. The recognise sets no score: the
// segment keeps the one it had.
#include <array>
#include <cstdint>
#include <vector>

#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/locality/LocalityWords.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

enum class Kind { kUnit, kBuilding, kNumber, kStreet, kDistrict };

std::int32_t GrammarOf(Kind kind) {
  switch (kind) {
    case Kind::kUnit: return SubBuildingGrammar;
    case Kind::kBuilding: return BuildingGrammar;
    case Kind::kNumber: return HouseNumberGrammar;
    case Kind::kStreet: return StreetGrammar;
    case Kind::kDistrict: return LocalityGrammar;
  }
  return StreetGrammar;
}

// The order in which the groups must come.
constexpr std::array<Kind, 9> kAssignmentOrder = {
    Kind::kUnit,   Kind::kUnit,   Kind::kBuilding, Kind::kBuilding, Kind::kBuilding,
    Kind::kNumber, Kind::kStreet, Kind::kNumber,   Kind::kDistrict};

struct LineParts {
  TokenRange number, street, district;
  TokenRange units[2];
  TokenRange buildings[3];
};

// A taken part and the kind it got.
struct Taken {
  TokenRange part;
  Kind kind;
};

struct Assignment {
  std::vector<TokenRange> groups;
  std::vector<Taken> results;
};

bool IsEmptiedGroup(const TokenRange& group) { return group.IsEmpty(); }

TokenRange Emptied(const TokenRange& group) { return TokenRange::ConstructSub(group, 0, 0); }

bool IsHongKongCompassWord(const TokenRange& group) {
  const UniString text = group.CopyMatchText();
  for (const char* word : {"NORTH", "SOUTH", "EAST", "WEST", "CENTRAL"}) {
    if (text.EqualsAscii(word)) return true;
  }
  return false;
}

// Takes group `index` whole, or its longest accepted prefix (the index then
// steps back so that the rest is offered again), as `kind` into `out`.
bool TakeGroupAsElement(TokenRange& out, std::size_t& index, Assignment& a, Kind kind,
                        std::int32_t country) {
  if (!out.IsEmpty()) return false;
  TokenRange& group = a.groups[index];
  if (group.IsEmpty()) return false;
  if (country == Country::kHKG && kind == Kind::kDistrict && IsHongKongCompassWord(group)) {
    return false;
  }
  TextSegment whole = TextSegment::ConstructFromRange(group);
  if (whole.MatchSubGrammar(GrammarOf(kind), kStreetBothPasses, false)) {
    out = whole;
    group = Emptied(group);
  } else {
    const TokenRange prefix = CutPrefix(group, GrammarOf(kind), kStreetBothPasses, true, false);
    if (prefix.IsEmpty()) return false;
    out = prefix;
    --index;
  }
  a.results.push_back({out, kind});
  return true;
}

// The parts a step of `kind` offers, in order.
std::vector<TokenRange*> PartsOf(LineParts& p, Kind kind) {
  switch (kind) {
    case Kind::kUnit: return {&p.units[0], &p.units[1]};
    case Kind::kBuilding: return {&p.buildings[0], &p.buildings[1], &p.buildings[2]};
    case Kind::kNumber: return {&p.number};
    case Kind::kStreet: return {&p.street};
    case Kind::kDistrict: return {&p.district};
  }
  return {};
}

// Groups end at a token followed by a comma; a line ending in one has an
// empty last group.
std::vector<TokenRange> SplitAtCommas(const TokenRange& line) {
  std::vector<TokenRange> groups;
  std::uint64_t start = 0;
  for (std::uint64_t i = 0; i < line.GetCount(); ++i) {
    if (line.GetToken(i).normalizedTrailingSeparators.FindChar(u',', 0) >= 0) {
      groups.push_back(TokenRange::ConstructSub(line, start, i + 1 - start));
      start = i + 1;
    }
  }
  groups.push_back(TokenRange::ConstructSub(line, start, line.GetCount() - start));
  return groups;
}

void AssignInOrder(Assignment& a, LineParts& p, std::int32_t country) {
  std::size_t last = 0;  // steps before this one are used up
  for (std::size_t index = 0; index < a.groups.size(); ++index) {
    for (std::size_t step = last; step < kAssignmentOrder.size(); ++step) {
      const Kind kind = kAssignmentOrder[step];
      bool taken = false;
      for (TokenRange* part : PartsOf(p, kind)) {
        if (TakeGroupAsElement(*part, index, a, kind, country)) {
          taken = true;
          break;
        }
      }
      if (taken) {
        last = step + 1;
        break;
      }
    }
  }
}

bool IsBetween(std::uint64_t before, std::uint64_t at, std::uint64_t after) {
  return before < at && at < after;
}

// A group left between two taken parts whose kinds allow it becomes the
// first empty building part.
bool PlaceBetween(TokenRange& group, Kind prev, Kind next, LineParts& p) {
  constexpr Kind kPairs[][2] = {{Kind::kUnit, Kind::kNumber},     {Kind::kUnit, Kind::kStreet},
                                {Kind::kUnit, Kind::kBuilding},   {Kind::kBuilding, Kind::kBuilding},
                                {Kind::kBuilding, Kind::kNumber}, {Kind::kBuilding, Kind::kStreet}};
  for (const auto& pair : kPairs) {
    if (pair[0] != prev || pair[1] != next) continue;
    for (TokenRange& building : p.buildings) {
      if (!building.IsEmpty()) continue;
      building = group;
      group = Emptied(group);
      return true;
    }
  }
  return false;
}

void PlaceLeftOvers(Assignment& a, LineParts& p) {
  for (TokenRange& group : a.groups) {
    if (IsEmptiedGroup(group)) continue;
    const std::uint64_t position = group.GetOriginAux();
    const std::size_t count = a.results.size();
    for (std::size_t j = 1; j <= count && !group.IsEmpty(); ++j) {
      const Taken& prev = a.results[j - 1];
      if (j < count &&
          IsBetween(prev.part.GetOriginAux(), position, a.results[j].part.GetOriginAux())) {
        PlaceBetween(group, prev.kind, a.results[j].kind, p);
      } else if (p.street.IsEmpty()) {
        if (!p.number.IsEmpty() && group.CopyMatchText().GetCharLength() > 3 &&
            prev.kind == Kind::kNumber && j == count) {
          p.street = group;
          group = Emptied(group);
        }
      } else if (group.GetStart() == p.street.GetStart() + p.street.GetCount() &&
                 IsChineseDistrictWord(group.CopyMatchText())) {
        // A street followed by a district word names the district.
        p.district = p.street;
        p.district.ExtendBack(group.GetCount());
        p.district.SetHintMask(C_LO2);
        p.street = Emptied(p.street);
        group = Emptied(group);
      }
    }
  }
}

bool HasOtherParts(const LineParts& p, bool countNumber) {
  if (countNumber && !p.number.IsEmpty()) return true;
  if (!p.district.IsEmpty()) return true;
  for (const TokenRange& u : p.units) {
    if (!u.IsEmpty()) return true;
  }
  for (const TokenRange& b : p.buildings) {
    if (!b.IsEmpty()) return true;
  }
  return false;
}

bool AssignLineGroups(const TokenRange& line, GeneralParser& parser, LineParts& p) {
  Assignment a;
  a.groups = SplitAtCommas(line);
  AssignInOrder(a, p, parser.GetCountryIndex());
  PlaceLeftOvers(a, p);
  for (const TokenRange& group : a.groups) {
    if (!group.IsEmpty()) return false;
  }
  if (!p.street.IsEmpty() && !HasOtherParts(p, true)) return false;
  if (!p.street.IsEmpty() && !p.number.IsEmpty() && !HasOtherParts(p, false)) return false;
  if (p.street.IsEmpty() && p.district.IsEmpty()) return false;
  if (!p.street.IsEmpty() && p.number.IsEmpty()) {
    TokenRange& building = p.buildings[0];
    if (!building.IsEmpty() &&
        building.GetStart() + building.GetCount() == p.street.GetStart()) {
      p.number = CutSuffix(building, HouseNumberGrammar, kStreetBothPasses, true, false);
      return true;
    }
    TokenRange& unit = p.units[0];
    if (!unit.IsEmpty() && !unit.FindLexiconClass(0x4000, 0, false, 0, TokenRange::kWholeRange)) {
      p.number = unit;
      unit = Emptied(unit);
    }
  }
  return true;
}

bool ReadLine(const TextSegment& segment, GeneralParser& parser, LineParts& p) {
  if (!segment.CoversWholeOrigin()) return false;
  return AssignLineGroups(TokenRange(segment), parser, p);
}

bool RecognizeStreet75(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t) {
  LineParts p;
  if (!ReadLine(segment, parser, p)) return false;
  if (!p.street.IsEmpty()) {
    segment.AddHint(D_ST, 1);
    if ((p.street.GetHintMask() & D_NR) != 0 || !p.number.IsEmpty()) segment.AddHint(D_NR, 1);
  }
  for (const TokenRange& u : p.units) {
    if (!u.IsEmpty()) segment.AddHint(D_SBLDG, 1);
  }
  for (const TokenRange& b : p.buildings) {
    if (!b.IsEmpty()) segment.AddHint(D_BLDG, 1);
  }
  if (!p.district.IsEmpty()) segment.AddHint(C_LO2, 1);
  return true;
}

bool BuildStreet75(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                   GrammarRunState&) {
  LineParts p;
  if (!ReadLine(segment, parser, p)) return false;
  AddStreetWithLevel(results, p.street, 0);
  HouseNumberToken* number = AddPart(results, &GrammarResultSet::HouseNumberList, p.number);
  if (number != nullptr) {
    // The street part's position, not its place in the street list.
    number->Link = p.street.IsEmpty() ? -1 : static_cast<std::int32_t>(p.street.GetOriginAux());
  }
  for (const TokenRange& u : p.units) AddPart(results, &GrammarResultSet::SubBuildingList, u);
  for (const TokenRange& b : p.buildings) AddPart(results, &GrammarResultSet::BuildingList, b);
  AddPart(results, &GrammarResultSet::LocalityList, p.district);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 75) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet75, &BuildStreet75};

}  // namespace QV
