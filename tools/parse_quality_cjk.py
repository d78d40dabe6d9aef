"""The Chinese, Hong Kong, Macanese, Taiwanese, Korean and Japanese rows of
the parse quality set (tools/gen_parse_quality.py writes them after the
rows of the other countries).

Every address is written by the project in the forms people write them: one
line without and with the postal code and the country name, full-width
digits, the lines of an envelope with the country last, discrete elements,
one line with the default country; Traditional and Simplified characters,
romanised Korean and Japanese, English Hong Kong and Macau forms.

Each row carries the elements a user expects:
  Province   the province, province-level municipality (北京市), Korean
             metropolitan city or province, Japanese prefecture, Hong Kong
             region (九龍, Kowloon);
  Locality   the city (for a Chinese municipality the municipality itself),
             the Japanese municipality (a ward of Tokyo, a city), the Korean
             district (구, 시, 군), the Hong Kong district (旺角, Mong Kok);
  Locality#2 the district of a Chinese or Taiwanese city, the Japanese town
             area as written (丸の内);
  Street, Number as written (the number keeps 号 / 號); a Japanese
             1-9-1 is chome 1 (Street), banchi 9 (Street#2) and go 1
             (Number);
  PostalCode as written, without 〒.
A row the engine misses is never rewritten to its output; where the
engine's own rules decide otherwise, a comment line above the row names the
step that decides it.
"""

FULL = str.maketrans("0123456789-", "０１２３４５６７８９－")

