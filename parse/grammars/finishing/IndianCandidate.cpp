#include "parse/grammars/finishing/IndianCandidate.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "parse/grammars/finishing/CheckTexts.h"

namespace QV {

namespace {

constexpr std::uint32_t kLevelBits = 0x7fffffffu;

// The target takes the source's add-info after its own; a target without
// levels also takes the source's link, level word and attributes.
void TakeAddInfo(StreetValue& target, const StreetValue& source) {
  if (target.Text6().IsEmpty()) {
    target.Text6() = source.Text(6);
  } else {
    AppendJoined(target.Text6(), " ", source.Text(6));
  }
  if ((target.Level & kLevelBits) == 0) {
    target.Link = source.Link;
    target.Level = source.Level;
    target.Attribute = source.Attribute;
  }
}

// One merge of an add-info-only street into a street of its line or link;
// false when no pair is left.
bool MergeOnePair(ParseResult& r) {
  for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) {
    for (std::uint64_t j = 0; j < r.StreetList.Count(); ++j) {
      if (i == j) continue;
      StreetValue& target = r.StreetList[i];
      const StreetValue& source = r.StreetList[j];
      if (!IsAddInfoOnlyStreet(source)) continue;
      if (target.range.GetOriginRef() != source.range.GetOriginRef() && target.Link != source.Link) {
        continue;
      }
      TakeAddInfo(target, source);
      r.StreetList.Remove(j);
      return true;
    }
  }
  return false;
}

// Exchanges everything two house numbers hold.
void SwapNumbers(HouseNumberValue& a, HouseNumberValue& b) {
  std::swap(a.RuleId, b.RuleId);
  std::swap(a.OwnerMask, b.OwnerMask);
  std::swap(a.HintMask, b.HintMask);
  const TokenRange range(a.range);
  a.range = b.range;
  b.range = range;
  std::swap(a.Link, b.Link);
  std::swap(a.Level, b.Level);
  std::swap(a.Attribute, b.Attribute);
  std::swap(a.ExtraAttribute, b.ExtraAttribute);
  for (std::size_t k = 1; k <= HouseNumberValue::kTextCount; ++k) std::swap(a.Text(k), b.Text(k));
}

// Phase 2: a house number written on street a's line but linked elsewhere
// takes position a and street a's link.
void NumbersToTheirStreets(ParseResult& r, std::uint64_t h) {
  if (h == 0) return;
  for (std::uint64_t a = 0; a < r.StreetList.Count(); ++a) {
    const StreetValue& street = r.StreetList[a];
    bool linked = false;
    std::uint64_t b = r.HouseNumberList.Count();
    for (std::uint64_t k = 0; k < r.HouseNumberList.Count(); ++k) {
      const HouseNumberValue& n = r.HouseNumberList[k];
      if (n.Link == street.Link) {
        linked = true;
      } else if (n.range.GetOriginRef() == street.range.GetOriginRef()) {
        b = k;
      }
    }
    if (linked || b == r.HouseNumberList.Count()) continue;
    while (r.HouseNumberList.Count() <= std::max(a, b)) r.HouseNumberList.AppendNew();
    if (a != b) SwapNumbers(r.HouseNumberList[b], r.HouseNumberList[a]);
    r.HouseNumberList[a].Link = street.Link;
  }
}

// Phase 3: the first add-info-only street joins the first street without
// add-info.
void LoneAddInfo(ParseResult& r) {
  std::uint64_t plain = r.StreetList.Count();
  std::uint64_t only = r.StreetList.Count();
  for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) {
    const StreetValue& s = r.StreetList[i];
    if (plain == r.StreetList.Count() && s.Text(6).IsEmpty()) plain = i;
    if (only == r.StreetList.Count() && IsAddInfoOnlyStreet(s)) only = i;
    if (plain < r.StreetList.Count() && only < r.StreetList.Count()) {
      r.StreetList[plain].Text6() = r.StreetList[only].Text6();
      r.StreetList.Remove(only);
      return;
    }
  }
}

}  // namespace

bool IsAddInfoOnlyStreet(const StreetValue& s) {
  return !s.Text(6).IsEmpty() && s.Text1().IsEmpty() && s.Text2().IsEmpty() &&
         s.Text3().IsEmpty() && s.Text4().IsEmpty() && s.Text5().IsEmpty();
}

bool CheckIndianCandidate(ParseResult& r) {
  const std::uint64_t h = r.HouseNumberList.Count();
  while (MergeOnePair(r)) {
  }
  NumbersToTheirStreets(r, h);
  LoneAddInfo(r);
  return true;
}

}  // namespace QV
