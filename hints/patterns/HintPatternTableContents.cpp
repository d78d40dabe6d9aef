// The hint-pattern lists and the blocks built from them: the three header
// settings of each country's block and the patterns it holds, in the order
// readers try them. Repeated patterns are deliberate and stay in place.
#include "hints/patterns/HintPatternTables.h"

#include <iterator>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Builds, at compile time, constant address-shape blocks and the table that maps a country index
// to one of them. Each list is an array of element sequences; MakeBlock copies one list and three
// settings into a fixed-size block, and MakeBlockTable points every table slot at a country's
// block or at the shared empty one. The two lookup functions then only check their arguments and
// return a reference to static data, so a caller gets a valid block for any input. Lists are
// shared between blocks, so an edit to one list changes every block made from it.
constexpr HintPattern kListA[] = {
    {{D_ST}},
    {{C_LO1}},
    {{C_PC}},
    {{D_ST, C_LO1}},
    {{D_ST, C_PC}},
    {{D_DS, C_LO1}},
    {{D_DS, C_PC}},
    {{D_NR, D_ST}},
    {{D_NR, D_ST, C_LO1}},
    {{D_NR, D_ST, C_PC}},
    {{D_NR, D_ST, C_LO1, C_PC}},
    {{D_NR, D_ST, C_PV1, C_PC}},
    {{D_ST, C_LO1, C_PC}},
    {{D_ST, C_PC, C_LO1}},
    {{D_NR, D_ST, C_LO1, C_PV1, C_PC}},
    {{D_NR, D_ST, C_LO1, C_PC, C_PV1}},
    {{D_NR, D_ST, C_PV1, C_PC, C_LO1}},
    {{D_ST, C_LO1, C_PV1, C_PC}},
    {{D_ST, C_LO1, C_PC, C_PV1}},
    {{D_DS, C_LO1, C_PV1, C_PC}},
    {{D_DS, C_LO1, C_PC, C_PV1}},
    {{D_ST, C_PV1, C_PC}},
    {{D_NR, D_ST, C_LO1, C_PV1}},
    {{D_ST, C_LO1, C_PV1}},
};
// The array takes its length from its rows, so this pins the count: adding or dropping a row stops
// the build until the number is changed on purpose. The inner braces of a row fill m_aMasks from
// the front and leave the rest of its 40 values zero, which ends the pattern without a written
// terminator.
static_assert(std::size(kListA) == 24);

// Counterpart of kListA for addresses whose house number follows the street: wherever D_NR occurs
// here it comes directly after D_ST, while in kListA it comes directly before. {D_ST, D_NR, C_PC}
// stands at index 4 and again at index 10, and both count towards the 24.
constexpr HintPattern kListB[] = {
    {{D_ST}},
    {{C_LO1}},
    {{C_PC}},
    {{D_ST, D_NR}},
    {{D_ST, D_NR, C_PC}},
    {{D_ST, C_PC}},
    {{D_ST, C_LO1}},
    {{D_DS, C_LO1}},
    {{D_DS, C_PC}},
    {{D_ST, D_NR, C_LO1}},
    {{D_ST, D_NR, C_PC}},
    {{D_ST, C_PC, C_LO1}},
    {{D_ST, C_LO1, C_PC}},
    {{D_ST, C_PC, C_LO1, C_PV1}},
    {{D_ST, C_LO1, C_PC, C_PV1}},
    {{D_ST, C_LO1, C_PV1, C_PC}},
    {{D_ST, C_PV1, C_LO1, C_PC}},
    {{D_ST, D_NR, C_PV1, C_LO1, C_PC}},
    {{D_ST, D_NR, C_PC, C_LO1}},
    {{D_ST, D_NR, C_PC, C_PV1}},
    {{D_ST, D_NR, C_LO1, C_PC}},
    {{D_ST, D_NR, C_LO1, C_PC, C_PV1}},
    {{D_ST, D_NR, C_LO1, C_PV1, C_PC}},
    {{D_ST, D_NR, C_PC, C_LO1, C_PV1}},
};
static_assert(std::size(kListB) == 24);

