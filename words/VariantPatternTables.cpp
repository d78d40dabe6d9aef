/*
 * Holds the vocabulary that the variant pattern rules look words up in, as constant arrays grouped
 * by country. A rule picks the table of its country, scans the cells that are keys, and either
 * takes a ready-made pattern from the last column of the matching row or joins the row's forms
 * into one. The same short form means different things in different tables (ST is SETOR, SAINT or
 * STREET), so the country has to be settled before a lookup. The include is needed for linkage as
 * well as types: a const array at namespace scope is local to its file unless an extern
 * declaration comes first.
 */
#include "words/VariantPatternTables.h"

namespace QV {

// Brazil and the Portuguese number words.

const std::u16string_view s_akusBraBlockWords[9] = {
    u"CONJUNTO",
    u"CONJ",
    u"CJ",
    u"QUADRA",
    u"QD",
    u"QU",
    u"Q",
    u"QI",
    u"QE",
};

// Both cells of a row are forms of the same unit word, so a test for a unit word has to look at
// both columns. The two AREA entries contain a blank and can match only when the caller passes the
// two words joined by one blank; AREA alone equals no cell.
const std::u16string_view s_akusBraBlockWordPairs[5][2] = {
    {u"BLOCO", u"BL"},
    {u"LOTE", u"LT"},
    {u"SETOR", u"ST"},
    {u"AREA ESPECIAL", u"AE"},
    {u"AREA ADE", u"AA"},
};

// Compared as whole words, so BR matches but BR101 does not. AC is also the short form of ACESSO
// in s_akusBraWordPatterns, so for that word the result depends on which of the two tables a rule
// asks first.
const std::u16string_view s_akusBraRoadPrefixes[6] = {
    u"GO",
    u"BR",
    u"PA",
    u"ES",
    u"AC",
    u"MG",
};

// Only the first two cells are keys; the third is the pattern, so a FindRow call needs forms = 2
// to leave it out of the comparison. A word with more than two forms takes several rows with the
// same pattern, and CJ fills both key cells of its row because no fourth form is left. Example: Q
// misses the QUADRA row, hits the QU row and yields QUADRA^QD|QU|Q. In A~E the joint sets A
// against AREA and E against ESPECIAL; in ~COMERCIAL the leading joint leaves the place of SETOR
// empty.
const std::u16string_view s_akusBraWordPatterns[17][3] = {
    {u"CONJUNTO", u"CONJ", u"CONJUNTO^CONJ|CJ"},
    {u"CJ", u"CJ", u"CONJUNTO^CONJ|CJ"},
    {u"QUADRA", u"QD", u"QUADRA^QD|QU|Q"},
    {u"QU", u"Q", u"QUADRA^QD|QU|Q"},
    {u"BLOCO", u"BL", u"BLOCO^BL"},
    {u"LOTE", u"LT", u"LOTE^LT"},
    {u"SETOR", u"ST", u"SETOR^ST"},
    {u"AREA ESPECIAL", u"AE", u"AREA ESPECIAL^A~E"},
    {u"AREA ADE", u"AA", u"AREA ADE^"},
    {u"SETOR COMERCIAL", u"COMERCIAL", u"SETOR COMERCIAL^~COMERCIAL"},
    {u"MUNICIPAL", u"MUN", u"MUNICIPAL^MUN"},
    {u"ACESSO", u"AC", u"ACESSO^AC"},
    {u"MODULO", u"MOD", u"MODULO^MOD"},
    {u"COMERCIO LOCAL", u"CL", u"COMERCIO LOCAL^C~L"},
    {u"AVENIDA", u"AV", u"AVENIDA^AV"},
    {u"DOUTOR", u"DR", u"DOUTOR^DR"},
    {u"JUNIOR", u"JR", u"JUNIOR^JR"},
};

// Twenty cardinals come first, then the masculine ordinals marked by a period, then the feminine
// ones marked by U+00AA. The mark is part of the cell: 1 finds UM, 1. finds PRIMEIRO and 1ª finds
// PRIMEIRA. The Roman ordinals are the same for both genders, so a first-match scan for III. stops
// at TERCEIRO and does not reach TERCEIRA; moving the feminine rows up would change that. Single
// letters such as I, V and X are keys too whenever the third column is searched.
const std::u16string_view s_akusPorNumberWords[41][3] = {
    {u"UM", u"1", u"I"},
    {u"DOIS", u"2", u"II"},
    {u"TRES", u"3", u"III"},
    {u"QUATRO", u"4", u"IV"},
    {u"CINCO", u"5", u"V"},
    {u"SEIS", u"6", u"VI"},
    {u"SETE", u"7", u"VII"},
    {u"OITO", u"8", u"VIII"},
    {u"NOVE", u"9", u"IX"},
    {u"DEZ", u"10", u"X"},
    {u"ONZE", u"11", u"XI"},
    {u"DOZE", u"12", u"XII"},
    {u"TREZE", u"13", u"XIII"},
    {u"QUATORZE", u"14", u"XIV"},
    {u"QUINZE", u"15", u"XV"},
    {u"DEZESSEIS", u"16", u"XVI"},
    {u"DEZESSETE", u"17", u"XVII"},
    {u"DEZOITO", u"18", u"XVIII"},
    {u"DEZENOVE", u"19", u"XIX"},
    {u"VINTE", u"20", u"XX"},
    {u"PRIMEIRO", u"1.", u"I."},
    {u"SEGUNDO", u"2.", u"II."},
    {u"TERCEIRO", u"3.", u"III."},
    {u"QUARTO", u"4.", u"IV."},
    {u"QUINTO", u"5.", u"V."},
    {u"SEXTO", u"6.", u"VI."},
    {u"SETIMO", u"7.", u"VII."},
    {u"OITAVO", u"8.", u"VIII."},
    {u"NONO", u"9.", u"IX."},
    {u"DECIMO", u"10.", u"X."},
    {u"PRIMEIRA", u"1\u00AA", u"I."},
    {u"SEGUND", u"2\u00AA", u"II."},
    {u"SEGUNDA", u"2\u00AA", u"II."},
    {u"TERCEIRA", u"3\u00AA", u"III."},
    {u"QUARTA", u"4\u00AA", u"IV."},
    {u"QUINTA", u"5\u00AA", u"V."},
    {u"SEXTA", u"6\u00AA", u"VI."},
    {u"SETIMA", u"7\u00AA", u"VII."},
    {u"OITAVA", u"8\u00AA", u"VIII."},
    {u"NONA", u"9\u00AA", u"IX."},
    {u"DECIMA", u"10\u00AA", u"X."},
};

// The full forms span three words, so they have to be compared with the start of a text and not
// with one word. Such a comparison must also check that a blank or the end follows: XXI is the
// beginning of XXII and XXIII and stands before them, so without the check XXIII would be taken
// for 21. These rows need to be tried before the single-word table, where VINTE alone already
// matches as 20.
const std::u16string_view s_akusPorNumberWords21To29[9][3] = {
    {u"VINTE E UM", u"21", u"XXI"},
    {u"VINTE E DOIS", u"22", u"XXII"},
    {u"VINTE E TRES", u"23", u"XXIII"},
    {u"VINTE E QUATRO", u"24", u"XXIV"},
    {u"VINTE E CINCO", u"25", u"XXV"},
    {u"VINTE E SEIS", u"26", u"XXVI"},
    {u"VINTE E SETE", u"27", u"XXVII"},
    {u"VINTE E OITO", u"28", u"XXVIII"},
    {u"VINTE E NOVE", u"29", u"XXIX"},
};

// France (also Belgium).

const std::u16string_view s_akusFraPhraseAbbreviations[6][3] = {
    {u"ANCIEN CHEMIN", u"ACH", u"A~CH"},
    {u"ZONE ARTISANALE", u"ZA", u"Z~A"},
    {u"ZONE INDUSTRIELLE", u"ZI", u"Z~I"},
    {u"ROUTE DEPARTEMENTALE", u"RD", u"R~D"},
    {u"GRAND RUE", u"GR", u"G~R"},
    {u"ROND POINT", u"RPT", u"R~PT"},
};

// Row order decides the keys that occur twice. PTE finds PETITE because that row precedes PORTE,
// and QU finds QUARTIER before QUAI. CHAMBRE gives CHAM and MARECHAL gives MAL; the later rows
// with CHBR and ML serve only words already written in those short forms. Sorting the table or
// inserting a row with an existing key above the old one changes these results.
const std::u16string_view s_akusFraAbbreviations[66][2] = {
    {u"ESPLANADE", u"ESP"},
    {u"PREMIERE", u"1ERE"},
    {u"ADJUDANT", u"ADJ"},
    {u"AEROGARE", u"AERG"},
    {u"AGENCE", u"AGCE"},
    {u"ANCIEN", u"ANC"},
    {u"APPARTEMENT", u"APP"},
    {u"ARRONDISSEMENT", u"ARR"},
    {u"ATELIER", u"AT"},
    {u"BARAQUEMENT", u"BRQ"},
    {u"CABINET", u"CAB"},
    {u"CANTON", u"CANT"},
    {u"CHAMBRE", u"CHAM"},
    {u"CARDINAL", u"CDL"},
    {u"CHAMBRE", u"CHBR"},
    {u"COLONEL", u"CNL"},
    {u"COMMUNE", u"COM"},
    {u"CROIX", u"CRX"},
    {u"DELEGATION", u"DELEG"},
    {u"DEPARTEMENTAL", u"DEP"},
    {u"DIVISION", u"DIV"},
    {u"DOCTEUR", u"DR"},
    {u"ENSEMBLE", u"ENS"},
    {u"ETAGE", u"ETG"},
    {u"FORET", u"FOR"},
    {u"FAUBOURG", u"FBG"},
    {u"FRANCAIS", u"FR"},
    {u"GENERAL", u"GAL"},
    {u"GRAND", u"GD"},
    {u"GRANDS", u"GDS"},
    {u"GRANDE", u"GDE"},
    {u"GRANDES", u"GDES"},
    {u"HAUT", u"HT"},
    {u"HAUTE", u"HTE"},
    {u"HAUTES", u"HTES"},
    {u"HAUTS", u"HTS"},
    {u"INTERNATIONAL", u"INTERN"},
    {u"LABORATOIRE", u"LABO"},
    {u"MAGASIN", u"MAG"},
    {u"MAISON", u"MAIS"},
    {u"MARECHAL", u"MAL"},
    {u"MARECHAL", u"ML"},
    {u"MEDECIN", u"MED"},
    {u"MUNICIPAL", u"MUN"},
    {u"MOULIN", u"MLN"},
    {u"NATIONAL", u"NAT"},
    {u"NOUVEAU", u"NOUV"},
    {u"PAVILLONS", u"PAVS"},
    {u"PETIT", u"PT"},
    {u"PETITE", u"PTE"},
    {u"PETITES", u"PTES"},
    {u"PETITS", u"PTS"},
    {u"PLACE", u"PL"},
    {u"PORTE", u"PTE"},
    {u"QUARTIER", u"QU"},
    {u"QUAI", u"QU"},
    {u"REGIONAL", u"REG"},
    {u"ROUELLE", u"RLE"},
    {u"RUELLE", u"RLLE"},
    {u"SERGENT", u"SGT"},
    {u"SAINT", u"ST"},
    {u"SAINTE", u"STE"},
    {u"SAINTES", u"STES"},
    {u"SAINTS", u"STS"},
    {u"VILLA", u"VIL"},
    {u"LOTTISSEMENT", u"LOT"},
};

// No form occurs twice, so a row can be used in both directions: HUIT leads to 8 and 8 leads back
// to HUIT. The cardinals end at 10, so ONZE or 11 finds nothing. PREMIERE with 1ERE is also a row
// of s_akusFraAbbreviations, and a change to one should be matched in the other.
const std::u16string_view s_akusFraNumberWords[12][2] = {
    {u"UN", u"1"},
    {u"DEUX", u"2"},
    {u"TROIS", u"3"},
    {u"QUATRE", u"4"},
    {u"CINQ", u"5"},
    {u"SIX", u"6"},
    {u"SEPT", u"7"},
    {u"HUIT", u"8"},
    {u"NEUF", u"9"},
    {u"DIX", u"10"},
    {u"PREMIER", u"1ER"},
    {u"PREMIERE", u"1ERE"},
};

// None of these words is in s_akusFraAbbreviations, so a rule that searches only that table does
// not recognise them.
const std::u16string_view s_akusFraBuildingWords[4][2] = {
    {u"RESIDENCE", u"RES"},
    {u"ENTREE", u"ENT"},
    {u"IMMEUBLE", u"IMM"},
    {u"BATIMENT", u"BAT"},
};

// The singular titles alone, for rules that must tell a saint's title from other abbreviations;
// the plurals SAINTS and SAINTES are only in s_akusFraAbbreviations, which repeats these two rows.
// Each form occurs once, so the conversion works both ways, ST to SAINT and SAINT to ST.
const std::u16string_view s_akusFraSaintWords[2][2] = {
    {u"SAINT", u"ST"},
    {u"SAINTE", u"STE"},
};

// Germany, Austria and Switzerland.

const std::u16string_view s_akusDeuOrdinalWords[10][2] = {
    {u"ERSTE", u"1."},
    {u"ZWEITE", u"2."},
    {u"DRITTE", u"3."},
    {u"VIERTE", u"4."},
    {u"FUENFTE", u"5."},
    {u"SECHSTE", u"6."},
    {u"SIEBTE", u"7."},
    {u"ACHTE", u"8."},
    {u"NEUNTE", u"9."},
    {u"KLEINGARTENVEREIN", u"KLG"},
};

// Singapore, Italy, Colombia, Thailand, Great Britain, Canada, Australia.

const std::u16string_view s_akusSgpStreetTypes[4][2] = {
    {u"ROAD", u"RD"},
    {u"STREET", u"ST"},
    {u"AVENUE", u"AVE"},
    {u"GROVE", u"GRV"},
};

// The short form of GENERAL is a single letter, so a lone G in a text equals this cell whatever it
// stands for there.
const std::u16string_view s_akusItaAbbreviations[3][2] = {
    {u"GENERAL", u"G"},
    {u"TRAVERSA", u"TRV"},
    {u"VILLAGGIO", u"VILL"},
};

// All three cells are forms here, one full and two short, and there is no pattern column. A search
// therefore covers the whole row, unlike in the three-column tables with ready-made patterns.
const std::u16string_view s_akusColStreetWords[1][3] = {
    {u"CARRERA", u"CR", u"KRA"},
};

// Kept as a one-row, two-column array so that FindRow, which takes only two-dimensional tables,
// can search it like the others.
const std::u16string_view s_akusThaLaneWords[1][2] = {
    {u"LANE", u"YAEK"},
};

// Each word has its own row, so INDUSTRIAL ESTATE is covered one word at a time and mixed
// spellings such as IND ESTATE need no row of their own.
const std::u16string_view s_akusGbrAbbreviations[3][2] = {
    {u"LIMITED", u"LTD"},
    {u"INDUSTRIAL", u"IND"},
    {u"ESTATE", u"EST"},
};

// Matches SIDE as a separate word only; RIVERSIDE equals no cell.
const std::u16string_view s_akusCanSideWords[1][2] = {
    {u"SIDE", u"SD"},
};

// LT is LITTLE here but LOTE in the Brazilian tables.
const std::u16string_view s_akusAusAbbreviations[2][2] = {
    {u"MOUNT", u"MT"},
    {u"LITTLE", u"LT"},
};

// Turkey, Mexico, Slovakia, Spain: ready-made patterns.

const std::u16string_view s_akusTurDistrictPatterns[3][3] = {
    {u"MAHALLE", u"MAHALLESI", u"MAHALLE|MAHALLESI^MAH|MH"},
    {u"MAH", u"MH", u"MAHALLE|MAHALLESI^MAH|MH"},
    {u"MEKVI", u"MEKVII", u"MEKVII|MEKVI"},
};

// The first two cells are the keys. SMZ and MZ stand only inside the patterns: SMZA leads to
// SUPERMANZANA^SMZA|SMZ, while SMZ as the input word equals no key.
const std::u16string_view s_akusMexPatterns[4][3] = {
    {u"PASEO", u"PSO", u"PASEO^PSO"},
    {u"COLONIA", u"COL", u"COLONIA^COL"},
    {u"SUPERMANZANA", u"SMZA", u"SUPERMANZANA^SMZA|SMZ"},
    {u"MANZANA", u"MZA", u"MANZANA^MZA|MZ"},
};

// Words with more than two forms, or with an English counterpart, are spread over several rows.
// Keys that occur twice, such as KPT, NAM and MAJ, lead to identical patterns, so it does not
// matter which row wins; an edit to one pattern has to be made in its sister rows as well. The
// joints follow the words of the full form: S~N~P has one letter for each of three words, and CS~A
// sets CS against CHESKOSLOVENSKEJ and A against ARMADY.
const std::u16string_view s_akusSvkPatterns[21][3] = {
    {u"ARMADY", u"ARM", u"ARMADY^ARM"},
    {u"GENERALA", u"GENERAL", u"GENERALA|GENERAL^GEN"},
    {u"GENERALA", u"GEN", u"GENERALA|GENERAL^GEN"},
    {u"KAPITANA", u"KPT", u"KAPITANA|CAPTAIN^KPT"},
    {u"CAPTAIN", u"KPT", u"KAPITANA|CAPTAIN^KPT"},
    {u"MAJORA", u"MJR", u"MAJORA|MAJOR^MJR"},
    {u"MAJOR", u"MJR", u"MAJORA|MAJOR^MJR"},
    {u"NARODNEHO", u"NATIONAL", u"NARODNEHO|NATIONAL^NAROD|NAR"},
    {u"NAROD", u"NAR", u"NARODNEHO|NATIONAL^NAROD|NAR"},
    {u"NAMESTIE", u"NAM", u"NAMESTIE|SQUARE^NAM"},
    {u"SQUARE", u"NAM", u"NAMESTIE|SQUARE^NAM"},
    {u"NABREZHIE", u"NABR", u"NABREZHIE|WATERFRONT^NABR"},
    {u"WATERFRONT", u"NABR", u"NABREZHIE|WATERFRONT^NABR"},
    {u"MAJOVEHO", u"MAJ", u"MAJOVEHO^MAJ|MAY"},
    {u"MAJ", u"MAY", u"MAJOVEHO^MAJ|MAY"},
    {u"POVSTANIA", u"UPRISING", u"POVSTANIA|UPRISING^POVST|POV"},
    {u"POVST", u"POV", u"POVSTANIA|UPRISING^POVST|POV"},
    {u"CHESKEHO", u"CZECH", u"CHESKEHO|CZECH^CHES|CES"},
    {u"CES", u"CHES", u"CHESKEHO|CZECH^CHES|CES"},
    {u"SLOVENSKEHO NARODNEHO POVSTANIA", u"SNP", u"SLOVENSKEHO NARODNEHO POVSTANIA^S~N~P"},
    {u"CHESKOSLOVENSKEJ ARMADY", u"CSA", u"CHESKOSLOVENSKEJ ARMADY^CS~A"},
};

// Three keys precede the pattern, so the search limit is 3 here and not 2: CALLE, CL and C all
// lead to CALLE^CL|C.
const std::u16string_view s_akusEspCallePattern[1][4] = {
    {u"CALLE", u"CL", u"C", u"CALLE^CL|C"},
};

// Chinese vocabulary.

const std::u16string_view s_akusChnWordRenderings[92][3] = {
    {u"地税局", u"DI~SHUI~JU", u"LOCAL TAXATION BUREAU"},
    {u"家属楼", u"JIA~SHU~LOU", u"FAMILY MEMBER FLOOR"},
    {u"居委会", u"JUWEI~HUI", u"NEIGHBORHOOD COMMITTEE"},
    {u"艺术馆", u"YI~SHU~GUAN", u"MUSEUM OF ART"},
    {u"道交口", u"DAO~JIAOKOU", u"ROAD JUNCTION"},
    {u"新号", u"XIN~HAO", u"NEW NUMBER"},
    {u"码头", u"MATOU", u"PIER"},
    {u"风景", u"FENGJING", u"LANDSCAPE"},
    {u"大街", u"DAJIE", u"AVENUE"},
    {u"胡同", u"HUTONG", u"ALLEY"},
    {u"巷子", u"XIANGZI", u"ALLEY"},
    {u"中巷", u"ZONG~XIANG", u"IN LANE"},
    {u"中心", u"ZHONGXIN", u"CENTER"},
    {u"中段", u"ZHONG~DUAN", u"MIDDLE SECTION"},
    {u"公司", u"GONGSI", u"COMPANY"},
    {u"医院", u"YIYUAN", u"HOSPITAL"},
    {u"单元", u"DANYUAN", u"UNIT"},
    {u"号楼", u"HAO~LOU", u"BUILDING NO."},
    {u"号院", u"HAO~YUAN", u"HOSPITAL NO.|COURT NO."},
    {u"委会", u"WEIHUI", u"AUTHORITY"},
    {u"室内", u"SHINEI", u"INDOOR"},
    {u"察院", u"CHAYUAN", u"PROCURATORATE"},
    {u"小区", u"XIAO~QU", u"SMALL AREA"},
    {u"市场", u"SHICHANG", u"MARKET"},
    {u"广场", u"GUANGCHANG", u"PLAZA"},
    {u"投资", u"TOUZI", u"INVESTMENT"},
    {u"新村", u"XIN~CUN", u"NEW VILLAGE"},
    {u"有限", u"YOUXIAN", u"LIMITED"},
    {u"电路", u"DIANLU", u"CIRCUIT"},
    {u"街坊", u"JIEFANG", u"NEIGHBORHOOD"},
    {u"豪庭", u"HAOTING", u"APPARTMENTS|HEIGHTS"},
    {u"峪", u"YU", u"VALLEY"},
    {u"桥", u"QIAO", u"BRIDGE"},
    {u"庄", u"ZHUANG", u"VILLAGE"},
    {u"屯", u"TUN", u"VILLAGE"},
    {u"老", u"LAO", u"OLD"},
    {u"第", u"DI", u"SECTION"},
    {u"段", u"DUAN", u"SECTION"},
    {u"路", u"LU", u"ROAD"},
    {u"道", u"DAO", u"ROAD"},
    {u"里", u"LI", u"IN"},
    {u"山", u"SHAN", u"HILL"},
    {u"街", u"JIE", u"STREET"},
    {u"厝", u"CUO", u"HOUSE"},
    {u"口", u"KOU", u"MOUTH"},
    {u"王", u"WANG", u"KING"},
    {u"条", u"TIAO", u"ARTICLE"},
    {u"北", u"BEI", u"NORTH"},
    {u"村", u"CUN", u"VILLAGE"},
    {u"上", u"SHANG", u"UPPER|UPON|PREVIOUS"},
    {u"下", u"XIA", u"LOWER|UNDER"},
    {u"丙", u"BING", u"THIRD"},
    {u"东", u"DONG", u"EAST"},
    {u"中", u"ZHONG", u"IN|MIDDLE"},
    {u"以", u"YI", u"TO|WITH"},
    {u"公", u"GONG", u"PUBLIC"},
    {u"六", u"LIU", u"SIXT"},
    {u"前", u"QIAN", u"INFRONT|BEFORE|PREVIOUS"},
    {u"北", u"BEI", u"NORTH"},
    {u"区", u"QU", u"DISTRICT|AREA|ZONE"},
    {u"南", u"NAN", u"SOUTH"},
    {u"台", u"TAI", u"STATION"},
    {u"右", u"YOU", u"RIGHT"},
    {u"号", u"HAO", u"NUMBER"},
    {u"后", u"HOU", u"BACK|BEHIND|REAR"},
    {u"园", u"YUAN", u"PARK|GARDEN"},
    {u"城", u"CHENG", u"TOWN"},
    {u"室", u"SHI", u"ROOM"},
    {u"局", u"JU", u"BUREAU|OFFICE"},
    {u"层", u"ZENG", u"LEVEL"},
    {u"左", u"ZUO", u"LEFT"},
    {u"巷", u"XIANG", u"LANE"},
    {u"幢", u"CHUANG", u"BUILDINGS|BLOCKS"},
    {u"座", u"ZUO", u"BASE|BLOCK"},
    {u"弄", u"NONG", u"LANE"},
    {u"户", u"HU", u"DOOR|HOUSEHOLD"},
    {u"房", u"FANG", u"HOUSE"},
    {u"排", u"PAI", u"ROW|LINE"},
    {u"期", u"QI", u"PERIOD"},
    {u"栋", u"DONG", u"BUILDING"},
    {u"梯", u"TI", u"STAIRS"},
    {u"楼", u"LOU", u"BUILDING|FLOOR"},
    {u"组", u"ZU", u"BASE|GROUP"},
    {u"苑", u"YUAN2", u"GARDEN"},
    {u"西", u"XI", u"WEST|WESETERN"},
    {u"邨", u"CUN", u"VILLAGE"},
    {u"里", u"LI", u"INSIDE"},
    {u"门", u"MEN", u"DOOR"},
    {u"阁", u"GE", u"PAVILLION|COURT"},
    {u"附", u"FU", u"ATTACH"},
    {u"院", u"YUAN", u"HOUSE|COURT"},
    {u"首", u"SHOU", u"FIRST"},
};

// Compared whole, so 小区 matches through its own entry and not because it ends in 区; the order of
// the entries therefore has no effect on a membership test. Simplified and traditional forms such
// as 镇 and 鎮 need separate entries because they are different code units. 区, 场 and 区域 are listed
// twice, which leaves 38 distinct words among the 41 entries.
const std::u16string_view s_akusCjkPlaceSuffixes[41] = {
    u"鄉",
    u"鎮",
    u"村",
    u"里",
    u"鄰",
    u"山市",
    u"山区",
    u"山",
    u"区",
    u"市",
    u"县",
    u"小区",
    u"路",
    u"场",
    u"县城内",
    u"镇",
    u"地",
    u"乡",
    u"区",
    u"内",
    u"场",
    u"城",
    u"铺",
    u"岗",
    u"工业",
    u"园区",
    u"市场",
    u"置地",
    u"东",
    u"环路",
    u"园内",
    u"西",
    u"北",
    u"南",
    u"段",
    u"区域",
    u"道交口",
    u"地区",
    u"自治州",
    u"區",
    u"区域",
};

// Both cells of a row are one UTF-16 unit, so replacing one by the other keeps the length of a
// text and the positions in it. The column does not tell the script: 广 to 廣 goes from simplified
// to traditional, 園 to 园 the other way.
const std::u16string_view s_akusChnCharacterVariants[7][2] = {
    {u"拦", u"欄"},
    {u"广", u"廣"},
    {u"场", u"場"},
    {u"亚", u"亞"},
    {u"马", u"馬"},
    {u"发", u"發"},
    {u"園", u"园"},
};
}  // namespace QV
