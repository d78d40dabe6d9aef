// The rule passes: each value the caller gave as an element of its own is
// checked by the grammar of its kind before the lines are classified. In
// the first pass (under STANDARD or WIDE) a value its own grammar refuses is
// offered to other grammars and moves to the list of the first that accepts
// it; the refusal bytes of the run state follow what still stands.

#include <initializer_list>
#include <string_view>

#include "parse/GeneralParser.h"
#include "parse/GrammarDrivers.h"
#include "parse/InputLoader.h"
#include "parse/LineHintTables.h"
#include "parse/ParseWorkspace.h"
#include "parse/TextSegment.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Refusal bytes the passes keep.
enum RefusalByte : std::int32_t {
  // These are the indexes that IsRefused and SetRefused take. The passes raise a byte after a
  // value was accepted, so the grammar run for the next value finds it set; this is done for the
  // three locality levels, house number, organization, department, contact and function. The bytes
  // of country, postal code, province, street, building, sub-building and delivery service are
  // only lowered here, through ClearWhenEmpty.
  kRefuseCountry = 1,
  kRefuseLocality1 = 3,
  kRefuseLocality2 = 4,
  kRefuseLocality3 = 5,
  kRefusePostalCode = 8,
  kRefuseProvince1 = 10,
  kRefuseProvince2 = 11,
  kRefuseProvince3 = 12,
  kRefuseStreet = 15,
  kRefuseHouseNumber = 16,
  kRefuseBuilding = 17,
  kRefuseSubBuilding = 18,
  kRefuseDeliveryService = 19,
  kRefuseOrganization = 20,
  kRefuseDepartment = 21,
  kRefuseContact = 22,
  kRefuseFunction = 23,
};

// The second status digit written at both ends of a move, and the one of a
// locality whose grammar missed the level the caller gave it.
constexpr std::uint16_t kMovedDigit = 8;
constexpr std::uint16_t kLevelMissedDigit = 7;
constexpr std::uint32_t kNoDigit = 0xffffffffu;

// Run ends earlier once each cursor has reached the end of its list; a value still unvisited after
// the sixth sweep stays as it is.
constexpr int kMostSweeps = 6;
// Both masks are tested against m_lineHints: a locality line that already showed a locality or
// province hint bars the guarded moves into that list.
constexpr ElementHintMask kLocalityBits = 0xfc;
constexpr ElementHintMask kProvinceBits = 0x700;

// Where a move writes its target digit: `ifSet` when the accepting
// grammar's hints hold `bit`, else `otherwise`.
struct TargetDigit {
  // The two positions index StatusCodes. With kStreetDigit, hints that hold D_ST give position 6
  // and hints without it give 7.
  ElementHintMask bit;
  std::uint32_t ifSet;
  std::uint32_t otherwise;
  std::uint32_t For(ElementHintMask hints) const { return (hints & bit) != 0 ? ifSet : otherwise; }
};
// With `bit` 0 the test in For cannot succeed, so `otherwise` is the answer: here kNoDigit, for
// which SetDigit writes nothing.
constexpr TargetDigit kNoTargetDigit{0, kNoDigit, kNoDigit};
constexpr TargetDigit kLocalityDigit{C_LO1, 2, 3};
constexpr TargetDigit kProvinceDigit{C_PV1, 4, 5};
// A postal code has a single position, so `bit` 0 makes For answer 0 whatever the hints are.
constexpr TargetDigit kPostalCodeDigit{0, 0, 0};
constexpr TargetDigit kStreetDigit{D_ST, 6, 7};
constexpr TargetDigit kHouseNumberDigit{D_NR, 8, 9};
constexpr TargetDigit kDeliveryServiceDigit{D_DS, 10, 11};
constexpr TargetDigit kBuildingDigit{D_BLDG, 12, 13};
constexpr TargetDigit kSubBuildingDigit{D_SBLDG, 14, 15};

// The source digit of a value with a level word: `first` for level 1.
template <class Value>
std::uint32_t SourceDigit(const Value& v, std::uint32_t first) {
  // Only level 1 has a position of its own: with `first` 2, a locality of level 2 and one of level
  // 4 both give 3.
  return v.Level == 1 ? first : first + 1;
}

