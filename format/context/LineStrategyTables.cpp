// The recipient-line and formatted-line strategies by country (see
// LineStrategyTables.h).
#include "format/context/LineStrategyTables.h"

#include <initializer_list>
#include <iterator>

#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Maps a country index to a constant list of strategies in two hops: a byte table turns the index
// into a list number, and a second table turns that number into a pointer and a count. Countries
// with equal strategies share one list in this way. Recipient lines and formatted lines follow the
// same path through separate pairs of tables, which the two lookup functions at the end read. All
// the tables are constexpr with static lifetime, so returned pointers stay valid for the whole run
// and no set-up call is needed. A list's number, its position in the list table and the suffix of
// its name must agree.
struct SlotValue {
  // Zero-based position in the rule; it must be below the N of the Slots call that uses it.
  int slot;
  std::uint32_t value;
};

// A rule record from the slots it names; every other slot is 0.
template <int N>
constexpr std::array<std::uint32_t, N> Slots(std::initializer_list<SlotValue> named) {
  // The empty braces zero all N slots before the named ones are written. Slots<7>({{2, 1}})
  // therefore yields {0, 0, 1, 0, 0, 0, 0}, and Slots<7>({}) stays all zero. Leaving out the mode
  // slot is not neutral: its 0 still restricts the entry as the header describes, so an entry
  // meant for CERTIFIED mode has to name slot 6 or slot 10.
  std::array<std::uint32_t, N> rule{};
  // If a slot is named twice, the later value wins without a diagnostic. A slot number outside 0
  // to N-1 is caught while compiling, because the tables are constexpr and an out-of-range access
  // is not a constant expression.
  for (const SlotValue& s : named) rule[s.slot] = s.value;
  return rule;
}

