// NumberedRoadNames: the Canadian rural roads whose number is their name
// (RANGE ROAD 232, TWP RD 530, COUNTY ROAD 12, CONCESSION 5, SIDEROAD 10,
// RANG 5, HWY 2). A number after such a street part completes the road's
// name; it is neither a unit nor a box number.
//
//     // "52022 RANGE ROAD 232": the part between the two numbers
//     IsNumberedRoadName(street, workspace, parser);   // true for RANGE ROAD
//     // "2007 KATHY STREET 570": KATHY is a name of its own, 570 a unit
//     IsNumberedRoadName(street, workspace, parser);   // false for KATHY STREET
//
// Thread-safety: constant word lists and the dictionary; reads the caller's
// segment only.
#ifndef QV_PARSE_GRAMMARS_STREET_NUMBEREDROADNAMES_H
#define QV_PARSE_GRAMMARS_STREET_NUMBEREDROADNAMES_H

#include "parse/GeneralParser.h"
#include "parse/TextSegment.h"

namespace QV {

// True when every word unit of `street` but the last is a road-class word
// (COUNTY, REGIONAL, RANGE or RGE, TOWNSHIP or TWP, CONCESSION or CONC,
// PROVINCIAL, SECONDARY and the like) and the last is either a word that
// numbers a road by itself (SIDEROAD, RANG, CONCESSION, CONC, or a
// dictionary street type valued as a numbered road: HWY, HIGHWAY) or, after
// at least one road-class word, any street-type word (ROAD, RD, ...).
// False for a segment without word units and for a lone ordinary street
// type ("ROAD").
bool IsNumberedRoadName(const TextSegment& street, ParseWorkspace* workspace,
                        GeneralParser& parser);

// True when some ending of `street` (the whole of it, then without its
// first unit, and so on) is a numbered road's name (IsNumberedRoadName:
// "OLD HWY" ends in one), "ROUTE", or a dictionary phrase valued as a
// numbered road. A trailing number then belongs to the road.
bool EndsInNumberedRoad(const TextSegment& street, ParseWorkspace* workspace,
                        GeneralParser& parser);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREET_NUMBEREDROADNAMES_H
