// CassProcessor::Run and RunCassInResultRegion: the CASS run of one US
// request, from the parsed lines to the outcome code of the working
// candidate, with its retries on a changed input.
#include "base/MemoryRegion.h"
#include "refdata/ContextCache.h"
#include "usa/CassProcessor.h"
#include "usa/CassSteps.h"
#include "usa/DeliveryPoint.h"
#include "usa/UsLineParser.h"
#include "usa/UsLookupContext.h"
#include "usa/checks/CassRetries.h"
#include "usa/checks/ConversionLookup.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

using namespace MatcherText;

// Drives one US address request as a chain of numbered steps: parse the lines, search and evaluate
// candidates, then choose among defaults, conversion and retries until an outcome code is
// dispatched. Every pass has a matcher of its own, while the processor carries input, candidates,
// flags and retry counts from pass to pass. A retry edits the input lines, resets both and runs
// the whole chain again on the same processor, with a depth count to stop the recursion. The outer
// entry point also sets up the memory region the matcher works in.
constexpr std::uint64_t kKeptBytes = 10485760;  // 10 MiB stay with the allocator


// Where the run goes next.
enum class Next { kEnd, kStep9, kStep10, kStep11, kStep12, kStep13, kStep14, kStep15, kStep16,
                  kStep17, kStep18, kStep15Point4 };

// One pass over a processor it does not own. The working candidate is the processor's first one,
// so that list must not be empty when a step runs.
class Run {
 public:
  Run(ZBRL::Allocator* allocator, ZBRL::Allocator* region, const DatabaseManager* manager,
      ContextCache* cache, const EmbeddedTables* const* tables, CassProcessor& p, bool merge,
      CassMatcher* outer)
      : m_allocator(allocator), m_region(region), m_manager(manager), m_cache(cache),
        m_tables(tables), p(p), m_merge(merge), m_outer(outer),
        m(allocator, region, manager, cache != nullptr ? cache->ForReads() : nullptr, cache) {
    m_context.Init(allocator, tables);
    // The context keeps the address of this object's matcher, so a Run must stay where it was
    // built; a copy would still point at the old matcher.
    m_context.cityOwner = &m;
    m_context.cityListed = [](const void* owner, const ByteString& city) {
      return static_cast<const CassMatcher*>(owner)->ListsCity(city);
    };
  }

  void Go();

 private:
  CassCandidate& W() { return *p.Candidates[0]; }
  // With ResultCount 3 and five candidates this is index 2. A count of zero or beyond the list
  // falls back to the first candidate.
  CassCandidate& LastResult() {
    return *p.Candidates[p.ResultCount > 0 && p.ResultCount <= p.Candidates.Count()
                             ? p.ResultCount - 1
                             : 0];
  }
  void Dispatch(std::int32_t code) { DispatchCassStep(m_tables, p, 0, code); }
  // Completes state and province from the ZIP-and-city record. A province already present skips
  // the lookup, and code 1 is dispatched only when the state went from empty to filled.
  void TailT() {
    if (!Empty(W().SecondProvince.Get())) return;
    const bool stateWasEmpty = Empty(W().State.Get());
    m.FillStateFromZipCity(p);
    if (stateWasEmpty && !Empty(W().State.Get())) Dispatch(1);
  }
  // Builds the barcode only when no earlier step has left a delivery point.
  void TailB() {
    if (!Empty(W().DeliveryPoint.Get())) return;
    ByteString scratch(m_allocator);
    BuildDeliveryPointBarcode(p, scratch);
  }
  void LookupRdi(CassCandidate& c) { m.CheckBuiltInTableA(p, c); }
  void LookupElot(CassCandidate& c) { m.CheckBuiltInTableB(p, c); }
  // A re-entry on the same processor.
  void Again() {
    // Matcher and working state are cleared before the nested pass, which leaves its result in the
    // processor. Callers must therefore fetch the working candidate again and copy beforehand any
    // text they still need.
    m.Reset();
    p.ResetWorkingState();
    CassProcessor::Run(m_allocator, m_region, m_manager, m_cache, m_tables, p, false, nullptr);
  }
  bool Search(bool firstPass) { return m.SearchByZipAndCity(p, firstPass ? 1 : 0); }
  bool Evaluate(bool firstPass) { return m.ChooseFinalCandidate(p, firstPass); }

