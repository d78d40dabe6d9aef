// KeywordTextTable: the texts of the program-wide constant 8-bit keyword texts.
//
// ConstKeywordTexts holds 672 ByteText members in a fixed order, numbered 0 to
// 671: upper-case address vocabulary in ISO-8859-1 (US street types, unit
// designators, post-office box and route spellings, compass words, US and
// Seattle-area place names, country-name words, Roman numerals and a few
// marker texts). This file is the data behind that object: for every member
// its name and its bytes. The object's construction walks kKeywordTextTable in
// index order; code that names a member uses KeywordTextPos.
//
// Member names are "us" and upper-case words that spell the text (usPO_BOX for
// "PO BOX", usR_R_SPACE for "R R "); a text that occurs again gets _2, _3, ...
// (usEAST is member 153, usEAST_2 member 155).
//
// All texts are printable ASCII except two single bytes: 0xA7 (the section
// sign, index 396) and 0xDA (capital U with acute accent, the fourth byte of
// index 469). Index 170 is the empty text that ends every member list kept by
// other components. Equal texts at different indexes are separate members.
// The longest text is index 504, 28 bytes.
//
// The table is constant-initialised plain data: it may be read from any static
// initialiser, before main, and by any number of threads at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace QV {

// The count is one more than the highest Position value: usXIV is 671, so there are 672 entries.
// It is also part of the table's type, so a new member needs this count, a table entry and an
// enumerator changed together. With too few initialisers std::array fills the tail with entries of
// empty views and still compiles; with too many it does not compile.
inline constexpr std::size_t kKeywordTextCount = 672;

// Both views only point at characters and own nothing, so an entry is cheap to copy but the
// characters behind it must outlive every copy. The entry carries no index of its own: its place
// in the array is the index.
struct KeywordTextEntry {
  // This is the key FindKeywordTextPosition looks for, prefix included: "usPO_BOX" gives 424,
  // while the text "PO BOX" gives -1.
  std::string_view name;   // member name
  // Take the length from size(), since nothing marks the end of the bytes. ISO-8859-1 uses one
  // byte for a character, so size() is also the character count. Bytes from 0x80 up are negative
  // where char is signed, so convert through unsigned char before widening them.
  std::string_view text;   // the ISO-8859-1 bytes, without a terminating NUL
};

// The members in index order: kKeywordTextTable[i] describes member i.
extern const std::array<KeywordTextEntry, kKeywordTextCount> kKeywordTextTable;

// The index of the member called `name`, or -1 for any other text. A linear
// search: meant for set-up and checks, not for per-address work.
std::int32_t FindKeywordTextPosition(std::string_view name) noexcept;

// Member indexes by name: KeywordTextPos::usEMPTY is 170.
namespace KeywordTextPos {
// The enumeration is unscoped, so a Position converts to an integer and indexes kKeywordTextTable
// without a cast, while the namespace keeps the short names out of QV. Eight bits would not do,
// because 671 is above 255. The values are written out, so a line added in the middle shifts
// nothing here; the table, however, goes by place, and an entry inserted there moves its
// successors, whose numbers must then be raised by hand.
enum Position : std::uint16_t {
  // 0-9
  usPIPE_B_UNDERSCORE = 0,
  usPIPE = 1,
  // Members 1, 2, 414 and 508 share one text, so comparing texts cannot tell which of them was
  // meant; only the index can.
  usPIPE_2 = 2,
  usPIPE_L_UNDERSCORE = 3,
  usPIPE_L_UNDERSCORE_2 = 4,
  usPIPE_N_UNDERSCORE = 5,
  usPIPE_R_UNDERSCORE = 6,
  usPIPE_R_UNDERSCORE_2 = 7,
  usZERO = 8,
  usDOUBLE_SPACE = 9,

  // 10-19
  usALT = 10,
  usALTOS = 11,
  usALTS = 12,
  usFIRM_DOMAIN_NAME = 13,
  usAMELIA = 14,
  usAMPERSAND = 15,
  usAND = 16,
  usAPARTMENT = 17,
  usAPT = 18,
  usAPTS = 19,