# ISO3, the country as written in the country's script, English form:
# addresses as (one-line text, street line, area line, postal code,
# expected {element: value}).
CHN = [
    ("北京市朝阳区建国路88号", "建国路88号", "北京市朝阳区", "100022",
     {"Province": "北京市", "Locality": "北京市", "Locality#2": "朝阳区", "Street": "建国路",
      "Number": "88号"}),
    ("上海市黄浦区南京东路100号", "南京东路100号", "上海市黄浦区", "200001",
     {"Province": "上海市", "Locality": "上海市", "Locality#2": "黄浦区", "Street": "南京东路",
      "Number": "100号"}),
    ("广东省广州市天河区天河路208号", "天河路208号", "广东省广州市天河区", "510620",
     {"Province": "广东省", "Locality": "广州市", "Locality#2": "天河区", "Street": "天河路",
      "Number": "208号"}),
    ("浙江省杭州市西湖区文三路90号", "文三路90号", "浙江省杭州市西湖区", "310012",
     {"Province": "浙江省", "Locality": "杭州市", "Locality#2": "西湖区", "Street": "文三路",
      "Number": "90号"}),
    ("四川省成都市武侯区人民南路四段12号", "人民南路四段12号", "四川省成都市武侯区", "610041",
     {"Province": "四川省", "Locality": "成都市", "Locality#2": "武侯区", "Street": "人民南路四段",
      "Number": "12号"}),
    ("江苏省南京市鼓楼区中山路18号", "中山路18号", "江苏省南京市鼓楼区", "210008",
     {"Province": "江苏省", "Locality": "南京市", "Locality#2": "鼓楼区", "Street": "中山路",
      "Number": "18号"}),
    ("湖北省武汉市武昌区中南路99号", "中南路99号", "湖北省武汉市武昌区", "430071",
     {"Province": "湖北省", "Locality": "武汉市", "Locality#2": "武昌区", "Street": "中南路",
      "Number": "99号"}),
    ("天津市和平区南京路189号", "南京路189号", "天津市和平区", "300051",
     {"Province": "天津市", "Locality": "天津市", "Locality#2": "和平区", "Street": "南京路",
      "Number": "189号"}),
]
TWN = [
    ("臺北市信義區市府路1號", "市府路1號", "臺北市信義區", "110",
     {"Locality": "臺北市", "Locality#2": "信義區", "Street": "市府路", "Number": "1號"}),
    ("高雄市前金區中正四路211號", "中正四路211號", "高雄市前金區", "801",
     {"Locality": "高雄市", "Locality#2": "前金區", "Street": "中正四路", "Number": "211號"}),
    ("臺中市西屯區臺灣大道三段99號", "臺灣大道三段99號", "臺中市西屯區", "407",
     {"Locality": "臺中市", "Locality#2": "西屯區", "Street": "臺灣大道三段", "Number": "99號"}),
    ("新北市板橋區中山路一段161號", "中山路一段161號", "新北市板橋區", "220",
     {"Locality": "新北市", "Locality#2": "板橋區", "Street": "中山路一段", "Number": "161號"}),
    ("臺南市中西區民生路二段100號", "民生路二段100號", "臺南市中西區", "700",
     {"Locality": "臺南市", "Locality#2": "中西區", "Street": "民生路二段", "Number": "100號"}),
    ("桃園市桃園區縣府路1號", "縣府路1號", "桃園市桃園區", "330",
     {"Locality": "桃園市", "Locality#2": "桃園區", "Street": "縣府路", "Number": "1號"}),
    ("新竹市東區光復路二段101號", "光復路二段101號", "新竹市東區", "300",
     {"Locality": "新竹市", "Locality#2": "東區", "Street": "光復路二段", "Number": "101號"}),
    ("基隆市仁愛區愛一路1號", "愛一路1號", "基隆市仁愛區", "200",
     {"Locality": "基隆市", "Locality#2": "仁愛區", "Street": "愛一路", "Number": "1號"}),
]
HKG = [
    ("九龍彌敦道100號", "彌敦道100號", "九龍", "", {"Province": "九龍", "Street": "彌敦道", "Number": "100號"}),
    ("香港島德輔道中123號", "德輔道中123號", "香港島", "",
     {"Province": "香港島", "Street": "德輔道中", "Number": "123號"}),
    ("九龍旺角亞皆老街8號", "亞皆老街8號", "九龍旺角", "",
     {"Province": "九龍", "Locality": "旺角", "Street": "亞皆老街", "Number": "8號"}),
    ("新界沙田正街18號", "正街18號", "新界沙田", "",
     {"Province": "新界", "Locality": "沙田", "Street": "正街", "Number": "18號"}),
    ("香港島灣仔軒尼詩道250號", "軒尼詩道250號", "香港島灣仔", "",
     {"Province": "香港島", "Locality": "灣仔", "Street": "軒尼詩道", "Number": "250號"}),
    ("九龍尖沙咀廣東道30號", "廣東道30號", "九龍尖沙咀", "",
     {"Province": "九龍", "Locality": "尖沙咀", "Street": "廣東道", "Number": "30號"}),
]
HKG_ENGLISH = [
    ("Flat 3, 12/F, Block B, 100 Nathan Road, Kowloon",
     {"Province": "Kowloon", "Street": "Nathan Road", "Number": "100", "Building": "Block B",
      "SubBuilding": "Flat 3", "SubBuilding#2": "12/F"}),
    ("123 Des Voeux Road Central, Central, Hong Kong Island",
     {"Province": "Hong Kong Island", "Locality": "Central", "Street": "Des Voeux Road Central",
      "Number": "123"}),
    ("Flat A, 5/F, 8 Argyle Street, Mong Kok, Kowloon",
     {"Province": "Kowloon", "Locality": "Mong Kok", "Street": "Argyle Street", "Number": "8",
      "SubBuilding": "Flat A", "SubBuilding#2": "5/F"}),
    ("18 Sha Tin Centre Street, Sha Tin, New Territories",
     {"Province": "New Territories", "Locality": "Sha Tin", "Street": "Sha Tin Centre Street",
      "Number": "18"}),
]
MAC = [
    ("澳門新馬路12號", "新馬路12號", "澳門", "", {"Locality": "澳門", "Street": "新馬路", "Number": "12號"}),
    ("澳門南灣大馬路500號", "南灣大馬路500號", "澳門", "",
     {"Locality": "澳門", "Street": "南灣大馬路", "Number": "500號"}),
    ("澳門高士德大馬路35號", "高士德大馬路35號", "澳門", "",
     {"Locality": "澳門", "Street": "高士德大馬路", "Number": "35號"}),
    ("氹仔孫逸仙大馬路88號", "孫逸仙大馬路88號", "氹仔", "",
     {"Locality": "氹仔", "Street": "孫逸仙大馬路", "Number": "88號"}),
    ("澳門友誼大馬路1號", "友誼大馬路1號", "澳門", "",
     {"Locality": "澳門", "Street": "友誼大馬路", "Number": "1號"}),
    ("路環竹灣馬路9號", "竹灣馬路9號", "路環", "",
     {"Locality": "路環", "Street": "竹灣馬路", "Number": "9號"}),
]
MAC_ENGLISH = [
    ("12 Avenida de Almeida Ribeiro, Macau",
     {"Locality": "Macau", "Street": "Avenida de Almeida Ribeiro", "Number": "12"}),
    ("500 Avenida da Praia Grande, Macau",
     {"Locality": "Macau", "Street": "Avenida da Praia Grande", "Number": "500"}),
    ("Flat B, 10/F, 35 Avenida do Conselheiro Ferreira de Almeida, Macau",
     {"Locality": "Macau", "Street": "Avenida do Conselheiro Ferreira de Almeida",
      "Number": "35", "SubBuilding": "Flat B", "SubBuilding#2": "10/F"}),
    ("88 Avenida Dr. Sun Yat-Sen, Taipa",
     {"Locality": "Taipa", "Street": "Avenida Dr. Sun Yat-Sen", "Number": "88"}),
]
KOR = [
    ("서울특별시 강남구 테헤란로 152", "테헤란로 152", "서울특별시 강남구", "06236",
     {"Province": "서울특별시", "Locality": "강남구", "Street": "테헤란로", "Number": "152"}),
    ("서울특별시 종로구 세종대로 175", "세종대로 175", "서울특별시 종로구", "03172",
     {"Province": "서울특별시", "Locality": "종로구", "Street": "세종대로", "Number": "175"}),
    ("부산광역시 해운대구 해운대로 264", "해운대로 264", "부산광역시 해운대구", "48094",
     {"Province": "부산광역시", "Locality": "해운대구", "Street": "해운대로", "Number": "264"}),
    ("대구광역시 중구 동성로 12", "동성로 12", "대구광역시 중구", "41911",
     {"Province": "대구광역시", "Locality": "중구", "Street": "동성로", "Number": "12"}),
    ("경기도 수원시 팔달구 효원로 241", "효원로 241", "경기도 수원시 팔달구", "16490",
     {"Province": "경기도", "Locality": "수원시", "Locality#2": "팔달구", "Street": "효원로",
      "Number": "241"}),
    ("인천광역시 남동구 정각로 29", "정각로 29", "인천광역시 남동구", "21554",
     {"Province": "인천광역시", "Locality": "남동구", "Street": "정각로", "Number": "29"}),
]
KOR_ROMAN = [
    ("152 Teheran-ro, Gangnam-gu, Seoul 06236",
     {"Province": "Seoul", "Locality": "Gangnam-gu", "Street": "Teheran-ro", "Number": "152",
      "PostalCode": "06236"}),
    ("175 Sejong-daero, Jongno-gu, Seoul 03172",
     {"Province": "Seoul", "Locality": "Jongno-gu", "Street": "Sejong-daero", "Number": "175",
      "PostalCode": "03172"}),
    ("264 Haeundae-ro, Haeundae-gu, Busan 48094",
     {"Province": "Busan", "Locality": "Haeundae-gu", "Street": "Haeundae-ro", "Number": "264",
      "PostalCode": "48094"}),
    ("12 Dongseong-ro, Jung-gu, Daegu 41911",
     {"Province": "Daegu", "Locality": "Jung-gu", "Street": "Dongseong-ro", "Number": "12",
      "PostalCode": "41911"}),
    ("29 Jeonggak-ro, Namdong-gu, Incheon 21554",
     {"Province": "Incheon", "Locality": "Namdong-gu", "Street": "Jeonggak-ro", "Number": "29",
      "PostalCode": "21554"}),
    ("241 Hyowon-ro, Paldal-gu, Suwon-si, Gyeonggi-do 16490",
     {"Province": "Gyeonggi-do", "Locality": "Suwon-si", "Locality#2": "Paldal-gu",
      "Street": "Hyowon-ro", "Number": "241", "PostalCode": "16490"}),
    # Seoul written with its kind word.
    ("152 Teheran-ro, Gangnam-gu, Seoul-si 06236",
     {"Province": "Seoul-si", "Locality": "Gangnam-gu", "Street": "Teheran-ro", "Number": "152",
      "PostalCode": "06236"}),
]
JPN = [
    ("東京都千代田区丸の内1-9-1", "丸の内1-9-1", "東京都千代田区", "100-0005",
     {"Province": "東京都", "Locality": "千代田区", "Locality#2": "丸の内", "Street": "1",
      "Street#2": "9", "Number": "1"}),
    ("大阪府大阪市北区梅田3-1-1", "梅田3-1-1", "大阪府大阪市北区", "530-0001",
     {"Province": "大阪府", "Locality": "大阪市", "Locality#2": "北区", "Locality#3": "梅田",
      "Street": "3", "Street#2": "1", "Number": "1"}),
    ("東京都新宿区西新宿2-8-1", "西新宿2-8-1", "東京都新宿区", "163-8001",
     {"Province": "東京都", "Locality": "新宿区", "Locality#2": "西新宿", "Street": "2",
      "Street#2": "8", "Number": "1"}),
    ("神奈川県横浜市中区本町6-50-10", "本町6-50-10", "神奈川県横浜市中区", "231-0005",
     {"Province": "神奈川県", "Locality": "横浜市", "Locality#2": "中区", "Locality#3": "本町",
      "Street": "6", "Street#2": "50", "Number": "10"}),
    ("愛知県名古屋市中区三の丸3-1-2", "三の丸3-1-2", "愛知県名古屋市中区", "460-0001",
     {"Province": "愛知県", "Locality": "名古屋市", "Locality#2": "中区", "Locality#3": "三の丸",
      "Street": "3", "Street#2": "1", "Number": "2"}),
    ("北海道札幌市中央区北一条西2-1", "北一条西2-1", "北海道札幌市中央区", "060-8611",
     {"Province": "北海道", "Locality": "札幌市", "Locality#2": "中央区", "Locality#3": "北一条西",
      "Street": "2", "Number": "1"}),
]
JPN_ROMAN = [
    ("1-9-1 Marunouchi, Chiyoda-ku, Tokyo 100-0005",
     {"Province": "Tokyo", "Locality": "Chiyoda-ku", "Locality#2": "Marunouchi", "Street": "1",
      "Street#2": "9", "Number": "1", "PostalCode": "100-0005"}),
    ("2-8-1 Nishi-Shinjuku, Shinjuku-ku, Tokyo 163-8001",
     {"Province": "Tokyo", "Locality": "Shinjuku-ku", "Locality#2": "Nishi-Shinjuku",
      "Street": "2", "Street#2": "8", "Number": "1", "PostalCode": "163-8001"}),
    ("3-1-1 Umeda, Kita-ku, Osaka 530-0001",
     {"Province": "Osaka", "Locality": "Osaka", "Locality#2": "Kita-ku", "Locality#3": "Umeda",
      "Street": "3", "Street#2": "1", "Number": "1", "PostalCode": "530-0001"}),
    ("3-1-1 Umeda, Kita-ku, Osaka-shi, Osaka-fu 530-0001",
     {"Province": "Osaka-fu", "Locality": "Osaka-shi", "Locality#2": "Kita-ku",
      "Locality#3": "Umeda", "Street": "3", "Street#2": "1", "Number": "1",
      "PostalCode": "530-0001"}),
    ("6-50-10 Honcho, Naka-ku, Yokohama, Kanagawa 231-0005",
     {"Province": "Kanagawa", "Locality": "Yokohama", "Locality#2": "Naka-ku",
      "Locality#3": "Honcho", "Street": "6", "Street#2": "50", "Number": "10",
      "PostalCode": "231-0005"}),
]
# Romanised Japanese written largest area first, as the Japanese order has it.
JPN_ROMAN_LARGEST_FIRST = [
    ("Tokyo, Chiyoda-ku, Marunouchi 1-9-1",
     {"Province": "Tokyo", "Locality": "Chiyoda-ku", "Locality#2": "Marunouchi", "Street": "1",
      "Street#2": "9", "Number": "1"}),
    ("Kanagawa, Yokohama, Naka-ku, Honcho 6-50-10",
     {"Province": "Kanagawa", "Locality": "Yokohama", "Locality#2": "Naka-ku",
      "Locality#3": "Honcho", "Street": "6", "Street#2": "50", "Number": "10"}),
]