  Next Step8(bool found);
  Next Step11();
  Next Step12();
  Next Step15();
  Next Step15Point4();
  Next Step16();
  Next Step17();
  void Step18();

  ZBRL::Allocator* m_allocator;
  ZBRL::Allocator* m_region;
  const DatabaseManager* m_manager;
  ContextCache* m_cache;
  const EmbeddedTables* const* m_tables;
  CassProcessor& p;
  bool m_merge;
  CassMatcher* m_outer;
  UsLookupContext m_context;
  CassMatcher m;
  bool m_found = false;
};

// Handles the requests that end early, in a fixed order, and then runs the step loop. Locality
// requests come before the test for a delivery line because they can do without one.
void Run::Go() {
  p.StepCode = 0;
  ParseUsAddressLines(m_context, p);
  const std::uint32_t d = p.RunDepth;
  // Without general delivery, passes at depth 0 and 1 run and a third ends here with code 90. With
  // general delivery only the outermost pass runs.
  if ((p.RunFlags[kRunHasGeneralDelivery] != 0 && d != 0) ||
      (p.RunFlags[kRunHasGeneralDelivery] == 0 && d > 1)) {
    Dispatch(90);
    TailT();
    return;
  }
  p.RunDepth = d + 1;
  bool localityPath = p.CertifiedMode == 0 && p.LocalityLevelScope != 0;
  if (localityPath) {
    if (Empty(p.Parsed.City)) {
      if (Empty(p.Parsed.Zip)) {
        Dispatch(185);
        return;
      }
    } else if (Empty(p.Parsed.State) && Empty(p.Parsed.Zip)) {
      // A city with neither state nor ZIP is too little for the locality search, so the request
      // goes the normal way.
      localityPath = false;
    }
  }
  if (localityPath) {
    bool ok = Search(true) && Evaluate(true);
    if (!ok) ok = Search(false) && Evaluate(false);
    if (!ok) {
      // When both searches fail, the locality is searched as if general delivery had been asked
      // for. Text and flag are taken back afterwards, and route and record type are cleared
      // because they belong to that borrowed delivery line.
      p.Input.DeliveryExtra.AssignCString("GENERAL DELIVERY");
      p.RunFlags[kRunHasGeneralDelivery] = 1;
      if (Search(false)) Evaluate(false);
      p.Input.DeliveryExtra.Clear();
      p.RunFlags[kRunHasGeneralDelivery] = 0;
      ClearLazy(W().CarrierRoute);
      ClearLazy(W().RecordType);
    }
    Dispatch(90);
    // TailT returns at once when a province is present, so it is cleared here to force the lookup.
    ClearLazy(W().SecondProvince);
    TailT();
    return;
  }
  if (Empty(p.Parsed.City) && Empty(p.Parsed.Zip)) {
    Dispatch(185);
    return;
  }
  if (Empty(p.Input.DeliveryLine) && Empty(p.Input.DeliveryLine2)) {
    Dispatch(185);
    return;
  }
  if (m.TestDeliveryLineName(p)) {
    Dispatch(159);
    TailT();
    return;
  }
  m_found = Search(true);
  if (m.m_bZipFound != 0 && p.RunFlags[66] == 0 && Empty(p.Parsed.UnitNumber1)) {
    // The firm name is looked up only when the search found the ZIP, flag 66 is clear and no unit
    // number was parsed.
    p.RunFlags[70] = m.IsKnownFirmName(p) ? 1 : 0;
  }
  Evaluate(true);
  // The loop goes on from the first step Step8 picks; it ends at kEnd, at kStep18 or when the
  // alternate last line succeeds.
  Next next = Step8(m_found);
  for (;;) {
    switch (next) {
      case Next::kEnd:
        return;
      case Next::kStep9:
        // Step8 chooses this step in certified mode only.
        if (TryAlternateLastLine(m, p)) {
          LookupElot(LastResult());
          Dispatch(177);
          TailT();
          LookupRdi(W());
          return;
        }
        next = Next::kStep10;
        break;
      case Next::kStep10:
        // Read here rather than kept from the first search, since Step8 may have replaced it with
        // the result of the second.
        next = m_found ? Next::kStep11 : Next::kStep12;
        break;
      case Next::kStep11:
        next = Step11();
        break;
      case Next::kStep12:
        next = Step12();
        break;
      case Next::kStep13:
        // Conversion and the early-warning test belong to certified mode; other runs pass them by.
        next = p.CertifiedMode == 0 ? Next::kStep14 : Next::kStep15;
        break;
      case Next::kStep14:
        next = p.RunFlags[65] != 0 ? Next::kStep17 : Next::kStep16;
        break;
      case Next::kStep15:
        next = Step15();
        break;
      case Next::kStep15Point4:
        next = Step15Point4();
        break;
      case Next::kStep16:
        next = Step16();
        break;
      case Next::kStep17:
        next = Step17();
        break;
      case Next::kStep18:
        Step18();
        return;
    }
  }
}

