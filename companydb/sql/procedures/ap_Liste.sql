-- @params: @METIN TEXT, @MARKA TEXT, @CARIKOD TEXT, @ANAGRUP TEXT, @ALTGRUP1 TEXT, @ALTGRUP2 TEXT, @ARACMARKA TEXT, @ARACMODEL TEXT, @MUADIL TEXT, @TAMAMLAYICI TEXT, @STOKDURUM TEXT, @KMP BIT, @YENI BIT, @ISPLASIYER BIT
-- @variants: ap_Liste, ap_ListeNew
-- The catalogue search in its two views: ap_Liste (the list) and ap_ListeNew (the catalogue: the same
-- rows with the product's picture, STOK_IMG, under its own cap). One body; a line that ends in
-- "-- @only NAME" belongs to that procedure alone.
--
-- Every criterion given narrows the list; prices, discounts and stock states are the customer's. The
-- text is folded and stripped of spaces, dots and dashes, then found as a fragment of the stock code,
-- manufacturer code, OEM numbers or name (the trigram index; shorter texts: the start of the stock
-- code). TAMAMLAYICI comes as " ('A','B')" and is read as a list of codes, never run as SQL.
--
-- Which products: the first ARAMA_SINIR (KATALOG_SINIR) that meet every criterion, in the order of the
-- leading criterion (@SUREC: text, short text, complementary list, equivalence group, supplier,
-- vehicle, sub categories, main category, campaign, new product; otherwise sub category and id),
-- shown by stock code. How they are found is chosen per call (@SURUCU, @YOL). One criterion reads its
-- own index. With several, each is counted through its index up to @AZ: when one has fewer
-- candidates, they are all looked at (the leading criterion's in their order as they come; another's
-- matches put in the leading order afterwards); a text found in few products gives those; otherwise
-- the candidates come in the leading order (ordered by id: from the supplier's, a sub category's,
-- the new products' index before the text's) and the first matches are taken as they come. The
-- other criteria are checked on each candidate's row (the text on its search text, the stock state
-- on the kept DEPO_DURUMU).
SET @Q = replace(replace(replace(replace(trfold(trim(ifnull(@METIN, ''))), 'ı', 'i'), ' ', ''), '.', ''), '-', '');
SET @FTS = (CASE WHEN length(@Q) >= 3 THEN '"' || replace(@Q, '"', '""') || '"' ELSE '' END);
-- Search-word corrections (tb_robot: a correct word and its wrong spellings, one text): a typed
-- word that is one of a dictionary row's words (compared without the Turkish letters, as the
-- editor stores them) stands for every word of the row, so that a wrong spelling finds what the
-- correct word finds. @ROBOTLAR holds the texts searched besides @Q (folded as @Q), at most twenty;
-- the index is read for them alike (the phrases joined with OR).
SET @ROBOTLAR = (CASE WHEN @FTS = '' THEN '[]' ELSE (
  WITH RECURSIVE
  yazilan(kalan, w) AS (
    SELECT trim(ifnull(@METIN, '')) || ' ', NULL
    UNION ALL
    SELECT ltrim(substr(kalan, instr(kalan, ' ') + 1)), substr(kalan, 1, instr(kalan, ' ') - 1) FROM yazilan WHERE kalan <> ''
  ),
  sozluk(id, kalan, w) AS (
    SELECT inckeyno, trim(ifnull(y_kelime, '')) || ' ', d_kelime FROM tb_robot
    UNION ALL
    SELECT id, ltrim(substr(kalan, instr(kalan, ' ') + 1)), substr(kalan, 1, instr(kalan, ' ') - 1) FROM sozluk WHERE kalan <> ''
  ),
  katlanmis(id, q) AS (
    SELECT DISTINCT id, replace(replace(replace(replace(trfold(trim(w)), 'ı', 'i'), ' ', ''), '.', ''), '-', '')
    FROM sozluk WHERE trim(ifnull(w, '')) <> ''
  ),
  sozcuk(id, q, r) AS (
    SELECT id, q, replace(replace(replace(replace(replace(q, 'ş', 's'), 'ğ', 'g'), 'ç', 'c'), 'ö', 'o'), 'ü', 'u')
    FROM katlanmis
  ),
  kelime(q, r) AS (
    SELECT q, replace(replace(replace(replace(replace(q, 'ş', 's'), 'ğ', 'g'), 'ç', 'c'), 'ö', 'o'), 'ü', 'u')
    FROM (SELECT DISTINCT replace(replace(replace(replace(trfold(w), 'ı', 'i'), ' ', ''), '.', ''), '-', '') AS q
          FROM yazilan WHERE ifnull(w, '') <> '')
    WHERE length(q) >= 3
  ),
  yerine(metin) AS (
    SELECT DISTINCT replace(@Q, k.q, d2.q)
    FROM kelime k JOIN sozcuk d ON d.r = k.r JOIN sozcuk d2 ON d2.id = d.id
    WHERE d2.q <> k.q AND instr(@Q, k.q) > 0
  )
  SELECT json_group_array(metin) FROM (SELECT metin FROM yerine WHERE metin <> @Q AND length(metin) >= 3 LIMIT 20)
) END);
SET @FTS = (CASE WHEN json_array_length(@ROBOTLAR) = 0 THEN @FTS
                 ELSE @FTS || ' OR ' || (SELECT group_concat('"' || replace(value, '"', '""') || '"', ' OR ')
                                          FROM json_each(@ROBOTLAR)) END);