  // 20-29
  usARAB = 20,
  usARABISCHE = 21,
  usAVE = 22,
  usAVENIDA = 23,
  // Ends in the digit zero, whereas usBO at 38 ends in the letter O, so the two are different
  // texts.
  usB0 = 24,
  usBALLARD = 25,
  usBANK_OF_AMERICA = 26,
  usBARFIELD = 27,
  usBASEMENT = 28,
  usBDA = 29,

  // 30-39
  usBEACON_HILL = 30,
  usBECHARA = 31,
  usBEVELRY = 32,
  usBIN = 33,
  usBITTER_LAKE = 34,
  usBLDG = 35,
  usBLQ = 36,
  usBLVD = 37,
  usBO = 38,
  usBON_MARCHE = 39,

  // 40-49
  usBOSQUE = 40,
  usBOX = 41,
  usBR = 42,
  usBRANCH = 43,
  usBRG = 44,
  usBRIDGE = 45,
  usBRISAS = 46,
  usBROADWAY = 47,
  usBRYN_MAWR = 48,
  usBSMT = 49,

  // 50-59
  usBUILDING = 50,
  usBURIEN = 51,
  usBX = 52,
  usC = 53,
  usCA = 54,
  usCAL = 55,
  usCALLE = 56,
  usCALLEJON = 57,
  usCALLER = 58,
  usCAM = 59,

  // 60-69
  usCAMBRIDGE = 60,
  usCAMBRIGE = 61,
  usCAMINITO = 62,
  usCAMINO = 63,
  usCAMP = 64,
  usCAMPO = 65,
  usCAPITAL_ONE = 66,
  usCAPITOL_HILL = 67,
  usCARR = 68,
  usCAS = 69,

  // 70-79
  usCASA = 70,
  usCATANO = 71,
  // An identifier cannot hold a punctuation mark, so the mark is spelled as a word here, in
  // usC_DOT and in usC_SLASH.
  usC_BACKSLASH = 72,
  usC_DOT = 73,
  usCEN = 74,
  usCENT = 75,
  usCENTER = 76,
  usCENTERTOWN = 77,
  usCENTERVIEW = 78,
  usCENTOWN = 79,

  // 80-89
  usCENTRAL = 80,
  usCENTVIEW = 81,
  usCER = 82,
  usCERRADA = 83,
  usCHALET = 84,
  usCHALETS = 85,
  // The forms with CHAS stand four places after those with CHARLES: 86 and 90, 87 and 91, 88 and
  // 92. The step does not hold for usCHARLESTOZ at 89, since 93 is usCHINA.
  usCHARLES = 86,
  usCHARLESTON = 87,
  usCHARLESTOWN = 88,
  usCHARLESTOZ = 89,

  // 90-99
  usCHAS = 90,
  usCHASTON = 91,
  usCHASTOWN = 92,
  usCHINA = 93,
  usCINCINNATI = 94,
  usCINTI = 95,
  usCIR = 96,
  usCIRCLEVILLE = 97,
  usCIRCULO = 98,
  usCIRCVILLE = 99,

  // 100-109
  usCIRS = 100,
  usCIUDAD = 101,
  // Stands before usCLL, out of alphabetical order, and its text returns at 110. The order is
  // therefore no basis for a binary search by name or by text.
  usCOLINA = 102,
  usCLL = 103,
  usCMN = 104,
  usCMNS = 105,
  usCMR = 106,
  usCMT = 107,
  usCOLEHARB = 108,
  usCOLEHARBOR = 109,

  // 110-119
  usCOLINA_2 = 110,
  usCOLINAS = 111,
  usCOLUMBIA = 112,
  usCOMMON = 113,
  usCOMMONS = 114,
  usCOMUNIDAD = 115,
  usCONCOURSE = 116,
  usCOND = 117,
  usCOOP = 118,
  usCOR = 119,

  // 120-129
  usCORNER = 120,
  usCORNERS = 121,
  usCORP = 122,
  usCORS = 123,
  usCOSTA = 124,
  usCOURT = 125,
  usCP = 126,
  usCREEKK = 127,
  usCRES = 128,
  usCRESCENT = 129,