// Decides whether the first search is good enough or a second one is needed. Certified runs leave
// towards step 9 and others towards step 10, or directly to the step that step 10 would choose.
Next Run::Step8(bool found) {
  (void)found;
  const std::uint64_t count = m.CandidateCount();
  // The input names both a PO box and a street and the only candidate is of type "P", so the
  // street has not been matched yet and the carrier route does not settle the case.
  const bool dual = p.RunFlags[kRunHasPoBox] != 0 && p.RunFlags[kRunHasStreet] != 0 &&
                    Is(W().RecordType.Get(), "P") && count == 1;
  const bool certified = p.CertifiedMode != 0;
  if (!Empty(W().CarrierRoute.Get()) && !dual && W().Parts.Marks[4] == 0) {
    if (!certified) return Next::kStep10;
    if (Empty(p.Parsed.Zip)) return Next::kStep9;
    // A certified match in a ZIP that is neither the parsed nor the standard one is not accepted
    // at once. Input 10001 with a match in 10002 goes on to the tests below, unless MatchFlags[2]
    // is set.
    const bool elsewhere = !W().Zip.Get().Equals(p.Parsed.Zip) &&
                           !W().Zip.Get().Equals(p.Standard.Zip) && W().MatchFlags[2] == 0;
    if (!elsewhere) return certified ? Next::kStep9 : Next::kStep10;
  }
  const std::uint8_t* f = p.RunFlags;
  auto step86 = [&] { return certified ? Next::kStep9 : Next::kStep10; };
  // Only plain street input can get a second search.
  if (f[kRunHasMilitaryBox] != 0 || f[kRunHasRuralRoute] != 0 || f[kRunHasHighwayContract] != 0 ||
      f[kRunHasStreet] == 0) {
    return step86();
  }
  // Looks at the matcher's first candidate, so the callers make sure there is one.
  auto ruleR = [&](bool* toSecond) {
    const CassCandidate& c = m.Candidate(0);
    *toSecond = c.MatchFlags[21] == 0 && Empty(c.SuiteLinkReturnCode.Get()) && f[67] == 0;
  };
  bool second = false;
  bool decided = false;
  if (certified) {
    if (count >= 2 && m.Candidate(0).MatchFlags[15] != 0 && m.Candidate(0).Parts.Codes[0] == 10000) {
      return Next::kStep9;
    }
    if (count != 0 && m.Candidate(0).MatchFlags[20] != 0 && m.Candidate(0).MatchFlags[36] == 0) {
      return Next::kStep9;
    }
  } else if (p.NarrowOptimization != 0) {
    return Next::kStep10;
  }
  if (p.InteractiveMode != 0) {
    if (!Empty(W().DeliveryLine.Get())) return step86();
    if (count != 0) {
      ruleR(&second);
    } else {
      second = true;
    }
    decided = true;
  }
  if (!decided) {
    if (count == 0) {
      second = true;
    } else {
      ruleR(&second);
    }
  }
  if (!second) return step86();
  // The second search, in the alternates mode.
  if (f[68] != 0 && p.LookupStringCount != 0) return step86();
  // Codes from 9950 upwards end the search here when a street-level result is allowed.
  if (!certified && p.StreetLevelScope != 0 && W().Parts.Codes[0] > 9949) return Next::kStep10;
  // The new result replaces the old one, even when it is a miss.
  m_found = Search(false);
  if (!m_found) return certified ? Next::kStep9 : Next::kStep12;
  Evaluate(false);
  return certified ? Next::kStep9 : Next::kStep11;
}