// The sweep order of the lists.
enum SweepList : int {
  // The enumerators index m_cursor, and the counts array in AllVisited names the lists in this
  // same order. A list added or moved here has to be added or moved there too, or a cursor is
  // compared with the count of another list.
  SW_LOCALITY_LINE,
  SW_LOCALITY,
  SW_POSTAL_CODE,
  SW_PROVINCE,
  SW_STREET,
  SW_HOUSE_NUMBER,
  SW_BUILDING,
  SW_SUB_BUILDING,
  SW_DELIVERY_SERVICE,
  SW_ORGANIZATION,
  SW_DEPARTMENT,
  SW_CONTACT,
  SW_FUNCTION,
  SW_COUNTRY,
  SW_RESIDUE,
  kSweepListCount
};

// One call of a rule pass.
class RulePassRun {
 public:
  // Moves need bit 1 of `pass` and an optimization level of 0 or 1. With pass 2, or with level 2,
  // refused values stay in their lists, except for the country names that VisitLocality sends to
  // the residue. Input and run state are held by reference, so each change reaches the caller's
  // data at once.
  RulePassRun(GeneralParser& parser, ParseWorkspace& ws, std::uint32_t pass,
              std::int32_t optimizationLevel, bool variantA)
      : m_parser(parser),
        m_ws(ws),
        m_in(ws.Input),
        m_state(parser.GetGrammarRunState()),
        m_pass(pass),
        m_movesAllowed((pass & 1) != 0 && (optimizationLevel == 0 || optimizationLevel == 1)),
        m_variantA(variantA) {}

