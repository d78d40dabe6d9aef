/*
 * Copies layout records into candidate rows and later prunes those rows. The Apply functions write
 * expected hints and zones for each line kind, two further functions replace a formatted layout
 * with the one for one line fewer, and the Prune functions trim the result using the input's found
 * hints. Pruning has to follow the layout, since writing a layout overwrites both rows. Line
 * groups count a leading entry, while the locality line list does not, so the limits differ
 * between them.
 */
#include "parse/LineLayoutSteps.h"

#include <algorithm>

#include "parse/LineLayout.h"
#include "parse/ParseWorkspace.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Writes lines lineCount..1 and clears slot 0 of the candidate that
// `candidate()` yields (called before every store, so an empty result set
// gets its candidate 0 only when something is written).
template <typename GetCandidate>
void WriteLines(GetCandidate candidate, const LineLayoutRecord* record, std::uint64_t lineCount,
                bool anyHint) {
  for (std::uint64_t k = lineCount; k >= 1; --k) {
    // Record entries start at 0 and candidate rows at 1. With anyHint the record is not touched
    // and may be null; 7 sets all three zones.
    const LineLayoutEntry e =
        anyHint ? LineLayoutEntry{7, kAnyLineHintsChina} : record->entries[k - 1];
    candidate().ExpectedHints[k] = e.expectedHints;
    candidate().Zones[k] = e.zones;
  }
  // Slot 0 is cleared even when there are no lines, and the all-lines hint word goes with it.
  candidate().ExpectedHints[0] = 0;
  candidate().HintRecords[0][0] = 0;
  candidate().Zones[0] = 0;
}

// The line count of a line group: its entries less the leading one.
std::uint64_t GroupLines(const LineGroup& g) { return g.Lines.Count() == 0 ? 0 : g.Lines.Count() - 1; }

std::int32_t ApplyGroup(ParseWorkspace& ws, LineGroup& g, const LineLayoutGroup& tables,
                        const LineLayoutSettings& s, std::uint64_t maxLines, bool capLines,
                        bool chinaTakesAny) {
  // Only a missing table gives 0. Too many lines or a country without a record gives 1 with
  // nothing written.
  const LineLayoutTable* table = ChooseLineLayoutTable(tables, s.effectiveMode, s.optimizationLevel);
  if (table == nullptr) return 0;
  std::uint64_t lines = GroupLines(g);
  // With capping, 12 formatted lines use the 10-line record and rows 11 and 12 stay as they were.
  // Without it, a list of 7 recipient lines gets no layout at all.
  if (capLines) lines = std::min(lines, maxLines);
  if (lines > maxLines) return 1;
  const bool china = chinaTakesAny && ws.CountryIndex == Country::kCHN;
  const LineLayoutRecord* record = LookupLineLayout(*table, ws.CountryIndex, lines);
  if (record == nullptr && !china) return 1;  // a country outside the tables
  WriteLines([&g]() -> ParseCandidate& { return g.FirstCandidate(); }, record, lines, china);
  return 1;
}

void PruneGroup(ParseWorkspace& ws, LineGroup& g, std::uint32_t kind, std::uint64_t firstLine,
                std::int32_t formatType) {
  ParseCandidate& c = g.FirstCandidate();
  // Hints and zones are passed by reference, so the candidate's rows change in place.
  for (std::uint64_t k = firstLine; k >= 1; --k)
    PruneLineZones(kind, ws.Input.FoundHints, c.ExpectedHints[k], c.Zones[k], formatType);
}

}  // namespace

std::int32_t ApplyRecipientLineLayout(ParseWorkspace& ws, const LineLayoutSettings& s) {
  // The last argument is false, so CHN recipient lines use the tables, unlike its delivery and
  // formatted lines.
  return ApplyGroup(ws, ws.RecipientLines, kRecipientLayouts, s, kMaxLayoutLines, false, false);
}

std::int32_t ApplyDeliveryLineLayout(ParseWorkspace& ws, const LineLayoutSettings& s) {
  return ApplyGroup(ws, ws.DeliveryLines, kDeliveryLayouts, s, kMaxLayoutLines, false, true);
}

std::int32_t ApplyFormattedLineLayout(ParseWorkspace& ws, const LineLayoutSettings& s) {
  return ApplyGroup(ws, ws.FormattedLines, kFormattedLayouts, s, kMaxFormattedLayoutLines, true,
                    true);
}