// every country not named in another row
constexpr RecipientStrategy kRecipientList0[] = {
    {{2, 3, 1, 4}, Slots<7>({})},
};
// DEU PRK PSE SJM STP TLS TON WSM SCG ZWE ALA MNE NTZ SRB YUG
constexpr RecipientStrategy kRecipientList1[] = {
    {{2, 3, 4, 16}, Slots<7>({{2, 1}})},
    {{5, 1}, Slots<7>({})},
    {{5, 1, 10, 6, 15, 11}, Slots<7>({{1, 3}})},
    {{2, 3, 16}, Slots<7>({{1, 3}, {2, 1}})},
};
// ESP JPN
constexpr RecipientStrategy kRecipientList2[] = {
    {{2, 3, 1, 4, 7}, Slots<7>({})},
};
// IND LTU
constexpr RecipientStrategy kRecipientList3[] = {
    {{2, 3, 1, 4, 6}, Slots<7>({})},
};
// AUS
constexpr RecipientStrategy kRecipientList4[] = {
    {{1, 6, 4, 2, 3}, Slots<7>({})},
};
// CAN
constexpr RecipientStrategy kRecipientList5[] = {
    {{1, 4, 2, 3, 7, 8}, Slots<7>({{6, 2}})},
};
// CHE
constexpr RecipientStrategy kRecipientList6[] = {
    {{1}, Slots<7>({})},
    {{2, 7, 3, 4, 1}, Slots<7>({{2, 1}})},
};
// FRA
constexpr RecipientStrategy kRecipientList7[] = {
    {{1, 2, 3, 4, 7, 6}, Slots<7>({})},
    {{1, 2}, Slots<7>({{1, 1}, {2, 1}, {6, 1}})},
    {{1, 18}, Slots<7>({{1, 1}, {2, 1}, {3, 1}, {6, 1}})},
};
// GBR
constexpr RecipientStrategy kRecipientList8[] = {
    {{2, 3, 1, 4}, Slots<7>({})},
    {{2, 3, 7, 8, 1, 4}, Slots<7>({{2, 2}})},
};
// KOR
constexpr RecipientStrategy kRecipientList9[] = {
    {{2, 3, 4, 16}, Slots<7>({{2, 1}})},
    {{5, 1}, Slots<7>({})},
    {{5, 1, 10, 6, 15, 11}, Slots<7>({{1, 3}})},
    {{2, 3, 16}, Slots<7>({{1, 3}, {2, 1}})},
    {{20, 21}, Slots<7>({{4, 14}})},
};
// MAC
constexpr RecipientStrategy kRecipientList10[] = {
    {{4, 3, 2, 1}, Slots<7>({})},
    {{1, 2, 3, 4}, Slots<7>({{4, 505}})},
};
// NZL
constexpr RecipientStrategy kRecipientList11[] = {
    {{1, 4, 2, 3}, Slots<7>({})},
};
// POL
constexpr RecipientStrategy kRecipientList12[] = {
    {{2, 3, 4, 1}, Slots<7>({})},
};
// THA
constexpr RecipientStrategy kRecipientList13[] = {
    {{1, 4, 6, 9, 2, 3}, Slots<7>({})},
};
// USA
constexpr RecipientStrategy kRecipientList14[] = {
    {{2, 3, 16, 4}, Slots<7>({})},
};
// Indexed directly by country, so the position of each number matters: entry 15 holds 4, the list
// marked AUS, and entry 73 holds 7, the list marked FRA. Entry 0 belongs to no country and only
// keeps the positions aligned, as the lookup returns before reading it. The size 251 has to stay
// kMaxCountryIndex + 1. Dropping a number from the middle would still compile: the later countries
// would move down by one and the last entry would be filled with 0, which is the general list.
constexpr std::uint8_t kRecipientListOfCountry[251] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 7, 0,
    0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 3, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 1,
    0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 13, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0,
    1,
};
// Position in this table is the list number used by the byte table above, so a new list goes at
// the end; inserting one in the middle would renumber those behind it. std::size takes the count
// from the array itself, so adding or removing an entry of a list needs no change here. For
// example, list 1 has four entries and gives {kRecipientList1, 4}. The highest number in use is
// 14, which matches the fifteen rows.
constexpr RecipientStrategyList kRecipientLists[] = {
    {kRecipientList0, std::size(kRecipientList0)},
    {kRecipientList1, std::size(kRecipientList1)},
    {kRecipientList2, std::size(kRecipientList2)},
    {kRecipientList3, std::size(kRecipientList3)},
    {kRecipientList4, std::size(kRecipientList4)},
    {kRecipientList5, std::size(kRecipientList5)},
    {kRecipientList6, std::size(kRecipientList6)},
    {kRecipientList7, std::size(kRecipientList7)},
    {kRecipientList8, std::size(kRecipientList8)},
    {kRecipientList9, std::size(kRecipientList9)},
    {kRecipientList10, std::size(kRecipientList10)},
    {kRecipientList11, std::size(kRecipientList11)},
    {kRecipientList12, std::size(kRecipientList12)},
    {kRecipientList13, std::size(kRecipientList13)},
    {kRecipientList14, std::size(kRecipientList14)},
};