// Eleven country blocks are made from this list, so a change here reaches all of them. To alter
// one country alone, give it a list of its own, as kListK does for Mexico.
constexpr HintPattern kListC[] = {
    {{D_ST}},
    {{D_ST, D_NR}},
    {{D_ST, D_NR, C_PC}},
    {{D_ST, C_PC}},
    {{D_ST, D_NR, C_LO1}},
    {{D_ST, C_LO1}},
    {{D_DS, C_LO1}},
    {{D_ST, D_NR, C_PC, C_LO1}},
    {{D_ST, C_PC, C_LO1}},
    {{D_ST, D_NR, C_PC, C_LO1, C_PV1}},
    {{D_ST, C_PC, C_LO1, C_PV1}},
    {{D_ST, C_LO1}},
    {{C_LO1}},
};
static_assert(std::size(kListC) == 13);

// D_SBLDG, where present, comes first, and C_PC, where present, comes last. Used by the Australian
// block only.
constexpr HintPattern kListD[] = {
    {{D_ST}},
    {{D_NR, D_ST}},
    {{D_SBLDG, D_NR, D_ST}},
    {{D_NR, D_ST, C_LO1}},
    {{D_SBLDG, D_NR, D_ST, C_LO1}},
    {{D_ST, C_LO1}},
    {{D_NR, D_ST, C_PC}},
    {{D_DS, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_PC}},
    {{D_ST, C_PC}},
    {{D_NR, D_ST, C_LO1, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_LO1, C_PC}},
    {{D_ST, C_LO1, C_PC}},
    {{D_DS, C_LO1, C_PC}},
    {{D_SBLDG, D_ST, C_LO1, C_PC}},
    {{D_NR, D_ST, C_LO1, C_PV1, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_LO1, C_PV1, C_PC}},
    {{D_ST, C_LO1, C_PV1, C_PC}},
    {{D_DS, C_LO1, C_PV1, C_PC}},
    {{D_SBLDG, D_ST, C_LO1, C_PV1, C_PC}},
    {{C_LO1}},
    {{C_LO1, C_PC}},
};
static_assert(std::size(kListD) == 22);

// Holds the 13 rows of kListC in the same order, plus five rows that put D_SBLDG right after D_NR,
// which makes 18. A change meant for both lists has to be made in both, since neither is derived
// from the other.
constexpr HintPattern kListE[] = {
    {{D_ST}},
    {{D_ST, D_NR}},
    {{D_ST, D_NR, D_SBLDG}},
    {{D_ST, D_NR, C_PC}},
    {{D_ST, D_NR, D_SBLDG, C_PC}},
    {{D_ST, C_PC}},
    {{D_ST, D_NR, C_LO1}},
    {{D_ST, D_NR, D_SBLDG, C_LO1}},
    {{D_ST, C_LO1}},
    {{D_DS, C_LO1}},
    {{D_ST, D_NR, C_PC, C_LO1}},
    {{D_ST, D_NR, D_SBLDG, C_PC, C_LO1}},
    {{D_ST, C_PC, C_LO1}},
    {{D_ST, D_NR, C_PC, C_LO1, C_PV1}},
    {{D_ST, D_NR, D_SBLDG, C_PC, C_LO1, C_PV1}},
    {{D_ST, C_PC, C_LO1, C_PV1}},
    {{D_ST, C_LO1}},
    {{C_LO1}},
};
static_assert(std::size(kListE) == 18);

