// The keyword constants of JapaneseKeywords and their registration.

#include "cjk/framework/keywords/JapaneseKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseKeywords {

// Defines the words, particles and signs that structure Japanese addresses, such as block, lot,
// direction and building words, and passes them to the keyword registry. The texts mix kanji,
// hiragana, fullwidth and halfwidth katakana and symbols, and characters that look alike are
// distinct code points, so an edit must keep the exact form. Many entries contain shorter ones:
// 官無番地 contains 無番地, which contains 番地, which contains 番. Code that looks for the short words in
// running text meets them inside the long ones as well.
const UniString g_kusBAN_KANA = Keyword(u"バン");
const UniString g_kusBANCHI_KANA = Keyword(u"バンチ");
// The long-vowel mark U+30FC, not the ASCII hyphen. The two look alike in print, and typed
// addresses may have this mark between numbers.
const UniString g_kusHYPHEN_KANA = Keyword(u"ー");
const UniString g_kusMUBANCHI = Keyword(u"無番地");
// Hiragana の; the next constant holds katakana ノ. Both are read "no", but they compare as
// different characters, so each spelling has its own entry.
const UniString g_kusNO = Keyword(u"の");
const UniString g_kusNO1 = Keyword(u"ノ");
// Not empty: the literal holds one ideographic space, U+3000. An editor that trims or normalises
// whitespace would change the keyword without any visible sign.
const UniString g_kusKANA_SPACE = Keyword(u"　");
const UniString g_kusDAI = Keyword(u"第");
const UniString g_kusChiWari = Keyword(u"地割");
const UniString g_kusKita = Keyword(u"北");
const UniString g_kusMinami = Keyword(u"南");
const UniString g_kusNishi = Keyword(u"西");
const UniString g_kusHigashi = Keyword(u"東");
// In Kyoto addresses 上ル means going north from a crossing and 下ル going south, which is why the
// registered glosses name directions. The ending is fullwidth katakana ル.
const UniString g_kusAgaru = Keyword(u"上ル");
const UniString g_kusSagaru = Keyword(u"下ル");
// Built from 西, 入 and ル: enter to the west. The parts 西 and 入 are also keywords of their own,
// g_kusNishi and g_kusIRI.
const UniString g_kusNishiIru = Keyword(u"西入ル");
const UniString g_kusHigashiIru = Keyword(u"東入ル");
const UniString g_kusDori = Keyword(u"通");
// Ends in the 通 of g_kusDori, so a search for the shorter word succeeds here too.
const UniString g_kusODori = Keyword(u"大通");
const UniString g_kusMachi = Keyword(u"町");
const UniString g_kusGo = Keyword(u"号");
const UniString g_kusPostalSign = Keyword(u"〒");
// Contains 番 but not 番地, because 外 stands between the two characters. A search for g_kusBanChi
// therefore does not find this word.
const UniString g_kusBangaichi = Keyword(u"番外地");
const UniString g_kusBan = Keyword(u"番");
// Ends in the 字 of g_kusAza. Testing for 字 first would take the larger unit for the smaller one
// and leave 大 behind.
const UniString g_kusOuAza = Keyword(u"大字");
const UniString g_kusAza = Keyword(u"字");
const UniString g_kusMichi = Keyword(u"道");
const UniString g_kusHidari = Keyword(u"左");
const UniString g_kusMigi = Keyword(u"右");
const UniString g_kusSEN = Keyword(u"線");
const UniString g_kusJou = Keyword(u"条");
// Starts with the 丁 that g_kusCHOU holds alone. In 3丁目, for example, both constants occur right
// after the digit, and only the longer one takes in 目.
const UniString g_kusChoume = Keyword(u"丁目");
const UniString g_kusMachiMe = Keyword(u"町目");
const UniString g_kusIRI = Keyword(u"入");
// Halfwidth ﾙ, U+FF99, unlike the fullwidth ル that ends 上ル and 西入ル. Text that uses the halfwidth
// form matches none of those longer constants.
const UniString g_kusRU = Keyword(u"ﾙ");
const UniString g_kusBanChi = Keyword(u"番地");
const UniString g_kusGAIKU = Keyword(u"街区");
const UniString g_kusCHIKAGAI = Keyword(u"地下街");
const UniString g_kusSHI = Keyword(u"市");
const UniString g_kusBU = Keyword(u"部");
const UniString g_kusKO = Keyword(u"甲");
const UniString g_kusRI = Keyword(u"リ");
const UniString g_kusShiyuChi = Keyword(u"市有地");
const UniString g_kusBIRU = Keyword(u"ビル");
// Spells the word of g_kusBIRU with three characters instead of two: fullwidth ヒ, the halfwidth
// voiced mark ﾞ and ル. It looks almost the same but does not compare equal, so do not merge the
// two.
const UniString g_kusBIRU2 = Keyword(u"ヒﾞル");
const UniString g_kusNIHON = Keyword(u"日本");
const UniString g_kusNAKA = Keyword(u"中");
const UniString g_kusDanchi = Keyword(u"団地");
// Starts with the 筋 of g_kusSuji, which is defined further down.
const UniString g_kusSUJIME = Keyword(u"筋目");
const UniString g_kusCHOU = Keyword(u"丁");
const UniString g_kusRejidensu = Keyword(u"レジデンス");
// The middle character is the katakana ノ of g_kusNO1; a spelling with hiragana の would be a
// different string.
const UniString g_kusBanNoUchi = Keyword(u"番ノ内");
// Adds 官 in front of g_kusMUBANCHI, so text with this word also contains that constant.
const UniString g_kusKanMuBanchi = Keyword(u"官無番地");
const UniString g_kusSuji = Keyword(u"筋");
const UniString g_kusTOYASHIKI = Keyword(u"外屋敷");
const UniString g_kusUCHIYASHIKI = Keyword(u" 内屋敷");
// The middle character is the full-size katakana ツ, not the small ッ.
const UniString g_kusHITOTSUYA = Keyword(u"一ツ家");

}  // namespace JapaneseKeywords

