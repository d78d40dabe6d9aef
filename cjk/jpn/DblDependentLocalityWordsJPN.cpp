// The words of DblDependentLocalityGrammarJPN and their registration.

#include "cjk/jpn/DblDependentLocalityGrammarJPN.h"

#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

// Builds a set of fixed Japanese address words at load and later enters them in a KeywordRegistry.
// Each word is a UTF-16 literal passed through Keyword and is const afterwards, so its spelling is
// changed here and nowhere else in the class. RegisterWords hands the registry the words, each
// with a description and its identifier as text, and ends by asking it for several shared lists.
// C++ sets no order between load-time objects of different source files, so a static built
// elsewhere must not read these words during its own construction. A new word needs both a
// definition and a registration.
const UniString DblDependentLocalityGrammarJPN::m_asDependentHints[kDependentHintCount + 1] = {
    Keyword(u"\u5DE5\u696D\u56E3\u5730\u5185"),  // 工業団地内
    Keyword(u"\u5DE5\u696D\u56E3\u5730"),        // 工業団地
    Keyword(u"\u5E02\u8857\u5730"),              // 市街地
    UniString()};

// One three-character word, not a set of alternatives: text holding just 市 or 町 does not equal it.
// The single characters have their own constants, m_sShi, m_sMachi and m_sMura.
const UniString DblDependentLocalityGrammarJPN::m_sShiChoSon = Keyword(u"\u5E02\u753A\u6751");  // 市町村
const UniString DblDependentLocalityGrammarJPN::m_sDai = Keyword(u"\u7B2C");  // 第
const UniString DblDependentLocalityGrammarJPN::m_sSen = Keyword(u"\u7DDA");  // 線
const UniString DblDependentLocalityGrammarJPN::m_sChoume = Keyword(u"\u4E01\u76EE");  // 丁目
// Differs from m_sChoume only in the first character, 町 (U+753A) for 丁 (U+4E01). The two strings
// never compare equal, so code that accepts both spellings must test both constants.
const UniString DblDependentLocalityGrammarJPN::m_sChoume2 = Keyword(u"\u753A\u76EE");  // 町目
const UniString DblDependentLocalityGrammarJPN::m_sShi = Keyword(u"\u5E02");  // 市
const UniString DblDependentLocalityGrammarJPN::m_sMura = Keyword(u"\u6751");  // 村
const UniString DblDependentLocalityGrammarJPN::m_sMachi = Keyword(u"\u753A");  // 町
// Ends in 町, as m_usYOKOCHO does, so a search for m_sMachi alone also hits inside this word.
const UniString DblDependentLocalityGrammarJPN::m_sBanChou = Keyword(u"\u756A\u753A");  // 番町
const UniString DblDependentLocalityGrammarJPN::m_usSHIOKOSHI = Keyword(u"\u5869\u8D8A");  // 塩越
const UniString DblDependentLocalityGrammarJPN::m_usSHIRI = Keyword(u"\u5C3B");  // 尻
const UniString DblDependentLocalityGrammarJPN::m_usYOKOCHO = Keyword(u"\u6A2A\u753A");  // 横町
// The 2 keeps this name apart from m_sDai: here the character is 台, there it is 第.
const UniString DblDependentLocalityGrammarJPN::m_usDAI2 = Keyword(u"\u53F0");  // 台
const UniString DblDependentLocalityGrammarJPN::m_usSHITA = Keyword(u"\u4E0B");  // 下
// The character is 上, while m_usJO is 条. They share a reading, not a meaning, and must not be
// swapped.
const UniString DblDependentLocalityGrammarJPN::m_usJO2 = Keyword(u"\u4E0A");  // 上
const UniString DblDependentLocalityGrammarJPN::m_usOU = Keyword(u"\u5927");  // 大
// Two characters, 上 followed by the katakana ル (U+30EB): the same code points as m_usJO2 and
// m_usRU in a row. A test for m_usJO2 therefore also succeeds at the start of 上ル, and the longer
// word has to be tested first where the difference matters.
const UniString DblDependentLocalityGrammarJPN::m_usAGARU = Keyword(u"\u4E0A\u30EB");  // 上ル
// Built like m_usAGARU, from the characters of m_usSHITA and m_usRU.
const UniString DblDependentLocalityGrammarJPN::m_usSAGARU = Keyword(u"\u4E0B\u30EB");  // 下ル
const UniString DblDependentLocalityGrammarJPN::m_usIRI = Keyword(u"\u5165");  // 入
const UniString DblDependentLocalityGrammarJPN::m_usSOBA = Keyword(u"\u5074");  // 側
const UniString DblDependentLocalityGrammarJPN::m_usURA = Keyword(u"\u88CF");  // 裏
const UniString DblDependentLocalityGrammarJPN::m_usSUJIME = Keyword(u"\u7B4B\u76EE");  // 筋目
const UniString DblDependentLocalityGrammarJPN::m_usKADO = Keyword(u"\u9580");  // 門
const UniString DblDependentLocalityGrammarJPN::m_usDORI = Keyword(u"\u901A");  // 通
const UniString DblDependentLocalityGrammarJPN::m_usMICHI = Keyword(u"\u9053");  // 道
const UniString DblDependentLocalityGrammarJPN::m_usJO = Keyword(u"\u6761");  // 条
const UniString DblDependentLocalityGrammarJPN::m_usRU = Keyword(u"\u30EB");  // ル
const UniString DblDependentLocalityGrammarJPN::m_usKO = Keyword(u"\u7532");  // 甲
// U+30FC is the katakana long-vowel mark, not the ASCII hyphen U+002D. It is also the last
// character of m_usSENTA, so finding it does not by itself prove that a separator stands there.
const UniString DblDependentLocalityGrammarJPN::m_usHYPHEN_KANA = Keyword(u"\u30FC");  // ー
const UniString DblDependentLocalityGrammarJPN::m_usSHURI_KANJI = Keyword(u"\u9996\u91CC");  // 首里
// The same place name as m_usSHURI_KANJI in katakana. The ュ is the small letter U+30E5; the
// full-size ユ would make a different string.
const UniString DblDependentLocalityGrammarJPN::m_usSHURI_KANA = Keyword(u"\u30B7\u30E5\u30EA");  // シュリ
const UniString DblDependentLocalityGrammarJPN::m_usMICHI2 = Keyword(u"\u8DEF");  // 路
// Spelled with the characters of m_usOU and m_usMICHI2, so both shorter words also occur inside
// it.
const UniString DblDependentLocalityGrammarJPN::m_usOJI = Keyword(u"\u5927\u8DEF");  // 大路
// Katakana ノ (U+30CE); m_usNO below is the hiragana の (U+306E). They sound alike but are different
// code points, hence two constants.
const UniString DblDependentLocalityGrammarJPN::m_usNO1 = Keyword(u"\u30CE");  // ノ
const UniString DblDependentLocalityGrammarJPN::m_usNO = Keyword(u"\u306E");  // の
// Begins with m_usBAN. On 5番地, a test for 番 made first would succeed after the 5 and leave 地
// behind, so the longer word has to come first in such a choice.
const UniString DblDependentLocalityGrammarJPN::m_usBANCHI = Keyword(u"\u756A\u5730");  // 番地
const UniString DblDependentLocalityGrammarJPN::m_usBAN = Keyword(u"\u756A");  // 番
const UniString DblDependentLocalityGrammarJPN::m_usSENTA = Keyword(u"\u30BB\u30F3\u30BF\u30FC");  // センター
// Consists of the characters of m_usSHITA and m_usJO, but stands as a word of its own.
const UniString DblDependentLocalityGrammarJPN::m_usSHIMOJO = Keyword(u"\u4E0B\u6761");  // 下条
const UniString DblDependentLocalityGrammarJPN::m_usMITODA = Keyword(u"\u6C34\u6238\u7530");  // 水戸田
const UniString DblDependentLocalityGrammarJPN::m_usAOIDANI = Keyword(u"\u9752\u4E95\u8C37");  // 青井谷
// This is 石, a different character from the 市 of m_sShi, in spite of the similar names.
const UniString DblDependentLocalityGrammarJPN::m_usSHI2 = Keyword(u"\u77F3");  // 石
const UniString DblDependentLocalityGrammarJPN::m_usUEASHIO = Keyword(u"\u4E0A\u8DB3\u5C3E");  // 上足尾
// Contains m_usBANCHI from its second character on, so a search for 番地 also hits here although the
// word says that there is no number.
const UniString DblDependentLocalityGrammarJPN::m_usMUBANCHI = Keyword(u"\u7121\u756A\u5730");  // 無番地
// The full-width blank of Japanese text, a different code point from the ASCII blank U+0020. The
// escape keeps it visible in the source, where the character itself would look like ordinary
// spacing.
const UniString DblDependentLocalityGrammarJPN::m_usKANA_SPACE = Keyword(u"\u3000");  // U+3000