  // A move can append to a list whose turn in the sweep is over. A postal code moved to an empty
  // locality list, for example, leaves that cursor at 0 with a count of 1, so AllVisited answers
  // false and another sweep visits the value.
  void Run() {
    for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
      SweepOnce();
      if (AllVisited()) return;
    }
  }

 private:
  GeneralParser& m_parser;
  ParseWorkspace& m_ws;
  ParseResult& m_in;
  GrammarRunState& m_state;
  std::uint32_t m_pass;
  bool m_movesAllowed;
  bool m_variantA;
  // The index of the next value to visit in each list, kept from one sweep to the next so that no
  // value is visited twice in a call. This relies on two rules: a value is removed only from the
  // list being looped, at its cursor, and other lists only grow at their end.
  std::uint64_t m_cursor[kSweepListCount] = {};
  // The hints of the locality lines visited in this call.
  ElementHintMask m_lineHints = 0;
  // The hints of the last moved value (read after it left its list).
  ElementHintMask m_movedHints = 0;

  bool AllVisited() {
    const std::uint64_t counts[kSweepListCount] = {
        m_in.LocalityLineList.Count(), m_in.LocalityList.Count(),
        m_in.PostalCodeList.Count(),   m_in.ProvinceList.Count(),
        m_in.StreetList.Count(),       m_in.HouseNumberList.Count(),
        m_in.BuildingList.Count(),     m_in.SubBuildingList.Count(),
        m_in.DeliveryServiceList.Count(), m_in.OrganizationList.Count(),
        m_in.DepartmentList.Count(),   m_in.ContactList.Count(),
        m_in.FunctionList.Count(),     m_in.CountryList.Count(),
        m_in.ResidueList.Count()};
    for (int i = 0; i < kSweepListCount; ++i) {
      if (m_cursor[i] < counts[i]) return false;
    }
    return true;
  }

  bool Refused(std::int32_t k) const { return m_state.IsRefused(k); }
  void SetRefused(std::int32_t k, bool on) { m_state.SetRefused(k, on); }
  // Variant A clears the bytes of a list left empty.
  template <class Value>
  void ClearWhenEmpty(const ParseValueList<Value>& list, std::initializer_list<std::int32_t> ks) {
    // Variant B keeps the bytes even when the list is empty. The callers that restore saved bytes
    // call this afterwards; in the other order a restored byte would outlast the last value of its
    // list.
    if (!m_variantA || !list.IsEmpty()) return;
    for (std::int32_t k : ks) SetRefused(k, false);
  }
  void SetDigit(std::uint32_t position, std::uint16_t value) {
    if (position != kNoDigit) m_in.StatusCodes.SetDigit2(position, value);
  }

  // Grammar g on the range as it stands; the range takes what the grammar
  // set on it when it accepts.
  bool Apply(std::int32_t g, TokenRange& range) {
    // The grammar works on a segment of its own, so the attributes Prepare reset, or an earlier
    // grammar left, have to be copied in before the call and out after it.
    TextSegment segment = TextSegment::ConstructFromRange(range);
    segment.CopyAttributes(range);
    // A local copy goes to the grammar, so m_pass is the same for every grammar tried.
    std::uint32_t passFlags = m_pass;
    const bool accepted = ApplySubGrammar(g, m_parser, segment, m_state, passFlags, true);
    // This copy does not depend on `accepted`. After a refusal the range also carries what the
    // segment holds, which is what LocalityLines reads as the hints of a line that was neither
    // accepted nor moved.
    range.CopyAttributes(segment);
    return accepted;
  }

  // Empty and validated values are passed over; the others are prepared.
  template <class Value>
  static bool Prepare(Value& v, ElementHintMask mask) {
    // A rule id under `mask` marks a value accepted earlier, in this pass or a previous one, or
    // moved here by MoveAccepted. Passing over it keeps its rule and stops a moved value from
    // being judged again by its new list's grammar.
    if (v.range.IsEmpty() || v.GetRawRuleId(mask) != 0) return false;
    // A value refused in an earlier pass comes here again; without the reset its old hints, score
    // and rule id would go into the new attempt.
    v.range.SetHintMask(0);
    v.range.ResetScore();
    v.range.SetRuleId(0);
    return true;
  }
  // The value's own grammar accepted it.
  void Record(ParseToken& v, ElementHintMask mask, ElementHintMask hints) {
    // The rule id is read from the range, where Apply left it. The hints are passed separately
    // because VisitLocality records a trimmed set that differs from the one on the range.
    v.SetRule(v.range.GetRuleId(), mask, hints);
    m_in.FoundHints |= hints;
  }

  // Moves src[i] to `target` when grammar g accepts its range: the new value
  // takes the range and counts as validated under `targetMask`.
  template <class Src, class Dst>
  bool TryMove(ParseValueList<Src>& src, std::uint64_t i, std::int32_t g,
               ParseValueList<Dst>& target, ElementHintMask targetMask,
               std::uint32_t sourceDigit, TargetDigit targetDigit) {
    Src& v = src[i];
    // A refusal leaves the value in `src` at i, so callers can chain calls with || and offer it to
    // the next grammar. The order of such a chain is the order of preference.
    if (!Apply(g, v.range)) return false;
    MoveAccepted(src, i, target, targetMask, sourceDigit, targetDigit);
    return true;
  }
  template <class Src, class Dst>
  void MoveAccepted(ParseValueList<Src>& src, std::uint64_t i, ParseValueList<Dst>& target,
                    ElementHintMask targetMask, std::uint32_t sourceDigit,
                    TargetDigit targetDigit) {
    // `from` is a reference into `src` and is still read after the append to `target`. That works
    // because the two are different lists in every call; a move within one list would need a copy
    // first.
    const TokenRange& from = src[i].range;
    const ElementHintMask hints = from.GetHintMask();
    m_movedHints = hints;
    Dst& moved = target[target.AppendNew()];
    moved.range.Assign(from);
    moved.SetRule(from.GetRuleId(), targetMask, hints);
    m_in.FoundHints |= hints;
    // Example: a street of level 1 accepted as a delivery service with D_DS among its hints writes
    // 8 at positions 6 and 10; without D_DS the second position is 11.
    SetDigit(sourceDigit, kMovedDigit);
    SetDigit(targetDigit.For(hints), kMovedDigit);
    // The removal comes last, since `from` names the element that goes away here.
    src.Remove(i);
  }

  // Runs `visit(i)` from the list's cursor; a visit answering true took
  // the value out of the list, so the next value now stands at i.
  template <class Value, class Visit>
  void Loop(ParseValueList<Value>& list, SweepList which, Visit visit) {
    // Taken by reference, so the advance is kept for the next sweep.
    std::uint64_t& i = m_cursor[which];
    // The count is read anew on each turn because a visit may have shortened the list.
    while (i < list.Count()) {
      if (!visit(i)) ++i;
    }
  }

  // A list whose refused values never move; `onValid` runs after a value
  // is validated.
  template <class Value, class OnValid>
  void PlainList(ParseValueList<Value>& list, SweepList which, std::int32_t g,
                 ElementHintMask mask, OnValid onValid) {
    Loop(list, which, [&](std::uint64_t i) {
      Value& v = list[i];
      if (!Prepare(v, mask)) return false;
      // A refused value gets no rule and the cursor passes it. As it has no rule id under `mask`,
      // Prepare lets a later pass try it again.
      if (Apply(g, v.range)) {
        Record(v, mask, v.range.GetHintMask());
        onValid();
      }
      return false;
    });
  }

  // A list whose refused values go through `alternatives(i)` (true when
  // the value moved) when moves are allowed.
  template <class Value, class Alternatives>
  void MovingList(ParseValueList<Value>& list, SweepList which, std::int32_t g,
                  ElementHintMask mask, Alternatives alternatives) {
    Loop(list, which, [&](std::uint64_t i) {
      Value& v = list[i];
      if (!Prepare(v, mask)) return false;
      if (Apply(g, v.range)) {
        Record(v, mask, v.range.GetHintMask());
        return false;
      }
      // When moves are not allowed the alternative grammars are not even run. A value that none of
      // them takes stays in this list without a rule.
      return m_movesAllowed && alternatives(i);
    });
  }

  // Locality lines come first because the moves of localities, postal codes and provinces consult
  // the hints gathered from them. A value moved to a list further down is met in the same sweep,
  // one moved to a list further up in the next.
  void SweepOnce() {
    LocalityLines();
    Localities();
    PostalCodes();
    Provinces();
    Streets();
    HouseNumbers();
    Buildings();
    SubBuildings();
    DeliveryServices();
    // Unlike the house-number byte, this one is not lowered before the loop, so a byte raised by
    // an earlier value, sweep or pass is in force from the first organization on.
    PlainList(m_in.OrganizationList, SW_ORGANIZATION, OrganizationGrammar, KIND_ORGANIZATION,
              [&] { SetRefused(kRefuseOrganization, true); });
    ClearWhenEmpty(m_in.OrganizationList, {kRefuseOrganization});
    PlainList(m_in.DepartmentList, SW_DEPARTMENT, DepartmentGrammar, KIND_DEPARTMENT,
              [&] { SetRefused(kRefuseDepartment, true); });
    ClearWhenEmpty(m_in.DepartmentList, {kRefuseDepartment});
    Contacts();
    PlainList(m_in.FunctionList, SW_FUNCTION, FunctionGrammar, KIND_FUNCTION,
              [&] { SetRefused(kRefuseFunction, true); });
    ClearWhenEmpty(m_in.FunctionList, {kRefuseFunction});
    PlainList(m_in.CountryList, SW_COUNTRY, CountryGrammar, KIND_COUNTRY, [] {});
    ClearWhenEmpty(m_in.CountryList, {kRefuseCountry});
    PlainList(m_in.ResidueList, SW_RESIDUE, ResidueGrammar, KIND_RESIDUE, [] {});
  }

  void LocalityLines() {
    auto& list = m_in.LocalityLineList;
    Loop(list, SW_LOCALITY_LINE, [&](std::uint64_t i) {
      LocalityLineValue& v = list[i];
      // A line passed over here adds nothing to m_lineHints, so the guards on later moves see only
      // the lines tried in this call.
      if (!Prepare(v, KIND_LOCALITY_LINE)) return false;
      bool moved = false;
      if (Apply(LocalityLineGrammar, v.range)) {
        Record(v, KIND_LOCALITY_LINE, v.range.GetHintMask());
      } else if (m_movesAllowed) {
        // No status digit is written for these moves, at the source or at the target. After a move
        // v no longer names the line, so its hints are taken from m_movedHints.
        moved = TryMove(list, i, LocalityGrammar, m_in.LocalityList, KIND_LOCALITY, kNoDigit,
                        kNoTargetDigit) ||
                TryMove(list, i, ProvinceGrammar, m_in.ProvinceList, KIND_PROVINCE, kNoDigit,
                        kNoTargetDigit) ||
                TryMove(list, i, PostalCodeGrammar, m_in.PostalCodeList, KIND_POSTAL_CODE,
                        kNoDigit, kNoTargetDigit);
      }
      // The hints of every visited line, moved or not.
      m_lineHints |= moved ? m_movedHints : v.range.GetHintMask();
      return moved;
    });
  }

  // Clears the other two of the first three locality levels when the
  // value's own level is among the hints.
  static ElementHintMask CleanLevels(ElementHintMask hints, std::uint32_t level) {
    // Levels are 1, 2 and 4, and level 4 goes with C_LO3. Level 1 with C_LO1 and C_LO2 keeps C_LO1
    // only; level 2 with C_LO1 alone is returned unchanged, as its own level is missing.
    if (level == 1 && (hints & C_LO1) != 0) hints &= ~(C_LO2 | C_LO3);
    if (level == 2 && (hints & C_LO2) != 0) hints &= ~(C_LO1 | C_LO3);
    if (level == 4 && (hints & C_LO3) != 0) hints &= ~(C_LO1 | C_LO2);
    return hints;
  }

  void Localities() {
    auto& list = m_in.LocalityList;
    // The three bytes are lowered for the loop, so the first locality is tried without the ones
    // left from before, while bytes raised by VisitLocality apply to the localities after it.
    // Afterwards the saved bytes are added to the new ones.
    const bool saved3 = Refused(kRefuseLocality1);
    const bool saved4 = Refused(kRefuseLocality2);
    const bool saved5 = Refused(kRefuseLocality3);
    bool dropped3 = false;
    SetRefused(kRefuseLocality1, false);
    SetRefused(kRefuseLocality2, false);
    SetRefused(kRefuseLocality3, false);
    Loop(list, SW_LOCALITY, [&](std::uint64_t i) { return VisitLocality(list, i, dropped3); });
    // The byte of level 1 is not restored once a locality missed its level; it is then set only if
    // a level 1 value was accepted as such in this sweep.
    if (saved3 && !dropped3) SetRefused(kRefuseLocality1, true);
    if (saved4) SetRefused(kRefuseLocality2, true);
    if (saved5) SetRefused(kRefuseLocality3, true);
    ClearWhenEmpty(list, {kRefuseLocality1, kRefuseLocality2, kRefuseLocality3});
  }

  bool VisitLocality(ParseValueList<LocalityValue>& list, std::uint64_t i, bool& dropped3) {
    LocalityValue& v = list[i];
    if (!Prepare(v, KIND_LOCALITY)) return false;
    // Built before the country test below, so the attributes that test leaves on v.range do not
    // enter the level rule.
    TextSegment segment = TextSegment::ConstructFromRange(v.range);
    const std::uint32_t level = v.Level;
    const std::uint32_t sourceDigit = SourceDigit(v, 2);

    // A country name given as the locality is residue, except where a
    // locality may bear the country's name and for the listed towns.
    if (m_variantA && RepeatableLocalityFlags[static_cast<std::size_t>(
                          ClampCountry(m_ws.CountryIndex))] == 0 &&
        Apply(CountryGrammar, v.range) && !IsLocalityNameException(v.range)) {
      // This move does not ask m_movesAllowed, so variant A makes it in any pass. The source
      // position, 2 for level 1 and 3 otherwise, gets an 8; the residue has no position.
      MoveAccepted(list, i, m_in.ResidueList, KIND_RESIDUE, sourceDigit, kNoTargetDigit);
      return true;
    }

    // Turns the level into a rule number: 1, 2 and 4 become 1, 2 and 3, and any other level gives
    // 0, which skips the level rule.
    const std::int32_t levelRule = level == 1 ? 1 : level == 2 ? 2 : level == 4 ? 3 : 0;
    std::uint32_t passFlags = m_pass;
    // The rule for the given level goes before the general grammar. A value accepted here is
    // finished: no status digit is written and no refusal byte raised, unlike on the path through
    // LocalityGrammar.
    if (levelRule != 0 &&
        TrySubGrammar9Rule(m_parser, levelRule, segment, m_state, passFlags, true)) {
      v.SetRule(segment.GetRuleId(), KIND_LOCALITY, v.range.GetHintMask());
      m_in.FoundHints |= segment.GetHintMask();
      return false;
    }

    if (Apply(LocalityGrammar, v.range)) {
      // Levels already supplied by a locality line are taken away first. If a line gave C_LO1 and
      // this value shows C_LO1 and C_LO2, only C_LO2 remains, and a value given as level 1 then
      // counts as having missed its level.
      ElementHintMask hints = v.range.GetHintMask() & ~(m_lineHints & (C_LO1 | C_LO2 | C_LO3));
      // For levels 2 and 4: the 7 goes to the position of the level the grammar did find, 2 for
      // C_LO1 and 3 for anything else.
      auto missed = [&] {
        SetDigit((hints & C_LO1) != 0 ? 2 : 3, kLevelMissedDigit);
        dropped3 = true;
      };
      if (level == 1) {
        if ((hints & C_LO1) != 0) {
          hints &= ~(C_LO2 | C_LO3);
          SetRefused(kRefuseLocality1, true);
        } else {
          // A missed level 1 writes its 7 at position 2. Variant A omits it when the first token's
          // origin is ORIGIN_LOCALITY with fourthWord 1; variant B writes it in each case.
          const OriginRecord origin = v.range.GetFirstTokenOrigin();
          const bool givenAsLocality = origin.kind == static_cast<std::int32_t>(ORIGIN_LOCALITY) && origin.fourthWord == 1;
          if (!m_variantA || !givenAsLocality) SetDigit(2, kLevelMissedDigit);
          dropped3 = true;
        }
      } else if (level == 2) {
        if ((hints & C_LO2) != 0) {
          hints &= ~(C_LO1 | C_LO3);
          SetRefused(kRefuseLocality2, true);
        } else {
          missed();
        }
      } else if (level == 4) {
        if ((hints & C_LO3) != 0) {
          hints &= ~(C_LO1 | C_LO2);
          SetRefused(kRefuseLocality3, true);
        } else {
          missed();
        }
      }
      // A value that missed its level is still recorded as a valid locality, with the hints it did
      // get.
      Record(v, KIND_LOCALITY, hints);
      return false;
    }

    if (!m_movesAllowed) return false;
    // Moves to a locality line do not use TryMove: the value is taken over with AssignWithPair2
    // and no status digit is written. The locality lines had their turn already, so the new line
    // is visited in the next sweep.
    if (Apply(LocalityLineGrammar, v.range)) {
      m_in.FoundHints |= CleanLevels(v.range.GetHintMask(), level);
      LocalityLineValue& line = m_in.LocalityLineList[m_in.LocalityLineList.AppendNew()];
      line.AssignWithPair2(v);
      list.Remove(i);
      return true;
    }
    // A province is tried only while neither a locality line nor the province list supplies one.
    // The guards stand before TryMove so that the grammar is not run in vain.
    if ((m_lineHints & kProvinceBits) == 0 && m_in.ProvinceList.IsEmpty() &&
        TryMove(list, i, ProvinceGrammar, m_in.ProvinceList, KIND_PROVINCE, sourceDigit,
                kProvinceDigit)) {
      return true;
    }
    // The last choice has no guard: the value joins the postal codes even when that list already
    // holds some.
    return TryMove(list, i, PostalCodeGrammar, m_in.PostalCodeList, KIND_POSTAL_CODE,
                   sourceDigit, kPostalCodeDigit);
  }

  static std::int32_t ClampCountry(std::int32_t country) {
    // Any index outside 0 to kMaxCountryIndex becomes 0, which keeps the lookup in
    // RepeatableLocalityFlags within the table's range.
    return country < 0 || country > kMaxCountryIndex ? 0 : country;
  }

  void PostalCodes() {
    auto& list = m_in.PostalCodeList;
    MovingList(list, SW_POSTAL_CODE, PostalCodeGrammar, KIND_POSTAL_CODE, [&](std::uint64_t i) {
      // Both targets must be empty, so the first postal code moved to one of them closes it for
      // the next. The source position is 0 for each.
      return ((m_lineHints & kLocalityBits) == 0 && m_in.LocalityList.IsEmpty() &&
              TryMove(list, i, LocalityGrammar, m_in.LocalityList, KIND_LOCALITY, 0,
                      kLocalityDigit)) ||
             ((m_lineHints & kProvinceBits) == 0 && m_in.ProvinceList.IsEmpty() &&
              TryMove(list, i, ProvinceGrammar, m_in.ProvinceList, KIND_PROVINCE, 0,
                      kProvinceDigit));
    });
    ClearWhenEmpty(list, {kRefusePostalCode});
  }

  void Provinces() {
    auto& list = m_in.ProvinceList;
    MovingList(list, SW_PROVINCE, ProvinceGrammar, KIND_PROVINCE, [&](std::uint64_t i) {
      // Read before the moves, while list[i] is still this province: 4 for level 1, otherwise 5.
      const std::uint32_t source = SourceDigit(list[i], 4);
      return ((m_lineHints & kLocalityBits) == 0 && m_in.LocalityList.IsEmpty() &&
              TryMove(list, i, LocalityGrammar, m_in.LocalityList, KIND_LOCALITY, source,
                      kLocalityDigit)) ||
             TryMove(list, i, PostalCodeGrammar, m_in.PostalCodeList, KIND_POSTAL_CODE, source,
                     kPostalCodeDigit);
    });
    ClearWhenEmpty(list, {kRefuseProvince1, kRefuseProvince2, kRefuseProvince3});
  }

  // Whether the house-number list holds, at the street's position, the
  // number linked to it.
  bool HasOwnHouseNumber(std::uint64_t i) const {
    // The house-number list may be shorter than the street list, hence the null test.
    const HouseNumberValue* number = m_in.HouseNumberList.At(i);
    return number != nullptr && number->Link == m_in.StreetList[i].Link;
  }

  void Streets() {
    auto& list = m_in.StreetList;
    Loop(list, SW_STREET, [&](std::uint64_t i) {
      StreetValue& v = list[i];
      if (!Prepare(v, KIND_STREET)) return false;
      const bool ownNumber = HasOwnHouseNumber(i);
      const bool savedStreet = Refused(kRefuseStreet);
      const bool secondLevel = (v.Level & 1) == 0;
      if (m_variantA && secondLevel) SetRefused(kRefuseHouseNumber, false);
      bool moved = false;
      if (Apply(StreetGrammar, v.range)) {
        Record(v, KIND_STREET, v.range.GetHintMask());
        v.Link = static_cast<std::int32_t>(i);
      } else if (m_movesAllowed) {
        moved = MoveStreet(i, ownNumber);
      }
      if (m_variantA && secondLevel && savedStreet) SetRefused(kRefuseHouseNumber, true);
      return moved;
    });
    ClearWhenEmpty(list, {kRefuseStreet});
  }

  bool MoveStreet(std::uint64_t i, bool ownNumber) {
    auto& list = m_in.StreetList;
    // The moves are tried in a fixed order: delivery service, house number, sub-building,
    // building. Each needs its target list to be empty, so a street does not join values already
    // given for that element.
    const std::uint32_t source = SourceDigit(list[i], 6);
    if (m_in.DeliveryServiceList.IsEmpty() &&
        TryMove(list, i, DeliveryServiceGrammar, m_in.DeliveryServiceList,
                KIND_DELIVERY_SERVICE, source, kDeliveryServiceDigit)) {
      // Only variant A notes in the workspace that the delivery service came from a street.
      if (m_variantA) m_ws.DeliveryServiceFromStreet = 1;
      return true;
    }
    if (m_in.HouseNumberList.IsEmpty() &&
        TryMove(list, i, HouseNumberGrammar, m_in.HouseNumberList, KIND_HOUSE_NUMBER, source,
                kHouseNumberDigit)) {
      return true;
    }
    // A street with its own house number is not turned into a building or sub-building. The
    // house-number move above is closed to it anyway, since its number makes that list non-empty.
    if (ownNumber) return false;
    return (m_in.SubBuildingList.IsEmpty() &&
            TryMove(list, i, SubBuildingGrammar, m_in.SubBuildingList, KIND_SUB_BUILDING, source,
                    kSubBuildingDigit)) ||
           (m_in.BuildingList.IsEmpty() &&
            TryMove(list, i, BuildingGrammar, m_in.BuildingList, KIND_BUILDING, source,
                    kBuildingDigit));
  }

  void HouseNumbers() {
    // The byte is lowered so that numbers accepted before do not count against the first one here;
    // once a number is accepted it is raised for those after it. The saved state is then added
    // back.
    const bool saved = Refused(kRefuseHouseNumber);
    SetRefused(kRefuseHouseNumber, false);
    PlainList(m_in.HouseNumberList, SW_HOUSE_NUMBER, HouseNumberGrammar, KIND_HOUSE_NUMBER,
              [&] { SetRefused(kRefuseHouseNumber, true); });
    if (saved) SetRefused(kRefuseHouseNumber, true);
    ClearWhenEmpty(m_in.HouseNumberList, {kRefuseHouseNumber});
  }

  void Buildings() {
    auto& list = m_in.BuildingList;
    MovingList(list, SW_BUILDING, BuildingGrammar, KIND_BUILDING, [&](std::uint64_t i) {
      // The sub-building list need not be empty, whereas the opposite move in SubBuildings needs
      // an empty building list. The moved value already has a rule there, so it is not sent back.
      return TryMove(list, i, SubBuildingGrammar, m_in.SubBuildingList, KIND_SUB_BUILDING,
                     SourceDigit(list[i], 12), kSubBuildingDigit);
    });
    ClearWhenEmpty(list, {kRefuseBuilding});
  }

  void SubBuildings() {
    auto& list = m_in.SubBuildingList;
    MovingList(list, SW_SUB_BUILDING, SubBuildingGrammar, KIND_SUB_BUILDING,
               [&](std::uint64_t i) {
                 return m_in.BuildingList.IsEmpty() &&
                        TryMove(list, i, BuildingGrammar, m_in.BuildingList, KIND_BUILDING,
                                SourceDigit(list[i], 14), kBuildingDigit);
               });
    ClearWhenEmpty(list, {kRefuseSubBuilding});
  }

  void DeliveryServices() {
    auto& list = m_in.DeliveryServiceList;
    MovingList(list, SW_DELIVERY_SERVICE, DeliveryServiceGrammar, KIND_DELIVERY_SERVICE,
               [&](std::uint64_t i) {
                 const std::uint32_t source = SourceDigit(list[i], 10);
                 if (m_in.StreetList.IsEmpty() &&
                     TryMove(list, i, StreetGrammar, m_in.StreetList, KIND_STREET, source,
                             kStreetDigit)) {
                   return true;
                 }
                 // Only variant B offers a refused delivery service to the house-number grammar;
                 // in variant A the street is the single alternative.
                 return !m_variantA && m_in.HouseNumberList.IsEmpty() &&
                        TryMove(list, i, HouseNumberGrammar, m_in.HouseNumberList,
                                KIND_HOUSE_NUMBER, source, kHouseNumberDigit);
               });
    ClearWhenEmpty(list, {kRefuseDeliveryService});
  }

  void Contacts() {
    const bool saved = Refused(kRefuseContact);
    // Variant A tries the first contact with the byte lowered and adds the saved state back
    // afterwards. In variant B a byte raised earlier stays in force during the loop.
    if (m_variantA) SetRefused(kRefuseContact, false);
    PlainList(m_in.ContactList, SW_CONTACT, ContactGrammar, KIND_CONTACT,
              [&] { SetRefused(kRefuseContact, true); });
    if (m_variantA && saved) SetRefused(kRefuseContact, true);
    ClearWhenEmpty(m_in.ContactList, {kRefuseContact});
  }
};

