// The Japanese term variants: block forms, numeral scripts, key lists.

#include "tests/processors/countries/jpn/JapaneseProcessorFixture.h"

#include "processors/terms/TermBase.h"

namespace QV::ProcessorTesting {
namespace {

// One term text goes through SplitStreetNameAndType, and the tests compare the lists of search
// keys and written variants that come back. In these lists "|" separates the alternatives, "^^"
// closes a finished list and some alternatives carry a leading "?". What is added depends on the
// term kind, the level and whether the text is a search term, which is why the same name appears
// under several settings. The later tests call the form makers and list helpers directly, without
// the closing mark.
class JapaneseTermVariantsTest : public JapaneseProcessorFixture {
 protected:
  // The results are held as UTF-8 strings, so they stay usable after the processor that Split made
  // is gone.
  struct Lists {
    std::string keys;
    std::string variants;
    std::string copy;
    std::string type;
  };
  // Each call uses a new processor and empty key and copy lists, so no result depends on an
  // earlier call. The type starts as "TYPE" to show whether the call touches it, and `variants`
  // can supply a list that already has content.
  Lists Split(const UniString& text, std::int64_t kind, std::int64_t level, bool search,
              const char* variants = "") {
    auto p = Make();
    UniString keys(&allocator);
    UniString type = Text(&allocator, "TYPE");
    UniString pattern = U8(variants);
    UniString copy(&allocator);
    p->SplitStreetNameAndType(keys, type, pattern, copy, text, kind, level, search);
    return {Utf8(keys), Utf8(pattern), Utf8(copy), Utf8(type)};
  }
};

TEST_F(JapaneseTermVariantsTest, StreetBlockForms) {
  struct Case {
    const char* text;
    std::int64_t level;
    const char* variants;
  };
  // The level changes the result for the same text: "三丁目" gets the 字 form at level 1 but not at
  // level 2.
  const Case cases[] = {
      // The block forms come first, so "3" itself is no variant.
      {"3", 1, "3丁目|３丁目|3丁|第３地割|３地割|３^^"},
      {"三丁目", 2, "三丁目|３丁目^^"},
      {"三丁目", 1, "三丁目|字三丁目|３丁目^^"},
  };
  for (const Case& c : cases) {
    const Lists l = Split(U8(c.text), kTermStreet, c.level, false);
    EXPECT_EQ(l.variants, c.variants) << c.text << " level " << c.level;
    EXPECT_EQ(l.copy, l.keys) << c.text;
    EXPECT_EQ(l.type, "TYPE");
  }
}

TEST_F(JapaneseTermVariantsTest, ChomeWrittenInKanaTakesTheFormsOfItsNumber) {
  struct Case {
    const char* text;
    const char* number;  // the written form the kana stands for; "" none
  };
  // The kana must form a proper numeral: ニジュウサン is 2 x 10 + 3 = 23, while イチジュウ is no way to say
  // ten and gives no number. ジュッ is the shortened ten before チョウメ.
  const Case cases[] = {
      {"イッチョウメ", "1丁目"},          {"ニチョウメ", "2丁目"},
      {"ヨンチョウメ", "4丁目"},          {"キュウチョウメ", "9丁目"},
      {"ジュッチョウメ", "10丁目"},       {"ジュウニチョウメ", "12丁目"},
      {"ニジュウサンチョウメ", "23丁目"}, {"イチジュウチョウメ", ""},
      {"チョウメ", ""},                   {"マルノウチ", ""},
  };
  for (const Case& c : cases) {
    const Lists kana = Split(U8(c.text), kTermStreet, 1, false);
    if (*c.number == 0) {
      EXPECT_EQ(kana.variants.find("丁目"), std::string::npos) << c.text;
      continue;
    }
    // The expected list is computed from the written number instead of being spelled out, so this
    // test holds when the block forms change, as long as both spellings change together.
    EXPECT_EQ(kana.variants, Split(U8(c.number), kTermStreet, 1, false).variants) << c.text;
  }
}

TEST_F(JapaneseTermVariantsTest, SearchTermKeysOfChome) {
  const Lists l = Split(Text("1CHOME"), kTermStreet, 1, true);
  // The text itself leads the key list, and the two other romanisations of the same word follow
  // with "?" before them.
  EXPECT_EQ(l.keys, "1CHOME|?1CYOUME|?1TYOUME^^");
  EXPECT_EQ(l.copy, l.keys);
}

TEST_F(JapaneseTermVariantsTest, ChomeFormsOfDirectionWords) {
  // CHOME goes between the number and the direction word. Without a leading number, or with other
  // letters after it, the result is empty.
  EXPECT_EQ(Narrow(CountryProcessorJPN::MakeChomeForm(Text("5KITA"))), "5CHOMEKITA");
  EXPECT_EQ(Narrow(CountryProcessorJPN::MakeChomeForm(Text("12AB KITA"))), "");
  EXPECT_EQ(Narrow(CountryProcessorJPN::MakeChomeForm(Text("4MINAMI"))), "4CHOMEMINAMI");
  EXPECT_EQ(Narrow(CountryProcessorJPN::MakeChomeForm(Text("HIGASHI"))), "");
  EXPECT_EQ(Utf8(CountryProcessorJPN::MakeChoForm(U8("十二"))), "十二丁");
  // The Kanji numeral is kept as written here, whereas the 地割 forms widen ASCII digits and return
  // nothing for a text such as "1A" that is not all digits.
  EXPECT_EQ(Utf8(CountryProcessorJPN::MakeDaiChiwariForm(Text("12"))), "第１２地割");
  EXPECT_EQ(Utf8(CountryProcessorJPN::MakeChiwariForm(Text("1A"))), "");
}

TEST_F(JapaneseTermVariantsTest, LevelThreeLocalityNames) {
  const Lists horai = Split(U8("蓬莱町"), kTermLocality, 3, false);
  // The leading "|" requires the old character form to be a further alternative and not the first
  // entry.
  EXPECT_NE(horai.variants.find("|蓬萊町"), std::string::npos) << horai.variants;
  const Lists sen = Split(U8("千住"), kTermLocality, 3, false);
  EXPECT_NE(sen.variants.find("?干住"), std::string::npos) << sen.variants;
  EXPECT_NE(sen.variants.find("大字千住"), std::string::npos) << sen.variants;
}

// A name written with ヶ or with an old or variant character also stands in
// the standard form, so that either spelling of input and reference meets
// the other; a name already in that form gets nothing more.
TEST_F(JapaneseTermVariantsTest, OtherWrittenFormsOfCharacters) {
  struct Case {
    const char* text;
    std::int64_t kind;
    bool search;
    const char* standard;  // "" when no variant may be added
  };
  const Case cases[] = {
      {"茅ヶ崎市", kTermLocality, false, "茅ケ崎市"},
      {"茅ヶ崎市", kTermLocality, true, "茅ケ崎市"},
      {"里塚緑ヶ丘", kTermLocality, false, "里塚緑ケ丘"},
      // The ga of a place name between two kanji, as the postal list
      // writes it (が) and as users do (ヶ): both stand as ケ.
      {"自由が丘", kTermLocality, false, "自由ケ丘"},
      {"自由ヶ丘", kTermLocality, true, "自由ケ丘"},
      {"霞が関", kTermLocality, true, "霞ケ関"},
      {"髙崎市", kTermLocality, true, "高崎市"},
      {"宮﨑市", kTermLocality, false, "宮崎市"},
      {"宮﨑県", kTermProvince, true, "宮崎県"},
      {"髙島屋", kTermOrganization, true, "高島屋"},
      {"髙砂一丁目", kTermStreet, false, "高砂一丁目"},
      {"茅ケ崎市", kTermLocality, false, ""},
      {"高崎市", kTermLocality, true, ""},
  };
  for (const Case& c : cases) {
    const Lists l = Split(U8(c.text), c.kind, 1, c.search);
    if (*c.standard != 0) {
      // The first entry has no "|" before it, so this search finds the standard form only where it
      // was added after another alternative.
      EXPECT_NE(l.variants.find(std::string("|") + c.standard), std::string::npos)
          << c.text << ": " << l.variants;
    } else {
      // A name already in standard form would show a repeat as 茅ケ崎市|茅ケ崎市 or 高崎市|高崎市; the two
      // searches look for the middle of such a pair.
      EXPECT_EQ(l.variants.find("ケ崎市|茅ケ崎市"), std::string::npos) << l.variants;
      EXPECT_EQ(l.variants.find("崎市|高崎市"), std::string::npos) << l.variants;
    }
  }
  // The standard form reads as the name does: no further key.
  const Lists fold = Split(U8("茅ヶ崎市"), kTermLocality, 1, true);
  const Lists plain = Split(U8("茅ケ崎市"), kTermLocality, 1, true);
  EXPECT_EQ(fold.keys, plain.keys);
  // A ga that is no place name's joint (katakana words, a kana ending)
  // stays as written.
  for (const char* text : {"ガーデン", "緑ガ", "ガ丘"}) {
    const Lists l = Split(U8(text), kTermLocality, 1, false);
    EXPECT_EQ(l.variants.find("ケ"), std::string::npos) << text << ": " << l.variants;
  }
}

TEST_F(JapaneseTermVariantsTest, RomanisedLocalitySuffixes) {
  const Lists ward = Split(Text("MINATO"), kTermLocality, 2, false);
  EXPECT_EQ(ward.keys, "MINATO|MINATOMACHI|MINATOCHO|MINATOKU^^");
  // A name ending in KU gets no second KU.
  const Lists ku = Split(Text("SHINJUKU"), kTermLocality, 2, false);
  EXPECT_EQ(ku.keys, "SHINJUKU|SHINJUKUMACHI|SHINJUKUCHO^^");
  const Lists aza = Split(Text("AZA KITA"), kTermLocality, 3, false);
  // The blank after AZA is dropped and an O put in front, which turns "AZA KITA" into "OAZAKITA".
  EXPECT_NE(aza.keys.find("OAZAKITA"), std::string::npos) << aza.keys;
}

TEST_F(JapaneseTermVariantsTest, BlankTextClearsBothListsOnly) {
  // The earlier list "X^^" is passed in to show that blank text empties it and does not merely add
  // nothing.
  const Lists l = Split(Text("   "), kTermStreet, 1, false, "X^^");
  EXPECT_EQ(l.keys, "");
  EXPECT_EQ(l.variants, "");
  EXPECT_EQ(l.type, "TYPE");
}

TEST_F(JapaneseTermVariantsTest, EarlierListIsContinued) {
  const Lists l = Split(Text("KITA"), kTermLocality, 1, true, "MINAMI^^");
  // Searching backwards from position 0 makes this a prefix test. The closing "^^" of the earlier
  // list has to go before KITA is joined on, while the key list starts afresh.
  EXPECT_EQ(l.variants.rfind("MINAMI|KITA", 0), 0u) << l.variants;
  EXPECT_EQ(l.keys, "KITA^^");
}

TEST_F(JapaneseTermVariantsTest, AddTermVariantKeysAndLimits) {
  auto p = Make();
  UniString variants(&allocator);
  UniString keys(&allocator);
  UniString v = Text("1CHOME");
  p->AddTermVariant(v, variants, keys);
  v = Text("1");
  p->AddTermVariant(v, variants, keys);  // the key list begins with "1"
  EXPECT_EQ(Narrow(keys), "1CHOME");
  EXPECT_EQ(Narrow(variants), "1CHOME|1");
  v = Text("?2");
  p->AddTermVariant(v, variants, keys);
  EXPECT_EQ(Narrow(keys), "1CHOME|?2");
  v = Text("2");
  p->AddTermVariant(v, variants, keys);  // equal to a later alternative: again
  EXPECT_EQ(Narrow(keys), "1CHOME|?2|2");
  // A number with dashes adds a variant but no key.
  v = U8("1－2");
  p->AddTermVariant(v, variants, keys);
  EXPECT_EQ(Narrow(keys), "1CHOME|?2|2");

  // Twelve alternatives are already too many for another one, and the refusal covers the key list
  // as well, so the two lists stay in step.
  UniString full = Text("A|B|C|D|E|F|G|H|I|J|K|L");
  UniString fullKeys = Text("K");
  v = Text("NEW");
  p->AddTermVariant(v, full, fullKeys);
  EXPECT_EQ(Narrow(full), "A|B|C|D|E|F|G|H|I|J|K|L");
  EXPECT_EQ(Narrow(fullKeys), "K");
}

TEST_F(JapaneseTermVariantsTest, ParenthesisVariantOfOrganisations) {
  UniString rest(&allocator);
  bool blank = false;
  EXPECT_TRUE(CountryProcessorJPN::SplitOffLeadingParenthesis(rest, U8("(株) 山田商事"), blank));
  EXPECT_EQ(Utf8(rest), "山田商事");
  EXPECT_TRUE(blank);
  // Full-width parentheses are not split off here, nor is a text whose parenthesis never closes.
  EXPECT_FALSE(CountryProcessorJPN::SplitOffLeadingParenthesis(rest, U8("（株）山"), blank));
  EXPECT_FALSE(CountryProcessorJPN::SplitOffLeadingParenthesis(rest, U8("(株"), blank));
  UniString variants = Text("X");
  CountryProcessorJPN::AddParenthesisVariant(variants, U8("(株) 山田"));
  // The half-width form adds its remainder with "$~" in front; the full-width form below adds the
  // bare remainder.
  EXPECT_EQ(Utf8(variants), "X|$~山田");
  CountryProcessorJPN::AddParenthesisVariant(variants, U8("（株）山田"));
  EXPECT_EQ(Utf8(variants), "X|$~山田|山田");
}

TEST_F(JapaneseTermVariantsTest, AlternationListHelpers) {
  UniString list = Text("A|B|C|D|E|F|G|H|I|J|K|L|M");
  CountryProcessor::LimitAlternatives(list);
  // Thirteen alternatives are cut to the first eleven, A to K.
  EXPECT_EQ(Narrow(list), "A|B|C|D|E|F|G|H|I|J|K");
  list = Text("007A|10");
  CountryProcessor::AddVariantWithoutLeadingZeros(list);
  // Once one alternative loses its zeros, the whole list is appended again, so the unchanged 10
  // appears twice. With no leading zero in the list nothing is appended.
  EXPECT_EQ(Narrow(list), "007A|10|7A|10");
  list = Text("10");
  CountryProcessor::AddVariantWithoutLeadingZeros(list);
  EXPECT_EQ(Narrow(list), "10");
  list = U8("０５丁目|0A");
  CountryProcessor::AddVariantWithoutLeadingZerosWide(list);
  // This helper removes only full-width zeros: "０５丁目" becomes "５丁目", while the ASCII zero of "0A"
  // stays.
  EXPECT_EQ(Utf8(list), "０５丁目|0A|５丁目|0A");
}

}  // namespace
}  // namespace QV::ProcessorTesting
