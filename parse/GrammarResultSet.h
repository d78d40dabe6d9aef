// GrammarResultSet: the pieces one sub-grammar run finds inside a token
// range, as light parse values, one list per value kind (the kinds of a
// parse result without the locality line, in the same order).
//
//     GrammarResultSet found(allocator, wholeInput);
//     RunStreetGrammar(range, found);                 // rules add pieces
//     if (!found.IsEmpty()) CollectGrammarResults(result, found);
//
// The grammars add through AddValue, which never lets a list pass its limit
// (its initial capacity; no adds at all for departments and functions) and
// refuses a value over an empty range, so filling a set allocates only the
// values. A set lives on its caller's stack for one range and one run.
// Thread-safety: one parse, one thread.
#ifndef QV_PARSE_GRAMMARRESULTSET_H
#define QV_PARSE_GRAMMARRESULTSET_H

#include <cstdint>

#include "parse/ParseResult.h"
#include "parse/ParseValue.h"
#include "parse/ParseValueList.h"

namespace QV {

class GrammarResultSet {
 public:
  // Fourteen lists, each with its array allocated at once.
  GrammarResultSet(ZBRL::Allocator* allocator, const TokenRange& base);
  GrammarResultSet(const GrammarResultSet&) = delete;
  GrammarResultSet& operator=(const GrammarResultSet&) = delete;

  // True when no list holds a value.
  bool IsEmpty() const;

  // Appends a value over a copy of the base range to `list`, assigns it
  // `range` and returns it; null (and nothing changes) when the list holds
  // its limit or the range is empty. The caller sets the kind's words.
  template <class Token>
  Token* AddValue(ParseValueList<Token>& list, const TokenRange& range) {
    if (range.IsEmpty() || list.Count() >= LimitOf(Token::kKindMask)) return nullptr;
    Token& value = list[list.AppendNew()];
    value.range.Assign(range);
    return &value;
  }
  // How many values the adds let the list of a kind hold (its initial
  // capacity; 0 for departments and functions).
  static constexpr std::uint64_t LimitOf(ElementHintMask kind) {
    switch (kind) {
      case KIND_DEPARTMENT:
      case KIND_FUNCTION:
        return 0;
      case KIND_COUNTRY:
      case KIND_POSTAL_CODE:
      case KIND_DELIVERY_SERVICE:
      case KIND_ORGANIZATION:
      case KIND_CONTACT:
        return 3;
      default:
        return 6;
    }
  }

  ParseValueList<CountryToken> CountryList;
  ParseValueList<LocalityToken> LocalityList;
  ParseValueList<PostalCodeToken> PostalCodeList;
  ParseValueList<ProvinceToken> ProvinceList;
  ParseValueList<StreetToken> StreetList;
  ParseValueList<HouseNumberToken> HouseNumberList;
  ParseValueList<BuildingToken> BuildingList;
  ParseValueList<SubBuildingToken> SubBuildingList;
  ParseValueList<DeliveryServiceToken> DeliveryServiceList;
  ParseValueList<OrganizationToken> OrganizationList;
  ParseValueList<DepartmentToken> DepartmentList;
  ParseValueList<ContactToken> ContactList;
  ParseValueList<FunctionToken> FunctionList;
  ParseValueList<ResidueToken> ResidueList;
};

// Appends every token of `set` to the result's list of its kind as a full
// value (assigned from the token; set unchanged). A street's Link becomes
// its index in the result's street list unless its hint mask is D_SDI
// alone; a house number takes the token's Link. Always true.
bool CollectGrammarResults(ParseResult& result, const GrammarResultSet& set);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARRESULTSET_H