// Follows a successful search that left neither carrier route nor ZIP+4 although flag 66 is set
// and a ZIP was given. The unique-ZIP default, a retry by city or code 195 are the ways out; other
// cases go on to step 13.
Next Run::Step11() {
  if (p.RunFlags[66] == 0 || Empty(p.Parsed.Zip)) return Next::kStep13;
  if (!Empty(W().CarrierRoute.Get()) || !Empty(W().Zip4.Get())) return Next::kStep13;
  const bool f8 = W().MatchFlags[8] != 0;
  if (f8 && p.LocalityLevelScope == 0 && p.StreetLevelScope == 0) {
    m.AssignUniqueZipDefault(p);
    Dispatch(192);
    TailT();
    TailB();
    LookupRdi(W());
    LookupElot(W());
    return Next::kEnd;
  }
  if (Empty(p.Parsed.Zip4)) {
    if (p.CertifiedMode == 0) return Next::kStep14;
    if (!Empty(p.Parsed.City) && p.CityRetryCount == 0 && !f8) {
      // The ZIP is left out of the new last line so that city and state alone steer the search.
      // The count goes up before the nested pass, which tests it too.
      p.Input.LastLine.Assign(p.Parsed.City);
      p.Input.LastLine.AppendChar(' ');
      p.Input.LastLine.Append(p.Parsed.State);
      // Without a state the joined text ends in a blank: "BOSTON " becomes "BOSTON".
      p.Input.LastLine.TrimRight();
      ++p.CityRetryCount;
      Again();
      // This pass continues with what the nested one left in the processor; its own matcher has
      // been reset.
      return Next::kStep13;
    }
    return Next::kStep15;
  }
  if (p.CertifiedMode != 0 && !Empty(p.Parsed.City) && !f8) {
    // Cleared before the dispatch, so the step for code 195 no longer sees the input ZIP.
    p.Parsed.Zip.Clear();
    p.Parsed.Zip4.Clear();
  }
  Dispatch(195);
  TailT();
  TailB();
  LookupRdi(W());
  return Next::kEnd;
}

// Follows a failed search. MatchFlags[23] on the working candidate ends the run here, with the
// unique-ZIP default (192) if its conditions hold and with 195 otherwise.
Next Run::Step12() {
  CassCandidate& w = W();
  if (w.MatchFlags[23] == 0) return Next::kStep13;
  if (!Empty(w.CarrierRoute.Get()) || w.MatchFlags[8] == 0 || p.LocalityLevelScope != 0 ||
      p.StreetLevelScope != 0) {
    if (p.CertifiedMode != 0 && !Empty(p.Parsed.City) && w.MatchFlags[8] == 0) {
      p.Parsed.Zip.Clear();
      p.Parsed.Zip4.Clear();
    }
    m.CheckDeliveryPoint(p, w, 1);
    Dispatch(195);
    TailT();
    TailB();
    LookupRdi(w);
    LookupElot(LastResult());
    return Next::kEnd;
  }
  m.AssignUniqueZipDefault(p);
  Dispatch(192);
  TailT();
  TailB();
  LookupRdi(w);
  LookupElot(w);
  return Next::kEnd;
}

// Tries the address conversion first, then the early-warning test. The conditions stand from cheap
// to costly, and the conversion itself runs only if all the others hold.
Next Run::Step15() {
  if (p.CheckRetryCount == 0 && p.StreetRetryCount == 0 && p.RunFlags[28] == 0 &&
      QualifiesForConversion(m, p) && RunAddressConversion(m, p, m_manager, m_cache) == 1) {
    m.CheckDeliveryPoint(p, W(), 1);
    // The converted address lies in another ZIP code than the input's
    // ZIP+4: the input's ZIP+4 is checked on its own.
    if (p.RunFlags[66] != 0 && !Empty(p.Parsed.Zip4) && !p.Parsed.Zip.Equals(W().Zip.Get())) {
      m.AcceptInputZipPlus4(p);
    }
    LookupElot(LastResult());
    Dispatch(186);
    TailT();
    LookupRdi(W());
    return Next::kEnd;
  }
  if (m.m_usTables.IsUsable() && IsEarlyWarningAddress(m, p)) {
    Dispatch(185);
    TailT();
    return Next::kEnd;
  }
  if (p.RunFlags[65] != 0) return Next::kStep17;
  return Step15Point4();
}

