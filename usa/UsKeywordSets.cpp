// UsKeywordSets: the constant keyword sets, as indexes into UsKeywordTable.
#include "usa/UsKeywordSets.h"

#include "usa/UsGlobalConstants.h"
#include "usa/UsKeywordTable.h"

namespace QV {

namespace {

// Set 0: word list of 8.
constexpr std::int32_t kLengths0[] = {2, 3, 4, 5, 6, 7, 0};
// A hit returns the position in this list, not the table index: a word equal to entry 367 gives 2.
// The closing 213 stops FindKeyword, so new indexes go in front of it, and their lengths and
// letters must pass the screening data or they are never compared.
constexpr std::uint16_t kWords0[] = {
    33, 100, 367, 478, 479, 621, 622, 689, 213};
// Set 1: word list of 5.
constexpr std::int32_t kLengths1[] = {3, 4, 7, 0};
// Lengths 5 and 6 are refused although they lie under the maximum: for 5 the length walk passes 3
// and 4 and stops at 7, which is not equal.
constexpr std::uint16_t kWords1[] = {
    21, 22, 129, 346, 447, 213};
// Set 2: pair list of 3.
constexpr std::int32_t kLengths2[] = {5, 6, 7, 0};
// Key and partner alternate, so a word equal to entry 543 gives pair 1, and its partner is list
// entry 3, index 534. Two 213s close the list to keep the two-step layout.
constexpr std::uint16_t kWords2[] = {
    310, 311, 543, 534, 689, 694, 213, 213};
// Set 3: word list of 3.
constexpr std::int32_t kLengths3[] = {5, 6, 7, 0};
// The keys of set 2 in the same order, so a position found here is also the pair number there.
constexpr std::uint16_t kWords3[] = {
    310, 543, 689, 213};
// Set 4: pair list of 6.
constexpr std::int32_t kLengths4[] = {2, 3, 4, 0};
constexpr std::uint16_t kWords4[] = {
    190, 192, 321, 320, 375, 376, 384, 370, 536, 537, 672, 673, 213, 213};
// Set 5: word list of 6.
constexpr std::int32_t kLengths5[] = {2, 3, 4, 0};
constexpr std::uint16_t kWords5[] = {
    190, 321, 375, 384, 536, 672, 213};
// Set 6: pair list of 16.
constexpr std::int32_t kLengths6[] = {2, 3, 4, 5, 6, 8, 0};
constexpr std::uint16_t kWords6[] = {
    35, 36, 56, 58, 73, 74, 118, 119, 131, 90, 132, 147, 144, 145, 156, 157, 175, 172, 183,
    184, 234, 224, 382, 370, 383, 371, 385, 371, 473, 458, 554, 553, 213, 213};
// Set 7: word list of 16.
constexpr std::int32_t kLengths7[] = {2, 3, 4, 5, 6, 8, 0};
// Holds the keys of set 6 in another order: entry 234 is position 13 here and pair 10 there, so a
// position must not be carried over.
constexpr std::uint16_t kWords7[] = {
    35, 56, 73, 118, 131, 132, 144, 156, 175, 183, 382, 383, 385, 234, 473, 554, 213};
// Set 8: pair list of 20.
constexpr std::int32_t kLengths8[] = {2, 3, 4, 5, 6, 7, 0};
// Some pairs point at each other: 306 gives 314 and 314 gives 306, as do 533 and 548. Looking up a
// replacement again would turn it back.
constexpr std::uint16_t kWords8[] = {
    77, 78, 137, 159, 138, 159, 159, 159, 164, 160, 165, 160, 179, 160, 181, 159, 306, 314,
    308, 306, 314, 306, 533, 548, 548, 533, 556, 553, 557, 553, 575, 634, 623, 635, 668, 663,
    678, 680, 679, 680, 213, 213};
// Set 9: word list of 20.
constexpr std::int32_t kLengths9[] = {2, 3, 4, 5, 6, 7, 0};
constexpr std::uint16_t kWords9[] = {
    77, 137, 138, 159, 164, 165, 179, 181, 306, 308, 314, 533, 548, 556, 557, 575, 623, 668,
    678, 679, 213};
// Set 10: word list of 16.
constexpr std::int32_t kLengths10[] = {3, 4, 7, 0};
constexpr std::uint16_t kWords10[] = {
    187, 540, 222, 150, 93, 94, 152, 156, 189, 259, 312, 317, 571, 657, 126, 577, 213};
// Set 11: pair list of 2.
constexpr std::int32_t kLengths11[] = {6, 7, 0};
constexpr std::uint16_t kWords11[] = {
    147, 134, 146, 133, 213, 213};
// Set 12: pair list of 2.
constexpr std::int32_t kLengths12[] = {2, 3, 0};
// The two pairs of set 11 turned round: 134 leads back to 147 and 133 to 146. Screening admits
// lengths 2 and 3 here but 6 and 7 in set 11.
constexpr std::uint16_t kWords12[] = {
    134, 147, 133, 146, 213, 213};
// Set 13: pair list of 8.
constexpr std::int32_t kLengths13[] = {2, 3, 4, 5, 7, 9, 10, 14, 0};
constexpr std::uint16_t kWords13[] = {
    626, 568, 38, 38, 54, 54, 396, 402, 398, 405, 395, 403, 394, 401, 397, 404, 213, 213};
// Set 14: pair list of 104.
constexpr std::int32_t kLengths14[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 0};
// Three pairs are listed twice (keys 115, 292 and 410) with the same partner both times, so
// stopping at the first match loses nothing. Removing a copy would shift the number of the pairs
// behind it.
constexpr std::uint16_t kWords14[] = {
    64, 65, 66, 67, 98, 100, 99, 100, 103, 101, 105, 102, 115, 111, 115, 111, 116, 112, 117,
    113, 121, 120, 125, 123, 139, 140, 153, 154, 158, 155, 163, 91, 167, 168, 170, 169, 178,
    161, 180, 100, 197, 199, 207, 203, 208, 204, 209, 205, 210, 206, 222, 223, 230, 229, 240,
    235, 256, 251, 257, 252, 281, 282, 284, 283, 285, 286, 292, 294, 292, 294, 293, 295, 296,
    294, 304, 305, 313, 305, 322, 323, 325, 324, 331, 326, 332, 327, 333, 328, 334, 339, 335,
    339, 336, 339, 337, 338, 347, 344, 391, 387, 392, 388, 393, 420, 409, 420, 410, 421, 410,
    421, 411, 422, 412, 423, 413, 424, 414, 425, 429, 426, 430, 427, 431, 428, 444, 445, 474,
    476, 518, 507, 545, 546, 550, 549, 567, 589, 579, 589, 580, 591, 581, 592, 582, 593, 583,
    594, 584, 595, 585, 596, 586, 597, 601, 612, 602, 616, 603, 612, 604, 613, 605, 614, 606,
    615, 607, 616, 608, 617, 609, 618, 610, 619, 611, 620, 626, 568, 629, 636, 641, 642, 646,
    644, 647, 645, 656, 659, 657, 659, 687, 689, 691, 692, 696, 702, 711, 705, 712, 706, 713,
    707, 714, 708, 715, 709, 716, 710, 720, 173, 213, 213};
// Set 15: pair list of 1.
constexpr std::int32_t kLengths15[] = {4, 0};
constexpr std::uint16_t kWords15[] = {
    652, 567, 213, 213};
// Set 16: word list of 12.
constexpr std::int32_t kLengths16[] = {2, 0};
constexpr std::uint16_t kWords16[] = {
    214, 217, 221, 211, 718, 700, 717, 719, 578, 624, 432, 406, 213};
// Set 17: pair list of 14.
constexpr std::int32_t kLengths17[] = {1, 2, 3, 4, 0};
// Every partner (393, 567, 197, 696) is also listed as its own key, so repeating a lookup on the
// result changes nothing. Partners belong to the set: 409 gives 393 here but 420 in set 14.
constexpr std::uint16_t kWords17[] = {
    393, 393, 409, 393, 415, 393, 418, 393, 567, 567, 579, 567, 587, 567, 588, 567, 197, 197,
    198, 197, 200, 197, 696, 696, 700, 696, 701, 696, 213, 213};
// Set 18: word list of 11.
constexpr std::int32_t kLengths18[] = {1, 2, 3, 4, 5, 7, 8, 0};
constexpr std::uint16_t kWords18[] = {
    439, 409, 579, 649, 220, 440, 419, 416, 650, 417, 651, 213};
// Set 19: word list of 8.
constexpr std::int32_t kLengths19[] = {1, 2, 0};
constexpr std::uint16_t kWords19[] = {
    197, 393, 567, 696, 400, 438, 570, 653, 213};
// Set 20: pair list of 65.
constexpr std::int32_t kLengths20[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};
// Variants lead to one entry that is mostly its own key as well: 358, 359 and 363 give 365, and
// 365 gives 365. Entry 233, the partner of 231, is not listed as a key.
constexpr std::uint16_t kWords20[] = {
    20, 20, 30, 31, 32, 31, 33, 31, 31, 31, 34, 31, 45, 45, 70, 45, 48, 72, 49, 72, 71, 71, 72,
    72, 92, 92, 143, 143, 151, 151, 162, 162, 176, 176, 182, 182, 188, 188, 189, 188, 196, 365,
    231, 233, 239, 239, 238, 239, 291, 291, 309, 291, 345, 348, 348, 348, 353, 353, 354, 354,
    355, 354, 357, 353, 358, 365, 359, 365, 360, 366, 361, 366, 363, 365, 365, 365, 364, 366,
    366, 366, 373, 365, 389, 366, 390, 366, 442, 443, 443, 443, 469, 469, 470, 469, 471, 471,
    513, 513, 535, 535, 547, 551, 551, 551, 638, 648, 599, 599, 600, 599, 640, 640, 648, 648,
    654, 648, 639, 639, 576, 576, 666, 666, 667, 666, 9, 9, 674, 674, 675, 674, 213, 213};
// Set 21: pair list of 15.
constexpr std::int32_t kLengths21[] = {2, 4, 5, 6, 7, 8, 9, 10, 0};
// Runs against set 20 for many entries: 189 gives 188 there, and 188 gives 189 here. It does not
// for all of them: 363 gives 365 in both sets.
constexpr std::uint16_t kWords21[] = {
    188, 189, 469, 470, 363, 365, 364, 366, 666, 667, 45, 70, 72, 49, 291, 309, 239, 238, 348,
    345, 674, 675, 354, 355, 471, 471, 551, 547, 470, 470, 213, 213};
// Set 22: word list of 51.
constexpr std::int32_t kLengths22[] = {1, 2, 3, 4, 5, 6, 0};
// Entry 728 stands at positions 3 and 5; the scan stops at the first match, so 3 is returned.
// Dropping either copy would move the positions behind it.
constexpr std::uint16_t kWords22[] = {
    725, 726, 727, 728, 729, 728, 730, 731, 732, 733, 734, 735, 736, 32, 46, 49, 721, 57, 79,
    93, 94, 150, 152, 156, 130, 136, 86, 106, 189, 722, 269, 222, 312, 317, 329, 368, 456, 723,
    539, 540, 571, 657, 676, 724, 215, 517, 475, 532, 685, 691, 399, 213};
// Set 23: word list of 5.
constexpr std::int32_t kLengths23[] = {7, 8, 9, 0};
constexpr std::uint16_t kWords23[] = {
    69, 88, 87, 306, 341, 213};
// Set 24: word list of 14.
constexpr std::int32_t kLengths24[] = {7, 8, 9, 0};
constexpr std::uint16_t kWords24[] = {
    42, 69, 174, 149, 237, 306, 254, 287, 374, 374, 460, 544, 699, 697, 213};
// Set 25: pair list of 8.
constexpr std::int32_t kLengths25[] = {2, 3, 4, 8, 0};
constexpr std::uint16_t kWords25[] = {
    340, 342, 81, 80, 232, 231, 378, 386, 661, 669, 381, 389, 468, 455, 191, 185, 213, 213};
// Set 26: word list of 4.
constexpr std::int32_t kLengths26[] = {1, 2, 3, 0};
// A one-character word such as "&" is admitted by length and first letter alone, since the
// second-letter test runs for longer words only.
constexpr std::uint16_t kWords26[] = {
    28, 29, 441, 662, 213};
// Set 27: word list of 13.
constexpr std::int32_t kLengths27[] = {2, 3, 4, 5, 6, 7, 8, 0};
constexpr std::uint16_t kWords27[] = {
    37, 721, 51, 52, 53, 60, 75, 343, 356, 459, 463, 643, 655, 213};
// Set 28: word list of 10.
constexpr std::int32_t kLengths28[] = {2, 3, 4, 6, 0};
constexpr std::uint16_t kWords28[] = {
    165, 473, 684, 698, 656, 54, 664, 166, 222, 665, 213};
// Set 29: word list of 2.
constexpr std::int32_t kLengths29[] = {12, 3, 0};
// The stored lengths are 12, then 3. For a word of length 3 the walk stops at 12 and refuses it,
// so sorting kLengths29 would change what the set admits.
constexpr std::uint16_t kWords29[] = {
    677, 676, 213};
// Set 30: word list of 1.
constexpr std::int32_t kLengths30[] = {4, 0};
constexpr std::uint16_t kWords30[] = {
    95, 213};
// Set 31: word list of 1.
constexpr std::int32_t kLengths31[] = {3, 0};
constexpr std::uint16_t kWords31[] = {
    50, 213};
// Set 32: word list of 24.
constexpr std::int32_t kLengths32[] = {3, 5, 6, 7, 8, 0};
// From position 2 on, the entries are the last eleven pairs of set 34 laid out flat, key before
// partner. FindKeyword finds either form, so 130 gives 2 and its partner 1 gives 3.
constexpr std::uint16_t kWords32[] = {
    38, 39, 130, 1, 136, 89, 86, 90, 106, 107, 122, 124, 215, 216, 517, 464, 475, 477, 532,
    530, 685, 686, 691, 692, 213};
// Set 33: pair list of 3.
constexpr std::int32_t kLengths33[] = {6, 7, 9, 0};
constexpr std::uint16_t kWords33[] = {
    39, 38, 61, 54, 90, 86, 213, 213};
// Set 34: pair list of 20.
constexpr std::int32_t kLengths34[] = {3, 4, 0};
constexpr std::uint16_t kWords34[] = {
    225, 236, 226, 227, 629, 569, 571, 571, 93, 93, 187, 187, 222, 222, 540, 540, 150, 150,
    130, 1, 136, 89, 86, 90, 106, 107, 122, 124, 215, 216, 517, 464, 475, 477, 532, 530, 685,
    686, 691, 692, 213, 213};
// Set 35: word list of 6.
constexpr std::int32_t kLengths35[] = {1, 2, 3, 4, 0};
constexpr std::uint16_t kWords35[] = {
    513, 409, 50, 433, 95, 9, 213};
// Set 36: word list of 64.
constexpr std::int32_t kLengths36[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};
constexpr std::uint16_t kWords36[] = {
    23, 24, 25, 26, 27, 40, 43, 44, 46, 57, 59, 68, 90, 109, 110, 127, 128, 142, 148, 218, 219,
    222, 223, 290, 317, 318, 329, 330, 351, 352, 368, 369, 377, 380, 456, 457, 461, 462, 464,
    465, 508, 509, 514, 515, 519, 520, 521, 538, 539, 540, 541, 542, 572, 573, 660, 657, 658,
    676, 682, 683, 688, 690, 692, 693, 213};
// Set 37: word list of 1.
constexpr std::int32_t kLengths37[] = {3, 0};
constexpr std::uint16_t kWords37[] = {
    193, 213};
// Set 38: word list of 9.
constexpr std::int32_t kLengths38[] = {1, 2, 3, 4, 5, 6, 0};
// Index 0, at position 5, is an ordinary entry. Word lists end at 213 and not at 0, unlike the
// length arrays; a loop that stopped at 0 would miss 76, 50 and 513.
constexpr std::uint16_t kWords38[] = {
    437, 436, 435, 433, 409, 0, 76, 50, 513, 213};
// Set 39: pair list of 6.
constexpr std::int32_t kLengths39[] = {2, 3, 5, 8, 0};
// The second letters must include '.', '/' and '\' for the words that stay untrimmed: "c/" becomes
// "C/", has length 2 and passes on '/'. Entry 1 is the partner in all pairs but the first.
constexpr std::uint16_t kWords39[] = {
    83, 83, 97, 1, 177, 1, 96, 1, 130, 1, 1, 1, 213, 213};
// Set 40: word list of 3.
constexpr std::int32_t kLengths40[] = {2, 3, 5, 0};
constexpr std::uint16_t kWords40[] = {
    0, 76, 63, 213};
// Set 41: word list of 1.
constexpr std::int32_t kLengths41[] = {3, 0};
constexpr std::uint16_t kWords41[] = {
    7, 213};
// Set 42: word list of 1.
constexpr std::int32_t kLengths42[] = {3, 0};
constexpr std::uint16_t kWords42[] = {
    2, 213};
// Set 43: word list of 1.
constexpr std::int32_t kLengths43[] = {4, 0};
constexpr std::uint16_t kWords43[] = {
    9, 213};
// Set 44: word list of 3.
constexpr std::int32_t kLengths44[] = {3, 0};
constexpr std::uint16_t kWords44[] = {
    300, 301, 302, 213};
// Set 45: word list of 11.
constexpr std::int32_t kLengths45[] = {2, 3, 6, 7, 8, 10, 12, 13, 16, 0};
// The blank among the second letters serves the dotless form: "H.C" turns into "H C", whose second
// character is a blank, so the word gets as far as the key comparison.
constexpr std::uint16_t kWords45[] = {
    303, 289, 299, 632, 631, 298, 630, 315, 566, 307, 4, 213};
// Set 46: word list of 34.
constexpr std::int32_t kLengths46[] = {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0};
constexpr std::uint16_t kWords46[] = {
    255, 3, 269, 246, 245, 244, 243, 242, 241, 250, 249, 248, 247, 264, 263, 262, 261, 260,
    259, 258, 268, 267, 266, 265, 274, 273, 272, 276, 271, 270, 280, 279, 278, 277, 213};
// Set 47: word list of 24.
constexpr std::int32_t kLengths47[] = {3, 4, 5, 6, 7, 8, 0};
// Close to set 32 but not equal: 122 and 215 are absent here, and 108 and 93 are added. The row's
// smallest length is 1, yet kLengths47 begins at 3, so shorter words are still refused.
constexpr std::uint16_t kWords47[] = {
    39, 38, 1, 130, 89, 136, 90, 86, 107, 106, 108, 124, 216, 464, 517, 477, 475, 530, 532,
    686, 685, 692, 691, 93, 213};
// Set 48: word list of 1.
constexpr std::int32_t kLengths48[] = {5, 0};
constexpr std::uint16_t kWords48[] = {
    531, 213};
// Set 49: word list of 19.
constexpr std::int32_t kLengths49[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19, 0};
constexpr std::uint16_t kWords49[] = {
    533, 8, 556, 557, 522, 524, 529, 527, 523, 528, 552, 526, 558, 561, 563, 564, 565, 562,
    560, 213};
// Set 50: word list of 20.
constexpr std::int32_t kLengths50[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19, 0};
// Set 49 without 552 and with 627 and 628. Positions 0 to 8 agree, then they drift: 526 is
// position 11 in set 49 and 12 here.
constexpr std::uint16_t kWords50[] = {
    533, 8, 556, 557, 522, 524, 529, 527, 523, 627, 528, 628, 526, 558, 561, 563, 564, 565,
    562, 560, 213};
// Set 51: word list of 3.
constexpr std::int32_t kLengths51[] = {3, 5, 6, 0};
constexpr std::uint16_t kWords51[] = {
    480, 6, 482, 213};
// Set 52: word list of 2.
constexpr std::int32_t kLengths52[] = {6, 15, 0};
constexpr std::uint16_t kWords52[] = {
    5, 511, 213};
// Set 53: word list of 1.
constexpr std::int32_t kLengths53[] = {2, 3, 0};
constexpr std::uint16_t kWords53[] = {
    76, 213};
// Set 54: word list of 13.
constexpr std::int32_t kLengths54[] = {2, 3, 4, 8, 9, 0};
// These are the keys of set 20 whose partner is 365, 366 or 640, so a change to those pairs there
// concerns this list too.
constexpr std::uint16_t kWords54[] = {
    196, 358, 359, 360, 361, 363, 364, 365, 366, 373, 389, 390, 640, 213};
// Set 55: word list of 16.
constexpr std::int32_t kLengths55[] = {2, 3, 4, 5, 6, 8, 9, 0};
// These are the keys of set 20 whose partner is 45, 239, 348, 354, 443, 469, 535, 576 or 674, in a
// different order.
constexpr std::uint16_t kWords55[] = {
    470, 442, 443, 70, 355, 576, 345, 238, 535, 675, 674, 354, 348, 239, 45, 469, 213};
// Set 56: word list of 59.
constexpr std::int32_t kLengths56[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};
// Mostly keys of set 20, but a hit here does not promise a pair there: 55 is no key in that set.
// In turn 45, 239, 348, 363, 364, 469 and 551 are keys there and not listed here.
constexpr std::uint16_t kWords56[] = {
    513, 20, 30, 32, 33, 31, 48, 49, 55, 71, 72, 70, 92, 143, 151, 162, 176, 182, 189, 188,
    196, 231, 238, 291, 309, 353, 355, 354, 357, 345, 358, 359, 360, 361, 365, 366, 373, 389,
    390, 470, 471, 442, 443, 535, 547, 638, 599, 600, 640, 648, 654, 639, 576, 667, 666, 9,
    674, 675, 34, 213};

// Set 57: word list of 45, the post-office-box words.
constexpr std::int32_t kLengths57[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 18, 0};
constexpr std::uint16_t kWords57[] = {
    487, 488, 500, 5, 499, 503, 504, 76, 47, 0, 498, 497, 502, 449, 484, 492, 453, 84, 85,
    195, 450, 485, 493, 494, 350, 451, 454, 496, 495, 452, 349, 506, 228, 510, 511, 512, 483,
    489, 501, 505, 490, 491, 448, 467, 466, 213};

}  // namespace

// The row number is the set number callers use, so rows keep their places. Letter strings must
// ascend in byte order ('#' before 'A', '\' after 'Z'), because the scan stops once a character
// exceeds both letters sought. Neither lookup reads the pair flag: on set 2, FindKeyword would
// give 2 for entry 543 where FindKeywordPair gives 1, and FindKeywordPair on a word list of odd
// count, such as set 3, would step over its single 213.
const UsKeywordSet UsKeywordSets[kUsKeywordSetCount] = {
    {"ACMPSV", "AEILPQ", kLengths0, 2, 7, kWords0, false},
    {"ACLO", "FILR", kLengths1, 3, 7, kWords1, false},
    {"HRV", "IO", kLengths2, 5, 7, kWords2, true},
    {"HRV", "IO", kLengths3, 5, 7, kWords3, false},
    {"DIMRU", "EILN", kLengths4, 2, 4, kWords4, true},
    {"DIMRU", "EILN", kLengths5, 2, 4, kWords5, false},
    {"ABCDFMPR", " AHKLMNORSU", kLengths6, 2, 8, kWords6, true},
    {"ABCDFMPR", " AHKLMNORSU", kLengths7, 2, 8, kWords7, false},
    {"BCHRSTU", " DHINORSTWY", kLengths8, 2, 7, kWords8, true},
    {"BCHRSTU", " DHINORSTWY", kLengths9, 2, 7, kWords9, false},
    {"CDEGHIRST", "AEINOX", kLengths10, 3, 7, kWords10, false},
    {"C", "O", kLengths11, 6, 7, kWords11, true},
    {"C", "M", kLengths12, 2, 3, kWords12, true},
    {"ABNS", " LTV", kLengths13, 2, 14, kWords13, true},
    {"BCEFGHIJLMNOPRSTVWX", "ABCDEHILMNOPRSTWX", kLengths14, 1, 11, kWords14, true},
    {"S", "U", kLengths15, 4, 4, kWords15, true},
    {"ENSW", "ENSW", kLengths16, 2, 2, kWords16, false},
    {"ENSW", "AENOSW", kLengths17, 1, 4, kWords17, true},
    {"ENOS", "EOSU", kLengths18, 1, 8, kWords18, false},
    {"ENSW", "ENSW", kLengths19, 1, 2, kWords19, false},
    {"#ABCDFHLMOPRSTU", "/ABCDEFHILMNOPRSTUW\\", kLengths20, 1, 11, kWords20, true},
    {"BDFHLMPRTU", "AEHIOPRU", kLengths21, 2, 10, kWords21, true},
    {"ABCDEGHIJMNPQRSTUVX", "ABCDEILMNOPRSVX", kLengths22, 1, 6, kWords22, false},
    {"BCHK", "AIR", kLengths23, 7, 9, kWords23, false},
    {"BCFGHMPRW", "AEIOR", kLengths24, 7, 9, kWords24, false},
    {"CDFKMPT", "AEIL", kLengths25, 2, 8, kWords25, true},
    {"&AOT", "FHN", kLengths26, 1, 3, kWords26, false},
    {"ABLPST", "AELOPTV", kLengths27, 2, 8, kWords27, false},
    {"BCEPTVW", "ADEKLPRX", kLengths28, 2, 6, kWords28, false},
    {"U", "R", kLengths29, 3, 12, kWords29, false},
    {"C", "A", kLengths30, 4, 4, kWords30, false},
    {"B", "L", kLengths31, 3, 3, kWords31, false},
    {"ACEPRV", "ACEILMNSV", kLengths32, 3, 8, kWords32, false},
    {"ABC", "AOV", kLengths33, 6, 9, kWords33, true},
    {"CDEFPRSV", "ACDEILMNOSTX", kLengths34, 3, 4, kWords34, true},
    {"#BCNU", "ALNOU", kLengths35, 1, 4, kWords35, false},
    {"ABCEHIJLMPQRSTUV", "0ADEHILNORSTUX", kLengths36, 2, 11, kWords36, false},
    {"D", "I", kLengths37, 3, 3, kWords37, false},
    {"#BN", "LOUX", kLengths38, 1, 6, kWords38, false},
    {"C", "./AL\\", kLengths39, 2, 8, kWords39, true},
    {"B", "OUX", kLengths40, 2, 5, kWords40, false},
    {"P", "S", kLengths41, 3, 3, kWords41, false},
    {"C", "M", kLengths42, 3, 3, kWords42, false},
    {"U", "N", kLengths43, 4, 4, kWords43, false},
    {"H", "C", kLengths44, 3, 3, kWords44, false},
    {"HRS", " CITUW", kLengths45, 2, 16, kWords45, false},
    {"G", " DE", kLengths46, 2, 16, kWords46, false},
    {"ACEPRV", "ACEHILMNSV", kLengths47, 1, 8, kWords47, false},
    {"R", "OU", kLengths48, 5, 5, kWords48, false},
    {"R", " ORTU", kLengths49, 2, 19, kWords49, false},
    {"RS", " RTU", kLengths50, 2, 19, kWords50, false},
    {"P", "M", kLengths51, 3, 6, kWords51, false},
    {"P", "O", kLengths52, 6, 15, kWords52, false},
    {"B", "OX", kLengths53, 2, 3, kWords53, false},
    {"DMS", "/ADRST\\", kLengths54, 2, 9, kWords54, false},
    {"BDFLOPRSU", "ABEFHIOPRS", kLengths55, 2, 9, kWords55, false},
    {"#ABCDFHLMOPRSTU", "#/ACDEFHILMNOPRSTUW\\", kLengths56, 1, 11, kWords56, false},
    {"ABCDFLP", " ABIOPRX", kLengths57, 2, 18, kWords57, false},
};

// Goes through the stored index and returns a reference to the shared table entry, so a lookup's
// -1 must be caught first. In set 21, pair 5 has its key 45 at position 10 and its partner 70 at
// position 11.
const ParseString& UsKeywordSetEntry(const UsKeywordSet& set, std::int32_t position) {
  return GlobalConstants::UsKeywords()[set.words[position]];
}

}  // namespace QV
