// Commas between a street word and a following landmark word, and after
// company and institution words.

#include <iterator>
#include <cstdio>

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"

namespace QV {

namespace {

const char* const kGuardWords[] = {"NEAR ", "BEHIND", "OPPOSITE", "OFF", "OPP ", "NEXT", "OPP."};
const char* const kStreetWordsUpper[] = {"ROAD", "RD", "STREET", "ST", "MARG"};
const char* const kStreetWordsTitle[] = {"Road", "Rd", "Street", "St", "Marg"};
const char* const kLandmarkWordsUpper[] = {"NEAR", "BEHIND", "OPPOSITE", "OPP", "OFF"};
const char* const kLandmarkWordsTitle[] = {"Near", "Behind", "Opposite", "Opp", "Off"};
// Each row pairs a search text with its replacement. These rows run whether or not a blocker word
// is present.
const char* const kCompanyWordsAlways[][2] = {
    {" LTD", " LTD,"}, {" LIMITED", " LIMITED,"}, {" SERVICES", " SERVICES,"}};
const char* const kCompanyBlockers[] = {" RD",  " ROAD", "MARG",   " STREET",
                                        " LANE", " ST ",  " WALI", " GALI"};
// These rows run just when the line has no " OF " and no blocker, so "BANK OF INDIA" and "BANK
// ROAD" get no comma after BANK from this table.
const char* const kCompanyWordsUnblocked[][2] = {{" BANK", " BANK,"},
                                                 {" HOSPITAL", " HOSPITAL,"},
                                                 {" COMPANY", " COMPANY,"},
                                                 {" SCHOOL", " SCHOOL,"},
                                                 {" CORP ", " CORP, "}};

// " ROAD NEAR " -> " ROAD, NEAR " for every street and landmark word (no
// trailing blank after "OFF").
void ApplyStreetLandmarkPairs(UniString& line, const char* const* streets,
                              const char* const* landmarks) {
  // Both bounds are fixed at 5, so the street and landmark tables must keep five entries each.
  for (std::size_t s = 0; s < 5; ++s) {
    for (std::size_t l = 0; l < 5; ++l) {
      // Index 4 is "OFF" or "Off" in both landmark tables. Reordering a table would give the
      // missing trailing blank to another word.
      const char* trail = l == 4 ? "" : " ";
      // The longest key, " STREET OPPOSITE ", has 17 characters and its replacement 18, so both
      // fit with their terminator. A longer table word must still fit in 32.
      char key[32];
      char replacement[32];
      std::snprintf(key, sizeof key, " %s %s%s", streets[s], landmarks[l], trail);
      std::snprintf(replacement, sizeof replacement, " %s, %s%s", streets[s], landmarks[l],
                    trail);
      ReplaceAscii(line, key, replacement);
    }
  }
}

void ApplyLandmarkList(UniString& line, bool withTitleOppDot) {
  ReplaceAscii(line, " NEXT", ", NEXT");
  ReplaceAscii(line, " Next", ", Next");
  ReplaceAscii(line, " next", ", next");
  // The dot has to go before the pairs run, because their keys hold "OPP" followed by a blank: "
  // ROAD OPP. BANK" becomes " ROAD OPP BANK" and then " ROAD, OPP BANK".
  ReplaceAscii(line, " OPP. ", " OPP ");
  if (withTitleOppDot) ReplaceAscii(line, " Opp. ", " Opp ");
  ApplyStreetLandmarkPairs(line, kStreetWordsUpper, kLandmarkWordsUpper);
  ApplyStreetLandmarkPairs(line, kStreetWordsTitle, kLandmarkWordsTitle);
}

}  // namespace

void FreeformPreparation::InsertLandmarkCommas(UniString& line) {
  if (line.IsEmpty()) return;
  // The upper-case copy serves the guard test alone; the edits go to the line in its own case.
  UniString upper(m_pAllocator, line);
  UpperIfLower(upper);
  // This stands before the guard, so semicolons turn into commas even in a line without a landmark
  // word.
  ReplaceAscii(line, ";", ",");
  if (!ContainsAny(upper, kGuardWords, std::size(kGuardWords))) return;
  ApplyLandmarkList(line, true);
}

void FreeformPreparation::InsertLandmarkCommasUnchecked(UniString& line) {
  if (line.IsEmpty()) return;
  ApplyLandmarkList(line, false);
}

void FreeformPreparation::AddCompanyWordCommas(UniString& line) {
  if (line.IsEmpty()) return;
  const bool lower = (line.GetClassFlags() & CC_LOWER) != 0;
  UpperIfLower(line);
  for (const auto& row : kCompanyWordsAlways) ReplaceAscii(line, row[0], row[1]);
  if (!Contains(line, " OF ") &&
      !ContainsAny(line, kCompanyBlockers, std::size(kCompanyBlockers))) {
    for (const auto& row : kCompanyWordsUnblocked) ReplaceAscii(line, row[0], row[1]);
  }
  // Lower-case input comes back capitalised, not in its former spelling, because the replacements
  // needed upper case. Input without lower case stays upper case.
  if (lower) line.Capitalize();
}

}  // namespace QV
