/*
 * Looks up a range's text in the country lexicon and turns the match into an accept mark or a
 * filled country value. Recognizers compare the match with the parser's country and mark the
 * segment only after every test has passed. The match isn't kept between the two steps, so the
 * build looks the text up again.
 */
#include "parse/grammars/country/CountryRuleSupport.h"

#include "parse/ElementHints.h"
#include "words/CountryRecognition.h"

namespace QV {

CountryNameMatch RecognizeCountryText(const TokenRange& range, GeneralParser& parser,
                                      bool partial) {
  const UniString text = range.GetText(0);
  CountryRecognitionResult recognition(parser.GetAllocator());
  // Callers judge the outcome by these fields alone, so they start at zero: a look-up that finds
  // nothing leaves a score of 0, below any threshold.
  CountryNameMatch match{};
  recognition.LookupCountryName(text, nullptr, match, partial);
  return match;
}

void MarkCountry(TextSegment& segment, std::uint32_t passValue) {
  segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

bool IsNearEntryMatch(const CountryNameMatch& m, const TokenRange& range) {
  if (m.ucKind != kNearMatchEntryKind || !CoversWholeText(m)) return false;
  const std::int64_t length = range.GetText(0).GetCharLength();
  // Signed 64-bit arithmetic lets the difference go below zero: a key of 7 against a text of 8
  // gives -1 and passes, while equal lengths give 0 and fail.
  const std::int64_t difference = static_cast<std::int64_t>(m.usKeyLength) - length;
  return difference == 1 || difference == -1;
}

bool RecognizeCountryExact(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                           GrammarRunState&, std::uint32_t passValue) {
  const CountryNameMatch m = RecognizeCountryText(segment, parser, false);
  if (m.iCountry != parser.GetCountryIndex() || m.ucScore < kCertainCountryMatch ||
      !CoversWholeText(m)) {
    return false;
  }
  MarkCountry(segment, passValue);
  return true;
}

bool BuildCountryValue(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace*, GeneralParser& parser,
                       GrammarRunState&) {
  auto& country = static_cast<CountryValue&>(value);
  // Looks up the whole text without partial matching, even for rules that recognized with it. If
  // nothing is found, the form stays 0 and the text goes to Text5.
  const CountryNameMatch m = RecognizeCountryText(segment, parser, false);
  // Text 5 is written to the entry's list 0, the country name.
  UniString* target = &country.Text5();
  switch (m.ucForm) {
    case 5: target = &country.Text1(); break;
    case 6: target = &country.Text2(); break;
    case 7: target = &country.Text3(); break;
    default: break;
  }
  *target = segment.GetText(0);
  return true;
}

}  // namespace QV
