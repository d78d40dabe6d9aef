// UsRouteLineTests: the rural-route line test by trial splits and the
// firm-line swap test.
#include <initializer_list>

#include "usa/CassProcessor.h"
#include "usa/StreetWordHelpers.h"
#include "usa/UsDeliveryScans.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsStreetLineScans.h"
#include "usa/UsWordTests.h"

namespace QV {

namespace {

// Tests a copy, so a caller's word stays unchanged whatever the designator test does to its
// argument.
bool Number(const ParseString& w) {
  ParseString c(w.GetAllocator(), w);
  return IsDesignatorNumber(c, false);
}

// Every non-empty one of the last three words of `after` is a number.
bool NumbersOnly(const ParseString& after) {
  ZBRL::Allocator* a = after.GetAllocator();
  ParseString x(a), y(a), z(a);
  after.SplitFromBack(" ,", &x, &y, &z, nullptr);
  for (const ParseString* w : {&x, &y, &z}) {
    // Empty words are skipped, so an empty text gives true. ScanRuralRouteBox relies on this to
    // accept a box phrase without a number, and tests the route number for emptiness itself.
    if (!w->IsEmpty() && !Number(*w)) return false;
  }
  return true;
}

// Counts the filled slots among the first eight; ScanRuralRouteBox uses the count to compare two
// trial splits of a line.
int FilledStreetSlots(const UsLineParts& parts) {
  int n = 0;
  for (std::size_t k = 0; k <= 7; ++k) n += parts[k].IsEmpty() ? 0 : 1;
  return n;
}

// A word that counts as a number for the swap test.
bool CountsAsNumber(const ParseString& w) {
  if (w.IsEmpty()) return false;
  ParseString c(w.GetAllocator(), w);
  // Letters alone are refused even when the designator test accepts them, so a lettered designator
  // does not count as a number here.
  if (Number(c) && !c.IsAllLetters()) return true;
  if (GetNumberFormKind(ByteString(w.GetAllocator(), w.GetText())) == 4 || w.GetLength() < 2) {
    return false;
  }
  ParseString shorter(w.GetAllocator(), w);
  // Second try without the last character: a word such as "1600#" that failed whole is judged
  // again as "1600".
  shorter.SetCharAt(shorter.GetLength() - 1, '\0');
  ParseString d(w.GetAllocator(), shorter);
  return Number(d) && !d.IsAllLetters();
}

bool BeginsWithDeliveryPhrase(const ParseString& line) {
  ZBRL::Allocator* a = line.GetAllocator();
  ParseString w1(a), w2(a), w3(a);
  line.SplitFromFront(ParseString::kSeparators, &w1, &w2, &w3, nullptr);
  ParseString u(a, w1);
  u.ToUpper();
  for (const char* word : {"PSC", "CMR", "UNIT", "CALLE"}) {
    if (u.EqualsCString(word)) return true;
  }
  // Tries the first one, two and three words in turn, because the keywords differ in length: for
  // "PO BOX 12" the phrases are "PO", "PO BOX" and "PO BOX 12".
  for (int n = 1; n <= 3; ++n) {
    ParseString phrase(a, w1);
    if (n >= 2) phrase.AppendChar(' ').Append(w2);
    if (n >= 3) phrase.AppendChar(' ').Append(w3);
    for (int set : {UsDeliverySet::kPoBox, UsDeliverySet::kRuralRoute, UsDeliverySet::kRuralWord,
                    UsDeliverySet::kGeneralDelivery, UsDeliverySet::kHighwayContract}) {
      if (FindKeyword(phrase, UsKeywordSets[set]) >= 0) return true;
    }
  }
  return false;
}

}  // namespace

bool ScanRuralRouteBox(ZBRL::Allocator* a, ParseString& line, UsRouteParts& route,
                       std::uint8_t* found, UsTableHandle tables, CassProcessor& processor) {
  if (line.IsEmpty() || route.m_bFound != 0) return false;
  ParseString w(a, line);
  w.Trim();
  ParseString boxPhrase(a), boxNumber(a), routePhrase(a), routeNumber(a);
  // The box is sought first because it stands behind the route. From "12 MAIN ST RR 2 BOX 15" the
  // box search takes "BOX 15", so that "RR 2" is then at the end for the route search, and "12
  // MAIN ST" remains in the working copy.
  const bool box = FindTrailingKeywordPhrase(a, w, boxPhrase, boxNumber, 2,
                                             UsKeywordSets[UsDeliverySet::kBoxWords], nullptr, " ",
                                             ParseString::kSeparators, true);
  if (box && !NumbersOnly(boxNumber)) return false;
  bool routeFound = FindTrailingKeywordPhrase(a, w, routePhrase, routeNumber, 2,
                                              UsKeywordSets[UsDeliverySet::kRuralRouteBox], nullptr,
                                              " ", ParseString::kSeparators, true);
  if (routeFound && !NumbersOnly(routeNumber)) return false;
  // This search runs even after the first one succeeded, and a match replaces the route phrase and
  // number found before.
  if (FindTrailingKeywordPhrase(a, w, routePhrase, routeNumber, 2,
                                UsKeywordSets[UsDeliverySet::kRuralWord], nullptr, " ",
                                ParseString::kSeparators, true)) {
    if (!NumbersOnly(routeNumber)) return false;
    routeFound = true;
  }
  if (!routeFound || routeNumber.IsEmpty()) return false;
  UsLineParts whole(a), remainder(a);
  UsUnitParts wholeUnits(a), remainderUnits(a);
  ParseString l1(a, line), l2(a, w);
  // The trial splits get their own found bytes and parts, so a refused line leaves those of the
  // caller untouched.
  std::uint8_t localFound[2] = {0, 0};
  SplitStreetLine(a, l1, whole, wholeUnits, false, localFound, tables, processor, true);
  SplitStreetLine(a, l2, remainder, remainderUnits, false, localFound, tables, processor, true);
  // The route is accepted only when taking it off gives a fuller street: with three slots filled
  // for the whole line, the remainder needs at least four. A tie keeps the line as it is.
  if (FilledStreetSlots(remainder) <= FilledStreetSlots(whole)) return false;
  if (!box && HasWordClass(routePhrase, 0x80) && HasWordClass(routeNumber, 0x40)) return false;
  if (CountTokens(w) == 1) return false;
  // All refusals lie above this point; the caller's line, route parts and found bytes are written
  // only from here on, so a false result leaves them as they were.
  route.m_bFound = 1;
  route.m_bNoBoxNumber = box ? 0 : 1;
  route[UsRouteParts::kDesignator].Assign(routePhrase);
  route[UsRouteParts::kStdDesignator].AssignCString("RR");
  route[UsRouteParts::kNumber].Assign(routeNumber);
  route[UsRouteParts::kBoxDesignator].Assign(boxPhrase);
  if (!boxPhrase.IsEmpty()) route[UsRouteParts::kStdBoxDesignator].AssignCString("BOX");
  route[UsRouteParts::kBoxNumber].Assign(boxNumber);
  ParseString upper(a, routePhrase);
  upper.ToUpper();
  // The standard designator is "RR" in either case; this flag records that the text used another
  // form, such as "RURAL ROUTE". Upper-casing a copy makes "rr" count as standard.
  route.m_bNonStdDesignator = upper.EqualsCString("RR") ? 0 : 1;
  line.Assign(w);
  // Writes the second byte, so the caller's array must have at least two.
  found[1] = 1;
  return true;
}

bool ShouldSwapFirmAndDeliveryLine(ZBRL::Allocator* a, const ParseString& firm,
                                   const ParseString& delivery, UsTableHandle) {
  if (firm.IsEmpty() || delivery.IsEmpty()) return false;
  UsLineParts scratch(a);
  // The grid scan gets a copy and throwaway parts, since only its answer is wanted: a grid address
  // stays on the delivery line.
  ParseString grid(a, delivery);
  if (ScanGridAddress(a, grid, scratch)) return false;
  ParseString first(a), last(a), firmFirst(a);
  delivery.SplitFromFront(ParseString::kSeparators, &first, nullptr, nullptr, nullptr);
  delivery.SplitFromBack(ParseString::kSeparators, &last, nullptr, nullptr, nullptr);
  firm.SplitFromFront(ParseString::kSeparators, &firmFirst, nullptr, nullptr, nullptr);
  const bool deliveryHasNumber = CountsAsNumber(last) || CountsAsNumber(first);
  // A firm line starting with a number moves only if the delivery line has none at either end: "12
  // MAIN ST" over "ACME INC" is swapped, over "45 OAK AVE" it is not.
  if (CountsAsNumber(firmFirst)) return !deliveryHasNumber;
  if (deliveryHasNumber) return false;
  if (BeginsWithDeliveryPhrase(delivery) || HasWordClass(last, 0x2)) return false;
  // With no numbers to go by, the firm line must itself open like a delivery line, for example "PO
  // BOX 12" over "ACME INC".
  return BeginsWithDeliveryPhrase(firm);
}

}  // namespace QV