// Writes to the registry alone and changes no state of the class. The last argument of each call
// repeats an identifier as a plain string, which the compiler does not check: after renaming a
// constant, change that string by hand. The description is free text and plays no part in the
// word's value.
void DblDependentLocalityGrammarJPN::RegisterWords(KeywordRegistry& registry) {
  // The array goes in as one list under one name. Its last element is an empty UniString after the
  // three words, which is why it is declared with kDependentHintCount + 1 elements; the count and
  // the words have to change together. 工業団地内 stands before its own prefix 工業団地, so a search that
  // takes the first hit does not lose the 内.
  RegisterList(registry, m_asDependentHints, "DDLO hint array", "m_asDependentHints[]");
  // These three words are passed through Keyword at the call, unlike the constants below, which
  // already went through it where they are defined.
  RegisterConstant(registry, Keyword(m_awAsa), "ASA Kanji", "m_awAsa[]");
  RegisterConstant(registry, Keyword(m_awOAsa), "OASA Kanji", "m_awOAsa[]");
  RegisterConstant(registry, Keyword(m_awKoAsa), "KOASA Kanji", "m_awKoAsa[]");
  RegisterConstant(registry, m_sShiChoSon,
                   "Kanji = \"Municipality\"", "m_sShiChoSon");
  RegisterConstant(registry, m_sDai,
                   "\"DAI\" Kanji", "m_sDai");
  RegisterConstant(registry, m_sSen,
                   "\"SEN\" Kanji, Line", "m_sSen");
  RegisterConstant(registry, m_sChoume,
                   "\"Choume\" Kanji", "m_sChoume");
  RegisterConstant(registry, m_sChoume2,
                   "\"MachiMe|ChouMe\" Kanji", "m_sChoume2");
  RegisterConstant(registry, m_sShi,
                   "\"SHI\" Kanji, City", "m_sShi");
  RegisterConstant(registry, m_sMura,
                   "\"MURA\" Kanji, Village", "m_sMura");
  RegisterConstant(registry, m_sMachi,
                   "MACHI|CHOU Kanji, Town or Area", "m_sMachi");
  RegisterConstant(registry, m_sBanChou,
                   "BANCHOU Kanji, Town or Area", "m_sBanChou");
  RegisterConstant(registry, m_usSHIOKOSHI,
                   "\"SHIOKOSHI\" Kanji", "m_usSHIOKOSHI");
  RegisterConstant(registry, m_usSHIRI,
                   "\"SHIRI\" Kanji, Behind", "m_usSHIRI");
  RegisterConstant(registry, m_usYOKOCHO,
                   "\"YOKOCHO\" Kanji, Alley", "m_usYOKOCHO");
  RegisterConstant(registry, m_usDAI2,
                   "\"DAI2\" Kanji, Stand", "m_usDAI2");
  RegisterConstant(registry, m_usSHITA,
                   "\"SHITA\" Kanji, Below", "m_usSHITA");
  RegisterConstant(registry, m_usJO2,
                   "\"JO2\" Kanji, Above", "m_usJO2");
  RegisterConstant(registry, m_usOU,
                   "\"OU\" Kanji", "m_usOU");
  RegisterConstant(registry, m_usAGARU,
                   "\"AGARU\" Kana, North (above)", "m_usAGARU");
  RegisterConstant(registry, m_usSAGARU,
                   "\"SAGARU\" Kana, South (below)", "m_usSAGARU");
  RegisterConstant(registry, m_usIRI,
                   "\"IRI\" Kanji, Enter", "m_usIRI");
  RegisterConstant(registry, m_usSOBA,
                   "\"SOBA\" Kanji, Side", "m_usSOBA");
  RegisterConstant(registry, m_usURA,
                   "\"URA\" Kanji, Back", "m_usURA");
  RegisterConstant(registry, m_usSUJIME,
                   "\"SUJIME\" Kanji, Lineage", "m_usSUJIME");
  RegisterConstant(registry, m_usKADO,
                   "\"KADO\" Kanji, Gate", "m_usKADO");
  RegisterConstant(registry, m_usDORI,
                   "\"DORI\" Kanji, (Through) Street", "m_usDORI");
  RegisterConstant(registry, m_usMICHI,
                   "\"MICHI\" Kanji, Road", "m_usMICHI");
  RegisterConstant(registry, m_usJO,
                   "\"JO\" Kanji, Number", "m_usJO");
  RegisterConstant(registry, m_usRU,
                   "\"RU\" Kana", "m_usRU");
  RegisterConstant(registry, m_usKO,
                   "\"KO\" Kanji, Number", "m_usKO");
  RegisterConstant(registry, m_usHYPHEN_KANA,
                   "\"HYPHEN_KANA\"", "m_usHYPHEN_KANA");
  RegisterConstant(registry, m_usSHURI_KANJI,
                   "\"SHURI_KANJI\" Kanji", "m_usSHURI_KANJI");
  RegisterConstant(registry, m_usSHURI_KANA,
                   "\"SHURI_KANA\" Kana", "m_usSHURI_KANA");
  RegisterConstant(registry, m_usMICHI2,
                   "\"MICHI2\", Kanji Road", "m_usMICHI2");
  RegisterConstant(registry, m_usOJI,
                   "\"OJI\" Kanji, Highway", "m_usOJI");
  RegisterConstant(registry, m_usNO1,
                   "\"NO1\" Alternative Kanji", "m_usNO1");
  RegisterConstant(registry, m_usNO,
                   "\"NO\" Kanji", "m_usNO");
  RegisterConstant(registry, m_usBANCHI,
                   "\"BANCHI\" Kanji", "m_usBANCHI");
  RegisterConstant(registry, m_usBAN,
                   "\"BAN\" Kanji", "m_usBAN");
  RegisterConstant(registry, m_usSENTA,
                   "\"SENTA\" Kana, Center", "m_usSENTA");
  RegisterConstant(registry, m_usSHIMOJO,
                   "\"SHIMOJO\" Kanji", "m_usSHIMOJO");
  RegisterConstant(registry, m_usMITODA,
                   "\"MITODA\" Kanji", "m_usMITODA");
  RegisterConstant(registry, m_usAOIDANI,
                   "\"AOIDANI\" Kanji", "m_usAOIDANI");
  RegisterConstant(registry, m_usSHI2,
                   "\"SHI2\" Kanji, Stone", "m_usSHI2");
  RegisterConstant(registry, m_usUEASHIO,
                   "\"UEASHIO\"  Kanji, Exception for a better DB splitting", "m_usUEASHIO");
  RegisterConstant(registry, m_usMUBANCHI,
                   "\"MUBANCHI\", Non address or house number", "m_usMUBANCHI");
  RegisterConstant(registry, m_usKANA_SPACE,
                   "\"KANA_SPACE\"", "m_usKANA_SPACE");
  // From here on no word is passed: the registry supplies the contents of these shared lists
  // itself. A change to one of them is therefore not made in this class.
  registry.RegisterKyotoStreetPart1();
  registry.RegisterKyotoStreetPart2();
  registry.RegisterKyotoStreetPart4();
  registry.RegisterKyotoStreetPart5();
  registry.RegisterKyotoStreetPart6();
  registry.RegisterBuildingHintsSorted();
  registry.RegisterJapaneseSubLocalityKeywords();
  registry.RegisterDanchiHints();
  registry.RegisterMachiOrChoL();
  registry.RegisterLatinNumberHints();
  registry.RegisterCenterHintsSorted();
  registry.RegisterSouSuffixListSorted();
}

}  // namespace QV