  // 130-139
  usCRESCENTA = 130,
  usCRESENTA = 131,
  usCRM = 132,
  usCROSSROADS = 133,
  usCROSSWAY = 134,
  usCROWN_HILL = 135,
  usC_SLASH = 136,
  usCT = 137,
  usCTR = 138,
  usDC = 139,

  // 140-149
  usDEL = 140,
  usDEM = 141,
  usDEMOCRATIC = 142,
  usDEPARTMENT = 143,
  usDEPT = 144,
  usDES_MOINES = 145,
  usDIST_COL = 146,
  usDIV = 147,
  usDOS = 148,
  usDRAWER = 149,

  // 150-159
  usDUWAMISH = 150,
  usE = 151,
  usEA = 152,
  usEAST = 153,
  // Lies between the two members whose text is EAST, so the equal texts at 153 and 155 are not
  // neighbours.
  usEAS = 154,
  usEAST_2 = 155,
  usEAST_UNION = 156,
  usEASTFIELD = 157,
  // The four forms with EDWARDS, 158 to 161, are followed in the same order by the four with EDWS,
  // so adding 4 leads from one to the other: usEDWARDSPORT is 160 and usEDWSPORT is 164.
  usEDWARDS = 158,
  usEDWARDSBURG = 159,

  // 160-169
  usEDWARDSPORT = 160,
  usEDWARDSVILLE = 161,
  usEDWS = 162,
  usEDWSBURG = 163,
  usEDWSPORT = 164,
  usEDWSVILLE = 165,
  usEE = 166,
  usEFIELD = 167,
  usEL = 168,
  usEMBALSE = 169,

  // 170-179
  usEMPTY = 170,
  usEN = 171,
  usENT = 172,
  usENTRADA = 173,
  usES = 174,
  usEST = 175,
  usESTE = 176,
  usEW = 177,
  usEXT = 178,
  usEXTENSION = 179,

  // 180-189
  usFACTOR = 180,
  usFCO = 181,
  usFDZ = 182,
  usFEDERATION = 183,
  usFERNANDEZ = 184,
  usFIRM_CALLER = 185,
  usFITZWILLIAM = 186,
  usFITZWM = 187,
  usFL = 188,
  usFLA = 189,

  // 190-199
  usFOREST_PARK = 190,
  usFORT = 191,
  usFORT_LAWTON = 192,
  usFRANCISCO = 193,
  usFREEWAY = 194,
  usFRNT = 195,
  usFRONT = 196,
  usFT = 197,
  // The general-delivery spellings start here and run to 207, then go on from 215 to 237. Members
  // 208 to 214 lie in between, so a single range test from 198 to 237 would also accept usGATE at
  // 210.
  usG_DEL = 198,
  usG_DELI = 199,

  // 200-209
  usG_DELIV = 200,
  usG_DELIVE = 201,
  usG_DELIVER = 202,
  usG_DELIVERY = 203,
  usG_DL = 204,
  usG_DLV = 205,
  usG_DLVR = 206,
  usG_DLVRY = 207,
  usGARDEN = 208,
  usGARDENS = 209,

  // 210-219
  usGATE = 210,
  usGATEWAY = 211,
  usGD = 212,
  usGDN = 213,
  usGDNS = 214,
  usGEN_DE = 215,
  usGEN_DEL = 216,
  usGEN_DELI = 217,
  usGEN_DELIV = 218,
  usGEN_DELIVE = 219,

  // 220-229
  usGEN_DELIVER = 220,
  usGEN_DELIVERY = 221,
  usGEN_DL = 222,
  usGEN_DLV = 223,
  usGEN_DLVR = 224,
  usGEN_DLVRY = 225,
  usGENDEL = 226,
  usGENERAL_DE = 227,
  usGENERAL_DEL = 228,
  usGENERAL_DELIV = 229,

  // 230-239
  usGENERAL_DELIVE = 230,
  usGENERAL_DELIVER = 231,
  usGENERAL_DELIVERY = 232,
  usGENERAL_DELV = 233,
  usGENERAL_DL = 234,
  usGENERAL_DLV = 235,
  usGENERAL_DLVR = 236,
  usGENERAL_DLVRY = 237,
  usGEO = 238,
  usGEORGE = 239,

