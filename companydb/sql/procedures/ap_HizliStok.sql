-- @params: @METIN TEXT, @MARKA TEXT, @MUADILID TEXT
-- Products for the equivalence group editor: by a text in the code, the maker's code or the name
-- (folded, anywhere in it), by supplier and by group. Without any criterion the products that are
-- in a group are listed. At most 2,000 rows.
SET @M = replace(replace(replace(trfold(ifnull(@METIN, '')), ' ', ''), '.', ''), '-', '');
SET @GRUP = CAST(ifnull(nullif(trim(@MUADILID), ''), '0') AS INTEGER);
SELECT v.IMG, v.STOK_KODU, v.STOK_ADI, v.URETICI_KODU, v.STOK_BAKIYE, v.LISTE_FIAT AS SATIS1,
       v.MUADILID AS MUADIL_KOD, v.MARKA, v.GRUP_KODU, v.KOD_1, v.KOD_2, '' AS KOD_3, '' AS KOD_4, '' AS KOD_5,
       v.RAF_KODU AS KULL1S, v.ONCEKI_KOD AS KULL2S, v.ARAC_MARKA AS KULL3S, v.ACIKLAMA AS KULL4S,
       v.ACIKLAMA1 AS KULL5S, v.ACIKLAMA2 AS KULL6S, v.OLCU_BR1 AS KULL7S, v.YENI AS KULL8S
FROM VW_LISTE v
WHERE (@GRUP = 0 OR (v.MUADILID > 0 AND v.MUADILID = @GRUP))
  AND (ifnull(@MARKA, '') = '' OR v.MARKA = @MARKA)
  AND (@M = '' OR v.STOK_ID IN (SELECT rowid FROM TB_STOKARA WHERE METIN LIKE '%' || @M || '%'))
  AND (@GRUP <> 0 OR ifnull(@MARKA, '') <> '' OR @M <> '' OR v.MUADILID > 0)
ORDER BY v.MUADILID, v.STOK_KODU
LIMIT 2000;