struct LocalityNameException {
  // Compared with the country index of the range itself, not with the one of the workspace.
  std::int32_t country;
  const char16_t* text;
};
// Towns that share their name with a country name of another language.
constexpr LocalityNameException kLocalityNameExceptions[] = {
    {Country::kARG, u"FAMATINA"},
    {Country::kHUN, u"MAGYARSZECSOD"},
    {Country::kTUN, u"TUNIS"},
};

}  // namespace

bool IsLocalityNameException(const TokenRange& range) {
  const std::int32_t country = range.GetCountryIndex();
  for (const LocalityNameException& e : kLocalityNameExceptions) {
    if (e.country != country) continue;
    const UniString text = range.CopyLookupText();
    const std::u16string_view expected(e.text);
    // The whole lookup text has to match unit for unit: "TUNIS" is an exception for Country::kTUN,
    // a longer text that begins with it is not.
    if (text.GetUnitLength() == expected.size() &&
        std::u16string_view(text.GetUnits(), text.GetUnitLength()) == expected) {
      return true;
    }
  }
  return false;
}

void GeneralParser::RunRulePass(std::uint32_t pass, std::int32_t optimizationLevel) {
  // Any variant other than 0 runs as variant A. The result of both passes is dropped, as they
  // return true in every case.
  if (m_parserVariant != 0) {
    RulePassA(pass, optimizationLevel);
  } else {
    RulePassB(pass, optimizationLevel);
  }
}

bool GeneralParser::RulePassA(std::uint32_t pass, std::int32_t optimizationLevel) {
  // Without a workspace there is nothing to check and the call still returns true. The run object
  // lives for this call only, so cursors and line hints start afresh in each pass.
  if (m_workspace != nullptr) RulePassRun(*this, *m_workspace, pass, optimizationLevel, true).Run();
  return true;
}

bool GeneralParser::RulePassB(std::uint32_t pass, std::int32_t optimizationLevel) {
  if (m_workspace != nullptr) {
    RulePassRun(*this, *m_workspace, pass, optimizationLevel, false).Run();
  }
  return true;
}

}  // namespace QV