  // 240-249
  usGEORGETOWN = 240,
  usGEOTOWN = 241,
  usGOODSPNG = 242,
  usGOODSPRING = 243,
  usGOODWILL_GAMES_1990 = 244,
  usGREENWAY = 245,
  usGREENWOOD = 246,
  usGTE = 247,
  usH_C = 248,
  usHAC = 249,

  // 250-259
  usHACIENDA = 250,
  usHANGER = 251,
  usHARB = 252,
  usHARBCREEK = 253,
  usHARBOR = 254,
  usHARBORCREEK = 255,
  usHARBOUR = 256,
  usHBR = 257,
  usHC = 258,
  usHC_ROUTE = 259,

  // 260-269
  usHC_RTE = 260,
  usHCI = 261,
  usHCL = 262,
  usHCN = 263,
  usHCR = 264,
  usHEIGHT = 265,
  usHEIGHTS = 266,
  usHIGHWAY = 267,
  usHIGHWAY_CONTRACT = 268,
  usHNGR = 269,

  // 270-279
  usHOSP = 270,
  usHTS = 271,
  usHWY = 272,
  usHWY_CONTRACT = 273,
  usHYPHEN = 274,
  usIND = 275,
  usINDUSTRIAL = 276,
  usING = 277,
  usINTERBAY = 278,
  usINTERNATIONAL = 279,

  // 280-289
  usIS = 280,
  usISLAMIC = 281,
  usISLAMISCHE = 282,
  usISLAND = 283,
  usISLANDS = 284,
  usISLE = 285,
  usISLES = 286,
  // The forms with JAS follow four places on, at 291 to 293, and not three, because usJARD at 290
  // stands between the two groups.
  usJAMES = 287,
  usJAMESON = 288,
  usJAMESTOWN = 289,

  // 290-299
  usJARD = 290,
  usJAS = 291,
  usJASON = 292,
  usJASTOWN = 293,
  usJCT = 294,
  usJCTION = 295,
  usJCTN = 296,
  usJOS = 297,
  usJOSEPH = 298,
  usJUNCTION = 299,

  // 300-309
  usKA = 300,
  usKINGSMILL = 301,
  usKS = 302,
  usLA = 303,
  usLAKE_CITY = 304,
  usLAKE_FOREST_PARK = 305,
  usLANDING = 306,
  usLAREDAS = 307,
  usLAS = 308,
  usLBBY = 309,

  // 310-319
  usLK_FOREST_PARK = 310,
  usLK_FOREST_PK = 311,
  usLNDG = 312,
  usLOBBY = 313,
  usLOCK_BOX = 314,
  usLOCKBOX = 315,
  usLOMA = 316,
  usLOMAS = 317,
  usLOS = 318,
  usLOT = 319,

  // 320-329
  usLOWER = 320,
  usLOWR = 321,
  usMADISON_PARK = 322,
  usMAGNOLIA = 323,
  usMANS = 324,
  usMARGINAL = 325,
  usMAY = 326,
  usMCMICKEN_HEIGHTS = 327,
  usMEADWAY = 328,
  usMETRO = 329,

  // 330-339
  usMIN = 330,
  // Has the same text as member 274, although it stands among names that begin with M; its
  // neighbours say nothing about its content.
  usHYPHEN_2 = 331,
  usMIRADOR = 332,
  usMISS = 333,
  usMN = 334,
  usMONTBLANC = 335,
  usMONTE = 336,
  usMOUNT = 337,
  usMOUNTAIN = 338,
  usMS = 339,

  // 340-349
  usMT = 340,
  usMTN = 341,
  usN = 342,
  // The short forms from 343 to 347 have no fixed distance to the long ones: usN_CUMBERLD to
  // usNEW_CUMBERLAND is 6, usN_H_P to usNEW_HYDE_PARK is 7 and usN_HAVEN to usNEW_HAVEN is 5. Pair
  // them by name, not by arithmetic.
  usN_CUMBERLD = 343,
  usN_H_P = 344,
  usN_HAVEN = 345,
  usN_MARTINSVILLE = 346,
  usN_MILFORD = 347,
  usNE = 348,
  usNEW_CUMBERLAND = 349,