// every country not named in another row
constexpr FormattedStrategy kFormattedList0[] = {
    {{1, 2, 24, 28}, Slots<14>({})},
};
// ARG BVT BWA CPV CYM CZE FJI GAB GRD HND KHM LKA LTU MDG MLI NOR ROU SUR SYR TCD TTO TUN CSK
constexpr FormattedStrategy kFormattedList1[] = {
    {{1, 2, 26, 24, 28}, Slots<14>({})},
};
// DEU PRK PSE SJM STP TON WSM SCG ZWE ALA MNE NTZ SRB YUG
constexpr FormattedStrategy kFormattedList2[] = {
    {{1, 2, 24, 28}, Slots<14>({})},
    {{1, 4, 24, 28}, Slots<14>({{0, 5}})},
    {{1, 24, 28}, Slots<14>({{0, 6}})},
};
// BRA DOM EGY FLK GIB MSR SHN ZAF
constexpr FormattedStrategy kFormattedList3[] = {
    {{1, 2, 26, 24, 30, 28}, Slots<14>({})},
};
// CRI IRQ KEN MLT PCN SWZ UKR
constexpr FormattedStrategy kFormattedList4[] = {
    {{1, 2, 24, 30, 28}, Slots<14>({})},
};
// JAM NGA PAN PER TLS TUV TZA
constexpr FormattedStrategy kFormattedList5[] = {
    {{1, 2, 24, 31, 28}, Slots<14>({})},
};
// COK NIU NZL TKL
constexpr FormattedStrategy kFormattedList6[] = {
    {{1, 2, 26, 24, 28}, Slots<14>({})},
    {{1, 2, 24, 28}, Slots<14>({{0, 1}})},
};
// PAK PRT VGB
constexpr FormattedStrategy kFormattedList7[] = {
    {{1, 2, 27, 26, 24, 28}, Slots<14>({})},
};
// ARM OMN
constexpr FormattedStrategy kFormattedList8[] = {
    {{1, 2, 30, 24, 31, 28}, Slots<14>({})},
};
// BLZ COM
constexpr FormattedStrategy kFormattedList9[] = {
    {{1, 2, 24, 26, 28}, Slots<14>({})},
};
// IRN KWT
constexpr FormattedStrategy kFormattedList10[] = {
    {{1, 26, 2, 24, 28}, Slots<14>({})},
};
// MUS NIC
constexpr FormattedStrategy kFormattedList11[] = {
    {{1, 2, 26, 30, 24, 28}, Slots<14>({})},
};
// SGS TCA
constexpr FormattedStrategy kFormattedList12[] = {
    {{1, 2, 27, 26, 24, 30, 28}, Slots<14>({})},
};
// ALB
constexpr FormattedStrategy kFormattedList13[] = {
    {{1, 2, 24, 28}, Slots<14>({})},
    {{1, 2, 30, 26, 24, 28}, Slots<14>({{0, 8}})},
};
// BLR
constexpr FormattedStrategy kFormattedList14[] = {
    {{1, 2, 26, 24, 32, 31, 28}, Slots<14>({})},
};
// BRN
constexpr FormattedStrategy kFormattedList15[] = {
    {{1, 2, 24, 34, 28}, Slots<14>({})},
};
// BTN
constexpr FormattedStrategy kFormattedList16[] = {
    {{1, 2, 23, 24, 28}, Slots<14>({})},
};
// CHN
constexpr FormattedStrategy kFormattedList17[] = {
    {{1, 10}, Slots<14>({})},
    {{1, 13}, Slots<14>({{7, 1}})},
    {{1, 2, 26, 24, 28}, Slots<14>({{8, 505}})},
};
// ECU
constexpr FormattedStrategy kFormattedList18[] = {
    {{1, 2, 30, 24, 28}, Slots<14>({})},
};
// EST
constexpr FormattedStrategy kFormattedList19[] = {
    {{1, 2, 27, 26, 25, 24, 28}, Slots<14>({})},
    {{1, 2, 26, 24, 28}, Slots<14>({{0, 8}})},
};
// FRA
constexpr FormattedStrategy kFormattedList20[] = {
    {{1, 2, 24, 28}, Slots<14>({})},
    {{11, 24, 28}, Slots<14>({{10, 1}})},
};
// GBR
constexpr FormattedStrategy kFormattedList21[] = {
    {{1, 2, 27, 26, 24, 30, 28}, Slots<14>({})},
    {{1, 2, 26, 24, 30, 28}, Slots<14>({{0, 2097152}})},
};
// HKG
constexpr FormattedStrategy kFormattedList22[] = {
    {{1, 2, 24, 31, 28}, Slots<14>({{8, 505}})},
    {{28, 31, 24, 26, 2, 1}, Slots<14>({})},
};
// HUN
constexpr FormattedStrategy kFormattedList23[] = {
    {{1, 24, 2, 30, 28}, Slots<14>({})},
};
// IND
constexpr FormattedStrategy kFormattedList24[] = {
    {{1, 2, 16, 15, 14, 27, 26, 24, 28}, Slots<14>({})},
    {{1, 2, 26, 25, 33, 24, 31, 28}, Slots<14>({{0, 9}})},
    {{1, 2, 26, 25, 33, 24, 31, 28}, Slots<14>({{0, 10}})},
};
// IOT
constexpr FormattedStrategy kFormattedList25[] = {
    {{1, 2, 26, 24, 30, 35, 28}, Slots<14>({})},
};
// IRL
constexpr FormattedStrategy kFormattedList26[] = {
    {{1, 2, 26, 27, 24, 31, 30, 28}, Slots<14>({})},
    {{1, 2, 26, 27, 24, 30, 28}, Slots<14>({{7, 1}})},
    {{1, 2, 27, 30, 28}, Slots<14>({{7, 1}, {11, 1}, {12, 1}})},
    {{1, 2, 26, 27, 30, 28}, Slots<14>({{7, 1}, {11, 1}})},
    {{1, 2, 27, 31, 30, 28}, Slots<14>({{11, 1}, {12, 1}})},
    {{1, 2, 26, 27, 31, 30, 28}, Slots<14>({{11, 1}})},
    {{1, 2, 24, 30, 28}, Slots<14>({{7, 1}, {12, 1}, {13, 1}})},
    {{1, 2, 26, 24, 30, 28}, Slots<14>({{7, 1}, {13, 1}})},
    {{1, 2, 24, 31, 30, 28}, Slots<14>({{12, 1}, {13, 1}})},
    {{1, 2, 26, 24, 31, 30, 28}, Slots<14>({{13, 1}})},
    {{1, 2, 31, 30, 28}, Slots<14>({{11, 1}, {12, 1}, {13, 1}})},
    {{1, 2, 26, 31, 30, 28}, Slots<14>({{11, 1}, {13, 1}})},
    {{1, 2, 26, 30, 28}, Slots<14>({{7, 1}, {11, 1}, {13, 1}})},
    {{1, 2, 30, 28}, Slots<14>({{7, 1}, {11, 1}, {12, 1}, {13, 1}})},
    {{1, 2, 27, 24, 30, 28}, Slots<14>({{7, 1}, {12, 1}})},
    {{1, 2, 27, 24, 31, 30, 28}, Slots<14>({{12, 1}})},
};
// JPN
constexpr FormattedStrategy kFormattedList27[] = {
    {{1, 2, 27, 26, 33, 24, 28}, Slots<14>({{8, 496}, {10, 2}})},
    {{9}, Slots<14>({{8, 14}, {10, 2}})},
    {{59}, Slots<14>({{0, 34}, {8, 14}, {10, 2}})},
};
// KAZ
constexpr FormattedStrategy kFormattedList28[] = {
    {{1, 2, 24, 31, 30, 28}, Slots<14>({})},
};
// KGZ
constexpr FormattedStrategy kFormattedList29[] = {
    {{28, 24, 31, 2, 1}, Slots<14>({})},
};
// KIR
constexpr FormattedStrategy kFormattedList30[] = {
    {{1, 2, 27, 24, 26, 28}, Slots<14>({})},
};
// KOR
constexpr FormattedStrategy kFormattedList31[] = {
    {{1, 2, 26, 24, 28}, Slots<14>({})},
    {{1, 4, 26, 24, 28}, Slots<14>({{0, 5}})},
    {{1, 24, 28}, Slots<14>({{0, 6}})},
    {{50, 30}, Slots<14>({{8, 14}})},
};
// MAC
constexpr FormattedStrategy kFormattedList32[] = {
    {{24, 2, 1, 28}, Slots<14>({})},
    {{1, 2, 24, 28}, Slots<14>({{8, 505}})},
};
// MEX
constexpr FormattedStrategy kFormattedList33[] = {
    {{1, 2, 40, 24, 28}, Slots<14>({})},
    {{1, 2, 41, 24, 28}, Slots<14>({{11, 1}})},
};
// MYS
constexpr FormattedStrategy kFormattedList34[] = {
    {{1, 2, 26, 24, 31, 28}, Slots<14>({})},
};
// NPL
constexpr FormattedStrategy kFormattedList35[] = {
    {{1, 2, 24, 29, 28}, Slots<14>({})},
};
// PHL
constexpr FormattedStrategy kFormattedList36[] = {
    {{1, 2, 19, 24, 28}, Slots<14>({})},
    {{1, 2, 24, 28}, Slots<14>({{6, 1}})},
};
// POL
constexpr FormattedStrategy kFormattedList37[] = {
    {{1, 2, 24, 28}, Slots<14>({})},
    {{1, 2, 26, 24, 28}, Slots<14>({{0, 8}})},
};
// RUS
constexpr FormattedStrategy kFormattedList38[] = {
    {{1, 2, 24, 32, 31, 30, 28}, Slots<14>({})},
    {{1, 2, 24, 30, 28}, Slots<14>({{7, 1}})},
    {{1, 2, 24, 30, 28}, Slots<14>({{5, 1}})},
};
// SLV
constexpr FormattedStrategy kFormattedList39[] = {
    {{1, 32, 2, 24, 31, 28}, Slots<14>({})},
};
// THA
constexpr FormattedStrategy kFormattedList40[] = {
    {{1, 2, 18, 24, 28}, Slots<14>({})},
};
// TWN
constexpr FormattedStrategy kFormattedList41[] = {
    {{1, 2, 26, 24, 28}, Slots<14>({{8, 505}})},
    {{12}, Slots<14>({{8, 14}})},
};
// UZB
constexpr FormattedStrategy kFormattedList42[] = {
    {{1, 2, 26, 24, 28, 30}, Slots<14>({})},
};
// VEN
constexpr FormattedStrategy kFormattedList43[] = {
    {{1, 2, 20, 24, 28}, Slots<14>({})},
};
// VNM
constexpr FormattedStrategy kFormattedList44[] = {
    {{1, 2, 22, 24, 28}, Slots<14>({})},
};
// SUN
constexpr FormattedStrategy kFormattedList45[] = {
    {{1, 2, 24, 32, 31, 30, 28}, Slots<14>({})},
    {{1, 2, 24, 30, 28}, Slots<14>({{5, 1}})},
};
// Built like the recipient table but grouped independently, so a country may share its recipient
// list with one set of countries and its formatted list with another. TLS, for instance, uses
// recipient list 1 together with DEU, but formatted list 5 together with JAM. Entry 68 holds 19,
// the list marked EST, and entry 73 holds 20, the list marked FRA. Moving a country to another
// list means changing its number here as well as the row comment above the lists.
constexpr std::uint8_t kFormattedListOfCountry[251] = {
    0, 0, 0, 0, 0, 13, 0, 0, 0, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 14, 9, 0, 0, 3, 0, 15, 16, 1, 1, 0, 0, 0, 0, 0, 17, 0, 0, 0, 0, 6, 0, 9,
    1, 4, 0, 0, 1, 0, 1, 2, 0, 0, 0, 3, 0, 18, 3, 0, 0, 0, 19, 0, 0, 1, 3, 20, 0,
    0, 1, 21, 0, 0, 3, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 22, 0, 1, 0, 0, 23, 0,
    24, 25, 26, 10, 4, 0, 0, 0, 5, 0, 27, 28, 4, 29, 1, 30, 0, 31, 10, 0, 0, 0, 0, 0, 0,
    1, 0, 1, 0, 0, 32, 0, 0, 0, 1, 0, 33, 0, 0, 1, 4, 0, 0, 0, 0, 0, 3, 0, 11, 0,
    34, 0, 0, 0, 0, 0, 5, 11, 6, 0, 1, 35, 0, 6, 8, 7, 5, 4, 5, 36, 0, 0, 37, 0, 2,
    7, 0, 2, 0, 0, 0, 1, 38, 0, 0, 0, 0, 0, 12, 3, 2, 0, 0, 39, 0, 0, 0, 2, 1, 0,
    0, 0, 4, 0, 1, 12, 1, 0, 40, 0, 6, 0, 5, 2, 1, 1, 0, 5, 41, 5, 0, 4, 0, 0, 0,
    42, 0, 0, 43, 7, 0, 44, 0, 0, 2, 0, 2, 3, 0, 2, 2, 0, 1, 0, 2, 2, 2, 0, 45, 0,
    2,
};
// Forty-six rows for the numbers 0 to 45; a number in the byte table without a row here would read
// past the end, and nothing checks this at run time. The counts range from 1 for most lists to 16
// for list 26, whose entries cover every combination of slots 7, 11, 12 and 13 being set or not.
// Step lists shorter than eighteen codes are filled up with 0, a code for which RunLineStep adds
// no line.
constexpr FormattedStrategyList kFormattedLists[] = {
    {kFormattedList0, std::size(kFormattedList0)},
    {kFormattedList1, std::size(kFormattedList1)},
    {kFormattedList2, std::size(kFormattedList2)},
    {kFormattedList3, std::size(kFormattedList3)},
    {kFormattedList4, std::size(kFormattedList4)},
    {kFormattedList5, std::size(kFormattedList5)},
    {kFormattedList6, std::size(kFormattedList6)},
    {kFormattedList7, std::size(kFormattedList7)},
    {kFormattedList8, std::size(kFormattedList8)},
    {kFormattedList9, std::size(kFormattedList9)},
    {kFormattedList10, std::size(kFormattedList10)},
    {kFormattedList11, std::size(kFormattedList11)},
    {kFormattedList12, std::size(kFormattedList12)},
    {kFormattedList13, std::size(kFormattedList13)},
    {kFormattedList14, std::size(kFormattedList14)},
    {kFormattedList15, std::size(kFormattedList15)},
    {kFormattedList16, std::size(kFormattedList16)},
    {kFormattedList17, std::size(kFormattedList17)},
    {kFormattedList18, std::size(kFormattedList18)},
    {kFormattedList19, std::size(kFormattedList19)},
    {kFormattedList20, std::size(kFormattedList20)},
    {kFormattedList21, std::size(kFormattedList21)},
    {kFormattedList22, std::size(kFormattedList22)},
    {kFormattedList23, std::size(kFormattedList23)},
    {kFormattedList24, std::size(kFormattedList24)},
    {kFormattedList25, std::size(kFormattedList25)},
    {kFormattedList26, std::size(kFormattedList26)},
    {kFormattedList27, std::size(kFormattedList27)},
    {kFormattedList28, std::size(kFormattedList28)},
    {kFormattedList29, std::size(kFormattedList29)},
    {kFormattedList30, std::size(kFormattedList30)},
    {kFormattedList31, std::size(kFormattedList31)},
    {kFormattedList32, std::size(kFormattedList32)},
    {kFormattedList33, std::size(kFormattedList33)},
    {kFormattedList34, std::size(kFormattedList34)},
    {kFormattedList35, std::size(kFormattedList35)},
    {kFormattedList36, std::size(kFormattedList36)},
    {kFormattedList37, std::size(kFormattedList37)},
    {kFormattedList38, std::size(kFormattedList38)},
    {kFormattedList39, std::size(kFormattedList39)},
    {kFormattedList40, std::size(kFormattedList40)},
    {kFormattedList41, std::size(kFormattedList41)},
    {kFormattedList42, std::size(kFormattedList42)},
    {kFormattedList43, std::size(kFormattedList43)},
    {kFormattedList44, std::size(kFormattedList44)},
    {kFormattedList45, std::size(kFormattedList45)},
};
// Stands in for indexes above kMaxCountryIndex in both lookups. It must itself lie within 1 to
// kMaxCountryIndex, since it is used as a table index without another check. The lists marked DEU
// are recipient list 1 with four entries and formatted list 2 with three.
constexpr std::int32_t kDefaultCountry = Country::kDEU;

}  // namespace

