-- @params: @METIN TEXT, @MARKA TEXT, @CARIKOD TEXT, @ANAGRUP TEXT, @ALTGRUP1 TEXT, @ALTGRUP2 TEXT, @ARACMARKA TEXT, @ARACMODEL TEXT, @MUADIL TEXT, @TAMAMLAYICI TEXT, @STOKDURUM TEXT, @KMP BIT, @YENI BIT, @ISPLASIYER BIT
-- The catalogue view of the search: the rows of ap_Liste with the product's picture (STOK_IMG,
-- JPEG) and a smaller cap (KATALOG_SINIR). Keep the two in step.
SET @Q = replace(replace(replace(replace(trfold(trim(ifnull(@METIN, ''))), 'ı', 'i'), ' ', ''), '.', ''), '-', '');
SET @FTS = (CASE WHEN length(@Q) >= 3 THEN '"' || replace(@Q, '"', '""') || '"' ELSE '' END);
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
SET @SINIR = ifnull((SELECT KATALOG_SINIR FROM tb_ayarlar ORDER BY AYAR_ID LIMIT 1), 100);
SET @SUREC = (CASE WHEN @FTS <> '' THEN 1 WHEN @Q <> '' THEN 2 WHEN @T <> '' THEN 3 WHEN @MU <> 0 THEN 4
                   WHEN @M <> '' THEN 5 WHEN @AM <> '' THEN 6 WHEN @ALT1 <> '' THEN 7 WHEN @ALT2 <> '' THEN 8
                   WHEN @ANA <> '' THEN 9 WHEN @KM <> 0 THEN 10 WHEN @YN <> 0 THEN 11 ELSE 12 END);
WITH RECURSIVE
tam(kod, kalan) AS (
  SELECT NULL, @TI || @TD WHERE @T <> ''
  UNION ALL
  SELECT trim(replace(substr(kalan, 1, instr(kalan, @TD) - 1), '''''', '''')),
         substr(kalan, instr(kalan, @TD) + length(@TD))
  FROM tam WHERE kalan <> ''
),
surucu(id) AS (
  SELECT rowid FROM TB_STOKARA WHERE @SUREC = 1 AND TB_STOKARA MATCH @FTS
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SUREC = 2 AND ARAMA_KOD >= @Q AND ARAMA_KOD < @Q || char(1114111)
  UNION ALL
  SELECT s.STOK_ID FROM tam JOIN TB_STOKSABIT s ON s.STOK_KODU = tam.kod WHERE @SUREC = 3 AND tam.kod <> ''
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SUREC = 4 AND MUADILID > 0 AND MUADILID = @MU
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SUREC = 5 AND MARKA = @M
  UNION ALL
  SELECT DISTINCT sa.STOK_ID FROM TB_ARAC a JOIN TB_STOKARAC sa ON sa.ARAC_ID = a.ARAC_ID
  WHERE @SUREC = 6 AND a.MARKA = @AM AND (@AMOD = '' OR a.MODEL = @AMOD)
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SUREC = 7 AND KOD_1 = @ALT1
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SUREC = 8 AND KOD_2 = @ALT2 AND KOD_2 <> ''
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SUREC = 9 AND GRUP_KODU >= @ANA AND GRUP_KODU < @ANA || char(1114111)
  UNION ALL
  SELECT STOK_ID FROM TB_KAMPANYA WHERE @SUREC = 10 AND BITIS >= @BUGUN AND BASLANGIC <= @BUGUN
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SUREC = 11 AND YENI = 'E'
  UNION ALL
  SELECT STOK_ID FROM TB_STOKSABIT WHERE @SUREC = 12
),
aday(id) AS (
  SELECT d.id
  FROM surucu d
  WHERE EXISTS (
    SELECT 1 FROM VW_LISTE v
    WHERE v.STOK_ID = d.id
    AND (@PLS <> 0 OR v.WEB_GOSTER = 'E')
    AND (@M = '' OR v.MARKA = @M)
    AND (@ANA = '' OR (v.GRUP_KODU >= @ANA AND v.GRUP_KODU < @ANA || char(1114111)))
    AND (@ALT1 = '' OR v.KOD_1 = @ALT1)
    AND (@ALT2 = '' OR v.KOD_2 = @ALT2)
    AND (@MU = 0 OR v.MUADILID = @MU)
    AND (@T = '' OR v.STOK_KODU IN (SELECT kod FROM tam WHERE kod <> ''))
    AND (@AM = '' OR EXISTS (SELECT 1 FROM TB_STOKARAC sa JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID
                             WHERE sa.STOK_ID = v.STOK_ID AND a.MARKA = @AM AND (@AMOD = '' OR a.MODEL = @AMOD)))
    AND (@KM = 0 OR EXISTS (SELECT 1 FROM TB_KAMPANYA k
                            WHERE k.STOK_ID = v.STOK_ID AND k.BASLANGIC <= @BUGUN AND k.BITIS >= @BUGUN))
    AND (@YN = 0 OR v.YENI = 'E')
    AND (@DURUM = '' OR v.STOK_DURUM = @DURUM))
  LIMIT @SINIR
)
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
  f.KISIT AS KISIT,
  (SELECT r.BILGI FROM TB_RESIM r WHERE r.RESIM_ID = f.RESIM_ID AND f.RESIM_ID > 0) AS STOK_IMG
FROM aday a
CROSS JOIN VW_CARIFIYAT f ON f.STOK_ID = a.id AND f.CARI_KOD = @CARI
ORDER BY f.STOK_KODU;