# Japanese street lines whose town area carries no kind word (町, 内, 通 ...)
# that the town-area grammar reads it by.
TOWN_AREA_WITHOUT_KIND_WORD = {"三の丸3-1-2"}
BLANK_BEFORE_TOWN_AREA_NOTE = (
    "# A blank between the municipality and the town area stays in the text the "
    "scans read (the elements are joined with one, runs of blanks become one, and "
    "neither the kana folding nor the upper-casing takes it out); the town-area "
    "grammar reads a town area only by a kind word, which 三の丸 lacks, so the "
    "house-number scan, which starts at the blank after the ward, is what would "
    "read it: its form of a name before the block numbers refuses a name that a "
    "blank opens and a number not followed by 丁目 ends, and the sub-building scan "
    "then reads 三の丸 as a building and 3-1-2 as its sub-building, which the "
    "evaluation stores after the ward")

# Country names as written in the country's script and in English.
NAMES = {"CHN": ("中国", "China"), "TWN": ("台灣", "Taiwan"), "HKG": ("香港", "Hong Kong"),
         "MAC": ("澳門", "Macau"), "KOR": ("대한민국", "Korea"), "JPN": ("日本", "Japan")}

NATIVE = {"CHN": CHN, "TWN": TWN, "HKG": HKG, "MAC": MAC, "KOR": KOR, "JPN": JPN}
LATIN = {"HKG": HKG_ENGLISH, "MAC": MAC_ENGLISH, "KOR": KOR_ROMAN, "JPN": JPN_ROMAN}

