/*
 * Reads contact lines that open with a care-of marker, a marked number or a title or salutation
 * word, and spreads their pieces over the contact's fields. Both entry points switch on the same
 * form and cut prefixes off a copy of the segment, each cut starting where the last one ended. The
 * recognizer applies the refusals and the builder repeats just the cuts, so a form's predicates
 * and their order must agree in both. For nearly all forms, what remains after the cuts becomes
 * the contact name.
 */
#include "parse/grammars/contact/ContactMarkerRules.h"

#include "parse/ElementHints.h"
#include "parse/grammars/CareOfCompanyPredicates.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/contact/ContactNameScan.h"

namespace QV {

namespace {

TextSegment TakePrefix(TextSegment& rest, SegmentPredicate predicate, ParseWorkspace* workspace,
                       GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(predicate, workspace, parser, 0, 1);
}

// A cut that matched nothing is recognized by its empty match text, which is how the form tests
// below tell success from failure.
bool HasText(const TokenRange& piece) { return !piece.GetMatchText().IsEmpty(); }

bool EndsInBuilding(const TextSegment& segment) {
  TextSegment probe(segment);
  TextSegment building;
  std::uint32_t pass = 1;
  // The suffix is cut from a probe, so the caller's segment stays whole. Only pass 1 is tried, and
  // a building that fills the whole segment counts too.
  probe.TakeLongestSuffixOf(building, BuildingGrammar, pass, false, true);
  return HasText(building);
}

bool IsOrganisation(const TextSegment& rest) {
  for (std::uint32_t pass : {1u, 2u}) {
    // Each pass gets a fresh copy, so nothing the pass 1 attempt did to its probe carries over
    // into pass 2.
    TextSegment probe(rest);
    if (probe.MatchSubGrammar11(pass, true)) return true;
  }
  return false;
}

// The texts of a care-of prefix with the separator written after it.
UniString CareOfText(const TextSegment& careOf) {
  UniString text = careOf.GetText(0);
  // The last token may be read only when the prefix has units; an empty prefix gives back its text
  // with nothing added.
  if (!careOf.HasNoUnits()) {
    const UniString& after = careOf.GetLastToken().trailingSeparators;
    if (!after.IsEmpty()) text.Append(after);
  }
  return text;
}

void AssignTitleOrSalutation(const TextSegment& word, ContactValue& value,
                             ParseWorkspace* workspace, GeneralParser& parser) {
  // Class 10 words with value 2 or 4 go to the title, and the others to the salutation.
  if (IsLexiconClass10Value2Token(word, workspace, &parser) ||
      IsLexiconClass10Value4Token(word, workspace, &parser)) {
    ContactTitle(value) = word.GetText(0);
  } else {
    ContactSalutation(value) = word.GetText(0);
  }
}

}  // namespace

bool RecognizeContactMarker(ContactMarkerForm form, TextSegment& segment,
                            ParseWorkspace* workspace, GeneralParser& parser,
                            std::uint32_t passValue) {
  TextSegment rest(segment);
  switch (form) {
    case ContactMarkerForm::kCareOfAndWordNoBuilding:
      // This refusal comes on top of the tests of the next case, which still run when the segment
      // does not end in a building.
      if (EndsInBuilding(segment)) return false;
      [[fallthrough]];
    case ContactMarkerForm::kCareOfAndWord:
      if (!HasText(TakePrefix(rest, &IsCareOfToken, workspace, parser))) return false;
      if (!HasText(TakePrefix(rest, &IsLexiconClass10Token, workspace, parser))) return false;
      break;
    case ContactMarkerForm::kNumberAndTitle:
      // Text must remain after the number, because the title is still to come.
      if (!HasText(TakePrefix(rest, &IsMarkedNumberToken, workspace, parser)) || !HasText(rest)) {
        return false;
      }
      // The title must use up all that is left, so a number and title followed by a name is
      // refused.
      if (!HasText(TakePrefix(rest, &IsLexiconClass10Value4Token, workspace, parser)) ||
          HasText(rest)) {
        return false;
      }
      break;
    case ContactMarkerForm::kWordAndGivenNameFirstLine:
      // Only a segment whose first token has origin reference 1 gets as far as the shared tests
      // below.
      if (segment.GetFirstToken().originReference != 1) return false;
      [[fallthrough]];
    case ContactMarkerForm::kWordAndGivenName:
      if (!HasText(TakePrefix(rest, &IsLexiconClass10Token, workspace, parser))) return false;
      // The organisation test must see everything after the word, so it runs before the given name
      // is cut off.
      if (IsOrganisation(rest)) return false;
      if (!HasText(TakePrefix(rest, &IsLexiconClass20Token, workspace, parser))) return false;
      break;
    case ContactMarkerForm::kWordOnly:
      // What follows the word is not tested; the builder stores it as the name.
      if (!HasText(TakePrefix(rest, &IsLexiconClass10Token, workspace, parser))) return false;
      break;
    case ContactMarkerForm::kWordNoBuilding:
      if (EndsInBuilding(segment)) return false;
      [[fallthrough]];
    case ContactMarkerForm::kWordNoOrganisation:
      if (!HasText(TakePrefix(rest, &IsLexiconClass10Token, workspace, parser))) return false;
      // The word may stand alone here. The organisation grammars are asked only when units follow
      // it.
      if (!rest.HasNoUnits() && IsOrganisation(rest)) return false;
      break;
    case ContactMarkerForm::kWholeWord:
      if (!HasText(TakePrefix(rest, &IsLexiconClass10Token, workspace, parser)) || HasText(rest)) {
        return false;
      }
      break;
    case ContactMarkerForm::kCareOfNoOrganisation:
    // Both forms are recognized alike, and both refuse an organisation after the marker. They
    // differ in the build, where one keeps the separator after the marker and the other drops it.
    case ContactMarkerForm::kCareOfPlain:
      if (EndsInBuilding(segment)) return false;
      if (!HasText(TakePrefix(rest, &IsCareOfToken, workspace, parser)) || !HasText(rest)) {
        return false;
      }
      if (IsOrganisation(rest)) return false;
      break;
  }
  // The added weight brings the segment to exactly 1 whatever it carried before: a weight of 3
  // gets -2.
  segment.AddHint(R_CNT, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildContactMarker(ContactMarkerForm form, TextSegment& segment, ContactValue& value,
                        ParseWorkspace* workspace, GeneralParser& parser) {
  TextSegment rest(segment);
  switch (form) {
    case ContactMarkerForm::kCareOfAndWord:
    case ContactMarkerForm::kCareOfAndWordNoBuilding: {
      // The separator after the marker is kept because the word is appended directly behind it;
      // without it the two would run together.
      UniString salutation = CareOfText(TakePrefix(rest, &IsCareOfToken, workspace, parser));
      const UniString word = TakePrefix(rest, &IsLexiconClass10Token, workspace, parser).GetText(0);
      if (!word.IsEmpty()) salutation.Append(word);
      ContactSalutation(value) = salutation;
      break;
    }
    case ContactMarkerForm::kNumberAndTitle:
      // The recognizer let the title end the segment, so `rest` is empty after these two cuts and
      // the name set at the end is empty as well.
      ContactFunction(value) = TakePrefix(rest, &IsMarkedNumberToken, workspace, parser).GetText(0);
      ContactTitle(value) = TakePrefix(rest, &IsLexiconClass10Value4Token, workspace, parser).GetText(0);
      break;
    case ContactMarkerForm::kWordAndGivenName:
    case ContactMarkerForm::kWordAndGivenNameFirstLine:
      AssignTitleOrSalutation(TakePrefix(rest, &IsLexiconClass10Token, workspace, parser), value,
                              workspace, parser);
      ContactFirstName(value) = TakePrefix(rest, &IsLexiconClass20Token, workspace, parser).GetText(0);
      break;
    case ContactMarkerForm::kWordOnly:
    case ContactMarkerForm::kWordNoOrganisation:
    case ContactMarkerForm::kWordNoBuilding:
      AssignTitleOrSalutation(TakePrefix(rest, &IsLexiconClass10Token, workspace, parser), value,
                              workspace, parser);
      break;
    case ContactMarkerForm::kWholeWord:
      AssignTitleOrSalutation(segment, value, workspace, parser);
      // Nothing was cut from `rest` here, so going on to the last step would store the same word
      // again as the contact name.
      return true;
    case ContactMarkerForm::kCareOfPlain:
      ContactSalutation(value) = TakePrefix(rest, &IsCareOfToken, workspace, parser).GetText(0);
      break;
    case ContactMarkerForm::kCareOfNoOrganisation:
      ContactSalutation(value) = CareOfText(TakePrefix(rest, &IsCareOfToken, workspace, parser));
      break;
  }
  // This must follow the cuts, since `rest` shrinks with each of them and only now holds the words
  // no other field took.
  ContactName(value) = rest.GetText(0);
  return true;
}

}  // namespace QV
