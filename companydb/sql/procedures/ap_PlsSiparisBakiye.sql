-- @params: @PLASIYERKODU TEXT, @SUBEKODU INTEGER
-- The open balances of the ERP orders of a representative's customers (every customer without a
-- representative code), line by line; in one branch when a branch is given.
SELECT c.PLASIYER_KODU AS PLASIYER_KODU, t.STHAR_ACIKLAMA AS cari_kod, ifnull(c.cari_isim, '') AS cari_isim,
       ifnull(c.il, '') AS IL, ifnull(c.ilce, '') AS ILCE, t.FISNO AS fisno, t.STHAR_TARIH AS TARIH,
       t.STOK_KODU AS stok_kodu, v.STOK_ADI AS stok_adi, v.URETICI_KODU AS URETICI_KODU, v.MARKA AS MARKA,
       v.STOK_BAKIYE AS STOK_BAKIYE, t.STHAR_GCMIK AS miktar, t.FIRMA_DOVTUT AS TESLIMMIK,
       t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK, round((t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF, 2) AS KALANTUTAR
FROM TBLSIPATRA t
JOIN TB_CARISABIT c ON c.cari_kod = t.STHAR_ACIKLAMA
JOIN VW_LISTE v ON v.STOK_KODU = t.STOK_KODU
WHERE t.STHAR_GCKOD = 'C' AND t.STHAR_HTUR = 'H' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
  AND (ifnull(@PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = @PLASIYERKODU)
  AND (@SUBEKODU IS NULL OR t.SUBE_KODU = @SUBEKODU)
ORDER BY c.PLASIYER_KODU, c.cari_isim, t.STHAR_TARIH, t.FISNO, t.INCKEYNO;