  // 350-359
  usNEW_HAVEN = 350,
  usNEW_HYDE_PARK = 351,
  usNEW_MARTINSVILLE = 352,
  usNEW_MILFORD = 353,
  usNN = 354,
  usNM = 355,
  usNR = 356,
  usNO = 357,
  // From here to usNOPORT the long form is 13 places further on, as 358 and 371 show. For
  // usNOUMBERLAND, usNOVILLE and usNOWOOD it is 3 places back instead, as with 379 and 376.
  usNOAMPTON = 358,
  usNOFIELD = 359,

  // 360-369
  usNOGATE = 360,
  usNOLAKE = 361,
  usNOPORT = 362,
  usNOR = 363,
  usNORESTE = 364,
  usNORMANDY_PARK = 365,
  usNOROESTE = 366,
  usNORT = 367,
  usNORTE = 368,
  usNORTH = 369,

  // 370-379
  usNORTH_CITY = 370,
  usNORTHAMPTON = 371,
  usNORTHFIELD = 372,
  usNORTHGATE = 373,
  usNORTHLAKE = 374,
  usNORTHPORT = 375,
  usNORTHUMBERLAND = 376,
  usNORTHVILLE = 377,
  usNORTHWOOD = 378,
  usNOUMBERLAND = 379,

  // 380-389
  usNOVILLE = 380,
  usNOWOOD = 381,
  usNS = 382,
  usNUM = 383,
  usNUMERO = 384,
  usNUMB = 385,
  usNUMBE = 386,
  usNUMBER = 387,
  usNW = 388,
  usO = 389,

  // 390-399
  usOESTE = 390,
  usOF = 391,
  usOFC = 392,
  usOFFICE = 393,
  usORCH = 394,
  usORCHARD = 395,
  // The single byte 0xA7 is not valid UTF-8 by itself, where this sign takes the two bytes C2 A7.
  // Code that reads the table as UTF-8 would misread this entry.
  usSECTION = 396,
  usP_O_B = 397,
  usP_O_BO = 398,
  usP_O_BOX = 399,

  // 400-409
  usP_O_BOXX = 400,
  usP_O_BX = 401,
  usPA = 402,
  usPALMAS = 403,
  usPARC = 404,
  usPARKWAY = 405,
  usPARQ = 406,
  usPASEO = 407,
  usPATIO = 408,
  usPENN = 409,

  // 410-419
  usPENTHOUSE = 410,
  usPEOPLES = 411,
  usPH = 412,
  usPIER = 413,
  usPIPE_3 = 414,
  usPK = 415,
  usPL = 416,
  usPLA = 417,
  usPLACE = 418,
  usPLACITA = 419,

  // 420-429
  usPMB = 420,
  // Spellings that begin with P and O are spread out: 397 to 401 have the letters apart, 421 to
  // 432 have them together, and usPOST_OFFICE_BOX is at 436.
  usPO = 421,
  usPO_BO = 422,
  usPO_BOC = 423,
  usPO_BOX = 424,
  usPO_BX = 425,
  usPO_BXO = 426,
  usPO_DRAW = 427,
  usPO_DRAWER = 428,
  usPOB = 429,

  // 430-439
  usPOBOX = 430,
  usPOBX = 431,
  usPODRAWER = 432,
  usPOINEER_SQUARE = 433,
  usPOINT = 434,
  usPORTALES = 435,
  usPOST_OFFICE_BOX = 436,
  usHASH = 437,
  usPR = 438,
  usPRADERA = 439,

  // 440-449
  usPROVINCE = 440,
  usPROYECO = 441,
  usPSC = 442,
  usPSO = 443,
  usPT = 444,
  usPUEBLO = 445,
  usQTA = 446,
  usQTAS = 447,
  usQUEEN_ANNE = 448,
  usQWEST = 449,

  // 450-459
  usR_D = 450,
  usR_F_D = 451,
  usR_R = 452,
  // The final blank belongs to the text and counts in its length of four bytes, so trimming would
  // turn it into another text.
  usR_R_SPACE = 453,
  usR_ROUTE = 454,
  usR_RT = 455,
  usR_RTE = 456,
  usR_T = 457,
  usRAMEY = 458,
  usRANCHO = 459,

