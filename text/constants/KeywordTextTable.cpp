// The 672 constant 8-bit keyword texts (see KeywordTextTable.h).
#include "text/constants/KeywordTextTable.h"

namespace QV {

namespace {

// A member as written below: the position that its name stands for in
// KeywordTextPos, the name and the text, so that the names, the positions and
// the order of the rows are checked against each other when this file
// compiles.
struct Row {
  // Filled by the first half of what P expands to, so it comes from KeywordTextPos and not from a
  // number typed in the row; a misspelt member name therefore fails to compile. The braces also
  // refuse a position that does not fit 16 bits, as narrowing. RowsAreInIndexOrder is the one
  // reader: the finished table drops this field, because by then the index of an entry says the
  // same thing. For usEAST_2 the value is 155, the index of its row.
  std::uint16_t position;
  // The member name as spelt in the row, with its "us" prefix and any suffix, such as "usEAST_2".
  // P produces it from the same token as the position, so the two cannot drift apart. It must stay
  // the second field: P expands to two initialisers, position and then name, and the text written
  // after P(...) takes the third place.
  std::string_view name;
  // The keyword's bytes, viewed in the string literal, which lives as long as the program, so
  // nothing is copied or freed. The length is counted up to the first zero byte, so a text cannot
  // contain one. Blanks count: "R R " has 4 bytes and "R R" has 3. Letters outside ASCII are
  // single bytes: usREPUBLICA_U_ACUTE has 9 bytes, 3 + 1 + 5. Its literal is split after \xDA
  // because the B that follows is a hex digit and would otherwise be read as part of the escape.
  std::string_view text;
};

// P(usX) gives both the position and the spelling of a member name.
#define P(name) KeywordTextPos::name, #name

// Member 13 stands for a firm name written as an upper-case Internet domain
// name of 10 bytes. No component reads it; the text here is a placeholder of
// that shape.
constexpr Row kRows[] = {
    // 0-9
    {P(usPIPE_B_UNDERSCORE), "|B_"},
    {P(usPIPE), "|"},
    {P(usPIPE_2), "|"},
    {P(usPIPE_L_UNDERSCORE), "|L_"},
    {P(usPIPE_L_UNDERSCORE_2), "|L_"},
    {P(usPIPE_N_UNDERSCORE), "|N_"},
    {P(usPIPE_R_UNDERSCORE), "|R_"},
    {P(usPIPE_R_UNDERSCORE_2), "|R_"},
    {P(usZERO), "0"},
    {P(usDOUBLE_SPACE), "  "},

    // 10-19
    {P(usALT), "ALT"},
    {P(usALTOS), "ALTOS"},
    {P(usALTS), "ALTS"},
    {P(usFIRM_DOMAIN_NAME), "EXAMPLE.CO"},  // placeholder, see above
    {P(usAMELIA), "AMELIA"},
    {P(usAMPERSAND), "&"},
    {P(usAND), "AND"},
    {P(usAPARTMENT), "APARTMENT"},
    {P(usAPT), "APT"},
    {P(usAPTS), "APTS"},

    // 20-29
    {P(usARAB), "ARAB"},
    {P(usARABISCHE), "ARABISCHE"},
    {P(usAVE), "AVE"},
    {P(usAVENIDA), "AVENIDA"},
    {P(usB0), "B0"},
    {P(usBALLARD), "BALLARD"},
    {P(usBANK_OF_AMERICA), "BANK OF AMERICA"},
    {P(usBARFIELD), "BARFIELD"},
    {P(usBASEMENT), "BASEMENT"},
    {P(usBDA), "BDA"},

    // 30-39
    {P(usBEACON_HILL), "BEACON HILL"},
    {P(usBECHARA), "BECHARA"},
    {P(usBEVELRY), "BEVELRY"},
    {P(usBIN), "BIN"},
    {P(usBITTER_LAKE), "BITTER LAKE"},
    {P(usBLDG), "BLDG"},
    {P(usBLQ), "BLQ"},
    {P(usBLVD), "BLVD"},
    {P(usBO), "BO"},
    {P(usBON_MARCHE), "BON MARCHE"},

    // 40-49
    {P(usBOSQUE), "BOSQUE"},
    {P(usBOX), "BOX"},
    {P(usBR), "BR"},
    {P(usBRANCH), "BRANCH"},
    {P(usBRG), "BRG"},
    {P(usBRIDGE), "BRIDGE"},
    {P(usBRISAS), "BRISAS"},
    {P(usBROADWAY), "BROADWAY"},
    {P(usBRYN_MAWR), "BRYN MAWR"},
    {P(usBSMT), "BSMT"},

    // 50-59
    {P(usBUILDING), "BUILDING"},
    {P(usBURIEN), "BURIEN"},
    {P(usBX), "BX"},
    {P(usC), "C"},
    {P(usCA), "CA"},
    {P(usCAL), "CAL"},
    {P(usCALLE), "CALLE"},
    {P(usCALLEJON), "CALLEJON"},
    {P(usCALLER), "CALLER"},
    {P(usCAM), "CAM"},

    // 60-69
    {P(usCAMBRIDGE), "CAMBRIDGE"},
    {P(usCAMBRIGE), "CAMBRIGE"},
    {P(usCAMINITO), "CAMINITO"},
    {P(usCAMINO), "CAMINO"},
    {P(usCAMP), "CAMP"},
    {P(usCAMPO), "CAMPO"},
    {P(usCAPITAL_ONE), "CAPITAL ONE"},
    {P(usCAPITOL_HILL), "CAPITOL HILL"},
    {P(usCARR), "CARR"},
    {P(usCAS), "CAS"},

    // 70-79
    {P(usCASA), "CASA"},
    {P(usCATANO), "CATANO"},
    {P(usC_BACKSLASH), "C\\"},
    {P(usC_DOT), "C."},
    {P(usCEN), "CEN"},
    {P(usCENT), "CENT"},
    {P(usCENTER), "CENTER"},
    {P(usCENTERTOWN), "CENTERTOWN"},
    {P(usCENTERVIEW), "CENTERVIEW"},
    {P(usCENTOWN), "CENTOWN"},

    // 80-89
    {P(usCENTRAL), "CENTRAL"},
    {P(usCENTVIEW), "CENTVIEW"},
    {P(usCER), "CER"},
    {P(usCERRADA), "CERRADA"},
    {P(usCHALET), "CHALET"},
    {P(usCHALETS), "CHALETS"},
    {P(usCHARLES), "CHARLES"},
    {P(usCHARLESTON), "CHARLESTON"},
    {P(usCHARLESTOWN), "CHARLESTOWN"},
    {P(usCHARLESTOZ), "CHARLESTOZ"},

    // 90-99
    {P(usCHAS), "CHAS"},
    {P(usCHASTON), "CHASTON"},
    {P(usCHASTOWN), "CHASTOWN"},
    {P(usCHINA), "CHINA"},
    {P(usCINCINNATI), "CINCINNATI"},
    {P(usCINTI), "CINTI"},
    {P(usCIR), "CIR"},
    {P(usCIRCLEVILLE), "CIRCLEVILLE"},
    {P(usCIRCULO), "CIRCULO"},
    {P(usCIRCVILLE), "CIRCVILLE"},

    // 100-109
    {P(usCIRS), "CIRS"},
    {P(usCIUDAD), "CIUDAD"},
    {P(usCOLINA), "COLINA"},
    {P(usCLL), "CLL"},
    {P(usCMN), "CMN"},
    {P(usCMNS), "CMNS"},
    {P(usCMR), "CMR"},
    {P(usCMT), "CMT"},
    {P(usCOLEHARB), "COLEHARB"},
    {P(usCOLEHARBOR), "COLEHARBOR"},

    // 110-119
    {P(usCOLINA_2), "COLINA"},
    {P(usCOLINAS), "COLINAS"},
    {P(usCOLUMBIA), "COLUMBIA"},
    {P(usCOMMON), "COMMON"},
    {P(usCOMMONS), "COMMONS"},
    {P(usCOMUNIDAD), "COMUNIDAD"},
    {P(usCONCOURSE), "CONCOURSE"},
    {P(usCOND), "COND"},
    {P(usCOOP), "COOP"},
    {P(usCOR), "COR"},

    // 120-129
    {P(usCORNER), "CORNER"},
    {P(usCORNERS), "CORNERS"},
    {P(usCORP), "CORP"},
    {P(usCORS), "CORS"},
    {P(usCOSTA), "COSTA"},
    {P(usCOURT), "COURT"},
    {P(usCP), "CP"},
    {P(usCREEKK), "CREEKK"},
    {P(usCRES), "CRES"},
    {P(usCRESCENT), "CRESCENT"},

    // 130-139
    {P(usCRESCENTA), "CRESCENTA"},
    {P(usCRESENTA), "CRESENTA"},
    {P(usCRM), "CRM"},
    {P(usCROSSROADS), "CROSSROADS"},
    {P(usCROSSWAY), "CROSSWAY"},
    {P(usCROWN_HILL), "CROWN HILL"},
    {P(usC_SLASH), "C/"},
    {P(usCT), "CT"},
    {P(usCTR), "CTR"},
    {P(usDC), "DC"},

    // 140-149
    {P(usDEL), "DEL"},
    {P(usDEM), "DEM"},
    {P(usDEMOCRATIC), "DEMOCRATIC"},
    {P(usDEPARTMENT), "DEPARTMENT"},
    {P(usDEPT), "DEPT"},
    {P(usDES_MOINES), "DES MOINES"},
    {P(usDIST_COL), "DIST COL"},
    {P(usDIV), "DIV"},
    {P(usDOS), "DOS"},
    {P(usDRAWER), "DRAWER"},

    // 150-159
    {P(usDUWAMISH), "DUWAMISH"},
    {P(usE), "E"},
    {P(usEA), "EA"},
    {P(usEAST), "EAST"},
    {P(usEAS), "EAS"},
    {P(usEAST_2), "EAST"},
    {P(usEAST_UNION), "EAST UNION"},
    {P(usEASTFIELD), "EASTFIELD"},
    {P(usEDWARDS), "EDWARDS"},
    {P(usEDWARDSBURG), "EDWARDSBURG"},

    // 160-169
    {P(usEDWARDSPORT), "EDWARDSPORT"},
    {P(usEDWARDSVILLE), "EDWARDSVILLE"},
    {P(usEDWS), "EDWS"},
    {P(usEDWSBURG), "EDWSBURG"},
    {P(usEDWSPORT), "EDWSPORT"},
    {P(usEDWSVILLE), "EDWSVILLE"},
    {P(usEE), "EE"},
    {P(usEFIELD), "EFIELD"},
    {P(usEL), "EL"},
    {P(usEMBALSE), "EMBALSE"},

    // 170-179
    {P(usEMPTY), ""},
    {P(usEN), "EN"},
    {P(usENT), "ENT"},
    {P(usENTRADA), "ENTRADA"},
    {P(usES), "ES"},
    {P(usEST), "EST"},
    {P(usESTE), "ESTE"},
    {P(usEW), "EW"},
    {P(usEXT), "EXT"},
    {P(usEXTENSION), "EXTENSION"},

    // 180-189
    {P(usFACTOR), "FACTOR"},
    {P(usFCO), "FCO"},
    {P(usFDZ), "FDZ"},
    {P(usFEDERATION), "FEDERATION"},
    {P(usFERNANDEZ), "FERNANDEZ"},
    {P(usFIRM_CALLER), "FIRM CALLER"},
    {P(usFITZWILLIAM), "FITZWILLIAM"},
    {P(usFITZWM), "FITZWM"},
    {P(usFL), "FL"},
    {P(usFLA), "FLA"},

    // 190-199
    {P(usFOREST_PARK), "FOREST PARK"},
    {P(usFORT), "FORT"},
    {P(usFORT_LAWTON), "FORT LAWTON"},
    {P(usFRANCISCO), "FRANCISCO"},
    {P(usFREEWAY), "FREEWAY"},
    {P(usFRNT), "FRNT"},
    {P(usFRONT), "FRONT"},
    {P(usFT), "FT"},
    {P(usG_DEL), "G DEL"},
    {P(usG_DELI), "G DELI"},

    // 200-209
    {P(usG_DELIV), "G DELIV"},
    {P(usG_DELIVE), "G DELIVE"},
    {P(usG_DELIVER), "G DELIVER"},
    {P(usG_DELIVERY), "G DELIVERY"},
    {P(usG_DL), "G DL"},
    {P(usG_DLV), "G DLV"},
    {P(usG_DLVR), "G DLVR"},
    {P(usG_DLVRY), "G DLVRY"},
    {P(usGARDEN), "GARDEN"},
    {P(usGARDENS), "GARDENS"},

    // 210-219
    {P(usGATE), "GATE"},
    {P(usGATEWAY), "GATEWAY"},
    {P(usGD), "GD"},
    {P(usGDN), "GDN"},
    {P(usGDNS), "GDNS"},
    {P(usGEN_DE), "GEN DE"},
    {P(usGEN_DEL), "GEN DEL"},
    {P(usGEN_DELI), "GEN DELI"},
    {P(usGEN_DELIV), "GEN DELIV"},
    {P(usGEN_DELIVE), "GEN DELIVE"},

    // 220-229
    {P(usGEN_DELIVER), "GEN DELIVER"},
    {P(usGEN_DELIVERY), "GEN DELIVERY"},
    {P(usGEN_DL), "GEN DL"},
    {P(usGEN_DLV), "GEN DLV"},
    {P(usGEN_DLVR), "GEN DLVR"},
    {P(usGEN_DLVRY), "GEN DLVRY"},
    {P(usGENDEL), "GENDEL"},
    {P(usGENERAL_DE), "GENERAL DE"},
    {P(usGENERAL_DEL), "GENERAL DEL"},
    {P(usGENERAL_DELIV), "GENERAL DELIV"},

    // 230-239
    {P(usGENERAL_DELIVE), "GENERAL DELIVE"},
    {P(usGENERAL_DELIVER), "GENERAL DELIVER"},
    {P(usGENERAL_DELIVERY), "GENERAL DELIVERY"},
    {P(usGENERAL_DELV), "GENERAL DELV"},
    {P(usGENERAL_DL), "GENERAL DL"},
    {P(usGENERAL_DLV), "GENERAL DLV"},
    {P(usGENERAL_DLVR), "GENERAL DLVR"},
    {P(usGENERAL_DLVRY), "GENERAL DLVRY"},
    {P(usGEO), "GEO"},
    {P(usGEORGE), "GEORGE"},

    // 240-249
    {P(usGEORGETOWN), "GEORGETOWN"},
    {P(usGEOTOWN), "GEOTOWN"},
    {P(usGOODSPNG), "GOODSPNG"},
    {P(usGOODSPRING), "GOODSPRING"},
    {P(usGOODWILL_GAMES_1990), "GOODWILL GAMES 1990"},
    {P(usGREENWAY), "GREENWAY"},
    {P(usGREENWOOD), "GREENWOOD"},
    {P(usGTE), "GTE"},
    {P(usH_C), "H C"},
    {P(usHAC), "HAC"},

    // 250-259
    {P(usHACIENDA), "HACIENDA"},
    {P(usHANGER), "HANGER"},
    {P(usHARB), "HARB"},
    {P(usHARBCREEK), "HARBCREEK"},
    {P(usHARBOR), "HARBOR"},
    {P(usHARBORCREEK), "HARBORCREEK"},
    {P(usHARBOUR), "HARBOUR"},
    {P(usHBR), "HBR"},
    {P(usHC), "HC"},
    {P(usHC_ROUTE), "HC ROUTE"},

    // 260-269
    {P(usHC_RTE), "HC RTE"},
    {P(usHCI), "HCI"},
    {P(usHCL), "HCL"},
    {P(usHCN), "HCN"},
    {P(usHCR), "HCR"},
    {P(usHEIGHT), "HEIGHT"},
    {P(usHEIGHTS), "HEIGHTS"},
    {P(usHIGHWAY), "HIGHWAY"},
    {P(usHIGHWAY_CONTRACT), "HIGHWAY CONTRACT"},
    {P(usHNGR), "HNGR"},

    // 270-279
    {P(usHOSP), "HOSP"},
    {P(usHTS), "HTS"},
    {P(usHWY), "HWY"},
    {P(usHWY_CONTRACT), "HWY CONTRACT"},
    {P(usHYPHEN), "-"},
    {P(usIND), "IND"},
    {P(usINDUSTRIAL), "INDUSTRIAL"},
    {P(usING), "ING"},
    {P(usINTERBAY), "INTERBAY"},
    {P(usINTERNATIONAL), "INTERNATIONAL"},

    // 280-289
    {P(usIS), "IS"},
    {P(usISLAMIC), "ISLAMIC"},
    {P(usISLAMISCHE), "ISLAMISCHE"},
    {P(usISLAND), "ISLAND"},
    {P(usISLANDS), "ISLANDS"},
    {P(usISLE), "ISLE"},
    {P(usISLES), "ISLES"},
    {P(usJAMES), "JAMES"},
    {P(usJAMESON), "JAMESON"},
    {P(usJAMESTOWN), "JAMESTOWN"},

    // 290-299
    {P(usJARD), "JARD"},
    {P(usJAS), "JAS"},
    {P(usJASON), "JASON"},
    {P(usJASTOWN), "JASTOWN"},
    {P(usJCT), "JCT"},
    {P(usJCTION), "JCTION"},
    {P(usJCTN), "JCTN"},
    {P(usJOS), "JOS"},
    {P(usJOSEPH), "JOSEPH"},
    {P(usJUNCTION), "JUNCTION"},

    // 300-309
    {P(usKA), "KA"},
    {P(usKINGSMILL), "KINGSMILL"},
    {P(usKS), "KS"},
    {P(usLA), "LA"},
    {P(usLAKE_CITY), "LAKE CITY"},
    {P(usLAKE_FOREST_PARK), "LAKE FOREST PARK"},
    {P(usLANDING), "LANDING"},
    {P(usLAREDAS), "LAREDAS"},
    {P(usLAS), "LAS"},
    {P(usLBBY), "LBBY"},

    // 310-319
    {P(usLK_FOREST_PARK), "LK FOREST PARK"},
    {P(usLK_FOREST_PK), "LK FOREST PK"},
    {P(usLNDG), "LNDG"},
    {P(usLOBBY), "LOBBY"},
    {P(usLOCK_BOX), "LOCK BOX"},
    {P(usLOCKBOX), "LOCKBOX"},
    {P(usLOMA), "LOMA"},
    {P(usLOMAS), "LOMAS"},
    {P(usLOS), "LOS"},
    {P(usLOT), "LOT"},

    // 320-329
    {P(usLOWER), "LOWER"},
    {P(usLOWR), "LOWR"},
    {P(usMADISON_PARK), "MADISON PARK"},
    {P(usMAGNOLIA), "MAGNOLIA"},
    {P(usMANS), "MANS"},
    {P(usMARGINAL), "MARGINAL"},
    {P(usMAY), "MAY"},
    {P(usMCMICKEN_HEIGHTS), "MCMICKEN HEIGHTS"},
    {P(usMEADWAY), "MEADWAY"},
    {P(usMETRO), "METRO"},

    // 330-339
    {P(usMIN), "MIN"},
    {P(usHYPHEN_2), "-"},
    {P(usMIRADOR), "MIRADOR"},
    {P(usMISS), "MISS"},
    {P(usMN), "MN"},
    {P(usMONTBLANC), "MONTBLANC"},
    {P(usMONTE), "MONTE"},
    {P(usMOUNT), "MOUNT"},
    {P(usMOUNTAIN), "MOUNTAIN"},
    {P(usMS), "MS"},

    // 340-349
    {P(usMT), "MT"},
    {P(usMTN), "MTN"},
    {P(usN), "N"},
    {P(usN_CUMBERLD), "N CUMBERLD"},
    {P(usN_H_P), "N H P"},
    {P(usN_HAVEN), "N HAVEN"},
    {P(usN_MARTINSVILLE), "N MARTINSVILLE"},
    {P(usN_MILFORD), "N MILFORD"},
    {P(usNE), "NE"},
    {P(usNEW_CUMBERLAND), "NEW CUMBERLAND"},

    // 350-359
    {P(usNEW_HAVEN), "NEW HAVEN"},
    {P(usNEW_HYDE_PARK), "NEW HYDE PARK"},
    {P(usNEW_MARTINSVILLE), "NEW MARTINSVILLE"},
    {P(usNEW_MILFORD), "NEW MILFORD"},
    {P(usNN), "NN"},
    {P(usNM), "NM"},
    {P(usNR), "NR"},
    {P(usNO), "NO"},
    {P(usNOAMPTON), "NOAMPTON"},
    {P(usNOFIELD), "NOFIELD"},

    // 360-369
    {P(usNOGATE), "NOGATE"},
    {P(usNOLAKE), "NOLAKE"},
    {P(usNOPORT), "NOPORT"},
    {P(usNOR), "NOR"},
    {P(usNORESTE), "NORESTE"},
    {P(usNORMANDY_PARK), "NORMANDY PARK"},
    {P(usNOROESTE), "NOROESTE"},
    {P(usNORT), "NORT"},
    {P(usNORTE), "NORTE"},
    {P(usNORTH), "NORTH"},

    // 370-379
    {P(usNORTH_CITY), "NORTH CITY"},
    {P(usNORTHAMPTON), "NORTHAMPTON"},
    {P(usNORTHFIELD), "NORTHFIELD"},
    {P(usNORTHGATE), "NORTHGATE"},
    {P(usNORTHLAKE), "NORTHLAKE"},
    {P(usNORTHPORT), "NORTHPORT"},
    {P(usNORTHUMBERLAND), "NORTHUMBERLAND"},
    {P(usNORTHVILLE), "NORTHVILLE"},
    {P(usNORTHWOOD), "NORTHWOOD"},
    {P(usNOUMBERLAND), "NOUMBERLAND"},

    // 380-389
    {P(usNOVILLE), "NOVILLE"},
    {P(usNOWOOD), "NOWOOD"},
    {P(usNS), "NS"},
    {P(usNUM), "NUM"},
    {P(usNUMERO), "NUMERO"},
    {P(usNUMB), "NUMB"},
    {P(usNUMBE), "NUMBE"},
    {P(usNUMBER), "NUMBER"},
    {P(usNW), "NW"},
    {P(usO), "O"},

    // 390-399
    {P(usOESTE), "OESTE"},
    {P(usOF), "OF"},
    {P(usOFC), "OFC"},
    {P(usOFFICE), "OFFICE"},
    {P(usORCH), "ORCH"},
    {P(usORCHARD), "ORCHARD"},
    {P(usSECTION), "\xA7"},  // the section sign
    {P(usP_O_B), "P O B"},
    {P(usP_O_BO), "P O BO"},
    {P(usP_O_BOX), "P O BOX"},

    // 400-409
    {P(usP_O_BOXX), "P O BOXX"},
    {P(usP_O_BX), "P O BX"},
    {P(usPA), "PA"},
    {P(usPALMAS), "PALMAS"},
    {P(usPARC), "PARC"},
    {P(usPARKWAY), "PARKWAY"},
    {P(usPARQ), "PARQ"},
    {P(usPASEO), "PASEO"},
    {P(usPATIO), "PATIO"},
    {P(usPENN), "PENN"},

    // 410-419
    {P(usPENTHOUSE), "PENTHOUSE"},
    {P(usPEOPLES), "PEOPLES"},
    {P(usPH), "PH"},
    {P(usPIER), "PIER"},
    {P(usPIPE_3), "|"},
    {P(usPK), "PK"},
    {P(usPL), "PL"},
    {P(usPLA), "PLA"},
    {P(usPLACE), "PLACE"},
    {P(usPLACITA), "PLACITA"},

    // 420-429
    {P(usPMB), "PMB"},
    {P(usPO), "PO"},
    {P(usPO_BO), "PO BO"},
    {P(usPO_BOC), "PO BOC"},
    {P(usPO_BOX), "PO BOX"},
    {P(usPO_BX), "PO BX"},
    {P(usPO_BXO), "PO BXO"},
    {P(usPO_DRAW), "PO DRAW"},
    {P(usPO_DRAWER), "PO DRAWER"},
    {P(usPOB), "POB"},

    // 430-439
    {P(usPOBOX), "POBOX"},
    {P(usPOBX), "POBX"},
    {P(usPODRAWER), "PODRAWER"},
    {P(usPOINEER_SQUARE), "POINEER SQUARE"},
    {P(usPOINT), "POINT"},
    {P(usPORTALES), "PORTALES"},
    {P(usPOST_OFFICE_BOX), "POST OFFICE BOX"},
    {P(usHASH), "#"},
    {P(usPR), "PR"},
    {P(usPRADERA), "PRADERA"},

    // 440-449
    {P(usPROVINCE), "PROVINCE"},
    {P(usPROYECO), "PROYECO"},
    {P(usPSC), "PSC"},
    {P(usPSO), "PSO"},
    {P(usPT), "PT"},
    {P(usPUEBLO), "PUEBLO"},
    {P(usQTA), "QTA"},
    {P(usQTAS), "QTAS"},
    {P(usQUEEN_ANNE), "QUEEN ANNE"},
    {P(usQWEST), "QWEST"},

    // 450-459
    {P(usR_D), "R D"},
    {P(usR_F_D), "R F D"},
    {P(usR_R), "R R"},
    {P(usR_R_SPACE), "R R "},
    {P(usR_ROUTE), "R ROUTE"},
    {P(usR_RT), "R RT"},
    {P(usR_RTE), "R RTE"},
    {P(usR_T), "R T"},
    {P(usRAMEY), "RAMEY"},
    {P(usRANCHO), "RANCHO"},

    // 460-469
    {P(usRURAL), "RURAL"},
    {P(usRCH), "RCH"},
    {P(usRD), "RD"},
    {P(usREAR), "REAR"},
    {P(usREDONDO_BEACH), "REDONDO BEACH"},
    {P(usREG_LIB_HANDICAPPED), "REG LIB HANDICAPPED"},
    {P(usREP), "REP"},
    {P(usREPTO), "REPTO"},
    {P(usREPUBLIC), "REPUBLIC"},
    {P(usREPUBLICA_U_ACUTE), "REP\xDA" "BLICA"},  // "REPÚBLICA"

    // 470-479
    {P(usREPUBLIK), "REPUBLIK"},
    {P(usRES), "RES"},
    {P(usREXCO), "REXCO"},
    {P(usRICHMOND_BEACH), "RICHMOND BEACH"},
    {P(usRICHMOND_HIGHLANDS), "RICHMOND HIGHLANDS"},
    {P(usRIDGEWAY), "RIDGEWAY"},
    {P(usRIV), "RIV"},
    {P(usRIVER), "RIVER"},
    {P(usRIVERTON), "RIVERTON"},
    {P(usRM), "RM"},

    // 480-489
    {P(usROBERT), "ROBERT"},
    {P(usROBT), "ROBT"},
    {P(usROOM), "ROOM"},
    {P(usROUT_E), "ROUT E"},
    {P(usROUTE), "ROUTE"},
    {P(usRR), "RR"},
    {P(usRT), "RT"},
    {P(usRTE), "RTE"},
    {P(usRUR_RTE), "RUR RTE"},
    {P(usRURAL_2), "RURAL"},

    // 490-499
    {P(usRURAL_FREE_DELIVERY), "RURAL FREE DELIVERY"},
    {P(usRURAL_R), "RURAL R"},
    {P(usRURAL_ROUTE), "RURAL ROUTE"},
    {P(usRURAL_RT), "RURAL RT"},
    {P(usRURAL_RTE), "RURAL RTE"},
    {P(usS), "S"},
    {P(usSAFECO_PLAZA), "SAFECO PLAZA"},
    {P(usSAINT), "SAINT"},
    {P(usSAN), "SAN"},
    {P(usSANTA), "SANTA"},

    // 500-509
    {P(usSE), "SE"},
    {P(usSEATAC), "SEATAC"},
    {P(usSEATAC_AIRPORT), "SEATAC AIRPORT"},
    {P(usSEATTLE), "SEATTLE"},
    {P(usSEATTLE_NAVAL_SUPPORT_ACTIVI), "SEATTLE NAVAL SUPPORT ACTIVI"},
    {P(usSEC), "SEC"},
    {P(usSECT), "SECT"},
    {P(usSECTOR), "SECTOR"},
    {P(usPIPE_4), "|"},
    {P(usSHORELINE), "SHORELINE"},

    // 510-519
    {P(usSHOREWOOD), "SHOREWOOD"},
    {P(usSIDE), "SIDE"},
    {P(usSITE), "SITE"},
    {P(usSKYWAY), "SKYWAY"},
    {P(usSN), "SN"},
    {P(usSO), "SO"},
    {P(usSOAMPTON), "SOAMPTON"},
    {P(usSOBOROUGH), "SOBOROUGH"},
    {P(usSOBURY), "SOBURY"},
    {P(usSOFIELD), "SOFIELD"},

    // 520-529
    {P(usSOFIELDS), "SOFIELDS"},
    {P(usSOINGTON), "SOINGTON"},
    {P(usSOLAR), "SOLAR"},
    {P(usSOOLD), "SOOLD"},
    {P(usSOU), "SOU"},
    {P(usSOUT), "SOUT"},
    {P(usSOUTH), "SOUTH"},
    {P(usSOUTH_SAN_FRANCISCO), "SOUTH SAN FRANCISCO"},
    {P(usSOUTHAMPTON), "SOUTHAMPTON"},
    {P(usSOUTHBOROUGH), "SOUTHBOROUGH"},

    // 530-539
    {P(usSOUTHBURY), "SOUTHBURY"},
    {P(usSOUTHFIELD), "SOUTHFIELD"},
    {P(usSOUTHFIELDS), "SOUTHFIELDS"},
    {P(usSOUTHINGTON), "SOUTHINGTON"},
    {P(usSOUTHOLD), "SOUTHOLD"},
    {P(usSPACE), " "},
    {P(usSPC), "SPC"},
    {P(usSPG), "SPG"},
    {P(usSPGS), "SPGS"},
    {P(usSPNG), "SPNG"},

    // 540-549
    {P(usSPNGDALE), "SPNGDALE"},
    {P(usSPNGER), "SPNGER"},
    {P(usSPNGFIELD), "SPNGFIELD"},
    {P(usSPNGS), "SPNGS"},
    {P(usSPNGTOWN), "SPNGTOWN"},
    {P(usSPNGVALE), "SPNGVALE"},
    {P(usSPNGVILLE), "SPNGVILLE"},
    {P(usSPNGWATER), "SPNGWATER"},
    {P(usSPRING), "SPRING"},
    {P(usSPRINGDALE), "SPRINGDALE"},

    // 550-559
    {P(usSPRINGER), "SPRINGER"},
    {P(usSPRINGFIELD), "SPRINGFIELD"},
    {P(usSPRINGS), "SPRINGS"},
    {P(usSPRINGTOWN), "SPRINGTOWN"},
    {P(usSPRINGVALE), "SPRINGVALE"},
    {P(usSPRINGVILLE), "SPRINGVILLE"},
    {P(usSPRINGWATER), "SPRINGWATER"},
    {P(usSS), "SS"},
    {P(usSSF), "SSF"},
    {P(usST), "ST"},

    // 560-569
    {P(usST_RT), "ST RT"},
    {P(usST_RTE), "ST RTE"},
    {P(usSTA), "STA"},
    {P(usSTAATEN), "STAATEN"},
    {P(usSTAR_ROUTE), "STAR ROUTE"},
    {P(usSTAR_RT), "STAR RT"},
    {P(usSTAR_RTE), "STAR RTE"},
    {P(usSTATION), "STATION"},
    {P(usDOLLAR), "$"},
    {P(usSTE), "STE"},

    // 570-579
    {P(usSLIP), "SLIP"},
    {P(usSTOP), "STOP"},
    {P(usSTR), "STR"},
    {P(usSTREET), "STREET"},
    {P(usSTREETER), "STREETER"},
    {P(usSTREETSBORO), "STREETSBORO"},
    {P(usSTRER), "STRER"},
    {P(usSTRSBORO), "STRSBORO"},
    {P(usSUCHVILLE), "SUCHVILLE"},
    {P(usSUITE), "SUITE"},

    // 580-589
    {P(usSUR), "SUR"},
    {P(usSURESTE), "SURESTE"},
    {P(usSUROESTE), "SUROESTE"},
    {P(usSW), "SW"},
    {P(usTER), "TER"},
    {P(usTERR), "TERR"},
    {P(usTERRACE), "TERRACE"},
    {P(usTEX), "TEX"},
    {P(usTHE), "THE"},
    {P(usTHE_HIGHLANDS), "THE HIGHLANDS"},

    // 590-599
    {P(usTIMES_SQUARE), "TIMES SQUARE"},
    {P(usTPKE), "TPKE"},
    {P(usTRAILER), "TRAILER"},
    {P(usTRLR), "TRLR"},
    {P(usTUKWILA), "TUKWILA"},
    {P(usTX), "TX"},
    {P(usUND), "UND"},
    {P(usUNIT), "UNIT"},
    {P(usUNITED), "UNITED"},
    {P(usUNIV_OF_WASHINGTON), "UNIV OF WASHINGTON"},

    // 600-609
    {P(usUNIVERSITY), "UNIVERSITY"},
    {P(usUPPER), "UPPER"},
    {P(usUPPR), "UPPR"},
    {P(usURB), "URB"},
    {P(usURBANISATION), "URBANISATION"},
    {P(usUSA), "USA"},
    {P(usVALLE), "VALLE"},
    {P(usVALLES), "VALLES"},
    {P(usVD), "VD"},
    {P(usVER), "VER"},

    // 610-619
    {P(usVEREDA), "VEREDA"},
    {P(usVEREDAS), "VEREDAS"},
    {P(usVEREINIGTE), "VEREINIGTE"},
    {P(usVILL), "VILL"},
    {P(usVILLA), "VILLA"},
    {P(usVILLAGE), "VILLAGE"},
    {P(usVILLAS), "VILLAS"},
    {P(usVIS), "VIS"},
    {P(usVISTA), "VISTA"},
    {P(usVISTAS), "VISTAS"},

    // 620-629
    {P(usVOLKS), "VOLKS"},
    {P(usVOLKSREP), "VOLKSREP"},
    {P(usVOLKSREPUBLIK), "VOLKSREPUBLIK"},
    {P(usVON), "VON"},
    {P(usW), "W"},
    {P(usWAKEFIELD), "WAKEFIELD"},
    {P(usWALLINGFORD), "WALLINGFORD"},
    {P(usWAY), "WAY"},
    {P(usWAYSIDE), "WAYSIDE"},
    {P(usWE), "WE"},

    // 630-639
    {P(usWEDGWOOD), "WEDGWOOD"},
    {P(usWES), "WES"},
    {P(usWEST), "WEST"},
    {P(usWEST_SEATTLE), "WEST SEATTLE"},
    {P(usWESTERNLAKE), "WESTERNLAKE"},
    {P(usWESTFIELD), "WESTFIELD"},
    {P(usWESTWOOD), "WESTWOOD"},
    {P(usWESTWOOD_VILLAGE), "WESTWOOD VILLAGE"},
    {P(usWFIELD), "WFIELD"},
    {P(usWHITE_CENTER), "WHITE CENTER"},

    // 640-649
    {P(usWILLIAMS), "WILLIAMS"},
    {P(usWILLIAMSBURG), "WILLIAMSBURG"},
    {P(usWILLIAMSON), "WILLIAMSON"},
    {P(usWILLIAMSPORT), "WILLIAMSPORT"},
    {P(usWILLIAMSTON), "WILLIAMSTON"},
    {P(usWILLIAMSVILLE), "WILLIAMSVILLE"},
    {P(usWMS), "WMS"},
    {P(usWMSBURG), "WMSBURG"},
    {P(usWMSON), "WMSON"},
    {P(usWMSPORT), "WMSPORT"},

    // 650-659
    {P(usWMSTON), "WMSTON"},
    {P(usWMSVILLE), "WMSVILLE"},
    {P(usWN), "WN"},
    {P(usWS), "WS"},
    {P(usWW), "WW"},
    {P(usXRDS), "XRDS"},
    {P(usBL), "BL"},
    {P(usEDIF), "EDIF"},
    {P(usQBDA), "QBDA"},
    {P(usVIL), "VIL"},

    // 660-669
    {P(usI), "I"},
    {P(usII), "II"},
    {P(usIII), "III"},
    {P(usVI), "VI"},
    {P(usV), "V"},
    {P(usVII), "VII"},
    {P(usVIII), "VIII"},
    {P(usIX), "IX"},
    {P(usX), "X"},
    {P(usXII), "XII"},

    // 670-671
    {P(usXIII), "XIII"},
    {P(usXIV), "XIV"},
};

#undef P

// The size of kRows is deduced from its initialiser, so this ties the number of rows to
// kKeywordTextCount. The loops below run to that constant and not to the end of kRows: a surplus
// row would otherwise be left out silently, and with a missing row they would read past the array.
// Adding or removing a member therefore means changing KeywordTextPos, the count and the rows
// together.
static_assert(std::size(kRows) == kKeywordTextCount);

// Walks the rows once and compares each stored position with the place where the row stands. A
// true result means more than sorted order: the positions are exactly 0, 1, 2 and so on up to 671,
// with no gap and no duplicate, so a KeywordTextPos value can index the table directly. The texts
// take no part in the check. Equal texts are allowed, as "|" at 1, 2, 414 and 508, and a misspelt
// text has to be found by reading the row.
constexpr bool RowsAreInIndexOrder() {
  // The bound is the declared count, which the assertion above has already matched to the real
  // number of rows, so kRows[i] stays inside the array for every i.
  for (std::size_t i = 0; i < kKeywordTextCount; ++i) {
    // The 16-bit position is widened to std::size_t before the comparison, so no value is cut off.
    // If the rows of usAMPERSAND (15) and usAND (16) changed places, the walk would reach i = 15,
    // find position 16 there and stop with false. A row inserted in the middle without renumbering
    // KeywordTextPos shifts the rows after it by one and is caught at the first row that is out of
    // step.
    if (kRows[i].position != i) return false;
  }
  // Reached only when no row disagreed. As every position then differs from the others, the names
  // differ too, since the same name written twice would give the same position twice.
  // FindKeywordTextPosition relies on this: its first match is the only one.
  return true;
}
// Runs the check in the compiler, so a misplaced row stops the build and costs nothing at run
// time. Without it, a lookup by position could quietly return the text of a neighbouring member,
// for example "EAS" (154) where "EAST" (155) was asked for. The message does not say which row is
// wrong; the first one whose position differs from its index is the place to look, and the decade
// headings in the list help to find it.
static_assert(RowsAreInIndexOrder(), "a member name does not match its row");

// Turns the checked rows into the table that other code reads: it keeps the name and the text of
// each row and leaves the position out. It is called once, to initialise kKeywordTextTable, which
// forces the whole copy to happen during compilation. It does not check the order itself but
// depends on the assertion above, since entry i simply takes whatever row i holds.
constexpr std::array<KeywordTextEntry, kKeywordTextCount> Entries() {
  // Starts with empty entries, so that the array is fully initialised before the loop assigns to
  // it. Each of them is overwritten below, because the loop covers the full length of the array;
  // an empty text in the result therefore comes from a row, as for usEMPTY, and not from an entry
  // that was passed over.
  std::array<KeywordTextEntry, kKeywordTextCount> out{};
  // Name first and text second, as the entry's fields expect. Both are string views, so exchanging
  // them would still compile here; the assertion on usEMPTY below would then fail, because the
  // text of entry 170 would be "usEMPTY". Only the views are copied, and they go on pointing at
  // the literals used in kRows. For i = 155 the entry becomes "usEAST_2" with "EAST".
  for (std::size_t i = 0; i < kKeywordTextCount; ++i) out[i] = {kRows[i].name, kRows[i].text};
  // Returned by value, which suits a constant expression: the result becomes the initial value of
  // the table and no local storage is referred to afterwards, since the views point at string
  // literals and not into this array.
  return out;
}

}  // namespace

// Being constexpr, the table is complete before any code of the program runs, so a static
// initialiser in another source file or the load-time construction of the keyword objects may read
// it without regard to initialisation order. It is never written, which lets any number of threads
// read it without a lock. Index it with a KeywordTextPos value from 0 to 671; operator[] of the
// array is not required to check the range.
constexpr std::array<KeywordTextEntry, kKeywordTextCount> kKeywordTextTable = Entries();

// Pins the one member whose text must have no bytes, at position 170. It also guards the way the
// entries are filled: if name and text were exchanged in Row or in Entries, this text would be the
// non-empty member name and the build would stop.
static_assert(kKeywordTextTable[KeywordTextPos::usEMPTY].text.empty());

// Finds a member by its name and not by its keyword text: "usEAST_2" gives 155, while "EAST" gives
// -1. The comparison is exact, including case, the "us" prefix and suffixes, so "usPIPE" gives 1
// and never 2, the place of "usPIPE_2". An empty name gives -1 as well, because no member has one.
// Nothing is allocated and no state is kept, so it may be called from any thread and at any time,
// even before the constant objects are built.
std::int32_t FindKeywordTextPosition(std::string_view name) noexcept {
  // A plain walk from the front, since the rows follow their positions and are not strictly sorted
  // by name: usEAST (153) stands before usEAS (154), and usPIPE_3 (414) lies between usPIER and
  // usPK. A binary search over this table would miss members. An unknown name costs all 672
  // comparisons, which matters if the function is called in a loop.
  for (std::size_t i = 0; i < kKeywordTextCount; ++i) {
    // The index is also the KeywordTextPos value, thanks to the order check above, so no separate
    // position has to be stored in the entry. The cast cannot lose anything, as the largest index
    // is 671.
    if (kKeywordTextTable[i].name == name) return static_cast<std::int32_t>(i);
  }
  // No valid position is negative, so -1 cannot be confused with a member; 0 could not serve,
  // because it belongs to usPIPE_B_UNDERSCORE. A caller has to test for it before using the result
  // as an index: converted to an unsigned type, -1 becomes the largest value and lies far outside
  // the table.
  return -1;
}

}  // namespace QV
