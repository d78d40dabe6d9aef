// The base processor's country hooks reached through their slots: the
// South African delivery words, the Turkish street-type patterns, the
// Russian street word, the text before the street-type split and the
// Malaysian street terms.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "processors/terms/InputTerm.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Drives the country hooks of CountryProcessor directly, without running a whole address.
// HookProbe inherits the constructors and makes the delivery flag, the input term rows and the
// term tokens public, because some hooks report through these members instead of a return value.
// Each test builds a probe for one country, calls the hook and compares the text or member it
// changed. Most also run a second country, for which the hook must leave its input alone.
class HookProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_bSouthAfricanDelivery;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_lstTermTokens;
};

class RuleSourceHooksTest : public CountryProcessorFixture {
 protected:
  UniString U(std::u16string_view units) {
    return UniString::ConstructFromUnitsCountedWithAllocator(
        &allocator, units.data(), static_cast<std::uint32_t>(units.size()));
  }
  // Compares at the level of UTF-16 units, since Narrow would turn each Cyrillic letter into '?'
  // and hide differences.
  static std::u16string Units(const UniString& s) {
    return std::u16string(s.GetUnits(), s.GetUnitLength());
  }
};

TEST_F(RuleSourceHooksTest, SouthAfricanDeliveryWordsMatchExactly) {
  const struct {
    std::int32_t country;
    const char* text;
    bool flagged;
  } cases[] = {
      {Country::kZAF, "POSTNET BOX", true},
      {Country::kZAF, "POSTNET  BOX", false},  // two blanks: no match
      {Country::kZAF, "POSTNET BOX 12", false},
      {Country::kZAF, "", false},
      {Country::kDEU, "PRIVATE BAG", false},
  };
  for (const auto& k : cases) {
    // Each row needs its own probe: the flag stays set once raised, so a shared one would make the
    // later negative rows fail.
    HookProbe p(Arguments(k.country, kProcessBatch));
    CandidateRecord c(&allocator);
    InputTerm term(&allocator);
    term.m_usWorkingText = Text(&allocator, k.text);
    p.ScanRouteWords(c, 0, term);
    EXPECT_EQ(p.m_bSouthAfricanDelivery, k.flagged ? 1 : 0) << k.text;
  }
  // The cleaned text counts as well, and the flag is never cleared.
  HookProbe p(Arguments(Country::kZAF, kProcessBatch));
  CandidateRecord c(&allocator);
  InputTerm term(&allocator);
  term.m_usCleanText = Text(&allocator, "CLUSTER BOX");
  p.ScanRouteWords(c, 0, term);
  EXPECT_EQ(p.m_bSouthAfricanDelivery, 1);
  term.m_usCleanText = Text(&allocator, "STREET");
  p.ScanRouteWords(c, 0, term);
  EXPECT_EQ(p.m_bSouthAfricanDelivery, 1);
}

TEST_F(RuleSourceHooksTest, TurkishStreetTypePatterns) {
  const struct {
    std::int32_t country;
    const char* word;
    const char* pattern;  // the output, which starts as "KEPT"
  } cases[] = {
      {Country::kTUR, "Sk.", "SOKAGI|SOKAK^SK|SOK^"},
      {Country::kTUR, "cd", "CADDESI^CD|CAD^"},
      {Country::kTUR, "BLOK", "BLOKLARI^BLK|BLOK^"},
      {Country::kTUR, "CADDE", "KEPT"},  // none of the CADDESI spellings
      {Country::kDEU, "SK", "KEPT"},
  };
  for (const auto& k : cases) {
    HookProbe p(Arguments(k.country, kProcessBatch));
    // The output starts with a known text, so "KEPT" afterwards proves that the hook wrote
    // nothing, as opposed to writing an empty pattern.
    UniString out = Text(&allocator, "KEPT");
    // Letter case and a closing dot do not matter for the look-up: "Sk." gets the SOKAK pattern
    // and "cd" the CADDESI one.
    p.TurkishStreetWordPattern(out, Text(&allocator, k.word));
    EXPECT_EQ(Narrow(out), k.pattern) << k.word;
  }
}