// The longest list: 44 of the 50 slots, so a block built from it has room for six more rows.
// D_SBLDG occurs both in front of D_ST and after D_NR, because a pattern fixes one order and each
// accepted order needs its own row.
constexpr HintPattern kListF[] = {
    {{D_ST}},
    {{D_ST, D_NR}},
    {{D_SBLDG, D_ST, D_NR}},
    {{D_ST, D_NR, C_LO1}},
    {{D_ST, D_NR, C_LO2, C_LO1}},
    {{D_SBLDG, D_ST, D_NR, C_LO1}},
    {{D_SBLDG, D_ST, D_NR, C_LO2, C_LO1}},
    {{D_ST, C_LO1}},
    {{D_ST, C_LO2, C_LO1}},
    {{D_ST, D_NR, C_PC}},
    {{D_SBLDG, D_ST, D_NR, C_PC}},
    {{D_ST, C_PC}},
    {{D_ST, D_NR, C_LO1, C_PC}},
    {{D_ST, D_NR, C_LO2, C_LO1, C_PC}},
    {{D_SBLDG, D_ST, D_NR, C_LO1, C_PC}},
    {{D_SBLDG, D_ST, D_NR, C_LO2, C_LO1}},
    {{D_ST, C_LO1, C_PC}},
    {{D_ST, C_LO1, C_LO2, C_PC}},
    {{D_SBLDG, D_ST, C_LO1, C_PC}},
    {{D_SBLDG, D_ST, C_LO2, C_LO1, C_PC}},
    {{D_ST, D_NR, C_LO1, C_PV1, C_PC}},
    {{D_ST, D_NR, C_LO2, C_LO1, C_PV1, C_PC}},
    {{D_ST, D_NR, C_PV1, C_PC}},
    {{D_SBLDG, D_ST, D_NR, C_LO1, C_PV1, C_PC}},
    {{D_SBLDG, D_ST, D_NR, C_LO2, C_LO1, C_PV1, C_PC}},
    {{D_ST, D_NR, D_SBLDG, C_LO1, C_PV1, C_PC}},
    {{D_ST, D_NR, D_SBLDG, C_LO2, C_LO1, C_PV1, C_PC}},
    {{D_ST, C_LO1, C_PV1, C_PC}},
    {{D_ST, C_LO1, C_LO1, C_PV1, C_PC}},
    {{D_DS, C_LO1, C_PV1, C_PC}},
    {{D_DS, C_LO2, C_LO1, C_PV1, C_PC}},
    {{D_ST, C_PV1, C_PC}},
    {{D_SBLDG, D_ST, C_LO1, C_PV1, C_PC}},
    {{D_SBLDG, D_ST, C_LO2, C_LO1, C_PV1, C_PC}},
    {{D_ST, D_NR, C_LO1, C_PV1}},
    {{D_ST, D_NR, C_LO2, C_LO1, C_PV1}},
    {{D_ST, C_LO1, C_PV1}},
    {{D_ST, C_LO2, C_LO1, C_PV1}},
    {{D_ST, C_LO1}},
    {{D_ST, C_LO2, C_LO1}},
    {{D_DS, C_LO1}},
    {{D_DS, C_LO1, C_LO1}},
    {{C_LO1}},
    {{C_LO2, C_LO1}},
};
static_assert(std::size(kListF) == 44);

// Carries C_LO1 and C_PC in both orders, and rows with D_DS between the street and the locality.
// The longest row has seven values, well inside the 40 that a pattern can hold.
constexpr HintPattern kListG[] = {
    {{D_ST}},
    {{D_NR, D_ST}},
    {{D_SBLDG, D_NR, D_ST}},
    {{D_NR, D_ST, C_LO1}},
    {{D_SBLDG, D_NR, D_ST, C_LO1}},
    {{D_NR, D_ST, D_DS, C_LO1}},
    {{D_SBLDG, D_NR, D_ST, D_DS, C_LO1}},
    {{D_ST, C_LO1}},
    {{D_NR, D_ST, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_PC}},
    {{D_ST, C_PC}},
    {{D_NR, D_ST, C_LO1, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_LO1, C_PC}},
    {{D_ST, C_LO1, C_PC}},
    {{D_SBLDG, D_ST, C_LO1, C_PC}},
    {{D_NR, D_ST, C_PC, C_LO1}},
    {{D_SBLDG, D_NR, D_ST, C_PC, C_LO1}},
    {{D_NR, D_ST, D_DS, C_LO1, C_PC}},
    {{D_SBLDG, D_NR, D_ST, D_DS, C_LO1, C_PC}},
    {{D_NR, D_ST, D_DS, C_PC, C_LO1}},
    {{D_SBLDG, D_NR, D_ST, D_DS, C_PC, C_LO1}},
    {{D_ST, C_PC, C_LO1}},
    {{D_SBLDG, D_ST, C_PC, C_LO1}},
    {{D_NR, D_ST, C_LO1, C_PV1, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_LO1, C_PV1, C_PC}},
    {{D_NR, D_ST, D_DS, C_LO1, C_PV1, C_PC}},
    {{D_SBLDG, D_NR, D_ST, D_DS, C_LO1, C_PV1, C_PC}},
    {{D_ST, C_LO1, C_PV1, C_PC}},
    {{D_SBLDG, D_ST, C_LO1, C_PV1, C_PC}},
    {{C_LO1}},
    {{C_LO1, C_PC}},
};
static_assert(std::size(kListG) == 31);