// Reads the constants above, so it needs them to be already built. The order of calls follows the
// order of the definitions, which makes a left-out keyword easy to spot when the two lists are
// compared.
void KeywordRegistry::RegisterJapaneseKeywords() {
  using namespace JapaneseKeywords;
  RegisterConstant(*this, g_kusBAN_KANA, "\"BAN_KANA\"", "g_kusBAN_KANA");
  RegisterConstant(*this, g_kusBANCHI_KANA, "\"BANCHI_KANA\"", "g_kusBANCHI_KANA");
  RegisterConstant(*this, g_kusHYPHEN_KANA, "\"HYPHEN_KANA\"", "g_kusHYPHEN_KANA");
  RegisterConstant(*this, g_kusMUBANCHI, "\"MUBANCHI\", Non address or house number",
                   "g_kusMUBANCHI");
  RegisterConstant(*this, g_kusNO, "\"NO\" Kanji", "g_kusNO");
  RegisterConstant(*this, g_kusNO1, "\"NO1\" Alternative Kanji", "g_kusNO1");
  RegisterConstant(*this, g_kusKANA_SPACE, "\"KANA_SPACE\"", "g_kusKANA_SPACE");
  RegisterConstant(*this, g_kusDAI, "\"DAI\" Kanji, Ordinal number", "g_kusDAI");
  RegisterConstant(*this, g_kusChiWari, "\"ChiWari\" Kanji, Parcel of land", "g_kusChiWari");
  RegisterConstant(*this, g_kusKita, "\"Kita\" Kanji, North", "g_kusKita");
  RegisterConstant(*this, g_kusMinami, "\"Minami\" Kanji, South", "g_kusMinami");
  RegisterConstant(*this, g_kusNishi, "\"Nishi\" Kanji, West", "g_kusNishi");
  RegisterConstant(*this, g_kusHigashi, "\"Higashi\" Kanji, East", "g_kusHigashi");
  // The gloss gives the address meaning, north, with the literal sense in brackets; the entries
  // for 下ル, 西入ル and 東入ル follow the same pattern.
  RegisterConstant(*this, g_kusAgaru, "\"Agaru\" North (above)", "g_kusAgaru");
  RegisterConstant(*this, g_kusSagaru, "\"Sagaru\" South (below)", "g_kusSagaru");
  RegisterConstant(*this, g_kusNishiIru, "\"NishiIru\" West  (enter west)", "g_kusNishiIru");
  RegisterConstant(*this, g_kusHigashiIru, "\"HigashiIru\" East  (enter east)", "g_kusHigashiIru");
  RegisterConstant(*this, g_kusDori, "\"Dori\" Trough ( on xxxx street )", "g_kusDori");
  RegisterConstant(*this, g_kusODori, "\"ODori\" On main street", "g_kusODori");
  RegisterConstant(*this, g_kusMachi, "\"Machi\" Kanji, Street or Block", "g_kusMachi");
  RegisterConstant(*this, g_kusGo, "\"Go\" Go kanji, Number", "g_kusGo");
  RegisterConstant(*this, g_kusPostalSign, "\"PostalSign\" Postal Sign", "g_kusPostalSign");
  RegisterConstant(*this, g_kusBangaichi, "\"Bangaichi\" Kanji (Without number)", "g_kusBangaichi");
  RegisterConstant(*this, g_kusBan, "\"Ban\" Ban Kanji", "g_kusBan");
  RegisterConstant(*this, g_kusOuAza, "\"OuAza\" OuAza Kanji", "g_kusOuAza");
  RegisterConstant(*this, g_kusAza, "\"Aza\" Aza Kanji", "g_kusAza");
  RegisterConstant(*this, g_kusMichi, "\"Michi\" Kanji, Road", "g_kusMichi");
  RegisterConstant(*this, g_kusHidari, "\"Hidari\" Kanji left", "g_kusHidari");
  RegisterConstant(*this, g_kusMigi, "\"Migi\" Kanji right", "g_kusMigi");
  RegisterConstant(*this, g_kusSEN, "\"SEN\" Kanji, Line,", "g_kusSEN");
  RegisterConstant(*this, g_kusJou, "\"Jou\" Kanji, Section", "g_kusJou");
  RegisterConstant(*this, g_kusChoume, "\"Choume\" Kanji, City block", "g_kusChoume");
  RegisterConstant(*this, g_kusMachiMe, "\"MachiMe\" Kanji", "g_kusMachiMe");
  RegisterConstant(*this, g_kusIRI, "\"IRI\" Kanji, Enter", "g_kusIRI");
  RegisterConstant(*this, g_kusRU, "\"RU\" Kana, appendix like the", "g_kusRU");
  RegisterConstant(*this, g_kusBanChi, "\"BanChi\" Kanji", "g_kusBanChi");
  RegisterConstant(*this, g_kusGAIKU, "\"GAIKU\" Kanji", "g_kusGAIKU");
  RegisterConstant(*this, g_kusCHIKAGAI, "\"CHIKAGAI\" Kanji, Underground", "g_kusCHIKAGAI");
  RegisterConstant(*this, g_kusSHI, "\"SHI\" Kanji, City or Town", "g_kusSHI");
  RegisterConstant(*this, g_kusBU, "\"BU\", Kanji, Section", "g_kusBU");
  RegisterConstant(*this, g_kusKO, "\"KO\", Kanji", "g_kusKO");
  RegisterConstant(*this, g_kusRI, "\"RI\", Kanji", "g_kusRI");
  RegisterConstant(*this, g_kusShiyuChi, "\"ShiyuChi\" Kanji, City Land", "g_kusShiyuChi");
  RegisterConstant(*this, g_kusBIRU, "\"BIRU\" Katakana, Building", "g_kusBIRU");
  RegisterConstant(*this, g_kusBIRU2, "\"BIRU2\" Katakana, Building", "g_kusBIRU2");
  RegisterConstant(*this, g_kusNIHON, "\"NIHON\" Kanji", "g_kusNIHON");
  RegisterConstant(*this, g_kusNAKA, "\"NAKA\" Kanji", "g_kusNAKA");
  RegisterConstant(*this, g_kusDanchi, "\"Danchi\" Kanji = Apartment complex or housing complex",
                   "g_kusDanchi");
  RegisterConstant(*this, g_kusSUJIME, "\"SUJIME\" Kanji, Lineage", "g_kusSUJIME");
  RegisterConstant(*this, g_kusCHOU, "\"CHOU\" Kanji", "g_kusCHOU");
  RegisterConstant(*this, g_kusRejidensu, "\"Rejidensu\" Kana, Residence", "g_kusRejidensu");
  RegisterConstant(*this, g_kusBanNoUchi, "\"BanNoUchi\" Kanji, With the ban", "g_kusBanNoUchi");
  RegisterConstant(*this, g_kusKanMuBanchi, "\"KanMuBanchi\" Kanji, No official address",
                   "g_kusKanMuBanchi");
  RegisterConstant(*this, g_kusSuji, "\"Suji\" Kanji, Street old form", "g_kusSuji");
  RegisterConstant(*this, g_kusTOYASHIKI, "\"TOYASHIKI\" Kanji, Mansion or residence of samuarai",
                   "g_kusTOYASHIKI");
  RegisterConstant(*this, g_kusUCHIYASHIKI,
                   "\"UCHIYASHIKI\" Kanji, Mansion or residence of samurai",
                   "g_kusUCHIYASHIKI");
  RegisterConstant(*this, g_kusHITOTSUYA, "\"HITOTSUYA\" Kanji", "g_kusHITOTSUYA");
}

}  // namespace QV