TEST_F(RuleSourceHooksTest, RussianStreetWordGetsItsPattern) {
  HookProbe p(Arguments(Country::kRUS, kProcessBatch));
  for (const std::u16string_view word : {std::u16string_view(u"\u0423\u041B"),
                                         std::u16string_view(u"\u0423\u041B\u0418\u0426\u0410")}) {
    UniString key = U(word);
    // The key is rewritten in place and true reports it. The abbreviation and the full word end in
    // the same pattern, so either spelling searches for both.
    EXPECT_TRUE(p.CompleteNonLatinKey(key));
    EXPECT_EQ(Units(key), u"\u0423\u041B\u0418\u0426\u0410^\u0423\u041B^");
  }
  UniString dotted = U(u"\u0423\u041B.");
  // Unlike the Turkish look-up, a closing dot prevents the match here, and the key stays as it
  // was.
  EXPECT_FALSE(p.CompleteNonLatinKey(dotted));
  EXPECT_EQ(Units(dotted), u"\u0423\u041B.");

  HookProbe other(Arguments(Country::kUKR, kProcessBatch));
  UniString key = U(u"\u0423\u041B");
  EXPECT_FALSE(other.CompleteNonLatinKey(key));
  EXPECT_EQ(Units(key), u"\u0423\u041B");
}

TEST_F(RuleSourceHooksTest, GermanUmlautSpellingsFoldBeforeTheDefaultNormalisation) {
  HookProbe p(Arguments(Country::kDEU, kProcessBatch));
  UniString text = Text(&allocator, "MUELLERSTRASSE");
  // False does not mean unchanged here: the text has been rewritten, as the comparison below
  // shows.
  EXPECT_FALSE(p.TransliterateWord(text));
  // The result is what pass 18 and the run collapse make of the umlaut
  // spelling, which differs from what they make of the UE spelling.
  UniString umlaut = U(u"M\u00DCLLERSTRASSE");
  // The expected text is built by the same steps in the same order, so the test does not fix the
  // exact output of the pass.
  umlaut.ApplyConversionPass(18, Country::kDEU);
  umlaut.CollapseRepeatedChars();
  UniString plain = Text(&allocator, "MUELLERSTRASSE");
  plain.ApplyConversionPass(18, Country::kDEU);
  plain.CollapseRepeatedChars();
  EXPECT_EQ(Units(text), Units(umlaut));
  // Guards the check above: if both spellings ended alike, equality would not prove that UE was
  // folded to the umlaut.
  EXPECT_NE(Units(text), Units(plain));

  HookProbe other(Arguments(Country::kFRA, kProcessBatch));
  UniString kept = Text(&allocator, "MUELLERSTRASSE");
  // France returns false as well, but here the text really is untouched.
  EXPECT_FALSE(other.TransliterateWord(kept));
  EXPECT_EQ(Narrow(kept), "MUELLERSTRASSE");
}

TEST_F(RuleSourceHooksTest, MalaysianStreetTermEndingInANumberIsTokenised) {
  const struct {
    const char* key;
    bool tokenised;
  } cases[] = {{"JALAN 5", true}, {"JALAN 5A", false}, {"JALAN", false}};
  for (const auto& k : cases) {
    HookProbe p(Arguments(Country::kMYS, kProcessBatch));
    // AdjustDefaultSearchTerms takes no argument; it finds its terms in the processor's rows, so
    // the term is placed in row 0 before the call.
    InputTerm& term = p.m_inputTermRows[0].AppendNew();
    term.m_usSecondaryKey = Text(&allocator, k.key);
    p.AdjustDefaultSearchTerms();
    // An assertion, because the first token is read next. "JALAN 5A" ends in a letter and "JALAN"
    // has no number, so neither produces tokens.
    ASSERT_EQ(p.m_lstTermTokens.Count() != 0, k.tokenised) << k.key;
    if (k.tokenised) {
      // The first token holds the street word alone, split from the 5.
      EXPECT_EQ(Narrow(p.m_lstTermTokens[0]->m_usText), "JALAN");
    }
  }
}

}  // namespace
}  // namespace QV