// Row for row the same as kListC, except that D_NR and D_ST change places wherever both occur.
// Keep the two in step when a change is meant for either house-number order.
constexpr HintPattern kListH[] = {
    {{D_ST}},
    {{D_NR, D_ST}},
    {{D_NR, D_ST, C_PC}},
    {{D_ST, C_PC}},
    {{D_NR, D_ST, C_LO1}},
    {{D_ST, C_LO1}},
    {{D_DS, C_LO1}},
    {{D_NR, D_ST, C_PC, C_LO1}},
    {{D_ST, C_PC, C_LO1}},
    {{D_NR, D_ST, C_PC, C_LO1, C_PV1}},
    {{D_ST, C_PC, C_LO1, C_PV1}},
    {{D_ST, C_LO1}},
    {{C_LO1}},
};
static_assert(std::size(kListH) == 13);

// All 18 rows recur in the same relative order in kListJ, so a change here may be wanted there
// too.
constexpr HintPattern kListI[] = {
    {{D_ST}},
    {{D_NR, D_ST}},
    {{D_SBLDG, D_NR, D_ST}},
    {{D_NR, D_ST, C_LO1}},
    {{D_SBLDG, D_NR, D_ST, C_LO1}},
    {{D_ST, C_LO1}},
    {{D_NR, D_ST, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_PC}},
    {{D_ST, C_PC}},
    {{D_NR, D_ST, C_LO1, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_LO1, C_PC}},
    {{D_ST, C_LO1, C_PC}},
    {{D_NR, D_ST, C_LO1, C_LO2, C_PC}},
    {{D_NR, D_ST, C_LO1, C_LO2}},
    {{D_SBLDG, D_NR, D_ST, C_LO1, C_LO2, C_PC}},
    {{D_ST, C_LO1, C_LO2, C_PC}},
    {{C_PC}},
    {{C_LO1}},
};
static_assert(std::size(kListI) == 18);

// The rows of kListI with 20 more among them, chiefly variants with C_PV1 and rows where D_NR
// stands without D_ST. The three rows from index 23 return at index 33, so a count of distinct
// rows would be lower than the 38 asserted below.
constexpr HintPattern kListJ[] = {
    {{D_ST}},
    {{D_NR, D_ST}},
    {{D_SBLDG, D_NR, D_ST}},
    {{D_NR, D_ST, C_LO1}},
    {{D_NR, D_ST, C_LO1, C_PV1}},
    {{D_SBLDG, D_NR, D_ST, C_LO1}},
    {{D_SBLDG, D_NR, D_ST, C_LO1, C_PV1}},
    {{D_ST, C_LO1}},
    {{D_ST, C_LO1, C_PV1}},
    {{D_NR, D_ST, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_PC}},
    {{D_ST, C_PC}},
    {{D_NR, D_ST, C_LO1, C_PC}},
    {{D_NR, D_ST, C_LO1, C_PV1, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_LO1, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_LO1, C_PV1, C_PC}},
    {{D_ST, C_LO1, C_PC}},
    {{D_ST, C_LO1, C_PV1, C_PC}},
    {{D_NR, D_ST, C_LO1, C_LO2, C_PC}},
    {{D_NR, D_ST, C_LO1, C_LO1, C_PV1, C_PC}},
    {{D_NR, D_ST, C_LO3, C_LO2, C_LO1, C_PV1, C_PC}},
    {{D_NR, C_LO1, C_PC}},
    {{D_NR, C_LO1, C_PV1, C_PC}},
    {{D_NR, C_LO2, C_LO1, C_PC}},
    {{D_NR, C_LO2, C_LO1, C_PV1, C_PC}},
    {{D_NR, C_LO3, C_LO2, C_LO1, C_PV1, C_PC}},
    {{D_NR, D_ST, C_LO1, C_LO2}},
    {{D_NR, D_ST, C_LO1, C_LO1, C_PV1}},
    {{D_SBLDG, D_NR, D_ST, C_LO1, C_LO2, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_LO1, C_LO1, C_PV1, C_PC}},
    {{D_ST, C_LO1, C_LO2, C_PC}},
    {{D_ST, C_LO1, C_LO1, C_PV1, C_PC}},
    {{D_ST, C_LO1, C_LO1, C_LO1, C_PV1, C_PC}},
    {{D_NR, C_LO2, C_LO1, C_PC}},
    {{D_NR, C_LO2, C_LO1, C_PV1, C_PC}},
    {{D_NR, C_LO3, C_LO2, C_LO1, C_PV1, C_PC}},
    {{C_PC}},
    {{C_LO1}},
};
static_assert(std::size(kListJ) == 38);

