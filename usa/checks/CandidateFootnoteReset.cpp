// The starting footnotes of a request's candidate.
#include "usa/checks/CandidateFootnoteReset.h"

#include "usa/CassProcessor.h"

namespace QV {

namespace {

constexpr std::int32_t kUniqueZipOutcome = 192;
constexpr int kFlagRuralRoute = 2;
constexpr int kFlagHighwayContract = 3;
constexpr int kFlagPoBox = 5;

}  // namespace

// Later rules overwrite what earlier ones wrote into the candidate, so the order of the blocks
// decides which footnote remains.
void SetCandidateCodes(CassProcessor& p, bool apply, std::uint64_t index) {
  if (!apply) return;
  CassCandidate& c = *p.Candidates[index];
  c.DpvFootnote1.SetCString("A1");
  c.DpvFootnote2.Set(ByteString());
  c.DpvFootnote3.Set(ByteString());
  c.DpvCmra = c.DpvPbsa = c.DpvDoorNotAccessible = c.DpvNoStat = c.Dsf2Vacant = c.Dsf2NoStats =
      -1;
  c.DpvConfirmation = 0;
  // Leaving at once keeps the missing-number rules below from replacing U1 with M1 or P1.
  if (p.StepCode == kUniqueZipOutcome) {
    c.DpvFootnote1.SetCString("AA");
    c.DpvFootnote2.SetCString("U1");
    c.DpvConfirmation = 4;
    return;
  }
  if (p.StepCode == 158 || p.StepCode == 159) {
    c.DpvFootnote2.SetCString("M1");
    return;
  }
  if (!p.Parsed.PrimaryNumber.IsEmpty()) return;
  const ByteString& name = p.Parsed.Parts.StreetName.Get();
  // The offset of the first blank decides: "CR 12" has it at 2 and keeps an empty second footnote,
  // while "MAIN ST" has it at 4 and gets M1.
  if (!name.IsEmpty()) {
    // A street of a two-character first word ("CR 12") needs no number.
    if (name.FindChar(' ') != 2) c.DpvFootnote2.SetCString("M1");
    return;
  }
  if (p.RunFlags[kFlagRuralRoute] == 0 && p.RunFlags[kFlagHighwayContract] == 0 &&
      p.RunFlags[kFlagPoBox] == 0) {
    return;
  }
  // Reached without a primary number or street name but with one of the three flags set, so a box
  // number is what the input still lacks.
  if (p.Parsed.DualBoxNumber.IsEmpty()) c.DpvFootnote2.SetCString("P1");
}

}  // namespace QV
