// RuleIdLists: the per-country lists of enabled sub-grammar rule ids.
//
// For every CountryIndex 0-250 and each of 16 blocks a list of at most 39
// rule ids, in trial order, ended by 0 within its 40 places. Block k serves
// one sub-grammar (RuleIdBlockOf); block 2 serves none and stays empty. An
// id above 100000 names the second variant of rule id - 100000. Lists may
// name rules not written yet: the drivers skip them.
//
// Each block is one constant-initialised array in a data file of its own
// (parse/countries/RuleIdBlockNN.cpp), built with MakeRuleIdBlock from the
// rows of the countries that enable rules of that grammar; rows not given
// are empty. A row of 40 or more ids, an id of 0 inside a row, a country
// outside 0-250 or a country given twice stop the build.
//
// The certified table equals the standard one except for AUS, CAN, FRA and
// NZL, whose certified blocks are data of their own.
//
// Thread-safety: constants, read by every parse.
#ifndef QV_PARSE_COUNTRIES_RULEIDLISTS_H
#define QV_PARSE_COUNTRIES_RULEIDLISTS_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "parse/GrammarRule.h"

namespace QV {

constexpr std::int32_t kRuleIdBlockCount = 16;
constexpr std::int32_t kRuleIdListPlaces = 40;
constexpr std::int32_t kRuleIdCountryRows = 251;

// The 16 lists of one country, as the parser holds them for a parse.
struct RuleIdListSet {
  std::int32_t lists[kRuleIdBlockCount][kRuleIdListPlaces];
};

// One block of the standard table: list `block` of every country.
struct RuleIdBlock {
  std::int32_t lists[kRuleIdCountryRows][kRuleIdListPlaces];
};

// The block that holds grammar g's list (-1 for a number outside 0-14).
constexpr std::int32_t RuleIdBlockOf(std::int32_t g) {
  constexpr std::int32_t kBlocks[kSubGrammarCount] = {9, 0, 12, 1, 7, 14, 15, 8,
                                                      10, 3, 11, 6, 4, 5, 13};
  return g >= 0 && g < kSubGrammarCount ? kBlocks[g] : -1;
}

// True when the list ends with a 0 within its 40 places.
constexpr bool IsRuleIdListTerminated(const std::int32_t (&list)[kRuleIdListPlaces]) {
  for (std::int32_t id : list) {
    if (id == 0) return true;
  }
  return false;
}

// A row of a block (country, ids) or of one country's set (block, ids).
struct RuleIdRow {
  std::int32_t country;
  std::initializer_list<std::int32_t> ids;
};

// Writes each row's ids into lists[row.country]; evaluation fails (and with
// it the build) for a row outside the lists, a row given twice, an id that
// is not positive, and a row that would not leave its terminating 0 within
// 40 places.
template <std::size_t kRows>
constexpr void FillRuleIdRows(std::int32_t (&lists)[kRows][kRuleIdListPlaces],
                              std::initializer_list<RuleIdRow> rows) {
  bool seen[kRows] = {};
  for (const RuleIdRow& row : rows) {
    if (row.country < 0 || static_cast<std::size_t>(row.country) >= kRows) throw "no such row";
    if (seen[row.country]) throw "row given twice";
    seen[row.country] = true;
    if (row.ids.size() >= static_cast<std::size_t>(kRuleIdListPlaces)) {
      throw "a list holds at most 39 ids";
    }
    std::int32_t i = 0;
    for (std::int32_t id : row.ids) {
      if (id <= 0) throw "rule ids are positive";
      lists[row.country][i++] = id;
    }
  }
}

// A block from {country, ids} rows.
constexpr RuleIdBlock MakeRuleIdBlock(std::initializer_list<RuleIdRow> rows) {
  RuleIdBlock block{};
  FillRuleIdRows(block.lists, rows);
  return block;
}

// One country's lists from {block, ids} rows.
constexpr RuleIdListSet MakeRuleIdListSet(std::initializer_list<RuleIdRow> rows) {
  RuleIdListSet set{};
  FillRuleIdRows(set.lists, rows);
  return set;
}

// The sixteen blocks of the standard table.
extern const RuleIdBlock kRuleIdBlock0, kRuleIdBlock1, kRuleIdBlock2, kRuleIdBlock3,
    kRuleIdBlock4, kRuleIdBlock5, kRuleIdBlock6, kRuleIdBlock7, kRuleIdBlock8, kRuleIdBlock9,
    kRuleIdBlock10, kRuleIdBlock11, kRuleIdBlock12, kRuleIdBlock13, kRuleIdBlock14,
    kRuleIdBlock15;

// Copies the country's standard lists (certified: its certified lists) into
// `out`. A country index outside 0-250 gives empty lists.
void CopyStandardRuleIdLists(std::int32_t country, RuleIdListSet& out);
void CopyCertifiedRuleIdLists(std::int32_t country, RuleIdListSet& out);

// True when every list of the set ends with a 0 within its 40 places.
bool AreRuleIdListsTerminated(const RuleIdListSet& set);

}  // namespace QV

#endif  // QV_PARSE_COUNTRIES_RULEIDLISTS_H