// kListC with one extra row, {D_ST, D_NR, C_LO2, C_PC, C_LO1, C_PV1} at index 10, hence 14 instead
// of 13.
constexpr HintPattern kListK[] = {
    {{D_ST}},
    {{D_ST, D_NR}},
    {{D_ST, D_NR, C_PC}},
    {{D_ST, C_PC}},
    {{D_ST, D_NR, C_LO1}},
    {{D_ST, C_LO1}},
    {{D_DS, C_LO1}},
    {{D_ST, D_NR, C_PC, C_LO1}},
    {{D_ST, C_PC, C_LO1}},
    {{D_ST, D_NR, C_PC, C_LO1, C_PV1}},
    {{D_ST, D_NR, C_LO2, C_PC, C_LO1, C_PV1}},
    {{D_ST, C_PC, C_LO1, C_PV1}},
    {{D_ST, C_LO1}},
    {{C_LO1}},
};
static_assert(std::size(kListK) == 14);

// The one list with D_DS as a pattern of its own, placed second. No row uses C_PV1.
constexpr HintPattern kListL[] = {
    {{D_ST}},
    {{D_DS}},
    {{D_NR, D_ST}},
    {{D_SBLDG, D_NR, D_ST}},
    {{D_NR, D_ST, C_LO1}},
    {{D_SBLDG, D_NR, D_ST, C_LO1}},
    {{D_ST, C_LO1}},
    {{D_DS, C_LO1}},
    {{D_DS, C_LO1, C_LO1}},
    {{D_NR, D_ST, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_PC}},
    {{D_ST, C_PC}},
    {{D_DS, C_PC}},
    {{D_NR, D_ST, C_LO1, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_LO1, C_PC}},
    {{D_NR, D_ST, D_DS, C_LO1, C_PC}},
    {{D_SBLDG, D_NR, D_ST, D_DS, C_LO1, C_PC}},
    {{D_ST, C_LO1, C_PC}},
    {{D_DS, C_LO1, C_PC}},
    {{D_ST, D_DS, C_LO1, C_PC}},
    {{C_LO1, C_PC}},
    {{C_LO1}},
};
static_assert(std::size(kListL) == 22);

// D_SBLDG leads its rows except in one, where it follows D_ST. {D_ST, C_LO1} appears at index 5
// and again at index 23.
constexpr HintPattern kListM[] = {
    {{D_ST}},
    {{D_NR, D_ST}},
    {{D_SBLDG, D_NR, D_ST}},
    {{D_NR, D_ST, C_LO1}},
    {{D_SBLDG, D_NR, D_ST, C_LO1}},
    {{D_ST, C_LO1}},
    {{D_NR, D_ST, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_PC}},
    {{D_ST, C_PC}},
    {{D_NR, D_ST, C_LO1, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_LO1, C_PC}},
    {{D_ST, C_LO1, C_PC}},
    {{D_SBLDG, D_ST, C_LO1, C_PC}},
    {{D_NR, D_ST, C_LO1, C_PV1, C_PC}},
    {{D_NR, D_ST, C_PV1, C_PC}},
    {{D_SBLDG, D_NR, D_ST, C_LO1, C_PV1, C_PC}},
    {{D_NR, D_ST, D_SBLDG, C_LO1, C_PV1, C_PC}},
    {{D_ST, C_LO1, C_PV1, C_PC}},
    {{D_DS, C_LO1, C_PV1, C_PC}},
    {{D_ST, C_PV1, C_PC}},
    {{D_SBLDG, D_ST, C_LO1, C_PV1, C_PC}},
    {{D_NR, D_ST, C_LO1, C_PV1}},
    {{D_ST, C_LO1, C_PV1}},
    {{D_ST, C_LO1}},
    {{D_DS, C_LO1}},
    {{C_LO1}},
};
static_assert(std::size(kListM) == 26);