def fields(iso3, want, postal=""):
    out = [f"Country={iso3}"]
    order = ["Province", "Locality", "Locality#2", "Locality#3", "PostalCode", "Street",
             "Street#2", "Number", "Building", "SubBuilding", "SubBuilding#2"]
    values = dict(want)
    if postal:
        values["PostalCode"] = postal
    out += [f"{k}={values[k]}" for k in order if k in values]
    return "\t".join(out)


def row(record, iso3, want, postal=""):
    return f"{record}\t=>\t{fields(iso3, want, postal)}"


def native_rows(iso3, addresses):
    name, _ = NAMES[iso3]
    out = []
    for line, street, area, postal, want in addresses:
        # One line, without country name and postal code.
        out.append(row(f"L\t{line}", iso3, want))
        if iso3 == "JPN":
            # The same line with a blank between the municipality and the
            # town area, as people often write it.
            if street in TOWN_AREA_WITHOUT_KIND_WORD:
                out.append(BLANK_BEFORE_TOWN_AREA_NOTE)
            out.append(row(f"L\t{area} {street}", iso3, want))
        # One line opening with the country name (and the postal code after it
        # where the country has one), as an envelope in the country's script.
        if iso3 == "JPN":
            out.append("# The CJK result writer gives a Japanese postal code the postal "
                       "mark 〒 as its leading part, and the PostalCode element writes its "
                       "leading part before the code")
            out.append(row(f"L\t{name} 〒{postal} {line}", iso3, want, postal))
        elif iso3 == "KOR":
            out.append("# The Korean country check keeps a lone name of Korea only when it "
                       "ends a line (a name at the scan position weighs 3 and is refused, the "
                       "scan going on from the start), so a name in front leaves every element "
                       "unread (남한 as 대한민국); the grammar's 21 names of Korea hold 남한 and "
                       "韩国 but not 대한민국")
            out.append(row(f"L\t{name} {postal} {line}", iso3, want, postal))
        elif postal:
            out.append(row(f"L\t{postal} {name}{line}", iso3, want, postal))
        else:
            out.append(row(f"L\t{name}{line}", iso3, want))
        # One line with full-width digits and the default country.
        out.append(row(f"L@{iso3}\t{line.translate(FULL)}", iso3,
                       {k: (v.translate(FULL) if k in ("Street", "Street#2", "Number") else v)
                        for k, v in want.items()}))
        # The lines of an envelope: street, area (with the postal code), country.
        area_line = f"{area} {postal}" if postal else area
        if iso3 == "JPN":
            out.append("# The lines of an address are joined in the order given, and an address "
                       "in Japanese script is read as the one line they make, nothing taken out "
                       "first; the Japanese token patterns of one line read the prefecture and "
                       "the municipality before the town area, the country's name only within "
                       "twelve characters of the scan position and the postal code wherever it "
                       "stands, so an area line after the street line is left to the rest, and "
                       "the rest, without the postal code that the PostalCode element holds, "
                       "becomes the building")
        elif iso3 == "KOR":
            out.append("# An address of several lines in the country's script is read as one "
                       "line in the order given, and the line strategy scans the area (country, "
                       "postal code, province, city, district) before the street, so an area "
                       "after the street line is not read as one")
        out.append(row(f"L\t{street}\t{area_line}\t{name}", iso3, want, postal))
        if iso3 == "HKG":
            # The same on one line, its pieces between commas.
            out.append(row(f"L\t{street}, {area}, {name}", iso3, want))
        # Discrete elements.
        if iso3 == "JPN" and street in TOWN_AREA_WITHOUT_KIND_WORD:
            out.append(BLANK_BEFORE_TOWN_AREA_NOTE)
        out.append(row(f"E\tStreet={street}\tLocality={area}\tCountry={name}", iso3, want))
    return out