SET @M = trim(ifnull(@MARKA, ''));
SET @ANA = rtrim(trim(ifnull(@ANAGRUP, '')), '%');
SET @ALT1 = trim(ifnull(@ALTGRUP1, ''));
SET @ALT2 = trim(ifnull(@ALTGRUP2, ''));
SET @AM = trim(ifnull(@ARACMARKA, ''));
SET @AMOD = trim(ifnull(@ARACMODEL, ''));
SET @MU = (CASE WHEN trim(ifnull(@MUADIL, '')) = '' THEN 0
                WHEN trim(@MUADIL) GLOB '[1-9]*' AND NOT trim(@MUADIL) GLOB '*[^0-9]*' THEN CAST(trim(@MUADIL) AS INTEGER)
                ELSE -1 END);
SET @T = trim(ifnull(@TAMAMLAYICI, ''));
SET @T = (CASE WHEN substr(@T, 1, 1) = '(' AND substr(@T, -1) = ')' THEN trim(substr(@T, 2, length(@T) - 2)) ELSE @T END);
SET @T = replace(@T, ''', ''', ''',''');
SET @TD = (CASE WHEN length(@T) >= 2 AND substr(@T, 1, 1) = '''' AND substr(@T, -1) = '''' THEN ''',''' ELSE ',' END);
SET @TI = (CASE WHEN @TD = ',' THEN @T ELSE substr(@T, 2, length(@T) - 2) END);
SET @DURUM = (CASE upper(trim(ifnull(@STOKDURUM, '')))
                WHEN '' THEN '' WHEN 'S1' THEN '1VAR' WHEN 'S2' THEN '2KRT' WHEN 'S3' THEN '3YOL' WHEN 'S4' THEN '4SU'
                WHEN 'S5' THEN '5YOK' WHEN 'S6' THEN '3ARA' WHEN 'S7' THEN '3MAL'
                WHEN '1VAR' THEN '1VAR' WHEN '2KRT' THEN '2KRT' WHEN '3YOL' THEN '3YOL' WHEN '4SU' THEN '4SU'
                WHEN '5YOK' THEN '5YOK' WHEN '3ARA' THEN '3ARA' WHEN '3MAL' THEN '3MAL' ELSE '-' END);
SET @KM = ifnull(@KMP, 0);
SET @YN = ifnull(@YENI, 0);
SET @PLS = ifnull(@ISPLASIYER, 0);
SET @CARI = ifnull((SELECT cari_kod FROM TB_CARISABIT WHERE cari_kod = @CARIKOD), '');
SET @BUGUN = date(getdate());
SET @BUYIL = strftime('%Y', getdate()) || '-01-01';
SET @GECENYIL = (CAST(strftime('%Y', getdate()) AS INTEGER) - 1) || '-01-01';
SET @SINIR = ifnull((SELECT ARAMA_SINIR FROM tb_ayarlar ORDER BY AYAR_ID LIMIT 1), 200); -- @only ap_Liste
SET @SINIR = ifnull((SELECT KATALOG_SINIR FROM tb_ayarlar ORDER BY AYAR_ID LIMIT 1), 100); -- @only ap_ListeNew
SET @SUREC = (CASE WHEN @FTS <> '' THEN 1 WHEN @Q <> '' THEN 2 WHEN @T <> '' THEN 3 WHEN @MU <> 0 THEN 4
                   WHEN @M <> '' THEN 5 WHEN @AM <> '' THEN 6 WHEN @ALT1 <> '' THEN 7 WHEN @ALT2 <> '' THEN 8
                   WHEN @ANA <> '' THEN 9 WHEN @KM <> 0 THEN 10 WHEN @YN <> 0 THEN 11 ELSE 12 END);
-- The ways to the candidates: the criteria above by their numbers, 13 the stock state, 12 every
-- product, 14 the few products of a text read from its index beforehand.
SET @KAYNAK = (@FTS <> '') + (@SUREC = 2) + (@T <> '') + (@MU <> 0) + (@M <> '') + (@AM <> '') + (@ALT1 <> '')
              + (@ALT2 <> '') + (@ANA <> '') + (@KM <> 0) + (@YN <> 0) + (@DURUM <> '');
SET @SURUCU = (CASE WHEN @SUREC < 12 THEN @SUREC WHEN @DURUM <> '' THEN 13 ELSE 12 END);
SET @YOL = 1;
SET @METINLER = '[]';
IF @KAYNAK > 1 THEN
  -- Each criterion's candidates counted through its index, up to @AZ: fewer than that is few (the
  -- threshold can be set in sys_bilgi as arama_esigi; tests lower it to take every way on a small
  -- catalogue).
  SET @AZ = ifnull((SELECT CAST(deger AS INTEGER) FROM sys_bilgi WHERE anahtar = 'arama_esigi'), 3000);
  SET @N2 = (CASE WHEN @SUREC = 2 THEN (SELECT count(*) FROM (SELECT 1 FROM TB_STOKSABIT
             WHERE ARAMA_KOD >= @Q AND ARAMA_KOD < @Q || char(1114111) LIMIT @AZ)) END);
  SET @N3 = (CASE WHEN @T <> '' THEN (length(@TI) - length(replace(@TI, @TD, ''))) / length(@TD) + 1 END);
  SET @N4 = (CASE WHEN @MU <> 0 THEN (SELECT count(*) FROM (SELECT 1 FROM TB_STOKSABIT
             WHERE MUADILID > 0 AND MUADILID = @MU LIMIT @AZ)) END);
  SET @N5 = (CASE WHEN @M <> '' THEN (SELECT count(*) FROM (SELECT 1 FROM TB_STOKSABIT WHERE MARKA = @M LIMIT @AZ)) END);
  SET @N6 = (CASE WHEN @AM <> '' THEN (SELECT count(*) FROM (SELECT 1 FROM TB_ARAC a JOIN TB_STOKARAC sa ON sa.ARAC_ID = a.ARAC_ID
             WHERE a.MARKA = @AM AND (@AMOD = '' OR a.MODEL = @AMOD) LIMIT @AZ)) END);
  SET @N7 = (CASE WHEN @ALT1 <> '' THEN (SELECT count(*) FROM (SELECT 1 FROM TB_STOKSABIT WHERE KOD_1 = @ALT1 LIMIT @AZ)) END);
  SET @N8 = (CASE WHEN @ALT2 <> '' THEN (SELECT count(*) FROM (SELECT 1 FROM TB_STOKSABIT
             WHERE KOD_2 = @ALT2 AND KOD_2 <> '' LIMIT @AZ)) END);
  SET @N9 = (CASE WHEN @ANA <> '' THEN (SELECT count(*) FROM (SELECT 1 FROM TB_STOKSABIT
             WHERE GRUP_KODU >= @ANA AND GRUP_KODU < @ANA || char(1114111) LIMIT @AZ)) END);
  SET @N10 = (CASE WHEN @KM <> 0 THEN (SELECT count(*) FROM (SELECT 1 FROM TB_KAMPANYA
              WHERE BITIS >= @BUGUN AND BASLANGIC <= @BUGUN LIMIT @AZ)) END);
  SET @N11 = (CASE WHEN @YN <> 0 THEN (SELECT count(*) FROM (SELECT 1 FROM TB_STOKSABIT WHERE YENI = 'E' LIMIT @AZ)) END);
  SET @N13 = (CASE WHEN @DURUM <> '' THEN (SELECT count(*) FROM (SELECT 1 FROM TB_STOKSABIT
              WHERE DEPO_DURUMU = @DURUM LIMIT @AZ)) END);
  -- Ways that give candidates in the leading order: the leading criterion's and, when that order is
  -- the product's id, those whose index keeps the ids of one value in order.
  SET @SIRALI = (CASE WHEN @SUREC IN (1, 4, 5, 7, 8, 11) THEN ',1,4,5,7,8,11,' ELSE ',' || @SUREC || ',' END);
  SET @NSUREC = (SELECT column2 FROM (VALUES (2, @N2), (3, @N3), (4, @N4), (5, @N5), (6, @N6), (7, @N7), (8, @N8),
                                             (9, @N9), (10, @N10), (11, @N11)) WHERE column1 = @SUREC);
  SET @ENAZ = (SELECT column1 FROM (VALUES (2, @N2), (3, @N3), (4, @N4), (5, @N5), (6, @N6), (7, @N7), (8, @N8),
                                           (9, @N9), (10, @N10), (11, @N11), (13, @N13))
               WHERE column2 IS NOT NULL
               ORDER BY column2, instr(@SIRALI, ',' || column1 || ',') = 0, column1 LIMIT 1);
  SET @NENAZ = (SELECT column2 FROM (VALUES (2, @N2), (3, @N3), (4, @N4), (5, @N5), (6, @N6), (7, @N7), (8, @N8),
                                            (9, @N9), (10, @N10), (11, @N11), (13, @N13)) WHERE column1 = @ENAZ);
  IF @NSUREC < @AZ THEN
    -- the leading criterion has few candidates: in their order as they come
    SET @SURUCU = @SUREC;
  ELSE IF @NENAZ < @AZ THEN
    -- another has few: every match of it (none when it has none), put in order when it keeps none
    SET @SURUCU = @ENAZ;
    SET @YOL = (CASE WHEN instr(@SIRALI, ',' || @ENAZ || ',') > 0 THEN 1 ELSE 2 END);
  ELSE IF @FTS <> '' THEN
    -- A text found in few products (a part number) gives those, read from its index once, here (up
    -- to a sixth of @AZ: the text's candidates cost the most). Otherwise, ordered by id, the first
    -- matches come from the supplier's products (kept together), else a sub category's, the new
    -- products, the second sub category's, and from the text's index last: a word of the names
    -- often has none of a supplier or category.
    SET @METINLER = (SELECT json_group_array(rowid) FROM (SELECT rowid FROM TB_STOKARA WHERE TB_STOKARA MATCH @FTS
                                                           LIMIT @AZ / 6));
    SET @SURUCU = (CASE WHEN json_array_length(@METINLER) < @AZ / 6 THEN 14 WHEN @M <> '' THEN 5
                        WHEN @ALT1 <> '' THEN 7 WHEN @YN <> 0 THEN 11 WHEN @ALT2 <> '' THEN 8 ELSE 1 END);
  ELSE IF @SUREC IN (4, 5, 7, 8, 11) THEN
    -- every criterion has many candidates: ordered by id, taken from them in the same preference
    SET @SURUCU = (CASE WHEN @M <> '' THEN 5 WHEN @ALT1 <> '' THEN 7 WHEN @YN <> 0 THEN 11 WHEN @ALT2 <> '' THEN 8
                        ELSE @SUREC END);
  END IF;
END IF;
-- What each candidate is checked for: every criterion given but the one whose index gave it (a flag
-- set passes that check, so that a candidate costs no comparison it cannot fail).
SET @G_WEB = (@PLS <> 0);
SET @G_DURUM = (@DURUM = '' OR @SURUCU = 13);
SET @G_M = (@M = '' OR @SURUCU = 5);
SET @G_ANA = (@ANA = '' OR @SURUCU = 9);
SET @G_ALT1 = (@ALT1 = '' OR @SURUCU = 7);
SET @G_ALT2 = (@ALT2 = '' OR @SURUCU = 8);
SET @G_MU = (@MU = 0 OR @SURUCU = 4);
SET @G_YN = (@YN = 0 OR @SURUCU = 11);
SET @G_METIN = (@FTS = '' OR @SURUCU IN (1, 14));
SET @G_KISA = (@SUREC <> 2 OR @SURUCU = 2);
SET @G_T = (@T = '' OR @SURUCU = 3);
SET @G_KM = (@KM = 0 OR @SURUCU = 10);
SET @G_AM = (@AM = '' OR @SURUCU = 6);
-- The products of the list, then their rows priced for the customer: two statements, so that the
-- pricing joins start from a handful of ids (the engine plans them for so many rows) whatever
-- the way to the candidates was.
SET @ADAY = WITH RECURSIVE
tam(kod, kalan) AS (
  SELECT NULL, @TI || @TD WHERE @T <> ''
  UNION ALL
  SELECT trim(replace(substr(kalan, 1, instr(kalan, @TD) - 1), '''''', '''')),
         substr(kalan, instr(kalan, @TD) + length(@TD))
  FROM tam WHERE kalan <> ''
),
-- The candidates of the way chosen, in its index's order (the engine joins the product row to each
-- of these branches on its own).
kaynak(id) AS NOT MATERIALIZED (
  SELECT rowid FROM TB_STOKARA WHERE @SURUCU = 1 AND TB_STOKARA MATCH @FTS
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SURUCU = 2 AND ARAMA_KOD >= @Q AND ARAMA_KOD < @Q || char(1114111)
  UNION ALL
  SELECT s.STOK_ID FROM tam JOIN TB_STOKSABIT s ON s.STOK_KODU = tam.kod WHERE @SURUCU = 3 AND @SUREC = 3 AND tam.kod <> ''
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SURUCU = 4 AND MUADILID > 0 AND MUADILID = @MU
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SURUCU = 5 AND MARKA = @M
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SURUCU = 7 AND KOD_1 = @ALT1
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SURUCU = 8 AND KOD_2 = @ALT2 AND KOD_2 <> ''
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SURUCU = 9 AND GRUP_KODU >= @ANA AND GRUP_KODU < @ANA || char(1114111)
  UNION ALL
  SELECT STOK_ID FROM TB_KAMPANYA WHERE @SURUCU = 10 AND BITIS >= @BUGUN AND BASLANGIC <= @BUGUN
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SURUCU = 11 AND YENI = 'E'
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT INDEXED BY IX_STOKSABIT_DURUM WHERE @SURUCU = 13 AND DEPO_DURUMU = @DURUM
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT INDEXED BY IX_STOKSABIT_ALT WHERE @SURUCU = 12
),
-- Ways whose candidates repeat (a product of two models, a code listed twice), each taken once at
-- its first place, and the text's products read beforehand: the engine does not join the product
-- row into these branches, each candidate is looked up.
tekil(id) AS NOT MATERIALIZED (
  SELECT DISTINCT sa.STOK_ID FROM TB_ARAC a JOIN TB_STOKARAC sa ON sa.ARAC_ID = a.ARAC_ID
  WHERE @SURUCU = 6 AND a.MARKA = @AM AND (@AMOD = '' OR a.MODEL = @AMOD)
  UNION ALL
  SELECT DISTINCT s.STOK_ID FROM tam JOIN TB_STOKSABIT s ON s.STOK_KODU = tam.kod
  WHERE @SURUCU = 3 AND @SUREC <> 3 AND tam.kod <> ''
  UNION ALL
  SELECT value FROM json_each(@METINLER) WHERE @SURUCU = 14
),
-- The candidates that meet every criterion, in the way's order.
uygun(id) AS NOT MATERIALIZED (
  SELECT d.id FROM kaynak d CROSS JOIN TB_STOKSABIT s ON s.STOK_ID = d.id
  -- the campaign first: its small table rules most candidates out before their row is read
  WHERE (@G_KM OR EXISTS (SELECT 1 FROM TB_KAMPANYA k
                          WHERE k.STOK_ID = d.id AND k.BASLANGIC <= @BUGUN AND k.BITIS >= @BUGUN))
  AND (@G_WEB OR s.WEB_GOSTER = 'E')
  AND (@G_DURUM OR s.DEPO_DURUMU = @DURUM)
  AND (@G_M OR s.MARKA = @M)
  AND (@G_ANA OR (s.GRUP_KODU >= @ANA AND s.GRUP_KODU < @ANA || char(1114111)))
  AND (@G_ALT1 OR s.KOD_1 = @ALT1)
  AND (@G_ALT2 OR s.KOD_2 = @ALT2)
  AND (@G_MU OR s.MUADILID = @MU)
  AND (@G_YN OR s.YENI = 'E')
  AND (@G_METIN OR contains(s.ARAMA_METIN, @Q)
       OR EXISTS (SELECT 1 FROM json_each(@ROBOTLAR) r WHERE contains(s.ARAMA_METIN, r.value)))
  AND (@G_KISA OR (s.ARAMA_KOD >= @Q AND s.ARAMA_KOD < @Q || char(1114111)))
  AND (@G_T OR s.STOK_KODU IN (SELECT kod FROM tam WHERE kod <> ''))
  AND (@G_AM OR EXISTS (SELECT 1 FROM TB_STOKARAC sa JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID
                        WHERE sa.STOK_ID = s.STOK_ID AND a.MARKA = @AM AND (@AMOD = '' OR a.MODEL = @AMOD)))
  UNION ALL
  SELECT d.id FROM tekil d
  WHERE (@G_KM OR EXISTS (SELECT 1 FROM TB_KAMPANYA k
                          WHERE k.STOK_ID = d.id AND k.BASLANGIC <= @BUGUN AND k.BITIS >= @BUGUN))
  AND EXISTS (
    SELECT 1 FROM TB_STOKSABIT s
    WHERE s.STOK_ID = d.id
    AND (@G_WEB OR s.WEB_GOSTER = 'E')
    AND (@G_DURUM OR s.DEPO_DURUMU = @DURUM)
    AND (@G_M OR s.MARKA = @M)
    AND (@G_ANA OR (s.GRUP_KODU >= @ANA AND s.GRUP_KODU < @ANA || char(1114111)))
    AND (@G_ALT1 OR s.KOD_1 = @ALT1)
    AND (@G_ALT2 OR s.KOD_2 = @ALT2)
    AND (@G_MU OR s.MUADILID = @MU)
    AND (@G_YN OR s.YENI = 'E')
    AND (@G_METIN OR contains(s.ARAMA_METIN, @Q)
       OR EXISTS (SELECT 1 FROM json_each(@ROBOTLAR) r WHERE contains(s.ARAMA_METIN, r.value)))
    AND (@G_KISA OR (s.ARAMA_KOD >= @Q AND s.ARAMA_KOD < @Q || char(1114111)))
    AND (@G_T OR s.STOK_KODU IN (SELECT kod FROM tam WHERE kod <> ''))
    AND (@G_AM OR EXISTS (SELECT 1 FROM TB_STOKARAC sa JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID
                          WHERE sa.STOK_ID = s.STOK_ID AND a.MARKA = @AM AND (@AMOD = '' OR a.MODEL = @AMOD))))
),
aday(id) AS (
  SELECT id FROM (SELECT id FROM uygun WHERE @YOL = 1 LIMIT @SINIR)
  UNION ALL
  SELECT id FROM (
    SELECT u.id FROM uygun u
    WHERE @YOL = 2
    ORDER BY (CASE @SUREC WHEN 2 THEN (SELECT ARAMA_KOD FROM TB_STOKSABIT WHERE STOK_ID = u.id)
                          WHEN 9 THEN (SELECT GRUP_KODU FROM TB_STOKSABIT WHERE STOK_ID = u.id)
                          WHEN 10 THEN (SELECT BITIS FROM TB_KAMPANYA WHERE STOK_ID = u.id)
                          WHEN 12 THEN (SELECT KOD_1 FROM TB_STOKSABIT WHERE STOK_ID = u.id) END),
             (CASE @SUREC WHEN 9 THEN (SELECT KOD_1 FROM TB_STOKSABIT WHERE STOK_ID = u.id)
                          WHEN 10 THEN (SELECT BASLANGIC FROM TB_KAMPANYA WHERE STOK_ID = u.id) END),
             (CASE WHEN @SUREC = 6 THEN (SELECT min(a.MODEL) FROM TB_STOKARAC sa JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID
                                         WHERE sa.STOK_ID = u.id AND a.MARKA = @AM AND (@AMOD = '' OR a.MODEL = @AMOD))
              END) COLLATE TR,
             u.id
    LIMIT @SINIR)
)
SELECT json_group_array(id) FROM aday;
SELECT
  f.IMG AS IMG,
  f.STOK_KODU AS stok_kodu,
  f.STOK_ADI AS stok_adi,
  f.STOKNOT AS STOKNOT,
  f.URETICI_KODU AS uretici_kodu,
  f.MARKA AS Marka,
  f.ACIKLAMA AS ACIKLAMA,
  f.ACIKLAMA1 AS ACIKLAMA1,
  f.ACIKLAMA2 AS ACIKLAMA2,
  (CASE WHEN EXISTS (SELECT 1 FROM TBLSTHAR h WHERE h.STHAR_CARIKOD = @CARI AND h.STOK_KODU = f.STOK_KODU
                     AND h.STHAR_TARIH >= @BUYIL AND h.STHAR_GCKOD = 'C') THEN '1' ELSE '' END
   || CASE WHEN EXISTS (SELECT 1 FROM TBLSTHAR h WHERE h.STHAR_CARIKOD = @CARI AND h.STOK_KODU = f.STOK_KODU
                        AND h.STHAR_TARIH >= @GECENYIL AND h.STHAR_TARIH < @BUYIL AND h.STHAR_GCKOD = 'C') THEN '2' ELSE '' END
   || CASE WHEN EXISTS (SELECT 1 FROM tb_sepet sp WHERE sp.cari_kodu = @CARI AND sp.stok_kodu = f.STOK_KODU) THEN '3' ELSE '' END) AS STOKICON,
  f.ARAC_MARKA AS arac_marka,
  f.MUADIL AS muadil,
  f.MUADILID AS muadil_kod,
  f.TAMAMLAYICI AS tamamlayici,
  f.KMP_ACIKLAMA AS KMP_ACIKLAMA,
  f.OLCU_BR1 AS olcu_br1,
  f.BR1_PAYDA AS br1_payda,
  f.BR2_PAYDA AS br2_payda,
  f.STOK_DURUM AS stok_durum,
  f.STOK_DURUM1 AS stok_durum1,
  f.STOK_DURUM2 AS stok_durum2,
  f.STOK_DURUM3 AS stok_durum3,
  f.TSTOKDURUM AS TSTOKDURUM,
  f.GIRISMIK AS GIRISMIK,
  f.CIKISMIK AS CIKISMIK,
  f.STOK_BAKIYE AS stok_bakiye,
  f.STOK_BAKIYE1 AS stok_bakiye1,
  f.STOK_BAKIYE2 AS stok_bakiye2,
  f.STOK_BAKIYE3 AS stok_bakiye3,
  f.KAMPANYA AS KAMPANYA,
  f.DOV_FIAT AS DOV_FIAT,
  f.DOVIZ_ACIKLAMA AS DOVIZ_ACIKLAMA,
  f.LISTE_FIAT AS LISTE_FIAT,
  f.STOKPUAN AS STOKPUAN,
  f.STOKPUANDEGER AS STOKPUANDEGER,
  f.ORAN1 AS oran1,
  f.ORAN2 AS oran2,
  f.ORAN3 AS oran3,
  f.ORAN4 AS oran4,
  f.ORAN5 AS ORAN5,
  f.ORAN6 AS ORAN6,
  f.ORAN7 AS ORAN7,
  f.NETMALIYET AS netmaliyet,
  f.KDVNETMALIYET AS KDVNETMALIYET,
  f.SIZIN_FIAT AS sizin_fiat,
  f.RAF_KODU AS raf_kodu,
  f.RENK1 AS RENK1,
  f.RENK2 AS RENK2,
  f.KDV_ORANI AS KDV_ORANI,
  f.KISIT AS KISIT
  , (SELECT r.BILGI FROM TB_RESIM r WHERE r.RESIM_ID = f.RESIM_ID AND f.RESIM_ID > 0) AS STOK_IMG -- @only ap_ListeNew
FROM json_each(@ADAY) a
CROSS JOIN VW_CARIFIYAT f ON f.STOK_ID = a.value AND f.CARI_KOD = @CARI
ORDER BY f.STOK_KODU;