// Copies a list into a block of its own; the slots after it stay zero.
template <std::size_t N>
constexpr HintPatternBlock MakeBlock(bool streetTypeSuffix, std::int32_t streetTypePosition,
                                     std::int32_t houseNumberPosition,
                                     const HintPattern (&list)[N]) {
  // Stops the build if a list outgrows the block. Exactly 50 rows are allowed although no zero
  // slot is left to end the list, because CountHintPatterns also stops at the slot limit.
  static_assert(N <= kHintPatternSlots);
  // The empty braces zero every slot, and that zero is what ends the list for readers. With
  // kListC, slots 0 to 12 are filled, slot 13 starts with 0, and CountHintPatterns returns 13.
  HintPatternBlock block{};
  // The settings are stored as given and are not derived from the list, so a changed position does
  // not reorder any pattern.
  block.m_bStreetTypeSuffix = streetTypeSuffix;
  block.m_i32StreetTypePosition = streetTypePosition;
  block.m_i32HouseNumberPosition = houseNumberPosition;
  // Copies whole patterns, trailing zeros included, so each block is independent of the list array
  // once built.
  for (std::size_t i = 0; i < N; ++i) block.m_aPatterns[i] = list[i];
  return block;
}

// Country blocks: CountryIndex, street-type suffix, street-type position,
// house-number position, list.
constexpr HintPatternBlock kBlockARG = MakeBlock(false, 1, 2, kListC);
constexpr HintPatternBlock kBlockAUS = MakeBlock(false, 2, 1, kListD);
constexpr HintPatternBlock kBlockAUT = MakeBlock(true, 2, 2, kListE);
constexpr HintPatternBlock kBlockBEL = MakeBlock(false, 1, 2, kListC);
constexpr HintPatternBlock kBlockBRA = MakeBlock(false, 1, 2, kListF);
// Position 3 means that a street-type word may stand first or last; the generic blocks exist only
// for 1 and 2.
constexpr HintPatternBlock kBlockCAN = MakeBlock(false, 3, 1, kListG);
constexpr HintPatternBlock kBlockCHE = MakeBlock(true, 3, 2, kListC);
constexpr HintPatternBlock kBlockDEU = MakeBlock(true, 2, 2, kListC);
constexpr HintPatternBlock kBlockDNK = MakeBlock(false, 2, 2, kListC);
constexpr HintPatternBlock kBlockESP = MakeBlock(false, 1, 2, kListC);
constexpr HintPatternBlock kBlockFIN = MakeBlock(false, 2, 2, kListC);
constexpr HintPatternBlock kBlockFRA = MakeBlock(false, 1, 1, kListH);
constexpr HintPatternBlock kBlockGBR = MakeBlock(false, 2, 1, kListI);
constexpr HintPatternBlock kBlockIRL = MakeBlock(false, 2, 1, kListJ);
constexpr HintPatternBlock kBlockITA = MakeBlock(false, 1, 1, kListC);
// Shares list and positions with the French block and differs only in the street-type suffix flag.
constexpr HintPatternBlock kBlockLUX = MakeBlock(true, 1, 1, kListH);
constexpr HintPatternBlock kBlockMEX = MakeBlock(false, 1, 2, kListK);
constexpr HintPatternBlock kBlockNLD = MakeBlock(true, 3, 1, kListC);
constexpr HintPatternBlock kBlockNOR = MakeBlock(true, 2, 2, kListC);
constexpr HintPatternBlock kBlockNZL = MakeBlock(false, 2, 1, kListL);
constexpr HintPatternBlock kBlockSWE = MakeBlock(true, 2, 2, kListC);
constexpr HintPatternBlock kBlockUSA = MakeBlock(false, 3, 1, kListM);

// Generic blocks, by street-type position and house-number position.
constexpr HintPatternBlock kGenericBlock11 = MakeBlock(false, 1, 1, kListA);
// Differs from kGenericBlock11 only in the street-type position. The list follows the house-number
// position: 1 takes kListA, 2 takes kListB.
constexpr HintPatternBlock kGenericBlock21 = MakeBlock(false, 2, 1, kListA);
constexpr HintPatternBlock kGenericBlock12 = MakeBlock(false, 1, 2, kListB);
constexpr HintPatternBlock kGenericBlock22 = MakeBlock(false, 2, 2, kListB);

// All fields are zero, so CountHintPatterns gives 0 and a loop over its patterns does not run. One
// object serves every fallback, which lets the lookups return a reference instead of a pointer
// that might be null.
constexpr HintPatternBlock kEmptyBlock{};

