// UsKeywordTable: the keyword literals, and building and destroying the
// keyword ParseStrings.
#include "usa/UsKeywordTable.h"

#include <new>

namespace QV {

namespace {

// Index and text; 19 is two blanks, 213 empty, 446 the byte 0xA7, 525
// "R R " with a trailing blank, 598 one blank. A backslash stands for itself.
constexpr const char* kLiterals[UsKeywordTable::kCount] = {
    /*   0 */ "BOX", "CALLE", "CMR", "GENERAL DELIVERY", "HC", "PO BOX", "PMB", "PSC",
    /*   8 */ "RR", "UNIT", "|B_", "|", "|", "|L_", "|L_", "|N_",
    /*  16 */ "|R_", "|R_", "0", "  ", "ACU BOX", "AFB", "AIRPORT", "ALT",
    /*  24 */ "ALTOS", "ALTS", "ALTURA", "ALTURAS", "&", "AND", "AP", "APARTMENT",
    /*  32 */ "APT", "APTS", "APARTAMENTO", "ASSOCS", "ASSOCIATES", "AV", "AVE", "AVENIDA",
    /*  40 */ "B0", "BACK", "BARFIELD", "BARRIADA", "BARRIO", "BASEMENT", "BDA", "BIN",
    /*  48 */ "BLD", "BLDG", "BLQ", "BLDV", "BLUD", "BLV", "BLVD", "BM",
    /*  56 */ "BNITA", "BO", "BONITA", "BOSQUE", "BOULE", "BOULEVARD", "BOX", "BUZON",
    /*  64 */ "BR", "BRANCH", "BRG", "BRIDGE", "BRISAS", "BROADWAY", "BSMT", "BU BOX",
    /*  72 */ "BUILDING", "BUSCTR", "BUSINESS CENTER", "BV", "BX", "BYP", "BYPASS", "C",
    /*  80 */ "CA", "CAL", "CALLE", "CALLEJON", "CALLER", "CALLER SERVICE", "CAM", "CAMBRIDGE",
    /*  88 */ "CAMBRIGE", "CAMINITO", "CAMINO", "CAMP", "CAMPUS BOX", "CARR", "CAS", "CASA",
    /*  96 */ "C\\", "C.", "CEN", "CENT", "CENTER", "CENTERTOWN", "CENTERVIEW", "CENTOWN",
    /* 104 */ "CENTRAL", "CENTVIEW", "CER", "CERRADA", "CHALAN", "CHALET", "CHALETS", "CHARLES",
    /* 112 */ "CHARLESTON", "CHARLESTOWN", "CHARLESTOZ", "CHAS", "CHASTON", "CHASTOWN", "CHLDS", "CHILDRENS",
    /* 120 */ "CINCINNATI", "CINTI", "CIR", "CIRCLEVILLE", "CIRCULO", "CIRCVILLE", "CIRS", "CIUDAD",
    /* 128 */ "COLINA", "CLUB", "CLL", "CMINO", "CMMONS", "CMN", "CMNS", "CMR",
    /* 136 */ "CMT", "CNTY", "CO", "COLEHARB", "COLEHARBOR", "COLINA", "COLINAS", "COLLEGE BOX",
    /* 144 */ "COML", "COMMERCIAL", "COMMON", "COMMONS", "COMUNIDAD", "CONCOURSE", "COND", "CONDO",
    /* 152 */ "COOP", "COR", "CORNER", "CORNERS", "CORP", "CORPORATE", "CORS", "COUNTY",
    /* 160 */ "COUNTY ROAD", "COURT", "COURTROOM", "CP", "C R", "CR", "CREEKK", "CRES",
    /* 168 */ "CRESCENT", "CRESCENTA", "CRESENTA", "CRM", "CROSSINGS", "CROSSROADS", "CROSSWAY", "CRSSINGS",
    /* 176 */ "CSU", "C/", "CT", "CTH", "CTR", "CTY", "CUBE", "DAR",
    /* 184 */ "DAIRY", "DC", "DE", "DEL", "DEPARTMENT", "DEPT", "DIST", "DIST COL",
    /* 192 */ "DISTRICT", "DIV", "DOOR", "DRAWER", "DROP", "E", "EA", "EAST",
    /* 200 */ "EAS", "EAST", "EASTFIELD", "EDWARDS", "EDWARDSBURG", "EDWARDSPORT", "EDWARDSVILLE", "EDWS",
    /* 208 */ "EDWSBURG", "EDWSPORT", "EDWSVILLE", "EE", "EFIELD", "", "EN", "ENT",
    /* 216 */ "ENTRADA", "ES", "EST", "ESTANCIAS", "ESTE", "EW", "EXT", "EXTENSION",
    /* 224 */ "FARM ROAD", "FCO", "FDZ", "FERNANDEZ", "FIRM CALLER", "FITZWILLIAM", "FITZWM", "FL",
    /* 232 */ "FLA", "FLOOR", "FM", "FORT", "FRANCISCO", "FREEWAY", "FRNT", "FRONT",
    /* 240 */ "FT", "G DEL", "G DELI", "G DELIV", "G DELIVE", "G DELIVER", "G DELIVERY", "G DL",
    /* 248 */ "G DLV", "G DLVR", "G DLVRY", "GARDEN", "GARDENS", "GATE", "GATEWAY", "GD",
    /* 256 */ "GDN", "GDNS", "GEN DE", "GEN DEL", "GEN DELI", "GEN DELIV", "GEN DELIVE", "GEN DELIVER",
    /* 264 */ "GEN DELIVERY", "GEN DL", "GEN DLV", "GEN DLVR", "GEN DLVRY", "GENDEL", "GENERAL DE", "GENERAL DEL",
    /* 272 */ "GENERAL DELIV", "GENERAL DELIVE", "GENERAL DELIVER", "GENERAL DELIVERY", "GENERAL DELV", "GENERAL DL", "GENERAL DLV", "GENERAL DLVR",
    /* 280 */ "GENERAL DLVRY", "GEO", "GEORGE", "GEORGETOWN", "GEOTOWN", "GOODSPNG", "GOODSPRING", "GREENWAY",
    /* 288 */ "GTE", "H C", "HACIENDA", "HANGER", "HARB", "HARBCREEK", "HARBOR", "HARBORCREEK",
    /* 296 */ "HBR", "HC", "HC ROUTE", "HC RTE", "HCI", "HCL", "HCN", "HCR",
    /* 304 */ "HEIGHT", "HEIGHTS", "HIGHWAY", "HIGHWAY CONTRACT", "HIWAY", "HNGR", "HOLLOW", "HOLW",
    /* 312 */ "HOSP", "HTS", "HWY", "HWY CONTRACT", "-", "IND", "INDUSTRIAL", "ING",
    /* 320 */ "INTERNATIONAL", "INTL", "IS", "ISLAND", "ISLE", "ISLES", "JAMES", "JAMESON",
    /* 328 */ "JAMESTOWN", "JARD", "JARDINES", "JAS", "JASON", "JASTOWN", "JCT", "JCTION",
    /* 336 */ "JCTN", "JOS", "JOSEPH", "JUNCTION", "KA", "KINGSMILL", "KS", "LA",
    /* 344 */ "LANDING", "LBBY", "LLP", "LNDG", "LOBBY", "LOCK BOX", "LOCKBOX", "LOMA",
    /* 352 */ "LOMAS", "LOT", "LOWER", "LOWR", "LP", "LT", "M\\D", "M/D",
    /* 360 */ "M\\S", "M/S", "MAIL", "MAIL DROP", "MAIL STOP", "MAILDROP", "MAILSTOP", "MALL",
    /* 368 */ "MANS", "MANSIONES", "MARTIN LUTHER", "MARTIN LUTHER KING", "MAY", "MD", "MEADWAY", "MED",
    /* 376 */ "MEDICAL", "METRO", "MIN", "-", "MIRADOR", "MISS", "M L", "M L K",
    /* 384 */ "ML", "MLK", "MN", "MOUNT", "MOUNTAIN", "MS", "MSC", "MT",
    /* 392 */ "MTN", "N", "N CUMBERLD", "N H P", "N HAVEN", "N MARTINSVILLE", "N MILFORD", "NC",
    /* 400 */ "NE", "NEW CUMBERLAND", "NEW HAVEN", "NEW HYDE PARK", "NEW MARTINSVILLE", "NEW MILFORD", "NN", "NM",
    /* 408 */ "NR", "NO", "NOAMPTON", "NOFIELD", "NOGATE", "NOLAKE", "NOPORT", "NOR",
    /* 416 */ "NORESTE", "NOROESTE", "NORT", "NORTE", "NORTH", "NORTHAMPTON", "NORTHFIELD", "NORTHGATE",
    /* 424 */ "NORTHLAKE", "NORTHPORT", "NORTHUMBERLAND", "NORTHVILLE", "NORTHWOOD", "NOUMBERLAND", "NOVILLE", "NOWOOD",
    /* 432 */ "NS", "NUM", "NUMERO", "NUMB", "NUMBE", "NUMBER", "NW", "O",
    /* 440 */ "OESTE", "OF", "OFC", "OFFICE", "ORCH", "ORCHARD", "\xA7", "ORG",
    /* 448 */ "P BOX", "P O B", "P O BO", "P O BOX", "P O BOXX", "P O BX", "P O DRAWER", "PA",
    /* 456 */ "PARC", "PARCELA", "PARK", "PARKWA", "PARKWAY", "PARQ", "PARQUE", "PARTKWAY",
    /* 464 */ "PASEO", "PASEOS", "PB", "PBOX", "PENN", "PENTHOUSE", "PH", "PIER",
    /* 472 */ "|", "PK", "PL", "PLA", "PLACE", "PLACITA", "PLAZA", "PLZ",
    /* 480 */ "PM BOX", "PMB", "PMBOX", "PO", "PO BO", "PO BOC", "PO BOX", "PO BOX NO",
    /* 488 */ "PO BOX NR", "PO BOX NUM", "PO BOXES", "PO BOXS", "PO BX", "PO BXO", "P O BXO", "PO DRAW",
    /* 496 */ "PO DRAWER", "POB", "POBOX", "POB OX", "POBOX NO", "POBOXNO", "POBX", "P OBOX",
    /* 504 */ "POBO X", "APARTADO", "PODRAWER", "POINT", "PORTAL", "PORTALES", "POST OFC DRAWER", "POST OFFICE BOX",
    /* 512 */ "POST OFFICE DRAWER", "#", "PRADERA", "PRADERAS", "PSC", "PSO", "PT", "QTA",
    /* 520 */ "QTAS", "QUINTAS", "R D", "R F D", "R R", "R R ", "R ROUTE", "R RT",
    /* 528 */ "R RTE", "R T", "RANCHO", "RURAL", "RCH", "RD", "RDG", "REAR",
    /* 536 */ "REC", "RECREATION", "REPARTO", "REPTO", "RES", "RESIDENCIAL", "REXCO", "RIDGE",
    /* 544 */ "RIDGEWAY", "RIV", "RIVER", "RM", "ROAD", "ROBERT", "ROBT", "ROOM",
    /* 552 */ "ROUT E", "ROUTE", "ROUTES", "RR", "RT", "RTE", "RUR RTE", "RURAL",
    /* 560 */ "RURAL FREE DELIVERY", "RURAL R", "RURAL ROUTE", "RURAL RT", "RURAL RTE", "RUTA RURAL", "RUTA ESTRELLA", "S",
    /* 568 */ "SAINT", "SANTA", "SE", "SEC", "SECT", "SECTOR", "|", "SH",
    /* 576 */ "SIDE", "SITE", "SN", "SO", "SOAMPTON", "SOBOROUGH", "SOBURY", "SOFIELD",
    /* 584 */ "SOFIELDS", "SOINGTON", "SOOLD", "SOU", "SOUT", "SOUTH", "SOUTH SAN FRANCISCO", "SOUTHAMPTON",
    /* 592 */ "SOUTHBOROUGH", "SOUTHBURY", "SOUTHFIELD", "SOUTHFIELDS", "SOUTHINGTON", "SOUTHOLD", " ", "SPACE",
    /* 600 */ "SPC", "SPG", "SPGS", "SPNG", "SPNGDALE", "SPNGER", "SPNGFIELD", "SPNGS",
    /* 608 */ "SPNGTOWN", "SPNGVALE", "SPNGVILLE", "SPNGWATER", "SPRING", "SPRINGDALE", "SPRINGER", "SPRINGFIELD",
    /* 616 */ "SPRINGS", "SPRINGTOWN", "SPRINGVALE", "SPRINGVILLE", "SPRINGWATER", "SQ", "SQUARE", "SR",
    /* 624 */ "SS", "SSF", "ST", "ST RT", "ST RTE", "STA", "STAR ROUTE", "STAR RT",
    /* 632 */ "STAR RTE", "STATE", "STATE HIGHWAY", "STATE ROUTE", "STATION", "$", "STE", "SLIP",
    /* 640 */ "STOP", "STR", "STREET", "STREEET", "STREETER", "STREETSBORO", "STRER", "STRSBORO",
    /* 648 */ "SUITE", "SUR", "SURESTE", "SUROESTE", "SUTH", "SW", "SWT", "TE",
    /* 656 */ "TER", "TERR", "TERRS", "TERRACE", "TERRAZA", "TEX", "THE", "TOWNSHIP ROAD",
    /* 664 */ "TPKE", "TR", "TRAILER", "TRLR", "TSR", "TX", "UND", "UNIT",
    /* 672 */ "UNIV", "UNIVERSITY", "UPPER", "UPPR", "URB", "URBANISATION", "U S", "US",
    /* 680 */ "US HIGHWAY", "USA", "VALLE", "VALLES", "VD", "VER", "VEREDA", "VILL",
    /* 688 */ "VILLA", "VILLAGE", "VILLAS", "VIS", "VISTA", "VISTAS", "VLG", "VON",
    /* 696 */ "W", "WAKEFIELD", "WAY", "WAYSIDE", "WE", "WES", "WEST", "WESTFIELD",
    /* 704 */ "WFIELD", "WILLIAMS", "WILLIAMSBURG", "WILLIAMSON", "WILLIAMSPORT", "WILLIAMSTON", "WILLIAMSVILLE", "WMS",
    /* 712 */ "WMSBURG", "WMSON", "WMSPORT", "WMSTON", "WMSVILLE", "WN", "WS", "WW",
    /* 720 */ "XRDS", "BL", "EDIF", "QBDA", "VIL", "I", "II", "III",
    /* 728 */ "VI", "V", "VII", "VIII", "IX", "X", "XII", "XIII",
    /* 736 */ "XIV",
};

}  // namespace

// The index is used as it comes, with no range check, so a caller must keep it below kCount; 736,
// the text "XIV", is the last valid one. The pointer leads to a literal with static lifetime: it
// may be read before Construct and after Destroy, and nobody frees it. The array bound is kCount,
// so one literal too many stops the build, but one too few would compile and leave a null pointer
// in the last place. Count the rows again after an edit.
const char* UsKeywordTable::Literal(std::size_t index) { return kLiterals[index]; }

// Fills the storage in a single pass: m_entries supplies the raw place and the index, and the
// lambda pairs that index with the literal of the same index. Keyword n is therefore the text that
// Literal(n) returns, which lets code use an index with either of them. All entries receive the
// same allocator. A ParseString hands its allocator on through GetAllocator, and helpers elsewhere
// build working copies with it, so the allocator should live at least as long as the table.
void UsKeywordTable::Construct(ZBRL::Allocator* allocator) {
  // The null case has to be settled before the lambda is made, because the lambda captures the
  // pointer by value. If the default were put in afterwards, the lambda would still hold null and
  // pass it to the ParseStrings.
  if (allocator == nullptr) allocator = ZBRL::GetDefaultAllocator();
  // The text plays no part in where an entry goes; its position alone does. Equal texts are
  // therefore not merged: "BOX" stands at 0 and again at 62, "CALLE" at 1 and again at 82, and
  // each place gets its own object. Code that compares entries must compare their texts, since two
  // entries with equal text have different addresses.
  m_entries.Construct([allocator](void* place, std::size_t index) {
    // Placement new runs the constructor inside the storage and allocates nothing for the object
    // itself. That is why no entry may be released with delete; its destructor is run through
    // m_entries. If a constructor throws, the exception passes through the lambda into the
    // storage's Construct, which is the place that knows how many entries are already built.
    new (place) ParseString(allocator, kLiterals[index]);
  });
}

// Ends the life of the ParseStrings but not of the literals. References obtained through
// operator[], the shared empty text at kEmpty among them, dangle from here on, while pointers from
// Literal stay good. Whatever still reads keywords must therefore be finished before this call.
// Being noexcept, it cannot report a failure: an exception that got out of an entry's destructor
// would end the program through std::terminate.
void UsKeywordTable::Destroy() noexcept { m_entries.Destroy(); }

}  // namespace QV