  // 460-469
  usRURAL = 460,
  usRCH = 461,
  usRD = 462,
  usREAR = 463,
  usREDONDO_BEACH = 464,
  usREG_LIB_HANDICAPPED = 465,
  usREP = 466,
  usREPTO = 467,
  usREPUBLIC = 468,
  // Byte 0xDA is one character here but would be the two bytes C3 9A in UTF-8, so byte offsets
  // after it differ between the two encodings.
  usREPUBLICA_U_ACUTE = 469,

  // 470-479
  usREPUBLIK = 470,
  usRES = 471,
  usREXCO = 472,
  usRICHMOND_BEACH = 473,
  usRICHMOND_HIGHLANDS = 474,
  usRIDGEWAY = 475,
  usRIV = 476,
  usRIVER = 477,
  usRIVERTON = 478,
  usRM = 479,

  // 480-489
  usROBERT = 480,
  usROBT = 481,
  usROOM = 482,
  usROUT_E = 483,
  usROUTE = 484,
  usRR = 485,
  usRT = 486,
  usRTE = 487,
  usRUR_RTE = 488,
  // Repeats the text of member 460, which stands apart from the run of longer RURAL spellings at
  // 490 to 494.
  usRURAL_2 = 489,

  // 490-499
  usRURAL_FREE_DELIVERY = 490,
  usRURAL_R = 491,
  usRURAL_ROUTE = 492,
  usRURAL_RT = 493,
  usRURAL_RTE = 494,
  usS = 495,
  usSAFECO_PLAZA = 496,
  usSAINT = 497,
  usSAN = 498,
  usSANTA = 499,

  // 500-509
  usSE = 500,
  usSEATAC = 501,
  usSEATAC_AIRPORT = 502,
  usSEATTLE = 503,
  // The text stops after ACTIVI: 7, 5, 7 and 6 letters with three blanks make its 28 bytes. A
  // comparison with the full word at the end would therefore not match.
  usSEATTLE_NAVAL_SUPPORT_ACTIVI = 504,
  usSEC = 505,
  usSECT = 506,
  usSECTOR = 507,
  usPIPE_4 = 508,
  usSHORELINE = 509,

  // 510-519
  usSHOREWOOD = 510,
  usSIDE = 511,
  usSITE = 512,
  usSKYWAY = 513,
  usSN = 514,
  usSO = 515,
  // Up to usSOINGTON the long form is 12 places further on, as 516 and 528 show. usSOLAR at 522
  // breaks the step, so usSOOLD at 523 is only 11 places before usSOUTHOLD at 534.
  usSOAMPTON = 516,
  usSOBOROUGH = 517,
  usSOBURY = 518,
  usSOFIELD = 519,

  // 520-529
  usSOFIELDS = 520,
  usSOINGTON = 521,
  usSOLAR = 522,
  usSOOLD = 523,
  usSOU = 524,
  usSOUT = 525,
  usSOUTH = 526,
  usSOUTH_SAN_FRANCISCO = 527,
  usSOUTHAMPTON = 528,
  usSOUTHBOROUGH = 529,

  // 530-539
  usSOUTHBURY = 530,
  usSOUTHFIELD = 531,
  usSOUTHFIELDS = 532,
  usSOUTHINGTON = 533,
  usSOUTHOLD = 534,
  usSPACE = 535,
  usSPC = 536,
  usSPG = 537,
  usSPGS = 538,
  // Nine forms with SPNG, 539 to 547, are followed in the same order by nine with SPRING, so the
  // step is 9: usSPNGFIELD is 542 and usSPRINGFIELD is 551.
  usSPNG = 539,

  // 540-549
  usSPNGDALE = 540,
  usSPNGER = 541,
  usSPNGFIELD = 542,
  usSPNGS = 543,
  usSPNGTOWN = 544,
  usSPNGVALE = 545,
  usSPNGVILLE = 546,
  usSPNGWATER = 547,
  usSPRING = 548,
  usSPRINGDALE = 549,

  // 550-559
  usSPRINGER = 550,
  usSPRINGFIELD = 551,
  usSPRINGS = 552,
  usSPRINGTOWN = 553,
  usSPRINGVALE = 554,
  usSPRINGVILLE = 555,
  usSPRINGWATER = 556,
  usSS = 557,
  usSSF = 558,
  usST = 559,

