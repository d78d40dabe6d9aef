// The names of Japan and the rule of CountryGrammarJPN.

#include "cjk/jpn/CountryGrammarJPN.h"

#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/jpn/JapaneseRuleBuilder.h"

namespace QV {

// Holds the spellings of Japan and a single rule that looks for one of them close to the current
// position. BuildRules hands this array to the search and RegisterWords enters the same array in
// the registry, so a spelling added here reaches both. A new entry needs kCountryHintCount raised
// with it, or the initialiser no longer fits the array, and it has to stand before the closing
// empty string.
const UniString CountryGrammarJPN::m_ausCountryHints[kCountryHintCount + 1] = {
    Keyword(u"NIPPON"),
    Keyword(u"\uFF86\uFF6F\uFF8E\uFF9F\uFF9D"),  // ﾆｯﾎﾟﾝ
    Keyword(u"\u306B\u3063\u307D\u3093"),        // にっぽん
    Keyword(u"\u30CB\u30C3\u30DD\u30F3"),        // ニッポン
    Keyword(u"JAPAN"),
    Keyword(u"\u30B8\u30E3\u30D1\u30F3"),        // ジャパン
    Keyword(u"\u306B\u307B\u3093"),              // にほん
    Keyword(u"\u30CB\u30DB\u30F3"),              // ニホン
    Keyword(u"\uFF86\uFF8E\uFF9D"),              // ﾆﾎﾝ
    Keyword(u"JPN"),
    Keyword(u"\u65E5\u672C"),                    // 日本
    Keyword(u"JP-"),
    Keyword(u"JP"),
    Keyword(u"JAPONIA"),
    Keyword(u"JAPON"),
    Keyword(u"IAPONIA"),
    Keyword(u"NIHON"),
    Keyword(u"NIPON"),
    Keyword(u"EL JAP\u00D3N"),
    Keyword(u"JAP\u00D3N"),
    Keyword(u"JAP\u00C3O"),
    Keyword(u"JAPANI"),
    Keyword(u"AL-YAABAAN"),
    Keyword(u"GIAPPONE"),
    Keyword(u"GIAPONE"),
    Keyword(u"HIHON"),
    Keyword(u"JAP"),
    UniString()};

bool CountryGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const JapaneseRuleBuilder b(rules);
  // The separator is optional as a whole, so "JAPAN" and ", JAPAN" both match. The list is passed
  // with count 0 and not kCountryHintCount, which leaves its end to the closing entry.
  const JapaneseNamedRule Country0(
      rules, "Country_0",
      b.Head(TOKEN_CLASS_CNTR, b.Info("Country_0")
                                   .SetMatchingWeight(kJapaneseMatchPerfect)
                                   .SetRightMatch(true)
                                   .SetLeftMatch(true)) >>
          !b.Spaces() >> !(Skip(b.Word(u",") ^ b.Word(u";")) >> !b.Spaces()) >>
          b.WithPrefix(12, m_ausCountryHints, 0, false));
  Country0.PushOnto(stack);
  return true;
}

void CountryGrammarJPN::RegisterWords(KeywordRegistry& registry) {
  RegisterList(registry, m_ausCountryHints, "JPN Country hint array", "m_ausCountryHints");
}

}  // namespace QV
