/*
 * Pins the keys that the tokenizer derives from the text of an address element. Two folds are the
 * base: the compact key, without blanks and doubled letters, and the consonant key, which also
 * drops capital vowels. The tokenizer's methods apply them to the whole text, to its words or to
 * parts of it, and append the results to a token list. Since lists accumulate, a row that checks
 * one call starts with a fresh list.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "tests/words/TokenListSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/ProcessorTokenizer.h"
#include "words/TokenKeys.h"

namespace QV {
namespace {

using namespace ModelTesting;
using namespace TokenTesting;

class ElementTokenizerTest : public ::testing::Test {
 protected:
  UniString U(const std::u16string& s) { return Make(s, region_.get()); }
  TestRegion region_;
};

TEST_F(ElementTokenizerTest, KeyForms) {
  struct Case {
    std::u16string text, compact, consonant;
  };
  // Doubled letters collapse but doubled digits stay, so 1100 is kept. The consonant key collapses
  // again once the vowels are out: MISSISSIPPI leaves MSSSSPP and then MSP. Y counts as a
  // consonant, as ABYRD shows.
  const Case cases[] = {
      {u"MAIN STREET", u"MAINSTRET", u"MNSTRT"},
      {u"Mississippi 1100", u"MISISIPI1100", u"MISISIPI1100"},  // lower case keeps its vowels
      {u"MISSISSIPPI 1100", u"MISISIPI1100", u"MSP1100"},
      {u"ABBEY ROAD", u"ABEYROAD", u"ABYRD"},
      {u"", u"", u""},
  };
  for (const Case& c : cases) {
    UniString compact = U(c.text), consonant = U(c.text);
    ToCompactKey(compact);
    RemoveBlanks(consonant);
    ToConsonantKey(consonant);
    EXPECT_EQ(Text(compact), c.compact);
    EXPECT_EQ(Text(consonant), c.consonant);
  }
}

struct ElementCase {
  std::int32_t country;
  std::u16string text;
  Keys keys;
  // Words are taken off the front and the last one stays, in upper case. The Japanese rows leave
  // the whole text.
  std::u16string left;  // the text afterwards
};

TEST_F(ElementTokenizerTest, TokenizeElement) {
  // The two whole-text keys come first, then those of the words. In "main street", MAIN is added,
  // but its key MN is too short; STREET folds to STRET, which has five characters, and its key
  // STRT has four, too few for so short a word.
  const ElementCase cases[] = {
      {Country::kGBR, u"main street", {u"MAINSTRET", u"MNSTRT", u"MAIN"}, u"STREET"},
      {Country::kGBR, u"main castleford", {u"MAINCASTLEFORD", u"MNCSTLFRD", u"MAIN",
                                           u"CASTLEFORD", u"CSTLFRD"}, u"CASTLEFORD"},
      // A five-character word is never added itself, and PLC is too short.
      {Country::kGBR, u"upper place", {u"UPERPLACE", u"UPRPLC", u"UPER"}, u"PLACE"},
      // A consonant key of 3 or 4 characters counts for words of 9 or more.
      {Country::kGBR, u"x aeiouaxyz", {u"XAEIOUAXYZ", u"XYZ", u"X", u"AEIOUAXYZ", u"AXYZ"},
       u"AEIOUAXYZ"},
      {Country::kGBR, u" ", {}, u""},
      {Country::kGBR, u"-- ()", {}, u""},
      {Country::kJPN, u"1 GINZA", {u"1GINZA", u"1GNZ"}, u"1 GINZA"},
      {Country::kJPN, u"AB", {u"AB"}, u"AB"},
      {Country::kJPN, u"A1", {}, u"A1"},
      {Country::kJPN, u"12345", {}, u"12345"},
      {Country::kFRA, u"RUE DU GENERAL DE GAULLE",
       {u"RUEDUGENERALDEGAULE", u"RDGNRLDGL", u"RUE", u"GNRLDGL", u"GNRL", u"GENERAL",
        u"GAULLE"}, u"GAULLE"},
  };
  for (const ElementCase& c : cases) {
    ProcessorTokenizer tokenizer(region_.get(), c.country, 4, 1);
    ProcessorTokenList list(region_.get());
    UniString text = U(c.text);
    tokenizer.TokenizeElement(text, list);
    EXPECT_EQ(Texts(list), c.keys) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(Text(text), c.left);
  }
}

TEST_F(ElementTokenizerTest, FrenchParticleKeys) {
  struct Case {
    std::u16string text;
    Keys keys;
  };
  // The keys come from what follows the first particles: "ROCHE DU MOULIN" gives RCHDMLN for the
  // whole rest, then RCH and MLN for its parts. A text without a particle gives none.
  const Case cases[] = {
      {u"RUE DU GENERAL DE GAULLE", {u"GNRLDGL", u"GNRL"}},
      {u"RUE DE LA PAIX", {u"PAIX"}},
      {u"PLACE DE LA GRANDE FONTAINE", {u"GRNDFNTN", u"GRND"}},
      {u"RUE DE LA ROCHE DU MOULIN", {u"RCHDMLN", u"RCH", u"MLN"}},
      {u"RUE DE LA ROCHE DU LAC", {u"RCHDLC", u"RCH"}},  // LC is too short
      {u"RUE VICTOR HUGO", {}},
  };
  ProcessorTokenizer tokenizer(region_.get(), Country::kFRA, 4, 1);
  for (const Case& c : cases) {
    ProcessorTokenList list(region_.get());
    tokenizer.AddFrenchParticleKeys(U(c.text), list);
    EXPECT_EQ(Texts(list), c.keys) << std::string(c.text.begin(), c.text.end());
  }
}

TEST_F(ElementTokenizerTest, TextKeys) {
  struct Case {
    bool raw;
    // When set to 1, the first key is left out and the consonant key stands alone, so the raw
    // flag, which swaps the compact key for the text as it is, makes no difference.
    std::int32_t reduced;
    Keys keys;
  };
  const Case cases[] = {
      {false, 0, {u"HIGHSTRET", u"HGHSTRT"}},
      {true, 0, {u"HIGH STREET", u"HGHSTRT"}},
      {false, 1, {u"HGHSTRT"}},
      {true, 1, {u"HGHSTRT"}},
  };
  for (const Case& c : cases) {
    ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
    tokenizer.SetReducedVariants(c.reduced);
    ProcessorTokenList list(region_.get());
    tokenizer.AddTextKeys(U(u"HIGH STREET"), list, c.raw);
    EXPECT_EQ(Texts(list), c.keys);
  }
  // The compact key counts as a whole-text key.
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
  ProcessorTokenList list(region_.get());
  tokenizer.AddTextKeys(U(u"HIGH STREET"), list, false);
  EXPECT_EQ(list[0]->m_bWholeTextKey, 1);
  EXPECT_EQ(list[1]->m_bWholeTextKey, 0);
}

TEST_F(ElementTokenizerTest, LeadingWordsAndBlockWordKeys) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kBRA, 4, 1);
  ProcessorTokenList list(region_.get());
  // Words drop off the end one by one, and what remains gives a compact and a consonant key:
  // QUADRA 5 LOTE, QUADRA 5, QUADRA. The full text gives none. The text must be upper-cased on the
  // way, as lower-case vowels would stay in QDR.
  tokenizer.AddBlockWordKeys(list, U(u"quadra 5 lote 12"));
  EXPECT_EQ(Texts(list), (Keys{u"QUADRA5LOTE", u"QDR5LT", u"QUADRA5", u"QDR5", u"QUADRA",
                               u"QDR"}));
  ProcessorTokenList plain(region_.get());
  tokenizer.AddBlockWordKeys(plain, U(u"RUA DAS FLORES"));
  EXPECT_EQ(Texts(plain), Keys{});

  ProcessorTokenizer chinese(region_.get(), Country::kCHN, 4, 1);
  ProcessorTokenList leading(region_.get());
  // The key covers just the first word here: HIGH gives HGH, with nothing of STREET or NORTH.
  chinese.AddLeadingWordsKey(leading, U(u"HIGH STREET NORTH"));
  chinese.AddLeadingWordsKey(leading, U(u"CHANG AN"));
  EXPECT_EQ(Texts(leading), (Keys{u"HGH", u"CHNG"}));
}

TEST_F(ElementTokenizerTest, CompactKeysOfTokensAndMarkerPairs) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
  ProcessorTokenList list(region_.get());
  tokenizer.AddToken(U(u"main st"), list, false);
  tokenizer.AddToken(U(u"MAI*EET"), list, false);
  tokenizer.AddToken(U(u"BB-1"), list, false);
  // Works on the tokens already in the list, so they must be added first. "BB-1" gains B1, while
  // the token with "*" gains nothing.
  tokenizer.AddTokenCompactKeys(list);
  EXPECT_EQ(Texts(list), (Keys{u"main st", u"MAI*EET", u"BB-1", u"MAINST", u"B1"}));

  ProcessorTokenList a(region_.get()), b(region_.get());
  tokenizer.AddPairWithMarkerVariants(U(u"12$"), U(u"12"), a, b);
  EXPECT_EQ(Texts(a), (Keys{u"12$"}));
  EXPECT_EQ(Texts(b), (Keys{u"12"}));
  ProcessorTokenList c(region_.get()), d(region_.get());
  // Without a marker on the first text, the second list also receives that text with "$" added;
  // "12$" above brings no such extra.
  tokenizer.AddPairWithMarkerVariants(U(u"12"), U(u"1"), c, d);
  EXPECT_EQ(Texts(c), (Keys{u"12"}));
  EXPECT_EQ(Texts(d), (Keys{u"1", u"12$"}));
}

}  // namespace
}  // namespace QV