  // 560-569
  usST_RT = 560,
  usST_RTE = 561,
  usSTA = 562,
  usSTAATEN = 563,
  usSTAR_ROUTE = 564,
  usSTAR_RT = 565,
  usSTAR_RTE = 566,
  usSTATION = 567,
  usDOLLAR = 568,
  usSTE = 569,

  // 570-579
  usSLIP = 570,
  usSTOP = 571,
  usSTR = 572,
  usSTREET = 573,
  usSTREETER = 574,
  usSTREETSBORO = 575,
  usSTRER = 576,
  usSTRSBORO = 577,
  usSUCHVILLE = 578,
  usSUITE = 579,

  // 580-589
  usSUR = 580,
  usSURESTE = 581,
  usSUROESTE = 582,
  usSW = 583,
  usTER = 584,
  usTERR = 585,
  usTERRACE = 586,
  usTEX = 587,
  usTHE = 588,
  usTHE_HIGHLANDS = 589,

  // 590-599
  usTIMES_SQUARE = 590,
  usTPKE = 591,
  usTRAILER = 592,
  usTRLR = 593,
  usTUKWILA = 594,
  usTX = 595,
  usUND = 596,
  usUNIT = 597,
  usUNITED = 598,
  usUNIV_OF_WASHINGTON = 599,

  // 600-609
  usUNIVERSITY = 600,
  usUPPER = 601,
  usUPPR = 602,
  usURB = 603,
  usURBANISATION = 604,
  usUSA = 605,
  usVALLE = 606,
  usVALLES = 607,
  usVD = 608,
  usVER = 609,

  // 610-619
  usVEREDA = 610,
  usVEREDAS = 611,
  usVEREINIGTE = 612,
  usVILL = 613,
  usVILLA = 614,
  usVILLAGE = 615,
  usVILLAS = 616,
  usVIS = 617,
  usVISTA = 618,
  usVISTAS = 619,

  // 620-629
  usVOLKS = 620,
  usVOLKSREP = 621,
  usVOLKSREPUBLIK = 622,
  usVON = 623,
  usW = 624,
  usWAKEFIELD = 625,
  usWALLINGFORD = 626,
  usWAY = 627,
  usWAYSIDE = 628,
  usWE = 629,

  // 630-639
  usWEDGWOOD = 630,
  usWES = 631,
  usWEST = 632,
  usWEST_SEATTLE = 633,
  usWESTERNLAKE = 634,
  usWESTFIELD = 635,
  usWESTWOOD = 636,
  usWESTWOOD_VILLAGE = 637,
  usWFIELD = 638,
  usWHITE_CENTER = 639,

  // 640-649
  usWILLIAMS = 640,
  // The forms with WMS stand six places after those with WILLIAMS, so this member at 641 has
  // usWMSBURG at 647 as its counterpart.
  usWILLIAMSBURG = 641,
  usWILLIAMSON = 642,
  usWILLIAMSPORT = 643,
  usWILLIAMSTON = 644,
  usWILLIAMSVILLE = 645,
  usWMS = 646,
  usWMSBURG = 647,
  usWMSON = 648,
  usWMSPORT = 649,

  // 650-659
  usWMSTON = 650,
  usWMSVILLE = 651,
  usWN = 652,
  usWS = 653,
  usWW = 654,
  usXRDS = 655,
  // The alphabetical run ends with usXRDS. Four more words follow from here, then the Roman
  // numerals from 660.
  usBL = 656,
  usEDIF = 657,
  usQBDA = 658,
  usVIL = 659,

  // 660-669
  usI = 660,
  usII = 661,
  usIII = 662,
  // VI comes before V, and the run has no IV and no XI, so the value of a numeral cannot be
  // computed from its index: 663 is VI, 664 is V and 669 is XII.
  usVI = 663,
  usV = 664,
  usVII = 665,
  usVIII = 666,
  usIX = 667,
  usX = 668,
  usXII = 669,

  // 670-671
  usXIII = 670,
  usXIV = 671,
};
}  // namespace KeywordTextPos

}  // namespace QV