// Normalises the index first and then makes both table reads, so neither can leave its table. The
// result is a small pointer-and-count pair returned by value; the entries it points to are shared
// constants that the caller must not free.
RecipientStrategyList RecipientStrategiesOf(std::int32_t country) noexcept {
  // Zero and negative values mean no list rather than the default one. The pointer is null in this
  // case, so a caller has to look at count before it reads entries. This test also keeps a
  // negative number from being used as an index.
  if (country <= 0) return {nullptr, 0};
  // An index that is too large is replaced, not refused: 251 and 1000 both get the default
  // country's list, while 250 is still looked up as itself.
  if (country > kMaxCountryIndex) country = kDefaultCountry;
  // Both hops in one expression. Country 38, for example, reads list number 5 and returns
  // kRecipientList5 with a count of 1.
  return kRecipientLists[kRecipientListOfCountry[country]];
}

// The same steps as RecipientStrategiesOf over the formatted tables. The range handling of the two
// functions should be changed together, because otherwise one country index could get recipient
// strategies of one country and formatted strategies of another.
FormattedStrategyList FormattedStrategiesOf(std::int32_t country) noexcept {
  // An empty list again, with a null pointer; the general list 0 is reserved for valid indexes
  // that have no list of their own.
  if (country <= 0) return {nullptr, 0};
  if (country > kMaxCountryIndex) country = kDefaultCountry;
  // Country 73 reads 20 and gets the two entries of kFormattedList20, while country 250 reads 2
  // and gets the three entries of kFormattedList2.
  return kFormattedLists[kFormattedListOfCountry[country]];
}

}  // namespace QV