std::int32_t LayOutLinesBeforeCountryLine(ParseWorkspace& ws, const LineLayoutSettings& s) {
  const LineLayoutTable* table = ChooseLineLayoutTable(kFormattedLayouts, s.effectiveMode,
                                                       s.optimizationLevel);
  const std::uint64_t lines = GroupLines(ws.FormattedLines);
  // At least two lines are needed for entries[lines - 2] to exist. CHN is left out because its
  // formatted lines do not come from the records.
  if (table == nullptr || lines < 2 || lines > kMaxFormattedLayoutLines ||
      ws.CountryIndex == Country::kCHN) {
    return 0;
  }
  const LineLayoutRecord* record = LookupLineLayout(*table, ws.CountryIndex, lines);
  const LineLayoutRecord* shorter = LookupLineLayout(*table, ws.CountryIndex, lines - 1);
  if (record == nullptr || shorter == nullptr) return 0;
  const LineLayoutEntry& before = record->entries[lines - 2];
  const LineLayoutEntry& country = record->entries[lines - 1];
  if ((before.zones & kLocalityZone) != 0 || (country.expectedHints & C_CO) == 0) return 0;
  LineGroup& g = ws.FormattedLines;
  WriteLines([&g]() -> ParseCandidate& { return g.FirstCandidate(); }, shorter, lines - 1, false);
  return 1;
}

std::int32_t LayOutLinesAbovePostalCodeLine(ParseWorkspace& ws, const LineLayoutSettings& s) {
  const LineLayoutTable* table = ChooseLineLayoutTable(kFormattedLayouts, s.effectiveMode,
                                                       s.optimizationLevel);
  const std::uint64_t lines = GroupLines(ws.FormattedLines);
  if (table == nullptr || lines < 3 || lines > kMaxFormattedLayoutLines ||
      ws.CountryIndex == Country::kCHN) {
    return 0;
  }
  const LineLayoutRecord* record = LookupLineLayout(*table, ws.CountryIndex, lines);
  const LineLayoutRecord* shorter = LookupLineLayout(*table, ws.CountryIndex, lines - 1);
  if (record == nullptr || shorter == nullptr) return 0;
  const LineLayoutEntry& locality = record->entries[lines - 3];
  const LineLayoutEntry& before = shorter->entries[lines - 3];
  if ((locality.expectedHints & C_LO1) != 0 || (before.expectedHints & C_LO1) == 0) return 0;
  LineGroup& g = ws.FormattedLines;
  WriteLines([&g]() -> ParseCandidate& { return g.FirstCandidate(); }, shorter, lines - 1, false);
  return 1;
}

std::int32_t ApplyLocalityLineLayout(ParseWorkspace& ws, const LineLayoutSettings& s) {
  const LineLayoutTable* table = ChooseLineLayoutTable(kLocalityLayouts, s.effectiveMode,
                                                       s.optimizationLevel);
  if (table == nullptr) return 0;
  // This list has no leading entry, so its count is the number of lines, and the rows belong to
  // the input's own candidate.
  const std::uint64_t lines = ws.Input.LocalityLineList.Count();
  if (lines > kMaxLayoutLines) return 1;
  const LineLayoutRecord* record = LookupLineLayout(*table, ws.CountryIndex, lines);
  if (record == nullptr) return 1;
  WriteLines([&ws]() -> ParseCandidate& { return ws.Input.Candidate; }, record, lines, false);
  return 1;
}

std::int32_t PruneRecipientLineZones(ParseWorkspace& ws, const LineLayoutSettings& s) {
  const std::uint64_t n = ws.RecipientLines.Lines.Count();
  // n includes the leading entry, so 7 means six lines, the most that a recipient layout covers.
  // Longer lists received no layout and are skipped.
  if (n > 1 && n <= 7) PruneGroup(ws, ws.RecipientLines, LINE_RECIPIENT, n - 1, s.formatType);
  return 1;
}

std::int32_t PruneDeliveryLineZones(ParseWorkspace& ws, const LineLayoutSettings& s) {
  const std::uint64_t n = ws.DeliveryLines.Lines.Count();
  if (n > 1 && n <= 7) PruneGroup(ws, ws.DeliveryLines, LINE_DELIVERY, n - 1, s.formatType);
  return 1;
}

std::int32_t PruneLocalityLineZones(ParseWorkspace& ws, const LineLayoutSettings& s) {
  const std::uint64_t n = ws.Input.LocalityLineList.Count();
  // Compared with the limit directly, as there is no leading entry to subtract.
  if (n == 0 || n > kMaxLayoutLines) return 1;
  ParseCandidate& c = ws.Input.Candidate;
  for (std::uint64_t k = n; k >= 1; --k)
    PruneLineZones(LINE_LOCALITY, ws.Input.FoundHints, c.ExpectedHints[k], c.Zones[k],
                   s.formatType);
  return 1;
}

std::int32_t PruneFormattedLineZones(ParseWorkspace& ws, const LineLayoutSettings& s) {
  const std::uint64_t n = ws.FormattedLines.Lines.Count();
  if (n > 1)
    PruneGroup(ws, ws.FormattedLines, LINE_FORMATTED,
               std::min<std::uint64_t>(n - 1, kMaxFormattedLayoutLines), s.formatType);
  return 1;
}

}  // namespace QV