// Repeats the run with the ZIP alone as last line when the first candidate has no carrier route
// and its flags allow it. If the input ZIP differs from the candidate's, no retry is made.
Next Run::Step15Point4() {
  if (m.CandidateCount() != 0) {
    const CassCandidate& c = m.Candidate(0);
    if (Empty(c.CarrierRoute.Get()) && c.MatchFlags[3] != 0 && c.MatchFlags[23] == 0) {
      if (!p.Parsed.Zip.Equals(c.Zip.Get()) && !Empty(p.Parsed.Zip) && !Empty(W().Zip.Get())) {
        return Next::kStep16;
      }
      if (W().MatchFlags[9] == 0) {
        // Both texts are copied before the reset, since the nested pass parses into the same
        // processor.
        const ByteString lastLine(m_allocator, p.Input.LastLine);
        const ByteString zip(m_allocator, p.Parsed.Zip);
        m.Reset();
        p.ResetWorkingState();
        // "BOSTON MA 02110" becomes "02110", so a wrong city name can no longer hinder the match.
        p.Input.LastLine.Assign(zip);
        p.Parsed.City.Clear();
        p.Parsed.State.Clear();
        p.Standard.City.Clear();
        p.Standard.State.Clear();
        ++p.ZipRetryCount;
        CassProcessor::Run(m_allocator, m_region, m_manager, m_cache, m_tables, p, false, nullptr);
        if (Empty(W().CarrierRoute.Get()) && p.ZipRetryCount < 2) {
          p.Input.LastLine.Assign(lastLine);
          m.Reset();
          p.ResetWorkingState();
          // The nested pass raised the depth from 1 to 2. Without this step back, the pass with
          // the restored last line would meet the depth limit in Go and end with code 90.
          --p.RunDepth;
          CassProcessor::Run(m_allocator, m_region, m_manager, m_cache, m_tables, p, false,
                             nullptr);
        }
        LookupRdi(W());
        return Next::kEnd;
      }
      return Next::kStep16;
    }
  }
  return Next::kStep16;
}

// Checks the delivery point and picks the closing code. When the input ZIP+4 lies in another ZIP
// than the match, certified runs may take it over and others may get the unique-ZIP default.
Next Run::Step16() {
  const std::int32_t n = m.CheckDeliveryPoint(p, W(), 1);
  bool toC = false;
  if (p.RunFlags[66] != 0 && n <= 1 && !Empty(p.Parsed.Zip4) && !p.Parsed.Zip.Equals(W().Zip.Get())) {
    if (p.CertifiedMode == 0) {
      if (p.LocalityLevelScope == 0 && p.StreetLevelScope == 0 && W().Parts.Codes[0] <= 9499 &&
          m.IsKnownZipCityPair(p.Standard.Zip, p.Standard.City)) {
        m.AssignUniqueZipDefault(p);
        toC = true;
      }
    } else if (m.AcceptInputZipPlus4(p)) {
      toC = true;
    }
  }
  auto closeD = [&] {
    LookupElot(LastResult());
    Dispatch(192);
    TailT();
  };
  auto closeA = [&](bool interactiveTest) {
    // An interactive run with a ZIP closes with 224 and without TailT, even when 192 has been
    // chosen.
    if (interactiveTest && p.InteractiveMode != 0 && !Empty(W().Zip.Get())) {
      LookupElot(LastResult());
      Dispatch(224);
      return;
    }
    if (p.StepCode == 192) {
      closeD();
      return;
    }
    LookupElot(LastResult());
    Dispatch(90);
    TailT();
  };
  if (toC) {
    // Tells closeA to close with 192 if its interactive case does not apply.
    p.StepCode = 192;
    if (p.InteractiveMode != 0) {
      closeA(true);
    } else {
      closeD();
    }
  } else {
    closeA(true);
  }
  return Next::kStep18;
}

// Reached when flag 65 is set. Without a carrier route a non-interactive run ends with 102;
// otherwise the normal closing steps follow.
Next Run::Step17() {
  if (Empty(W().CarrierRoute.Get()) && p.InteractiveMode == 0) {
    LookupElot(LastResult());
    Dispatch(102);
    TailT();
    LookupRdi(W());
    return Next::kEnd;
  }
  return p.CertifiedMode != 0 ? Next::kStep15Point4 : Next::kStep16;
}