// Pairs a table index with a block. The pointer does not own the block, which has static storage
// and lives as long as the program.
struct CountryBlock {
  std::int32_t country;
  const HintPatternBlock* block;
};
// Row order is free, since each row is stored at its own country index. If a country were listed
// twice, the later row would win. A new country needs both a block above and a row here; without
// the row its lookup gives the empty block.
constexpr CountryBlock kCountryBlocks[] = {
    {Country::kARG, &kBlockARG},
    {Country::kAUS, &kBlockAUS},
    {Country::kAUT, &kBlockAUT},
    {Country::kBEL, &kBlockBEL},
    {Country::kBRA, &kBlockBRA},
    {Country::kCAN, &kBlockCAN},
    {Country::kCHE, &kBlockCHE},
    {Country::kDEU, &kBlockDEU},
    {Country::kDNK, &kBlockDNK},
    {Country::kESP, &kBlockESP},
    {Country::kFIN, &kBlockFIN},
    {Country::kFRA, &kBlockFRA},
    {Country::kGBR, &kBlockGBR},
    {Country::kIRL, &kBlockIRL},
    {Country::kITA, &kBlockITA},
    {Country::kLUX, &kBlockLUX},
    {Country::kMEX, &kBlockMEX},
    {Country::kNLD, &kBlockNLD},
    {Country::kNOR, &kBlockNOR},
    {Country::kNZL, &kBlockNZL},
    {Country::kSWE, &kBlockSWE},
    {Country::kUSA, &kBlockUSA},
};

// A function cannot return a plain array, so the struct wraps one to let MakeBlockTable hand back
// the finished table by value.
struct BlockTable {
  const HintPatternBlock* entries[kHintPatternTableSize];
};

// Works in two passes, defaults first and country blocks second, so an index without a row still
// holds a usable pointer.
constexpr BlockTable MakeBlockTable() {
  BlockTable table{};
  // This must run before the country rows are stored; afterwards it would overwrite them. It also
  // removes the null pointers left by the zeroed table, which the lookup dereferences without a
  // check.
  for (auto& entry : table.entries) entry = &kEmptyBlock;
  // An index outside 0 to 249 would be an out-of-bounds write, which constant evaluation rejects,
  // so such a row fails to compile.
  for (const CountryBlock& c : kCountryBlocks) table.entries[c.country] = c.block;
  return table;
}

// Being constexpr, the table is ready before any run-time initialiser starts, so code in other
// static initialisers can use the lookups.
constexpr BlockTable kBlockTable = MakeBlockTable();

}  // namespace

// The negative test comes first, and the table size is cast to a signed type so that the
// comparison stays signed. For example, -1 and 250 return early, while 249 is the last index that
// reads the table.
const HintPatternBlock& GetHintPatternTableEntry(std::int32_t country) noexcept {
  // CountryIndex 250 and every value outside the table get the empty block.
  if (country < 0 || country >= static_cast<std::int32_t>(kHintPatternTableSize)) return kEmptyBlock;
  // No null check is needed: MakeBlockTable gave every entry a block.
  return *kBlockTable.entries[country];
}

// Picks by house-number position first and street-type position second. The result refers to
// static data, so callers may keep the reference.
const HintPatternBlock& GetGenericHintPatternBlock(std::int32_t streetTypePosition,
                                                   std::int32_t houseNumberPosition) noexcept {
  // A street-type position other than 1 or 2 matches neither inner test and drops through to the
  // final return. The pair (3, 1) therefore gives the empty block, not one of the two blocks for
  // house number 1.
  if (houseNumberPosition == 1) {
    if (streetTypePosition == 1) return kGenericBlock11;
    if (streetTypePosition == 2) return kGenericBlock21;
  } else if (houseNumberPosition == 2) {
    // The arguments come in the order street type, house number, and the block names keep that
    // order: (1, 2) gives kGenericBlock12.
    if (streetTypePosition == 1) return kGenericBlock12;
    if (streetTypePosition == 2) return kGenericBlock22;
  }
  // Reached by every pair without a block of its own, including zero and negative positions.
  return kEmptyBlock;
}

// Returns the same object that both lookups fall back to, so a caller can recognise a fallback by
// comparing addresses.
const HintPatternBlock& GetEmptyHintPatternBlock() noexcept { return kEmptyBlock; }

}  // namespace QV