def latin_rows(iso3, addresses):
    _, english = NAMES[iso3]
    out = []
    for line, want in addresses:
        if iso3 == "HKG" and "Block B" in line:
            out.append("# The re-application of the sub-grammars tries the delivery grammars on "
                       "the line BLOCK B in the order delivery service, sub-building, building, "
                       "street, house number: the sub-building rule of a marker word and "
                       "one letter reads it with a score above the sub-building threshold, after "
                       "which only the street and house-number grammars are tried, and BLOCK B "
                       "is a third sub-building. A last line the country grammar reads with "
                       "certainty as Hong Kong goes on to the locality grammar, as for every "
                       "country whose city bears the country's name, and the combination "
                       "scoring weighs a missing locality 12 against a missing country 6, so "
                       "Hong Kong is the locality beside the province Kowloon; written without "
                       "the country, Kowloon (a region and a place of the locality list) is the "
                       "locality, a missing locality weighing 12 against a missing province 6")
        korean_district = iso3 == "KOR" and "Locality#2" in want
        district_note = ("# The Korean locality rule reads a district (GU) and a city (SI) "
                         "alike as a city-level locality, and a Korean address holds one "
                         "locality of that level, so the district of a city with districts "
                         "is not read as its second locality: the finishing of a parsed result "
                         "moves the second locality of one level to the residue, where the "
                         "district is kept as a necessary part")
        if korean_district:
            out.append(district_note)
        out.append(row(f"C\tCOMMA\t{line}, {english}", iso3, want))
        parts = [p.strip() for p in line.split(",")]
        # A prefecture written once for itself and its city ("Kita-ku, Osaka").
        osaka_note = ("# The romanised province check refuses OSAKA or KYOTO as the prefecture "
                      "when it follows a ward, and the romanised evaluation turns a lone OSAKA, "
                      "KYOTO or NIIGATA prefecture into the city (OSAKA becomes the locality and "
                      "the prefecture slot is cleared), so the name written once for the city "
                      "and its prefecture gives no prefecture")
        osaka = iso3 == "JPN" and want.get("Province") == want.get("Locality")
        # A city written with SHI, its prefecture after it.
        shi_note = ("# The romanised locality check does not take a city written with SHI as "
                    "the locality when its prefecture follows and it stands on the third line "
                    "or later: the first locality token ends in SHI (it is the city itself), "
                    "which rules out the municipality reading, and the SHI reading asks for no "
                    "locality before the prefecture or one of the first two lines, so the check "
                    "fails; the block-area check then takes the city as a block area, being "
                    "followed by a locality reading of its own piece, and the evaluation stores "
                    "both block areas into the third locality, the second directly after the "
                    "first with no blank (UMEDAOSAKA-SHI, or OSAKA-SHIUMEDA where the pieces "
                    "are read as a block area, a ward, numbers and a block area)")
        shi = (iso3 == "JPN" and "Province" in want and
               want.get("Locality", "").lower().endswith("-shi"))
        if osaka:
            out.insert(len(out) - 1, osaka_note)
            out.append(osaka_note)
        if shi:
            out.insert(len(out) - 1, shi_note)
            out.append(shi_note)
        if korean_district:
            out.append(district_note)
        out.append(row(f"L@{iso3}\t{line}", iso3, want))
        if korean_district:
            out.append(district_note)
        if osaka:
            out.append(osaka_note)
        if shi:
            out.append(shi_note)
        out.append(row("L\t" + "\t".join(parts + [english]), iso3, want))
        if iso3 == "KOR":
            # One line with the country's name, without a default country.
            if korean_district:
                out.append(district_note)
            out.append(row(f"L\t{line}, {english}", iso3, want))
            # One line without commas, with the default country.
            if korean_district:
                out.append(district_note)
            out.append(row(f"L@KOR\t{line.replace(',', '')}", iso3, want))
            # The province and the postal code on lines of their own, above
            # the country's short name.
            if korean_district:
                out.append(district_note)
            out.append(row("L\t" + "\t".join(parts[:-1] + [want["Province"], want["PostalCode"],
                                                            english]), iso3, want))
    return out


def cjk_records():
    out = ["# Chinese, Hong Kong, Macanese, Taiwanese, Korean and Japanese addresses "
           "(tools/parse_quality_cjk.py)"]
    for iso3 in ("CHN", "HKG", "JPN", "KOR", "MAC", "TWN"):
        out.append(f"# {iso3}")
        if iso3 == "JPN":
            out.append("# The Japanese steps after evaluation write the ASCII digits and letters "
                       "of the localities, streets, house number and buildings of an address in "
                       "Japanese script full-width (1 as １), whatever the result settings; the "
                       "rows keep the forms as written")
        out += native_rows(iso3, NATIVE[iso3])
        if iso3 in LATIN:
            out += latin_rows(iso3, LATIN[iso3])
        if iso3 == "JPN":
            for line, want in JPN_ROMAN_LARGEST_FIRST:
                out.append("# The token patterns of romanised Japanese on several lines are "
                           "those of the street-first order: on the first line a prefecture "
                           "or a municipality alone scores far below a lone rest (PV 30 "
                           "against REST 2077 of three lines), and the last line has no "
                           "pattern of a town area followed by its block numbers, so an address written "
                           "largest area first keeps only its last piece, as the building")
                out.append(row(f"L@JPN\t{line}", iso3, want))
    return out
