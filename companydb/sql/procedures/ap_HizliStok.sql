-- @params: @METIN TEXT, @MARKA TEXT, @MUADILID TEXT
-- Products for the equivalence group editor: by a text in the code, the maker's code, the OEM
-- numbers or the name (folded as the search folds it; the trigram index, shorter texts the start of
-- the stock code), by supplier and by group. Without any criterion the products that are in a group
-- are listed. At most 2,000 rows.
SET @Q = replace(replace(replace(replace(trfold(trim(ifnull(@METIN, ''))), 'ı', 'i'), ' ', ''), '.', ''), '-', '');
SET @FTS = (CASE WHEN length(@Q) >= 3 THEN '"' || replace(@Q, '"', '""') || '"' ELSE '' END);
SET @GRUP = CAST(ifnull(nullif(trim(@MUADILID), ''), '0') AS INTEGER);
SET @M = ifnull(@MARKA, '');
CREATE TEMP TABLE IF NOT EXISTS tmp_hizlistok (STOK_ID INTEGER PRIMARY KEY);
DELETE FROM tmp_hizlistok;
IF @FTS <> '' THEN
  INSERT INTO tmp_hizlistok (STOK_ID) SELECT rowid FROM TB_STOKARA WHERE TB_STOKARA MATCH @FTS;
ELSE IF @Q <> '' THEN
  INSERT INTO tmp_hizlistok (STOK_ID)
  SELECT STOK_ID FROM TB_STOKSABIT WHERE ARAMA_KOD >= @Q AND ARAMA_KOD < @Q || char(1114111);
END IF;
SELECT v.IMG, v.STOK_KODU, v.STOK_ADI, v.URETICI_KODU, v.STOK_BAKIYE, v.LISTE_FIAT AS SATIS1,
       v.MUADILID AS MUADIL_KOD, v.MARKA, v.GRUP_KODU, v.KOD_1, v.KOD_2, '' AS KOD_3, '' AS KOD_4, '' AS KOD_5,
       v.RAF_KODU AS KULL1S, v.ONCEKI_KOD AS KULL2S, v.ARAC_MARKA AS KULL3S, v.ACIKLAMA AS KULL4S,
       v.ACIKLAMA1 AS KULL5S, v.ACIKLAMA2 AS KULL6S, v.OLCU_BR1 AS KULL7S, v.YENI AS KULL8S
FROM VW_LISTE v
WHERE (@GRUP = 0 OR (v.MUADILID > 0 AND v.MUADILID = @GRUP))
  AND (@M = '' OR v.MARKA = @M)
  AND (@Q = '' OR v.STOK_ID IN (SELECT STOK_ID FROM tmp_hizlistok))
  AND (@GRUP <> 0 OR @M <> '' OR @Q <> '' OR v.MUADILID > 0)
ORDER BY v.MUADILID, v.STOK_KODU
LIMIT 2000;
