// The Australian and New Zealand word tables and the two delivery-word
// tests of CountryProcessorAUS.

#include "processors/countries/aus/AusDeliveryWords.h"

#include "processors/countries/aus/CountryProcessorAUS.h"
#include "processors/terms/TermBase.h"

namespace QV {

// Decides whether two postal delivery words name the same service, and finds unit and level
// designators by row. CompareDeliveryWords tests plain equality first, then walks
// s_akusDeliveryGroups and asks IsDeliveryWordInRange whether input and reference both lie in one
// group's slice of this table. The groups address words by position, so inserting, removing or
// moving a word here means adjusting the groups with it. The unit and level lookups share one
// linear search.
const char* const s_akusDeliveryWords[kAusDeliveryWordCount] = {
    "PO BOX",
    "P O BOX",
    "POST OFFICE BOX",
    "GPO BOX",
    "GENERAL POST OFFICE BOX",
    "RD",
    "R D",
    "R. D.",
    "R.D.",
    "CARE PO",
    "CARE OF POST OFFICE",
    "COMMUNITY MAIL AGENT",
    "CMA",
    "COMMUNITY MAIL BOX",
    "COMMUNITY MAIL BAG",
    "CMB",
    "PRIVATE BAG",
    "LOCKED BAG",
    "POSTE RESTANTE",
    "PR",
    "GENERAL DELIVERY",
    "GD",
    "COMMUNITY POSTAL AGENT",
    "CPA",
    "ROADSIDE MAIL SERVICE",
    "RMS",
    "ROADSIDE DELIVERY",
    "RSD",
    "MAIL SERVICE",
    "MS",
    "ROADSIDE MAIL BOX",
    "ROADSIDE MAIL BAG",
    "RMB",
};

// Words with the same code are synonyms: "SE", "STE" and "SUITE" all carry "1". Codes are numbered
// per table, so "1" here has nothing to do with "1" among the level words.
const AusSynonymWord s_akusUnitWords[kAusUnitWordCount] = {
    {"SE", "1"},         {"STE", "1"},       {"SUITE", "1"},       {"U", "2"},
    {"UNIT", "2"},       {"APARTMENT", "3"}, {"APT", "3"},         {"COTTAGE", "4"},
    {"CTGE", "4"},       {"DUPLEX", "5"},    {"DUP", "5"},         {"FACTORY", "6"},
    {"FY", "6"},         {"HOUSE", "7"},     {"HSE", "7"},         {"KIOSK", "8"},
    {"KSK", "8"},        {"MAISONETTE", "9"}, {"MSNT", "9"},       {"MARINE BERTH", "10"},
    {"MB", "10"},        {"OFFICE", "11"},   {"OFF", "11"},        {"PENTHOUSE", "12"},
    {"PTHS", "12"},      {"REAR", "13"},     {"RM", "14"},         {"ROOM", "14"},
    {"SHED", "15"},      {"SHOP", "16"},     {"SITE", "17"},       {"SL", "18"},
    {"STUDIO", "19"},    {"STU", "20"},      {"TOWNHOUSE", "21"},  {"TNHS", "21"},
    {"VILLA", "22"},     {"VLLA", "22"},     {"WARD", "23"},       {"WAREHOUSE", "24"},
    {"WE", "24"},
};

// "LEVEL" and "FLOOR" carry different codes, 1 and 2, so they do not count as synonyms of each
// other.
const AusSynonymWord s_akusLevelWords[kAusLevelWordCount] = {
    {"L", "1"},
    {"LVL", "1"},
    {"LEVEL", "1"},
    {"FLOOR", "2"},
    {"FL", "2"},
    {"G", "3"},
    {"GROUND FLOOR", "3"},
    {"LG", "4"},
    {"LOWER GROUND", "4"},
    {"LOWER GROUND FL", "4"},
    {"LOWER GROUND FLOOR", "4"},
    {"UG", "5"},
    {"UPPER GROUND", "5"},
    {"UPPER GROUND FL", "5"},
    {"UPPER GROUND FLOOR", "5"},
    {"B", "6"},
    {"BASEMENT", "6"},
    {"M", "7"},
    {"MEZZANINE LEVEL", "7"},
    {"MEZZANINE", "7"},
};

// A group with only two words repeats one of them to fill the three cells.
const AusWordPattern s_akusUnitLevelPatterns[kAusUnitLevelPatternCount] = {
    {{"L", "LEVEL", "LVL"}, "LEVEL^LVL|L^"},
    {{"SHOP", "SHP", "SHP"}, "SHOP^SHP^"},
    {{"SE", "STE", "SUITE"}, "SUITE^SE|STE^"},
    {{"G", "GROUND FL", "GROUND FLOOR"}, "GROUND FLOOR^G~$^"},
    {{"LG", "LOWER GROUND FL", "LOWER GROUND FLOOR"}, "LOWER GROUND FLOOR^L~G~$^"},
    {{"UG", "UG", "UPPER GROUND FLOOR"}, "UPPER GROUND FLOOR^U~G~$^"},
    {{"MB", "MB", "MARINE BERTH"}, "MARINE BERTH^M~B^"},
};

// The slices follow each other without gap or overlap: the second starts at 5 and holds 4 words,
// so the third starts at 9. A word therefore belongs to one group at most.
const AusDeliveryGroup s_akusDeliveryGroups[kAusDeliveryGroupCount] = {
    {0, 5, 4},   // box
    {5, 4, 1},   // rural delivery
    {9, 2, 1},   // care of post office
    {11, 2, 1},  // community mail agent
    {13, 3, 1},  // community mail bag
    {16, 1, 4},  // private bag
    {17, 1, 4},  // locked bag
    {18, 2, 3},  // poste restante
    {20, 2, 3},  // general delivery
    {22, 2, 4},  // community postal agent
    {24, 2, 4},  // roadside mail service
    {26, 2, 4},  // roadside delivery
    {28, 2, 4},  // mail service
    {30, 3, 4},  // roadside mail bag
};

namespace {

std::int32_t FindSynonymWord(const AusSynonymWord* table, std::uint32_t count,
                             const UniString& word) {
  if (word.IsEmpty()) return -1;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (word.EqualsAscii(table[i].word)) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace

// Gives the row, not the synonym code: "SUITE" yields 2 while its code is "1". Compare the codes
// of two rows, not the rows, to test for synonyms.
std::int32_t FindAusUnitWord(const UniString& word) {
  return FindSynonymWord(s_akusUnitWords, kAusUnitWordCount, word);
}

std::int32_t FindAusLevelWord(const UniString& word) {
  return FindSynonymWord(s_akusLevelWords, kAusLevelWordCount, word);
}

bool CountryProcessorAUS::IsDeliveryWordInRange(const UniString& word, std::uint32_t first,
                                                std::uint32_t count) {
  if (word.IsEmpty()) return false;
  // The sum is taken in 64 bits so that a large first plus count cannot wrap; the loop's second
  // bound keeps it inside the table.
  const std::uint64_t end = std::uint64_t{first} + count;
  for (std::uint64_t i = first; i < end && i < kAusDeliveryWordCount; ++i) {
    if (word.EqualsAscii(s_akusDeliveryWords[i])) return true;
  }
  return false;
}

// The result depends on the argument order, because a mismatch takes its code from the input's
// group. Input "PO BOX" against "GPO BOX" gives 2 and against "RD" gives 4, but input "RD" against
// "PO BOX" gives 1.
std::int32_t CountryProcessorAUS::CompareDeliveryWords(const UniString& input,
                                                       const UniString& reference) {
  if (reference.IsEmpty()) return 1;
  // Equal words outside the table also give 2, since this test comes before the groups.
  if (SameUnits(input, reference)) return 2;
  for (const AusDeliveryGroup& group : s_akusDeliveryGroups) {
    if (!IsDeliveryWordInRange(input, group.first, group.count)) continue;
    return IsDeliveryWordInRange(reference, group.first, group.count) ? 2 : group.mismatch;
  }
  return 1;
}

}  // namespace QV
