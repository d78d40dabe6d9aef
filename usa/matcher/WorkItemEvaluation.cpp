// CassMatcher::EvaluateWorkItem and MatchStreetTextForId: which texts of the
// input are tried against each reference id of a work item, and in which
// order.
#include "usa/CassProcessor.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherTextHelpers.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/StandardForms.h"

namespace QV {

namespace {

using namespace MatcherText;

// Positions in CassProcessor::RunFlags. The enum is unscoped so that its values index the array
// without a cast.
enum WorkItemFlag : int {
  kFlagNameOnly1 = 2,
  kFlagNameOnly2 = 3,
  kFlagDeliveryLineScan = 9,
  kFlagPuertoRico = 11,
  kFlagNumberSwitch2 = 14,
  kFlagNumberSwitch1 = 15,
  kFlagNumberSwitch3 = 18,
  kFlagStandardiseName = 40,
  kFlagPostDirectionalSwitch = 42,
  kFlagNoAlias = 68,
  // Arrangement n sets flag 75 + n - 1, so arrangement 4 sets 78.
  kRunFirstArrangement = 75,  // the alias arrangement flags 75 to 79
};
constexpr std::int32_t kGeneralDeliveryRetryStep = 192;



}  // namespace

// Tries the texts for every id and returns true when at least one try succeeded; a success does
// not end the loop. Tries can change p (flags, house number, directionals), and those changes stay
// in force for the ids that follow.
bool CassMatcher::EvaluateWorkItem(CassProcessor& p, const ZBRL::GrowableBuffer<std::uint32_t>& ids,
                                   std::uint64_t item, std::uint8_t mode) {
  if (ids.Count() == 0) return false;
  // Points into p, so a flag set during a try is seen by the next test of f.
  const std::uint8_t* f = p.RunFlags;
  const bool nameOnly = f[kFlagNameOnly1] != 0 || f[kFlagNameOnly2] != 0;
  const bool boxOrDelivery = f[kRunHasPoBox] != 0 || f[kRunHasGeneralDelivery] != 0 || nameOnly;
  bool r = false;
  UsAddressParts& a = p.Parsed.Parts;
  UsAddressParts& b = p.Standard.Parts;
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    const std::uint32_t id = ids[i];
    if (i > 0 && id == ids[i - 1]) continue;
    // The mode is part of the key: an id already tried in mode 0 is still tried in mode 1.
    if (!m_visitedIds.Insert(IdSet64::Pair(mode, id))) continue;
    if (mode == 1) {
      if (f[kRunHasGeneralDelivery] != 0 && f[kRunHasPoBox] == 0 && f[kRunHasStreet] == 0 &&
          !nameOnly) {
        r = TryGeneralDeliveryKey(id, item) || r;
      }
      // No continue here: after the box key the same id still goes through the street texts below.
      if (f[kRunHasPoBox] != 0 || !Empty(p.Standard.DualBoxNumber)) r = TryPoBoxKey(id, item) || r;
      // In mode 1 a name-only input is tried by route key alone; in mode 0 it goes on to the
      // street texts.
      if (nameOnly) {
        r = TryRouteKey(p, id, item) || r;
        continue;
      }
    }
    // The call stands left of the || so that it runs even when r is already true. It also cleans
    // the text in place, so t may differ afterwards from what was passed.
    auto attempt = [&](ByteString& text) { r = MatchStreetTextForId(p, id, item, text, mode) || r; };
    ByteString line(m_pAllocator);
    BuildStreetMatchText(line, p);
    ByteString t(line);
    t.ToUpper();
    t.FoldAccents();
    if (Empty(t)) continue;
    // When the built text is not tried, t is emptied, so that the comparison with u below does not
    // take the whole street for one already tried.
    if (!boxOrDelivery && Empty(p.Input.DeliveryLine2)) {
      attempt(t);
    } else {
      t.Clear();
    }
    ByteString u(a.WholeStreet.Materialise());
    u.ToUpper();
    if (f[kFlagNoAlias] == 0) {
      if (!t.Equals(u)) {
        t.Assign(u);
        t.FoldAccents();
        attempt(t);
      }
      // The flag is tested again because the try just above can set it, which ends the
      // alias-dependent tries for this id.
      if (f[kFlagNoAlias] == 0 && !b.WholeStreet.Get().Equals(u)) {
        t.Assign(b.WholeStreet.Get());
        t.FoldAccents();
        if (!Empty(t)) attempt(t);
      }
      // B's directionals around the standardised name, without a suffix. Trim removes the blank an
      // empty directional leaves: "N", "MAIN" and no post-directional give "N MAIN".
      if (f[kFlagNoAlias] == 0 && f[kFlagStandardiseName] != 0) {
        const ByteString name =
            StandardStreetWords(Uppercased(a.StreetName.Get()), m_pAllocator, &m_pEmbeddedTables);
        t.Assign(b.PreDirectional.Get());
        t.AppendChar(' ');
        t.Append(name);
        t.AppendChar(' ');
        t.Append(b.PostDirectional.Get());
        t.Trim();
        attempt(t);
      }
    }
    // The house number's letter read as a directional (Puerto Rico).
    if (!r && f[kFlagPuertoRico] != 0) {
      const bool anySwitch =
          f[kFlagNumberSwitch1] != 0 || f[kFlagNumberSwitch2] != 0 || f[kFlagNumberSwitch3] != 0;
      bool moved = false;
      if (f[kFlagPostDirectionalSwitch] != 0) {
        if (!Empty(a.PostDirectional.Get()) &&
            (anySwitch || Contains(u, "URB") || Contains(u, "JARD"))) {
          // A post-directional goes in front of the number: "B" and "12" give "B12". The
          // pre-directional in the other branch goes behind it: "12" and "N" give "12N".
          ByteString number(a.PostDirectional.Get());
          number.Append(p.Parsed.PrimaryNumber);
          p.Parsed.PrimaryNumber.Assign(number);
          p.Standard.PrimaryNumber.Assign(number);
          ClearLazy(a.PostDirectional);
          ClearLazy(b.PostDirectional);
          moved = true;
        }
      } else if (!Empty(a.PreDirectional.Get()) && anySwitch) {
        p.Parsed.PrimaryNumber.Append(a.PreDirectional.Get());
        p.Standard.PrimaryNumber.Assign(p.Parsed.PrimaryNumber);
        ClearLazy(a.PreDirectional);
        ClearLazy(b.PreDirectional);
        moved = true;
      }
      // The whole streets must be joined again, since they still hold the directional just
      // cleared.
      if (moved) {
        a.JoinStreet();
        b.JoinStreet();
        bool done = false;
        if (!t.Equals(u)) {
          t.Assign(u);
          t.FoldAccents();
          const bool before = r;
          attempt(t);
          done = r && !before;
        }
        if (!done && !b.WholeStreet.Get().Equals(u)) {
          t.Assign(b.WholeStreet.Get());
          t.FoldAccents();
          if (!Empty(t)) attempt(t);
        }
      }
    }
    // Word-dropping tries of the alternates mode.
    if (mode == 0 && !boxOrDelivery) {
      const ByteString& nameA = a.StreetName.Get();
      // Each try alters t, so every word-dropping step starts again from the untouched line.
      auto fresh = [&]() {
        t.Assign(line);
        t.ToUpper();
        t.FoldAccents();
      };
      const bool certified = p.CertifiedMode != 0;
      // In certified mode the first word may be dropped only when the name starts with "SO " or
      // "NO "; otherwise any first word may go.
      if (!certified || nameA.Find(ByteString(nullptr, "SO "), 0) == 0 ||
          nameA.Find(ByteString(nullptr, "NO "), 0) == 0) {
        fresh();
        // A text of one word would be left empty.
        if (t.CountWords() > 1) {
          t.DropFirstWord();
          attempt(t);
        }
      }
      // Handles a unit designator left as the last word of the street: with unit type "Apt", "N
      // MAIN APT" is tried as "MAIN", both end words dropped.
      if (!certified && !Empty(p.Parsed.UnitType1) && Empty(p.Input.DeliveryLine2)) {
        fresh();
        ByteString last(t), designator(p.Parsed.UnitType1);
        last.KeepLastWord();
        last.TrimLeft();
        designator.ToUpper();
        if (last.Equals(designator)) {
          t.DropFirstWord();
          t.DropLastWord();
          attempt(t);
        }
      }
    }
  }
  // Runs once after the loop, for the last id only and without asking the visited set. The early
  // return on an empty list keeps the index valid.
  if (p.StepCode == kGeneralDeliveryRetryStep ||
      (p.CertifiedMode == 0 && p.LocalityLevelScope != 0 && !r && f[kRunHasGeneralDelivery] != 0)) {
    r = TryGeneralDeliveryKey(ids[ids.Count() - 1], item) || r;
  }
  return r;
}