void Run::Step18() {
  CassCandidate& w = W();
  // The depth is already 1 in the outermost pass, so the nested passes started below, at depth 2,
  // skip this branch and cannot repeat it.
  if (p.CertifiedMode != 0 && !Empty(p.Parsed.Firm) && !Empty(w.Zip4.Get()) && p.RunDepth <= 1 &&
      m.CandidateCount() != 0 && m.Candidate(0).RecordFlags[1] != 0) {
    AssignDeliveryPoint(p);
    if (Is(w.RecordType.Get(), "H") && Is(w.DeliveryPoint.Get(), "99") && p.RunFlags[71] == 0) {
      w.SuiteLinkReturnCode.SetCString("00");
    }
    if (SuiteHasZip4(m, w) && MatchFirmSuite(m, p, w)) {
      // The nested pass parses a new line over this text, and the fallback further down still
      // needs it.
      const ByteString street(m_allocator, p.Parsed.Parts.WholeStreet.Get());
      ++p.StreetRetryCount;
      ByteString& line = p.Input.DeliveryLine;
      line.Assign(p.Parsed.PrimaryNumber);
      // The line becomes number, street, unit designator and unit number, such as "100 MAIN ST STE
      // 5"; blanks from empty units at the end are trimmed below.
      for (const ByteString* part : {&street, &w.UnitDesignator1.Get(), &w.UnitNumber1.Get()}) {
        line.AppendChar(' ');
        line.Append(*part);
      }
      for (int i = 0; i < 6; ++i) {
        const ByteString& alternative = w.AlternativeLines[i].Get();
        // Copying stops at the first empty line, so alternatives after a gap are not used.
        if (Empty(alternative)) break;
        p.Input.Residue.Lines[i].Assign(alternative);
      }
      // The same text would otherwise stand in both the residue and the second delivery line.
      if (!Empty(p.Input.Residue.Lines[0]) && p.Input.Residue.Lines[0].Equals(p.Input.DeliveryLine2)) {
        p.Input.DeliveryLine2.Clear();
      }
      line.TrimRight();
      Again();
      // The line with the suite found no route, so the address is run again without the unit. The
      // depth is taken back first, as in Step15Point4, or that pass would stop at the limit.
      if (Empty(W().CarrierRoute.Get())) {
        line.Assign(p.Parsed.PrimaryNumber);
        line.AppendChar(' ');
        line.Append(street);
        m.Reset();
        p.ResetWorkingState();
        --p.RunDepth;
        CassProcessor::Run(m_allocator, m_region, m_manager, m_cache, m_tables, p, false, nullptr);
        // Set after the nested pass and through W(), because the reset and the new run work on the
        // same candidates.
        W().SuiteLinkReturnCode.SetCString("00");
        for (int i = 0; i < 6; ++i) p.Input.Residue.Lines[i].Clear();
      } else {
        W().SuiteLinkReturnCode.SetCString("A");
        p.ElementStatus.SetDigit2(14, 9);
      }
      LookupRdi(W());
      LookupElot(LastResult());
      return;
    }
  }
  TailB();
  LookupRdi(w);
  LookupElot(LastResult());
  // Only a merging run that gets to this point hands its candidates to the outer matcher; nested
  // passes are started with false and a null matcher.
  if (m_merge && m_outer != nullptr) CassMatcher::CopyBestCandidatesTo(m, *m_outer);
}

}  // namespace

void CassProcessor::Run(ZBRL::Allocator* allocator, ZBRL::Allocator* region,
                        const DatabaseManager* manager, ContextCache* cache,
                        const EmbeddedTables* const* tables, CassProcessor& processor, bool merge,
                        CassMatcher* outer) {
  // The qualified name is needed because a plain Run means this method inside the class.
  QV::Run run(allocator, region, manager, cache, tables, processor, merge, outer);
  run.Go();
}

// Gives the matcher a region of all available memory except the part kept back: from 52428800
// bytes the region gets 41943040. The region is local, so it ends with the call.
void RunCassInResultRegion(ZBRL::Allocator* allocator, const DatabaseManager* manager,
                           ContextCache* cache, const EmbeddedTables* const* tables,
                           CassProcessor& processor) {
  const std::uint64_t available = allocator->GetAvailable();
  // With exactly the kept amount the region would be empty, and with less the unsigned subtraction
  // below would wrap, so both cases throw.
  if (available <= kKeptBytes) {
    throw ZBRL::Exception::OutOfMemoryException("CASS Result", available);
  }
  ZBRL::MemoryRegion region =
      ZBRL::MemoryRegion::ConstructFromParent(allocator, true, available - kKeptBytes, "CASS Result");
  CassProcessor::Run(allocator, &region, manager, cache, tables, processor, false, nullptr);
}

}  // namespace QV
