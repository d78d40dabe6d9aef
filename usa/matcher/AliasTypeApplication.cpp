// CassMatcher::ApplyAliasTypes: the candidate's street in the form the
// street-alias database prescribes: type "A" and "P" texts replace the
// official street by the first street, type "O" gives the first street
// when the input said it, type "C" the second street when the input said
// the first; with the range flag, range lists for the candidate's ZIP code
// decide whether its number lies within an alias range.
#include <algorithm>

#include "usa/ByteStringList.h"
#include "usa/CassProcessor.h"
#include "usa/HouseNumberMatch.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/MatcherTextHelpers.h"
#include "usa/matcher/StreetAliasText.h"

namespace QV {

namespace {

using namespace MatcherText;
using namespace AliasFields;

constexpr std::uint64_t kTextsPerGroup = 24;
// Bytes of the blank-free street kept in a single key; the ZIP code is added after the cut and so
// is never shortened.
constexpr std::uint32_t kSingleKeyStreetLength = 23;

}  // namespace

bool CassMatcher::ApplyAliasTypes(CassProcessor& p, CassCandidate& c, bool rangeFlag,
                                  bool singleKey) {
  // Without a usable database the answer is the one for "no alias group found", and the candidate
  // stays as it is.
  if (m_pStreetAliasDatabase == nullptr) return true;
  const UsTableAccess aliases{m_pAllocator, m_pStreetAliasDatabase, m_pBlockCache};
  if (!aliases.IsUsable()) return true;
  // Range items are chosen by ZIP code, so without one nothing can be tested; the caller gets the
  // same false as for a number inside an alias range.
  if (Empty(c.Zip.Get()) && rangeFlag) return false;
  ZBRL::Allocator* a = m_pAllocator;
  const ByteString name = Uppercased(c.Parts.StreetName.Materialise());
  ByteString keys(a);
  if (singleKey) {
    keys.Assign(c.Parts.WholeStreet.Get());
    keys.RemoveChar(' ');
    if (keys.GetLength() > kSingleKeyStreetLength) {
      keys.Truncate(static_cast<std::int32_t>(kSingleKeyStreetLength));
    }
    keys.ToUpper();
    if (Empty(c.Zip.Get())) {
      keys.AppendCString("00000");
    } else {
      keys.Append(c.Zip.Get());
    }
  } else {
    BuildAliasKeys(c, p.RunFlags[kRunDeliveryLineScan] != 0, keys);
  }
  // The candidate's four street parts in capitals, for the search in the alias text below; MAIN ST
  // without directionals gives "|MAIN|ST|".
  ByteString s4(a, c.Parts.PreDirectional.Get());
  for (const LazyByteString* part :
       {&c.Parts.StreetName, &c.Parts.StreetSuffix, &c.Parts.PostDirectional}) {
    s4.AppendChar('|');
    s4.Append(part->Get());
  }
  s4.ToUpper();
  ByteStringList list(a);
  if (singleKey) {
    list.Append(keys);
  } else {
    list.Split(keys, ByteString(a, "|"), nullptr);
  }
  bool result = true;
  bool firstKey = true;
  const ByteString two(a, "  "), one(a, " ");
  for (const ByteStringList::Node* k = list.GetFirst(); k != nullptr; k = k->next) {
    const bool isFirst = firstKey;
    firstKey = false;
    const std::uint32_t group = FindAliasGroup(aliases, k->text);
    // A key without a group leaves `result` alone, so it stays true when no key finds one.
    if (group == 0) continue;
    UsWordList ids(a);
    ReadAliasIds(aliases, group, ids, kTextsPerGroup);
    const std::uint64_t limit = ids.Count();
    bool rangeTested = false;
    // Only the first key's group may end the whole search with true; later keys can end it only
    // with false.
    const bool firstKeyRanges = isFirst && rangeFlag;
    bool walkedAll = true;
    for (std::uint64_t j = 1; j <= limit; ++j) {
      ByteString text = ReadAliasText(aliases, ids.Value(j - 1));
      text.Replace(two, one);
      // The first text that lacks the candidate's street name ends this group, and the search
      // moves to the next key. An empty name skips the test.
      if (!Empty(name) && !Contains(text, name)) {
        walkedAll = false;
        break;
      }
      AliasText alias(a);
      alias.Parse(text);
      if (rangeFlag) {
        // Only a text that has ranges and names the candidate's own street is judged by number;
        // others go on to the type rules below.
        if (!Empty(alias.ranges) && Contains(text, s4)) {
          // A list that is just "%" counts as covering the number without any comparison.
          if (Is(alias.ranges, "%")) return false;
          ByteString items(alias.ranges), zip(a);
          // Each pass takes one item off the list.
          while (!Empty(items)) {
            // `number` starts empty for each item, while `zip` keeps its earlier value until
            // SplitRangeItem writes it.
            ByteString item(a), rest(a), number(a);
            items.SplitAt(ByteString(a, "|"), item, rest, -1);
            items.Assign(rest);
            SplitRangeItem(item, number, zip);
            if (Empty(number)) continue;
            // A candidate ZIP code of "00000" accepts the items of every ZIP code.
            if (zip.Equals(c.Zip.Get()) || Is(c.Zip.Get(), "00000")) {
              // Records that a range was tried for this ZIP code, whether or not the number fits
              // it.
              rangeTested = true;
              if (MatchHouseNumber(a, c.Parts.ExtraTexts[kPartsPrimaryNumber].Materialise(), number,
                                   &c.MatchFlags[kFlagNumberMatched]) != 0) {
                return false;
              }
            }
          }
          // The last text of the first key's group is done and no range held the number, so the
          // other keys are not tried.
          if (firstKeyRanges && rangeTested && j == limit) return true;
          // A text judged by its ranges never changes the street.
          continue;
        }
        // With the range flag, the last text of the first key's group therefore never reaches the
        // type rules.
        if (firstKeyRanges && j == limit) return true;
      }
      const ByteString inputA = Uppercased(p.Parsed.Parts.WholeStreet.Materialise());
      const ByteString& inputB = p.Standard.Parts.WholeStreet.Get();
      const bool officialHere = alias.secondWhole.Equals(c.Parts.WholeStreet.Get());
      // The alias's second street is the one the candidate has, so the first street replaces it
      // whatever the input said. The walk goes on to the next text.
      if ((alias.type == 'A' || alias.type == 'P') && officialHere) {
        AssignFourParts(c.Parts, alias.first);
        continue;
      }
      // Types "A" and "P" arrive here when their second street is not the candidate's; they are
      // then treated like "O".
      if (alias.type == 'A' || alias.type == 'P' || alias.type == 'O') {
        if (p.PreserveStreetAlias == 0) continue;
        const ByteString first = alias.NormalisedFirst();
        // The override run flag applies the alias without comparing streets; otherwise its first
        // street must equal the parsed or the standard input street.
        if (p.RunFlags[kRunTypeOOverride] != 0 || first.Equals(inputA) || first.Equals(inputB)) {
          AssignFourParts(c.Parts, alias.first);
          p.ElementStatus.SetDigit2(6, 5);
          walkedAll = false;
          break;
        }
        continue;
      }
      // Works the other way round from the types above: the input said the first street, and the
      // candidate receives the second.
      if (alias.type == 'C' && p.AbbreviateElements == 0) {
        const ByteString first = alias.NormalisedFirst();
        if (first.Equals(inputA) || first.Equals(inputB)) {
          c.Parts.CopyStreetParts(alias.secondParts);
          walkedAll = false;
          break;
        }
      }
    }
    if (firstKeyRanges && rangeTested && walkedAll) return true;
    // Finding a group is enough for false, even when none of its aliases changed the street.
    result = false;
  }
  return result;
}

}  // namespace QV
