// The three finders that pair a candidate's text with an alternative of the
// input: plain (equal or equivalent), strong (also contained, or scored 9000
// and more) and similar (any match that is not vetoed). A finder walks the
// input blocks in an order that depends on the element code, skips the
// alternatives an earlier search has claimed and claims the first one it
// accepts by writing its verdict into that alternative's record.

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"

namespace QV {

namespace {

enum class Finder { kPlain, kStrong, kSimilar };

bool InClass(Finder finder, const FreeformMatch& m) {
  switch (finder) {
    case Finder::kPlain:
      return m.m_bExact != 0 || m.m_bEquivalent != 0;
    case Finder::kStrong:
      return m.m_bExact != 0 || m.IsStrong();
    case Finder::kSimilar:
      return m.IsMatched();
  }
  return false;
}

bool In(std::int32_t code, std::int32_t first, std::int32_t last) {
  return code >= first && code <= last;
}

// Flags 0-9 and the three numbers cleared; the origin and byte 11 stay.
void ClearForSearch(FreeformMatch& m) {
  const std::uint8_t origin = m.m_u8Origin;
  const std::uint8_t flag11 = m.m_bFlag11;
  m.Clear();
  m.m_u8Origin = origin;
  m.m_bFlag11 = flag11;
}

class Search {
 public:
  Search(FreeformPreparation& engine, Finder finder, const UniString& probe, FreeformMatch& match,
         std::int32_t code, UniString& lastTried)
      : m_engine(engine),
        m_in(engine.Work().m_Input),
        m_finder(finder),
        m_probe(probe),
        m_match(match),
        m_code(code),
        m_lastTried(lastTried) {}

  bool Run() {
    m_lastTried.TruncateTo(0);
    if (m_probe.IsEmpty()) return false;
    if (In(m_code, 60, 62)) return HouseNumbers();
    if (In(m_code, 45, 47)) return Block(m_in.m_PostalCode, 1, kCodePostalCode, 45, false);
    return m_finder == Finder::kPlain ? PlainOrder() : StrictOrder();
  }

 private:
  bool PlainOrder() {
    if (!In(m_code, 48, 50) && Block(m_in.m_Locality, 1, kCodeLocality, 39, false)) return true;
    if (Streets()) return true;
    if (Block(m_in.m_Building, 1, kCodeBuilding, 66, !In(m_code, 66, 68))) return true;
    if (Block(m_in.m_Organization, 1, kCodeOrganization, 81, !In(m_code, 81, 83))) return true;
    if (Block(m_in.m_DeliveryService, 1, kCodeDeliveryService, 78, false)) return true;
    if (Block(m_in.m_SubBuilding, 1, kCodeSubBuilding, 72, false)) return true;
    return Provinces();
  }

  bool StrictOrder() {
    if (Block(m_in.m_Locality, 1, kCodeLocality, 39, false)) return true;
    if (m_code == 86) {
      if (Streets()) return true;
    } else if (!In(m_code, 72, 74)) {
      if (Streets()) return true;
      if (In(m_code, 48, 50)) return Provinces();
    }
    if (Block(m_in.m_Building, 1, kCodeBuilding, 66, false)) return true;
    if (Block(m_in.m_Organization, 1, kCodeOrganization, 81, false)) return true;
    if (!In(m_code, 39, 44) &&
        Block(m_in.m_DeliveryService, 1, kCodeDeliveryService, 78, false)) {
      return true;
    }
    if (In(m_code, 54, 59)) {
      if (m_finder == Finder::kSimilar) return false;
    } else if (Block(m_in.m_SubBuilding, 1, kCodeSubBuilding, 72, false)) {
      return true;
    }
    return Provinces();
  }

  bool Streets() {
    if (m_code == 86) return Block(m_in.m_Street, 4, kCodeStreet, 86, false);
    return Block(m_in.m_Street, 1, kCodeStreet, 54, false);
  }