// Mode 0 tries only the cleaned text. Other modes also search the street aliases and try each
// street found, unless box, delivery or name-only flags rule that out.
bool CassMatcher::MatchStreetTextForId(CassProcessor& p, std::uint32_t id, std::uint64_t item,
                                       ByteString& t, std::uint8_t mode) {
  const ByteString blank(m_pAllocator, " "), two(m_pAllocator, "  ");
  t.ReplaceRepeatedly(ByteString(m_pAllocator, "."), blank);
  t.Trim();
  t.Replace(ByteString(m_pAllocator, ","), blank);
  t.Trim();
  // Comes last because the replacements above create double blanks: "N. MAIN" becomes "N  MAIN",
  // then "N MAIN".
  t.ReplaceRepeatedly(two, blank);
  t.Trim();
  if (mode == 0) return TryStreetNameVariants(p, t, id, item, 0);
  bool r = TryStreetNameVariants(p, t, id, item, 1);
  const std::uint8_t* f = p.RunFlags;
  const bool boxWithStreet = f[kRunHasPoBox] != 0 && f[kRunHasStreet] != 0;
  const bool plainStreet = f[kRunHasPoBox] == 0 && f[kRunHasGeneralDelivery] == 0 &&
                           f[kFlagNameOnly1] == 0;
  if (!boxWithStreet && !plainStreet) return r;
  // The alias probe: the input street under its arrangements. One probe
  // serves every arrangement; each sets only the fields it names.
  CassCandidate probe(m_pAllocator);
  UsAddressParts& a = p.Parsed.Parts;
  UsAddressParts& b = p.Standard.Parts;
  const bool rangeMode = Empty(p.Input.HouseNumberDescriptor);
  // The number is held in two fields of the probe, which must change together.
  auto number = [&](const ByteString& n) {
    probe.PrimaryNumber.Set(n);
    probe.Parts.ExtraTexts[0].Set(n);
  };
  probe.Zip.Set(p.Standard.Zip);
  probe.Parts.StreetName.SetFromLazy(a.StreetName);
  probe.Parts.StreetSuffix.SetFromLazy(a.StreetSuffix);
  number(p.Parsed.PrimaryNumber);
  ByteString line(m_pAllocator);
  BuildStreetMatchText(line, p);
  probe.Parts.WholeStreet.Set(line);
  if (SearchStreetAliases(p, probe, true, rangeMode)) {
    // The directionals join the probe only now; the search above ran without them.
    probe.Parts.StreetName.SetFromLazy(a.StreetName);
    probe.Parts.StreetSuffix.SetFromLazy(a.StreetSuffix);
    probe.Parts.PreDirectional.SetFromLazy(a.PreDirectional);
    probe.Parts.PostDirectional.SetFromLazy(a.PostDirectional);
    number(p.Parsed.PrimaryNumber);
    probe.Parts.WholeStreet.Set(line);
    if (ApplyAliasTypes(p, probe, rangeMode, false)) p.RunFlags[kFlagNoAlias] = 1;
  }
  // Further arrangements while no alias street was found: B's parts, the
  // directionals exchanged, B without its post-directional, B's suffix alone.
  const bool puertoRico = f[kFlagPuertoRico] != 0;
  const bool directionals = !Empty(b.PostDirectional.Get()) || !Empty(b.PreDirectional.Get());
  // Success is judged by the lookup strings found, not by the search's return value.
  auto search = [&](int arrangementFlag) {
    probe.Zip.Set(p.Standard.Zip);
    SearchStreetAliases(p, probe, true, rangeMode);
    if (p.LookupStringCount == 0) return false;
    p.RunFlags[arrangementFlag] = 1;
    return true;
  };
  auto rebuilt = [&] { probe.Parts.JoinStreet(); };
  // Skipped when the first search already found strings, and ended by the first arrangement that
  // finds some. Fields an arrangement does not set keep their earlier values.
  for (int arrangement = 1; arrangement <= 5 && p.LookupStringCount == 0; ++arrangement) {
    bool tried = false;
    switch (arrangement) {
      case 1:
        // Leaves the switch with tried still false, so the loop moves on without a search.
        if (puertoRico) break;
        probe.Parts.StreetName.SetFromLazy(b.StreetName);
        probe.Parts.StreetSuffix.SetFromLazy(b.StreetSuffix);
        number(p.Standard.PrimaryNumber);
        probe.Parts.WholeStreet.SetFromLazy(b.WholeStreet);
        tried = true;
        break;
      case 2:
      case 3:
        if (!directionals) break;
        probe.Parts.StreetName.SetFromLazy(arrangement == 2 ? a.StreetName : b.StreetName);
        probe.Parts.StreetSuffix.SetFromLazy(b.StreetSuffix);
        number(p.Standard.PrimaryNumber);
        // Pre "N" and post "W" are probed as pre "W" and post "N", first with A's name, then with
        // B's.
        probe.Parts.PreDirectional.SetFromLazy(b.PostDirectional);
        probe.Parts.PostDirectional.SetFromLazy(b.PreDirectional);
        rebuilt();
        tried = true;
        break;
      case 4:
        if (puertoRico || Empty(p.Standard.Zip) || Empty(b.PostDirectional.Get())) break;
        probe.Parts.StreetName.SetFromLazy(b.StreetName);
        probe.Parts.StreetSuffix.SetFromLazy(b.StreetSuffix);
        ClearLazy(probe.Parts.PostDirectional);
        probe.Parts.PreDirectional.SetFromLazy(b.PreDirectional);
        number(p.Standard.PrimaryNumber);
        rebuilt();
        tried = true;
        break;
      default:
        if (!Empty(b.StreetName.Get()) || Empty(b.ExtraTexts[2].Get())) break;
        ClearLazy(probe.Parts.StreetName);
        probe.Parts.StreetSuffix.SetFromLazy(b.ExtraTexts[2]);
        probe.Parts.PostDirectional.SetFromLazy(b.PostDirectional);
        probe.Parts.PreDirectional.SetFromLazy(b.PreDirectional);
        number(p.Standard.PrimaryNumber);
        rebuilt();
        tried = true;
        break;
    }
    if (tried && search(kRunFirstArrangement + arrangement - 1)) break;
  }
  // With the flag set the result is false even if the first try succeeded; the caller keeps its
  // own earlier result.
  if (f[kFlagNoAlias] != 0) return false;
  // The second bound keeps the index inside the LookupStrings array whatever the count says.
  for (std::uint32_t k = 0; k < p.LookupStringCount && k < CassProcessor::kLookupStringCount; ++k) {
    r = TryStreetNameVariants(p, p.LookupStrings[k], id, item, 0) || r;
  }
  return r;
}

}  // namespace QV
