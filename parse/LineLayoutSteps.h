// LineLayoutSteps: the steps that record, before the rule passes, what each
// input line of a parse is expected to hold, and trim those expectations
// after the passes.
//
// Each set-up step writes the expected hints and zones of lines 1 to L of
// its kind into candidate 0 of the kind's result set (for country-specific
// locality lines, the input result's candidate) from the layout table chosen
// by the process mode and optimisation level, and clears slot 0:
//
//     LineLayoutSettings s{parameters.ModeUsed, parameters.OptimizationLevel,
//                          input.FormatType};
//     ApplyRecipientLineLayout(ws, s);  ApplyDeliveryLineLayout(ws, s);
//     ApplyLocalityLineLayout(ws, s);   ApplyFormattedLineLayout(ws, s);
//     ... rule passes ...
//     PruneRecipientLineZones(ws, s);  ...  PruneFormattedLineZones(ws, s);
//
// A set-up step returns 0 (writing nothing) when the optimisation level is
// none of 0, 1, 2 outside the certified mode, else 1; more lines than the
// tables cover (six; formatted lines are laid out as ten) write nothing.
// The prune steps always return 1. One parse, one thread.
#ifndef QV_PARSE_LINELAYOUTSTEPS_H
#define QV_PARSE_LINELAYOUTSTEPS_H

#include <cstdint>

namespace QV {

class ParseWorkspace;

struct LineLayoutSettings {
  std::int32_t effectiveMode = 1;      // the mode the call runs; 0 CERTIFIED
  std::int32_t optimizationLevel = 0;  // 0 STANDARD, 1 WIDE, 2 NARROW
  std::int32_t formatType = 4;         // of the Input element; 4 ALL
};

std::int32_t ApplyRecipientLineLayout(ParseWorkspace& ws, const LineLayoutSettings& s);
std::int32_t ApplyDeliveryLineLayout(ParseWorkspace& ws, const LineLayoutSettings& s);
std::int32_t ApplyLocalityLineLayout(ParseWorkspace& ws, const LineLayoutSettings& s);
std::int32_t ApplyFormattedLineLayout(ParseWorkspace& ws, const LineLayoutSettings& s);

// Called once the last formatted line is known to name only the country: when
// the layout of the formatted lines gives the line before it no place in the
// locality zone while it lets the country line hold the country (FRA and IRL
// lay out a two-line address as a delivery line and a last line), lines 1 to
// L-1 are laid out afresh as an address of L-1 lines, since the line before
// the country line is then the address's last line. The country line keeps
// its entry. Returns 1 when the lines were laid out afresh, else 0 (nothing
// written: fewer than two lines, more than ten, CHN, or a layout that
// already lets that line hold the last line).
std::int32_t LayOutLinesBeforeCountryLine(ParseWorkspace& ws, const LineLayoutSettings& s);

// Called once the last two formatted lines are known to hold a province
// alone and a postal code alone (a last line written across two lines,
// "SYDNEY" / "NSW" / "2000"): when the layout of the formatted lines gives
// the line above them no locality while the layout of one line fewer does,
// lines 1 to L-1 are laid out afresh as an address of L-1 lines, the
// province line taking the last line's entry. The postal-code line keeps
// its entry. Returns 1 when the lines were laid out afresh, else 0 (nothing
// written: fewer than three lines, more than ten, CHN, or a layout that
// already lets that line hold the locality).
std::int32_t LayOutLinesAbovePostalCodeLine(ParseWorkspace& ws, const LineLayoutSettings& s);

std::int32_t PruneRecipientLineZones(ParseWorkspace& ws, const LineLayoutSettings& s);
std::int32_t PruneDeliveryLineZones(ParseWorkspace& ws, const LineLayoutSettings& s);
std::int32_t PruneLocalityLineZones(ParseWorkspace& ws, const LineLayoutSettings& s);
std::int32_t PruneFormattedLineZones(ParseWorkspace& ws, const LineLayoutSettings& s);

}  // namespace QV

#endif  // QV_PARSE_LINELAYOUTSTEPS_H