  // Compares the probe with slot s of every input alternative of the block.
  bool Block(FreeformElementBlock& block, std::int32_t s, std::int32_t base, std::int32_t kind,
             bool otherKind) {
    for (std::uint64_t j = 1; j <= block.Count(); ++j) {
      ClearForSearch(m_match);
      if (InClass(m_finder, block.Match(j, s))) continue;
      if (Compare(block, j, s, base) && Accept(block, j, s, kind, otherKind)) return true;
    }
    return false;
  }

  bool Compare(const FreeformElementBlock& block, std::uint64_t j, std::int32_t s,
               std::int32_t base) {
    UniString input(block.Text(j, s));
    UniString probe(m_probe);
    return m_engine.CompareElementText(input, probe, m_match,
                                       base + static_cast<std::int32_t>(j), 0);
  }

  bool Accept(FreeformElementBlock& block, std::uint64_t j, std::int32_t s, std::int32_t kind,
              bool otherKind) {
    if (!InClass(m_finder, m_match)) return false;
    m_match.m_u32MatchedIndex = static_cast<std::uint32_t>(j);
    m_match.m_i32MatchedCode = kind;
    if (otherKind) m_match.m_bOtherKind = 1;
    if (j <= block.Max()) block.MutableMatch(j, s) = m_match;
    return true;
  }

  bool HouseNumbers() {
    FreeformElementBlock& block = m_in.m_HouseNumber;
    for (std::uint64_t j = 1; j <= block.Count(); ++j) {
      ClearForSearch(m_match);
      if (InClass(m_finder, block.Match(j, 1))) continue;
      bool compared;
      if (m_finder == Finder::kPlain) {
        UniString input(block.Text(j, 1));
        UniString probe(m_probe);
        compared = m_engine.CompareHouseNumbers(input, probe, m_match, 0);
      } else {
        compared = Compare(block, j, 1, kCodeHouseNumber);
      }
      if (compared && Accept(block, j, 1, 60, false)) {
        m_lastTried.Assign(block.Text(j, 1));
        return true;
      }
      if (m_finder == Finder::kPlain) m_lastTried.AssignOrClear(block.Text(j, 1));
    }
    return false;
  }

  bool Provinces() {
    FreeformElementBlock& block = m_in.m_Province;
    const UniString& first = m_in.m_Locality.Text(1, 1);
    const bool localityProbe = In(m_code, 39, 44);
    for (std::uint64_t k = 1; k <= block.Count(); ++k) {
      ClearForSearch(m_match);
      const UniString& text = block.Text(k, 1);
      const FreeformMatch& record = block.Match(k, 1);
      const bool repeats = HaveSameUnits(text, first);
      bool skip = false;
      switch (m_finder) {
        case Finder::kPlain:
          skip = (InClass(m_finder, record) && !repeats) ||
                 (localityProbe && (repeats || first.Find(text, 0) >= 0));
          break;
        case Finder::kStrong:
          skip = (k == 1 && InClass(m_finder, record) && !repeats) || (localityProbe && repeats);
          break;
        case Finder::kSimilar:
          skip = (InClass(m_finder, record) && !repeats) || (localityProbe && repeats);
          break;
      }
      if (skip) continue;
      if (Compare(block, k, 1, kCodeProvince) && Accept(block, k, 1, 48, false)) return true;
    }
    return false;
  }

  FreeformPreparation& m_engine;
  FreeformElementSet& m_in;
  Finder m_finder;
  const UniString& m_probe;
  FreeformMatch& m_match;
  std::int32_t m_code;
  UniString& m_lastTried;
};

}  // namespace

bool FreeformPreparation::FindInputMatch(const UniString& probe, FreeformMatch& match,
                                         std::int32_t code, UniString& lastTried) {
  return Search(*this, Finder::kPlain, probe, match, code, lastTried).Run();
}

bool FreeformPreparation::FindStrongInputMatch(const UniString& probe, FreeformMatch& match,
                                               std::int32_t code, UniString& lastTried) {
  return Search(*this, Finder::kStrong, probe, match, code, lastTried).Run();
}

bool FreeformPreparation::FindSimilarInputMatch(const UniString& probe, FreeformMatch& match,
                                                std::int32_t code, UniString& lastTried) {
  return Search(*this, Finder::kSimilar, probe, match, code, lastTried).Run();
}

}  // namespace QV
